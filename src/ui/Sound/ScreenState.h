#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Lasting.h"

#include <array>

class SoundFade;

/// Says which shared pieces of the interface go with the menu on its node, and which music. It also keeps the game's
/// one stack of music, in which the highest filled level plays and silences those below.
class ScreenState : public Component {
public:
    enum Level { MenuMusic, MapMusic, BattleMusic };

    bool freeCoin = false;  ///< The heads-up buttons.
    bool nickName = false;
    bool background = false;
    bool mainScreen = true;  ///< The counters.
    Ref<SoundFade> music;

    /// Whether showing the menu on `screen` shows the picture behind the menus: the last of its live states decides.
    static bool showsBackground(const Node& screen);
    /// `music` may be null.
    static void setMusic(SoundFade* music, int level);
    static void resetMusic(int level);

private:
    static inline Lasting<std::array<Ref<SoundFade>, BattleMusic + 1>> musics;

    void onEnable() override;
    void onDisable() override { resetMusic(MenuMusic); }
};
BOOST_DESCRIBE_STRUCT(ScreenState, (Component), (freeCoin, nickName, background, mainScreen, music))
