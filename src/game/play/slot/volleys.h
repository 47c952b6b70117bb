#pragma once

#include <optional>

#include "game/level/board/board_actor.h"
#include "game/level/hits/targets.h"
#include "game/play/slot/symbols.h"

namespace pb {

/// Turns the result of one spin into volleys of shots, and lets the board settle after each.
class playManager final : public BoardActor {
 public:
  static constexpr int baseAmmo = 15;  ///< The shots of one volley.

  /// Still to play in this spin.
  [[nodiscard]] int& shotsOf(ReelSymbol kind);

  /// Sets the next kind's manager to work, or else ends the volley.
  void dispatch();
  /// The next volley, or the end of the spin.
  void boardSettled();

  /// Whether the volley has a shot of this kind left, and something for it to hit.
  [[nodiscard]] bool canFire(ReelSymbol kind);
  /// One draw for a target. If it finds one, the shot counts as fired.
  [[nodiscard]] std::optional<Cell> tryAim(ReelSymbol kind);
  void countShot(ReelSymbol kind);

  int ButterFlies = 0;
  int Thunders = 0;
  int Fires = 0;
  int Trains = 0;
  int Fireworks = 0;

 private:
  void create() override;
  [[nodiscard]] bool hasTarget(ReelSymbol kind) const;
  [[nodiscard]] std::optional<ReelSymbol> nextKind();
  void endVolley();

  Alarm firstVolleyTimer{*this, 0, &playManager::dispatch};
  TargetPicker targets;
  int Ammo = baseAmmo;
  bool FinalShot = false;        ///< Every shot is spent.
  bool ranOutOfTargets = false;  ///< A volley ended for want of targets, and nothing has been fired since.
};

}  // namespace pb
