/*
 * Builds setting keys and event names for the platform and sends the reports where that platform
 * wants them. Both forms of scr_tazzoAnal() end in the one without a number, where the test mode
 * stops them. That mode does not hold back startWebAnalytics() or scr_googleLevelPass(), which do
 * not look at it.
 */
#include "game/state/analytics.h"

#include "game/state/controller.h"

namespace pb {
namespace {

constexpr std::string_view kEventVersion = "50 ";
constexpr std::array kMilestones{1, 2, 3, 5, 10, 15, 20, 30, 50, 75, 100};
constexpr int kLastIosMilestone = 50;

struct PlatformNames {
  std::string_view settingPrefix;
  std::string_view categoryPrefix;
};

PlatformNames namesOf(World& world) {
  // Indexed by the device profile, so the rows must stand in the order of that enum.
  constexpr std::array<PlatformNames, 3> kNames{
      {{"android_", "Tazzo V"}, {"ios_", "iTazzo V"}, {"desktop_", "PCTazzo V"}}};
  return kNames[static_cast<std::size_t>(world.services().device.profile())];
}

}  // namespace

std::string platformSetting(World& world, std::string_view key) {
  return world.services().device.setting(std::string(namesOf(world).settingPrefix).append(key));
}

void startWebAnalytics(World& world) {
  world.services().reporting.startWebAnalytics(platformSetting(world, "tracking_id"), "Plumbreeze", "1.40",
                                               world.services().device.setting("package_id"));
}

void scr_tazzoAnal(World& world, std::string_view name, std::string_view label) {
  if (controllerOf(world).AnalTesting) return;
  const Services& services = world.services();
  // On Android the name "Total Logins" becomes "Tazzo V50 Total Logins"; the space before the name
  // comes from kEventVersion.
  std::string category = std::string(namesOf(world).categoryPrefix).append(kEventVersion).append(name);
  if (services.device.profile() == Profile::Desktop) {
    services.device.debugLine(category.append(",").append(label));
  } else {
    services.reporting.webEvent(category, label);
  }
}

void scr_tazzoAnal(World& world, std::string_view name, std::string_view label, int number) {
  scr_tazzoAnal(world, name, std::string(label) + std::to_string(number));
}

void scr_googleLevelPass(World& world, int level) {
  // Level 4 stops here. Level 75 is reported on Android but not on iOS, where milestones end at
  // 50, and Desktop reports none.
  if (std::ranges::find(kMilestones, level) == kMilestones.end()) return;
  const Services& services = world.services();
  if (services.device.profile() == Profile::Android) {
    services.reporting.appEvent("", "", "Lv_Passsed" + std::to_string(level));
  } else if (services.device.profile() == Profile::Ios && level <= kLastIosMilestone) {
    services.reporting.nativeHook("milestone " + std::to_string(level));
  }
}

}  // namespace pb
