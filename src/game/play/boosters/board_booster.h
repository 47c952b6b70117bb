#pragma once

#include "game/level/pieces/booster.h"

namespace pb {

/// Where a combination's partner stands, seen from the tapped booster.
enum class PartnerSide { Left, Up, Right, Down };

/// What the kinds of booster share: their entrance, their look in stamps, and the ways they go off.
class BoardBooster : public boosterParent {
 public:
  /// The auto-player's move: it combines with a neighbour, or else fires alone.
  void tap();
  /// Leaves its blast, and the board.
  void explode();
  /// Leaves the board as a flier, to join the booster that was tapped.
  void joinCombination(PartnerSide side);

  CandyColour Color = CandyColour::Red;  ///< The candies that a cake clears.
  PartnerSide BCDir = PartnerSide::Left;
  bool chainLog = false;  ///< A cake combination made it,
  int DetonationID = -1;  ///< with this place in its ladder.

 protected:
  struct Stamps {
    ParticleId resting;
    ParticleId armed;
    int every = 2;  ///< Steps.
  };

  using boosterParent::boosterParent;
  void create() override;
  void onDestroy() override;
  void fire() override { explode(); }

  void makeEntrance(ParticleId flash, int sparks = 13, int butterflies = 2);
  /// On that level a glove points at it, for as long as a tutorial singles it out.
  void wearGloveOnLevel(int taughtOn);

  [[nodiscard]] virtual Stamps stamps() const = 0;
  virtual void leaveBlast() = 0;

 private:
  void stamp() override;
  void showGlove();

  Alarm gloveTimer{*this, 3, &BoardBooster::showGlove};
};

}  // namespace pb
