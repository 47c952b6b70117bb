#include "game/state/countdown.h"

#include "game/state/settings_file.h"

namespace pb {
namespace {

/// A catch-up may end inside the minute after the last; the next tick then finishes the countdown.
constexpr int kOverdueMinute = -1;
constexpr double kLatestTime = 1e12;

}  // namespace

void Countdown::read(SettingsFile& file, std::string_view section, double now) {
  Time1 = file.number(section, "V1", std::floor(now), -kLatestTime, kLatestTime);
  RM = roundToInt(file.number(section, "V2", kFullMinutes, kOverdueMinute, kFullMinutes));
  RS = roundToInt(file.number(section, "V3", kFullSeconds, 0, kFullSeconds));
}

void Countdown::write(SettingsFile& file, std::string_view section) const {
  file.setNumber(section, "V1", Time1);
  // The test keys can push both below what the file may hold.
  file.setNumber(section, "V2", std::max(RM, kOverdueMinute));
  file.setNumber(section, "V3", std::max(RS, 0));
}

bool Countdown::spendUntil(double now) {
  // A clock that was set back spends no time.
  const double dif = std::max(0.0, roundHalfAway(now - Time1));
  Time1 = now;
  if (dif <= RS) {
    RS -= static_cast<int>(dif);
    return false;
  }
  act = false;
  return scr_lifeLight(dif);
}

/// Spends the rest of the current minute, then goes on in whole ones.
bool Countdown::scr_lifeLight(double dif) {
  dif -= RS;
  RS = kFullSeconds;
  --RM;
  return scr_lifeHeavy(dif);
}

bool Countdown::scr_lifeHeavy(double dif) {
  while (dif > RS) {
    dif -= RS;
    if (--RM < 0) {
      restart();
      return true;
    }
  }
  RS -= static_cast<int>(dif);
  act = true;
  return false;
}

bool Countdown::rollOver() {
  if (!act) return false;
  if (RS <= 0) {
    --RM;
    RS = kFullSeconds;
  }
  if (RM >= 0) return false;
  restart();
  return true;
}

void Countdown::restart() {
  RM = kFullMinutes;
  RS = kFullSeconds;
}

}  // namespace pb
