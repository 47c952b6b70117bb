/*
 * Points an arrow at the bonus that the current streak has reached and keeps that stop sparkling
 * through an alarm that sets itself again. The stop is worked out only in readStreak(), so a
 * change to the streak must be followed by a call to it.
 */
#include "game/play/streak/streak_gauge.h"

#include "art/fonts.h"
#include "art/play.h"
#include "art/ui.h"
#include "game/state/text.h"

namespace pb {
namespace {

/// Where the bonuses for one, two, and three or more wins are pictured.
constexpr std::array<double, 3> kStops{275, 440, 600};

}  // namespace

void StreakTem::create() {
  depth = Depth::kOverTutorial;
  sprite = spr_streakGauge;
  moveTo({360, 920});
  readStreak();
}

void StreakTem::readStreak() {
  const int streak = controller().CurrentStreak;
  // Without a streak there is no stop: the index below would be -1. No glow is started either.
  if (streak == 0) return;
  // A streak of 5 is cut to 3, which gives index 2 and so 600.
  ArrowX = kStops[std::min<int>(streak, kStops.size()) - 1];
  glowTimer.set(2);
}

void StreakTem::glow() {
  const Vec2 stop{ArrowX, 920};
  emit(Layer::PlaySystemQ, fx().StreakYellowCircleP, stop);
  scatter(Layer::PlaySystemQ, fx().starRewardP2, Rect::around(stop, 100, 80), 3);
  glowTimer.set(25);
}

void StreakTem::keyPress(char key) {
  if (key != 'D' || !controller().TestMode) return;
  ++controller().CurrentStreak;
  readStreak();
}

void StreakTem::draw(Canvas& canvas) const {
  const int streak = controller().CurrentStreak;
  Actor::draw(canvas);
  draw_outline_C(canvas, {123, 876}, std::to_string(streak), kYellow,
                 {.font = font32, .valign = VAlign::Top, .maxWidth = 66});
  if (streak > 0) canvas.sprite(spr_Arrow, {ArrowX, 1020}, {.scale = 0.8, .angle = 90});
}

}  // namespace pb
