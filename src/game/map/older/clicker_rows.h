#pragma once

#include <string>

#include "game/state/older/digit_groups.h"
#include "game/ui/button.h"
#include "game/ui/scrolling.h"
#include "game/ui/tutorial_window.h"

namespace pb {

/// A row of the clicker menu, which stands where its button is. A release over the button is enough.
class ClickerMover : public Scrolling<Button> {
 protected:
  void setUpRow(double restY, Style chosen);
  void release() override;
};

/// A row that sells an upgrade for digit-group gold.
class UpgradeRow : public ClickerMover {
 protected:
  struct Card {
    SpriteId picture;
    std::string title;
    int level;
    std::string price;
  };

  /// Of a price, only its highest group is shown and asked for.
  [[nodiscard]] static DigitGroups shownPart(const DigitGroups& price);

  void setUpUpgrade(double restY, int hiddenFor);
  [[nodiscard]] bool affordable() const;
  [[nodiscard]] virtual DigitGroups price() const = 0;
  [[nodiscard]] virtual Card card() const = 0;

  Handle<BobbingArrow> arrow;

 private:
  void onDestroy() override { arrow.destroy(); }
  void draw(Canvas& canvas) const override;
};

/// Raises the gold that a destroyed piece pays.
class goldPower final : public UpgradeRow {
 private:
  void create() override;
  void onShown() override;
  void activate() override;
  [[nodiscard]] DigitGroups price() const override;
  [[nodiscard]] Card card() const override;
  void buy();
};

/// One of the four upgrades of the gold per second. The first row's first is free.
class autoPower final : public UpgradeRow {
 public:
  /// `idd` is the row, from 1.
  explicit autoPower(int idd = 1) : idd(idd) {}

  const int idd;

 private:
  void create() override;
  void onShown() override;
  void activate() override;
  [[nodiscard]] DigitGroups price() const override;
  [[nodiscard]] Card card() const override;
  [[nodiscard]] bool isFree() const { return idd == 1 && controller().FreeClick; }
  [[nodiscard]] int secInc() const;
  void takeForFree();
  void payAndRaisePrice();
};

/// The power click as an offer of the shop.
class goldPowerIAP final : public ClickerMover {
 private:
  void create() override;
  void activate() override;
  void draw(Canvas& canvas) const override;
};

/// A small arrow that points up at a row's button.
class ClickerArrow : public BobbingArrow {
 protected:
  explicit ClickerArrow(double middle) : middle(middle) {}

 private:
  void create() override;

  double middle;  ///< The height about which its tip bobs.
};

/// Points at the power click.
class clickersTutorialArrow final : public ClickerArrow {
 public:
  clickersTutorialArrow() : ClickerArrow(475) {}
};

/// Points at the free upgrade.
class goldSecTutorialArrow final : public ClickerArrow {
 public:
  goldSecTutorialArrow() : ClickerArrow(655) {}
};

}  // namespace pb
