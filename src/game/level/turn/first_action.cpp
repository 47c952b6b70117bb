#include "game/level/turn/first_action.h"

#include "game/level/level.h"
#include "game/level/links.h"

namespace pb {
namespace {

void chargeBroughtBoosters(Controller& player) {
  if (std::exchange(player.Booster1_Activated, false)) --player.IAP1_Amount;
  if (std::exchange(player.Booster2_Activated, false)) --player.IAP2_Amount;
  if (std::exchange(player.Booster3_Activated, false)) --player.IAP3_Amount;
}

/// The attempt counts as failed from the start, so that closing the game does not save the level's stars.
void scr_preLosing(Controller& player) {
  if (!player.lvPassDetermined[player.idd]) ++player.lvPassingAttempts[player.idd];
}

}  // namespace

void scr_firstToutch(World& world, PlayerAction action) {
  LevelBase& level = levelOf(world);
  if (!std::exchange(level.firstToutch, true)) {
    chargeBroughtBoosters(controllerOf(world));
    scr_preLosing(controllerOf(world));
    scr_infiniteLevelsSave(world);  // Which saves the stocks too.
  }
  if (action != PlayerAction::Move) return;
  if (level.Moves > 0) --level.Moves;
  links::countMoveForGoalsHint(world);
}

bool scr_preLoseRestore(World& world) {
  Controller& player = controllerOf(world);
  const bool firstWin = !std::exchange(player.lvPassDetermined[player.idd], true);
  // A streak bonus can win a level before the player has made an attempt to take back.
  if (int& attempts = player.lvPassingAttempts[player.idd]; firstWin && attempts > 0) --attempts;
  Saving(world);
  return firstWin;
}

}  // namespace pb
