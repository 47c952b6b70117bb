/*
 * Plays a spin's shots in volleys that share one stock of Ammo across the kinds. dispatch() starts
 * the manager of the next kind, and that manager calls it again when done; if nothing can be
 * fired, the volley ends and the board settles, after which boardSettled() goes on. Eighteen
 * fireballs, with targets enough, make a volley of 15 and one of 3.
 */
#include "game/play/slot/volleys.h"

#include "game/level/turn/turn_machine.h"
#include "game/play/slot/shot_managers.h"

namespace pb {
namespace {

constexpr int kStepsToSettle = 15;

template <class Manager>
void start(World& world) {
  world.create<Manager>();
}

struct ShotKind {
  ReelSymbol symbol;
  int playManager::*shots;
  void (*startManager)(World&);
};

/// In the order in which they are played.
constexpr std::array<ShotKind, 5> kShotKinds{{
    {ReelSymbol::Butter, &playManager::ButterFlies, start<playFlyManager>},
    {ReelSymbol::Thunder, &playManager::Thunders, start<playThunderManager>},
    {ReelSymbol::Fire, &playManager::Fires, start<playFireManager>},
    {ReelSymbol::Train, &playManager::Trains, start<playTrainManager>},
    {ReelSymbol::FireWork, &playManager::Fireworks, start<playFireWorkManager>},
}};

// The result of the search is used unchecked, so every ReelSymbol needs a row in kShotKinds.
const ShotKind& kindOf(ReelSymbol symbol) {
  return *std::ranges::find(kShotKinds, symbol, &ShotKind::symbol);
}

/// A butterfly never misses the board; the other shots sometimes do.
int lastIndexFor(ReelSymbol kind) { return kind == ReelSymbol::Butter ? kLastBoardIndex : kLastGridIndex; }

}  // namespace

void playManager::create() {
  depth = -100;
  firstVolleyTimer.set(4);
}

int& playManager::shotsOf(ReelSymbol kind) { return this->*kindOf(kind).shots; }

void playManager::dispatch() {
  const std::optional<ReelSymbol> kind = nextKind();
  if (kind && canFire(*kind)) return kindOf(*kind).startManager(world());
  // No kind left means that the spin is played out. A kind left with Ammo to spare means that only
  // a target was missing.
  FinalShot = !kind;
  ranOutOfTargets = kind && Ammo > 0;
  endVolley();
}

std::optional<ReelSymbol> playManager::nextKind() {
  for (const ShotKind& kind : kShotKinds) {
    // A reference, so that setting it to zero drops the shots for good and the loop moves on to
    // the next kind.
    int& shots = this->*kind.shots;
    // If even a settle brought nothing to aim at, no later one will.
    if (ranOutOfTargets && !hasTarget(kind.symbol)) shots = 0;
    if (shots > 0) return kind.symbol;
  }
  return std::nullopt;
}

void playManager::endVolley() {
  targets.clear();
  Ammo = baseAmmo;
  turn().resumeIn(kStepsToSettle);
}

void playManager::boardSettled() {
  if (!FinalShot) return dispatch();
  // Once more, for the shots that landed while the board was settling.
  turn().resumeIn(kStepsToSettle);
  destroy();
}

bool playManager::hasTarget(ReelSymbol kind) const {
  // A train takes a row and not a cell, so it can run whatever is left on the board.
  return kind == ReelSymbol::Train || targets.anyLeft(world(), lastIndexFor(kind));
}

bool playManager::canFire(ReelSymbol kind) { return Ammo > 0 && shotsOf(kind) > 0 && hasTarget(kind); }

std::optional<Cell> playManager::tryAim(ReelSymbol kind) {
  // An empty result means either that nothing may be fired or that the draw missed; neither uses
  // up a shot.
  if (!canFire(kind)) return std::nullopt;
  const std::optional<Cell> cell = targets.tryPick(world(), lastIndexFor(kind));
  if (cell) countShot(kind);
  return cell;
}

// Call it only when canFire() holds, as nothing here stops the counts from going below zero.
void playManager::countShot(ReelSymbol kind) {
  --shotsOf(kind);
  --Ammo;
  // A shot was fired, so the next lack of targets earns a fresh settle before any shots are
  // dropped.
  ranOutOfTargets = false;
}

}  // namespace pb
