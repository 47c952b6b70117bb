#pragma once

#include <optional>

#include "game/level/pieces/piece.h"

namespace pb {

/// What a cake throws at a piece, from high above the screen.
class snowBall final : public BoardActor {
 public:
  /// The booster that a cake combination's snowball makes of its candy.
  struct Crush {
    BoosterKind kind;
    Cell cell;
    int DetonationID;
  };

  /// It flies to where the piece stands now.
  explicit snowBall(blockPar* piece = nullptr);

  std::optional<Crush> crush;

 private:
  void create() override;
  void step() override;

  void windUp();
  void launch() { flying = true; }
  void land();
  void leaveBooster();

  Alarm windUpTimer{*this, 0, &snowBall::windUp};
  Alarm launchTimer{*this, 1, &snowBall::launch};
  Handle<blockPar> idd;
  Vec2 Target;
  bool DoubleCakeExploding;
  double sped = 36;
  double speeding = 1.5;
  bool flying = false;
};

}  // namespace pb
