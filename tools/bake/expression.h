#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pb::bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The value of arithmetic over numbers and variables. Throws std::invalid_argument.
[[nodiscard]] double evaluate(std::string_view expression, const Variables& variables = {});

}  // namespace pb::bake
