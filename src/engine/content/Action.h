#pragma once

#include "engine/scene/Component.h"

#include <vector>

class CloneMap;
class Reader;
struct ComponentType;
struct Source;

/// What a button or an animation event does: a list of calls, bound in content or added by code. In content it is one
/// call or a list of them:
///
///     MsgManager.hide        the nearest MsgManager on this node or above it, or else the scene's; a static one needs
///     none SwapMenu.set(2)        with an argument Shop:SwapMenu.set(2)   the one on the node at that path Dialog:show
///     switches that node on; also Dialog:hide
class Action {
public:
    /// Not copied to a clone. Whatever `call` captures must be a Ref, or live as long as the action.
    void add(std::function<void()> call) { listeners.push_back(std::move(call)); }
    void clear() { *this = {}; }
    bool isEmpty() const { return bindings.empty() && listeners.empty(); }

    /// A call whose target is gone is skipped.
    void operator()() const;

private:
    friend void readValue(Reader& reader, const Source& source, Action& action);
    friend void redirectRefs(Action& action, const CloneMap& copies);

    struct Binding {
        Ref<Node> node;
        bool searchesScene = false;  ///< Found at each call, since a prefab outlives the scene that it talks to.
        const ComponentType* type = nullptr;  ///< Null for show and hide.
        std::function<void(Component*)> call;
        bool isStatic = false;
        bool shows = false;

        bool read(Reader& reader, const Source& source);
        void run() const;
    };

    std::vector<Binding> bindings;
    std::vector<std::function<void()>> listeners;
};

void readValue(Reader& reader, const Source& source, Action& action);
void redirectRefs(Action& action, const CloneMap& copies);
