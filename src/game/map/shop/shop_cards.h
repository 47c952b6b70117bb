#pragma once

#include "game/ui/button.h"
#include "game/ui/scrolling.h"

namespace pb {

inline constexpr double kBuyButtonX = 543;

/// A card of the shop's list, which stands where its buy button is. Every card hears the same drag, so they
/// scroll as one. It rests where it is created.
class ShopMover : public Scrolling<Button> {
 protected:
  void create() override;
  /// Draws the card at its full size; `grown` once it is large enough to show its goods.
  virtual void drawCard(Canvas& canvas, bool grown) const = 0;

 private:
  void step() override;
  void draw(Canvas& canvas) const override;
  [[nodiscard]] bool accepts() const override;
  [[nodiscard]] bool mayBeDragged(const Gesture& start) const override;
  /// The button travels with the finger, so without this the drag's end would take the offer.
  void onDragged() override { darkness = false; }

  double Bsize = 0;
};

/// A bundle: some of every booster and power-up, with diamonds and gold.
class casualSale final : public ShopMover {
 public:
  explicit casualSale(int idd = 1) : idd(idd) {}
  const int idd;

 private:
  void create() override;
  void activate() override;
  void drawCard(Canvas& canvas, bool grown) const override;
  void scr_casualSale(Canvas& canvas) const;
};

/// A pack of diamonds with some gold.
class casualGold final : public ShopMover {
 public:
  explicit casualGold(int idd = 1) : idd(idd) {}

 private:
  void create() override;
  void activate() override;
  void drawCard(Canvas& canvas, bool grown) const override;

  int idd;
};

/// A banner for the head of the list, which offers nothing and which no shop shows.
class firstPurchaseBonus final : public ShopMover {
 private:
  void create() override;
  void drawCard(Canvas& canvas, bool grown) const override;
};

/// The card that ends the short list and asks for the full one.
class moreOffers final : public Button {
 private:
  void create() override;
  void step() override;
  void release() override;
  void draw(Canvas& canvas) const override;

  double Bsize = 0;
};

}  // namespace pb
