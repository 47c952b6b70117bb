/*
 * Runs a bought floor: each press moves one chip into the floor's bar, a full bar leaves a gift,
 * and opening the gift frees the button for chips again. Progress lives in the controller's
 * arrays, indexed by floor number, while the button itself keeps its face, its gift and the press
 * lock. The chips are shared by the floors, so a press ends by refreshing every floor's face
 * before it saves.
 */
#include "game/tower/floors/floor.h"

#include "art/fonts.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/state/analytics.h"
#include "game/state/text.h"
#include "game/tower/chest/card_chest.h"
#include "game/tower/feature_window.h"
#include "game/tower/floors/floor_arrows.h"
#include "game/tower/tower.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kStarsPerTier = 5;
constexpr int kHighestTier = 4;
constexpr int kBarGrowth = 3;
constexpr int kPressPause = 5;

/// By `Face`.
const SpriteId kPlates[] = {spr_buttonGreen, spr_buttonGrey, spr_buttonGold, spr_maxedButton};

}  // namespace

void realFloor::create() {
  depth = Depth::kScreenControls;
  x = 565;
  setUp({.picture = spr_buttonGrey, .size = {230, 92}, .hiddenFor = 2, .actsOnPress = true});
  step();
}

void realFloor::step() { y = topOfFloor(world(), idd) + 283; }

// GiftOn outlives the Gift object, so a gift still due is made anew here. That comes first because
// refresh() reads the normalButton that offerGift() clears.
void realFloor::onShown() {
  if (controller().GiftOn[idd]) offerGift();
  refresh();
}

// Pairs compare the tier first and the stars second: tier 3 with 5 stars is not maxed, tier 4 with
// 5 stars is.
bool realFloor::maxed() const {
  const Controller& game = controller();
  return std::pair(game.FloorTemID[idd], game.CurrentStars[idd]) >= std::pair(kHighestTier, kStarsPerTier);
}

// The waiting gift is tested first, so the gift of the very last bar can still be opened on a
// maxed floor.
void realFloor::refresh() {
  shown = !normalButton            ? Face::GiftWaits
          : maxed()                ? Face::Maxed
          : controller().Chips > 0 ? Face::ChipsAvailable
                                   : Face::NoChips;
  sprite = kPlates[static_cast<int>(shown)];
}

// The same button spends a chip or opens the waiting gift, never both in one press. canPress stays
// false until pressTimer runs out, which keeps quick taps from spending several chips.
void realFloor::activate() {
  const bool takesChip = normalButton && controller().Chips > 0 && !maxed();
  if (canPress && (takesChip || GiftId)) {
    canPress = false;
    pressTimer.set(kPressPause);
    if (takesChip) {
      putChip();
    } else {
      GiftId->open();
    }
  }
  refreshFloors(world());
  Saving(world());
}

void realFloor::putChip() {
  Controller& game = controller();
  playEffect(snd_coinInsert);
  scr_tazzoAnal(world(), "Store Bought Floor ID:" + std::to_string(idd),
                "Store Bought at lvpassed:", game.lv_passed);
  --game.Chips;
  if (++game.towerLV[idd] >= game.towerLVMax[idd]) completeBar();
}

// With a bar of 10, the tenth chip empties it, makes the next one 13 long and leaves a gift.
void realFloor::completeBar() {
  Controller& game = controller();
  destroyAll<realFloorArrow>();
  game.towerLV[idd] = 0;
  game.towerLVMax[idd] += kBarGrowth;
  game.GiftOn[idd] = true;
  offerGift();

  const int stars = ++game.CurrentStars[idd];
  scr_tazzoAnal(world(), "Maxed the Green Bar", "Floor ID:" + std::to_string(idd) + " Stars After Upgrade",
                stars);
  // Five stars stay on show until the next bar: the sixth sets them back to 0 and raises the tier.
  // At the highest tier maxed() refuses chips at five stars, so that step is not reached there.
  if (stars <= kStarsPerTier) return;
  game.CurrentStars[idd] = 0;
  ++game.FloorTemID[idd];
}

// The handle is tested so that a floor never has two gifts at once.
void realFloor::offerGift() {
  normalButton = false;
  if (!GiftId) GiftId = instance_create<Gift>({}, this);
}

void realFloor::giftOpened() {
  normalButton = true;
  GiftId = {};
  refreshFloors(world());
}

void realFloor::showArrowIfFirst() {
  if (idd == 1) instance_create<realFloorArrow>({}, this);
}

void realFloor::draw(Canvas& canvas) const {
  const Controller& game = controller();
  // The cast keeps the fraction, as whole-number division would give 0 until the bar is full.
  drawMeterFill(canvas, {50, y - 30, 409, y + 30},
                static_cast<double>(game.towerLV[idd]) / game.towerLVMax[idd]);
  for (int star = 0; star < game.CurrentStars[idd]; ++star)
    canvas.sprite(spr_towerStars, {58 + 32.0 * star, y - 46});
  FeatureButton::draw(canvas);
}

void realFloor::drawFace(Canvas& canvas) const {
  const Vec2 middle{x, y - 5};
  if (shown == Face::GiftWaits) return draw_outline(canvas, middle, "Open!", {.font = font32});
  if (shown == Face::Maxed) return draw_outline(canvas, middle, "Max", {.font = font32});

  const bool available = shown == Face::ChipsAvailable;
  draw_outlineC2(canvas, middle - Vec2{38, 0}, "1", rgb(available ? 0x1d8a24 : 0xf5223f),
                 rgb(available ? 0x0a4014 : 0x7d0a24), {.font = font37});
  drawIcon(canvas, spr_iconChip, middle + Vec2{22, 0}, 1.3 * 52);
}

void Gift::create() {
  // It is seen as a stamp, and has no picture of its own.
  setUpAt({360, 0}, {});
  // Without a picture there is nothing to take a press area from, so it is set by hand.
  mask = Rect::around({}, 170, 170);
  followFloor();
}

void Gift::followFloor() {
  if (specialID) y = topOfFloor(world(), specialID->idd) + 113;
}

void Gift::step() {
  followFloor();
  emit(Layer::SnameM32, fx().GiftWobbleP, position());
}

// Both a press on the gift and the floor's button lead here. The floor is told first, which clears
// its handle and turns its button back to chips, and the gift destroys itself last, after its
// position and floor number have gone to the chest.
void Gift::open() {
  if (!specialID) return;
  specialID->giftOpened();
  setScreenState(world(), ScreenState::Busy);
  instance_create<actualTenChest>(position(), specialID->idd);
  destroy();
}

void refreshFloors(World& world) {
  for (realFloor& floor : world.all<realFloor>()) floor.refresh();
}

}  // namespace pb
