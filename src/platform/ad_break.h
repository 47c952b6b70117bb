#pragma once

#include "runtime/services.h"

namespace pb {

/// Stands in for an ad network: every ad is a short pause. Whoever runs the game takes no step while one
/// is showing.
class AdBreak final : public AdNetwork {
 public:
  enum class Kind { Video, Interstitial };

  static constexpr double kSeconds = 3;

  /// Without stock no ad ever loads, as on a phone with no connection.
  explicit AdBreak(bool hasStock = true) : stocked(hasStock) {}

  void start(std::string_view, std::string_view) override {}
  [[nodiscard]] Status videoStatus() const override { return video; }
  void loadVideo(std::string_view) override { load(video); }
  void showVideo() override { show(Kind::Video, video); }
  [[nodiscard]] Status interstitialStatus() const override { return interstitial; }
  void loadInterstitial() override { load(interstitial); }
  void showInterstitial() override { show(Kind::Interstitial, interstitial); }
  std::optional<TextMap> pollEvent() override;

  [[nodiscard]] std::optional<Kind> showing() const { return shown; }
  [[nodiscard]] double secondsLeft() const { return remaining; }

  /// Lets time pass; the ad ends by itself when its time is up.
  void watch(double seconds);
  /// Ends the ad early, which forfeits a video's reward.
  void skip() { shown.reset(); }

 private:
  void load(Status& status) const;
  void show(Kind kind, Status& status);

  bool stocked;
  Status video = Status::NotReady;
  Status interstitial = Status::NotReady;
  std::optional<Kind> shown;
  double remaining = 0;
  bool watched = false;
};

}  // namespace pb
