#pragma once

#include "engine/scene/Component.h"
#include "online/Ranks/PvPRules.h"

class Animator;
class BarView;
class Image;
class Text;

/// Counts an invasion's points up or down, one at a time. Each level is a sword behind the rank's shield, and the count
/// waits while swords come and go.
class PvPRankAnimScreen : public Component {
public:
    static inline Ref<PvPRankAnimScreen> instance;

    Ref<Node> screen;
    Ref<Animator> anim;
    Ref<Text> rankText;
    Ref<Image> shieldImage;
    std::vector<Ref<Image>> swordsImage;
    Ref<BarView> barView;
    Ref<Text> barText;
    Ref<Text> rewardText;
    Ref<Text> addPointsText;

    void show(int points, int nextPoints, int coins);
    void hide();
    void setShield(int rank);
    void setRankLevel(int swords);

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }

    Routine count(int points, int nextPoints);
    Routine changeLevel(PvPPlace from, PvPPlace to);
    Routine moveSwords(int from, int to);
    Routine stateEnd();
    void showSwords(int count);
    void showProgress(PvPPlace place);
};
BOOST_DESCRIBE_STRUCT(PvPRankAnimScreen, (Component),
                      (screen, anim, rankText, shieldImage, swordsImage, barView, barText, rewardText, addPointsText,
                       hide))
