#pragma once

#include "core/Persistence/SaveLoad.h"

class HuntCabinObject;

/// Beside a layer's MapPersistence, keeps the time at which each cabin began its load, under every cell that it covers.
class HuntCabinsMap : public SaveLoad {
private:
    void onEnable() override { started = true; }
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs&) override {}
    bool savesPeriodically() const override { return false; }

    /// With the key of each cell that holds one, line after line.
    void forEachCabin(const std::function<void(HuntCabinObject&, const std::string& key)>& visit) const;

    bool started = false;  ///< The times are still to be restored, which must wait until the cabins have started.
};
BOOST_DESCRIBE_STRUCT(HuntCabinsMap, (SaveLoad), ())
