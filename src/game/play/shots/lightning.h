#pragma once

#include "game/play/shots/cell_shot.h"

namespace pb {

/// A bolt that stands over its cell for a moment, thunders, and strikes as it fades.
class Lightning : public CellShot {
 public:
  static constexpr int kStepsToStrike = 6;

 protected:
  Lightning(Cell aim, const Sound& clap) : CellShot(aim), thunderClap(clap) {}
  void create() override;

  /// The rings round the cell and the sparks from the sky.
  void crackle();
  virtual void onThunder() { crackle(); }
  virtual void strike();

 private:
  void step() override;
  void thunder();

  Alarm thunderTimer{*this, 0, &Lightning::thunder};
  const Sound& thunderClap;
  bool Fade = false;
};

/// The slot's lightning.
class playElectricStrike final : public Lightning {
 public:
  explicit playElectricStrike(Cell aim = {});
};

/// The lightning of a bonus, with a heavier thunder.
class miniElectricStrike final : public Lightning {
 public:
  explicit miniElectricStrike(Cell aim = {});
};

/// A spark that zigzags down from the sky along a bolt.
class electricStrikePath final : public Actor {
 private:
  void create() override;
  void step() override;
  void pathEnded() override { destroy(); }
};

}  // namespace pb
