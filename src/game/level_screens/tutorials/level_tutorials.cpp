/*
 * Builds the windows that teach a level's controls and keeps the board from the player while they
 * are up. Each window opens with its text and spotlight, most add an arrow, and each adds its
 * button once opened. The shared base takes the turn back on every step and lets it resume when
 * the last window has gone.
 */
#include "game/level_screens/tutorials/level_tutorials.h"

#include "art/level_screens.h"
#include "game/level/pieces/donut.h"
#include "game/level/turn/turn_machine.h"

namespace pb {

using Pointing = BobbingArrow::Pointing;

// Takes the board before presenting, so the player has no turn while the window comes in.
void LevelTutorial::open(Vec2 centre, const Darkness& darkness, Lesson taught) {
  holdBoard();
  dark = darkness;
  present(centre, std::move(taught));
}

void LevelTutorial::holdBoard() const { turnOf(world()).State = TurnState::Busy; }

// The level opens underneath, and whatever hands the player the board while this is up loses it again here.
void LevelTutorial::step() {
  // Checked on each step because holding the board once in open would not outlast a later change
  // to the waiting state.
  if (turnOf(world()).isWaiting()) holdBoard();
  TutorialWindow::step();
}

void LevelTutorial::onGone() {
  // The window leaving is still counted here, so 1 means it is the last. With two up, the first to
  // go sees 2 and leaves the board held for the other.
  if (all<LevelTutorial>().count() == 1) turnOf(world()).resumeAfterTutorial();
}

void ButterflySwarmTutorial::create() {
  open({360, 590}, {.black = 0.8, .spotlight = Spotlight{{211, 1141, 509, kScreenHeight}, 56}},
       {"Spin to Play!", spr_spinLesson,
        "Each spin is one move. The reels\nfire at the candies for you. Reach\nthe goal before the moves run "
        "out!"});
  addArrow<ButterflySwarmArrow>({360, 1064}, Pointing::Down);
}

void ButterflySwarmTutorial::onOpened() { addOk<ButterflySwarmButton>(); }

void CrushGoldTut::create() {
  open({360, 660}, {.black = 0.65, .spotlight = Spotlight{{0, 0, 264, 109}, 30}},
       {"Win Gold!", spr_goldLesson,
        "After a spin, four or more of a\ncolour that touch pop, and every\ncandy that pops pays you gold!"});
  addArrow<CrushGoldArrow>({122, 190}, Pointing::Up);
}

void CrushGoldTut::onOpened() { addOk<CrushGoldTutButton>(); }

// The arrow's x is the middle of the spotlight: (11 + 429) / 2 = 220. Move them together.
void BetTutorial::create() {
  open({360, 600}, {.black = 0.8, .spotlight = Spotlight{{11, 1161, 429, kScreenHeight}, 40}},
       {"Place Your Bet!", spr_betLesson,
        "From now on a spin costs your bet.\nRaise it with + and every candy\npays more gold!"});
  addArrow<BetTutorialArrow>({220, 1084}, Pointing::Down);
}

void BetTutorial::onOpened() { addOk<BetTutorialButton>(); }

void DonutsTutorial::create() {
  open({360, 950}, {.black = 0.7},
       {"Donuts!", spr_donutLesson,
        "Donuts never pop. Clear the\ncandies under them to bring them\nall the way down!"});
}

void DonutsTutorial::onOpened() { addOk<DonutsTutorialButton>(); }

// Lets every donut out of its tutorial state as the window starts to close, not once it has gone.
void DonutsTutorial::onClosing() {
  for (Donut& donut : all<Donut>()) donut.leaveTutorial();
}

}  // namespace pb
