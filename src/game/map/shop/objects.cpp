/*
 * Registers the object types of the shop and the offers with the runtime's catalogue, in groups of
 * related types.
 */
#include "game/map/shop/objects.h"

#include "game/map/offers/booster_video.h"
#include "game/map/offers/level_videos.h"
#include "game/map/offers/not_enough_gold.h"
#include "game/map/offers/pack_offers.h"
#include "game/map/shop/cherry_boxes.h"
#include "game/map/shop/gold_shop.h"
#include "game/map/shop/mini_sale.h"
#include "game/map/shop/offer_grants.h"
#include "game/map/shop/shop_cards.h"
#include "game/map/shop/starter_pack.h"
#include "runtime/object_catalogue.h"

namespace pb {

// ShopMover and BoxOpening are abstract bases and are left out; the concrete classes built on them
// are listed, even QuestBoxOpening and firstPurchaseBonus, which the shop itself does not create.
void listShopObjects(ObjectCatalogue& catalogue) {
  catalogue.add<MoneyMaker, GoldShop, GoldShopDark, X_ButtonGoldBuy, casualSale, casualGold,
                firstPurchaseBonus, moreOffers>();
  catalogue.add<starterPack, superSaleButton, starterPackAccess, miniSaleTem, miniSaleButton>();
  catalogue.add<cherryButton, CherryTem, CherryBox, CherryTemDetails, X_ButtonCherry, CherryBoxDetails,
                CherryBoxOpening, QuestBoxOpening, cherryReward, cherryRewardButton>();
  catalogue
      .add<tazzoTem, BuyIAP1, BuyIAP2, BuyIAP3, playTazzoTem, inGameBuyIAP1, inGameBuyIAP2, inGameBuyIAP3>();
  catalogue.add<LifesTem, BuyLifesButton, LifeAd, continuePlayAd, showMoves, retryPlayAd>();
  catalogue.add<inGameBoosterAdButton, inGameBoosterTem, InGameBoosterAd, InGameBoosterReward>();
}

}  // namespace pb
