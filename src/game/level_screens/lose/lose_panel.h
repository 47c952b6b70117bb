#pragma once

#include <vector>

#include "game/level/board/board_actor.h"
#include "game/ui/window.h"

namespace pb {

/// "Out of moves": the banner that rises through a red flash and gives way to the lose panel.
class losingMessage final : public Actor, public NeedsLevel {
 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void throwStars();
  void giveWay();

  Alarm starTimer{*this, 0, &losingMessage::throwStars};
  Alarm panelTimer{*this, 1, &losingMessage::giveWay};
  double sped = 20;
};

/// Shows what was left of a lost level's goals, and offers the ways to play on. `close` removes it with all
/// that it opened.
class Level_Result_BoxLose final : public Window, public NeedsLevel {
 public:
  /// A picture of the panel's row, with the number beside it.
  struct Element {
    SpriteId picture;
    int amount = 0;
  };

  std::vector<Element> drawElements;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void onClose() override;

  void weakenStreak() const;
  void chooseElements();
  void reportGoals() const;
  void offerWaysOn();
  void drawElementRow(Canvas& canvas, double row) const;

  DropIn drop{.ElavateSpeed = 27, .delay = 5};
  bool PrePlayAdShow = false;
};

/// The dark under the lose panel.
class loseMessageDark final : public Actor {
 private:
  void create() override { depth = Depth::kPanel + 1; }
  void draw(Canvas& canvas) const override { darken(canvas, {.black = 0.7, .vignette = 0.7}); }
};

/// The lose panel's close button, which asks before it gives the level up.
class X_ButtonLose final : public CloseButton {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

/// Neither the quit dialog nor the shop lies over the lose panel.
[[nodiscard]] bool losePanelIsUncovered(World& world);

}  // namespace pb
