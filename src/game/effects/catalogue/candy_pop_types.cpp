/*
 * Defines the particle types for clearing candies: circles, drops, ghosts, flashes and clouds in
 * six colours, plus a few shines and hearts outside the colour sets. Most methods are one family
 * call, in which each row names the id, the picture and sometimes a tint, and the shared
 * description after the rows gives motion, growth and fading. A change there therefore alters all
 * six colours at once.
 */
#include "art/fx.h"
#include "art/pieces.h"
#include "game/effects/catalogue/type_scripts.h"

namespace pb {

void TypeScripts::scr_coreLoopFX() {
  wrongBlockP = build({.picture = spr_redBlock,
                       .frames = Random,
                       .size = from(1, 0.03),
                       .alpha = {0.5, 0.2, 0.01},
                       .colour = kRed,
                       .additive = true,
                       .life = {45}});
  mainLoopShinesP = build({.picture = spr_fxShine,
                           .size = {0.4, 0.8},
                           .alpha = {1, 0.7, 0},
                           .speed = {2, 4},
                           .direction = kAnyAngle,
                           .life = {15, 30}});
  // Reads back mainLoopShinesP, so it must come after that build; the copy has its own id and can
  // be emitted separately.
  whiteShinesMainP = build(like(mainLoopShinesP));
}

void TypeScripts::scr_coreLoopCirclesFX() {
  // Twelve steps at 0.09 bring the circle from nothing to 1.08, about the picture's full size,
  // just as it has faded out.
  family({{redCircleP, spr_redCircle, kRed},
          {greenCircleP, spr_greenCircle, kLime},
          {yellowCircleP, spr_yellowCircle, kYellow},
          {blueCircleP, spr_blueCircle, kCyan},
          {pinkCircleP, spr_pinkCircle, kMagenta},
          {orangeCircleP, spr_orangeCircle, kOrange}},
         {.size = from(0, 0.09), .alpha = {1, 0.6, 0}, .additive = true, .life = {12}});
}

void TypeScripts::scr_coreLoopDropsFX() {
  // Drops start at speed 7 across the half circle from 0 to 180 and are then bent by gravity.
  // Lives of 20 to 40 steps keep them from all going out together.
  family({{redDropP, spr_redDrop},
          {blueDropP, spr_blueDrop},
          {yellowDropP, spr_yellowDrop},
          {greenDropP, spr_greenDrop},
          {pinkDropP, spr_pinkDrop},
          {orangeDropP, spr_orangeDrop}},
         {.size = {0.5, 1.25, -0.001},
          .alpha = {1, 0.8, 0.01},
          .orientation = kAnyAngle,
          .relative = true,
          .speed = from(7, -0.0001),
          .direction = {0, 180},
          .gravity = {0.65},
          .life = {20, 40}});
}

void TypeScripts::scr_coreLoopShrinkFX() {
  // Same growth as the circles but for 25 steps, so these reach 2.25, and they are not additive,
  // so they do not brighten what is behind them.
  family({{redCandyShrinkP, spr_redGhost, kRed},
          {greenCandyShrinkP, spr_greenGhost, kLime},
          {yellowCandyShrinkP, spr_yellowGhost, kYellow},
          {blueCandyShrinkP, spr_blueGhost, kCyan},
          {pinkCandyShrinkP, spr_pinkGhost, kMagenta},
          {orangeCandyShrinkP, spr_orangeGhost, kOrange}},
         {.size = from(0, 0.09), .alpha = {1, 0.9, 0.2}, .life = {25}});
}

void TypeScripts::scr_boosterCombFx() {
  boosterCombHeartP = build({.picture = spr_fxHeart,
                             .size = {0.4, 0.8},
                             .alpha = {1, 0.7, 0},
                             .speed = {4, 7},
                             .direction = kAnyAngle,
                             .life = {20, 30}});
  // Loses 0.05 a step, which leaves 0.75 - 10 × 0.05 = 0.25 at the end. At 15 steps the size would
  // be zero, so a longer life needs slower shrinking.
  family({{redBoosterCombGhostP, spr_redComb},
          {greenBoosterCombGhostP, spr_greenComb},
          {blueBoosterCombGhostP, spr_blueComb},
          {yellowBoosterCombGhostP, spr_yellowComb},
          {orangeBoosterCombGhostP, spr_orangeComb},
          {pinkBoosterCombGhostP, spr_pinkComb}},
         {.size = from(0.75, -0.05), .alpha = {0.5, 0.2, 0}, .life = {10}});
}

void TypeScripts::scr_ColorFlashFX() {
  // Green is tinted kDarkGreen here, while the other tinted families use kLime.
  family({{redColorFlashP, spr_redCloud, kRed},
          {blueColorFlashP, spr_blueCloud, kCyan},
          {greenColorFlashP, spr_greenCloud, kDarkGreen},
          {yellowColorFlashP, spr_yellowCloud, kYellow},
          {orangeColorFlashP, spr_orangeCloud, kOrange},
          {pinkColorFlashP, spr_pinkCloud, kMagenta}},
         {.alpha = {1, 1, 0}, .additive = true, .life = {30}});
}

void TypeScripts::scr_colorShinesFX() {
  family({{redShineP, spr_redShine},
          {blueShineP, spr_blueShine},
          {yellowShineP, spr_yellowShine},
          {greenShineP, spr_greenShine},
          {orangeShineP, spr_orangeShine},
          {pinkShineP, spr_pinkShine}},
         {.size = {0.5625, 0.8125, -0.0035, 0.01},
          .alpha = {1, 0.7, 0},
          .orientation = kAnyAngle,
          .relative = true,
          .speed = from(4, -0.005),
          .direction = {0, 359, 0, 1},
          .life = {15, 30}});
}

void TypeScripts::scr_colorCloudFrontFX() {
  family({{redColorCloudP, spr_redFrontCloud, kRed},
          {blueColorCloudP, spr_blueFrontCloud, kCyan},
          {yellowColorCloudP, spr_yellowFrontCloud, kYellow},
          {greenColorCloudP, spr_greenFrontCloud, kLime},
          {pinkColorCloudP, spr_pinkFrontCloud, kMagenta},
          {orangeColorCloudP, spr_orangeFrontCloud, kOrange}},
         {.size = from(1.32, 0.005, 0.001), .alpha = {0.8, 0.2, 0}, .additive = true, .life = {30}});
}

void TypeScripts::scr_goalCollectFX() {
  // Swells to 1 + 10 × 0.15 = 2.5 and ends at alpha 0.5, so the block disappears while still half
  // visible.
  family({{redGoalCollectP, spr_redBlock},
          {greenGoalCollectP, spr_greenBlock},
          {yellowGoalCollectP, spr_yellowBlock},
          {blueGoalCollectP, spr_blueBlock},
          {pinkGoalCollectP, spr_pinkBlock},
          {orangeGoalCollectP, spr_orangeBlock}},
         {.size = from(1, 0.15, 0.05), .alpha = {1, 0.9, 0.5}, .life = {10}});
}

}  // namespace pb
