#pragma once

#include "game/level/board/board_actor.h"
#include "game/level/hits/targets.h"

namespace pb {

/// Sends golden butterflies to random pieces, in waves that each eat at once. It holds the turn until the
/// last.
class GoldenSwarm : public BoardActor {
 protected:
  GoldenSwarm(int waves, int fliesPerWave) : waves(waves), fliesPerWave(fliesPerWave) {}
  void create() override;

  /// Draws for a target in one batch.
  [[nodiscard]] virtual int tries() const { return 1; }
  virtual void onEnded() {}

 private:
  void advance();
  void placeBatch();
  void closeWave();
  void eat();
  void end();

  Alarm waveTimer{*this, 0, &GoldenSwarm::advance};
  Alarm endTimer{*this, 1, &GoldenSwarm::end};
  Alarm eatTimer{*this, 2, &GoldenSwarm::eat};
  const int waves;
  const int fliesPerWave;
  int Round = 1;
  int totalFliesLeft = fliesPerWave;
  TargetPicker targets;
};

/// The Golden Butterflies.
class goldenFlyManager final : public GoldenSwarm {
 public:
  goldenFlyManager() : GoldenSwarm(3, 15) {}

 private:
  void create() override;
  [[nodiscard]] int tries() const override { return random().halfWeight(4, 6); }
  void onEnded() override;
};

/// The few golden butterflies that a long win streak brings.
class miniGoldenFlyManager final : public GoldenSwarm {
 public:
  miniGoldenFlyManager() : GoldenSwarm(1, 5) {}
};

}  // namespace pb
