/*
 * Simulates particles and turns them into quads. Building a type makes a Kind with its derived
 * values, and each particle keeps only the index of its Kind beside its own state. Emitting
 * appends particles to a layer; advancing ages them, closes the gaps left by the dead and adds the
 * children; drawing reads that state without changing it. Particles keep their order within a
 * layer, so the younger draw over the older.
 */
#include "runtime/particles.h"

#include <cassert>
#include <cstring>

// Tens of thousands of particles go through here every step. Whatever their type fixes is worked out once, in
// floats and in shapes that need no branches, and they turn by products rather than by sines.

namespace pb {
namespace {

/// A direction as a unit vector on the screen.
struct Heading {
  float x = 1;
  float y = 0;

  // The screen's y grows downward, hence the minus: 90 degrees gives (0, -1).
  static Heading of(double degrees) {
    if (degrees == 0) return {};
    const auto angle = static_cast<float>(radians(degrees));
    return {std::cos(angle), -std::sin(angle)};
  }
  // Multiplies the two as complex numbers, which adds their angles: (0, -1) turned by (0, -1) is
  // (-1, 0), or 90 + 90 = 180 degrees. Unit vectors stay unit vectors but for rounding.
  [[nodiscard]] Heading turnedBy(Heading turn) const {
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }
};

// Steps in one full swing. A particle's swing indexes a table of this size, so it must stay below
// it.
constexpr int kWigglePeriod = 24;

/// What a type's wiggles add at one moment of their swing.
struct Wiggle {
  // These are added where a value is used and are not stored back into the particle's own size,
  // speed or headings, so a swing does not pile up there.
  float size;
  float speed;
  Heading direction;
  Heading orientation;
};

/// Red, green, blue and alpha, from 0 to 255, along one half of a life.
struct Fade {
  std::array<float, 4> start;  ///< Where the line would stand at birth.
  // The change over a whole life, to be multiplied by the share of life lived.
  std::array<float, 4> slope;
};

/// Birth, middle and death, whether a type gives one stop, two or three.
template <class Value, class Read>
std::array<double, 3> threeStops(const Stops<Value>& stops, Read read) {
  // Two stops are stored as birth, death, death, so the middle has to be worked out. The mean puts
  // both halves on one straight line: 0 to 255 passes through 127.5.
  const double birth = read(stops.values[0]);
  const double death = read(stops.values[2]);
  return {birth, stops.count == 3 ? read(stops.values[1]) : (birth + death) / 2, death};
}

std::array<Fade, 2> fadesOf(const ParticleType& type) {
  const std::array channels{
      threeStops(type.colour, [](Colour colour) { return colour.red; }),
      threeStops(type.colour, [](Colour colour) { return colour.green; }),
      threeStops(type.colour, [](Colour colour) { return colour.blue; }),
      threeStops(type.alpha, [](double alpha) { return std::clamp(alpha, 0.0, 1.0) * 255; }),
  };
  std::array<Fade, 2> fades{};
  for (std::size_t half = 0; half < 2; ++half) {
    for (std::size_t i = 0; i < 4; ++i) {
      // Both lines are measured from birth, so the second is carried back by its change. From 100
      // in the middle to 200 at death, it starts at 0.5 with slope 200, which gives 100.5 at half
      // a life and 200.5 at the end.
      const double change = channels[i][half + 1] - channels[i][half];
      // The half makes the cut to a whole number a rounding.
      fades[half].start[i] = static_cast<float>(channels[i][half] - change * static_cast<double>(half) + 0.5);
      fades[half].slope[i] = static_cast<float>(2 * change);
    }
  }
  return fades;
}

}  // namespace

struct Particles::Particle {
  float x;
  float y;
  Heading heading;
  Heading orientation;
  float speed;
  float size;
  // One over life, so that drawing multiplies instead of dividing.
  float lifePerStep;
  int kind;
  int age;
  int life;
  // Random bits from birth; frameOf reduces them to a frame.
  std::uint16_t frame;
  std::uint16_t swing;  ///< Which of its type's wiggles holds now.
};

struct Particles::Layer {
  int depth;
  std::vector<Particle> live;  ///< Oldest first.
};

// A type with all that can be worked out from it beforehand. The flags let ageing and drawing skip
// work that would change nothing.
struct Particles::Kind {
  explicit Kind(const ParticleType& built);

  void age(Particle& particle) const;
  void draw(const Particle& particle, Quad::Corner view, DrawList& list) const;
  [[nodiscard]] int frameOf(const Particle& particle) const;

  ParticleType type;
  // False once released. The entry stays in place, because ids are indices.
  bool held = true;

  bool hasChild;
  bool turns;
  bool falls;
  bool swivels;
  float growth;
  float acceleration;
  Heading turn;  ///< Of the direction, each step.
  Heading spin;  ///< Of the orientation, each step.
  Quad::Corner pull;
  std::array<Fade, 2> fades;
  std::array<float, 8> corners{};        ///< x and y of each, at size 1.
  std::array<float, 8> turnedCorners{};  ///< The same, a quarter turn on.
  float reach = 0;                       ///< Of the farthest corner.
  std::array<Wiggle, kWigglePeriod> wiggles{};
};

// The members after type are worked out from it, so it must remain declared before them.
Particles::Kind::Kind(const ParticleType& built)
    : type(built),
      hasChild(type.stepChild.type != ParticleId::None || type.deathChild.type != ParticleId::None),
      turns(type.direction.increment != 0 || type.orientation.increment != 0),
      falls(type.gravity.amount != 0),
      swivels(type.orientation.wiggle != 0),
      growth(static_cast<float>(type.size.increment)),
      acceleration(static_cast<float>(type.speed.increment)),
      turn(Heading::of(type.direction.increment)),
      spin(Heading::of(type.orientation.increment)),
      fades(fadesOf(type)) {
  // The default direction of 270 gives a pull down the screen, in pixels per step added at each
  // step.
  const Vec2 gravity = polar(type.gravity.amount, type.gravity.direction);
  pull = {static_cast<float>(gravity.x), static_cast<float>(gravity.y)};

  // Without a picture all corners and the reach are 0, so draw returns before it needs the
  // picture.
  const Rect box = type.picture ? type.picture->bounds : Rect{};
  std::size_t i = 0;
  // The order must match that of Quad's corners, into which draw copies them.
  for (const Vec2 corner :
       {Vec2{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}) {
    // A quarter turn takes (x, y) to (-y, x). With both sets at hand, any rotation is a weighted
    // sum of the two.
    corners[i] = turnedCorners[i + 1] = static_cast<float>(corner.x * type.scale.x);
    corners[i + 1] = static_cast<float>(corner.y * type.scale.y);
    turnedCorners[i] = -corners[i + 1];
    reach = std::max(reach, std::hypot(corners[i], corners[i + 1]));
    i += 2;
  }

  for (int moment = 0; moment < kWigglePeriod; ++moment) {
    // A triangle wave: 1 at moment 0, 0 at 6, -1 at 12, 0 at 18, then back up to 1.
    const double swing = std::abs(4.0 * moment / kWigglePeriod - 2) - 1;
    wiggles[moment] = {
        static_cast<float>(type.size.wiggle * swing), static_cast<float>(type.speed.wiggle * swing),
        Heading::of(type.direction.wiggle * swing), Heading::of(type.orientation.wiggle * swing)};
  }
}

inline void Particles::Kind::age(Particle& particle) const {
  particle.swing = particle.swing + 1 == kWigglePeriod ? 0 : particle.swing + 1;
  particle.size += growth;
  if (turns) {
    particle.heading = particle.heading.turnedBy(turn);
    particle.orientation = particle.orientation.turnedBy(spin);
  }

  // Slowing down stops at rest instead of reversing. The wiggle is added later, so it can still
  // carry a particle backward.
  float speed = std::max(0.0F, particle.speed + acceleration);
  Heading heading = particle.heading;
  if (falls) {
    // Gravity works on the velocity, which is then split into speed and heading again: speed 3 to
    // the right with a pull of (0, 4) becomes speed 5 along (0.6, 0.8).
    const float vx = heading.x * speed + pull.x;
    const float vy = heading.y * speed + pull.y;
    speed = std::sqrt(vx * vx + vy * vy);
    // At a standstill the old heading is kept, since dividing by 0 would spoil it for good.
    if (speed > 0) particle.heading = heading = {vx / speed, vy / speed};
  }
  particle.speed = speed;

  const Wiggle& wiggle = wiggles[particle.swing];
  const Heading way = heading.turnedBy(wiggle.direction);
  particle.x += way.x * (speed + wiggle.speed);
  particle.y += way.y * (speed + wiggle.speed);
}

inline int Particles::Kind::frameOf(const Particle& particle) const {
  using enum ParticleType::Frames;
  const int frames = type.picture->frames;
  if (frames == 1 || type.frames == First) return 0;
  // A particle is dropped when its age reaches its life, so this stays below the number of frames:
  // age 9 of 10 with 4 frames gives 36 / 10 = 3.
  if (type.frames == Stretched) return particle.age * frames / particle.life;
  return (type.frames == Animated ? particle.age : particle.frame) % frames;
}

[[gnu::always_inline]] inline void Particles::Kind::draw(const Particle& particle, Quad::Corner view,
                                                         DrawList& list) const {
  constexpr auto kHalfWidth = static_cast<float>(kScreenWidth / 2);
  constexpr auto kHalfHeight = static_cast<float>(kScreenHeight / 2);
  const Wiggle& wiggle = wiggles[particle.swing];
  const float size = particle.size + wiggle.size;
  const float x = particle.x - view.x;
  const float y = particle.y - view.y;
  // How far the centre lies beyond the screen, 0 when on it. At x = -30 this is |-30 - 360| - 360
  // = 30, so a particle reaching 20 pixels is skipped however it is turned.
  const float offScreenBy =
      std::max({std::abs(x - kHalfWidth) - kHalfWidth, std::abs(y - kHalfHeight) - kHalfHeight, 0.0F});
  // This also drops particles whose size has shrunk to 0 or below.
  if (reach * size <= offScreenBy) return;

  const float lived = static_cast<float>(particle.age) * particle.lifePerStep;
  // The comparison serves as the index: 0 for the first half of life, 1 for the second.
  const Fade& fade = fades[lived >= 0.5F];
  std::array<int, 4> colour{};
  for (std::size_t i = 0; i < 4; ++i) colour[i] = static_cast<int>(fade.start[i] + fade.slope[i] * lived);
  if (colour[3] == 0) return;

  // Turning by the default heading changes nothing, so both cases take the same path.
  Heading across = particle.orientation.turnedBy(type.relative ? particle.heading : Heading{});
  if (swivels) across = across.turnedBy(wiggle.orientation);
  const float along = across.x * size;
  const float aside = across.y * size;
  const std::array centre{x, y, x, y, x, y, x, y};
  std::array<float, 8> placed{};
  // Rotates, scales and places all four corners. With size 1 and orientation (0, -1), the corner
  // (10, 5) lands at (5, -10) from the centre.
  for (std::size_t i = 0; i < 8; ++i) placed[i] = centre[i] + corners[i] * along + turnedCorners[i] * aside;

  // Added only after the early returns, as a quad in the list is part of the frame.
  Quad& quad = list.emplace_back();
  static_assert(sizeof quad.corners == sizeof placed);
  std::memcpy(quad.corners.data(), placed.data(), sizeof placed);
  quad.tint = {static_cast<std::uint8_t>(colour[0]), static_cast<std::uint8_t>(colour[1]),
               static_cast<std::uint8_t>(colour[2])};
  quad.alpha = static_cast<std::uint8_t>(colour[3]);
  quad.image = static_cast<ImageIndex>(type.picture->firstImage + frameOf(particle));
  quad.additive = type.additive;
}

Particles::Particles(std::uint64_t seed) : generator(seed) {}
// Layer and Kind are complete only in this file, and destroying their containers needs them
// complete.
Particles::~Particles() = default;

ParticleId Particles::build(const ParticleType& type) {
  kinds.emplace_back(type);
  return static_cast<ParticleId>(kinds.size() - 1);
}

const ParticleType& Particles::type(ParticleId id) const {
  assert(holds(id));
  return kinds[static_cast<std::size_t>(id)].type;
}

// Living particles hold just the index, so they follow the new type from their next ageing or
// drawing on. What they took at birth, such as life and speed, stays.
void Particles::redefine(ParticleId id, const ParticleType& type) {
  assert(holds(id));
  kinds[static_cast<std::size_t>(id)] = Kind(type);
}

bool Particles::holds(ParticleId id) const {
  const auto index = static_cast<std::size_t>(id);
  // None is negative and turns into a huge index, so the size test rejects it before the lookup.
  return index < kinds.size() && kinds[index].held;
}

// Later spawns of this id do nothing, also where another type names it as a child. Releasing it
// twice is harmless.
void Particles::release(ParticleId id) {
  if (!holds(id)) return;
  kinds[static_cast<std::size_t>(id)].held = false;
  clear(id);
}

void Particles::clear(ParticleId id) {
  for (Layer& layer : layers) {
    std::erase_if(layer.live,
                  [id](const Particle& particle) { return particle.kind == static_cast<int>(id); });
  }
}

LayerId Particles::addLayer(int layerDepth) {
  const auto id = static_cast<LayerId>(layers.size());
  layers.push_back({layerDepth, {}});
  drawOrder.push_back(id);
  // Greater depths come first, to be drawn underneath, and equal depths keep the order of
  // creation: depths 10, 5, 10 give layers 0, 2, 1. The layer must already be stored, because the
  // sort looks up its depth.
  std::ranges::stable_sort(drawOrder, std::greater{}, [this](LayerId layer) { return depth(layer); });
  return id;
}

int Particles::depth(LayerId layer) const { return layers[static_cast<std::size_t>(layer)].depth; }

void Particles::emit(LayerId layerId, ParticleId id, Vec2 at, int count) {
  Layer& layer = layers[static_cast<std::size_t>(layerId)];
  const std::size_t first = layer.live.size();
  spawn(layer, id, at, count);
  // Once the layers have advanced, newcomers are aged at once to keep pace with the rest. Only
  // those from first onward are touched.
  if (advanced) advance(layer, first);
}

void Particles::spawn(Layer& layer, ParticleId id, Vec2 at, int count) {
  if (!holds(id)) return;
  const ParticleType& type = kinds[static_cast<std::size_t>(id)].type;
  const auto pick = [this](const Varying& range) {
    // A fixed value uses up no random number.
    return range.min == range.max ? range.min : generator.real(range.min, range.max);
  };
  for (int i = 0; i < count; ++i) {
    // One draw serves both frame and swing, from separate bits. The random starting swing keeps
    // particles born together from wiggling in unison. The order of draws decides what a given
    // seed produces.
    const std::uint64_t chance = generator.bits();
    const int life =
        type.life.min == type.life.max ? type.life.min : generator.whole(type.life.min, type.life.max);
    layer.live.push_back({
        .x = static_cast<float>(at.x),
        .y = static_cast<float>(at.y),
        .heading = Heading::of(pick(type.direction)),
        .orientation = Heading::of(pick(type.orientation)),
        .speed = static_cast<float>(pick(type.speed)),
        .size = static_cast<float>(pick(type.size)),
        .lifePerStep = 1 / static_cast<float>(life),
        .kind = static_cast<int>(id),
        .age = 0,
        .life = life,
        .frame = static_cast<std::uint16_t>(chance),
        .swing = static_cast<std::uint16_t>((chance >> 16) % kWigglePeriod),
    });
  }
}

void Particles::advance() {
  for (Layer& layer : layers) advance(layer, 0);
  advanced = true;
}

// Works in rounds: each ages the particles from first on, then appends their children, which form
// the next round. It ends when a round brings no births.
void Particles::advance(Layer& layer, std::size_t first) {
  // Children join the end of the layer, and are aged in the next round.
  while (first < layer.live.size()) {
    Particle* kept = layer.live.data() + first;
    for (const Particle& before : std::span(layer.live).subspan(first)) {
      // Survivors slide down over the dead, in order: if B of A, B, C dies, C is written to B's
      // place and the layer shrinks to two.
      Particle& particle = *kept = before;
      const Kind& kind = kinds[static_cast<std::size_t>(particle.kind)];
      const bool lives = ++particle.age < particle.life;
      // The dying make their last move too, so a death child appears where its parent ended.
      kind.age(particle);
      kept += lives;
      if (!kind.hasChild) continue;
      const ParticleType::Child& child = lives ? kind.type.stepChild : kind.type.deathChild;
      // Children wait in a list, because adding to the layer here could move the storage under
      // this loop.
      if (child.type != ParticleId::None) births.push_back({child, {particle.x, particle.y}});
    }
    first = static_cast<std::size_t>(kept - layer.live.data());
    layer.live.resize(first);
    for (const auto& [child, at] : births) spawn(layer, child.type, at, child.count);
    births.clear();
  }
}

void Particles::draw(LayerId layer, Vec2 view, DrawList& list) const {
  const Quad::Corner corner{static_cast<float>(view.x), static_cast<float>(view.y)};
  for (const Particle& particle : layers[static_cast<std::size_t>(layer)].live) {
    kinds[static_cast<std::size_t>(particle.kind)].draw(particle, corner, list);
  }
}

int Particles::count() const {
  std::size_t total = 0;
  for (const Layer& layer : layers) total += layer.live.size();
  return static_cast<int>(total);
}

// Builds the whole list of positions just to take its size, so it costs more than the total count.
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
