/*
 * Runs the ten range scripts in turn; each ignores levels outside its range, so nothing here
 * checks the level.
 */
#include "game/level/older/catalogue.h"

#include <initializer_list>

namespace pb {

void layCatalogueBoard(World& world) {
  for (const auto script :
       {scr_Levels0to10, scr_Levels11to20, scr_Levels21to30, scr_Levels31to40, scr_Levels41to50,
        scr_Levels51to60, scr_Levels61to70, scr_Levels71to80, scr_Levels81to90, scr_Levels91to100}) {
    script(world);
  }
}

}  // namespace pb
