#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

/// Counts the level's cascades, unseen.
class comboCounter final : public BoardActor {
 public:
  void countCascade();
  /// At a win: has the gold counter end the combo a moment later.
  void finish();
  void reset();

  int CurrentCombo = 1;
  bool visibleCombo = false;
  double ExtraGold = 0;  ///< Put by the older coin, and spent by nothing.

 private:
  void create() override { depth = -10; }
};

}  // namespace pb
