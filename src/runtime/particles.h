#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/particle_type.h"
#include "runtime/random.h"

namespace pb {

class Canvas;

enum class LayerId : int {};

/// Particle types, and the layers in which their particles live. Layers last for the whole run.
class Particles {
 public:
  explicit Particles(std::uint64_t seed);
  ~Particles();

  ParticleId build(const ParticleType& type);
  /// A type that is still held. A change shows in its live particles too.
  [[nodiscard]] ParticleType& type(ParticleId id);
  [[nodiscard]] bool holds(ParticleId id) const;
  /// Removes the type and its live particles. Releasing it again does nothing.
  void release(ParticleId id);

  LayerId addLayer(int depth);
  [[nodiscard]] int depth(LayerId layer) const;
  [[nodiscard]] std::span<const LayerId> backToFront() const { return drawOrder; }

  /// A handle that names no type emits nothing.
  void emit(LayerId layer, ParticleId id, Vec2 at, int count = 1);

  [[nodiscard]] int count() const;
  [[nodiscard]] int count(ParticleId id) const;
  /// Where the type's live particles are, oldest first within each layer.
  [[nodiscard]] std::vector<Vec2> positions(ParticleId id) const;

  /// For choices that only an effect depends on, so that changing an effect changes no level.
  [[nodiscard]] Random& random() { return generator; }

  /// Every particle is aged in the step that emits it: by `advance`, or at once if that has already run.
  void beginStep() { advanced = false; }
  void advance();
  void draw(LayerId layer, Canvas& canvas) const;

 private:
  struct Particle;
  struct Layer;
  struct Kind;

  void spawn(Layer& layer, ParticleId id, Vec2 at, int count);
  void advance(Layer& layer, std::size_t first);

  std::vector<Kind> kinds;
  std::vector<Layer> layers;
  std::vector<LayerId> drawOrder;
  Random generator;
  bool advanced = true;
};

}  // namespace pb
