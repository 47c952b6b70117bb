#pragma once

#include "game/tower/chest/card_chest.h"

namespace pb {

/// One of the card chest's six cards. A release over it picks it.
class giftCard final : public Actor {
 public:
  /// `idd` is its place, 1 to 6, row by row.
  explicit giftCard(int idd = 1) : idd(idd) {}

  CardPrize prize;
  bool Uncovered = false;

 private:
  enum class Stage { Rising, Recoiling, AtRest };

  void create() override;
  void step() override;
  void release() override;
  void draw(Canvas& canvas) const override;

  void turnOver();
  void turnAllOver();
  void offerButtons();
  void shine();
  void flash();

  Alarm showTimer{*this, 0, [this] { visible = true; }};
  Alarm turnTimer{*this, 1, &giftCard::turnOver};
  Alarm turnAllTimer{*this, 2, &giftCard::turnAllOver};
  Alarm buttonsTimer{*this, 3, &giftCard::offerButtons};
  int idd;
  Stage Phase = Stage::Rising;
  double TargetY = 0;
  bool picked = false;
  TurningRays glow{0.35};
};

}  // namespace pb
