#pragma once

#include "game/map/queue/popup_queue.h"
#include "game/map/screen/screen.h"
#include "game/ui/window.h"

namespace pb {

/// A pop-up that holds the map from its creation and ends with the close protocol. A child's create event
/// calls this one first.
class MapPopUp : public PopWindow {
 protected:
  void create() override {
    depth = Depth::kWindow;
    setScreenState(world(), ScreenState::Busy);
  }
  void onGone() override { runCloseProtocol(world()); }
};

}  // namespace pb
