// The neutral answers of the per-frame base, the effect transform without
// effects, the rectangle outline, the selection-wide select changes and the
// overview items.
#include <gtest/gtest.h>

#include <vector>

#include <memory>
#include <sstream>

#include "ShapeScenes.h"
#include "model/MainFrameState.h"
#include "model/edit/GlobalChange.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/tree/MovieItems.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"

namespace {

// A bare record needs no definition for these calls. WriteSvg returns 1 although the stream stays
// empty, so its result must not be read as proof that something was written. The three tween
// factories of the base definition answer null, which a caller has to expect from a kind that does
// not override them.
TEST(ShapeDefaults, BaseRecordAnswersNeutrally)
{
    ShapeByFrame record;
    CShapeParent definition("d");
    EXPECT_TRUE(record.IsClosed());
    EXPECT_EQ(record.FindVertex(nullptr), -1);
    EXPECT_EQ(record.GetSu(), 1.0f);
    EXPECT_EQ(record.GetScaleX(), 1.0f);
    std::ostringstream svg;
    EXPECT_EQ(record.WriteSvg(svg, 1, 0, 0), 1);
    EXPECT_TRUE(svg.str().empty());
    EXPECT_EQ(definition.CreateTween(nullptr, 1, 0, &record, 1, &record, 0), nullptr);
    EXPECT_EQ(definition.CreateCubicTween(nullptr, 1, 0, &record, 1, &record, 0), nullptr);
    EXPECT_EQ(definition.CreateMaskTween(nullptr, 1, &record, 1, &record, 0), nullptr);
}

// With a default request the record's own position passes straight through as the translation, 7
// and -3, and both scales stay at 1.
TEST(EffectTransform, WithoutEffectsOrOverridesNothingChanges)
{
    shapescenes::Shape shape(1);
    shapescenes::Build("shape-hole", shape);
    shape.record->m_X = 7;
    shape.record->m_Y = -3;
    const EffectTransform e = shape.record->ApplyEffectTransform(ShapeDrawRequest{});
    EXPECT_EQ(e.scale, 1.0f);
    EXPECT_EQ(e.scaleX, 1.0f);
    EXPECT_EQ(e.rotation1, 0.0f);
    EXPECT_EQ(e.tx, 7.0f);
    EXPECT_EQ(e.ty, -3.0f);
}

// Each case starts from a fresh request, because an override left from the previous one would mix
// into the next result. The record itself is kept, so the position set further down holds for the
// later cases too.
TEST(EffectTransform, OverridesScaleAndTurnAboutTheCentre)
{
    shapescenes::Shape shape(1);
    shapescenes::Build("shape-hole", shape);  // (10,10)-(110,110), centre (60, 60)
    ShapeDrawRequest request;
    request.effectScale = 2.0f;
    EffectTransform e = shape.record->ApplyEffectTransform(request);
    // Scaled about the centre, then divided by the overall scale.
    EXPECT_FLOAT_EQ(e.tx, (0 * 2 + 60 * (1 - 2)) / 2.0f);
    // The division lets the scale act after the translation: the centre lands on 2 * (60 - 30) =
    // 60 and so stays put, while the corner at 10 goes to 2 * (10 - 30) = -40.
    EXPECT_FLOAT_EQ(e.ty, -30.0f);

    request = ShapeDrawRequest{};
    // A horizontal scale works on x alone and is not divided out: 20 * (1 - 0.5) = 10, so x = 20
    // maps to 20 * 0.5 + 10 = 20, and ty stays 0.
    request.effectScaleX = 0.5f;
    request.effectCenterX = 20;
    request.effectCenterY = 40;
    e = shape.record->ApplyEffectTransform(request);
    EXPECT_FLOAT_EQ(e.tx, 20 * 0.5f);
    EXPECT_FLOAT_EQ(e.ty, 0.0f);

    // A rotation puts the translation on the centre and the rest in the offset.
    shape.record->m_X = 5;
    request = ShapeDrawRequest{};
    // An angle of zero still counts as an override, unlike a request that leaves the field alone.
    // Translation and offset together give back the position: 20 - 15 = 5 across and 40 - 40 = 0
    // down.
    request.effectRotation1 = 0.0f;
    request.effectCenterX = 20;
    request.effectCenterY = 40;
    e = shape.record->ApplyEffectTransform(request);
    EXPECT_FLOAT_EQ(e.tx, 20.0f);
    EXPECT_FLOAT_EQ(e.ty, 40.0f);
    EXPECT_FLOAT_EQ(e.offsetX, -15.0f);
    EXPECT_FLOAT_EQ(e.offsetY, -40.0f);

    // The overall scale never drops below 0.01.
    request = ShapeDrawRequest{};
    // The translation is divided by this scale, so the lower limit also keeps a zero override from
    // dividing by zero.
    request.effectScale = 0.0f;
    request.effectCenterX = 0;
    request.effectCenterY = 0;
    e = shape.record->ApplyEffectTransform(request);
    EXPECT_FLOAT_EQ(e.scale, 0.01f);
}

TEST(EffectTransform, ADrawHonoursTheScaleOverride)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    shapescenes::Shape shape(1);
    shapescenes::Build("shape-hole", shape);
    // Without a border the probes below meet the fill alone, and no line widens the halved square.
    shape.record->m_BorderThickness = 0;
    CDibSurface surface;
    surface.Create(120, 120);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    // An edge at 10 moves to 60 + 0.5 * (10 - 60) = 35 and one at 110 to 85. The probes at 20 and
    // 95 lie inside the unscaled square but outside the halved one, so they turn white only if the
    // override is honoured; 38 lies just inside the new left edge.
    request.effectScale = 0.5f;
    shape.record->Draw(request);
    // Half size about (60, 60): the outer square spans 35..85.
    EXPECT_EQ(surface.GetPixel(20, 60), render::MakeColorRef(255, 255, 255));
    EXPECT_NE(surface.GetPixel(38, 60), render::MakeColorRef(255, 255, 255));
    EXPECT_EQ(surface.GetPixel(95, 60), render::MakeColorRef(255, 255, 255));
}

TEST(ShapeDefaults, RectOutlineGrowsByTheMarginAndLeavesTheStyleAtRest)
{
    CDibSurface surface;
    surface.Create(40, 40);
    surface.Clear(255, 255, 255);
    // A margin of 4 moves the line from 10..30 out to 6..34, both ends painted. The rectangle's
    // own corner at (10, 10) and its middle stay white, since nothing is filled.
    ShapeByFrame::DrawRectOutline(surface, CRect{10, 10, 30, 30}, 4, render::MakeColorRef(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(6, 6), render::MakeColorRef(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(34, 34), render::MakeColorRef(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(20, 20), render::MakeColorRef(255, 255, 255));
    EXPECT_EQ(surface.GetPixel(10, 10), render::MakeColorRef(255, 255, 255));
    // The line style is kept by the surface, so one left behind here would carry over into
    // whatever is drawn next.
    EXPECT_EQ(surface.GetLineStyle(), 0);
}

TEST(GlobalSelect, PointsAndControlPointsFollowTheScope)
{
    CScopedMainFrameState main;
    CSplineVertexParent parent(0);
    CSplineVertexByFrame vertex;
    // The wider scope writes its flag to the parent, so the vertex has to be linked before the
    // commands run.
    vertex.SetParent(&parent);
    CGlobalSelectVertex select(main, &vertex);
    EXPECT_EQ(select.GetDescription(), "Select");
    select.Execute();
    EXPECT_TRUE(vertex.IsSelected());

    // The scope is set before the command is built. Scope 1 marks the control point on the parent,
    // which stands for every frame, and leaves the vertex's own flag clear.
    main.m_SelectionScope = 1;
    CGlobalSelectControl control(main, &vertex);
    control.Execute();
    EXPECT_TRUE(parent.m_bControlSelectedInAllFrames);
    EXPECT_FALSE(vertex.m_bControlSelected);
}

TEST(GlobalSelect, ShapesFollowTheScope)
{
    CScopedMainFrameState main;
    shapescenes::Shape shape(1);
    CGlobalSelectShape thisFrame(main, shape.record.get());
    EXPECT_EQ(thisFrame.GetDescription(), "Select objects");
    thisFrame.Execute();
    EXPECT_EQ(shape.record->m_Selected, 1);
    // Clears the mark of the first command; otherwise the later check that the record stays
    // unselected would see the old 1.
    shape.record->Deselect();
    main.m_SelectionScope = 1;
    CGlobalSelectShape all(main, shape.record.get());
    all.Execute();
    EXPECT_EQ(shape.record->m_Selected, 0);
    EXPECT_EQ(shape.definition->m_SelectedInAllFrames, 1);
}

TEST(MovieItems, EachKindKeepsItsPicture)
{
    EXPECT_EQ(CMovieShapeGroup(nullptr, nullptr, nullptr).GetImageIndex(), 34);
    EXPECT_EQ(CMovieShapeImage(nullptr, nullptr, nullptr).GetImageIndex(), 2);
    EXPECT_EQ(CMovieShapeNSided(nullptr, nullptr, nullptr).GetImageIndex(), 14);
    // The order here must match the expected numbers below, entry by entry: a new class goes into
    // the same place in both lists.
    const int symbols[] = {CMovieShapeButton(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeText(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeNonTextImage(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeSprite(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeSwf(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeFlvSprite(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeTextField(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeGifSprite(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeImported3DSprite(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeDiv(nullptr, nullptr, nullptr).GetImageIndex(),
                           CMovieShapeNonText(nullptr, nullptr, nullptr).GetImageIndex()};
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ(std::vector<int>(std::begin(symbols), std::end(symbols)),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 29, 30, 33, 14}));

    // A component's item takes its class and picture from its record's row;
    // a component record of no kind keeps the plain item's.
    struct Case {
        // The row owns the record and the item gets a plain pointer to it. The item is made inside
        // the loop, so it is gone before its record is.
        std::unique_ptr<ShapeByFrame> record;
        const char* item;
        int image;
    };
    Case cases[] = {{std::make_unique<CScrollBarByFrame>(), "CMovieScrollBar", 15},
                    {std::make_unique<CSlideShowByFrame>(), "CMovieSlideShow", 22},
                    {std::make_unique<CKnobByFrame>(), "CMovieKnob", 26},
                    {std::make_unique<CWindowByFrame>(), "CMovieWindow", 32},
                    {std::make_unique<CComponentByFrame>(), "CMovieShape", 14}};
    for (const Case& c : cases) {
        const CMovieKindItem item(c.record.get(), nullptr, nullptr);
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(item.GetRuntimeClass(), c.item);
        EXPECT_EQ(item.GetImageIndex(), c.image) << c.item;
    }
}

}  // namespace
