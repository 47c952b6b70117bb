#pragma once

#include "game/play/shots/fireball.h"
#include "game/play/shots/lightning.h"

namespace pb {

/// The Electric Strike: lightning on three cells square.
class ElectricStrike final : public Lightning {
 public:
  explicit ElectricStrike(Cell aim = {});

 private:
  void create() override;
  void onThunder() override {}
  void strike() override;
};

/// The Frostfire Bolt: it gathers flames and snow in its corner, and falls on five cells square.
class iceFireBall final : public Meteor {
 public:
  explicit iceFireBall(Cell aim = {}) : Meteor(aim, {.wait = 90, .speed = 30, .gain = 1.5}) {}

 private:
  void create() override;
  void impact() override;
  void gather();

  Alarm gatherTimer{*this, 2, &iceFireBall::gather};
};

}  // namespace pb
