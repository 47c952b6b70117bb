/*
 * Carries out the level's requests to its screens, banners and tutorials. The functions create
 * objects in the world or look them up there, and keep no state of their own. Where a looked-up
 * object may be absent, its absence means there is nothing to do or report; dischargeStarMeter()
 * is the exception and needs its object.
 */
#include "game/level/links.h"
#include "game/level_screens/gold/gold_counter.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/level_screens/menu/level_menu.h"
#include "game/level_screens/older/banners.h"
#include "game/level_screens/older/board_tutorial.h"
#include "game/level_screens/older/scripted_boards.h"
#include "game/level_screens/praise/praise_banner.h"
#include "game/level_screens/tutorials/level_tutorials.h"
#include "game/level_screens/tutorials/power_up_tutorial.h"
#include "game/level_screens/win/success_banner.h"
#include "game/map/offers/booster_video.h"
#include "game/play/boosters/older/mega_boosters.h"
#include "game/tower/quests/quest_tracker.h"

namespace pb::links {

// Kinds other than Rocket and Bomb all end up as the disco booster, so a further kind needs its
// own line here.
boosterParent& createMegaBooster(World& world, BoosterKind kind, Vec2 at) {
  if (kind == BoosterKind::Rocket) return world.create<boosterMegaRocket>(at);
  if (kind == BoosterKind::Bomb) return world.create<boosterMegaBomb>(at);
  return world.create<boosterMegaDisco>(at);
}

void createLevelMenu(World& world) { world.create<Menu>(); }

void createLevelGoldCounter(World& world) { world.create<goldCollectDraw>(); }

// Points into the counter itself, so the result is good only while the counter lives. It is null
// when there is no counter.
MoneyAmount* goldWonInLevel(World& world) {
  auto* counter = world.find<goldCollectDraw>();
  return counter ? &counter->GoldShow : nullptr;
}

void endComboIn(World& world, int steps) {
  if (auto* counter = world.find<goldCollectDraw>()) counter->endComboIn(steps);
}

// A missing counter reads as not full, so a true answer also means that dischargeStarMeter() has a
// counter to work on.
bool starMeterIsFull(World& world) {
  const auto* counter = world.find<goldCollectDraw>();
  return counter && counter->starMeterIsFull();
}

// Call it only while a gold counter exists: the pointer is used untested.
void dischargeStarMeter(World& world) { world.find<goldCollectDraw>()->dischargeStarMeter(); }

void showPraiseBanner(World& world) { world.create<Licker>(); }

void showSuccessBanner(World& world) { world.create<successTem>(); }

void showLosingMessage(World& world) { world.create<losingMessage>(); }

void openSpinTutorial(World& world) { world.create<ButterflySwarmTutorial>(); }

void openGoldTutorial(World& world) { world.create<CrushGoldTut>(); }

void openBetTutorial(World& world) { world.create<BetTutorial>(); }

void openDonutTutorial(World& world) { world.create<DonutsTutorial>(); }

void openPowerUpTutorial(World& world) { world.create<IAPTutorials>(); }

bool levelTutorialIsOpen(World& world) { return world.exists<LevelTutorial>(); }

bool donutTutorialIsOpen(World& world) { return world.exists<DonutsTutorial>(); }

bool boardTutorialIsOpen(World& world) { return world.exists<newTutorials>(); }

void answerTutorialTap(World& world, Vec2 at) {
  // The tutorial art is dealt with on every such tap, whether or not a reminder follows.
  scr_byPassTutorialArt(world, TutorialEnd::Quietly);
  Controller& player = controllerOf(world);
  // The reminder comes only while the level's attempt count is exactly 1 and its result is not yet
  // marked as determined. With a count of 2 the tap brings none.
  if (player.lvPassingAttempts[player.idd] == 1 && !player.lvPassDetermined[player.idd]) {
    world.create<attemptReminder>(at);
  }
}

void showGoalsHint(World& world) { world.create<tutorialGoalsShow>(); }

void countMoveForGoalsHint(World& world) {
  // Counts down, not up; a move made without a hint on screen is not counted.
  if (auto* hint = world.find<tutorialGoalsShow>()) --hint->clicksGot;
}

void createBoosterVideoButton(World& world) { world.create<inGameBoosterAdButton>(); }

// The pb:: is needed to name the outer function and not this one, which shares its name.
void recheckQuests(World& world) { pb::recheckQuests(world); }

}  // namespace pb::links
