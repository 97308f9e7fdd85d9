#pragma once

#include "core/Persistence/SaveLoad.h"

class Map;

/// The boss that the Map above it describes. It wants an offering once, can then be fought as often as it takes, and is
/// hidden for good when beaten. Bosses of one monster share their progress.
class DungeonBossButton : public SaveLoad {
public:
    void OnClick();
    /// The offering has been made.
    void Reward();

    void battle();
    void setDefeated(bool d);

private:
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    void endBattle(bool won);

    Ref<Map> map;
    bool defeated = false;
    bool isOpen = false;
};
BOOST_DESCRIBE_STRUCT(DungeonBossButton, (SaveLoad), (OnClick, Reward))
