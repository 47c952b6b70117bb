#pragma once

#include "game/level/board/board_actor.h"
#include "game/ui/tutorial_window.h"

namespace pb {

/// A tutorial at the start of a level. It holds the board for as long as it is there.
class LevelTutorial : public TutorialWindow, public NeedsLevel {
 protected:
  void open(Vec2 centre, const Darkness& darkness, Lesson taught);

 private:
  void step() override;
  void onGone() override;
  void holdBoard() const;
};

/// Level 1: the spin button.
class ButterflySwarmTutorial final : public LevelTutorial {
 private:
  void create() override;
  void onOpened() override;
};
class ButterflySwarmArrow final : public BobbingArrow {};
class ButterflySwarmButton final : public OkButton {};

/// Level 2: the gold counter.
class CrushGoldTut final : public LevelTutorial {
 private:
  void create() override;
  void onOpened() override;
};
class CrushGoldArrow final : public BobbingArrow {
 public:
  CrushGoldArrow() { pace = 0.35; }
};
class CrushGoldTutButton final : public OkButton {};

/// Level 3: the bet.
class BetTutorial final : public LevelTutorial {
 private:
  void create() override;
  void onOpened() override;
};
class BetTutorialArrow final : public BobbingArrow {};
class BetTutorialButton final : public OkButton {};

/// The first level with donuts, which stand out of its dark.
class DonutsTutorial final : public LevelTutorial {
 private:
  void create() override;
  void onOpened() override;
  void onClosing() override;
};
class DonutsTutorialButton final : public OkButton {};

}  // namespace pb
