#pragma once

#include "game/ui/window.h"

namespace pb {

/// The shop: a list of bundles and diamond packs over the map, the tower or a level. Creating it opens it and
/// takes the screen below; `close` gives that screen back.
class GoldShop final : public Window {
 public:
  /// Swaps the short list for the full one.
  void showMoreOffers();
  [[nodiscard]] bool canScroll() const;

 private:
  void create() override;
  void onClose() override;
  void draw(Canvas& canvas) const override;

  void layShortList();
  void layFullList();

  Alarm shortListTimer{*this, 0, &GoldShop::layShortList};
  Alarm fullListTimer{*this, 1, &GoldShop::layFullList};
  bool fullyOpened = false;
};

/// What dims the screen behind the shop's cards.
class GoldShopDark final : public Actor {
 private:
  void create() override { depth = Depth::kShop; }
  void draw(Canvas& canvas) const override;
};

/// The shop's close button.
class X_ButtonGoldBuy final : public Button {
 private:
  void create() override;
  void activate() override;
};

}  // namespace pb
