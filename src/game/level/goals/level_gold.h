#pragma once

#include "game/state/money.h"

namespace pb {

class World;

/// Adds to the gold won in this level, which the result box shows.
void scr_addGoldShow(World& world, MoneyAmount amount);
/// Gold that the level pays: into the purse and the result box's count, and onto the screen.
void payLevelGold(World& world, MoneyAmount amount);

}  // namespace pb
