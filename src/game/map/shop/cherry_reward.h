#pragma once

#include <string_view>
#include <vector>

#include "game/ui/window.h"

namespace pb {

enum class BoxKind { Small, Big };

struct BoxTerms {
  std::string_view title;
  SpriteId picture;
  int price;  ///< In cherries.
  int items;
  int highestId;  ///< Its items are drawn from the reward ids 1 to this.
};

[[nodiscard]] const BoxTerms& termsOf(BoxKind kind);

/// A box that pops in, waits a moment and bursts in a flash.
class BoxOpening : public Actor {
 protected:
  explicit BoxOpening(SpriteId box) { sprite = box; }
  /// The burst has faded: the moment to show what was inside.
  virtual void reveal() = 0;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void burst();

  Alarm showTimer{*this, 0, [this] { boxShown = true; }};
  Alarm burstTimer{*this, 1, &BoxOpening::burst};
  RewardPopIn popIn;
  TurningRays rays;
  bool boxShown = false;
  bool bursting = false;
};

/// The opening of a cherry box that has been paid for.
class CherryBoxOpening final : public BoxOpening {
 public:
  explicit CherryBoxOpening(BoxKind idd = BoxKind::Small) : BoxOpening(termsOf(idd).picture), idd(idd) {}

 private:
  void reveal() override;

  BoxKind idd;
};

/// The opening of a quest's gold box, which no quest shows.
class QuestBoxOpening final : public BoxOpening {
 public:
  QuestBoxOpening();

 private:
  void reveal() override;
};

/// Draws, grants and shows what a cherry box held.
class cherryReward final : public Window {
 public:
  explicit cherryReward(BoxKind idd = BoxKind::Small) : idd(idd) {}

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void grant();
  void offerOk();

  Alarm grantTimer{*this, 0, &cherryReward::grant};
  Alarm okTimer{*this, 1, &cherryReward::offerOk};
  BoxKind idd;
  std::vector<Reward> items;
  RewardPopIn popIn;
  TurningRays rays;
};

/// The "Ok" under a cherry box's reward.
class cherryRewardButton final : public Button {
 private:
  void create() override;
};

}  // namespace pb
