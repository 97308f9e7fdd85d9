#pragma once

#include "app/script/Script.h"
#include "engine/scene/Node.h"

/// Something that the player can see, and where on the screen.
struct Sighting {
    Node* node;
    Rect rect;
    bool inWorld = false;
};

/// What a script points at. It is looked for afresh each time, among what is visible:
///
///     Hud/Shop         a node whose path has these names in this order, others between them or not, and ends in the
///     last "Continue"       a label with this text Row#2            the second of several, in drawing order Buy in Bed
///     within another target 640,360          a point, in layout units from the bottom left
class Target {
public:
    explicit Target(ScriptLine& line);
    /// A target written as in a script.
    static Target named(const std::string& text);

    const std::string& name() const { return word.text; }

    std::optional<Sighting> find() const;
    /// Why a tap on its middle would not reach it, if it would not.
    std::optional<std::string> obstacle() const;
    /// The active node that it names, on the screen or not.
    Node* findAnywhere() const;

    /// What its labels say, joined by blanks.
    static std::string textOf(const Node& node);
    /// One line for each visible control and label: path, text and rectangle.
    static std::string describeScreen();

private:
    std::vector<Node*> matches() const;
    bool isMatch(const Node& node) const;

    Word word;
    std::size_t skipped = 0;
    std::optional<Vec2> point;
    std::shared_ptr<const Target> container;
};
