// What the fuzz targets draw of a document: the first key frame of its main
// movie and the in-between frame after it, as `pellwick render` draws them,
// on small pictures so that the work stays bounded by what the document
// holds: the whole stage shrunk to the picture, then the stage's corner at
// the scales the command takes (1 and its largest), where far coordinates
// meet the ends of the integers. `pick` 0 to 2 draws that one of the three
// pictures only (the import targets choose it by the input, which keeps a
// replay of their many mutations short); -1 draws all three.
#pragma once

#include <algorithm>
#include <cmath>

#include "document/ZevDoc.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"

inline void DrawFirstFrames(CZevDoc& doc, int pick = -1)
{
    CZevMovie* movie = doc.GetMovie();
    if (!movie)
        return;
    int index = 0;
    while (index < movie->GetKeyFrameCount() &&
           (!movie->m_KeyFrames.GetAt(index) || movie->m_KeyFrames.GetAt(index)->IsGroup()))
        ++index;
    // A frame of nothing is the empty stage, drawn by every other input.
    if (index >= movie->GetKeyFrameCount() || movie->m_KeyFrames.GetAt(index)->CurrentShapes().empty())
        return;
    const int steps = movie->m_KeyFrames.GetAt(index)->GetTweens() > 0 ? 2 : 1;
    const float fit =
        std::min(1.0f, 48.0f / static_cast<float>(std::max<uint32_t>({1, doc.m_MovieWidth, doc.m_MovieHeight})));
    const float scales[] = {fit, 1.0f, 64.0f};
    for (int i = 0; i < 3; ++i) {
        if (pick >= 0 && pick % 3 != i)
            continue;
        const float scale = scales[i];
        const bool whole = i == 0;
        const int width = whole ? std::max(1, static_cast<int>(static_cast<float>(doc.m_MovieWidth) * scale)) : 48;
        const int height = whole ? std::max(1, static_cast<int>(static_cast<float>(doc.m_MovieHeight) * scale)) : 48;
        for (int step = 0; step < steps; ++step) {
            CHeadlessStageView view(width, height);
            CStageDrawSettings& s = view.Settings();
            s.movieWidth = doc.m_MovieWidth;
            s.movieHeight = doc.m_MovieHeight;
            s.currentFrame = index;
            s.antiAlias = 1;
            const IntPoint stage = view.StageTopLeft();
            const IntPoint origin{static_cast<int>(std::lround(-stage.x * scale)),
                                  static_cast<int>(std::lround(-stage.y * scale))};
            CFrameTweens tweens;
            DrawTimelineFrame(view, *movie, index, step, origin, scale, FrameLook::Plain, {}, &tweens);
        }
    }
}
