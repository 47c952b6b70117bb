#pragma once

#include <optional>
#include <string_view>

#include "game/state/progress.h"
#include "runtime/services.h"

namespace pb {

inline constexpr std::string_view kSettingsFileName = "PB.ini";
inline constexpr std::string_view kDamagedFileName = "PB.ini.damaged";
inline constexpr std::string_view kProgressSection = "PB";

/// The settings file, held in memory and written whole at the end of a step that changed it.
class SettingsFile {
 public:
  explicit SettingsFile(const Services& services);

  void load(Progress& progress);
  /// Takes the values as they are now.
  void save(const Progress& progress);

  /// The fallback stands in for a key that is missing, or that holds no number from `min` to `max`.
  [[nodiscard]] double number(std::string_view section, std::string_view key, double fallback, double min,
                              double max);
  void setNumber(std::string_view section, std::string_view key, double value);

  /// Writes what has changed. What a failed write leaves out goes with the next change.
  void flush();

 private:
  void noteDamage();
  /// Tries again while the damaged file stands, and is true once it is kept.
  bool keepDamagedFile();

  Storage& storage;
  Device& device;
  IniDocument document;
  IniDocument onStorage;
  std::optional<Progress> unwritten;
  bool touched = false;
  bool damageSeen = false;
  bool copyPending = false;  ///< The damaged file is still there, and not yet kept.
  bool failing = false;
};

}  // namespace pb
