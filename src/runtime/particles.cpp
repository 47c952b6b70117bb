#include "runtime/particles.h"

#include <cassert>

#include "runtime/canvas.h"

namespace pb {
namespace {

/// A direction as a unit vector on the screen. Turning by products spares each particle its sines.
struct Heading {
  float x = 1;
  float y = 0;

  static Heading of(double degrees) {
    if (degrees == 0) return {};
    const auto angle = static_cast<float>(radians(degrees));
    return {std::cos(angle), -std::sin(angle)};
  }
  [[nodiscard]] Heading turnedBy(Heading turn) const {
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }
};

constexpr int kWigglePeriod = 24;

float blend(double from, double to, float part) { return static_cast<float>(from + (to - from) * part); }

Colour blend(Colour from, Colour to, float part) {
  const auto channel = [part](int a, int b) { return static_cast<std::uint8_t>(blend(a, b, part)); };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

/// The value a fraction of the way through a life.
template <class Value>
Value valueAt(const Stops<Value>& stops, float lived) {
  const auto& [birth, second, third] = stops.values;
  if (stops.count == 1) return birth;
  if (stops.count == 2) return blend(birth, second, lived);
  return lived < 0.5F ? blend(birth, second, 2 * lived) : blend(second, third, 2 * lived - 1);
}

}  // namespace

struct Particles::Particle {
  /// Swings evenly between -1 and 1.
  [[nodiscard]] float wiggle() const {
    const int phase = (age + wigglePhase) % kWigglePeriod;
    return static_cast<float>(std::abs(4 * phase - 2 * kWigglePeriod)) / kWigglePeriod - 1;
  }

  float x;
  float y;
  float speed;
  float birthSize;
  Heading heading;
  Heading orientation;
  int kind;
  int age;
  int life;
  std::uint8_t frame;
  std::uint8_t wigglePhase;
};

struct Particles::Layer {
  int depth;
  std::vector<Particle> live;  ///< Oldest first.
};

struct Particles::Kind {
  explicit Kind(const ParticleType& built)
      : type(built),
        turn(Heading::of(built.direction.increment)),
        spin(Heading::of(built.orientation.increment)),
        pull(polar(built.gravity.amount, built.gravity.direction)),
        moves(built.speed.min != 0 || built.speed.max != 0 || built.speed.increment != 0 ||
              built.speed.wiggle != 0 || built.gravity.amount != 0 || built.direction.increment != 0) {}

  void move(Particle& particle) const {
    particle.speed = std::max(0.0F, particle.speed + static_cast<float>(type.speed.increment));
    particle.heading = particle.heading.turnedBy(turn);
    if (type.gravity.amount != 0) {
      const float vx = particle.heading.x * particle.speed + static_cast<float>(pull.x);
      const float vy = particle.heading.y * particle.speed + static_cast<float>(pull.y);
      particle.speed = std::sqrt(vx * vx + vy * vy);
      if (particle.speed > 0) particle.heading = {vx / particle.speed, vy / particle.speed};
    }

    float speed = particle.speed;
    Heading heading = particle.heading;
    if (type.speed.wiggle != 0) speed += static_cast<float>(type.speed.wiggle) * particle.wiggle();
    if (type.direction.wiggle != 0) {
      heading = heading.turnedBy(Heading::of(type.direction.wiggle * particle.wiggle()));
    }
    particle.x += heading.x * speed;
    particle.y += heading.y * speed;
  }

  [[nodiscard]] int frameOf(const Particle& particle) const {
    switch (type.frames) {
      case ParticleType::Frames::Animated:
        return particle.age % type.picture->frames;
      case ParticleType::Frames::Stretched:
        return particle.age * type.picture->frames / particle.life;
      case ParticleType::Frames::Random:
        return particle.frame % type.picture->frames;
      case ParticleType::Frames::First:
        break;
    }
    return 0;
  }

  void draw(const Particle& particle, Canvas& canvas) const {
    double size = particle.birthSize + type.size.increment * particle.age;
    if (type.size.wiggle != 0) size += type.size.wiggle * particle.wiggle();
    if (size <= 0 || !type.picture) return;

    Heading across = type.relative ? particle.orientation.turnedBy(particle.heading) : particle.orientation;
    if (type.orientation.wiggle != 0) {
      across = across.turnedBy(Heading::of(type.orientation.wiggle * particle.wiggle()));
    }
    const auto corner = [&](double localX, double localY) {
      const auto x = static_cast<float>(localX * size * type.scale.x);
      const auto y = static_cast<float>(localY * size * type.scale.y);
      return Quad::Corner{particle.x + x * across.x - y * across.y, particle.y + x * across.y + y * across.x};
    };
    const Rect& box = type.picture->bounds;
    const float lived = static_cast<float>(particle.age) / static_cast<float>(particle.life);
    canvas.add(
        {.corners = {corner(box.left, box.top), corner(box.right, box.top), corner(box.right, box.bottom),
                     corner(box.left, box.bottom)},
         .part = {},
         .tint = valueAt(type.colour, lived),
         .alpha = static_cast<std::uint8_t>(std::clamp(valueAt(type.alpha, lived), 0.0, 1.0) * 255 + 0.5),
         .image = static_cast<ImageIndex>(type.picture->firstImage + frameOf(particle)),
         .additive = type.additive});
  }

  ParticleType type;
  Heading turn;  ///< Of the direction, each step.
  Heading spin;  ///< Of the orientation, each step.
  Vec2 pull;
  bool moves;
  bool held = true;
};

Particles::Particles(std::uint64_t seed) : generator(seed) {}
Particles::~Particles() = default;

ParticleId Particles::build(const ParticleType& type) {
  kinds.emplace_back(type);
  return static_cast<ParticleId>(kinds.size() - 1);
}

ParticleType& Particles::type(ParticleId id) {
  assert(holds(id));
  return kinds[static_cast<std::size_t>(id)].type;
}

bool Particles::holds(ParticleId id) const {
  const auto index = static_cast<std::size_t>(id);
  return index < kinds.size() && kinds[index].held;
}

void Particles::release(ParticleId id) {
  if (!holds(id)) return;
  kinds[static_cast<std::size_t>(id)].held = false;
  for (Layer& layer : layers) {
    std::erase_if(layer.live,
                  [id](const Particle& particle) { return particle.kind == static_cast<int>(id); });
  }
}

LayerId Particles::addLayer(int layerDepth) {
  const auto id = static_cast<LayerId>(layers.size());
  layers.push_back({layerDepth, {}});
  drawOrder.push_back(id);
  std::ranges::stable_sort(drawOrder, std::greater{}, [this](LayerId layer) { return depth(layer); });
  return id;
}

int Particles::depth(LayerId layer) const { return layers[static_cast<std::size_t>(layer)].depth; }

void Particles::emit(LayerId layerId, ParticleId id, Vec2 at, int count) {
  Layer& layer = layers[static_cast<std::size_t>(layerId)];
  const std::size_t first = layer.live.size();
  spawn(layer, id, at, count);
  if (advanced) advance(layer, first);
}

void Particles::spawn(Layer& layer, ParticleId id, Vec2 at, int count) {
  if (!holds(id)) return;
  const ParticleType& type = kinds[static_cast<std::size_t>(id)].type;
  const auto pick = [this](const Varying& range) {
    return range.min == range.max ? range.min : generator.real(range.min, range.max);
  };
  for (int i = 0; i < count; ++i) {
    const std::uint64_t chance = generator.bits();
    layer.live.push_back({
        .x = static_cast<float>(at.x),
        .y = static_cast<float>(at.y),
        .speed = static_cast<float>(pick(type.speed)),
        .birthSize = static_cast<float>(pick(type.size)),
        .heading = Heading::of(pick(type.direction)),
        .orientation = Heading::of(pick(type.orientation)),
        .kind = static_cast<int>(id),
        .age = 0,
        .life =
            type.life.min == type.life.max ? type.life.min : generator.whole(type.life.min, type.life.max),
        .frame = static_cast<std::uint8_t>(chance),
        .wigglePhase = static_cast<std::uint8_t>(chance >> 8),
    });
  }
}

void Particles::advance() {
  for (Layer& layer : layers) advance(layer, 0);
  advanced = true;
}

void Particles::advance(Layer& layer, std::size_t first) {
  std::size_t kept = first;
  // Children join the end of the layer, where this same loop ages them.
  for (std::size_t i = first; i < layer.live.size(); ++i) {
    Particle particle = layer.live[i];
    const Kind& kind = kinds[static_cast<std::size_t>(particle.kind)];
    const bool lives = ++particle.age < particle.life;
    if (lives) {
      if (kind.moves) kind.move(particle);
      particle.orientation = particle.orientation.turnedBy(kind.spin);
      layer.live[kept++] = particle;
    }
    const ParticleType::Child& child = lives ? kind.type.stepChild : kind.type.deathChild;
    if (child.type != ParticleId::None) spawn(layer, child.type, {particle.x, particle.y}, child.count);
  }
  layer.live.resize(kept);
}

void Particles::draw(LayerId layer, Canvas& canvas) const {
  for (const Particle& particle : layers[static_cast<std::size_t>(layer)].live) {
    kinds[static_cast<std::size_t>(particle.kind)].draw(particle, canvas);
  }
}

int Particles::count() const {
  std::size_t total = 0;
  for (const Layer& layer : layers) total += layer.live.size();
  return static_cast<int>(total);
}

int Particles::count(ParticleId id) const { return static_cast<int>(positions(id).size()); }

std::vector<Vec2> Particles::positions(ParticleId id) const {
  std::vector<Vec2> found;
  for (const Layer& layer : layers) {
    for (const Particle& particle : layer.live) {
      if (particle.kind == static_cast<int>(id)) found.push_back({particle.x, particle.y});
    }
  }
  return found;
}

}  // namespace pb
