#pragma once

#include "game/tower/feature_button.h"

namespace pb {

/// A chest on the map that fills up by and by, and can be opened once it is full.
class MapChest : public FeatureButton {
 protected:
  void standAt(Vec2 place);

  [[nodiscard]] virtual bool full() const = 0;
  virtual void open() = 0;
  /// While it is not full: how much of the bar is filled, and what goes with the bar.
  [[nodiscard]] virtual double share() const = 0;
  virtual void drawCaption(Canvas& canvas) const = 0;

  void drawFace(Canvas& canvas) const override;

 private:
  void press() override;
  void activate() override;
  void sparkle();

  Alarm sparkleTimer{*this, 1, &MapChest::sparkle};
};

/// Opens the card chest from the tenth level on.
class TenChest final : public MapChest {
 private:
  void create() override { standAt({170, 319}); }
  [[nodiscard]] bool full() const override { return controller().lv_passed >= goal(); }
  void open() override;
  [[nodiscard]] double share() const override { return controller().TenChestPoints / 10.0; }
  void drawCaption(Canvas& canvas) const override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] int goal() const { return controller().MainChestLevel * 10; }
};

/// Opens the crown reward for twenty stars.
class StarChest final : public MapChest {
 private:
  static constexpr int kStarsNeeded = 20;

  void create() override { standAt({550, 319}); }
  [[nodiscard]] bool full() const override { return stars() >= kStarsNeeded; }
  void open() override;
  [[nodiscard]] double share() const override { return stars() / double{kStarsNeeded}; }
  void drawCaption(Canvas& canvas) const override;

  [[nodiscard]] int stars() const { return controller().starChest_Amount - controller().holdingStars; }
};

}  // namespace pb
