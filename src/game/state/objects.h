/*
 * Declares the call that puts the state objects into a catalogue.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listStateObjects(ObjectCatalogue& catalogue);

}  // namespace pb
