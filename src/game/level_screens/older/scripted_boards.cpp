/*
 * Sets up the taught levels and ends their lessons. Opening creates the lesson card, then swaps
 * candies on the board for a coloured group, boosters or wilds, marking the group and boosters to
 * bypass the tutorial. Ending removes the card with its dark and hand, and may clear those marks
 * and start what follows. The level number picks the path both times.
 */
#include "game/level_screens/older/scripted_boards.h"

#include "game/level/level.h"
#include "game/level/links.h"
#include "game/level/older/casino_pieces.h"
#include "game/level/pieces/booster.h"
#include "game/level/turn/turn_machine.h"
#include "game/level_screens/older/board_tutorial.h"
#include "game/level_screens/older/bottom_bar_tutorial.h"

namespace pb {
namespace {

using enum CandyColour;

/// A group to point at, and a ring of other colours that keeps it from growing.
struct ScriptedGroup {
  int level;
  CandyColour colour;
  std::vector<Cell> group;
  std::vector<Cell> ring;
};

// These are the levels that have a lesson card. One added here without a card would get the dark
// and the hand but no words.
constexpr std::array kTaughtLevels{1, 2, 3, 4, 5, 6, 7, 9, 15, 26};

// clang-format off
const ScriptedGroup kGroups[]{
    {1, Red,
     {{4, 3}, {3, 4}, {4, 4}, {5, 4}},
     {{4, 2}, {5, 3}, {6, 4}, {5, 5}, {4, 5}, {3, 5}, {2, 4}, {3, 3}}},
    {2, Blue,
     {{3, 3}, {4, 3}, {5, 4}, {4, 4}, {3, 4}},
     {{2, 3}, {2, 4}, {6, 3}, {6, 4}, {3, 2}, {5, 3}, {4, 2}, {3, 5}, {4, 5}, {5, 5}}},
    {3, Green,
     {{4, 4}, {5, 4}, {4, 5}, {5, 5}, {3, 3}, {3, 4}, {3, 5}},
     {{3, 2}, {4, 2}, {5, 2}, {3, 6}, {4, 6}, {5, 6}, {5, 3}, {4, 3}, {2, 3}, {2, 4}, {2, 5}, {6, 4}, {6, 5}}},
    {4, Yellow,
     {{3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 4}, {4, 5}, {5, 3}, {5, 4}, {5, 5}, {4, 2}, {3, 2}},
     {{2, 3}, {2, 4}, {2, 5}, {6, 3}, {6, 4}, {6, 5}, {3, 1}, {4, 1}, {5, 2}, {2, 2}}},
};
// clang-format on

blockPar* candyAt(World& world, Cell cell) {
  blockPar* piece = levelOf(world).pieceAt(cell);
  return piece && piece->isCandy() ? piece : nullptr;
}

// The group takes the script's colour and its new candies are marked to bypass the tutorial; the
// ring's are not. The mark goes on the returned candy, as the old one has given way.
void layGroup(World& world, const ScriptedGroup& script) {
  for (const Cell cell : script.group) {
    if (blockPar* candy = candyAt(world, cell))
      scr_tutorialCandies(*candy, script.colour).bypassTutorial = true;
  }
  std::vector others{Red, Green, Yellow, Blue, Pink};
  // Taking out the script's colour leaves four, so an index from 0 to 3 stays in range and the
  // ring cannot match the group. On level 1, Red goes and the ring draws from Green, Yellow, Blue
  // and Pink.
  std::erase(others, script.colour);
  for (const Cell cell : script.ring) {
    if (blockPar* candy = candyAt(world, cell))
      scr_tutorialCandies(*candy, others[world.random().whole(0, 3)]);
  }
}

void layBooster(World& world, Cell cell, BoosterKind kind) {
  if (blockPar* candy = candyAt(world, cell)) placeBooster(*candy, kind, Arming::ByHit).bypassTutorial = true;
}

void layWild(World& world, Cell cell) {
  if (blockPar* candy = candyAt(world, cell)) candy->giveWayTo(world.create<WildSymbol>(candy->position()));
}

}  // namespace

// Does nothing on a level that is not taught. Levels 6, 9, 15 and 26 get the lesson alone, and
// their board is left as it was.
void scr_finalTutorials(World& world) {
  const int level = controllerOf(world).idd;
  if (std::ranges::count(kTaughtLevels, level) == 0) return;
  world.create<newTutorials>();

  for (const ScriptedGroup& script : kGroups) {
    if (script.level == level) layGroup(world, script);
  }
  // The two cells touch, which gives the lesson its connected boosters.
  if (level == 5) {
    layBooster(world, {4, 3}, BoosterKind::Cake);
    layBooster(world, {4, 2}, BoosterKind::Rocket);
  } else if (level == 7) {
    layWild(world, {3, 4});
    layWild(world, {5, 2});
  }
}

// Creates the new candy at the old one's position before the old one gives way, and returns it so
// that the caller can go on with the piece that stays.
blockPar& scr_tutorialCandies(blockPar& replaced, CandyColour colour) {
  blockPar& candy = createCandy(replaced.world(), colour, replaced.position());
  replaced.giveWayTo(candy);
  return candy;
}

// Quietly stops after the removal, so pieces laid by a script keep their bypass mark. MoveOn
// clears it and hands over to the next thing on levels 1 to 3.
void scr_byPassTutorialArt(World& world, TutorialEnd how) {
  world.destroyAll<newTutorials, scarfyDark, newHand>();
  levelOf(world).underTutorial = false;
  if (how == TutorialEnd::Quietly) return;

  // The card's own clean-up clears only the pieces it singled out by kind; this also reaches the
  // scripted groups and boosters.
  for (blockPar& piece : world.all<blockPar>()) piece.bypassTutorial = false;
  const int level = controllerOf(world).idd;
  if (level == 1) turnOf(world).IAmHoldingATutorial = true;
  if (level == 2) links::openGoldTutorial(world);
  if (level == 3) world.create<StarLightTutorial>();
}

}  // namespace pb
