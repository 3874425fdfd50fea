// Single stepping through a movie's played frames, and turning the shown
// in-between frame into a key frame of its own.
#pragma once

class CZevMovie;

// Splits the tween sequence of key frame `keyFrame` (a list index) at
// in-between `step` (from 1): the key frame keeps step - 1 in-between
// frames and a new key frame after it shows exactly that frame, followed by
// the rest. The number of frames stays the same. False (nothing changed)
// for step 0, a step beyond the key frame's in-between frames, or a frame
// group.
bool ConvertTweenToKeyFrame(CZevMovie& movie, int keyFrame, int step);
