/*
 * Shows one poster and runs a countdown beside it, frame by frame. close() ends the card at any
 * point and tells the caller whether the countdown had run out.
 */
#include "platform/screens/AdCard.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void AdCard::play(int number, bool isRewarded, OnClose call) {
    onClose = std::move(call);
    // The remainder makes the posters go round: with 3 of them, number 7 shows index 1.
    poster = posters.at(number % posters.size());
    poster->show();
    rewardNote->setActive(isRewarded);
    start(isRewarded ? countDown(rewardedSeconds, collectButton) : countDown(plainSeconds, continueButton));
}

void AdCard::close() {
    node().destroy();
    // Taken out of the member before the call, so that a second close has nothing to call.
    if (const OnClose call = std::exchange(onClose, {}))
        call(isOver);
}

void AdCard::onFrame() {
    if (Input::current().takeBackPress())
        close();
}

Routine AdCard::countDown(float seconds, Ref<Node> endButton) {
    for (float left = seconds; left > 0; left -= stage().time.unscaledDelta) {
        // Rounded up, so 2.1 seconds left reads 3.
        secondsText->text = std::to_string(ceilToInt(left));
        progress->fill = 1 - left / seconds;
        co_await nextFrame();
    }
    isOver = true;
    countdown->hide();
    endButton->show();
}
