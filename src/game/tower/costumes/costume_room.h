#pragma once

#include "game/tower/feature_button.h"

namespace pb {

/// The map's button that leads into the costume room.
class costumeButton final : public FeatureButton {
 private:
  void create() override;
  void activate() override;
};

/// The costume room: it lays out the nine cards under a star.
class costumeControll final : public Actor {
 private:
  void create() override;
};

/// One costume, which a press chooses. The second card shows the pirate, and every other the pastry chef.
class costumeCard final : public Button {
 public:
  /// `idd` is 1 to 9, row by row.
  explicit costumeCard(int idd = 1) : idd(idd) {}

 private:
  void create() override;
  void activate() override { controller().CurrentCostume = idd; }
  void drawFace(Canvas& canvas) const override;

  int idd;
};

/// The costume room's way back to the map.
class costumeBack final : public Button {
 private:
  void create() override;
  void activate() override;
};

}  // namespace pb
