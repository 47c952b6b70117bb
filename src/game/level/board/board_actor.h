#pragma once

#include "game/effects/actor.h"

namespace pb {

class LevelBase;
class TurnMachine;

// Both are there from the first step of a level to its last, and in no other room.
[[nodiscard]] LevelBase& levelOf(World& world);
[[nodiscard]] TurnMachine& turnOf(World& world);

/// An object that lives only in a level.
class BoardActor : public Actor {
 public:
  /// The board, the goals and the moves.
  [[nodiscard]] LevelBase& level() const { return levelOf(world()); }
  [[nodiscard]] TurnMachine& turn() const { return turnOf(world()); }
};

}  // namespace pb
