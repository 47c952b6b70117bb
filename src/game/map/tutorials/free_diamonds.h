#pragma once

#include "game/map/queue/map_popup.h"
#include "game/map/rewards/celebration.h"

namespace pb {

/// A gift of fifty diamonds, which fly into the top bar when collected. The game does not show it at present.
class diamondsTutorialTem final : public MapPopUp {
 private:
  void create() override;
  void step() override;
  void onOpened() override;
  void onClosing() override;
  void drawPicture(Canvas& canvas) const override;

  CrossedRays rays{1};
  TurningRays innerRays{1, 15};
};

/// The free diamonds' "Collect".
class diamondsTutorialButton final : public Button {
 private:
  void create() override;
};

}  // namespace pb
