/*
 * Presents one character's mission and carries out the player's answer. `build` comes first, since
 * it records the index that the other methods use, and `show` then picks the view that fits the
 * mission's state. The answers change the shared NPCS data and close the screen, so the dialog
 * keeps no progress of its own.
 */
#include "ui/Missions/DialogNPC.h"

#include "core/App/Globals.h"
#include "core/Missions/MissionRules.h"
#include "core/Missions/NPCS.h"
#include "core/Monsters/MonsterValues.h"
#include "core/Services/Analytics.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/Log.h"
#include "ui/Missions/MissionRows.h"
#include "ui/Missions/MissionScreen.h"
#include "ui/Missions/MissionText.h"
#include "ui/PopUps/Reward.h"
#include "ui/PopUps/RewardScreen.h"

namespace {

// `at` throws for an index outside the list, so a wrong one does not read past its end.
NPC& character(int index) {
    return NPCS::instance->npcs.at(index);
}

}  // namespace

void DialogNPC::build(const MissionAttrs& mission, int index) {
    npc = index;
    image->sprite = character(npc).sprite;
    missionNameText->text = questText(mission.nameText);
    if (character(npc).accept)
        missionNameText->text += " (" + TextLang::get("in_progress") + ")";
    missionText->text = questText(mission.text, figuresOf(mission.monsters));
    buildTask(mission);
    completeButtonTest->setActive(Globals::get().hack);
    reward->build(mission.reward);
}

// Chooses the task's views from the mission's data. A hunt shows either a size or rows of
// monsters, and a special monster can appear beside it. The plain text is for a mission with
// neither. For example, two monsters with no minimum size and no special monster give just the
// rows.
void DialogNPC::buildTask(const MissionAttrs& mission) {
    const bool isHunt = !mission.monsters.empty();
    // `isHunt` has to be tested first, because `front` must not be called on an empty list. Only
    // the first monster decides whether the hunt is for size.
    const bool isForSize = isHunt && mission.monsters.front().minSize > 0;
    const bool isSpecial = !mission.specialMonster.empty();
    if (isForSize) {
        missionTaskSizeImage->sprite = missionMonster(mission.monsters.front().name).sprite;
        missionTaskSizeText->text = sizeDemand(mission.monsters.front().minSize);
    } else if (isHunt) {
        fillRows(*taskMonstersView, *monsterBase, mission.monsters);
    }
    if (isSpecial) {
        missionTaskSpecialImage->sprite = missionMonster(mission.specialMonster).sprite;
        missionTaskSpecialText->text = mission.specialMonsterName;
    } else if (!isHunt) {
        missionTaskText->text = questText(mission.descText);
    }
    taskMonstersView->setActive(isHunt && !isForSize);
    taskSizeView->setActive(isForSize);
    taskSpecialView->setActive(isSpecial);
    taskTextView->setActive(!isHunt && !isSpecial);
}

// Exactly one of the three views is shown. A fulfilled mission gets the end view whether or not it
// was accepted; otherwise the `accept` flag decides.
void DialogNPC::show() {
    const bool isFulfilled = NPCS::instance->valid(npc);
    missionEndView->setActive(isFulfilled);
    missionAcceptView->setActive(!isFulfilled && character(npc).accept);
    missionNormalView->setActive(!isFulfilled && !character(npc).accept);
}

void DialogNPC::accept() {
    // The flag is kept with the character, so the next `build` marks the mission as in progress
    // and the next `show` offers the accepted view.
    character(npc).accept = true;
    hide();
}

void DialogNPC::complete() {
    // The reward and the number are taken before `process`, so they belong to the mission just
    // finished whatever `process` changes.
    RewardScreen::show(NPCS::instance->getMission(npc).reward);
    const int missionNumber = character(npc).actualMission + 1;
    // Both numbers are logged counting from 1: index 0 with `actualMission` 2 becomes
    // "NPC_1_mission_3".
    Analytics::LogEvent("Mission_Completed", fmt::format("NPC_{}_mission_{}", npc + 1, missionNumber), 1);
    NPCS::instance->process(npc);
    hide();
}

// Asks for another mission but, unlike `giveUp`, does not reset what was collected.
void DialogNPC::refuse() {
    NPCS::instance->anotheMission(npc);
    Log::error("refuse");
    hide();
}

// The mission was already under way, so the character's collected counts are reset as well, after
// the change of mission.
void DialogNPC::giveUp() {
    NPCS::instance->anotheMission(npc);
    NPCS::instance->resetCollecteds(npc);
    Log::error("give up and reset list");
    hide();
}

void DialogNPC::hide() {
    MissionScreen::hide();
}
