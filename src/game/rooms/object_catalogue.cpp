#include "game/rooms/game.h"
#include "game/state/objects.h"

namespace pb {

ObjectCatalogue objectCatalogue() {
  ObjectCatalogue catalogue;
  listStateObjects(catalogue);
  return catalogue;
}

}  // namespace pb
