#pragma once

#include "game/map/screen/screen.h"
#include "game/ui/button.h"

namespace pb {

/// A control of the map or the tower, which takes presses only while its screen waits.
class FeatureButton : public Button {
 protected:
  /// It acts on the press itself.
  void setUpAt(Vec2 place, SpriteId picture, double size = 1) {
    depth = Depth::kScreenControls;
    moveTo(place);
    setUp({.picture = picture, .scale = size, .actsOnPress = true});
  }

  [[nodiscard]] bool accepts() const override { return screenWaits(world()); }
};

}  // namespace pb
