#pragma once

#include "game/level/board/board_actor.h"
#include "game/level/hits/targets.h"

namespace pb {

/// Strikes a few random pieces one after another, or as many as there are, and then gives the board back.
class BonusLightning : public BoardActor {
 protected:
  struct Storm {
    int Shots;
    int firstTry;  ///< Steps until it.
    int pace;
  };

  explicit BonusLightning(Storm storm) : storm(storm) {}
  virtual void handBack() = 0;

 private:
  void create() override { tryTimer.set(storm.firstTry); }
  void tryStrike();

  Alarm tryTimer{*this, 0, &BonusLightning::tryStrike};
  Storm storm;
  TargetPicker targets;
};

/// The win streak's lightning.
class miniLightingController final : public BonusLightning {
 public:
  miniLightingController() : BonusLightning({.Shots = 3, .firstTry = 10, .pace = 30}) {}

 private:
  void handBack() override;
};

/// The lightning of a full star meter.
class starLightingController final : public BonusLightning {
 public:
  starLightingController() : BonusLightning({.Shots = 5, .firstTry = 5, .pace = 20}) {}

 private:
  void handBack() override;
};

}  // namespace pb
