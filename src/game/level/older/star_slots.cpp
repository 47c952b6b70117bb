/*
 * Grows eleven slots in a chain, one call per step, and fires each slot's letter, stars and sound
 * once when it is full.
 */
#include "game/level/older/star_slots.h"

#include "game/effects/actor.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr std::size_t kUpperSlots = 5;
constexpr double kGrowth = 0.065;
constexpr std::array kPitches{1.05, 1.1, 1.15, 1.2, 1.25, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5};

}  // namespace

void StarSlots::scr_GoalStep(const Actor& owner) {
  const ParticleCatalogue& fx = owner.fx();
  const std::array letters = fx.glowingLetters();

  for (std::size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    // At 0.065 a step a slot passes 0.5 on its eighth step, which lets the next one start, and is
    // full on its sixteenth.
    if (slot.size < 1 && (i == 0 || slots[i - 1].size > 0.5)) slot.size += kGrowth;
    if (slot.size < 1 || std::exchange(slot.shot, true)) continue;

    slot.size = 1;
    const Vec2 at{slot.x, i < kUpperSlots ? yAll : yAll2};
    owner.emit(Layer::PlaySystemQ, letters[i], at);
    owner.emit(Layer::PlaySystemQ, fx.yellowStarUp, at, greenStarRepeat);
    setPitch(owner.world(), snd_winningMessagePop, kPitches[i]);
    owner.playEffect(snd_winningMessagePop);
  }
}

}  // namespace pb
