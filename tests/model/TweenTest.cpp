// Tweens between two key frames: the base values, the morph of a drawn
// shape, drawing and freezing a frame, and the movie's tween table.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TweenScenes.h"
#include "common/Mask.h"
#include "model/DocumentHost.h"
#include "model/effect/Effect.h"
#include "model/MainFrameState.h"
#include "model/gradient/Gradient.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/tween/TweenFrameIndex.h"
#include "model/tween/TweenShapeWV.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

using tweenscenes::Morph;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr float kDegree = 3.14159265f / 180.0f;

std::unique_ptr<CTweenShapeWV> Build(Morph& m, int count, CDocumentHost* host = nullptr)
{
    auto tween = std::make_unique<CTweenShapeWV>(host, 1, kWhite, m.start.get(), count, m.end.get(), 0);
    tween->Build();
    return tween;
}

std::unique_ptr<CGradient> TwoBandGradient(uint32_t first, uint32_t second)
{
    auto g = std::make_unique<CGradient>();
    auto a = std::make_unique<CGradientBand>();
    a->m_Color = first;
    a->m_Position = 0.0f;
    auto b = std::make_unique<CGradientBand>();
    b->m_Color = second;
    b->m_Position = 1.0f;
    g->AddBand(std::move(a));
    g->AddBand(std::move(b));
    return g;
}

TEST(TweenBase, ColoursClampWhilePositionsOvershoot)
{
    CScopedDocumentHost host;
    Morph m({{0, 0}, {10, 0}, {10, 10}});
    m.start->SetUnfilled();
    m.end->SetBodyColor(render::MakeColorRef(255, 0, 0));
    m.end->m_X = 100;
    auto tween = Build(m, 1, &host);
    // An unfilled start fades in from the background.
    EXPECT_EQ(tween->GetBodyColorAt(1), render::MakeColorRef(255, 128, 128));
    EXPECT_NEAR(CTweenShape::AngleDifference(0.1f, 6.2f), 0.1832f, 1e-3f);

    // Back-out overshoots: the translation goes past the end, colours stop.
    m.start->SetFilled();
    m.start->SetEasing(26);
    auto eased = Build(m, 3, &host);
    const int mid = 2;
    EXPECT_GT(eased->GetProgress(mid), 1.0f);
    EXPECT_GT(eased->GetTranslateXAt(mid), 100.0f);
    EXPECT_EQ(eased->GetBodyColorAt(mid), render::MakeColorRef(255, 0, 0));
    EXPECT_EQ(eased->GetBorderWidthAt(mid), m.end->m_BorderThickness);
    // Count 0: frame 1 is the end state.
    auto none = Build(m, 0, &host);
    EXPECT_EQ(none->m_dStep, 1.0);
}

TEST(TweenBase, OverridesAndExportCodes)
{
    Morph m({{0, 0}, {10, 0}, {10, 10}});
    m.start->SetBodyTransparency(100);
    m.end->SetBodyTransparency(100);
    auto tween = Build(m, 2);
    tween->m_BodyOverride[0] = 0;
    tween->m_BodyOverride[1] = 200;
    EXPECT_EQ(tween->GetStartBodyTransparency(), 100);  // a start override of 0 is off
    EXPECT_EQ(tween->GetBodyTransparencyAt(1), 100);
    tween->m_BodyOverride[0] = 128;
    EXPECT_EQ(tween->GetStartBodyTransparency(), 100 + (155 * 128 >> 8));
    tween->m_BodyOverride[1] = CTweenShape::kUnsetInt;  // one side set is unset
    EXPECT_EQ(tween->GetBodyTransparencyAt(1), 100);
    // The end key frame has a code too; indexes outside are ignored.
    tween->SetExportCodeA(3, 7);
    EXPECT_EQ(tween->GetExportCodeA(3), 7);
    tween->SetExportCodeA(9, 1);
    EXPECT_EQ(tween->GetExportCodeA(9), 0);
}

TEST(TweenMorph, StraightMovesAndSynthesisedVertices)
{
    // An open line that gains a vertex at its end grows it from the last one.
    Morph line({{0, 0}, {10, 0}}, 0);
    line.GainEnd(20, 5);
    auto grow = Build(line, 1);
    ASSERT_EQ(grow->GetTweenVertexCount(), 3);
    EXPECT_FLOAT_EQ(grow->GetVertexRelXAt(2, 0), 10.0f);
    EXPECT_FLOAT_EQ(grow->GetVertexRelYAt(2, 0), 0.0f);
    EXPECT_FLOAT_EQ(grow->GetVertexRelXAt(2, 2), 20.0f);

    // A closed shape losing two neighbours spreads them between survivors.
    Morph closed({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 30}});
    closed.DropEnd(2);
    closed.DropEnd(1);
    closed.MoveEnd(1, 60, 0);
    auto spread = Build(closed, 1);
    EXPECT_FLOAT_EQ(spread->GetVertexEndXAbs(1), 20.0f);
    EXPECT_FLOAT_EQ(spread->GetVertexEndXAbs(2), 40.0f);
    EXPECT_FLOAT_EQ(spread->GetVertexRelXAt(3, 1), 45.0f);

    // Losing the first and the last vertex spreads both along the closing
    // edge, from the last survivor round to the first.
    Morph wrap({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 30}, {0, 30}});
    wrap.DropEnd(5);
    wrap.DropEnd(0);
    auto round = Build(wrap, 1);
    ASSERT_EQ(round->GetTweenVertexCount(), 6);
    EXPECT_FLOAT_EQ(round->GetVertexEndXAbs(5), 70.0f / 3);
    EXPECT_FLOAT_EQ(round->GetVertexEndYAbs(5), 20.0f);
    EXPECT_FLOAT_EQ(round->GetVertexEndXAbs(0), 50.0f / 3);
    EXPECT_FLOAT_EQ(round->GetVertexEndYAbs(0), 10.0f);
    EXPECT_FLOAT_EQ(round->GetVertexEndXAbs(2), 20.0f);
}

// Each tween vertex takes the first entry of its definition; with a first
// side, the first within its half of the entries.
struct MatchProbe : CTweenShapeWV {
    using CTweenShapeWV::CTweenShapeWV;
    using CTweenShapeWV::MatchPositionsFrom;
};

TEST(TweenMorph, EachVertexTakesTheFirstEntryOfItsDefinitionInItsHalf)
{
    Morph m({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    MatchProbe t(nullptr, 1, kWhite, m.start.get(), 1, m.end.get(), 0);
    t.Build();
    ASSERT_EQ(t.GetTweenVertexCount(), 4);
    std::vector<std::unique_ptr<CLineVertexByFrame>> kept;
    auto entries = [&](std::initializer_list<std::pair<int, float>> list) {
        std::vector<const CVertexByFrame*> out;
        for (auto [definition, at] : list) {
            kept.push_back(std::make_unique<CLineVertexByFrame>(m.definition->GetVertexParentAt(definition), at, at));
            out.push_back(kept.back().get());
        }
        return out;
    };
    auto endX = [&](int i) { return t.m_TweenVertices[static_cast<size_t>(i)]->GetX1(); };
    // The second vertex's definition twice, the last two missing.
    t.MatchPositionsFrom(entries({{1, 1}, {0, 2}, {1, 3}}), 1, false, -1);
    EXPECT_EQ(endX(0), 2);
    EXPECT_EQ(endX(1), 1);
    // Halves of two vertices: entries 0 and 1, then 2 to 4.
    t.MatchPositionsFrom(entries({{2, 5}, {0, 6}, {0, 7}, {3, 8}, {2, 9}}), 1, false, 2);
    EXPECT_EQ(endX(0), 6);
    EXPECT_EQ(endX(2), 9);
    EXPECT_EQ(endX(3), 8);
}

TEST(TweenMorph, StoredAndScaledPositionsThroughTheBaseClass)
{
    // The end key frame is moved by (100, 50) and its second vertex by (10, 0).
    Morph m({{0, 0}, {10, 0}, {10, 10}});
    m.end->m_X = 100;
    m.end->m_Y = 50;
    m.MoveEnd(1, 20, 0);
    m.start->m_BorderThickness = 2;
    m.end->m_BorderThickness = 6;
    m.start->SetBodyColor(render::MakeColorRef(200, 0, 40));
    m.end->SetBodyColor(render::MakeColorRef(100, 255, 40));
    m.start->SetBodyTransparency(10);
    m.end->SetBodyTransparency(110);
    auto built = Build(m, 1);
    const CTweenShape& t = *built;
    const float x0 = t.m_fStartX;
    struct Case {
        const char* name;
        float got, want;
    } cases[] = {
        {"start x", t.GetVertexStartX(1), 10.0f},
        {"end x, own translation", t.GetVertexEndX(1), 20.0f},
        {"start x abs", t.GetVertexStartXAbs(1), 10.0f + x0},
        {"end x abs", t.GetVertexEndXAbs(1), 20.0f + t.m_fEndX},
        {"end y abs", t.GetVertexEndYAbs(2), 10.0f + t.m_fEndY},
        {"end x scaled", t.GetVertexEndXScaled(1, 5.0f, 2.0f), 45.0f},
        {"start y scaled", t.GetVertexStartYScaled(2, -1.0f, 3.0f), 29.0f},
        {"x at the end frame", t.GetVertexXAt(1, 2), t.GetVertexRelXAt(1, 2) + x0},
        {"y scaled at a frame", t.GetVertexYAtScaled(2, 1, 7.0f, 2.0f), t.GetVertexRelYAt(2, 1) * 2.0f + 7.0f},
        {"a line's control point", t.GetControlRelXAt(1, 1), 0.0f},
        {"a line's stored control point", t.GetControlEndX(1), 0.0f},
        {"the same, absolute", t.GetControlEndXAbs(1), t.m_fEndX},
        {"red delta half way", t.GetBodyRedDeltaAt(1), -50.0f},
        {"green delta past the end", t.GetBodyGreenDeltaAt(5), 255.0f},
        {"blue delta", t.GetBodyBlueDeltaAt(1), 0.0f},
        {"transparency delta", t.GetBodyTransparencyDeltaAt(1), 50.0f},
        {"start scaled border", t.GetStartScaledBorderWidth(), 2.0f},
        {"end scaled border", t.GetEndScaledBorderWidth(), 6.0f},
        {"scaled border half way", t.GetScaledBorderWidthAt(1), 4.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
    EXPECT_EQ(t.GetBodyColorAt(1), render::MakeColorRef(150, 127, 40));
    EXPECT_EQ(t.GetRawBodyTransparencyAt(1), 60);
    // The moved vertex is a change; the same shape moved as a whole is not
    // a change of its outline but of its place.
    EXPECT_TRUE(t.HasChange());
    // A kind without vertices answers 0 through the same slots.
    CTweenShape plain(nullptr, 1, kWhite, m.start.get(), 1, m.end.get(), 0);
    EXPECT_EQ(plain.GetVertexEndXAbs(1), 0.0f);
    EXPECT_EQ(plain.GetControlXAtScaled(0, 1, 3.0f, 2.0f), 0.0f);
    EXPECT_FALSE(plain.HasVaryingFilter());
}

TEST(TweenMorph, GradientsBlendInTheTweenOnly)
{
    Morph m({{0, 0}, {10, 0}, {10, 10}});
    m.start->SetGradient(TwoBandGradient(render::MakeColorRef(255, 0, 0), 0).release());
    m.end->SetGradient(TwoBandGradient(0, 0).release());
    auto tween = Build(m, 5);
    // Weights step by 512 / 6 = 85: frame 5 keeps 87 / 512 of the start.
    ASSERT_GE(tween->GetFrameGradientCount(), 7);
    EXPECT_EQ(render::RedOf(tween->GetFrameGradient(5)->GetBand(0)->m_Color), 255 * 87 >> 9);
    EXPECT_NE(tween->GetFrameGradient(6), nullptr);

    // A solid end morphs from the gradient, and its record stays solid.
    Morph solid({{0, 0}, {10, 0}, {10, 10}});
    solid.start->SetGradient(TwoBandGradient(0, 0).release());
    auto made = Build(solid, 2);
    EXPECT_EQ(solid.end->GetGradient(), nullptr);
    EXPECT_EQ(made->GetFrameGradientCount(), 4);
    // Below three frames the start's bands stay.
    EXPECT_EQ(made->GetFrameGradient(2)->GetBand(1)->m_Position, 1.0f);
}

TEST(TweenMorph, BitmapFillTurnsTheShortWay)
{
    Morph m({{0, 0}, {10, 0}, {10, 10}});
    auto turn = [](NSidedByFrame& r, float degrees) {
        const float a = degrees * kDegree;
        r.SetBsx(std::cos(a));
        r.SetBsy(std::cos(a));
        r.SetBco(std::sin(a));
        r.SetBsi(-std::sin(a));
    };
    turn(*m.start, 30);
    turn(*m.end, 350);
    auto tween = Build(m, 1);
    EXPECT_EQ(tween->m_bRotation, 1);
    // Half way is 10 degrees, not the linear blend of the terms.
    EXPECT_NEAR(tween->GetBitmapSkew0At(1, false), std::sin(10 * kDegree), 1e-4);
    EXPECT_NEAR(tween->GetBitmapScaleXAt(1, true), std::cos(10 * kDegree) * 65536.0, 10);
}

TEST(TweenMorph, NoChangeAndOrbits)
{
    Morph still({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_FALSE(Build(still, 2)->HasChange());
    still.MoveEnd(1, 11, 0);
    EXPECT_TRUE(Build(still, 2)->HasChange());
    // Only the fill comes, or goes: its colour is the same at both ends.
    for (const bool startFilled : {false, true}) {
        Morph filling({{0, 0}, {10, 0}, {10, 10}});
        (startFilled ? filling.end : filling.start)->SetUnfilled();
        EXPECT_TRUE(Build(filling, 2)->HasChange()) << startFilled;
    }

    // Every vertex turns 90 degrees about the rotation centre.
    Morph spin({{10, 0}, {0, 10}, {-10, 0}, {0, -10}});
    spin.definition->m_Rx = 0;
    spin.definition->m_Ry = 0;
    spin.MoveEnd(0, 0, 10);
    spin.MoveEnd(1, -10, 0);
    spin.MoveEnd(2, 0, -10);
    spin.MoveEnd(3, 10, 0);
    auto orbit = Build(spin, 2);
    EXPECT_TRUE(orbit->IsPolarMorph());
    // Half way round the vertex keeps its radius: on the diagonal, not inside.
    EXPECT_NEAR(orbit->GetVertexRelXAt(0, 1), 10 * std::cos(45 * kDegree), 1e-3);
    EXPECT_NEAR(orbit->GetVertexRelYAt(0, 1), 10 * std::sin(45 * kDegree), 1e-3);
    // The frame drawn and the frame's state follow the orbit too: the square
    // half way keeps its size (corners at 7.07), where straight moves would
    // shrink it to corners at 5.
    CDibSurface surface;
    surface.Create(40, 40);
    surface.Clear(255, 255, 255);
    orbit->RenderFrame(nullptr, surface, nullptr, 0, 0, {20, 20}, 1.0f, 1);
    EXPECT_EQ(surface.GetPixel(26, 20), 0x3080E0u);
    const std::unique_ptr<ShapeByFrame> state(orbit->CreateFrameState(1));
    ASSERT_TRUE(state && state->GetVertexCount() == 4);
    EXPECT_NEAR(state->GetVertexAt(0)->GetX(), 10 * std::cos(45 * kDegree), 1e-3);
    EXPECT_NEAR(state->GetVertexAt(0)->GetY(), 10 * std::sin(45 * kDegree), 1e-3);
}

TEST(TweenFrame, MaskOnlyInMaskModeAndFrozenStates)
{
    Morph m({{2, 2}, {12, 2}, {12, 12}, {2, 12}});
    m.MoveEnd(2, 20, 20);
    auto tween = Build(m, 1);
    CDibSurface surface;
    surface.Create(30, 30);
    surface.Clear(255, 255, 255);
    tween->RenderFrame(nullptr, surface, nullptr, 0, 0, {}, 1.0f, 1);
    EXPECT_EQ(surface.GetPixel(6, 6), 0x3080E0u);

    m.definition->SetIsMask(1);
    CMask mask;
    mask.Create(30, 30);
    auto masking = Build(m, 1);
    surface.Clear(255, 255, 255);
    masking->RenderFrame(nullptr, surface, &mask, 0, 0, {}, 1.0f, 1);
    EXPECT_EQ(mask.m_bUsed, 0);
    EXPECT_EQ(surface.GetPixel(6, 6), render::MakeColorRef(255, 255, 255));
    masking->RenderFrame(nullptr, surface, &mask, 0, 1, {}, 1.0f, 1);
    EXPECT_EQ(mask.m_bUsed, 1);
    EXPECT_EQ(surface.GetPixel(6, 6), render::MakeColorRef(255, 255, 255));
    m.definition->SetIsMask(0);

    // Frame 0 is the start state; the end frame the end's positions.
    std::unique_ptr<ShapeByFrame> first(tween->CreateFrameState(0));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetVertexCount(), 4);
    EXPECT_EQ(first->GetVertexAt(2)->GetX(), 12.0f);
    EXPECT_EQ(first->m_BodyColor, m.start->m_BodyColor);
    std::unique_ptr<ShapeByFrame> last(tween->CreateFrameState(2));
    EXPECT_EQ(last->GetVertexAt(2)->GetX(), 20.0f);
    EXPECT_EQ(last->GetVertexAt(2)->GetParent(), m.start->GetVertexAt(2)->GetParent());
}

TEST(TweenFrame, EmptyOutlineAndTooManyPoints)
{
    Morph m({});
    auto tween = Build(m, 1);
    CDibSurface surface;
    surface.Create(10, 10);
    surface.Clear(255, 255, 255);
    tween->RenderFrame(nullptr, surface, nullptr, 0, 0, {}, 1.0f, 1);
    EXPECT_EQ(surface.GetPixel(5, 5), render::MakeColorRef(255, 255, 255));

    platform::ScopedMessageRecorder messages;
    std::vector<tweenscenes::Point> many;
    for (int i = 0; i < 5000; ++i)
        many.push_back({static_cast<float>(i % 50), static_cast<float>(i / 50)});
    Morph big(many);
    auto huge = Build(big, 1);
    surface.Create(60, 120);
    huge->RenderFrame(nullptr, surface, nullptr, 0, 0, {}, 1.0f, 1);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// A movie of key frames each holding the same shape.
struct TweenMovie {
    TweenMovie() { host.m_CurrentMovie = &movie; }
    ~TweenMovie() { movie.DeleteContents(); }
    CVKeyFrame* Frame(int tweens, bool withShape = true)
    {
        CVKeyFrame* frame = movie.AppendNewKeyFrame();
        frame->SetTweensRaw(tweens);
        if (withShape) {
            if (!definition) {
                definition = new NSidedShape("M", 1);
                definition->m_Visible = 1;
                movie.AddShapeParent(definition);
                auto* r = new NSidedByFrame(definition, 0, 0, 0, 1);
                r->AddLineVertex(0, 0, 0);
                r->AddLineVertex(10, 0, 0);
                r->AddLineVertex(10, 10, 0);
                frame->AddShape(r);
                first = r;
            } else {
                auto* r = static_cast<NSidedByFrame*>(first->Clone());
                r->m_X = static_cast<float>(10 * movie.GetKeyFrameCount());
                frame->AddShape(r);
            }
        }
        return frame;
    }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    NSidedShape* definition = nullptr;
    NSidedByFrame* first = nullptr;
};

TEST(TweenTable, SizesCountsAndNeighbours)
{
    {
        TweenMovie m;
        m.Frame(4, false);
        m.Frame(4, false);
        const CFrameTweens built = m.movie.BuildFrameTweens(0);
        EXPECT_EQ(built.GetTweens(), 4);
        EXPECT_TRUE(built.IsEmpty());
    }
    {
        TweenMovie m;
        m.Frame(3);
        const CFrameTweens built = m.movie.BuildFrameTweens(0);
        EXPECT_EQ(built.GetTweens(), 3);  // a lone key frame keeps its count
        EXPECT_EQ(built.GetTweenShapeCount(), 1);
    }
    TweenMovie m;
    m.Frame(3);
    m.movie.AddKeyFrame(new CFrameGroup);
    m.Frame(2);
    EXPECT_EQ(m.movie.BuildFrameTweens(1).GetTweens(), 0);  // the last key frame
    // The group header between them does not hide the next key frame.
    CFrameTweens built = m.movie.BuildFrameTweens(0);
    EXPECT_EQ(built.GetTweens(), 3);
    ASSERT_EQ(built.GetTweenShapeCount(), 1);
    auto* tween = dynamic_cast<CTweenShapeWV*>(built.GetAt(0));
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->m_bLastInterval, 0);
    EXPECT_FLOAT_EQ(tween->GetTranslateXAt(4), 30.0f);
    // The build left the movie's table and the window alone; the table
    // takes built tweens over when asked.
    EXPECT_EQ(m.movie.GetTweenShapeCount(), 0);
    EXPECT_EQ(m.main.m_FrameReadOut, 0);
    m.movie.TakeTweenShapes(built);
    EXPECT_TRUE(built.IsEmpty());
    EXPECT_EQ(m.movie.m_TweenShapes.GetAt(0), tween);
    m.movie.ResetTweenShapeTable(0);
    EXPECT_EQ(m.movie.m_TweenShapes.GetSize(), 1);
    EXPECT_EQ(m.movie.m_TweenShapeCount, 0);
}

TEST(TweenTable, SegmentsCountTheEarlierFramesShowingTheDefinition)
{
    // Frames 0, 2 and 3 show the shape; a group header sits before 2.
    TweenMovie m;
    m.Frame(1);
    m.Frame(1, false);
    m.movie.AddKeyFrame(new CFrameGroup);
    m.Frame(1);
    m.Frame(1);
    auto segmentAt = [&](int frameNumber, const CTweenFrameIndex* index) {
        FrameTweenOptions options;
        options.frameIndex = index;
        const CFrameTweens built = m.movie.BuildFrameTweens(frameNumber, options);
        const CTweenShape* tween = built.IsEmpty() ? nullptr : built.GetAt(0);
        return tween ? tween->m_nSegment : -1;
    };
    const int expected[][2] = {{0, 0}, {2, 1}, {3, 2}};
    for (const auto& [frameNumber, segment] : expected)
        EXPECT_EQ(segmentAt(frameNumber, nullptr), segment) << "frame " << frameNumber;
    // A run of builds over one index, the caller's, numbers them alike.
    const CTweenFrameIndex index(m.movie);
    EXPECT_EQ(index.GetFrameCount(), 4);
    EXPECT_EQ(index.GetKeyFrameOfFrameNumber(2), 3);
    EXPECT_EQ(index.GetKeyFrameOfFrameNumber(4), -1);
    EXPECT_EQ(index.GetFrameNumberOfKeyFrame(2), -1);
    EXPECT_EQ(index.GetFrameNumberOfKeyFrame(4), 3);
    for (const auto& [frameNumber, segment] : expected)
        EXPECT_EQ(segmentAt(frameNumber, &index), segment) << "frame " << frameNumber << " over one index";
    // Asked for the last frame first, then the earlier ones.
    const CTweenFrameIndex backwards(m.movie);
    for (int i = static_cast<int>(std::size(expected)) - 1; i >= 0; --i)
        EXPECT_EQ(segmentAt(expected[i][0], &backwards), expected[i][1])
            << "frame " << expected[i][0] << " asked after later ones";
}

TEST(TweenTable, TheOutputFrameBuildMakesTheSameTweens)
{
    TweenMovie m;
    m.Frame(3);
    m.Frame(2);
    m.movie.BuildKeyFrameTweens(0, 0, 5, 3);
    ASSERT_EQ(m.movie.m_TweenShapeCount, 1);
    auto* tween = dynamic_cast<CTweenShapeWV*>(m.movie.m_TweenShapes.GetAt(0));
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->m_nCreatorValue, 5);
    EXPECT_EQ(tween->m_nSegment, 0);
    EXPECT_FLOAT_EQ(tween->GetTranslateXAt(4), 20.0f);
}

// A transition or turn whose factors grow with the frame: size 1 + f/10,
// x scale 1 - f/10, body fade 10 f and border fade 20 f.
class CGrowingEffect : public CEffect {
public:
    explicit CGrowingEffect(char kind) : m_Kind(kind) {}
    bool IsExpand() const override { return m_Kind == 'e'; }
    bool IsFadeIn() const override { return m_Kind == 'f'; }
    bool IsSpin() const override { return m_Kind == 's'; }
    void ApplyScale(int, int frame, int, int, float& value) const override
    {
        if (m_Kind == 'e')
            value *= 1.0f + frame / 10.0f;
    }
    int ApplyXScale(int, int frame, int, int, float& value) const override
    {
        if (m_Kind == 's')
            value *= 1.0f - frame / 10.0f;
        return m_Kind == 's' ? 1 : 0;
    }
    void ApplyFade(int, int frame, int, int, int& value, int& other) const override
    {
        if (m_Kind == 'f')
            value += 10 * frame, other += 20 * frame;
    }
    char m_Kind;
};

// Two key frames holding a group of one 10 by 10 square at (20, 30).
struct GroupTweenMovie : TweenMovie {
    GroupTweenMovie()
    {
        square = new NSidedShape("S", 1);
        group = new CShapeGroupParent("G");
        for (CShapeParent* d : {static_cast<CShapeParent*>(square), static_cast<CShapeParent*>(group)}) {
            d->m_Visible = 1;
            movie.AddShapeParent(d);
        }
        for (int k = 0; k < 2; ++k) {
            CVKeyFrame* frame = movie.AppendNewKeyFrame();
            frame->SetTweensRaw(4);
            auto* member = new NSidedByFrame(square, 0, 0, 0, 1);
            member->AddLineVertex(0, 0, 0);
            member->AddLineVertex(10, 0, 0);
            member->AddLineVertex(10, 10, 0);
            member->AddLineVertex(0, 10, 0);
            member->m_X = 20.0f + 10.0f * k;
            member->m_Y = 30.0f;
            auto* record = new CShapeGroup(group);
            record->AddChild(member);
            record->m_EffectFrame = 2;
            frame->AddShape(record);
        }
    }
    CTweenShape* MemberTween()
    {
        built = movie.BuildFrameTweens(0);
        return built.GetTweenShapeCount() == 1 ? built.GetAt(0) : nullptr;
    }
    CFrameTweens built;
    NSidedShape* square = nullptr;
    CShapeGroupParent* group = nullptr;
};

TEST(TweenTable, AGroupsEffectsReachItsMembersTweens)
{
    {
        // No effects: the members tween on their own.
        GroupTweenMovie m;
        CTweenShape* tween = m.MemberTween();
        ASSERT_NE(tween, nullptr);
        EXPECT_EQ(tween->m_ZoomOverride[0], CTweenShape::kUnsetFloat);
        EXPECT_EQ(tween->m_CentreX[0], CTweenShape::kUnsetInt);
        EXPECT_EQ(tween->m_pSpinningGroup, nullptr);
    }
    GroupTweenMovie m;
    m.group->AddTransition(new CGrowingEffect('e'));
    m.group->AddTransition(new CGrowingEffect('f'));
    m.group->AddSpinRotateEffect(new CGrowingEffect('s'));
    CTweenShape* tween = m.MemberTween();
    ASSERT_NE(tween, nullptr);
    // At the group's frame 2 and the next.
    EXPECT_FLOAT_EQ(tween->m_ZoomOverride[0], 1.2f);
    EXPECT_FLOAT_EQ(tween->m_ZoomOverride[1], 1.3f);
    EXPECT_FLOAT_EQ(tween->m_ScaleXOverride[0], 0.8f);
    EXPECT_FLOAT_EQ(tween->m_ScaleXOverride[1], 0.7f);
    EXPECT_EQ(tween->m_pSpinningGroup, m.group);
    EXPECT_EQ(tween->m_BodyOverride[0], 20);
    EXPECT_EQ(tween->m_BodyOverride[1], 30);
    EXPECT_EQ(tween->m_BorderOverride[0], 40);
    EXPECT_EQ(tween->m_BorderOverride[1], 60);
    // About the group's box in this key frame and in the next.
    CRect box, next;
    m.movie.GetKeyFrame(0)->GetShapeAt(0)->GetBoundingRect(box, CPoint{}, 1.0f);
    m.movie.GetKeyFrame(1)->GetShapeAt(0)->GetBoundingRect(next, CPoint{}, 1.0f);
    ASSERT_NE(box.left, next.left);
    EXPECT_EQ(tween->m_CentreX[0], (box.left + box.right) / 2);
    EXPECT_EQ(tween->m_CentreX[1], (next.left + next.right) / 2);
    EXPECT_EQ(tween->m_CentreY[0], (box.top + box.bottom) / 2);
    EXPECT_EQ(tween->m_Width[0], box.right - box.left);
    EXPECT_EQ(tween->m_Height[1], next.bottom - next.top);
}

}  // namespace

namespace {

TEST(TweenTable, AButtonGroupTweensAfterTheMaskOverIt)
{
    // The mask's record either before or after the group's in the key frame:
    // one mask tween either way, ahead of the button's when the group makes it.
    for (bool maskFirst : {false, true}) {
        SCOPED_TRACE(maskFirst ? "mask first" : "group first");
        GroupTweenMovie m;
        m.group->m_LegacyButton = 1;
        auto* cover = new NSidedShape("K", 1);
        cover->m_Visible = 1;
        cover->SetIsMask(1);
        m.movie.AddShapeParent(cover);
        std::vector<ShapeByFrame*> masks;
        for (int k = 0; k < 2; ++k) {
            auto* mask = new NSidedByFrame(cover, 0, 0, 0, 1);
            mask->AddLineVertex(0, 0, 0);
            mask->AddLineVertex(50, 0, 0);
            mask->AddLineVertex(50, 50, 0);
            CVKeyFrame* frame = m.movie.GetKeyFrame(k);
            if (maskFirst)
                frame->InsertShapeAt(mask, 0);
            else
                frame->AddShape(mask);
            masks.push_back(mask);
        }
        auto* group = dynamic_cast<CShapeGroup*>(m.movie.GetKeyFrame(1)->FindShapeByDefinition(m.group));
        ASSERT_NE(group, nullptr);
        group->m_MaskRecord = masks[1];

        const CFrameTweens built = m.movie.BuildFrameTweens(1);
        ASSERT_EQ(built.GetTweenShapeCount(), 2);
        const CTweenShape* first = built.GetAt(0);
        const CTweenShape* second = built.GetAt(1);
        const CTweenShape* mask = first->IsMaskTween() ? first : second;
        const CTweenShape* button = first->IsMaskTween() ? second : first;
        ASSERT_TRUE(mask->IsMaskTween());
        ASSERT_TRUE(button->IsGroupButtonTween());
        EXPECT_EQ(mask->GetStartState(), masks[1]);
        EXPECT_EQ(button->GetStartState(), group);
        // The group shows in one key frame before this one; this is the last.
        EXPECT_EQ(button->m_nSegment, 1);
        EXPECT_EQ(button->m_bLastInterval, 1);
        EXPECT_EQ(mask->m_nSegment, 1);
        if (!maskFirst) {
            EXPECT_EQ(first, mask) << "the group adds the mask's tween before its own";
        }
    }
}

}  // namespace
