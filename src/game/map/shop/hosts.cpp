#include "game/map/shop/hosts.h"

#include "game/level/turn/turn_machine.h"
#include "game/level_screens/lose/lose_panel.h"
#include "game/level_screens/lose/retry_panel.h"
#include "game/level_screens/win/result_box.h"
#include "game/map/level_popup/level_popup.h"
#include "game/map/screen/screen.h"

namespace pb {

void setBoardState(World& world, TurnState state) {
  if (auto* turn = world.find<TurnMachine>()) turn->State = state;
}

void releaseBoard(World& world, TurnState heldAs) {
  auto* turn = world.find<TurnMachine>();
  if (turn && turn->State == heldAs) turn->State = TurnState::Wait;
}

bool levelEndIsShowing(World& world) {
  return world.exists<Level_Result_BoxLose, Level_Result_Box, LevelRetry>();
}

void releaseScreen(World& world) {
  // One that is shrinking away has given the map back already, and will not do so again.
  for (const playTem& popUp : world.all<playTem>()) {
    if (!popUp.isClosing()) return;
  }
  setScreenState(world, ScreenState::Wait);
}

}  // namespace pb
