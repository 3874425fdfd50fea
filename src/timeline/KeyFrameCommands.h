// Frame commands over the selected key frames of the edited timeline, as the
// score's frame menu and the Key Frames palette run them: selection, renaming
// and the tests that enable them.
#pragma once

#include <string>

#include "platform/ui/WinTypes.h"

class CVKeyFrame;
class CZevDoc;
class CZevMovie;

// Selected ordinary key frames of the movie (frame-group entries aside).
int CountSelectedKeyFrames(const CZevMovie& movie);
// A selected ordinary key frame lies inside a frame group, or the movie has
// no key frames: the frame clipboard commands refuse such a selection.
bool HasGroupedSelectedKeyFrame(const CZevMovie& movie);
// Makes `index` the only selected key frame.
void SelectOnlyKeyFrame(CZevMovie& movie, int index);

// The current key frame's new name; false when it did not change.
bool RenameKeyFrame(CVKeyFrame& frame, const std::string& name);

// The enabling rules of the frame commands.
struct KeyFrameCommandState {
    bool canMoveUp = false;    // the scene's first key frame is not selected
    bool canMoveDown = false;  // nor its last
    bool canCut = false;       // two key frames or more, no grouped selection
    bool canCopy = false;      // no grouped selection
    bool canPaste = false;     // frames wait on the frame clipboard
    bool canDelete = false;    // two key frames or more
    bool canReverse = false;   // two selected or more, no grouped selection
    bool anySelected = false;
    bool canPasteToFile = false;  // the frame clipboard holds key frames
};
KeyFrameCommandState GetKeyFrameCommandState(CZevDoc& doc);

// Asks for a document file and writes the copy buffer (frames or objects)
// there as a complete document; false when cancelled or not written (after
// a message).
bool PasteFramesToFile(CZevMovie& movie, platform::HWND owner);
