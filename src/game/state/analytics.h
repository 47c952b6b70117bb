#pragma once

#include <string>
#include <string_view>

namespace pb {

class World;

/// A setting of which each platform has its own: "tracking_id" is read as "android_tracking_id" on Android.
[[nodiscard]] std::string platformSetting(World& world, std::string_view key);

void startWebAnalytics(World& world);

/// Every analytics event of the game goes through here.
void scr_tazzoAnal(World& world, std::string_view name, std::string_view label);
/// The same, with a label that ends in a number.
void scr_tazzoAnal(World& world, std::string_view name, std::string_view label, int number);

/// Reports the first win of a level if it is a milestone.
void scr_googleLevelPass(World& world, int level);

}  // namespace pb
