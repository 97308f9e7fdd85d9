#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Lasting.h"
#include "engine/scene/Node.h"

/// On the TapArea behind a castle screen: drags pan the camera, the wheel zooms it, and a tap sends OnClick upward from
/// the collider under it. The edit menu's also switches the castle to its edit view.
class CastleScreenManager : public Component, public DragHandler, public ClickHandler, public ScrollHandler {
public:
    /// Whether the edit screen was entered after the main one.
    static inline Lasting<bool> isEdit;

    bool editMenu = false;
    std::vector<Layer> clickLayer{Layer::Click};

    void onBeginDrag(const PointerEvent&) override { isDrag = true; }
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override { isDrag = false; }
    void onPointerClick(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

private:
    /// Before the edit menu, which chooses the zoom afresh.
    int runOrder() const override { return -1; }
    void onEnable() override;

    bool isDrag = false;
};
BOOST_DESCRIBE_STRUCT(CastleScreenManager, (Component), (editMenu, clickLayer))

/// Shows the castle whole for as long as the main screen is open.
class MainScreenManager : public Component {
    void onEnable() override;
    void onDisable() override;
};
BOOST_DESCRIBE_STRUCT(MainScreenManager, (Component), ())
