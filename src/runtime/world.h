#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/instance.h"
#include "runtime/particles.h"
#include "runtime/pointer.h"
#include "runtime/population.h"
#include "runtime/random.h"
#include "runtime/services.h"

namespace pb {

/// Names a room; the game numbers them.
enum class RoomId : int {};

/// One running game: its instances, particles, rooms, input and random numbers.
class World {
 public:
  using Script = std::function<void(World&)>;

  explicit World(const Services& services);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Setting up.

  /// `populate` creates what the room starts with. Defining a room again replaces it.
  void defineRoom(RoomId id, std::string_view name, Script populate);
  /// Adds work to the very end of every step.
  void atStepEnd(Script script) { stepEndScripts.push_back(std::move(script)); }
  /// Step 0: the first room's create events, then game start, then its room start.
  void start(RoomId firstRoom);

  // Running.

  void input(const InputEvent& event) { pointerState.queue(event); }
  void step();
  /// Replaces the list with the current frame.
  void draw(DrawList& list);

  [[nodiscard]] std::int64_t stepCount() const { return steps; }
  [[nodiscard]] int stepsPerSecond() const { return stepRate; }
  void setStepsPerSecond(int rate) { stepRate = std::max(1, rate); }

  // Rooms. A change takes place at the end of the step.

  [[nodiscard]] RoomId room() const { return currentRoom; }
  [[nodiscard]] std::string_view roomName() const;
  void goTo(RoomId id) { nextRoom = id; }
  void restartRoom() { goTo(currentRoom); }

  // Instances. Look-ups by type include its children, in creation order.

  /// Makes an instance and runs its create event. The arguments go to its constructor.
  template <class T, class... Arguments>
  T& create(Vec2 at = {}, Arguments&&... arguments) {
    auto* instance = new T(std::forward<Arguments>(arguments)...);
    adopt(instance, kObjectType<T>, at);
    return *instance;
  }

  template <class T>
  [[nodiscard]] InstanceRange<T> all() {
    return InstanceRange<T>(population.ofType(kObjectType<T>));
  }
  [[nodiscard]] InstanceRange<Instance> everyone() const { return population.everyone(); }
  /// The oldest instance of the type, or null. Not to be kept beyond the current event: keep a `Handle`.
  template <class T>
  [[nodiscard]] T* find() {
    return all<T>().first();
  }
  /// The oldest instance of the type whose mask holds the point, or null.
  template <class T>
  [[nodiscard]] T* findAt(Vec2 point) {
    for (T& instance : all<T>()) {
      if (instance.bounds().contains(point)) return &instance;
    }
    return nullptr;
  }
  /// True if there is an instance of any of the types.
  template <class... Types>
  [[nodiscard]] bool exists() {
    return (... || (find<Types>() != nullptr));
  }
  template <class... Types>
  void destroyAll() {
    (destroyEach(kObjectType<Types>), ...);
  }

  // What instances share.

  [[nodiscard]] const Services& services() const { return platform; }
  [[nodiscard]] Random& random() { return gameRandom; }
  [[nodiscard]] Particles& particles() { return particleSystem; }
  [[nodiscard]] const Pointer& pointer() const { return pointerState; }

  /// Where the screen's top left corner lies in the room. Every room starts with it at (0, 0).
  Vec2 view;

 private:
  friend class Instance;

  struct RoomDefinition {
    std::string_view name;
    Script populate;
  };

  void adopt(Instance* newborn, const ObjectType& type, Vec2 at);
  void destroyEach(const ObjectType& type);
  void deliverPlatformEvents();
  void moveInstances();
  void enterRoom(RoomId id);
  void broadcast(void (Instance::*event)());
  void endStep();

  Services platform;
  Random gameRandom;
  Particles particleSystem;
  Population population;
  Pointer pointerState;

  std::map<RoomId, RoomDefinition> rooms;
  RoomId currentRoom{};
  std::optional<RoomId> nextRoom;
  std::vector<Script> stepEndScripts;
  std::int64_t steps = 0;
  int stepRate = 60;

  std::vector<Instance*> movers;     ///< Scratch space of a step.
  std::vector<Instance*> drawOrder;  ///< Scratch space of a frame.
};

}  // namespace pb
