/*
 * Turns the text of a call into a `Binding` and later runs it. Reading looks up the type, the
 * operation and the argument once, and reports what does not fit. Running needs just the target,
 * which is a node found while reading, nothing for a static operation, or a component looked up in
 * the scene at each call. Bindings run first, then the listeners added by code.
 */
#include "engine/content/Action.h"

#include "engine/content/Content.h"
#include "engine/scene/Stage.h"

#include <fmt/core.h>

namespace {

/// "Path:Type.operation(argument)" in pieces.
struct CallText {
    std::optional<std::string_view> path;
    std::string_view type;
    std::string_view operation;
    std::optional<std::string_view> argument;

    // The argument is cut off first, so a colon or dot inside it does no harm.
    // "Shop:SwapMenu.set(2)" has 20 characters and its bracket at 17, so the argument is the 1
    // character from 18. What is left splits into "Shop", "SwapMenu" and "set".
    explicit CallText(std::string_view text) {
        if (const auto open = text.find('('); open != text.npos && text.ends_with(')')) {
            argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        if (const auto colon = text.find(':'); colon != text.npos) {
            path = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        const auto dot = text.find('.');
        type = dot == text.npos ? std::string_view() : text.substr(0, dot);
        // Without a dot, `npos + 1` wraps round to 0 and the whole text is the operation, as in
        // "Dialog:show".
        operation = text.substr(dot + 1);
    }
};

}  // namespace

void Action::operator()() const {
    // A call may destroy or rebind this very action.
    const Action copy = *this;
    for (const Binding& binding : copy.bindings)
        binding.run();
    for (const auto& listener : copy.listeners)
        listener();
}

void Action::Binding::run() const {
    // `read` leaves `type` null just for show and hide.
    if (!type)
        setActiveIfSet(node, shows);
    else if (isStatic)
        call(nullptr);
    else if (Component* target = searchesScene ? type->below(stage().root()) : node ? type->on(*node) : nullptr)
        call(target);
}

bool Action::Binding::read(Reader& reader, const Source& source) {
    const CallText text(source.text);
    if (text.path && !(node = reader.findNode(source.withText(*text.path))))
        return false;
    if (text.type.empty()) {
        shows = text.operation == "show";
        // A bare "show" with no path is refused, since there is no node to switch.
        return reader.expect(node && (shows || text.operation == "hide"), source,
                             "Type.operation, Path:show or Path:hide");
    }

    const auto fail = [&](const std::string& message) {
        reader.error(source, message);
        return false;
    };
    type = Content::current().types.find(text.type);
    const Operation* operation = type ? type->operation(text.operation) : nullptr;
    if (!operation)
        return fail(fmt::format("no operation {}.{}", text.type, text.operation));
    // An operation has a `bind` exactly when it takes an argument. `bind` turns the text into a
    // ready call here, so nothing is parsed when the action runs.
    if (text.argument.has_value() != (operation->bind != nullptr))
        return fail(fmt::format("{}.{} takes {} argument", text.type, text.operation, operation->bind ? "an" : "no"));
    call = text.argument ? operation->bind(reader, source.withText(*text.argument)) : operation->call;

    isStatic = operation->isStatic;
    if (isStatic)
        return true;
    if (node)
        return type->on(*node) || fail(fmt::format("\"{}\" has no {}", *text.path, text.type));
    Node* top = nullptr;
    // Climbs from the reader's node and stops short of the node that has no parent. `top` ends as
    // the highest node visited.
    for (Node* scope = reader.node(); scope && scope->parent(); top = scope, scope = scope->parent()) {
        if (type->on(*scope)) {
            node = scope;
            return true;
        }
    }
    // The searches below just decide whether to report an error. What they find is not kept,
    // because `run` searches the scene afresh.
    searchesScene = true;
    return (top && type->below(*top)) || type->below(stage().root()) ||
           fail(fmt::format("the scene has no {}", text.type));
}

// A call that cannot be read is left out, and the others in the list are still bound.
void readValue(Reader& reader, const Source& source, Action& action) {
    action.clear();
    for (const Source& call : source.isList() ? std::span(source.items) : std::span(&source, 1))
        if (Action::Binding binding; !call.isNull() && binding.read(reader, call))
            action.bindings.push_back(std::move(binding));
}

// Listeners are dropped because what they captured belongs to the original.
void redirectRefs(Action& action, const CloneMap& copies) {
    action.listeners.clear();
    for (Action::Binding& binding : action.bindings)
        copies.redirect(binding.node);
}
