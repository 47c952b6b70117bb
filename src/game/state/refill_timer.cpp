/*
 * Pays the player gold when a countdown runs out. `resume` charges the time since the saved
 * moment, `retest` decides whether the player is short of gold, and `tick` spends time only while
 * they are, saving and setting its alarm again.
 */
#include "game/state/refill_timer.h"

#include "game/state/gold.h"
#include "game/state/links.h"

namespace pb {
namespace {

constexpr std::string_view kSection = "GoldCounter";
constexpr int kSecondsBetweenQuietTicks = 20;

}  // namespace

void GoldCounter::create() {
  persistent = true;
  visible = false;
}

void GoldCounter::resume() {
  const double now = world().services().device.now();
  read(controller().settingsFile(), kSection, now);
  // This catch-up pays whether or not the player is short.
  if (spendUntil(now)) refill();
  tickTimer.set(20);
}

void GoldCounter::retest() {
  NotEnoughGold = !controller().Money.covers({controller().BasicLevelCost});
  if (NotEnoughGold && inRoom(Room::Level_Choose)) tickTimer.set(15);
  if (!NotEnoughGold) restart();
}

void GoldCounter::writeSection() const { write(controller().settingsFile(), kSection); }

void GoldCounter::tick() {
  const double now = world().services().device.now();
  const bool caughtUp = NotEnoughGold && spendUntil(now);
  // Moves on even when the player is not short, so that this time is not charged once they are.
  Time1 = now;
  writeSection();
  if (caughtUp || rollOver()) refill();
  if (!NotEnoughGold) restart();

  const int seconds = links::notEnoughGoldWindowIsOpen(world()) ? 1 : kSecondsBetweenQuietTicks;
  tickTimer.set(seconds * world().stepsPerSecond());
}

void GoldCounter::refill() {
  scr_addMoney(world(), Controller::GoldCounterMoney);
  // Cleared here, this makes `tick` restart the countdown just after.
  NotEnoughGold = false;
  links::endGoldCountdownWindows(world());
  links::refreshGoldOnScreen(world());
  Saving(world());
}

void GoldCounter::keyPress(char key) {
  if (!controller().TestMode) return;
  if (key == 'O') --RM;
  if (key == 'P') --RS;
}

}  // namespace pb
