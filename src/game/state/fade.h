#pragma once

#include "game/state/game_object.h"

namespace pb {

/// The fade through black between the map and a level. The room changes while the screen is covered.
class Transicion final : public GameObject {
 public:
  explicit Transicion(RoomId target = Room::Level_Choose) : lv(target) {}

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  RoomId lv;
  bool out = false;  ///< The new room is brightening.
};

}  // namespace pb
