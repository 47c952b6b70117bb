/*
 * Links each alarm into its owner's list in order of number, and turns a delay into the step at
 * which it falls due.
 */
#include "runtime/alarm.h"

#include "runtime/world.h"

namespace pb {

Alarm::Alarm(Instance& owner, int number, std::function<void()> action)
    : owner(owner), number(number), action(std::move(action)) {
  // Following the links themselves spares a special case for the head. Equal numbers keep their
  // order of construction.
  Alarm** place = &owner.firstAlarm;
  while (*place && (*place)->number <= number) place = &(*place)->next;
  next = *place;
  *place = this;
}

void Alarm::set(double steps) {
  // At step 100, a delay of 2.6 falls due at 103 and a delay of 0 at 101.
  due = owner.world().stepCount() + std::max(1, roundToInt(steps));
  owner.nextAlarmDue = std::min(owner.nextAlarmDue, due);
}

}  // namespace pb
