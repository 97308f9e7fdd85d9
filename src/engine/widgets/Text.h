#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/TextLayout.h"

/// UTF-8 text in the node's rectangle. It is set again only when the text, a measure or the rectangle has changed.
/// What does not fit overflows, and is never cut.
class Text : public Graphic {
public:
    std::string text;
    float size = 28;    ///< Layout units to the em.
    float minSize = 0;  ///< If not 0, text that does not fit shrinks, at most to this.
    bool wrap = true;   ///< Never along a fitted width.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Fit fit = Fit::None;
    float lineSpacing = 1;
    bool outline = false;
    Color outlineColor{0x2b / 255.f, 0x1d / 255.f, 0x3a / 255.f};
    bool richText = true;  ///< Whether `<color=#rrggbbaa>` and `</color>` are tags.

    /// Makes what another player wrote safe to splice into rich text: it is shown as it stands.
    static std::string escape(std::string_view untrusted);

    /// What the player reads: the text without its tags.
    std::string plainText() const;
    /// The room that the lines take, as wrapped to the node's present width.
    Vec2 preferredSize() const;
    /// `size`, or what it has shrunk to.
    float shownSize() const;
    /// In the node's space, where the letter of that index begins on the first line; past the last, where that ends.
    float letterX(std::size_t index) const;

private:
    /// What the lines depend on, beside the text.
    struct Measures {
        Vec2 box;
        float size, minSize, lineSpacing;
        bool wrap, richText;

        bool operator==(const Measures&) const = default;
    };

    struct Setting {
        std::string text;
        std::optional<Measures> measures;
        TextLayout layout;
        float size = 0;
    };

    bool layOut() override { return fit != Fit::None && fitNode(node(), fit, preferredSize()); }
    void paint(const Brush& brush) const override;
    void paintLetters(const Brush& brush, bool asOutline) const;

    Measures measures() const;
    const Setting& setting() const;
    Vec2 extent() const;
    float lineStart(float width) const;

    mutable Setting cache;
};
BOOST_DESCRIBE_STRUCT(Text, (Graphic),
                      (text, size, minSize, wrap, align, verticalAlign, fit, lineSpacing, outline, outlineColor,
                       richText))
