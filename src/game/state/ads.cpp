/*
 * Starts the ad service, asks for videos, and reports the first one watched. The platform decides
 * much of it: Desktop neither starts the service nor loads a video, so offers there rest on
 * videoTesting. Unit names are read from settings that each platform has for itself.
 */
#include "game/state/ads.h"

#include "game/state/analytics.h"
#include "game/state/controller.h"

namespace pb {
namespace {

struct FirstVideoLabel {
  std::string_view text;
  // A pointer to a member, so the number is read from the controller when the report is made: the
  // level in play for some kinds, the levels passed for others.
  int Controller::*level;
};

// Indexed by VideoKind, so the rows must keep the enum's order: EndScreen is 5 and finds the sixth
// row.
constexpr std::array<FirstVideoLabel, 7> kFirstVideoLabels{{
    {"Vid: Retry Vid at Lv:", &Controller::idd},
    {"Vid: Double Card at LvPassed:", &Controller::lv_passed},
    {"Vid: DoubleLv at LvPassed:", &Controller::lv_passed},
    {"Vid: Life Ad at LvPassed:", &Controller::lv_passed},
    {"Vid: BOnus Moves(1-4) at Lv:", &Controller::idd},
    {"Vid: Ending Screen at LV:", &Controller::idd},
    {"Vid: In game Booster at Lv:", &Controller::idd},
}};

}  // namespace

void scr_intAdsSetup(World& world) {
  const Services& services = world.services();
  if (services.device.profile() != Profile::Desktop) {
    services.ads.start(platformSetting(world, "interstitial_unit"), platformSetting(world, "app_id"));
  }
  services.ads.loadInterstitial();
}

void scr_videoLoad(World& world) {
  const Services& services = world.services();
  const Profile profile = services.device.profile();
  if (profile == Profile::Desktop || services.ads.videoStatus() == AdNetwork::Status::Ready) return;
  // Only Android has a test unit: with AnalTesting on, the setting read is
  // "android_test_rewarded_unit".
  const bool testUnit = profile == Profile::Android && controllerOf(world).AnalTesting;
  services.ads.loadVideo(platformSetting(world, testUnit ? "test_rewarded_unit" : "rewarded_unit"));
}

bool canOfferVideo(World& world) {
  return controllerOf(world).videoTesting || world.services().ads.videoStatus() == AdNetwork::Status::Ready;
}

void scr_adWatched(World& world, VideoKind kind) {
  Controller& controller = controllerOf(world);
  if (controller.firstVideoAdWatched) return;
  // Set before the reports and saved after them, so each later call returns at the test above.
  controller.firstVideoAdWatched = true;

  const Services& services = world.services();
  services.reporting.nativeHook("first video");
  if (services.device.profile() == Profile::Android) services.reporting.appEvent("", "", "GLIMPET_VIP");
  if (services.device.profile() == Profile::Ios) services.reporting.nativeHook("first video milestone");

  const FirstVideoLabel& label = kFirstVideoLabels[static_cast<std::size_t>(kind)];
  // A first video of kind Retry with idd at 12 is labelled "Vid: Retry Vid at Lv:12".
  scr_tazzoAnal(world, "First Vid Ever", label.text, controller.*label.level);
  Saving(world);
}

}  // namespace pb
