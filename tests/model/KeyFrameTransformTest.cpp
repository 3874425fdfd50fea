// The key frame's transforms reach drawn shapes: each moves the points (and
// control points) of the state the drag began from by its formula.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

struct Point {
    float x, y;
};

// One key frame showing a selected drawn shape: a line point, a curve point
// (with its control point) and a line point, placed at (3, 4).
struct DrawnFrame {
    DrawnFrame()
    {
        host.m_CurrentMovie = &movie;
        frame = CVKeyFrame::CreateEmpty();
        movie.AddKeyFrame(frame);
        definition = new NSidedShape("Shape 1", 1);
        movie.AddShapeParent(definition);
        auto* record = new NSidedByFrame(definition, 0x112233, 1, 0x445566, 1);
        record->AddLineVertex(0, 0, 0);
        record->AddCurveVertex(10, 0, 6, -4, 0);
        record->AddLineVertex(10, 20, 0);
        record->m_X = 3;
        record->m_Y = 4;
        record->Select();
        frame->AddShape(record);
        // The drag's step: the twin is the state before it.
        frame->BeginModification(0, "drag", 0);
    }
    ~DrawnFrame() { movie.DeleteContents(); }
    NSidedByFrame& Record() const { return *static_cast<NSidedByFrame*>(frame->GetShapeAt(0)); }
    // The points and the control point on the stage, in outline order.
    std::vector<Point> Points() const
    {
        const NSidedByFrame& r = Record();
        std::vector<Point> out;
        for (int i = 0; i < r.GetVertexCount(); ++i) {
            const CVertexByFrame* v = r.GetVertexAt(i);
            out.push_back({v->GetX() + r.m_X, v->GetY() + r.m_Y});
            if (v->IsCurve())
                out.push_back({v->GetControlX() + r.m_X, v->GetControlY() + r.m_Y});
        }
        return out;
    }

    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    CVKeyFrame* frame = nullptr;
    NSidedShape* definition = nullptr;
};

using Map = std::function<Point(Point)>;

TEST(KeyFrameTransforms, MoveADrawnShapesPointsByTheirFormulas)
{
    // Box left a, right b, top c, bottom d as the stage shows the shape.
    const float a = 3, b = 13, c = 0, d = 24;
    struct Case {
        const char* name;
        std::function<void(CVKeyFrame&)> apply;
        Map expected;
    };
    const Case cases[] = {
        {"scale", [&](CVKeyFrame& f) { f.Scale({a, b, c, d, 0.0f, 1.0f, 0.0f, 0.5f}); },
            [&](Point p) { return Point{p.x + (p.x - a) * 1.0f, p.y + (p.y - c) * 0.5f}; }},
        {"squish", [&](CVKeyFrame& f) { f.Squish({a, b, c, d, 0.25f, 0.0f, 0.5f, 0.0f}); },
            [&](Point p) { return Point{p.x + (b - p.x) * 0.25f, p.y + (d - p.y) * 0.5f}; }},
        {"slant", [&](CVKeyFrame& f) { f.Slant({a, b, c, d, 0.0f, 0.5f, 0.0f, 0.25f}); },
            [&](Point p) { return Point{p.x + (p.y - c) * 0.25f, p.y + (p.x - a) * 0.5f}; }},
        {"quarter turn", [&](CVKeyFrame& f) { f.Rotate(a, b, c, d, 1.0, 0.0, 0.5f, 0.5f); },
            [&](Point p) {
                const float cx = (a + b) / 2, cy = (c + d) / 2;
                return Point{cx - (cy - p.y), cy - (p.x - cx)};
            }},
        {"perspective", [&](CVKeyFrame& f) { f.Perspective({a, b, c, d, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}); },
            [&](Point p) {
                const float m = p.y - (c + d) / 2;
                return Point{p.x + (p.x - a) * 0.5f, p.y + m * 0.5f * (p.x - a) / (b - a)};
            }},
        {"scale and move", [&](CVKeyFrame& f) { f.ScaleAndMove(1, 2.0f, 1.0f, 2.0f, 5.0f, -1.0f); },
            [&](Point p) { return Point{1 + (p.x - 1) * 2 + 5, 2 + (p.y - 2) * 2 - 1}; }},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        DrawnFrame s;
        const std::vector<Point> before = s.Points();
        t.apply(*s.frame);
        const std::vector<Point> after = s.Points();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            const Point want = t.expected(before[i]);
            EXPECT_NEAR(after[i].x, want.x, 1e-4) << i;
            EXPECT_NEAR(after[i].y, want.y, 1e-4) << i;
        }
    }
}

TEST(KeyFrameTransforms, FlipsMirrorADrawnShapeAboutItsCentre)
{
    DrawnFrame s;
    const std::vector<Point> before = s.Points();
    s.frame->FlipHorizontal();
    std::vector<Point> after = s.Points();
    // Mirrored: each x and its image sum to the same axis, y unchanged.
    const float sum = before[0].x + after[0].x;
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(before[i].x + after[i].x, sum, 1e-4) << i;
        EXPECT_FLOAT_EQ(after[i].y, before[i].y) << i;
    }
    EXPECT_NE(after[0].x, before[0].x);
    s.frame->FlipVertical();
    s.frame->FlipVertical();
    s.frame->FlipHorizontal();
    after = s.Points();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-4) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-4) << i;
    }
}

// The drawn shape filled with a picture whose origin lies at (3, 4).
struct FilledFrame : DrawnFrame {
    FilledFrame()
    {
        definition->SetFillBitmap(&bitmap);
        Record().SetFillBitmapX(3);
        Record().SetFillBitmapY(4);
    }
    ~FilledFrame() { definition->SetFillBitmap(nullptr); }
    CShapeBitmap bitmap{"fill.png"};
};

TEST(KeyFrameTransforms, ABitmapFillStretchesAndTurnsWithItsShape)
{
    FilledFrame s;
    s.frame->BeginModification(0, "drag", 0);
    // Twice as wide from the left edge: the fill's offset and x scale follow.
    s.frame->Squish({3, 13, 0, 24, 0.0f, 1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(s.Record().GetFillBitmapX(), 3.0f);
    EXPECT_FLOAT_EQ(s.Record().GetBsx(), 2.0f);
    EXPECT_FLOAT_EQ(s.Record().GetBsy(), 1.0f);

    s.frame->BeginModification(0, "turn", 0);
    s.frame->Rotate(3, 13, 0, 24, 1.0, 0.0, 0.0f, 0.0f);
    // Turned a quarter about the box's top-left corner (3, 0).
    EXPECT_NEAR(s.Record().GetFillBitmapX(), 3 + 4.0f, 1e-4);
    EXPECT_NEAR(s.Record().GetFillBitmapY(), 0.0f, 1e-4);
    EXPECT_NEAR(s.Record().GetBsx(), 0.0f, 1e-4);
    EXPECT_NEAR(s.Record().GetBco(), -2.0f, 1e-4);
}

// The movie-size command moves every record of every key frame; a bitmap
// fill is placed on the stage and must move with its shape, and a symbol
// scales by its terms where a drawn shape scales its points.
TEST(KeyFrameTransforms, TheMovieSizeMoveCarriesTheFillAndScalesSymbols)
{
    FilledFrame s;
    auto* symbolDefinition = new CShapeNonText("S1", nullptr);
    s.movie.AddShapeParent(symbolDefinition);
    auto* symbol = new CNonTextByFrame;
    symbol->SetShape(symbolDefinition);
    symbol->m_X = 20;
    symbol->m_Y = 10;
    symbol->m_fSin = 0.5f;
    s.frame->AddShape(symbol);

    s.frame->ScaleAndMove(1, 1.0f, 0, 0, 7, -2);
    EXPECT_FLOAT_EQ(s.Record().m_X, 10.0f);
    EXPECT_FLOAT_EQ(s.Record().m_Y, 2.0f);
    EXPECT_FLOAT_EQ(s.Record().GetFillBitmapX(), 10.0f);
    EXPECT_FLOAT_EQ(s.Record().GetFillBitmapY(), 2.0f);
    EXPECT_FLOAT_EQ(symbol->m_X, 27.0f);
    EXPECT_FLOAT_EQ(symbol->m_Y, 8.0f);
    EXPECT_FLOAT_EQ(symbol->m_fSx, 1.0f);

    // Doubled about (1, 2), then moved by (5, -1).
    s.frame->ScaleAndMove(1, 2.0f, 1.0f, 2.0f, 5.0f, -1.0f);
    EXPECT_FLOAT_EQ(symbol->m_X, 1 + (27 - 1) * 2 + 5.0f);
    EXPECT_FLOAT_EQ(symbol->m_Y, 2 + (8 - 2) * 2 - 1.0f);
    EXPECT_FLOAT_EQ(symbol->m_fSx, 2.0f);
    EXPECT_FLOAT_EQ(symbol->m_fSy, 2.0f);
    EXPECT_FLOAT_EQ(symbol->m_fSin, 1.0f);
}

}  // namespace

namespace {

// A record moved to another definition takes that definition's vertex
// definitions, changing a point's kind where the two differ, so the saved
// record names only the new definition's.
TEST(ReplacedDefinitions, PointsTakeTheNewDefinitionsVertexDefinitions)
{
    DrawnFrame s;
    auto* replacement = new NSidedShape("Shape 2", 1);
    s.movie.AddShapeParent(replacement);
    // Line, line, line where the old one has line, curve, line.
    for (int i = 0; i < 3; ++i)
        replacement->AddVertexParent(new CLineVertexParent);
    s.frame->ReplaceShapeDefinition(s.definition, replacement);
    const NSidedByFrame& record = s.Record();
    EXPECT_EQ(record.GetShape(), replacement);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(record.GetVertexAt(i)->GetParent(), replacement->GetVertexParentAt(i)) << i;
        EXPECT_FALSE(record.GetVertexAt(i)->IsCurve()) << i;
        EXPECT_EQ(replacement->GetVertexParentAt(i)->GetUseCount(), 2) << i;  // this state and the twin
    }
    // A definition with fewer vertex definitions than points is not taken.
    auto* short_ = new NSidedShape("Shape 3", 1);
    s.movie.AddShapeParent(short_);
    short_->AddVertexParent(new CLineVertexParent);
    s.frame->ReplaceShapeDefinition(replacement, short_);
    EXPECT_EQ(s.Record().GetShape(), replacement);
}

}  // namespace
