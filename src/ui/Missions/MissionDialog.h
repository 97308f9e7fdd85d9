#pragma once

#include "ui/Navigation/BackButton.h"

class Image;
class Node;
class Text;

/// What the two mission dialogs share. While one is shown the map's controls are cleared away.
class MissionDialog : public Component, public BackDialog {
public:
    Ref<Image> image;  ///< The speaker.
    Ref<Text> missionNameText;
    Ref<Text> missionText;
    // The buttons of a mission that is still to do, and of one that is fulfilled.
    Ref<Node> missionNormalView;
    Ref<Node> missionEndView;

    virtual void hide() = 0;
    void end() override { hide(); }

protected:
    void onEnable() override;
    void onDisable() override;
};
BOOST_DESCRIBE_STRUCT(MissionDialog, (Component),
                      (image, missionNameText, missionText, missionNormalView, missionEndView, hide))
