#pragma once

#include <set>

#include "game/effects/actor.h"

namespace pb {

/// What the queue can show, in the order in which it does.
enum class PopUp {
  StarterPackOn,
  ChapterCompletedShow,
  QuestsTutorial,
  PiggyBankTutorial,
  PiggyBankPopUp,
  PassLvsTutorial,
  goodJobTemTut,
  firstTryTutorial,
  firstRewardPop,
  CherryTutorial1,
  LvUp,
  Booster1Pop,
  Booster2Pop,
  Booster3Pop,
  TrioBoosters,
};

/// The map's pop-up queue: it shows what the player has unlocked, one pop-up at a time, and then frees the
/// map.
class tazzoPop final : public Actor {
 public:
  static constexpr int windowTime = 8;  ///< Steps from a close to the next evaluation.
  static constexpr int buttonCD = 12;   ///< Steps from a close until the map is free at the latest.

  /// It stays raised until it has been shown.
  void raise(PopUp popUp) { raised.insert(popUp); }
  void evaluateSoon() { evaluationTimer.set(windowTime); }
  /// Shuts the map's input for `buttonCD` steps.
  void coolDown();

  bool windowIsOn = false;  ///< From the scheduling of a pop-up until the close protocol.

 private:
  void create() override { evaluate(); }

  void evaluate();
  void showNext();
  void endCoolDown();
  [[nodiscard]] bool sparksHoldTheMap() const;

  Alarm showTimer{*this, 0, &tazzoPop::showNext};
  Alarm evaluationTimer{*this, 1, &tazzoPop::evaluate};
  Alarm coolDownTimer{*this, 2, &tazzoPop::endCoolDown};
  std::set<PopUp> raised;
};

/// The close protocol, with which a window over the map ends: the queue shows what is due, or frees the map.
/// Away from the map it does nothing.
void runCloseProtocol(World& world);
/// Its second half alone: the map is free again shortly, and the queue is not asked.
void coolDownMap(World& world);

}  // namespace pb
