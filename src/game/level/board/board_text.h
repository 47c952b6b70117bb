#pragma once

#include <string>
#include <vector>

namespace pb {

struct Board;

/// The grid as nine lines of nine characters, for tools and tests: '0' to '5' candies; 'R', 'B' and 'K'
/// rocket, bomb and cake; 'c' chocolate, 'b' biscuit, 'd' donut, 'w' wild, 'x' casino box; '.' empty; '#' a
/// hole.
[[nodiscard]] std::vector<std::string> boardText(const Board& board);

}  // namespace pb
