#pragma once

#include "game/ui/tutorial_window.h"

namespace pb {

/// Dims the level pop-up around its booster toggles, until the player presses anywhere.
class boosterTutorial final : public Actor {
 private:
  void create() override;
  void step() override;
  void pressAnywhere() override;
  void draw(Canvas& canvas) const override;

  Alarm readingTimer{*this, 0, [this] { canDie = true; }};
  double Alpha = 0;
  bool canDie = false;
};

/// Explains the win streak, over the level pop-up and above its gauge.
class StreakTutorial final : public TutorialWindow {
 private:
  void create() override;
  void onOpened() override;
};

/// The streak tutorial's arrow.
class StreakTutArrow final : public BobbingArrow {};
/// The streak tutorial's "Ok".
class StreakTutorialButton final : public OkButton {};

}  // namespace pb
