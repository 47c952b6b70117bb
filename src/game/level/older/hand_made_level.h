#pragma once

#include "game/level/level.h"
#include "game/level/older/catalogue.h"

namespace pb {

/// A level on a hand-made board, with no slot machine under it. Its goals are whatever the board starts with.
class FestivalOLD final : public LevelBase {
 public:
  enum class Turns { Live, Older };  ///< `finalSpawner` or `finalSpawnerOLD`.
  using Boards = void (*)(World&);

  explicit FestivalOLD(Turns turns = Turns::Live, Boards boards = layCatalogueBoard)
      : turns(turns), boards(boards) {}

  /// The donuts that the board still owes come in with the candies.
  void refillCell(Cell cell) override;

 private:
  void create() override;
  void createTurnObjects() override;
  std::vector<LevelKind> layBoard() override;
  void beginPlay() override;
  [[nodiscard]] bool showsTopBar() const override;
  void draw(Canvas& canvas) const override;

  Turns turns;
  Boards boards;
};

/// From now on the level room starts with a `FestivalOLD`. Only tests and tools ask for that.
void defineHandMadeLevelRoom(World& world, FestivalOLD::Turns turns, FestivalOLD::Boards boards);

}  // namespace pb
