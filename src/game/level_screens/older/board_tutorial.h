#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

class blockPar;

/// The lesson over a scripted board. One about an obstacle closes at a tap; the others wait for the move they
/// ask for. Its dark and its hand go with it.
class newTutorials final : public BoardActor {
 public:
  enum class Page { Lesson, FollowUp };
  enum class Subject { None, Honey, Wild, Donut, Cookie, Choco };

  explicit newTutorials(Page page = Page::Lesson) : idd(page) {}

 private:
  void create() override;
  void onDestroy() override;
  void step() override;
  void releaseAnywhere() override;
  void draw(Canvas& canvas) const override;

  void setScene();
  void darkenAgain();
  [[nodiscard]] bool singlesOut(const blockPar& piece) const;

  Alarm sceneTimer{*this, 0, &newTutorials::setScene};
  Alarm closableTimer{*this, 1, [this] { canDie = true; }};
  Alarm secondDarkTimer{*this, 2, &newTutorials::darkenAgain};
  Page idd;
  Subject LevelCode = Subject::None;
  double Alpha = 0;
  bool SHOW = false;     ///< It has faded in, and its words show.
  bool canShow = false;  ///< The follow-up has waited for the board.
  bool canDie = false;
};

/// The dark over a scripted board, which leaves the top bar clear.
class scarfyDark final : public Actor {
 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  double Alpha = 0;
  double AlphaLimit = 0.55;
};

/// The hand that points at where to tap.
class newHand final : public Actor {
 private:
  void create() override;
  void appear();

  Alarm appearTimer{*this, 0, &newHand::appear};
};

}  // namespace pb
