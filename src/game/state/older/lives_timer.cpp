/*
 * Catches up the countdown of an `LController` from the settings at game start, then runs its own
 * from an alarm that sets itself again, saving on each tick.
 */
#include "game/state/older/lives_timer.h"

#include "game/state/settings_file.h"

namespace pb {
namespace {

constexpr std::string_view kSection = "Lifes";

void addLife(int& lives) { lives = std::min(lives + 1, kMostLives); }

}  // namespace

void LControllerOLD::create() {
  persistent = true;
  Time1 = world().services().device.now();
  tickTimer.set(20);
}

void LControllerOLD::gameStart() {
  LController* holder = find<LController>();
  if (controller().LifeTest || !holder) return;
  holder->read(controller().settingsFile(), kSection, Time1);
  if (holder->spendUntil(Time1)) addLife(holder->Lifes);
}

void LControllerOLD::roomStart() {
  if (inRoom(Room::Level_Choose)) tickTimer.set(15);
}

void LControllerOLD::tick() {
  const double now = world().services().device.now();
  // With full lives no time is spent, but `Time1` still moves on, so that time is not charged
  // later.
  const bool caughtUp = Lifes < kMostLives && spendUntil(now);
  Time1 = now;
  write(controller().settingsFile(), kSection);
  controller().settingsFile().setNumber(kSection, "V4", Lifes);
  // A catch-up that paid skips `rollOver`, so a tick adds one life at most.
  if (caughtUp || rollOver()) addLife(Lifes);
  if (Lifes >= kMostLives) restart();
  tickTimer.set((inRoom(Room::Play) ? 20 : 1) * world().stepsPerSecond());
}

}  // namespace pb
