#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "drive/driver.h"

namespace pb::soak {

/// Something that the game did wrong.
struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A game that writes down each command before it runs it, so that even a crash leaves a journey that replays
/// it, and that checks after each what must always hold.
class RecordedGame {
 public:
  RecordedGame(const drive::Options& options, const std::filesystem::path& journey);

  /// Throws a `Finding` when something is wrong.
  void run(const std::string& command);
  /// Throws unless the game as it stands would load again.
  void checkSave();
  /// Where the game is, for a report.
  [[nodiscard]] std::string describe();

  [[nodiscard]] World& world() { return game.world(); }

  drive::HeadlessGame game;

 private:
  drive::Driver driver{game};
  std::ofstream record;
};

}  // namespace pb::soak
