#pragma once

#include "game/level_screens/lose/lose_panel.h"
#include "support/test_level.h"

namespace pb {

/// The game in a level that has opened and waits for the player's first move.
class OpenLevel : public TestLevel {
 public:
  explicit OpenLevel(int number = kPlainLevel, const Options& options = {}) : TestLevel(options) {
    enterLevel(number);
    stepUntilTurn(TurnState::Wait);
  }

  /// Steps until there is one, and then until it takes presses.
  template <class T>
  T& shown() {
    stepUntil([this] { return has<T>() && the<T>().visible; }, 1000);
    return the<T>();
  }
  template <class T>
  void tapWhenShown() {
    tap(shown<T>());
  }

  /// Runs out of moves, and steps until the lose panel's offers stand.
  void lose() {
    level().Moves = 0;
    turn().endTurnIn(1);
    shown<X_ButtonLose>();
    step(2);
  }
};

}  // namespace pb
