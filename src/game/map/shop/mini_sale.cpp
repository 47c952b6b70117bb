/*
 * Runs the three-item sale that goes with a win. The first item stocks itself after a short timer
 * and creates the other two, which then stock themselves. Each works out its price once and makes
 * a button that holds a handle to it; a purchase removes both item and button.
 */
#include "game/map/shop/mini_sale.h"

#include "art/fonts.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/level_screens/win/rate_popup.h"
#include "game/level_screens/win/result_box.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

/// Diamonds for one unit at the full price, in the order of `Reward`.
constexpr std::array<double, 7> kUnitPrices{3, 6.5, 3, 3, 10, 6.5, 0.7};
constexpr int kDeeperDiscountsFromLevel = 15;
constexpr int kSaleDepth = -20;

}  // namespace

int miniSalePrice(Reward reward, int amount, int discount) {
  const int SaleAmount = 100 - discount;
  // Worked out in doubles until the rounding: 3 units at 6.5 with 20 percent off are 19.5 * 80 /
  // 100 = 15.6, so 16.
  return roundToInt(kUnitPrices[static_cast<std::size_t>(reward)] * amount * SaleAmount / 100);
}

void miniSaleTem::create() {
  depth = kSaleDepth;
  visible = false;
  moveTo({140 + 220.0 * (idd - 1), 890});
  // The upper bound is 30 with 14 levels passed and 40 from 15 on.
  discount = random().halfWeight(20, controller().lv_passed < kDeeperDiscountsFromLevel ? 30 : 40);
  stockTimer.set(2);
}

void miniSaleTem::stock() {
  // Only the first item brings others, or the creating would never end. Its RewardId stays at the
  // default, Cherries.
  if (idd == 1) {
    RewardAmount = random().choose({15, 20, 25, 30});
    for (const int other : {2, 3}) instance_create<miniSaleTem>({}, other);
  } else {
    RewardAmount = random().whole(1, 6);
    RewardId = rewardFromZero(random().halfWeight(5));
  }
  RewardPrice = miniSalePrice(RewardId, RewardAmount, discount);
  instance_create<miniSaleButton>({x, 1020}, *this);
  visible = true;
}

void miniSaleTem::draw(Canvas& canvas) const {
  drawInset(canvas, Rect::around({x, y + 24}, 180, 220));
  canvas.sprite(spr_softGlow, {x - 12, y + 5}, {.scale = 0.9});
  drawIcon(canvas, iconOf(RewardId), {x - 12, y + (RewardId == Reward::Cherries ? 5 : 10)}, 104);
  draw_outline(canvas, {x + 42, y + 54}, "x" + std::to_string(RewardAmount), {.font = font25});
  canvas.nineSlice(spr_buttonRed, 56, Rect::around({x, y - 80}, 128, 54), {.scale = 0.45});
  draw_outline(canvas, {x, y - 83}, "-" + std::to_string(discount) + "%", {.font = font21});
}

void miniSaleButton::create() {
  depth = kSaleDepth;
  setUp({.picture = spr_buttonGreen, .size = {188, 80}, .actsOnPress = true});
}

bool miniSaleButton::accepts() const {
  const auto* box = find<Level_Result_Box>();
  // The item must still exist, the result box must allow presses, and neither the rating pop-up
  // nor the shop may be open.
  return specialID && box && box->endingButtonCanPress && !exists<rateTem, GoldShop>();
}

void miniSaleButton::activate() {
  // An equal sum is enough: 16 diamonds buy at 16 and leave 0. With 15 the shop opens instead and
  // the item stays on sale.
  if (controller().Diamonds < specialID->RewardPrice) {
    playEffect(snd_Deny);
    instance_create<GoldShop>();
    return;
  }
  playEffect(snd_Buying);
  controller().Diamonds -= specialID->RewardPrice;
  grantReward(controller(), specialID->RewardId, specialID->RewardAmount);
  Saving(world());
  // Comes last, as the price and the goods are read through this handle.
  specialID.destroy();
  destroy();
}

void miniSaleButton::drawFace(Canvas& canvas) const {
  if (specialID) drawPrice(canvas, position(), specialID->RewardPrice, spr_iconDiamond);
}

}  // namespace pb
