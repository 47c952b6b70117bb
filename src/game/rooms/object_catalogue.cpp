#include "game/effects/objects.h"
#include "game/rooms/game.h"
#include "game/state/objects.h"

namespace pb {

ObjectCatalogue objectCatalogue() {
  ObjectCatalogue catalogue;
  listStateObjects(catalogue);
  listEffectObjects(catalogue);
  return catalogue;
}

}  // namespace pb
