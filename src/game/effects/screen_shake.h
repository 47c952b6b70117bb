#pragma once

#include "game/effects/actor.h"

namespace pb {

/// The screen shake of a level: the whole view jitters by an amount that dies away faster and faster.
class harlemShake final : public Actor {
 public:
  double Shake = 0;  ///< In pixels. Whatever hits hard adds to it.

 private:
  void step() override;

  double ShakeSped = 0;
};

/// Adds to the shake. Outside a level it does nothing.
void shakeScreen(World& world, double pixels);

}  // namespace pb
