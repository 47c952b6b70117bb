#pragma once

#include "game/map/chapters/box_mover.h"

namespace pb {

/// How a level stands for the player, which its box tells by its colour.
enum class BoxState { Current, Locked, Passed, PassedFirstTry };

[[nodiscard]] BoxState boxStateOf(const Progress& progress, int level);
void drawBoxNumber(Canvas& canvas, Vec2 box, int level, BoxState state);

/// One level in the row at the bottom of the map. An unlocked one that comes to the middle is the one to
/// play.
class tazzoLvBox final : public tazzoBoxMover {
 public:
  static constexpr double lastRange = 730;  ///< The length of its travel.

  /// `idd` is its place in the chapter, from 1.
  explicit tazzoLvBox(int idd = 1) : idd(idd) {}

  /// Stands as that level where it is, at once, in place of finding its place in the chapter.
  void showAs(int level);

  const int idd;
  int realId = 0;  ///< The level.
  BoxState BoxColor = BoxState::Locked;
  // The ends of the older, endless row.
  bool firstEnd = false;
  bool lastEnd = false;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void takePlace();
  void becomeLevel(int level);
  void stamp();
  void select();

  Alarm placeTimer{*this, 0, &tazzoLvBox::takePlace};
  Alarm stampTimer{*this, 1, &tazzoLvBox::stamp};
  double DrawX = 0;  ///< Where the latest stamp lies, so that the number keeps to it.
  bool CanReadId = false;
  bool canBeSelected = true;
};

/// The five boxes of the chapter that the label shows.
void createLevelBoxes(World& world);

}  // namespace pb
