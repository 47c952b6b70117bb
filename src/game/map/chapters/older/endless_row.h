#pragma once

#include "game/map/chapters/level_box.h"

// An earlier level row, without chapters: one long row of boxes.

namespace pb {

/// A member of the long row, which is dragged and flicked with it and selects nothing.
class tazzolvBoxDrag : public tazzoBoxMover {
 protected:
  explicit tazzolvBoxDrag(int idd) : idd(idd) {}

  void create() override;

  int idd;  ///< Its level.
};

/// A level box of the long row.
class tazzoLvBoxN final : public tazzolvBoxDrag {
 public:
  explicit tazzoLvBoxN(int level = 1) : tazzolvBoxDrag(level) {}

 private:
  void draw(Canvas& canvas) const override;
};

/// Adds ten boxes to the right of the row's last one when that comes near the screen.
void scr_lastEnd(tazzoLvBox& box);
/// Adds up to ten boxes, down to level 1, to the left of the row's first one when that comes near the screen.
void scr_firstEnd(tazzoLvBox& box);

}  // namespace pb
