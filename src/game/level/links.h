#pragma once

#include "game/level/pieces/piece_kinds.h"
#include "game/state/money.h"

// What the board needs from the rest of the game. Defined in rooms/.

namespace pb {
class World;
class blockPar;
class boosterParent;
}  // namespace pb

namespace pb::links {

// The slot machine, the boosters and the power-ups.

/// Creates `slotPlay`.
void createSlotMachine(World& world);
/// Creates `InGameIAP1`, `InGameIAP2` and `InGameIAP3`.
void createPowerUpButtons(World& world);
/// `PayMultiplier` of `slotPlay`; 1 without one.
[[nodiscard]] double betPayMultiplier(World& world);
/// True while a `playManager` exists.
[[nodiscard]] bool spinIsRunning(World& world);
/// Tells `playManager` that the board has settled.
void continueSpin(World& world);
/// True while a `miniWinningsScreen` exists.
[[nodiscard]] bool winningsWindowIsOpen(World& world);
/// Raises `MoneyVals` of `miniWinningsScreen`, if there is one.
void countPieceForWinnings(World& world);
/// Has `miniWinningsScreen` pay out, if there is one.
void paySpinWinnings(World& world);
/// Creates `StreakController`.
void startStreakBonus(World& world);

/// Creates a `boosterRocket`, `boosterBomb` or `boosterDisco`.
[[nodiscard]] boosterParent* createBooster(World& world, BoosterKind kind, Vec2 at);
/// Creates a `boosterMegaRocket`, `boosterMegaBomb` or `boosterMegaDisco`.
[[nodiscard]] boosterParent* createMegaBooster(World& world, BoosterKind kind, Vec2 at);
/// Creates a `snowBall` at `from` that flies at the piece, with the piece's `DoubleCakeExploding`.
void throwSnowballAt(blockPar& target, Vec2 from);
/// True while a cake's blast or a `snowBall` exists. The turn does not end before they do.
[[nodiscard]] bool blastIsUnderWay(World& world);

/// True if any power-up button has `TutorialOn`.
[[nodiscard]] bool powerUpTutorialIsOn(World& world);
/// Creates the `ElectricStrike`, `iceFireBall` or `goldenFlyManager` of each button with `aboutToRock`.
void launchPowerUpAt(blockPar& target);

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
/// True while a `DonutsTutorial` exists.
[[nodiscard]] bool donutTutorialIsOpen(World& world);
/// True while a `newTutorials` exists.
[[nodiscard]] bool boardTutorialIsOpen(World& world);
/// Lowers `clicksGot` of `tutorialGoalsShow`, if there is one.
void countMoveForGoalsHint(World& world);

// The rest.

/// Creates `inGameBoosterAdButton`.
void createBoosterVideoButton(World& world);
/// Has `QuestTracker` test both quests again, if there is one.
void recheckQuests(World& world);
/// Tells `autoBot` that it may move again, if there is one.
void wakeAutoPlayer(World& world);

}  // namespace pb::links
