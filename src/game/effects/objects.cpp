/*
 * Enters the effect classes in the object catalogue, one `add` call for each group of related
 * types. The classes are named as template arguments, so their headers are included here and
 * callers need only the function.
 */
#include "game/effects/objects.h"

#include "game/effects/art_holder.h"
#include "game/effects/emitters/board_trails.h"
#include "game/effects/emitters/booster_birth.h"
#include "game/effects/emitters/enchant_spark.h"
#include "game/effects/emitters/older/gold_lights.h"
#include "game/effects/emitters/older/loading_star.h"
#include "game/effects/pitch_ladders.h"
#include "game/effects/screen_shake.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listEffectObjects(ObjectCatalogue& catalogue) {
  catalogue.add<ArtNIV, harlemShake, pitchPerfect>();
  catalogue.add<templateFirePaths, ingameSpark, boosterComb, boosterCreation, boosterCirclePath,
                enchantFollorFX>();
  catalogue.add<midStar, TopGoldUILight, GoldSecFX>();
}

}  // namespace pb
