#pragma once

#include "game/state/progress.h"
#include "runtime/geometry.h"

// What the slot machine, the boosters and the power-ups need from the rest of the game. Defined in rooms/.

namespace pb {
class BoardBooster;
class World;
}  // namespace pb

namespace pb::links {

/// Creates `LifesTem`.
void offerGoldForBet(World& world, Vec2 at);
/// Creates the `playTazzoTem` of that power-up.
void offerPowerUp(World& world, Reward powerUp, Vec2 at);
/// Removes every `IAPTutorials` and `IAPTutorialArrow`.
void removePowerUpTutorial(World& world);
/// Removes every `tutorialGoalsShow`.
void removeGoalsHint(World& world);

/// Starts a combination of a tapped booster and one beside it. True if it found a partner.
[[nodiscard]] bool combineWithNeighbour(BoardBooster& tapped);
/// Creates a `boosterConnection` at the booster, with its picture and its `BCDir`.
void launchPartnerFlier(BoardBooster& partner);
/// Lowers `BoostersIGave` of `cakePresent`, if there is one.
void countOffCombinationBooster(World& world);

}  // namespace pb::links
