/*
 * Feeds text commands to a Driver and checks the JSON it answers with. The Driving tests use a toy
 * room with two buttons that turn presses, lifted fingers, keys and watched ads into reported
 * events, which are read back through the events command. The later tests start the real game:
 * they set and read saved values, then try to create each catalogued type in several rooms, in a
 * forked child process per type so that a crash ends the child and not the test.
 */
#include "drive/driver.h"

#include <functional>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/rooms/game.h"
#include "game/state/room.h"

namespace pb::drive {
namespace {

/// Offers a video when pressed, and reports what happens to it.
class VideoButton final : public Instance {
  // The mask makes a button at (100, 100) cover x from 100 to 140 and y from 100 to 120, which is
  // why a tap at 110 110 lands on the first one.
  void create() override {
    mask = Rect{0, 0, 40, 20};
    touchable = true;
  }
  void press() override {
    world().services().ads.loadVideo("");
    world().services().ads.showVideo();
  }
  void release() override { report("released", x); }
  // Both buttons receive the event, so one watched ad is reported twice.
  void platformEvent(const TextMap&) override { report("watched at", world().services().device.now()); }
  // The braces make a one-letter string of the key. Without a prepared answer to the prompt, -1 is
  // reported.
  void keyPress(char key) override { report({key}, world().services().device.askNumber("").value_or(-1)); }

  void report(const std::string& name, double value) const {
    world().services().reporting.webEvent(name, std::to_string(roundToInt(value)));
  }
};

// The order of creation matters to the tests: VideoButton 2 in a command, and index 1 in the list
// of objects, is the one at x = 300.
void startToyGame(World& world) {
  world.defineRoom({}, "Toy Room", [](World& room) {
    room.create<VideoButton>({100, 100});
    room.create<VideoButton>({300, 100});
  });
  world.start({});
}

class Driving : public testing::Test {
 protected:
  // The answer must be exactly ok and nothing more, so commands that return data go through
  // driver.execute instead.
  void play(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) EXPECT_EQ(driver.execute(line), (Json{{"ok", true}})) << line;
  }

  std::vector<std::string> events() {
    std::vector<std::string> texts;
    // Kept in a named variable because the loop walks a part of it, and a temporary could be gone
    // before the first turn. Events already read do not come back in the next answer.
    const Json answer = driver.execute("events");
    for (const Json& event : answer["events"])
      texts.push_back(event.value("name", "") + " " + event.value("label", ""));
    return texts;
  }

  HeadlessGame game{{.now = 1000}, startToyGame};
  Driver driver{game};
};

TEST_F(Driving, NoStepRunsUnderAnAdAndTheFingerStillLifts) {
  // 119 steps and the one the tap takes make 120. The ad then holds the game there: step 50 adds
  // nothing, and the tap at 110 110 never reaches the first button, as no "released 100" follows.
  play({"step 119", "clock -500", "tap VideoButton 2", "step 50", "tap 110 110", "expect ad video",
        "expect step 120"});
  EXPECT_THAT(driver.execute("until step 121").value("error", ""), testing::HasSubstr("an ad is showing"));
  play({"ad watch", "expect ad null", "step 5"});
  // The clock began at 1000 and was set back 500, which leaves 2 for the time that passed by
  // itself. The finger lifts after the ad, when steps run again.
  EXPECT_THAT(events(), testing::ElementsAre("watched at 502", "watched at 502", "released 300"));
  play({"tap 110 110", "ad skip", "step"});
  // A skipped ad brings no "watched at" event, just the lifted finger.
  EXPECT_THAT(events(), testing::ElementsAre("released 100"));
}

TEST_F(Driving, AnswersPromptsAndDescribesTheWorld) {
  // Each key command takes one step, so two of them after step 9 end at step 11. The letter
  // arrives in upper case.
  play({"expect room Toy Room", "expect count.VideoButton 2", "expect count.Nothing 0", "until step 9",
        "key g 7", "key 1", "expect step 11"});
  EXPECT_THAT(events(), testing::ElementsAre("G 7", "G 7", "1 -1", "1 -1"));
  // The mask is given in room coordinates: 300 + 40 = 340 and 100 + 20 = 120.
  EXPECT_EQ(driver.execute("objects")["objects"][1].dump(),
            R"({"depth":10,"mask":[300,100,340,120],"name":"VideoButton","visible":true,"x":300,"y":100})");
}

TEST_F(Driving, ARefusedCommandChangesNothing) {
  for (const char* line :
       {"dance", "step -1", "step 1 2", "step x", "tap 5", "press 1 nan", "tap VideoButton 3", "key gg",
        "expect step 1", "expect stop 0", "until step.x 1", "ad watch", "create Nothing"}) {
    EXPECT_EQ(driver.execute(line)["ok"], false) << line;
  }
  // Had a refused line run even one step, the count would no longer be 0. The search for the Attic
  // comes after this because it gives up only after 20000 steps.
  play({"expect step 0"});
  EXPECT_THAT(driver.execute("until room Attic").value("error", ""), testing::HasSubstr("after 20000 steps"));
}

TEST(DrivingTheGame, SetsOnlyWhatASavedGameCouldHold) {
  HeadlessGame game({}, startGame);
  Driver driver(game);
  for (const char* line :
       {"set Money 1.75", "set QuestId DetonateBomb", "set LvStars40 2", "expect saved.Money 1.75",
        "expect saved.QuestId DetonateBomb", "expect saved.LvStars40 2"}) {
    EXPECT_EQ(driver.execute(line)["ok"], true) << line;
  }
  // A misspelt key and a negative amount are refused, rather than stored or read as something
  // else.
  for (const char* line : {"set Mony 1", "set Diamonds -1", "expect saved.Mony 1"}) {
    EXPECT_EQ(driver.execute(line)["ok"], false) << line;
  }
}

// One way into a room: reach acts on the game directly, then the commands go through the driver,
// and room is the name the state command must then report.
struct Whereabouts {
  std::string name;
  std::string room;
  std::function<void(HeadlessGame&)> reach;
  std::vector<std::string_view> commands;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Whereabouts; without it a failing case would be printed as raw bytes.
void PrintTo(const Whereabouts& whereabouts, std::ostream* out) { *out << whereabouts.name; }

// Stands where nothing needs doing, since reach is called unchecked and an empty std::function
// would throw.
void stay(HeadlessGame&) {}

template <RoomId room>
void goTo(HeadlessGame& game) {
  game.world().goTo(room);
  game.step();
}

// The names become parts of test names, so they must be unique and hold only letters and digits.
// Play is listed twice because it is reached in two ways.
const Whereabouts kEveryRoom[] = {
    {"FirstRoom", "Boot", stay},
    {"Level", "Play", stay, {"until room Play", "step 10"}},
    {"HandMadeLevel", "Play", stay, {"hand-made 17", "step 10"}},
    {"Map", "Level_Choose", goTo<Room::Level_Choose>},
    {"Tower", "TowerRoom", goTo<Room::TowerRoom>},
    {"CostumeRoom", "CostumeRoom", goTo<Room::CostumeRoom>},
};

class CreatingAnything : public testing::TestWithParam<Whereabouts> {};

/// Each in a process of its own, from the same start, so that one crash names one type.
TEST_P(CreatingAnything, IsDoneOrRefusedButNeverCrashes) {
  HeadlessGame game({}, startGame);
  Driver driver(game, false);
  GetParam().reach(game);
  for (const std::string_view line : GetParam().commands) ASSERT_EQ(driver.execute(line)["ok"], true) << line;
  ASSERT_EQ(driver.execute("state")["room"], GetParam().room);
  const ObjectCatalogue catalogue = objectCatalogue();
  std::vector<std::string> crashed;
  for (const auto& [name, entry] : catalogue.entries()) {
    // The child gets a copy of the game as it stands in its room, so what one type does there
    // cannot affect the next.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      const Json created = driver.execute("create " + std::string(name));
      // A refusal counts as an answer only if it says why.
      const bool answered = created["ok"] == true || !created.value("error", "").empty();
      for (const char* line : {"step 120", "shot none.png", "step 60"}) driver.execute(line);
      // Leaves without running destructors or flushing output buffers inherited from the parent,
      // which would otherwise be printed twice.
      _exit(answered ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Catches both a child killed by a signal and one that exited with 1 for want of an answer.
    // Names are collected, so one run lists the whole set.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) crashed.emplace_back(name);
  }
  EXPECT_THAT(crashed, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, CreatingAnything, testing::ValuesIn(kEveryRoom),
                         [](const auto& room) { return room.param.name; });

TEST(DrivingTheGame, CreatesAPieceOnlyWhereALevelIsPlayed) {
  HeadlessGame game({}, startGame);
  Driver driver(game);
  // The game has not yet reached Play here. The same command succeeds below once it has.
  EXPECT_EQ(driver.execute("create newRed")["error"], "cannot create newRed here: no level is being played");
  for (const char* line : {"expect count.newRed 0", "until room Play", "create newRed 100 300", "step 10"}) {
    EXPECT_EQ(driver.execute(line)["ok"], true) << line;
  }
}

}  // namespace
}  // namespace pb::drive
