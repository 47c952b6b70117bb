#pragma once

#include "game/level/board/board_actor.h"
#include "game/level/board/grid.h"
#include "game/level/pieces/piece_kinds.h"

namespace pb {

/// A flier has arrived once it is this near its target's height.
inline constexpr double kArrivalReach = 10;

/// Heads for a point at that speed, and stops on it rather than pass it.
void closeIn(Instance& flier, Vec2 target, double speed);

/// Something aimed at one cell. It hits whatever stands there when it lands.
class CellShot : public BoardActor {
 public:
  const Cell cell;

 protected:
  explicit CellShot(Cell aim) : cell(aim) {}
  void create() override;

  [[nodiscard]] Vec2 target() const;
  [[nodiscard]] bool hasDivedToTarget() const { return y > target().y - kArrivalReach; }
  [[nodiscard]] bool hasClimbedToTarget() const { return y < target().y + kArrivalReach; }
  /// Turns a picture that points right towards the cell.
  void faceTarget() { angle = directionTo(position(), target()); }

  CandyColour Color = CandyColour::Red;  ///< Of the clouds that it leaves.
};

}  // namespace pb
