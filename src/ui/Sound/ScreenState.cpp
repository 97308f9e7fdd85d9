/*
 * Enabling a menu switches the shared interface pieces to match its flags and puts its music in
 * the bottom level of the static stack; disabling it clears that level. Both paths end in
 * setMusic, which fades out what the stack holds and then fades in the highest filled level.
 */
#include "ui/Sound/ScreenState.h"

#include "support/Log.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/Options/NickNameManager.h"
#include "ui/Sound/SoundFade.h"

void ScreenState::onEnable() {
    MenuManager& menus = *MenuManager::instance;
    freeCoin ? menus.showHudButtons() : menus.hideHudButtons();
    nickName ? NickNameManager::instance->show() : NickNameManager::instance->hide();
    background ? menus.showBackground() : menus.hideBackground();
    mainScreen ? menus.showMainScreen() : menus.hideMainScreen();
    setMusic(music, MenuMusic);
}

bool ScreenState::showsBackground(const Node& screen) {
    bool shows = false;
    screen.walk(Search::Active, [&](const Node& node) {
        if (const auto* state = node.get<ScreenState>())
            shows = state->background;
    });
    return shows;
}

void ScreenState::setMusic(SoundFade* music, int level) {
    if (music)
        Log::info("Start Music: {}", music->node().name);
    // Stop and Play only set a fade's direction, so a track stopped here and played again below
    // goes on without a gap: with battle music held, a new menu track leaves the battle music
    // playing. This must come before the level is overwritten, or its old track would never be
    // told to stop.
    for (SoundFade* held : *musics)
        if (held)
            held->Stop();
    musics->at(level) = music;
    const auto highest = std::find_if(musics->rbegin(), musics->rend(), [](SoundFade* held) { return held; });
    if (highest != musics->rend())
        (*highest)->Play();
}

void ScreenState::resetMusic(int level) {
    if (const SoundFade* held = musics->at(level))
        Log::info("Reset Music: {}", held->node().name);
    setMusic(nullptr, level);
}
