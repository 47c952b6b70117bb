/*
 * Pays out the charm chest's cherries, chips and diamonds while it reveals them, so that closing
 * it has nothing left to grant.
 */
#include "game/tower/charm/charm_reward.h"

#include "art/ui.h"
#include "game/tower/charm/charm.h"

namespace pb {

std::vector<PrizePopUp::Prize> candyCharmReward::reveal() {
  const auto grant = [this](int& currency, SpriteId icon, int least, int most) {
    const int amount = random().halfWeight(least, most);
    currency += amount;
    return Prize{icon, amount};
  };
  Controller& game = controller();
  return {grant(game.Cherries, spr_iconCherry, 5, 20), grant(game.Chips, spr_iconChip, 1, 4),
          grant(game.Diamonds, spr_iconDiamond, 1, 2)};
}

void candyCharmReward::addOk() { addClosingButton<CharmChestButton>(kOkPlace); }

void candyCharmReward::onClose() {
  // Runs only with no charm window left; with one still open the chest just goes.
  if (!exists<CandyCharmTem>()) runCloseProtocol(world());
  destroy();
}

}  // namespace pb
