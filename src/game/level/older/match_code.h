#pragma once

#include "game/level/board/grid.h"

// Popping a group by a tap on it, and a second way of finding groups. The slot game uses neither.

namespace pb {

class World;
class blockPar;

/// Pops the group round a tapped candy. In a group of five or more the tapped one stays.
void scr_mainMatchCode(World& world, Cell tapped);
/// Whether a neighbour has the candy's colour, or is wild.
[[nodiscard]] bool scr_nearbyMatchCheck(const blockPar& candy);
/// Tallies the piece's neighbours, and marks those of its colour.
void scr_checkNearbyCandies(blockPar& piece);

/// Marks every group, and flags those of four or more. True if there is none of those.
bool scr_cascadeCodeN(World& world);
[[nodiscard]] Cell scr_CascadesN(const blockPar& piece);
/// Tells the pieces of the flagged groups that they were matched.
void notifyFlaggedGroups(World& world);

}  // namespace pb
