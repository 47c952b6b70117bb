#pragma once

#include <string>
#include <vector>

#include "game/level/board/tile.h"
#include "game/level/level.h"
#include "game/level/older/hand_made_level.h"
#include "game/level/pieces/piece.h"
#include "game/level/turn/turn_machine.h"
#include "support/test_game.h"

namespace pb {

/// A board as lines of text, from the top left, in the characters of `boardText`.
using Rows = std::vector<std::string>;

/// The game in a level.
class TestLevel : public TestGame {
 public:
  /// A level that has no tutorial and no obstacles.
  static constexpr int kPlainLevel = 4;

  /// Still at step 0: enter a level next.
  using TestGame::TestGame;
  /// The plain level with this board, waiting for the player. Its goals are 70 red and 70 green candies.
  explicit TestLevel(const Rows& rows, const Options& options = {});

  /// Enters a level on its hand-made board, and steps until it waits for the player.
  void enterHandMade(int number, FestivalOLD::Turns turns = FestivalOLD::Turns::Live,
                     FestivalOLD::Boards boards = layCatalogueBoard);
  /// Replaces the whole board, with nothing counted, and lets the new pieces come to rest. Whatever the lines
  /// leave out is a hole. Boosters wait for a hit.
  void lay(const Rows& rows);
  /// The board as it is now, without the holes to its right and below it.
  [[nodiscard]] Rows rows();

  /// The steps it took.
  int stepUntilTurn(TurnState state);
  /// Hands the board back, and steps until the turn has ended. Gives the steps from gravity to that end.
  int settle();
  /// Fails the test unless every piece stands in the cell that the grid names and the counts match the board.
  void expectSoundBoard();

  LevelBase& level() { return levelOf(world()); }
  TurnMachine& turn() { return turnOf(world()); }
  // These two throw, and so fail the test, if there is none.
  blockPar& piece(Cell cell);
  cardSlotArt& tile(Cell cell);
};

}  // namespace pb
