/*
 * Enters the object types of the chip tower in the catalogue, with one call for each group of
 * related types. Only the types are handed over, as template arguments, and no object is made
 * here. The long list of headers is there to declare those types, so a type added to a call needs
 * its header above as well.
 */
#include "game/tower/objects.h"

#include "game/tower/charm/charm.h"
#include "game/tower/charm/charm_reward.h"
#include "game/tower/chest/card_chest.h"
#include "game/tower/chest/gift_card.h"
#include "game/tower/chest/older/crown_reward.h"
#include "game/tower/chest/older/ending_video.h"
#include "game/tower/chest/older/map_chests.h"
#include "game/tower/costumes/costume_room.h"
#include "game/tower/floors/empty_floor.h"
#include "game/tower/floors/floor.h"
#include "game/tower/floors/floor_arrows.h"
#include "game/tower/floors/older/guests.h"
#include "game/tower/piggy_bank/piggy_bank.h"
#include "game/tower/piggy_bank/result_piggy_bank.h"
#include "game/tower/quests/older/quest_card.h"
#include "game/tower/quests/quest_rewards.h"
#include "game/tower/quests/quest_row.h"
#include "game/tower/quests/quest_tracker.h"
#include "game/tower/quests/quests_window.h"
#include "game/tower/tower.h"
#include "game/tower/tower_buttons.h"
#include "game/tower/tower_screen.h"
#include "game/tower/tower_tutorial.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listTowerObjects(ObjectCatalogue& catalogue) {
  catalogue.add<Tazzo2, TowerControll, towerButton, towerBack>();
  catalogue.add<TowerFirstTutorial, TowerFirstTutorialButton>();
  // FloorArrow is not in the list, being the base that emptyFloorArrow and realFloorArrow share.
  // The two older actors, Guest and decorEnterStar, are entered along with the floors they belong
  // to.
  catalogue.add<emptyFloorButton, realFloor, Gift, emptyFloorArrow, realFloorArrow, Guest, decorEnterStar>();
  catalogue.add<actualTenChest, giftCard, cardButton, DoubleCardButton>();
  catalogue.add<TenChest, StarChest, crownReward, crownButton, DoubleCrownAd, endingScreenAd, adFlare>();
  catalogue.add<QuestTracker, questComplete, questReward, goldBoxReward, questRewardButton>();
  catalogue.add<QuestButton, QuestTem, QuestDetails, questClaim, questBox, questCategory>();
  catalogue.add<PiggyBank, PiggyBankTem, piggyBankButton, inGamePiggyBank, diamondThrow>();
  catalogue.add<candyCharmButton, CandyCharmTem, charmRewardButton, candyCharmReward, CharmChestButton>();
  catalogue.add<costumeButton, costumeControll, costumeCard, costumeBack>();
}

}  // namespace pb
