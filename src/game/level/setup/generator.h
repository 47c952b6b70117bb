#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

/// The levels up to this one have fixed moves and colour goals. Every later one is generated.
inline constexpr int kLastFixedLevel = 5;

/// Gives a fixed level its moves and goals, and leaves any other as it is.
void scr_tazzoMoves(World& world);

/// Makes up a generated level: draws its obstacle, sets its moves, and then puts the obstacles on the board a
/// few at a time. The longer the player's winning streak, the fewer the moves and the more the obstacles.
class GoalSpieler final : public BoardActor {
 public:
  LevelKind LevelType = LevelKind::None;
  int placementsLeft = 0;  ///< Donuts, or layers of any other obstacle.
  bool Conducted = false;  ///< Every placement is made.

 private:
  void create() override;
  [[nodiscard]] LevelKind chooseType() const;
  void place();
  bool tryPlacement();
  bool tryDonut();
  bool tryHoney();
  template <class Kind>
  bool tryLayerOf();

  Alarm placementTimer{*this, 0, &GoalSpieler::place};
};

}  // namespace pb
