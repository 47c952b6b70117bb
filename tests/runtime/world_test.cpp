/*
 * Pins down what the world promises its instances: the order of phases within a step, when alarms
 * and timelines fire, and what creation, destruction and a change of room do. The tests set up
 * probes, step the world with `run`, and compare the log, whose order is part of the expectation.
 */
#include "runtime/probe.h"

namespace pb {
namespace {

using Worlds = EmptyWorld;
using Kind = InputEvent::Kind;

class ChildProbe final : public Probe {};

TEST_F(Worlds, RunThePhasesOfAStepInOrder) {
  const Log order{"platform", "alarm 2", "alarm 7", "key",       "press",
                  "held",     "step",    "outside", "collision", "room start"};
  // One probe meets every phase in a single step. Its speed carries it from 100 to 1100, which is
  // outside the room and on top of the second probe, and being persistent it survives the change
  // of room to hear "room start".
  Probe& probe = logging(order);
  probe.persistent = true;
  probe.speed = 1000;
  probe.watchOtherProbes();
  logging({}, "", {1100, 100});
  // The alarms are set in the reverse of the order they are expected to ring in.
  probe.late.set(1);
  probe.early.set(1);
  probe.timeline.start(1, 1, [this](int) { log.push_back("timeline"); });
  platform.watchVideo();
  world.input({.kind = Kind::Key, .key = 'A'});
  world.input({Kind::Press, probe.position()});
  world.goTo(kSecondRoom);
  world.atStepEnd([this](World&) { log.push_back("end"); });

  Log expected = order;
  expected.insert(expected.begin() + 1, "timeline");
  expected.push_back("end");
  EXPECT_EQ(run(), expected);
}

// Delays round to whole steps, with at least one: 2.5 acts as 3, 2.4 as 2 and 0 as 1. The setter
// acts in the first step, so a delay of 2.5 rings in step 4. Listeners created before and after
// the setter show that the order of creation makes no difference.
TEST_F(Worlds, FireAnAlarmThatManyStepsLaterWhoeverSetsItAndWhenever) {
  for (const std::string phase : {"alarm 2", "step"}) {
    for (const auto& [delay, steps] : {std::pair{3.0, 3}, {2.5, 3}, {2.4, 2}, {0.0, 1}}) {
      Probe& before = logging({"alarm 7"});
      Probe& setter = logging({});
      Probe& after = logging({"alarm 7"});
      setter.early.set(1);
      setter.on[phase] = [&] {
        before.late.set(delay);
        after.late.set(delay);
        setter.destroy();
      };
      EXPECT_EQ(run(steps), Log{});
      EXPECT_EQ(run().size(), 2U) << phase << ' ' << delay;
    }
  }
}

TEST_F(Worlds, ReplaceAnAlarmThatIsSetAgain) {
  Probe& probe = logging({"alarm 2"});
  probe.early.set(2);
  probe.early.set(5);
  EXPECT_EQ(run(4), Log{});
  EXPECT_EQ(run(20), Log{"alarm 2"});
}

TEST_F(Worlds, GiveANewInstanceNeitherTheEventThatMadeItNorAStepUntilTheNext) {
  Probe& maker = logging({});
  maker.on["press"] = [this] { logging({"press", "press anywhere", "step"}); };
  world.input({Kind::Press, maker.position()});
  EXPECT_EQ(run(), Log{});
  EXPECT_EQ(run(), Log{"step"});
}

// The killer was created first, so it acts before the victim's own step, which then never comes.
// The destroyed object can still be read for the rest of that step, though handles and counts have
// already dropped it.
TEST_F(Worlds, DestroyAtOnceAndOnlyOnce) {
  Probe& killer = logging({});
  Probe& victim = logging({"destroy", "step"});
  const Handle<Probe> handle = victim;
  killer.on["step"] = [&] {
    victim.destroy();
    victim.destroy();
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.all<Probe>().count(), 1);
    EXPECT_EQ(victim.x, 100);
  };
  EXPECT_EQ(run(), Log{"destroy"});
}

TEST_F(Worlds, EndARoomsInstancesSilentlyAndKeepPersistentOnes) {
  const Handle<Probe> passing = logging({"destroy"});
  logging({"room start"}).persistent = true;
  world.goTo(kSecondRoom);
  // The change of room waits for the step, so the old name still stands here.
  EXPECT_EQ(world.roomName(), "first");
  EXPECT_EQ(run(), Log{"room start"});
  EXPECT_EQ(world.roomName(), "second");
  EXPECT_FALSE(passing);
}

TEST_F(Worlds, FindChildrenThroughTheirParentTypeInCreationOrder) {
  ChildProbe& child = world.create<ChildProbe>();
  EXPECT_EQ(world.find<Probe>(), &child);
  Probe& parent = logging({});
  world.create<ChildProbe>();
  EXPECT_EQ(world.all<Probe>().count(), 3);
  EXPECT_EQ(world.findAt<Probe>({105, 95}), &parent);
  EXPECT_EQ(child.type().name, "ChildProbe");

  world.destroyAll<ChildProbe>();
  run();
  EXPECT_EQ(world.find<Probe>(), &parent);
  EXPECT_FALSE(world.exists<ChildProbe>());
}

TEST_F(Worlds, LetAHomingInstanceArriveThoughItOvershoots) {
  Probe& probe = logging({});
  EXPECT_EQ(probe.distanceTo({150, 100}), 40);
  // One step goes from 100 to 400, straight past 150. The distance must still read 0 afterwards,
  // or a homing instance would never count as arrived.
  probe.moveTowards({150, 100}, 300);
  run();
  EXPECT_EQ(probe.x, 400);
  EXPECT_EQ(probe.distanceTo({150, 100}), 0);
}

// The path is shifted so that its first point falls on the probe. Two steps cover 40 pixels, 30
// right and 10 down, which gives 130,110; the whole path is 50 long and ends in the third step.
TEST_F(Worlds, FollowAPathFromWhereTheInstanceStands) {
  const Path corner({{500, 500}, {530, 500}, {530, 520}});
  Probe& probe = logging({"path end"});
  probe.followPath(corner, {.speed = 20});
  EXPECT_EQ(run(2), Log{});
  EXPECT_NEAR(distance(probe.position(), {130, 110}), 0, 1e-6);
  EXPECT_EQ(run(5), Log{"path end"});
  EXPECT_EQ(probe.position(), (Vec2{130, 120}));
}

TEST_F(Worlds, PlayTimelineMomentsAtFractionalSpeeds) {
  Probe& probe = logging({});
  const auto note = [this](int moment) { log.push_back(std::to_string(moment)); };
  // At speed 1.5 the steps cover 0 to 1.5, 1.5 to 3 and 3 to 4.5, so they play 0 and 1, then 2,
  // then 3. The looping run covers 3 moments in six steps and wraps at 2.
  probe.timeline.start(4, 1.5, note);
  EXPECT_EQ(run(), (Log{"0", "1"}));
  EXPECT_EQ(run(), Log{"2"});
  EXPECT_EQ(run(9), Log{"3"});
  probe.timeline.start(2, 0.5, note, Timeline::End::Loop);
  EXPECT_EQ(run(6), (Log{"0", "1", "0"}));
}

}  // namespace
}  // namespace pb
