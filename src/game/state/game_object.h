#pragma once

#include "game/state/controller.h"
#include "game/state/depths.h"
#include "game/state/room.h"
#include "game/state/sound.h"
#include "runtime/canvas.h"
#include "runtime/world.h"

namespace pb {

/// An instance of this game, with the short forms of what nearly every object does.
class GameObject : public Instance {
 public:
  [[nodiscard]] Controller& controller() const { return controllerOf(world()); }
  [[nodiscard]] Random& random() const { return world().random(); }
  [[nodiscard]] bool inRoom(RoomId room) const { return world().room() == room; }

  /// Runs the new instance's create event before it returns; what the caller sets afterwards wins.
  template <class T, class... Arguments>
  T& instance_create(Vec2 at = {}, Arguments&&... arguments) const {
    return world().create<T>(at, std::forward<Arguments>(arguments)...);
  }

  template <class T>
  [[nodiscard]] T* find() const {
    return world().find<T>();
  }
  template <class T>
  [[nodiscard]] InstanceRange<T> all() const {
    return world().all<T>();
  }
  /// True if there is an instance of any of the types.
  template <class... Types>
  [[nodiscard]] bool exists() const {
    return world().exists<Types...>();
  }
  template <class... Types>
  void destroyAll() const {
    world().destroyAll<Types...>();
  }

  /// Plays only while sound effects are on.
  void playEffect(const Sound& sound, int priority = kEffectPriority) const {
    pb::playEffect(world(), sound, priority);
  }
};

}  // namespace pb
