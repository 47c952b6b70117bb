/*
 * Stands a bolt over its cell and strikes as it fades. A timer leads to `thunder`, which plays the
 * clap and sets `Fade`. From then on `step` lowers the alpha, and calls `strike` once it falls
 * below zero. Kinds of lightning differ in their clap and in what they override of `onThunder` and
 * `strike`.
 */
#include "game/play/shots/lightning.h"

#include "art/play.h"
#include "game/level/hits/hit.h"
#include "game/level/hits/wobble.h"
#include "sounds.h"

namespace pb {
namespace {

/// Where a bolt leaves the sky, seen from its cell.
constexpr Vec2 kSky{205, -1070};
constexpr int kSparks = 5;

// Both routes run from `kSky` to the origin, so a spark created at the cell's position plus `kSky`
// ends on the cell.
const Path pth_electricStrikeSpark(
    {kSky, {90, -860}, {210, -700}, {40, -480}, {130, -330}, {-30, -150}, {0, 0}});
const Path pth_electricStrikeSpark2(
    {kSky, {190, -850}, {100, -720}, {130, -520}, {30, -370}, {70, -190}, {0, 0}});

}  // namespace

void Lightning::create() {
  CellShot::create();
  moveTo(target());
  sprite = spr_lightning;
  frameSpeed = 0.625;
  playEffect(snd_Discharge);
  // One less than the whole count, because the fade takes up the rest.
  thunderTimer.set(kStepsToStrike - 1);
}

void Lightning::crackle() {
  emit(Layer::PlaySystemQ, fx().electricRingP, position());
  emit(Layer::PlaySystemQ, fx().electricRingP2, position());
  for (int spark = 0; spark < kSparks; ++spark) instance_create<electricStrikePath>(position() + kSky);
}

void Lightning::thunder() {
  onThunder();
  playEffect(snd_electicShoot);
  playEffect(thunderClap);
  Fade = true;
}

void Lightning::step() {
  // From a full alpha of 1 this gives 0.45 and then -0.1, so the second step of the fade strikes.
  if (Fade) alpha -= 0.55;
  if (alpha >= 0) return;
  strike();
  destroy();
}

void Lightning::strike() {
  hitCell(world(), cell, HitChannel::Strike, Color);
  wobbleRing(world(), cell);
}

playElectricStrike::playElectricStrike(Cell aim) : Lightning(aim, snd_miniThunderStruck) {}

miniElectricStrike::miniElectricStrike(Cell aim) : Lightning(aim, snd_thunderStruck) {}

void electricStrikePath::create() {
  const Path& route = fxRandom().halfWeight(3) == 0 ? pth_electricStrikeSpark : pth_electricStrikeSpark2;
  followPath(route, {.speed = fxRandom().real(80, 120)});
}

void electricStrikePath::step() { emit(Layer::PlaySystemQ, fx().electricPathSparkP2, position()); }

}  // namespace pb
