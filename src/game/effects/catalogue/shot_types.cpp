/*
 * Builds the particle types for the train, casino, butterfly, electric and frost effects, among
 * others. Each script hands a braced ParticleType to build() or family(), and the ids land in
 * handles of the ParticleCatalogue base, which emitters read through fx(). A script therefore has
 * to run before an emitter uses its handles. No script here reads a handle that another one sets,
 * so none of them needs another to run first.
 */
#include "art/fx.h"
#include "art/pieces.h"
#include "game/effects/catalogue/type_scripts.h"

namespace pb {

void TypeScripts::scr_miniWinningsScreenFX() {
  // Size starts at 1 and gains 0.01 a step, so the glow has reached about 1.18 when its 18 steps
  // are up and its alpha is at 0.
  miniWinningsWindowP = build({.picture = spr_fxWinningsGlow,
                               .frames = Random,
                               .size = from(1, 0.01),
                               .alpha = {1, 0.3, 0},
                               .life = {18}});
  GoldBlendP = build({.picture = spr_fxCoin,
                      .frames = Random,
                      .size = from(0.7, -0.01),
                      .alpha = {1, 0.6, 0},
                      .colour = kYellow,
                      .additive = true,
                      .life = {13}});
}

void TypeScripts::scr_trainFX() {
  // The two trains share one look and differ only in flip and heading. A mirror of -1 goes with
  // heading 180 and 1 with heading 0; change them together, or a train would run backwards. Speed
  // gains 0.1 a step, from 22 to about 52 after 300 steps.
  const auto train = [this](double mirror, double direction) {
    return build({.picture = spr_fxTrain,
                  .frames = Random,
                  .size = from(1.2, 0.01),
                  .scale = {mirror, 1},
                  .speed = from(22, 0.1),
                  .direction = {direction},
                  .life = {300}});
  };
  realTrainLeftP = train(-1, 180);
  realTrainRightP = train(1, 0);

  const auto smoke = [this](Varying direction) {
    return build({.picture = spr_fxSmoke,
                  .frames = Random,
                  .size = {0.1, 1},
                  .alpha = {0.7, 0.25, 0},
                  .orientation = spin(0.5),
                  .relative = true,
                  .speed = {5, 15, -0.0001},
                  .direction = direction,
                  .life = {10, 22}});
  };
  trainSmokeLeftFXP = smoke({150, 210});
  // The lower bound is -30 and not 330, so that it stays below the upper one. The result is a
  // 60-degree fan centred on 0, the counterpart of the fan from 150 to 210 centred on 180.
  trainSmokeRightFXP = smoke({-30, 30});

  trainTrailFXP = build({.picture = spr_fxStreak, .alpha = {0.8, 0.4, 0}, .additive = true, .life = {20}});
  // The shared part applies to all six handles, so tuning it changes every colour at once. Each
  // piece leaves within 40 degrees of 90 and grows from 1.2 to about 2.25 over its 35 steps.
  family({{redTrashCandyP, spr_redBlock},
          {greenTrashCandyP, spr_greenBlock},
          {yellowTrashCandyP, spr_yellowBlock},
          {blueTrashCandyP, spr_blueBlock},
          {pinkTrashCandyP, spr_pinkBlock},
          {orangeTrashCandyP, spr_orangeBlock}},
         {.frames = Random,
          .size = from(1.2, 0.03),
          .alpha = {1, 0.5, 0},
          .speed = from(5, 0.001),
          .direction = {50, 130},
          .gravity = {1},
          .life = {35}});
}

void TypeScripts::scr_CasinoGameFX() {
  // enchantFollorFX drops one of these every step, so the life of 5 to 9 steps sets the length of
  // its tail. A longer life gives a longer tail.
  enchantFollowFXP = build({.picture = spr_fxPinkStar,
                            .frames = Random,
                            .size = {0.75, 1.05, -0.0005},
                            .alpha = {1, 0},
                            .orientation = spin(0.5),
                            .relative = true,
                            .life = {5, 9}});
  // Alpha falls only to 0.5, so the flash is cut off at half strength after 30 steps instead of
  // fading to nothing.
  cascadeWindowP =
      build({.picture = spr_fxCellFlash, .frames = Stretched, .alpha = {1, 1, 0.5}, .life = {30}});
  // This stamp lives three steps for an owner that renews it every two, so the old one is still
  // there when the next appears. A shorter life could make the picture blink.
  slotFlyP = build({.picture = spr_fxButterfly, .life = kEveryOtherStep});
  FangFXP = build({.picture = spr_fxBite, .frames = Stretched, .alpha = {1, 1, 0.5}, .life = {20, 35}});
  // templateFirePaths::burn emits one every second step, so a life of 32 keeps about 16 flames
  // alight. At its circling speed of 7.5 they stretch over some 240 pixels of the route.
  fireTemplateP = build({.picture = spr_fxFlame,
                         .frames = Random,
                         .size = {0.17, 0.475, -0.0001},
                         .alpha = {1, 0},
                         .additive = true,
                         .speed = {0.5, 2, -0.0001},
                         .direction = {90},
                         .life = {32}});
}

void TypeScripts::scr_slotReelFX() {
  slotReelPinkSquareFXP = build({.picture = spr_fxPinkStar,
                                 .frames = Random,
                                 .size = {0.2, 0.45},
                                 .alpha = {1, 0},
                                 .additive = true,
                                 .orientation = spin(0.5),
                                 .relative = true,
                                 .life = {22}});
  slotFireFXP = build({.picture = spr_fxFlame,
                       .frames = Random,
                       .size = {0.1, 0.3, -0.0001},
                       .alpha = {1, 0},
                       .speed = {0.5, 2, -0.0001},
                       .direction = {90},
                       .life = {22}});
  // The size range is twice that of slotFireFXP, 0.2 to 0.6 against 0.1 to 0.3, and the flame is
  // faster and lives longer. Its shrink of 0.0001 takes off at most 0.005 in 50 steps, so the size
  // drawn at birth is practically the final one.
  slotFireFXP2 = build({.picture = spr_fxFlame,
                        .frames = Random,
                        .size = {0.2, 0.6, -0.0001},
                        .alpha = {1, 0},
                        .additive = true,
                        .speed = {2, 5, -0.0001},
                        .direction = {90},
                        .life = {32, 50}});
  yellowReelFXP = build(
      {.picture = spr_fxReelGlow, .frames = Random, .alpha = {0.75, 1, 0}, .additive = true, .life = {42}});
}

void TypeScripts::scr_casinoFWFX() {
  // The third entry of each member is its tint, which the shared part leaves out. Growth of 0.05
  // over 115 steps takes each burst from 0.9 to about 6.65.
  family({{redGlowFWP, spr_redBurst, kRed},
          {greenGlowFWP, spr_greenBurst, kDarkGreen},
          {blueGlowFWP, spr_blueBurst, kCyan}},
         {.frames = Random,
          .size = from(0.9, 0.05),
          .alpha = {1, 0.3, 0},
          .additive = true,
          .orientation = spin(0.5),
          .relative = true,
          .life = {115}});
}

void TypeScripts::scr_ButterFlies() {
  // Growth and acceleration add up with age: a butterfly that lives the full 140 steps gains about
  // 0.5 in size and 4.9 in speed, one that lives 70 only half as much.
  ButterFly1 = build({.picture = spr_fxRisingButterfly,
                      .frames = Random,
                      .size = {0.4, 0.95, 0.0036},
                      .alpha = {1, 1, 0.2},
                      .orientation = {260, 280},
                      .relative = true,
                      .speed = {1, 3.4, 0.035},
                      .direction = {55, 125},
                      .life = {70, 140}});
}

void TypeScripts::scr_IAPsFX() {
  // At 0.02 a step, a star born at 0.6 is down to size 0 after 30 steps and one born at 0.9 after
  // 45, long before its life of 130 to 150 ends.
  moveRegainFXP = build({.picture = spr_fxStar,
                         .size = {0.6, 0.9, -0.02},
                         .alpha = {1, 0.95, 0.3},
                         .colour = {kWhite, kYellow, kOrange},
                         .orientation = spin(3),
                         .relative = true,
                         .speed = {2, 9, -0.006},
                         .direction = {80, 110},
                         .life = {130, 150}});
  // like() copies a type that is already built, so this line must stay below the one that builds
  // moveRegainFXP. Any change to that type carries over to this twin.
  IAP_ActivateP = build(like(moveRegainFXP));
  IAP_DarksP = build({.picture = spr_fxVeil, .size = {10}, .alpha = {0.5}, .life = {60}});
}

void TypeScripts::scr_electricFX() {
  electricScreenP = build({.picture = spr_fxElectricFlash,
                           .size = {10},
                           .alpha = {0.7, 0.45, 0},
                           .colour = {kMagenta, kBlue, kCyan},
                           .additive = true,
                           .life = {80}});
  electricPathSparkP =
      build({.picture = spr_fxArmingFlash, .alpha = {0.7, 0.35, 0}, .additive = true, .life = {30}});
  electricPathSparkP2 = build({.picture = spr_fxSpark,
                               .size = {0.4},
                               .alpha = {0.7, 0.35, 0},
                               .colour = {kMagenta, kCyan, kBlue},
                               .orientation = spin(1),
                               .relative = true,
                               .speed = from(0.5, 0.001),
                               .direction = kAnyAngle,
                               .life = {50}});
  // Born at size 0, the ring gains 0.65 a step and is at about 32.5 after 50 steps.
  electricRingP = build({.picture = spr_fxRing,
                         .size = from(0, 0.65),
                         .alpha = {0.8, 0.35, 0},
                         .colour = {kMagenta, kCyan, kBlue},
                         .additive = true,
                         .life = {50}});
  // At 0.15 a step for 40 steps this ring gets only to about 6, so it stays well inside
  // electricRingP when both start together.
  electricRingP2 = build({.picture = spr_fxRing,
                          .size = from(0, 0.15),
                          .alpha = {0.6, 0.35, 0},
                          .colour = {kMagenta, kCyan, kBlue},
                          .additive = true,
                          .life = {40}});
}

void TypeScripts::scr_frostFireFX() {
  fireScreenP = build({.picture = spr_fxScreenGlow,
                       .size = {10},
                       .alpha = {1, 0.7, 0},
                       .colour = {kRed, kOrange, kYellow},
                       .additive = true,
                       .life = {150}});
  // The shrink outruns the fade: 0.85 falling by 0.075 reaches 0 after about 11 steps of the 60.
  frostFireTrashP = build({.picture = spr_fxFireTrail,
                           .size = from(0.85, -0.075),
                           .alpha = {0.5, 0.35, 0},
                           .colour = {kOrange, kYellow, kWhite},
                           .life = {60}});
  frostFireLightP = build({.picture = spr_fxFireLight, .alpha = {0.5, 0.8, 0}, .life = {240}});
  frostFireLightP2 = build({.picture = spr_fxFireLight, .size = {2}, .alpha = {0.3, 0.1, 0}, .life = {380}});
  smallFlameP =
      build({.picture = spr_fxFlame, .size = {0.2, 0.75, -0.01, 0.15}, .alpha = {1, 0.8, 0}, .life = {27}});
  // Size, wiggle, alpha and life equal those of smallFlameP and only the picture differs, so tune
  // the two together if they are to stay a pair.
  snowFlakeP = build(
      {.picture = spr_fxSnowFlake, .size = {0.3, 0.7, -0.01, 0.15}, .alpha = {1, 0.8, 0}, .life = {27}});
  // The shrink is a hundredth of that of snowFlakeP: even 600 steps cost a flake only 0.06, so it
  // keeps its size on the long way down.
  snowFlakeFallP = build({.picture = spr_fxSnowFlake,
                          .size = {0.3, 0.7, -0.0001, 0.15},
                          .alpha = {1, 1, 0.5},
                          .speed = {0.5, 15, 0.0035},
                          .direction = {270},
                          .life = {400, 600}});
  lavaGroundP = build({.picture = spr_fxBurn,
                       .size = {0.7, 1, 0.005},
                       .alpha = {1, 0.55, 0.25},
                       .orientation = kAnyAngle,
                       .life = {40, 70}});
}

void TypeScripts::scr_ButterfliesFX() {
  // The increment is 0, so the size only wiggles and does not drift.
  goldenFlyP = build({.picture = spr_fxGoldenFly, .size = from(1, 0, 0.3), .life = kEveryOtherStep});
  goldenFlyBlendP = build({.picture = spr_fxGoldenFly,
                           .size = from(1, 0.05, 0.1),
                           .alpha = {1, 0.5, 0},
                           .additive = true,
                           .life = {45}});
  butterFlyLIGHTP =
      build({.picture = spr_fxWideLight, .alpha = {0.5, 0.8, 0}, .additive = true, .life = {240}});
  // Orange is given twice, so the shift to yellow comes only in the later part of the ring's life.
  butterFlyRingP = build({.picture = spr_fxRing,
                          .size = from(0, 0.06),
                          .alpha = {1, 0.8, 0},
                          .colour = {kOrange, kOrange, kYellow},
                          .life = {70}});
  butterFlyRoseP = build({.picture = spr_fxPetal,
                          .size = {0.2, 1, -0.001},
                          .alpha = {1, 1, 0.7},
                          .orientation = spin(1),
                          .relative = true,
                          .speed = {1, 3, 0.001},
                          .direction = kAnyAngle,
                          .life = {50, 70}});
}

}  // namespace pb
