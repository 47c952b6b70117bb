/*
 * Works out three ratios: the game's particles against a plain loop over as many dots, a crowd of
 * 3000 against one of 300, and a drawn frame against its recorded batches sent straight to SDL.
 * The scenes are built before any clock runs. Two closures then go to ratioSideBySide, which
 * alternates between them and divides their medians, so 1 means that both cost the same.
 */
#include "bench/measures.h"
#include "bench/timing.h"
#include "drive/headless_game.h"
#include "game/effects/actor.h"
#include "game/rooms/game.h"
#include "platform/renderer.h"

namespace pb::bench {
namespace {

constexpr int kParticles = 20'000;

/// Keeps the compiler from dropping work whose result nobody reads.
void keep(const void* result) { asm volatile("" : : "r"(result) : "memory"); }

/// What a busy volley is made of: drops, shines, rings, clouds, crumbs and stars, of every colour.
std::vector<ParticleId> mixedTypes(const ParticleCatalogue& fx) {
  std::vector<ParticleId> types{fx.honeyBubbleP, fx.chocoDropP2, fx.starRewardP2};
  for (const auto& family : {fx.drops(), fx.shines(), fx.circles(), fx.colorClouds()}) {
    types.insert(types.end(), family.begin(), family.end());
  }
  return types;
}

/// The least that moving and drawing a turning particle can be.
class BareParticles {
 public:
  explicit BareParticles(Random& random) {
    const auto any = [&](double limit) { return static_cast<float>(random.real(limit)); };
    // The values follow the order of Dot's fields: place, velocity, angle, spin and size.
    for (Dot& dot : dots) dot = {any(720), any(1280), any(4), any(4), any(6), any(0.1), any(30)};
  }

  void advanceAndDraw() {
    for (std::size_t i = 0; i < dots.size(); ++i) {
      Dot& dot = dots[i];
      dot.x += dot.vx;
      dot.y += dot.vy;
      dot.angle += dot.spin;
      // `size` is half a side. Turning the corner (-size, -size) by the angle gives (-c + s, -s -
      // c), and the other three differ just in their signs, so one cosine and one sine serve the
      // whole quad.
      const float c = std::cos(dot.angle) * dot.size;
      const float s = std::sin(dot.angle) * dot.size;
      quads[i].corners = {{{dot.x - c + s, dot.y - s - c},
                           {dot.x + c + s, dot.y + s - c},
                           {dot.x + c - s, dot.y + s + c},
                           {dot.x - c - s, dot.y - s + c}}};
    }
    keep(quads.data());
  }

 private:
  struct Dot {
    float x, y, vx, vy, angle, spin, size;
  };
  // Both lists get their full length here, so the timed loop has nothing to allocate.
  std::vector<Dot> dots{kParticles};
  DrawList quads{kParticles};
};

/// Moves, draws itself, and leaves a trail by an alarm, as a shot does.
class Wanderer final : public Actor {
  void create() override {
    sprite = world().particles().type(fx().RedP).picture;
    // A random first delay spreads the trails over the steps; with a fixed one the whole crowd
    // would emit in the same step.
    trailTimer.set(random().whole(1, 4));
  }
  void step() override { moveTowards(random().pointIn(kScreen), 3); }
  void leaveTrail() {
    emit(Layer::PlaySystemQ, fx().redShineP, position());
    trailTimer.set(4);
  }

  Alarm trailTimer{*this, 0, &Wanderer::leaveTrail};
};

/// The game's first room, which it never leaves, with that many wanderers.
class Crowd {
 public:
  explicit Crowd(int wanderers) {
    World& world = game.world();
    for (Instance& instance : world.everyone()) {
      if (instance.type().name == "tazzoLoading") instance.destroy();
    }
    for (int i = 0; i < wanderers; ++i) world.create<Wanderer>(world.random().pointIn(kScreen));
    // These steps are not timed. They let trails build up, so that the first sample already sees a
    // crowd at work.
    for (int i = 0; i < 60; ++i) game.step();
  }
  double frameMs() {
    return millisecondsOf([&] {
      // Four steps match the trail's interval of 4, so a sample takes in a whole round of trails
      // instead of a lucky or unlucky part of it.
      for (int i = 0; i < 4; ++i) {
        game.step();
        keep(game.frame().data());
      }
    });
  }

 private:
  drive::HeadlessGame game{{}, startGame};
};

/// One batch of vertices, as SDL takes it.
struct Batch {
  SDL_Texture* texture = nullptr;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace

double particlesAgainstBareLoop() {
  drive::HeadlessGame game({}, startGame);
  World& world = game.world();
  Particles& particles = world.particles();
  const std::vector<ParticleId> types = mixedTypes(fxOf(world));
  // A layer of its own, so that the timed draw call covers these particles alone.
  const LayerId layer = particles.addLayer(0);
  BareParticles bare(world.random());
  DrawList quads;

  const auto ours = [&] {
    // In bursts of a few, as the game emits them.
    for (int missing = kParticles - particles.count(); missing > 0; missing -= 4) {
      // Refilling happens before the clock starts. With 19,990 particles alive 10 are missing, and
      // three bursts of 4 bring the count to 20,002.
      const ParticleId type = types[world.random().whole(0, static_cast<int>(types.size()) - 1)];
      particles.emit(layer, type, world.random().pointIn(kScreen), 4);
    }
    return millisecondsOf([&] {
      particles.advance();
      quads.clear();
      particles.draw(layer, {}, quads);
    });
  };
  return ratioSideBySide(200, ours, [&] { return millisecondsOf([&] { bare.advanceAndDraw(); }); });
}

double costOfTenTimesAsMuch() {
  Crowd large(3000);
  Crowd small(300);
  // With ten times as many wanderers, a result near 10 means that the cost grows in line with
  // their number, and a clearly higher one that it grows faster.
  return ratioSideBySide(
      100, [&] { return large.frameMs(); }, [&] { return small.frameMs(); });
}

double frameAgainstBareSubmit(const PlayFigures& play) {
  // The order of these four matters: each needs the one before it, and they are destroyed in
  // reverse.
  const SdlVideo video(SdlVideo::Output::Offscreen);
  const auto window = own(SDL_CreateWindow("", 0, 0, kScreenWidth, kScreenHeight, 0), "cannot open a window");
  const auto target = own(SDL_CreateRenderer(window.get(), -1, 0), "cannot draw in the window");
  Renderer renderer(*target, assetFolder() / "pictures.pack");

  std::vector<Batch> batches;
  renderer.onBatch = [&](SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                         std::span<const int> indices) {
    // The spans do not own their data, so vertices and indices are copied for use after the draw.
    // The texture is merely borrowed, and `renderer` has to stay alive for it.
    batches.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
  };
  renderer.draw(play.busiestFrame);
  // The hook comes off again so that the timed draws do not pay for the copying.
  renderer.onBatch = nullptr;

  // Reading a pixel back waits until the driver has drawn everything.
  const auto finish = [&] {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(target.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  };
  const auto ours = [&] {
    // The step's time was taken once, during play, and is added as a constant. A step of 0.4 ms
    // and a draw of 2.0 ms against a bare 2.2 ms give 2.4 / 2.2, about 1.09.
    return play.busiestStepMs + millisecondsOf([&] {
             renderer.draw(play.busiestFrame);
             finish();
           });
  };
  const auto bare = [&] {
    return millisecondsOf([&] {
      SDL_RenderClear(target.get());
      for (const auto& [texture, vertices, indices] : batches) {
        SDL_RenderGeometry(target.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
      }
      // Both sides end with the same wait, so neither gets away with work that is still queued.
      finish();
    });
  };
  return ratioSideBySide(40, ours, bare);
}

}  // namespace pb::bench
