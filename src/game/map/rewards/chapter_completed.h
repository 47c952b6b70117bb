#pragma once

#include "game/map/queue/map_popup.h"
#include "game/map/rewards/celebration.h"

namespace pb {

/// The congratulation on another five levels. It grants nothing.
class chapterCompleted final : public MapPopUp {
 private:
  void create() override;
  void step() override;
  void onOpened() override;
  void drawPicture(Canvas& canvas) const override;

  void sparkle();

  Alarm sparkleTimer{*this, 0, &chapterCompleted::sparkle};
  Alarm starTimer{*this, 1, [this] { starTimer.set(dropFallingStar(*this)); }};
  CrossedRays rays{0.85};
};

/// The congratulation's "Ok".
class chapterCompletedButton final : public OkButton {};

}  // namespace pb
