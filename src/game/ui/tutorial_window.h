#pragma once

#include <string>

#include "game/ui/window.h"

namespace pb {

/// The arrow that bobs beside whatever a tutorial points at.
class BobbingArrow : public Actor {
 public:
  enum class Pointing { Up, Down };

  /// Bobs 15 pixels to either side of the point.
  void bobAround(Vec2 middle, Pointing way);

 protected:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  double pace = 0.6;

 private:
  double arrow_y = 426;
  bool arrow_pos = false;  ///< `arrow_y` is rising.
};

/// A card that teaches one thing with a picture and a sentence or two, and is closed by its "Ok".
///
/// A child's create event takes its host's screen, sets `dark` and calls `present`; it adds its button with
/// `addOk` in `onOpened`, and hands the screen back in `onGone`.
class TutorialWindow : public PopWindow {
 protected:
  struct Lesson {
    std::string title;
    SpriteId picture{};  ///< Centred; at most 480 x 260.
    std::string text;    ///< Up to three lines of about 30 letters, parted by '\n'.
  };

  static constexpr Vec2 kCardSize{620, 600};

  /// Starts to pop in around the point, with the come-in sound.
  void present(Vec2 centre, Lesson taught);

  template <class Arrow>
  Arrow& addArrow(Vec2 middle, BobbingArrow::Pointing way) {
    Arrow& arrow = addControl<Arrow>({});
    arrow.bobAround(middle, way);
    return arrow;
  }
  /// On the card's lower edge.
  template <class Ok>
  Ok& addOk() {
    return addClosingButton<Ok>({x, card().bottom - 20});
  }

  [[nodiscard]] Rect card() const { return Rect::around(position(), kCardSize.x, kCardSize.y); }
  /// Where the shared close button goes on a card that has one.
  [[nodiscard]] Vec2 corner() const { return {card().right - 24, card().top + 24}; }

  void drawPicture(Canvas& canvas) const override;

  Lesson lesson;
};

}  // namespace pb
