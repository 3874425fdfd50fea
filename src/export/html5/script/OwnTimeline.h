// The main timeline of a page on the program's own runtime (Core.js): each
// drawn object declared once in object form, animated by frame tweens from
// key frame to key frame (".t(" and ".t2("), and added to the root with the
// frames that show it. A vector shape's outline tweens value by value; a span
// whose in-betweens those tweens cannot draw (a curved path, an easing, a
// change of outline) is drawn from sampled shapes for that span only.
#pragma once

#include "export/html5/script/TimelineScript.h"

class CZevMovie;

namespace html5 {

// Frames of the own runtime's main timeline: one per key frame plus its
// in-betweens; the last key frame counts one.
int OwnTimelineFrameCount(CZevMovie& movie);

// Writes the timeline of the main `movie` into `context.out`, positions
// relative to the stage's top-left corner (x0, y0).
void WriteHtml5Timeline(TimelineContext& context, CZevMovie& movie, int x0, int y0);

}  // namespace html5
