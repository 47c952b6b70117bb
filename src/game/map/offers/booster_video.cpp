/*
 * Offers a random booster during a level in return for a video. The tab stays hidden until a video
 * can be offered; a press on it opens a window that holds the board, and the window's button marks
 * the window as watched and closes it. The closing hands the board back and, after a watched
 * video, creates the prize and removes the tab. The prize is an actor of its own, so it lives on
 * after the window and works through its timers.
 */
#include "game/map/offers/booster_video.h"

#include "art/fonts.h"
#include "art/shop.h"
#include "game/level/hits/targets.h"
#include "game/level/links.h"
#include "game/level/pieces/booster.h"
#include "game/level/turn/turn_machine.h"
#include "game/map/offers/sparkle.h"
#include "game/map/shop/hosts.h"
#include "game/play/power_ups/buttons.h"
#include "game/state/analytics.h"
#include "game/state/rewards.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kPrizes = 6;
// With six prizes a full round takes 270 steps. Step 100, for example, shows prize 100 / 45 = 2,
// counted from zero.
constexpr int kStepsPerPrize = 45;
constexpr Vec2 kShowPlace{360, 400};

}  // namespace

void PrizeCarousel::advance() {
  glow.advance();
  // The wrap keeps the quotient in draw() between 0 and 5, so rewardFromZero() gets no index past
  // the last prize.
  steps = (steps + 1) % (kPrizes * kStepsPerPrize);
}

void PrizeCarousel::draw(Canvas& canvas, Vec2 centre, double iconSize) const {
  glow.draw(canvas, centre, 1.8 * iconSize);
  drawIcon(canvas, iconOf(rewardFromZero(steps / kStepsPerPrize)), centre, iconSize);
}

void inGameBoosterAdButton::create() {
  depth = -21;
  moveTo({0, 870});
  setUp({.picture = spr_videoTab, .actsOnPress = true, .pressed = {.scale = 1}});
  visible = false;
  // The first look comes 45 steps after creation; until then the tab is hidden.
  videoTimer.set(45);
}

void inGameBoosterAdButton::lookForVideo() {
  visible = canOfferVideo(world());
  // Once a video is found the timer is not set again, so the tab stays. Otherwise a video is asked
  // for and the next look follows 300 steps later.
  if (visible) return;
  scr_videoLoad(world());
  videoTimer.set(300);
}

bool inGameBoosterAdButton::accepts() const {
  const auto* turn = find<TurnMachine>();
  // The board must be at rest, because the window this opens overwrites the turn state. Without a
  // turn machine the press is refused.
  return turn && turn->isWaiting() && turn->lickerisOff && !links::boardTutorialIsOpen(world());
}

void inGameBoosterAdButton::activate() {
  scr_tazzoAnal(world(), "Open Mini BoosterMenu", "at Lv", controller().idd);
  instance_create<inGameBoosterTem>();
}

void inGameBoosterAdButton::drawFace(Canvas& canvas) const {
  prizes.draw(canvas, position() + Vec2{115, 50}, 48);
}

void inGameBoosterTem::create() {
  depth = -155;
  moveTo({360, 424});
  closeButtonAt = {587, 143};
  setBoardState(world(), TurnState::Ad);
  disarmPowerUps(world());
  playEffect(snd_ComeIn2);
}

void inGameBoosterTem::step() {
  prizes.advance();
  PopWindow::step();
}

void inGameBoosterTem::onOpened() { addControl<InGameBoosterAd>({360, 700}); }

void inGameBoosterTem::onClosing() {
  // Comes before the early return, so that the board is handed back whether or not a video was
  // watched.
  setBoardState(world(), TurnState::Wait);
  if (!WatchedAd) return;
  instance_create<InGameBoosterReward>();
  destroyAll<inGameBoosterAdButton>();
}

void inGameBoosterTem::drawPicture(Canvas& canvas) const { drawPanel(canvas, {96, 116, 624, 804}); }

void inGameBoosterTem::drawContent(Canvas& canvas) const {
  drawTitle(canvas, {x, 126}, "Free Booster", 0.74);
  drawPlumPanel(canvas, Rect::around(position(), 428, 340));
  prizes.draw(canvas, position(), 170);
  canvas.text("Watch a video to win\na random booster!", {x, 214}, {.font = font25, .colour = kInk});
}

void InGameBoosterAd::create() {
  depth = -260;
  setUpOffer("Watch");
  style.actsOnPress = true;
}

void InGameBoosterAd::draw(Canvas& canvas) const {
  canvas.stretched(sprite, bounds().movedBy({-8, 8}), {.tint = kBlack, .alpha = 0.25});
  VideoOffer::draw(canvas);
}

void InGameBoosterAd::grant() {
  reportWatched();
  scr_videoLoad(world());
  for (inGameBoosterTem& window : all<inGameBoosterTem>()) {
    // Set before close(), because onClosing() reads it to decide on the prize.
    window.WatchedAd = true;
    window.close();
  }
}

void InGameBoosterReward::create() {
  depth = -100;
  visible = false;
  boosterID = rewardFromZero(random().whole(0, kPrizes - 1));
  // Prizes up to RainbowCake go on the board as pieces; the later ones are power-ups, which are
  // granted to the player and shown.
  if (boosterID <= Reward::RainbowCake) return placeTimer.set(2);
  // Granted before its show, which the player may not sit through.
  grantReward(controller(), boosterID);
  Saving(world());
  showTimer.set(2);
}

void InGameBoosterReward::placeOnBoard() {
  blockPar* candy = tryDrawCandy(world());
  // With no candy to be had it tries again a step later, staying invisible until one turns up. The
  // cast below needs Reward and BoosterKind to number these boosters alike.
  if (!candy) return placeTimer.set(1);
  placeBooster(*candy, static_cast<BoosterKind>(boosterID), Arming::ByHit);
  destroy();
}

void InGameBoosterReward::show() {
  visible = true;
  playEffect(snd_lvUp);
  sparkle();
  endTimer.set(90);
}

// Each burst returns the wait until the next, 15 to 30 steps, so the sparkle keeps itself going
// until endTimer destroys the actor.
void InGameBoosterReward::sparkle() { sparkleTimer.set(sparkleAround(*this, kShowPlace)); }

void InGameBoosterReward::draw(Canvas& canvas) const {
  darken(canvas, {.black = 0.7, .vignette = 0.7});
  glow.drawPair(canvas, kShowPlace, 520, 0.6);
  canvas.sprite(iconOf(boosterID), kShowPlace, {.scale = 1.25});
}

}  // namespace pb
