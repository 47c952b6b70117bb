#pragma once

#include <string_view>

#include "game/ui/pack_row.h"
#include "game/ui/window.h"

namespace pb {

/// A pop-up that says what a booster or a power-up does and sells it in three packs, for diamonds.
class PackOffer : public PopWindow {
 protected:
  explicit PackOffer(Reward goods) : goods(goods) {}

  void create() override;

  Reward goods;

 private:
  void drawPicture(Canvas& canvas) const override;
  void drawContent(Canvas& canvas) const override;
};

/// The offer of a pre-level booster whose stock is empty, over the level pop-up or the retry panel.
class tazzoTem final : public PackOffer {
 public:
  explicit tazzoTem(Reward booster = Reward::ChocoRocket) : PackOffer(booster) {}

 private:
  void create() override;
  void onOpened() override;
  void onClosing() override;
  void showStreakGauge(bool shown);
};

/// The offer of a power-up whose stock is empty. It holds the board while it is open.
class playTazzoTem final : public PackOffer {
 public:
  explicit playTazzoTem(Reward powerUp = Reward::ElectricStrike) : PackOffer(powerUp) {}

 private:
  void create() override;
  void onOpened() override;
  void onClosing() override;
};

/// A pack of pre-level boosters; buying it also ticks the booster's toggle.
class BoosterPackRow : public PackRow {
 protected:
  BoosterPackRow(Reward booster, int idd);

 private:
  [[nodiscard]] bool accepts() const override;
  void onBought() override;
  void onShortOfDiamonds() override;
};

/// A pack of power-ups.
class PowerUpPackRow : public PackRow {
 protected:
  PowerUpPackRow(Reward powerUp, int idd);

 private:
  void create() override;
  [[nodiscard]] bool accepts() const override;
  void activate() override;
  void onBought() override;
  void onShortOfDiamonds() override;
};

/// Choco Rockets.
class BuyIAP1 final : public BoosterPackRow {
 public:
  explicit BuyIAP1(int idd = 1) : BoosterPackRow(Reward::ChocoRocket, idd) {}
};

/// Honey Bombs.
class BuyIAP2 final : public BoosterPackRow {
 public:
  explicit BuyIAP2(int idd = 1) : BoosterPackRow(Reward::HoneyBomb, idd) {}
};

/// Rainbow Cakes.
class BuyIAP3 final : public BoosterPackRow {
 public:
  explicit BuyIAP3(int idd = 1) : BoosterPackRow(Reward::RainbowCake, idd) {}
};

/// Electric Strikes.
class inGameBuyIAP1 final : public PowerUpPackRow {
 public:
  explicit inGameBuyIAP1(int idd = 1) : PowerUpPackRow(Reward::ElectricStrike, idd) {}
};

/// Frostfire Bolts.
class inGameBuyIAP2 final : public PowerUpPackRow {
 public:
  explicit inGameBuyIAP2(int idd = 1) : PowerUpPackRow(Reward::FrostfireBolt, idd) {}
};

/// Golden Butterflies.
class inGameBuyIAP3 final : public PowerUpPackRow {
 public:
  explicit inGameBuyIAP3(int idd = 1) : PowerUpPackRow(Reward::GoldenButterflies, idd) {}
};

}  // namespace pb
