// Key-frame ranges of scenes, derived by summing the scenes' frame counts
// every time: scene i covers the frames from the sum of the counts before it
// up to, not including, that sum plus its own count.
#pragma once

#include "model/TypedPtrArray.h"

class CScene;
using CSceneList = CTypedPtrArray<CScene>;

// First frame of scene `index`.
int SceneStartFrame(const CSceneList& scenes, int index);
// One past the last frame of scene `index`.
int SceneEndFrame(const CSceneList& scenes, int index);
// The first scene whose range holds `frame`; 0 when none does.
int FindSceneOfFrame(const CSceneList& scenes, int frame);
// One past the last frame of the current scene. A single scene always spans
// the whole movie: its count is first set to the key-frame count.
int CurrentSceneEndFrame(const CSceneList& scenes, int current, int keyFrameCount);
