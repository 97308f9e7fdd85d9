/*
 * Feeds yes/no questions and rating questions into the shared pop-up queue. Each request carries a
 * function that fills in the text and callbacks when its turn comes, so waiting requests leave the
 * open one alone. An answer, or an isAsked that turns false, closes the question and lets the next
 * one in.
 */
#include "ui/PopUps/AskManager.h"

#include "engine/widgets/Text.h"
#include "support/Log.h"

void AskManager::onCreate() {
    instance = this;
    stars->hide();
}

void AskManager::show(const std::string& text, const Answer& action, Callback onDrop,
                      const std::function<bool()>& isAsked) {
    if (!instance)
        return;
    const auto fill = [=] {
        instance->action = action;
        instance->isAsked = isAsked;
        instance->write(text, false);
    };
    instance->enqueue(fill, {}, std::move(onDrop));
}

void AskManager::onFrame() {
    if (isAsked && screen->isActive() && !isAsked()) {
        action = {};
        isAsked = {};
        drop();
    }
}

void AskManager::showRating(const std::string& text, const Answer& action) {
    if (!instance)
        return;
    instance->enqueue([=] {
        instance->action = action;
        instance->isAsked = {};
        instance->write(text, true);
    });
}

void AskManager::showStarsAndRate(bool on) {
    Log::warning("{}", on);
    stars->setActive(on);
    rateGame->setActive(on);
    text->node().setActive(!on);
}

void AskManager::write(const std::string& question, bool isRating) {
    // The stars and labels are switched only when the kind of question changes.
    if (isRating != rateGame->isActive())
        showStarsAndRate(isRating);
    Text* label = isRating ? rateGame->findBelow<Text>(Search::All) : text.get();
    label->text = question;
}

void AskManager::answer(bool isYes) {
    isAsked = {};
    // Taken out before dismiss, which may at once show the next question and store that one's
    // action here.
    const Answer asker = std::exchange(action, {});
    dismiss();
    if (asker)
        asker(isYes);
}
