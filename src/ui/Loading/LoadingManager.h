#pragma once

#include "engine/scene/Node.h"

class ItemGenerator;
class SwapMenu;

/// The overlay that covers the game while it is busy.
class LoadingManager : public Component {
public:
    static inline Ref<LoadingManager> instance;

    Ref<Node> view;

    /// It stays until `hide`, however long the caller expects to take.
    static void show(float /*timeout*/) { instance->view->show(); }
    static void hide() { instance->view->hide(); }

private:
    int runOrder() const override { return -100; }
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(LoadingManager, (Component), (view))

/// Builds the menus' lists one frame after the start, when the save has been read, and then lifts the overlay.
class LoadingGenerateManager : public Component {
public:
    std::vector<Ref<SwapMenu>> swapMenu;             ///< The generators on and below their tabs are built.
    std::vector<Ref<ItemGenerator>> itemGenetators;  ///< Those that are in no tab.

private:
    void onStart() override { start(generate()); }
    Routine generate();
};
BOOST_DESCRIBE_STRUCT(LoadingGenerateManager, (Component), (swapMenu, itemGenetators))
