#pragma once

#include "game/ui/scroller.h"
#include "runtime/pointer.h"

namespace pb {

/// Makes a kind of object follow a finger anywhere up and down, and glide on after a flick until a finger
/// stops it.
template <class Base>
class Scrolling : public Base {
 protected:
  [[nodiscard]] virtual bool mayBeDragged(const Gesture& /*start*/) const { return true; }
  /// In every step in which the finger moves it.
  virtual void onDragged() {}

  /// It rests where it stands, and can be pushed this far up.
  void restHere(double travel) {
    scroller.ylimit = this->y;
    scroller.ylimitS = this->y - travel;
  }

  void step() override { this->y = scroller.clamp(this->y + scroller.glide()); }

  Scroller scroller;

 private:
  void heldAnywhere() override { scroller.stop(); }

  void dragStartAnywhere(const Gesture& gesture) override {
    dragged = mayBeDragged(gesture);
    scroller.grab(this->y, gesture.position.y);
  }

  void draggingAnywhere(const Gesture& gesture) override {
    if (!dragged) return;
    this->y = scroller.follow(gesture.position.y);
    onDragged();
  }

  void dragEndAnywhere(const Gesture& gesture) override {
    if (dragged) scroller.flick(gesture.difference.y);
  }

  bool dragged = false;
};

}  // namespace pb
