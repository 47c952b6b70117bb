#pragma once

#include <bitset>

#include "game/level/pieces/piece_kinds.h"

namespace pb {

/// What tap-to-match, the second group search and the layered refill write on a piece.
struct MatchMarks {
  bool CandyMatched = false;      ///< In the group of a tapped candy,
  bool OriginalMatch = false;     ///< or that candy itself.
  int wasMatched = 0;             ///< 1 beside a piece of its colour that was looked at; 2 looked at itself.
  bool wasCascaded = false;       ///< Reached by the search,
  int cascadeMark = 0;            ///< in this group.
  int CandiesForBoosterHold = 0;  ///< The size of the group that it anchors.
  PieceCode Cbeneath = PieceCode::Red;
};

/// What they write on the turn machine.
struct MatchTally {
  int toCreateBooster = 0;
  std::bitset<501> cascadesThatFillReq;  ///< By mark: the group is large enough.
};

}  // namespace pb
