#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

/// The copy of a collected piece that flies up to its goal. The goal numbers change when it lands.
class goalCollect final : public BoardActor {
 public:
  explicit goalCollect(SpriteId picture = {}, double pictureFrame = 0) {
    sprite = picture;
    frame = pictureFrame;
  }

 private:
  enum class Leg { Drifting, ToTheBar, IntoTheIcon };

  void create() override;
  void step() override;
  void takeOff();
  void arrive();

  Alarm takeOffTimer{*this, 0, &goalCollect::takeOff};
  Leg Phase = Leg::Drifting;
  double TargetX = 840;  ///< Off the screen, unless a goal shows its picture.
  double sped = 25;
  double sped2 = 7;
};

}  // namespace pb
