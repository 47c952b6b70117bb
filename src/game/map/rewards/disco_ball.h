#pragma once

#include "game/effects/actor.h"
#include "game/map/rewards/celebration.h"

namespace pb {

/// One of the level-up's three mirror balls. The one that is picked pays its gold; the others then show
/// theirs.
class DiscoBall final : public Actor {
 public:
  /// `idd` is its place, 1 to 3.
  explicit DiscoBall(int idd = 1) : idd(idd) {}

  double Gold = 50'000;
  bool canOpen = false;  ///< It has popped in.
  bool Open = false;     ///< Its amount is shown.
  bool ChosenBall = false;

 private:
  void create() override;
  void step() override;
  void press() override;
  void draw(Canvas& canvas) const override;

  void startPopping();
  void popIn();
  void pick();
  void planReveal(bool wonBig);
  void reveal();
  void sparkle();

  Alarm popTimer{*this, 0, &DiscoBall::startPopping};
  Alarm revealTimer{*this, 1, &DiscoBall::reveal};
  Alarm sparkleTimer{*this, 2, &DiscoBall::sparkle};
  int idd;
  double GoldSmallAmount = 1;
  double GoldBigAmount = 1;
  double revealedFactor = 1;  ///< What an unpicked ball turns out to have held.
  bool Enable = true;         ///< No ball has been picked yet.
  bool popping = false;
  std::size_t Phase = 0;  ///< The leg of its pop.
  CrossedRays rays{0.5};
};

}  // namespace pb
