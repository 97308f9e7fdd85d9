#pragma once

#include "engine/scene/Ref.h"
#include "support/Color.h"

#include <boost/describe.hpp>

#include <optional>

class Node;
class Spell;
class Text;

/// What a spell's row and its details share: the rank and the points that the next level asks for, and knowing when to
/// redraw.
class SpellProgressView {
public:
    Ref<Text> requireLeveltext;
    Ref<Text> requirePointsText;
    Ref<Node> requireView;   ///< Shown while there is a next level.
    Ref<Node> maxLevelText;  ///< Shown when there is none.
    Color validColor;
    Color invalidColor;

    bool forceUpdate = false;

protected:
    /// Whether anything that is drawn has changed since it last answered true.
    bool needsRedraw(const Spell& spell);
    void drawRequirements(const Spell& spell) const;

private:
    struct Progress {
        int skillLevel, points, rank;
        bool equipped;
        bool operator==(const Progress&) const = default;
    };

    std::optional<Progress> drawn;
};
BOOST_DESCRIBE_STRUCT(SpellProgressView, (),
                      (requireLeveltext, requirePointsText, requireView, maxLevelText, validColor, invalidColor))
