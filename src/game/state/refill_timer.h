#pragma once

#include "game/state/countdown.h"
#include "game/state/game_object.h"

namespace pb {

/// The free-gold timer: while the player is too short of gold to spin, it counts down to a refill.
class GoldCounter final : public GameObject, public Countdown {
 public:
  /// At game start, once the gold is loaded: spends the time for which the game was closed.
  void resume();
  /// Tests anew whether the player is short of gold.
  void retest();
  /// Ticks in the next step, for a window that is about to show the countdown.
  void tickSoon() { tickTimer.set(1); }
  void writeSection() const;

  bool NotEnoughGold = false;

 private:
  void create() override;
  void roomStart() override { retest(); }
  void keyPress(char key) override;

  void tick();
  void refill();

  Alarm tickTimer{*this, 0, &GoldCounter::tick};
};

}  // namespace pb
