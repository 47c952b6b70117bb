/*
 * Jitters the view around its origin by a shrinking amount, which `shakeScreen` tops up.
 */
#include "game/effects/screen_shake.h"

namespace pb {
namespace {

constexpr double kDecay = 0.12;
constexpr double kDecayGrowth = 0.0325;
constexpr double kWidestShake = 37;

}  // namespace

void harlemShake::step() {
  if (Shake <= 0) {
    Shake = 0;
    ShakeSped = 0;
    world().view = {};
    return;
  }
  ShakeSped += kDecayGrowth;
  Shake = std::min(Shake - (kDecay + ShakeSped), kWidestShake);
  // The last decay can pass zero: a shake of 4 reaches about -0.52 on step 13, and step 14 clears
  // it.
  world().view = fxRandom().pointNear({}, std::abs(Shake));
}

void shakeScreen(World& world, double pixels) {
  if (auto* shake = world.find<harlemShake>()) shake->Shake += pixels;
}

}  // namespace pb
