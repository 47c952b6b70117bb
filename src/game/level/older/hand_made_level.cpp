/*
 * Runs a level whose board comes from the function given to the constructor. The board is laid
 * first, and the donut count and the goals are then read off what lies on it. Refills pay out the
 * donuts still owed before they fall back to ordinary ones.
 */
#include "game/level/older/hand_made_level.h"

#include "art/level.h"
#include "game/level/older/links.h"
#include "game/level/older/refills.h"
#include "game/level/older/reshuffling_turns.h"
#include "game/level/pieces/donut.h"
#include "game/play/power_ups/buttons.h"

namespace pb {

void FestivalOLD::create() {
  LevelBase::create();
  // A ninth row lies where these usually stand, and the slot machine's place is free.
  for (PowerUpButton& button : all<PowerUpButton>()) button.y = 1093;
  links::lowerBoosterVideoButton(world(), 1172);
}

void FestivalOLD::createTurnObjects() {
  if (turns == Turns::Older) {
    instance_create<finalSpawnerOLD>();
  } else {
    instance_create<finalSpawner>();
  }
}

std::vector<LevelKind> FestivalOLD::layBoard() {
  boards(world());
  // Laying the board also sets `donutIncreased`, so this must come after it. Level 93 shows one
  // donut and owes seven, which makes eight; a board with no donut leaves `donutsLeft` alone.
  if (const int donuts = all<Donut>().count(); donuts > 0) turn().donutsLeft = donuts + turn().donutIncreased;

  std::vector<LevelKind> goals;
  for (const LevelKind kind : kObstacleGoals) {
    if (obstaclesLeft(world(), kind) > 0) goals.push_back(kind);
  }
  return goals;
}

void FestivalOLD::beginPlay() { links::openBoardTutorial(world()); }

void FestivalOLD::refillCell(Cell cell) {
  if (!tryDropOwedDonut(world(), cell)) LevelBase::refillCell(cell);
}

bool FestivalOLD::showsTopBar() const { return !links::resultBoxIsShowing(world()); }

void FestivalOLD::draw(Canvas& canvas) const {
  LevelBase::draw(canvas);
  if (canSkip && turn().State != TurnState::Skipped) canvas.sprite(spr_TapToSkip, {360, 1070});
}

void defineHandMadeLevelRoom(World& world, FestivalOLD::Turns turns, FestivalOLD::Boards boards) {
  // Captured by value, since the room may be built long after this call has returned.
  world.defineRoom(Room::Play, "Play", [=](World& room) { room.create<FestivalOLD>({}, turns, boards); });
}

}  // namespace pb
