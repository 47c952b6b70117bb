/*
 * Steers a slowing spark to its target and enchants within 8 of it, or after 15 steps, whichever
 * comes first.
 */
#include "game/effects/emitters/enchant_spark.h"

namespace pb {

void enchantFollorFX::create() { patience.set(15); }

void enchantFollorFX::step() {
  emit(Layer::SnameM52, fx().enchantFollowFXP, position());
  if (distanceTo(target) <= 8) {
    arrive();
    return;
  }
  if (sped > 2) sped -= 0.5;
  moveTowards(target, sped);
}

void enchantFollorFX::arrive() {
  if (enchant) enchant();
  destroy();
}

}  // namespace pb
