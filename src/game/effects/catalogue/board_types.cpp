/*
 * Defines the particle types for what lies on the board, such as blocks, cells with their borders
 * and backgrounds, and for short effects such as drops, shards and ghosts. Each method fills ids
 * of the catalogue, through build for a single type or family for a set that differs only in
 * picture, and nothing is emitted here. Still pieces share the life kEveryOtherStep and
 * backgrounds kBackdrop, while the short effects set a life in steps along with their growth,
 * speed and fading.
 */
#include "art/fx.h"
#include "art/pieces.h"
#include "art/scenes.h"
#include "art/ui.h"
#include "game/effects/catalogue/type_scripts.h"

namespace pb {

void TypeScripts::scr_CasualBlocks() {
  family({{RedP, spr_redBlock},
          {GreenP, spr_greenBlock},
          {YellowP, spr_yellowBlock},
          {BlueP, spr_blueBlock},
          {PinkP, spr_pinkBlock},
          {OrangeP, spr_orangeBlock}},
         {.life = kEveryOtherStep});
}

void TypeScripts::scr_backGroundFX() {
  // The picture here is only the starting one: choosePlayBackground swaps it by level and leaves
  // the size of 1.667, which therefore has to suit all five scenes.
  playRoomBackP = build({.picture = spr_playBack1, .size = {1.667}, .life = kBackdrop});
  playRoomGoldP = build({.picture = spr_playBottomGold, .life = kBackdrop});
  levelRoomBackP = build({.picture = spr_mapBack, .life = kBackdrop});
  redCurtainP = build({.picture = spr_fxCurtain, .life = kBackdrop});
  // A scale of -1 on x mirrors the picture for the other side, so one curtain or laser sprite
  // serves a pair.
  redCurtainP2 = build({.picture = spr_fxCurtain, .scale = {-1, 1}, .life = kBackdrop});
  lazerBlueP = build({.picture = spr_fxLaser, .life = kBackdrop});
  lazerBlueP2 = build({.picture = spr_fxLaser, .scale = {-1, 1}, .life = kBackdrop});
  TutorialGloveP = build({.picture = spr_glove, .size = {0.65}, .life = kEveryOtherStep});
  family({{ChocoP, spr_Chocolate},
          {ChocoP2, spr_Chocolate2},
          {ChocoP3, spr_Chocolate3},
          {ChocoP4, spr_Chocolate4},
          {ChocoP5, spr_Chocolate5},
          {ChocoP6, spr_Chocolate6},
          {BiscuitP, spr_Biscuit},
          {BiscuitP2, spr_Biscuit2},
          {BiscuitP3, spr_Biscuit3},
          {BiscuitP4, spr_Biscuit4},
          {BiscuitP5, spr_Biscuit5},
          {BiscuitP6, spr_Biscuit6},
          {BronzeBlockP, spr_bronzeBlock},
          {GoldBlockP, spr_goldBlock},
          {PlatinumBlockP, spr_platinumBlock},
          {Cage1P, spr_Cage1},
          {Cage2P, spr_Cage2}},
         {.life = kEveryOtherStep});
  // Same picture as Cage2P, but fading from full to nothing in 30 steps, so it can take the place
  // of the solid cage.
  CageFadeP = build({.picture = spr_Cage2, .alpha = {1, 0}, .life = {30}});
  WildSymbolP1 = build({.picture = spr_wildSymbol, .life = kEveryOtherStep});
}

void TypeScripts::scr_cardSlotsFX() {
  family({{CardSlotP, spr_cell}, {CardSlotP2, spr_cell2}}, {.alpha = {0.35}, .life = kEveryOtherStep});
  family({{ChampagneBlockP, spr_cellRising},
          {ChampagneBlockFloatP, spr_cellRisingBorder},
          {HoneyP, spr_Honey},
          {HoneyP2, spr_Honey2},
          {HoneyP3, spr_Honey3},
          {HoneyP4, spr_Honey4},
          {HoneyP5, spr_Honey5},
          {HoneyP6, spr_Honey6},
          {HoneyP7, spr_Honey7}},
         {.life = kEveryOtherStep});
  DonutArrowP = build({.picture = spr_donutArrow,
                       .size = from(0.9, 0, 0.001),
                       .alpha = {0.5},
                       .orientation = {-90},
                       .relative = true,
                       .life = kEveryOtherStep});

  // Turns one picture to the side where it is needed. The unturned edge is the left one, so
  // CardUpP takes -90 and CardDownP 90.
  const auto border = [this](SpriteId picture, double angle) {
    return build({.picture = picture,
                  .size = {1.025},
                  .orientation = {angle},
                  .relative = true,
                  .life = kEveryOtherStep});
  };
  CardLeftP = build({.picture = spr_cellEdge, .size = {1.025}, .life = kEveryOtherStep});
  CardRightP =
      build({.picture = spr_cellEdge, .size = {1.025}, .scale = {-1.025, 1.025}, .life = kEveryOtherStep});
  CardUpP = border(spr_cellEdge, -90);
  CardDownP = border(spr_cellEdge, 90);
  CardLeftFixP = border(spr_cellCorner, -90);
  CardRightFixP = border(spr_cellCorner, -180);
  // A turn of -360 is a full circle, so this corner shows the picture as drawn; with -90, -180 and
  // 90 the four corners take all the quarter turns.
  CardLeftFixP2 = border(spr_cellCorner, -360);
  CardRightFixP2 = border(spr_cellCorner, 90);

  // Mirrors instead of turning: the four sign pairs for x and y give the four corners from one
  // picture.
  const auto innerCorner = [this](Scale mirror) {
    return build({.picture = spr_cellInnerCorner, .scale = mirror, .life = kEveryOtherStep});
  };
  TazzoFixP = innerCorner({1, 1});
  TazzoFixP2 = innerCorner({-1, 1});
  TazzoFixP3 = innerCorner({1, -1});
  TazzoFixP4 = innerCorner({-1, -1});
}

void TypeScripts::scr_HONEYFX() {
  // Hardly grows, to 1 + 50 × 0.00075 = 1.0375, so the ghost keeps the size of the piece while it
  // fades out.
  honeyGhost =
      build({.picture = spr_Honey, .size = from(1, 0.00075), .alpha = {1, 0.5, 0.001}, .life = {50}});
  honeyWobbleP =
      build({.picture = spr_Honey, .size = from(1.2, 0.002, 0.2), .alpha = {1, 0.8, 0}, .life = {40}});
  // Shrinking is slow against the life: the smallest drop goes from 0.4 to 0.4 - 155 × 0.001 =
  // 0.245 at the least, so fading and not size makes it disappear.
  honeyDrop = build({.picture = spr_fxHoneyDrop,
                     .size = {0.4, 1.5, -0.001},
                     .alpha = {1, 0.5, 0.001},
                     .orientation = kAnyAngle,
                     .relative = true,
                     .speed = {3, 5, -0.001},
                     .direction = kAnyAngle,
                     .life = {37, 155}});
  // Every bubble leaves at the same angle of 75, so the wide speed range of 3 to 12 is what
  // spreads them out.
  honeyBubbleP = build({.picture = spr_fxHoneyBubble,
                        .size = {0.4, 1, -0.001},
                        .alpha = {1, 0.5, 0.001},
                        .orientation = kAnyAngle,
                        .relative = true,
                        .speed = {3, 12, -0.001},
                        .direction = {75},
                        .life = {65, 195}});
}

void TypeScripts::scr_CHOCOFX() {
  chocoGhost =
      build({.picture = spr_Chocolate, .size = from(1, 0.00075), .alpha = {1, 0.5, 0.001}, .life = {50}});
  chocoDrop = build({.picture = spr_fxChocoDrop,
                     .size = {0.4, 1.5, -0.001},
                     .alpha = {1, 0.5, 0.001},
                     .orientation = kAnyAngle,
                     .speed = {3, 5},
                     .direction = kAnyAngle,
                     .life = {37, 155}});
  chocoBubbleP = build({.picture = spr_fxChocoBubble,
                        .size = {0.5, 1.15, -0.0017},
                        .alpha = {1, 0.5, 0.001},
                        .orientation = kAnyAngle,
                        .relative = true,
                        .speed = {2, 9, -0.001},
                        .direction = {75},
                        .life = {65, 195}});
  // The life limit of 90 matters here: the smallest shard starts at 0.1 and loses 0.001 a step,
  // which leaves 0.01. At 100 steps it would reach zero.
  brokenChocoP = build({.picture = spr_fxChocoShard,
                        .size = {0.1, 0.7, -0.001},
                        .alpha = {1, 0.5, 0.001},
                        .orientation = kAnyAngle,
                        .relative = true,
                        .speed = {1, 3, -0.001},
                        .direction = kAnyAngle,
                        .life = {37, 90}});
  // Starts at speed 7 anywhere in the half circle from 0 to 180, and gravity then bends the path.
  // Even after 310 steps the smallest drop keeps a size of 0.5 - 0.31 = 0.19.
  chocoDropP2 = build({.picture = spr_fxChocoBubble,
                       .size = {0.5, 1.25, -0.001},
                       .alpha = {1, 0.8, 0.01},
                       .orientation = kAnyAngle,
                       .relative = true,
                       .speed = from(7, -0.0001),
                       .direction = {0, 180},
                       .gravity = {0.42},
                       .life = {50, 310}});
}

void TypeScripts::scr_casinoFX() {
  pinkCasinoBoxFXP = build({.picture = spr_fxCasinoFlash,
                            .frames = Random,
                            .size = from(1, 0, 0.15),
                            .alpha = {1, 1, 0},
                            .colour = kMagenta,
                            .additive = true,
                            .life = {45}});
}

void TypeScripts::scr_BiscuitFX() {
  // The fan is 40 degrees wide, centred on 90. Alpha ends at 0.8, so a cookie still in view after
  // 80 steps vanishes at once.
  TrashCookieP = build({.picture = spr_Biscuit,
                        .size = {0.9, 1.2},
                        .alpha = {1, 0.8},
                        .speed = from(7, 0.16),
                        .direction = {70, 110},
                        .gravity = {0.8},
                        .life = {80}});
  cookieGhost =
      build({.picture = spr_Biscuit, .size = from(1, 0.00075), .alpha = {1, 0.5, 0.001}, .life = {50}});
}

void TypeScripts::scr_wildSymbolsFX() {
  // Grows to 1 + 100 × 0.005 = 1.5 and stops at alpha 0.2, so a faint rest is cut off at the end.
  WildSymbolDestroyP = build({.picture = spr_wildSymbol,
                              .frames = Random,
                              .size = from(1, 0.005),
                              .alpha = {1, 0.7, 0.2},
                              .colour = kYellow,
                              .additive = true,
                              .life = {100}});
}

}  // namespace pb
