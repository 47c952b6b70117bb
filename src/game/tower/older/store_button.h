#pragma once

#include "game/state/older/store_floor.h"
#include "game/ui/button.h"

namespace pb {

/// The button that buys a floor's next store, and the bars, dots and machines that show how the floor is
/// doing.
class towerButtonOL final : public Button {
 public:
  /// `idd` is the floor, from 1.
  explicit towerButtonOL(int idd = 1) : idd(idd) {}

  const int idd;

 private:
  void create() override;
  void step() override;
  void keyPress(char key) override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void draw(Canvas& canvas) const override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] StoreFloor& floor() const;
  void keepToFloor();
  void retest();
  void pay();
  void addStore();
  void announceStore();
  void reachMilestone();
  void announceMilestone();
  void raiseTier();
  void drawIncome(Canvas& canvas) const;
  void drawMilestones(Canvas& canvas) const;

  Alarm retestTimer{*this, 1, &towerButtonOL::retest};
  double GPSInc = 1;       ///< The factor by which the next store raises the income.
  double mainBarFood = 0;  ///< The fill of the income bar.
  bool canBuy = false;
};

/// The badge that tells how few stores are left to a milestone.
class remainingBuys final : public Actor {
 public:
  /// There are badges for 1, 10 and 20 stores.
  explicit remainingBuys(int stores = 1) : stores(stores) {}

 private:
  void create() override;
  void step() override;

  Alarm fadeTimer{*this, 0, [this] { fading = true; }};
  int stores;
  bool fading = false;
};

}  // namespace pb
