#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "drive/headless_game.h"

namespace pb::drive {

using Json = nlohmann::json;

/// A number that is written without a decimal point when it is whole.
[[nodiscard]] Json jsonNumber(double value);

/// The answer to `state`.
[[nodiscard]] Json wholeState(HeadlessGame& game);

/// A member of the state by its name, or "saved.KEY", or "count.NAME".
[[nodiscard]] Json stateAt(HeadlessGame& game, std::string_view path);

/// Changes a key of the saved game in memory, by the rules of loading.
void setSaved(HeadlessGame& game, const std::string& key, const std::string& value);

}  // namespace pb::drive
