/*
 * Measures the game while a bot plays it up to a given level. The play loop is shared, and its
 * callers hand in how one step is run: measurePlay times the steps, and measureWindow also shows
 * some frames offscreen and notes what they cost. Start-up is measured apart, by launching this
 * same executable several times and waiting for its first byte of output.
 */
#include <cstdio>
#include <iostream>

#include <sys/resource.h>
#include <unistd.h>

#include "bench/measures.h"
#include "bench/timing.h"
#include "game/rooms/game.h"
#include "game/state/controller.h"
#include "platform/openal_audio.h"
#include "platform/window.h"
#include "soak/bot.h"
#include "sounds.h"

namespace pb::bench {
namespace {

constexpr double kMegabyte = 1 << 20;
/// Drawing every frame of a long play in software would take many minutes.
constexpr int kStepsBetweenShownFrames = 40;

/// Lets the bot play; `step` must run one step of the game.
template <class Step>
void play(int toLevel, Step step) {
  using Move = soak::Bot::Move;
  // Game and bot are made anew from the same arguments on each call, because measurePlay needs two
  // plays that run alike.
  drive::HeadlessGame game({}, startGame);
  soak::Bot bot(1);
  while (controllerOf(game.world()).lv_passed < toLevel) {
    const Move move = bot.nextMove(game);
    if (move.kind == Move::Kind::WatchAd) game.ad().watch(AdBreak::kSeconds);
    if (move.kind == Move::Kind::Tap) {
      game.input({InputEvent::Kind::Press, move.at});
      game.input({InputEvent::Kind::Release, move.at});
    }
    const int steps = move.kind == Move::Kind::Pause ? Move::kPauseSteps : 2;
    // No step is run while an ad is showing. The loop ends early instead, and the bot is asked for
    // its next move.
    for (int i = 0; i < steps && !game.ad().showing(); ++i) step(game);
    (void)game.takeReports();
  }
}

}  // namespace

PlayFigures measurePlay(int toLevel) {
  PlayFigures figures;
  std::vector<double> times;
  play(toLevel, [&](drive::HeadlessGame& game) {
    // The frame is fetched inside the timed part, so building the draw list counts, but it is
    // copied outside, so the copy does not.
    const DrawList* frame = nullptr;
    times.push_back(millisecondsOf([&] {
      game.step();
      frame = &game.frame();
    }));
    // Among frames of equal size the first one stays, together with the time of its own step.
    if (frame->size() <= figures.busiestFrame.size()) return;
    figures.busiestFrame = *frame;
    figures.busiestStepMs = times.back();
  });
  figures.stepP999Ms = quantile(times, 0.999);

  double totalMs = 0;
  // A second play, timed without asking for frames, gives the speed of the bare steps. The
  // division below takes its step count from the first play, so both must run the same number:
  // 60,000 steps in 1,500 ms make 40,000 per second.
  play(toLevel, [&](drive::HeadlessGame& game) { totalMs += millisecondsOf([&] { game.step(); }); });
  figures.stepsPerSecond = static_cast<double>(times.size()) / totalMs * 1000;
  return figures;
}

WindowFigures measureWindow(int toLevel) {
  DesktopWindow window(SdlVideo::Output::Offscreen, assetFolder());
  // Nothing here calls it, but having it open makes its memory part of the peak read below.
  const OpenAlAudio audio(assetFolder() / "sounds", allSounds(), OpenAlAudio::Output::Loopback);
  WindowFigures figures;
  play(toLevel, [&](drive::HeadlessGame& game) {
    game.step();
    if (game.world().stepCount() % kStepsBetweenShownFrames != 0) return;
    // Reading the frame back makes the driver really draw it.
    (void)window.capture(game.frame());
    const Renderer::Cost& cost = window.lastFrameCost();
    figures.mostDrawCalls = std::max(figures.mostDrawCalls, cost.drawCalls);
    figures.textureMb = std::max(figures.textureMb, static_cast<double>(cost.textureBytes) / kMegabyte);
  });
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this peak in kilobytes. It covers the life of the process so far, so work done
  // before this function would count too.
  figures.residentMb = static_cast<double>(usage.ru_maxrss) / 1024;
  return figures;
}

void showFirstFrame() {
  DesktopWindow window(SdlVideo::Output::Offscreen, assetFolder());
  const OpenAlAudio audio(assetFolder() / "sounds", allSounds(), OpenAlAudio::Output::Loopback);
  drive::HeadlessGame game({}, startGame);
  (void)window.capture(game.frame());
  // The flush matters: into a pipe the text would otherwise sit in the buffer, and the parent
  // would go on waiting.
  std::cout << "shown" << std::endl;
}

double startupMs(const char* argument) {
  // The process id is spelled out because /proc/self would mean the shell that popen starts. With
  // exec the program then takes that shell's place.
  const std::string command = "exec /proc/" + std::to_string(getpid()) + "/exe " + argument;
  std::vector<double> times;
  for (int launch = 0; launch < 5; ++launch) {
    std::FILE* child = nullptr;
    times.push_back(millisecondsOf([&] {
      child = popen(command.c_str(), "r");
      // One byte is enough to stop the clock, so shutting down is not counted. End of file means
      // that the child ended without showing a frame.
      if (!child || std::fgetc(child) == EOF) throw std::runtime_error("the game did not show a frame");
    }));
    // Waits for the child to exit, so that one launch does not slow down the next.
    pclose(child);
  }
  // The median of five is the third fastest, so one slow first launch does not sway it.
  return quantile(times, 0.5);
}

}  // namespace pb::bench
