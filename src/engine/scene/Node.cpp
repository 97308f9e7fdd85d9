/*
 * Keeps the tree of nodes and works out from it which components are live and where each node
 * lies. Moving, switching or destroying a node first spreads the new active state down its
 * subtree, collecting the components it touches, and only then calls them back, so that callbacks
 * meet a settled tree. Placement is lazy: a change marks the subtree stale, and the next read
 * resolves it through the parents. Destroyed nodes and removed components are expired and handed
 * to the stage instead of being freed on the spot.
 */
#include "engine/scene/Node.h"

#include "engine/content/Content.h"
#include "engine/scene/Stage.h"
#include "support/Strings.h"

#include <boost/core/demangle.hpp>

namespace {

// `detach` and `remove` dereference the result unchecked, so `wanted` must be among `owners`.
template <class T>
auto positionIn(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    return std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
}

}  // namespace

std::vector<Ref<Node>> Node::childList() const {
    std::vector<Ref<Node>> list;
    for (const auto& child : children_)
        list.emplace_back(child.get());
    return list;
}

Node* Node::find(std::string_view path) {
    Node* node = this;
    for (const std::string_view step : split(path, '/')) {
        if (step == "..") {
            // Above the root this gives null, which ends the search below.
            node = node->parent_;
        } else if (step != ".") {
            const auto it =
                std::ranges::find_if(node->children_, [&](const auto& child) { return child->name == step; });
            node = it == node->children_.end() ? nullptr : it->get();
        }
        if (!node)
            break;
    }
    return node;
}

std::string Node::path() const {
    // The root's name is left out of its descendants' paths: B under A under the root gives "A/B".
    // The root itself gives its own name.
    return parent_ && parent_->parent_ ? parent_->path() + '/' + name : name;
}

bool Node::isUnder(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

Node& Node::addChild(std::string name, bool active) {
    Node& child = *children_.emplace_back(new Node);
    child.name = std::move(name);
    child.parent_ = this;
    child.active = active;
    child.activeInTree = active && activeInTree;
    ++revision;
    return child;
}

void Node::setParent(Node& parent, bool keepWorldPosition) {
    // Also true when `parent` is this node. Without the check the subtree would end up owning
    // itself, cut off from the root.
    if (parent.isUnder(*this))
        throw std::logic_error(path() + " cannot go below itself");
    if (dying)
        return;
    // Read while the old parent is still in place, since the world position depends on it.
    const Vec2 before = worldPosition();
    parent.children_.push_back(detach());
    parent_ = &parent;
    ++parent.revision;
    invalidate();
    if (keepWorldPosition)
        setWorldPosition(before);
    updateActiveInTree();
}

int Node::siblingIndex() const {
    return parent_ ? static_cast<int>(positionIn(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::setSiblingIndex(int index) {
    if (dying)
        return;
    auto& siblings = parent_->children_;
    index = std::clamp(index, 0, parent_->childCount() - 1);
    if (siblings[index].get() == this)
        return;
    auto self = detach();
    // The index counts without the node itself: moving A to 2 in A B C D leaves B C D, and
    // inserting there gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Leaves `parent_` pointing at the old parent. `setSiblingIndex` relies on that, while `setParent`
// overwrites it.
std::unique_ptr<Node> Node::detach() {
    const auto it = positionIn(parent_->children_, this);
    auto self = std::move(*it);
    parent_->children_.erase(it);
    ++parent_->revision;
    if (activeInTree)
        stage().noteReorder();
    return self;
}

Node& Node::clone(Node& parent, bool active) const {
    // Built aside, so that no component wakes half-copied and a node can be cloned into itself.
    CloneMap copies;
    Node& copy = copyShape(stage().backstage(), copies);
    // A second pass, once every twin exists, so that a field can point to a part of the subtree
    // that was copied after its own component.
    for (const auto& [original, twin] : copies.components())
        Content::current().types.of(*original).copyFields(*original, *twin, copies);
    // Set directly, without callbacks; `setParent` then works out the state in the tree and wakes
    // the components if it is active there.
    copy.active = active;
    copy.setParent(parent);
    return copy;
}

Node& Node::copyShape(Node& parent, CloneMap& copies) const {
    Node& copy = parent.addChild(name, active);
    copy.tag = tag;
    copy.layer = layer;
    copy.origin = origin;
    copy.placement = placement;
    copies.add(*this, copy);
    for (const auto& component : components_) {
        Component& twin = copy.add(Content::current().types.of(*component).make());
        twin.enabled = component->enabled;
        copies.add(*component, twin);
    }
    for (const auto& child : children_)
        child->copyShape(copy, copies);
    return copy;
}

void Node::destroy() {
    stage().doomedNodes.emplace_back(this);
}

void Node::destroyNow() {
    if (!dying)
        destroyTogether({this});
}

void Node::destroyTogether(const std::vector<Node*>& nodes) {
    // In phases, so that each callback still finds the others: all are disabled, all are told, and only then all go.
    std::vector<Component*> affected;
    for (Node* top : nodes) {
        // Marked before any callback runs: a dying node can no longer be moved or become active
        // again.
        top->walk(Search::All, [](Node& node) { node.dying = true; });
        top->spreadActiveInTree(false, affected);
    }
    notify(affected);
    // Gathered afresh, because `affected` lacks the components of nodes that were hidden already,
    // and `onDisable` may have added some.
    for (Node* top : nodes)
        for (Component* component : top->findAllBelow<Component>(Search::All))
            component->finish();
    for (Node* top : nodes) {
        top->walk(Search::All, [](Node& node) {
            node.expire();
            for (const auto& component : node.components_)
                component->expire();
        });
        stage().deadNodes.push_back(top->detach());
    }
}

void Node::setActive(bool on) {
    if (active == on)
        return;
    active = on;
    if (parent_)
        ++parent_->revision;
    updateActiveInTree();
}

void Node::updateActiveInTree() {
    std::vector<Component*> affected;
    // Under a hidden parent this is false whatever the node's own switch says, so switching it
    // there calls nobody back.
    spreadActiveInTree(active && !dying && parent_ && parent_->activeInTree, affected);
    notify(affected);
}

void Node::spreadActiveInTree(bool on, std::vector<Component*>& affected) {
    // If this node does not change, nothing below it does either, so the walk can stop here. A
    // child that is switched off stays inactive and its subtree is not collected.
    if (activeInTree == on)
        return;
    activeInTree = on;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const auto& child : children_)
        child->spreadActiveInTree(on && child->active && !child->dying, affected);
}

void Node::notify(std::vector<Component*>& affected) {
    Stage::sortByRunOrder(affected);
    const auto isShown = [](const Component* component) { return component->owner->activeInTree; };
    // One component speaks for all: a single spread turns every node it collects the same way.
    if (!affected.empty() && isShown(affected.front())) {
        // Even one that an earlier callback has hidden again is created, so each publishes its instance.
        for (Component* component : affected)
            component->create();
    } else {
        for (Component* component : affected)
            component->stopRoutines();
    }
    // Each component's state is read anew here, so one whose node an earlier callback has hidden
    // again gets no `onEnable`.
    for (Component* component : affected)
        component->updateLiveness();
}

Component& Node::add(std::unique_ptr<Component> component) {
    // Refers to the component, not to its slot in the vector, so it survives `onCreate` adding
    // more components to this node.
    Component& added = *components_.emplace_back(std::move(component));
    added.owner = this;
    if (activeInTree) {
        added.create();
        added.updateLiveness();
    }
    return added;
}

void Node::remove(Component& component) {
    component.setEnabled(false);
    component.finish();
    component.expire();
    // Looked up only after the callbacks, which may have changed `components_` and so made an
    // earlier iterator invalid.
    const auto it = positionIn(components_, &component);
    stage().deadComponents.push_back(std::move(*it));
    components_.erase(it);
}

void Node::send(std::string_view message) {
    // Both conditions are tested again each round: an operation may add components, which then
    // hear the message too, or hide the node, which silences the rest.
    for (std::size_t i = 0; activeInTree && i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (const ComponentType* type = Content::current().types.find(typeid(*component)))
            if (const Operation* operation = type->operation(message); operation && operation->call)
                operation->call(component);
    }
}

void Node::sendUpward(std::string_view message) {
    for (Node* node = this; node; node = node->parent_)
        node->send(message);
}

void Node::throwMissing(const std::type_info& type) const {
    throw std::logic_error(path() + " has no " + boost::core::demangle(type.name()));
}

void Node::setWorldPosition(Vec2 position) {
    setLocalPosition(parent_ ? parent_->worldToLocal(position) : position);
}

float Node::worldRotation() const {
    return placement.rotation + (parent_ ? parent_->worldRotation() : 0);
}

void Node::setWorldRotation(float degrees) {
    // Rotations add up along the chain: under a parent at 30 degrees, a world rotation of 90 is
    // stored as 60.
    setRotation(degrees - (parent_ ? parent_->worldRotation() : 0));
}

Rect Node::anchorBox() const {
    const Rect outer = parent_ ? parent_->rect() : Rect{};
    // With a parent rectangle from -50 to 50 and anchors 0.25 to 0.75, the box runs from -25 to 25
    // on that axis.
    return {outer.min + outer.size() * placement.anchors.min, outer.min + outer.size() * placement.anchors.max};
}

Vec2 Node::anchorPoint() const {
    const Rect box = anchorBox();
    return box.min + box.size() * placement.pivot;
}

void Node::resolve() const {
    const Vec2 extent = anchorBox().size() + placement.size;
    const Affine local = Affine::of(localPosition(), placement.rotation, placement.scale);
    // The pivot becomes the origin: a box 50 wide plus a size of 10 makes 60, which with pivot
    // 0.25 runs from -15 to 45.
    cache.rect = {-extent * placement.pivot, extent * (1.f - placement.pivot)};
    // Asking the parent resolves it first, so a node that is up to date has only up-to-date
    // ancestors.
    cache.toWorld = parent_ ? parent_->toWorld() * local : local;
    stale = false;
}

void Node::invalidate() {
    // A stale node has nothing but stale nodes below it, so repeated changes between two reads
    // cost one walk of the subtree.
    if (std::exchange(stale, true))
        return;
    for (const auto& child : children_)
        child->invalidate();
}
