/*
 * Settles a won level's stars, cherries and chips, then stages the result screen by timers. The
 * paying and saving happen in create(), before the first star flies. The star timer then launches
 * the stars one by one and, with the last, brings on the rewards panel and the buttons, which look
 * this box up for the multiplier and for whether they may act. end() shuts the buttons off and
 * leads to the fade.
 */
#include "game/level_screens/win/result_box.h"

#include "art/level_screens.h"
#include "game/level/turn/first_action.h"
#include "game/level/turn/turn_machine.h"
#include "game/level_screens/win/result_buttons.h"
#include "game/level_screens/win/result_star.h"
#include "game/level_screens/win/rewards_panel.h"
#include "game/state/analytics.h"
#include "game/state/fade.h"
#include "game/tower/piggy_bank/result_piggy_bank.h"
#include "game/tower/quests/quest_tracker.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kButterflies = 40;
constexpr int kFirstCherryLevel = 5;

bool quest2IsRunning(const Controller& game) {
  return game.idd >= Controller::QuestsLvGet && game.LvsPassedInARow < Controller::Quest2LvMax;
}

void payCherries(Controller& game, int count) {
  game.Cherries += count;
  game.CherryHold += count;
}

void payChips(Controller& game, int count) {
  game.Chips += count;
  game.ChipHold += count;
}

}  // namespace

// Takes failures, not attempts: 0 gives 3, 1 gives 2, and 2 or more give 1.
int starsForAttempts(int failedAttempts) { return std::clamp(3 - failedAttempts, 1, 3); }

void Level_Result_Box::create() {
  moveTo({0, -110});
  depth = Depth::kResultBox;
  firstTimePassedThisLevel = scr_preLoseRestore(world());
  turnOf(world()).skipTimeOut = true;
  scr_tazzoAnal(world(), "Not Skipped", "NotSkip, LV:", controller().idd);
  sparkleTimer.set(1);
  starTimer.set(10);
  playEffect(snd_Wind);
  payStars();
  Saving(world());
}

void Level_Result_Box::payStars() {
  Controller& game = controller();
  if (game.lv_passed >= Controller::firstTryLv) {
    starsGet = starsForAttempts(game.lvPassingAttempts[game.idd]);
    // The win is counted before countQuest2Down() runs, so a win that brings the row to
    // Quest2LvMax ends the quest's running state and the countdown can't wipe it.
    if (starsGet == 3 && quest2IsRunning(game)) {
      ++game.LvsPassedInARow;
      recheckQuests(world());
    }
    payCherries(game, starsGet);
    payChips(game, starsGet);
    countQuest2Down();
  } else {
    if (game.lv_passed >= 2) payChips(game, 1);
    if (game.lv_passed >= kFirstCherryLevel) payCherries(game, 1);
  }
  // Must come before the next line overwrites the old count. A level that had 1 star and now earns
  // 3 gives 2 here, while the chest gets all 3.
  game.holdingStars = starsGet - game.LvStars[game.idd];
  game.LvStars[game.idd] = starsGet;
  game.starChest_Amount += starsGet;
}

void Level_Result_Box::countQuest2Down() {
  Controller& game = controller();
  // The countdown moves only while the quest runs. When it reaches zero, the quest's fields go
  // back to the values of a new Progress.
  if (!quest2IsRunning(game) || --game.Quest2End > 0) return;
  const Progress fresh;
  game.Quest2Lv = fresh.Quest2Lv;
  game.Quest2Reward = fresh.Quest2Reward;
  game.Quest2RewardAmount = fresh.Quest2RewardAmount;
  game.LvsPassedInARow = fresh.LvsPassedInARow;
  game.Quest2End = fresh.Quest2End;
  game.Quest2Phase = fresh.Quest2Phase;
}

void Level_Result_Box::step() {
  if (drop.Elavate(y, 65)) butterflyTimer.set(5);
}

void Level_Result_Box::shootStar() {
  if (controller().lv_passed <= Controller::firstTryLv) return showRewards();
  instance_create<StarBig>({}, ++StarShot);
  // Three stars leave at steps 10, 32 and 54, and the rewards come on with the last launch, not
  // its landing.
  if (StarShot < starsGet) return starTimer.set(22);
  showRewards();
}

void Level_Result_Box::showRewards() {
  const Controller& game = controller();
  instance_create<tazzoRewards>({}, firstTimePassedThisLevel);
  // tazzoRewards::create() fills the bank on this same test, so the two must agree. Next stays
  // blocked while the bank is on its way.
  if (game.lv_passed > Controller::PiggyBankLvGet) {
    piggyBankTimer.set(15);
  } else {
    canPressGreenButton = true;
  }
  if (game.idd >= Controller::RatingIsAvailable && !game.RatedTheApp) instance_create<RateApp>();
  instance_create<nextButton>();
  instance_create<FacebookShare>();
}

void Level_Result_Box::bringPiggyBank() { instance_create<inGamePiggyBank>(); }

void Level_Result_Box::sparkle() {
  constexpr Rect kSky{50, 350, 1030, 1050};
  scatter(Layer::PlaySystemQ, fx().endingStarP, kSky);
  scatter(Layer::PlaySystemQ, fx().endingStarP2, kSky, 2);
  sparkleTimer.set(fxRandom().real(20, 40));
}

void Level_Result_Box::releaseButterfly() {
  emit(Layer::PlaySystemQ, fx().ButterFly1, {200.0 + 10 * ButterFliesX, 767});
  // The count starts at 1, so 40 are released, from x 210 to x 600, one step and ten pixels apart.
  if (++ButterFliesX <= kButterflies) butterflyTimer.set(1);
}

void Level_Result_Box::end() {
  endingButtonCanPress = false;
  leaveTimer.set(TimeToTransition);
}

void Level_Result_Box::leave() {
  if (!exists<Transicion>()) instance_create<Transicion>();
  Saving(world());
}

void Level_Result_Box::draw(Canvas& canvas) const {
  darken(canvas, {.vignette = 0.7});
  drawPanel(canvas, Rect{8, 85, 712, 1175}.movedBy(position()));
  // The rewards panel covers the cup, but a level won before has none. The first levels have no sale below
  // it.
  const bool hasSale = controller().idd >= Controller::firstTryLv;
  canvas.sprite(spr_resultCup, position() + Vec2{360, hasSale ? 458.0 : 560.0},
                {.scale = hasSale ? 1 : 1.18});
  canvas.sprite(spr_resultTitle, position() + Vec2{360, 85});
}

}  // namespace pb
