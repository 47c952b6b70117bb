#pragma once

#include "game/level/pieces/piece.h"

namespace pb {

/// The piece that no hit removes: it has to be brought down to the bottom of its column.
class Donut final : public blockPar {
 public:
  Donut();

  void hit(HitChannel channel) override;
  /// True if it was collected, which it is when no piece stands below it.
  bool collectIfAtBottom();
  /// Back among the other pieces, when the donut tutorial closes.
  void leaveTutorial();

 private:
  void create() override;
  void draw(Canvas& canvas) const override;
  void press() override;
  void stamp() override {}
};

}  // namespace pb
