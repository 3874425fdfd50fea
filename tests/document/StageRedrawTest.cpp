// Redrawing a frame replays the fills' recorded scans: every frame of every
// document the tests carry, drawn again and again in one process, gives the
// bytes of its first drawing, key frames and in-between frames alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/OutlineMemo.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Messages.h"
#include "render/polygon/ScanCache.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Documents()
{
    std::vector<fs::path> found;
    for (const char* folder : {"/tests/data", "/examples"})
        for (const auto& entry : fs::recursive_directory_iterator(std::string(PELLWICK_SOURCE_DIR) + folder))
            if (entry.is_regular_file() && entry.path().extension() == ".zev")
                found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::uint32_t> Draw(CZevMovie& movie, CZevDoc& doc, long long number, float zoom, int antiAlias = 1)
{
    int key = 0, step = 0;
    if (!LocateFrame(movie, number, key, step))
        return {};
    const int w = static_cast<int>(doc.m_MovieWidth * zoom), h = static_cast<int>(doc.m_MovieHeight * zoom);
    CHeadlessStageView view(std::max(w, 1), std::max(h, 1));
    CStageDrawSettings& s = view.Settings();
    s.stageColor = s.workAreaColor = doc.GetBackgroundColor();
    s.movieWidth = doc.m_MovieWidth;
    s.movieHeight = doc.m_MovieHeight;
    s.currentFrame = key;
    s.antiAlias = antiAlias;
    const IntPoint stage = view.StageTopLeft();
    const IntPoint origin{static_cast<int>(-stage.x * zoom), static_cast<int>(-stage.y * zoom)};
    DrawTimelineFrame(view, movie, key, step, origin, zoom);
    const CDibSurface& surface = view.GetDibSurface();
    if (!surface.IsCreated())
        return {};
    return {surface.GetBits(), surface.GetBits() + static_cast<std::size_t>(surface.GetWidth()) * surface.GetHeight()};
}

TEST(StageRedrawTest, RedrawsOfEveryTestDocumentGiveTheFirstDrawingsBytes)
{
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState frame;
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    int frames = 0;
    for (const fs::path& path : Documents()) {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (!doc.OnOpenDocument(path)) {
            SetDocumentHost(nullptr);
            continue;  // the broken documents of the open tests
        }
        CZevMovie& movie = doc.CurrentMovie();
        const long long count = std::min<long long>(CountTimelineFrames(movie), 8);
        std::map<std::pair<long long, float>, std::vector<std::uint32_t>> firsts;
        for (long long number = 1; number <= count; ++number)
            for (const float zoom : {1.0f, 0.5f, 2.0f}) {
                cache.Clear();  // the first drawing scans everything itself
                const std::vector<std::uint32_t>& first = firsts[{number, zoom}] = Draw(movie, doc, number, zoom);
                for (int again = 0; again < 3; ++again)
                    ASSERT_EQ(Draw(movie, doc, number, zoom), first)
                        << path.filename() << " frame " << number << " zoom " << zoom << " drawing " << again + 2;
                ++frames;
            }
        // Played through with what the other frames left behind: in-between
        // frames replay the records of outlines the key frames drew at other
        // places.
        for (const float zoom : {1.0f, 0.5f, 2.0f}) {
            cache.Clear();
            for (int pass = 0; pass < 3; ++pass)
                for (long long number = 1; number <= count; ++number)
                    ASSERT_EQ(Draw(movie, doc, number, zoom), (firsts[{number, zoom}]))
                        << path.filename() << " frame " << number << " zoom " << zoom << " played, pass " << pass + 1;
        }
        SetDocumentHost(nullptr);
    }
    EXPECT_GT(frames, 100);
    // The drawings above did replay: the last one left its scans behind.
    EXPECT_GT(cache.Entries(), 0u);
}

TEST(StageRedrawTest, AShapeChangedBetweenTwoRedrawsDrawsItsNewOutline)
{
    // Each key frame's outlines are kept by the first redraws; then every
    // point and control point of the frame's records moves by a fraction of
    // a pixel in place, and the next redraw must draw what a first drawing
    // of the changed frame draws.
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState frame;
    auto fresh = [](CZevMovie& movie, CZevDoc& doc, long long number, float zoom) {
        render::CScanCache::ForThisThread().Clear();
        COutlineMemo::ForThisThread().Clear();
        return Draw(movie, doc, number, zoom);
    };
    int changed = 0;
    for (const fs::path& path : Documents()) {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (!doc.OnOpenDocument(path)) {
            SetDocumentHost(nullptr);
            continue;
        }
        CZevMovie& movie = doc.CurrentMovie();
        int key = 0, step = 0;
        if (!LocateFrame(movie, 1, key, step) || step != 0) {
            SetDocumentHost(nullptr);
            continue;
        }
        for (const float zoom : {1.0f, 2.0f}) {
            const std::vector<std::uint32_t> before = fresh(movie, doc, 1, zoom);
            ASSERT_EQ(Draw(movie, doc, 1, zoom), before) << path.filename();
            ASSERT_EQ(Draw(movie, doc, 1, zoom), before) << path.filename();
            for (ShapeByFrame* record : movie.m_KeyFrames.GetAt(key)->CurrentShapes())
                for (int i = 0; record && i < record->GetVertexCount(); ++i)
                    if (CVertexByFrame* v = record->GetVertexAt(i)) {
                        v->SetX(v->GetX() + 0.375f);
                        v->SetControlY(v->GetControlY() - 0.625f);
                    }
            const std::vector<std::uint32_t> after = Draw(movie, doc, 1, zoom);
            EXPECT_EQ(after, fresh(movie, doc, 1, zoom)) << path.filename() << " zoom " << zoom;
            changed += after != before;
        }
        SetDocumentHost(nullptr);
    }
    // The changes showed: the kept outlines had something to go stale on.
    EXPECT_GT(changed, 10);
}

}  // namespace

TEST(StageRedrawTest, AnInBetweenFrameHasNoBlendedEdgesWhereAntiAliasingIsOff)
{
    // Options > Antialiased Rendering off: the walk's document stepped to
    // an in-between frame draws its outlines, ellipse and text in their
    // own colours, as its key frames do.
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState frame;
    CZevDoc doc;
    SetDocumentHost(&doc);
    ASSERT_TRUE(doc.OnOpenDocument(fs::path(PELLWICK_SOURCE_DIR) / "tests" / "data" / "window" / "command-walk.zev"));
    CZevMovie& movie = doc.CurrentMovie();
    int key = 0, step = 0;
    ASSERT_TRUE(LocateFrame(movie, 4, key, step));
    ASSERT_GT(step, 0);
    const auto colours = [](const std::vector<std::uint32_t>& pixels) {
        return std::set<std::uint32_t>(pixels.begin(), pixels.end()).size();
    };
    const std::vector<std::uint32_t> blended = Draw(movie, doc, 4, 1.0f, 1);
    const std::vector<std::uint32_t> plain = Draw(movie, doc, 4, 1.0f, 0);
    ASSERT_FALSE(blended.empty());
    EXPECT_LT(colours(plain) * 2, colours(blended)) << colours(plain) << " colours without, " << colours(blended)
                                                     << " with";
    SetDocumentHost(nullptr);
}
