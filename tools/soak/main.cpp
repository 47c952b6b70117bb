// Plays the game for a long time and treats it badly, in search of anything that crashes, sticks or gets
// lost.

#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/desktop_device.h"
#include "platform/sdl.h"
#include "soak/trials.h"

// The try block wraps the whole body, so an error that is no finding, such as a data folder that
// cannot be written, ends as one line on stderr with exit code 1, the same code that a finding
// gives.
int main(int argc, char** argv) try {
  using namespace pb::soak;
  Trial trial;
  std::string platform = "android";
  int level = 100;
  std::int64_t steps = 10'000'000;
  int files = 10'000;
  int kills = 200;

  CLI::App app("Plays Plumbreeze for a long time. A crash or a finding leaves a journey that replays it.");
  // Exactly one subcommand must be given, and fallthrough lets --seed or --journeys come after its
  // name. Subcommands copy these settings when they are added, so this line has to stay above
  // them.
  app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  app.add_option("--seed", trial.game.seed);
  app.add_option("--journeys", trial.journeys, "Where journeys are written");

  CLI::App& bot = *app.add_subcommand("bot", "Taps its way from a first launch to a level");
  bot.add_option("--level", level);
  bot.add_option("--platform", platform)->check(CLI::IsMember(pb::profilesByName()));
  CLI::App& monkey =
      *app.add_subcommand("monkey", "Does anything at all, on every platform, from early and late saves");
  monkey.add_option("--steps", steps);
  CLI::App& damage = *app.add_subcommand("damage", "Starts from mutated settings files");
  damage.add_option("--files", files);
  CLI::App& readOnly = *app.add_subcommand("read-only", "Plays in a data folder that cannot be written to");
  app.add_subcommand("kill", "Kills the real game while it saves")->add_option("--times", kills);
  CLI11_PARSE(app, argc, argv);

  trial.game.profile = pb::profilesByName().at(platform);
  // The read-only trial changes the working directory before its journey is opened, and a relative
  // path would then lead elsewhere.
  trial.journeys = std::filesystem::absolute(trial.journeys);
  // A subcommand tests true when it was on the command line. As exactly one was, kill needs no
  // test and is what remains.
  const bool clean = bot      ? playWithBot(trial, level)
                     : monkey ? playWithMonkey(trial, steps)
                     : damage ? playFromDamagedFiles(trial, files)
                     : readOnly
                         ? playInReadOnlyFolder(trial)
                         : killWhileSaving(trial, pb::assetFolder().parent_path() / "plumbreeze", kills);
  return clean ? 0 : 1;
} catch (const std::exception& problem) {
  std::cerr << "plumbreeze-soak: " << problem.what() << '\n';
  return 1;
}
