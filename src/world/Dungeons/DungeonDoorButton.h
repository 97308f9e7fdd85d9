#pragma once

#include "core/Persistence/SaveLoad.h"
#include "engine/assets/Sprite.h"

class Map;
class SpriteRenderer;

/// A door of the area above it. The back door is always open. The forward door opens for good once it has been offered
/// the area's artefacts or, where there is a boss, once that is beaten.
class DungeonDoorButton : public SaveLoad {
public:
    Ref<SpriteRenderer> renderer;  ///< Optional.
    SpriteRef lockSprite;
    SpriteRef unlockSprite;
    bool prev = false;  ///< Whether it is the back door.

    void OnClick();
    /// The offering has been made.
    void Reward();

    void open() { setOpen(true); }
    void setOpen(bool o);
    bool isOpen() const { return isOpen_; }
    void go();
    /// Where it leads, for its label.
    std::string getText() const;

private:
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    const std::string& target() const;
    std::string key() const;

    Ref<Map> map;
    bool isOpen_ = false;
};
BOOST_DESCRIBE_STRUCT(DungeonDoorButton, (SaveLoad), (renderer, lockSprite, unlockSprite, prev, OnClick, Reward))
