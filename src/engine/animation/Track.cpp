/*
 * Builds tracks that drive one property of a node or component along keyframes and can put the old
 * value back. `Track::read` splits the key into node and property, and a dot in the property sends
 * it to `readFieldTrack`, otherwise to `readNodeTrack`; these choose the track class, or return
 * null. Most tracks save the resting value when `apply` first changes the target, and `restore`
 * writes it back and forgets it. `MoveTrack` instead keeps working out the node's own place as it
 * goes.
 */
#include "engine/animation/Track.h"

#include "engine/animation/Curve.h"
#include "engine/content/Content.h"
#include "support/Strings.h"

namespace {

/// Writes blended keys through a setter, for as long as the target lives.
template <class T>
class BlendTrack : public Track {
public:
    BlendTrack(Reader& reader, const Source& keys, Referable& target, std::function<T()> get,
               std::function<void(T)> set)
        : target(&target), get(std::move(get)), set(std::move(set)) {
        readValue(reader, keys, frames);
    }

    float endTime() const override { return frames.endTime(); }

    void apply(float time) override {
        if (!target)
            return;
        if (!rest)
            rest = get();
        set(frames.at(time));
    }

    void restore() override {
        // Emptying `rest` makes a second call do nothing, and lets a later `apply` save whatever
        // the target holds by then.
        if (target && rest)
            set(*std::exchange(rest, std::nullopt));
    }

private:
    Ref<Referable> target;
    // Both callables hold plain pointers into the target, so `target` must be tested before either
    // is called.
    std::function<T()> get;
    std::function<void(T)> set;
    Keyframes<T> frames;
    std::optional<T> rest;
};

/// Offsets a node along `axes`. When a layout or code moves the node meanwhile, the offset counts from the new place.
class MoveTrack : public Track {
public:
    MoveTrack(Reader& reader, const Source& keys, Node& node, Vec2 axes) : node(&node), axes(axes) {
        readValue(reader, keys, frames);
    }

    float endTime() const override { return frames.endTime(); }
    void apply(float time) override { offsetBy(frames.at(time)); }
    void restore() override { offsetBy(Vec2(0)); }

private:
    void offsetBy(Vec2 offset) {
        if (!node)
            return;
        Vec2 position = node->position();
        for (const int axis : {0, 1}) {
            // An axis with factor 0 is left alone, so that moveX and moveY tracks can share a
            // node.
            if (axes[axis] == 0)
                continue;
            // A place other than the one last written means that something else moved the node, so
            // it becomes the new home. With the node at 100 and an offset of 10, home becomes 100
            // and 110 is written; the next call finds 110 and keeps home. If a layout then puts it
            // at 300, an offset of 20 gives 320.
            if (position[axis] != written[axis])
                home[axis] = position[axis];
            position[axis] = written[axis] = home[axis] + offset[axis];
        }
        node->setPosition(position);
    }

    Ref<Node> node;
    Vec2 axes;
    Keyframes<Vec2> frames;
    Vec2 home{0};
    // Starting both at zero suits the first call: a node elsewhere differs from `written`, and one
    // at zero already has its home there.
    Vec2 written{0};
};

/// Steps a field of any type, by reading each key's value into it as its time comes.
class StepTrack : public Track {
public:
    StepTrack(Reader& reader, const Source& keys, Component& target, const ComponentType& type, const Field& field)
        : target(&target), field(field), rest(type.make()) {
        if (!reader.expect(keys.isList(), keys, "a list of keys"))
            return;
        for (const Source& key : keys.items) {
            if (!reader.expect(key.items.size() == 2, key, "[time, value]"))
                continue;
            Step& step = steps.emplace_back(Step{0, type.make()});
            readValue(reader, key.items[0], step.time);
            field.read(reader, key.items[1], field.in(*step.holder));
        }
    }

    float endTime() const override { return steps.empty() ? 0 : steps.back().time; }

    void apply(float time) override {
        const auto next = std::ranges::upper_bound(steps, time, {}, &Step::time);
        // The last key not after `time` rules: with keys at 0, 1 and 2, a time of 1 shows the
        // second. Nothing is copied while the same key stays in force.
        if (!target || next == steps.begin() || shown == &*(next - 1))
            return;
        // Saved only on leaving the resting value; at a later step the target already holds a
        // key's value.
        if (!shown)
            copy(*target, *rest);
        shown = &*(next - 1);
        copy(*shown->holder, *target);
    }

    void restore() override {
        if (std::exchange(shown, nullptr) && target)
            copy(*rest, *target);
    }

private:
    /// The field's type is erased, so a value is kept in a spare component that belongs to no node.
    struct Step {
        float time;
        std::unique_ptr<Component> holder;
    };

    void copy(Component& from, Component& to) const { field.copy(field.in(from), field.in(to), {}); }

    Ref<Component> target;
    const Field& field;
    std::unique_ptr<Component> rest;
    std::vector<Step> steps;
    // Points into `steps`, which must not grow after the constructor. Null means that no key has
    // been copied to the target.
    const Step* shown = nullptr;
};

/// Switches a node; its keys are true and false.
class ActiveTrack : public Track {
public:
    ActiveTrack(Reader& reader, const Source& keys, Node& node) : node(&node) { readValue(reader, keys, frames); }

    float endTime() const override { return frames.endTime(); }

    void apply(float time) override {
        const auto next = std::ranges::upper_bound(frames.keys, time, {}, &Keyframes<bool>::Key::time);
        // Before the first key the node keeps its own state, whereas a blended value takes the
        // first key's at once.
        if (!node || next == frames.keys.begin())
            return;
        if (!rest)
            rest = node->isActive();
        node->setActive((next - 1)->value);
    }

    void restore() override {
        if (rest)
            setActiveIfSet(node, *std::exchange(rest, std::nullopt));
    }

private:
    Ref<Node> node;
    Keyframes<bool> frames;
    std::optional<bool> rest;
};

template <class T>
std::unique_ptr<Track> blendNode(Reader& reader, const Source& keys, Node& node, T (Node::*get)() const,
                                 void (Node::*set)(T)) {
    return std::make_unique<BlendTrack<T>>(reader, keys, node, std::bind_front(get, &node),
                                           std::bind_front(set, &node));
}

// `T` must be the exact type behind `address`, since the cast checks nothing; callers compare
// `typeid` first.
template <class T>
std::unique_ptr<Track> blendField(Reader& reader, const Source& keys, Component& target, void* address) {
    T* value = static_cast<T*>(address);
    return std::make_unique<BlendTrack<T>>(
        reader, keys, target, [value] { return *value; }, [value](T next) { *value = next; });
}

std::unique_ptr<Track> readNodeTrack(Reader& reader, const Source& entry, Node& node, std::string_view property) {
    // The factors pick the axes: move gives (1, 1), moveX (1, 0) and moveY (0, 1).
    if (property == "move" || property == "moveX" || property == "moveY")
        return std::make_unique<MoveTrack>(reader, entry, node, Vec2(property != "moveY", property != "moveX"));
    if (property == "scale")
        return blendNode<Vec2>(reader, entry, node, &Node::scale, &Node::setScale);
    if (property == "rotation")
        return blendNode(reader, entry, node, &Node::rotation, &Node::setRotation);
    if (property == "size")
        return blendNode(reader, entry, node, &Node::size, &Node::setSize);
    if (property == "active")
        return std::make_unique<ActiveTrack>(reader, entry, node);
    return nullptr;
}

std::unique_ptr<Track> readFieldTrack(Reader& reader, const Source& entry, Node& node, std::string_view property) {
    const auto parts = split(property, '.');
    const ComponentType* type = Content::current().types.find(parts[0]);
    Component* target = type ? type->on(node) : nullptr;
    if (!target)
        return nullptr;
    // The type is taken again from the component found, so that the field is looked up on what the
    // node really holds, not on the type named in the entry.
    type = &Content::current().types.of(*target);
    const Field* field = type->field(parts[1]);
    if (!field)
        return nullptr;
    void* address = field->in(*target);
    if (parts.size() > 2) {
        const bool isAlpha = parts[2] == "a" && *field->type == typeid(Color);
        return isAlpha ? blendField<float>(reader, entry, *target, &static_cast<Color*>(address)->a) : nullptr;
    }
    if (*field->type == typeid(float))
        return blendField<float>(reader, entry, *target, address);
    if (*field->type == typeid(Vec2))
        return blendField<Vec2>(reader, entry, *target, address);
    if (*field->type == typeid(Color))
        return blendField<Color>(reader, entry, *target, address);
    // Only the three types above blend, so an int field steps too.
    return std::make_unique<StepTrack>(reader, entry, *target, *type, *field);
}

}  // namespace

std::unique_ptr<Track> Track::read(Reader& reader, const Source& entry) {
    const std::size_t colon = entry.key.find(':');
    Node* node = colon == entry.key.npos ? reader.node() : reader.findNode(entry.withText(entry.key.substr(0, colon)));
    if (!node)
        return nullptr;
    // Without a colon, `npos + 1` wraps to 0 and the whole key is the property; `Door:moveX` gives
    // `moveX`.
    const std::string property(entry.key.substr(colon + 1));
    auto track = (property.find('.') == property.npos ? readNodeTrack : readFieldTrack)(reader, entry, *node, property);
    if (!track)
        reader.error(entry, node->name + " has no \"" + property + "\" to animate");
    return track;
}
