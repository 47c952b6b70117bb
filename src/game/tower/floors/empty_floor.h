#pragma once

#include "game/tower/feature_button.h"

namespace pb {

/// The sign in the tower's empty storey, which sells the next floor for chips.
class emptyFloorButton final : public FeatureButton {
 private:
  static constexpr int floorLimit = 3;

  void create() override;
  void step() override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] int price() const;
};

}  // namespace pb
