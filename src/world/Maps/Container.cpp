/*
 * Pays out a chest's reward when it is tapped, and times when the next chest may come.
 */
#include "world/Maps/Container.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Reader.h"
#include "engine/scene/Stage.h"
#include "support/Log.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/RewardScreen.h"
#include "world/Maps/TapObjects.h"

void Container::OnClick() {
    reward.process();
    ContainerManager::c->sound->play();
    RewardScreen::show(reward, TextLang::get("found"));
    // Comes last, because the reward that is shown lives in this component.
    takeOffTheMap(node());
}

void Container::onCheck(ContentCheck& check) const {
    check.require(!rewards.empty(), "is empty");
    for (const MissionRewardAttr& each : rewards)
        each.check(check, node());
}

void Container::onStart() {
    reward = rewards.at(stage().random.below(std::ssize(rewards)));
}

bool ContainerManager::getSpawn() {
    // The time runs on through the tutorial, so a chest can be due as soon as that ends. With a
    // delay of 60, exactly 60 is still too early.
    if (c->t <= c->spawnDelay || !TutorialManager::isFinish())
        return false;
    Log::info("Generated Container!");
    c->t = 0;
    return true;
}

void ContainerManager::onFrame() {
    t += stage().time.unscaledDelta;
}
