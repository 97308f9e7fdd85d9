/*
 * Queues a reward with its caption and colour. The short form picks the caption and hands over to
 * the long one.
 */
#include "ui/PopUps/RewardScreen.h"

#include "core/Missions/MissionRewardAttr.h"
#include "engine/widgets/Text.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/Reward.h"

void RewardScreen::onCreate() {
    instance = this;
    // Kept before any reward can recolour the label.
    startColor = text->color;
}

void RewardScreen::show(const MissionRewardAttr& reward, Callback action) {
    // A count of -5 reads as lost; 0 and above as earned.
    if (instance)
        show(reward, TextLang::get(reward.getCount() < 0 ? "lose" : "earned"), {}, std::move(action));
}

void RewardScreen::show(const MissionRewardAttr& reward, const std::string& text, std::string_view textColor,
                        Callback action) {
    if (!instance)
        return;
    const Color color = Color::parse(textColor).value_or(instance->startColor);
    // Holds a copy of the reward, since the caller's may be gone by its turn.
    const auto fill = [=] {
        instance->text->text = text;
        instance->text->color = color;
        instance->reward->build(reward);
    };
    instance->enqueue(fill, std::move(action));
}
