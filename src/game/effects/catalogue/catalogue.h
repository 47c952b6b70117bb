#pragma once

#include "runtime/particle_type.h"

namespace pb {

/// The handle of every particle type, by name.
struct ParticleCatalogue {};

}  // namespace pb
