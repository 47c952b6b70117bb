#pragma once

#include <gtest/gtest.h>

#include "game/play/power_ups/buttons.h"
#include "game/play/slot/volleys.h"
#include "support/test_level.h"

namespace pb {

/// A full board on which no two neighbours are alike.
inline const Rows kStillBoard{"01230123", "23012301", "01230123", "23012301",
                              "01230123", "23012301", "01230123", "23012301"};

/// A level whose goal is out of reach, so that every turn comes back to the player.
class EndlessLevel : public TestLevel {
 public:
  explicit EndlessLevel(const Rows& rows = kStillBoard, const Options& options = {})
      : TestLevel(rows, options) {
    level().ColorGoal1Count = 1'000'000;
  }

  /// As if the reels had just stopped on these.
  void dealShots(std::initializer_list<ReelFace> faces) {
    turn().State = TurnState::Play;
    auto& spin = world().create<playManager>();
    for (const ReelFace& face : faces) spin.shotsOf(face.symbol) += face.count;
  }

  /// Arms a power-up and presses a piece. The finger is up again a step later.
  void usePowerUp(Reward powerUp, Cell cell) {
    tap(*buttonOf(world(), powerUp));
    tap(level().centreOf(cell));
  }

  /// Cells of the board with nothing in them.
  int gaps() { return count<cardSlotArt>() - count<blockPar>(); }

  template <class T>
  int stepUntilThereIs() {
    return stepUntil([&] { return has<T>(); });
  }
  template <class T>
  int stepUntilGone() {
    return stepUntil([&] { return !has<T>(); });
  }
};

}  // namespace pb
