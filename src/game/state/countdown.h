#pragma once

#include <string_view>

namespace pb {

class SettingsFile;

/// Twenty minutes of 59 seconds each, spent by the device's clock, also while the game is closed.
struct Countdown {
  static constexpr int kFullMinutes = 19;
  static constexpr int kFullSeconds = 59;

  /// Starts from what a section of the settings file holds.
  void read(SettingsFile& file, std::string_view section, double now);
  void write(SettingsFile& file, std::string_view section) const;

  /// Spends the seconds since `Time1`. True if whole minutes carried it past its end, which starts it again:
  /// however long the time, that happens only once.
  [[nodiscard]] bool spendUntil(double now);
  /// Ends a tick by starting the next minute if this one is used up. True if there was none left.
  [[nodiscard]] bool rollOver();
  void restart();

  int RM = kFullMinutes;  ///< Whole minutes left.
  int RS = kFullSeconds;  ///< Seconds left in this minute.
  double Time1 = 0;       ///< When it last ticked, in seconds since 1970.

 private:
  bool scr_lifeLight(double dif);
  bool scr_lifeHeavy(double dif);

  bool act = false;  ///< The last catch-up ended inside a minute.
};

}  // namespace pb
