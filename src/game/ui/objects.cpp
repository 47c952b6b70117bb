/*
 * Adds `X_ButtonPop` to the object catalogue that the caller passes in.
 */
#include "game/ui/objects.h"

#include "game/ui/window.h"
#include "runtime/object_catalogue.h"

namespace pb {

void listUiObjects(ObjectCatalogue& catalogue) { catalogue.add<X_ButtonPop>(); }

}  // namespace pb
