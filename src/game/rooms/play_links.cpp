#include "game/play/links.h"

namespace pb::links {

void offerGoldForBet(World&, Vec2) {}

void offerPowerUp(World&, Reward, Vec2) {}

void removePowerUpTutorial(World&) {}

void removeGoalsHint(World&) {}

bool combineWithNeighbour(BoardBooster&) { return false; }

void launchPartnerFlier(BoardBooster&) {}

void countOffCombinationBooster(World&) {}

}  // namespace pb::links
