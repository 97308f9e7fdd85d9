#pragma once

#include "core/Items/PowerupValues.h"
#include "core/Persistence/SaveLoad.h"

#include <string>
#include <vector>

/// Which power-up items the player takes into battle.
class Powerups : public SaveLoad {
public:
    static inline Ref<Powerups> instance;

    std::vector<std::string> powerups;  ///< Names of items. Saves know each by its index.

    /// Null unless that item is one of `powerups`.
    PowerupValues* get(std::string_view name) const;
    int countEquiped() const;

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;
};
BOOST_DESCRIBE_STRUCT(Powerups, (SaveLoad), (powerups))
