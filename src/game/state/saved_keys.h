#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/progress.h"
#include "runtime/services.h"

namespace pb {

/// Puts every lasting field under its key. Keys that the game doesn't know stay as they are.
void writeProgress(Progress progress, TextMap& section);

/// Reads the keys that are there. One whose value its field cannot hold leaves the field as it is and makes
/// the result false.
[[nodiscard]] bool readProgress(const TextMap& section, Progress& progress);

/// The smallest and the largest value that loading takes for a key.
struct SavedRange {
  double min;
  double max;
};
using SavedRanges = std::map<std::string, SavedRange, std::less<>>;

/// Every key that holds a number, with what loading takes for it, the keys of levels 0 to 25 among them.
[[nodiscard]] SavedRanges savedRanges();

/// The shortest decimal text that reads back as the very same number.
[[nodiscard]] std::string savedNumberText(double value);
/// Nothing unless the whole text is a number from `min` to `max`.
[[nodiscard]] std::optional<double> parseSavedNumber(std::string_view text, double min, double max);

}  // namespace pb
