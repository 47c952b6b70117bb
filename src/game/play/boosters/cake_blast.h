#pragma once

#include "game/level/board/board_actor.h"
#include "game/level/pieces/piece_kinds.h"

namespace pb {

/// The cake that clears that colour.
[[nodiscard]] SpriteId cakePictureOf(CandyColour colour);

/// A cake going off, in a frosted screen. The turn does not end while there is one.
class CakeBlast : public BoardActor {
 protected:
  void create() override;
};

/// The Rainbow Cake's blast: wave after wave of snowballs at the candies of its colour.
class normalCakePresent final : public CakeBlast {
 public:
  explicit normalCakePresent(CandyColour colour = CandyColour::Red) : Color(colour) {}

 private:
  void create() override;
  void step() override;

  void markCandies();
  void launchWave();
  /// At the first candy of the row whose turn has come. True if there was one.
  bool launchInRow(int row);

  Alarm markTimer{*this, 1, &normalCakePresent::markCandies};
  Alarm waveTimer{*this, 2, &normalCakePresent::launchWave};
  CandyColour Color;
  int ID_Exploding = 0;  ///< Cells examined so far. A candy's turn comes when this passes its number.
  bool Fading = false;
};

/// One of the two lights that draw a heart round a cake as it goes off.
class rainbowCakeHeart final : public Actor {
 public:
  enum class Half { Left, Right };

  explicit rainbowCakeHeart(Half half = Half::Left) : idd(half) {}

 private:
  void create() override;
  void step() override;
  void pathEnded() override { destroy(); }
  void setOut();

  Alarm startTimer{*this, 0, &rainbowCakeHeart::setOut};
  Half idd;
};

}  // namespace pb
