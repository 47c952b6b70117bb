/*
 * Counts the cascades of a combo; `reset` returns to 1, so the next cascade makes it 2.
 */
#include "game/level/goals/combo_counter.h"

#include "game/level/links.h"

namespace pb {

void comboCounter::countCascade() {
  visibleCombo = true;
  ++CurrentCombo;
}

void comboCounter::finish() { links::endComboIn(world(), 20); }

void comboCounter::reset() {
  visibleCombo = false;
  CurrentCombo = 1;
}

}  // namespace pb
