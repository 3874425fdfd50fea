// The morph variants: the band of a tapered line, vertices on a cubic path
// through four key frames, and which one a record makes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TweenScenes.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/tween/TweenShapeWV.h"
#include "render/surface/PixelFormat.h"

namespace {

using tweenscenes::Morph;
using tweenscenes::Point;

constexpr uint32_t kBlue = 0xFF0000;  // COLORREF: blue in the high byte
constexpr uint32_t kRed = 0x0000FF;

// Both states share one open three-point line. They differ only in border colour, in thickness (2
// against 4) and in the middle point, which ends at (10, 20). Style, taper width and transparency
// are equal, so any other change seen in a test comes from the tween.
struct TaperedMorph : Morph {
    TaperedMorph() : Morph({{0, 0}, {10, 0}, {20, 0}}, 0)
    {
        for (NSidedByFrame* s : {start.get(), end.get()}) {
            s->SetUnfilled();
            s->m_nLineStyle = 1;
            s->m_BorderThickness = 2;
            s->m_nTaperWidth = 10;
        }
        start->m_BorderColor = kBlue;
        end->m_BorderColor = kRed;
        start->m_BorderTransparency = 40;
        end->m_BorderTransparency = 40;
        MoveEnd(1, 10, 20);
        end->m_BorderThickness = 4;
    }
    // Returns a state's band as plain points. The coordinates are copied out before the outline is
    // cleared, so the record is left with no outline vertices, which the first test checks after
    // tweening.
    std::vector<Point> Band(NSidedByFrame& s)
    {
        s.BuildOutlineVertices();
        std::vector<Point> band;
        for (int i = 0; i < s.GetOutlineVertexCount(); ++i)
            band.push_back({s.GetOutlineVertexAt(i)->GetX(), s.GetOutlineVertexAt(i)->GetY()});
        s.ClearOutlineVertices();
        return band;
    }
};

TEST(TweenTapered, TheBandMorphsAsAFilledOutline)
{
    TaperedMorph m;
    const std::vector<Point> from = m.Band(*m.start), to = m.Band(*m.end);
    // Three in-betweens make four steps: frame 0 is the start state, frame 2 is half way and frame
    // 4 is the end state.
    CTweenShapeWVTL tween(nullptr, 1, 0xFFFFFF, m.start.get(), 3, m.end.get(), 0);
    tween.Build();
    // Each line point gives two band vertices, so three points make six.
    ASSERT_EQ(tween.GetTweenVertexCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(tween.GetVertexXAt(i, 0), from[i].x) << i;
        EXPECT_FLOAT_EQ(tween.GetVertexYAt(i, 0), from[i].y) << i;
        EXPECT_NEAR(tween.GetVertexYAt(i, 4), to[i].y, 1e-4) << i;
        EXPECT_NEAR(tween.GetVertexYAt(i, 2), (from[i].y + to[i].y) / 2, 1e-4) << i;
    }
    // Filled in the border colour and transparency, with no border.
    EXPECT_EQ(tween.m_bFilled, 1);
    EXPECT_EQ(tween.m_bStartClosed, 0);
    EXPECT_EQ(tween.GetBorderWidthAt(2), 0);
    // Both states have transparency 40, so the value must hold at the middle frame too.
    EXPECT_EQ(tween.GetBodyTransparencyAt(2), 40);
    // The fill colour is taken from the line's border colour, not from its body colour.
    EXPECT_EQ(tween.GetBodyColorAt(0), kBlue);
    // Without easing a fixed step per frame: 255 / 4 = 63.75.
    EXPECT_EQ(tween.GetBodyColorAt(1), render::MakeColorRef(63, 0, 255 - 63));
    EXPECT_EQ(tween.GetBodyColorAt(4), kRed);
    // The records keep no band.
    EXPECT_EQ(m.start->GetOutlineVertexCount(), 0);
    EXPECT_EQ(m.end->GetOutlineVertexCount(), 0);
    // The doubled vertices live in the tween only; the source line still has its own three points.
    EXPECT_EQ(m.start->GetVertexCount(), 3);

    // The frame state is the line itself, between the two states.
    std::unique_ptr<ShapeByFrame> mid(tween.CreateFrameState(2));
    // mid keeps ownership; line is only a typed view of the same object.
    auto* line = dynamic_cast<NSidedByFrame*>(mid.get());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetVertexCount(), 3);
    EXPECT_NEAR(line->GetVertexAt(1)->GetY(), 10.0f, 1e-4);
    EXPECT_NEAR(line->GetVertexAt(2)->GetX(), 20.0f, 1e-4);
    // Half way between thickness 2 and 4. The colour that fills the band goes back to being the
    // outline colour of the plain line.
    EXPECT_EQ(line->GetOutlineThickness(), 3);
    EXPECT_EQ(line->GetOutlineColor(), tween.GetBodyColorAt(2));
    EXPECT_FALSE(line->HasFill());
}

TEST(TweenTapered, EasingFollowsTheProgressAndClampsTheColour)
{
    CScopedDocumentHost host;
    TaperedMorph m;
    m.start->SetEasing(26);  // overshoots past the end
    CTweenShapeWVTL tween(&host, 1, 0xFFFFFF, m.start.get(), 3, m.end.get(), 0);
    tween.Build();
    // This has to hold first: without an overshoot at frame 2 the colour check below would not
    // exercise the clamp.
    ASSERT_GT(tween.GetProgress(2), 1.0f);
    // Past progress 1 a plain blend would push red above 255 and blue below 0, so the exact end
    // colour shows that the channels stop at their limits.
    EXPECT_EQ(tween.GetBodyColorAt(2), kRed);
}

TEST(TweenTapered, AGainedPointIsMatchedByDefinitionOnEachSide)
{
    TaperedMorph m;
    // Only the end state gets the fourth point, so the two bands have different lengths: six
    // vertices at the start and eight at the end.
    m.GainEnd(30, 0);
    CTweenShapeWVTL tween(nullptr, 1, 0xFFFFFF, m.start.get(), 3, m.end.get(), 0);
    tween.Build();
    ASSERT_EQ(tween.GetTweenVertexCount(), 8);
    // The end band holds every point: the end positions are its entries.
    const std::vector<Point> to = m.Band(*m.end);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(tween.GetVertexEndYAbs(i), to[i].y, 1e-4) << i;
    // At the start the new point has no entry: it lies between the first
    // side's last point and the cap.
    const float y = tween.GetVertexStartYAbs(3);
    // Taking min and max of the two neighbours makes the check independent of which one is higher.
    EXPECT_GE(y, std::min(tween.GetVertexStartYAbs(2), tween.GetVertexStartYAbs(4)) - 1e-4f);
    EXPECT_LE(y, std::max(tween.GetVertexStartYAbs(2), tween.GetVertexStartYAbs(4)) + 1e-4f);
}

// Four key states of one triangle moved round a square.
struct Window {
    Window()
    {
        definition = std::make_unique<NSidedShape>("Path", 1);
        definition->m_Visible = 1;
        const Point corners[4] = {{0, 0}, {90, 0}, {90, 90}, {0, 90}};
        const uint32_t colours[4] = {kBlue, kRed, 0x00FF00, 0x808080};
        for (int k = 0; k < 4; ++k) {
            states[k] = std::make_unique<NSidedByFrame>(definition.get(), colours[k], 0, 0, 1);
            // The first state has to be built first: its AddLineVertex calls also give the
            // definition the vertex parents that the other three states look up by index.
            if (k == 0) {
                states[k]->AddLineVertex(0, 0, 0);
                states[k]->AddLineVertex(10, 0, 0);
                states[k]->AddLineVertex(0, 10, 0);
            } else {
                for (int i = 0; i < 3; ++i)
                    states[k]->AddVertex(new CLineVertexByFrame(definition->GetVertexParentAt(i),
                                                               states[0]->GetVertexAt(i)->GetX(),
                                                               states[0]->GetVertexAt(i)->GetY()));
            }
            // The vertex offsets are the same in all four states and only the origin moves. Vertex
            // 1 at offset (10, 0) is therefore at (100, 0) in the second state.
            states[k]->m_X = corners[k].x;
            states[k]->m_Y = corners[k].y;
        }
    }
    ~Window()
    {
        // The states go before the definition they were built on.
        for (auto& s : states)
            s.reset();
    }
    // m1 to m3 are the in-between counts of the three intervals. Segment 0 is the first interval,
    // -1 the second and so on. The tween refers back to the states, so it must not outlive this
    // Window.
    std::unique_ptr<CTweenShapeWVCubic> Tween(int segment, int m1, int m2, int m3)
    {
        auto t = std::make_unique<CTweenShapeWVCubic>(nullptr, segment, 1, 0xFFFFFF, states[0].get(), m1,
                                                      states[1].get(), m2, states[2].get(), m3, states[3].get(), 0);
        t->Build();
        return t;
    }
    std::unique_ptr<NSidedShape> definition;
    std::unique_ptr<NSidedByFrame> states[4];
};

TEST(TweenCubic, VerticesFollowTheCurveThroughTheKeyFrames)
{
    Window w;
    auto t = w.Tween(0, 3, 3, 3);
    EXPECT_TRUE(t->IsCubicTween());
    ASSERT_EQ(t->GetTweenVertexCount(), 3);
    // Twelve frames from the first key state to the fourth.
    const double xs[4] = {10, 100, 100, 10}, ys[4] = {0, 0, 90, 90};
    for (int f = 0; f <= 4; ++f) {
        // Three intervals of four steps span the whole curve, so frame 4 is at one third, which is
        // the second key state.
        const double s = f / 12.0;
        EXPECT_NEAR(t->GetVertexXAt(1, f), tweenscenes::ThroughFour(xs, s), 1e-3) << f;
        EXPECT_NEAR(t->GetVertexYAt(1, f), tweenscenes::ThroughFour(ys, s), 1e-3) << f;
    }
    // Not a straight cut: half way to the second key frame it has dipped.
    EXPECT_LT(t->GetVertexYAt(1, 2), -1.0f);
    EXPECT_EQ(t->GetReferenceState(), w.states[0].get());
}

TEST(TweenCubic, EachIntervalRunsBetweenItsKeyPositionsAndColours)
{
    Window w;
    const Point corners[4] = {{0, 0}, {90, 0}, {90, 90}, {0, 90}};
    for (int segment : {0, -1, -2}) {
        // The negated segment is the index of the key state where the interval begins.
        const int from = -segment;
        auto t = w.Tween(segment, 3, 3, 3);
        SCOPED_TRACE(segment);
        EXPECT_EQ(t->GetReferenceState(), w.states[from].get());
        // Vertex 0 has offset (0, 0), so its position is the corner itself.
        EXPECT_NEAR(t->GetVertexXAt(0, 0), corners[from].x, 1e-3);
        EXPECT_NEAR(t->GetVertexYAt(0, 0), corners[from].y, 1e-3);
        EXPECT_NEAR(t->GetVertexXAt(0, 4), corners[from + 1].x, 1e-3);
        EXPECT_NEAR(t->GetVertexYAt(0, 4), corners[from + 1].y, 1e-3);
        EXPECT_EQ(t->GetBodyColorAt(0), w.states[from]->m_BodyColor);
        EXPECT_EQ(t->GetBodyColorAt(4), w.states[from + 1]->m_BodyColor);
    }
    // After the fourth state the colours stay while the path runs on.
    auto after = w.Tween(-3, 3, 3, 3);
    EXPECT_EQ(after->GetReferenceState(), w.states[3].get());
    EXPECT_NEAR(after->GetVertexYAt(0, 0), 90.0f, 1e-3);
    // The fourth corner has x = 0, so leaving that value within one frame shows that the path goes
    // on. The sign is left open.
    EXPECT_GT(std::fabs(after->GetVertexXAt(0, 1)), 1.0f);
    EXPECT_EQ(after->GetBodyColorAt(2), w.states[3]->m_BodyColor);
    EXPECT_TRUE(after->HasChange());
}

TEST(TweenCubic, UnequalIntervalsFollowTheDrawnCount)
{
    Window w;
    // The second interval has six in-betweens, the first two.
    auto t = w.Tween(-1, 2, 6, 3);
    // The count is that of the interval being drawn, here the middle argument.
    EXPECT_EQ(t->GetCount(), 6);
    EXPECT_NEAR(t->GetVertexXAt(0, 0), 90.0f, 1e-3);
    EXPECT_NEAR(t->GetVertexYAt(0, 0), 0.0f, 1e-3);
    // Six in-betweens make seven steps, so frame 7 is the third key state at (90, 90).
    EXPECT_NEAR(t->GetVertexYAt(0, 7), 90.0f, 1e-3);
    EXPECT_EQ(t->GetBodyColorAt(7), w.states[2]->m_BodyColor);
    // Every frame drawn has its export code.
    t->SetExportCodeA(7, 5);
    EXPECT_EQ(t->GetExportCodeA(7), 5);
}

// Key frames each holding the same shape, moved along.
struct PathMovie {
    // The host must know the movie before any frame is added or tween built.
    PathMovie() { host.m_CurrentMovie = &movie; }
    // The contents are deleted in the destructor body, while the host and main frame state members
    // still exist.
    ~PathMovie() { movie.DeleteContents(); }
    // The first call creates the shared definition and the first record. Later calls clone that
    // record, so the vertex counts match.
    NSidedByFrame* Frame(int tweens)
    {
        CVKeyFrame* frame = movie.AppendNewKeyFrame();
        frame->SetTweensRaw(tweens);
        NSidedByFrame* r = nullptr;
        if (!definition) {
            definition = new NSidedShape("P", 0);
            definition->m_Visible = 1;
            movie.AddShapeParent(definition);
            r = new NSidedByFrame(definition, 0, 2, 0, 0);
            r->AddLineVertex(0, 0, 0);
            r->AddLineVertex(10, 0, 0);
            r->AddLineVertex(10, 10, 0);
            first = r;
        } else {
            r = static_cast<NSidedByFrame*>(first->Clone());
            // The count already includes the new frame, so the second record is at x = 20, the
            // third at 30 and the fourth at 40.
            r->m_X = static_cast<float>(10 * movie.GetKeyFrameCount());
        }
        frame->AddShape(r);
        return r;
    }
    // Returns null unless the frame produced exactly one tween. The pointer belongs to built and
    // is good only until the next call, which replaces the set.
    CTweenShape* Built(int p)
    {
        built = movie.BuildFrameTweens(p);
        return built.GetTweenShapeCount() == 1 ? built.GetAt(0) : nullptr;
    }
    CFrameTweens built;
    // The host and main state are declared before the movie, so they are set up before it and
    // destroyed after it.
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    NSidedShape* definition = nullptr;
    NSidedByFrame* first = nullptr;
};

TEST(TweenChoice, SmoothPathsMakeCubicTweensWhereTheWindowAllows)
{
    PathMovie m;
    for (int k = 0; k < 4; ++k)
        m.Frame(3);
    m.definition->m_NmFlag = 1;
    // With just four key frames each position uses the same window, so the segment steps down by
    // one per frame. The last position has no following key frame and gets -3.
    const int expected[4] = {0, -1, -2, -3};
    for (int p = 0; p < 4; ++p) {
        auto* cubic = dynamic_cast<CTweenShapeWVCubic*>(m.Built(p));
        ASSERT_NE(cubic, nullptr) << p;
        EXPECT_EQ(cubic->m_nCubicSegment, expected[p]);
    }
    // A state with another vertex count breaks the window.
    m.movie.GetKeyFrame(2)->CurrentShapes()[0]->DeleteVertices();
    EXPECT_EQ(dynamic_cast<CTweenShapeWVCubic*>(m.Built(0)), nullptr);
    EXPECT_NE(dynamic_cast<CTweenShapeWV*>(m.Built(0)), nullptr);
}

TEST(TweenChoice, AnOpenTaperedLineMorphsItsBand)
{
    struct Case {
        int style, filled, closed;
        bool banded;
    };
    // The first case meets all three conditions: line style 1, no fill, not closed. Each other
    // case changes just one of them, and that alone must rule out the band.
    for (const Case c : {Case{1, 0, 0, true}, Case{0, 0, 0, false}, Case{1, 1, 0, false}, Case{1, 0, 1, false}}) {
        PathMovie m;
        NSidedByFrame* r = m.Frame(3);
        m.Frame(3);
        // Style and fill are set on the first record only, after the second was cloned; the closed
        // flag is on the definition and so applies to both.
        r->m_nLineStyle = c.style;
        r->m_HasFill = c.filled;
        m.definition->m_Closed = c.closed;
        CTweenShape* tween = m.Built(0);
        ASSERT_NE(tween, nullptr);
        EXPECT_EQ(dynamic_cast<CTweenShapeWVTL*>(tween) != nullptr, c.banded)
            << c.style << c.filled << c.closed;
    }
    // Smooth paths win over the band.
    PathMovie m;
    // Four key frames are needed here, as the cubic choice depends on a full window.
    for (int k = 0; k < 4; ++k)
        m.Frame(3)->m_nLineStyle = 1;
    m.definition->m_NmFlag = 1;
    EXPECT_NE(dynamic_cast<CTweenShapeWVCubic*>(m.Built(0)), nullptr);
}

}  // namespace
