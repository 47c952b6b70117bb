#pragma once

#include <string_view>
#include <vector>

#include "game/ui/window.h"

namespace pb {

/// Shows one prize, or three side by side, on wheels of light until its "Ok" is pressed.
class PrizePopUp : public Window {
 protected:
  struct Prize {
    SpriteId icon;
    int amount = 0;  ///< Not written if there is none.
  };

  static constexpr Vec2 kOkPlace{360, 730};

  PrizePopUp(std::string_view title, double veil) : title(title), veil(veil) {}

  /// Grants whatever its creator has not, at once, and says what to show. The pop-up saves afterwards.
  virtual std::vector<Prize> reveal() = 0;
  virtual void addOk() = 0;

 private:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

  void show();

  Alarm showTimer{*this, 0, &PrizePopUp::show};
  Alarm okTimer{*this, 1, &PrizePopUp::addOk};
  std::string_view title;
  double veil;
  std::vector<Prize> prizes;
  RewardPopIn popIn;
  TurningRays rays;
};

}  // namespace pb
