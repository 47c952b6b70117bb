#pragma once

#include <map>
#include <string_view>

#include "runtime/world.h"

namespace pb {

/// Concrete object types by name, for tools and tests that create them from text.
class ObjectCatalogue {
 public:
  using Factory = Instance& (*)(World&, Vec2);

  template <class... Types>
  void add() {
    (factories.emplace(kObjectType<Types>.name, &make<Types>), ...);
  }

  /// Null for a name that is not listed.
  Instance* create(World& world, std::string_view name, Vec2 at) const {
    const auto entry = factories.find(name);
    return entry == factories.end() ? nullptr : &entry->second(world, at);
  }

  [[nodiscard]] const std::map<std::string_view, Factory>& entries() const { return factories; }

 private:
  template <class T>
  static Instance& make(World& world, Vec2 at) {
    return world.create<T>(at);
  }

  std::map<std::string_view, Factory> factories;
};

}  // namespace pb
