#pragma once

#include "engine/scene/Component.h"

/// Asks a player who owns a second castle to rate the game, whenever its node is shown, until the answer is yes.
class ReviewManager : public Component {
public:
    enum class Until { Yes, AnyAnswer };

    /// Asks, unless the question is settled or another player's castle is shown.
    static void askIfDue();
    /// Does nothing while the setting storePage is empty, since a yes would lead nowhere.
    static void ask(Until settled);

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(ReviewManager, (Component), ())

/// The developers' buttons, hidden unless their switch is on.
class Tester : public Component {
public:
    static void showRateApp() { ReviewManager::ask(ReviewManager::Until::AnyAnswer); }

private:
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(Tester, (Component), (showRateApp))
