/*
 * Turns the virtual events of an instance into text that a test can compare. An override passes a
 * fixed name to `hear`, which runs the callback stored under that name in `on`. The fixture's
 * `logging` stores callbacks that append to its log, and `run` steps the world and hands that log
 * over.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "runtime/world.h"
#include "support/fake_platform.h"

namespace pb {

using Log = std::vector<std::string>;

/// Runs whatever a test attaches to each of its events.
class Probe : public Instance {
 public:
  void watchOtherProbes() { watchCollisionsWith<Probe>(); }

  std::map<std::string, std::function<void()>> on;
  Gesture lastGesture;
  Alarm late{*this, 7, [this] { hear("alarm 7"); }};
  Alarm early{*this, 2, [this] { hear("alarm 2"); }};

 private:
  // An event without a callback is ignored. The lookup comes first because indexing the map would
  // insert an empty function, and calling that throws.
  void hear(const std::string& event) {
    if (on.contains(event)) on[event]();
  }
  // The gesture is stored before the callback runs, so a callback can already read it, and it is
  // stored even when nothing is attached.
  void hear(const std::string& event, const Gesture& gesture) {
    lastGesture = gesture;
    hear(event);
  }

  void onDestroy() override { hear("destroy"); }
  void roomStart() override { hear("room start"); }
  void platformEvent(const TextMap&) override { hear("platform"); }
  void step() override { hear("step"); }
  void keyPress(char) override { hear("key"); }
  void press() override { hear("press"); }
  void held() override { hear("held"); }
  void release() override { hear("release"); }
  void pointerEnter() override { hear("enter"); }
  void pointerLeave() override { hear("leave"); }
  void pressAnywhere() override { hear("press anywhere"); }
  void releaseAnywhere() override { hear("release anywhere"); }
  void dragStart(const Gesture& gesture) override { hear("drag start", gesture); }
  void draggingAnywhere(const Gesture& gesture) override { hear("dragging", gesture); }
  void dragEndAnywhere(const Gesture& gesture) override { hear("drag end", gesture); }
  void flickAnywhere(const Gesture& gesture) override { hear("flick", gesture); }
  void pathEnded() override { hear("path end"); }
  void outsideRoom() override { hear("outside"); }
  void collision(Instance&) override { hear("collision"); }
};

/// A started world of two empty rooms.
class EmptyWorld : public testing::Test {
 protected:
  static constexpr RoomId kFirstRoom{0};
  static constexpr RoomId kSecondRoom{1};

  EmptyWorld() {
    world.defineRoom(kFirstRoom, "first", [](World&) {});
    world.defineRoom(kSecondRoom, "second", [](World&) {});
    world.start(kFirstRoom);
  }

  /// A touchable probe, 20 pixels across, that writes these events into the log.
  Probe& logging(const Log& events, const std::string& prefix = "", Vec2 at = {100, 100}) {
    Probe& probe = world.create<Probe>(at);
    probe.touchable = true;
    // The mask is relative to the probe: at 100,100 it spans 90 to 110 on both axes.
    probe.mask = Rect::around({}, 20, 20);
    for (const std::string& event : events)
      probe.on[event] = [this, line = prefix + event] { log.push_back(line); };
    return probe;
  }

  /// Runs steps and returns what was logged since the last call.
  Log run(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.step();
    // The exchange leaves an empty log behind, so successive calls never report the same line
    // twice.
    return std::exchange(log, {});
  }

  // Must stay above `world`: members are initialised in the order of declaration, and the world is
  // built from this platform's services.
  FakePlatform platform;
  World world{platform.services()};
  Log log;
};

}  // namespace pb
