#include "game/level/board/cascade.h"

#include <vector>

#include "game/effects/screen_shake.h"
#include "game/level/goals/combo_counter.h"
#include "game/level/level.h"
#include "game/level/pieces/candy.h"
#include "game/level/turn/turn_machine.h"
#include "sounds.h"

namespace pb {
namespace {

constexpr std::size_t kSmallestGroup = 4;
constexpr std::size_t kSmallestGroupWithGhosts = 8;
constexpr int kMostGroupsInAPass = 30;

constexpr std::array<SoundId, 10> kRisingNotes{
    snd_casinoFall1, snd_casinoFall2, snd_casinoFall3, snd_casinoFall4, snd_casinoFall5,
    snd_casinoFall6, snd_casinoFall7, snd_casinoFall8, snd_casinoFall9, snd_casinoFall10};

using Group = std::vector<blockPar*>;

/// Finds the groups of one pass, in which a candy belongs to one group at most.
class GroupSearch {
 public:
  explicit GroupSearch(const Board& board) : board(board) {}

  /// The anchor first. Empty if the cell holds no candy that is free to start a group.
  Group from(Cell cell) {
    blockPar* anchor = freeCandyAt(cell);
    if (!anchor) return {};

    Group group{anchor};
    reached[cell] = true;
    for (std::size_t next = 0; next < group.size(); ++next) {
      const blockPar& member = *group[next];
      for (const Cell beside : member.cell.neighbours()) {
        blockPar* candy = freeCandyAt(beside);
        if (!candy || !(candy->CurrentColor == member.CurrentColor || candy->isWild())) continue;
        reached[beside] = true;
        group.push_back(candy);
      }
    }
    // A wild candy on its own may yet join a group further on.
    reached[cell] = group.size() > 1;
    return group;
  }

 private:
  [[nodiscard]] blockPar* freeCandyAt(Cell cell) const {
    blockPar* piece = board.pieceAt(cell);
    return piece && piece->isFreeCandy() && !reached[cell] ? piece : nullptr;
  }

  const Board& board;
  Grid<bool> reached;
};

void popGroup(World& world, const Group& group) {
  TurnMachine& turn = turnOf(world);
  blockPar& anchor = *group.front();
  shakeScreen(world, 2);
  if (group.size() >= kSmallestGroupWithGhosts) turn.BoosterCombTarget = anchor.position();

  anchor.toCreateBooster = static_cast<int>(group.size());
  anchor.hit(HitChannel::Pop);
  for (colorParent& candy : world.all<colorParent>()) {
    if (std::find(group.begin() + 1, group.end(), &candy) != group.end()) candy.hit(HitChannel::Pop);
  }
  turn.BoosterCombTarget.reset();
}

/// Each pass of a turn sounds a note higher, and shakes harder, than the one before.
void soundCascade(World& world) {
  if (!controllerOf(world).Aud) return;
  int& rung = turnOf(world).megaColumnSound;
  if (rung > 0) playEffect(world, *kRisingNotes[rung - 1]);
  playEffect(world, snd_mainRock);
  rung = std::min(rung + 1, static_cast<int>(kRisingNotes.size()));
  shakeScreen(world, 0.5 + 0.5 * rung);
}

}  // namespace

bool scr_cascadeCode(World& world) {
  GroupSearch search(levelOf(world));
  int popped = 0;
  for (const Cell cell : kGridCells) {
    const Group group = search.from(cell);
    if (group.size() < kSmallestGroup) continue;
    popGroup(world, group);
    if (++popped == kMostGroupsInAPass) break;
  }
  for (blockPar& piece : world.all<blockPar>()) piece.unCageCoolDown = true;
  if (popped == 0) return false;

  soundCascade(world);
  turnOf(world).quicken();
  if (auto* combo = world.find<comboCounter>()) combo->countCascade();
  return true;
}

}  // namespace pb
