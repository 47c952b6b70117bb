#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

/// Plays by itself, a tap a turn: on a booster while there is a free one, and otherwise on a pair of candies.
class autoBot final : public BoardActor {
 public:
  /// The turn has ended, and it may move again.
  void wake();

  bool canMove = true;

 private:
  void create() override;
  void draw(Canvas& canvas) const override;

  void tryMove();
  // Each tries one cell, and is true if it made its move there.
  bool scr_popBooster();
  bool scr_popACandy();

  Alarm moveTimer{*this, 0, &autoBot::tryMove};
};

}  // namespace pb
