#pragma once

#include <optional>
#include <span>

#include "game/level/pieces/piece_kinds.h"
#include "game/state/progress.h"

namespace pb {

class Canvas;
class Controller;
class World;

// Where the top bar has one goal, or two.
inline constexpr double kSoleGoalX = 590;
inline constexpr double kFirstGoalX = 530;
inline constexpr double kSecondGoalX = 636;

/// In the order in which the top bar shows them.
inline constexpr std::array kObstacleGoals{LevelKind::Honey, LevelKind::Chocolate, LevelKind::Donut,
                                           LevelKind::Biscuit};

/// What a level asks for, and how the top bar shows it. A goal is known by its icon: the first icon goes with
/// `ColorGoal1Count` and the second with `ColorGoal2Count`, whichever colours they show.
struct Goals {
  /// Chooses the icons: the two colours if both are asked for, then the obstacles.
  void scr_drawElements(std::span<const LevelKind> obstacles);
  void scr_drawGoalsAlign(const Controller& controller);
  void scr_draw_Goals(Canvas& canvas, const Controller& controller) const;

  /// Counts a candy that is leaving the board. True if a goal still wanted it.
  bool countCandy(SpriteId picture);
  /// Brings `Goal1` and `Goal2` up to date.
  void refreshNumbers(World& world);

  std::optional<CandyColour> ColorGoal1;
  std::optional<CandyColour> ColorGoal2;
  int ColorGoal1Count = 0;
  int ColorGoal2Count = 0;

  SpriteId spr1;
  SpriteId spr2;
  int Draw_Elements = 0;  ///< Icons chosen. The bar has room for two.
  /// The numbers beside the icons, which lag behind the board until a flying icon lands.
  int Goal1 = 0;
  int Goal2 = 0;

  double GoalPosX1 = 0;
  double GoalPosX2 = 0;
  double GoalPosX1Number = 0;
  double GoalPosX2Number = 0;
  double goalSizeScale1 = 1;
  double goalSizeScale2 = 1;
};

[[nodiscard]] SpriteId iconOf(LevelKind obstacle);
/// Chocolates or biscuits standing, donuts to collect, or layers of honey.
[[nodiscard]] int obstaclesLeft(World& world, LevelKind obstacle);
/// All that is left to do as one number, in which a donut counts three times.
[[nodiscard]] int scr_calculateCurrentGoals(World& world);

void scr_draw_Moves(Canvas& canvas, int moves, const Controller& controller);

}  // namespace pb
