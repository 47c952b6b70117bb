#pragma once

#include <optional>

#include "game/ui/video_offer.h"
#include "game/ui/window.h"

namespace pb {

/// What lies under a card.
struct CardPrize {
  Reward boosterHiding = Reward::ChocoRocket;
  int boosterHidingAmount = 1;  ///< Counts only for cherries and diamonds.

  [[nodiscard]] bool isCurrency() const { return boosterHiding >= Reward::Cherries; }
  [[nodiscard]] int units() const { return isCurrency() ? boosterHidingAmount : 1; }
};

/// The card chest: six cards face down, of which the player turns one over and keeps what it holds.
class actualTenChest final : public Window {
 public:
  /// `floor` is the one whose gift this is; 0 for none.
  explicit actualTenChest(int floor = 0) : floor(floor) {}

  /// Grants the prize and uses the gift up, unless it is too early or too late to pick.
  bool pick(const CardPrize& prize);
  /// "Claim", or "Skip" beside the offer to double the prize.
  void addButtons();

  bool WatchedAnAd = false;

 private:
  void create() override;
  void onClose() override;
  void draw(Canvas& canvas) const override;

  Alarm dealTimer{*this, 0, [this] { canUncover = true; }};
  int floor;
  std::optional<CardPrize> won;
  bool canUncover = false;
  bool buttonsAdded = false;
  bool videoOffered = false;
};

/// Ends the card chest with the prize as it is.
class cardButton final : public Button {
 private:
  void create() override;
  void onShown() override;
};

/// Wins the picked card's prize a second time, for a video.
class DoubleCardButton final : public VideoOffer {
 public:
  explicit DoubleCardButton(CardPrize prize = {}) : VideoOffer(VideoKind::DoubleCard), prize(prize) {}

 private:
  void create() override;
  void step() override { glow.advance(); }
  void activate() override { showVideo(); }
  void grant() override;
  void drawFace(Canvas& canvas) const override;

  CardPrize prize;
  TurningRays glow{0.45};
};

}  // namespace pb
