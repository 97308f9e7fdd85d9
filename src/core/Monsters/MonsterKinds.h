#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(MonsterRarity, None, Common, Uncommon, Rare, Myth, Epic, Lendary)

/// The part of the world that a monster lives in.
BOOST_DEFINE_ENUM_CLASS(MonsterSection, AshIsland, CursedTower, DragonShire, FrostLand, MoralsMine, OrcShore, Pinewood,
                        Legend, None, PVP)
