/*
 * Finds the node that takes taps by descending from `onlyActive` to the first active match for
 * each name, or gives null once one is missing.
 */
#include "commerce/Tutorial/Step.h"

Node* Step::allowedRoot() const {
    Node* root = onlyActive && onlyActive->isActiveInTree() ? onlyActive.get() : nullptr;
    for (const std::string& wanted : onlyActiveChild) {
        if (const Node* above = std::exchange(root, nullptr)) {
            above->walk(Search::Active, [&](Node& node) {
                if (!root && node.name == wanted)
                    root = &node;
            });
        }
    }
    return root;
}
