/*
 * Declares the call that enters the interface's objects in a catalogue.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listUiObjects(ObjectCatalogue& catalogue);

}  // namespace pb
