#include "game/level/links.h"

namespace pb::links {

boosterParent* createMegaBooster(World&, BoosterKind, Vec2) { return nullptr; }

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
