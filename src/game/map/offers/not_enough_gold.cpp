/*
 * Runs the window that opens when gold runs short. While open it keeps the board and the screen
 * busy, and it shows the countdown kept by the gold counter. Its two buttons do no paying or
 * opening themselves: they set a flag on the window and close it, and the closing acts on the
 * flags. The window also closes by itself once it is told that the countdown is over.
 */
#include "game/map/offers/not_enough_gold.h"

#include "art/fonts.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/level_screens/menu/quit_dialog.h"
#include "game/map/screen/screen.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/hosts.h"
#include "game/state/gold.h"
#include "game/state/links.h"
#include "game/state/refill_timer.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

// Just in front of the window, which lies at -255.
constexpr int kButtonDepth = -260;

// Pads seconds below ten: 4 minutes and 7 seconds give "4 : 07", and 15 seconds give "4 : 15".
// Minutes below zero show as 0.
std::string clockText(const Countdown& countdown) {
  return std::to_string(std::max(0, countdown.RM)) + (countdown.RS <= 9 ? " : 0" : " : ") +
         std::to_string(countdown.RS);
}

}  // namespace

void LifesTem::create() {
  depth = -255;
  moveTo({360, 424});
  closeButtonAt = {595, 143};
  // Asked once and kept, so that the buttons laid out in onOpened() do not change while the window
  // is open.
  PrePlayAdShow = canOfferVideo(world());
  find<GoldCounter>()->tickSoon();
  setBoardState(world(), TurnState::Busy);
  setScreenState(world(), ScreenState::Busy);
  playEffect(snd_ComeIn2);
}

void LifesTem::step() {
  PopWindow::step();
  // The flag is set from outside this class and noticed here at the next step.
  if (CountingIsOver) close();
}

void LifesTem::onOpened() {
  // The button moves left to x 215 to make room for the video offer, and stands in the middle at
  // 360 without it.
  addControl<BuyLifesButton>({PrePlayAdShow ? 215.0 : 360.0, 700}).action = [this] {
    OpenShop = true;
    close();
  };
  if (PrePlayAdShow) addControl<LifeAd>({505, 700});
}

void LifesTem::onClosing() {
  // Both holds are released whichever way the window closes, and before the shop can open below.
  releaseBoard(world(), TurnState::Busy);
  releaseScreen(world());
  // The gold is paid here and not in the video button, then shown and saved.
  if (WatchedAnAd) {
    scr_addMoney(world(), millions(1));
    playEffect(snd_Buying, 3);
    links::refreshGoldOnScreen(world());
    Saving(world());
  }
  if (OpenShop) instance_create<GoldShop>();
}

void LifesTem::drawPicture(Canvas& canvas) const { drawPanel(canvas, {44, 116, 676, 800}); }

void LifesTem::drawContent(Canvas& canvas) const {
  drawTitle(canvas, {x, 126}, "Not Enough Gold", 0.76);
  // With gold enough for the lowest bet no refill is on its way.
  if (controller().Money.covers({controller().BasicLevelCost})) {
    return canvas.sprite(spr_goldBag, {x, 355}, {.scale = 1.2});
  }
  canvas.sprite(spr_goldBag, {x, 300});
  drawInset(canvas, {150, 432, 570, 570});
  canvas.text("More free gold in", {x, 468}, {.font = font25, .colour = kInk});
  draw_outline(canvas, {x, 524}, clockText(*find<GoldCounter>()), {.font = font45});
}

void BuyLifesButton::create() {
  depth = kButtonDepth;
  setUp({.picture = spr_buttonGreen, .size = {250, 104}, .label = "Get Gold", .hiddenFor = 2});
}

void LifeAd::create() {
  depth = kButtonDepth;
  setUpOffer("Watch", {250, 104});
}

bool LifeAd::accepts() const { return !exists<EndGameAsk>(); }

void LifeAd::grant() {
  reportWatched();
  scr_videoLoad(world());
  for (LifesTem& window : all<LifesTem>()) {
    // Must be set before close(), since the closing pays by it.
    window.WatchedAnAd = true;
    window.close();
  }
}

void LifeAd::draw(Canvas& canvas) const {
  VideoOffer::draw(canvas);
  drawIcon(canvas, spr_iconCoin, {x - 84, y - 80}, 48);
  // The amount is written out by hand and has to match the millions(1) paid in
  // LifesTem::onClosing().
  canvas.text("+1 Million", {x + 22, y - 80}, {.font = font28, .colour = kInk});
}

}  // namespace pb
