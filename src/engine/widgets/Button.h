#pragma once

#include "engine/content/Action.h"
#include "engine/widgets/Selectable.h"

class Button : public Selectable {
public:
    Action onClick;

private:
    void onPointerClick(const PointerEvent&) override { onClick(); }
};
BOOST_DESCRIBE_STRUCT(Button, (Selectable), (onClick))

/// A check box.
class Toggle : public Selectable {
public:
    bool isOn = false;
    Ref<Node> mark;   ///< Shown while on.
    Action onChange;  ///< After a tap has flipped it. Setting `isOn` calls nothing.

private:
    void onEnable() override { setActiveIfSet(mark, isOn); }
    void onLateFrame() override { setActiveIfSet(mark, isOn); }
    void onPointerClick(const PointerEvent&) override {
        isOn = !isOn;
        onChange();
    }
};
BOOST_DESCRIBE_STRUCT(Toggle, (Selectable), (isOn, mark, onChange))
