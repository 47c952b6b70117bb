/*
 * Sells the stores of one floor for gold and draws how the floor is doing. A press checks the
 * price again, pays, adds the store, announces it and, when the floor has its full number of
 * stores, turns them into a milestone dot; too many dots raise the floor's tier. Prices, incomes
 * and counts live in the shared older economy, and the button keeps only its growth factor, the
 * fill of its bar and whether the price can be paid.
 */
#include "game/tower/older/store_button.h"

#include <algorithm>
#include <array>
#include <utility>

#include "art/fonts.h"
#include "art/map.h"
#include "art/older.h"
#include "art/ui.h"
#include "game/effects/art_holder.h"
#include "game/state/analytics.h"
#include "game/state/gold.h"
#include "game/state/older/older_economy.h"
#include "game/state/text.h"
#include "game/tower/older/store_tower.h"
#include "game/tower/older/store_tutorials.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double myPriceRate = 1.075;
// A floor's income grows fast at first, and hardly at all once it has a dot.
constexpr double GPSIncBase = 1.25;
constexpr double kFirstFloorIncBase = 1.875;
constexpr double GPSNormalBase = 1.0009;
// Taken from GPSInc after each store while it is above GPSIncLimit: from 1.25 it comes down to
// about 1.00 in 25 stores.
constexpr double GPSDec = 0.01;
constexpr double GPSIncLimit = 1.004;
constexpr double GPSBarInc = 1.005;
constexpr int valueLevelMax = 2;
constexpr std::array kMilestones{10, 25, 45, 50, 100, 150, 300, 500, 1000};

constexpr double kFullBar = 60;
constexpr double kBarPixelsPerUnit = 7.267;
constexpr double kBarWidth = 434;
/// From this speed on the bar would only flicker, and stands full.
constexpr double kBlurSpeed = 5;

/// Only the three groups from `first` up grow.
void growGroups(DigitGroups& amount, int first, double factor) {
  // The upper bound keeps the loop inside the array when the amount is near its highest group.
  for (int group = first; group < std::min(first + 3, Controller::maxM); ++group) amount[group] *= factor;
  // The lowest group has none below it to take a fraction, so it is kept whole: 10 times 1.075 is
  // 10.75 and becomes 11.
  amount[0] = roundHalfAway(amount[0]);
}

std::string stepNameOf(const DigitGroups& amount) {
  return std::string(amount.step() == 14 ? "Quadecillion" : scr_getEndingText(amount.step()));
}

}  // namespace

// A reference into the economy, so what the methods below write through it changes the shared
// state itself.
StoreFloor& towerButtonOL::floor() const { return olderEconomyOf(world()).floor(idd); }

void towerButtonOL::create() {
  depth = Depth::kScreenControls;
  setUp({.picture = spr_buttonGreen, .size = {216, 108}, .actsOnPress = true});
  // The factor is held by the button alone, so each new button picks it again from the floor's
  // dots.
  GPSInc = floor().CurrentDots > 0 ? GPSNormalBase : idd == 1 ? kFirstFloorIncBase : GPSIncBase;
  keepToFloor();
  retest();
}

void towerButtonOL::keepToFloor() {
  if (const auto* tower = find<TowerControllold>()) moveTo({596, tower->bottomOfFloor(idd) - 52});
}

void towerButtonOL::step() {
  keepToFloor();
  if (floor().storesOwn > 0) mainBarFood += floor().GpsBarSpeed;
  // The bar starts over from 0 and drops any surplus. At a speed of 0.5 one round takes 120 steps.
  if (mainBarFood >= kFullBar) mainBarFood = 0;
}

// Gold also changes without a press here, so the test sets its own timer again and keeps the
// colour current.
void towerButtonOL::retest() {
  canBuy = olderEconomyOf(world()).Dillions.covers(floor().towerPrice);
  sprite = canBuy ? spr_buttonGreen : spr_buttonGrey;
  retestTimer.set(30);
}

void towerButtonOL::keyPress(char key) {
  // Each floor has a button that hears the key, and the test for floor 1 makes one key press count
  // once.
  if (key == 'T' && idd == 1 && !floor().towerPrice.maxed())
    ++olderEconomyOf(world()).Dillions[floor().towerPrice.step() + 1];
}

// The first floor stays open while the tower is held, because the opening tutorial holds it and
// asks for a store on that very floor.
bool towerButtonOL::accepts() const {
  return !floor().towerPrice.maxed() && roomIsFree(world()) && (idd == 1 || storeTowerWaits(world()));
}

// The order matters: announceStore() counts the stores left with the new one included, and
// reachMilestone() then resets that count. The price and income are normalised only after both
// have grown.
void towerButtonOL::activate() {
  retest();
  if (!canBuy) return;
  pay();
  addStore();
  announceStore();
  if (floor().storesOwn >= floor().maxStores) reachMilestone();
  floor().towerPrice.normalise();
  floor().GPS.normalise();
  Saving(world());
}

void towerButtonOL::pay() {
  DigitGroups& gold = olderEconomyOf(world()).Dillions;
  ArtNIV& art = *find<ArtNIV>();
  // Off just while the gold is normalised, and on again before the price is taken.
  art.canIncGold = false;
  gold.normalise();
  art.canIncGold = true;
  playEffect(snd_coinInsert);
  emit(Layer::PlaySystemQ, fx().moneyParticlesP, position(), 5);
  gold.take(floor().towerPrice);
}

void towerButtonOL::addStore() {
  StoreFloor& stores = floor();
  // Read before the price grows, so that price and income are both raised from the old step.
  const int TowerPriceMonada = stores.towerPrice.step();
  scr_increasePowerClick(world());
  growGroups(stores.towerPrice, TowerPriceMonada, myPriceRate);
  if (stores.storesOwn > 0) {
    // From the price's step up, unless the income still lies lower: an income that the price has outgrown
    // would grow no more.
    growGroups(stores.GPS, std::min(TowerPriceMonada, stores.GPS.step()), GPSInc);
  } else {
    // The first store has no income to multiply, so it sets the starting one.
    stores.GPS = stores.GPSStart;
  }
  if (GPSInc > GPSIncLimit) GPSInc -= GPSDec;
  ++stores.storesOwn;
}

void towerButtonOL::announceStore() {
  const int level = controller().lv_passed;
  if (exists<TowerExtTutorialSet>()) {
    scr_tazzoAnal(world(), "Bought my first Floor ever", "first Flor at lvPassed:", level);
    // Destroying the tutorial makes casinoTutorial2, which announceMilestone() looks for later.
    destroyAll<TowerExtTutorialSet>();
  }
  const int left = floor().maxStores - floor().storesOwn;
  // The numbers match the badges there are. The depth is set after creation, since create() gives
  // a fixed one, and so follows a button that a tutorial has lifted.
  if (left == 20 || left == 10 || left == 1)
    instance_create<remainingBuys>({x - 10, y - 196}, left).depth = depth - 1;
  scr_tazzoAnal(world(), "Store Bought Floor ID:" + std::to_string(idd), "Store Bought at lvpassed:", level);
}

void towerButtonOL::reachMilestone() {
  StoreFloor& stores = floor();
  emit(Layer::PlaySystemQ, fx().casinoSpeedFXP, {kScreenCentre.x, y - 110});
  // One store and not none: at 0 the floor would be drawn shuttered, and the next purchase would
  // put its income back to the start.
  stores.storesOwn = 1;
  // Finds the first milestone above the present one: 10 leads to 25. After 1000 there is none, and
  // the limit stays.
  const auto next = std::ranges::upper_bound(kMilestones, stores.maxStores);
  if (next != kMilestones.end()) stores.maxStores = *next;
  ++stores.CurrentDots;
  GPSInc = GPSNormalBase;
  announceMilestone();
  stores.GPS.multiply(GPSBarInc);
  // The bar runs 3.015 times as fast after each milestone.
  stores.GpsBarSpeed *= 3 * GPSBarInc;
  playEffect(snd_unlock);
  if (stores.CurrentDots > StoreFloor::kMostDots) raiseTier();
}

void towerButtonOL::announceMilestone() {
  const bool revenueWasShown = exists<casinoTutorial2>();
  destroyAll<casinoTutorial2>();
  // The exchange clears the flag as it reads it, so the lesson and its report come once.
  if (std::exchange(olderEconomyOf(world()).MileStoneTutorial, false)) {
    scr_tazzoAnal(world(), "My first Milestone",
                  "first milestone complete at lvpassed:", controller().lv_passed);
    instance_create<casinoTutorial3>({}, idd);
  }
  if (revenueWasShown) return;
  scr_tazzoAnal(world(), "maxed my Stores", "Floor ID:" + std::to_string(idd) + " Dots After Upgrade",
                floor().CurrentDots);
}

void towerButtonOL::raiseTier() {
  floor().CurrentDots = 0;
  // The cap of 2 keeps the tier a valid index into the three frames that the building draws.
  floor().valueLevel = std::min(floor().valueLevel + 1, valueLevelMax);
  scr_tazzoAnal(world(), "maxed my Dot/Value Upgrade",
                "Floor ID:" + std::to_string(idd) + " Value After Upgrade", floor().valueLevel);
}

void towerButtonOL::draw(Canvas& canvas) const {
  if (floor().storesOwn > 0) {
    drawIncome(canvas);
    drawMilestones(canvas);
  }
  Button::draw(canvas);
}

void towerButtonOL::drawFace(Canvas& canvas) const {
  const DigitGroups& price = floor().towerPrice;
  if (price.maxed()) return draw_outline(canvas, {x, y - 5}, "MAXED!", {.font = font32});
  const auto write = [&](double offset, const std::string& text, FontId font) {
    draw_outlineC2(canvas, {x, y + offset}, text, canBuy ? kDarkGreen : kRed,
                   rgb(canBuy ? 0x0a4014 : 0x7d0a24), {.font = font, .maxWidth = 170});
  };
  write(price.step() > 0 ? -19 : -5, price.rounded().mantissaText(), font32);
  write(15, stepNameOf(price), font21);
}

void towerButtonOL::drawIncome(Canvas& canvas) const {
  const StoreFloor& stores = floor();
  const Rect bar = Rect::around({x - 339, y + 15}, kBarWidth, 48);
  // A nearly full bar comes to about 436 pixels, slightly wider than the plate's 434, hence the
  // limit where it is drawn.
  const double filled = stores.GpsBarSpeed >= kBlurSpeed ? kBarWidth : mainBarFood * kBarPixelsPerUnit;
  drawPlate(canvas, {bar.left - 9, bar.top - 9, bar.right + 9, bar.bottom + 9});
  canvas.part(spr_incomeFill, {0, 0, std::min(filled, kBarWidth), bar.height()}, {bar.left, bar.top});
  const std::string name = stepNameOf(stores.GPS);
  draw_outline(canvas, bar.centre(),
               stores.GPS.rounded().mantissaText() + (name.empty() ? "" : " " + name) + "/s",
               {.font = font25, .maxWidth = kBarWidth - 40});
}

void towerButtonOL::drawMilestones(Canvas& canvas) const {
  const StoreFloor& stores = floor();
  const Vec2 corner{x - 24, y - 122};
  drawPlate(canvas, {x - 104, y - 138, x + 104, y - 60});
  draw_outline(canvas, {x - 60, y - 99}, std::to_string(stores.storesOwn), {.font = font28, .maxWidth = 56});
  canvas.sprite(spr_milestoneBar, corner);
  // The filled frame is cut to the share of stores owned: 4 of 10 shows 42.8 of its 107 pixels.
  canvas.part(spr_milestoneBar, {0, 0, 107.0 * stores.storesOwn / stores.maxStores, 18}, corner,
              {.frame = 1});
  for (int dot = 0; dot < stores.CurrentDots; ++dot) {
    drawIcon(canvas, spr_iconCoin, corner + Vec2{6 + 24.0 * dot, 36}, 24);
    canvas.sprite(spr_storeMachine, {x - 496 + 80 * dot, y - 22}, {.frame = stores.slotImage.at(dot)});
  }
}

void remainingBuys::create() {
  depth = Depth::kScreenControls - 1;
  sprite = spr_remainingBuys;
  // Whole-number division picks the frame: 1 gives 0, 10 gives 1 and 20 gives 2.
  frame = stores / 10;
  fadeTimer.set(stores == 1 ? 75 : 180);
}

void remainingBuys::step() {
  if (fading) alpha -= 0.085;
  if (alpha <= 0) destroy();
}

}  // namespace pb
