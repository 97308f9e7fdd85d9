#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// The overlay that tells how a cloud save or load is going. A result's animation ends by calling `Hide`.
class SaveLoadScreenManager : public Component {
public:
    static inline Ref<SaveLoadScreenManager> instance;

    Ref<Node> screen;
    std::vector<Ref<Node>> objs;  ///< One for each State, in its order.

    static void SaveAnim() { instance->show(Saving); }
    static void LoadAnim() { instance->show(Loading); }
    static void SaveSucessAnim() { instance->show(Saved); }
    static void LoadSucessAnim() { instance->show(Loaded); }
    static void SaveFailedAnim() { instance->show(SaveFailed); }
    static void LoadFailedAnim() { instance->show(LoadFailed); }
    void Hide() { show(None); }

private:
    enum State { Saving, Loading, Saved, Loaded, SaveFailed, LoadFailed, None };

    void onCreate() override { instance = this; }
    void show(State state);
};
BOOST_DESCRIBE_STRUCT(SaveLoadScreenManager, (Component), (screen, objs, Hide))

/// Lets the overlay's animations close it.
class AnimState : public Component {
public:
    static void HideSaveLoadScreen() { SaveLoadScreenManager::instance->Hide(); }
};
BOOST_DESCRIBE_STRUCT(AnimState, (Component), (HideSaveLoadScreen))
