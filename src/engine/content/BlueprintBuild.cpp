/*
 * Builds live nodes and components from a `Blueprint` in three passes. `buildShape` makes the
 * whole tree, sets the nodes' own properties and lists the components still to be read.
 * `readComponent` then fills in their fields, and last each component gets `onRead`. Bad content
 * is reported and skipped, so a tree comes back even when there were errors.
 */
#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace {

/// A named anchor also puts the pivot on that side, so that `position` is the gap to the parent's edge.
void readAnchor(Reader& reader, const Source& source, Node& node) {
    // The corners are minimum, then maximum, with y growing upwards, so "top" lies at 1. The
    // "fill" names have the two apart along at least one axis, and that is where `applyInsets` has
    // an effect.
    static const std::vector<std::pair<std::string_view, Rect>> named = {
        {"top-left", {{0, 1}, {0, 1}}},      {"top", {{.5, 1}, {.5, 1}}},      {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, .5}, {0, .5}}},        {"centre", {{.5, .5}, {.5, .5}}}, {"right", {{1, .5}, {1, .5}}},
        {"bottom-left", {{0, 0}, {0, 0}}},   {"bottom", {{.5, 0}, {.5, 0}}},   {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},          {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},     {"fill-right", {{1, 0}, {1, 1}}}, {"fill-width", {{0, .5}, {1, .5}}},
        {"fill-height", {{.5, 0}, {.5, 1}}},
    };
    // Starts from the present anchors, so a name that is not known leaves them unchanged.
    Rect anchors = node.anchors();
    if (source.isList()) {
        readValue(reader, source, anchors);
    } else {
        std::vector<std::string_view> names;
        names.reserve(named.size());
        for (const auto& entry : named)
            names.push_back(entry.first);
        // The index is used in `named`, so `names` must keep the order of that table.
        if (const auto index = reader.choose(source, names)) {
            anchors = named[*index].second;
            // "top-left" gives the pivot (0, 1) and "fill-top" gives (.5, 1). This overwrites a
            // pivot read earlier, while one written after the anchor wins. Anchors given as a list
            // leave the pivot alone.
            node.setPivot(anchors.centre());
        }
    }
    node.setAnchors(anchors);
}

/// Keeps the given distances from the anchors along each axis on which they are apart.
void applyInsets(Node& node, const Insets& insets) {
    // Shrinking an empty rectangle leaves the bare offsets of the edges from their anchors.
    const Rect edges = insets.shrink({});
    Vec2 size = node.size();
    Vec2 position = node.position();
    for (const int axis : {0, 1}) {
        // With edges at 10 and -20 on an axis and the pivot at .5, the size is -30 and the
        // position 10 - 15 = -5. An axis whose anchors coincide keeps its own size and position.
        if (node.anchors().size()[axis] > 0) {
            size[axis] = edges.size()[axis];
            position[axis] = edges.min[axis] + size[axis] * node.pivot()[axis];
        }
    }
    node.setSize(size);
    node.setPosition(position);
}

template <class T>
T read(Reader& reader, const Source& source) {
    // Starts from an empty value, not from the node's present one, so whatever `readValue` does
    // not fill in is zero or false.
    T value{};
    readValue(reader, source, value);
    return value;
}

// Applies the properties in order. A template's come before its user's, so for a key given twice
// the user's value is set last and stays.
void readProperties(Reader& reader, const std::vector<Source>& properties, Node& node) {
    std::optional<Insets> insets;
    for (const Source& source : properties) {
        const std::string_view key = source.key;
        if (key == "active")
            node.setActive(read<bool>(reader, source));
        else if (key == "tag")
            readValue(reader, source, node.tag);
        else if (key == "layer")
            readValue(reader, source, node.layer);
        else if (key == "position")
            node.setPosition(read<Vec2>(reader, source));
        else if (key == "scale")
            node.setScale(read<Vec2>(reader, source));
        else if (key == "rotation")
            node.setRotation(read<float>(reader, source));
        else if (key == "size")
            node.setSize(read<Vec2>(reader, source));
        else if (key == "pivot")
            node.setPivot(read<Vec2>(reader, source));
        else if (key == "anchor")
            readAnchor(reader, source, node);
        else if (key == "inset")
            readValue(reader, source, insets);
        else
            reader.error(source, fmt::format("unknown key \"{}\"", key));
    }
    // Left to the end because the result depends on the anchors and the pivot, which may be
    // written after the inset. On a stretched axis it replaces `size` and `position`.
    if (insets)
        applyInsets(node, *insets);
}

// A component made but not yet filled in. `source` points into the blueprint, so the blueprint
// must stay unchanged until the build is done.
struct Unread {
    Component* component;
    const ComponentType* type;
    const Source* source;
};

// Adds to `unread` parents first and siblings in order, which is also the order in which fields
// are read and `onRead` is called.
Node& buildShape(const Blueprint& blueprint, Node& parent, std::vector<Unread>& unread, ErrorList& errors) {
    Node& node = parent.addChild(blueprint.name);
    node.origin = blueprint.origin;
    Reader reader(errors, &node);
    readProperties(reader, blueprint.properties, node);
    for (const Source& source : blueprint.components) {
        if (const ComponentType* type = Content::current().types.find(source.key))
            unread.push_back({&node.add(type->make()), type, &source});
        else
            reader.error(source, fmt::format("unknown component \"{}\"", source.key));
    }
    for (const Blueprint& child : blueprint.children)
        buildShape(child, node, unread, errors);
    return node;
}

void readComponent(const Unread& unread, ErrorList& errors) {
    const auto& [component, type, source] = unread;
    Reader reader(errors, &component->node());
    // Gives the address of the complete object, whatever class it is, which the field table takes
    // as its base. A plain conversion from `Component*` could differ if that base does not lie at
    // the start.
    void* object = dynamic_cast<void*>(component);
    const Source* enabled = source->find("enabled");
    if (!enabled)
        return readFields(reader, *source, type->fields, object);
    component->setEnabled(read<bool>(reader, *enabled));
    // "enabled" belongs to every component and is not looked up in the type's fields, so
    // `readFields` would report it as unknown. It is removed from a copy, as the blueprint may be
    // built again.
    Source rest = *source;
    rest.items.eraseIf([](const Source& entry) { return entry.key == "enabled"; });
    readFields(reader, rest, type->fields, object);
}

}  // namespace

Node& Blueprint::build(Node& parent, ErrorList& errors) const {
    // Every node and component exists before any field is read, so a path may point anywhere.
    std::vector<Unread> unread;
    Node& node = buildShape(*this, parent, unread, errors);
    for (const Unread& each : unread)
        readComponent(each, errors);
    // A separate loop, so that in `onRead` a component can count on the fields of the others in
    // this tree having been read.
    for (const Unread& each : unread)
        each.component->onRead();
    return node;
}
