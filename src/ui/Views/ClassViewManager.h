#pragma once

#include "engine/scene/Component.h"

class BarView;
class Text;

/// The panel that shows the player's rank, and how far it is to the next.
class ClassViewManager : public Component {
public:
    static inline Ref<ClassViewManager> instance;

    Ref<Node> screen;
    Ref<Text> rankText;
    Ref<Text> minText;
    Ref<Text> maxText;
    Ref<Text> fillText;   ///< The experience earned in this rank.
    Ref<Text> emptyText;  ///< What is still to earn.
    Ref<Node> fillBar;    ///< Spans the earned part of its parent.
    Ref<BarView> barView;
    Ref<Node> xpView;
    Ref<Node> maxRankView;  ///< Takes the place of `xpView` at the last rank.

    void show();
    void hide();

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(ClassViewManager, (Component),
                      (screen, rankText, minText, maxText, fillText, emptyText, fillBar, barView, xpView, maxRankView,
                       show, hide))
