#pragma once

#include "core/Persistence/SaveLoad.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"

/// What the whole game shares: a few pictures, the shop's lists and the developer switches. It stores nothing itself,
/// but has everything else saved when the game pauses or quits.
class Globals : public SaveLoad {
public:
    enum class ForcedTime { None, Day, Night };

    static inline Ref<Globals> instance;

    SpriteRef cursorTex;
    SpriteRef pressCursorTex;
    Vec2 cursorOffset{0};  ///< The cursor's hot spot.
    SpriteRef coinSpr;
    SpriteRef expSpr;
    Material grayMat{.borderColor = {}, .grey = 1};
    Ref<Node> weaponsItemParent;  ///< Rewards grant weapons through the shop's rows below this.
    Ref<Node> castlesItemParent;  ///< Likewise for castles.

    bool hasNoAds = false;
    int interestialCount = 0;
    bool willShowOverhaulMsg = false;

    // The developer switches, which content/settings.yaml sets and explains.
    bool debug = false;
    bool resetGame = false;
    std::string forceLang;
    bool tutorialOff = false;
    bool forceCallOverhaulMsg = false;
    bool hack = false;
    bool marketplaceStatic = false;
    bool noLogin = false;
    ForcedTime forceTime = ForcedTime::None;
    std::string forceMonster;
    bool disableFirebase = false;
    bool focusOff = false;

    static Globals& get() { return *instance; }
    /// Whether taps on the counters cheat: by the switch, or by the remote one in test mode.
    static bool allowsCheats();
    /// "3d", "2:5h", "2h", "12min" or "59s", with `day` for the unit of days in the player's language.
    static std::string formatTime(TimeSpan ts, std::string_view day = "d");
    /// The gems that make up to a returning player of that rank for the changes to the game.
    static int overhaulReward(int rank);
    static void GiveOverhaulReward(bool getFromSave);

private:
    /// After the store, before the tutorial and whatever else reads a switch.
    int runOrder() const override { return -900; }
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onPause(bool) override { saveAll(); }
    void onQuit() override { saveAll(); }
    void onSave(SecurePrefs&) override {}
    void onLoad(SecurePrefs&) override {}

    void readSwitches();
};
BOOST_DESCRIBE_STRUCT(Globals, (SaveLoad),
                      (cursorTex, pressCursorTex, cursorOffset, coinSpr, expSpr, grayMat, weaponsItemParent,
                       castlesItemParent))
