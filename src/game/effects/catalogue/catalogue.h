#pragma once

#include <array>

#include "runtime/particle_type.h"

namespace pb {

class Particles;

/// The handle of every particle type that lasts for the whole run.
struct ParticleCatalogue {
  // ---- Pieces, cells and obstacles: board_types.cpp

  // Candy stamps.
  ParticleId RedP, GreenP, YellowP, BlueP, PinkP, OrangeP;
  // Backgrounds, the tutorial glove, and the stamps of obstacles and cages.
  ParticleId playRoomBackP, playRoomGoldP, levelRoomBackP, redCurtainP, redCurtainP2, lazerBlueP, lazerBlueP2,
      TutorialGloveP, ChocoP, ChocoP2, ChocoP3, ChocoP4, ChocoP5, ChocoP6, BiscuitP, BiscuitP2, BiscuitP3,
      BiscuitP4, BiscuitP5, BiscuitP6, BronzeBlockP, GoldBlockP, PlatinumBlockP, Cage1P, Cage2P, CageFadeP,
      WildSymbolP1;
  // Cells with their honey, edges and corners.
  ParticleId CardSlotP, CardSlotP2, ChampagneBlockP, ChampagneBlockFloatP, HoneyP, HoneyP2, HoneyP3, HoneyP4,
      HoneyP5, HoneyP6, HoneyP7, DonutArrowP, CardLeftP, CardRightP, CardUpP, CardDownP, CardLeftFixP,
      CardRightFixP, CardLeftFixP2, CardRightFixP2, TazzoFixP, TazzoFixP2, TazzoFixP3, TazzoFixP4;
  // Honey that is hit.
  ParticleId honeyGhost, honeyWobbleP, honeyDrop, honeyBubbleP;
  // Chocolate that is hit.
  ParticleId chocoGhost, chocoDrop, chocoBubbleP, brokenChocoP, chocoDropP2;
  // A casino block that is hit.
  ParticleId pinkCasinoBoxFXP;
  // A biscuit that is hit.
  ParticleId TrashCookieP, cookieGhost;
  // A wild candy that pops.
  ParticleId WildSymbolDestroyP;

  // ---- A candy that pops: candy_pop_types.cpp

  // A refused aim.
  ParticleId wrongBlockP, mainLoopShinesP, whiteShinesMainP;
  // Its ring.
  ParticleId redCircleP, greenCircleP, yellowCircleP, blueCircleP, pinkCircleP, orangeCircleP;
  // Its drops.
  ParticleId redDropP, blueDropP, yellowDropP, greenDropP, pinkDropP, orangeDropP;
  // Its ghost.
  ParticleId redCandyShrinkP, greenCandyShrinkP, yellowCandyShrinkP, blueCandyShrinkP, pinkCandyShrinkP,
      orangeCandyShrinkP;
  // Its flight into a new booster.
  ParticleId boosterCombHeartP, redBoosterCombGhostP, greenBoosterCombGhostP, blueBoosterCombGhostP,
      yellowBoosterCombGhostP, orangeBoosterCombGhostP, pinkBoosterCombGhostP;
  // The flash under it.
  ParticleId redColorFlashP, blueColorFlashP, greenColorFlashP, yellowColorFlashP, orangeColorFlashP,
      pinkColorFlashP;
  // Its shines.
  ParticleId redShineP, blueShineP, yellowShineP, greenShineP, orangeShineP, pinkShineP;
  // The cloud over it.
  ParticleId redColorCloudP, blueColorCloudP, yellowColorCloudP, greenColorCloudP, pinkColorCloudP,
      orangeColorCloudP;

  // ---- Boosters: booster_types.cpp

  // A booster's birth, and the colour clouds.
  ParticleId boosterEnterLightP, ScatterSymbolP, redCloudP, redCloudFadeP, greenCloudP, greenCloudFadeP,
      blueCloudP, blueCloudFadeP, pinkCloudP, pinkCloudFadeP, orangeCloudP, orangeCloudFadeP, yellowCloudP,
      yellowCloudFadeP, redCloudBlendP, blueCloudBlendP, yellowCloudBlendP, greenCloudBlendP, pinkCloudBlendP,
      orangeCloudBlendP;
  // Mega bomb.
  ParticleId MegaBombEnterP, MegaBombEnterP2, megaHoneyBombP, TriggeredMegaBombP, OverGrowMegaBombP,
      OverGrowMegaBombP2;
  // Mega rocket.
  ParticleId MegaRocketEnterHorP, MegaRocketEnterHorP2, MegaRocketEnterVerP, MegaRocketEnterVerP2,
      MegaChocoRocketHorP, MegaChocoRocketVerP, TriggeredMegaRocketHorP, TriggeredMegaRocketVerP,
      OverGrowMegaRocketHorP, OverGrowMegaRocketVerP;
  // Mega cake.
  ParticleId MegaCakeParsEnterP, MegaCakeEnterP, MegaCakeEnterP2, RainbowMegaCakeP, TriggeredMegaCakeP,
      OverGrowMegaCakeP, OverGrowMegaCakeP2;
  // Rocket.
  ParticleId RocketSparksP, RocketEnterHorP, RocketEnterHorP2, RocketEnterVerP, RocketEnterVerP2,
      ChocoRocketHorP, ChocoRocketVerP, TriggeredRocketHorP, TriggeredRocketVerP, OverGrowRocketHorP,
      OverGrowRocketVerP, instantFlashP;
  // Rocket beams and firework sparks.
  ParticleId redfireworkCloudP, pinkLightFWP, electricLightP, electricFieldP, rocketStrikeDownP,
      rocketStrikeUpP, rocketStrikeLeftP, rocketStrikeRightP, redRocketTrailP;
  // Bomb.
  ParticleId BombFlamesEnterP, BombEnterP, BombEnterP2, HoneyBombP, TriggeredBombP, OverGrowBombP,
      OverGrowBombP2;
  // Bomb blast.
  ParticleId tazzoBombFXP2, tazzoBombHeartsFXP, honeySpillBubblesP, honeySpill, firePhoenixP,
      firePhoenixFadeP;
  // Rainbow cake.
  ParticleId CakeParsEnterP, CakeEnterP, CakeEnterP2, RainbowCakeP, TriggeredCakeP, OverGrowCakeP,
      OverGrowCakeP2, CakeRedP, CakeGreenP, CakeYellowP, CakeBlueP, CakeOrangeP, CakePinkP;
  // Cake blast.
  ParticleId cakeHeartShinesP, snowBallP, snowBallTrashP, freezeScreenP, snowMarkP, FrostRingP;
  // Rings of the bomb combinations.
  ParticleId bombRocketBigRing, bombRocketSmallRing;
  // Two bombs combined.
  ParticleId mainRingExplosionP;

  // ---- The slot machine, its shots and the power-ups: shot_types.cpp

  // Winnings window.
  ParticleId miniWinningsWindowP, GoldBlendP;
  // Train.
  ParticleId realTrainLeftP, realTrainRightP, trainSmokeLeftFXP, trainSmokeRightFXP, trainTrailFXP,
      redTrashCandyP, greenTrashCandyP, yellowTrashCandyP, blueTrashCandyP, pinkTrashCandyP,
      orangeTrashCandyP;
  // Single events on the board.
  ParticleId enchantFollowFXP, cascadeWindowP, slotFlyP, FangFXP, fireTemplateP;
  // Reels.
  ParticleId slotReelPinkSquareFXP, slotFireFXP, slotFireFXP2, yellowReelFXP;
  // Firework shot.
  ParticleId redGlowFWP, greenGlowFWP, blueGlowFWP;
  // Rising butterflies.
  ParticleId ButterFly1;
  // An armed power-up, and moves given back.
  ParticleId moveRegainFXP, IAP_ActivateP, IAP_DarksP;
  // Lightning.
  ParticleId electricScreenP, electricPathSparkP, electricPathSparkP2, electricRingP, electricRingP2;
  // Fireball and snow.
  ParticleId fireScreenP, frostFireTrashP, frostFireLightP, frostFireLightP2, smallFlameP, snowFlakeP,
      snowFlakeFallP, lavaGroundP;
  // Golden butterflies.
  ParticleId goldenFlyP, goldenFlyBlendP, butterFlyLIGHTP, butterFlyRingP, butterFlyRoseP;

  // ---- The screens over a level: level_screen_types.cpp

  // Music.
  ParticleId pinkMusicTrashP, soundLineP, generalNotesP;
  // The circling spark.
  ParticleId inGameSparkBlueP, inGameSparkOrangeP, inGameSparkPinkP;
  // Gold counter.
  ParticleId coinThrowP, dollarSignP;
  // Star meter.
  ParticleId realStarP, starLightScreenP, starLoadedUpP, starSparkP;
  // Win message.
  ParticleId yellowStarUp, introStarP, introStarP2, GP, GP2, GP3, GP4, GP5, GP6, GP7, GP8, GP9, GP10, GP11;
  // Result box.
  ParticleId endingStarP, endingStarP2;
  // Result stars.
  ParticleId starGhost, starRewardP2, starRewardP4, starRewardP5;
  // Celebration fireworks.
  ParticleId fwTrailP, fwExplosionP, FWExplosionYellowP, FWExplosionPinkP, FWExplosionGreenP;
  // Lose banner.
  ParticleId loseStar, loseStar2, redScreenP;
  // Praise banner.
  ParticleId goldFallP, goldCloudP, lickerYellowScreenP, msgNiceP, msgAwesomeP, msgAmazingP, msgGreatP;
  // The older praise's glow, by the size of the win. The game does not build these.
  ParticleId bigWinBodyP = ParticleId::None, megaWinBodyP = ParticleId::None;
  // Loading star, and shines of the reward screens.
  ParticleId whiteStarP, shineCirclePS, starGollowP, myStarP, starCannonP, miniShinesP, starCloudP,
      yellowShinesP;
  // Attempt banner.
  ParticleId normalDarkP, firstAttemptFlashP, comboCounterShinesP;

  // ---- The map, rewards and the tower: map_types.cpp

  // Level boxes.
  ParticleId tazzoLvBoxBlueP, tazzoLvBoxGreenP, tazzoLvBoxRedP, tazzoLvBoxYellowP;
  // Experience spark and chest buttons.
  ParticleId levelBotsP, tenChestParticleP;
  // Starter pack icon and streak gauge.
  ParticleId saleButtonYellowShineP, StreakYellowCircleP;
  // Gold display, booster toggles and fliers.
  ParticleId GoldTopLightsP, GoldTopLightsBlueP, BoosterQuickFlashP, diamondsCollectP, goldCollectP;
  // Level button.
  ParticleId gemGhost, sizerP, sizerShineP, partXplode, starDust, buttonFlameP, buttonBlueFlameP;
  // Card chest.
  ParticleId cardGhostP, cardGhostP2, ballShineP;
  // Reward pop-ups.
  ParticleId yellowFallingStarP, yellowFallingStarGhostP, miniYellowScreenP;
  // Piggy bank.
  ParticleId goldPiggyBankP;
  // Floor frames, by tier.
  ParticleId towerButtonBaseValue1, towerButtonBaseValue2, towerButtonBaseValue3, towerButtonBaseValue4,
      towerButtonBaseValue5;
  // Gifts and guests.
  ParticleId moneyParticlesP, floorFlashP, casinoSpeedFXP, GiftWobbleP, customerShineP;
  // The tower itself.
  ParticleId CellingP, LobbyP, TowerEmptyP, BasementP, Floor1P, Floor2P, Floor3P;
  // Decor.
  ParticleId bronzePillarP, DecorEnterStarP;

  // A candy that reaches its goal. The game does not build these.
  ParticleId redGoalCollectP = ParticleId::None, greenGoalCollectP = ParticleId::None,
             yellowGoalCollectP = ParticleId::None, blueGoalCollectP = ParticleId::None,
             pinkGoalCollectP = ParticleId::None, orangeGoalCollectP = ParticleId::None;

  // ---- Families by colour: 0 red, 1 green, 2 yellow, 3 blue, 4 pink, 5 orange

  using ByColour = std::array<ParticleId, 6>;
  [[nodiscard]] ByColour candyStamps() const { return {RedP, GreenP, YellowP, BlueP, PinkP, OrangeP}; }
  [[nodiscard]] ByColour cakeStamps() const {
    return {CakeRedP, CakeGreenP, CakeYellowP, CakeBlueP, CakePinkP, CakeOrangeP};
  }
  [[nodiscard]] ByColour trashCandies() const {
    return {redTrashCandyP,  greenTrashCandyP, yellowTrashCandyP,
            blueTrashCandyP, pinkTrashCandyP,  orangeTrashCandyP};
  }
  [[nodiscard]] ByColour circles() const {
    return {redCircleP, greenCircleP, yellowCircleP, blueCircleP, pinkCircleP, orangeCircleP};
  }
  [[nodiscard]] ByColour drops() const {
    return {redDropP, greenDropP, yellowDropP, blueDropP, pinkDropP, orangeDropP};
  }
  [[nodiscard]] ByColour candyGhosts() const {
    return {redCandyShrinkP,  greenCandyShrinkP, yellowCandyShrinkP,
            blueCandyShrinkP, pinkCandyShrinkP,  orangeCandyShrinkP};
  }
  [[nodiscard]] ByColour combGhosts() const {
    return {redBoosterCombGhostP,  greenBoosterCombGhostP, yellowBoosterCombGhostP,
            blueBoosterCombGhostP, pinkBoosterCombGhostP,  orangeBoosterCombGhostP};
  }
  [[nodiscard]] ByColour colorFlashes() const {
    return {redColorFlashP,  greenColorFlashP, yellowColorFlashP,
            blueColorFlashP, pinkColorFlashP,  orangeColorFlashP};
  }
  [[nodiscard]] ByColour shines() const {
    return {redShineP, greenShineP, yellowShineP, blueShineP, pinkShineP, orangeShineP};
  }
  [[nodiscard]] ByColour colorClouds() const {
    return {redColorCloudP,  greenColorCloudP, yellowColorCloudP,
            blueColorCloudP, pinkColorCloudP,  orangeColorCloudP};
  }

  // ---- Families by stage: index 0 is one layer, or the first kind or tier

  [[nodiscard]] std::array<ParticleId, 6> chocolateStages() const {
    return {ChocoP, ChocoP2, ChocoP3, ChocoP4, ChocoP5, ChocoP6};
  }
  [[nodiscard]] std::array<ParticleId, 6> biscuitStages() const {
    return {BiscuitP, BiscuitP2, BiscuitP3, BiscuitP4, BiscuitP5, BiscuitP6};
  }
  [[nodiscard]] std::array<ParticleId, 7> honeyStages() const {
    return {HoneyP, HoneyP2, HoneyP3, HoneyP4, HoneyP5, HoneyP6, HoneyP7};
  }
  [[nodiscard]] std::array<ParticleId, 3> casinoBlockStages() const {
    return {BronzeBlockP, GoldBlockP, PlatinumBlockP};
  }
  [[nodiscard]] std::array<ParticleId, 2> cageStages() const { return {Cage1P, Cage2P}; }
  [[nodiscard]] std::array<ParticleId, 3> floors() const { return {Floor1P, Floor2P, Floor3P}; }
  [[nodiscard]] std::array<ParticleId, 5> floorFrames() const {
    return {towerButtonBaseValue1, towerButtonBaseValue2, towerButtonBaseValue3, towerButtonBaseValue4,
            towerButtonBaseValue5};
  }
  [[nodiscard]] std::array<ParticleId, 11> glowingLetters() const {
    return {GP, GP2, GP3, GP4, GP5, GP6, GP7, GP8, GP9, GP10, GP11};
  }
};

/// Builds every type, in the order that gives each the same handle in every run.
[[nodiscard]] ParticleCatalogue buildCatalogue(Particles& particles);

}  // namespace pb
