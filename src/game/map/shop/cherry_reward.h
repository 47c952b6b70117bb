#pragma once

#include <string_view>
#include <utility>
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

/// Draws what a box holds and grants it. The caller saves.
[[nodiscard]] std::vector<Reward> openCherryBox(Progress& player, Random& random, BoxKind kind);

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

/// The opening of a cherry box that has been paid for, and whose items have been granted with its price.
class CherryBoxOpening final : public BoxOpening {
 public:
  explicit CherryBoxOpening(BoxKind idd = BoxKind::Small, std::vector<Reward> items = {})
      : BoxOpening(termsOf(idd).picture), idd(idd), items(std::move(items)) {}

 private:
  void reveal() override;

  BoxKind idd;
  std::vector<Reward> items;
};

/// The opening of a quest's gold box, which no quest shows.
class QuestBoxOpening final : public BoxOpening {
 public:
  QuestBoxOpening();

 private:
  void reveal() override;
};

/// Shows what a cherry box held; draws and grants it first if its creator has not.
class cherryReward final : public Window {
 public:
  explicit cherryReward(BoxKind idd = BoxKind::Small, std::vector<Reward> items = {})
      : idd(idd), items(std::move(items)) {}

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void offerOk();

  Alarm showTimer{*this, 0, [this] { shown = true; }};
  Alarm okTimer{*this, 1, &cherryReward::offerOk};
  BoxKind idd;
  std::vector<Reward> items;
  bool shown = false;
  RewardPopIn popIn;
  TurningRays rays;
};

/// The "Ok" under a cherry box's reward.
class cherryRewardButton final : public Button {
 private:
  void create() override;
};

}  // namespace pb
