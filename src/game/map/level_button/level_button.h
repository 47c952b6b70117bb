#pragma once

#include <optional>

#include "game/ui/button.h"

namespace pb {

/// The failed attempts at the level to play, 0 or 1, while its first-try stars can still be won.
[[nodiscard]] std::optional<int> attemptsWhileFirstTry(const Controller& game);

/// The big gem in the middle of the map: it names the level to play and opens the level pop-up. After a win
/// it springs on to the next level and sends the prizes flying. Its frame is 1 for a hard level, 2 for the
/// hardest.
class tazzoPlay final : public Button {
 public:
  void refreshHardMark();
  [[nodiscard]] bool advancing() const { return Shrink != Leg::None; }

  // Prizes of the last win that have not reached their counters.
  int CherryHold = 0;
  int ChipHold = 0;
  int GoldHold = 5;

 private:
  enum class Leg { None, Squash, Hold, SpringBack };

  void create() override;
  void step() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void draw(Canvas& canvas) const override;
  void drawFace(Canvas& canvas) const override;

  void advanceOnceFree();
  void stretch(double horizontal, double vertical) { scale = {scale.x + horizontal, scale.y + vertical}; }
  void burst();
  void launchFlier();
  void burn();

  Alarm holdTimer{*this, 1, [this] { Shrink = Leg::SpringBack; }};
  Alarm advanceTimer{*this, 2, &tazzoPlay::advanceOnceFree};
  Alarm flierTimer{*this, 3, &tazzoPlay::launchFlier};
  Alarm flameTimer{*this, 4, &tazzoPlay::burn};
  Leg Shrink = Leg::None;
  int personalCherry = 0;  ///< Still to launch.
  int personalChipHold = 0;
};

}  // namespace pb
