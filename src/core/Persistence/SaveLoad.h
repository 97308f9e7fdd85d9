#pragma once

#include "core/Persistence/SecurePrefs.h"

/// Base of every component whose state outlasts a run. A subclass says what it stores, in `onSave` and `onLoad`; this
/// class decides when. It loads before its first frame, and saves once a minute and when disabled or destroyed.
///
/// Nothing is written before a load has completed, after a restore, or from another player's values into one's own
/// save, so subclasses need no guard. One that overrides a callback below calls this class's first.
class SaveLoad : public Component {
public:
    void save();
    /// May come again at any time.
    void load();
    bool isLoaded() const { return source != nullptr; }

    /// Adds raw values to a castle's export.
    virtual void saveRaw(DataHash& /*data*/) {}

    // For every SaveLoad on an active node.
    static void saveAll();
    static void reloadAll();

protected:
    void onStart() override { load(); }
    void onLateFrame() override;
    void onDisable() override { save(); }
    void onDestroy() override { save(); }

private:
    virtual void onSave(SecurePrefs& prefs) = 0;
    /// Replaces every value that it owns, and whatever is derived from them.
    virtual void onLoad(SecurePrefs& prefs) = 0;
    /// False leaves out the save of every minute.
    virtual bool savesPeriodically() const { return true; }

    bool holdsStaleOverlay() const { return loadedFromOverlay && source->isNormalMode(); }

    Ref<SecurePrefs> source;  ///< Set once a load has completed.
    bool loadedFromOverlay = false;
    double lastSave = 0;  ///< Unscaled seconds since the start of the run.
};
BOOST_DESCRIBE_STRUCT(SaveLoad, (Component), ())
