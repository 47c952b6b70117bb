/*
 * Turns a button press into a rewarded video and the finished video into a reward. `activate` only
 * asks for the video; the reward comes later through `platformEvent`, when the watched event
 * arrives. In the test build `showVideo` grants directly.
 */
#include "game/ui/video_offer.h"

#include "art/ui.h"
#include "game/state/text.h"
#include "game/ui/chrome.h"
#include "sounds.h"

namespace pb {

void VideoOffer::setUpOffer(std::string label, Vec2 size) {
  setUp({.picture = spr_buttonBlue,
         .size = size,
         .label = std::move(label),
         .hiddenFor = 2,
         .pressed = {.tint = rgb(0xffff80)}});
}

void VideoOffer::showVideo() {
  AdNetwork& ads = world().services().ads;
  // The test build pays without a video; showing one as well would pay twice.
  if (controller().videoTesting) {
    grant();
  } else if (ads.videoStatus() == AdNetwork::Status::Ready) {
    // Nothing is granted here, and without a ready video the press has no effect but its sound.
    ads.showVideo();
  }
}

void VideoOffer::activate() {
  showVideo();
  playEffect(snd_ArtButton);
}

void VideoOffer::platformEvent(const TextMap& data) {
  const auto type = data.find(kEventTypeKey);
  if (type != data.end() && type->second == kVideoWatchedEvent) grant();
}

void VideoOffer::drawFace(Canvas& canvas) const {
  const Rect area = bounds();
  // With bounds of 260 by 104 the mark is 64.48 wide and the label gets 143.52 at most.
  const double markSize = area.height() * 0.62;
  const double textLeft = area.left + 22 + markSize;
  const double textRight = area.right - 22;
  drawIcon(canvas, spr_iconVideo, {textLeft - markSize / 2, y - 5}, markSize);
  draw_outline(canvas, {(textLeft + textRight) / 2, y - 5}, style.label,
               {.font = style.font, .maxWidth = textRight - textLeft - 8});
}

}  // namespace pb
