#pragma once

#include "core/Missions/MissionGenericAttrs.h"
#include "ui/Missions/MissionDialog.h"

class MissionRequire;

/// A generic mission: what it requires, row by row, and a button to hand that over once it is all there.
class GenericNPC : public MissionDialog {
public:
    Ref<Node> taskRequiresView;
    Ref<MissionRequire> missionBase;
    Ref<Node> videoView;

    /// The arguments are those of `GenericMissionScreen::show`.
    void build(const MissionGenericAttrs& mission, SpriteRef sprite, Node* mapObject, bool offersVideo,
               const std::string& artifactReward);
    /// Picks the buttons.
    void show();

    void complete();
    /// Pays artefacts for a video and closes. The mission is then still to do.
    void watchToComplete();
    void hide() override;

private:
    void onFrame() override;
    void onDisable() override;

    void payForVideo();

    MissionGenericAttrs m;
    Ref<Node> o;  ///< The map object that speaks.
    bool video = false;
    std::string tmpArtifactReward;
};
BOOST_DESCRIBE_STRUCT(GenericNPC, (MissionDialog),
                      (taskRequiresView, missionBase, videoView, complete, watchToComplete))
