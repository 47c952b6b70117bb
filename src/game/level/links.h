#pragma once

#include "game/level/pieces/piece_kinds.h"
#include "game/state/money.h"

// What the board needs from the rest of the game. Defined in rooms/.

namespace pb {
class World;
class boosterParent;
}  // namespace pb

namespace pb::links {

/// Creates a `boosterMegaRocket`, `boosterMegaBomb` or `boosterMegaDisco`.
[[nodiscard]] boosterParent& createMegaBooster(World& world, BoosterKind kind, Vec2 at);

// The screens over a level.

/// Creates `Menu`.
void createLevelMenu(World& world);
/// Creates `goldCollectDraw`.
void createLevelGoldCounter(World& world);
/// `GoldShow` of `goldCollectDraw`; null without one.
[[nodiscard]] MoneyAmount* goldWonInLevel(World& world);
/// Has `goldCollectDraw` end the combo after that many steps.
void endComboIn(World& world, int steps);
/// True if `Lv1` of `goldCollectDraw` has reached `Lv1Max`.
[[nodiscard]] bool starMeterIsFull(World& world);
/// Has `goldCollectDraw` discharge its star meter.
void dischargeStarMeter(World& world);
/// Creates `Licker`.
void showPraiseBanner(World& world);
/// Creates `successTem`.
void showSuccessBanner(World& world);
/// Creates `losingMessage`.
void showLosingMessage(World& world);

// Tutorials.

/// Creates `ButterflySwarmTutorial`.
void openSpinTutorial(World& world);
/// Creates `CrushGoldTut`.
void openGoldTutorial(World& world);
/// Creates `BetTutorial`.
void openBetTutorial(World& world);
/// Creates `DonutsTutorial`.
void openDonutTutorial(World& world);
/// Creates `IAPTutorials`.
void openPowerUpTutorial(World& world);
/// True while the tutorial of the spin, the gold, the bet or the donuts exists.
[[nodiscard]] bool levelTutorialIsOpen(World& world);
/// True while a `DonutsTutorial` exists.
[[nodiscard]] bool donutTutorialIsOpen(World& world);
/// True while a `newTutorials` exists.
[[nodiscard]] bool boardTutorialIsOpen(World& world);
/// A piece that a scripted board singled out has been tapped: ends that board, and on a first attempt creates
/// `attemptReminder`.
void answerTutorialTap(World& world, Vec2 at);
/// Creates `tutorialGoalsShow`.
void showGoalsHint(World& world);
/// Lowers `clicksGot` of `tutorialGoalsShow`, if there is one.
void countMoveForGoalsHint(World& world);

// The rest.

/// Creates `inGameBoosterAdButton`.
void createBoosterVideoButton(World& world);
/// Has `QuestTracker` test both quests again, if there is one.
void recheckQuests(World& world);

}  // namespace pb::links
