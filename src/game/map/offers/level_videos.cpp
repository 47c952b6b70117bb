/*
 * Runs the two video offers that follow a lost level: more moves on the lose panel, and a restart
 * with a booster on the retry panel. The first closes its panel and leaves a separate show on the
 * screen, which hands the moves to the level when it has faded. The second settles the price and
 * the booster at once and then sends the retry panel off to the play room. Both save the game
 * after their changes.
 */
#include "game/map/offers/level_videos.h"

#include "art/fonts.h"
#include "art/shop.h"
#include "art/ui.h"
#include "game/level/level.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/level_screens/lose/retry_panel.h"
#include "game/level_screens/menu/quit_dialog.h"
#include "game/map/level_popup/booster_toggles.h"
#include "game/map/offers/sparkle.h"
#include "game/map/shop/gold_shop.h"
#include "game/state/analytics.h"
#include "game/state/gold.h"
#include "game/state/rewards.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr Vec2 kShowPlace{360, 500};

}  // namespace

void continuePlayAd::create() {
  moveTo({540, 895});
  setUpOffer("Watch");
}

// The lose panel's offer takes no press while the quit dialog or the gold shop is open.
bool continuePlayAd::accepts() const { return !exists<EndGameAsk, GoldShop>(); }

void continuePlayAd::grant() {
  reportWatched();
  playEffect(snd_Buying);
  // MovesShow leaves out the first move, so 4 stands for the five on the picture.
  instance_create<showMoves>(position()).MovesShow = 4;
  scr_videoLoad(world());
  scr_tazzoAnal(world(), "WATCHED:Bonus Moves AD", "at LV: ", controller().idd);
  if (auto* panel = find<Level_Result_BoxLose>()) panel->close();
  Saving(world());
}

void continuePlayAd::draw(Canvas& canvas) const {
  glow.draw(canvas, {x, y - 180}, 250);
  canvas.sprite(spr_fiveMoves, {x, y - 180});
  VideoOffer::draw(canvas);
}

void showMoves::create() {
  depth = -100;
  sparkleTimer.set(2);
  // Taps count from step 20 on, so that a stray early one does not cut the show short. With no tap
  // it starts to fade at step 90.
  tapTimer.set(20);
  fadeTimer.set(90);
}

void showMoves::sparkle() { sparkleTimer.set(sparkleAround(*this, kShowPlace)); }

void showMoves::step() {
  glow.advance();
  if (Fading) alpha -= 0.1;
  // The moves are handed over when alpha falls below zero, about eleven steps after a fade from 1
  // begins. The destroy() that follows keeps this from happening twice; with no level to be found
  // the show just ends.
  if (alpha >= 0) return;
  if (auto* level = find<LevelBase>()) level->regainMoves(MovesShow);
  destroy();
}

void showMoves::draw(Canvas& canvas) const {
  // Everything is drawn through this one canvas, so that the dark, the glow and the panel fade
  // together.
  Canvas fading = canvas.zoomed({}, 1, alpha);
  darken(fading, {.black = 0.6});
  glow.drawPair(fading, kShowPlace, 760, 0.5);
  drawPlumPanel(fading, Rect::around(kShowPlace + Vec2{0, 34}, 380, 400));
  fading.sprite(spr_fiveMoves, kShowPlace, {.scale = 1.6});
  draw_outline(fading, kShowPlace + Vec2{0, 156}, "Moves", {.font = font45});
}

void retryPlayAd::create() {
  moveTo({505, 805});
  setUpOffer("");
  iconTimer.set(30);
}

void retryPlayAd::showNextBooster() {
  // Wraps at the end of the list, so the index stays valid for drawFace().
  boosterChoose = (boosterChoose + 1) % std::ssize(kPreLevelBoosters);
  iconTimer.set(45);
}

bool retryPlayAd::accepts() const {
  const auto* panel = find<LevelRetry>();
  return panel && panel->takesPresses();
}

void retryPlayAd::grant() {
  const MoneyAmount cost{controller().BasicLevelCost};
  // Charges the level's basic cost or, if the player has less, all that is left. At a cost of 500
  // a player with 300 pays 300, so a lack of gold does not stop the retry.
  scr_buttonPrice(world(), controller().Money.covers(cost) ? cost : controller().Money);
  reportWatched();
  // Stored before the panel leaves for the play room, so that the booster is in place when the
  // level starts.
  controller().prePlayBoosterCarry = kPreLevelBoosters[random().halfWeight(2)];
  activateTickedBoosters(world());

  playEffect(snd_Buying);
  playEffect(snd_ArtButton);
  if (auto* panel = find<LevelRetry>()) panel->leaveFor(Room::Play);
  scr_tazzoAnal(world(), "WATCHED:Retry with BOOSTER AD", "at LV: ", controller().idd);
  scr_videoLoad(world());
  Saving(world());
  destroy();
}

void retryPlayAd::drawFace(Canvas& canvas) const {
  drawIcon(canvas, spr_iconVideo, {x - 80, y - 5}, 62);
  drawIcon(canvas, spr_iconRetry, {x - 10, y - 5}, 70);
  canvas.sprite(spr_softGlow, {x + 74, y - 5}, {.scale = 0.55, .tint = kYellow});
  drawIcon(canvas, iconOf(kPreLevelBoosters[boosterChoose]), {x + 74, y - 5}, 84);
}

}  // namespace pb
