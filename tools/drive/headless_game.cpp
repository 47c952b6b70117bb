/*
 * Runs a game world without a window by playing the part of the device and the audio itself.
 * Machine owns what the world is built from: storage, ad, reporter, settings and the clock, which
 * is worked out from the number of steps. Sounds, opened addresses and reports gather in one list
 * until takeReports empties it. A showing ad holds back steps and nearly all input, so callers
 * must deal with it before the game can go on.
 */
#include "drive/headless_game.h"

#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/ini_storage.h"
#include "platform/overlays.h"

namespace pb::drive {
namespace {

namespace fs = std::filesystem;

constexpr double kStepsPerSecond = 60;

// Owns the folder of saved files for the life of the game, and removes it at the end only if it
// made it.
class DataFolder {
 public:
  explicit DataFolder(const Options& options) : path(options.dataFolder), temporary(path.empty()) {
    if (temporary) {
      std::error_code error;
      const fs::path below = fs::temp_directory_path(error);
      // mkdtemp replaces the six X characters in place, so the name must be a writable buffer.
      std::string name = below / "plumbreeze-XXXXXX";
      if (error || !mkdtemp(name.data())) {
        throw UnusableFolder("the data folder cannot be used: no temporary one can be made" +
                             (below.empty() ? "" : " in " + below.string()));
      }
      path = name;
    }
    fs::create_directories(path);
    if (!options.savedGame.empty()) {
      // An existing PB.ini wins, so a second run on the same data folder continues from its own
      // progress.
      fs::copy_file(options.savedGame, path / "PB.ini", fs::copy_options::skip_existing);
    }
  }
  ~DataFolder() {
    // Takes the error code form of remove_all, because a destructor must not throw.
    std::error_code ignored;
    if (temporary) fs::remove_all(path, ignored);
  }
  // A copy would delete the same temporary folder while the other still uses it.
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Declared before temporary, whose initialiser reads it.
  fs::path path;

 private:
  bool temporary;
};

/// Waiting for the disk would take longer than all the steps between two saves.
class HastyFiles final : public Files {
  bool sync(const Path&) override { return true; }
};

}  // namespace

struct HeadlessGame::Machine final : Device, Audio {
  explicit Machine(const Options& chosen) : options(chosen) {}

  Profile profile() const override { return options.profile; }
  // Derived from steps and not from real time, so a run can be repeated: 90 steps after the start
  // it is 1.5 seconds later.
  double now() const override { return options.now + static_cast<double>(steps) / kStepsPerSecond; }
  std::uint64_t entropy() override { return options.seed; }
  Vec2 displaySize() const override { return {kScreenWidth, kScreenHeight}; }
  std::string setting(std::string_view key) const override {
    const auto entry = config.find(key);
    return entry == config.end() ? "" : entry->second;
  }
  void openUrl(std::string_view address) override { reports.push_back({"url", std::string(address)}); }
  std::optional<int> askNumber(std::string_view) override { return answer; }
  void debugLine(std::string_view line) override { std::cerr << line << '\n'; }
  void warn(std::string_view line) override { std::cerr << "warning: " << line << '\n'; }

  void play(const Sound& sound, int, bool) override { reports.push_back({"sound", std::string(sound.name)}); }
  void stop(const Sound&) override {}
  void setPitch(const Sound&, double) override {}

  Options options;
  std::int64_t steps = 0;
  std::optional<int> answer;
  std::vector<Report> reports;

  // The order of these members matters. The folder is made from the options, the storage needs the
  // folder's path, and the configuration is read through the storage. Destruction runs backwards,
  // so the folder goes after the storage.
  DataFolder folder{options};
  HastyFiles files;
  IniStorage storage{files, folder.path};
  TextMap config = loadConfig(storage);
  AdBreak ad{options.adsReady};
  // Captures this, so a Machine must stay at one address; HeadlessGame keeps it behind a pointer.
  Reporter reporter{[this](const Report& report) {
    if (report.kind != Reporter::kStart) reports.push_back(report);
  }};
};

HeadlessGame::HeadlessGame(const Options& options, const World::Script& start)
    : machine(std::make_unique<Machine>(options)),
      game({*machine, *machine, machine->storage, machine->ad, machine->reporter}) {
  start(game);
}

HeadlessGame::~HeadlessGame() = default;

bool HeadlessGame::step() {
  if (ad().showing()) return false;
  // Counted before the world steps, so code inside the first step already sees the clock 1/60
  // second on.
  ++machine->steps;
  game.step();
  return true;
}

void HeadlessGame::input(const InputEvent& event) {
  // A finger that was down when the ad came up must still be lifted, or the game would go on
  // treating it as held. A release without a press is dropped during an ad.
  const bool lifts = event.kind == InputEvent::Kind::Release && game.pointer().down();
  if (lifts || !ad().showing()) game.input(event);
}

const DrawList& HeadlessGame::frame() {
  // Draws into a member that is reused, so the returned reference shows this frame only until the
  // next call.
  game.draw(drawn);
  if (ad().showing()) drawAdCard(drawn, ad());
  return drawn;
}

void HeadlessGame::moveClock(double seconds) { machine->options.now += seconds; }
void HeadlessGame::answerPromptsWith(std::optional<int> number) { machine->answer = number; }
std::vector<Report> HeadlessGame::takeReports() { return std::exchange(machine->reports, {}); }
int HeadlessGame::writes() const { return machine->storage.writes(); }
AdBreak& HeadlessGame::ad() { return machine->ad; }

}  // namespace pb::drive
