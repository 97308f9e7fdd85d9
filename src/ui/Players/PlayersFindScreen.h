#pragma once

#include "engine/scene/Component.h"

class DataCloudItem;
class InputField;

/// The players menu's list: those whose names begin with what was typed, or the best.
class PlayersFindScreen : public Component {
public:
    Ref<InputField> inputText;
    Ref<DataCloudItem> itemBase;
    Ref<Node> contentArea;
    Ref<Node> emptyView;  ///< Shown in place of a list without rows.

    /// 0 searches by name, 1 lists the top players.
    void find(int mode);

private:
    void onStart() override;
};
BOOST_DESCRIBE_STRUCT(PlayersFindScreen, (Component), (inputText, itemBase, contentArea, emptyView, find))
