#pragma once

#include "game/play/shots/cell_shot.h"

namespace pb {

/// The slot's firework. It hits its cell as it leaves the ground, and bursts there a moment later.
class playFirework final : public CellShot {
 public:
  explicit playFirework(Cell aim = {}) : CellShot(aim) {}

 private:
  void create() override;
  void step() override;

  void launch();
  void burst();
  void crackle();

  Alarm launchTimer{*this, 0, &playFirework::launch};
  Alarm crackleTimer{*this, 1, &playFirework::crackle};
  double sped = 22;
  bool climbing = false;
  int cracklesLeft = 8;
};

}  // namespace pb
