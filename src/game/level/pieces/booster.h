#pragma once

#include "game/level/pieces/piece.h"

namespace pb {

/// A rocket, bomb or rainbow cake. A hit never pops it but arms it, and it fires in the next firing turn.
class boosterParent : public blockPar {
 public:
  /// A pop, which only the train brings to a booster, removes it without a blast.
  void hit(HitChannel channel) override;
  /// What a shot or blast does to it: a cage comes off, or else it is armed, with a flash and a shake.
  void armByHit();
  /// Arms it without any show. However often that happens, it counts once among the armed boosters.
  void arm();
  /// One cage off, if it has one.
  void uncage();
  void fireIn(double steps) { fireTimer.set(steps); }

  [[nodiscard]] bool isArmed() const { return Triggered; }

  const BoosterKind boosterID;
  bool trueBooster = false;  ///< It waits for a hit, where it would otherwise arm itself.

 protected:
  boosterParent(SpriteId picture, BoosterKind kind)
      : blockPar(picture, PieceCode::Booster, PieceKind::Booster), boosterID(kind) {}

  void create() override;
  void onDestroy() override;
  [[nodiscard]] bool takesAimDuringTutorial() const override { return false; }

  /// Its time in the firing turn has come: it leaves its blast, and the board.
  virtual void fire() = 0;
  void showArming();

 private:
  void armUnlessWaiting();

  Alarm selfArmTimer{*this, 4, &boosterParent::armUnlessWaiting};
  Alarm fireTimer{*this, 11, &boosterParent::fire};
  bool Triggered = false;
};

enum class Arming { BySelf, ByHit };

/// Puts a new booster in a piece's place, and removes the piece.
boosterParent& placeBooster(blockPar& replaced, BoosterKind kind, Arming arming);

}  // namespace pb
