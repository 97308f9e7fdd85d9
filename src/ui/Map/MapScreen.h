#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class LockedView;
class Text;

/// The controls over an area, which it shows when enabled and leaves when disabled: a row of buttons, or in their place
/// the one panel that they have opened.
class MapScreen : public Component {
public:
    static inline Ref<MapScreen> instance;

    Ref<Node> cabinsView;
    Ref<Node> weaponsView;
    Ref<Node> baitsView;
    Ref<Node> dropsView;
    Ref<Node> buttons;
    Ref<Node> cabinsButton;
    Ref<Node> weaponsButton;
    Ref<Node> baitsButton;
    Ref<Node> unloadButton;  ///< Shown while a full cabin is selected.
    Ref<Text> mapNameText;
    Ref<LockedView> PvPLockedView;
    // A panel is on offer while the player holds one of its items.
    std::vector<std::string> huntCabinNames;
    std::vector<std::string> baitsNames;

    // Each opens its panel, or closes it if it is open.
    /// The hunt cabins.
    void selectCastles() { toggle(Mode::Cabins); }
    void selectWeapons() { toggle(Mode::Weapons); }
    void selectBaits() { toggle(Mode::Baits); }
    void selectDrops() { toggle(Mode::Drops); }
    void hide() { mode = Mode::None; }
    void showPvP();
    /// Empties the selected cabin, if it is full.
    void unload();

    // These do nothing before the screen has first been shown.
    static void selectNone();
    /// Closes the panel and clears the buttons away, until `showButtons` or the next area.
    static void hideButtons();
    static void showButtons();

private:
    enum class Mode { None, Cabins, Weapons, Baits, Drops };

    void onCreate() override { instance = this; }
    void onEnable() override;
    void onStart() override { update(); }
    void onFrame() override { update(); }
    void onDisable() override;

    void toggle(Mode panel) { mode = mode == panel ? Mode::None : panel; }
    bool isAvailable(Mode panel) const;
    void update();

    Mode mode = Mode::None;
    bool isCleared = false;
};
BOOST_DESCRIBE_STRUCT(MapScreen, (Component),
                      (cabinsView, weaponsView, baitsView, dropsView, buttons, cabinsButton, weaponsButton, baitsButton,
                       unloadButton, mapNameText, PvPLockedView, showPvP, huntCabinNames, baitsNames, selectCastles,
                       selectWeapons, selectBaits, selectDrops, hide, unload))
