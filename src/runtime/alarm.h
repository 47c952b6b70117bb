#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

namespace pb {

class Instance;

/// A countdown that is a member of an instance and calls one of its methods.
class Alarm {
 public:
  /// Of two alarms of one instance that fall due together, the lower `number` fires first.
  template <class Owner>
  Alarm(std::type_identity_t<Owner>& owner, int number, void (Owner::*method)())
      : Alarm(owner, number, [&owner, method] { (owner.*method)(); }) {}
  Alarm(Instance& owner, int number, std::function<void()> action);

  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  /// Fires that many steps after the current one, in place of any pending count. A fractional delay is
  /// rounded, and is at least 1.
  void set(double steps);
  void cancel() { due = kNever; }
  [[nodiscard]] bool pending() const { return due != kNever; }

 private:
  friend class Instance;
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

  Instance& owner;
  int number;
  std::int64_t due = kNever;
  Alarm* next = nullptr;
  std::function<void()> action;
};

}  // namespace pb
