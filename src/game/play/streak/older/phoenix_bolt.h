#pragma once

#include "game/level/pieces/piece.h"

namespace pb {

/// An ember that shoots up from the foot of the screen and pops a piece. No bonus sends it any more.
class phoenixBolt final : public Actor {
 public:
  explicit phoenixBolt(Vec2 target = {}, blockPar* piece = nullptr) : Target(target), idd(piece) {}

 private:
  void create() override;
  void step() override;
  void launch() { flying = true; }

  Alarm launchTimer{*this, 0, &phoenixBolt::launch};
  Vec2 Target;
  Handle<blockPar> idd;
  double sped = 88;
  bool flying = false;
};

}  // namespace pb
