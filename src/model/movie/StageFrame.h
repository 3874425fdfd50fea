// A timeline frame of a movie as the stage shows it: where frame N (from 1,
// in-between frames counted) lies among the key frames, and its drawing
// into a view's surface. The stage view and the command-line render share
// it, so both give the same pixels.
#pragma once

#include <functional>

#include "model/movie/StageView.h"
#include "model/tween/FrameTweens.h"

class CZevMovie;
namespace render {
class CBandSplit;
}
class ShapeByFrame;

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

// Whether a record of this kind draws the same pixels in a band as on one
// thread, and changes nothing shared while it draws.
bool DrawsRecordInBands(const ShapeByFrame* record);
// Draws a frame with draw(surface, mask) into the view's surface and mask,
// shared out in bands of rows among the drawing threads when `inBands`: each
// draws the whole frame into its own surface, leaving out what lies wholly
// off its rows, and copies its rows into the view's. On one thread, or for a
// small surface, the view's are drawn into as they are. The mask ends as the
// calling thread's band left it. What draw() tells or keeps outside the
// pixels is for the first band alone (render::DrawsSideBand). With a split,
// the rows are cut where it says and it learns what each band took; without,
// in even shares. With `prepare`, every thread of the drawing calls it once
// before it draws, and it returns once the work all of them share is done
// (one wake of the threads for both).
void DrawViewInBands(CStageView& view, bool inBands, const std::function<void(CDibSurface&, CMask&)>& draw,
                     render::CBandSplit* split = nullptr, const std::function<void()>& prepare = {});
