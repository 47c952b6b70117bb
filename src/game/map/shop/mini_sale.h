#pragma once

#include "game/ui/button.h"

namespace pb {

/// What an item of the mini sale costs at a discount in percent.
[[nodiscard]] int miniSalePrice(Reward reward, int amount, int discount);

/// One of the three discounted items under a win's rewards. The first, of cherries, brings the other two.
class miniSaleTem final : public Actor {
 public:
  explicit miniSaleTem(int idd = 1) : idd(idd) {}

  Reward RewardId = Reward::Cherries;
  int RewardAmount = 0;
  int RewardPrice = 0;

 private:
  void create() override;
  void draw(Canvas& canvas) const override;

  void stock();

  Alarm stockTimer{*this, 0, &miniSaleTem::stock};
  int idd;
  int discount = 0;
};

/// The price under an item of the mini sale; a press buys the item.
class miniSaleButton final : public Button {
 public:
  explicit miniSaleButton(Handle<miniSaleTem> item = {}) : specialID(std::move(item)) {}

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;

  Handle<miniSaleTem> specialID;
};

}  // namespace pb
