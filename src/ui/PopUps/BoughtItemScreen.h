#pragma once

#include "engine/assets/Sprite.h"
#include "ui/PopUps/QueuedPopUp.h"

class Animator;
class Image;
class Text;

/// A purchase's picture and name.
class BoughtItem : public Component {
public:
    Ref<Image> img;
    Ref<Text> text;

    void build(const SpriteRef& sprite, const std::string& name);
};
BOOST_DESCRIBE_STRUCT(BoughtItem, (Component), (img, text))

/// Celebrates a new castle or weapon. It holds the queue until its closing animation has run.
class BoughtItemScreen : public QueuedPopUp {
public:
    static inline Ref<BoughtItemScreen> instance;

    Ref<Animator> anim;
    Ref<BoughtItem> image;

    void show(SpriteRef sprite, const std::string& name);
    void hide();

    void onCheck(ContentCheck& check) const override;

private:
    void onEnable() override { instance = this; }
    Routine leave();

    Ref<Job> leaving;
};
BOOST_DESCRIBE_STRUCT(BoughtItemScreen, (QueuedPopUp), (anim, image, hide))
