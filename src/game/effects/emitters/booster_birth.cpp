/*
 * Animates the birth of a booster with two actors that move out and then back in. boosterComb goes
 * through its phases by alarm and by distance, and lives until it has shrunk below zero.
 * boosterCreation brakes to a halt, then homes in on the point where it was created.
 */
#include "game/effects/emitters/booster_birth.h"

#include <array>

#include "art/fx.h"
#include "art/pieces.h"

namespace pb {
namespace {

struct CombLook {
  SpriteId candy;
  SpriteId comb;
};

/// By candy colour.
constexpr std::array<CombLook, 6> kCombLooks{{
    {spr_redBlock, spr_redComb},
    {spr_greenBlock, spr_greenComb},
    {spr_yellowBlock, spr_yellowComb},
    {spr_blueBlock, spr_blueComb},
    {spr_pinkBlock, spr_pinkComb},
    {spr_orangeBlock, spr_orangeComb},
}};

}  // namespace

void boosterComb::create() {
  depth = -110;
  visible = false;
  sprite = picture;
  scale = size;
  leaveTimer.set(2);
  turnTimer.set(13);
}

void boosterComb::leave() {
  const auto look = std::ranges::find(kCombLooks, picture, &CombLook::candy);
  if (look != kCombLooks.end()) {
    sprite = look->comb;
    colour = static_cast<std::size_t>(look - kCombLooks.begin());
  }
  visible = true;
  speed = 10;
  // Adding 180 points the candy away from the booster, so it swings out before it turns back. A
  // picture not in the table keeps its own sprite and colour 0.
  direction = directionTo(position(), target) + 180;
  phase = Phase::Leaving;
}

void boosterComb::turnBack() { phase = Phase::Homing; }

void boosterComb::step() {
  if (phase == Phase::Hidden) return;
  if (phase == Phase::Leaving) {
    size = std::min(size + 0.05, 1.2);
  } else {
    closeIn();
  }
  scale = size;
  emit(Layer::SnameM32, fx().combGhosts()[colour], position());
  if (size < 0) destroy();
}

// Homing stops shrinking at about 0.65, so only coming within 30 of the target lets the size drop
// below zero and end the actor. From 0.65 that takes 8 steps of 0.085.
void boosterComb::closeIn() {
  if (size > 0.65) {
    size -= 0.055;
    alpha -= 0.001;
  }
  if (distanceTo(target) <= 30) phase = Phase::Vanishing;
  if (phase == Phase::Vanishing) size -= 0.085;
  sped += 0.1;
  // Never past the target, or it would tremble there while it shrinks.
  moveTowards(target, std::min(sped, distance(position(), target)));
}

void boosterCreation::create() {
  depth = -50;
  sprite = spr_fxShine;
  mask = Rect{};
  scale = 0.5;
  target = position();
  speed = 20;
  direction = fxRandom().whole(0, 359);
  choiceTimer.set(2);
}

void boosterCreation::step() {
  if (!homing) {
    // From 20, the ninth step gives -0.25, which is set to 0 and starts the homing.
    speed -= 2.25;
    if (speed < 0) {
      speed = 0;
      homing = true;
    }
  } else if (distanceTo(target) <= 5) {
    destroy();
  } else {
    homingSpeed += 1;
    moveTowards(target, homingSpeed);
  }
}

void boosterCreation::chooseTrail() {
  // The order must match Kind, whose value is the index.
  const std::array trails{fx().RocketSparksP, fx().BombFlamesEnterP, fx().CakeParsEnterP};
  mainPar = trails[static_cast<std::size_t>(idd)];
  trailTimer.set(1);
}

void boosterCreation::leaveTrail() {
  emit(Layer::PlaySystemQ, mainPar, position());
  trailTimer.set(2);
}

}  // namespace pb
