/*
 * Starts the game's services on a stage with a fake cloud, a set clock and a temporary folder, and
 * checks what they send, store and show. A test fills the cloud and the settings, starts the
 * services, answers the cloud's check and runs frames so that waiting work completes.
 * Notifications are not displayed: their commands are collected in launched, and the clock is
 * moved on to make them due.
 */
#include "services/Services.h"

#include "platform/notifications/DesktopNotifications.h"
#include "platform/preferences/Preferences.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/startup/FirebaseInitializer.h"
#include "support/Calendar.h"
#include "support/Files.h"
#include "tests/engine/StageTest.h"
#include "tests/services/FakeCloud.h"
#include "tests/support/TemporaryFolder.h"

using namespace Orrindale;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The order of the members matters: notifications is built from the folder's path, so the folder
// comes first. Its callback keeps a pointer to this object, which must therefore stay in place.
struct Device {
    TemporaryFolder folder;
    Calendar calendar{std::chrono::sys_days(2030y / 1 / 1)};
    Preferences preferences;
    FakeCloud cloud;
    std::vector<std::vector<std::string>> launched;
    DesktopNotifications notifications{folder.path, [this](auto command) { launched.push_back(command); }};
};

// Device is the first base, so the clock, the cloud and the folder exist before the stage is set
// up and outlive it.
struct ServicesTest : Device, StageTest {
    void start(const std::string& notificationSettings = "{}") {
        content.addDocument("services/LocalNotificationsSettings", notificationSettings);
        startServices(folder.path, "1.2");
        load("children: []");
    }

    // The values are set before the check is answered, since a fetch copies them. The answer can
    // come only after the start, which registers the listener for it.
    void startOnline(RemoteValues::Values values, const std::string& notificationSettings = "{}") {
        cloud.values = std::move(values);
        start(notificationSettings);
        cloud.answerCheck();
        frames(1);
    }

    /// The hours, over the coming month, at which a notification appears.
    std::vector<int> hoursOfNotifications() {
        std::vector<int> hours;
        // Goes through 30 × 24 = 720 hours one at a time and adds the hour once for each command
        // launched in it, so two at once give the hour twice. The clock stays a month later
        // afterwards.
        for (int hour = 1; hour <= 30 * 24; ++hour) {
            calendar.advance(1h);
            const std::size_t before = launched.size();
            notifications.showDue();
            hours.insert(hours.end(), launched.size() - before, hour);
        }
        return hours;
    }

    static auto& remote() { return RemoteConfig::RemoteConfigManager::Instance(); }
    static auto& analytics() { return Analytics::AnalyticsManager::Instance(); }

    std::filesystem::path countsFile = folder.path / "Orrindale.Analytics.eventCount.data";
};

}  // namespace

TEST_F(ServicesTest, NothingReachesTheCloudBeforeItIsReadyAndThenAllInOrder) {
    cloud.values = {{"price", {"5"}}};
    start();
    analytics().LogEvent("first", {{"a", true}, {"b", 7u}, {"c", 1.5f}, {"d", {}}, {"e", "text"}});
    analytics().LogInAppPurchase({"gems"}, {{"a", 1}});
    load("children: []");
    // Attribution does not wait for the check, while the analytics events are held back until it
    // is answered.
    EXPECT_THAT(cloud.attribution, ElementsAre("first", "bought gems"));
    EXPECT_THAT(cloud.analytics, IsEmpty());
    EXPECT_EQ(remote().GetInt("price", 9), 9);

    cloud.answerCheck();
    // The third scene loaded in this test, hence Test3 below. The two earlier ones came before the
    // cloud was ready and leave no line.
    load("children: []");
    stage.warnOfLowMemory();
    // The held events arrive in the order they were logged. An empty parameter is sent as null,
    // and the purchase gains its product's id.
    EXPECT_THAT(cloud.analytics, ElementsAre("first a=1 b=7 c=1.5 d=null e=text", "iap a=1 product_id=gems"));
    EXPECT_THAT(cloud.crashes, ElementsAre("Crashlytics initialized", "Scene changed: Test3", "Warning: Low memory!"));
    EXPECT_EQ(preferences.getString("CrashlyticsInitializer.LastAppVersion"), "1.2");
    EXPECT_EQ(remote().GetInt("price", 9), 5);
}

TEST_F(ServicesTest, AFailedCheckLeavesTheGameOnItsDefaults) {
    // The cloud does hold a price of 5, so getting 9 below shows that it was never applied.
    cloud.values = {{"price", {"5"}}};
    start();
    cloud.answerCheck(DependencyStatus::Unavailable);
    EXPECT_FALSE(Firebase::FirebaseInitializer::Instance().IsInitialized());
    EXPECT_EQ(remote().GetInt("price", 9), 9);
}

TEST_F(ServicesTest, AFailedFetchDoesTooAndAKnownVersionSendsNoMarker) {
    // The stored version equals the running 1.2, so the line that marks a new version is not sent.
    preferences.setString("CrashlyticsInitializer.LastAppVersion", "1.2");
    cloud.fetchError = {"timed out", 3};
    startOnline({{"price", {"5"}}});
    EXPECT_FALSE(remote().IsInitialized());
    EXPECT_EQ(remote().GetInt("price", 9), 9);
    EXPECT_THAT(cloud.crashes, IsEmpty());
}

TEST_F(ServicesTest, RemoteTextsConvertOrGiveTheDefault) {
    startOnline({{"empty", {""}},
                 {"huge", {" +4294967297 "}},
                 {"tenth", {"1e-1"}},
                 {"yes", {"oN"}},
                 {"list", {" a ,b;;\n c"}},
                 {"json", {R"([" a "])"}},
                 {"broken", {"[1"}},
                 {"own", {"1", RemoteValue::Origin::AppDefault}}});
    EXPECT_EQ(remote().GetString("empty", "x"), "");
    EXPECT_EQ(remote().TryGetBool("empty"), false);
    // An empty text is a valid string and counts as false, but it is no number.
    EXPECT_EQ(remote().TryGetFloat("empty"), std::nullopt);
    // 4294967297 is 2^32 + 1, of which an int keeps the low 32 bits: 1. Spaces and the plus sign
    // are accepted.
    EXPECT_EQ(remote().TryGetInt("huge"), 1);
    EXPECT_EQ(remote().TryGetFloat("tenth"), 0.1f);
    // 1e-1 reads as a float but is not a whole number, so there is no int.
    EXPECT_EQ(remote().TryGetInt("tenth"), std::nullopt);
    EXPECT_EQ(remote().TryGetBool("yes"), true);
    EXPECT_EQ(remote().TryGetBool("tenth"), std::nullopt);
    // A value that comes from the app's own defaults does not count as a remote one, though its
    // text would convert.
    EXPECT_EQ(remote().TryGetInt("own"), std::nullopt);
    // Commas, semicolons and line breaks all separate; items are trimmed and empty ones dropped.
    // The JSON form keeps its spaces, and an unclosed one gives nothing.
    EXPECT_EQ(remote().TryGetStringList("list"), (FakeCloud::Lines{"a", "b", "c"}));
    EXPECT_EQ(remote().TryGetStringList("json"), FakeCloud::Lines{" a "});
    EXPECT_EQ(remote().TryGetStringList("broken"), std::nullopt);
}

TEST_F(ServicesTest, AnAdImpressionSendsOnlyWhatIsKnown) {
    startOnline({});
    analytics().LogAdImpression({.AdPlatform = "house", .Country = "BR"});
    analytics().LogAdImpression({.AdPlatform = "house", .AdType = "video", .Revenue = 0.5, .LifetimeRevenue = 2});
    // Without a revenue, neither value nor currency is sent to analytics. Attribution still gets a
    // line, with 0 and USD.
    EXPECT_THAT(
        cloud.analytics,
        ElementsAre("ad_impression ad_platform=house country=BR",
                    "ad_impression ad_platform=house currency=USD value=0.5 ad_format=video lifetime_revenue=2"));
    EXPECT_THAT(cloud.attribution, ElementsAre("house paid 0 USD", "house paid 0.5 USD"));
}

TEST_F(ServicesTest, ACombosNameIsLoggedOnceAnInstall) {
    // Counts left by an earlier run: one win, and "old" already logged.
    replaceFile(countsFile, R"({"win":1,"old":1})");
    // With one win stored, the second win here makes three and sets off veteran and able, in the
    // order of the rules. The rule "old" asks for nothing but has been logged before. "star" waits
    // for both veteran and a lifetime revenue of 2, which the ad's 2.5 meets.
    startOnline({{"AnalyticsEventComboRules", {R"({"veteran": {"win": 3}, "able": {"win": 3}, "old": {},
                                                   "star": {"veteran": 1, "LifetimeRevenue": 2}})"}}});
    for (int i = 0; i < 3; ++i)
        analytics().LogEvent("win");
    analytics().LogAdImpression({.LifetimeRevenue = 2.5});
    EXPECT_THAT(cloud.analytics,
                ElementsAre("win", "win", "veteran", "able", "win", "ad_impression lifetime_revenue=2.5", "star"));

    // Counts are written on the next frame, not with each event, so the file is still the old one.
    EXPECT_EQ(readFile(countsFile), R"({"win":1,"old":1})");
    frames(1);
    EXPECT_EQ(readFile(countsFile),
              R"({"LifetimeRevenue":2.5,"able":1.0,"ad_impression":1.0,"old":1.0,"star":1.0,"veteran":1.0,"win":4.0})");
}

TEST_F(ServicesTest, AMalformedCountsFileStartsAfresh) {
    // One count that is not a number discards the whole file, even the valid "a".
    replaceFile(countsFile, R"({"a":2,"win":"often"})");
    start();
    analytics().LogEvent("win");
    frames(1);
    EXPECT_EQ(readFile(countsFile), R"({"win":1.0})");
}

TEST_F(ServicesTest, NotificationsArePendingOnlyWhileThePlayerIsAway) {
    start("{GenericNotificationTitle: Game, GenericNotifications: [a, b, c, d, e]}");
    stage.setPaused(true);
    // Coming back withdraws what the pause had scheduled.
    stage.setPaused(false);
    EXPECT_THAT(hoursOfNotifications(), IsEmpty());

    stage.setPaused(true);
    // Quitting while paused leaves the notifications pending.
    stage.quit();
    // The hours count from the last pause. The settings give no times, so the built-in ones apply:
    // 12 hours, then 1, 3, 7 and 11 days.
    EXPECT_THAT(hoursOfNotifications(), ElementsAre(12, 24, 3 * 24, 7 * 24, 11 * 24));
    // Five different commands mean that no text was used twice.
    EXPECT_EQ(std::set(launched.begin(), launched.end()).size(), 5);
}

TEST_F(ServicesTest, RemoteNotificationsWinAndKeepAwayFromAProvidersOwn) {
    struct : LocalNotifications::ILocalNotificationProvider {
        std::vector<LocalNotifications::Notification> GetNotifications() override {
            return {{.Title = "--own", .Text = "<b>$(x)", .TimeToShow = TimeSpan::fromHours(26)}};
        }
    } provider;
    // The remote texts and times replace those of the settings, so nothing appears at 5 hours.
    startOnline({{"notifications_generic_texts", {"a;b;c;d"}}, {"notifications_generic_times", {"2h,1d,29h"}}},
                "{GenericNotifications: [unused], GenericNotificationTimes: [5h]}");
    LocalNotifications::LocalNotificationsManager::Instance().RegisterNotificationProvider(provider);
    stage.setPaused(true);
    // The provider's own notification comes at 26 hours. The generic one at 24 is too close to it
    // and is dropped, while the one at 29 stays.
    ASSERT_THAT(hoursOfNotifications(), ElementsAre(2, 26, 29));
    // The "--" ends the options, so a title that begins with dashes is still read as a title. The
    // angle brackets are escaped because the text may be read as markup.
    EXPECT_THAT(launched[1], ElementsAre("notify-send", "--urgency=normal", "--", "--own", "&lt;b&gt;$(x)"));
}

TEST_F(ServicesTest, PendingNotificationsAreKeptInTheDataFolder) {
    notifications.schedule({{"Title", "Text", "news", DateTime::now()}});
    // A second object on the same folder stands for the next run of the game and must find what
    // the first one scheduled.
    DesktopNotifications nextRun(folder.path, [this](auto command) { launched.push_back(command); });
    nextRun.registerChannel({.Id = "news", .Name = "", .Description = ""});
    nextRun.showDue();
    EXPECT_THAT(launched, ElementsAre(testing::IsSupersetOf({"Title", "Text"})));
}

TEST_F(ServicesTest, TheNotifiersArgumentsMeetNoShell) {
    // A shell would split this name at the space and the semicolon; the file appears under exactly
    // this name only if the argument is passed on whole.
    const auto file = folder.path / "a b; $(c)";
    // A program that does not exist must not disturb the caller.
    DesktopNotifications::launchDetached({"no-such-program"});
    DesktopNotifications::launchDetached({"touch", file});
    // The launch does not wait for the program, so the file is polled for: 1000 tries of 10 ms,
    // about ten seconds at most.
    for (int tries = 0; tries < 1000 && !exists(file); ++tries)
        usleep(10'000);
    EXPECT_TRUE(exists(file));
}

TEST(SerializableTimeSpan, ReadsSuffixesAndTheClockForm) {
    // A bare number means days, so "2" is 48 hours. The minus sign covers the whole clock form:
    // -1.02:30 is -(24 + 2.5) = -26.5. An empty text is zero.
    const std::pair<const char*, double> hours[] = {
        {"12H", 12},       {" 1.5 d ", 36},     {"90m", 1.5}, {"1800s", 0.5},
        {"01:30:00", 1.5}, {"-1.02:30", -26.5}, {"2", 48},    {"", 0}};
    for (const auto& [text, expected] : hours)
        EXPECT_EQ(Core::SerializableTimeSpan::Parse(text), TimeSpan::fromHours(expected)) << text;
    // A fraction needs a suffix, and the hours of the clock form must stay below 24.
    for (const char* text : {"d", "soon", "1.5", "24:00", "1:-5", "1:2:3:4", "-"})
        EXPECT_EQ(Core::SerializableTimeSpan::Parse(text), std::nullopt) << text;
}
