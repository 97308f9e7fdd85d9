#pragma once

#include "engine/assets/Outline.h"
#include "engine/assets/Picture.h"
#include "engine/content/Reader.h"

/// Where a drawing's pixels are read from, which a thread that decodes them copies rather than hold the sprite.
struct SpriteFiles {
    std::string full;  ///< At the zoom at which the build renders the drawings.
    std::string half;  ///< At half that, for a large drawing; empty for the others.

    /// Whether that level is read from the half-size file.
    bool readsHalf(int level) const { return level > 0 && !half.empty(); }
    /// Halved `level` times, from the half-size file where the level allows; nothing when it cannot be read.
    std::optional<Bitmap> decode(int level) const;
};

/// One drawing under content/art/. Its measures, in view-box units, are known without its pixels, which are read
/// when it is first drawn or probed. It lives as long as the Content; everyone else holds a SpriteRef.
class Sprite final : public Picture {
public:
    /// In the interface a view-box unit is simply a layout unit.
    static constexpr float unitsPerWorldUnit = 128;

    Sprite(std::string name, SpriteFiles files, Vec2 size, Vec2 pivot, Insets border);

    const std::string name;
    const Vec2 size;
    const Vec2 pivot;     ///< In fractions of the size, from the bottom left.
    const Insets border;  ///< The edges that a nine-slice image does not stretch.

    /// In world units, with the pivot at the origin.
    Rect worldRect() const { return {-pivot * size / unitsPerWorldUnit, (1.f - pivot) * size / unitsPerWorldUnit}; }
    /// At fractions of the size from the bottom left; transparent outside.
    Color pixelAt(Vec2 fraction) const;
    /// One polygon round each solid part, in the space of `worldRect`. Soft shadows are not solid.
    const std::vector<Polygon>& outlines() const;

    /// Keeps no pixels that it had to decode: the atlas holds what it draws on the card, and a sprite that is also
    /// probed or expected holds its own.
    Bitmap render(int level) const override;
    bool holdsPixels() const { return bitmap.has_value(); }

private:
    friend class SpriteLibrary;

    const Bitmap& pixels() const;

    SpriteFiles files;
    mutable std::optional<Bitmap> bitmap;
    mutable std::optional<std::vector<Polygon>> outlines_;
    mutable bool wasRead = false;  ///< Since the library last looked.
};

/// A sprite or none, as cheap as a pointer. Holding one holds no pixels. In content it is the sprite's name.
class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(const Sprite* sprite) : sprite(sprite) {}

    /// Null when the index has no such name, so the name may come from anywhere.
    static SpriteRef find(std::string_view name);

    const Sprite* get() const { return sprite; }
    explicit operator bool() const { return sprite != nullptr; }
    /// Following a null one throws std::logic_error.
    const Sprite& operator*() const { return *operator->(); }
    const Sprite* operator->() const {
        if (!sprite)
            throwNullRef(typeid(SpriteRef));
        return sprite;
    }

    bool operator==(const SpriteRef&) const = default;

private:
    const Sprite* sprite = nullptr;
};

void readValue(Reader& reader, const Source& source, SpriteRef& value);
