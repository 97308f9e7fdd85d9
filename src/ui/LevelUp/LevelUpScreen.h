#pragma once

#include "ui/PopUps/QueuedPopUp.h"

class LevelUpAnim;
class Text;

/// The queued pop-up that celebrates a rise in rank.
class LevelUpScreen : public QueuedPopUp {
public:
    static inline Ref<LevelUpScreen> instance;

    Ref<LevelUpAnim> levelUpAnim;
    Ref<Node> skillScreen;  ///< The part that tells of the spell points.
    Ref<Text> skillPointsText;

    /// Once for a gain, however many ranks it crossed.
    static void show(int prevStars, int prevRank, int newStars, int newRank);
    void hide();

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(LevelUpScreen, (QueuedPopUp), (levelUpAnim, skillScreen, skillPointsText, hide))
