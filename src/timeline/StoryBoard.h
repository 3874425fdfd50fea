// The story board: the frames of the current scene as a grid of
// thumbnails, each captioned with its start time and label, the current
// frame outlined. The layout is computed at every drawing and read by the
// click test in between.
#pragma once

#include <string>

#include "platform/ui/WinTypes.h"

class CZevMovie;

struct StoryBoardLayout {
    static constexpr int kGap = 3;
    static constexpr int kPad = kGap + 12;
    int captionBand = 25;
    int columns = 4;
    int rows = 1;
    // The first frame shown (an index of the movie) and the frames after it
    // the grid holds, row by row.
    int first = 0;
    int shown = 0;
    float scale = 1.0f;
    int thumbWidth = 0, thumbHeight = 0;
    double step = 0;

    // The thumbnail of the `cell`th frame shown (row-major).
    platform::RECT Thumbnail(int cell) const;
    // The frame (movie index) whose thumbnail holds the point, or -1.
    int FrameAt(platform::POINT point) const;
};

// The height of a row of thumbnails with its caption: 75, 85 or 95 pixels,
// 75 whenever the program starts (it is not saved).
int StoryBoardCellHeight();
// False when `height` is the height already set (or none of the three).
bool SetStoryBoardCellHeight(int height);

// An area of width x height at (0, 0) with `cellHeight` pixels a row of
// thumbnails and captions `textHeight` high, for key frames [sceneStart,
// sceneEnd) of which `current` is current and `firstVisible` (within the
// scene) is the score's first visible frame.
StoryBoardLayout LayoutStoryBoard(int width, int height, int movieWidth, int movieHeight, int cellHeight,
                                  int textHeight, int current, int sceneStart, int sceneEnd, int firstVisible);

// "  0.5 s  Key 2": the time the movie reaches key frame `index` at `rate`
// frames a second (no time at rate 0) and the frame's name, or "frame" and
// its number.
std::string StoryBoardCaption(const CZevMovie& movie, int index, unsigned rate);
