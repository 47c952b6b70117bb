#pragma once

#include "game/level/board/board_actor.h"
#include "game/level_screens/gold/older/coin_fliers.h"

namespace pb {

/// The older praise: a flash and a fanfare, with no word.
class LickerOLD final : public BoardActor {
 public:
  int MSG = 1;  ///< 1 a big win, 2 a mega win.

 private:
  void create() override;
  void glow();
  void end();

  Alarm glowTimer{*this, 0, &LickerOLD::glow};
  Alarm endTimer{*this, 1, &LickerOLD::end};
};

/// Dims everything under the top bar for the older praise.
class lickerDark final : public Actor {
 public:
  void fadeOut() { fading = true; }

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  bool fading = false;
};

/// A coin that the older praise shoots up from the bottom edge, to be collected a moment later.
class lickerGold final : public Actor {
 private:
  void create() override;
  void step() override;
  void becomeFlier();

  Alarm changeTimer{*this, 0, &lickerGold::becomeFlier};
  double drag = 0;
};

/// A coin that the older praise throws sideways, before it dives at the bottom bar.
class lickerGoldThrow final : public DivingCoin {
 private:
  void create() override;
  void show();

  Alarm showTimer{*this, 1, &lickerGoldThrow::show};
  Alarm stopTimer{*this, 2, [this] { diveIn(1); }};
};

}  // namespace pb
