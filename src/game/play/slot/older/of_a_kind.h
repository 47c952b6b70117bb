#pragma once

#include "game/level/board/board_actor.h"

namespace pb {

/// The banner for three, four or five reels alike, which the slot machine no longer raises.
class OfAKind final : public BoardActor {
 public:
  explicit OfAKind(int reelsAlike = 3) : Kind(reelsAlike) {}

 private:
  enum class Stage { Hidden, Rising, Recoiling, Returning, Holding, Crouching, Leaving };

  void create() override;
  void step() override;
  void outsideRoom() override;

  void show();
  void burst();
  void crouch() { Phase = Stage::Crouching; }
  /// True once it is there.
  bool slideTo(double height);

  Alarm showTimer{*this, 0, &OfAKind::show};
  Alarm holdTimer{*this, 1, &OfAKind::crouch};
  int Kind;
  Stage Phase = Stage::Hidden;
};

}  // namespace pb
