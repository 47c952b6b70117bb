/*
 * Seats four guests on each floor up to `maxFloors`, and reopens input after a window by cooling
 * down the tower's screen if there is one, otherwise the map's.
 */
#include "game/tower/tower_screen.h"

#include "game/map/queue/popup_queue.h"
#include "game/tower/floors/older/guests.h"

namespace pb {

void Tazzo2::admitGuests() {
  constexpr int kGuestsPerFloor = 4;
  for (int floor = 1; floor <= controller().maxFloors; ++floor) {
    for (int guest = 0; guest < kGuestsPerFloor; ++guest) instance_create<Guest>().settleOn(floor);
  }
}

void handBackScreen(World& world) {
  if (Tazzo2* tower = world.find<Tazzo2>()) return tower->coolDown();
  coolDownMap(world);
}

}  // namespace pb
