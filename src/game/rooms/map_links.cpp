#include "game/map/links.h"
#include "game/map/queue/popup_queue.h"

namespace pb::links {

void openGoldShop(World&) {}

bool goldShopIsOpen(World&) { return false; }

void openBoosterOffer(World&, Reward) {}

bool boosterOfferIsOpen(World&) { return false; }

void createCherryButton(World&) {}

void createStarterPackButton(World&) {}

void openStarterPack(World& world) { runCloseProtocol(world); }

void createPiggyBankButton(World&) {}

void openPiggyBank(World& world) { runCloseProtocol(world); }

void createQuestButton(World&) {}

}  // namespace pb::links
