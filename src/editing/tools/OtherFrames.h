// A change on the stage reaches the other key frames of the selection scope
// only after the current frame has taken it. The first such change after a
// new selection asks the user first.
#pragma once

class CMainFrameState;
class CVKeyFrame;
class CZevDoc;

namespace tools {

// True when the change already made in `current` may go on to the other
// frames. Asks "Are you sure you want to change other frames?" once per
// selection when the movie has more than one key frame; on No the change
// stays a one-frame step of `current` and the scope goes back to this frame.
bool MayChangeOtherFrames(CMainFrameState& state, CZevDoc& doc, CVKeyFrame& current);

// The scope "this frame": the selection becomes what the current frame has
// selected.
void ResetScopeToThisFrame(CMainFrameState& state, CZevDoc& doc);

}  // namespace tools
