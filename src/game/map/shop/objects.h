#pragma once

namespace pb {

class ObjectCatalogue;

/// The shop's and the offers'.
void listShopObjects(ObjectCatalogue& catalogue);

}  // namespace pb
