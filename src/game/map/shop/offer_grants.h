#pragma once

#include <array>
#include <string_view>

#include "game/effects/actor.h"

namespace pb {

/// What one card of the shop holds.
struct ShopGoods {
  std::string_view name;
  int ofEachItem;
  int diamonds;
  int millionsOfGold;
  std::string_view analyticsName;
};

inline constexpr std::array<ShopGoods, 5> kBundles{{
    {"Small Bundle", 1, 20, 2, "IAP: Casual Sale 1"},
    {"Super Bundle", 1, 50, 5, "IAP: Casual Sale 2"},
    {"Mega Bundle", 2, 100, 10, "IAP: Casual Sale 3"},
    {"Giant Bundle", 4, 250, 25, "IAP: Casual Sale 4"},
    {" Giga Bundle", 10, 500, 50, "IAP: Casual Sale 5"},
}};

inline constexpr std::array<ShopGoods, 5> kDiamondPacks{{
    {"", 0, 10, 1, "IAP: 1 Diamond"},
    {"", 0, 35, 4, "IAP: 4 Diamond"},
    {"", 0, 80, 8, "IAP: 8 Diamond"},
    {"", 0, 180, 18, "IAP: 17 Diamond"},
    {"", 0, 380, 38, "IAP: 38 Diamond"},
}};

inline constexpr ShopGoods kStarterPack{"Starter Pack", 1, 20, 0, "IAP: StarterPack"};

/// No offer costs anything.
inline constexpr std::string_view kPriceLabel = "Free";

/// The number of an offer. Each kind's offers follow its first.
enum class BuyId {
  FirstBundle = 1,
  FirstDiamondPack = 6,
  StarterPack = 11,
  PowerClick = 12,
  FirstPiggyBank = 13,
  LastPiggyBank = 15
};

/// The offer `idd`, counted from 1, of a kind.
[[nodiscard]] constexpr BuyId offerOf(BuyId first, int idd) {
  return static_cast<BuyId>(static_cast<int>(first) + idd - 1);
}

/// The diamonds that piggy-bank offer 1, 2 or 3 would pay now.
[[nodiscard]] int piggyBankPayout(const Progress& progress, int idd);

/// Hands over the goods of every offer that the player takes. It lives for the whole run.
class MoneyMaker final : public Actor {
 public:
  /// Grants at once, and saves.
  void grant(BuyId offer);

 private:
  void create() override;

  void give(const ShopGoods& goods);
  void scr_starterPackGoods();
  void givePowerClick();
  void emptyPiggyBank(int idd);
};

}  // namespace pb
