#pragma once

#include <functional>

#include "game/level/turn/turn_machine.h"
#include "game/play/boosters/board_booster.h"

namespace pb {

/// The booster that joins a tapped one: it backs away, and then darts into the tapped booster's cell.
class boosterConnection final : public Actor {
 public:
  explicit boosterConnection(SpriteId picture = {}, PartnerSide side = PartnerSide::Left) : BCDir(side) {
    sprite = picture;
  }

  void aimAt(Vec2 target, std::function<void()> whenThere);

 private:
  enum class Stage { Waiting, Backing, Homing, Arrived };

  void create() override;
  void step() override;

  void backAway();
  void turnBack() { stage = Stage::Homing; }
  void home();
  void merge();

  Alarm backTimer{*this, 0, &boosterConnection::backAway};
  Alarm turnTimer{*this, 1, &boosterConnection::turnBack};
  Alarm mergeTimer{*this, 2, &boosterConnection::merge};
  PartnerSide BCDir;
  Stage stage = Stage::Waiting;
  Vec2 Target;
  std::function<void()> onMerged;
  double sped = 23;
};

/// Two boosters fired as one. It stands in the tapped booster's cell and starts once the partner has flown
/// in.
template <class Blast>
class Combination : public Blast {
 protected:
  using Blast::Blast;

  void create() override {
    Blast::create();
    callTimer.set(2);
  }

  virtual void start() = 0;
  virtual void dress(boosterConnection& /*partner*/) const {}

  void handBack(int steps = 5) {
    this->turn().resumeIn(steps);
    this->destroy();
  }

 private:
  void callPartner() {
    auto* partner = this->template find<boosterConnection>();
    if (!partner) return start();
    dress(*partner);
    partner->aimAt(this->position(), [self = Handle<Combination>(*this)] {
      if (self) self->start();
    });
  }

  Alarm callTimer{*this, 9, &Combination::callPartner};
};

}  // namespace pb
