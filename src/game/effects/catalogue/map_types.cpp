/*
 * Describes the particles of the map, the reward screens and the tower: level boxes, buttons,
 * chests, falling stars, the floors and their decor. Two kinds of type are mixed here. Stamps live
 * for `kEveryStep` or `kEveryOtherStep` and stay visible only while something keeps emitting them,
 * whereas effects are emitted once and play out over a life of their own. Some handles are tied to
 * the level screen scripts: one type is copied from there, and two fields are written by both
 * files, so the order of the scripts decides which type the catalogue keeps.
 */
#include "art/fx.h"
#include "art/tower.h"
#include "game/effects/catalogue/type_scripts.h"

namespace pb {

void TypeScripts::scr_tazzoBoxFx() {
  // Uses `kEveryOtherStep`, unlike the tower stamps, which use `kEveryStep`. The life has to match
  // how often the boxes are emitted: too short and they flicker, too long and copies overlap.
  family({{tazzoLvBoxBlueP, spr_blueLevelBox},
          {tazzoLvBoxGreenP, spr_greenLevelBox},
          {tazzoLvBoxRedP, spr_redLevelBox},
          {tazzoLvBoxYellowP, spr_yellowLevelBox}},
         {.size = {1.15}, .life = kEveryOtherStep});
}

void TypeScripts::scr_tazzoRewardFX() {
  // Alpha dips to 0.7 and returns to 1, so there is no fade-out. The spark disappears as soon as
  // it is no longer emitted.
  levelBotsP = build({.picture = spr_fxShine,
                      .frames = Random,
                      .size = from(1, 0, 0.15),
                      .alpha = {1, 0.7, 1},
                      .additive = true,
                      .life = kEveryStep});
  tenChestParticleP = build({.picture = spr_fxShine,
                             .size = {0.3, 0.7},
                             .alpha = {0.3, 1, 0},
                             .colour = {kOrange, kWhite},
                             .additive = true,
                             .orientation = spin(1),
                             .speed = {0.5, 1.5},
                             .direction = {90},
                             .life = {40, 70}});
}

void TypeScripts::scr_SaleFX() {
  // Fades in as well as out: alpha starts at 0, peaks at 0.3 and returns to 0, so neither the
  // start nor the end of a shine is abrupt.
  saleButtonYellowShineP = build({.picture = spr_fxBirthLight,
                                  .frames = Random,
                                  .size = {0.8},
                                  .alpha = {0, 0.3, 0},
                                  .colour = kYellow,
                                  .additive = true,
                                  .life = {45}});
  // Opens from nothing to about 1.4 (25 x 0.055) and loses its alpha over the same 25 steps.
  // Lengthening the life also makes the ring wider.
  StreakYellowCircleP = build({.picture = spr_fxHalo,
                               .size = from(0, 0.055),
                               .alpha = {1, 0.45, 0},
                               .colour = kYellow,
                               .additive = true,
                               .life = {25}});
}

void TypeScripts::scr_levelVanityFX() {
  // Each row brings its own tint, which replaces the shared colour. Both sparks shrink from 0.14
  // to 0.08 in 20 steps, so they stay above zero size to the end.
  family({{GoldTopLightsP, spr_yellowSpark, kWhite}, {GoldTopLightsBlueP, spr_blueSpark, kCyan}},
         {.frames = Random,
          .size = from(0.14, -0.003),
          .alpha = {1, 0.7, 1},
          .additive = true,
          .orientation = spin(1),
          .relative = true,
          .life = {20}});
  BoosterQuickFlashP = build({.picture = spr_boosterQuickFlash,
                              .frames = Stretched,
                              .alpha = {1, 0.9, 0.8},
                              .colour = kYellow,
                              .additive = true,
                              .life = {5, 10}});
  // Lives of 3 to 6 steps leave little to see from a single emission. Emitted along a path, the
  // fading copies form a short tail behind the flier.
  family({{diamondsCollectP, spr_fxDiamond}, {goldCollectP, spr_fxCoin}}, {.frames = Stretched,
                                                                           .size = from(1, -0.001),
                                                                           .alpha = {1, 0.5, 0},
                                                                           .additive = true,
                                                                           .orientation = spin(1),
                                                                           .relative = true,
                                                                           .life = {3, 6}});
}

void TypeScripts::scr_buttonPlayFX() {
  // Grows by half over its life: 91 x 0.0055 is about 0.5, which takes it from 1 to 1.5.
  gemGhost = build({.picture = spr_fxGemGhost,
                    .size = from(1, 0.0055),
                    .alpha = {1, 0.2, 0.001},
                    .colour = {kCyan, kWhite},
                    .additive = true,
                    .life = {91}});
  sizerP = build({.picture = spr_fxShine,
                  .size = {0.6, 1, -0.008},
                  .alpha = {1, 0.5, 0.001},
                  .colour = {kYellow, kWhite},
                  .speed = {5, 9},
                  .direction = kAnyAngle,
                  .life = {40, 80}});
  // Overwrites the handle that scr_endingStar stored. This script has to run after that one, or
  // the plain placeholder would end up in the catalogue.
  sizerShineP = build({.picture = spr_fxShine,
                       .size = {0.385, 0.55, -0.0004},
                       .alpha = {1, 0.5, 0.001},
                       .colour = {kWhite, kYellow},
                       .orientation = spin(4),
                       .relative = true,
                       .speed = {4.25, 8.5},
                       .direction = kAnyAngle,
                       .life = {70, 100}});
  // Directions 0 to 180 send the sparks into the upper half only, and gravity then bends their
  // paths.
  partXplode = build({.picture = spr_fxShine,
                      .size = {0.95, 1.25, -0.004},
                      .alpha = {1, 0.5, 0.01},
                      .colour = {kWhite, kYellow, kOrange},
                      .additive = true,
                      .speed = {2, 8},
                      .direction = {0, 180},
                      .gravity = {0.05},
                      .life = {60, 90}});
  // Reads the type back through its handle, so `starRewardP2` must already be built. `like`
  // returns a copy, so the new life below does not touch the original.
  ParticleType dust = like(starRewardP2);
  // Longer than the 25 to 40 steps of the original; the rest of the description is shared.
  dust.life = {35, 60};
  starDust = build(dust);
  family({{buttonFlameP, spr_fxFlame}, {buttonBlueFlameP, spr_fxBlueFlame}}, {.frames = Random,
                                                                              .size = {0.2, 0.7, -0.0005},
                                                                              .alpha = {1, 0},
                                                                              .speed = {1, 3, 0.0001},
                                                                              .direction = {90},
                                                                              .life = {30, 90}});
}

void TypeScripts::scr_TenChestFX() {
  ParticleType card{.picture = spr_fxCardGhost,
                    .frames = Random,
                    .size = from(1, 0.001),
                    .alpha = {1, 0.6, 0},
                    .life = {70}};
  cardGhostP = build(card);
  // Set after the first build, so the pair is one card with normal blending and one that brightens
  // what lies beneath.
  card.additive = true;
  cardGhostP2 = build(card);

  // The first of the two shines only holds its place in the order, as does `miniShinesP`, which
  // scr_midStarFX builds again.
  const ParticleType shine{.picture = spr_fxShine,
                           .frames = Random,
                           .size = {0.5, 1, 0.001},
                           .alpha = {0.7, 0.3, 0},
                           .additive = true,
                           .life = {20, 30}};
  // The handle is dropped on purpose, but the call still uses one up. Without it, `ballShineP` and
  // every type built later would move down by one.
  build(shine);
  ballShineP = build(shine);
  miniShinesP = build(shine);
}

void TypeScripts::scr_levelUpRewardFX() {
  // Directions 205 to 245 point down and to the left. Every star drops ghosts as it moves, and
  // these have no speed of their own, so they stay behind as a trail. A ghost lasts 20 steps,
  // which makes the trail roughly 160 units long at speed 8 and 300 at speed 15. Both types use
  // the same size range, but each particle draws its own size, so a ghost need not match its star.
  withStepChild(yellowFallingStarP,
                {.picture = spr_fxFallingStar,
                 .frames = Random,
                 .size = {0.6, 1, -0.001},
                 .alpha = {1, 0.6, 0},
                 .orientation = spin(1),
                 .relative = true,
                 .speed = {8, 15, 0.003},
                 .direction = {205, 245},
                 .life = {100, 200}},
                yellowFallingStarGhostP,
                {.picture = spr_fxFallingStar,
                 .frames = Random,
                 .size = {0.6, 1, -0.001},
                 .alpha = {0.3, 0.1, 0},
                 .colour = kYellow,
                 .additive = true,
                 .orientation = spin(1),
                 .relative = true,
                 .life = {20}});
  miniYellowScreenP = build({.picture = spr_fxScreenGlow,
                             .frames = Random,
                             .size = {10},
                             .alpha = {0.5, 0.1, 0},
                             .colour = kYellow,
                             .additive = true,
                             .life = {25}});
}

void TypeScripts::scr_piggyBankFX() {
  // Lasts 3 to 5 steps and grows by no more than 0.005, so a lasting glow needs steady emission.
  goldPiggyBankP = build({.picture = spr_fxPiggyGlow,
                          .frames = Random,
                          .size = from(1, 0.001),
                          .alpha = {1, 0.5, 0},
                          .additive = true,
                          .life = {3, 5}});
}

void TypeScripts::scr_casinoTowerBackFX() {
  // List order is tier order, which `floorFrames()` repeats with tier 1 at index 0. A sixth tier
  // would need its row and that array changed together, and would shift the handles of all types
  // built after it.
  family({{towerButtonBaseValue1, spr_towerFrame1},
          {towerButtonBaseValue2, spr_towerFrame2},
          {towerButtonBaseValue3, spr_towerFrame3},
          {towerButtonBaseValue4, spr_towerFrame4},
          {towerButtonBaseValue5, spr_towerFrame5}},
         {.frames = Random, .life = kEveryStep});
}

void TypeScripts::scr_casinoTowerFx() {
  // Thrown within 35 degrees of straight up. Gravity of 0.6 stops even the fastest note, at 14,
  // after about 23 steps, so it is falling again well before its life of at least 40 steps ends.
  moneyParticlesP = build({.picture = spr_fxBanknote,
                           .size = {0.6, 1},
                           .alpha = {1, 1, 0},
                           .orientation = spin(3),
                           .speed = {8, 14},
                           .direction = {55, 125},
                           .gravity = {0.6},
                           .life = {40, 60}});
  floorFlashP =
      build({.picture = spr_fxStreak, .size = {3}, .alpha = {0.8, 0}, .additive = true, .life = {25}});
  casinoSpeedFXP = build({.picture = spr_fxSpeedBurst, .alpha = {1, 0.8, 0}, .life = {200}});
  // The growth is 0, so the gift keeps its size on average, and the third value only makes it
  // tremble by 0.001.
  GiftWobbleP =
      build({.picture = spr_fxGift, .frames = Random, .size = from(1, 0, 0.001), .life = kEveryStep});
  customerShineP = build({.picture = spr_fxShine,
                          .size = {0.25, 0.55},
                          .alpha = {0.3, 1, 0},
                          .colour = {kWhite, kYellow},
                          .orientation = spin(1),
                          .speed = {0.5, 1.5},
                          .direction = {90},
                          .life = {30, 50}});
}

void TypeScripts::scr_towerBackFX() {
  // No size or alpha is given, so the pieces keep the defaults of `ParticleType`. They are meant
  // to join up, and a size set here would apply to all seven at once.
  family({{CellingP, spr_towerCeiling},
          {LobbyP, spr_towerLobby},
          {TowerEmptyP, spr_towerEmptySlot},
          {BasementP, spr_fxBasement},
          {Floor1P, spr_towerFloor1},
          {Floor2P, spr_towerFloor2},
          {Floor3P, spr_towerFloor3}},
         {.frames = Random, .life = kEveryStep});
}

void TypeScripts::scr_DecorFX() {
  bronzePillarP = build({.picture = spr_fxPillar, .life = kEveryStep});
  // With a life of 2 or 3 steps the growth of 0.0001 hardly counts. The variety comes from the
  // size drawn for each star, between 0.25 and 1.
  DecorEnterStarP = build({.picture = spr_fxFallingStar,
                           .size = {0.25, 1, 0.0001},
                           .alpha = {1, 0.5, 0},
                           .orientation = spin(0.5),
                           .relative = true,
                           .life = {2, 3}});
}

}  // namespace pb
