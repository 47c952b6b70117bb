/*
 * Declares the call that enters the map's classes in a catalogue.
 */
#pragma once

namespace pb {

// A reference needs no full definition.
class ObjectCatalogue;

void listMapObjects(ObjectCatalogue& catalogue);

}  // namespace pb
