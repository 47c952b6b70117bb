#pragma once

#include <array>

#include "game/state/progress.h"

namespace pb {

class Random;

enum class Quest {
  Counted = 1,   ///< Collect or detonate so many of a kind.
  FirstTry = 2,  ///< Win levels with three stars, in four phases.
};

/// The three-star wins that complete each phase of the second quest.
inline constexpr std::array kPhaseTargets{2, 6, 12, 20};

[[nodiscard]] bool isComplete(const Progress& player, Quest quest);
/// The next phase target above the count, whichever phase is running.
[[nodiscard]] int nextPhaseTarget(const Progress& player);

/// Sets up what follows a claim: a new goal or the next phase, and its reward.
void beginNext(Progress& player, Quest quest, Random& random);

}  // namespace pb
