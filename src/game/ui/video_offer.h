#pragma once

#include "game/state/ads.h"
#include "game/ui/button.h"

namespace pb {

/// A blue button that shows a rewarded video and pays once it has been watched. Its host creates it only if
/// `canOfferVideo` said so.
class VideoOffer : public Button {
 protected:
  explicit VideoOffer(VideoKind kind) : kind(kind) {}

  /// A plate with the video mark beside the label, hidden for its first two steps.
  void setUpOffer(std::string label, Vec2 size = {260, 104});

  /// Gives the reward, and calls `reportWatched` on the way.
  virtual void grant() = 0;
  void reportWatched() const { scr_adWatched(world(), kind); }

  /// What activating does, without the button sound.
  void showVideo();

  void activate() override;
  void drawFace(Canvas& canvas) const override;

 private:
  void platformEvent(const TextMap& data) final;

  VideoKind kind;
};

}  // namespace pb
