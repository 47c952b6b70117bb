#include "game/effects/emitters/older/gold_lights.h"

#include "art/fx.h"

namespace pb {
namespace {

const Path pth_goldRightLight{{{250, 38}, {500, 38}, {530, 70}, {500, 102}, {250, 102}, {220, 70}},
                              {.closed = true}};
const Path pth_GoldSec1{{{360, 640}, {560, 460}, {520, 200}, {388, 70}}, {.smooth = true}};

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
  world().create<TopGoldUILight>(position(), idd);
  destroy();
}

void GoldSecFX::create() {
  Random& chance = fxRandom();
  depth = -52;
  sprite = spr_fxCoin;
  scale = chance.real(0.4, 0.8);
  followPath(pth_GoldSec1, {.speed = 1.4 * chance.real(5, 10), .absolute = true});
}

}  // namespace pb
