// A frame shared out in bands among threads gives the one-thread picture byte
// for byte: texts, a mask, gradients, a picture fill and bordered shapes laid
// across the bands' edges, at fractional places and several scales, in
// between and on key frames, where the editing look's marks go over the
// bands; and every frame the test documents hold (the frames whose kinds keep
// to one thread drawn alike).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../support/FillPicture.h"
#include "../support/RunProgram.h"
#include "../support/TestFolder.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"
#include "render/image/Image.h"
#include "render/surface/BandSplit.h"
#include "render/surface/BandWorkers.h"

namespace fs = std::filesystem;

namespace {

// Shapes over a 640 x 480 stage: two gradient fills taller than a band, bordered
// boxes, discs and curved paths, each a few rows across some band edge.
std::string Drawing()
{
    std::mt19937 random(3);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\">\n"
                      "<defs><linearGradient id=\"across\"><stop offset=\"0\" stop-color=\"#ff0000\"/>"
                      "<stop offset=\"1\" stop-color=\"#0000ff\"/></linearGradient>"
                      "<radialGradient id=\"glow\"><stop offset=\"0%\" stop-color=\"white\"/>"
                      "<stop offset=\"100%\" stop-color=\"#008000\"/></radialGradient></defs>\n"
                      "<rect x=\"20\" y=\"30\" width=\"200\" height=\"400\" fill=\"url(#across)\"/>\n"
                      "<circle cx=\"420\" cy=\"240\" r=\"170\" fill=\"url(#glow)\"/>\n";
    char line[300];
    for (int i = 0; i < 90; ++i) {
        const int x = pick(0, 600), y = pick(0, 440), color = pick(0, 0xFFFFFF);
        if (i % 3 == 0)
            std::snprintf(line, sizeof line,
                          "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%06x\" stroke=\"#000\" "
                          "stroke-width=\"%d\"/>\n",
                          x, y, pick(10, 90), pick(10, 70), color, 1 + i % 4);
        else if (i % 3 == 1)
            std::snprintf(line, sizeof line, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"#%06x\"/>\n", x, y,
                          pick(5, 45), color);
        else
            std::snprintf(line, sizeof line, "<path d=\"M %d %d L %d %d Q %d %d %d %d Z\" fill=\"#%06x\"/>\n", x, y,
                          x + 60, y + 20, x + 30, y + 70, x - 10, y + 40, color);
        svg += line;
    }
    return svg + "</svg>\n";
}

// The generated drawing, imported by `pellwick import` into a document in a
// folder of its own; empty when the import fails.
fs::path ImportDrawing(const std::string& folderName)
{
    const fs::path folder = OwnTestFolder(fs::temp_directory_path() / folderName);
    std::ofstream(folder / "drawing.svg") << Drawing();
    const fs::path document = folder / "drawing.zev";
    const ProgramRun imported =
        RunProgram(PELLWICK_PROGRAM, {"import", (folder / "drawing.svg").string(), "-o", document.string()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    return imported.exitCode == 0 ? document : fs::path();
}

void AddTexts(CZevMovie& movie, CVKeyFrame& frame)
{
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    movie.AddShapeFont(font);
    std::mt19937 random(5);
    for (int i = 0; i < 24; ++i) {
        const std::string content = "Band " + std::to_string(i) + " Wg";
        platform::LOGFONT description = DescribeForOutlines(*font);
        BuildGlyphs(description, *font, content, 0);
        auto* text = new CShapeText(content, content, font, (12 + i % 5 * 6) * 51 / 12, 0);
        movie.AddShapeParent(text);
        auto* record = new CTextByFrame;
        record->SetShape(text);
        record->m_X = std::uniform_int_distribution<int>(0, 560)(random);
        record->m_Y = std::uniform_int_distribution<int>(10, 470)(random);
        record->m_BodyColor = 0x202020 + 0x30 * i;
        frame.AddShape(record);
    }
}

// A copy of `first` moved by (dx, dy), added after it.
CVKeyFrame* AddMovedKeyFrame(CZevMovie& movie, CVKeyFrame& first, float dx, float dy)
{
    CVKeyFrame* second = first.Duplicate();
    for (ShapeByFrame* record : second->CurrentShapes())
        record->MoveBy(dx, dy);
    movie.m_KeyFrames.Add(second);
    return second;
}

std::vector<std::uint32_t> Draw(CZevMovie& movie, const CZevDoc& doc, int key, int step, float zoom, int threads,
                                FrameLook look = FrameLook::Plain,
                                const std::function<void(CStageDrawSettings&)>& adjust = {})
{
    render::SetBandThreads(threads);
    const int w = static_cast<int>(static_cast<float>(doc.m_MovieWidth) * zoom) + 24;
    const int h = static_cast<int>(static_cast<float>(doc.m_MovieHeight) * zoom) + 24;
    CHeadlessStageView view(w, h);
    CStageDrawSettings& s = view.Settings();
    s.stageColor = doc.GetBackgroundColor();
    s.workAreaColor = 0xC0C0C0;
    s.movieWidth = doc.m_MovieWidth;
    s.movieHeight = doc.m_MovieHeight;
    s.currentFrame = key;
    if (adjust)
        adjust(s);
    const IntPoint stage = view.StageTopLeft();
    const IntPoint origin{12 - static_cast<int>(static_cast<float>(stage.x) * zoom),
                          12 - static_cast<int>(static_cast<float>(stage.y) * zoom)};
    DrawTimelineFrame(view, movie, key, step, origin, zoom, look);
    render::SetBandThreads(0);
    const CDibSurface& surface = view.GetDibSurface();
    if (!surface.IsCreated())
        return {};
    return {surface.GetBits(), surface.GetBits() + static_cast<std::size_t>(surface.GetWidth()) * surface.GetHeight()};
}

// The imported drawing with the texts on its key frame, and a second key
// frame of the same records moved by (dx, dy).
struct TwoKeyFrames {
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState main;
    CZevDoc doc;
    CVKeyFrame* first = nullptr;
    CVKeyFrame* second = nullptr;

    bool Open(const std::string& folderName, float dx, float dy)
    {
        const fs::path document = ImportDrawing(folderName);
        SetDocumentHost(&doc);
        if (document.empty() || !doc.OnOpenDocument(document))
            return false;
        CZevMovie& movie = doc.CurrentMovie();
        first = movie.m_KeyFrames.GetAt(0);
        if (!first)
            return false;
        AddTexts(movie, *first);
        second = AddMovedKeyFrame(movie, *first, dx, dy);
        return true;
    }
    ~TwoKeyFrames() { SetDocumentHost(nullptr); }
};

// The bands a drawing of the 640 x 480 stage at `zoom` is shared out in.
int BandsAt(int threads, float zoom)
{
    render::SetBandThreads(threads);
    const int bands = render::BandsFor(static_cast<int>(480 * zoom) + 24);
    render::SetBandThreads(0);
    return bands;
}

TEST(BandedDrawTest, BandsGiveTheOneThreadPictureOfTextsMasksGradientsAndPictures)
{
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState main;
    const fs::path document = ImportDrawing("pellwick-banded-draw");
    ASSERT_FALSE(document.empty());
    const fs::path folder = document.parent_path();
    ASSERT_TRUE(WriteFillPicture(folder / "fill.png"));

    CZevDoc doc;
    SetDocumentHost(&doc);
    ASSERT_TRUE(doc.OnOpenDocument(document));
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame* first = movie.m_KeyFrames.GetAt(0);
    ASSERT_NE(first, nullptr);
    const std::vector<ShapeByFrame*> shapes = first->CurrentShapes();
    ASSERT_GT(shapes.size(), 60u);
    // A picture fills a bordered box, and a disc masks the three records
    // under it.
    CDavBitmap picture((folder / "fill.png").string());
    ASSERT_EQ(picture.LoadImage(doc, 1, 0, 0), 1) << messages.LastText();
    shapes[2]->GetShape()->SetFillBitmap(&picture);
    shapes[2]->SetFillBitmapX(30.5f);
    shapes[2]->SetFillBitmapY(100.25f);
    shapes[40]->GetShape()->SetIsMask(1)->SetMaskDepth(3);
    AddTexts(movie, *first);
    AddMovedKeyFrame(movie, *first, 37.3f, 23.7f);
    first->SetTweens(4);
    first->ResolveMasks(0);
    movie.m_KeyFrames.GetAt(1)->ResolveMasks(0);
    const auto masked = std::count_if(shapes.begin(), shapes.end(),
                                      [](const ShapeByFrame* r) { return r && r->m_MaskRecord != nullptr; });
    EXPECT_GT(masked, 0) << "the fixture holds a masked record";

    for (const float zoom : {1.0f, 2.0f, 1.37f, 2.9f}) {
        render::SetBandThreads(4);
        EXPECT_GT(render::BandsFor(static_cast<int>(480 * zoom) + 24), 1) << "zoom " << zoom;
        render::SetBandThreads(0);
        for (const auto& [key, step] : {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}}) {
            const std::vector<std::uint32_t> alone = Draw(movie, doc, key, step, zoom, 1);
            ASSERT_FALSE(alone.empty());
            for (const int threads : {4, 3, 2}) {
                const long shared = render::SharedDrawings();
                ASSERT_EQ(Draw(movie, doc, key, step, zoom, threads), alone)
                    << "key frame " << key << " step " << step << " zoom " << zoom << " on " << threads
                    << " threads";
                // In-between frames were shared out, key frames in three
                // bands or more.
                EXPECT_EQ(render::SharedDrawings() > shared, step > 0 || BandsAt(threads, zoom) >= 3)
                    << "key frame " << key << " step " << step << " on " << threads << " threads";
            }
        }
    }
    shapes[2]->GetShape()->SetFillBitmap(nullptr);
    SetDocumentHost(nullptr);
}

// A key frame in the editing look is drawn in bands with its marks over the
// whole picture: the selection's handles, the points of the records, shadows
// and effects' frames beside records laid across the bands' edges, the grid
// under and over them. Each gives the one-thread picture and the same bounds
// of the selection; onion skins keep the frame on one thread.
TEST(BandedDrawTest, TheEditingLookOfAKeyFrameInBandsIsTheOneThreadPicture)
{
    TwoKeyFrames fixture;
    ASSERT_TRUE(fixture.Open("pellwick-banded-marks", 29.5f, 31.25f));
    CZevMovie& movie = fixture.doc.CurrentMovie();
    const CZevDoc& doc = fixture.doc;
    CVKeyFrame *first = fixture.first, *second = fixture.second;
    std::vector<ShapeByFrame*> records = first->CurrentShapes();
    for (ShapeByFrame* record : second->CurrentShapes())
        records.push_back(record);
    CMainFrameState& state = GetMainFrameState();
    auto every = [&](int period, int phase, const std::function<void(ShapeByFrame&)>& change) {
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i] && static_cast<int>(i % static_cast<size_t>(period)) == phase)
                change(*records[i]);
    };
    auto none = [](CStageDrawSettings&) {};
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        std::function<void(CStageDrawSettings&)> settings;
        bool shared;
    };
    const Case cases[] = {
        {"every record selected", [&](bool on) { every(1, 0, [&](ShapeByFrame& r) { r.m_Selected = on; }); }, none,
         true},
        {"points shown, a third selected",
         [&](bool on) {
             state.m_ShowPoints = on;
             every(3, 1, [&](ShapeByFrame& r) { r.m_Selected = on; });
         },
         none, true},
        // A shadow 60 rows down lies past the rows a band draws round its own.
        {"shadows and effects' frames",
         [&](bool on) {
             every(4, 0, [&](ShapeByFrame& r) {
                 r.GetShape()->SetShadow(on);
                 r.GetShape()->SetShadowOffsetX(on ? 12 : 0);
                 r.GetShape()->SetShadowOffsetY(on ? 60 : 0);
             });
             every(4, 1, [&](ShapeByFrame& r) { r.GetShape()->SetBlendMode(on ? 3 : 0); });
             every(5, 2, [&](ShapeByFrame& r) { r.m_Selected = on; });
         },
         none, true},
        {"grid under and over",
         [&](bool on) { every(2, 0, [&](ShapeByFrame& r) { r.m_Selected = on; }); },
         [](CStageDrawSettings& s) {
             s.grid = 1;
             s.gridSpacing = 37;
             s.gridColor = 0x3060C0;
         },
         true},
        {"onion skins", [&](bool on) { every(2, 1, [&](ShapeByFrame& r) { r.m_Selected = on; }); },
         [](CStageDrawSettings& s) {
             s.onionSkin = 1;
             s.onionBefore = s.onionAfter = 1;
         },
         false},
    };
    for (const Case& c : cases) {
        c.set(true);
        for (const float zoom : {2.0f, 2.9f})
            for (const int key : {0, 1}) {
                const std::vector<std::uint32_t> alone =
                    Draw(movie, doc, key, 0, zoom, 1, FrameLook::Editing, c.settings);
                ASSERT_FALSE(alone.empty());
                const CRectFloat bounds = state.m_SelectionBounds;
                EXPECT_LT(bounds.left, bounds.right) << c.name << ": a selection to bound";
                const long shared = render::SharedDrawings();
                EXPECT_TRUE(Draw(movie, doc, key, 0, zoom, 4, FrameLook::Editing, c.settings) == alone)
                    << c.name << ", key frame " << key << ", zoom " << zoom;
                const CRectFloat banded = state.m_SelectionBounds;
                EXPECT_TRUE(banded.left == bounds.left && banded.top == bounds.top && banded.right == bounds.right &&
                            banded.bottom == bounds.bottom)
                    << c.name << ", key frame " << key << ", zoom " << zoom << ": the selection's bounds";
                EXPECT_EQ(render::SharedDrawings() > shared, c.shared) << c.name;
            }
        c.set(false);
    }
}

// A step's letters and outlines are worked out once and kept for its bands: a
// text edited, moved, recoloured or resized between two drawings of the same
// step draws as it now is.
TEST(BandedDrawTest, ATextChangedBetweenTwoDrawingsOfAStepDrawsChanged)
{
    TwoKeyFrames fixture;
    ASSERT_TRUE(fixture.Open("pellwick-banded-edit", 41.3f, 17.6f));
    CZevMovie& movie = fixture.doc.CurrentMovie();
    const CZevDoc& doc = fixture.doc;
    CVKeyFrame* first = fixture.first;
    first->SetTweens(4);
    std::vector<CTextByFrame*> texts;
    for (CVKeyFrame* frame : {first, movie.m_KeyFrames.GetAt(1)})
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (auto* text = dynamic_cast<CTextByFrame*>(record))
                texts.push_back(text);
    ASSERT_EQ(texts.size(), 48u);
    auto* shared = dynamic_cast<CShapeText*>(texts[3]->GetShape());
    ASSERT_NE(shared, nullptr);

    const std::pair<const char*, std::function<void()>> edits[] = {
        {"edited",
         [&] {
             platform::LOGFONT description = DescribeForOutlines(*shared->GetFont());
             BuildGlyphs(description, *shared->GetFont(), "Quiz 77", 0);
             shared->SetText("Quiz 77");
         }},
        {"moved",
         [&] {
             for (CTextByFrame* text : texts)
                 text->MoveBy(3.25f, -5.5f);
         }},
        {"recoloured", [&] { texts[7]->m_BodyColor = texts[31]->m_BodyColor = 0xD01010; }},
        {"resized", [&] { shared->SetFontSize(shared->GetFontSize() * 2); }},
        // Its rows beyond the range of long long at the step.
        {"sent far below", [&] { texts[29]->MoveBy(0.0f, 1e20f); }},
    };
    for (const auto& [name, edit] : edits) {
        // Twice, so that whatever is kept from a drawing is there to be used.
        const std::vector<std::uint32_t> before = Draw(movie, doc, 0, 2, 1.0f, 4);
        ASSERT_TRUE(Draw(movie, doc, 0, 2, 1.0f, 4) == before) << name;
        edit();
        const std::vector<std::uint32_t> after = Draw(movie, doc, 0, 2, 1.0f, 4);
        EXPECT_FALSE(after == before) << name << ": drawn as before the change";
        EXPECT_TRUE(after == Draw(movie, doc, 0, 2, 1.0f, 1)) << name << ": not the one-thread picture";
    }
}

// The rows of a step are cut where the bands' work lies, learnt from the
// steps before: bands of a few rows, bands meeting at the surface's top and
// bottom, the work all in one quarter's rows, with shapes and texts across
// every edge, give the one-thread picture.
TEST(BandedDrawTest, BandsCutByTheirWorkGiveTheOneThreadPicture)
{
    TwoKeyFrames fixture;
    ASSERT_TRUE(fixture.Open("pellwick-banded-split", 29.6f, 31.1f));
    CZevMovie& movie = fixture.doc.CurrentMovie();
    const CZevDoc& doc = fixture.doc;
    fixture.first->SetTweens(4);
    const int least = render::CBandSplit::kLeastRows;
    // What the steps before took, by band, and the edges it leads to.
    struct Case {
        const char* name;
        std::function<std::vector<int>(int)> edges;
        std::vector<double> took;
        std::function<bool(const std::vector<int>&, int)> expected;
    };
    const Case cases[] = {
        {"all the work in one quarter's rows",
         [](int h) {
             return std::vector<int>{0, h / 4, h / 2, h * 3 / 4, h};
         },
         {0, 0, 1, 0},
         [](const std::vector<int>& e, int h) { return e[1] > h / 2 && e[3] < h * 3 / 4; }},
        {"the fewest rows at the top",
         [=](int h) {
             return std::vector<int>{0, least, 2 * least, 3 * least, h};
         },
         {1, 1, 1, 1e-9},
         [=](const std::vector<int>& e, int h) {
             return e == std::vector<int>{0, least, 2 * least, 3 * least, h};
         }},
        {"the fewest rows at the bottom",
         [=](int h) {
             return std::vector<int>{0, h - 3 * least, h - 2 * least, h - least, h};
         },
         {1e-9, 1, 1, 1},
         [=](const std::vector<int>& e, int h) {
             return e == std::vector<int>{0, h - 3 * least, h - 2 * least, h - least, h};
         }},
        {"uneven",
         [](int h) {
             return std::vector<int>{0, h / 9, h / 2 + 3, h - h / 7, h};
         },
         {1, 2, 0.5, 3},
         [](const std::vector<int>& e, int h) { return e[1] > h / 9 && e[3] > h / 2 + 3; }},
    };
    render::CBandSplit& split = PlaybackBandSplit();
    for (const float zoom : {2.0f, 2.9f}) {
        const int height = static_cast<int>(480 * zoom) + 24;
        for (const Case& c : cases)
            for (const int step : {1, 3}) {
                SCOPED_TRACE(std::string(c.name) + ", zoom " + std::to_string(zoom) + ", step " + std::to_string(step));
                const std::vector<std::uint32_t> alone = Draw(movie, doc, 0, step, zoom, 1);
                ASSERT_FALSE(alone.empty());
                split.Reset();
                split.Learn(c.edges(height), c.took);
                render::SetBandThreads(4);
                const std::vector<int> edges = split.Edges(4, height);
                ASSERT_TRUE(c.expected(edges, height)) << edges[1] << " " << edges[2] << " " << edges[3];
                const long shared = render::SharedDrawings();
                EXPECT_TRUE(Draw(movie, doc, 0, step, zoom, 4) == alone);
                EXPECT_GT(render::SharedDrawings(), shared) << "drawn in bands";
            }
    }
    split.Reset();
    SetDocumentHost(nullptr);
}

TEST(BandedDrawTest, EveryTestDocumentDrawsInBandsAsOnOneThread)
{
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState main;
    std::vector<fs::path> documents;
    for (const char* under : {"/tests/data", "/examples"})
        for (const auto& entry : fs::recursive_directory_iterator(std::string(PELLWICK_SOURCE_DIR) + under))
            if (entry.is_regular_file() && entry.path().extension() == ".zev")
                documents.push_back(entry.path());
    std::sort(documents.begin(), documents.end());
    // And a text whose points lie far below the stage, beyond the rows a
    // long long holds.
    documents.push_back(std::string(PELLWICK_SOURCE_DIR) + "/fuzz/document/corpus/tween-point-far-down.zev");
    int compared = 0;
    for (const fs::path& path : documents) {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (!doc.OnOpenDocument(path)) {
            SetDocumentHost(nullptr);
            continue;  // the broken documents of the open tests
        }
        CZevMovie& movie = doc.CurrentMovie();
        const long long count = std::min<long long>(CountTimelineFrames(movie), 6);
        for (long long number = 1; number <= count; ++number) {
            int key = 0, step = 0;
            if (!LocateFrame(movie, number, key, step))
                continue;
            for (const float zoom : {1.37f, 2.0f}) {
                const std::vector<std::uint32_t> alone = Draw(movie, doc, key, step, zoom, 1);
                ASSERT_EQ(Draw(movie, doc, key, step, zoom, 4), alone)
                    << path.filename() << " frame " << number << " zoom " << zoom;
                ++compared;
            }
        }
        SetDocumentHost(nullptr);
    }
    EXPECT_GT(compared, 50);
}

}  // namespace

namespace {

std::atomic<int> g_MarkersMade{0};
std::atomic<int> g_MarkersEnded{0};

// What a kept thread keeps of its own, as the scan cache and band surface are.
struct ThreadMarker {
    ThreadMarker() { ++g_MarkersMade; }
    ~ThreadMarker() { ++g_MarkersEnded; }
};

}  // namespace

// The process ends with what each kept thread kept let go as that thread
// ends: left to threads that never end, it stays allocated, and a leak check
// that does not count thread storage as in use reports it.
TEST(BandedDrawTest, TheKeptThreadsEndWithTheProcessAndLetGoWhatTheyKept)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Registered before the kept threads are made, so called after
            // they have ended.
            std::atexit([] {
                const int made = g_MarkersMade.load(), ended = g_MarkersEnded.load();
                // A drawing made after they have ended draws every band here.
                std::atomic<int> drawn{0};
                render::RunBands(4, [&](int) { ++drawn; });
                std::fprintf(stderr, "made %d ended %d drawn %d\n", made, ended, drawn.load());
                std::_Exit(made > 0 && made == ended && drawn == 4 ? 0 : 1);
            });
            render::SetBandThreads(4);
            const auto caller = std::this_thread::get_id();
            for (int round = 0; round < 20; ++round)
                render::RunBands(4, [&](int band) {
                    if (std::this_thread::get_id() == caller) {
                        // The caller's own band lasts long enough for the
                        // kept threads to wake and take theirs.
                        if (band == 0)
                            std::this_thread::sleep_for(std::chrono::milliseconds(20));
                        return;
                    }
                    thread_local ThreadMarker marker;
                    (void)marker;
                });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "made [1-9][0-9]* ended");
}
