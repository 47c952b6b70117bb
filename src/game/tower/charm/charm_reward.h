#pragma once

#include "game/tower/prize_popup.h"

namespace pb {

/// The chest of a claimed charm stage: a few cherries, chips and diamonds.
class candyCharmReward final : public PrizePopUp {
 public:
  candyCharmReward() : PrizePopUp("Charm Chest", 0.75) {}

 private:
  std::vector<Prize> reveal() override;
  void addOk() override;
  void onClose() override;
};

/// The charm chest's "Ok".
class CharmChestButton final : public OkButton {};

}  // namespace pb
