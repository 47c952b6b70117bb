/*
 * Passes each command to the driver and then inspects the game, throwing a Finding at the first
 * rule that is broken. The rules cover stocks that must not go negative, counts of objects that
 * must stay bounded, and windows that must not stay open while the player has control. Whether the
 * progress would survive a save and a load is a separate check, made on request and in memory,
 * without touching a file.
 */
#include "soak/recorded_game.h"

#include "game/rooms/game.h"
#include "game/state/controller.h"
#include "game/state/rewards.h"
#include "game/state/saved_keys.h"
#include "game/ui/window.h"
#include "platform/desktop_device.h"
#include "soak/bot.h"

namespace pb::soak {
namespace {

/// Several times what the busiest volley needs; only a leak gets here.
constexpr int kMostInstances = 1500;
constexpr int kMostParticles = 60'000;

void require(bool holds, const std::string& otherwise) {
  if (!holds) throw Finding(otherwise);
}

}  // namespace

RecordedGame::RecordedGame(const drive::Options& options, const std::filesystem::path& journey)
    : game(options, startGame), record(journey) {
  // Searches the table backwards, from profile to name. The result is used without a test, so each
  // profile that a trial can carry needs an entry there.
  const auto platform = std::ranges::find_if(
      profilesByName(), [&](const auto& entry) { return entry.second == options.profile; });
  record << "# options: --platform " << platform->first << " --seed " << options.seed << " --ads "
         << (options.adsReady ? "ready" : "none") << '\n';
}

void RecordedGame::run(const std::string& command) {
  // std::endl flushes the line before the command runs; a buffered one would be lost in a crash,
  // and with it the very command that caused it.
  record << command << std::endl;
  const drive::Json answer = driver.execute(command);
  require(answer["ok"], "the driver refused '" + command + "'");
  (void)game.takeReports();

  Controller& controller = controllerOf(world());
  for (int id = 0; id <= static_cast<int>(Reward::Diamonds); ++id) {
    const Reward item = rewardFromZero(id);
    require(stockOf(controller, item) >= 0, std::string(nameOf(item)) + " below zero");
  }
  require(controller.Chips >= 0, "chips below zero");
  require(controller.Money.mantissa >= 0, "gold below zero");
  require(world().everyone().count() < kMostInstances, "instances pile up");
  require(world().particles().count() < kMostParticles, "particles pile up");

  // An open window is normal while the player lacks control, so the check below applies only once
  // control is back.
  if (!playerHasControl(world())) return;
  for (const Window& window : world().all<Window>()) {
    const std::string name(window.type().name);
    // A quest's reward outlives the quests window, and holds nothing.
    if (name == "questReward" || name == "goldBoxReward") continue;
    // A window on its way out may overlap with a live screen.
    require(window.isClosing(), "the screen is live under " + name);
  }
}

void RecordedGame::checkSave() {
  TextMap keys;
  writeProgress(controllerOf(world()), keys);
  // Each key among sound ones, so that a step finds its mantissa and only the culprit is named.
  TextMap sound;
  writeProgress(Progress{}, sound);
  for (Progress loaded; const auto& [key, value] : keys) {
    TextMap probe = sound;
    probe.insert_or_assign(key, value);
    require(readProgress(probe, loaded), key + "=" + value + " would not load");
  }
  // The keys passed one at a time; loading them together also catches values that are refused only
  // in combination.
  Progress loaded;
  require(readProgress(keys, loaded), "the saved game would not load");
}

std::string RecordedGame::describe() {
  drive::Json state = drive::wholeState(game);
  state.erase("saved");
  return state.dump();
}

}  // namespace pb::soak
