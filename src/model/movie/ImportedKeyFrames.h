// After a movie is imported into the current timeline: the key frames the
// main movie grew by join the scene the user is in.
#pragma once

class CZevMovie;

// The frames the navigation then covers: the current scene's, or every key
// frame where the timeline has no scenes.
int JoinImportedKeyFramesToScene(CZevMovie& movie);
