/*
 * Runs the rows of the upgrade menu, which sell more gold per click and more gold per second. A
 * release on a visible row goes straight to its activate(), which tests the price, takes the gold,
 * raises the level and saves. Prices, levels and the gold itself lie in the shared older economy,
 * so a row keeps no copy and reads them afresh whenever it draws or sells. The tutorial arrows
 * hang on the rows they point at and go when the upgrade is bought.
 */
#include "game/map/older/clicker_rows.h"

#include <array>
#include <utility>

#include "art/fonts.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/map/screen/map_screen.h"
#include "game/map/shop/offer_grants.h"
#include "game/state/analytics.h"
#include "game/state/gold.h"
#include "game/state/older/older_economy.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kRowDepth = Depth::kWindow - Depth::kControlsAhead;
// The buttons share this x; the row's text and panel are placed on their own in
// UpgradeRow::draw().
constexpr double kButtonX = 550;
constexpr double kPowerClickY = 410;
/// How far the rows can be pushed up. All of them fit on the screen.
constexpr double lowerBase = 0;

std::string autoPowerPriceText(const DigitGroups& price) {
  constexpr int kFirstOwnName = 5;
  constexpr std::array kOwnNames{" Quantillion", " Fiftillion", " Sixtillion", " Septillion"};
  if (price == DigitGroups{}) return "Free";
  // Own names cover steps 5 to 8: step 5 gives index 0, " Quantillion", and step 8 gives index 3,
  // " Septillion". Steps outside that range use the usual text.
  const int name = price.step() - kFirstOwnName;
  if (name < 0 || name >= std::ssize(kOwnNames)) return price.leadingText();
  return numberText(price[price.step()]) + kOwnNames[name];
}

}  // namespace

void ClickerMover::setUpRow(double restY, Style chosen) {
  depth = kRowDepth;
  moveTo({kButtonX, restY});
  restHere(lowerBase);
  setUp(std::move(chosen));
}

void ClickerMover::release() {
  // Goes past accepts(), so an upgrade has to check affordable() in its own activate(). The test
  // for visibility keeps a row from selling during the steps it is hidden at the start.
  if (visible) activate();
}

// Keeps just the group at step() and leaves the others at zero. With step() at 1, groups of 250
// and 3 become 0 and 3. What is shown, tested and paid all come from this cut price, so the three
// agree.
DigitGroups UpgradeRow::shownPart(const DigitGroups& price) {
  DigitGroups shown;
  shown[price.step()] = price[price.step()];
  return shown;
}

void UpgradeRow::setUpUpgrade(double restY, int hiddenFor) {
  setUpRow(restY, {.picture = spr_buttonGreen, .size = {210, 88}, .label = "Buy", .hiddenFor = hiddenFor});
}

// A free row passes too, as its price is zero.
bool UpgradeRow::affordable() const { return olderEconomyOf(world()).Dillions.covers(price()); }

void UpgradeRow::draw(Canvas& canvas) const {
  const Card shown = card();
  canvas.nineSlice(spr_panelPlum, 80, Rect::around({kScreenCentre.x, y}, 672, 160), {.scale = 0.55});
  drawIcon(canvas, shown.picture, {104, y}, 112);
  const TextStyle line{.font = font21, .align = Align::Left, .maxWidth = 260};
  draw_outline(canvas, {172, y - 40}, shown.title, line);
  draw_outline_C(canvas, {172, y - 3}, "Level " + std::to_string(shown.level), kYellow, line);
  drawIcon(canvas, spr_iconCoin, {188, y + 36}, 40);
  draw_outline_C(canvas, {214, y + 36}, shown.price, affordable() ? kLime : kRed,
                 {.font = font25, .align = Align::Left, .maxWidth = 220});
  // Drawn last, so that the button lies on top of the panel.
  Button::draw(canvas);
}

void goldPower::create() { setUpUpgrade(kPowerClickY, 5); }

void goldPower::onShown() {
  // Level 1 means that no Power Click has been bought yet. Slot 0 of powerClickLevel belongs to
  // this row and the slots from 1 on to the autoPower rows.
  if (olderEconomyOf(world()).powerClickLevel[0] == 1 && affordable())
    arrow = instance_create<clickersTutorialArrow>();
}

DigitGroups goldPower::price() const { return shownPart(olderEconomyOf(world()).GoldPrice); }

UpgradeRow::Card goldPower::card() const {
  return {spr_glove, "Power Click", olderEconomyOf(world()).powerClickLevel[0], price().leadingText()};
}

void goldPower::activate() {
  if (affordable()) buy();
  Saving(world());
}

void goldPower::buy() {
  OlderEconomy& economy = olderEconomyOf(world());
  // Read once, before scr_increasePowerClick(), so that the amount reported and the amount taken
  // are the same.
  const DigitGroups asked = price();
  if (asked[asked.step()] == 10) scr_tazzoAnal(world(), "First Power Click", "at lv", controller().idd);
  economy.Dillions.take(asked);
  scr_increasePowerClick(world());
  playEffect(snd_ArtButton);
  playEffect(snd_Buying);
  arrow.destroy();
  scr_tazzoAnal(world(),
                "Power Click Increased, Cur LV:", "PowerClick Current LV:", economy.powerClickLevel[0]);
}

// Places the rows at 610, 780, 950 and 1120, below Power Click at 410.
void autoPower::create() { setUpUpgrade(440 + 170 * idd, 2); }

void autoPower::onShown() {
  if (isFree()) arrow = instance_create<goldSecTutorialArrow>();
}

// idd runs from 1 to 4; at() throws for anything else.
int autoPower::secInc() const { return std::array{10'000, 30'000, 50'000, 300'000}.at(idd - 1); }

DigitGroups autoPower::price() const { return shownPart(olderEconomyOf(world()).autoPrice1.at(idd - 1)); }

UpgradeRow::Card autoPower::card() const {
  const std::array<SpriteId, 4> pictures{spr_iconCoin, spr_iconGoldPile, spr_goldBag, spr_iconGoldBox};
  return {pictures.at(idd - 1), "+" + withCommas(secInc()) + " gold/sec",
          olderEconomyOf(world()).powerClickLevel.at(idd), autoPowerPriceText(price())};
}

void autoPower::activate() {
  if (!affordable()) return;
  // Either branch settles the price first; the gain, the level and the save below are common to
  // both.
  if (isFree()) {
    takeForFree();
  } else {
    payAndRaisePrice();
  }
  OlderEconomy& economy = olderEconomyOf(world());
  // Adds this row's rate to the running total, so repeated purchases and different rows add up.
  economy.GoldPerSecond.add({{static_cast<double>(secInc())}});
  economy.ThereIsGoldPerSec = true;
  if (Tazzo* map = find<Tazzo>()) map->showEntryChapter();
  ++economy.powerClickLevel.at(idd);
  playEffect(snd_ArtButton);
  playEffect(snd_Buying);
  Saving(world());
  scr_tazzoAnal(world(), "Gold/Sec Increased " + std::to_string(secInc()), "at lv_Passed ",
                controller().lv_passed);
}

void autoPower::takeForFree() {
  scr_tazzoAnal(world(), "First CPS Upgrade", "at lv", controller().idd);
  // Gives the first row a real price, 15 in group 1, so that its next purchase is paid for.
  olderEconomyOf(world()).autoPrice1[0][1] = 15;
  controller().FreeClick = false;
  arrow.destroy();
}

void autoPower::payAndRaisePrice() {
  OlderEconomy& economy = olderEconomyOf(world());
  // Paid before the raise, because price() reads the same entry that is changed below.
  economy.Dillions.take(price());
  DigitGroups& next = economy.autoPrice1.at(idd - 1);
  // Raises the full stored price, with the groups that shownPart() leaves out: 15 becomes 19.5 and
  // rounds to 20, and 20 becomes 26. carry() comes last, since a group can outgrow its size here.
  for (double& group : next.groups) group = roundHalfAway(group * 1.3);
  next.carry();
}

void goldPowerIAP::create() {
  setUpRow(kPowerClickY - 100,
           {.picture = spr_buttonGold, .size = {210, 84}, .label = std::string(kPriceLabel)});
  // One step in front of the other rows. It has to follow setUpRow(), which sets the depth.
  --depth;
}

// Takes no gold and asks for no affordable price; the upgrade is granted through the shop's
// MoneyMaker.
void goldPowerIAP::activate() { find<MoneyMaker>()->grant(BuyId::PowerClick); }

void goldPowerIAP::draw(Canvas& canvas) const {
  draw_outline(canvas, {x - 120, y - 8}, "One more Power Click", {.font = font25, .align = Align::Right});
  Button::draw(canvas);
}

void ClickerArrow::create() {
  BobbingArrow::create();
  depth = kRowDepth - Depth::kControlsAhead;
  // Set before bobAround(), whose place for the arrow is worked out from the scaled sprite.
  scale = 0.5;
  bobAround({560, middle + scale.x * sprite->bounds.right}, Pointing::Up);
}

}  // namespace pb
