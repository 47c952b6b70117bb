/*
 * Carries a button from its set-up through press and release to its drawing. `setUp` stores the
 * style, from which the touch mask, the delay and the look are all taken. `darkness` links the
 * finger to the rest: a press sets it, a release needs it, and drawing shrinks and tints the face
 * by it.
 */
#include "game/ui/button.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "game/state/text.h"

namespace pb {
namespace {

constexpr double kFingerSize = 80;
constexpr double kPlateBorder = 56;
constexpr double kLabelMargin = 44;
/// A plate's face lies above its middle, over the plate's own thickness.
constexpr double kFaceRise = 0.05;

}  // namespace

void Button::setUp(Style chosen) {
  style = std::move(chosen);
  if (!style.font) style.font = font32;
  touchable = true;
  sprite = style.picture;
  resize(style.scale);
  // A button without a delay is visible at once and gets no `onShown` call; that comes only from
  // the timer.
  if (style.hiddenFor == 0) return;
  visible = false;
  showTimer.set(style.hiddenFor);
}

void Button::resize(double newScale) {
  scale = newScale;

  const Rect face = style.size != Vec2{} ? Rect::around({}, style.size.x, style.size.y)
                    : sprite             ? sprite->mask
                                         : Rect{};
  // The mask is held in unscaled units, so the least size is divided by the scale: at 0.5 it is
  // 160, which covers 80 pixels on the screen.
  const double least = kFingerSize / newScale;
  mask = Rect::around(face.centre(), std::max(face.width(), least), std::max(face.height(), least));
}

void Button::show() {
  visible = true;
  onShown();
}

void Button::press() {
  if (!visible || !accepts()) return;
  darkness = true;
  if (style.actsOnPress) activate();
}

void Button::release() {
  // A finger that went down elsewhere left no mark, so lifting it here does nothing.
  if (darkness && !style.actsOnPress) activate();
}

void Button::activate() {
  if (action) action();
}

void Button::draw(Canvas& canvas) const {
  Canvas face = canvas.zoomed(position(), darkness ? style.pressed.scale : 1, alpha);
  Look look{.frame = static_cast<int>(frame),
            .scale = scale,
            .angle = angle,
            .tint = darkness ? style.pressed.tint : tint};
  if (sprite && style.size != Vec2{}) {
    // The corners keep their shape at any height; only the width is stretched.
    const Rect area = Rect::around(position(), style.size.x * scale.x, style.size.y * scale.y);
    look.scale = area.height() / sprite->bounds.height();
    face.nineSlice(sprite, kPlateBorder, area, look);
  } else {
    face.sprite(sprite, position(), look);
  }
  drawFace(face);
}

void Button::drawFace(Canvas& canvas) const {
  if (style.label.empty()) return;
  const Rect area = bounds();
  // For an area of 220 by 96 the label rises by 5 pixels (4.8 rounded) and may be 176 wide.
  draw_outline(canvas, {x, y - roundHalfAway(area.height() * kFaceRise)}, style.label,
               {.font = style.font, .maxWidth = area.width() - kLabelMargin});
}

void OkButton::create() {
  setUp({.picture = spr_buttonGreen, .size = {220, 96}, .label = "Ok", .hiddenFor = 2});
}

void CloseButton::create() { setUp({.picture = spr_close, .pressed = {.scale = 0.9}}); }

}  // namespace pb
