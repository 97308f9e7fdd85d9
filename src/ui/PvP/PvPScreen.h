/*
 * Declares the ladder screen, whose widgets and actions are listed for Boost.Describe so that they
 * can be reached by name.
 */
#pragma once

#include "engine/scene/Component.h"

class BarView;
class PvPRankView;
class Text;

/// The player's place on the ladder between its two neighbours, the armours, and the way to invade.
class PvPScreen : public Component {
public:
    // Set in onCreate, so it is empty until the component has been created.
    static inline Ref<PvPScreen> instance;

    Ref<Node> screen;
    // This and armorsView take turns: showView and showArmors each show one and hide the other.
    Ref<Node> view;
    Ref<Node> armorsView;
    Ref<Text> rankText;
    Ref<PvPRankView> prevRank;
    Ref<PvPRankView> actualRank;
    Ref<PvPRankView> nextRank;
    Ref<BarView> rankProgressBar;
    Ref<Text> pointsText;
    Ref<Text> victoriesText;
    Ref<Text> defeatsText;

    void show();
    void hide();
    void showView();
    void showArmors();
    void startInvasion();

private:
    void onCreate() override { instance = this; }
};
// A member added above can't be found by reflection until it is listed here too.
BOOST_DESCRIBE_STRUCT(PvPScreen, (Component),
                      (screen, view, armorsView, rankText, prevRank, actualRank, nextRank, rankProgressBar, pointsText,
                       victoriesText, defeatsText, show, hide, showView, showArmors, startInvasion))
