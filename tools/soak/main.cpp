// Plays the game for a long time, in search of anything that crashes, sticks or gets lost.

#include <iostream>

#include <CLI/CLI.hpp>

#include "game/level/level.h"
#include "soak/bot.h"
#include "soak/monkey.h"
#include "soak/recorded_game.h"

namespace {

using namespace pb;
using namespace pb::soak;

/// Far longer than any spin or any row of pop-ups takes.
constexpr int kLongestStandstill = 20'000;
constexpr int kEpisodeSteps = 15'000;

struct Options {
  std::uint64_t seed = 1;
  std::string platform = "android";
  int level = 100;
  std::int64_t steps = 100'000;
  std::filesystem::path folder = std::filesystem::temp_directory_path();
};

/// Runs the script on a fresh game. A finding, like a crash, leaves the journey behind.
template <class Script>
bool attempt(const Options& options, const std::string& name, bool adsReady, Script script) {
  const auto journey = options.folder / ("plumbreeze-" + name + "-" + std::to_string(options.seed) + ".journey");
  RecordedGame game(options.platform, options.seed, adsReady, journey);
  try {
    script(game);
    game.checkSave();
  } catch (const Finding& finding) {
    std::cout << finding.what() << "\n  " << game.describe() << "\n  replay: plumbreeze-drive " << journey.string() << '\n';
    return false;
  }
  std::filesystem::remove(journey);
  return true;
}

bool runBot(const Options& options) {
  return attempt(options, "bot", true, [&](RecordedGame& game) {
    World& world = game.world();
    Bot bot(options.seed);
    std::pair<int, int> place;
    std::int64_t lastChange = 0;
    while (controllerOf(world).lv_passed < options.level) {
      game.run(bot.nextCommand(game.game));
      const auto* level = world.find<LevelBase>();
      const std::pair now{controllerOf(world).lv_passed, level ? level->Moves : -1};
      if (std::exchange(place, now) != now) lastChange = world.stepCount();
      if (world.stepCount() - lastChange > kLongestStandstill) throw Finding("the bot is stuck");
    }
    std::cout << "reached level " << options.level << " in " << world.stepCount() << " steps\n";
  });
}

/// Spells of mischief, each followed by the bot winning back control and then, often, playing on a little.
void playEpisode(RecordedGame& game, std::uint64_t seed) {
  World& world = game.world();
  Random random(seed);
  Monkey monkey(random.bits());
  Bot bot(random.bits());
  for (const std::string& command : monkey.inventSave()) game.run(command);

  const auto forSteps = [&](int steps, auto act) {
    for (const std::int64_t end = world.stepCount() + steps; world.stepCount() < end;) act();
  };
  while (world.stepCount() < kEpisodeSteps) {
    forSteps(random.whole(100, 3000), [&] {
      for (const std::string& command : monkey.nextDeed(game.game)) game.run(command);
      (void)game.game.frame();
    });
    for (const std::int64_t start = world.stepCount(); game.game.ad().showing() || !playerHasControl(world);) {
      if (world.stepCount() - start > kLongestStandstill) throw Finding("the player cannot get back to \"Wait\"");
      game.run(bot.nextCommand(game.game));
    }
    forSteps(random.choose({0, 100, 1500}), [&] { game.run(bot.nextCommand(game.game)); });
  }
}

bool runMonkey(Options options) {
  std::int64_t steps = 0;
  int episodes = 0;
  int failures = 0;
  for (; steps < options.steps; ++episodes, ++options.seed) {
    options.platform = std::array{"android", "ios", "desktop"}[options.seed % 3];
    failures += !attempt(options, "monkey", options.seed % 7 != 0, [&](RecordedGame& game) {
      steps += kEpisodeSteps;
      playEpisode(game, options.seed);
    });
  }
  std::cout << episodes << " games of " << kEpisodeSteps << " steps or more, " << failures << " with a finding\n";
  return failures == 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays Plumbreeze for a long time. A crash or a finding leaves a journey that replays it.");
  Options options;
  app.require_subcommand(1)->fallthrough();
  app.add_option("--seed", options.seed)->capture_default_str();
  app.add_option("--journeys", options.folder, "Where journeys are written")->capture_default_str();
  CLI::App* bot = app.add_subcommand("bot", "Taps its way from a first launch to a level");
  bot->add_option("--level", options.level)->capture_default_str();
  bot->add_option("--platform", options.platform)->check(CLI::IsMember({"android", "ios", "desktop"}));
  app.add_subcommand("monkey", "Does anything at all, on every platform, from early and late saves")
      ->add_option("--steps", options.steps)
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  return (*bot ? runBot(options) : runMonkey(options)) ? 0 : 1;
}
