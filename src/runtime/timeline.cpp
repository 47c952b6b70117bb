/*
 * Performs the moments that the position has passed, which may be several in a step or none.
 */
#include "runtime/timeline.h"

namespace pb {

void Timeline::start(int momentCount, double momentsPerStep, Perform performMoment, End atEnd) {
  playing = momentCount > 0;
  end = atEnd;
  length = momentCount;
  nextMoment = 0;
  ++starts;
  position = 0;
  speed = momentsPerStep;
  perform = std::move(performMoment);
}

void Timeline::advance(const bool& ownerAlive) {
  position += speed;
  // A moment may start another timeline, which replaces `perform` while it runs.
  const Perform current = perform;
  const unsigned run = starts;
  while (playing && ownerAlive && run == starts && nextMoment < position) {
    const int moment = nextMoment++;
    // Settled before the moment runs, so a `stop` or `start` inside it holds. Looping at length
    // 10, position 10.5 becomes 0.5.
    if (nextMoment == length) {
      playing = end == End::Loop;
      nextMoment = 0;
      position -= length;
    }
    current(moment);
  }
}

}  // namespace pb
