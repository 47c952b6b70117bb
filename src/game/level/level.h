#pragma once

#include <vector>

#include "game/level/board/board.h"
#include "game/level/board/board_actor.h"
#include "game/level/goals/goals.h"

namespace pb {

/// One visit to a level: its board, its goals and its moves, with the top bar that shows them. Everything
/// else in the room is made by it.
class LevelBase : public BoardActor, public Board, public Goals {
 public:
  /// A level brings its turn machine, and can be made in any room.
  [[nodiscard]] static std::string_view missingIn(World&) { return {}; }

  /// Brings the top bar's numbers up to date.
  void refreshGoals();
  /// One move at once and `more` after it, one by one. With the last a lost level is open again.
  void regainMoves(int more);
  /// Puts the goal icons back to their own size.
  void restoreGoalSizesIn(double steps) { goalSizeTimer.set(steps); }
  /// Whether a piece that leaves the board now counts for winnings, quests, the charm and praise.
  [[nodiscard]] bool countsRemovals() const;
  /// Gives an empty cell its new piece.
  virtual void refillCell(Cell cell);

  int Moves = 0;
  int MoveRegain = 0;  ///< Moves bought and still to come.

  bool firstToutch = false;     ///< The player has acted, so leaving is no longer free.
  bool GlobalConduct = false;   ///< The board is laid, and play has begun.
  bool LetTheGemsFall = false;  ///< Donuts that are owed may come in.
  bool underTutorial = false;   ///< A scripted tutorial holds the board.
  bool LostAtLeastOnce = false;
  int ContinueButtonBoosters = 1;  ///< The tier of the continue offer, up to 4.
  bool BonusMovesAdWatched = false;
  bool canSkip = false;  ///< The closing bonus may be skipped.
  /// The mega booster that a right press places on the test build.
  BoosterKind deBooste = BoosterKind::Cake;
  std::array<int, 3> starEfShoot{};  ///< 2 once the older shooting star of that place has landed.

 protected:
  void create() override;
  void draw(Canvas& canvas) const override;

  // Each at its place among the objects that every level has.
  virtual void createTurnObjects() = 0;
  virtual void createSlotMachine() {}
  virtual void createFireTrail() {}

  /// Lays tiles and pieces, and names the obstacles among the goals.
  virtual std::vector<LevelKind> layBoard() = 0;
  /// Two steps after the board is laid.
  virtual void beginPlay() = 0;
  [[nodiscard]] virtual bool showsTopBar() const;

 private:
  void step() override;
  void keyPress(char key) override;

  void createLevelObjects();
  void setUp();
  void startCounting();
  void regainMove();

  Alarm setUpTimer{*this, 0, &LevelBase::setUp};
  Alarm regainTimer{*this, 1, &LevelBase::regainMove};
  Alarm goalSizeTimer{*this, 6, [this] { goalSizeScale1 = goalSizeScale2 = 1; }};
  Alarm countingTimer{*this, 11, &LevelBase::startCounting};
};

/// The level as the player meets it: a plain board of eight by eight over the slot machine.
class Festival final : public LevelBase {
 private:
  void createTurnObjects() override;
  void createSlotMachine() override;
  void createFireTrail() override;
  std::vector<LevelKind> layBoard() override;
  void beginPlay() override;
};

}  // namespace pb
