#pragma once

#include "game/level/turn/turn_machine.h"

namespace pb {

/// The turn machine of a game without a slot: groups pop only while boosters fire, a board with no pair left
/// is reshuffled, and a win leads into the closing bonus.
class finalSpawnerOLD final : public TurnMachine {
 public:
  finalSpawnerOLD() : TurnMachine({.lendsColours = false, .boostersWait = false, .piecesForPraise = 30}) {}

  /// Cuts the closing bonus short, and goes straight to the win.
  void skipBonus();

  // Side entrances to a settle, which no turn takes by itself.
  using TurnMachine::searchCascadesIn;
  void respawnIn(double steps) { respawnTimer.set(steps); }

 private:
  void afterRefill() override { endTurnIn(5); }
  void endTurn() override;
  void celebrateWin() override;
  [[nodiscard]] bool levelIsOver() const override;

  void reshuffle();
  void beginRespawn();
  void finishRespawn();

  Alarm respawnTimer{*this, 5, &finalSpawnerOLD::beginRespawn};
  Alarm respawnEndTimer{*this, 6, &finalSpawnerOLD::finishRespawn};
};

}  // namespace pb
