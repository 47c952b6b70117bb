#pragma once

#include <functional>
#include <string>

#include "game/effects/actor.h"

namespace pb {

/// Anything that the player presses. A press that it accepts marks it; a release over it while it is marked
/// activates it; any release clears the mark. While it is not `visible` it ignores presses.
///
/// A child calls `setUp` in its create event, and either overrides `activate` or is given an `action`.
class Button : public Actor {
 public:
  /// Scales the picture, and keeps the mask fit for a finger.
  void resize(double newScale);

  std::function<void()> action;
  bool darkness = false;  ///< The pressed mark.

 protected:
  struct PressedLook {
    double scale = 0.94;
    Colour tint = kLightGrey;
  };

  struct Style {
    SpriteId picture{};
    double scale = 1;
    Vec2 size{};          ///< If given, the picture is a button plate stretched to this size.
    std::string label{};  ///< Outlined, in the middle.
    FontId font{};        ///< `font32` if none is given.
    int hiddenFor = 0;    ///< Steps until it shows.
    bool actsOnPress = false;
    PressedLook pressed{};
  };

  /// Also makes the mask at least 80 pixels each way, for the finger's sake; a child may set its own after.
  void setUp(Style chosen);

  /// Whether a press counts now.
  [[nodiscard]] virtual bool accepts() const { return true; }
  virtual void activate();
  /// When `hiddenFor` has run out.
  virtual void onShown() {}

  /// Draws what lies on the picture, which shrinks with it under the finger. By default, the label.
  virtual void drawFace(Canvas& canvas) const;
  void draw(Canvas& canvas) const override;

  void press() override;
  void release() override;
  void releaseAnywhere() override { darkness = false; }

  Style style;

 private:
  void show();

  Alarm showTimer{*this, 0, &Button::show};
};

/// The green "Ok" that ends a tutorial or a reward. It shows two steps after it is made.
class OkButton : public Button {
 protected:
  void create() override;
};

/// The round red cross in a window's corner.
class CloseButton : public Button {
 protected:
  void create() override;
};

}  // namespace pb
