// A value of the remote configuration, as the operator, or whoever stands in for the server, may set it: read through
// each typed lookup, and parsed by each reader of such texts, whose results the game then reckons with.

#include "battle/Hunting/BattleInfo.h"
#include "commerce/Calendar/DailyRewardManager.h"
#include "commerce/Offers/OffScreen.h"
#include "engine/scene/Lasting.h"
#include "online/Ranks/PvPRules.h"
#include "platform/cloud/OfflineCloud.h"
#include "services/core/SerializableTimeSpan.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/startup/FirebaseInitializer.h"
#include "support/Calendar.h"
#include "tests/fuzz/Fuzz.h"

using Orrindale::RemoteConfig::RemoteConfigManager;

namespace {

constexpr const char* key = "value";

/// A cloud that is at once ready, and holds the one value.
struct Cloud : OfflineCloud {
    Values values;

    // Answers within the call, so the start-up code gets its answer before it returns and the
    // input needs no frames or threads.
    void checkDependencies(std::function<void(DependencyStatus)> answer) override {
        answer(DependencyStatus::Available);
    }
    void fetch(TimeSpan, Done done) override { done(std::nullopt); }
    Values allValues() const override { return values; }
};

// Most results are dropped: those lookups run for the faults they may raise on a text of the wrong
// type. The key must be held by the cloud, because the result of GetConfig is dereferenced.
void readTypes(const RemoteConfigManager& remote) {
    remote.GetBool(key, false);
    remote.GetInt(key, 0);
    const float number = remote.GetFloat(key, 0);
    FUZZ_REQUIRE(std::isfinite(number));
    FUZZ_REQUIRE(remote.GetString(key, "") == remote.GetConfig(key)->text);
    for (const std::string& text : remote.TryGetStringList(key).value_or(std::vector<std::string>()))
        if (const auto delay = Orrindale::Core::SerializableTimeSpan::Parse(text))
            DateTime::now() + *delay;
}

// Tries each rank count with points below zero, at neighbouring values, at the configuration's own
// maximum and at INT_MAX, where careless addition would overflow.
void reckonWith(const PvPConfig& config) {
    FUZZ_REQUIRE(!config.pointsPerLevel.empty());
    for (const int rankCount : {0, 1, 5}) {
        const int maxPoints = config.getMaxRankPoints(rankCount);
        for (const int points : {-1, 0, 149, 150, 1000, maxPoints, INT_MAX}) {
            const PvPPlace place = config.calcPvPRank(points, rankCount);
            config.levelAbove(place);
            config.levelBelow(place);
            for (const int exit : {BattleExit::won, BattleExit::lost, BattleExit::stopped})
                config.score(exit, points, maxPoints / 2, maxPoints);
        }
    }
}

// An offer may take off nothing but never the whole price: 0 and 0.3 pass, 1 does not, and a NaN
// fails the comparison too.
void reckonWith(const Sale& sale) {
    FUZZ_REQUIRE(sale.days >= 1);
    for (const float off : sale.offPercent)
        FUZZ_REQUIRE(off >= 0 && off < 1);
    // The sum is thrown away; it is made because a huge number of days could overflow the date.
    DateTime::now() + TimeSpan::fromDays(sale.days);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Calendar calendar{std::chrono::sys_days(std::chrono::year(2030) / 1 / 1)};
    static Cloud cloud;
    const std::string text(Fuzz::bytes(data, size));
    // The text must be in place before the two initialisers run, because this cloud answers them
    // at once.
    cloud.values = {{key, {text}}};
    Orrindale::Firebase::FirebaseInitializer::RuntimeInitialize();
    RemoteConfigManager::RuntimeInitialize();
    readTypes(RemoteConfigManager::Instance());
    forgetLastingState();

    // The parsers below take the raw text directly, so they also meet texts that a typed lookup
    // would have turned away.
    reckonWith(PvPConfig::parse(text));
    if (const auto sale = Sale::parse(text))
        reckonWith(*sale);
    parseDailyRewards(text);
    return 0;
}
