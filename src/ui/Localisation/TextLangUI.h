#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// Fills the label on its node with a text, and again whenever the language changes.
class TextLangUI : public Component {
public:
    std::string keyName;  ///< Without one the label keeps its own text.
    std::string preText;
    std::string posText;

    void onCheck(ContentCheck& check) const override;

private:
    /// Before the others, so that a component that writes the label in its own start has the last word.
    int runOrder() const override { return -1; }
    /// Also as it is read, so that a hidden label that is kept ready has its letters made before it first shows.
    void onRead() override;
    void onStart() override;
    void apply() const;
};
BOOST_DESCRIBE_STRUCT(TextLangUI, (Component), (keyName, preText, posText))

/// Shows, in the sprite renderer on its node, the picture for the device's language.
class ImageLang : public Component {
public:
    SpriteRef pt;
    SpriteRef en;

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(ImageLang, (Component), (pt, en))

/// A diagnostic label, which shows whether texts are found at all.
class Test : public Component {
public:
    Ref<class Text> test;

private:
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(Test, (Component), (test))
