/*
 * Chooses a partner for a tapped booster and creates the actor that plays their combination. Free
 * neighbours are gathered with the side they stand on, the highest boosterID wins, and the pair's
 * kinds select the class. The choice relies on BoosterKind being ordered rocket, bomb, cake.
 */
#include "game/play/boosters/older/pairing.h"

#include <vector>

#include "game/level/level.h"
#include "game/play/boosters/boosters.h"
#include "game/play/boosters/older/bomb_combinations.h"
#include "game/play/boosters/older/cake_combination.h"
#include "game/play/boosters/older/rocket_combination.h"

namespace pb {
namespace {

struct Neighbour {
  BoardBooster* booster;
  PartnerSide side;
};

/// In the order of `Cell::neighbours`.
constexpr std::array kSides{PartnerSide::Left, PartnerSide::Right, PartnerSide::Up, PartnerSide::Down};

std::vector<Neighbour> freeBoostersBeside(const BoardBooster& tapped) {
  std::vector<Neighbour> found;
  const std::array cells = tapped.cell.neighbours();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The cast also drops empty cells and plain candies, since a null pointer stays null.
    auto* booster = dynamic_cast<BoardBooster*>(tapped.level().pieceAt(cells[i]));
    if (booster && booster->Caged == 0 && !booster->isArmed()) found.push_back({booster, kSides[i]});
  }
  return found;
}

Instance& createCombination(const BoardBooster& tapped, const BoardBooster& partner) {
  // On a tie the tapped booster counts as the stronger, so two cakes use the tapped one's colour.
  const bool partnerLeads = partner.boosterID > tapped.boosterID;
  const BoardBooster& stronger = partnerLeads ? partner : tapped;
  const BoardBooster& weaker = partnerLeads ? tapped : partner;
  World& world = tapped.world();
  const Vec2 at = tapped.position();

  if (stronger.boosterID == BoosterKind::Cake) {
    return world.create<cakePresent>(at, weaker.boosterID, stronger.Color);
  }
  // A rocket is the lowest kind, so if it is the stronger, both are rockets. Past this line the
  // stronger is a bomb, and the weaker is a rocket or another bomb.
  if (stronger.boosterID == BoosterKind::Rocket) return world.create<RocketRocket>(at, tapped.cell);
  if (const auto* rocket = dynamic_cast<const RocketBooster*>(&weaker)) {
    return world.create<bombRocket>(at, tapped.cell, rocket->rot);
  }
  return world.create<megaBomb>(at, tapped.cell);
}

}  // namespace

bool startCombination(BoardBooster& tapped) {
  const std::vector<Neighbour> neighbours = freeBoostersBeside(tapped);
  if (neighbours.empty()) return false;

  const auto kindOf = [](const Neighbour& neighbour) { return neighbour.booster->boosterID; };
  // Among equals the first found wins, in the order left, right, up, down.
  const Neighbour& partner = *std::ranges::max_element(neighbours, {}, kindOf);
  createCombination(tapped, *partner.booster).sprite = tapped.sprite;
  partner.booster->joinCombination(partner.side);

  // Only a second bomb or cake of the partner's rank stays, for the blast to reach.
  for (const Neighbour& other : neighbours) {
    // With two bombs and a rocket beside the tapped booster, the first bomb joins, the second
    // stays and the rocket leaves the board.
    const bool stays = kindOf(other) == kindOf(partner) && kindOf(other) != BoosterKind::Rocket;
    if (&other != &partner && !stays) other.booster->leaveBoard();
  }
  return true;
}

}  // namespace pb
