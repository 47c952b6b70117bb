#pragma once

#include <initializer_list>
#include <optional>

#include "game/effects/catalogue/catalogue.h"

namespace pb {

/// Fills in a catalogue, one script to each effect. Only this folder needs it.
class TypeScripts : public ParticleCatalogue {
 public:
  explicit TypeScripts(Particles& target) : ParticleCatalogue{}, particles(target) {}

  // board_types.cpp
  void scr_CasualBlocks();
  void scr_backGroundFX();
  void scr_cardSlotsFX();
  void scr_HONEYFX();
  void scr_CHOCOFX();
  void scr_casinoFX();
  void scr_BiscuitFX();
  void scr_wildSymbolsFX();

  // candy_pop_types.cpp
  void scr_coreLoopFX();
  void scr_coreLoopCirclesFX();
  void scr_coreLoopDropsFX();
  void scr_coreLoopShrinkFX();
  void scr_boosterCombFx();
  void scr_ColorFlashFX();
  void scr_colorShinesFX();
  void scr_colorCloudFrontFX();
  void scr_goalCollectFX();

  // booster_types.cpp
  void scr_boostersGenFX();
  void scr_megaBombFX();
  void scr_megaRocketFX();
  void scr_megaCakeFX();
  void scr_rocketBasicFX();
  void scr_rocketFWsFX();
  void scr_bombBasicFX();
  void scr_bombExplodeFX();
  void scr_cakeBasicFX();
  void scr_cakeExplodeFX();
  void scr_bombRocketFX();
  void scr_megaBombCombFx();

  // shot_types.cpp
  void scr_miniWinningsScreenFX();
  void scr_trainFX();
  void scr_CasinoGameFX();
  void scr_slotReelFX();
  void scr_casinoFWFX();
  void scr_ButterFlies();
  void scr_IAPsFX();
  void scr_electricFX();
  void scr_frostFireFX();
  void scr_ButterfliesFX();

  // level_screen_types.cpp
  void scr_MusicFX();
  void scr_inGameSparkFX();
  void scr_goldenVanityFX();
  void scr_StarLightFX();
  void scr_winningMessageFX();
  void scr_endingEffectsFX();
  void scr_endingStar();
  void scr_fireWorksFX();
  void scr_losingMessageFX();
  void scr_lickerFX();
  void scr_midStarFX();
  void scr_firstAttemptFX();

  // map_types.cpp
  void scr_tazzoBoxFx();
  void scr_tazzoRewardFX();
  void scr_SaleFX();
  void scr_levelVanityFX();
  void scr_buttonPlayFX();
  void scr_TenChestFX();
  void scr_levelUpRewardFX();
  void scr_piggyBankFX();
  void scr_casinoTowerBackFX();
  void scr_casinoTowerFx();
  void scr_towerBackFX();
  void scr_DecorFX();

 private:
  using enum ParticleType::Frames;

  /// One of a family of types that differ only in picture and, where one is given, in tint.
  struct Member {
    ParticleId& handle;
    SpriteId picture;
    std::optional<Colour> tint{};
  };

  /// The life of a stamp is one step longer than the period at which its owner renews it.
  static constexpr ParticleType::Life kEveryStep{2, 2};
  static constexpr ParticleType::Life kEveryOtherStep{3, 3};
  static constexpr ParticleType::Life kBackdrop{300, 300};

  static constexpr Varying kAnyAngle{0, 359};
  /// Any angle at birth, turning by so many degrees a step.
  static constexpr Varying spin(double perStep) { return {0, 359, perStep}; }
  /// The same value for every particle at birth, changing from there.
  static constexpr Varying from(double value, double increment, double wiggle = 0) {
    return {value, value, increment, wiggle};
  }

  ParticleId build(const ParticleType& type);
  void family(std::initializer_list<Member> members, const ParticleType& shared);
  /// A copy of a type that is already built, for a twin to start from.
  [[nodiscard]] ParticleType like(ParticleId original) const;
  /// Builds a type and then the one that each of its particles leaves behind when it dies.
  void withDeathChild(ParticleId& parent, ParticleType parentType, ParticleId& child,
                      const ParticleType& childType);
  /// Builds a type and then the one that each of its particles drops every step.
  void withStepChild(ParticleId& parent, ParticleType parentType, ParticleId& child,
                     const ParticleType& childType);

  // The looks that all boosters share.
  void entryPop(ParticleId& grow, ParticleId& settle, SpriteId picture);
  ParticleId restStamp(SpriteId picture);
  ParticleId armedStamp(SpriteId picture);
  ParticleId overGrow(SpriteId picture);
  void overGrowAndFade(ParticleId& grow, ParticleId& fade, SpriteId picture);
  ParticleId cakeSpark();

  Particles& particles;
};

}  // namespace pb
