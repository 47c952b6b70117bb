#pragma once

#include <string_view>

#include "game/effects/actor.h"

namespace pb {

class LevelBase;
class TurnMachine;

// Both are there from the first step of a level to its last, and in no other room.
[[nodiscard]] LevelBase& levelOf(World& world);
[[nodiscard]] TurnMachine& turnOf(World& world);
/// Empty while a level is being played, else why not: for whatever needs the two above.
[[nodiscard]] std::string_view levelMissingIn(World& world);

/// Marks a type that reaches for the level, so that tools make one only where a level is being played.
struct NeedsLevel {
  [[nodiscard]] static std::string_view missingIn(World& world) { return levelMissingIn(world); }
};

/// An object that lives only in a level.
class BoardActor : public Actor, public NeedsLevel {
 public:
  /// The board, the goals and the moves.
  [[nodiscard]] LevelBase& level() const { return levelOf(world()); }
  [[nodiscard]] TurnMachine& turn() const { return turnOf(world()); }
};

}  // namespace pb
