/*
 * Tells whether the ending video offer is golden; without an offer the answer is empty, not false.
 */
#include "game/level_screens/links.h"
#include "game/tower/chest/older/ending_video.h"

namespace pb::links {

std::optional<bool> endingVideoIsGolden(World& world) {
  const auto* offer = world.find<endingScreenAd>();
  return offer ? std::optional(offer->GoldenAd) : std::nullopt;
}

}  // namespace pb::links
