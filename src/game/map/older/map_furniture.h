#pragma once

#include <array>

#include "game/ui/button.h"

namespace pb {

// What earlier maps were furnished with.

/// Makes the top bar's gold counter a way into the shop.
class tazzoGoldBuy final : public Button {
 private:
  void create() override;
  void press() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

/// A bar along the bottom edge with the ways to the map, the tower and the shop.
class bottomMenu final : public Actor {
 private:
  void create() override;
  void draw(Canvas& canvas) const override;
};

/// The bottom menu's way to the map, without a fade.
class mapButton final : public Button {
 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
};

/// Two rows of bars that dance on the bottom edge as if to the music.
class musicDraw final : public Actor {
 private:
  void create() override;
  void draw(Canvas& canvas) const override;
  void dance();

  Alarm danceTimer{*this, 0, &musicDraw::dance};
  std::array<double, 10> heights{};  ///< The back row, then the front row.
};

/// A card of a sale that sells nothing.
class temSale final : public Actor {
 public:
  /// It has room for up to three items.
  explicit temSale(int items = 1) : items(items) {}

 private:
  void create() override { depth = Depth::kTopBar; }
  void draw(Canvas& canvas) const override;

  int items;
};

}  // namespace pb
