#pragma once

#include "game/tower/prize_popup.h"

namespace pb {

/// What a quest's claim opens over the quests window.
class QuestPrize : public PrizePopUp {
 protected:
  using PrizePopUp::PrizePopUp;

 private:
  void addOk() override;
};

/// Shows the item that a claim has granted.
class questReward final : public QuestPrize {
 public:
  explicit questReward(Reward id = Reward::ChocoRocket, int amount = 1)
      : QuestPrize("Quest Reward", 0.7), RewardID(id), RewardAmount(amount) {}

 private:
  std::vector<Prize> reveal() override;

  Reward RewardID;
  int RewardAmount;
};

/// Grants and shows the gold box: one of each pre-level booster.
class goldBoxReward final : public QuestPrize {
 public:
  goldBoxReward() : QuestPrize("Gold Box", 0.75) {}

 private:
  std::vector<Prize> reveal() override;
};

/// The "Ok" that ends every quest reward on show.
class questRewardButton final : public Button {
 private:
  void create() override;
  void activate() override;
};

}  // namespace pb
