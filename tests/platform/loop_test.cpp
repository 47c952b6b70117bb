/*
 * Checks how frame times become game steps, how SDL events become game input, and how the game
 * loop pauses. The first two are tried directly, with numbers worked out for a given refresh rate
 * or window size. The loop tests run a real loop over an offscreen window and a headless game.
 * They post an opening event, answer each callback with further events, and post SDL_QUIT to end
 * the run. What was heard, in order, is the result.
 */
#include <thread>

#include <gmock/gmock.h>

#include "drive/headless_game.h"
#include "platform/game_loop.h"
#include "platform/input_mapping.h"
#include "platform/overlays.h"
#include "platform/step_clock.h"

namespace pb {
namespace {

// SDL mouse positions are whole pixels, hence the rounding.
SDL_Event button(Uint32 type, Vec2 at, Uint8 which = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = which, .x = roundToInt(at.x), .y = roundToInt(at.y)}};
}
SDL_Event key(SDL_Keycode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; }
SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

void post(std::initializer_list<SDL_Event> events) {
  // Copies each event because a list's elements are const and SDL_PushEvent takes a mutable
  // pointer. SDL keeps its own copy in the queue.
  for (SDL_Event event : events) SDL_PushEvent(&event);
}

TEST(StepClock, GivesSixtyStepsASecondAtAnyRefreshRate) {
  for (const int refreshRate : {24, 59, 60, 144}) {
    StepClock clock;
    int steps = 0;
    // Ten seconds of frames. At 24 a second each frame is worth 2.5 steps, so the clock has to
    // carry the half over; the tolerance of 1 allows for a remainder at the end.
    for (int frame = 0; frame < 10 * refreshRate; ++frame) steps += clock.stepsAfter(1.0 / refreshRate, 60);
    EXPECT_NEAR(steps, 600, 1) << refreshRate;
    // An hour would be 216,000 steps, but one call gives six at most here.
    EXPECT_EQ(clock.stepsAfter(3600, 60), 6) << "a stall is not made up";
    // The extra nanosecond keeps rounding from leaving the wait just short of the step.
    EXPECT_EQ(clock.stepsAfter(clock.secondsToNextStep() + 1e-9, 60), 1);
  }
}

TEST(InputMapping, ThePointerFollowsTheLetterboxAndPhonesHaveNoKeys) {
  const Letterbox wide({1000, 640});
  const auto onPhone = [&](const SDL_Event& event) { return mapInput(event, wide, Profile::Android); };
  // The picture is drawn at half size, 360 pixels wide, between bars of (1000 - 360) / 2 = 320. So
  // x = (330 - 320) * 2 = 20 and y = 600 * 2 = 1200.
  EXPECT_EQ(onPhone(button(SDL_MOUSEBUTTONDOWN, {330, 600})).value().position, (Vec2{20, 1200}));
  EXPECT_FALSE(onPhone(button(SDL_MOUSEBUTTONDOWN, {319, 600}))) << "on the black bar";
  // A release counts even on the bar, so a press that slid off the picture can still end.
  EXPECT_TRUE(onPhone(button(SDL_MOUSEBUTTONUP, {319, 600})));
  // In a tall window the bars lie above and below: (1000 - 640) / 2 = 180, so y = 180 is the top
  // of the picture.
  EXPECT_EQ(Letterbox({360, 1000}).toLogical({180, 180}), (Vec2{360, 0}));

  // Lies within the picture, so a phone refuses it for its button and not for its place.
  const SDL_Event rightPress = button(SDL_MOUSEBUTTONDOWN, {500, 5}, SDL_BUTTON_RIGHT);
  EXPECT_FALSE(onPhone(rightPress));
  EXPECT_FALSE(onPhone(key(SDLK_g)));
  EXPECT_EQ(mapInput(rightPress, wide, Profile::Desktop).value().kind, InputEvent::Kind::RightPress);
  EXPECT_EQ(mapInput(key(SDLK_g), wide, Profile::Desktop).value().key, 'G');
}

// Passes touches on to the test. Both functions must be set before an event arrives, since calling
// an empty std::function throws.
class Toucher final : public Instance {
 public:
  std::function<void()> onPress;
  std::function<void()> onRelease;

 private:
  void pressAnywhere() override { onPress(); }
  void releaseAnywhere() override { onRelease(); }
};

/// The loop on SDL's real event queue. Each test posts the next events in answer to what it hears.
class Loop : public testing::Test {
 protected:
  DesktopWindow window{SdlVideo::Output::Offscreen, assetFolder()};
  drive::HeadlessGame game{{}, [](World&) {}};
  std::function<void(bool)> onPause;
  // Calls onPause through this, so a test may set it after the loop is built. The window and the
  // game must be declared above the loop, which is built from them.
  GameLoop loop{window, game.ad(), Profile::Desktop, [this](bool paused) { onPause(paused); }};
  std::vector<std::string> heard;
};

TEST_F(Loop, AnAdHoldsTheGameAndKeepsItsOwnTouches) {
  auto& toucher = game.world().create<Toucher>();
  std::int64_t stepOfAd = 0;
  toucher.onPress = [&] {
    heard.emplace_back("press");
    stepOfAd = game.world().stepCount();
    game.ad().loadVideo("");
    game.ad().showVideo();
  };
  toucher.onRelease = [&] {
    heard.emplace_back("release");
    post({{.type = SDL_QUIT}});
  };
  onPause = [&](bool paused) {
    heard.emplace_back(paused ? "pause" : "resume");
    // Holds at the pause and at the resume alike: no step may run from the press that opened the
    // ad until it is closed.
    EXPECT_EQ(game.world().stepCount(), stepOfAd);
    if (!paused) return;
    // First comes the release of the press that opened the ad, then a click beside the close
    // button, then one on it. The game hears one release in all, and only after the resume.
    post({button(SDL_MOUSEBUTTONUP, {9, 9}), button(SDL_MOUSEBUTTONDOWN, {9, 9}),
          button(SDL_MOUSEBUTTONUP, {9, 9}), button(SDL_MOUSEBUTTONDOWN, kAdCloseButton.centre()),
          button(SDL_MOUSEBUTTONUP, kAdCloseButton.centre())});
  };
  post({button(SDL_MOUSEBUTTONDOWN, {9, 9})});
  loop.run(game.world());
  EXPECT_THAT(heard, testing::ElementsAre("press", "pause", "resume", "release"));
}

TEST_F(Loop, AMinimisedGameStandsStill) {
  // Lives outside the callback because a jthread joins when destroyed: inside, it would hold up
  // the loop until the delay was over.
  std::jthread user;
  onPause = [&](bool paused) {
    heard.push_back((paused ? "pause at " : "resume at ") + std::to_string(game.world().stepCount()));
    if (!paused) return;
    user = std::jthread([] {
      // Over three steps' time at sixty a second, so a game that kept running would resume at a
      // later step than 0.
      SDL_Delay(60);
      post({windowEvent(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});
    });
  };
  post({windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
  loop.run(game.world());
  EXPECT_THAT(heard, testing::ElementsAre("pause at 0", "resume at 0"));
}

}  // namespace
}  // namespace pb
