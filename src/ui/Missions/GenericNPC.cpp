/*
 * Fills the dialog for a generic mission, then closes it through one of two rewards: the mission's
 * own or artefacts for a video. build stores the arguments that the button handlers read later, so
 * it comes before show. Closing clears the artefact name.
 */
#include "ui/Missions/GenericNPC.h"

#include "commerce/Ads/AdsManager.h"
#include "core/App/Globals.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/Missions/MissionRows.h"
#include "ui/Missions/MissionScreen.h"
#include "ui/Missions/MissionText.h"
#include "ui/PopUps/RewardScreen.h"

void GenericNPC::build(const MissionGenericAttrs& mission, SpriteRef sprite, Node* mapObject, bool offersVideo,
                       const std::string& artifactReward) {
    m = mission;
    o = mapObject;
    video = offersVideo;
    tmpArtifactReward = artifactReward;
    image->sprite = sprite;
    missionNameText->text = questText(m.nameText);
    missionText->text = questText(m.text, figuresOf(m.requirements));
    fillRows(*taskRequiresView, *missionBase, m.requirements);
}

void GenericNPC::show() {
    const bool isFulfilled = m.valid() || Globals::get().hack;
    missionEndView->setActive(isFulfilled);
    missionNormalView->setActive(!isFulfilled);
    // Sets the video button at once, without waiting for the next frame.
    onFrame();
}

void GenericNPC::complete() {
    m.process();
    if (m.reward)
        RewardScreen::show(*m.reward);
    // The map object is told after the mission has been processed and its reward shown.
    if (o)
        o->send("Reward");
    hide();
}

void GenericNPC::watchToComplete() {
    // The answer comes later, so the dialog is held by a Ref and tested before use.
    AdsManager::Show(AdType::Rewarded, [self = Ref(this)](bool watched) {
        if (self && watched)
            self->payForVideo();
    });
}

void GenericNPC::payForVideo() {
    constexpr int artifactsPerVideo = 3;
    // An empty name stops here too, so an answer that comes after onDisable has cleared it pays
    // nothing.
    if (tmpArtifactReward.find("Artifact") == std::string::npos)
        return;
    const MissionRewardAttr artifacts{.itemName = tmpArtifactReward, .itens = artifactsPerVideo};
    artifacts.process();
    RewardScreen::show(artifacts);
    hide();
}

void GenericNPC::hide() {
    GenericMissionScreen::hide();
}

void GenericNPC::onFrame() {
    videoView->setActive(video && AdsManager::adLoaded(AdType::Rewarded));
}

void GenericNPC::onDisable() {
    MissionDialog::onDisable();
    tmpArtifactReward.clear();
}
