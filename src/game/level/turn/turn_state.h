#pragma once

#include <string_view>

namespace pb {

/// Who has the board. The player may act only in `Wait`; whoever takes the board from there gives it back.
enum class TurnState {
  // The turn machine's own.
  IAPsGive,  ///< The level is opening.
  MovingCandies,
  PreRespawning,
  Respawning,
  TriggeredBoosters,
  Butterflies,  ///< Parked until a swarm resumes the board.
  Cascade,
  CheckPlayManager,
  CheckWinnings,
  LookForWinLose,
  Won,
  Lost,
  Wait,
  StarExplode,

  // The slot machine, the power-ups and the boosters.
  Play,
  HammerTime1,  ///< A power-up is armed, and waits for a press on a piece.
  HammerTime2,
  HammerTime3,
  Hammering,
  Exploding,

  // Windows over the board.
  Busy,
  IAPTutorial,
  Menu,
  Info,
  GameAsk,
  GaveUp,      ///< The quit dialog is closing on "Give Up".
  RetryPanel,  ///< The level has been given up.
  Shop,
  Ad,

  // The older turn machine, its closing bonus and tap-to-match.
  Reshuffle,
  Respawn,
  Skipped,
  EndTheLevel,
  FinishedLevel,
  DestroyCandies,
};

/// How the level stands.
enum class LevelOutcome { Playing, Won, Lost, GaveUp, Skipped, Ended };

[[nodiscard]] std::string_view textOf(TurnState state);
[[nodiscard]] std::string_view textOf(LevelOutcome outcome);

[[nodiscard]] constexpr bool isHammerTime(TurnState state) {
  return state == TurnState::HammerTime1 || state == TurnState::HammerTime2 ||
         state == TurnState::HammerTime3;
}

}  // namespace pb
