/*
 * Sets a level up in stages, then keeps its moves and goals. `create()` makes the level's objects
 * and sets two alarms: after two steps `setUp` lays the board and fixes the goals, and after four
 * `startCounting` lets play begin. From then on `refreshGoals` carries the state of the board to
 * the top bar and the turn machine, while `regainMoves` hands out extra moves through an alarm of
 * its own.
 */
#include "game/level/level.h"

#include "game/effects/emitters/board_trails.h"
#include "game/effects/links.h"
#include "game/effects/pitch_ladders.h"
#include "game/effects/screen_shake.h"
#include "game/level/board/tile.h"
#include "game/level/goals/combo_counter.h"
#include "game/level/links.h"
#include "game/level/pieces/donut.h"
#include "game/level/setup/generator.h"
#include "game/level/turn/turn_machine.h"
#include "game/play/power_ups/buttons.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr int kBoosterVideoFromLevel = 7;

}  // namespace

void LevelBase::create() {
  depth = Depth::kTopBar;
  YStart += controller().TestVar9;
  Moves = random().halfWeight(3, 12);  // For a level that nothing gives its moves.
  // This must stay shorter than `countingTimer`, since `beginPlay` expects a board that is already
  // laid.
  setUpTimer.set(2);
  createLevelObjects();
  countingTimer.set(4);
}

// The order matters: within a step, the older instance acts first.
void LevelBase::createLevelObjects() {
  links::createLevelMenu(world());
  createTurnObjects();
  instance_create<pitchPerfect>();
  instance_create<harlemShake>();
  instance_create<comboCounter>();
  createSlotMachine();
  createPowerUpButtons(world());
  links::createLevelGoldCounter(world());
  createFireTrail();
  if (controller().lv_passed >= kBoosterVideoFromLevel) links::createBoosterVideoButton(world());
  instance_create<ingameSpark>();
}

void LevelBase::setUp() {
  // Stirring the clock into the generator keeps the run's own seed in play.
  random() = Random(random().bits() ^ static_cast<std::int64_t>(world().services().device.now()));

  scr_tazzoMoves(world());
  turn().totalMoves = Moves;
  scr_candyColorChoose(random());
  ColorGoal1 = CandyColor[1];
  ColorGoal2 = CandyColor[2];

  const std::vector<LevelKind> obstacles = layBoard();
  YStart += controller().TestVar9;
  // Counted here because the donuts exist only once `layBoard` has placed them.
  turn().totalDonuts = all<Donut>().count();
  --Colors;  // Refills have one colour fewer than the first board, so that they cascade.
  // Marks the tiles as a chequerboard: column 2, row 2 gives 0, and its neighbour at column 3, row
  // 2 gives 1.
  for (cardSlotArt& tile : all<cardSlotArt>()) tile.PawnDrawSpades = (tile.cell.column + tile.cell.row) % 2;

  // The order of these calls matters: the alignment needs the number of icons, and `refreshGoals`
  // needs the icons themselves to match each number to its goal.
  scr_drawElements(obstacles);
  scr_drawGoalsAlign(controller());
  turn().GoalsAtTheStart = scr_calculateCurrentGoals(world());
  refreshGoals();
}

void LevelBase::startCounting() {
  GlobalConduct = LetTheGemsFall = true;
  beginPlay();
}

// All of these must hold at the moment of removal. Pieces that go before `startCounting`, under a
// tutorial, or after the player has given up do not count.
bool LevelBase::countsRemovals() const {
  return GlobalConduct && !underTutorial && !links::boardTutorialIsOpen(world()) &&
         turn().State != TurnState::GaveUp && turn().State != TurnState::RetryPanel;
}

void LevelBase::refillCell(Cell cell) { scr_SpawnArtCandies(world(), cell); }

void LevelBase::refreshGoals() {
  refreshNumbers(world());
  // Summed anew rather than from `Goal1` and `Goal2`, so it includes obstacles that have no icon
  // in the bar.
  turn().GoalsRightNow = scr_calculateCurrentGoals(world());
}

// With `more` at 4, one move comes now and four follow after 30, 47, 64 and 81 steps, so `Moves`
// grows by 5 in all.
void LevelBase::regainMoves(int more) {
  ++Moves;
  MoveRegain = more;
  regainTimer.set(30);
}

void LevelBase::regainMove() {
  --MoveRegain;
  ++Moves;
  emit(Layer::SnameM32, fx().moveRegainFXP, {360, 60}, 20);
  playEffect(snd_X2, 3);
  // Sets itself again while moves are owed, so the turn is reopened only after the last one.
  if (MoveRegain > 0) return regainTimer.set(17);
  turn().reopen();
}

// Whatever has taken `Moves` below zero, it is back at 0 after this step.
void LevelBase::step() { Moves = std::max(Moves, 0); }

void LevelBase::keyPress(char key) {
  if (!controller().TestMode) return;
  if (key == 'Q') deBooste = BoosterKind::Rocket;
  if (key == 'W') deBooste = BoosterKind::Bomb;
  if (key == 'E') deBooste = BoosterKind::Cake;
}

bool LevelBase::showsTopBar() const { return !links::winIsShowing(world()); }

void LevelBase::draw(Canvas& canvas) const {
  if (!showsTopBar()) return;
  scr_draw_Goals(canvas, controller());
  scr_draw_Moves(canvas, Moves, controller());
}

}  // namespace pb
