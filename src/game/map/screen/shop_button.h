#pragma once

#include "game/ui/button.h"

namespace pb {

/// The button at the top right that opens the gold shop, on the map or in the tower.
class shopButton final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

/// Takes the screen, reports the visit and opens the gold shop.
void visitShop(World& world);

}  // namespace pb
