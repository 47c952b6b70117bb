/*
 * Sells five more moves from the lose panel and puts the boosters that come with them on the
 * board. The tier is kept in the level's ContinueButtonBoosters, so it outlasts the button and
 * carries over to the next loss. onShown fits it to the board and sets the price, and activate
 * takes the diamonds, raises the tier and closes the panel. A separate BonusBoosterArt then places
 * the boosters on its own timer.
 */
#include "game/level_screens/lose/continue_offer.h"

#include "art/fonts.h"
#include "art/level_screens.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/level/hits/targets.h"
#include "game/level/level.h"
#include "game/level/pieces/booster.h"
#include "game/level/pieces/candy.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/analytics.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

/// A tier's goods are the five moves and one booster for each tier before it.
struct Tier {
  int fullPrice;
  int salePrice;
  double goodsSize;
  std::array<Vec2, 4> places;  ///< Of the moves, the rocket, the bomb and the cake, from the button.
};

// Tier 1 fills one place and leaves three at zero; draw stops after as many goods as the tier's
// number, so it never reaches those.
constexpr std::array<Tier, 4> kTiers{{
    {9, 6, 160, {{{0, -180}}}},
    {19, 13, 130, {{{68, -180}, {-68, -180}}}},
    {29, 19, 112, {{{62, -132}, {-62, -132}, {0, -246}}}},
    {39, 27, 112, {{{62, -132}, {-62, -132}, {62, -246}, {-62, -246}}}},
}};
constexpr std::array kGoods{&spr_fiveMoves, &spr_iconRocket, &spr_iconBomb, &spr_iconCake};
constexpr std::array kBoosters{BoosterKind::Rocket, BoosterKind::Bomb, BoosterKind::Cake};

/// With fewer candies than this, drawing cells at random could take too long.
constexpr int kCandiesForRandomPlace = 15;

// Tiers count from 1, so tier 1 reads entry 0. `at` throws for a tier of 0 or 5.
const Tier& termsOf(int tier) { return kTiers.at(static_cast<std::size_t>(tier - 1)); }

/// A donut that was replaced could never be brought down, and the level never won.
bool canCarryBooster(const blockPar* piece) {
  return piece && piece->idd != PieceKind::Booster && piece->idd != PieceKind::Donut;
}

}  // namespace

int& BuyExtraMoves::tier() const { return levelOf(world()).ContinueButtonBoosters; }

void BuyExtraMoves::create() { setUp({.picture = spr_buttonGreen, .size = {280, 104}, .hiddenFor = 2}); }

void BuyExtraMoves::onShown() {
  // A booster replaces a piece, so tier 4 over a board with two candies drops to 3: the moves and
  // two boosters. The lower tier is stored in the level.
  tier() = std::min(tier(), 1 + all<colorParent>().count());
  const Tier& terms = termsOf(tier());
  // At tier 1, 7 diamonds fall short of 9, so the price becomes 6. With 5 it is 6 as well, and a
  // press opens the shop.
  SaleId = controller().Diamonds < terms.fullPrice;
  price = SaleId ? terms.salePrice : terms.fullPrice;
}

bool BuyExtraMoves::accepts() const { return losePanelIsUncovered(world()); }

void BuyExtraMoves::activate() {
  if (controller().Diamonds < price) {
    instance_create<GoldShop>(position());
    playEffect(snd_Deny);
    return;
  }
  // Comes before the tier goes up, because the count belongs to the tier being paid for: tier 3
  // brings two, a rocket and a bomb.
  if (tier() > 1) instance_create<BonusBoosterArt>({}, tier() - 1);
  scr_tazzoAnal(world(), "BOUGHT moves with Diamonds", "Lv Start:", controller().idd);
  tier() = std::min(tier() + 1, static_cast<int>(kTiers.size()));
  controller().Diamonds -= price;
  levelOf(world()).regainMoves(4);
  playEffect(snd_Buying);
  if (auto* panel = find<Level_Result_BoxLose>()) panel->close();
}

void BuyExtraMoves::draw(Canvas& canvas) const {
  const Tier& terms = termsOf(tier());
  const auto goods = static_cast<std::size_t>(tier());
  for (std::size_t good = 0; good < goods; ++good) {
    const double way = good == 1 || good == 2 ? -1 : 1;
    TurningRays{.angle = glow.angle * way}.draw(canvas, position() + terms.places[good],
                                                terms.goodsSize * 1.8);
  }
  for (std::size_t good = 0; good < goods; ++good) {
    drawIcon(canvas, *kGoods[good], position() + terms.places[good], terms.goodsSize);
  }
  Button::draw(canvas);
}

void BuyExtraMoves::drawFace(Canvas& canvas) const {
  draw_outline(canvas, {x - 68, y - 5}, "Buy", {.font = font32});
  drawIcon(canvas, spr_iconDiamond, {x + 12, y - 5}, 58);
  draw_outline(canvas, {x + 74, y - 5}, std::to_string(price), {.font = font32});
  if (!SaleId) return;
  const Vec2 badge{x + 152, y - 52};
  canvas.sprite(spr_continueSale, badge);
  draw_outline(canvas, badge, "-30%", {.font = font21});
}

void BonusBoosterArt::create() { passTimer.set(4); }

void BonusBoosterArt::placeNext() {
  blockPar* piece = findPlace();
  // A miss costs no booster: the same one is tried again a step later.
  if (!piece) return passTimer.set(1);
  placeBooster(*piece, kBoosters.at(static_cast<std::size_t>(placed)), Arming::BySelf);
  // Counted after placing, so `boosters` has to be 1 to 3; activate creates this only from tier 2
  // on.
  if (++placed == boosters) return destroy();
  passTimer.set(30);
}

blockPar* BonusBoosterArt::findPlace() const {
  // One random cell is tried per call, and it may be empty or hold a donut. Below 15 candies the
  // first fitting cell in grid order is taken instead.
  if (all<colorParent>().count() >= kCandiesForRandomPlace) {
    blockPar* piece = level().pieceAt(drawCell(random(), kLastGridIndex));
    return canCarryBooster(piece) ? piece : nullptr;
  }
  for (const Cell cell : kGridCells) {
    if (blockPar* piece = level().pieceAt(cell); canCarryBooster(piece)) return piece;
  }
  return nullptr;
}

}  // namespace pb
