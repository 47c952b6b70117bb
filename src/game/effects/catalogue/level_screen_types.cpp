/*
 * Describes the particles shown over a level: music notes, counters, win and lose messages, result
 * stars, fireworks and banners. The scripts only register types and store handles; nothing is
 * emitted here. In a range the first two numbers are the bounds and the third is the change per
 * step, while `from` gives one starting value in place of two bounds. Every build takes the next
 * handle, so the order of statements inside a script matters as much as the order of the scripts.
 * Where two types nearly match, one local description is built, altered and built again.
 */
#include "art/fx.h"
#include "game/effects/catalogue/type_scripts.h"

namespace pb {

void TypeScripts::scr_MusicFX() {
  // Holds everything the two kinds of note share, leaving the tint as the one difference.
  // Directions 70 to 110 centre on 90, straight up, so a note leaves at most 20 degrees to either
  // side.
  const auto notes = [this](Colour tint) {
    return build({.picture = spr_fxNote,
                  .frames = Random,
                  .size = {0.5, 1},
                  .alpha = {1, 0.8, 0},
                  .colour = tint,
                  .speed = {0.5, 1.5},
                  .direction = {70, 110},
                  .life = {60, 120}});
  };
  // The handles run pink note, sound line, plain note. Putting the two calls to `notes` side by
  // side would swap the last two handles.
  pinkMusicTrashP = notes(rgb(0xff7ac8));
  soundLineP = build({.picture = spr_fxSoundLine, .size = {2}, .life = {15}});
  generalNotesP = notes(kWhite);
}

void TypeScripts::scr_inGameSparkFX() {
  // Alpha ends at 0.5, not 0, so a spark is cut off while still half visible when its 15 steps are
  // over.
  family(
      {{inGameSparkBlueP, spr_blueSpark},
       {inGameSparkOrangeP, spr_orangeSpark},
       {inGameSparkPinkP, spr_pinkSpark}},
      {.frames = Random, .size = from(0.2, 0, 0.15), .alpha = {1, 0.7, 0.5}, .additive = true, .life = {15}});
}

void TypeScripts::scr_goldenVanityFX() {
  // Directions 10 to 170 cover the upper half of the circle except for 10 degrees at each side, so
  // no coin starts out level or downward.
  coinThrowP = build({.picture = spr_fxCoin,
                      .frames = Random,
                      .size = {1, 1.3, 0, 0.05},
                      .alpha = {1, 1, 0.7},
                      .speed = {5, 17, -0.001},
                      .direction = {10, 170},
                      .gravity = {0.3},
                      .life = {40, 65}});
  // Rises straight up. At 3 units per step, slowed by 0.001 each step, it covers about 350 units
  // in its 120 steps.
  dollarSignP = build({.picture = spr_fxDollar,
                       .frames = Random,
                       .size = {0.4, 0.6, 0, 0.075},
                       .alpha = {1, 0.9, 0.15},
                       .speed = from(3, -0.001),
                       .direction = {90},
                       .life = {120}});
}

void TypeScripts::scr_StarLightFX() {
  realStarP = build({.picture = spr_fxStar, .size = from(1, 0, 0.05), .life = {60}});
  // The middle alpha is 0, so the flash goes dark partway and comes back to 0.3 by its end. The
  // colours run over the same life, so changing either list shifts which colour is seen at full
  // strength.
  starLightScreenP = build({.picture = spr_fxElectricFlash,
                            .size = {10},
                            .alpha = {0.875, 0, 0.3},
                            .colour = {kMagenta, kBlue, kCyan},
                            .additive = true,
                            .life = {40}});
  starLoadedUpP = build({.picture = spr_fxShine,
                         .size = {0.4, 1.2, 0, 0.035},
                         .alpha = {1, 0},
                         .additive = true,
                         .orientation = spin(0.7),
                         .relative = true,
                         .speed = {1, 3, 0.001},
                         .direction = from(90, 0, 1),
                         .life = {20, 50}});
  starSparkP = build({.picture = spr_fxSpark,
                      .size = {0.7, 1.1},
                      .alpha = {1, 0},
                      .colour = kYellow,
                      .additive = true,
                      .orientation = spin(2),
                      .life = {8, 14}});
}

void TypeScripts::scr_winningMessageFX() {
  // The shrink rate and the longest life belong together: the smallest star starts at 0.4 and
  // loses 70 x 0.005 = 0.35, which leaves 0.05. A longer life or a faster shrink would take it
  // below zero.
  yellowStarUp = build({.picture = spr_fxStar,
                        .size = {0.4, 1, -0.005},
                        .alpha = {1, 0.8, 0},
                        .colour = kYellow,
                        .orientation = spin(2),
                        .speed = {4, 9},
                        .direction = {50, 130},
                        .life = {40, 70}});
  ParticleType twinkle{.picture = spr_fxStar,
                       .size = {0.25, 1, 0.0001},
                       .alpha = {0.25, 1, 0.25},
                       .orientation = spin(0.5),
                       .relative = true,
                       .life = {30, 100}};
  introStarP = build(twinkle);
  // Has to stay between the two builds. The first star is already registered with normal blending,
  // so the change reaches only the second.
  twinkle.additive = true;
  introStarP2 = build(twinkle);
  // The pictures spell GOAL CLEARED in list order, and `glowingLetters()` returns the handles in
  // that same order, so index 4 is the C that starts the second word. Repeated letters still get a
  // handle each, as with the L of `GP4` and `GP6`. A letter grows from 1 to about 3 over 45 steps
  // (1 + 45 x 0.046) while it fades out.
  family(
      {{GP, spr_fxLetterG},
       {GP2, spr_fxLetterO},
       {GP3, spr_fxLetterA},
       {GP4, spr_fxLetterL},
       {GP5, spr_fxLetterC},
       {GP6, spr_fxLetterL},
       {GP7, spr_fxLetterE},
       {GP8, spr_fxLetterA},
       {GP9, spr_fxLetterR},
       {GP10, spr_fxLetterE},
       {GP11, spr_fxLetterD}},
      {.size = from(1, 0.046), .alpha = {1, 1, 0.00001}, .colour = kYellow, .additive = true, .life = {45}});
}

void TypeScripts::scr_endingEffectsFX() {
  ParticleType twinkle{.picture = spr_fxShine,
                       .size = {0.25, 1, 0.0001},
                       .alpha = {0.25, 1, 0.25},
                       .orientation = spin(0.5),
                       .relative = true,
                       .life = {30, 100}};
  endingStarP = build(twinkle);
  // Both bounds are 70% of the first star's: 0.25 becomes 0.175 and 1 becomes 0.7. If the first
  // star is resized, this line has to be worked out again by hand.
  twinkle.size = {0.175, 0.7, 0.0001};
  twinkle.additive = true;
  endingStarP2 = build(twinkle);
}

void TypeScripts::scr_endingStar() {
  // Growth depends on the life drawn: 46 steps take it from 0.8 to about 1.65, 62 steps to about
  // 1.95.
  starGhost = build({.picture = spr_fxStarGhost,
                     .size = from(0.8, 0.0185),
                     .alpha = {1, 0.5, 0.01},
                     .colour = {kYellow, kWhite},
                     .additive = true,
                     .life = {46, 62}});
  // scr_buttonPlayFX copies this type and changes only its life, so any other edit here also
  // alters `starDust`. The fan of 80 to 110 centres on 95, a little left of straight up.
  starRewardP2 = build({.picture = spr_fxStar,
                        .size = {0.6, 0.9, -0.02},
                        .alpha = {1, 0.95, 0.3},
                        .colour = {kWhite, kYellow},
                        .orientation = spin(3),
                        .relative = true,
                        .speed = {5, 9, -0.007},
                        .direction = {80, 110},
                        .life = {25, 40}});
  // Larger and faster than `starRewardP2`, with a fan of 70 degrees instead of 30, but with the
  // same range of life, so the two bursts end together.
  starRewardP4 = build({.picture = spr_fxStar,
                        .size = {1.1, 1.6, -0.03},
                        .alpha = {1, 0.995, 0.3},
                        .colour = {kOrange, kWhite, kYellow},
                        .orientation = spin(3),
                        .relative = true,
                        .speed = {11, 14, -0.007},
                        .direction = {60, 130},
                        .life = {25, 40}});
  starRewardP5 = build({.picture = spr_fxStar,
                        .size = {1.175, 1.35, -0.026},
                        .alpha = {1, 0.5, 0.001},
                        .colour = {kYellow, kWhite},
                        .additive = true,
                        .orientation = spin(3),
                        .relative = true,
                        .speed = {26, 32, -0.007},
                        .direction = kAnyAngle,
                        .life = {12, 25}});
  // Holds its place in the order; scr_buttonPlayFX builds the one that is used.
  sizerShineP = build({.picture = spr_fxShine, .alpha = {1, 0}, .life = {70}});
}

void TypeScripts::scr_fireWorksFX() {
  // Given no speed, so each star stays where it was emitted, and a trail appears only if the
  // emitter itself moves. The smallest one shrinks from 0.1 to 0.04 in 20 steps, before any
  // wobble.
  fwTrailP = build({.picture = spr_fxStar,
                    .size = {0.1, 1, -0.003, 0.1},
                    .alpha = {1, 0.7, 0},
                    .colour = {kWhite, kYellow},
                    .life = {20}});
  // No spark leaves toward the lower right.
  fwExplosionP = build({.picture = spr_fxStar,
                        .size = {0.1, 1, -0.004, 0.2},
                        .alpha = {1, 0.5, 0},
                        .colour = {kWhite, kYellow},
                        .orientation = spin(1),
                        .relative = true,
                        .speed = {5, 8, 0.01, 0.01},
                        .direction = {0, 259},
                        .life = {70, 90}});
  // All three use the same picture, so the tint in each row is all that tells them apart. The glow
  // shrinks slowly, from 9 to 7.65 over 45 steps, so it is the falling alpha that makes it
  // disappear.
  family({{FWExplosionYellowP, spr_fxGlow, kYellow},
          {FWExplosionPinkP, spr_fxGlow, kMagenta},
          {FWExplosionGreenP, spr_fxGlow, kLime}},
         {.size = from(9, -0.03), .alpha = {0.2925, 0.21125, 0}, .additive = true, .life = {45}});
}

void TypeScripts::scr_losingMessageFX() {
  ParticleType star{.picture = spr_fxStar,
                    .frames = Random,
                    .size = {0.425, 0.9},
                    .alpha = {1, 1, 0.1},
                    .orientation = spin(0.5),
                    .relative = true,
                    .speed = {1, 7, -0.01},
                    .direction = {75, 105},
                    .life = {30, 130}};
  loseStar = build(star);
  // The second star differs from the first in blending alone. Any other field changed after this
  // point would make the pair drift apart.
  star.additive = true;
  loseStar2 = build(star);
  redScreenP = build(
      {.picture = spr_fxRedScreen, .size = {10}, .alpha = {0.7, 0.4, 0}, .additive = true, .life = {22}});
}

void TypeScripts::scr_lickerFX() {
  // Gravity of 0.5 per step uses up the fastest upward speed of 16 in 32 steps. Even the shortest
  // life of 80 therefore leaves a coin more time to fall than to rise.
  goldFallP = build({.picture = spr_fxCoin,
                     .frames = Random,
                     .size = {0.7, 1.2},
                     .speed = {8, 16},
                     .direction = {50, 130},
                     .gravity = {0.5},
                     .life = {80, 120}});
  goldCloudP =
      build({.picture = spr_yellowFrontCloud, .size = {2, 3, 0.02}, .alpha = {0.8, 0.4, 0}, .life = {60}});
  lickerYellowScreenP = build(
      {.picture = spr_fxScreenGlow, .size = {10}, .alpha = {0.55, 0.25, 0}, .additive = true, .life = {40}});
  // The rows differ only in picture, so all praise words share one timing: they swell from 1 to 4
  // over 60 steps (60 x 0.05) while fading to nothing.
  family(
      {{msgNiceP, spr_msgNice},
       {msgAwesomeP, spr_msgAwesome},
       {msgAmazingP, spr_msgAmazing},
       {msgGreatP, spr_msgGreat}},
      {.size = from(1, 0.05), .alpha = {0.85, 0.45, 0}, .colour = kYellow, .additive = true, .life = {60}});
}

void TypeScripts::scr_midStarFX() {
  whiteStarP = build({.picture = spr_fxStar,
                      .size = {0.3, 0.9},
                      .alpha = {1, 0.5, 0},
                      .orientation = spin(2),
                      .speed = {4, 9},
                      .direction = kAnyAngle,
                      .life = {30, 50}});
  // Starts at size 0, so the growth is what makes it visible at all. It reaches 1.8 after 30
  // steps, just as its alpha gets to 0.
  shineCirclePS = build(
      {.picture = spr_fxHalo, .size = from(0, 0.06), .alpha = {1, 0.5, 0}, .additive = true, .life = {30}});
  starGollowP = build({.picture = spr_fxStarGlow,
                       .size = {2.4},
                       .alpha = {1, 0.5, 0},
                       .colour = kYellow,
                       .additive = true,
                       .life = {100}});
  // Same picture and tint as `starGollowP`, but this one grows from 1.1 to 2 in 30 steps, while
  // the other holds 2.4 for 100.
  myStarP = build({.picture = spr_fxStarGlow,
                   .size = from(1.1, 0.03),
                   .alpha = {1, 0.5, 0},
                   .colour = kYellow,
                   .additive = true,
                   .life = {30}});
  starCannonP = build({.picture = spr_fxStarGlow,
                       .size = {0.375, 0.675, -0.0001},
                       .alpha = {0.7, 0.375, 0},
                       .colour = kYellow,
                       .orientation = spin(0.3),
                       .relative = true,
                       .speed = from(10, -0.025),
                       .direction = kAnyAngle,
                       .life = {10, 40}});
  // Replaces the handle that scr_TenChestFX stored earlier. Code that reads `miniShinesP` from the
  // finished catalogue gets this type, so edits to the earlier one have no effect there.
  miniShinesP = build({.picture = spr_fxShine,
                       .size = {0.2, 0.6, 0.001},
                       .alpha = {0.4, 1, 0},
                       .colour = {kWhite, kWhite, kYellow},
                       .orientation = spin(0.3),
                       .relative = true,
                       .speed = {1, 3, 0.00001},
                       .direction = kAnyAngle,
                       .life = {50, 160}});
  // Lives are long, so emission adds up: one cloud per step would settle at roughly 200 alive at
  // once, as lives average about 205 steps.
  starCloudP = build({.picture = spr_fxSmoke,
                      .size = {1, 2.25, 0.003},
                      .alpha = {0.385, 0.175, 0},
                      .colour = {kYellow, kYellow, kWhite},
                      .orientation = spin(1),
                      .relative = true,
                      .life = {150, 260}});
  yellowShinesP = build({.picture = spr_fxStar,
                         .size = {0.1, 1, -0.003},
                         .alpha = {1, 0.5, 0},
                         .colour = {kYellow, kWhite},
                         .orientation = spin(1),
                         .relative = true,
                         .speed = {0.25, 3},
                         .direction = kAnyAngle,
                         .life = {100, 250}});
}

void TypeScripts::scr_firstAttemptFX() {
  // Left without additive blending, which can only brighten what lies beneath and so could not
  // darken the screen.
  normalDarkP = build({.picture = spr_fxVeil, .size = {10}, .alpha = {0.5, 0.25, 0}, .life = {170}});
  firstAttemptFlashP = build({.picture = spr_fxStreak,
                              .size = from(2, 0.03),
                              .alpha = {1, 0.5, 0},
                              .colour = kYellow,
                              .additive = true,
                              .life = {50}});
  comboCounterShinesP = build({.picture = spr_fxShine,
                               .size = {0.3, 0.8},
                               .alpha = {1, 0.5, 0},
                               .colour = kYellow,
                               .additive = true,
                               .speed = {3, 8},
                               .direction = kAnyAngle,
                               .life = {20, 40}});
}

}  // namespace pb
