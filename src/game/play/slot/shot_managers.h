#pragma once

#include <array>

#include "game/play/slot/volleys.h"

namespace pb {

/// Fires a volley's shots of one kind, and then hands back to the play manager.
class ShotManager : public BoardActor {
 protected:
  explicit ShotManager(ReelSymbol kind) : kind(kind) {}
  void handBack();

  const ReelSymbol kind;
};

/// Lets a volley's butterflies loose, all at once.
class playFlyManager final : public ShotManager {
 public:
  playFlyManager() : ShotManager(ReelSymbol::Butter) {}

 private:
  void create() override;
  void pass();
  void finish();

  Alarm passTimer{*this, 0, &playFlyManager::pass};
  Alarm finishTimer{*this, 1, &playFlyManager::finish};
};

/// Tries one shot at a time. A miss costs nothing but the wait for the next try.
class PacedShotManager : public ShotManager {
 protected:
  using ShotManager::ShotManager;
  void create() override;

  virtual void tryShot(playManager& spin) = 0;
  /// Steps from one try to the next.
  [[nodiscard]] virtual int pace() const { return 5; }

 private:
  void nextTry();

  Alarm tryTimer{*this, 0, &PacedShotManager::nextTry};
};

/// Calls down a volley's lightning.
class playThunderManager final : public PacedShotManager {
 public:
  playThunderManager() : PacedShotManager(ReelSymbol::Thunder) {}

 private:
  void create() override;
  void tryShot(playManager& spin) override;
  [[nodiscard]] int pace() const override { return random().whole(5, 12); }
};

/// Throws a volley's fireballs.
class playFireManager final : public PacedShotManager {
 public:
  playFireManager() : PacedShotManager(ReelSymbol::Fire) {}

 private:
  void tryShot(playManager& spin) override;
};

/// Sends a volley's trains, each along a row that is clear.
class playTrainManager final : public PacedShotManager {
 public:
  playTrainManager() : PacedShotManager(ReelSymbol::Train) {}

  std::array<bool, kBoardSize> trainRow{};  ///< A train is crossing that row.

 private:
  void tryShot(playManager& spin) override;
  [[nodiscard]] int pace() const override { return 20; }
};

/// Lights a volley's fireworks.
class playFireWorkManager final : public PacedShotManager {
 public:
  playFireWorkManager() : PacedShotManager(ReelSymbol::FireWork) {}

 private:
  void tryShot(playManager& spin) override;
};

}  // namespace pb
