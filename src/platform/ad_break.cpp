/*
 * Counts down a pretend ad and reports a fully watched video once.
 */
#include "platform/ad_break.h"

#include <utility>

namespace pb {

std::optional<TextMap> AdBreak::pollEvent() {
  // Reading the flag clears it, so one video cannot pay twice.
  if (!std::exchange(watched, false)) return std::nullopt;
  return TextMap{{std::string(kEventTypeKey), std::string(kVideoWatchedEvent)}};
}

void AdBreak::watch(double seconds) {
  if (!shown) return;
  // A 3-second ad watched for 2 seconds and then 1 ends at exactly zero.
  remaining -= seconds;
  if (remaining > 0) return;
  if (shown == Kind::Video) watched = true;
  shown.reset();
}

void AdBreak::load(Status& status) const {
  if (stocked) status = Status::Ready;
}

void AdBreak::show(Kind kind, Status& status) {
  if (status != Status::Ready || shown) return;
  status = Status::NotReady;
  shown = kind;
  remaining = kSeconds;
}

}  // namespace pb
