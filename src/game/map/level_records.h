#pragma once

#include "game/state/progress.h"

namespace pb {

/// A level's entry, read without making one for a level that has none.
template <class Value>
[[nodiscard]] Value recordOf(const PerLevel<Value>& records, int level) {
  const auto entry = records.find(level);
  return entry == records.end() ? Value{} : entry->second;
}

}  // namespace pb
