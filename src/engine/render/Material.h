#pragma once

#include "engine/scene/Lasting.h"
#include "support/Color.h"

#include <boost/describe/class.hpp>

/// How a quad is shaded, beyond its colour. A plain value: changing one renderer's changes no other's.
struct Material {
    Color overColor{0, 0, 0, 0};  ///< Painted over the picture, as strongly as its alpha.
    Color borderColor;
    float borderSize = 0;  ///< An outline round the solid parts; 1.5 marks a selection.
    float grey = 0;        ///< At 1 no colour is left.
    float shadeless = 0;   ///< At 1 it glows, whatever the light.
    bool lit = true;       ///< Whether the Lighting falls on it. It never does in the interface.

    bool operator==(const Material&) const = default;
};
BOOST_DESCRIBE_STRUCT(Material, (), (overColor, borderColor, borderSize, grey, shadeless, lit))

/// The light that falls on the whole world.
struct Lighting {
    Color lightColor;
    float night = 0;  ///< From 0 by day to 1, when the light has turned cool.

    static Lighting& current() {
        static Lasting<Lighting> lighting;
        return *lighting;
    }

    /// What the colour of a sprite of this material is multiplied by.
    Color on(const Material& material) const;
};
