#pragma once

#include "game/play/boosters/cake_blast.h"
#include "game/play/boosters/older/combination.h"

namespace pb {

/// The blast of two cakes: a snowball at every piece but the donuts. It hands the board back.
void snowOnWholeBoard(World& world);

/// A cake with another booster. With a rocket or a bomb it turns every candy of its colour into one of those,
/// and sets them off in ever larger batches; with a second cake it snows on the whole board.
class cakePresent final : public Combination<CakeBlast> {
 public:
  explicit cakePresent(BoosterKind other = BoosterKind::Rocket, CandyColour colour = CandyColour::Red)
      : crush(other), Color(colour) {}

  int BoostersIGave = 0;  ///< Made or on their way, and not yet gone from the board.

 private:
  void create() override;
  void draw(Canvas& canvas) const override;
  void dress(boosterConnection& partner) const override;
  void start() override { revealTimer.set(5); }

  void reveal();
  void scan();
  void convertNextCandy();
  void climbLadder();
  void snow();

  Alarm revealTimer{*this, 0, &cakePresent::reveal};
  Alarm scanTimer{*this, 1, &cakePresent::scan};
  Alarm ladderTimer{*this, 2, &cakePresent::climbLadder};
  Alarm snowTimer{*this, 3, &cakePresent::snow};
  const BoosterKind crush;  ///< What the cake is combined with.
  const CandyColour Color;
  bool revealed = false;
  Grid<bool> SnowBallRefresh;  ///< That cell's candy has had its snowball.
  int id_Given = 1;
  double Detonation_Id = 0;  ///< The boosters numbered up to this have had their turn.
};

}  // namespace pb
