/*
 * Gives each turn state and level outcome its text, through one switch per enum. Neither switch
 * has a default, so a compiler that warns about unhandled enumerators can point to a value added
 * without a text. A value that matches no case ends in an empty view. The views refer to string
 * literals, so they stay valid for the whole run and need no owner.
 */
#include "game/level/turn/turn_state.h"

namespace pb {

// The texts can't be derived from the enumerators: PreRespawning only gains a space, but Cascade
// becomes "Cascade/Move Candies".
std::string_view textOf(TurnState state) {
  // clang-format off
  switch (state) {
    case TurnState::IAPsGive:           return "IAPs GIVE";
    case TurnState::MovingCandies:      return "Moving Candies";
    case TurnState::PreRespawning:      return "Pre Respawning";
    case TurnState::Respawning:         return "Respawning";
    case TurnState::TriggeredBoosters:  return "Triggered Boosters";
    case TurnState::Butterflies:        return "Butterflies";
    case TurnState::Cascade:            return "Cascade/Move Candies";
    case TurnState::CheckPlayManager:   return "Check play Manager";
    case TurnState::CheckWinnings:      return "Check Winnings";
    case TurnState::LookForWinLose:     return "Look for Win/Lose State";
    case TurnState::Won:                return "Won";
    case TurnState::Lost:               return "Lost";
    case TurnState::Wait:               return "Wait";
    case TurnState::StarExplode:        return "StarExplode";
    case TurnState::Play:               return "Play";
    case TurnState::HammerTime1:        return "Hammer Time1";
    case TurnState::HammerTime2:        return "Hammer Time2";
    case TurnState::HammerTime3:        return "Hammer Time3";
    case TurnState::Hammering:          return "Hammering";
    case TurnState::Exploding:          return "Exploding";
    case TurnState::Busy:               return "Busy";
    case TurnState::IAPTutorial:        return "IAP Tutorial";
    case TurnState::Menu:               return "Menu";
    case TurnState::Info:               return "Info";
    case TurnState::GameAsk:            return "Game ASk";
    case TurnState::GaveUp:             return "GaveUp";
    // Differs from the text of GaveUp just by a space and a capital, and equals that of
    // LevelOutcome::GaveUp, so a comparison has to be exact.
    case TurnState::RetryPanel:         return "Gave UP";
    case TurnState::Shop:               return "Shop";
    case TurnState::Ad:                 return "Ad";
    case TurnState::Reshuffle:          return "Reshufle";
    case TurnState::Respawn:            return "Respawn";
    case TurnState::Skipped:            return "Skipped";
    case TurnState::EndTheLevel:        return "End The Level";
    case TurnState::FinishedLevel:      return "Finished Level";
    case TurnState::DestroyCandies:     return "Destroy Candies";
  }
  // clang-format on
  return {};
}

// "Won", "Lost", "Skipped" and "Gave UP" are also texts of turn states, so a text alone does not
// tell which enum it came from.
std::string_view textOf(LevelOutcome outcome) {
  // clang-format off
  switch (outcome) {
    case LevelOutcome::Playing: return "Playing";
    case LevelOutcome::Won:     return "Won";
    case LevelOutcome::Lost:    return "Lost";
    case LevelOutcome::GaveUp:  return "Gave UP";
    case LevelOutcome::Skipped: return "Skipped";
    case LevelOutcome::Ended:   return "Ended";
  }
  // clang-format on
  return {};
}

}  // namespace pb
