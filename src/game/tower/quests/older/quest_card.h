#pragma once

#include "game/state/older/older_economy.h"
#include "game/ui/button.h"

namespace pb {

/// A quest as a card in a list, which pays the older screens' gold and then asks for more.
class questBox final : public Button {
 public:
  /// `idd` is the quest, 1 or 2.
  explicit questBox(int idd = 1) : idd(idd) {}

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override { return complete(); }
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] OlderEconomy::Quest& quest() const { return economy->quests.at(idd - 1); }
  [[nodiscard]] bool complete() const { return quest().QuestCount >= quest().QuestMax; }
  void raiseTarget() const;

  int idd;
  Handle<OlderEconomy> economy;
};

/// Marks a group of quest cards. It shows nothing.
class questCategory final : public Actor {
 public:
  int idd = 1;

 private:
  void create() override { depth = -100; }
};

}  // namespace pb
