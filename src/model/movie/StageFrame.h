// A timeline frame of a movie as the stage shows it: where frame N (from 1,
// in-between frames counted) lies among the key frames, and its drawing
// into a view's surface. The stage view and the command-line render share
// it, so both give the same pixels.
#pragma once

#include "model/movie/StageView.h"
#include "model/tween/FrameTweens.h"

class CZevMovie;
namespace render {
class CBandSplit;
}

// The key frame at or before timeline frame `number` (an index into the
// movie's list) and, for an in-between frame, its step after that key frame
// (from 1; 0 for the key frame itself). Frame groups take no position. The
// last key frame's in-between frames are not shown, unless it is the
// movie's only key frame.
bool LocateFrame(const CZevMovie& movie, long long number, int& keyFrame, int& step);
// The number of timeline frames: key frames and their in-between frames.
long long CountTimelineFrames(const CZevMovie& movie);
// Draws the frame (key frame `keyFrame`, in-between `step`) into the view's
// surface, sized to the view's client area, with the stage's top-left
// corner at `origin`. An in-between frame's tween shapes go to `tweens`
// when given, for a caller that asks what they showed. `look` says how a
// key frame shows: plain; as the editing view shows it, with the
// selection's handles, point marks and the active overlay; or as the player
// shows it (CVKeyFrame::DrawMovie). In-between frames are drawn the same
// for every look.
enum class FrameLook { Plain, Editing, Movie };
void DrawTimelineFrame(CStageView& view, const CZevMovie& movie, int keyFrame, int step, IntPoint origin, float zoom,
                       FrameLook look = FrameLook::Plain, const FrameTweenOptions& options = {},
                       CFrameTweens* tweens = nullptr);
// Where the rows of an in-between frame are cut into bands: learnt from the
// steps drawn before, so the bands take about as long as each other.
render::CBandSplit& PlaybackBandSplit();
