#pragma once

#include "engine/scene/Component.h"
#include "support/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Where in the content something was written.
struct Origin {
    std::string_view file;
    int line = 0;
};

/// Which nodes a search looks at.
enum class Search { Active, All };

/// What a collider's node counts as in point and ray queries.
BOOST_DEFINE_ENUM_CLASS(Layer, Default, Click, Castle)

/// One place in the scene's tree. It owns its children and components; everyone else holds a Ref.
///
/// Every node is also a rectangle, of no size unless given one. Its `anchors` span a box inside the parent's rectangle,
/// in fractions of it; its size is that box's plus `size`; its pivot sits `position` away from the same fraction of the
/// box. Under a parent of no size, as everywhere in the world, `position` is simply the offset from the parent.
/// Y grows upward. Under a canvas, world space is the screen in layout units, from its bottom left corner.
class Node final : public Referable {
public:
    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    Origin origin;

    // The tree.

    Node* parent() const { return parent_; }
    /// Changing the children invalidates this; loop by index or over `childList` to do so.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::vector<Ref<Node>> childList() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }
    /// The descendant at a path of names such as "Dialog/Ok" ("." and ".." work), or null.
    Node* find(std::string_view path);
    std::string path() const;
    /// Whether this is `ancestor` or lies below it.
    bool isUnder(const Node& ancestor) const;

    Node& addChild(std::string name, bool active = true);
    /// Becomes the last child of `parent`, with the same local placement unless `keepWorldPosition`.
    void setParent(Node& parent, bool keepWorldPosition = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Last among its siblings, so drawn over them.
    void moveToFront() { setSiblingIndex(parent_->childCount() - 1); }

    /// A copy of this subtree as the last child of `parent`, active if this is. Components are copied by their content
    /// fields; what those point to inside the subtree is replaced by its copy.
    Node& clone(Node& parent) const { return clone(parent, active); }
    Node& clone(Node& parent, bool active) const;

    /// At the end of the frame.
    void destroy();
    void destroyNow();

    // Being active.

    /// The node's own switch.
    bool isActive() const { return active; }
    /// Its own switch and every ancestor's.
    bool isActiveInTree() const { return activeInTree; }
    /// Calls the components back at once, and only on a real change.
    void setActive(bool on);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    // Components. T may be any base class or interface.

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& add(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// This node's first T, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (T* match = component->as<T>())
                return match;
        return nullptr;
    }

    /// This node's first T; throws std::logic_error when it has none.
    template <class T>
    T& require() const {
        if (T* match = get<T>())
            return *match;
        throwMissing(typeid(T));
    }

    /// The nearest T on this node or above it, or null.
    template <class T>
    T* findAbove() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->findAbove<T>();
    }

    /// The first T on this node or below it, or null. An active search skips descendants that are switched off.
    template <class T>
    T* findBelow(Search search = Search::Active) const {
        T* match = get<T>();
        for (auto it = children_.begin(); !match && it != children_.end(); ++it)
            if (search == Search::All || (*it)->active)
                match = (*it)->findBelow<T>(search);
        return match;
    }

    /// Every T on this node or below it, in tree order. The pointers stay readable to the end of the frame.
    template <class T>
    std::vector<T*> findAllBelow(Search search = Search::Active) const {
        std::vector<T*> matches;
        walk(search, [&](const Node& node) {
            for (const auto& component : node.components_)
                if (T* match = component->as<T>())
                    matches.push_back(match);
        });
        return matches;
    }

    /// Visits this node and its descendants in tree order. `visit` must not change the tree.
    template <class Visit>
    void walk(Search search, const Visit& visit) const {
        visit(const_cast<Node&>(*this));
        for (const auto& child : children_)
            if (search == Search::All || child->active)
                child->walk(search, visit);
    }

    /// Calls the operation of that name on each of this node's components that has one. Hidden nodes hear nothing.
    void send(std::string_view message);
    /// Sends to this node and then to each ancestor.
    void sendUpward(std::string_view message);

    // Placement.

    Vec2 position() const { return placement.position; }
    Vec2 scale() const { return placement.scale; }
    float rotation() const { return placement.rotation; }  ///< Degrees, anticlockwise.
    Vec2 size() const { return placement.size; }
    Vec2 pivot() const { return placement.pivot; }
    Rect anchors() const { return placement.anchors; }
    void setPosition(Vec2 position) { place(placement.position, position); }
    void setScale(Vec2 scale) { place(placement.scale, scale); }
    void setScale(float scale) { setScale(Vec2(scale)); }
    void setRotation(float degrees) { place(placement.rotation, degrees); }
    void setSize(Vec2 size) { reshape(placement.size, size); }
    void setPivot(Vec2 pivot) { reshape(placement.pivot, pivot); }
    void setAnchors(Rect anchors) { reshape(placement.anchors, anchors); }

    /// The pivot in the parent's space, whatever the anchors.
    Vec2 localPosition() const { return anchorPoint() + placement.position; }
    void setLocalPosition(Vec2 position) { setPosition(position - anchorPoint()); }
    Vec2 worldPosition() const { return toWorld().origin; }
    void setWorldPosition(Vec2 position);
    float worldRotation() const;
    void setWorldRotation(float degrees);

    /// The rectangle in the node's own space, where the pivot is at the origin.
    const Rect& rect() const { return resolved().rect; }
    /// Sets the rectangle's real size, whatever the anchors.
    void setRectSize(Vec2 size) { setSize(size - rect().size() + placement.size); }
    Rect worldRect() const { return toWorld().bounds(rect()); }
    const Affine& toWorld() const { return resolved().toWorld; }
    Vec2 worldToLocal(Vec2 point) const { return toWorld().inversePoint(point); }

    /// Changes whenever a child comes, goes, changes places, is switched or is resized: layouts redo their work then.
    unsigned childrenRevision() const { return revision; }

private:
    friend class Stage;

    struct Placement {
        Vec2 position{0};
        Vec2 scale{1};
        float rotation = 0;
        Vec2 size{0};
        Vec2 pivot{0.5f};
        Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    };

    struct Resolved {
        Rect rect;
        Affine toWorld;
    };

    Node() = default;

    template <class T>
    void place(T& field, const T& value) {
        if (field != value) {
            field = value;
            invalidate();
        }
    }

    template <class T>
    void reshape(T& field, const T& value) {
        if (field != value && parent_)
            ++parent_->revision;
        place(field, value);
    }

    const Resolved& resolved() const {
        if (stale)
            resolve();
        return cache;
    }

    void resolve() const;
    void invalidate();
    Rect anchorBox() const;
    Vec2 anchorPoint() const;

    void updateActiveInTree();
    void spreadActiveInTree(bool on, std::vector<Component*>& affected);
    static void notify(std::vector<Component*>& affected);
    static void destroyTogether(const std::vector<Node*>& nodes);
    std::unique_ptr<Node> detach();
    void remove(Component& component);
    Node& copyShape(Node& parent, class CloneMap& copies) const;
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Placement placement;
    mutable Resolved cache;
    unsigned revision = 0;
    mutable bool stale = true;  ///< If a node is stale, so is everything below it.
    bool active = true;
    bool activeInTree = false;
    bool dying = false;
    bool outlivesScenes = false;
};

/// Clones the component's node, and gives the copy's T.
template <class T>
T& cloneOf(const T& original, Node& parent) {
    return original.node().clone(parent).template require<T>();
}

/// Switches a node that content may have left out.
inline void setActiveIfSet(Node* node, bool on) {
    if (node)
        node->setActive(on);
}
