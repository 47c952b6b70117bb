#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/expression.h"
#include "bake/markup.h"

namespace pb::bake {

/// The rows of each <table>, by its id.
using Tables = std::map<std::string, std::vector<Variables>, std::less<>>;

/// Unrolls every <for> and fills in every {...}. Each <table> is taken out and added to `tables`.
[[nodiscard]] Markup expand(const Markup& source, Tables& tables);

}  // namespace pb::bake
