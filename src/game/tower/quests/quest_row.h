#pragma once

#include <string>

#include "game/tower/quests/quest_rules.h"
#include "game/ui/button.h"

namespace pb {

/// A row's "Claim", which is lit while its quest is complete.
class questClaim final : public Button {
 public:
  explicit questClaim(Quest idd = Quest::Counted) : idd(idd) {}

 private:
  void create() override;
  void onShown() override { refresh(); }
  void activate() override;

  void refresh();
  void claim();

  Quest idd;
};

/// One quest's row in the window: its goal, its progress and its reward.
class QuestDetails final : public Actor {
 public:
  explicit QuestDetails(Quest idd = Quest::Counted) : idd(idd) {}

  /// Works out the texts and the reward's icon.
  void refresh();

  std::string text1;
  std::string text2;

 private:
  void create() override;
  void onDestroy() override { claimButton.destroy(); }
  void draw(Canvas& canvas) const override;

  void show();
  void drawProgress(Canvas& canvas) const;
  void drawReward(Canvas& canvas) const;

  Alarm showTimer{*this, 0, &QuestDetails::show};
  Quest idd;
  Handle<questClaim> claimButton;
  SpriteId rewardSpr;
  int secTextLimit = 0;
};

}  // namespace pb
