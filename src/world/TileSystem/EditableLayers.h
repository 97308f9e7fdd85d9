#pragma once

#include "engine/scene/Component.h"

#include <array>

class TileMap;

/// Beside a MapLayer, offers it to the editor for as long as it is live.
class EditableLayer : public Component {
public:
    int i = 0;  ///< Its slot, which is the `layer` of the items that go on it.

    void onCheck(ContentCheck& check) const override;

private:
    void onEnable() override;
    void onDisable() override;
};
BOOST_DESCRIBE_STRUCT(EditableLayer, (Component), (i))

/// The layers that may be edited now.
class EditableLayers : public Component {
public:
    static constexpr int slotCount = 3;
    using Slots = std::array<Ref<EditableLayer>, slotCount>;

    static inline Ref<EditableLayers> e;

    static void add(EditableLayer& layer);
    static void remove(EditableLayer& layer);
    static const Slots& get() { return e->layers; }
    /// Whether the slots have changed since it was last asked.
    static bool isDirt() { return std::exchange(e->dirt, false); }
    /// The grid of the first filled slot, or null.
    static TileMap* getMap();

private:
    void onCreate() override { e = this; }

    Slots layers;
    bool dirt = false;
};
BOOST_DESCRIBE_STRUCT(EditableLayers, (Component), ())
