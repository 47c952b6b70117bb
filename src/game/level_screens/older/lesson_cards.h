#pragma once

// What the scripted boards say, level by level. A level with nothing to say draws nothing.

namespace pb {

class Canvas;

/// The card fades in empty, and is filled once it is there.
void drawLessonCard(Canvas& canvas, int level, double alpha, bool filled);
void drawFollowUpCard(Canvas& canvas, int level);

}  // namespace pb
