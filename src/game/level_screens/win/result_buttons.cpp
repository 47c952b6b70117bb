/*
 * Lines up the buttons at the foot of the result box and carries out their presses. accepts()
 * decides whether the row answers, by asking the box and looking for open pop-ups. Next also keeps
 * a saved count that decides when an ad is due, then tells the box to end, after which the row
 * accepts nothing more.
 */
#include "game/level_screens/win/result_buttons.h"

#include "art/level_screens.h"
#include "art/ui.h"
#include "game/level_screens/links.h"
#include "game/level_screens/win/rate_popup.h"
#include "game/level_screens/win/result_box.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/mini_sale.h"
#include "game/state/analytics.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kPlateSize{190, 104};
constexpr int kNextsPerInterstitial = 3;

}  // namespace

void ResultButton::join(double column, Style look) {
  look.hiddenFor = 2;
  look.pressed.scale = 0.9;
  setUp(std::move(look));
  depth = Depth::kResultBox - Depth::kControlsAhead;
  x = column;
  // Sets y at once, so that the button doesn't have to wait for its first step to reach the row.
  step();
}

// Looked up on each step, because tazzoRewards creates the sale a little after the buttons.
void ResultButton::step() { y = exists<miniSaleTem>() ? 1140 : 1090; }

bool ResultButton::accepts() const {
  const auto* box = find<Level_Result_Box>();
  return box && box->endingButtonCanPress && !exists<rateTem, GoldShop>();
}

void FacebookShare::create() { join(210, {.picture = spr_buttonBlue, .size = kPlateSize, .label = "Share"}); }

void FacebookShare::activate() {
  Device& device = world().services().device;
  device.openUrl(device.setting("share_url"));
  scr_tazzoAnal(world(), "Facebook Share", "FB Share", controller().idd);
}

void RateApp::create() { join(360, {.picture = spr_rateButton}); }

void RateApp::activate() {
  scr_tazzoAnal(world(), "App Rate(Small Button)", "Rate app(Small): lv", controller().idd);
  instance_create<rateTem>();
}

void RateApp::drawFace(Canvas& canvas) const { canvas.sprite(spr_rateBubble, {x, y + 52}); }

void nextButton::create() { join(510, {.picture = spr_buttonGreen, .size = kPlateSize, .label = "Next"}); }

void nextButton::activate() {
  // Used without a null check, relying on accepts() to refuse a press when there is no box.
  auto* box = find<Level_Result_Box>();
  if (!box->canPressGreenButton) return;
  playEffect(snd_ArtButton);
  offerInterstitial();
  box->end();

  std::string_view event = "End Screen Next Button(OFFline)";
  if (const std::optional<bool> golden = links::endingVideoIsGolden(world())) {
    event = *golden ? "Ad Ignore: (GOLD)Ending Screen" : "Ad Ignore: Ending Screen";
  }
  scr_tazzoAnal(world(), event, "at lv", controller().idd);
}

void nextButton::offerInterstitial() const {
  Controller& game = controller();
  // The count stops at 3 and returns to 0 only when an ad is shown. If ads are off or none is
  // ready on the third press, the next press tries again.
  if (game.IntAdsCooldown < kNextsPerInterstitial) {
    ++game.IntAdsCooldown;
    Saving(world());
  }
  if (!game.Ads_On || game.IntAdsCooldown < kNextsPerInterstitial) return;

  AdNetwork& ads = world().services().ads;
  if (ads.interstitialStatus() != AdNetwork::Status::Ready) return ads.loadInterstitial();
  game.IntAdsCooldown = 0;
  Saving(world());
  ads.showInterstitial();
  scr_tazzoAnal(world(), "Int Ad WATCGED", "Int Ad at Lv:", game.idd);
}

}  // namespace pb
