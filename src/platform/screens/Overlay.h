#pragma once

#include "engine/scene/Stage.h"

/// Shows a copy of a template that belongs to no scene, and so stays until it destroys itself.
inline Node& openOverlay(std::string_view name) {
    Node& overlay = Ref<Node>(stage().prefab(name))->clone(stage().root());
    stage().keepAcrossScenes(overlay);
    return overlay;
}
