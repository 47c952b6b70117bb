/*
 * Opening the piggy bank only runs the close protocol; the two button calls do nothing.
 */
#include "game/map/links.h"
#include "game/map/queue/popup_queue.h"

namespace pb::links {

void createPiggyBankButton(World&) {}

void openPiggyBank(World& world) { runCloseProtocol(world); }

void createQuestButton(World&) {}

}  // namespace pb::links
