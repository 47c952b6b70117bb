/*
 * Sells the next floor of the tower from a button that rides above the highest one. maxFloors is
 * the number of floors owned, and both the button's height and its price depend on it. A purchase
 * pays, raises the next price, adds the floor, and then brings the arrows, the scrolling and the
 * save up to date.
 */
#include "game/tower/floors/empty_floor.h"

#include "art/fonts.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/state/text.h"
#include "game/tower/floors/floor.h"
#include "game/tower/floors/floor_arrows.h"
#include "game/tower/tower.h"
#include "game/ui/chrome.h"

namespace pb {
namespace {

constexpr double kPriceGrowth = 5;
constexpr int kScrollLostPerFloor = 25;
constexpr Colour kFreeGreen = rgb(0x8dff4f);

}  // namespace

void emptyFloorButton::create() {
  setUpAt({360, 0}, spr_emptyFloorButton);
  // Replaces the placeholder y at once, without waiting for the first regular step.
  step();
}

void emptyFloorButton::step() { y = topOfFloor(world(), controller().maxFloors) - 225; }

int emptyFloorButton::price() const {
  return controller().maxFloors == 0 ? 0 : roundToInt(controller().FloorMoney.mantissa);
}

void emptyFloorButton::activate() {
  Controller& game = controller();
  const bool canBuy = game.Chips >= price();
  if (game.maxFloors >= floorLimit || !canBuy) return;

  // Must come before the two changes below, since price() depends on both.
  game.Chips -= price();
  // The free first floor raises it too: a mantissa of 10 makes the second floor cost 50 and the
  // third 250.
  game.FloorMoney.mantissa *= kPriceGrowth;
  const int idd = ++game.maxFloors;
  // Floors count from 1, but the ids stored for them from 0.
  game.FloorID[idd] = idd - 1;
  frame = idd;
  instance_create<realFloor>({}, idd);
  refreshFloors(world());

  if (exists<emptyFloorArrow>()) {
    for (realFloor& floor : all<realFloor>()) floor.showArrowIfFirst();
    destroyAll<emptyFloorArrow>();
  }
  // Tested before the subtraction, so the last one may end below baseLimitDead, by less than 25.
  if (game.baseLimit > Controller::baseLimitDead) game.baseLimit -= kScrollLostPerFloor;
  if (TowerControll* tower = find<TowerControll>()) tower->updateScrollLimit();
  Saving(world());
}

void emptyFloorButton::drawFace(Canvas& canvas) const {
  const Vec2 face{x, y + 112};
  if (controller().maxFloors >= floorLimit) {
    draw_outline_C(canvas, face - Vec2{0, 22}, "Coming", kFreeGreen, {.font = font28});
    draw_outline_C(canvas, face + Vec2{0, 18}, "Soon...", kFreeGreen, {.font = font28});
  } else if (price() == 0) {
    draw_outline_C(canvas, face, "FREE", kFreeGreen, {.font = font45});
  } else {
    Canvas enlarged = canvas.zoomed(face, 1.25);
    drawPrice(enlarged, face + Vec2{0, 3}, price(), spr_iconChip);
  }
}

}  // namespace pb
