#pragma once

#include <filesystem>
#include <map>

#include "platform/game_loop.h"
#include "runtime/services.h"

namespace pb {

/// The values of the option --platform.
[[nodiscard]] const std::map<std::string, Profile>& profilesByName();

/// The test build loads nothing and saves everything, so it is kept away from the player's folder. Made if it
/// is missing; UnusableFolder says why not when it cannot be.
[[nodiscard]] std::filesystem::path defaultDataFolder(Profile profile);

/// A computer with a window, playing the part of a phone or of itself.
class DesktopDevice final : public Device {
 public:
  struct Setup {
    Profile profile = Profile::Android;
    std::optional<std::uint64_t> seed;
    TextMap config;
  };

  DesktopDevice(Setup chosen, const DesktopWindow& screen, GameLoop& gameLoop)
      : setup(std::move(chosen)), window(screen), loop(gameLoop) {}

  [[nodiscard]] Profile profile() const override { return setup.profile; }
  [[nodiscard]] double now() const override;
  std::uint64_t entropy() override;
  [[nodiscard]] Vec2 displaySize() const override { return window.sizeInPixels(); }
  [[nodiscard]] std::string setting(std::string_view key) const override;
  void openUrl(std::string_view address) override;
  std::optional<int> askNumber(std::string_view caption) override { return loop.askNumber(caption); }
  void debugLine(std::string_view line) override;
  void warn(std::string_view line) override;

 private:
  Setup setup;
  const DesktopWindow& window;
  GameLoop& loop;
};

}  // namespace pb
