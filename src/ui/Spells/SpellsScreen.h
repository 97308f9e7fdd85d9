#pragma once

#include "engine/scene/Component.h"

class SpellInfoView;
class SpellItem;

/// The screen on which spells are learned, raised and put into the battle's slots.
class SpellsScreen : public Component {
public:
    static inline Ref<SpellsScreen> instace;

    Ref<Node> screen;
    Ref<SpellInfoView> infoView;
    Ref<Node> view;  ///< The rows' parent.

    Ref<SpellItem> actual;  ///< The selected row.

    /// Opens with the first row selected.
    void show();
    void hide();
    /// Selects `row`, which may be null.
    void set(SpellItem* row);

private:
    void onCreate() override { instace = this; }
};
BOOST_DESCRIBE_STRUCT(SpellsScreen, (Component), (screen, infoView, view, show, hide))

/// Opens the spells screen, and wears a badge from when spell points are gained until it is pressed.
class SpellsButton : public Component {
public:
    Ref<Node> notification;

    void press();

private:
    void onFrame() override;

    int lastPoints = 0;
};
BOOST_DESCRIBE_STRUCT(SpellsButton, (Component), (notification, press))
