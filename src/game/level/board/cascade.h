#pragma once

namespace pb {

class World;

/// One cascade pass: pops every group of four or more candies. True if anything popped.
bool scr_cascadeCode(World& world);

}  // namespace pb
