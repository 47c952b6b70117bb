/*
 * Lays out a tutorial card and bobs the arrow that goes with it. `step` changes only `arrow_y`,
 * not the arrow's position, and `draw` puts the two together.
 */
#include "game/ui/tutorial_window.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr double kBobLow = 435;
constexpr double kBobHigh = 465;
constexpr double kBobAnchor = 205;

}  // namespace

void BobbingArrow::create() {
  sprite = spr_Arrow;
  scale = 0.8;
  angle = -90;
}

void BobbingArrow::bobAround(Vec2 middle, Pointing way) {
  // Cancels what `draw` adds: the arrow stands 245 above the middle, so an `arrow_y` of 435 shows
  // it 15 above and 465 shows it 15 below.
  moveTo({middle.x, middle.y - (kBobLow + kBobHigh) / 2 + kBobAnchor});
  angle = way == Pointing::Up ? 90 : -90;
}

void BobbingArrow::step() {
  arrow_y += arrow_pos ? pace : -pace;
  // At the default pace the first step goes from 426 to 425.4, under the low end, so the count
  // turns upwards at once.
  if (arrow_y < kBobLow) arrow_pos = true;
  if (arrow_y > kBobHigh) arrow_pos = false;
}

void BobbingArrow::draw(Canvas& canvas) const {
  canvas.sprite(sprite, {x, y + arrow_y - kBobAnchor}, {.scale = scale, .angle = angle});
}

void TutorialWindow::present(Vec2 centre, Lesson taught) {
  depth = Depth::kTutorial;
  moveTo(centre);
  lesson = std::move(taught);
  playEffect(snd_ComeIn);
}

void TutorialWindow::drawPicture(Canvas& canvas) const {
  const Rect area = card();
  const Rect well = Rect::around({x, area.top + 220}, 520, 280);
  drawPanel(canvas, area);
  drawInset(canvas, well);
  canvas.sprite(lesson.picture, well.centre());
  canvas.text(lesson.text, {x, well.bottom + 80}, {.font = font25, .colour = kInk, .maxWidth = well.width()});
  drawTitle(canvas, {x, area.top + 16}, lesson.title, closeButtonAt ? 0.9 : 1);
}

}  // namespace pb
