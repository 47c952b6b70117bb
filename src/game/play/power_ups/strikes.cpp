/*
 * Gives the two aimed power-ups their look, their reach and their dealings with the button. Each
 * reports its use in `create`, before the base class sets up the shot. The base then calls
 * `strike` or `impact` at the end of the flight, where the square is hit, the stock is paid and
 * the turn is told to resume.
 */
#include "game/play/power_ups/strikes.h"

#include "art/play.h"
#include "game/level/hits/hit.h"
#include "game/level/hits/wobble.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/power_ups/buttons.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Ring kFrostfireRing{.radius = 4,
                              .firstRow = -4,
                              .lastRow = 2,
                              .firstColumn = -4,
                              .lastColumn = 2,
                              .ifBusy = IfBusy::Interrupt};
constexpr Rect kFalloutArea{30, 30, 690, 1250};

void payAndHandBack(World& world, Reward powerUp, int steps) {
  spendPowerUp(world, powerUp);
  finishPowerUp(world, powerUp);
  turnOf(world).resumeIn(steps);
}

}  // namespace

ElectricStrike::ElectricStrike(Cell aim) : Lightning(aim, snd_thunderStruck) {}

void ElectricStrike::create() {
  beginPowerUp(world(), Reward::ElectricStrike);
  Lightning::create();
  scale = 1.3;
  // Follows the base's `create`, which moves the bolt to its cell, because the rings and sparks
  // start from its position. `onThunder` is empty here, so they don't come twice.
  crackle();
  emit(Layer::PlaySystemQ, fx().electricScreenP, kScreenCentre);
}

void ElectricStrike::strike() {
  // One cell each way from the centre makes three cells square. The Frostfire Bolt's 2 makes five.
  hitSquare(world(), cell, 1, HitChannel::Strike, Color);
  wobbleRing(world(), cell);
  payAndHandBack(world(), Reward::ElectricStrike, 10);
}

void iceFireBall::create() {
  beginPowerUp(world(), Reward::FrostfireBolt);
  Meteor::create();
  sprite = spr_frostfireBolt;
  scatter(Layer::PlaySystemQ, fx().snowFlakeFallP, Rect{30, 0, 690, 0}, 35);
  gatherTimer.set(1);
}

void iceFireBall::gather() {
  instance_create<fireSnowFlake>();
  // Nothing stops this timer before the bolt is destroyed, so flakes keep coming during the dive.
  // `Meteor::step` removes them on impact.
  gatherTimer.set(4);
}

void iceFireBall::impact() {
  hitSquare(world(), cell, 2, HitChannel::Frostfire, Color);
  emit(Layer::PlaySystemQ, fx().fireScreenP, {0, 0});
  scatter(Layer::PlaySystemQ, fx().smallFlameP, kFalloutArea, 15);
  scatter(Layer::PlaySystemQ, fx().snowFlakeP, kFalloutArea, 15);
  wobbleRing(world(), cell, kFrostfireRing);
  payAndHandBack(world(), Reward::FrostfireBolt, 30);
}

}  // namespace pb
