#pragma once

#include <string>

#include "game/effects/actor.h"

namespace pb {

/// The player's gold in a level's top bar. It also keeps what the level has paid so far, and the star meter,
/// which calls down lightning when it is full.
class goldCollectDraw final : public Actor {
 public:
  /// Writes the player's gold anew.
  void refresh();
  void endComboIn(int steps) { comboTimer.set(steps); }

  [[nodiscard]] bool starMeterIsFull() const { return Lv1 >= Lv1Max; }
  /// Gathers sparks into the meter, then empties it into five strikes, which hand the turn back.
  void dischargeStarMeter();

  static constexpr int Lv1Max = 12;

  MoneyAmount GoldShow;  ///< Won in this level.
  std::string rewardText = "0";
  int Lv1 = 0;  ///< The star meter's charge.

 private:
  static constexpr int kSparks = 20;
  static constexpr int kFlashes = 4;

  void create() override;
  void draw(Canvas& canvas) const override;

  void endCombo();
  void gatherSpark();
  void flashScreen();

  Alarm comboTimer{*this, 0, &goldCollectDraw::endCombo};
  Alarm sparkTimer{*this, 1, &goldCollectDraw::gatherSpark};
  Alarm flashTimer{*this, 2, &goldCollectDraw::flashScreen};
  int StarsLoad = kSparks;
  int screenLoad = kFlashes;
};

/// A spark that streaks across the board into the star meter.
class starEffectLoad final : public Actor {
 private:
  void create() override;
  void step() override;
  void leaveTrail();

  Alarm trailTimer{*this, 0, &starEffectLoad::leaveTrail};
  double sped = 0;
};

}  // namespace pb
