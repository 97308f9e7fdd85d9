#pragma once

#include "engine/assets/Sprite.h"
#include "support/Color.h"
#include "ui/Localisation/TextLang.h"

#include <boost/describe/class.hpp>

/// How one rank of the ladder looks.
struct PvPRank {
    SpriteRef sprite;
    SpriteRef swordSprite;
    TextLang showName;
    Color color;  ///< Of the name.
};
BOOST_DESCRIBE_STRUCT(PvPRank, (), (sprite, swordSprite, showName, color))
