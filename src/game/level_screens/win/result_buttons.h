#pragma once

#include "game/ui/button.h"

namespace pb {

/// One of the row of buttons at the foot of the result box. The row makes way for the mini sale.
class ResultButton : public Button {
 protected:
  void join(double column, Style look);

 private:
  void step() override;
  [[nodiscard]] bool accepts() const override;
};

/// Opens the share page in the browser.
class FacebookShare final : public ResultButton {
 private:
  void create() override;
  void activate() override;
};

/// The small star that opens the rate pop-up.
class RateApp final : public ResultButton {
 private:
  void create() override;
  void activate() override;
  void drawFace(Canvas& canvas) const override;
};

/// Leaves for the map, every third time by way of an interstitial.
class nextButton final : public ResultButton {
 private:
  void create() override;
  void activate() override;
  void offerInterstitial() const;
};

}  // namespace pb
