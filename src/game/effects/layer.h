#pragma once

namespace pb {

/// The particle layers. A name gives its depth, M standing for minus; `PlaySystemQ` lies at -300.
enum class Layer {
  Sname1,
  SnameM1,
  SnameM3,
  SnameM4,
  SnameM5,
  SnameM10,
  SnameM20,
  SnameM32,
  SnameM52,
  SnameM6,
  PlaySystemQ
};

}  // namespace pb
