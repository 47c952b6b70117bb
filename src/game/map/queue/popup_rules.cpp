/*
 * Holds the table by which the map's queue decides what to show and how. A rule pairs a test of
 * the player's progress, if it has one, with a function that shows the pop-up. Where there is a
 * test, showing also changes what it reads, by clearing a flag, advancing a stage or raising a
 * threshold, since the queue tests the rules again after a close. Templates make the rules that
 * differ only in flag, level and window or power-up.
 */
#include "game/map/queue/popup_rules.h"

#include <utility>

#include "game/map/chapters/chapter_label.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/rewards/chapter_completed.h"
#include "game/map/rewards/first_reward.h"
#include "game/map/rewards/free_power_up.h"
#include "game/map/rewards/level_up.h"
#include "game/map/screen/map_screen.h"
#include "game/map/shop/starter_pack.h"
#include "game/map/tutorials/map_tutorials.h"
#include "game/state/analytics.h"
#include "game/state/rewards.h"
#include "game/tower/piggy_bank/piggy_bank.h"
#include "game/tower/quests/quest_tracker.h"
#include "game/tower/tower_buttons.h"

namespace pb {
namespace {

constexpr int kFreePowerUps = 5;

/// A window that shows once, from a level on, while its saved flag is set.
template <class Tutorial, bool Progress::*pending, int fromLevel>
constexpr PopUpRule shownOnce(PopUp popUp) {
  // Flag and level are template arguments, so the lambdas capture nothing and convert to the plain
  // function pointers of PopUpRule.
  return {popUp, [](const Controller& game) { return game.*pending && game.lv_passed >= fromLevel; },
          [](Controller& game) {
            game.*pending = false;
            game.world().create<Tutorial>();
          }};
}

template <Reward powerUp, bool Progress::*pending, int fromLevel>
constexpr PopUpRule freePowerUp(PopUp popUp) {
  return {popUp, [](const Controller& game) { return game.*pending && game.lv_passed >= fromLevel; },
          [](Controller& game) {
            // The power-ups are granted here, before the window exists, so the grant does not
            // depend on how it is closed.
            grantReward(game, powerUp, kFreePowerUps);
            game.*pending = false;
            game.world().create<freeBoosters>({}, powerUp);
          }};
}

bool starterPackIsDue(const Controller& game) {
  return game.StarterPackOn == StarterPackStage::NotOffered && game.lv_passed >= game.StarterPackLvGet;
}

void showStarterPack(Controller& game) {
  game.StarterPackOn = StarterPackStage::Running;
  game.world().create<starterPackAccess>();
  game.world().create<starterPack>();
}

bool chapterIsCompleted(const Controller& game) { return game.lv_passed >= game.ChapterLvShow; }

void showChapterCompleted(Controller& game) {
  // Moves the threshold on by one chapter; left where it was, the test would hold again at the
  // next evaluation.
  game.ChapterLvShow += kLevelsPerChapter;
  game.world().create<chapterCompleted>();
}

bool piggyBankIsFull(const Controller& game) { return game.PiggyBankPopUp == FullBankNotice::Due; }

void showFullPiggyBank(Controller& game) {
  game.PiggyBankPopUp = FullBankNotice::Shown;
  game.world().create<PiggyBankTem>();
}

bool firstTryIsDue(const Controller& game) {
  return game.firstTryTutorial && game.lv_passed >= Controller::firstTryLv;
}

void showFirstTry(Controller& game) {
  scr_tazzoAnal(game.world(), "FirstAttemptTutprial", "Appeared:", game.lv_passed);
  game.world().create<firstTryTutorialTem>();
  game.firstTryTutorial = false;
}

void showFirstReward(Controller& game) {
  game.firstTazzoBonus = false;
  game.world().create<firstReward>();
}

bool levelUpIsDue(const Controller& game) {
  const Tazzo* map = game.world().find<Tazzo>();
  // Sparks still awaited by the map hold the level-up back, and without a map it is not due.
  return map && !map->awaitsSparks() && game.Xp >= game.maxXp;
}

void showLevelUp(Controller& game) {
  World& world = game.world();
  game.maxXp = world.random().halfWeight(25, 30);
  world.create<lvReward>();
  // Left-over experience starts the new level and is taken from the map at once, so it is not
  // counted twice: with 4 left over, Xp becomes 4 and XpLeftOvers 0.
  game.Xp = std::exchange(world.find<Tazzo>()->XpLeftOvers, 0);
  ++game.Level;
  recheckQuests(world);
}

void showTrioBoosters(Controller& game) {
  giveFirstBoosters(game.world());
  // Their tutorial is no pop-up, and would never hand the map back.
  runCloseProtocol(game.world());
}

// Each PopUp needs a rule here: showNext takes it out of the raised set first, and without a match
// it would open nothing and leave the map busy. A rule without a test is raised only through
// tazzoPop::raise. The order of display comes from the enum, not from this table.
constexpr PopUpRule kRules[] = {
    {PopUp::StarterPackOn, starterPackIsDue, showStarterPack},
    {PopUp::ChapterCompletedShow, chapterIsCompleted, showChapterCompleted},
    shownOnce<QuestTut, &Progress::QuestsTutorial, Controller::QuestsLvGet>(PopUp::QuestsTutorial),
    shownOnce<PiggyBankTutorialTem, &Progress::PiggyBankTutorial, Controller::PiggyBankLvGet>(
        PopUp::PiggyBankTutorial),
    {PopUp::PiggyBankPopUp, piggyBankIsFull, showFullPiggyBank},
    shownOnce<PassLvsTut, &Progress::PassLvsTutorial, 2>(PopUp::PassLvsTutorial),
    shownOnce<goodJobTem, &Progress::casinoTowerTutorial, towerButton::kOpensAt>(PopUp::goodJobTemTut),
    {PopUp::firstTryTutorial, firstTryIsDue, showFirstTry},
    {PopUp::firstRewardPop, nullptr, showFirstReward},
    shownOnce<CherryTutorial, &Progress::CherryTutorial1, 5>(PopUp::CherryTutorial1),
    {PopUp::LvUp, levelUpIsDue, showLevelUp},
    freePowerUp<Reward::ElectricStrike, &Progress::InGameBoosterFree1, Controller::IAP1_LvGet>(
        PopUp::Booster1Pop),
    freePowerUp<Reward::FrostfireBolt, &Progress::InGameBoosterFree2, Controller::IAP2_LvGet>(
        PopUp::Booster2Pop),
    freePowerUp<Reward::GoldenButterflies, &Progress::InGameBoosterFree3, Controller::IAP3_LvGet>(
        PopUp::Booster3Pop),
    {PopUp::TrioBoosters, nullptr, showTrioBoosters},
};

}  // namespace

std::span<const PopUpRule> popUpRules() { return kRules; }

}  // namespace pb
