#pragma once

#include "game/level/board/board_actor.h"
#include "game/ui/button.h"
#include "game/ui/motions.h"

namespace pb {

class blockPar;

/// The lose panel's five more moves for diamonds. Each purchase in a level makes the next dearer, and adds a
/// booster to it.
class BuyExtraMoves final : public Button, public NeedsLevel {
 public:
  int price = 9;
  bool SaleId = false;  ///< Marked down, because the player is short of the full price.

 private:
  void create() override;
  void onShown() override;
  void step() override { glow.advance(); }
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void draw(Canvas& canvas) const override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] int& tier() const;

  TurningRays glow{.degreesPerStep = 0.35};
};

/// Puts the boosters bought with a continue on the board, one every half second.
class BonusBoosterArt final : public BoardActor {
 public:
  /// The first `boosters` of rocket, bomb and cake.
  explicit BonusBoosterArt(int boosters = 1) : boosters(boosters) {}

 private:
  void create() override;
  void placeNext();
  [[nodiscard]] blockPar* findPlace() const;

  Alarm passTimer{*this, 0, &BonusBoosterArt::placeNext};
  int boosters;
  int placed = 0;
};

}  // namespace pb
