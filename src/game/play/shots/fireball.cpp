/*
 * Drives fireballs from the top right corner into their cells, and draws flakes towards that
 * corner. A meteor waits for its launch timer, then gains speed in every step until it is near its
 * target's height. There `impact`, which each kind defines, does the hitting before the meteor is
 * destroyed.
 */
#include "game/play/shots/fireball.h"

#include "art/play.h"
#include "game/level/hits/hit.h"
#include "game/level/hits/wobble.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kCorner{kScreenWidth, 0};

}  // namespace

void Meteor::create() {
  CellShot::create();
  moveTo(kCorner);
  // Needs the position from `moveTo`, since the angle is taken from where the ball stands.
  faceTarget();
  frameSpeed = 0.3;
  playEffect(snd_frostFireAppear);
  emit(Layer::PlaySystemQ, fx().frostFireLightP, {210, 0});
  emit(Layer::PlaySystemQ, fx().frostFireLightP2, {720, 300});
  launchTimer.set(dive.wait);
}

void Meteor::step() {
  if (!diving) return;
  // The gain comes before the move, so the slot's fireball, given 57 and 3.3, first moves at 60.3.
  dive.speed += dive.gain;
  closeIn(*this, target(), dive.speed);
  emit(Layer::PlaySystemQ, fx().frostFireTrashP, position());
  if (!hasDivedToTarget()) return;

  impact();
  playEffect(snd_frostFireImpact);
  playEffect(snd_frostFireImpactHeavy);
  emit(Layer::PlaySystemQ, fx().lavaGroundP, position());
  destroyAll<fireSnowFlake>();
  destroy();
}

void playFireBall::create() {
  Meteor::create();
  sprite = spr_fireBall;
}

void playFireBall::impact() {
  hitCell(world(), cell, HitChannel::Strike, Color);
  scatter(Layer::PlaySystemQ, fx().slotFireFXP2, position(), 50, 15);
  wobbleRing(world(), cell);
}

void fireSnowFlake::create() {
  moveTo(fxRandom().pointIn(kScreen));
  look = fxRandom().choose({fx().smallFlameP, fx().snowFlakeP});
  sped = fxRandom().real(1, 6);
  flickerTimer.set(2);
}

void fireSnowFlake::step() {
  moveTowards(kCorner, sped);
  // A small area and not the exact point, which a flake could step over.
  if (x > 700 && y < 50) destroy();
}

void fireSnowFlake::flicker() {
  emit(Layer::PlaySystemQ, look, position());
  flickerTimer.set(fxRandom().whole(3, 5));
}

}  // namespace pb
