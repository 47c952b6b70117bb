/*
 * Runs the game in steps of fixed order: platform events, timelines, alarms, input, step events,
 * movement, particles, and then a change of room. Instances destroyed on the way stay in memory
 * until `endStep`, when no walk of the step is running any more. Drawing is separate and merges
 * the visible instances with the particle layers by depth.
 */
#include "runtime/world.h"

#include "runtime/canvas.h"

namespace pb {

// Members are initialised in the order of their declaration, so `gameRandom` must stay declared
// before `particleSystem`, which takes its seed from it.
World::World(const Services& services)
    : platform(services), gameRandom(services.device.entropy()), particleSystem(gameRandom.bits()) {}

void World::defineRoom(RoomId id, std::string_view name, Script populate) {
  rooms[id] = {name, std::move(populate)};
}

std::string_view World::roomName() const { return rooms.at(currentRoom).name; }

void World::start(RoomId firstRoom) {
  enterRoom(firstRoom);
  broadcast(&Instance::gameStart);
  broadcast(&Instance::roomStart);
  endStep();
}

void World::step() {
  ++steps;
  particleSystem.beginStep();

  deliverPlatformEvents();
  for (Instance& instance : population.everyone()) {
    if (instance.timeline.running()) instance.timeline.advance(instance.living);
  }
  for (Instance& instance : population.everyone()) {
    if (instance.nextAlarmDue <= steps) instance.fireAlarms(steps);
  }
  pointerState.deliver(population, view);
  for (Instance& instance : population.everyone()) {
    // What was created earlier in this same step has its first step event in the next.
    if (instance.birthStep != steps) instance.step();
  }
  moveInstances();
  particleSystem.advance();

  if (nextRoom) {
    enterRoom(*nextRoom);
    broadcast(&Instance::roomStart);
  }
  endStep();
}

void World::deliverPlatformEvents() {
  while (const std::optional<TextMap> data = platform.ads.pollEvent()) {
    for (Instance& instance : population.everyone()) instance.platformEvent(*data);
  }
}

void World::moveInstances() {
  movers.clear();
  for (Instance& instance : population.everyone()) {
    instance.frame += instance.frameSpeed;
    if (instance.speed == 0 && !instance.onPath()) continue;
    instance.move();
    // Everything moves before the first outside or collision event, so those events see final
    // positions. The list is walked as a range to pass over instances destroyed by the events of
    // others.
    movers.push_back(&instance);
  }
  for (Instance& instance : InstanceRange<Instance>(movers)) {
    if (instance.isOutsideRoom()) instance.outsideRoom();
  }
  for (Instance& instance : population.everyone()) {
    if (instance.colliders && !instance.colliders->empty()) instance.collide();
  }
}

void World::enterRoom(RoomId id) {
  for (Instance& instance : population.everyone()) {
    if (!instance.persistent) population.remove(instance);
  }
  // Cleared before `populate` runs, so a `goTo` made there is kept for the next step.
  nextRoom.reset();
  currentRoom = id;
  view = {};
  rooms.at(id).populate(*this);
}

void World::broadcast(void (Instance::*event)()) {
  for (Instance& instance : population.everyone()) (instance.*event)();
}

void World::endStep() {
  population.freeDead();
  for (const Script& script : stepEndScripts) script(*this);
}

void World::adopt(Instance* newborn, const ObjectType& type, Vec2 at) {
  newborn->home = this;
  newborn->ownType = &type;
  // The type must be set before `add`, which sorts the instance into lists by it. `create` comes
  // last, when look-ups can already find the newborn.
  newborn->birthStep = steps;
  newborn->moveTo(at);
  population.add(std::unique_ptr<Instance>(newborn));
  newborn->create();
}

void World::destroyEach(const ObjectType& type) {
  for (Instance& instance : InstanceRange<Instance>(population.ofType(type))) instance.destroy();
}

void World::draw(DrawList& list) {
  drawOrder.clear();
  for (Instance& instance : population.everyone()) {
    if (instance.visible) drawOrder.push_back(&instance);
  }
  // Greatest depth first. Being stable, the sort leaves equals in creation order, so the newer is
  // drawn on top.
  std::ranges::stable_sort(drawOrder, std::greater{}, &Instance::depth);

  list.clear();
  Canvas canvas(list, view);
  auto instance = drawOrder.begin();
  // An instance draws over a particle layer of its own depth.
  for (const LayerId layer : particleSystem.backToFront()) {
    // `instance` carries on from layer to layer. With one layer at 5 and instances at 10, 5 and 0,
    // the order is 10, the layer, 5, 0.
    for (; instance != drawOrder.end() && (*instance)->depth > particleSystem.depth(layer); ++instance) {
      (*instance)->draw(canvas);
    }
    particleSystem.draw(layer, view, list);
  }
  for (; instance != drawOrder.end(); ++instance) (*instance)->draw(canvas);
}

}  // namespace pb
