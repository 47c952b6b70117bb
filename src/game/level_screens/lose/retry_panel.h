#pragma once

#include "game/level/board/board_actor.h"
#include "game/ui/window.h"

namespace pb {

/// Comes when a level has been given up: start it again, with boosters or without, or leave for the map.
class LevelRetry final : public Window, public NeedsLevel {
 public:
  /// Whether a press on one of its exits counts: none has been used, and no offer or shop lies over it.
  [[nodiscard]] bool takesPresses() const;
  /// Fades to the level or to the map. No exit acts after that.
  void leaveFor(RoomId room);

  bool canPress = true;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void addControls();

  DropIn drop{.ElavateSpeed = 60, .delay = 3};
  bool PrePlayAdShow = false;
};

/// Starts the level again with the ticked boosters.
class retryButton final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

/// The retry panel's close button, which leaves for the map.
class X_ButtonRetry final : public CloseButton {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
};

}  // namespace pb
