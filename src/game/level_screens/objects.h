/*
 * Declares the single call that lists the level screens' objects in a catalogue.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listLevelScreenObjects(ObjectCatalogue& catalogue);

}  // namespace pb
