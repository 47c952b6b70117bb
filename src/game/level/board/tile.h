#pragma once

#include "game/level/board/board_actor.h"
#include "game/level/board/grid.h"

namespace pb {

/// One square of the board, with the honey on it. A cell without one is a hole.
class cardSlotArt final : public BoardActor {
 public:
  enum class Side { Left, Right, Up, Down };
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

  /// Adds to the honey goal too.
  void addHoney(int layers = 1);
  /// Takes one layer off, if there is one.
  void loseHoney();

  // A frame round the board, which no level puts up.
  void findFrameCorners();
  void showEdge(Side side);
  /// With the ornament of the same number.
  void showCorner(Corner corner);

  Cell cell;
  int HoneyStore = 0;
  int PawnDrawSpades = 0;  ///< Its shade of the checkerboard, 0 or 1.
  bool drawDonutArrow = false;
  std::array<bool, 4> cornerFixing{};  ///< By `Corner`: the frame turns there.
  std::array<bool, 4> tazzoFix{};      ///< The frame's four ornaments.

 private:
  void create() override;
  void stamp();
  void decideDonutArrow();
  void stampFrame();

  Alarm stampTimer{*this, 0, &cardSlotArt::stamp};
  Alarm frameTimer{*this, 2, &cardSlotArt::stampFrame};
  Alarm arrowTimer{*this, 10, &cardSlotArt::decideDonutArrow};
  std::array<bool, 4> edgesShown{};
  std::array<bool, 4> cornersShown{};
};

}  // namespace pb
