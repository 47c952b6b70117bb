/*
 * Connects the play code with offers, hints and the older booster combinations, mostly by creating
 * or destroying objects in the world.
 */
#include "game/level_screens/older/banners.h"
#include "game/level_screens/tutorials/power_up_tutorial.h"
#include "game/map/offers/not_enough_gold.h"
#include "game/map/offers/pack_offers.h"
#include "game/play/boosters/older/cake_combination.h"
#include "game/play/boosters/older/pairing.h"
#include "game/play/links.h"

namespace pb::links {

void offerGoldForBet(World& world, Vec2 at) { world.create<LifesTem>(at); }

void offerPowerUp(World& world, Reward powerUp, Vec2 at) { world.create<playTazzoTem>(at, powerUp); }

// The arrow is an object of its own and has to be named too, or it would outlive the tutorial.
void removePowerUpTutorial(World& world) { world.destroyAll<IAPTutorials, IAPTutorialArrow>(); }

void removeGoalsHint(World& world) { world.destroyAll<tutorialGoalsShow>(); }

bool combineWithNeighbour(BoardBooster& tapped) { return startCombination(tapped); }

void launchPartnerFlier(BoardBooster& partner) {
  // The flier is given the partner's position, sprite and BCDir as they are at this call.
  partner.instance_create<boosterConnection>(partner.position(), partner.sprite, partner.BCDir);
}

void countOffCombinationBooster(World& world) {
  // Without a combination under way there is nothing to count off.
  if (auto* combination = world.find<cakePresent>()) --combination->BoostersIGave;
}

}  // namespace pb::links
