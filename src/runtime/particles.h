#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/particle_type.h"
#include "runtime/random.h"

namespace pb {

enum class LayerId : int {};

/// Particle types, and the layers in which their particles live. Layers last for the whole run.
class Particles {
 public:
  explicit Particles(std::uint64_t seed);
  ~Particles();

  ParticleId build(const ParticleType& type);
  /// A type that is still held.
  [[nodiscard]] const ParticleType& type(ParticleId id) const;
  /// The change shows in the type's live particles too.
  void redefine(ParticleId id, const ParticleType& type);
  [[nodiscard]] bool holds(ParticleId id) const;
  /// Removes the type and its live particles. Releasing it again does nothing.
  void release(ParticleId id);
  /// Removes the type's live particles and keeps the type.
  void clear(ParticleId id);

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
  /// Adds the layer's particles to a frame. `view` is where the screen's top left corner lies in the room.
  void draw(LayerId layer, Vec2 view, DrawList& list) const;

 private:
  struct Particle;
  struct Layer;
  struct Kind;
  struct Birth {
    ParticleType::Child child;
    Vec2 at;
  };

  void spawn(Layer& layer, ParticleId id, Vec2 at, int count);
  void advance(Layer& layer, std::size_t first);

  std::vector<Kind> kinds;
  std::vector<Layer> layers;
  std::vector<LayerId> drawOrder;
  std::vector<Birth> births;  ///< Scratch space of `advance`.
  Random generator;
  bool advanced = true;
};

}  // namespace pb
