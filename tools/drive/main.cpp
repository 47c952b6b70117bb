/*
 * Feeds commands from a journey file or standard input to a Driver and prints one line of JSON for
 * each. Options come from the command line and from the journey's first line, and a saved game may
 * lie beside the journey. A refused command ends a journey with exit code 1, while on standard
 * input it is only answered and reading goes on. An unusable data folder also gives 1, and other
 * errors give 2.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "game/rooms/game.h"
#include "platform/desktop_device.h"
#include "platform/files.h"

namespace {

using namespace pb;
using namespace pb::drive;

constexpr std::string_view kOptionsLine = "# options:";

struct Invocation {
  Options options;
  std::filesystem::path journey;
  bool pictures = true;
};

// The callbacks keep references to the invocation, so it must outlive each parse of the app.
void declareOptions(CLI::App& app, Invocation& into) {
  Options& options = into.options;
  app.add_option_function<std::string>(
         "--platform", [&](const std::string& name) { options.profile = profilesByName().at(name); },
         "The device to be (android)")
      ->check(CLI::IsMember(profilesByName()));
  app.add_option("--seed", options.seed, "Seeds the random numbers (1)");
  app.add_option("--data-dir", options.dataFolder, "Holds PB.ini (a temporary folder)");
  app.add_option("--now", options.now, "The clock at step 0, in seconds since 1970 (a fixed date)");
  app.add_option_function<std::string>(
         "--ads", [&](const std::string& stock) { options.adsReady = stock == "ready"; },
         "Whether ads load (ready)")
      ->check(CLI::IsMember({"ready", "none"}));
  app.add_flag_callback(
      "--no-pictures", [&] { into.pictures = false; }, "Shots and strips write no file");
  app.add_option("FILE", into.journey, "The commands (standard input)")->check(CLI::ExistingFile);
}

/// A journey may name its options in its first line, and its saved game in NAME.ini beside it.
void applyJourneySetup(CLI::App& app, Invocation& invocation) {
  // For walk.txt this is walk.ini in the same folder.
  const auto savedGame = std::filesystem::path(invocation.journey).replace_extension(".ini");
  if (exists(savedGame)) invocation.options.savedGame = savedGame;
  std::ifstream file(invocation.journey);
  if (std::string first; std::getline(file, first) && first.starts_with(kOptionsLine)) {
    app.parse(first.substr(kOptionsLine.size()));
  }
}

/// "ok" comes first, for those who read the answers by eye or with grep.
std::string answerLine(Json answer) {
  // The JSON library sorts members by name, which would put "error" before "ok", so "ok" is taken
  // out and written by hand.
  const std::string opening = R"({"ok":)" + answer["ok"].dump();
  answer.erase("ok");
  // Answers can echo raw input. Replacing invalid UTF-8 keeps dump from throwing on it.
  const std::string members = answer.dump(-1, ' ', false, Json::error_handler_t::replace);
  // Drops the opening brace, which is already written. With no other members, "{}" leaves "}" and
  // the line is {"ok":true} without a comma.
  return opening + (answer.empty() ? "" : ",") + members.substr(1);
}

int play(const Invocation& invocation) {
  // Here and not in HeadlessGame, which the soak trials also run in a folder that is locked on purpose.
  if (!invocation.options.dataFolder.empty()) prepareDataFolder(invocation.options.dataFolder);
  // Declared before the driver, which keeps a reference to it.
  HeadlessGame game(invocation.options, startGame);
  Driver driver(game, invocation.pictures);
  const bool fromFile = !invocation.journey.empty();
  std::ifstream file(invocation.journey);
  if (fromFile && !file) throw std::runtime_error("cannot read " + invocation.journey.string());

  int number = 1;
  // The number also goes up for skipped lines, so the error message points at the real line of the
  // file.
  for (std::string line; std::getline(fromFile ? file : std::cin, line); ++number) {
    if (!Driver::isCommand(line)) continue;
    const Json answer = driver.execute(line);
    // The flush lets a program at the other end of a pipe read each answer before it sends its
    // next command.
    std::cout << answerLine(answer) << std::endl;
    if (fromFile && answer.contains("error")) {
      std::cerr << invocation.journey.string() << ':' << number << ": " << line << ": "
                << answer["error"].get<std::string>() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays Plumbreeze with no window, from commands.", "plumbreeze-drive");
  Invocation invocation;
  declareOptions(app, invocation);
  try {
    // The first parse is needed to learn the journey's name. Options that the last parse does not
    // mention keep the journey's values: a journey's "--seed 5" holds unless the command line
    // gives a seed too.
    app.parse(argc, argv);
    if (!invocation.journey.empty()) {
      applyJourneySetup(app, invocation);
      app.parse(argc, argv);  // The command line has the last word.
    }
    return play(invocation);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const UnusableFolder& problem) {
    // As the game says it, and before any command has been read.
    std::cerr << "plumbreeze-drive: " << problem.what() << '\n';
    return 1;
  } catch (const std::exception& problem) {
    std::cerr << "plumbreeze-drive: " << problem.what() << '\n';
    return 2;
  }
}
