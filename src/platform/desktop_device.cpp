/*
 * Answers the game's questions about its surroundings from the chosen setup, the system clock and
 * the window. Trouble goes to the error stream as a warning, except for an unusable default
 * folder, which throws.
 */
#include "platform/desktop_device.h"

#include <chrono>
#include <iostream>
#include <random>

#include "platform/browser.h"
#include "platform/files.h"

namespace pb {

const std::map<std::string, Profile>& profilesByName() {
  static const std::map<std::string, Profile> kProfiles{
      {"android", Profile::Android}, {"ios", Profile::Ios}, {"desktop", Profile::Desktop}};
  return kProfiles;
}

std::filesystem::path defaultDataFolder(Profile profile) {
  const char* name = profile == Profile::Desktop ? "plumbreeze-test" : "plumbreeze";
  // SDL creates the folder if need be and returns null when it cannot.
  const SdlPointer<char> folder(SDL_GetPrefPath(nullptr, name));
  if (!folder) throw UnusableFolder(std::string("the data folder cannot be used: ") + SDL_GetError());
  return folder.get();
}

double DesktopDevice::now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::uint64_t DesktopDevice::entropy() {
  // A given seed is returned on every call, which makes runs repeatable.
  if (setup.seed) return *setup.seed;
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

std::string DesktopDevice::setting(std::string_view key) const {
  const auto entry = setup.config.find(key);
  // A missing key and an empty value look the same to the caller.
  return entry == setup.config.end() ? "" : entry->second;
}

void DesktopDevice::openUrl(std::string_view address) {
  if (!address.empty() && !openInBrowser(address)) warn("cannot open " + std::string(address));
}

// `endl` flushes, so the line shows at once even when the output is piped.
void DesktopDevice::debugLine(std::string_view line) { std::cout << line << std::endl; }

void DesktopDevice::warn(std::string_view line) { std::cerr << "plumbreeze: " << line << '\n'; }

}  // namespace pb
