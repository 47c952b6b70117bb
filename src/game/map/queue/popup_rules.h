#pragma once

#include <span>

#include "game/map/queue/popup_queue.h"

namespace pb {

/// When a pop-up of the queue falls due, and what showing it does.
struct PopUpRule {
  PopUp popUp;
  bool (*isDue)(const Controller&);  ///< Null for one that progress never raises.
  void (*show)(Controller&);         ///< Opens it, grants what it gives and marks it as shown.
};

[[nodiscard]] std::span<const PopUpRule> popUpRules();

}  // namespace pb
