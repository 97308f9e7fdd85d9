#pragma once

#include "core/Effects/EffectType.h"
#include "ui/PopUps/QueuedPopUp.h"

class Image;

/// The queued pop-up in which the player chooses an element.
class AffinityManager : public QueuedPopUp {
public:
    static inline Ref<AffinityManager> instance;

    void show() {
        enqueue([] {});
    }
    void hide() { close(); }
    /// Closes the picker with that choice.
    void set(Element element);
    /// Answers at once with the player's element, and never again.
    static void get(const std::function<void(Element)>& action);

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(AffinityManager, (QueuedPopUp), (show, hide))

/// One element's button in the picker.
class AffinitySelectItem : public Component {
public:
    Ref<Image> image;
    Element element = Element::None;

    void select() { AffinityManager::instance->set(element); }

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(AffinitySelectItem, (Component), (image, element, select))

/// Shows the player's element, or while there is none, the way to choose one.
class AffinityView : public Component {
public:
    Ref<Image> image;
    Ref<Node> chosenView;
    Ref<Node> chooseView;

private:
    void onEnable() override { draw(); }
    void onFrame() override { draw(); }
    void draw() const;
};
BOOST_DESCRIBE_STRUCT(AffinityView, (Component), (image, chosenView, chooseView))
