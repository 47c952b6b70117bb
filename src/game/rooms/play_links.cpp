#include "game/level_screens/tutorials/power_up_tutorial.h"
#include "game/map/offers/not_enough_gold.h"
#include "game/map/offers/pack_offers.h"
#include "game/play/links.h"

namespace pb::links {

void offerGoldForBet(World& world, Vec2 at) { world.create<LifesTem>(at); }

void offerPowerUp(World& world, Reward powerUp, Vec2 at) { world.create<playTazzoTem>(at, powerUp); }

void removePowerUpTutorial(World& world) { world.destroyAll<IAPTutorials, IAPTutorialArrow>(); }

void removeGoalsHint(World&) {}

bool combineWithNeighbour(BoardBooster&) { return false; }

void launchPartnerFlier(BoardBooster&) {}

void countOffCombinationBooster(World&) {}

}  // namespace pb::links
