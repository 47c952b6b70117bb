/*
 * Declares the function that enters the effect objects in a catalogue, which is taken by
 * reference.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listEffectObjects(ObjectCatalogue& catalogue);

}  // namespace pb
