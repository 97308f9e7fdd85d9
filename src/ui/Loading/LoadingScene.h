#pragma once

#include "engine/scene/Node.h"

class Animator;
class Image;
class Text;

/// The start scene's screen: counts to 100 and shows tips while "Game" is read in the background, then switches to it.
class LoadingScene : public Component {
public:
    Ref<Node> loadScreen;
    Ref<Text> loadText;
    Ref<Image> progressBar;
    std::vector<Ref<Text>> m_listTipsText;
    Ref<Animator> m_animatorTips;

    void onCheck(ContentCheck& check) const override;

private:
    void onStart() override;
    void onFrame() override;
    Routine count();
    void chooseTip();

    int x = 0;
    int m_randomTips = -1;
    bool counting = false;
};
BOOST_DESCRIBE_STRUCT(LoadingScene, (Component), (loadScreen, loadText, progressBar, m_listTipsText, m_animatorTips))

/// Goes to "Game" at once, without a loading screen.
class StartGame : public Component {
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(StartGame, (Component), ())
