/*
 * Defines the rocket, the bomb and the cake by what sets them apart: a picture, the stamps at rest
 * and armed, and the blast they leave. Each create runs the shared entrance first, then picks what
 * chance decides, and only then makes its flash. The base class chooses the moment and calls
 * leaveBlast.
 */
#include "game/play/boosters/boosters.h"

#include "art/pieces.h"
#include "game/level/level.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/blasts.h"
#include "game/play/boosters/cake_blast.h"

namespace pb {

RocketBooster::RocketBooster() : BoardBooster(spr_Rocket, BoosterKind::Rocket) {}

void RocketBooster::create() {
  BoardBooster::create();
  // Sets axis and sprite together, since the constructor's upright picture does not match the
  // default row axis. It precedes the flash, which depends on the axis.
  aim(random().choose({Axis::Row, Axis::Column}));
  makeEntrance(rot == Axis::Row ? fx().RocketEnterHorP : fx().RocketEnterVerP);
}

void RocketBooster::aim(Axis along) {
  rot = along;
  sprite = rot == Axis::Row ? spr_RocketAngle : spr_Rocket;
}

void boosterRocket::create() {
  RocketBooster::create();
  wearGloveOnLevel(2);
}

BoardBooster::Stamps boosterRocket::stamps() const {
  if (rot == Axis::Row) return {fx().ChocoRocketHorP, fx().TriggeredRocketHorP};
  return {fx().ChocoRocketVerP, fx().TriggeredRocketVerP};
}

void boosterRocket::leaveBlast() { instance_create<ChocoRocket>(position(), cell, rot); }

boosterBomb::boosterBomb() : BoardBooster(spr_Bomb, BoosterKind::Bomb) {}

void boosterBomb::create() {
  BoardBooster::create();
  makeEntrance(fx().BombEnterP);
  wearGloveOnLevel(3);
}

BoardBooster::Stamps boosterBomb::stamps() const { return {fx().HoneyBombP, fx().TriggeredBombP}; }

void boosterBomb::leaveBlast() { instance_create<HoneyBomb>(position(), cell); }

boosterDisco::boosterDisco() : BoardBooster(spr_Cake, BoosterKind::Cake) {}

void boosterDisco::create() {
  BoardBooster::create();
  Color = level().drawColour(random());
  sprite = cakePictureOf(Color);
  makeEntrance(fx().CakeEnterP);
  wearGloveOnLevel(4);
}

BoardBooster::Stamps boosterDisco::stamps() const {
  return {.resting = fx().cakeStamps()[indexOf(Color)], .armed = fx().TriggeredCakeP, .every = 1};
}

void boosterDisco::fire() {
  explode();
  // Only a cake set off through fire raises the flow; a tapped one goes straight to explode, and
  // tap has already marked the turn as exploding.
  turn().scr_increaseFlow();
}

void boosterDisco::leaveBlast() { instance_create<normalCakePresent>(position(), Color); }

BoardBooster& createBoardBooster(World& world, BoosterKind kind, Vec2 at) {
  if (kind == BoosterKind::Rocket) return world.create<boosterRocket>(at);
  if (kind == BoosterKind::Bomb) return world.create<boosterBomb>(at);
  // Any kind but rocket and bomb becomes a cake. A rocket comes with a random axis, which the
  // caller can replace through aim.
  return world.create<boosterDisco>(at);
}

}  // namespace pb
