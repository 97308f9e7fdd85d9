#pragma once

#include "engine/scene/Lasting.h"
#include "engine/scene/Stage.h"

/// The live components of one type in tree order, gathered again only after the active tree has changed.
/// The list holds until the tree next changes.
template <class T>
const std::vector<T*>& liveList() {
    struct Gathered {
        std::vector<T*> components;
        unsigned revision = 0;
    };
    static Lasting<Gathered> gathered;
    if (std::exchange(gathered->revision, stage().treeRevision()) != stage().treeRevision()) {
        gathered->components.clear();
        for (Component* component : stage().liveComponents())
            if (T* match = component->as<T>())
                gathered->components.push_back(match);
    }
    return gathered->components;
}
