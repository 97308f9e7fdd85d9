/*
 * Keeps the table of component types, found by name for content and by class for live objects. A
 * type's list of fields drives both reading from content and copying between components, and its
 * operations are looked up by name. The searches return null when nothing matches, and the caller
 * decides whether that is an error.
 */
#include "engine/content/ComponentTypes.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

namespace {

// The result points into `members`, so it lasts until that container changes.
template <class Members>
auto* named(const Members& members, std::string_view name) {
    const auto match = std::ranges::find_if(members, [name](const auto& member) { return member.name == name; });
    return match == members.end() ? nullptr : &*match;
}

}  // namespace

// `object` must be the address of the complete object that the fields belong to. A null source is
// accepted in silence, and a null entry leaves its field as it was.
void readFields(Reader& reader, const Source& source, std::span<const Field> fields, void* object) {
    if (source.isNull() || !reader.expect(source.isMap(), source, "{key: value, ...}"))
        return;
    for (const Source& entry : source.items) {
        const Field* field = named(fields, entry.key);
        if (!field)
            reader.error(entry, fmt::format("unknown key \"{}\"", entry.key));
        else if (!entry.isNull())
            field->read(reader, entry, field->address(object));
    }
}

const Field* ComponentType::field(std::string_view fieldName) const {
    return named(fields, fieldName);
}

const Operation* ComponentType::operation(std::string_view operationName) const {
    return named(operations, operationName);
}

Component* ComponentType::on(const Node& node) const {
    for (const auto& component : node.components())
        if (matches(*component))
            return component.get();
    return nullptr;
}

// Searches depth first, the node itself before its children, and stops at the first match.
Component* ComponentType::below(const Node& node) const {
    Component* match = on(node);
    for (int i = 0; !match && i < node.childCount(); ++i)
        match = below(node.child(i));
    return match;
}

// Both components must be of this type, since the fields are located in each without a check.
void ComponentType::copyFields(const Component& from, Component& to, const CloneMap& copies) const {
    for (const Field& each : fields)
        each.copy(each.in(from), each.in(to), copies);
}

void ComponentTypes::add(const std::type_info& id, ComponentType type) {
    type.name = className(id);
    // `type` is copied in, not moved, so its name can still be read for the error below.
    const auto [entry, isNew] = byName.emplace(type.name, type);
    if (!isNew)
        throw std::logic_error("two component types are named " + type.name);
    // Points at the entry in `byName`, so entries there must not move or be removed.
    byClass[id] = &entry->second;
}

const ComponentType* ComponentTypes::find(std::string_view name) const {
    const auto entry = byName.find(name);
    return entry == byName.end() ? nullptr : &entry->second;
}

const ComponentType* ComponentTypes::find(const std::type_info& id) const {
    const auto entry = byClass.find(id);
    return entry == byClass.end() ? nullptr : entry->second;
}

// `typeid` on a reference gives the object's actual class. A class missing from the table is a
// mistake in the program, not in content, so it throws.
const ComponentType& ComponentTypes::of(const Component& component) const {
    if (const ComponentType* type = find(typeid(component)))
        return *type;
    throw std::logic_error(className(typeid(component)) + " is not in the table of component types");
}

std::string className(const std::type_info& id) {
    const std::string full = boost::core::demangle(id.name());
    // "game::SwapMenu" has its last colon at 5, which gives "SwapMenu". Without a colon, `npos +
    // 1` is 0 and the whole name is kept. Classes of the same name in two namespaces therefore
    // clash in `add`.
    return full.substr(full.rfind(':') + 1);
}
