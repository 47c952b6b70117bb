#pragma once

#include <optional>
#include <vector>

#include "game/level/board/board_actor.h"
#include "game/level/board/gravity.h"
#include "game/level/older/match_marks.h"
#include "game/level/pieces/piece_kinds.h"
#include "game/level/turn/turn_state.h"

namespace pb {

enum class Difficulty { Lv1, Normal, Hard, Hard2, Hard3, Hard4, Hard5, Hard6 };

/// How briskly the board moves. A turn gathers pace as its cascades go on, and the next starts afresh.
struct TurnPace {
  /// After a cascade pass that popped something.
  void quicken();
  /// When a rainbow cake fires.
  void scr_increaseFlow();

  double candySpeed = 1.4;
  int RespawnSpeed = 17;    ///< Steps from gravity to the refill.
  int megaColumnSound = 0;  ///< The rung of the cascades' rising notes.
  int TimesThatIGotCascaded = 0;
};

/// Runs a level's turns: opens the level, settles the board after whatever hit it, and declares the win or
/// the loss. A settle is gravity, the donut check, the refill, and then firing turns or cascades, over and
/// over until the board is still.
class TurnMachine : public BoardActor, public TurnPace {
 public:
  // Whoever takes the board hands it back in one of these two ways. A later call replaces an earlier one.

  /// Settles the board, and then ends the turn.
  void resumeIn(double steps) { resumeTimer.set(steps); }
  /// Ends the turn without a settle, when nothing on the board has changed.
  void endTurnIn(double steps) { turnEndTimer.set(steps); }

  /// Starts a settle at once.
  void applyGravity();
  /// Opens a lost level again, once the moves bought for it are all there.
  void reopen();
  /// A level's tutorial has gone: the player gets the board, unless the opening still needs it or a window
  /// has taken it since.
  void resumeAfterTutorial();
  /// Once in a visit at most.
  void startStreakBonusIfDue();
  /// Acts on the groups that `scr_cascadeCodeN` flagged, and then settles the board.
  void readFlaggedGroupsIn(double steps) { flaggedGroupsTimer.set(steps); }
  void scr_ChooseDificulty(Difficulty difficulty);

  [[nodiscard]] bool isWaiting() const { return State == TurnState::Wait; }
  [[nodiscard]] bool isPlaying() const { return MegaState == LevelOutcome::Playing; }
  /// Whether some step of a settle is still to come.
  [[nodiscard]] bool isSettling() const;

  static constexpr double Toll = 300;    ///< How far above its cell a new candy starts.
  static constexpr double yoffset = 30;  ///< The same for a hand-made board's obstacle.

  TurnState State = TurnState::IAPsGive;
  LevelOutcome MegaState = LevelOutcome::Playing;
  bool foundAState = false;  ///< The win or the loss has been declared.

  int lickerCandies = 0;    ///< Pieces destroyed in this turn.
  bool lickerisOff = true;  ///< No praise banner is up.

  int TriggeredBoosters = 0;  ///< Armed boosters on the board. They keep this count themselves.
  int CagedBoosters = 0;
  /// A swarm has waves to come, so a settle parks instead of ending the turn.
  bool ButterFliesAreOn = false;
  bool discoParty = false;  ///< A cake combination holds the board, and resumes it itself.

  int GravityRow = kNoRisingRows;         ///< From this row down, pieces rise.
  std::optional<Vec2> BoosterCombTarget;  ///< Where the ghosts of a large group fly while it pops.

  int TotalHoney = 0;      ///< Layers on the board.
  int donutsLeft = 0;      ///< Still to collect.
  int totalDonuts = 0;     ///< On the board.
  int donutIncreased = 0;  ///< What a hand-made board asks for beyond the donuts it starts with.

  // What the difficulty step goes by.
  int totalMoves = 0;
  int GoalsAtTheStart = 0;
  int GoalsRightNow = 0;
  double Difficult_Rate1 = 0;
  double Difficult_Rate2 = 0;
  bool DifficultyIncreased1 = false;
  bool DifficultyIncreased2 = false;

  MatchTally matchTally;
  bool IAmHoldingATutorial = false;  ///< The next turn's end brings the goals hint.

  // The closing bonus may be skipped until the result box is up.
  bool IDidSkip = false;
  bool skipTimeOut = false;

 protected:
  struct Rules {
    bool lendsColours;  ///< Long turns refill with more colours, so that they end.
    bool boostersWait;  ///< Those that the player brought wait for a hit.
    int piecesForPraise;
  };

  explicit TurnMachine(Rules rules) : rules(rules) {}
  void create() override;

  /// After a refill that leaves nothing to fire and nothing to wait for.
  virtual void afterRefill() = 0;
  /// The board is still. Leads, sooner or later, to `checkWinOrLoss`.
  virtual void endTurn() = 0;
  virtual void celebrateWin() = 0;
  /// While this holds a settle goes no further.
  [[nodiscard]] virtual bool levelIsOver() const;

  void searchCascadesIn(double steps) { cascadeTimer.set(steps); }
  void checkWinOrLoss();
  /// Discharges the star meter if it is full, and otherwise ends the turn.
  void checkStarMeter();

 private:
  // level_opening.cpp
  void takeBroughtBoosters();
  void placeBroughtBooster();
  void openFirstTurn();
  [[nodiscard]] bool streakBonusIsDue() const;
  /// A power-up's tutorial, or else the streak bonus.
  void startOpeningShow();

  // turn_machine.cpp
  void resume();
  void lendColours();
  void checkDonuts();
  void refill();
  void runFiringTurn();
  void searchCascades();
  void readFlaggedGroups();
  void endTurnOnceStill();

  // win_or_loss.cpp
  /// The player's turn: "Wait", unless a level's tutorial holds the board, which then hands it over as it
  /// goes.
  void handOverBoard();
  [[nodiscard]] bool goalIsLeft() const;
  void declareWin();
  void lose();
  void playOn();
  void scr_finalSpawnMoney();
  void scr_finalSpawnerResetState();

  Alarm resumeTimer{*this, 0, &TurnMachine::resume};
  Alarm donutTimer{*this, 1, &TurnMachine::checkDonuts};
  Alarm cascadeTimer{*this, 2, &TurnMachine::searchCascades};
  Alarm turnEndTimer{*this, 3, &TurnMachine::endTurnOnceStill};
  Alarm firingTimer{*this, 4, &TurnMachine::runFiringTurn};
  Alarm flaggedGroupsTimer{*this, 7, &TurnMachine::readFlaggedGroups};
  Alarm placementTimer{*this, 9, &TurnMachine::placeBroughtBooster};
  Alarm openingTimer{*this, 10, &TurnMachine::takeBroughtBoosters};
  Alarm secondLookTimer{*this, 11, &TurnMachine::checkWinOrLoss};

  Rules rules;
  std::vector<BoosterKind> boostersHeld;  ///< Brought into the level and still to place, in order.
  bool VideoBoosterHold = false;          ///< The last of them was won by the retry video.
  bool waitsForTutorial = false;          ///< The opening show is due, and starts when that has gone.
  bool StreakBonusActivated = false;
  bool DonutCheck = true;       ///< Due in this settle.
  bool DoubleCheckLoss = true;  ///< The first loss gets a second look.
  int ColorsBorrowed = 0;
  double MonetaryVals = 0;  ///< Pieces that a win still has to pay for.
};

/// The turn machine of the slot game: between settles it calls for the spin's next volley, and after the last
/// one for its winnings.
class finalSpawner final : public TurnMachine {
 public:
  finalSpawner() : TurnMachine({.lendsColours = true, .boostersWait = true, .piecesForPraise = 80}) {}

 private:
  void afterRefill() override;
  void endTurn() override;
  void celebrateWin() override;
  void payWinnings();

  Alarm winningsTimer{*this, 8, &finalSpawner::payWinnings};
};

}  // namespace pb
