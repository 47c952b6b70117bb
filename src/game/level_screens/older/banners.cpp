/*
 * Runs three banners from their alarms and per-step updates. The goals hint fades in, then polls
 * the goal counts and its move allowance until it may fade out. The reshuffle banner walks through
 * a chain of legs, most ended by reaching a height and one by an alarm, while a second alarm keeps
 * stamping its picture as a particle. The attempt reminder waits, fades in, and fades out when its
 * two alarms say so.
 */
#include "game/level_screens/older/banners.h"

#include "art/fx.h"
#include "art/level_screens.h"
#include "game/level/level.h"
#include "sounds.h"

namespace pb {
namespace {

// Both goals must be this close before the hint gives way early.
constexpr int kNearlyDone = 5;  // Candies left of a goal.

constexpr double TargetY = 670;
constexpr double sped2 = 20;
constexpr double kBounce = 50;

}  // namespace

void tutorialGoalsShow::create() {
  moveTo({360, 200});
  sprite = spr_TutorialTextGoals;
  depth = Depth::kTopBar - 1;
  alpha = 0;
  --level().Colors;
  playEffect(snd_tutorialAppear);
  checkTimer.set(300);
}

// Alpha starts at 0 and only a value below 0 destroys the hint, so it survives until a fade-out
// has run. From full, 0.09 a step takes twelve steps.
void tutorialGoalsShow::step() {
  alpha = Fading ? alpha - 0.09 : std::min(alpha + 0.085, 1.0);
  if (alpha < 0) destroy();
}

// First runs at 300 and then every 150 until it sets Fading, after which it is not set again. One
// goal close to done is not enough; the other must be too, unless clicksGot has run out.
void tutorialGoalsShow::check() {
  Fading =
      clicksGot <= 0 || (level().ColorGoal1Count <= kNearlyDone && level().ColorGoal2Count <= kNearlyDone);
  if (!Fading) checkTimer.set(150);
}

void reshufflingMessage::create() {
  moveTo({360, 1450});
  scale = 0;
  depth = Depth::kPanel;
  // Each stamp lives 3 and a new one comes every 2, so they overlap and the banner shows no gaps.
  ShuffleMainFormP = world().particles().build({.picture = spr_shuffleBanner, .life = {3, 3}});
  ShuffleGPX = world().particles().build({.picture = spr_shuffleBanner,
                                          .size = {1, 1, 0.015},
                                          .alpha = {0.6, 0.2, 0},
                                          .additive = true,
                                          .life = {30, 30}});
  flashTimer.set(2);
  stampTimer.set(4);
}

// Both particle types are built for this one banner, so they must be released with it or each
// reshuffle would leave two behind.
void reshufflingMessage::onDestroy() {
  world().particles().release(ShuffleMainFormP);
  world().particles().release(ShuffleGPX);
}

void reshufflingMessage::flash() { sprite = spr_boosterQuickFlash; }

void reshufflingMessage::stamp() {
  emit(Layer::PlaySystemQ, ShuffleMainFormP, position());
  stampTimer.set(2);
}

// Moves y by at most pace and lands on height instead of passing it, which is why a reach of 0 can
// still come true. From 720 to 670 at pace 20 it moves 20, 20 and 10.
bool reshufflingMessage::glideTo(double height, double pace, double reach) {
  y += std::clamp(height - y, -pace, pace);
  return std::abs(height - y) <= reach;
}

void reshufflingMessage::step() {
  switch (Phase) {
    case Leg::Rising:
      sped1 = std::min(sped1 + 0.5, 100.0);
      scale = std::min(scale.x + 0.09, 1.0);
      // The speed grows from 50.5 by 0.5 a step; after 14 steps 752.5 of the 780 are covered, and
      // the 15th is clamped onto TargetY.
      if (glideTo(TargetY, sped1, 15)) Phase = Leg::Overshooting;
      break;
    case Leg::Overshooting:
      if (glideTo(TargetY - kBounce, sped2)) Phase = Leg::Dipping;
      break;
    case Leg::Dipping:
      if (glideTo(TargetY + kBounce, sped2)) Phase = Leg::Settling;
      break;
    case Leg::Settling:
      if (!glideTo(TargetY, sped2)) break;
      Phase = Leg::Holding;
      emit(Layer::PlaySystemQ, ShuffleGPX, position());
      holdTimer.set(90);
      break;
    // Nothing here ends this leg; holdTimer does, by setting Lifting.
    case Leg::Holding:
      break;
    case Leg::Lifting:
      if (!glideTo(570, sped2)) break;
      Phase = Leg::Falling;
      // Restarts the speed for the drop, since sped1 still holds what the rise left in it.
      sped1 = 100;
      break;
    case Leg::Falling:
      sped1 = std::min(sped1 + 0.5, 200.0);
      scale = scale.x + 0.009;
      if (glideTo(1990, sped1)) destroy();
      break;
  }
}

void attemptReminderO::create() {
  moveTo({360, 150});
  sprite = spr_attemptBanner;
  depth = Depth::kShots;
  alpha = 0;
  emit(Layer::SnameM3, fx().normalDarkP, kScreenCentre);
  emit(Layer::PlaySystemQ, fx().firstAttemptFlashP, position());
  appearTimer.set(5);
  leaveTimer.set(250);
}

void attemptReminderO::step() {
  if (fading == Fade::In) alpha = std::min(alpha + 0.25, 1.0);
  // The subtraction sits behind the test for Out, so alpha drops in that state alone, over about
  // 100 steps.
  if (fading == Fade::Out && (alpha -= 0.01) <= 0) destroy();
}

}  // namespace pb
