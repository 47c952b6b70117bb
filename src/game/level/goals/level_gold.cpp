/*
 * Pays gold won in the level into the result box's count and the purse, then refreshes the gold on
 * screen.
 */
#include "game/level/goals/level_gold.h"

#include "game/level/links.h"
#include "game/state/gold.h"
#include "game/state/links.h"

namespace pb {

void scr_addGoldShow(World& world, MoneyAmount amount) {
  // Without a gold counter only this count is skipped, and `payLevelGold` still pays the purse.
  if (MoneyAmount* won = links::goldWonInLevel(world)) won->add(amount);
}

void payLevelGold(World& world, MoneyAmount amount) {
  // Normalised once, before either sum receives it.
  amount.normaliseUp();
  scr_addGoldShow(world, amount);
  scr_addMoney(world, amount);
  links::refreshGoldOnScreen(world);
}

}  // namespace pb
