/*
 * Expands a parsed document into a tree of `Blueprint` nodes. `expandDocument` fills in parameters
 * and includes on a copy of the document, then `expandNode` builds the node: the template named by
 * `use` is expanded first, and the node's own entries are laid over the result. Children go the
 * same way, so templates may nest. Errors are collected and expansion carries on, so one pass can
 * report several.
 */
#include "engine/content/Blueprint.h"

#include "engine/content/Content.h"

#include <fmt/format.h>

namespace {

// Counts templates nested inside one another, not nodes. The 33rd level is reported as a template
// that uses itself, which ends what would be an endless recursion.
constexpr int maxTemplateDepth = 32;

// Component types and node keys share one map, and a capital first letter tells them apart.
bool namesComponent(const Source& entry) {
    return !entry.key.empty() && entry.key[0] >= 'A' && entry.key[0] <= 'Z';
}

class Expander {
public:
    Expander(Content& content, ErrorList& errors) : content(content), errors(errors) {}

    /// A whole document, given the arguments of its parameters.
    Blueprint expandDocument(const Source& document, const Source* arguments) {
        Source filled = document;
        // The bound parameters point into `document` and `arguments`, not into `filled`, so they
        // stay valid while `filled` is edited.
        substitute(filled, bindParameters(document, arguments));
        // `overlay` would otherwise take "params" for a property of the node.
        filled.items.eraseIf([](const Source& entry) { return entry.key == "params"; });
        return expandNode(filled);
    }

private:
    using Parameters = std::vector<const Source*>;

    void error(const Source& source, const std::string& message) { errors.add(source.origin, {}, message); }

    // Gives one list in which the first match wins. With defaults {size: 3, label: a} and
    // arguments {size: 5}, it holds size 5, size 3, label a, so `lookUp` finds 5 for size and a
    // for label.
    Parameters bindParameters(const Source& document, const Source* arguments) {
        Parameters bound;
        const Source* declared = document.find("params");
        if (arguments && !arguments->isMap())
            error(*arguments, "with: expected {parameter: value, ...}");
        else if (arguments)
            for (const Source& argument : arguments->items) {
                if (!declared || !declared->find(argument.key))
                    error(argument, fmt::format("the template has no parameter \"{}\"", argument.key));
                // A null argument is not bound, so the default applies as if it had not been
                // given.
                if (!argument.isNull())
                    bound.push_back(&argument);
            }
        // After the arguments, so that a search finds the default only where there is none.
        if (declared)
            for (const Source& fallback : declared->items)
                bound.push_back(&fallback);
        return bound;
    }

    const Source* lookUp(const Parameters& parameters, const Source& use, std::string_view name) {
        const auto match = std::ranges::find(parameters, name, &Source::key);
        if (match == parameters.end())
            error(use, "no parameter \"" + std::string(name) + '"');
        return match == parameters.end() ? nullptr : *match;
    }

    /// "$name" becomes the argument whatever its shape; "${name}" splices its text into a longer one. Returns whether
    /// anything changed: entries that nothing changes stay shared with the document.
    bool substitute(Source& source, const Parameters& parameters) {
        bool changed = false;
        for (std::size_t index = 0; index < source.items.size(); ++index) {
            // Tried on a copy, so that `edit` is called on the list just when an item did change.
            Source item = source.items[index];
            if (substitute(item, parameters)) {
                source.items.edit()[index] = std::move(item);
                changed = true;
            }
        }
        std::string& text = source.text;
        // Only a lower-case letter after the dollar sign makes a parameter, so "$5" stays plain
        // text.
        if (text.size() > 1 && text[0] == '$' && text[1] >= 'a' && text[1] <= 'z') {
            if (const Source* argument = lookUp(parameters, source, text.substr(1)))
                replaceValue(source, *argument);
            changed = true;
        } else {
            // With x as "10", "a${x}b" has `at` 1 and `end` 4. Four characters give way to "10",
            // which makes "a10b", and the search goes on from 3. Starting after the piece means
            // that a "${" inside an argument is not expanded again. An unknown name is reported
            // and becomes empty text.
            for (std::size_t at = 0, end; (end = text.find('}', at = text.find("${", at))) != text.npos;) {
                const Source* argument = lookUp(parameters, source, text.substr(at + 2, end - at - 2));
                const std::string_view piece = argument ? std::string_view(argument->text) : "";
                text.replace(at, end - at + 1, piece);
                at += piece.size();
                changed = true;
            }
        }
        // Comes after the text is filled in, so the name of an include may itself hold a
        // "${name}".
        if (source.kind == Source::Kind::Include) {
            if (const Source* included = load(source))
                replaceValue(source, *included);
            changed = true;
        }
        return changed;
    }

    // The key stays because it says what the value is for at the place of use. The rest comes from
    // `value`, its origin included, so later errors point to where the value was written.
    static void replaceValue(Source& source, const Source& value) {
        const std::string_view key = source.key;
        source = value;
        source.key = key;
    }

    const Source* load(const Source& name) {
        const Source* document = content.document(name.text, errors);
        if (!document)
            error(name, "no document \"" + name.text + '"');
        return document;
    }

    // The template supplies the starting node, and `overlay` then changes what this node writes
    // itself. `depth` is raised just while the template is being expanded, so siblings that use
    // the same template do not add up.
    Blueprint expandNode(const Source& source) {
        Blueprint node;
        if (const Source* use = source.find("use")) {
            if (depth == maxTemplateDepth) {
                error(*use, '"' + use->text + "\" uses itself");
            } else if (const Source* document = load(*use)) {
                ++depth;
                node = expandDocument(*document, source.find("with"));
                --depth;
            }
        } else if (const Source* arguments = source.find("with")) {
            error(*arguments, "\"with\" needs a \"use\"");
        }
        // Replaces the template's origin, so the node is traced to the place that uses it.
        node.origin = source.origin;
        overlay(node, source);
        return node;
    }

    void overlay(Blueprint& node, const Source& source) {
        if (!source.isMap())
            return error(source, "expected a node, {name: ..., ...}");
        for (const Source& entry : source.items) {
            // Tested before null, because a component written with nothing after it is still
            // added, with its fields left as they are made.
            if (namesComponent(entry))
                overlayComponent(node, entry);
            else if (entry.isNull() || entry.key == "use" || entry.key == "with")
                continue;
            else if (entry.key == "name")
                node.name = entry.text;
            else if (entry.key == "children")
                overlayChildren(node, entry);
            else
                node.properties.push_back(entry);
        }
    }

    // "none" takes an inherited component away, and a new one is appended. Two maps are merged by
    // field: {a: 1, b: 2} overlaid with {a: 3} gives {b: 2, a: 3}, and a null field keeps the
    // inherited value. Anything else that is not null replaces the component whole.
    static void overlayComponent(Blueprint& node, const Source& component) {
        const auto inherited = std::ranges::find(node.components, component.key, &Source::key);
        if (component.isScalar() && component.text == "none") {
            if (inherited != node.components.end())
                node.components.erase(inherited);
        } else if (inherited == node.components.end()) {
            node.components.push_back(component);
        } else if (inherited->isMap() && component.isMap()) {
            std::vector<Source> fields(inherited->items.begin(), inherited->items.end());
            for (const Source& field : component.items) {
                if (field.isNull())
                    continue;
                std::erase_if(fields, [&](const Source& old) { return old.key == field.key; });
                fields.push_back(field);
            }
            inherited->items = std::move(fields);
        } else if (!component.isNull()) {
            *inherited = component;
        }
    }

    void overlayChildren(Blueprint& node, const Source& list) {
        if (!list.isList())
            return error(list, "children: expected a list");
        // Only children that came from the template can be overridden. Two new entries with the
        // same name in this list do not merge: the second reaches `addChild` and is reported.
        const std::size_t inheritedCount = node.children.size();
        for (const Source& source : list.items) {
            const Source* name = source.find("name");
            // Taken anew for each entry, since `addChild` may move the vector's storage and leave
            // an older span dangling.
            const auto inherited = std::span(node.children).first(inheritedCount);
            const auto twin = name ? std::ranges::find(inherited, name->text, &Blueprint::name) : inherited.end();
            if (twin == inherited.end())
                addChild(node, source);
            else if (source.find("use"))
                *twin = expandNode(source);
            else
                overlay(*twin, source);
        }
    }

    // Expanded before the name is checked, because the name may come from the child's template. A
    // child with a missing or repeated name is reported and still added.
    void addChild(Blueprint& node, const Source& source) {
        Blueprint child = expandNode(source);
        if (child.name.empty())
            error(source, "a node needs a name");
        else if (std::ranges::find(node.children, child.name, &Blueprint::name) != node.children.end())
            error(source, "a sibling is already named \"" + child.name + '"');
        node.children.push_back(std::move(child));
    }

    Content& content;
    ErrorList& errors;
    int depth = 0;
};

/// A blueprint lives as long as its content, but for a scene's, and its lists grew one entry at a time.
void shrink(Blueprint& node) {
    node.properties.shrink_to_fit();
    node.components.shrink_to_fit();
    node.children.shrink_to_fit();
    for (Blueprint& child : node.children)
        shrink(child);
}

}  // namespace

Blueprint Blueprint::expand(Content& content, const Source& document, ErrorList& errors) {
    // Nothing passes arguments to the outermost document, so its parameters take their defaults.
    Blueprint node = Expander(content, errors).expandDocument(document, nullptr);
    shrink(node);
    return node;
}
