// A key frame drawn small, as the stage draws it: the story board's cells and
// the thumbnails of the go-to-frame page and the frame-sound overview.
#pragma once

#include "platform/ui/WinTypes.h"

namespace ui {
class CDC;
}
class CZevDoc;
class CHeadlessStageView;
struct CStageDrawSettings;
struct StoryBoardLayout;

// The main window's antialiasing, outlines-only switch and bones colour,
// which a preview of a key frame draws with.
void TakePreviewLook(CStageDrawSettings& s);

// Key frame `index` of the current movie filling `area` as the stage shows
// it (the stage's reference box centred), on the document's background.
void DrawKeyFrameStagePreview(ui::CDC& dc, CZevDoc& doc, int index, const platform::RECT& area);
// The same into `view`, at its size; false for a frame group, a missing key
// frame or no memory for the picture.
bool DrawKeyFrameStagePreview(CHeadlessStageView& view, CZevDoc& doc, int index);

// Sets `view` to show the document's movie on its background; false when
// there is no memory for the view's picture.
bool ShowDocumentIn(CHeadlessStageView& view, const CZevDoc& doc);

// The story board's cells of `layout` in `area` on a white page, each key
// frame on the movie's background, framed and shadowed; group frames are left blank.
void DrawStoryBoardCells(ui::CDC& dc, CZevDoc& doc, const StoryBoardLayout& layout, const platform::RECT& area);
