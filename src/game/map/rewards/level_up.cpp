/*
 * Takes the level-up from banner to closing. A subclass decides when the balls are dealt; the
 * picked ball reports its gold to ballPicked(), and a timer then brings either a plain "Claim" or
 * a video offer followed by "Skip". Every route ends in onClose(), which reports the outcome,
 * saves and lets the queue's close protocol run.
 */
#include "game/map/rewards/level_up.h"

#include "art/fonts.h"
#include "art/map.h"
#include "art/ui.h"
#include "game/level_screens/gold/map_coin.h"
#include "game/map/queue/popup_queue.h"
#include "game/map/rewards/disco_ball.h"
#include "game/map/rewards/firework.h"
#include "game/map/screen/map_screen.h"
#include "game/state/analytics.h"
#include "game/state/gold.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kDepth = -250;
constexpr double kVideoFactor = 9;
constexpr int kCoins = 15;

}  // namespace

void LevelUpPopUp::create() {
  depth = kDepth;
  moveTo({360, 415});
  // Asked once, at the opening, so the choice between "Claim" and the offer does not change while
  // the player picks.
  PrePlayAdShow = canOfferVideo(world());
  emit(Layer::PlaySystemQ, fx().miniYellowScreenP, kScreenCentre);
  setScreenState(world(), ScreenState::Busy);
  launchFireWorks(world());
  starTimer.set(30);
}

void LevelUpPopUp::step() {
  rays.advance();
  if (popIn.advance()) onPoppedIn();
}

void LevelUpPopUp::dealBalls() {
  // A second deal starts afresh, so an offer made under the first set does not count as ignored in
  // the report.
  videoOffered = false;
  for (const int place : {1, 2, 3}) addControl<DiscoBall>({}, place);
}

void LevelUpPopUp::ballPicked(double gold) {
  // The ball has already paid its own gold, so nine times more makes ten: 60,000 paid leaves
  // 540,000 for the video, 600,000 in all.
  GoldThatGotTransfered = kVideoFactor * gold;
  // Later than the 30 that the balls wait for their reveal, so the amounts show before the buttons
  // come.
  buttonsTimer.set(40);
}

void LevelUpPopUp::addButtons() {
  if (!PrePlayAdShow) {
    addClosingButton<levelUpButton>({x, 955 + ExtraY});
    return;
  }
  videoOffered = true;
  addOffers();
  // The offer refuses presses until a levelUpButton exists, so this delay holds back both choices.
  skipTimer.set(30);
}

void LevelUpPopUp::addOffers() { addControl<DoubleLevelAd>({x, 1005 + ExtraY}, GoldThatGotTransfered); }

void LevelUpPopUp::addSkip() {
  addControl<levelUpButton>({x, 1125 + ExtraY}, levelUpButton::Wording::Skip).action = [this] { close(); };
}

void LevelUpPopUp::onClose() {
  for (int coin = 0; coin < kCoins; ++coin) instance_create<GoldFollow>(position());
  reportOutcome();
  if (WatchedAnAd) scr_videoLoad(world());
  playEffect(snd_ComeOut2);
  Saving(world());
  runCloseProtocol(world());
  destroy();
}

void LevelUpPopUp::reportOutcome() const {
  const int level = controller().idd;
  // The watched case comes first, as videoOffered is true then as well and would report an ignored
  // offer.
  if (WatchedAnAd) return scr_tazzoAnal(world(), "WATCHED:Lv Up AD(Twice)", "at LV: ", level);
  scr_tazzoAnal(world(), videoOffered ? "Ad Ignore: Level up" : "Level up Reward(Offline)", "at lv", level);
}

void LevelUpPopUp::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.75, .vignette = 0.9});
  Canvas banner = canvas.zoomed(position(), popIn.Size);
  rays.draw(banner, {x, y - 50}, 720, 0.4);
  banner.sprite(spr_levelUp, position());
  draw_outline(banner, {x, y - 46}, std::to_string(controller().Level), {.font = font60, .maxWidth = 130});
  // Drawn on the unzoomed canvas, so the caption appears at full size when the banner has nearly
  // grown.
  if (popIn.Size > 0.9) draw_outline(canvas, {x, y + 225}, "Choose your reward", {.font = font37});
}

void levelUpButton::create() {
  const bool skip = wording == Wording::Skip;
  setUp({.picture = skip ? spr_buttonGrey : spr_buttonGreen,
         .size = skip ? Vec2{200, 84} : Vec2{240, 96},
         .label = skip ? "Skip" : "Claim"});
}

void levelUpButton::release() {
  playEffect(snd_ArtButton);
  activate();
}

void DoubleLevelAd::create() { setUpOffer("Gold x10", {310, 112}); }

void DoubleLevelAd::grant() {
  scr_addMoney(world(), {Gold});
  refreshMapGold(world());
  reportWatched();
  if (LevelUpPopUp* popUp = find<LevelUpPopUp>()) {
    // Set before close(), since onClose() reads it to choose the report and to load the next
    // video.
    popUp->WatchedAnAd = true;
    popUp->close();
  }
}

}  // namespace pb
