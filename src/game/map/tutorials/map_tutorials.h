#pragma once

#include "game/ui/tutorial_window.h"

namespace pb {

/// A tutorial that holds the map from its creation and ends with the close protocol. A child's create event
/// calls this one first.
class MapTutorial : public TutorialWindow {
 protected:
  void create() override;
  void onGone() override;

  /// Darkens all but one control, and points at it from below.
  template <class Arrow>
  void spotlight(const Spotlight& lit) {
    dark = {.black = dark.black, .spotlight = lit};
    addArrow<Arrow>({lit.hole.centre().x, lit.hole.bottom + 72}, BobbingArrow::Pointing::Up);
  }
};

/// Introduces the player's level and the experience bar.
class PassLvsTut final : public MapTutorial {
 private:
  void create() override;
  void onOpened() override;
};

/// Introduces the tower, and hands over to the hint that leads there.
class goodJobTem final : public MapTutorial {
 private:
  void create() override;
  void onOpened() override;
  void onGone() override;
};

/// Points at the tower button. It never closes: the only way on is into the tower.
class timeToOpenTem final : public MapTutorial {
 private:
  void create() override;
  void onOpened() override;
  void drawPicture(Canvas& canvas) const override;
};

/// Introduces the cherries.
class CherryTutorial final : public MapTutorial {
 private:
  void create() override;
  void onOpened() override;
};

/// Tells on two pages what a win at the first and at the second try is worth.
class firstTryTutorialTem final : public MapTutorial {
 public:
  explicit firstTryTutorialTem(int page = 1) : TutorialPhase(page) {}

  const int TutorialPhase;

 private:
  void create() override;
  void onOpened() override;
  void onGone() override;
};

/// Introduces the piggy bank, with what it holds already.
class PiggyBankTutorialTem final : public MapTutorial {
 private:
  void create() override;
  void onOpened() override;
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;
};

/// The piggy bank's price label, locked: nothing can be taken yet.
class PiggyBankTutorialButton final : public Button {
 private:
  void create() override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;
};

/// Introduces the quests.
class QuestTut final : public MapTutorial {
 private:
  void create() override;
  void onOpened() override;
};

// Each tutorial's arrow and "Ok".
class PassLvsArrow final : public BobbingArrow {};
class PassLvsTutButton final : public OkButton {};
class goodJobTemButton final : public OkButton {};
class TowerGoButtonArrow final : public BobbingArrow {};
class CherryTutArrow final : public BobbingArrow {};
class CherryTutorialButton final : public OkButton {};
class firstTryTutorialButton final : public OkButton {};
class QuestTutArrow final : public BobbingArrow {};
class QuestTutButton final : public OkButton {};

}  // namespace pb
