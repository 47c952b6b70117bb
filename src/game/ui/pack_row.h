#pragma once

#include <array>
#include <string_view>

#include "game/ui/button.h"

namespace pb {

/// One of the three rows of an offer: 3, 9 or 18 of a booster or a power-up, for diamonds. The row's position
/// is its price button; the goods are shown to the left of it.
class PackRow : public Button {
 public:
  struct Packs {
    Reward goods;
    std::array<int, 3> prices;
    std::string_view analyticsName;
  };

 protected:
  /// `idd` is the row, 1 to 3.
  PackRow(const Packs& packs, int idd) : packs(packs), idd(idd) {}

  /// The goods are paid for and in stock. The row saves afterwards.
  virtual void onBought() = 0;
  virtual void onShortOfDiamonds() = 0;

  void create() override;
  void activate() override;
  void draw(Canvas& canvas) const override;
  void drawFace(Canvas& canvas) const override;

  Packs packs;

 private:
  [[nodiscard]] int units() const;
  [[nodiscard]] int price() const { return packs.prices[idd - 1]; }
  void report(std::string_view what) const;

  int idd;
};

}  // namespace pb
