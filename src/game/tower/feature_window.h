#pragma once

#include <string>

#include "game/map/queue/map_popup.h"

namespace pb {

/// The cream window in which the map shows the quests, the piggy bank or the candy charm.
class FeatureWindow : public MapPopUp {
 protected:
  /// Takes the map and starts to pop in about `centre`.
  void present(Vec2 centre, const Rect& restingArea, Vec2 closeButton);

  void drawPicture(Canvas& canvas) const override { drawPanel(canvas, panel); }
  void drawHeading(Canvas& canvas, SpriteId title) const { canvas.sprite(title, {x, panel.top + 4}); }

 private:
  Rect panel;
};

/// A green bar that is filled from the left, in a dark groove.
void drawMeter(Canvas& canvas, const Rect& bar, double share);
/// The filling alone.
void drawMeterFill(Canvas& canvas, const Rect& bar, double share);
/// "12/50".
[[nodiscard]] std::string outOf(int count, int target);

}  // namespace pb
