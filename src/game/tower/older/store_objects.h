/*
 * Declares the function that enters the gold tower's objects.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listStoreTowerObjects(ObjectCatalogue& catalogue);

}  // namespace pb
