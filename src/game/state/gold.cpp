/*
 * Applies gold changes to the controller's amounts and looks up the next bet.
 */
#include "game/state/gold.h"

#include "game/state/controller.h"

namespace pb {

void scr_addMoney(World& world, MoneyAmount amount) { controllerOf(world).Money.add(amount); }

void scr_buttonPrice(World& world, MoneyAmount price) { controllerOf(world).Money.take(price); }

std::optional<double> scr_CheckBetPrice(int betLevel) {
  if (betLevel < 1 || betLevel >= std::ssize(kBets)) return std::nullopt;
  // `kBets[0]` is bet level 1, so the level itself indexes the next one: 1 gives 10,000.
  return kBets[static_cast<std::size_t>(betLevel)].gold;
}

void scr_increasePowerClick(World& world) {
  MoneyAmount& perPiece = controllerOf(world).GoldBarRewardMoney;
  perPiece.mantissa *= 1.04;
  perPiece.normaliseUp();
}

}  // namespace pb
