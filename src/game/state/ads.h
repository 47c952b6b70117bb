#pragma once

namespace pb {

class World;

/// Where a rewarded video was offered.
enum class VideoKind { Retry, DoubleCard, DoubleLv, Life, BonusMoves, EndScreen, InGameBooster };

/// Starts the ad service and asks for the first interstitial.
void scr_intAdsSetup(World& world);
/// Asks for a rewarded video unless one is loaded.
void scr_videoLoad(World& world);
/// Whether a video offer may be put up now. On the test build it always may.
[[nodiscard]] bool canOfferVideo(World& world);
/// Reports the first rewarded video of the player's life, and no later one.
void scr_adWatched(World& world, VideoKind kind);

}  // namespace pb
