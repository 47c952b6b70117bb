/*
 * Drives the world by the wall clock and shares the window between game, ad and prompt. Each round
 * of `run` takes in events, settles whether to pause, passes on the input, takes the steps that
 * are due, draws and sleeps. Events go through `handle` to `route`, which decides whether the game
 * hears of them, and `pending` holds them until the next round. `askNumber` runs a loop of its own
 * and shares `handle`, so closing the window ends both.
 */
#include "platform/game_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/input_mapping.h"
#include "platform/overlays.h"
#include "platform/step_clock.h"
#include "runtime/world.h"

namespace pb {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

}  // namespace

void GameLoop::run(World& world) {
  StepClock steps;
  Clock::time_point last = Clock::now();
  while (!closed) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    setPaused(minimised || ad.showing());
    if (minimised && !closed) {
      // Given null, this leaves the event in the queue for the next round to poll. The clock then
      // restarts, so the time spent minimised counts for neither the ad nor the steps.
      SDL_WaitEvent(nullptr);
      last = Clock::now();
      continue;
    }

    for (const InputEvent& input : pending) world.input(input);
    pending.clear();
    const Clock::time_point now = Clock::now();
    const Seconds elapsed = now - std::exchange(last, now);
    // A long stall counts only up to the cap, so it cannot use up an ad unseen.
    ad.watch(std::min(elapsed.count(), StepClock::kLongestCatchUp));
    // A step may itself start an ad, so that is checked before each one and the remaining steps
    // are dropped.
    for (int due = steps.stepsAfter(elapsed.count(), world.stepsPerSecond()); due > 0 && !ad.showing();
         --due) {
      world.step();
    }

    world.draw(frame);
    if (ad.showing()) drawAdCard(frame, ad);
    window.show(frame);
    // Counted from `now`, taken before the steps and the drawing, so their time comes off the
    // sleep.
    std::this_thread::sleep_until(now + Seconds(steps.secondsToNextStep()));
  }
}

std::optional<int> GameLoop::askNumber(std::string_view caption) {
  NumberPrompt prompt(caption);
  // The key that opened the prompt must not be typed into it.
  SDL_FlushEvent(SDL_TEXTINPUT);
  setPaused(true);
  while (!closed) {
    // A fresh copy each time, so earlier states of the prompt do not pile up on the frame.
    DrawList prompted = frame;
    prompt.draw(prompted);
    window.show(prompted);

    SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_TEXTINPUT) {
        for (const char character : std::string_view(event.text.text)) prompt.type(character);
      } else if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return prompt.number();
        if (key == SDLK_ESCAPE) return std::nullopt;
        if (key == SDLK_BACKSPACE) prompt.erase();
      } else if (event.type != SDL_MOUSEBUTTONDOWN) {
        // Mouse presses are left out, so the game under the prompt does not get them; `route` then
        // drops their releases as well.
        handle(event);
      }
    }
  }
  return std::nullopt;
}

void GameLoop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    closed = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    handleWindowEvent(event.window);
  } else if (event.type == SDL_RENDER_DEVICE_RESET) {
    window.reloadTextures();
  } else if (const std::optional<InputEvent> input = mapInput(event, Letterbox(window.size()), profile)) {
    route(*input);
  }
}

void GameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised = false;
      break;
    default:
      break;
  }
}

void GameLoop::route(const InputEvent& input) {
  using Kind = InputEvent::Kind;
  if (input.kind == Kind::Release) {
    // The game hears of a release exactly when it heard of the press, even if an ad has come or gone since.
    if (std::exchange(fingerDown, false)) pending.push_back(input);
  } else if (ad.showing()) {
    // Neither this press nor its release reaches the game, since `fingerDown` stays as it was.
    if (input.kind == Kind::Press && kAdCloseButton.contains(input.position)) ad.skip();
  } else {
    if (input.kind == Kind::Press) fingerDown = true;
    pending.push_back(input);
  }
}

void GameLoop::setPaused(bool now) {
  // The listener hears only of changes, though `run` calls this every round.
  if (std::exchange(paused, now) != now) onPause(now);
}

}  // namespace pb
