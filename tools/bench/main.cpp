// Measures the figures of docs/PERFORMANCE.md. Only a release build gives ones worth having.

#include <iomanip>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "bench/measures.h"

namespace {

using namespace pb::bench;

// Used at both ends: measureEverything passes it to the copies of the program that it starts, and
// main registers it as the flag that leads them to showFirstFrame.
constexpr const char* kFirstFrameFlag = "--first-frame";

// `goal` is text for the reader. Nothing here compares the value with it, and the exit code does
// not depend on it.
struct Figure {
  std::string_view key;
  double value;
  std::string_view goal;
};

std::vector<Figure> measureEverything(int toLevel) {
  // This runs in child processes, so it adds nothing of theirs to the memory peak of this one.
  const double startup = startupMs(kFirstFrameFlag);
  // First, because memory is measured by its peak.
  const WindowFigures window = measureWindow(toLevel);
  // Kept in a variable because the submit comparison below draws its busiest frame again.
  const PlayFigures play = measurePlay(toLevel);
  return {
      {"step_p999_ms", play.stepP999Ms, "at most 1"},
      {"steps_per_second", play.stepsPerSecond, "at least 30000"},
      {"particles_vs_bare_loop", particlesAgainstBareLoop(), "at most 1.5"},
      {"frame_vs_bare_submit", frameAgainstBareSubmit(play), "at most 1.15"},
      {"draw_calls_max", static_cast<double>(window.mostDrawCalls), "at most 16"},
      {"texture_mb", window.textureMb, "at most 192"},
      {"scaling_10x", costOfTenTimesAsMuch(), "at most 11"},
      {"startup_ms", startup, "at most 500"},
      {"rss_mb", window.residentMb, "at most 400"},
  };
}

}  // namespace

// The try spans the whole body, so a standard exception from any measurement ends as one line on
// standard error and exit code 1.
int main(int argc, char** argv) try {
  CLI::App app("Measures how fast Plumbreeze is.");
  int toLevel = 17;
  bool summary = false;
  bool firstFrame = false;
  app.add_flag("--summary", summary, "Print the figures as one line of JSON");
  app.add_flag(kFirstFrameFlag, firstFrame, "Only start up, for the start-up time");
  app.add_option("--level", toLevel, "The level that the bot plays up to")
      ->check(CLI::Range(2, 1000))
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  // This comes before any other output, because the parent stops its clock at the first byte it
  // reads.
  if (firstFrame) {
    showFirstFrame();
    return 0;
  }

  // The ordered kind keeps the figures in the sequence they were added; the plain one would sort
  // them by key.
  nlohmann::ordered_json line;
  for (const auto& [key, value, goal] : measureEverything(toLevel)) {
    // JSON gets three decimals, so 1.23456 becomes 1.235, while the table prints the value
    // unrounded.
    line[std::string(key)] = std::round(value * 1000) / 1000;
    if (!summary) std::cout << std::left << std::setw(26) << key << std::setw(12) << value << goal << '\n';
  }
  if (summary) std::cout << line.dump() << '\n';
  return 0;
} catch (const std::exception& problem) {
  std::cerr << "plumbreeze-bench: " << problem.what() << '\n';
  return 1;
}
