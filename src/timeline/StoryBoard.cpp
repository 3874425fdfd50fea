/*
 * Works out a grid of frame thumbnails from plain sizes and writes their captions; no drawing
 * happens here. LayoutStoryBoard fills a StoryBoardLayout, whose Thumbnail turns a cell into a
 * rectangle and whose FrameAt searches the same rectangles for a click, so drawing and clicking
 * agree as long as both use the same layout. The row height is one value shared by the whole
 * program.
 */
#include "timeline/StoryBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"

namespace {

int Round(double x) { return static_cast<int>(std::floor(x + 0.5)); }

int g_CellHeight = 75;

}  // namespace

int StoryBoardCellHeight() { return g_CellHeight; }

bool SetStoryBoardCellHeight(int height)
{
    if (height == g_CellHeight || (height != 75 && height != 85 && height != 95))
        return false;
    g_CellHeight = height;
    return true;
}

StoryBoardLayout LayoutStoryBoard(int width, int height, int movieWidth, int movieHeight, int cellHeight,
                                  int textHeight, int current, int sceneStart, int sceneEnd, int firstVisible)
{
    StoryBoardLayout l;
    movieWidth = std::max(1, movieWidth);
    movieHeight = std::max(1, movieHeight);
    const double aspect = static_cast<double>(movieWidth) / movieHeight;
    l.captionBand = textHeight + 13;
    l.rows = std::max(1, height / std::max(1, cellHeight));
    const int thumbH = std::max(1, cellHeight - l.captionBand - 5);
    const int cellW = static_cast<int>(thumbH * aspect) + StoryBoardLayout::kPad;
    l.columns = static_cast<int>(static_cast<double>(width) / cellW + 0.5);
    // A width of 560 with 105-pixel cells rounds to 5 columns and leaves 35 pixels, more than a
    // quarter cell (26), so a sixth column is added and byWidth shrinks the thumbnails to fit.
    if (width - l.columns * cellW > static_cast<int>(cellW * 0.25))
        ++l.columns;
    l.columns = std::max(4, l.columns);
    const double byHeight = static_cast<double>(thumbH) / movieHeight;
    const double byWidth = (static_cast<double>(width) / l.columns - StoryBoardLayout::kPad) / movieWidth;
    l.scale = static_cast<float>(std::max(0.01, std::min(byHeight, byWidth)));
    // The current frame at the scene's end shows as the first row's last cell.
    int first = sceneStart + firstVisible;
    if (current == sceneEnd - 1)
        first = current - (l.columns - 1);
    // The outer max wins for a scene shorter than a row: frames 10 to 12 in 4 columns give 13 - 4
    // = 9, lifted back to 10.
    first = std::max(sceneStart, std::min(first, sceneEnd - l.columns));
    l.first = first;
    l.shown = std::clamp(sceneEnd - first, 0, l.rows * l.columns);
    l.thumbWidth = Round(movieWidth * l.scale);
    l.thumbHeight = Round(movieHeight * l.scale);
    l.step = static_cast<double>(width - (l.thumbWidth + StoryBoardLayout::kGap - 1) * l.columns) / l.columns;
    return l;
}

platform::RECT StoryBoardLayout::Thumbnail(int cell) const
{
    const int row = cell / std::max(1, columns), col = cell % std::max(1, columns);
    // Half a step stands before the first column; truncating the whole offset once keeps rounding
    // from adding up along the row.
    const int left = thumbWidth * col + static_cast<int>(step * 0.5 + col * step);
    const int top = thumbHeight * row + captionBand * row + 5;
    return {left, top, left + thumbWidth, top + thumbHeight};
}

int StoryBoardLayout::FrameAt(platform::POINT p) const
{
    for (int cell = 0; cell < shown; ++cell) {
        const platform::RECT r = Thumbnail(cell);
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
            return first + cell;
    }
    return -1;
}

std::string StoryBoardCaption(const CZevMovie& movie, int index, unsigned rate)
{
    // Frame groups take no time; another key frame counts itself and its in-betweens. At 12 frames
    // a second, two key frames with 5 and 11 in-betweens give 6 + 12 = 18 frames, or 1.5 s.
    long long elapsed = 0;
    for (int k = 0; k < index && k < movie.GetKeyFrameCount(); ++k)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k); frame && !frame->IsGroup())
            elapsed += 1 + std::max(0, frame->GetTweens());
    const CVKeyFrame* frame = index >= 0 && index < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    std::string label = frame && !frame->m_Name.empty() ? frame->m_Name.str() : "frame " + std::to_string(index + 1);
    if (rate == 0)
        return label;
    char time[32];
    std::snprintf(time, sizeof time, "%#5.1f s  ", static_cast<double>(elapsed) / rate);
    return time + label;
}
