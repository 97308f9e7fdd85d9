#pragma once

#include "engine/content/Source.h"
#include "support/Color.h"

#include <cstdint>
#include <optional>

/// What a value is read with: the node that paths start from, and the list that errors go to. Reading never throws;
/// a faulty value is reported and leaves its field as it was.
///
/// A type can be a content field once `void readValue(Reader&, const Source&, T&)` is declared beside it. Described
/// records and enumerations, Refs, optionals, vectors and maps of such types come with "engine/content/Fields.h".
class Reader {
public:
    /// `node` is null for data that belongs to none.
    explicit Reader(ErrorList& errors, Node* node = nullptr) : errors(errors), node_(node) {}

    Node* node() const { return node_; }

    void error(const Source& source, std::string_view message);
    /// Reports "expected <what>" unless `holds`, and returns `holds`.
    bool expect(bool holds, const Source& source, std::string_view what);

    /// The node at the path in `source`, looked for from the reader's node, then from its parent, and so on up: the
    /// nearest match wins, as with names in nested scopes. Null, and reported, when there is none.
    Node* findNode(const Source& source);
    /// The paths of a list, with each "Path/*" replaced by the paths of that node's children.
    std::vector<Source> expandPaths(const Source& list);
    /// Which of `names` the source is. None, and reported, when it is another.
    std::optional<std::size_t> choose(const Source& source, const std::vector<std::string_view>& names);

private:
    ErrorList& errors;
    Node* node_;
};

void readValue(Reader& reader, const Source& source, bool& value);
void readValue(Reader& reader, const Source& source, std::uint8_t& value);
void readValue(Reader& reader, const Source& source, int& value);
void readValue(Reader& reader, const Source& source, float& value);
void readValue(Reader& reader, const Source& source, std::string& value);
/// `[x, y]`, or one number for both.
void readValue(Reader& reader, const Source& source, Vec2& value);
void readValue(Reader& reader, const Source& source, Vec3& value);
/// `[minX, minY, maxX, maxY]`.
void readValue(Reader& reader, const Source& source, Rect& value);
/// `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]`.
void readValue(Reader& reader, const Source& source, Color& value);
/// A path; see `Reader::findNode`.
void readValue(Reader& reader, const Source& source, Ref<Node>& value);

/// Distances inward from a rectangle's edges: `[left, top, right, bottom]`, `[sides, topAndBottom]` or one for all.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect shrink(const Rect& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
    bool operator==(const Insets&) const = default;
};

void readValue(Reader& reader, const Source& source, Insets& value);

/// Handed to `Component::onCheck`: what it reports is placed at that component's node.
class ContentCheck {
public:
    ContentCheck(ErrorList& errors, const Node& node) : errors(errors), node(node) {}

    void require(bool holds, std::string_view complaint) {
        if (!holds)
            errors.add(node.origin, node.path(), complaint);
    }

    /// For reporting at another node.
    ContentCheck at(const Node& other) const { return {errors, other}; }
    /// For trying out what the component would otherwise read only at run time.
    Reader reader() const { return Reader(errors, const_cast<Node*>(&node)); }

private:
    ErrorList& errors;
    const Node& node;
};
