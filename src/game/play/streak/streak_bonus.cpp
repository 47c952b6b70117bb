/*
 * Runs the win-streak opening on three alarms, with the turn state set to Busy at the start: the
 * banner fades, two bonus moves fly off, and then control goes either back to the turn machine or
 * on to the lightning. A flier adds its move to the level on arrival, not when it is sent.
 */
#include "game/play/streak/streak_bonus.h"

#include "art/fonts.h"
#include "art/play.h"
#include "art/ui.h"
#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/streak/bonus_lightning.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {

void StreakController::create() {
  depth = Depth::kWindow;
  turn().State = TurnState::Busy;
  bannerTimer.set(45);
  moveTimer.set(51);
  finishTimer.set(106);
}

void StreakController::step() {
  // Two steps empty it: 1, 0.15, 0.
  if (fading) Alpha = std::max(0.0, Alpha - 0.85);
}

void StreakController::sendMove() {
  instance_create<streakBonusMoves>();
  // The first move leaves at step 51 and sets the alarm again; the second, ten steps later, brings
  // the count to 0 and ends the chain.
  if (--MovesHold > 0) moveTimer.set(10);
}

void StreakController::finish() {
  if (controller().CurrentStreak >= kStreakForLightning) {
    // The lightning gives the turn back itself, so the turn must not be ended here as well.
    instance_create<miniLightingController>();
  } else {
    turn().endTurnIn(5);
  }
  destroy();
}

void StreakController::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.8, .vignette = 0.85});
  canvas.sprite(spr_winStreakInGame, {360, 500}, {.alpha = Alpha});
  if (fading) return;
  draw_outline_C(canvas, {574, 467}, std::to_string(controller().CurrentStreak), kYellow,
                 {.font = font37, .valign = VAlign::Top, .maxWidth = 84});
}

void streakBonusMoves::create() {
  depth = -520;
  sprite = spr_bonusMove;
  moveTo({600, 900});
  playEffect(snd_megaShine);
  toss({.target = {360, 50}, .shrinkDistance = 100, .homingSpeed = 7});
  shineTimer.set(2);
}

void streakBonusMoves::shine() { scatter(Layer::PlaySystemQ, fx().yellowShineP, position(), 20); }

void streakBonusMoves::step() {
  glowAngle += 0.5;
  Flier::step();
}

void streakBonusMoves::arrive() {
  playEffect(snd_megaShinepitched);
  ++levelOf(world()).Moves;
}

void streakBonusMoves::draw(Canvas& canvas) const {
  canvas.sprite(spr_rays, position(), {.scale = 0.6, .angle = glowAngle, .tint = kGold, .alpha = 0.3});
  Flier::draw(canvas);
}

}  // namespace pb
