#pragma once

#include "game/level/board/board_actor.h"
#include "game/level/board/grid.h"
#include "game/level/older/match_marks.h"
#include "game/level/pieces/motion.h"
#include "game/level/pieces/piece_kinds.h"

namespace pb {

enum class PieceState { inMotion, Wait };

/// Anything that stands in a cell. It falls, lands, shows itself and answers hits, as a candy does unless its
/// kind knows better.
class blockPar : public BoardActor {
 public:
  /// Takes the cell and its entry in the grid. Whoever creates a piece calls this or `giveWayTo`.
  void placeAt(Cell place);
  /// Leaves the grid, to enter it again on landing in the new cell.
  void dropTo(Cell place);
  /// Hands its cell to a new piece and is removed.
  void giveWayTo(blockPar& successor);
  /// Empties its cell and is removed, with no effects and no goal counted.
  void leaveBoard();

  /// Shots and blasts come through `hitCell`, which minds honey and boosters too.
  virtual void hit(HitChannel channel);
  /// In every step in which a train overlaps it.
  void touchedByTrain();
  /// Counts towards the colour goal that shows its picture.
  void scr_goalCollect();
  /// Wears down the cages and obstacles beside it.
  void scr_cascadeUncaging();
  /// A fading cage, and one layer less.
  void loseCage();
  /// The first call sends a spark from `EnchantOrigin`, whose arrival makes the candy glow.
  void enchant();
  /// A candy gives way to one of a random colour.
  void recolour();

  void wobble(Motion motion, double momentsPerStep = kTiltSpeed, IfBusy ifBusy = IfBusy::Skip);
  /// The further above the cause, the higher and faster.
  void hop(int rowsAbove, IfBusy ifBusy = IfBusy::Skip);
  [[nodiscard]] bool inTimeLine() const { return timeline.running(); }
  [[nodiscard]] Vec2 drawPosition() const { return {x + drawX, y + drawY}; }

  /// It never falls, and holds up the pieces above it.
  [[nodiscard]] bool isBlocker() const { return CurrentColor == PieceCode::Chocolate || Caged > 0; }
  [[nodiscard]] bool isCandy() const { return idd == PieceKind::Candy; }
  /// A candy with no cage on it, which may join a group.
  [[nodiscard]] bool isFreeCandy() const { return isCandy() && Caged == 0; }
  /// A chocolate, a biscuit or a casino box, which a pop beside it wears down.
  [[nodiscard]] bool isObstacle() const { return idd == PieceKind::Choco || idd == PieceKind::Cookie; }
  [[nodiscard]] bool isWild() const { return CurrentColor == PieceCode::Wild; }

  static constexpr int baseDepth = Depth::kPieces;  ///< What a tutorial gives back when it ends.

  Cell cell;  ///< Where it stands, or is falling to.
  PieceState State = PieceState::inMotion;
  PieceCode CurrentColor = PieceCode::Red;
  PieceKind idd = PieceKind::Candy;
  int Caged = 0;  ///< Cage layers, up to 2.
  bool ReverseGravity = false;
  bool UnMatchable = false;
  bool bypassTutorial = false;       ///< A tutorial lifts it out of its dark.
  bool GoalCountPrevention = false;  ///< Its removal is left out of the candy quest.

  // Wobbles move only the picture.
  double drawX = 0;
  double drawY = 0;
  double drawYBonus = 0;   ///< Deepens the landing bounce; grows with the fall.
  double drawYUpload = 0;  ///< Heightens the hop, until the next landing.
  double tiltAmount = 0;   ///< Widens the next tilt.

  // Cascades.
  int toCreateBooster = 0;     ///< The size of the group that it anchors.
  bool unCageCoolDown = true;  ///< A pop beside it may still take a cage off in this pass.

  // Rainbow cakes.
  bool cakeExplosion = false;  ///< Marked by a blast,
  int cakeId = 0;              ///< with this number.
  bool CreatedASnowBall = false;
  bool DoubleCakeExploding = false;

  Vec2 EnchantOrigin;
  MatchMarks marks;

 protected:
  /// A child's constructor gives its picture, code and kind.
  blockPar(SpriteId picture, PieceCode code, PieceKind kind) : CurrentColor(code), idd(kind) {
    sprite = picture;
  }

  void create() override;
  /// Counts the removal, whatever caused it.
  void onDestroy() override;
  void draw(Canvas& canvas) const override;
  void press() override;
  void rightPress() override;

  /// Shows the piece for two steps, and sets `stampTimer` again.
  virtual void stamp();
  /// Whether a press aims a power-up even while that power-up's tutorial still points at its button.
  [[nodiscard]] virtual bool takesAimDuringTutorial() const { return true; }
  void throwSnowball();
  /// The frost, the sound and the neighbours' flinch.
  void showSnowballImpact();

  Alarm stampTimer{*this, 2, &blockPar::stamp};
  ParticleId MainColor = ParticleId::None;  ///< Its stamp.

 private:
  void fall();
  void land();
  void vacate();
  void takeHoney();
  void pop();
  void popPlainly();
  void scr_CoreLoopEvent();
  void scr_CoreLoopHit();
  void collect();

  Alarm fallTimer{*this, 0, &blockPar::fall};
  Vec2 Target;  ///< Where it lands.
  bool EnchantFXShot = false;
};

}  // namespace pb
