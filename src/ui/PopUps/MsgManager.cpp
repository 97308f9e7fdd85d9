/*
 * Queues plain messages and the gift message, both written by the shared write when their turn
 * comes. The plain one ignores requests while it has no instance, and so does the gift.
 */
#include "ui/PopUps/MsgManager.h"

#include "core/Currencies/PremiumMoney.h"
#include "core/Possessions/Spells.h"
#include "core/Progress/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Text.h"

namespace {

constexpr int giftedSkillPoints = 50;

}  // namespace

void MessagePopUp::write(const std::string& message, bool playSound) {
    text->text = message;
    sound->setEnabled(playSound);
}

void MsgManager::show(const std::string& text, Callback action, bool playSound) {
    if (instance)
        instance->enqueue([=] { instance->write(text, playSound); }, std::move(action));
}

void MsgManager::showBefore(const std::string& text, const Callback& sequel) {
    // Passed as both the close and the drop callback, of which only one runs for a given closing.
    if (instance)
        instance->enqueue([=] { instance->write(text, false); }, sequel, sequel);
}

void BigMsgManager::show(const std::string& text, int quantity, Callback action, bool playSound) {
    // The amount is stored on show, not on request, so ok grants what is on screen.
    const auto fill = [=] {
        instance->write(text, playSound);
        instance->quantityInt = quantity;
        instance->quantityText->text = std::to_string(quantity);
    };
    if (instance)
        instance->enqueue(fill, std::move(action));
}

void BigMsgManager::ok() {
    Spells::instance->ResetSkills();
    PremiumMoney::add(quantityInt);
    Player::instance->addSkillPoints(giftedSkillPoints);
    // Closing comes last, so the request's callback runs after the gift is granted.
    hide();
}
