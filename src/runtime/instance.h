#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/alarm.h"
#include "runtime/assets.h"
#include "runtime/colour.h"
#include "runtime/input.h"
#include "runtime/object_type.h"
#include "runtime/path.h"
#include "runtime/services.h"
#include "runtime/timeline.h"

namespace pb {

class Canvas;
class World;

inline constexpr int kDefaultDepth = 10;

/// One thing in a room. A class of game object derives from this and overrides the events it wants; an
/// override that wants its parent's behaviour too calls the parent's first.
///
/// A constructor only stores its arguments: the instance has no world until `create` runs.
class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance();

  [[nodiscard]] World& world() const { return *home; }
  [[nodiscard]] const ObjectType& type() const { return *ownType; }
  [[nodiscard]] bool alive() const { return living; }

  /// Runs the destroy event and leaves the game. The memory lasts to the end of the step, so the handler
  /// that called this can finish.
  void destroy();

  [[nodiscard]] Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 point) {
    x = point.x;
    y = point.y;
  }
  /// Sets `speed` and aims `direction` at the target.
  void moveTowards(Vec2 target, double newSpeed);
  /// Measured from the edge of the mask; 0 as well for a target that the last move passed through.
  [[nodiscard]] double distanceTo(Vec2 point) const;

  /// While it follows a path an instance ignores `speed` and `direction`. The path must outlive the run.
  void followPath(const Path& line, PathRun run);
  void stopPath() { path = nullptr; }
  [[nodiscard]] bool onPath() const { return path != nullptr; }

  /// The mask in room coordinates, scaled and turned like the picture. A point if there is no mask.
  [[nodiscard]] Rect bounds() const;
  [[nodiscard]] bool isOutsideRoom() const;

  double x = 0;
  double y = 0;
  double speed = 0;  ///< Pixels per step, along `direction`.
  double direction = 0;

  int depth = kDefaultDepth;  ///< The smaller draws over the larger.
  bool visible = true;
  bool persistent = false;  ///< Lives through room changes.
  bool touchable = false;   ///< Takes touches on its own mask, drawn or not.

  SpriteId sprite;
  std::optional<Rect> mask;  ///< Relative to the position, in place of the sprite's own.
  double frame = 0;
  double frameSpeed = 0;  ///< Frames per step.
  Scale scale;
  double angle = 0;
  Colour tint;
  double alpha = 1;

  Timeline timeline;

 protected:
  virtual void create() {}
  /// Not run for an instance that ends with its room.
  virtual void onDestroy() {}
  virtual void gameStart() {}
  virtual void roomStart() {}
  virtual void platformEvent(const TextMap& /*data*/) {}
  virtual void step() {}
  /// Draws the sprite, unless overridden.
  virtual void draw(Canvas& canvas) const;

  virtual void keyPress(char /*key*/) {}

  // The finger over the mask of a touchable instance.
  virtual void press() {}
  virtual void held() {}
  virtual void release() {}
  virtual void rightPress() {}
  virtual void pointerEnter() {}
  virtual void pointerLeave() {}
  // Gestures that began over it.
  virtual void dragStart(const Gesture&) {}
  virtual void dragging(const Gesture&) {}
  virtual void dragEnd(const Gesture&) {}
  virtual void flick(const Gesture&) {}

  // The finger anywhere. These come after the events above.
  virtual void pressAnywhere() {}
  virtual void heldAnywhere() {}
  virtual void releaseAnywhere() {}
  virtual void dragStartAnywhere(const Gesture&) {}
  virtual void draggingAnywhere(const Gesture&) {}
  virtual void dragEndAnywhere(const Gesture&) {}
  virtual void flickAnywhere(const Gesture&) {}

  virtual void pathEnded() {}
  /// In every step that a move by speed or path ends wholly outside the room.
  virtual void outsideRoom() {}
  /// In every step in which the mask overlaps that of an instance of the watched type.
  virtual void collision(Instance& /*other*/) {}

  template <class T>
  void watchCollisionsWith() {
    watchCollisionsWith(kObjectType<T>);
  }

 private:
  friend class Alarm;
  friend class Pointer;
  friend class Population;
  friend class World;
  template <class>
  friend class Handle;

  void watchCollisionsWith(const ObjectType& otherType);
  void fireAlarms(std::int64_t now);
  void move();
  void moveAlongPath();
  void collide();
  void expire();
  const std::shared_ptr<Instance*>& anchor();

  World* home = nullptr;
  const ObjectType* ownType = nullptr;
  bool living = true;
  bool hovered = false;
  bool grabbed = false;
  std::int64_t birthStep = 0;
  std::int64_t nextAlarmDue = std::numeric_limits<std::int64_t>::max();
  Alarm* firstAlarm = nullptr;
  const std::vector<Instance*>* colliders = nullptr;

  const Path* path = nullptr;
  PathRun pathRun;
  Vec2 pathOffset;
  std::optional<Vec2> homingTarget;
  std::optional<Vec2> passedTarget;

  std::shared_ptr<Instance*> self;  ///< What handles share; made for the first of them.
};

/// Refers to an instance, and goes empty when that instance is destroyed or ends with its room.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& instance) : cell(static_cast<Instance&>(instance).anchor()) {}
  Handle(T* instance) {
    if (instance) *this = Handle(*instance);
  }

  [[nodiscard]] T* get() const { return cell ? static_cast<T*>(*cell) : nullptr; }
  explicit operator bool() const { return cell && *cell; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  /// Destroys the instance if it is still there.
  void destroy() const {
    if (*this) (*cell)->destroy();
  }

 private:
  std::shared_ptr<Instance*> cell;
};

}  // namespace pb
