#pragma once

#include "game/level/pieces/candy.h"
#include "game/level/pieces/obstacles.h"

namespace pb {

/// The candy that joins a group of any colour, and counts for none.
class WildSymbol final : public colorParent {
 public:
  WildSymbol();

  void hit(HitChannel channel) override;

 private:
  void vanish();
};

/// A box of platinum, gold or bronze, which throws a coin for each level it loses. It is no goal.
class CasinoBlock final : public Obstacle {
 public:
  CasinoBlock();

  void hit(HitChannel channel) override;

 private:
  void stamp() override;
  void showLayers() override;
  void crumble() override;

  Alarm snowballTimer{*this, 3, [this] { hit(HitChannel::Snowball); }};
};

}  // namespace pb
