#pragma once

#include "game/level/board/board_actor.h"
#include "game/ui/flier.h"

namespace pb {

/// Wins in a row from which the bonus also brings lightning, and butterflies too.
inline constexpr int kStreakForLightning = 2;
inline constexpr int kStreakForButterflies = 3;

/// Opens a level for a player on a win streak: a banner, two bonus moves, and then what a longer streak
/// earns.
class StreakController final : public BoardActor {
 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void fadeBanner() { fading = true; }
  void sendMove();
  void finish();

  Alarm bannerTimer{*this, 0, &StreakController::fadeBanner};
  Alarm moveTimer{*this, 1, &StreakController::sendMove};
  Alarm finishTimer{*this, 2, &StreakController::finish};
  bool fading = false;
  double Alpha = 1;
  int MovesHold = 2;
};

/// A bonus move, flying to the moves counter.
class streakBonusMoves final : public Flier, public NeedsLevel {
 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void arrive() override;
  void shine();

  Alarm shineTimer{*this, 0, &streakBonusMoves::shine};
  double glowAngle = 0;
};

}  // namespace pb
