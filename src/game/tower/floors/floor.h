#pragma once

#include "game/tower/feature_button.h"

namespace pb {

class Gift;

/// A bought floor: the button that puts chips into its bar, the bar itself and the floor's stars.
class realFloor final : public FeatureButton {
 public:
  enum class Face { ChipsAvailable, NoChips, GiftWaits, Maxed };

  explicit realFloor(int idd = 1) : idd(idd) {}

  [[nodiscard]] Face face() const { return shown; }
  /// Brings the face up to date with the chips in hand.
  void refresh();
  void showArrowIfFirst();
  void giftOpened();

  const int idd;  ///< Counted from 1.

 private:
  void create() override;
  void step() override;
  void onShown() override;
  void activate() override;
  void draw(Canvas& canvas) const override;
  void drawFace(Canvas& canvas) const override;

  [[nodiscard]] bool maxed() const;
  void putChip();
  void completeBar();
  void offerGift();

  Alarm pressTimer{*this, 2, [this] { canPress = true; }};
  Handle<Gift> GiftId;
  Face shown = Face::NoChips;
  bool normalButton = true;  ///< No gift waits.
  bool canPress = true;
};

/// The present that a full bar leaves on its floor. It opens the card chest.
class Gift final : public FeatureButton {
 public:
  explicit Gift(realFloor* floor = nullptr) : specialID(floor) {}

  void open();

 private:
  void create() override;
  void step() override;
  void activate() override { open(); }

  void followFloor();

  Handle<realFloor> specialID;
};

void refreshFloors(World& world);

}  // namespace pb
