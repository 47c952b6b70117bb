#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/play/slot/reel.h"
#include "game/ui/button.h"

namespace pb {

/// The slot machine and its spin button: the only way to spend a move.
class slotPlay final : public Button {
 public:
  /// Takes the bet and its multiplier from `BetLevel`.
  void takeBetLevel();

  /// The steps from a spin's start to the stop of that reel.
  [[nodiscard]] static constexpr int stopDelay(int reel) { return reelTime + reelTimePerId * reel; }

  MoneyAmount CurrentBet;
  double PayMultiplier = 1;
  /// Of the reels that have stopped in this spin.
  std::array<std::optional<ReelFace>, kReelCount> ReelResults{};

 private:
  static constexpr int reelTime = 6;
  static constexpr int reelTimePerId = 3;

  void create() override;
  void draw(Canvas& canvas) const override;
  void press() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;

  /// A beginner spins for nothing, and sees no bet.
  [[nodiscard]] bool takesBets() const;
  void spin();
  void tally();

  Alarm tallyTimer{*this, 1, &slotPlay::tally};
  std::string rewardText;
};

/// One of the two buttons beside the bet. They act as soon as they are pressed.
class BetButton : public Button {
 protected:
  void setUpAt(SpriteId picture, Vec2 place);
  void changeBet(int levels);

 private:
  [[nodiscard]] bool accepts() const override;
};

/// Raises the bet, if the player could pay the higher one.
class plusSign final : public BetButton {
 private:
  void create() override;
  void activate() override;
};

/// Lowers the bet.
class minusSign final : public BetButton {
 private:
  void create() override;
  void activate() override;
};

}  // namespace pb
