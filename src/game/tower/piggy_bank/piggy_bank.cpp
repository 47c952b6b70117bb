/*
 * Shows the collected diamonds on a map button and offers them for sale in a window. A press on
 * PiggyBank creates PiggyBankTem, whose onOpened adds a piggyBankButton for each of three offers,
 * and a press on one of those hands its offer to MoneyMaker. The map button copies the amount at
 * creation, whereas an offer works out its payout afresh at each draw.
 */
#include "game/tower/piggy_bank/piggy_bank.h"

#include "art/fonts.h"
#include "art/tower.h"
#include "art/ui.h"
#include "game/map/layout.h"
#include "game/map/shop/offer_grants.h"
#include "game/state/text.h"

namespace pb {
namespace {

/// By offer.
const SpriteId kPiggies[] = {spr_silverPiggyBank, spr_goldPiggyBank, spr_diamondPiggyBank};

}  // namespace

void drawBankLabel(Canvas& canvas, Vec2 centre, int diamonds, bool full) {
  canvas.sprite(spr_piggyBankTem, centre, {.frame = full ? 1 : 0});
  if (!full) draw_outline(canvas, centre + Vec2{18, 0}, std::to_string(diamonds), {.font = font25});
}

void PiggyBank::create() {
  setUpAt(MapLayout::kPiggyBankButton, spr_pinkPiggyBank, 0.8);
  myPrice = controller().PiggyBankDiamonds;
}

void PiggyBank::activate() { instance_create<PiggyBankTem>(); }

void PiggyBank::drawFace(Canvas& canvas) const {
  drawBankLabel(canvas, {x, y + 74}, myPrice, myPrice >= Controller::PiggyBankDiamondsLimit);
}

void PiggyBankTem::create() { present({360, 580}, {46, 200, 674, 966}, {642, 230}); }

void PiggyBankTem::onOpened() {
  for (const int idd : {1, 2, 3}) addControl<piggyBankButton>({}, idd);
}

void PiggyBankTem::drawContent(Canvas& canvas) const { drawHeading(canvas, spr_piggyBankTitle); }

void piggyBankButton::create() {
  // Offers 1, 2 and 3 sit at y 400, 610 and 820, whatever place onOpened gave them.
  moveTo({498, 400 + 210.0 * (idd - 1)});
  setUp({.picture = spr_buttonGreen, .size = {220, 100}, .label = std::string(kPriceLabel), .hiddenFor = 2});
}

int piggyBankButton::myPrice() const { return piggyBankPayout(controller(), idd); }

void piggyBankButton::activate() { find<MoneyMaker>()->grant(offerOf(BuyId::FirstPiggyBank, idd)); }

void piggyBankButton::draw(Canvas& canvas) const {
  drawInset(canvas, {88, y - 100, 632, y + 100});
  canvas.sprite(kPiggies[idd - 1], {200, y + 26}, {.scale = 0.8});
  drawBankLabel(canvas, {200, y - 62}, myPrice(), false);
  // The first offer has no sale badge; offers 2 and 3 use frames 0 and 1.
  if (idd > 1) canvas.sprite(spr_piggyBankSale, {330, y - 40}, {.frame = idd - 2});
  Button::draw(canvas);
}

}  // namespace pb
