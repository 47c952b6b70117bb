#include "game/level/links.h"

namespace pb::links {

void createSlotMachine(World&) {}

void createPowerUpButtons(World&) {}

double betPayMultiplier(World&) { return 1; }

bool spinIsRunning(World&) { return false; }

void continueSpin(World&) {}

bool winningsWindowIsOpen(World&) { return false; }

void countPieceForWinnings(World&) {}

void paySpinWinnings(World&) {}

void startStreakBonus(World&) {}

boosterParent* createBooster(World&, BoosterKind, Vec2) { return nullptr; }

boosterParent* createMegaBooster(World&, BoosterKind, Vec2) { return nullptr; }

void throwSnowballAt(blockPar&, Vec2) {}

bool blastIsUnderWay(World&) { return false; }

bool powerUpTutorialIsOn(World&) { return false; }

void launchPowerUpAt(blockPar&) {}

void createLevelMenu(World&) {}

void createLevelGoldCounter(World&) {}

MoneyAmount* goldWonInLevel(World&) { return nullptr; }

void endComboIn(World&, int) {}

bool starMeterIsFull(World&) { return false; }

void dischargeStarMeter(World&) {}

void showPraiseBanner(World&) {}

void showSuccessBanner(World&) {}

void showLosingMessage(World&) {}

void openSpinTutorial(World&) {}

void openGoldTutorial(World&) {}

void openBetTutorial(World&) {}

void openDonutTutorial(World&) {}

void openPowerUpTutorial(World&) {}

bool donutTutorialIsOpen(World&) { return false; }

bool boardTutorialIsOpen(World&) { return false; }

void countMoveForGoalsHint(World&) {}

void createBoosterVideoButton(World&) {}

void recheckQuests(World&) {}

void wakeAutoPlayer(World&) {}

}  // namespace pb::links
