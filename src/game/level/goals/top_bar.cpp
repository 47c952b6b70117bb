// Where and how the top bar shows the goals and the moves.

#include "art/fonts.h"
#include "art/level.h"
#include "art/pieces.h"
#include "game/level/goals/goals.h"
#include "game/state/controller.h"
#include "game/state/text.h"

namespace pb {
namespace {

// The height given to the icons, and to the top edge of the counts beside them.
constexpr double kIconY = 64;

// One shift for the icons, their counts and the number of moves, so the parts of the bar move
// together.
Vec2 layoutOffset(const Controller& controller) {
  return {static_cast<double>(controller.TestVar1), static_cast<double>(controller.TestVar2)};
}

void drawIcon(Canvas& canvas, Vec2 offset, SpriteId icon, double x, double size) {
  canvas.sprite(icon, offset + Vec2{x - 6, kIconY}, {.scale = 0.9 * size});
}

void drawCount(Canvas& canvas, Vec2 offset, int count, double x) {
  // A goal with nothing left gets a tick in place of its number, so a count of 0 is never written
  // out.
  if (count <= 0) return canvas.sprite(spr_TickBox, offset + Vec2{x - 4, 91}, {.scale = 0.35});
  draw_outline(canvas, offset + Vec2{x - 6, kIconY}, std::to_string(count),
               {.font = font28, .valign = VAlign::Top});
}

/// Some counts look off centre unless they are nudged.
double nudgeFor(int moves) {
  // The single counts are tested before the ranges that contain them: 31 gives 12, while 30 and 32
  // give 6. Below 20, only 11 differs from the usual 7.
  if (moves == 11) return 8;
  if (moves == 21) return 13;
  if (moves == 31) return 12;
  if (moves >= 30) return 6;
  return moves >= 20 ? 9 : 7;
}

}  // namespace

// Sets the positions that `scr_draw_Goals` reads, and goes by `Draw_Elements`, so it must run
// after `scr_drawElements`.
void Goals::scr_drawGoalsAlign(const Controller& controller) {
  if (Draw_Elements == 1) {
    GoalPosX1 = kSoleGoalX;
    // A lone goal has its number at 624, but beside a biscuit it starts from 634 and also takes
    // the test shift.
    GoalPosX1Number = spr1 == spr_Biscuit ? 634 + controller.TestVar7 : 624;
  } else if (Draw_Elements == 2) {
    GoalPosX1 = kFirstGoalX;
    GoalPosX1Number = 574 + controller.TestVar7;
    GoalPosX2 = kSecondGoalX;
    GoalPosX2Number = 680 + controller.TestVar8;
  }
}

void Goals::scr_draw_Goals(Canvas& canvas, const Controller& controller) const {
  const Vec2 offset = layoutOffset(controller);
  drawIcon(canvas, offset, spr1, GoalPosX1, goalSizeScale1);
  if (Draw_Elements >= 2) {
    drawIcon(canvas, offset, spr2, GoalPosX2, goalSizeScale2);
    drawCount(canvas, offset, Goal2, GoalPosX2Number);
  }
  drawCount(canvas, offset, Goal1, GoalPosX1Number);
}

void scr_draw_Moves(Canvas& canvas, int moves, const Controller& controller) {
  // The offset is added before the scaling, so a shift of 100 moves the number by 67. With 11
  // moves and no shift, x is (530 + 8) * 0.67 = 360.46.
  const Vec2 at = (Vec2{530 + nudgeFor(moves), 69} + layoutOffset(controller)) * 0.67;
  draw_outline(canvas, at, std::to_string(moves), {.font = font37, .valign = VAlign::Top});
}

}  // namespace pb
