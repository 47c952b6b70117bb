#include "game/state/gold.h"

#include "game/state/controller.h"

namespace pb {

void scr_addMoney(World& world, MoneyAmount amount) { controllerOf(world).Money.add(amount); }

void scr_buttonPrice(World& world, MoneyAmount price) { controllerOf(world).Money.take(price); }

std::optional<double> scr_CheckBetPrice(int betLevel) {
  constexpr std::array<double, 5> kNextBets{10'000, 50'000, 100'000, 250'000, 500'000};
  if (betLevel < 1 || betLevel > std::ssize(kNextBets)) return std::nullopt;
  return kNextBets[betLevel - 1];
}

void scr_increasePowerClick(World& world) {
  MoneyAmount& perPiece = controllerOf(world).GoldBarRewardMoney;
  perPiece.mantissa *= 1.04;
  perPiece.normaliseUp();
}

}  // namespace pb
