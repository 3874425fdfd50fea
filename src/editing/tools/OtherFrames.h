// A change on the stage reaches the other key frames of the selection scope
// only after the current frame has taken it. The first such change after a
// new selection asks the user first.
#pragma once

#include <vector>

class CMainFrameState;
class CVKeyFrame;
class CZevDoc;
class CZevMovie;

namespace tools {

// True when the change already made in `current` may go on to the other
// frames. Asks "Are you sure you want to change other frames?" once per
// selection when the movie has more than one key frame; on No the change
// stays a one-frame step of `current` and the scope goes back to this frame.
bool MayChangeOtherFrames(CMainFrameState& state, CZevDoc& doc, CVKeyFrame& current);

// The scope "this frame": the selection becomes what the current frame has
// selected.
void ResetScopeToThisFrame(CMainFrameState& state, CZevDoc& doc);

// The other key frames of `movie` that hold a component selected in
// `current`: a component has one place and size in every key frame, so a
// change of it there is part of the same undo step.
std::vector<CVKeyFrame*> FramesSharingComponents(CZevMovie& movie, const CVKeyFrame& current);

}  // namespace tools
