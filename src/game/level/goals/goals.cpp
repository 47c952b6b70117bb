/*
 * Chooses the icons of the top bar, counts candies off against them and works out what is left to
 * do. The icons must be chosen first, since counting and refreshing both find their goal by
 * comparing pictures with `spr1` and `spr2`. Candy counts are kept in `Goals`, while obstacle
 * counts are read afresh from the world or the turn machine.
 */
#include "game/level/goals/goals.h"

#include "art/pieces.h"
#include "game/level/level.h"
#include "game/level/pieces/obstacles.h"
#include "game/level/turn/turn_machine.h"

namespace pb {
namespace {

// Icons follow this order, not that of the two goal colours: if blue and red are asked for, red
// takes `spr1` and so counts down `ColorGoal1Count`.
constexpr std::array kColoursInBarOrder{CandyColour::Red,  CandyColour::Green,  CandyColour::Yellow,
                                        CandyColour::Blue, CandyColour::Orange, CandyColour::Pink};

// Stops at zero. In `countCandy` a false from the first goal lets the second one be tried.
bool countDown(int& count) {
  if (count <= 0) return false;
  --count;
  return true;
}

}  // namespace

SpriteId iconOf(LevelKind obstacle) {
  switch (obstacle) {
    case LevelKind::Honey:
      return spr_Honey;
    case LevelKind::Chocolate:
      return spr_Chocolate;
    case LevelKind::Biscuit:
      return spr_Biscuit;
    case LevelKind::Donut:
      return spr_Donut;
    case LevelKind::None:
      break;
  }
  return {};
}

int obstaclesLeft(World& world, LevelKind obstacle) {
  switch (obstacle) {
    case LevelKind::Honey:
      return turnOf(world).TotalHoney;
    case LevelKind::Chocolate:
      return world.all<Chocolate>().count();
    case LevelKind::Biscuit:
      return world.all<Biscuit>().count();
    case LevelKind::Donut:
      return turnOf(world).donutsLeft;
    case LevelKind::None:
      break;
  }
  return 0;
}

int scr_calculateCurrentGoals(World& world) {
  int sum = levelOf(world).ColorGoal1Count + levelOf(world).ColorGoal2Count;
  // With 5 and 4 candies left, 2 donuts and no other obstacle, this gives 5 + 4 + 3 * 2 = 15.
  for (const LevelKind kind : kObstacleGoals)
    sum += (kind == LevelKind::Donut ? 3 : 1) * obstaclesLeft(world, kind);
  return sum;
}

void Goals::scr_drawElements(std::span<const LevelKind> obstacles) {
  const auto show = [this](SpriteId icon) {
    ++Draw_Elements;
    if (Draw_Elements == 1) spr1 = icon;
    if (Draw_Elements == 2) spr2 = icon;
  };
  if (ColorGoal1Count > 0 && ColorGoal2Count > 0) {
    for (const CandyColour colour : kColoursInBarOrder) {
      if (colour == ColorGoal1 || colour == ColorGoal2) show(pictureOf(colour));
    }
  }
  for (const LevelKind kind : kObstacleGoals) {
    if (std::ranges::find(obstacles, kind) != obstacles.end()) show(iconOf(kind));
  }
}

bool Goals::countCandy(SpriteId picture) {
  return (picture == spr1 && countDown(ColorGoal1Count)) || (picture == spr2 && countDown(ColorGoal2Count));
}

void Goals::refreshNumbers(World& world) {
  // Candy counts go in first, and an obstacle's icon then replaces the number on its own side.
  Goal1 = ColorGoal1Count;
  Goal2 = ColorGoal2Count;
  for (const LevelKind kind : kObstacleGoals) {
    if (spr1 == iconOf(kind)) Goal1 = obstaclesLeft(world, kind);
    if (spr2 == iconOf(kind)) Goal2 = obstaclesLeft(world, kind);
  }
}

}  // namespace pb
