/*
 * Registers the game's long-lived particle types in one fixed sequence and returns their handles
 * as a plain catalogue. The scripts share one `scripts` object and store their handles in its
 * fields, so a later script can read or replace what an earlier one stored. The scripts build
 * through the helpers below, which register a single type, a row of variants or a linked parent
 * and child.
 */
#include "game/effects/catalogue/catalogue.h"

#include "game/effects/catalogue/type_scripts.h"
#include "runtime/particles.h"

namespace pb {

ParticleCatalogue buildCatalogue(Particles& particles) {
  TypeScripts scripts(particles);
  // New scripts go at the end, so that every older type keeps its handle.
  scripts.scr_miniWinningsScreenFX();
  scripts.scr_trainFX();
  scripts.scr_CasinoGameFX();
  scripts.scr_slotReelFX();
  scripts.scr_casinoFWFX();
  scripts.scr_MusicFX();
  scripts.scr_CasualBlocks();
  scripts.scr_backGroundFX();
  scripts.scr_cardSlotsFX();
  scripts.scr_tazzoBoxFx();
  scripts.scr_casinoTowerBackFX();
  scripts.scr_inGameSparkFX();
  scripts.scr_goldenVanityFX();
  scripts.scr_StarLightFX();
  scripts.scr_piggyBankFX();
  scripts.scr_casinoTowerFx();
  scripts.scr_towerBackFX();
  scripts.scr_DecorFX();
  scripts.scr_winningMessageFX();
  scripts.scr_endingEffectsFX();
  // Has to run before scr_buttonPlayFX, which copies `starRewardP2` and replaces `sizerShineP`.
  scripts.scr_endingStar();
  scripts.scr_fireWorksFX();
  scripts.scr_losingMessageFX();
  scripts.scr_ButterFlies();
  scripts.scr_IAPsFX();
  scripts.scr_tazzoRewardFX();
  scripts.scr_SaleFX();
  scripts.scr_levelVanityFX();
  scripts.scr_buttonPlayFX();
  // Runs before scr_midStarFX, so the `miniShinesP` built there is the one the catalogue keeps.
  scripts.scr_TenChestFX();
  scripts.scr_levelUpRewardFX();
  scripts.scr_lickerFX();
  scripts.scr_boostersGenFX();
  scripts.scr_megaBombFX();
  scripts.scr_megaRocketFX();
  scripts.scr_megaCakeFX();
  scripts.scr_rocketBasicFX();
  scripts.scr_rocketFWsFX();
  scripts.scr_bombBasicFX();
  scripts.scr_bombExplodeFX();
  scripts.scr_cakeBasicFX();
  scripts.scr_cakeExplodeFX();
  scripts.scr_bombRocketFX();
  scripts.scr_megaBombCombFx();
  scripts.scr_coreLoopFX();
  scripts.scr_coreLoopCirclesFX();
  scripts.scr_coreLoopDropsFX();
  scripts.scr_coreLoopShrinkFX();
  scripts.scr_boosterCombFx();
  scripts.scr_ColorFlashFX();
  scripts.scr_colorShinesFX();
  scripts.scr_colorCloudFrontFX();
  scripts.scr_midStarFX();
  scripts.scr_HONEYFX();
  scripts.scr_CHOCOFX();
  scripts.scr_casinoFX();
  scripts.scr_BiscuitFX();
  scripts.scr_electricFX();
  scripts.scr_frostFireFX();
  scripts.scr_ButterfliesFX();
  scripts.scr_wildSymbolsFX();
  scripts.scr_firstAttemptFX();
  return scripts;
}

ParticleId TypeScripts::build(const ParticleType& type) { return particles.build(type); }

// Handles are given out in list order, so moving a member changes its handle. Each pass starts
// from a fresh copy of `shared`, so one member's tint can't leak into the next.
void TypeScripts::family(std::initializer_list<Member> members, const ParticleType& shared) {
  for (const Member& member : members) {
    ParticleType type = shared;
    type.picture = member.picture;
    if (member.tint) type.colour = *member.tint;
    member.handle = build(type);
  }
}

ParticleType TypeScripts::like(ParticleId original) const { return particles.type(original); }

// The parent is built first to get the lower handle, but its child has no handle yet. So it is
// built without the link and redefined under the same handle once the child exists.
void TypeScripts::withDeathChild(ParticleId& parent, ParticleType parentType, ParticleId& child,
                                 const ParticleType& childType) {
  parent = build(parentType);
  child = build(childType);
  parentType.deathChild = {child};
  particles.redefine(parent, parentType);
}

void TypeScripts::withStepChild(ParticleId& parent, ParticleType parentType, ParticleId& child,
                                const ParticleType& childType) {
  parent = build(parentType);
  child = build(childType);
  parentType.stepChild = {child};
  particles.redefine(parent, parentType);
}

}  // namespace pb
