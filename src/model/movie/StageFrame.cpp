#include "model/movie/StageFrame.h"

#include <algorithm>

#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "render/polygon/ScanCache.h"

bool LocateFrame(const CZevMovie& movie, long long number, int& keyFrame, int& step)
{
    // A key frame's in-between frames follow it up to the next key frame;
    // the last key frame shows none of its own unless it is the only one.
    if (number < 1)
        return false;
    long long position = 1;
    int last = -1, keys = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        if (last >= 0) {
            const long long tweens = std::max(0, movie.m_KeyFrames.GetAt(last)->GetTweens());
            if (number < position + tweens) {
                keyFrame = last;
                step = static_cast<int>(number - position + 1);
                return true;
            }
            position += tweens;
        }
        if (number == position) {
            keyFrame = i;
            step = 0;
            return true;
        }
        ++position;
        last = i;
        ++keys;
    }
    if (keys == 1 && number > 1 && number <= 1 + std::max(0, movie.m_KeyFrames.GetAt(last)->GetTweens())) {
        keyFrame = last;
        step = static_cast<int>(number - 1);
        return true;
    }
    return false;
}

long long CountTimelineFrames(const CZevMovie& movie)
{
    long long count = 0;
    int last = -1, keys = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        if (last >= 0)
            count += std::max(0, movie.m_KeyFrames.GetAt(last)->GetTweens());
        ++count;
        last = i;
        ++keys;
    }
    // A movie of one key frame still plays that key frame's in-betweens.
    if (keys == 1)
        count += std::max(0, movie.m_KeyFrames.GetAt(last)->GetTweens());
    return count;
}

void DrawTimelineFrame(CStageView& view, const CZevMovie& movie, int keyFrame, int step, IntPoint origin, float zoom,
                       FrameLook look, const FrameTweenOptions& options, CFrameTweens* tweens)
{
    CVKeyFrame* frame = movie.m_KeyFrames.GetAt(keyFrame);
    if (!frame)
        return;
    const CClipWorkScope clipWork;
    if (step == 0) {
        // Transitions and turns act by the record's place among the key
        // frames that show its definition.
        movie.NumberAppearances(keyFrame, 0);
        if (look == FrameLook::Movie)
            frame->DrawMovie(view, origin, zoom);
        else if (look == FrameLook::Editing)
            frame->Draw(view, nullptr, origin, zoom);
        else
            frame->DrawPlain(view, nullptr, origin, zoom);
        return;
    }
    // The stage of the key frame without its records, then every tween at the
    // step; their outlines change with every step, so no scan is kept but
    // the texts' letters, which come back all over the step.
    const render::CScanCache::Suspend transient;
    movie.NumberAppearances(keyFrame, 0);
    CFrameTweens built = movie.BuildFrameTweens(movie.GetFrameNumberOfKeyFrame(keyFrame), options);
    CDibSurface& surface = view.GetDibSurface();
    surface.EnsureSize(view.GetClientWidth(), view.GetClientHeight());
    view.GetMask().EnsureSize(view.GetClientWidth(), view.GetClientHeight());
    if (surface.IsCreated()) {
        const CStageDrawSettings& s = view.GetDrawSettings();
        view.DrawStageBorder(surface, origin, zoom, s.stageColor, s.workAreaColor, true);
        view.DrawBackgroundImage(surface, origin, zoom);
        built.Draw(&GetDocumentHost(), surface, view.GetMask(), origin, zoom, step);
    }
    if (tweens)
        *tweens = std::move(built);
}
