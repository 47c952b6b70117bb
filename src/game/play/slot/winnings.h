#pragma once

#include "game/effects/actor.h"

namespace pb {

/// The window over the reels that counts up what a spin wins, and pays it when the turn ends.
class miniWinningsScreen final : public Actor {
 public:
  explicit miniWinningsScreen(double multiplier = 1) : PayMultiplier(multiplier) {}

  /// The gold sets out a moment later.
  void payOut();

  int MoneyVals = 0;  ///< Pieces destroyed.

 private:
  enum class Stage { Hidden, Growing, Settling, Swelling, Resting, Shown };

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void count();
  void popIn();
  void pulse();
  void sendGold();

  Alarm countTimer{*this, 0, &miniWinningsScreen::count};
  Alarm payTimer{*this, 1, &miniWinningsScreen::sendGold};
  Alarm pulseTimer{*this, 2, &miniWinningsScreen::pulse};

  const double PayMultiplier;  ///< Of its own spin: the bet may change before it pays.
  double realAmount = 0;
  double currentAmount = 0;  ///< Shown; it runs after `realAmount`.
  double amountSpeed = 100;
  Stage Phase = Stage::Hidden;
  double Size = 0;
  bool Fade = false;
};

/// A spin's gold on its way to the player. It arrives while the coins are flying.
class mainGoldTransfer final : public Actor {
 public:
  explicit mainGoldTransfer(double gold = 0) : realAmount(gold) {}

 private:
  void create() override;
  void arrive();

  Alarm arrivalTimer{*this, 0, &mainGoldTransfer::arrive};
  double realAmount;
};

/// A coin that spills from the slot machine and flies to the gold counter. It is worth nothing itself.
class slotGold final : public Actor {
 private:
  void create() override;
  void step() override;

  void leaveTrail();
  void swell();
  void home();

  Alarm trailTimer{*this, 0, &slotGold::leaveTrail};
  double drag = 0;
  double sped = 10;
  double countdown = 1;
  bool grown = false;
  bool homing = false;
};

}  // namespace pb
