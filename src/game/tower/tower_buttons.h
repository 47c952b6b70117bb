#pragma once

#include "game/ui/button.h"

namespace pb {

/// The map's button that leads into the tower, with the chips that wait to be spent there.
class towerButton final : public Button {
 public:
  static constexpr int kOpensAt = 3;  ///< The `lv_passed` from which the tower can be entered.

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] bool locked() const { return controller().lv_passed < kOpensAt; }
};

/// The tower's way back to the map.
class towerBack final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

}  // namespace pb
