#include "game/state/links.h"

namespace pb::links {

void createOfferGranter(World&) {}

void releaseLevelFrame(World&) {}

void refreshGoldOnScreen(World&) {}

void refreshTowerGold(World&) {}

bool notEnoughGoldWindowIsOpen(World&) { return false; }

void endGoldCountdownWindows(World&) {}

void leaveOneMove(World&) {}

void createTestModeMapButtons(World&) {}

void sparkleForTestMode(World&) {}

}  // namespace pb::links
