#pragma once

#include "game/effects/actor.h"
#include "game/ui/scroller.h"

namespace pb {

/// Something that is dragged and flicked up and down by a finger anywhere, while the tower takes input.
class TowerMove : public Actor {
 public:
  /// The scroll offset, from which everything in the tower places itself.
  [[nodiscard]] double massY() const { return y; }

 protected:
  void step() override;

  Scroller scroller{.flick_power_calibration = 7.5, .flick_power_reduction_each_step = 0.09};

 private:
  [[nodiscard]] virtual bool takesInput() const;
  void heldAnywhere() override;
  void dragStartAnywhere(const Gesture& gesture) override;
  void draggingAnywhere(const Gesture& gesture) override;
  void dragEndAnywhere(const Gesture& gesture) override;

  bool dragged = false;  ///< The drag under way began while the tower took input.
};

/// The tower: its lobby, floors and roof, and the chip counter beside it.
class TowerControll final : public TowerMove {
 public:
  static constexpr double floorH = 309;
  static constexpr double BotHeight = 499;  ///< The lobby.
  static constexpr double totalHeight = 1477;

  /// Where the tower's bottom edge lies on the screen.
  [[nodiscard]] double bottom() const { return massY() + totalHeight; }
  /// Where the band of a floor, counted from 1, has its upper edge.
  [[nodiscard]] double topOfFloor(int floor) const { return bottom() - BotHeight - floorH * floor; }

  /// Lets the scroll reach as high as the floors that are bought.
  void updateScrollLimit();

 private:
  void create() override;
  void roomStart() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void chooseStamps();
  void stamp();

  // Chosen on entry, so a tier that rises during a visit shows from the next.
  PerFloor<ParticleId> FloorGraphicID{};
  PerFloor<ParticleId> FloorBronzeTemID{};
};

/// `topOfFloor` of the room's tower. Away from the tower, the screen's top edge.
[[nodiscard]] double topOfFloor(World& world, int floor);

}  // namespace pb
