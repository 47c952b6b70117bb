/*
 * Moves a light and a coin along fixed routes over the gold display. The light emits only once
 * setOut() has run, and the coin starts its path at once.
 */
#include "game/effects/emitters/older/gold_lights.h"

#include "art/fx.h"

namespace pb {
namespace {

const Path pth_goldRightLight{
    {{28, 22}, {216, 22}, {236, 42}, {236, 94}, {216, 114}, {28, 114}, {8, 94}, {8, 42}}, {.closed = true}};
const Path pth_GoldSec1{{{360, 640}, {560, 460}, {520, 200}, {120, 68}}, {.smooth = true}};

}  // namespace

void TopGoldUILight::create() { startTimer.set(2); }

void TopGoldUILight::setOut() {
  if (idd == 1) followPath(pth_goldRightLight, {.speed = 4, .absolute = true});
  shining = true;
}

void TopGoldUILight::step() {
  if (shining) emit(Layer::SnameM52, fx().GoldTopLightsP, position());
}

void TopGoldUILight::pathEnded() {
  // The successor gets the same route and waits its own two steps before it shines.
  world().create<TopGoldUILight>(position(), idd);
  destroy();
}

void GoldSecFX::create() {
  Random& chance = fxRandom();
  depth = -52;
  sprite = spr_fxCoin;
  scale = chance.real(0.4, 0.8);
  // The speed comes out between 7 and 14.
  followPath(pth_GoldSec1, {.speed = 1.4 * chance.real(5, 10), .absolute = true});
}

}  // namespace pb
