#pragma once

#include "engine/assets/Sprite.h"
#include "engine/widgets/Graphic.h"

#include <memory>

/// `Stretch` leaves the borders of a sprite that has them as they are: it is the nine-slice mode too.
BOOST_DEFINE_ENUM_CLASS(ImageMode, Stretch, KeepAspect, Tiled)

/// A sprite, or without one a box of plain colour. A `KeepAspect` image without a sprite shows nothing.
class Image : public Graphic {
public:
    SpriteRef sprite;
    ImageMode mode = ImageMode::Stretch;
    float fill = 1;      ///< How much of the width shows, from the left.
    float artScale = 1;  ///< Of borders and tiles.

    /// Gives the node the sprite's own size.
    void setNativeSize();

private:
    void paint(const Brush& brush) const override;
    void paintSlices(const Brush& brush) const;
    void paintTiles(const Brush& brush) const;
    /// Paints as much of `box` as is inside the filled part of the rectangle.
    void paintPiece(const Brush& brush, const Rect& box, const Rect& uv) const;
};
BOOST_DESCRIBE_STRUCT(Image, (Graphic), (sprite, mode, fill, artScale, setNativeSize))

/// A picture made at run time, such as a camera's render texture. Without one it shows nothing.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Picture> texture;

private:
    void paint(const Brush& brush) const override;
};
BOOST_DESCRIBE_STRUCT(RawImage, (Graphic), ())
