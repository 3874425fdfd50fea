#include "model/movie/StageFrame.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShape.h"
#include "model/tween/TweenShapeWV.h"
#include "model/tween/TweenSymbol.h"
#include "render/polygon/ScanCache.h"
#include "render/surface/BandSplit.h"
#include "render/surface/BandWorkers.h"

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

// The kinds whose drawing is the same in bands: each pixel they write is
// worked out from its own row and the rows next to it alone, and they change
// nothing shared while they draw. Others (symbols' name labels read the
// surface where they go and make their letters as they draw; clips, fields
// and widgets draw through their own code) keep the frame on one thread.
bool DrawsRecordInBands(const ShapeByFrame* record)
{
    if (!record)
        return true;
    const std::type_info& kind = typeid(*record);
    return kind == typeid(ShapeWVByFrame) || kind == typeid(NSidedByFrame) || kind == typeid(CShapeWHoleByFrame) ||
           kind == typeid(CCharGlyph) || kind == typeid(CTextByFrame);
}

namespace {

void SizeViewTargets(CStageView& view)
{
    view.GetDibSurface().EnsureSize(view.GetClientWidth(), view.GetClientHeight());
    view.GetMask().EnsureSize(view.GetClientWidth(), view.GetClientHeight());
}

bool DrawsInBands(const CTweenShape* tween)
{
    if (!tween)
        return true;
    const std::type_info& kind = typeid(*tween);
    const bool vector = kind == typeid(CTweenShapeWV) || kind == typeid(CTweenMaskWV) ||
                        kind == typeid(CTweenShapeWVTL) || kind == typeid(CTweenShapeWVCubic);
    const bool text = kind == typeid(CTweenShapeText) || kind == typeid(CTweenMaskText);
    return (vector || text) && DrawsRecordInBands(tween->GetStartState()) && DrawsRecordInBands(tween->GetEndState());
}

bool DrawsInBands(const CFrameTweens& tweens)
{
    for (int i = 0; i < tweens.GetTweenShapeCount(); ++i)
        if (!DrawsInBands(tweens.GetAt(i)))
            return false;
    return true;
}

// What a thread draws its band of a frame into: a surface and a mask of the
// view's size, kept for the next frame.
struct BandTarget {
    CDibSurface surface;
    CMask mask;
};

BandTarget& ThisThreadsBand()
{
    thread_local BandTarget target;
    return target;
}

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The band this thread drew last, of how many: a kept thread takes the same
// band again while it is free, so what its scan cache keeps of that band's
// pixels (the letters' snapshots) serves the next frame.
struct LastBand {
    int band = -1, of = 0;
};

LastBand& ThisThreadsLastBand()
{
    thread_local LastBand last;
    return last;
}

}  // namespace

void DrawViewInBands(CStageView& view, bool inBands, const std::function<void(CDibSurface&, CMask&)>& draw,
                     render::CBandSplit* split, const std::function<void()>& prepare)
{
    CDibSurface& surface = view.GetDibSurface();
    CMask& mask = view.GetMask();
    const int width = surface.GetWidth(), height = surface.GetHeight();
    const int bands = inBands && surface.IsCreated() && mask.HasSize(width, height) ? render::BandsFor(height) : 1;
    if (bands <= 1) {
        if (prepare)
            prepare();
        draw(surface, mask);
        return;
    }
    std::atomic<bool> failed{false};
    render::CBandSplit even;
    const std::vector<int> edges = (split ? *split : even).Edges(bands, height);
    std::vector<double> took(static_cast<size_t>(bands), 0.0);
    // The calling thread draws the first band; the others go to whichever
    // thread comes, each to the one it drew last when that is free.
    std::vector<std::atomic<bool>> taken(static_cast<size_t>(bands));
    taken[0] = true;
    render::RunBands(bands, [&](int slot) {
        if (prepare)
            prepare();
        const double start = ThreadCpuSeconds();
        int band = 0;
        if (slot > 0) {
            LastBand& last = ThisThreadsLastBand();
            band = last.of == bands && last.band > 0 && !taken[static_cast<size_t>(last.band)].exchange(true)
                       ? last.band
                       : -1;
            for (int b = 1; band < 0 && b < bands; ++b)
                if (!taken[static_cast<size_t>(b)].exchange(true))
                    band = b;
            last = {band, bands};
        }
        const int top = edges[static_cast<size_t>(band)], bottom = edges[static_cast<size_t>(band) + 1];
        BandTarget& own = ThisThreadsBand();
        own.surface.EnsureSize(width, height);
        own.mask.EnsureSize(width, height);
        if (!own.surface.HasSize(width, height) || !own.mask.HasSize(width, height)) {
            failed = true;
            return;
        }
        own.surface.SetBand(top - render::kBandMargin, bottom + render::kBandMargin);
        own.mask.SetBand(top - render::kBandMargin, bottom + render::kBandMargin);
        const CClipWorkScope clipWork;
        draw(own.surface, own.mask);
        surface.CopyRowsFrom(own.surface, top, bottom);
        mask.CopyRowsFrom(own.mask, top, bottom);
        took[static_cast<size_t>(band)] = ThreadCpuSeconds() - start;
    });
    if (failed) {
        // Memory for a band's surface was short: the frame is drawn whole here.
        draw(surface, mask);
        return;
    }
    mask.m_bUsed = ThisThreadsBand().mask.m_bUsed;
    if (split)
        split->Learn(edges, took);
}

render::CBandSplit& PlaybackBandSplit()
{
    static render::CBandSplit split;
    return split;
}

void DrawTimelineFrame(CStageView& view, const CZevMovie& movie, int keyFrame, int step, IntPoint origin, float zoom,
                       FrameLook look, const FrameTweenOptions& options, CFrameTweens* tweens)
{
    // A document being read has no key frames yet while a question of the
    // reader is up, and the stage is painted behind it.
    if (keyFrame < 0 || keyFrame >= movie.m_KeyFrames.GetSize())
        return;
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
    // step, shared out in bands among the drawing threads where the tweens'
    // kinds allow; their outlines change with every step, so no scan is kept
    // but the texts' letters, which come back all over the step.
    const render::CScanCache::Suspend transient;
    movie.NumberAppearances(keyFrame, 0);
    // The tweens are made here and built where they are drawn: in bands, by
    // the drawing threads, each a share of them.
    std::vector<CTweenShape*> unbuilt;
    FrameTweenOptions made = options;
    made.unbuilt = &unbuilt;
    made.smoothing = view.GetDrawSettings().antiAlias;
    CFrameTweens built = movie.BuildFrameTweens(movie.GetFrameNumberOfKeyFrame(keyFrame), made);
    if (look == FrameLook::Movie)
        for (int i = 0; i < built.GetTweenShapeCount(); ++i)
            if (CTweenShape* tween = built.GetAt(i))
                tween->m_bEditorMarks = false;
    SizeViewTargets(view);
    const bool created = view.GetDibSurface().IsCreated();
    const bool inBands = created && DrawsInBands(built);
    const int count = built.GetTweenShapeCount();
    const int slices = inBands ? render::BandsFor(view.GetDibSurface().GetHeight()) : 1;
    // Which tweens are left to build, by index: the list keeps their order.
    std::vector<char> toBuild(static_cast<size_t>(count), 0);
    size_t listed = 0;
    for (int i = 0; i < count && listed < unbuilt.size(); ++i)
        if (built.GetAt(i) == unbuilt[listed])
            toBuild[static_cast<size_t>(i)] = 1, ++listed;
    if (slices <= 1 || listed < unbuilt.size()) {
        for (CTweenShape* tween : unbuilt)
            tween->Build();
        std::fill(toBuild.begin(), toBuild.end(), 0);
    }
    if (created) {
        const CStageDrawSettings& s = view.GetDrawSettings();
        CDocumentHost* host = &GetDocumentHost();
        // The rows of each tween, worked out once and shared out by tween
        // among the threads with its outline (a text's, its letters), which
        // the tween keeps: a band draws only the tweens that meet it, and
        // works out none again.
        std::vector<CFrameTweens::Rows> rows;
        // Taken a few at a time as each thread comes free: the tweens differ
        // in cost (a text's letters are many outlines), and a thread may
        // start late. A thread that finds none left waits for those taken to
        // be done; no thread takes any once it waits, so the wait ends.
        constexpr int kTaken = 16;
        std::atomic<int> next{0};
        std::mutex doneLock;
        std::condition_variable allDone;
        std::atomic<int> done{0};
        std::function<void()> prepare;
        if (slices > 1) {
            rows.resize(static_cast<size_t>(count));
            prepare = [&] {
                int mine = 0;
                for (int first = next.fetch_add(kTaken); first < count; first = next.fetch_add(kTaken))
                    for (int i = first; i < std::min(first + kTaken, count); ++i, ++mine) {
                        CFrameTweens::Rows& r = rows[static_cast<size_t>(i)];
                        CTweenShape* tween = built.GetAt(i);
                        if (tween && toBuild[static_cast<size_t>(i)])
                            tween->Build();
                        if (!tween || !tween->FrameRows(origin, zoom, step, r.top, r.bottom))
                            r = {};
                    }
                if (done.fetch_add(mine) + mine >= count) {
                    { const std::lock_guard<std::mutex> lock(doneLock); }
                    allDone.notify_all();
                    return;
                }
                // The last tweens are mostly done within microseconds, and a
                // thread put to sleep on a busy machine may wake milliseconds
                // after them: it watches a little while, keeping its core,
                // before it sleeps. Never in turns: a thread that yields its
                // core waits behind whatever else runs there.
                const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
                for (int i = 0; done.load() < count; ++i)
                    if ((i & 63) == 0 && std::chrono::steady_clock::now() >= until) {
                        std::unique_lock<std::mutex> lock(doneLock);
                        allDone.wait(lock, [&] { return done.load() >= count; });
                        break;
                    }
            };
        }
        // The tweens are built once and only read while the bands draw them.
        DrawViewInBands(view, inBands, [&](CDibSurface& surface, CMask& mask) {
            const render::CScanCache::Suspend bandTransient;
            view.DrawStageBorder(surface, origin, zoom, s.stageColor, s.workAreaColor, true);
            view.DrawBackgroundImage(surface, origin, zoom);
            built.Draw(host, surface, mask, origin, zoom, step, rows.empty() ? nullptr : &rows);
        }, &PlaybackBandSplit(), prepare);
    }
    if (tweens) {
        // What the bands shared is of this drawing alone.
        for (int i = 0; i < built.GetTweenShapeCount(); ++i)
            if (CTweenShape* tween = built.GetAt(i))
                tween->ForgetFrameRows();
        *tweens = std::move(built);
    }
}
