#pragma once

#include <functional>

#include "game/effects/actor.h"

namespace pb {

/// The spark that flies at a candy to enchant it. If it takes too long it enchants from where it is.
class enchantFollorFX final : public Actor {
 public:
  /// The candy may be gone by the time `enchantCandy` runs, so it must hold the candy by a handle.
  explicit enchantFollorFX(Vec2 candyPosition = kScreenCentre, std::function<void()> enchantCandy = {})
      : target(candyPosition), enchant(std::move(enchantCandy)) {}

 private:
  void create() override;
  void step() override;
  void arrive();

  Alarm patience{*this, 0, &enchantFollorFX::arrive};
  Vec2 target;
  std::function<void()> enchant;
  double sped = 15;
};

}  // namespace pb
