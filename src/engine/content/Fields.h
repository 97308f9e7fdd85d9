/*
 * Generates, from the Boost.Describe member lists, the type-erased tables through which content
 * fills, clones and calls into C++ classes. `describeType` gathers a component's factory, fields
 * and operations; each entry holds plain function pointers instantiated for that member. Reading
 * recurses: a record goes through its field table back to `readValue` for each field's type, until
 * a scalar is reached. Cloning assigns the whole value first and then walks it to redirect the
 * Refs inside. Operations with an argument have it read once, when they are bound, and not at each
 * call.
 */
#pragma once

// Turns a class's BOOST_DESCRIBE_STRUCT into reading, cloning and binding. It is slow to compile: include it only where
// types are registered or a record is read.

#include "engine/content/ComponentTypes.h"

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit` with the descriptor of each described member of the given sort, inherited ones included.
template <class T, unsigned sort, class Visit>
void forEachMember(Visit visit) {
    using namespace boost::describe;
    // A `sort` of 0 selects the non-static data members; functions and static members appear only
    // when their flags are given.
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited | sort>>(visit);
}

// Cloning. A field type that hides Refs in private members declares a `redirectRefs` of its own.

template <class T>
void redirectRefs(T& value, const CloneMap& copies) {
    // Anything without a description, such as a number or a string, ends the walk here unchanged.
    // The overloads declared further down are still found for members, because `CloneMap` makes
    // the global namespace part of the lookup at instantiation.
    if constexpr (DescribedRecord<T>)
        forEachMember<T, 0>([&](auto member) { redirectRefs(value.*member.pointer, copies); });
}

template <class T>
void redirectRefs(Ref<T>& ref, const CloneMap& copies) {
    copies.redirect(ref);
}

template <class T>
void redirectRefs(std::optional<T>& value, const CloneMap& copies) {
    if (value)
        redirectRefs(*value, copies);
}

template <class T>
void redirectRefs(std::vector<T>& values, const CloneMap& copies) {
    // Elements that are not classes hold no Refs, so the loop is left out for them. That also
    // keeps `std::vector<bool>` compiling, whose elements cannot bind to `T&`.
    if constexpr (std::is_class_v<T>)
        for (T& value : values)
            redirectRefs(value, copies);
}

template <class Key, class T, class Less>
void redirectRefs(std::map<Key, T, Less>& values, const CloneMap& copies) {
    // Only the values are walked; the keys of a map are const.
    for (auto& entry : values)
        redirectRefs(entry.second, copies);
}

// Reading.

template <class T>
struct ErasedValue {
    static void read(Reader& reader, const Source& source, void* field) {
        // The overload is picked when the template is instantiated, by way of `Reader`'s
        // namespace, so a type's own `readValue` need not be declared before this header.
        readValue(reader, source, *static_cast<T*>(field));
    }

    static void copy(const void* from, void* to, const CloneMap& copies) {
        // The assignment yields the target, so the redirection works on the copy and never touches
        // the original. A Ref to something outside the cloned subtree has no copy and keeps its
        // target.
        redirectRefs(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    }
};

// `object` must point to a T itself, not to one of its bases: the cast from `void*` adjusts
// nothing. The step to the base of an inherited member happens in `->*`.
template <class T, class Member>
constexpr Field describeField() {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
    return {Member::name, &typeid(Value),
            [](void* object) -> void* { return &(static_cast<T*>(object)->*Member::pointer); },
            &ErasedValue<Value>::read, &ErasedValue<Value>::copy};
}

template <class T, template <class...> class List, class... Members>
std::vector<Field> describeFields(List<Members...>) {
    return {describeField<T, Members>()...};
}

template <DescribedRecord T>
const std::vector<Field>& fieldsOf() {
    using namespace boost::describe;
    // Built on first use and kept until exit, so spans over it stay valid. Initialising a local
    // static is thread-safe, which matters when several threads read records.
    static const auto fields = describeFields<T>(describe_members<T, mod_public | mod_inherited>());
    return fields;
}

template <DescribedRecord T>
void readValue(Reader& reader, const Source& source, T& record) {
    readFields(reader, source, fieldsOf<T>(), &record);
}

template <DescribedEnum T>
void readValue(Reader& reader, const Source& source, T& value) {
    // The two vectors run in step, so the index chosen among the names also selects the value: the
    // second name gives index 1 and `values[1]`. An unknown name leaves `value` alone.
    std::vector<std::string_view> names;
    std::vector<T> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
        names.push_back(enumerator.name);
        values.push_back(enumerator.value);
    });
    if (const auto index = reader.choose(source, names))
        value = values[*index];
}

/// The path of a node that has a T.
template <std::derived_from<Component> T>
void readValue(Reader& reader, const Source& source, Ref<T>& value) {
    // A null source clears the Ref without complaint. A path that leads nowhere was already
    // reported by `findNode`, so the error below is only for a node that exists but has no T.
    const Node* node = source.isNull() ? nullptr : reader.findNode(source);
    value = node ? node->get<T>() : nullptr;
    if (node && !value)
        reader.error(source, '"' + source.text + "\" has no " + className(typeid(T)));
}

template <class T>
void readValue(Reader& reader, const Source& source, std::optional<T>& value) {
    // The optional is engaged before its value is read, so a rejected value leaves it holding a
    // default T.
    readValue(reader, source, value.emplace());
}

template <class T>
void readValue(Reader& reader, const Source& source, std::vector<T>& values) {
    if (!reader.expect(source.isList(), source, "a list"))
        return;
    // Cleared only once the source is known to be a list, so anything else leaves the old values.
    // A rejected item still takes its place: [1, x, 3] read as ints gives 1, 0, 3 and one error.
    values.clear();
    for (const Source& item : source.items) {
        T value{};
        readValue(reader, item, value);
        values.push_back(std::move(value));
    }
}

/// A list of paths, in which "Path/*" stands for every child of that node.
template <class T>
void readValue(Reader& reader, const Source& source, std::vector<Ref<T>>& values) {
    // More specialised than the overload for plain vectors, so it is chosen for Refs. Each path is
    // resolved straight into the null Ref just appended; one that fails stays in the list as null.
    values.clear();
    for (const Source& path : reader.expandPaths(source))
        readValue(reader, path, values.emplace_back());
}

template <class Key, class T, class Less>
void readValue(Reader& reader, const Source& source, std::map<Key, T, Less>& values) {
    if (!reader.expect(source.isMap(), source, "{key: value, ...}"))
        return;
    // Entries merge into what the map already holds, and a key that is present has its value read
    // over. The key goes through `readValue` as well, so it can be an enumeration or a number.
    for (const Source& entry : source.items) {
        Key key{};
        readValue(reader, entry.withText(entry.key), key);
        readValue(reader, entry, values[key]);
    }
}

// Operations: member functions, static or not, of no argument or of one that content can spell.

template <class Function>
struct ArgumentsOf;

// Decayed, so that an argument taken as `const std::string&` is stored as a `std::string` of its
// own.
template <class Result, class... Arguments>
struct ArgumentsOf<Result (*)(Arguments...)> {
    using List = boost::mp11::mp_list<std::decay_t<Arguments>...>;
};

template <class Result, class Class, class... Arguments>
struct ArgumentsOf<Result (Class::*)(Arguments...)> : ArgumentsOf<Result (*)(Arguments...)> {};

template <class Result, class Class, class... Arguments>
struct ArgumentsOf<Result (Class::*)(Arguments...) const> : ArgumentsOf<Result (*)(Arguments...)> {};

// The cast is unchecked: for a non-static member, `target` must be a T or derived from it, which
// `ComponentType::matches` can tell. A static function ignores it.
template <class T, class Member, class... Arguments>
void callOperation([[maybe_unused]] Component* target, const Arguments&... arguments) {
    if constexpr (std::is_member_function_pointer_v<decltype(Member::pointer)>)
        (static_cast<T*>(target)->*Member::pointer)(arguments...);
    else
        Member::pointer(arguments...);
}

template <class T, class Member>
Operation describeOperation() {
    using Arguments = typename ArgumentsOf<std::remove_const_t<decltype(Member::pointer)>>::List;
    constexpr bool isStatic = !std::is_member_function_pointer_v<decltype(Member::pointer)>;
    // Exactly one of `call` and `bind` is set, depending on whether there is an argument.
    if constexpr (boost::mp11::mp_empty<Arguments>::value) {
        return {Member::name, isStatic, &callOperation<T, Member>, nullptr};
    } else {
        return {Member::name, isStatic, nullptr, [](Reader& reader, const Source& source) -> Operation::Bound {
                    // Only one argument is read; a described function that takes more fails to
                    // compile in `callOperation`.
                    boost::mp11::mp_front<Arguments> argument{};
                    readValue(reader, source, argument);
                    // Captured by value, so the binding depends on neither the reader nor the
                    // source afterwards.
                    return [argument](Component* target) { callOperation<T, Member>(target, argument); };
                }};
    }
}

template <std::derived_from<Component> T>
ComponentType describeType() {
    // `name` stays empty here; `ComponentTypes::add` supplies it.
    ComponentType type;
    type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    type.fields = fieldsOf<T>();
    const auto add = [&]<class Member>(Member) { type.operations.push_back(describeOperation<T, Member>()); };
    // Two passes, because a member list holds either the static functions or the others, depending
    // on the flag.
    forEachMember<T, boost::describe::mod_function>(add);
    forEachMember<T, boost::describe::mod_function | boost::describe::mod_static>(add);
    return type;
}

template <class... Types>
void addTypes([[maybe_unused]] ComponentTypes& types) {
    (types.add(typeid(Types), describeType<Types>()), ...);
}
