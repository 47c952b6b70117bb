/*
 * Lets a long row of boxes grow only as the player nears one of its ends. The end boxes carry a
 * mark; when a marked box comes close enough, more are chained on beyond it and the mark moves to
 * the last of them. The other classes here place and draw boxes straight from their level, without
 * chapters.
 */
#include "game/map/chapters/older/endless_row.h"

#include "art/fx.h"
#include "game/map/layout.h"

namespace pb {
namespace {

constexpr double kTravel = 12480;
constexpr int kBoxesAdded = 10;

/// `way` is 1 for the right and -1 for the left. The mark moves on to the outermost new box.
void extendRow(tazzoLvBox& end, int way, bool tazzoLvBox::*mark) {
  tazzoLvBox* outermost = &end;
  // The lower bound stops the row at level 1: from level 4 going left, it adds 3, 2 and 1.
  for (int added = 0; added < kBoxesAdded && outermost->idd + way >= 1; ++added) {
    const double x = outermost->x + way * tazzoLvBox::width;
    outermost = &end.instance_create<tazzoLvBox>({x, 0}, outermost->idd + way);
    // Keeps the new box at the x given above, with its place number as its level.
    outermost->showAs(outermost->idd);
  }
  // Clear before setting: if no box could be added, `outermost` is still `end`, which then keeps
  // its mark.
  end.*mark = false;
  outermost->*mark = true;
}

}  // namespace

void tazzolvBoxDrag::create() {
  depth = Depth::kScreenControls;
  setTravel(idd, kTravel);
  moveTo({kScreenCentre.x + width * (idd - controller().lv_passed), MapLayout::kLevelBoxY});
}

void tazzoLvBoxN::draw(Canvas& canvas) const {
  // In the order of `BoxState`.
  const std::array<SpriteId, 4> pictures{spr_blueLevelBox, spr_redLevelBox, spr_greenLevelBox,
                                         spr_yellowLevelBox};
  const BoxState state = boxStateOf(controller(), idd);
  canvas.sprite(pictures[static_cast<std::size_t>(state)], position(), {.scale = 1.15});
  drawBoxNumber(canvas, position(), idd, state);
}

void scr_lastEnd(tazzoLvBox& box) {
  if (box.lastEnd && box.x < 1160) extendRow(box, 1, &tazzoLvBox::lastEnd);
}

void scr_firstEnd(tazzoLvBox& box) {
  if (box.firstEnd && box.x > -440) extendRow(box, -1, &tazzoLvBox::firstEnd);
}

}  // namespace pb
