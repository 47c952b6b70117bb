#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

/// The word of praise after a big turn: it shoots up, bursts, holds, dips and flies away.
class Licker final : public BoardActor {
 private:
  enum class Stage { Rising, Resting, Sinking, Leaving };

  void create() override;
  void step() override;
  void burst();

  Alarm restTimer{*this, 0, [this] { Phase = Stage::Sinking; }};
  Stage Phase = Stage::Rising;
  ParticleId echo = ParticleId::None;  ///< The word's own glowing copy.
  double sped = 50;
};

}  // namespace pb
