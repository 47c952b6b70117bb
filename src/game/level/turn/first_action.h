#pragma once

// Entering a level costs nothing. The player's first action in it commits them.

namespace pb {

class World;

enum class PlayerAction { Move, PowerUp };

/// Every action calls this. The first of a visit charges the boosters brought and counts the attempt.
void scr_firstToutch(World& world, PlayerAction action);

/// At a win: marks the level as won and takes this visit's attempt back. True if it had never been won.
bool scr_preLoseRestore(World& world);

}  // namespace pb
