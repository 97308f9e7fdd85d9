#pragma once

#include "engine/scene/Node.h"

/// The overlay that hides a change of menu. Its animation calls `exit`, `enter` and `finish`, in that order.
class Transition : public Component {
public:
    static inline Ref<Transition> t;

    /// Makes `screen` the current one and shows it, without the overlay.
    static void start(Node& screen);
    /// Cuts short a transition that is running. With `firstShopTime` only the overlay plays, and the screens stay.
    /// A screen that leads to itself is hidden at once, or only when it is covered if it `lingers`.
    static bool Play(Node& screen, bool firstShopTime, bool showInterstitial, bool lingers = false);
    /// The current screen, or the one being entered.
    static Node* actual() { return b; }

    void exit();
    void enter() { setActiveIfSet(b, true); }
    void finish() { node().hide(); }

    void onCheck(ContentCheck& check) const override;

private:
    static inline Ref<Node> a;  ///< The screen being left.
    static inline Ref<Node> b;

    void onCreate() override;

    bool showInterstitial = false;
};
BOOST_DESCRIBE_STRUCT(Transition, (Component), (exit, enter, finish))
