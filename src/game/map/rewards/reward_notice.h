#pragma once

#include <optional>

#include "game/effects/actor.h"

namespace pb {

/// The "+2" with an icon that rises from the middle of the screen. Its creator sets `Gold` or `Booster`.
class rewardMention final : public Actor {
 public:
  double Gold = 0;
  std::optional<Reward> Booster;
  int Amount = 1;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void show();

  Alarm showTimer{*this, 0, &rewardMention::show};
  Alarm fadeTimer{*this, 1, [this] { fading = true; }};
  double rise = 2.8;
  bool fading = false;
};

}  // namespace pb
