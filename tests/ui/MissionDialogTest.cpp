/*
 * Checks the texts that missions put on screen, from filling placeholders to the dialogs of an NPC
 * and of a generic mission. The dialogs are shared instances that are opened again and again, so
 * the tests look for state that outlives a hide. MissionDialogTest loads the game in its
 * constructor, and talkAbout() then opens the dialog on a chosen mission.
 */
#include "core/Items/ItemsAttrs.h"
#include "core/Missions/DialogButton.h"
#include "core/Missions/NPCS.h"
#include "engine/widgets/Text.h"
#include "tests/game/GameTest.h"
#include "ui/Missions/DialogNPC.h"
#include "ui/Missions/GenericNPC.h"
#include "ui/Missions/MissionScreen.h"
#include "ui/Missions/MissionText.h"

namespace {

// The row number is read to its last digit, so %q10 is row 10 and not row 1 with a zero behind it.
// With eleven rows, %q11 stays as it stands, as does a number too long for an integer. %l0 gives
// one less than the quantity, 4 for 5.
TEST(MissionText, FillsThePlaceholdersThatHaveARow) {
    std::vector<MissionFigures> rows(11);
    rows[0] = {5, 2.5f};
    rows[1].quantity = 7;
    rows[10].quantity = 12;
    const std::pair<const char*, const char*> cases[] = {
        {"%q0, or %l0 of %s0", "5, or 4 of 2.5m"},
        {"%q1 %q10 %q1", "7 12 7"},
        {"%q11 %q99999999999999999999", "%q11 %q99999999999999999999"},
        {"%x0 %q-1 100%%q0 %q", "%x0 %q-1 100%5 %q"},
        {"", ""},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(fillPlaceholders(text, rows), filled);
}

class MissionDialogTest : public GameTest {
protected:
    MissionDialogTest() {
        store("PrivacyView", "1");
        loadGame();
        wait(1);
    }

    static NPC& granny() { return NPCS::instance->npcs[0]; }
    static DialogNPC& dialog() { return *MissionScreen::instance->dialog; }

    static void talkAbout(int mission) {
        // The dialog is closed before the mission changes, so that show() opens it on the new one.
        MissionScreen::hide();
        granny().actualMission = mission;
        MissionScreen::show(stage().root().addChild("Giver", false).add<DialogButton>());
    }

    /// The texts that show on a node and below it.
    static std::string textsOf(const Node& node) {
        // Each text ends in a bar, so an empty label still leaves a trace. Labels named Caption
        // are left out.
        std::string texts;
        for (const Text* label : node.findAllBelow<Text>())
            if (label->node().name != "Caption")
                texts += label->text + "|";
        return texts;
    }
};

TEST_F(MissionDialogTest, ShowsEachKindOfTaskAlone) {
    const std::pair<int, const char*> cases[] = {
        {1, "3|2|"}, {0, "3|"}, {2, "Own the Woodcutter's Axe.|"}, {4, "Size:\n> 0.5m|"}, {5, "Bruno|"},
    };
    for (const auto& [mission, task] : cases) {
        talkAbout(mission);
        EXPECT_EQ(textsOf(at("Ui/PopUps/Mission/Dialog/Task")), task);
    }
}

TEST_F(MissionDialogTest, GivingUpForfeitsTheCatchAndAFulfilledMissionNeedsNoAccepting) {
    talkAbout(0);
    dialog().accept();
    // Mission 0 asks for three. Two are caught, then given up.
    NPCS::instance->addMonster("Conehog", 2);
    talkAbout(0);
    ASSERT_TRUE(dialog().missionAcceptView->isActive());
    dialog().giveUp();
    EXPECT_FALSE(granny().accept);

    // Had the first two survived, this one would make three and complete the mission. Two more
    // then do complete it, without accept() being called again.
    NPCS::instance->addMonster("Conehog", 1);
    talkAbout(0);
    EXPECT_TRUE(dialog().missionNormalView->isActive());

    NPCS::instance->addMonster("Conehog", 2);
    talkAbout(0);
    EXPECT_TRUE(dialog().missionEndView->isActive());
    EXPECT_FALSE(dialog().missionNormalView->isActive());
}

TEST_F(MissionDialogTest, AGenericMissionListsWhatIsMissingAndKeepsNoRowOfTheLast) {
    // Two of the five are owned, so the list asks for the missing 3. The last requirement has an
    // empty text, hence the double bar.
    ItemsAttrs::get("RootArtifact")->add(2, false);
    MissionGenericAttrs mission;
    mission.requirements = {{.type = RequireType::Item, .name = "RootArtifact", .quantity = 5},
                            {.type = RequireType::MonsterSize, .name = "Conehog", .minSize = 2.5f},
                            {.type = RequireType::OneOfEach}};
    GenericNPC& npc = *GenericMissionScreen::instance->npc;
    GenericMissionScreen::show(mission, {}, at("World"), false, "");
    EXPECT_EQ(textsOf(*npc.taskRequiresView), "3|Size:\n> 2.5m||");
    EXPECT_FALSE(npc.missionEndView->isActive());

    npc.hide();
    // A mission without requirements must clear the earlier rows and counts as fulfilled at once.
    GenericMissionScreen::show({}, {}, at("World"), false, "");
    EXPECT_EQ(npc.taskRequiresView->childCount(), 0);
    EXPECT_TRUE(npc.missionEndView->isActive());
}

}  // namespace
