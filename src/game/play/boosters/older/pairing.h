#pragma once

namespace pb {

class BoardBooster;

/// Pairs a tapped booster with the strongest unarmed and uncaged one beside it, and starts their combination.
/// False if there is none. The tapped booster is the caller's to remove.
[[nodiscard]] bool startCombination(BoardBooster& tapped);

}  // namespace pb
