#pragma once

#include "game/ui/tutorial_window.h"

namespace pb {

/// An arrow that points down at something in the tower, and scrolls with it.
class FloorArrow : public BobbingArrow {
 protected:
  /// `offset` leads from the target to the middle of the bobbing.
  void follow(Instance* target, Vec2 offset);

 private:
  void step() override;

  Handle<Instance> specialID;
  Vec2 fromTarget;
};

/// Points at the sign that sells the first floor, until it is bought.
class emptyFloorArrow final : public FloorArrow {
 private:
  void create() override;
};

/// Points at the first floor's button, until a bar is full.
class realFloorArrow final : public FloorArrow {
 public:
  explicit realFloorArrow(Instance* floor = nullptr) : floor(floor) {}

 private:
  void create() override { follow(floor.get(), {10, -115}); }

  Handle<Instance> floor;
};

}  // namespace pb
