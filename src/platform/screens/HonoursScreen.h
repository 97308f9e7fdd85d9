#pragma once

#include "platform/online/GameServices.h"
#include "support/Color.h"

class Image;
class ScrollView;
class Text;

/// One player on a leaderboard.
class LeaderboardRow : public Component {
public:
    Ref<Text> rank;
    Ref<Text> playerName;
    Ref<Text> score;
    Ref<Image> medal;
    Ref<Node> highlight;  ///< Marks the player's own row.
    /// For the first places in order, and last for all the others.
    std::vector<Color> medalColors;

    void show(const LeaderboardEntry& entry);
};
BOOST_DESCRIBE_STRUCT(LeaderboardRow, (Component), (rank, playerName, score, medal, highlight, medalColors))

class AchievementRow : public Component {
public:
    std::string id;
    Ref<Node> whenLocked;
    Ref<Node> whenUnlocked;
};
BOOST_DESCRIBE_STRUCT(AchievementRow, (Component), (id, whenLocked, whenUnlocked))

/// The account's leaderboards and achievements, each on a tab of one screen that lies over whatever scene is shown.
class HonoursScreen : public Component {
public:
    /// One for each of `Wire::leaderboards`, and then the achievements'. Each has a child "Open".
    std::vector<Ref<Node>> tabs;
    Ref<Text> title;
    Ref<Text> notice;  ///< Takes the place of a list that is not there.
    Ref<Text> account;
    Ref<ScrollView> leaderboard;
    Ref<LeaderboardRow> rowTemplate;
    Ref<Node> achievements;

    static void showLeaderboards() { open().showTab(0); }
    static void showAchievements() { open().showTab(Wire::leaderboards.size()); }

    void showTab(int index);
    void signOut();
    void close();

private:
    static inline Ref<HonoursScreen> instance;

    static HonoursScreen& open();

    void onFrame() override;
    Routine fillLeaderboard(std::string_view id);
    Routine fillAchievements();
    /// The empty key clears the notice.
    void tell(std::string_view key);
};
BOOST_DESCRIBE_STRUCT(HonoursScreen, (Component),
                      (tabs, title, notice, account, leaderboard, rowTemplate, achievements, showTab, signOut, close))
