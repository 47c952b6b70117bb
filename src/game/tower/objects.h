/*
 * Declares the function that enters the tower's objects in the catalogue.
 */
#pragma once

namespace pb {

class ObjectCatalogue;

void listTowerObjects(ObjectCatalogue& catalogue);

}  // namespace pb
