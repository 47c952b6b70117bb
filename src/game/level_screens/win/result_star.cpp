/*
 * Brings a star in from the upper right, shrinking it until it bursts into sparks. ResultStar does
 * the shrinking, sparks and drawing, while StarBig adds a straight flight and reports its landing
 * to the result box. A subclass that overrides create() or step() has to call the base version
 * too, or the star loses its starting state or its shrinking.
 */
#include "game/level_screens/win/result_star.h"

#include "art/level_screens.h"
#include "game/effects/screen_shake.h"
#include "game/level_screens/win/result_box.h"
#include "game/map/shop/gold_shop.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double kSparkReach = 90;
constexpr std::array kThuds{&snd_starBash1, &snd_starBash2, &snd_starBash3};

}  // namespace

void ResultStar::create() {
  moveTo(kTarget + Vec2{450, -450});
  depth = Depth::kFliers;
  sprite = spr_resultStar;
  scale = 3;
  alpha = 0;
  shineTimer.set(2);
}

void ResultStar::step() {
  boosterBackRot.advance();
  if (scale.x > 1) scale = scale.x - 0.085;
  if (!ThrowBurstEffects) return;
  alpha = 0.7;
  // The scale loses 0.085 a step from 3, so this comes true on the 18th step, at 1.47.
  if (scale.x <= 1.525) burst();
}

void ResultStar::burst() {
  constexpr int kSparks = 23;
  ThrowBurstEffects = false;
  alpha = 1;
  emit(Layer::PlaySystemQ, fx().starGhost, position());
  scatter(Layer::PlaySystemQ, fx().starRewardP2, position(), kSparkReach, kSparks);
  scatter(Layer::PlaySystemQ, fx().starRewardP4, {x - 30, y}, kSparkReach, kSparks);
  scatter(Layer::PlaySystemQ, fx().starRewardP5, {x + 30, y + 30}, kSparkReach, kSparks);
}

void ResultStar::shine() {
  // Set again before the shop test, so that an open shop skips a shine without ending the chain.
  shineTimer.set(fxRandom().real(25, 50));
  if (exists<GoldShop>()) return;
  scatter(Layer::PlaySystemQ, fx().sizerShineP, position(), kSparkReach);
  scatter(Layer::PlaySystemQ, fx().starRewardP2, position(), kSparkReach, 15);
}

void ResultStar::thud() const {
  // at() throws for a number outside 1 to 3.
  playEffect(*kThuds.at(static_cast<std::size_t>(idd - 1)));
  shakeScreen(world(), 9);
}

void ResultStar::draw(Canvas& canvas) const {
  boosterBackRot.draw(canvas, position(), 280, kGold, alpha);
  Instance::draw(canvas);
}

void StarBig::create() {
  ResultStar::create();
  launchTimer.set(2);
}

void StarBig::step() {
  if (Moving) {
    moveTo(position() + Vec2{-25, 25});
    // After 18 moves of 25, x has gone from 810 to 360 and the star lands.
    if (x < kTarget.x + 5) land();
  }
  ResultStar::step();
}

void StarBig::land() {
  moveTo(kTarget);
  Moving = false;
  // Only hidden, not destroyed; the rewards panel draws its own stars around the same target.
  visible = false;
  thud();
  if (auto* box = find<Level_Result_Box>(); box && idd > 1) ++box->Stars_Landed;
}

}  // namespace pb
