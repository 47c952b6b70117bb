/*
 * Reads the command line, builds the parts of the game on one another and runs the loop until the
 * window is closed. `main` turns every standard exception on the way into an exit code. `play`
 * owns all the parts as locals, and the world borrows them, so it is built last and destroyed
 * first.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "art/scenes.h"
#include "game/rooms/game.h"
#include "platform/desktop_device.h"
#include "platform/files.h"
#include "platform/game_loop.h"
#include "platform/ini_storage.h"
#include "platform/openal_audio.h"
#include "platform/reporter.h"
#include "runtime/world.h"
#include "sounds.h"

namespace {

using namespace pb;

struct Options {
  std::string platform = "android";
  std::filesystem::path dataFolder;
  // Left empty, each request for entropy draws from the system's random source instead.
  std::optional<std::uint64_t> seed;
};

void declareOptions(CLI::App& app, Options& options) {
  app.set_version_flag("--version", "Plumbreeze " PLUMBREEZE_VERSION);
  app.add_option("--platform", options.platform,
                 "The game of a phone, or desktop: the test build, with test keys")
      ->check(CLI::IsMember(profilesByName()))
      ->capture_default_str();
  app.add_option("--data-dir", options.dataFolder, "Where progress is kept, in place of your data folder")
      ->type_name("DIR");
  app.add_option("--seed", options.seed, "Seeds the random numbers")->type_name("N");
}

void play(const Options& options) {
  // Before the window, which would only flash if the game cannot keep the player's progress.
  const Profile profile = profilesByName().at(options.platform);
  // A folder given by the player replaces the default one before that is even looked up, so the
  // default is not created needlessly.
  const std::filesystem::path folder =
      options.dataFolder.empty() ? defaultDataFolder(profile) : options.dataFolder;
  prepareDataFolder(folder);

  DesktopWindow window(SdlVideo::Output::Display, assetFolder());
  window.setIcon(spr_appIcon);
  OpenAlAudio audio(assetFolder() / "sounds", allSounds());

  Files files;
  IniStorage storage(files, folder);

  AdBreak ads;
  // The loop calls this only when the paused state changes, so the sound is not paused anew in
  // every frame.
  GameLoop loop(window, ads, profile, [&](bool paused) { paused ? audio.pause() : audio.resume(); });
  // The settings are read once, here; later changes to the config file do not reach a running
  // game.
  DesktopDevice device({profile, options.seed, loadConfig(storage)}, window, loop);
  const ReportLog log(folder / "analytics.log");
  Reporter reporter([&](const Report& report) { log.add(report, device.now()); });

  World world({device, audio, storage, ads, reporter});
  world.atStepEnd([&](World&) { audio.endStep(); });
  startGame(world);
  loop.run(world);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plumbreeze: spin the reels and pop the candies.", "plumbreeze");
  Options options;
  declareOptions(app, options);
  try {
    app.parse(argc, argv);
    play(options);
    return 0;
  } catch (const CLI::Success& request) {
    // Requests such as --help and --version arrive as exceptions too. This handler must stand
    // before the general one, which would report them as errors.
    return app.exit(request);
  } catch (const std::exception& problem) {
    std::cerr << "plumbreeze: " << problem.what() << '\n';
    return 1;
  }
}
