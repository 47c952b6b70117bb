#include <csignal>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/level/level.h"
#include "game/map/chapters/chapter_label.h"
#include "game/state/saved_keys.h"
#include "game/state/settings_file.h"
#include "platform/ini_storage.h"
#include "soak/bot.h"
#include "soak/trials.h"

namespace pb::soak {
namespace {

namespace fs = std::filesystem;

/// A mutated level number can leave thousands of chapters to be congratulated on, one by one.
constexpr int kLongestWayToASpin = 1'000'000;
constexpr int kMostChaptersOwed = 5000;
constexpr uid_t kNobody = 65534;

/// A data folder for one trial, with the saved game of a player at level 27.
class SavedGame {
 public:
  explicit SavedGame(const Trial& trial)
      : folder(trial.journeys / ("plumbreeze-soak-" + std::to_string(getpid()))) {
    Progress progress{.lv_passed = 27, .LvStars = {{26, 2}}, .GotoFirstRoom = false, .LevelTypeUse = false};
    progress.Logins = 5;
    progress.ChapterLvShow = 31;
    progress.maxFloors = 2;
    IniDocument document{{"GoldCounter", {{"V1", "1699999000"}, {"V2", "12"}, {"V3", "40"}}}};
    writeProgress(progress, document[std::string(kProgressSection)]);
    fs::create_directories(folder);
    if (!storage.store(kSettingsFileName, document))
      throw std::runtime_error("cannot write in " + folder.string());
  }
  ~SavedGame() {
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, ignored);
    fs::remove_all(folder, ignored);
  }

  [[nodiscard]] std::string text() { return files.read(folder / kSettingsFileName).value(); }
  /// The launches that the file counts; nothing unless it is whole.
  [[nodiscard]] std::optional<int> logins() {
    Storage::Loaded loaded = storage.load(kSettingsFileName);
    Progress progress;
    const TextMap& keys = loaded.document[std::string(kProgressSection)];
    const bool whole = !loaded.damaged && readProgress(keys, progress) && keys.size() == 263;
    return whole ? std::optional(progress.Logins) : std::nullopt;
  }

  const fs::path folder;

 private:
  Files files;
  IniStorage storage{files, folder};
};

enum class End { Smallest, Largest, Either };

/// Puts the value of the line around `at` at an end of what loading takes for its key, if that is a number.
const SavedRanges& ranges() {
  static const SavedRanges kRanges = savedRanges();
  return kRanges;
}

void moveToAnEnd(std::string& text, std::size_t at, End end, Random& random) {
  const SavedRanges& kRanges = ranges();
  const std::size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;  // npos + 1 is the first line.
  const std::size_t line = std::min(text.find('\n', start), text.size());
  const std::size_t value = text.find('=', start);
  if (value >= line) return;
  const auto range = kRanges.find(std::string_view(text).substr(start, value - start));
  if (range == kRanges.end()) return;
  const auto [min, max] = range->second;
  const double chosen = end == End::Either ? random.choose({min, max}) : end == End::Largest ? max : min;
  text.replace(value + 1, line - value - 1, savedNumberText(chosen));
}

/// Every number of the file at the smallest value that loading takes, at the largest, or at either.
std::string everyKeyAtAnEnd(std::string text, Random& random) {
  const End end = random.choose({End::Smallest, End::Largest, End::Either});
  for (std::size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
    moveToAnEnd(text, line, end, random);
    if (text.find('\n', line) == std::string::npos) break;
  }
  return text;
}

/// An amount saved under two keys: a mantissa and its step.
struct TwoKeyAmount {
  std::string mantissaKey;
  std::string stepKey;
  std::function<MoneyAmount(const Progress&)> of;
};

const std::vector<TwoKeyAmount>& twoKeyAmounts() {
  static const std::vector<TwoKeyAmount> kAmounts = [] {
    std::vector<TwoKeyAmount> amounts{
        {"Money", "MoneyMonada", [](const Progress& p) { return p.Money; }},
        {"FloorMoney", "FloorMoneyMonada", [](const Progress& p) { return p.FloorMoney; }},
        {"GoldBarRewardMoney", "GoldBarRewardMoneyMonada",
         [](const Progress& p) { return p.GoldBarRewardMoney; }}};
    for (int floor = 0; floor < kFloorSlots; ++floor) {
      const std::string index = std::to_string(floor);
      amounts.push_back({"TowerMoney" + index, "TowerMoneyMonada" + index,
                         [floor](const Progress& p) { return p.TowerMoney[floor]; }});
    }
    return amounts;
  }();
  return kAmounts;
}

/// Each amount loads as one value, whatever else the file holds: as its two keys would alone, or at its
/// default when either is damaged or the step has lost its mantissa. Nothing when they all do, else what
/// went wrong.
std::optional<std::string> brokenAmount(const TextMap& saved) {
  Progress loaded;
  (void)readProgress(saved, loaded);
  for (const TwoKeyAmount& amount : twoKeyAmounts()) {
    TextMap pair;
    for (const std::string& key : {amount.mantissaKey, amount.stepKey}) {
      if (const auto entry = saved.find(key); entry != saved.end()) pair.insert(*entry);
    }
    Progress alone;
    const bool whole = readProgress(pair, alone) && !(pair.contains(amount.stepKey) && pair.size() == 1);
    const MoneyAmount expected = amount.of(whole ? alone : Progress{});
    const MoneyAmount got = amount.of(loaded);
    if (got != expected) {
      return amount.mantissaKey + " loaded as " + savedNumberText(got.mantissa) + " at step " +
             std::to_string(got.Monada) + ", not " + savedNumberText(expected.mantissa) + " at step " +
             std::to_string(expected.Monada);
    }
  }
  return std::nullopt;
}

/// Damages or deletes the mantissa or the step of an amount, and may put the other at its largest.
void damageOneHalf(std::string& text, Random& random) {
  const auto& amounts = twoKeyAmounts();
  const TwoKeyAmount& amount =
      amounts[static_cast<std::size_t>(random.whole(0, static_cast<int>(amounts.size()) - 1))];
  const bool onItsStep = random.whole(0, 1) == 1;
  const std::string& damaged = onItsStep ? amount.stepKey : amount.mantissaKey;
  const std::string& other = onItsStep ? amount.mantissaKey : amount.stepKey;
  const std::size_t line = text.find('\n' + damaged + '=');
  if (line == std::string::npos) return;
  const std::size_t value = line + damaged.size() + 2;
  const std::size_t end = std::min(text.find('\n', value), text.size());
  const auto [min, max] = ranges().at(damaged);
  // Past either end by one, a half for a step, no number at all, or no line.
  const std::optional<std::string> replacement = random.choose<std::optional<std::string>>(
      {savedNumberText(min - 1), savedNumberText(max + 1), "0.5", "nan", "inf", "-5000", "1e400", "abc", "",
       std::nullopt, std::nullopt});
  if (replacement) {
    text.replace(value, end - value, *replacement);
  } else {
    text.erase(line, end - line);
  }
  if (const std::size_t otherLine = text.find('\n' + other + '=');
      otherLine != std::string::npos && random.whole(0, 1) == 1) {
    moveToAnEnd(text, otherLine + 1, End::Largest, random);
  }
}

void mutate(std::string& text, Random& random) {
  if (text.empty()) return;
  const auto anywhere = [&] {
    return static_cast<std::size_t>(random.real(static_cast<double>(text.size())));
  };
  const std::size_t at = anywhere();
  const std::size_t value = text.find('=', at);
  const int roll = random.whole(0, 22);
  if (roll == 22) {
    damageOneHalf(text, random);
  } else if (roll >= 20) {
    moveToAnEnd(text, at, End::Either, random);
  } else if (roll < 14 && value != std::string::npos) {
    text.replace(value + 1, text.find('\n', value) - value - 1,
                 random.choose({"0",      "1",   "2",   "3",          "4",          "7",    "10",
                                "99",     "-1",  "0.5", "1000000000", "2147483648", "1e15", "1e308",
                                "-1e308", "nan", "inf", "",           "Candies",    "0x10"}));
  } else if (roll < 16) {
    text[at] = static_cast<char>(random.bits());
  } else if (roll < 18) {
    text.erase(at, random.whole(1, 400));
  } else if (roll < 19) {
    text.insert(at, text.substr(anywhere(), random.whole(1, 400)));
  } else {
    text.resize(at);
  }
}

void playToFirstSpin(RecordedGame& game) {
  // A level near the top of its range, with the chapters shown far below it, leaves the map that many
  // chapters to congratulate the player on, one by one, as it does for every chapter that it has not shown:
  // some 200,000 at the highest level, which no bot taps through. Those beyond the first few thousand count
  // as shown.
  const Controller& player = controllerOf(game.world());
  if (player.lv_passed - player.ChapterLvShow > kMostChaptersOwed * kLevelsPerChapter)
    game.run("set ChapterLvShow " + std::to_string(player.lv_passed - kMostChaptersOwed * kLevelsPerChapter));
  Bot bot(1);
  for (const LevelBase* level = nullptr; !level || !level->firstToutch;
       level = game.world().find<LevelBase>()) {
    if (game.world().stepCount() > kLongestWayToASpin) throw Finding("the bot never gets to spin");
    game.run(bot.nextCommand(game.game));
    (void)game.game.frame();
  }
}

/// Starts the game, and kills it that long after it has begun to write a file.
void launchAndKill(const fs::path& program, const fs::path& folder, std::chrono::microseconds delay) {
  const int watch = inotify_init1(IN_CLOEXEC);
  inotify_add_watch(watch, folder.c_str(), IN_CREATE);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start the game");
  if (child == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), nullptr);
    _exit(127);
  }
  pollfd created{.fd = watch, .events = POLLIN};
  const bool wrote = poll(&created, 1, 60'000) > 0;
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(watch);
  if (!wrote) throw std::runtime_error(program.string() + " did not save at its launch");
}

}  // namespace

bool playFromDamagedFiles(Trial trial, int files) {
  const std::string sound = SavedGame(trial).text();
  Files disk;
  IniStorage storage(disk, trial.journeys);  // Reads the file as the game will.
  int failures = 0;
  for (int file = 0; file < files; ++file, ++trial.game.seed) {
    Random random(trial.game.seed);
    std::string text = random.whole(0, 3) == 0 ? everyKeyAtAnEnd(sound, random) : sound;
    for (int left = random.choose({1, 3, 10, 60}); left > 0; --left) mutate(text, random);
    // Beside the journey and under its name, which is where the driver looks.
    trial.game.savedGame = trial.journeys / ("plumbreeze-damage-" + std::to_string(trial.game.seed) + ".ini");
    std::ofstream(trial.game.savedGame, std::ios::binary) << text;
    const std::optional<std::string> broken = brokenAmount(
        storage.load(trial.game.savedGame.filename().string()).document[std::string(kProgressSection)]);
    if (broken) {
      std::cout << *broken << "\n  in " << trial.game.savedGame.string() << std::endl;
      ++failures;
    } else if (attempt(trial, "damage", playToFirstSpin)) {
      fs::remove(trial.game.savedGame);
    } else {
      ++failures;
    }
  }
  std::cout << files << " damaged files, " << failures << " with a finding\n";
  return failures == 0;
}

bool playInReadOnlyFolder(Trial trial) {
  SavedGame saved(trial);
  const std::string before = saved.text();
  fs::permissions(saved.folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // From inside, because the way to the folder may be closed to the user that root must become.
  const fs::path home = fs::current_path();
  fs::current_path(saved.folder);
  trial.game.dataFolder = ".";
  const uid_t self = geteuid();
  if (self == 0 && seteuid(kNobody) != 0)
    throw std::runtime_error("cannot give up root, to whom nothing is read-only");
  const bool played = playWithBot(trial, 29);
  if (seteuid(self) != 0) throw std::runtime_error("cannot become root again");
  fs::current_path(home);

  const bool untouched = saved.text() == before;
  if (!untouched) std::cout << "the folder was written to\n";
  return played && untouched;
}

bool killWhileSaving(const Trial& trial, const fs::path& program, int times) {
  SavedGame saved(trial);
  // So that the next file to be created is the save's.
  std::ofstream(saved.folder / "analytics.log").close();
  Random random(trial.game.seed);
  std::array<int, 2> outcomes{};
  for (int i = 0; i < times; ++i) {
    const int before = saved.logins().value();
    launchAndKill(program, saved.folder,
                  std::chrono::microseconds(random.whole(0, random.choose({100, 2000, 20'000}))));
    const std::optional<int> after = saved.logins();
    if (after != before && after != before + 1) {
      std::cout << "kill " << i + 1 << " left this file:\n" << saved.text();
      return false;
    }
    ++outcomes[*after - before];
  }
  std::cout << times << " kills left the old file " << outcomes[0] << " times and the new one " << outcomes[1]
            << " times\n";
  return true;
}

}  // namespace pb::soak
