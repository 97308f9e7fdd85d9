#pragma once

#include "engine/scene/Node.h"

class Image;
class SkinItem;
class Text;

/// The player's hero, and the skins to choose from.
class CharapterScreen : public Component {
public:
    static inline Ref<CharapterScreen> instance;

    Ref<Node> screen;
    Ref<Image> portrait;  ///< Of the skin that is worn.
    Ref<Text> nameText;

    std::vector<Ref<SkinItem>> skins;  ///< Each card adds itself as it is set up.

    void show();
    void hide() { screen->hide(); }
    /// Redraws the hero and every card, and leaves out the cards of hidden skins.
    void updateAvailableSkins();

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(CharapterScreen, (Component), (screen, portrait, nameText, show, hide))

/// Shows the face of the skin that is worn.
class MiniSkinButton : public Component {
public:
    Ref<Image> image;

private:
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(MiniSkinButton, (Component), (image))
