#pragma once

#include "engine/content/Reader.h"

#include <map>
#include <span>
#include <typeindex>
#include <unordered_map>

/// Originals and their copies while a subtree is cloned.
class CloneMap {
public:
    void add(const Node& original, Node& copy) { copies[&original] = &copy; }
    void add(const Component& original, Component& copy) {
        copies[&original] = &copy;
        components_.emplace_back(&original, &copy);
    }

    const std::vector<std::pair<const Component*, Component*>>& components() const { return components_; }

    /// Points `ref` at its target's copy, if that has one.
    template <class T>
    void redirect(Ref<T>& ref) const {
        if (const auto entry = copies.find(ref.get()); entry != copies.end())
            ref = static_cast<T*>(entry->second);
    }

private:
    std::unordered_map<const Referable*, Referable*> copies;
    std::vector<std::pair<const Component*, Component*>> components_;
};

/// One content field of a class, with its type erased.
struct Field {
    std::string_view name;
    const std::type_info* type;
    void* (*address)(void* object);
    void (*read)(Reader& reader, const Source& source, void* field);
    void (*copy)(const void* from, void* to, const CloneMap& copies);

    /// Its address in a component of exactly the class that it was listed for.
    void* in(const Component& component) const {
        return address(dynamic_cast<void*>(const_cast<Component*>(&component)));
    }
};

/// Reads the map in `source` into the fields of `object`. An unknown key is an error; a null value is no value.
void readFields(Reader& reader, const Source& source, std::span<const Field> fields, void* object);

/// A member function that content can bind to a button or an animation event, or a message can name.
struct Operation {
    using Bound = std::function<void(Component*)>;

    std::string_view name;
    bool isStatic;                                          ///< Then it needs no target.
    void (*call)(Component* target);                        ///< Null when it takes an argument.
    Bound (*bind)(Reader& reader, const Source& argument);  ///< Null when it takes none.
};

/// A component class as content sees it.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
    bool (*matches)(const Component& component);  ///< Whether it is of this class or a derived one.
    std::vector<Field> fields;
    std::vector<Operation> operations;

    const Field* field(std::string_view fieldName) const;
    const Operation* operation(std::string_view operationName) const;
    /// The node's first component of this class, or null.
    Component* on(const Node& node) const;
    /// The first on `node` or below it, hidden or not.
    Component* below(const Node& node) const;
    void copyFields(const Component& from, Component& to, const CloneMap& copies) const;
};

/// The table of the classes that content may name. "engine/content/Fields.h" has `addTypes`, which fills it.
class ComponentTypes {
public:
    /// Names the type after its class, without namespaces.
    void add(const std::type_info& id, ComponentType type);

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(const std::type_info& id) const;
    /// Throws std::logic_error for a class that is not in the table.
    const ComponentType& of(const Component& component) const;

private:
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byClass;
};

/// The name of a class, without namespaces.
std::string className(const std::type_info& id);
