/*
 * Runs the level button, from its plain state to the show after a win. On creation it takes the
 * held prizes over from the controller, then waits until the screen is free. It then squashes,
 * holds, springs back and bursts, while a separate timer sends the prizes off one by one. Presses
 * are refused and the hard mark stays as it was until the burst.
 */
#include "game/map/level_button/level_button.h"

#include <utility>

#include "art/fonts.h"
#include "art/map.h"
#include "game/map/layout.h"
#include "game/map/level_button/win_fliers.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/level_records.h"
#include "game/map/screen/screen.h"
#include "game/state/text.h"
#include "game/tower/links.h"
#include "sounds.h"

namespace pb {
namespace {

// Has to stay sorted for the binary search. The hardest level is tested first and is not in this
// list.
constexpr int kHardLevels[] = {8, 12, 17, 21, 25, 28, 35, 39, 46};
constexpr int kHardestLevel = 43;

int hardnessOf(int level) {
  if (level == kHardestLevel) return 2;
  return std::ranges::binary_search(kHardLevels, level) ? 1 : 0;
}

}  // namespace

// Empty before the first-try feature opens, once the level's result is determined, or after a
// second failed attempt. The value also serves as a picture frame, so it must stay 0 or 1.
std::optional<int> attemptsWhileFirstTry(const Controller& game) {
  const int attempts = recordOf(game.lvPassingAttempts, game.idd);
  if (game.lv_passed < Controller::firstTryLv || recordOf(game.lvPassDetermined, game.idd) || attempts > 1) {
    return std::nullopt;
  }
  return attempts;
}

void tazzoPlay::create() {
  depth = Depth::kScreenControls;
  moveTo(MapLayout::kLevelButton);
  setUp({.picture = spr_levelButton});
  // Takes the prizes and leaves 0 behind, so a button created later does not launch them again.
  // Each kind has two counts: the personal one falls at launch, the other on arrival.
  personalCherry = CherryHold = std::exchange(controller().CherryHold, 0);
  personalChipHold = ChipHold = std::exchange(controller().ChipHold, 0);
  controller().GoldHold = 0;
  advanceTimer.set(3);
}

void tazzoPlay::advanceOnceFree() {
  if (!controller().winHold) return;
  // Tries again later while something else has the screen; `winHold` stays set until then.
  if (!screenWaits(world())) return advanceTimer.set(5);
  controller().winHold = false;
  Shrink = Leg::Squash;
  flierTimer.set(6);
}

void tazzoPlay::step() {
  if (Shrink == Leg::Squash) {
    // From 1, the width drops below 0.775 after 19 steps, while the height grows to about 1.04.
    // The hold narrows it slowly to about 0.70, and the spring back takes some four steps.
    stretch(-0.012, 0.00225);
    if (scale.x >= 0.775) return;
    Shrink = Leg::Hold;
    holdTimer.set(30);
  } else if (Shrink == Leg::Hold) {
    stretch(-0.0024, 0.00045);
  } else if (Shrink == Leg::SpringBack) {
    stretch(0.075, -0.0135);
    if (scale.x >= 1) burst();
  }
}

void tazzoPlay::burst() {
  // Removes what the uneven steps leave over, so that the button rests at its exact size.
  scale = 1;
  emit(Layer::SnameM52, fx().gemGhost, position());
  emit(Layer::SnameM32, fx().sizerP, {x, y - 100}, 50);
  scatter(Layer::SnameM52, fx().starDust, {x - 60, y - 100, x + 60, y - 60}, 45);
  scatter(Layer::SnameM52, fx().partXplode, {x - 60, y - 100, x + 60, y - 100}, 70);
  playEffect(snd_newLvBox);
  // Has to come before the refresh, which does nothing while the button is advancing.
  Shrink = Leg::None;
  refreshHardMark();
}

// One prize for each run of the timer: all cherries, then all chips, then coins. With nothing left
// the timer is not set again.
void tazzoPlay::launchFlier() {
  if (personalCherry > 0) {
    --personalCherry;
    instance_create<cherryRewardShow>();
    flierTimer.set(20);
  } else if (personalChipHold > 0) {
    --personalChipHold;
    instance_create<chipRewardShow>();
    flierTimer.set(20);
  } else if (GoldHold > 0) {
    // Coins have no launch count. They keep leaving until arrivals have brought `GoldHold` down to
    // 0, so more can fly than it held at first.
    instance_create<goldRewardShow>();
    flierTimer.set(5);
  }
}

void tazzoPlay::refreshHardMark() {
  if (advancing()) return;
  frame = hardnessOf(controller().idd);
  if (frame > 0) flameTimer.set(5);
}

void tazzoPlay::burn() {
  // Ends the flames once an easier level has been chosen, as the timer is then not set again.
  if (frame == 0) return;
  scatter(Layer::SnameM52, frame == 1 ? fx().buttonFlameP : fx().buttonBlueFlameP,
          Rect::around(position(), 300, 200));
  flameTimer.set(fxRandom().real(5, 15));
}

bool tazzoPlay::accepts() const { return screenWaits(world()) && !advancing(); }

void tazzoPlay::activate() {
  instance_create<playTem>();
  links::removeOlderTowerTutorials(world());
}

void tazzoPlay::draw(Canvas& canvas) const {
  if (const auto attempts = attemptsWhileFirstTry(controller())) {
    // Drawn before the button, so the wings lie behind it.
    canvas.sprite(spr_firstTryWings, position(), {.frame = *attempts, .scale = scale});
  }
  Button::draw(canvas);
}

void tazzoPlay::drawFace(Canvas& canvas) const {
  const int hardness = static_cast<int>(frame);
  // During the show the button is a half-clear cyan glow without its label or badges.
  if (advancing()) {
    canvas.sprite(sprite, position(),
                  {.frame = hardness, .scale = scale, .tint = kCyan, .alpha = 0.5, .additive = true});
    return;
  }

  const Controller& game = controller();
  if (const auto attempts = attemptsWhileFirstTry(game)) {
    canvas.sprite(spr_firstTryBadge, {x, y + 72}, {.frame = *attempts});
  }
  // Until the show starts, the label names the level before: with `idd` at 6 it reads "Level 5".
  draw_outline(canvas, {x, y - 4}, "Level " + std::to_string(game.idd - (game.winHold ? 1 : 0)),
               {.font = font45, .maxWidth = 250});
  if (hardness > 0) canvas.sprite(spr_hardLevelText, {x, y - 88}, {.frame = hardness - 1});
  if (game.lv_passed >= Controller::StreakLvGet && game.CurrentStreak > 0) {
    const Vec2 badge{x + 156, y - 62};
    canvas.sprite(spr_streakBadge, badge);
    draw_outline(canvas, badge + Vec2{0, 8}, std::to_string(game.CurrentStreak),
                 {.font = font25, .maxWidth = 44});
  }
}

}  // namespace pb
