/*
 * Defines the particle types for boosters: how they appear, rest, arm, fire and explode. Small
 * helpers hold the stages that boosters share, so bombs, rockets, cakes and their mega forms move
 * alike and differ mainly in picture. The usual path is entryPop for the arrival, restStamp while
 * the booster waits, armedStamp once it is triggered and overGrow or overGrowAndFade as it goes
 * off. Paired stages are linked by withDeathChild, where the second type follows when the first
 * dies, so only the first id needs emitting; withStepChild instead leaves its child behind along
 * the way.
 */
#include "art/fx.h"
#include "art/pieces.h"
#include "game/effects/catalogue/type_scripts.h"

namespace pb {
namespace {

// Starts at 0.8, the size armedStamp shows the booster at, and swells by 0.15 a step to 0.8 + 13 ×
// 0.15 = 2.75. It returns a description and builds nothing, so that overGrow can build it alone
// and overGrowAndFade can give it a child.
ParticleType overGrowth(SpriteId picture) {
  return {.picture = picture, .size = {0.8, 0.8, 0.15}, .colour = kYellow, .life = {13}};
}

}  // namespace

void TypeScripts::entryPop(ParticleId& grow, ParticleId& settle, SpriteId picture) {
  withDeathChild(grow, {.picture = picture, .frames = Stretched, .size = from(0, 0.125, 0.15), .life = {14}},
                 settle,
                 {.picture = picture, .frames = Stretched, .size = from(1.5, -0.0225, 0.15), .life = {10}});
}

ParticleId TypeScripts::restStamp(SpriteId picture) {
  return build({.picture = picture, .frames = Stretched, .life = kEveryOtherStep});
}

// Sets a size of 0.8 where restStamp leaves the default, so a triggered booster can be told apart.
// Change the 0.8 here and in overGrowth together, or the swelling starts with a jump.
ParticleId TypeScripts::armedStamp(SpriteId picture) {
  return build({.picture = picture, .frames = Stretched, .size = {0.8}, .life = kEveryOtherStep});
}

ParticleId TypeScripts::overGrow(SpriteId picture) { return build(overGrowth(picture)); }

// Adds a second stage to overGrowth: 12 steps in which the picture fades to nothing while
// shrinking from 1.5 to 1.32. The two last 25 steps in all.
void TypeScripts::overGrowAndFade(ParticleId& grow, ParticleId& fade, SpriteId picture) {
  withDeathChild(
      grow, overGrowth(picture), fade,
      {.picture = picture, .size = from(1.5, -0.015), .alpha = {1, 0}, .colour = kYellow, .life = {12}});
}

// Serves both the cake and the mega cake; each call builds a type of its own. A spark lives only 2
// to 5 steps, so the shrinking of 0.001 a step hardly counts.
ParticleId TypeScripts::cakeSpark() {
  return build({.picture = spr_fxCakeSpark,
                .frames = Random,
                .size = {0.3, 1, -0.001, 0.01},
                .alpha = {1, 0.7, 0},
                .orientation = spin(1),
                .relative = true,
                .life = {2, 5}});
}

void TypeScripts::scr_boostersGenFX() {
  boosterEnterLightP = build({.picture = spr_fxBirthLight,
                              .size = from(1, 0.0001, 0.004),
                              .alpha = {1, 0.5, 0},
                              .orientation = spin(1),
                              .relative = true,
                              .life = {15, 20}});
  ScatterSymbolP =
      build({.picture = spr_fxScatter, .size = from(1, 0.0001, 0.003), .alpha = {1, 1, 0.3}, .life = {45}});

  // The child takes over at alpha 0.8, just where the full cloud ends, so the change of type does
  // not show as a jump in opacity. Alter one value and the other must follow. Together they last
  // 55 + 40 = 95 steps.
  const auto cloud = [this](ParticleId& full, ParticleId& fade, SpriteId picture) {
    withDeathChild(full, {.picture = picture, .size = from(1, 0.0001), .alpha = {1, 0.9, 0.8}, .life = {55}},
                   fade, {.picture = picture, .size = from(1, 0.0001), .alpha = {0.8, 0.4, 0}, .life = {40}});
  };
  cloud(redCloudP, redCloudFadeP, spr_redCloud);
  cloud(greenCloudP, greenCloudFadeP, spr_greenCloud);
  cloud(blueCloudP, blueCloudFadeP, spr_blueCloud);
  cloud(pinkCloudP, pinkCloudFadeP, spr_pinkCloud);
  cloud(orangeCloudP, orangeCloudFadeP, spr_orangeCloud);
  cloud(yellowCloudP, yellowCloudFadeP, spr_yellowCloud);
  // Same size and alpha as the full cloud, but additive, 15 steps long and with no child, so it
  // stops at alpha 0.8 instead of fading away.
  family({{redCloudBlendP, spr_redCloud},
          {blueCloudBlendP, spr_blueCloud},
          {yellowCloudBlendP, spr_yellowCloud},
          {greenCloudBlendP, spr_greenCloud},
          {pinkCloudBlendP, spr_pinkCloud},
          {orangeCloudBlendP, spr_orangeCloud}},
         {.size = from(1, 0.0001), .alpha = {1, 0.9, 0.8}, .additive = true, .life = {15}});
}

void TypeScripts::scr_megaBombFX() {
  entryPop(MegaBombEnterP, MegaBombEnterP2, spr_megaBomb);
  megaHoneyBombP = restStamp(spr_megaBomb);
  TriggeredMegaBombP = armedStamp(spr_megaBombArmed);
  overGrowAndFade(OverGrowMegaBombP, OverGrowMegaBombP2, spr_fxBlast);
}

void TypeScripts::scr_megaRocketFX() {
  // The two directions have pictures of their own, so nothing is turned and each stage needs one
  // type per direction.
  entryPop(MegaRocketEnterHorP, MegaRocketEnterHorP2, spr_megaRocketHor);
  entryPop(MegaRocketEnterVerP, MegaRocketEnterVerP2, spr_megaRocketVer);
  MegaChocoRocketHorP = restStamp(spr_megaRocketHor);
  MegaChocoRocketVerP = restStamp(spr_megaRocketVer);
  TriggeredMegaRocketHorP = armedStamp(spr_megaRocketHorArmed);
  TriggeredMegaRocketVerP = armedStamp(spr_megaRocketVerArmed);
  // Rockets use overGrow without a fade child, so the swollen picture is gone after 13 steps.
  OverGrowMegaRocketHorP = overGrow(spr_megaRocketHorArmed);
  OverGrowMegaRocketVerP = overGrow(spr_megaRocketVerArmed);
}

void TypeScripts::scr_megaCakeFX() {
  MegaCakeParsEnterP = cakeSpark();
  entryPop(MegaCakeEnterP, MegaCakeEnterP2, spr_megaCake);
  RainbowMegaCakeP = restStamp(spr_megaCake);
  TriggeredMegaCakeP = armedStamp(spr_megaCakeArmed);
  overGrowAndFade(OverGrowMegaCakeP, OverGrowMegaCakeP2, spr_megaCake);
}

void TypeScripts::scr_rocketBasicFX() {
  RocketSparksP = build({.picture = spr_fxRocketSpark,
                         .frames = Stretched,
                         .size = {0.3, 1, -0.0012, 0.015},
                         .alpha = {1, 0.7, 0},
                         .additive = true,
                         .orientation = spin(1),
                         .relative = true,
                         .life = {2, 3}});
  // spr_RocketAngle is the horizontal picture and spr_Rocket the vertical one, for both arrival
  // and rest; the armed stages have pictures of their own.
  entryPop(RocketEnterHorP, RocketEnterHorP2, spr_RocketAngle);
  entryPop(RocketEnterVerP, RocketEnterVerP2, spr_Rocket);
  ChocoRocketHorP = restStamp(spr_RocketAngle);
  ChocoRocketVerP = restStamp(spr_Rocket);
  TriggeredRocketHorP = armedStamp(spr_RocketHorArmed);
  TriggeredRocketVerP = armedStamp(spr_RocketVerArmed);
  OverGrowRocketHorP = overGrow(spr_RocketHorArmed);
  OverGrowRocketVerP = overGrow(spr_RocketVerArmed);
  instantFlashP = build({.picture = spr_fxArmingFlash,
                         .frames = Random,
                         .size = from(1, 0.00025),
                         .alpha = {1, 1, 0.8},
                         .life = {18}});
}

void TypeScripts::scr_rocketFWsFX() {
  redfireworkCloudP = build({.picture = spr_redFrontCloud,
                             .size = from(1, 0.03),
                             .alpha = {1, 0.5, 0},
                             .additive = true,
                             .life = {40}});
  pinkLightFWP = build({.picture = spr_fxPinkLight,
                        .size = {0.5, 1.2, 0, 0.3},
                        .alpha = {1, 0.9, 0.2},
                        .additive = true,
                        .orientation = spin(23),
                        .relative = true,
                        .speed = {4, 10, -0.003},
                        .direction = kAnyAngle,
                        .life = {70, 130}});
  family({{electricLightP, spr_fxBirthLight}, {electricFieldP, spr_fxArmingFlash}},
         {.alpha = {1, 0.5, 0}, .additive = true, .orientation = spin(1), .life = {15, 20}});

  // The picture points down when unturned, so down is 0 and the other directions are turns from
  // there, with 90 for right and -90 for left.
  const auto beam = [this](double angle) {
    return build({.picture = spr_fxBeam,
                  .size = from(1, 0, 0.0025),
                  .alpha = {1, 0.85, 0.5},
                  .orientation = {angle},
                  .relative = true,
                  .life = {40}});
  };
  rocketStrikeDownP = beam(0);
  rocketStrikeUpP = beam(-180);
  rocketStrikeLeftP = beam(-90);
  rocketStrikeRightP = beam(90);
  // Uses the firework cloud's picture the other way round: it shrinks from 0.6 to 0.6 - 15 × 0.03
  // = 0.15. A life of 20 steps would bring it to zero.
  redRocketTrailP = build({.picture = spr_redFrontCloud,
                           .size = from(0.6, -0.03),
                           .alpha = {1, 0},
                           .additive = true,
                           .life = {15}});
}

void TypeScripts::scr_bombBasicFX() {
  BombFlamesEnterP = build({.picture = spr_fxEmber,
                            .frames = Random,
                            .size = {0.3, 1, -0.0012, 0.015},
                            .alpha = {1, 0.7, 0},
                            .orientation = spin(1),
                            .relative = true,
                            .life = {2, 5}});
  entryPop(BombEnterP, BombEnterP2, spr_Bomb);
  HoneyBombP = restStamp(spr_Bomb);
  TriggeredBombP = armedStamp(spr_BombArmed);
  overGrowAndFade(OverGrowBombP, OverGrowBombP2, spr_Bomb);
}

void TypeScripts::scr_bombExplodeFX() {
  tazzoBombFXP2 = build({.picture = spr_fxBlast,
                         .size = from(0.5, 0.15),
                         .alpha = {1, 0},
                         .colour = kYellow,
                         .additive = true,
                         .life = {20}});
  tazzoBombHeartsFXP = build({.picture = spr_fxHeart,
                              .frames = Random,
                              .size = {0.4, 1, 0.002, 0.3},
                              .alpha = {1, 0.95, 0.4},
                              .speed = from(8, -0.002),
                              .direction = {90},
                              .life = {30, 65}});
  // Each flying bubble turns into a spill where it dies, after 15 steps. Both use the same slow
  // spin, and the spill has no speed, so it stays put and shrinks from 0.6 to 0.56.
  withDeathChild(honeySpillBubblesP,
                 {.picture = spr_fxHoneyDrop,
                  .size = {1.2, 1.5, -0.001},
                  .alpha = {1, 0.9, 0.01},
                  .orientation = spin(0.25),
                  .relative = true,
                  .speed = from(15, -0.001),
                  .direction = {0, 180},
                  .gravity = {0.2},
                  .life = {15}},
                 honeySpill,
                 {.picture = spr_fxHoneySpill,
                  .size = from(0.6, -0.001),
                  .alpha = {1, 0.8},
                  .orientation = spin(0.25),
                  .relative = true,
                  .life = {40}});
  // The phoenix gains speed gently, from 1 to 1 + 50 × 0.0035 = 1.175; its child then starts at
  // speed 3, additive and fading, so it darts off in its last 10 steps.
  withDeathChild(firePhoenixP,
                 {.picture = spr_fxPhoenix,
                  .frames = Random,
                  .size = from(1, 0, 0.01),
                  .alpha = {1, 0.9, 0.6},
                  .speed = from(1, 0.0035),
                  .direction = {90},
                  .life = {50}},
                 firePhoenixFadeP,
                 {.picture = spr_fxPhoenix,
                  .frames = Random,
                  .size = from(1, -0.001),
                  .alpha = {0.7, 0.3, 0},
                  .additive = true,
                  .speed = from(3, 0.005),
                  .direction = {90},
                  .life = {10}});
}

void TypeScripts::scr_cakeBasicFX() {
  CakeParsEnterP = cakeSpark();
  entryPop(CakeEnterP, CakeEnterP2, spr_Cake);
  RainbowCakeP = restStamp(spr_Cake);
  TriggeredCakeP = armedStamp(spr_CakeArmed);
  overGrowAndFade(OverGrowCakeP, OverGrowCakeP2, spr_Cake);
  family({{CakeRedP, spr_redCake},
          {CakeGreenP, spr_greenCake},
          {CakeYellowP, spr_yellowCake},
          {CakeBlueP, spr_blueCake},
          {CakeOrangeP, spr_orangeCake},
          {CakePinkP, spr_pinkCake}},
         {.frames = Stretched, .life = kEveryStep});
}

void TypeScripts::scr_cakeExplodeFX() {
  // Size gives out before the life does: a shine of 0.3 reaches zero after about 46 steps and one
  // of 1 after about 154, long before step 350.
  cakeHeartShinesP = build({.picture = spr_fxHeartShine,
                            .size = {0.3, 1, -0.0065},
                            .alpha = {1, 0.5, 0},
                            .orientation = spin(1),
                            .relative = true,
                            .life = {350}});
  // At each step the ball leaves a snowBallTrashP behind it. That child does not move and lives 12
  // steps, so the trail covers about the last 12 positions, however long the flight of 90 to 125
  // steps is.
  withStepChild(snowBallP,
                {.picture = spr_fxSnowBall,
                 .frames = Stretched,
                 .orientation = spin(2),
                 .relative = true,
                 .speed = {30, 65, 0.003},
                 .direction = {240},
                 .life = {90, 125}},
                snowBallTrashP,
                {.picture = spr_fxSnowBall,
                 .frames = Stretched,
                 .size = from(1, -0.0025),
                 .alpha = {1, 0.5, 0},
                 .colour = kCyan,
                 .additive = true,
                 .orientation = spin(2),
                 .relative = true,
                 .life = {12}});
  freezeScreenP = build({.picture = spr_fxFrost, .size = {2}, .alpha = {0.7, 0.2, 0}, .life = {200}});
  snowMarkP = build({.picture = spr_fxSnowMark,
                     .size = {0.8, 1.15, 0, 0.05},
                     .alpha = {1, 0.5, 0},
                     .colour = {kBlue, kCyan, kWhite},
                     .additive = true,
                     .orientation = spin(1),
                     .relative = true,
                     .life = {30, 45}});
  FrostRingP = build({.picture = spr_fxFrostRing,
                      .frames = Stretched,
                      .size = from(0, 0.1),
                      .alpha = {1, 0.5, 0},
                      .colour = kCyan,
                      .orientation = spin(2),
                      .relative = true,
                      .life = {30}});
}

void TypeScripts::scr_bombRocketFX() {
  // Only growth separates the two rings: over 60 steps the big one goes from 0.1 to 0.1 + 60 ×
  // 0.085 = 5.2, the small one just to 0.115.
  const auto ring = [this](double growth) {
    return build({.picture = spr_fxHalo,
                  .size = from(0.1, growth),
                  .alpha = {1, 0.5, 0.001},
                  .colour = kYellow,
                  .additive = true,
                  .life = {60}});
  };
  bombRocketBigRing = ring(0.085);
  bombRocketSmallRing = ring(0.00025);
}

void TypeScripts::scr_megaBombCombFx() {
  // Spreads faster than the rings of scr_bombRocketFX: 0.1 + 35 × 0.2 = 7.1 in little more than
  // half their time.
  mainRingExplosionP = build({.picture = spr_fxShockRing,
                              .frames = Random,
                              .size = from(0.1, 0.2),
                              .alpha = {1, 0.75, 0.01},
                              .colour = kYellow,
                              .additive = true,
                              .life = {35}});
}

}  // namespace pb
