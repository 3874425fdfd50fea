// Drawing a key frame: which frames are drawn with what fade (onion skin,
// a button's first frame), the origin cross of an edited symbol, and how
// thumbnails fit a stage or a symbol into their window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/effect/SimpleTransforms.h"
#include "model/edit/GlobalChange.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/holder/GlyphHolder.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/tween/TweenShape.h"
#include "common/Mask.h"
#include "render/surface/DibSurface.h"

namespace {

struct Drawn {
    std::string frame;
    int fade;
    int before, after;
    float zoom;
    int body = 0, border = 0;
};

// A record that notes each draw under its frame's name.
struct NotingRecord : ShapeWVByFrame {
    NotingRecord(std::string frame, std::vector<Drawn>* log) : m_Frame(std::move(frame)), m_Log(log) {}
    void Draw(const ShapeDrawRequest& r) override
    {
        m_Log->push_back({m_Frame, r.fade, r.passThrough1, r.passThrough2, r.zoom, r.bodyTransparency,
                          r.borderTransparency});
        m_Origin = r.origin;
    }
    // Which mark operation ran, with its flags and colours.
    void DrawHandles(CDibSurface&, int skip, int showAll, uint32_t color, uint32_t pointColor, IntPoint,
                     float) const override
    {
        m_Marks.push_back({"points", skip, showAll, color, pointColor});
    }
    void DrawSkeletonHandles(CDibSurface&, int skip, int showAll, uint32_t color, uint32_t pointColor, IntPoint,
                             float) const override
    {
        m_Marks.push_back({"bones", skip, showAll, color, pointColor});
    }
    void DrawSkeletonBindingMarkers(CDibSurface&, IntPoint, float) const override
    {
        m_Marks.push_back({"bindings", 0, 0, 0, 0});
    }
    bool HasSelectedPoints() const override { return m_SelectedPoints > 0; }
    CVertexParent* GetSingleSelectedPointParent() const override
    {
        return m_SelectedPoints == 1 ? &m_PointParent : nullptr;
    }
    struct Mark {
        std::string kind;
        int skip, showAll;
        uint32_t color, pointColor;
    };
    std::string m_Frame;
    std::vector<Drawn>* m_Log;
    IntPoint m_Origin;
    mutable std::vector<Mark> m_Marks;
    int m_SelectedPoints = 0;
    mutable CVertexParent m_PointParent;
};

struct Fixture {
    Fixture() { host.m_CurrentMovie = &movie; }
    ~Fixture() { movie.DeleteContents(); }
    // Key frames named by letters, "-" for a frame group.
    void Frames(const std::string& names)
    {
        for (char name : names) {
            if (name == '-') {
                movie.AddKeyFrame(new CFrameGroup);
                continue;
            }
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            auto* definition = new ShapeWV(std::string(1, name));
            movie.AddShapeParent(definition);
            auto* record = new NotingRecord(std::string(1, name), &log);
            record->SetShape(definition);
            frame->AddShape(record);
            movie.AddKeyFrame(frame);
        }
    }
    CVKeyFrame* Frame(int i) { return movie.m_KeyFrames.GetAt(i); }
    NotingRecord* Record(int i) { return static_cast<NotingRecord*>(Frame(i)->CurrentShapes().front()); }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    std::vector<Drawn> log;
};

// A fading transition hands the shape the transparencies of its place among
// the key frames that show it; a shape without one keeps its own.
TEST(KeyFrameDraw, AFadeSetsTheTransparenciesOfTheShapesAppearance)
{
    Fixture f;
    f.Frames("ab");
    f.Record(0)->GetShape()->AddTransition(new CFadeIn);
    f.Record(0)->GetShape()->m_AppearanceCount = 4;
    f.Record(0)->m_EffectFrame = 1;
    CHeadlessStageView view(40, 30);
    for (int i : {0, 1}) {
        view.Settings().currentFrame = i;
        f.Frame(i)->DrawPlain(view, nullptr, {0, 0}, 1.0f);
    }
    ASSERT_EQ(f.log.size(), 2u);
    EXPECT_GT(f.log[0].body, 0);
    EXPECT_LT(f.log[0].body, 255);
    EXPECT_EQ(f.log[0].border, f.log[0].body);
    EXPECT_EQ(f.log[1].body, ShapeDrawRequest::kUnsetInt);
    EXPECT_EQ(f.log[1].border, ShapeDrawRequest::kUnsetInt);
}

// A symbol's drawing notes the border transparency it is drawn with.
struct NotingDrawing : CNonTextGlyph {
    using CNonTextGlyph::CNonTextGlyph;
    void Draw(const ShapeDrawRequest& r) override { border = r.borderTransparency; }
    int border = -1;
};

// A fading symbol fades its drawing's border from the drawing's own
// transparency, not from an opaque border.
TEST(KeyFrameDraw, ASymbolsFadeStartsFromItsDrawingsBorder)
{
    Fixture f;
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    f.movie.AddKeyFrame(frame);
    auto* drawingDefinition = new CNonTextGlyphParent("S1", 1);
    drawingDefinition->m_Visible = 1;
    f.movie.AddSymbolGlyphParent(drawingDefinition);
    auto* drawing = new NotingDrawing(drawingDefinition, 0x0000FF, 1, 0, 1);
    drawing->AddLineVertex(0, 0, 1);
    drawing->AddLineVertex(10, 0, 0);
    drawing->AddLineVertex(10, 10, 0);
    drawing->m_BorderTransparency = 200;
    auto* holder = new CGlyphHolder;
    holder->SetCurrentShape(drawing);
    f.movie.AddGlyphHolder(holder);
    auto* symbol = new CShapeNonText("Symbol", holder);
    symbol->m_Visible = 1;
    f.movie.AddShapeParent(symbol);
    symbol->AddTransition(new CFadeIn);
    symbol->m_AppearanceCount = 4;
    auto* instance = new CNonTextByFrame;
    instance->SetShape(symbol);
    instance->m_EffectFrame = 1;
    frame->AddShape(instance);

    CHeadlessStageView view(40, 30);
    frame->DrawPlain(view, nullptr, {0, 0}, 1.0f);
    int body = 0, border = 200;
    CFadeIn().ApplyTransparency(1, 0, 4, 0, body, border);
    ASSERT_NE(border, 200);
    EXPECT_EQ(drawing->border, border);
}

TEST(KeyFrameDraw, OnionSkinFadesTowardTheFarthestAndSkipsGroups)
{
    Fixture f;
    f.Frames("ab-cde");  // e is index 5
    CHeadlessStageView view(40, 30);
    view.Settings().onionSkin = 1;
    view.Settings().onionBefore = 3;
    view.Settings().currentFrame = 5;
    f.Frame(5)->DrawPlain(view, nullptr, {0, 0}, 1.0f);
    ASSERT_EQ(f.log.size(), 4u);
    EXPECT_EQ(f.log[0].frame, "d");
    EXPECT_EQ(f.log[0].fade, 128);
    EXPECT_EQ(f.log[0].before, 1);
    EXPECT_EQ(f.log[1].frame, "c");
    EXPECT_EQ(f.log[1].fade, 179);
    EXPECT_EQ(f.log[2].frame, "b");  // past the group
    EXPECT_EQ(f.log[2].fade, 230);
    EXPECT_EQ(f.log[3].frame, "e");
    EXPECT_EQ(f.log[3].fade, 0);

    EXPECT_EQ(CVKeyFrame::OnionFade(1, 1), 230);
    // Editing a symbol shows no onion skin; the plain drawing then shows the
    // first frame faded instead.
    f.log.clear();
    view.Settings().editingSymbol = 1;
    f.Frame(5)->DrawPlain(view, nullptr, {0, 0}, 1.0f);
    ASSERT_EQ(f.log.size(), 2u);
    EXPECT_EQ(f.log[0].frame, "a");
    EXPECT_EQ(f.log[0].fade, 180);
}

TEST(KeyFrameDraw, AButtonsLaterStatesShowItsFirstFrameFaded)
{
    Fixture f;
    f.Frames("abc");
    f.movie.m_ExportsInline = 1;
    f.movie.m_IsMainMovie = 0;
    CHeadlessStageView view(40, 30);
    for (int current : {0, 2}) {
        f.log.clear();
        view.Settings().currentFrame = current;
        f.Frame(current)->Draw(view, nullptr, {0, 0}, 1.0f);
        if (current == 0) {
            ASSERT_EQ(f.log.size(), 1u);
        } else {
            ASSERT_EQ(f.log.size(), 2u);
            EXPECT_EQ(f.log[0].frame, "a");
            EXPECT_EQ(f.log[0].fade, 180);
            EXPECT_EQ(f.log[1].frame, "c");
        }
    }
}

TEST(KeyFrameDraw, AnEditedSymbolsOriginCrossHasAGapAroundTheCentre)
{
    Fixture f;
    f.Frames("a");
    f.movie.m_IsMainMovie = 0;
    CHeadlessStageView view(40, 40);
    view.Settings().stageColor = view.Settings().workAreaColor = 0xFFFFFF;
    view.Settings().symbolOrigin = {20, 20};
    f.Frame(0)->Draw(view, nullptr, {0, 0}, 1.0f);
    const CDibSurface& s = view.GetDibSurface();
    std::string row, column;
    for (int i = 12; i <= 28; ++i) {
        row += s.GetPixel(i, 20) == 0 ? '#' : '.';
        column += s.GetPixel(20, i) == 0 ? '#' : '.';
    }
    // Arms from 6 out to 2 out on each side, the end points excluded.
    EXPECT_EQ(row, "..####.....####..");
    EXPECT_EQ(column, row);
}

TEST(KeyFrameDraw, ACopyGoesToTheTargetAndOpeningPaintsNothing)
{
    Fixture f;
    f.Frames("a");
    CHeadlessStageView view(10, 10);
    view.Settings().stageColor = view.Settings().workAreaColor = 0x123456;
    CDibSurface target;
    f.Frame(0)->DrawPlain(view, &target, {0, 0}, 1.0f);
    EXPECT_EQ(target.GetPixel(3, 3), 0x123456u);
    f.log.clear();
    view.Settings().opening = 1;
    view.Settings().stageColor = view.Settings().workAreaColor = 0;
    f.Frame(0)->Draw(view, &target, {0, 0}, 1.0f);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(target.GetPixel(3, 3), 0x123456u);
}

TEST(KeyFrameThumbnails, StageAndSymbolPreviewsFitTheirWindow)
{
    Fixture f;
    f.Frames("a");
    CHeadlessStageView stage(110, 100);
    stage.Settings().movieWidth = 550;
    stage.Settings().movieHeight = 400;
    const auto fit = f.Frame(0)->DrawStagePreview(stage);
    EXPECT_FLOAT_EQ(fit.scale, 0.2f);
    EXPECT_EQ(fit.origin.x, -8);
    EXPECT_FLOAT_EQ(f.log.back().zoom, 0.2f);
    // The stage box of 638 x 406 is centred at the scale that fits the movie.
    struct Case { int width, height; float scale; IntPoint origin; };
    for (const Case& c : {Case{638, 406, 1.0f, {0, 0}}, Case{319, 406, 0.5f, {0, 101}}}) {
        CHeadlessStageView box(c.width, c.height);
        box.Settings().movieWidth = 638;
        box.Settings().movieHeight = 406;
        const auto boxed = f.Frame(0)->DrawStagePreview(box);
        EXPECT_FLOAT_EQ(boxed.scale, c.scale) << c.width;
        EXPECT_EQ(boxed.origin.x, c.origin.x) << c.width;
        EXPECT_EQ(boxed.origin.y, c.origin.y) << c.width;
    }

    CHeadlessStageView symbol(100, 100);
    const auto small = f.Frame(0)->DrawSymbolPreview(symbol, 20, 20);
    EXPECT_FLOAT_EQ(small.scale, 1.0f);
    EXPECT_EQ(small.origin.x, 50);
    EXPECT_EQ(small.origin.y, 50);

    // A zero movie size never gives an infinite scale.
    CHeadlessStageView empty(100, 100);
    empty.Settings().movieWidth = 0;
    empty.Settings().movieHeight = 0;
    const auto none = f.Frame(0)->DrawStagePreview(empty);
    EXPECT_TRUE(std::isfinite(none.scale));
    const auto zero = f.Frame(0)->DrawSymbolPreview(symbol, 0, 0);
    EXPECT_TRUE(std::isfinite(zero.scale));
}

TEST(KeyFrameThumbnails, StoryBoardColumnsShareTheSlack)
{
    Fixture f;
    f.Frames("a");
    CHeadlessStageView wnd(300, 200);
    // Cells of 90 pixels (stage 180 at 0.5), gap 5: (300 - 3 * 94) / 3 = 6
    // pixels of spacing per column, half of it before the first.
    const CRect stageRect{0, 0, 180, 120};
    const auto first = f.Frame(0)->DrawThumbnailCell(wnd, 3, 0, 0, 5, 5, 0.5f, stageRect, {0, 0});
    const auto second = f.Frame(0)->DrawThumbnailCell(wnd, 3, 1, 0, 5, 5, 0.5f, stageRect, {0, 0});
    EXPECT_EQ(first.origin.x, 3);
    EXPECT_EQ(second.origin.x, 90 + 9);
    EXPECT_EQ(first.origin.y, 5);
    // Border black, shadow light grey.
    EXPECT_EQ(wnd.GetDibSurface().GetPixel(3, 5), 0u);
    EXPECT_EQ(wnd.GetDibSurface().GetPixel(3 + 90 + 1, 5 + 10), render::MakeColorRef(204, 204, 204));
}

// A main window that notes the parts of a paint it is asked for.
struct NotingMainFrame : CScopedMainFrameState {
    void DrawActiveOverlay(CDibSurface&) override { ++overlays; }
    int overlays = 0;
};

// A 20 x 10 movie whose frame lands at (10, 10)-(30, 20) of a 60 x 50 view.
struct SmallStage {
    SmallStage()
    {
        f.Frames("a");
        s.movieWidth = 20;
        s.movieHeight = 10;
    }
    const CDibSurface& Draw(float zoom = 1.0f)
    {
        f.Frame(0)->DrawPlain(view, nullptr, IntPoint{-284, -188}, zoom);
        return view.GetDibSurface();
    }
    Fixture f;
    CHeadlessStageView view{60, 50};
    CStageDrawSettings& s = view.Settings();
};

// Stage colour two pixels beyond the frame, then the frame line two pixels
// wide, work area outside; a symbol's timeline is all stage colour.
TEST(StageDraw, StageColourFrameLineAndWorkArea)
{
    SmallStage stage;
    stage.s.stageColor = 0xFFFFFF;
    stage.s.workAreaColor = 0x808080;
    const uint32_t line = render::MakeColorRef(204, 204, 153);
    const CDibSurface& out = stage.Draw();
    const auto at = [&](int x, int y) {
        const uint32_t pixel = out.GetPixel(x, y);
        return pixel == 0xFFFFFFu ? '.' : pixel == line ? '#' : 'w';
    };
    std::string row, column;
    for (int x = 6; x <= 34; ++x)
        row += at(x, 15);
    for (int y = 6; y <= 24; ++y)
        column += at(20, y);
    EXPECT_EQ(row, "ww##.....................##ww");
    EXPECT_EQ(column, "ww##...........##ww");

    stage.f.movie.m_IsMainMovie = 0;
    stage.Draw();
    EXPECT_EQ(out.GetPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(out.GetPixel(9, 15), 0xFFFFFFu);
}

TEST(StageDraw, GridLinesFromTheMovieFrameOpaqueOrBlended)
{
    SmallStage stage;
    CStageDrawSettings& s = stage.s;
    s.stageColor = s.workAreaColor = 0xFFFFFF;
    s.grid = 1;
    s.gridSpacing = 10;
    s.gridColor = 0;
    const CDibSurface& out = stage.Draw();
    // Rows and columns every step from the frame's corner.
    EXPECT_EQ(out.GetPixel(45, 20), 0u);
    EXPECT_EQ(out.GetPixel(40, 45), 0u);
    EXPECT_EQ(out.GetPixel(45, 10), 0u);
    EXPECT_EQ(out.GetPixel(45, 15), 0xFFFFFFu);
    EXPECT_EQ(out.GetPixel(45, 21), 0xFFFFFFu);

    s.gridTransparency = 50;
    stage.Draw();
    EXPECT_EQ(out.GetPixel(45, 20), render::MakeColorRef(128, 128, 128));

    // A step below one pixel draws no grid.
    s.gridTransparency = 0;
    stage.Draw(0.05f);
    EXPECT_EQ(out.GetPixel(45, 20), 0xFFFFFFu);
}

TEST(StageDraw, PointColoursFollowScopeToolAndChoice)
{
    CScopedMainFrameState main;
    const struct {
        int scope, tool, choice;
        uint32_t expected;
    } rows[] = {
        {0, 0, 0, render::MakeColorRef(204, 51, 204)},   {0, 0, 32941, render::MakeColorRef(102, 51, 102)},
        {0, 0, 32940, render::MakeColorRef(255, 102, 255)}, {0, 625, 0, render::MakeColorRef(0, 120, 100)},
        {0, 625, 32941, render::MakeColorRef(0, 100, 80)}, {0, 625, 32940, render::MakeColorRef(0, 140, 120)},
        {1, 625, 0, render::MakeColorRef(255, 51, 51)},   {3, 0, 32941, render::MakeColorRef(102, 0, 0)},
        {2, 0, 32940, render::MakeColorRef(255, 102, 102)},
    };
    for (const auto& r : rows) {
        main.m_SelectionScope = r.scope;
        main.m_nCurrentTool = r.tool;
        main.m_SelectedPointChoice = r.choice;
        EXPECT_EQ(CGlobalPointColor(main).GetPointColor(), r.expected) << r.scope << " " << r.tool << " " << r.choice;
    }
    EXPECT_EQ(CGlobalGreyPointColor(main).GetPointColor(), render::MakeColorRef(51, 51, 51));
    main.m_crUnselectedPoint = 0x123456;
    main.m_UnselectedPointChoice = 33009;
    EXPECT_EQ(CGlobalGreyPointColor(main).GetPointColor(), 0x123456u);
    main.m_UnselectedPointChoice = 33010;
    EXPECT_EQ(CGlobalGreyPointColor(main).GetPointColor(), render::MakeColorRef(51, 51, 51));
}

TEST(StageDraw, MarksAreVertexMarksOrBoneHandlesAndThePlainFormHasNone)
{
    Fixture f;
    f.Frames("a");
    NotingMainFrame main;
    main.m_SelectionHidden = 0;
    main.m_ShowPoints = 1;
    CHeadlessStageView view(20, 20);
    NotingRecord& record = *f.Record(0);
    f.Frame(0)->Draw(view, nullptr, {0, 0}, 1.0f);
    ASSERT_EQ(record.m_Marks.size(), 1u);
    EXPECT_EQ(record.m_Marks[0].kind, "points");
    EXPECT_EQ(record.m_Marks[0].showAll, 1);
    EXPECT_EQ(record.m_Marks[0].color, render::MakeColorRef(204, 51, 204));
    EXPECT_EQ(record.m_Marks[0].pointColor, render::MakeColorRef(51, 51, 51));

    for (int tool : {625, 628}) {
        record.m_Marks.clear();
        main.m_nCurrentTool = tool;
        f.Frame(0)->Draw(view, nullptr, {0, 0}, 1.0f);
        ASSERT_EQ(record.m_Marks.size(), 1u) << tool;
        EXPECT_EQ(record.m_Marks[0].kind, "bones");
    }
    record.m_Marks.clear();
    f.Frame(0)->DrawPlain(view, nullptr, {0, 0}, 1.0f);
    EXPECT_TRUE(record.m_Marks.empty());
    EXPECT_EQ(main.overlays, 1 + 2);
}

// With the joint display on, the bones bound to the one selected point are
// marked: never for two points or outside point mode.
TEST(StageDraw, JointDisplayMarksBindingsOfTheOneSelectedPoint)
{
    Fixture f;
    f.Frames("a");
    NotingMainFrame main;
    main.m_JointDisplay = 1;
    CHeadlessStageView view(20, 20);
    NotingRecord& record = *f.Record(0);
    const struct {
        int pointMode, selected;
        bool marked;
    } cases[] = {{1, 1, true}, {1, 2, false}, {1, 0, false}, {0, 1, false}};
    for (const auto& c : cases) {
        main.m_PointEditMode = c.pointMode;
        record.m_SelectedPoints = c.selected;
        record.m_Marks.clear();
        f.Frame(0)->Draw(view, nullptr, {0, 0}, 1.0f);
        const bool marked = record.m_Marks.size() == 2 && record.m_Marks[1].kind == "bindings";
        EXPECT_EQ(marked, c.marked) << c.pointMode << " " << c.selected;
    }
}

// After a paint the status bar shows the selection, or the cursor is tested
// against the movie frame again unless a rotating overlay follows the mouse.
TEST(StageDraw, AfterAPaintTheReadoutOrTheMovieFrameTest)
{
    Fixture f;
    f.Frames("a");
    NotingMainFrame main;
    main.m_LastMouseX = 7;
    main.m_LastMouseY = 9;
    CHeadlessStageView view(20, 20);
    const struct {
        int readout, overlay, readouts, tests;
    } cases[] = {{1, 0, 1, 0}, {0, 0, 0, 1}, {0, 4147, 0, 1}, {0, 4148, 0, 0}, {0, 32999, 0, 0}, {0, 32950, 0, 0}};
    for (const auto& c : cases) {
        main.m_SelectionReadouts = 0;
        main.m_MovieFrameTests.clear();
        main.m_ShowsSelectionReadout = c.readout;
        main.m_nCurrentOverlay = c.overlay;
        f.Frame(0)->Draw(view, nullptr, {0, 0}, 1.0f);
        EXPECT_EQ(main.m_SelectionReadouts, c.readouts) << c.overlay;
        ASSERT_EQ(static_cast<int>(main.m_MovieFrameTests.size()), c.tests) << c.overlay;
        if (c.tests) {
            EXPECT_EQ(main.m_MovieFrameTests[0].x, 7);
        }
    }
    main.m_MovieFrameTests.clear();
    f.Frame(0)->DrawPlain(view, nullptr, {0, 0}, 1.0f);
    EXPECT_TRUE(main.m_MovieFrameTests.empty());
}

// A definition standing for a clip whose timeline is `movie`.
struct ClipDefinition : ShapeWV {
    using ShapeWV::ShapeWV;
    CZevMovie* GetMovie() const override { return movie; }
    CZevMovie* movie = nullptr;
};

// A record that notes the document's current movie when it draws.
struct MovieNotingRecord : NotingRecord {
    using NotingRecord::NotingRecord;
    void Draw(const ShapeDrawRequest& r) override
    {
        NotingRecord::Draw(r);
        current = GetDocumentHost().GetCurrentMovie();
    }
    CZevMovie* current = nullptr;
};

// Editing a symbol: the timeline holding it is drawn behind, faded, from
// the edited instance's place, with that timeline current meanwhile; the
// instance itself is left out.
TEST(StageDraw, TheParentTimelineIsDrawnBehindAnEditedSymbol)
{
    Fixture f;
    f.Frames("s");
    f.movie.m_IsMainMovie = 0;
    CZevMovie parent;
    CVKeyFrame* shown = CVKeyFrame::CreateEmpty();
    auto* other = new ShapeWV("p");
    auto* clip = new ClipDefinition("clip");
    clip->movie = &f.movie;
    parent.AddShapeParent(other);
    parent.AddShapeParent(clip);
    auto* behind = new MovieNotingRecord("p", &f.log);
    behind->SetShape(other);
    auto* instance = new NotingRecord("instance", &f.log);
    instance->SetShape(clip);
    instance->SetXTranslate(50.0f);
    instance->SetYTranslate(60.0f);
    shown->AddShape(behind);
    shown->AddShape(instance);
    parent.AddKeyFrame(shown);
    CZevMovieHolder parentHolder(&parent), childHolder(&f.movie);
    childHolder.SetParentHolder(&parentHolder);
    f.host.m_CurrentHolder = &childHolder;

    CHeadlessStageView view(40, 40);
    CStageDrawSettings& s = view.Settings();
    s.editingSymbol = 1;
    s.showParentMovie = 1;
    s.parentFrame = 0;
    s.parentFade = 100;
    s.symbolOrigin = {300, 200};
    f.Frame(0)->Draw(view, nullptr, {0, 0}, 1.0f);
    ASSERT_EQ(f.log.size(), 2u);
    EXPECT_EQ(f.log[0].frame, "p");
    EXPECT_EQ(f.log[0].fade, 100);
    EXPECT_EQ(behind->m_Origin.x, 250);
    EXPECT_EQ(behind->m_Origin.y, 140);
    EXPECT_EQ(behind->current, &parent);
    EXPECT_EQ(f.log[1].frame, "s");
    EXPECT_EQ(f.host.GetCurrentMovie(), &f.movie);
    EXPECT_EQ(f.host.m_CurrentHolder, &childHolder);

    // A frame index outside the parent's list shows nothing behind.
    f.log.clear();
    s.parentFrame = 3;
    f.Frame(0)->Draw(view, nullptr, {0, 0}, 1.0f);
    ASSERT_EQ(f.log.size(), 1u);
    parentHolder.m_Movie = childHolder.m_Movie = nullptr;
    parent.DeleteContents();
}

}  // namespace

// A group under a mask: the movie drawing shows the group's member only
// inside the mask and never the mask itself, where the stage's plain form
// paints the mask as a shape of its own.
TEST(StageDraw, TheMovieDrawingCutsAGroupOutByItsMask)
{
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    movie.AddKeyFrame(frame);
    auto square = [&](CShapeParent* d, uint32_t colour, float x1, float y1, float x2, float y2) {
        auto* record = new NSidedByFrame(d, colour, 0, 0, 1);
        for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}})
            record->AddLineVertex(x, y, 0);
        return record;
    };
    auto* groupDefinition = new CShapeGroupParent("G");
    groupDefinition->m_Level = 1;
    groupDefinition->m_Visible = 1;
    auto* memberDefinition = new NSidedShape("B", 1);
    memberDefinition->m_Level = 1;
    memberDefinition->m_Visible = 1;
    auto* maskDefinition = new NSidedShape("M", 1);
    maskDefinition->m_Level = 2;
    maskDefinition->m_Visible = 1;
    maskDefinition->SetIsMask(1);
    maskDefinition->SetMaskDepth(1);
    for (CShapeParent* d : std::initializer_list<CShapeParent*>{groupDefinition, memberDefinition, maskDefinition})
        movie.AddShapeParent(d);
    // The stage (40 x 30) is pixels 0..39; the member covers 4..31, the
    // mask 16..39.
    auto* group = new CShapeGroup(groupDefinition);
    group->AddChild(square(memberDefinition, 0x0000FF, 288, 192, 316, 214));
    frame->AddShape(group);
    frame->AddShape(square(maskDefinition, 0x00FF00, 300, 186, 330, 220));
    CHeadlessStageView view(40, 30);
    CStageDrawSettings& s = view.Settings();
    s.movieWidth = 40;
    s.movieHeight = 30;
    s.stageColor = s.workAreaColor = 0xFFFFFF;
    const IntPoint origin{-284, -188};
    const CDibSurface& out = view.GetDibSurface();
    frame->DrawMovie(view, origin, 1.0f);
    EXPECT_EQ(out.GetPixel(8, 15), 0xFFFFFFu);   // the member outside the mask
    EXPECT_EQ(out.GetPixel(24, 15), 0x0000FFu);  // the member inside it
    EXPECT_EQ(out.GetPixel(36, 15), 0xFFFFFFu);  // the mask alone
    frame->DrawPlain(view, nullptr, origin, 1.0f);
    EXPECT_EQ(out.GetPixel(8, 15), 0x0000FFu);
    EXPECT_EQ(out.GetPixel(36, 15), 0x00FF00u);
    // With the masks shown as masks the stage cuts as the movie does, in its
    // plain form and with its marks, and the next redraw cuts again.
    movie.SetMasksShown(true);
    for (int pass = 0; pass < 2; ++pass) {
        frame->Draw(view, nullptr, origin, 1.0f);
        EXPECT_EQ(out.GetPixel(8, 15), 0xFFFFFFu) << pass;
        EXPECT_EQ(out.GetPixel(24, 15), 0x0000FFu) << pass;
        EXPECT_EQ(out.GetPixel(36, 15), 0xFFFFFFu) << pass;
        frame->DrawPlain(view, nullptr, origin, 1.0f);
        EXPECT_EQ(out.GetPixel(8, 15), 0xFFFFFFu) << pass;
        EXPECT_EQ(out.GetPixel(24, 15), 0x0000FFu) << pass;
    }
    movie.SetMasksShown(false);
    frame->Draw(view, nullptr, origin, 1.0f);
    EXPECT_EQ(out.GetPixel(8, 15), 0x0000FFu);
    movie.DeleteContents();
}

namespace {

// An expanding transition that doubles the size at every frame.
struct Doubling : CEffect {
    bool IsExpand() const override { return true; }
    void ApplyScale(int, int, int, int, float& value) const override { value *= 2.0f; }
};

}  // namespace

// A group's own transition reaches its member on the stage and in the movie
// drawing; only the stage frames the group with the effect marker.
TEST(StageDraw, AGroupsEffectReachesItsMember)
{
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    movie.AddKeyFrame(frame);
    auto* groupDefinition = new CShapeGroupParent("G");
    auto* memberDefinition = new NSidedShape("B", 1);
    for (CShapeParent* d : std::initializer_list<CShapeParent*>{groupDefinition, memberDefinition}) {
        d->m_Level = 1;
        d->m_Visible = 1;
        movie.AddShapeParent(d);
    }
    // The member covers pixels 11..21 of the 40 x 30 stage; doubled about
    // its centre, 6..26.
    auto* member = new NSidedByFrame(memberDefinition, 0x0000FF, 0, 0, 1);
    for (auto [x, y] : {std::pair{295.f, 198.f}, {305.f, 198.f}, {305.f, 208.f}, {295.f, 208.f}})
        member->AddLineVertex(x, y, 0);
    auto* group = new CShapeGroup(groupDefinition);
    group->AddChild(member);
    frame->AddShape(group);
    groupDefinition->AddTransition(new Doubling);
    CHeadlessStageView view(40, 30);
    CStageDrawSettings& s = view.Settings();
    s.movieWidth = 40;
    s.movieHeight = 30;
    s.stageColor = s.workAreaColor = 0xFFFFFF;
    const IntPoint origin{-284, -188};
    const CDibSurface& out = view.GetDibSurface();
    const uint32_t marker = render::MakeColorRef(0, 155, 70);
    const auto markerPixels = [&] {
        int n = 0;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y)
                n += out.GetPixel(x, y) == marker;
        return n;
    };
    frame->DrawPlain(view, nullptr, origin, 1.0f);
    EXPECT_EQ(out.GetPixel(24, 23), 0x0000FFu);
    EXPECT_GT(markerPixels(), 0);
    frame->DrawMovie(view, origin, 1.0f);
    EXPECT_EQ(out.GetPixel(24, 23), 0x0000FFu);
    EXPECT_EQ(markerPixels(), 0);
    EXPECT_EQ(out.GetPixel(28, 15), 0xFFFFFFu);
    movie.DeleteContents();
}

// A tween shape that notes where and at what scale it is asked to draw.
struct NotingTween : CTweenShape {
    explicit NotingTween(std::vector<std::pair<IntPoint, float>>* log)
        : CTweenShape(nullptr, 1, 0xFFFFFF, nullptr, 1, nullptr, 0), m_Log(log) {}
    void RenderFrame(CDocumentHost*, CDibSurface&, CMask*, int, int, IntPoint offset, float scale, int) override
    {
        m_Log->push_back({offset, scale});
    }
    std::vector<std::pair<IntPoint, float>>* m_Log;
};

struct PlayedFrame {
    explicit PlayedFrame(unsigned width, unsigned height, int tweens = 2)
    {
        host.m_DefaultMovieWidth = width;
        host.m_DefaultMovieHeight = height;
        for (int i = 0; i < tweens; ++i)
            movie.m_TweenShapes.Add(new NotingTween(&drawn));
    }
    ~PlayedFrame()
    {
        for (int i = 0; i < movie.m_TweenShapes.GetSize(); ++i)
            delete movie.m_TweenShapes.RawAt(i);
        movie.m_TweenShapes.RemoveAll();
    }
    CScopedDocumentHost host;
    CZevMovie movie;
    CDibSurface surface;
    CMask mask;
    std::vector<std::pair<IntPoint, float>> drawn;
};

// The stage's reference box is centred at the scale that fits the movie;
// the shift moves it by half at that scale, the previous page's tweens by
// the page offset unless every tween draws at the box's origin.
TEST(PlayedFrameScaled, TheReferenceBoxIsCentredAndThePreviousPageMoved)
{
    struct Case { unsigned w, h; int cw, ch, shift, previous, atOrigin; float scale; IntPoint first, second; };
    const Case cases[] = {
        {638, 406, 638, 406, 0, 0, 0, 1.0f, {0, 0}, {0, 0}},
        {638, 406, 319, 406, 0, 0, 0, 0.5f, {0, 101}, {0, 101}},
        {638, 406, 319, 406, 100, 0, 0, 0.5f, {25, 101}, {25, 101}},
        {638, 406, 319, 406, 0, 1, 0, 0.5f, {-10, 106}, {0, 101}},
        {638, 406, 319, 406, 0, 1, 1, 0.5f, {0, 101}, {0, 101}},
    };
    for (const Case& c : cases) {
        PlayedFrame f(c.w, c.h);
        f.movie.m_PreviousPageTweens = c.previous;
        f.movie.m_TweensAtOrigin = c.atOrigin;
        f.movie.DrawPlayedFrameScaled(f.surface, f.mask, IntPoint{-20, 10}, c.cw, c.ch, 3, c.shift);
        ASSERT_EQ(f.drawn.size(), 2u) << c.cw << " shift " << c.shift;
        EXPECT_FLOAT_EQ(f.drawn[0].second, c.scale);
        EXPECT_EQ(f.drawn[0].first.x, c.first.x) << c.shift << " " << c.previous;
        EXPECT_EQ(f.drawn[0].first.y, c.first.y) << c.shift << " " << c.previous;
        EXPECT_EQ(f.drawn[1].first.x, c.second.x) << c.shift << " " << c.previous;
        EXPECT_EQ(f.drawn[1].first.y, c.second.y) << c.shift << " " << c.previous;
    }
    // Nine pixels or less either way: nothing drawn.
    for (auto [w, h] : {std::pair{9u, 100u}, std::pair{100u, 9u}}) {
        PlayedFrame f(w, h);
        f.movie.DrawPlayedFrameScaled(f.surface, f.mask, IntPoint{}, 100, 100, 0, 0);
        EXPECT_TRUE(f.drawn.empty()) << w << " x " << h;
    }
}

// The movie's frame, centred on the box's centre, is edged two pixels wide
// just outside it: a 200 x 100 movie at scale 2 in 400 x 400 spans
// (0, 100)-(400, 300).
TEST(PlayedFrameScaled, TheMoviesFrameIsEdgedOutsideIt)
{
    PlayedFrame f(200, 100, 0);
    f.movie.DrawPlayedFrameScaled(f.surface, f.mask, IntPoint{}, 400, 400, 0, 0);
    const COLORREF edge = render::MakeColorRef(204, 204, 153);
    EXPECT_EQ(f.surface.GetPixel(200, 98), edge);
    EXPECT_EQ(f.surface.GetPixel(200, 99), edge);
    EXPECT_NE(f.surface.GetPixel(200, 100), edge);
    EXPECT_NE(f.surface.GetPixel(200, 97), edge);
    EXPECT_EQ(f.surface.GetPixel(200, 301), edge);
    EXPECT_NE(f.surface.GetPixel(200, 299), edge);
}
