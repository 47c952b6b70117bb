#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ad_break.h"
#include "platform/reporter.h"
#include "runtime/world.h"

namespace pb::drive {

struct Options {
  Profile profile = Profile::Android;
  std::uint64_t seed = 1;
  std::filesystem::path dataFolder;  ///< If empty, a temporary one that goes with the game.
  std::filesystem::path savedGame;   ///< Starts from this, unless the data folder has a saved game.
  double now = 1'700'000'000;
  bool adsReady = true;
};

/// A world on the real storage, with no window, no sound and a clock that only steps move.
class HeadlessGame {
 public:
  HeadlessGame(const Options& options, const World::Script& start);
  ~HeadlessGame();

  /// Does nothing, and returns false, while an ad is showing.
  bool step();
  /// As in the window, an ad keeps everything but the lifting of the finger from the game.
  void input(const InputEvent& event);
  /// What the window would show now.
  [[nodiscard]] const DrawList& frame();

  void moveClock(double seconds);
  /// How prompts are answered from now on; nothing cancels them.
  void answerPromptsWith(std::optional<int> number);
  /// What left the game since the last call.
  [[nodiscard]] std::vector<Report> takeReports();
  [[nodiscard]] int writes() const;

  [[nodiscard]] AdBreak& ad();
  [[nodiscard]] World& world() { return game; }

 private:
  struct Machine;

  std::unique_ptr<Machine> machine;
  World game;
  DrawList drawn;
};

}  // namespace pb::drive
