#pragma once

#include <optional>
#include <vector>

#include "game/ui/button.h"
#include "game/ui/chrome.h"
#include "game/ui/motions.h"

namespace pb {

/// Something that lies over a screen with controls of its own, and that can be asked to close.
class Window : public Actor {
 public:
  /// Removes the controls and starts to leave. A window that is already closing ignores this.
  void close();
  [[nodiscard]] bool isClosing() const { return closing; }

  /// What the shared close button asks of every window.
  [[nodiscard]] virtual bool answersCloseButton() const { return closeButtonAt.has_value(); }

 protected:
  /// Creates a control that goes when this window closes or is destroyed, and so may refer to it freely.
  /// Unless the control chooses a depth, it lies just in front of the window.
  template <class T, class... Arguments>
  T& addControl(Vec2 at, Arguments&&... arguments) {
    T& control = instance_create<T>(at, std::forward<Arguments>(arguments)...);
    adopt(control);
    return control;
  }
  /// A control that closes this window.
  template <class T>
  T& addClosingButton(Vec2 at) {
    T& button = addControl<T>(at);
    button.action = [this] { close(); };
    return button;
  }
  /// Creates the shared close button at `closeButtonAt`, if the window has one.
  void addCloseButton();
  void removeControls();

  /// Runs once, after the controls have gone. A plain window has no way to leave but at once.
  virtual void onClose() { destroy(); }
  void onDestroy() override { removeControls(); }

  std::optional<Vec2> closeButtonAt;
  double closeButtonScale = 1;

 private:
  void adopt(Instance& control);

  std::vector<Handle<Instance>> controls;
  bool closing = false;
};

/// A window that pops in about its own position over a darkened screen, and pops out again.
class PopWindow : public Window {
 public:
  [[nodiscard]] bool isOpen() const { return pop.isOpen(); }

 protected:
  /// It has come to rest: the moment to create controls. The close button is there already.
  virtual void onOpened() {}
  /// It has begun to shrink away.
  virtual void onClosing() {}
  /// It has shrunk away and is about to be destroyed: the moment to hand the screen back.
  virtual void onGone() {}

  /// Draws the window as it looks at rest; the canvas grows and shrinks it.
  virtual void drawPicture(Canvas& canvas) const = 0;
  /// Draws what shows only while it rests.
  virtual void drawContent(Canvas&) const {}

  void step() override;
  void draw(Canvas& canvas) const override;

  Pop pop;
  Darkness dark{.black = 0.5, .vignette = 0.8};

 private:
  void onClose() final;
};

/// The round red close button that pop-ups share.
class X_ButtonPop final : public CloseButton {
 private:
  void activate() override;
};

}  // namespace pb
