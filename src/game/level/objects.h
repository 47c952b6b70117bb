/*
 * Declares the function that enters a level's object types in a catalogue.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listLevelObjects(ObjectCatalogue& catalogue);

}  // namespace pb
