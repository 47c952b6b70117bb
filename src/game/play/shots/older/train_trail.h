#pragma once

#include "game/play/shots/train.h"

namespace pb {

/// A streak of light along a row, which trains no longer leave.
class TrainTrail final : public Actor {
 public:
  explicit TrainTrail(Heading heading = Heading::Right) : dir(heading) {}

 private:
  void create() override;
  void step() override;
  void outsideRoom() override { destroy(); }

  void setOut();
  void leaveStreak();

  Alarm startTimer{*this, 0, &TrainTrail::setOut};
  Alarm streakTimer{*this, 1, &TrainTrail::leaveStreak};
  Heading dir;
};

}  // namespace pb
