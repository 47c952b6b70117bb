#pragma once

#include <map>
#include <string_view>

#include "runtime/world.h"

namespace pb {

/// Concrete object types by name, for tools and tests that create them from text. A type that cannot live in
/// every world says what it needs with a static `missingIn(World&)`, which names what the world lacks, or is
/// empty when nothing is; children inherit it from their parents.
class ObjectCatalogue {
 public:
  using Factory = Instance& (*)(World&, Vec2);
  using Needs = std::string_view (*)(World&);

  struct Entry {
    Factory make;
    Needs missingIn;
  };

  template <class... Types>
  void add() {
    (factories.emplace(kObjectType<Types>.name, Entry{&make<Types>, &missing<Types>}), ...);
  }

  /// What the world lacks for one of that type; empty when nothing is, or when no type has the name.
  [[nodiscard]] std::string_view missingIn(World& world, std::string_view name) const {
    const auto entry = factories.find(name);
    return entry == factories.end() ? std::string_view() : entry->second.missingIn(world);
  }

  /// Null for a name that is not listed, and for a type that the world lacks something for.
  Instance* create(World& world, std::string_view name, Vec2 at) const {
    const auto entry = factories.find(name);
    if (entry == factories.end() || !entry->second.missingIn(world).empty()) return nullptr;
    return &entry->second.make(world, at);
  }

  [[nodiscard]] const std::map<std::string_view, Entry>& entries() const { return factories; }

 private:
  template <class T>
  static Instance& make(World& world, Vec2 at) {
    return world.create<T>(at);
  }

  template <class T>
  static std::string_view missing(World& world) {
    if constexpr (requires { T::missingIn(world); }) {
      return T::missingIn(world);
    } else {
      return {};
    }
  }

  std::map<std::string_view, Entry> factories;
};

}  // namespace pb
