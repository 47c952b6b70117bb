/*
 * Hands the object types of play to an `ObjectCatalogue`, in one `add` call per group of types.
 * The types travel as template arguments, so nothing is created here. A new type of play joins by
 * having its header included above and its name put in one of the lists.
 */
#include "game/play/objects.h"

#include "game/play/boosters/blasts.h"
#include "game/play/boosters/boosters.h"
#include "game/play/boosters/cake_blast.h"
#include "game/play/boosters/older/bomb_combinations.h"
#include "game/play/boosters/older/cake_combination.h"
#include "game/play/boosters/older/mega_blasts.h"
#include "game/play/boosters/older/mega_boosters.h"
#include "game/play/boosters/older/rocket_combination.h"
#include "game/play/boosters/snowball.h"
#include "game/play/power_ups/buttons.h"
#include "game/play/power_ups/golden_swarm.h"
#include "game/play/power_ups/strikes.h"
#include "game/play/shots/butterfly.h"
#include "game/play/shots/firework.h"
#include "game/play/shots/older/train_trail.h"
#include "game/play/slot/older/of_a_kind.h"
#include "game/play/slot/shot_managers.h"
#include "game/play/slot/slot_machine.h"
#include "game/play/slot/winnings.h"
#include "game/play/streak/bonus_lightning.h"
#include "game/play/streak/older/phoenix_bolt.h"
#include "game/play/streak/streak_bonus.h"
#include "game/play/streak/streak_gauge.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listPlayObjects(ObjectCatalogue& catalogue) {
  catalogue.add<slotPlay, SlotReel, plusSign, minusSign, pinkSquareReelFX, fireSquareReelFX>();
  catalogue.add<playManager, playFlyManager, playThunderManager, playFireManager, playTrainManager,
                playFireWorkManager>();
  catalogue.add<miniWinningsScreen, mainGoldTransfer, slotGold, OfAKind>();

  // The bases that these shots share, such as `Butterfly`, `Lightning` and `Meteor`, have
  // protected constructors and so cannot stand alone. Only the finished types are named.
  catalogue.add<slotFly, playElectricStrike, playFireBall, Train, playFirework, TrainTrail>();
  // `electricStrikePath` and `fireSnowFlake` are not aimed at a cell: they are the sparks and
  // flakes that the larger strikes create around themselves.
  catalogue.add<goldenFly, miniElectricStrike, electricStrikePath, fireSnowFlake>();

  catalogue.add<boosterRocket, boosterBomb, boosterDisco>();
  catalogue.add<ChocoRocket, HoneyBomb, normalCakePresent, rainbowCakeHeart, snowBall>();
  catalogue.add<boosterConnection, RocketRocket, tazzoRocketFW, rocketFireWork, bombRocket, megaBomb,
                cakePresent>();
  catalogue.add<boosterMegaRocket, boosterMegaBomb, boosterMegaDisco>();
  catalogue.add<MegaChocoRocket, MegaChocoRocketSpawn, MegaHoneyBomb, megaCakePresent>();

  // The buttons come first, and then the three objects that `launchArmedPowerUp` creates for them,
  // in the same order.
  catalogue.add<InGameIAP1, InGameIAP2, InGameIAP3, ElectricStrike, iceFireBall, goldenFlyManager>();

  // `miniGoldenFlyManager` is the same swarm as `goldenFlyManager`, but has no button and takes
  // nothing from the stock.
  catalogue
      .add<StreakController, streakBonusMoves, miniLightingController, miniGoldenFlyManager, StreakTem>();
  catalogue.add<starLightingController, phoenixBolt>();
}

}  // namespace pb
