#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/assets.h"

// Everything that the game needs from the machine it runs on. A port implements these and nothing else.

namespace pb {

enum class Profile { Android, Ios, Desktop };

using TextMap = std::map<std::string, std::string, std::less<>>;

class Audio {
 public:
  virtual ~Audio() = default;
  /// When the voices run out, the lowest priority gives up its own.
  virtual void play(const Sound& sound, int priority, bool loop) = 0;
  virtual void stop(const Sound& sound) = 0;
  /// Holds for every later play of the sound. 1 is its own pitch.
  virtual void setPitch(const Sound& sound, double pitch) = 0;
};

/// The sections of a settings file, each with its keys.
using IniDocument = std::map<std::string, TextMap, std::less<>>;

class Storage {
 public:
  struct Loaded {
    IniDocument document;  ///< Whatever could be read; empty when there is no file.
    bool damaged = false;  ///< A file is there, but it is unreadable or is not ini text throughout.
  };

  virtual ~Storage() = default;
  virtual Loaded load(std::string_view name) = 0;
  /// Replaces the file whole or not at all.
  [[nodiscard]] virtual bool store(std::string_view name, const IniDocument& document) = 0;
  /// Preserves the file's present bytes under another name.
  [[nodiscard]] virtual bool keepAs(std::string_view name, std::string_view otherName) = 0;
};

class AdNetwork {
 public:
  enum class Status { NotReady, Ready };

  virtual ~AdNetwork() = default;
  virtual void start(std::string_view interstitialUnit, std::string_view appId) = 0;

  [[nodiscard]] virtual Status videoStatus() const = 0;
  virtual void loadVideo(std::string_view unit) = 0;
  /// The game stands still until the video ends; one watched to its end then raises an event.
  virtual void showVideo() = 0;

  [[nodiscard]] virtual Status interstitialStatus() const = 0;
  virtual void loadInterstitial() = 0;
  virtual void showInterstitial() = 0;

  /// The next asynchronous event, if one is waiting.
  virtual std::optional<TextMap> pollEvent() = 0;
};

inline constexpr std::string_view kEventTypeKey = "type";
inline constexpr std::string_view kVideoWatchedEvent = "rewardedvideo_watched";

/// The analytics and social services and the native hooks. None of them ever answers.
class Reporting {
 public:
  virtual ~Reporting() = default;
  virtual void startWebAnalytics(std::string_view trackingId, std::string_view appName,
                                 std::string_view version, std::string_view packageId) = 0;
  virtual void webEvent(std::string_view category, std::string_view label) = 0;
  virtual void startAppAnalytics() = 0;
  virtual void appEvent(std::string_view first, std::string_view second, std::string_view text) = 0;
  virtual void startSocial() = 0;
  virtual void nativeHook(std::string_view name) = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  [[nodiscard]] virtual Profile profile() const = 0;
  /// Seconds since 1970 by the device's clock, which the player can set.
  [[nodiscard]] virtual double now() const = 0;
  /// The seed of this run.
  virtual std::uint64_t entropy() = 0;
  /// The display of a phone, the window on a desktop; in pixels.
  [[nodiscard]] virtual Vec2 displaySize() const = 0;
  /// An identifier or address of this installation; empty unless configured.
  [[nodiscard]] virtual std::string setting(std::string_view key) const = 0;
  virtual void openUrl(std::string_view address) = 0;
  /// Waits for a whole number; nothing when the player cancels.
  virtual std::optional<int> askNumber(std::string_view caption) = 0;
  /// One line for developers, on the test build.
  virtual void debugLine(std::string_view line) = 0;
  /// One line about something that went wrong; the player is not shown it.
  virtual void warn(std::string_view line) = 0;
};

struct Services {
  Device& device;
  Audio& audio;
  Storage& storage;
  AdNetwork& ads;
  Reporting& reporting;
};

}  // namespace pb
