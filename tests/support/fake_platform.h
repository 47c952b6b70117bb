/*
 * Stands in for the device, audio, storage, advertising and reporting services with a single
 * object. A test sets the fields that decide the answers, such as `adsReady` or `diskFull`, lets
 * the game run, and then reads the fields that recorded its calls. Nothing here changes by itself:
 * the clock moves and a video ends only when the test says so.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace pb {

/// A whole platform in memory, which records what the game does to it.
class FakePlatform final : public Device, public Audio, public Storage, public AdNetwork, public Reporting {
 public:
  // The same object fills all five roles, so it has to outlive the world that is given these
  // services.
  Services services() { return {*this, *this, *this, *this, *this}; }
  /// Ends the video that is showing as one that was watched to its end.
  void watchVideo();

  Profile deviceProfile = Profile::Android;
  // Returned by every call to `entropy`, so a test that keeps the seed gets the same randomness
  // each time.
  std::uint64_t seed = 1;
  double clock = 1'800'000'000;
  Vec2 display{kScreenWidth, kScreenHeight};
  TextMap config;
  std::optional<int> promptAnswer;
  bool adsReady = true;
  bool diskFull = false;
  bool fileIsGarbled = false;
  bool copyIsBlocked = false;  ///< Something stands where a kept copy would go.

  // The transparent comparison lets `find` take a string_view without building a string first.
  std::map<std::string, IniDocument, std::less<>> files;
  int writes = 0;
  int videosShown = 0;
  int interstitialsShown = 0;
  std::vector<std::string> sounds;  ///< Every start, by name.
  // Holds one name: a later looping sound replaces it, and stopping a sound clears it only if the
  // names match.
  std::string looping;              ///< The music that is playing.
  std::map<std::string, double, std::less<>> pitches;
  std::vector<std::string> events;  ///< Web analytics, as "category|label".
  std::vector<std::string> appEvents;
  std::vector<std::string> hooks;
  std::vector<std::string> urls;
  std::vector<std::string> debugLines;
  std::vector<std::string> warnings;
  std::vector<std::pair<std::string, double>> pitchedSounds;  ///< Every start, with the pitch it had.

 private:
  // The overrides are private, so tests work with the fields above while the game comes in through
  // the interfaces.
  Profile profile() const override { return deviceProfile; }
  double now() const override { return clock; }
  std::uint64_t entropy() override { return seed; }
  Vec2 displaySize() const override { return display; }
  std::string setting(std::string_view key) const override;
  void openUrl(std::string_view address) override { urls.emplace_back(address); }
  std::optional<int> askNumber(std::string_view) override { return promptAnswer; }
  void debugLine(std::string_view line) override { debugLines.emplace_back(line); }
  void warn(std::string_view line) override { warnings.emplace_back(line); }

  void play(const Sound& sound, int priority, bool loop) override;
  void stop(const Sound& sound) override;
  void setPitch(const Sound& sound, double pitch) override;

  Loaded load(std::string_view name) override;
  bool store(std::string_view name, const IniDocument& document) override;
  bool keepAs(std::string_view name, std::string_view otherName) override;

  void start(std::string_view, std::string_view) override {}
  Status videoStatus() const override { return adsReady ? Status::Ready : Status::NotReady; }
  void loadVideo(std::string_view) override {}
  // Only counts the showing. The event that ends a video comes from `watchVideo`, so a test can
  // leave one unfinished.
  void showVideo() override { ++videosShown; }
  // Videos and interstitials share `adsReady`; neither can be ready without the other.
  Status interstitialStatus() const override { return videoStatus(); }
  void loadInterstitial() override {}
  void showInterstitial() override { ++interstitialsShown; }
  std::optional<TextMap> pollEvent() override;

  void startWebAnalytics(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void webEvent(std::string_view category, std::string_view label) override;
  void startAppAnalytics() override {}
  void appEvent(std::string_view, std::string_view, std::string_view text) override {
    appEvents.emplace_back(text);
  }
  void startSocial() override {}
  void nativeHook(std::string_view name) override { hooks.emplace_back(name); }

  // First in, first out: `watchVideo` appends and `pollEvent` takes from the front, one event a
  // call.
  std::deque<TextMap> waitingEvents;
};

}  // namespace pb
