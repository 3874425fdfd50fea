// A key frame drawn small, as the stage draws it: the story board's and the
// events overview's thumbnails.
#pragma once

#include "platform/ui/WinTypes.h"

namespace ui {
class CDC;
}
class CZevDoc;
struct StoryBoardLayout;

// Key frame `index` of the current movie at `scale`, the stage's top-left
// corner at the rectangle's, on the document's background.
void DrawKeyFrameThumbnail(ui::CDC& dc, CZevDoc& doc, int index, const platform::RECT& r, float scale);

// The story board's cells of `layout` in `area`, each key frame framed and
// shadowed on the document's background; group frames are left blank.
void DrawStoryBoardCells(ui::CDC& dc, CZevDoc& doc, const StoryBoardLayout& layout, const platform::RECT& area);
