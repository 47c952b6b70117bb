/*
 * Collects due pop-ups and shows them one at a time, keeping the map busy meanwhile. evaluate
 * raises what the rules call due and, if no window is on, schedules showNext ten steps later. A
 * window's close protocol clears windowIsOn and sets both the next evaluation and the cool-down
 * that can free the map.
 */
#include "game/map/queue/popup_queue.h"

#include "game/map/queue/popup_rules.h"
#include "game/map/screen/map_screen.h"

namespace pb {

void tazzoPop::evaluate() {
  for (const PopUpRule& rule : popUpRules()) {
    if (rule.isDue && rule.isDue(controller())) raise(rule.popUp);
  }
  // What fell due stays raised; the open window's close protocol asks for the next evaluation.
  if (windowIsOn) return;

  windowIsOn = !raised.empty();
  if (windowIsOn) showTimer.set(10);
  setScreenState(world(), windowIsOn || sparksHoldTheMap() ? ScreenState::Busy : ScreenState::Wait);
}

void tazzoPop::showNext() {
  // The set is ordered by the enum, so the earliest enumerator goes first.
  const PopUp next = *raised.begin();
  raised.erase(next);
  setScreenState(world(), ScreenState::Busy);
  for (const PopUpRule& rule : popUpRules()) {
    if (rule.popUp == next) rule.show(controller());
  }
  Saving(world());
}

void tazzoPop::coolDown() {
  setScreenState(world(), ScreenState::Button);
  coolDownTimer.set(buttonCD);
}

void tazzoPop::endCoolDown() {
  // An evaluation that is still to come must not find a window that the player opened meanwhile.
  if (evaluationTimer.pending() || sparksHoldTheMap()) return;
  Tazzo* map = find<Tazzo>();
  if (map && map->State == ScreenState::Button) map->State = ScreenState::Wait;
}

bool tazzoPop::sparksHoldTheMap() const {
  const Tazzo* map = find<Tazzo>();
  return map && map->awaitsSparks();
}

void runCloseProtocol(World& world) {
  tazzoPop* queue = world.find<tazzoPop>();
  if (!queue) return;
  queue->windowIsOn = false;
  queue->evaluateSoon();
  queue->coolDown();
}

void coolDownMap(World& world) {
  if (tazzoPop* queue = world.find<tazzoPop>()) queue->coolDown();
}

}  // namespace pb
