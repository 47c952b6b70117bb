#pragma once

#include <string>

#include "game/map/screen/screen.h"

namespace pb {

/// The map: it builds the home screen, draws the top bar and flies in the experience of the last win.
class Tazzo final : public Screen {
 public:
  /// Writes the top bar's gold anew.
  void refreshGold();
  /// Turns the chapter label to the chapter that the map opens on.
  void showEntryChapter();

  void sparkArrived() { levelUpCheck.set(8); }
  /// From the map's creation after a win until the level-up check that follows the last spark.
  [[nodiscard]] bool awaitsSparks() const { return sparksUnchecked; }

  int XpLeftOvers = 0;        ///< What the coming level-up leaves in the bar.
  int ExtraDiamondsDraw = 0;  ///< Diamonds that are granted but still flying to the counter.
  std::string rewardText;     ///< The gold as the top bar shows it.

 private:
  void create() override;
  void roomStart() override;
  void draw(Canvas& canvas) const override;

  void checkLevelUp();
  void drawExperience(Canvas& canvas) const;

  Alarm levelUpCheck{*this, 0, &Tazzo::checkLevelUp};
  bool sparksUnchecked = false;
};

/// Writes the top bar's gold anew, if the map is there.
void refreshMapGold(World& world);

}  // namespace pb
