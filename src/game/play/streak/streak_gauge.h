#pragma once

#include "game/effects/actor.h"

namespace pb {

/// The gauge on the level pop-up that shows the win streak and what it brings.
class StreakTem final : public Actor {
 private:
  void create() override;
  void draw(Canvas& canvas) const override;
  void keyPress(char key) override;

  void readStreak();
  void glow();

  Alarm glowTimer{*this, 0, &StreakTem::glow};
  double ArrowX = 0;
};

}  // namespace pb
