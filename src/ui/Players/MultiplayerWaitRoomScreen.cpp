/*
 * Shows a caption chosen by mode and animates the dots behind it on a repeating timer. Both show
 * and the timer go through addDot, which rebuilds the whole label.
 */
#include "ui/Players/MultiplayerWaitRoomScreen.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Localisation/TextLang.h"

#include <array>

namespace {

constexpr std::array captions = {"wait_inviting", "wait_invited", "wait_invading", "wait_invaded"};
constexpr int mostDots = 3;
constexpr float secondsPerDot = 0.5f;

}  // namespace

void MultiplayerWaitRoomScreen::show(int mode) {
    // A mode outside 0 to 3 keeps the earlier caption.
    if (mode >= 0 && mode < std::ssize(captions))
        str = TextLang::get(captions[mode]);
    addDot();
    exitButton->show();
}

void MultiplayerWaitRoomScreen::exit() {
    MultiplayerSocial::instance->cancelBattle();
}

void MultiplayerWaitRoomScreen::onStart() {
    every(0, secondsPerDot, [this] { addDot(); });
}

void MultiplayerWaitRoomScreen::addDot() {
    // Cycles through 0, 1 and 2, which draws one to three dots; from 0, the first call gives two.
    points = (points + 1) % mostDots;
    text->text = str + std::string(points + 1, '.');
}
