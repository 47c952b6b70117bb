/*
 * Carries a prize ball from its pop-in to its payout. Timers start the pop, step() drives it, and
 * a press counts once the pop is over and while no ball has been picked. The picked ball pays and
 * saves at once, then finds its siblings through the world to shut them and time their reveal.
 */
#include "game/map/rewards/disco_ball.h"

#include "art/fonts.h"
#include "art/map.h"
#include "game/map/rewards/level_up.h"
#include "game/map/screen/map_screen.h"
#include "game/state/gold.h"
#include "game/state/text.h"
#include "sounds.h"

namespace pb {
namespace {

/// The sizes at which the pop turns: it grows past the first, shrinks past the second, and so on.
constexpr std::array kPopTurns{1.3, 1.0, 1.15, 1.0};
constexpr double kPopSpeed = 0.08;
constexpr double kSmallWinPercent = 60;

}  // namespace

void DiscoBall::create() {
  moveTo({200.0 * idd - 40, 750 + LevelUpPopUp::ExtraY});
  sprite = spr_discoBall;
  touchable = true;
  scale = 0;
  GoldSmallAmount = random().real(1.2, 1.3);
  GoldBigAmount = random().real(1.5, 2);
  popTimer.set(2 + 15 * idd);
}

void DiscoBall::startPopping() {
  playEffect(snd_Wind);
  popping = true;
}

void DiscoBall::step() {
  rays.advance();
  if (popping) popIn();
}

// The scale overshoots its turns in steps of 0.08: from 0 it climbs to 1.36, falls to 0.96, climbs
// to 1.20 and settles at 0.96. Phase is then 4, one past the array, so popping has to end before
// another step reads it.
void DiscoBall::popIn() {
  const bool growing = Phase % 2 == 0;
  scale = scale.x + (growing ? kPopSpeed : -kPopSpeed);
  if (growing ? scale.x > kPopTurns[Phase] : scale.x < kPopTurns[Phase]) ++Phase;
  canOpen = Phase == kPopTurns.size();
  popping = !canOpen;
}

void DiscoBall::press() {
  if (canOpen && Enable) pick();
}

void DiscoBall::pick() {
  scatter(Layer::PlaySystemQ, fx().yellowShinesP, position(), 50, 8);
  playEffect(snd_cardTurn);
  playEffect(snd_colorBlower);
  emit(Layer::PlaySystemQ, fx().miniYellowScreenP, kScreenCentre);
  ChosenBall = Open = true;
  sparkleTimer.set(10);

  // A draw of 75 wins big and one of 40 wins small; 50,000 gold at a factor of 1.7 pays 85,000.
  const bool wonBig = random().real(100) > kSmallWinPercent;
  Gold *= wonBig ? GoldBigAmount : GoldSmallAmount;
  scr_addMoney(world(), {Gold});
  refreshMapGold(world());
  // The game may well be closed before the pop-up is, during the video above all.
  Saving(world());

  planReveal(wonBig);
  if (LevelUpPopUp* popUp = find<LevelUpPopUp>()) popUp->ballPicked(Gold);
}

void DiscoBall::planReveal(bool wonBig) {
  // One of the other two places: from place 3, a draw of 1 gives 3 % 3 + 1 = 1 and a draw of 2
  // gives 2.
  const int runnerUp = (idd - 1 + random().whole(1, 2)) % 3 + 1;
  for (DiscoBall& ball : all<DiscoBall>()) {
    ball.Enable = false;
    if (ball.idd == runnerUp) ball.revealedFactor = wonBig ? ball.GoldSmallAmount : ball.GoldBigAmount;
    ball.revealTimer.set(30);
  }
}

void DiscoBall::reveal() {
  // The picked ball comes here too, but its factor is still 1, so the amount paid stays on show.
  Gold *= revealedFactor;
  Open = true;
}

void DiscoBall::sparkle() {
  scatter(Layer::PlaySystemQ, fx().yellowShinesP, position(), 50);
  sparkleTimer.set(fxRandom().real(25, 40));
}

void DiscoBall::draw(Canvas& canvas) const {
  if (ChosenBall) rays.draw(canvas, position(), 420, 0.425);
  Actor::draw(canvas);
  if (!Open) return;
  if (!ChosenBall) canvas.sprite(sprite, position(), {.scale = scale, .tint = kBlack, .alpha = 0.4});
  draw_outline_C(canvas, {x, y + 50}, withCommas(Gold), ChosenBall ? kYellow : kWhite,
                 {.font = font37, .maxWidth = 186});
}

}  // namespace pb
