/*
 * Draws the gold bar and plays the star meter's discharge. The discharge starts two separate alarm
 * chains, one for sparks and one for flashes, and each refills its own counter when it ends. The
 * spark chain also creates the lightning controller and empties the meter.
 */
#include "game/level_screens/gold/gold_counter.h"

#include "art/fonts.h"
#include "art/level_screens.h"
#include "game/effects/links.h"
#include "game/level/goals/combo_counter.h"
#include "game/play/streak/bonus_lightning.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kStarMeter{625, 1213};

}  // namespace

void goldCollectDraw::create() {
  moveTo({122, 68});
  depth = Depth::kTopBar;
  refresh();
}

// The bar draws this stored text, so a change to Money does not show until the next refresh.
void goldCollectDraw::refresh() { rewardText = controller().Money.text(); }

void goldCollectDraw::draw(Canvas& canvas) const {
  if (controller().lv_passed < 2 || links::winIsShowing(world())) return;
  canvas.sprite(spr_levelGoldBar, position());
  draw_outline(canvas, {x + 24, y - 2}, rewardText, {.font = font21, .maxWidth = 152});
}

void goldCollectDraw::endCombo() {
  if (auto* combo = find<comboCounter>()) combo->reset();
  scatter(Layer::PlaySystemQ, fx().dollarSignP, Rect{85, 1150, 165, 1230}, 3);
}

void goldCollectDraw::dischargeStarMeter() {
  playEffect(snd_frostFireAppear);
  sparkTimer.set(5);
  flashTimer.set(45);
}

void goldCollectDraw::gatherSpark() {
  instance_create<starEffectLoad>();
  scatter(Layer::PlaySystemQ, fx().starLoadedUpP, kStarMeter, 50);
  emit(Layer::PlaySystemQ, fx().starSparkP, kStarMeter);
  // Counting down before the test makes 20 sparks in all, and the last one goes on to the
  // lightning. Until then Lv1 is left alone here, so the meter still reads as full.
  if (--StarsLoad > 0) return sparkTimer.set(random().real(3, 10));
  instance_create<starLightingController>();
  StarsLoad = kSparks;
  Lv1 = 0;
}

void goldCollectDraw::flashScreen() {
  emit(Layer::PlaySystemQ, fx().starLightScreenP, kScreenCentre);
  // Four flashes in all, 45, 105, 165 and 225 steps after the discharge began.
  if (--screenLoad > 0) return flashTimer.set(60);
  screenLoad = kFlashes;
}

void starEffectLoad::create() {
  moveTo(fxRandom().pointIn({-50, -50, 450, 850}));
  sped = fxRandom().real(10, 25);
  trailTimer.set(2);
}

void starEffectLoad::step() {
  moveTowards(kStarMeter, sped);
  if (x > kStarMeter.x - 20 || y > kStarMeter.y - 20) destroy();
}

void starEffectLoad::leaveTrail() {
  sped += 0.1;
  emit(Layer::SnameM32, fxRandom().choose({fx().RocketSparksP, fx().yellowShinesP}), position());
  trailTimer.set(2);
}

}  // namespace pb
