#pragma once

#include "game/effects/actor.h"
#include "game/level/board/board_actor.h"
#include "game/ui/motions.h"

namespace pb {

/// The last screen of a won level. It records the pass, pays its stars, and brings on the rewards and the
/// buttons.
class Level_Result_Box final : public Actor, public NeedsLevel {
 public:
  /// What an ending button does: no button answers any more, and the fade to the map follows shortly.
  void end();
  /// What the rewards panel shows each prize multiplied by.
  [[nodiscard]] int multiplier() const { return 1 + Stars_Landed; }

  bool endingButtonCanPress = true;
  bool canPressGreenButton = false;  ///< Next may act. A piggy bank that comes sets this itself.
  int Stars_Landed = 0;              ///< Not counting the first.

 private:
  static constexpr int TimeToTransition = 12;

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void payStars();
  void countQuest2Down();
  void shootStar();
  void showRewards();
  void sparkle();
  void releaseButterfly();
  void bringPiggyBank();
  void leave();

  Alarm leaveTimer{*this, 1, &Level_Result_Box::leave};
  Alarm starTimer{*this, 2, &Level_Result_Box::shootStar};
  Alarm sparkleTimer{*this, 3, &Level_Result_Box::sparkle};
  Alarm butterflyTimer{*this, 4, &Level_Result_Box::releaseButterfly};
  Alarm piggyBankTimer{*this, 9, &Level_Result_Box::bringPiggyBank};
  DropIn drop{.ElavateSpeed = 27, .delay = 10};
  bool firstTimePassedThisLevel = false;
  int starsGet = 0;
  int StarShot = 0;
  int ButterFliesX = 1;
};

/// Three stars for a level won at the first attempt, two at the second, and one after that.
[[nodiscard]] int starsForAttempts(int failedAttempts);

}  // namespace pb
