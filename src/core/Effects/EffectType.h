#pragma once

#include <boost/describe/enum.hpp>

// Saves, replays and live battles carry these by number: only ever append.

BOOST_DEFINE_ENUM_CLASS(EffectType, None, Super, Normal, Water, Fire, Cure, Ice, Sleep, Poison, Thunder, Drain, Defence,
                        MagicDefence, Agility, Silence, Earth, Dark, Light, Freeze, All, Invert, BlockManipulation,
                        Strength, MagicPower)

BOOST_DEFINE_ENUM_CLASS(Element, None, Neutral, Earth, Fire, Water, Ice, Dark, Poison, Thunder, Light)

/// The animation of a hit.
BOOST_DEFINE_ENUM_CLASS(StrokeAnimType, Normal, Blue, Yellow, Fire, Scratch, Impact, Bite, Wood, Good, Green, Ice, None)
