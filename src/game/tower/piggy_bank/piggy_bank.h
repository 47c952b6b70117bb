#pragma once

#include "game/tower/feature_button.h"
#include "game/tower/feature_window.h"

namespace pb {

/// The label on a piggy bank: the diamonds that it holds, or that it is full.
void drawBankLabel(Canvas& canvas, Vec2 centre, int diamonds, bool full);

/// The map's piggy bank, which shows what it held when the map was entered.
class PiggyBank final : public FeatureButton {
 private:
  void create() override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  int myPrice = 0;
};

/// The window with the three ways of emptying the piggy bank.
class PiggyBankTem final : public FeatureWindow {
 private:
  void create() override;
  void onOpened() override;
  void drawContent(Canvas& canvas) const override;
};

/// One offer of the piggy bank. Its position is its button; what it pays is shown to the left.
class piggyBankButton final : public Button {
 public:
  /// `idd` is the offer, 1 to 3.
  explicit piggyBankButton(int idd = 1) : idd(idd) {}

  /// The diamonds that it would pay now.
  [[nodiscard]] int myPrice() const;

 private:
  void create() override;
  void activate() override;
  void draw(Canvas& canvas) const override;

  int idd;
};

}  // namespace pb
