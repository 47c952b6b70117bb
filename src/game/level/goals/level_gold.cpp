#include "game/level/goals/level_gold.h"

#include "game/level/links.h"

namespace pb {

void scr_addGoldShow(World& world, MoneyAmount amount) {
  if (MoneyAmount* won = links::goldWonInLevel(world)) won->add(amount);
}

}  // namespace pb
