/*
 * Queues pointer events in an empty world, steps it, and compares the event names its probes wrote
 * down. Reading the log also empties it, so an expectation covers just the steps since the one
 * before.
 */
#include "runtime/probe.h"

namespace pb {
namespace {

using Touches = EmptyWorld;
using Kind = InputEvent::Kind;

// The pointer at 100,100 misses the far probe's mask, so that one hears only the "anywhere"
// events. Press and release are queued together, yet the release waits for the second step.
TEST_F(Touches, ReachEveryMaskUnderTheFingerFirstAndNeverShareAStep) {
  const Log events{"press", "release", "press anywhere", "release anywhere"};
  logging(events, "far ", {300, 300});
  logging({"press", "release"}, "a ");
  logging({"press"}, "hidden ").visible = false;
  world.input({Kind::Press, {100, 100}});
  world.input({Kind::Release, {100, 100}});
  EXPECT_EQ(run(), (Log{"a press", "hidden press", "far press anywhere"}));
  EXPECT_EQ(run(), (Log{"a release", "far release anywhere"}));
}

TEST_F(Touches, EnterAndLeaveOnceEach) {
  logging({"enter", "leave"});
  world.input({Kind::Move, {100, 100}});
  EXPECT_EQ(run(3), Log{"enter"});
  world.input({Kind::Move, {200, 100}});
  EXPECT_EQ(run(3), Log{"leave"});
}

// A move of 4 pixels logs nothing. One step after the jump the last difference is still 130 - 104
// = 26, hence a flick; after ten resting steps it is 0.
TEST_F(Touches, BecomeADragBeyondATremorAndAFlickOnlyIfStillMoving) {
  for (const int restingSteps : {1, 10}) {
    const Probe& probe = logging({"drag start", "dragging", "drag end", "flick"});
    world.input({Kind::Press, {100, 100}});
    world.input({Kind::Move, {104, 100}});
    EXPECT_EQ(run(2), Log{});
    world.input({Kind::Move, {130, 100}});
    EXPECT_EQ(run(1 + restingSteps), (Log{"drag start", "dragging"}));
    world.input({Kind::Release, {130, 100}});
    EXPECT_EQ(run(), restingSteps == 1 ? (Log{"drag end", "flick"}) : Log{"drag end"});
    EXPECT_EQ(probe.lastGesture.difference.x, restingSteps == 1 ? 26 : 0);
    world.destroyAll<Probe>();
  }
}

}  // namespace
}  // namespace pb
