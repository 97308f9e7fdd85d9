#pragma once

#include "ui/Missions/MissionDialog.h"

class MissionMonster;
struct MissionAttrs;

namespace Brakkenholt {
class Reward;
}

/// A character's mission: its story, its task and its reward, with the buttons that fit how far the player has come.
class DialogNPC : public MissionDialog {
public:
    Ref<Node> missionAcceptView;  ///< The buttons of a mission that has been taken on.
    Ref<Node> completeButtonTest;
    Ref<Brakkenholt::Reward> reward;

    // The four kinds of task.
    Ref<Node> taskMonstersView;
    Ref<MissionMonster> monsterBase;
    Ref<Node> taskSizeView;
    Ref<Image> missionTaskSizeImage;
    Ref<Text> missionTaskSizeText;
    Ref<Node> taskSpecialView;
    Ref<Image> missionTaskSpecialImage;
    Ref<Text> missionTaskSpecialText;
    Ref<Node> taskTextView;
    Ref<Text> missionTaskText;

    void build(const MissionAttrs& mission, int index);
    /// Picks the buttons.
    void show();

    // Each of these closes the dialog.
    void accept();
    void complete();
    void refuse();
    void giveUp();
    void hide() override;

private:
    void buildTask(const MissionAttrs& mission);

    int npc = 0;
};
BOOST_DESCRIBE_STRUCT(DialogNPC, (MissionDialog),
                      (missionAcceptView, completeButtonTest, reward, taskMonstersView, monsterBase, taskSizeView,
                       missionTaskSizeImage, missionTaskSizeText, taskSpecialView, missionTaskSpecialImage,
                       missionTaskSpecialText, taskTextView, missionTaskText, accept, complete, refuse, giveUp))
