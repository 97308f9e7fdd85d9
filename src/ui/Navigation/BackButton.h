#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Lasting.h"

#include <vector>

/// Keeps the live components of one kind in the order in which they appeared, so that the back key finds the newest.
template <class Kind>
class BackStack : public Component {
public:
    static bool isBack() { return !actives->empty(); }

protected:
    static Node& top() { return actives->back()->node(); }

private:
    static inline Lasting<std::vector<Component*>> actives;

    void onEnable() override { actives->push_back(this); }
    void onDisable() override { std::erase(*actives, this); }
};

/// Lets the back key press the button on its node. One named "ButtonTake" swallows the key instead.
class BackButton : public BackStack<BackButton> {
public:
    static void back();
};
BOOST_DESCRIBE_STRUCT(BackButton, (Component), ())

/// A conversation that the back key can end.
class BackDialog {
public:
    virtual void end() = 0;

protected:
    ~BackDialog() = default;
};

/// Lets the back key end the BackDialog below its node, ahead of any BackButton.
class BackHide : public BackStack<BackHide> {
public:
    static void back();
};
BOOST_DESCRIBE_STRUCT(BackHide, (Component), ())
