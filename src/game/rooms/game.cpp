/*
 * Ties each room to a function that fills it with its first objects, and starts the game in Boot.
 * What Boot creates serves the rest of the game: other code looks up the controller, the gold
 * counter and the art holder with find() and uses them without a null test.
 */
#include "game/rooms/game.h"

#include "game/effects/art_holder.h"
#include "game/level/level.h"
#include "game/level_screens/menu/how_to_play.h"
#include "game/level_screens/menu/sound_switches.h"
#include "game/map/layout.h"
#include "game/map/screen/map_screen.h"
#include "game/state/analytics_test_mode.h"
#include "game/state/refill_timer.h"
#include "game/tower/costumes/costume_room.h"
#include "game/tower/quests/quest_tracker.h"
#include "game/tower/tower.h"
#include "game/tower/tower_buttons.h"
#include "game/tower/tower_screen.h"

namespace pb {
namespace {

void populateBoot(World& world) {
  world.create<Controller>();
  // Has to be in the first room, because the controller's game start looks it up to resume it.
  world.create<GoldCounter>();
  world.create<ArtNIV>();
}

void populateMap(World& world) {
  world.create<Tazzo>();
  world.create<SFXButton>(MapLayout::kSoundSwitch);
  world.create<MusicButton>(MapLayout::kMusicSwitch);
  world.create<AnalTest>();
  world.create<QuestTracker>();
}

void populateLevel(World& world) {
  world.create<Festival>();
  world.create<infoButton>();
  world.create<QuestTracker>();
}

void populateTower(World& world) {
  world.create<TowerControll>();
  world.create<Tazzo2>();
  world.create<towerBack>();
}

void populateCostumeRoom(World& world) {
  world.create<costumeControll>();
  world.create<costumeBack>();
}

}  // namespace

void defineRooms(World& world) {
  world.defineRoom(Room::Boot, "Boot", populateBoot);
  world.defineRoom(Room::Level_Choose, "Level_Choose", populateMap);
  world.defineRoom(Room::Play, "Play", populateLevel);
  world.defineRoom(Room::TowerRoom, "TowerRoom", populateTower);
  world.defineRoom(Room::CostumeRoom, "CostumeRoom", populateCostumeRoom);
}

void startGame(World& world) {
  // Rooms come first, because start() needs Boot to be defined already.
  defineRooms(world);
  world.start(Room::Boot);
}

}  // namespace pb
