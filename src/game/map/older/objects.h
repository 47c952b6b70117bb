/*
 * Declares the one call that lists older map objects in a catalogue.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listOlderMapObjects(ObjectCatalogue& catalogue);

}  // namespace pb
