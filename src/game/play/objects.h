/*
 * Declares the function that names play's object types to a catalogue.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listPlayObjects(ObjectCatalogue& catalogue);

}  // namespace pb
