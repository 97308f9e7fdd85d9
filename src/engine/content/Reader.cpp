/*
 * Converts sources into typed values and reports what does not fit, with its origin and the path
 * of the reader's node. The compound types come down to floats: `Insets` may go through `Vec2`,
 * and both end in `readNumber`. Nearly all complaints pass through `expect`, which gives them one
 * wording and lets the caller skip the assignment. Paths are resolved by `findNode`, which
 * `expandPaths` also uses to list a node's children.
 */
#include "engine/content/Reader.h"

#include "support/Strings.h"

#include <fmt/format.h>

namespace {

template <class Number>
void readNumber(Reader& reader, const Source& source, Number& value, std::string_view what) {
    // A list or map counts as no number, so it gets the same complaint as text that does not
    // parse.
    const auto number = source.isScalar() ? parseNumber<Number>(source.text) : std::nullopt;
    if (reader.expect(number.has_value(), source, what))
        value = *number;
}

// The size check comes first because the loop advances through the items without testing for their
// end. Each item is then judged alone: [1, x] read over (5, 5) gives (1, 5) and one error.
void readFloats(Reader& reader, const Source& source, std::initializer_list<float*> values, std::string_view what) {
    if (!reader.expect(source.isList() && source.items.size() == values.size(), source, what))
        return;
    for (auto item = source.items.begin(); float* value : values)
        readValue(reader, *item++, *value);
}

}  // namespace

void Reader::error(const Source& source, std::string_view message) {
    errors.add(source.origin, node_ ? node_->path() : "", message);
}

bool Reader::expect(bool holds, const Source& source, std::string_view what) {
    // For the key "size" with the text "big" this gives: size: expected a number, not "big". A
    // list or map has no text to quote, so the last part is left out.
    if (!holds)
        error(source, fmt::format("{}{}expected {}{}", source.key, source.key.empty() ? "" : ": ", what,
                                  source.isScalar() ? ", not \"" + source.text + '"' : ""));
    return holds;
}

// A reader without a node has no scope to search, so every path is reported as not found.
Node* Reader::findNode(const Source& source) {
    if (!expect(source.isScalar(), source, "a node's path"))
        return nullptr;
    // The search stops short of the backstage, where unrelated prefabs stand side by side. The stage's root is
    // searched, so that an animation, which is bound as it plays, finds what it found when the scene was checked.
    for (Node* scope = node_; scope && (scope->parent() || scope->isActiveInTree()); scope = scope->parent())
        if (Node* found = scope->find(source.text))
            return found;
    error(source, "no node at \"" + source.text + '"');
    return nullptr;
}

std::vector<Source> Reader::expandPaths(const Source& list) {
    std::vector<Source> paths;
    if (!expect(list.isList(), list, "a list of paths"))
        return paths;
    for (const Source& item : list.items) {
        // A plain path passes through unresolved; whoever reads the result looks it up and reports
        // it if need be.
        if (!item.text.ends_with("/*")) {
            paths.push_back(item);
            continue;
        }
        const std::string folder = item.text.substr(0, item.text.size() - 2);
        if (const Node* parent = findNode(item.withText(folder)))
            for (const auto& child : parent->children())
                paths.push_back(item.withText(folder + '/' + child->name));
    }
    return paths;
}

std::optional<std::size_t> Reader::choose(const Source& source, const std::vector<std::string_view>& names) {
    if (const auto match = std::ranges::find(names, source.text); match != names.end())
        return match - names.begin();
    // Passing false borrows the common wording, with all the permitted names in the message.
    expect(false, source, fmt::format("one of {}", fmt::join(names, ", ")));
    return std::nullopt;
}

void readValue(Reader& reader, const Source& source, bool& value) {
    // Compared as exact text, so other YAML spellings such as "yes" or "True" are reported.
    if (reader.expect(source.text == "true" || source.text == "false", source, "true or false"))
        value = source.text == "true";
}

void readValue(Reader& reader, const Source& source, std::uint8_t& value) {
    readNumber(reader, source, value, "a whole number from 0 to 255");
}

void readValue(Reader& reader, const Source& source, int& value) {
    readNumber(reader, source, value, "a whole number");
}

void readValue(Reader& reader, const Source& source, float& value) {
    readNumber(reader, source, value, "a number");
}

void readValue(Reader& reader, const Source& source, std::string& value) {
    if (reader.expect(source.isScalar(), source, "a text"))
        value = source.text;
}

void readValue(Reader& reader, const Source& source, Vec2& value) {
    if (!source.isScalar())
        return readFloats(reader, source, {&value.x, &value.y}, "[x, y]");
    // A single 3 gives (3, 3).
    readValue(reader, source, value.x);
    value.y = value.x;
}

void readValue(Reader& reader, const Source& source, Vec3& value) {
    readFloats(reader, source, {&value.x, &value.y, &value.z}, "[x, y, z]");
}

void readValue(Reader& reader, const Source& source, Rect& value) {
    readFloats(reader, source, {&value.min.x, &value.min.y, &value.max.x, &value.max.y}, "[minX, minY, maxX, maxY]");
}

void readValue(Reader& reader, const Source& source, Color& value) {
    // Text that is no colour also falls through to `readFloats`, whose list check fails and makes
    // the report.
    if (const auto color = Color::parse(source.text))
        value = *color;
    else
        readFloats(reader, source, {&value.r, &value.g, &value.b, &value.a}, "a colour, \"#rrggbb\" in quotes");
}

void readValue(Reader& reader, const Source& source, Ref<Node>& value) {
    value = source.isNull() ? nullptr : reader.findNode(source);
}

void readValue(Reader& reader, const Source& source, Insets& value) {
    // More than two items must be exactly four, so three are reported by `readFloats`.
    if (source.items.size() > 2)
        return readFloats(reader, source, {&value.left, &value.top, &value.right, &value.bottom},
                          "[left, top, right, bottom]");
    // The shorter forms share the reading of `Vec2`: [8, 2] gives 8 at the left and right and 2 at
    // the top and bottom, and a single 5 gives 5 on every side.
    Vec2 both{0};
    readValue(reader, source, both);
    value = {both.x, both.y, both.x, both.y};
}
