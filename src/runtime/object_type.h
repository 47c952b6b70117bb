#pragma once

#include <source_location>
#include <string_view>

namespace pb {

class Instance;

/// A class of game object at run time. There is one for each class, so addresses can be compared.
struct ObjectType {
  std::string_view name;
  bool (*includes)(const Instance&);  ///< True for the class and its children.
};

namespace detail {

/// Reads the class's name out of this function's own signature, "... [with T = pb::Name; ...]".
template <class T>
constexpr std::string_view className() {
  std::string_view name = std::source_location::current().function_name();
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.rfind(':') + 1);
}

template <class T>
bool isA(const Instance& instance) {
  return dynamic_cast<const T*>(&instance) != nullptr;
}

}  // namespace detail

template <class T>
inline constexpr ObjectType kObjectType{detail::className<T>(), &detail::isA<T>};

}  // namespace pb
