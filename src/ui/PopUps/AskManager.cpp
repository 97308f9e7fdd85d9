#include "ui/PopUps/AskManager.h"

#include "engine/widgets/Text.h"
#include "support/Log.h"

void AskManager::onCreate() {
    instance = this;
    stars->hide();
}

void AskManager::show(std::string text, Answer action, Callback onDrop) {
    if (!instance)
        return;
    const auto fill = [=] {
        instance->action = action;
        instance->write(text);
    };
    instance->enqueue(fill, {}, std::move(onDrop));
}

void AskManager::showStarsAndRate(bool on) {
    Log::warning("{}", on);
    if (!instance)
        return;
    instance->stars->setActive(on);
    instance->rateGame->setActive(on);
}

void AskManager::write(const std::string& question) {
    Text* label = rateGame->isActive() ? rateGame->findBelow<Text>() : text.get();
    label->text = question;
}

void AskManager::answer(bool isYes) {
    const Answer asker = std::exchange(action, {});
    dismiss();
    if (asker)
        asker(isYes);
}
