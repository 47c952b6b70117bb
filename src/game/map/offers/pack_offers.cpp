/*
 * Builds the offers that sell a booster or a power-up in three packs. The goods given to an offer
 * pick its title, icon, text and rows, with one table supplying both the text and the packs. A row
 * that is bought closes the open offers; one that the player cannot pay for also leads to the gold
 * shop. Booster offers work over the map or the retry panel and power-up offers over the board,
 * and each hands the board back on closing unless the shop has taken over.
 */
#include "game/map/offers/pack_offers.h"

#include "art/fonts.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/hosts.h"
#include "game/play/power_ups/buttons.h"
#include "game/play/streak/streak_gauge.h"
#include "game/state/rewards.h"
#include "sounds.h"

namespace pb {
namespace {

struct Terms {
  std::string_view effect;
  PackRow::Packs packs;
};

// Indexed by the value of Reward, so the order here must follow that enumeration. The goods are
// repeated inside each entry, where the rows read them.
constexpr std::array<Terms, 6> kTerms{{
    {"Clears an entire row/column", {Reward::ChocoRocket, {9, 24, 44}, " ChocoRocket"}},
    {"Clears the candies nearby", {Reward::HoneyBomb, {19, 49, 88}, " HoneyBomb"}},
    {"Removes a random color \n   from the board ", {Reward::RainbowCake, {9, 24, 44}, " RainbowCake"}},
    {"Removes 9 candies\nfrom the board", {Reward::ElectricStrike, {9, 24, 44}, " ElectricStrike"}},
    {"Removes 25 candies\nfrom the board", {Reward::FrostfireBolt, {29, 73, 128}, " FrostFire"}},
    {"Unleases a swarm\nof butterflies", {Reward::GoldenButterflies, {19, 49, 88}, " GoldFlies"}},
}};

// Valid just for the six rewards of the table; the index is not checked.
const Terms& termsOf(Reward goods) { return kTerms[static_cast<std::size_t>(goods)]; }

constexpr std::array<Vec2, 3> kBoosterRows{{{460, 449}, {460, 577}, {460, 706}}};
constexpr std::array<Vec2, 3> kPowerUpRows{{{450, 441}, {450, 571}, {450, 701}}};

// Reaches offers of both kinds through their common base, so a row need not know which window it
// stands in.
void closeOffers(World& world) {
  for (PackOffer& offer : world.all<PackOffer>()) offer.close();
}

}  // namespace

void PackOffer::create() {
  moveTo({360, 424});
  closeButtonAt = {595, 143};
  playEffect(snd_ComeIn2);
}

void PackOffer::drawPicture(Canvas& canvas) const {
  drawPanel(canvas, {88, 116, 632, 816});
  TurningRays{}.draw(canvas, {x, 236}, 210);
  drawIcon(canvas, iconOf(goods), {x, 236}, 124);
}

void PackOffer::drawContent(Canvas& canvas) const {
  drawTitle(canvas, {x, 126}, nameOf(goods), 0.76);
  canvas.text(termsOf(goods).effect, {x, 338}, {.font = font25, .colour = kInk, .maxWidth = 440});
}

void tazzoTem::create() {
  // The base comes first and the settings of this offer are added to it.
  PackOffer::create();
  depth = Depth::kOffer;
  setScreenState(world(), ScreenState::Busy);
  showStreakGauge(false);
}

// The gauge lies in front of every dark so that the streak lesson can lift it out of its own; under this
// offer it would shine through.
void tazzoTem::showStreakGauge(bool shown) {
  // Sets every gauge in the world, and does nothing where there is none.
  for (StreakTem& gauge : world().all<StreakTem>()) gauge.visible = shown;
}

void tazzoTem::onOpened() {
  // The goods stay the same through the loop, so one kind of row is added at three heights. A
  // Honey Bomb offer gets BuyIAP2 at 449, 577 and 706, with idd 1, 2 and 3. Goods that are not
  // pre-level boosters get no rows.
  for (int idd = 1; const Vec2 at : kBoosterRows) {
    if (goods == Reward::ChocoRocket) addControl<BuyIAP1>(at, idd);
    if (goods == Reward::HoneyBomb) addControl<BuyIAP2>(at, idd);
    if (goods == Reward::RainbowCake) addControl<BuyIAP3>(at, idd);
    ++idd;
  }
}

void tazzoTem::onClosing() {
  // Undoes the hiding done in create(), whatever happens to the board.
  showStreakGauge(true);
  // The board stays as it is while the shop is open or the end of a level is showing.
  if (!exists<GoldShop>() && !levelEndIsShowing(world())) releaseBoard(world(), TurnState::Shop);
}

void playTazzoTem::create() {
  PackOffer::create();
  depth = -55;
  setBoardState(world(), TurnState::Shop);
  // A power-up armed earlier must not stay armed behind the offer.
  disarmPowerUps(world());
}

void playTazzoTem::onOpened() {
  for (int idd = 1; const Vec2 at : kPowerUpRows) {
    if (goods == Reward::ElectricStrike) addControl<inGameBuyIAP1>(at, idd);
    if (goods == Reward::FrostfireBolt) addControl<inGameBuyIAP2>(at, idd);
    if (goods == Reward::GoldenButterflies) addControl<inGameBuyIAP3>(at, idd);
    ++idd;
  }
}

void playTazzoTem::onClosing() {
  // If the shop has been opened from a row, the board stays held for it.
  if (!exists<GoldShop>()) releaseBoard(world(), TurnState::Shop);
}

// The row copies nothing from the window: its packs come from the table, and idd tells which of
// the three it is.
BoosterPackRow::BoosterPackRow(Reward booster, int idd) : PackRow(termsOf(booster).packs, idd) {}

// A row under the open shop takes no press.
bool BoosterPackRow::accepts() const { return !exists<GoldShop>(); }

void BoosterPackRow::onBought() {
  closeOffers(world());
  // The row knows its booster from its own packs, so the toggle can be ticked after the offers
  // have been told to close.
  tickBoosterToggle(world(), packs.goods);
}

void BoosterPackRow::onShortOfDiamonds() {
  closeOffers(world());
  instance_create<GoldShop>();
}

PowerUpPackRow::PowerUpPackRow(Reward powerUp, int idd) : PackRow(termsOf(powerUp).packs, idd) {}

void PowerUpPackRow::create() {
  PackRow::create();
  // Set after the base create(), so that this depth is the one that stands.
  depth = -305;
}

bool PowerUpPackRow::accepts() const { return !exists<GoldShop>(); }

void PowerUpPackRow::activate() {
  // Checks once more at the moment of action, so that an activation arriving after the shop has
  // opened buys nothing.
  if (accepts()) PackRow::activate();
}

void PowerUpPackRow::onBought() { closeOffers(world()); }

void PowerUpPackRow::onShortOfDiamonds() {
  // The shop comes first, so that the closing offer leaves the board to it.
  instance_create<GoldShop>();
  closeOffers(world());
  Saving(world());
}

}  // namespace pb
