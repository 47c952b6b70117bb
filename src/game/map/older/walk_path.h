#pragma once

#include <vector>

#include "game/ui/button.h"
#include "game/ui/scrolling.h"
#include "game/ui/window.h"

namespace pb {

// An earlier level choice: a chapter's levels as buttons along a winding road.

/// The road of one chapter, which is dragged up and down.
class WalkPathMove : public Scrolling<Window> {
 public:
  [[nodiscard]] int levelAt(int place) const;
  /// Where the button of a place, counted from 1, stands on the screen now.
  [[nodiscard]] Vec2 positionOf(int place) const;

 protected:
  void create() override;
  void growButtons();
  void drawRoad(Canvas& canvas) const;

  int chapter = 1;

 private:
  [[nodiscard]] bool mayBeDragged(const Gesture& start) const override;
  [[nodiscard]] int places() const { return chapter <= 2 ? 5 : 10; }
  [[nodiscard]] Scale mirror() const;
  [[nodiscard]] Vec2 pointOnRoad(double fraction) const;

  int walkTurn = 1;  ///< Which of the road's four mirrored forms, from 1.
};

/// The walk-path map, which covers the whole of the map screen.
class walkPathManager final : public WalkPathMove {
 public:
  [[nodiscard]] bool answersCloseButton() const override { return true; }

 private:
  void create() override;
  void step() override;
  void onDestroy() override;
  void draw(Canvas& canvas) const override;

  Alarm buttonsTimer{*this, 0, [this] { growButtons(); }};
  std::vector<Handle<Instance>>
      covered;  ///< The map's controls, which take no touches while they are hidden.
  double suddenDark = 0;
};

/// A level on the road. Its frame is 0 for the current level, 1 for a locked one and 2 for a passed one.
class trueLvButton final : public Button {
 public:
  /// `idd` is its place on the road, from 1.
  explicit trueLvButton(int idd = 1) : idd(idd), finalId(idd) {}

  const int idd;
  int finalId;  ///< The level.
  bool Grown = false;

 private:
  void create() override;
  void step() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;
  void tml_lvBoxGrowth();

  Alarm waitTimer{*this, 1, [this] { growthTimer.set(2.5 + 5 * idd); }};
  Alarm growthTimer{*this, 2, &trueLvButton::tml_lvBoxGrowth};
};

/// Closes the walk-path map.
class X_ButtonWalk final : public CloseButton {
 private:
  [[nodiscard]] bool accepts() const override;
};

}  // namespace pb
