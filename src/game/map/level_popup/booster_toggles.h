#pragma once

#include <vector>

#include "game/ui/button.h"

namespace pb {

/// A round toggle that takes a booster from the stock into the coming level. It finds its own place, in the
/// level pop-up or, in a level, in the retry panel.
class BoosterToggle : public Button {
 public:
  const Reward booster;
  bool selected = false;
  int lvLet = 1;  ///< The `lv_passed` from which it can be used.

 protected:
  BoosterToggle(Reward booster, double column) : booster(booster), column(column) {}

 private:
  void create() override;
  void onShown() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  void flash();
  [[nodiscard]] bool locked() const { return controller().lv_passed < lvLet; }

  Alarm flashTimer{*this, 1, &BoosterToggle::flash};
  double column;
};

/// The Choco Rocket's toggle.
class IAP1 final : public BoosterToggle {
 public:
  IAP1() : BoosterToggle(Reward::ChocoRocket, 360) {}
};

/// The Honey Bomb's toggle.
class IAP2 final : public BoosterToggle {
 public:
  IAP2() : BoosterToggle(Reward::HoneyBomb, 540) {}
};

/// The Rainbow Cake's toggle.
class IAP3 final : public BoosterToggle {
 public:
  IAP3() : BoosterToggle(Reward::RainbowCake, 180) {}
};

/// Ticks the toggle of a booster that was just bought.
void tickBoosterToggle(World& world, Reward booster);
[[nodiscard]] bool boosterIsTicked(World& world, Reward booster);
/// Sets the activated flag of each ticked booster, and gives their places in `kPreLevelBoosters`.
std::vector<std::size_t> activateTickedBoosters(World& world);

/// True while the shop, a booster offer or a pre-level tutorial lies over the toggles and their panel.
[[nodiscard]] bool togglesAreCovered(World& world);

}  // namespace pb
