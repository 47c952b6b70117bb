/*
 * Drives whole games by bot or by monkey and turns what goes wrong into a report and a false
 * result. Both ways of playing hand a script to the same runner, which gives it a fresh recorded
 * game, checks at the end that the game could be saved and loaded, and keeps the journey only if
 * something was wrong. The scripts add a check of their own, that the game does not stand still
 * for too long, and signal it by throwing a Finding.
 */
#include <iostream>
#include <utility>

#include "game/level/level.h"
#include "soak/bot.h"
#include "soak/monkey.h"
#include "soak/trials.h"

namespace pb::soak {
namespace {

/// Far longer than any spin or any row of pop-ups takes.
constexpr int kLongestStandstill = 20'000;
constexpr int kEpisodeSteps = 15'000;

/// Spells of mischief, each followed by the bot winning back control and then, often, playing on a little.
void playEpisode(RecordedGame& game, std::uint64_t seed) {
  World& world = game.world();
  Random random(seed);
  Monkey monkey(random.bits());
  Bot bot(random.bits());
  for (const std::string& command : monkey.inventSave()) game.run(command);

  // The end is fixed on entry, so zero steps means no call at all, and an act that takes several
  // steps can overshoot. The act has to move the step count on, or the loop would not end.
  const auto forSteps = [&](int steps, auto act) {
    for (const std::int64_t end = world.stepCount() + steps; world.stepCount() < end;) act();
  };
  while (world.stepCount() < kEpisodeSteps) {
    forSteps(random.whole(100, 3000), [&] {
      for (const std::string& command : monkey.nextDeed(game.game)) game.run(command);
      (void)game.game.frame();
    });
    for (const std::int64_t start = world.stepCount();
         game.game.ad().showing() || !playerHasControl(world);) {
      if (world.stepCount() - start > kLongestStandstill)
        throw Finding("the player cannot get back to \"Wait\"");
      game.run(bot.nextCommand(game.game));
    }
    forSteps(random.choose({0, 100, 1500}), [&] { game.run(bot.nextCommand(game.game)); });
  }
}

}  // namespace

// Only a Finding is reported here. Any other exception goes on to the caller, and since it skips
// the removal at the end, the journey stays then too.
bool attempt(const Trial& trial, const std::string& name, const std::function<void(RecordedGame&)>& script) {
  const auto journey =
      trial.journeys / ("plumbreeze-" + name + "-" + std::to_string(trial.game.seed) + ".journey");
  RecordedGame game(trial.game, journey);
  try {
    script(game);
    game.checkSave();
  } catch (const Finding& finding) {
    std::cout << finding.what() << "\n  " << game.describe() << "\n  replay: plumbreeze-drive "
              << journey.string() << std::endl;
    return false;
  }
  std::error_code ignored;
  std::filesystem::remove(journey, ignored);
  return true;
}

bool playWithBot(const Trial& trial, int toLevel) {
  return attempt(trial, "bot", [&](RecordedGame& game) {
    World& world = game.world();
    Bot bot(trial.game.seed);
    std::pair<int, int> place;
    std::int64_t lastChange = 0;
    while (controllerOf(world).lv_passed < toLevel) {
      game.run(bot.nextCommand(game.game));
      const auto* level = world.find<LevelBase>();
      // Without a level the moves count as -1, so entering or leaving one is a change of place,
      // just as a different number of moves is.
      const std::pair now{controllerOf(world).lv_passed, level ? level->Moves : -1};
      if (std::exchange(place, now) != now) lastChange = world.stepCount();
      if (world.stepCount() - lastChange > kLongestStandstill) throw Finding("the bot is stuck");
    }
    std::cout << "reached level " << toLevel << " in " << world.stepCount() << " steps\n";
  });
}

bool playWithMonkey(Trial trial, std::int64_t steps) {
  std::int64_t played = 0;
  int games = 0;
  int failures = 0;
  // The seed is a reference into the trial, so each game gets the next one. The number of games is
  // rounded up: 10,000,000 steps make 667.
  for (std::uint64_t& seed = trial.game.seed; games * std::int64_t{kEpisodeSteps} < steps; ++games, ++seed) {
    trial.game.profile = static_cast<Profile>(seed % 3);
    // As 3 and 7 share no factor, 21 seeds in a row pair each of the three profile values with ads
    // both ready and not.
    trial.game.adsReady = seed % 7 != 0;
    failures += !attempt(trial, "monkey", [&](RecordedGame& game) {
      playEpisode(game, seed);
      // A finding leaves the episode by an exception, so the steps of that game are missing from
      // the total.
      played += game.world().stepCount();
    });
  }
  std::cout << played << " steps in " << games << " games, " << failures << " with a finding\n";
  return failures == 0;
}

}  // namespace pb::soak
