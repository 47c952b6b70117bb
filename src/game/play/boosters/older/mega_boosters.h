#pragma once

#include "game/play/boosters/boosters.h"

namespace pb {

/// A booster of the test build, with a far larger blast. A press fires it as a move of its own.
template <class Booster>
class MegaBooster : public Booster {
 protected:
  using Booster::Booster;

  /// Unless its blast does that.
  virtual void handBack() {}

 private:
  void press() override;
};

/// The mega rocket, which clears its line and then every line beside it.
class boosterMegaRocket final : public MegaBooster<RocketBooster> {
 private:
  [[nodiscard]] Stamps stamps() const override;
  void leaveBlast() override;
  void handBack() override;
};

/// The mega bomb, which hits every cell at once.
class boosterMegaBomb final : public MegaBooster<BoardBooster> {
 public:
  boosterMegaBomb();

 private:
  void create() override;
  [[nodiscard]] Stamps stamps() const override;
  void leaveBlast() override;
  void handBack() override;
};

/// The mega cake, which does what two cakes do together.
class boosterMegaDisco final : public MegaBooster<BoardBooster> {
 public:
  boosterMegaDisco();

 private:
  void create() override;
  [[nodiscard]] Stamps stamps() const override;
  void leaveBlast() override;
};

extern template class MegaBooster<RocketBooster>;
extern template class MegaBooster<BoardBooster>;

}  // namespace pb
