#pragma once

#include "game/map/rewards/celebration.h"
#include "game/ui/video_offer.h"
#include "game/ui/window.h"

namespace pb {

/// What both forms of the level-up reward do: deal three balls, offer more for a video, and close.
class LevelUpPopUp : public Window {
 public:
  static constexpr double ExtraY = 50;  ///< Lowers the balls and the buttons.

  void ballPicked(double gold);

  bool WatchedAnAd = false;

 protected:
  void create() override;
  void step() override;
  void onClose() override;

  /// The banner has come to rest.
  virtual void onPoppedIn() {}
  virtual void addOffers();
  void dealBalls();

  double GoldThatGotTransfered = 0;  ///< What the video adds.
  bool PrePlayAdShow = false;

 private:
  void draw(Canvas& canvas) const override;

  void addButtons();
  void addSkip();
  void reportOutcome() const;

  Alarm starTimer{*this, 0, [this] { starTimer.set(dropFallingStar(*this)); }};
  Alarm buttonsTimer{*this, 1, &LevelUpPopUp::addButtons};
  Alarm skipTimer{*this, 2, &LevelUpPopUp::addSkip};
  RewardPopIn popIn;
  CrossedRays rays{0.5, 180};
  bool videoOffered = false;
};

/// The level-up reward: the player picks one of three mirror balls for a pile of gold.
class lvReward final : public LevelUpPopUp {
 private:
  void onPoppedIn() override { dealBalls(); }
};

/// Ends the level-up: "Claim", or "Skip" under the video offer. A release over it is enough.
class levelUpButton final : public Button {
 public:
  enum class Wording { Claim, Skip };

  explicit levelUpButton(Wording wording = Wording::Claim) : wording(wording) {}

  const Wording wording;

 private:
  void create() override;
  void release() override;
};

/// A video offer of the level-up, which takes presses only once "Skip" has appeared.
class LevelUpVideo : public VideoOffer {
 protected:
  LevelUpVideo() : VideoOffer(VideoKind::DoubleLv) {}

 private:
  [[nodiscard]] bool accepts() const override { return exists<levelUpButton>(); }
};

/// Makes the picked gold ten times as much, for a video.
class DoubleLevelAd final : public LevelUpVideo {
 public:
  explicit DoubleLevelAd(double gold = 0) : Gold(gold) {}

 private:
  void create() override;
  void grant() override;

  double Gold;
};

}  // namespace pb
