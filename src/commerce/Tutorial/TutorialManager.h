#pragma once

#include "core/Persistence/SaveLoad.h"

/// The guided first minutes of play. A launch with the tutorial unfinished always begins from an empty save.
class TutorialManager : public SaveLoad {
public:
    static inline Ref<TutorialManager> t;

    /// A scene without a tutorial holds nothing back.
    static bool isFinish() { return !t || t->finished; }
    /// Whether wild monsters may show themselves.
    static bool allowsEnemies() { return isFinish(); }
    /// Straight from the store, so it can be asked before anything has loaded.
    static bool isFinishForStart() { return SecurePrefs::instance->getFlag(key); }
    /// Whether monsters attack: after the tutorial, and in those of its steps that enable battle.
    static bool allowsBattle() { return isFinish(); }
    /// Tells of something that the current step may be waiting for.
    static void setMsg(std::string_view /*msg*/) {}

private:
    static constexpr const char* key = "Tutorial";

    /// After Globals, and before anything reads the store that it may wipe.
    int runOrder() const override { return -800; }
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override { prefs.set(key, finished); }
    void onLoad(SecurePrefs& prefs) override;

    bool finished = false;
};
BOOST_DESCRIBE_STRUCT(TutorialManager, (SaveLoad), ())
