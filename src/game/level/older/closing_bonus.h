#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

class blockPar;

/// The bonus after a win: the boosters left on the board go off in waves, and then so do new ones, made of
/// the moves left.
class finalDetonator final : public BoardActor {
 private:
  enum class Stage { BoostersFound, BoostersMade };

  void create() override;
  void step() override;
  void pressAnywhere() override;

  void numberBoosters();
  void runWave();
  void endPhase();
  void convertMove();
  void finish();

  /// Null if this try finds no free candy.
  [[nodiscard]] blockPar* pickCandy();
  [[nodiscard]] blockPar* firstFreeCandy(int firstColumn) const;
  /// Whether the next try may still find one.
  [[nodiscard]] bool hasFreeCandy() const;
  /// Does the work, unless the player has skipped the bonus.
  void unlessSkipped(void (finalDetonator::*work)());

  Alarm numberingTimer{*this, 0, [this] { unlessSkipped(&finalDetonator::numberBoosters); }};
  Alarm waveTimer{*this, 1, [this] { unlessSkipped(&finalDetonator::runWave); }};
  Alarm convertTimer{*this, 2, [this] { unlessSkipped(&finalDetonator::convertMove); }};
  Alarm finishTimer{*this, 4, &finalDetonator::finish};

  Stage Phase = Stage::BoostersFound;
  int BoosterGivingLimit = 10;
  int id_Given = 1;           ///< The next booster's place in the order.
  double Detonation_Id = 0;   ///< The place that the waves have reached,
  double Deton_Compound = 0;  ///< and how much more than one each adds.
  int IdealForStart = 0;      ///< The first column of the next scan.
  bool Skipped = false;
  bool winWasShown = false;  ///< The success banner leads to the win by itself, and is the quicker.
};

}  // namespace pb
