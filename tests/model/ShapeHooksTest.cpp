// The hooks of the point, glyph, widget and list kinds: the kind that keeps
// the data does the work, every other kind leaves itself as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenScenes.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/Parameter.h"
#include "model/gradient/Gradient.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

using tweenscenes::Morph;

// A plain coordinate pair for expected outlines, in the record's own units unless a test says
// otherwise.
struct Xy {
    float x, y;
};

// Reads the outline through the base interface and does not add the record's position, so a record
// moved by m_X still reports its points relative to itself.
std::vector<Xy> Points(const ShapeByFrame& record)
{
    std::vector<Xy> out;
    for (int i = 0; i < record.GetVertexCount(); ++i)
        out.push_back({record.GetVertexAt(i)->GetX(), record.GetVertexAt(i)->GetY()});
    return out;
}

void ExpectPoints(const ShapeByFrame& record, const std::vector<Xy>& expected)
{
    const std::vector<Xy> got = Points(record);
    // A fatal check in a helper leaves only the helper. It keeps the loop from indexing past the
    // shorter list, but the calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        // The tolerance absorbs float rounding from rotation and interpolation; the index tells
        // which point is off.
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-4) << "point " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-4) << "point " << i;
    }
}

// Each point of a record belongs to the vertex parent at the same index in the definition. An edit
// that changed one list without the other would pair the points behind it with the wrong parents,
// so the loop compares the pointers index by index.
TEST(ShapeHooks, PointListHooksEditTheOutlineAndItsDefinitionInStep)
{
    CScopedDocumentHost host;
    Morph m{{{0, 0}, {10, 0}, {10, 10}}};
    NSidedByFrame& r = *m.start;
    // Index 1 puts the point in front of the old second one, which moves on to index 2. The next
    // call asks for 99 with four points present, so its point lands at index 4.
    r.InsertLineVertex(1, 5, -5);
    r.InsertCurveVertex(99, 0, 10, 5, 15);  // past the end: appended
    ExpectPoints(r, {{0, 0}, {5, -5}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_EQ(m.definition->GetVertexParentCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.GetVertexAt(i)->GetParent(), m.definition->GetVertexParentAt(i)) << i;
    EXPECT_TRUE(r.GetVertexAt(4)->IsCurve());
    // The last two arguments of the curve insertion are its control point, here (5, 15).
    EXPECT_FLOAT_EQ(r.GetVertexAt(4)->GetControlY(), 15.0f);

    r.SelectVertexAt(3);
    // With five points, index 42 matches nothing: the call is ignored and the selection of point 3
    // stands.
    r.SelectVertexAt(42);
    EXPECT_TRUE(r.GetVertexAt(3)->IsSelected());
    EXPECT_FALSE(r.GetVertexAt(2)->IsSelected());
    r.SetWorkValue(3);
    EXPECT_EQ(r.m_WorkValue, 3);

    r.RemoveVertexAt(1);
    // A negative index removes nothing, so only (5, -5) is gone afterwards.
    r.RemoveVertexAt(-1);
    ExpectPoints(r, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The argument is the number of points to keep, counted from the front. A number above the
    // present count, as in the second call, neither adds points nor removes any.
    r.TruncateVertices(2);
    ExpectPoints(r, {{0, 0}, {10, 0}});
    r.TruncateVertices(5);
    EXPECT_EQ(r.GetVertexCount(), 2);
}

// The kinds without a point list of their own take none of it.
TEST(ShapeHooks, KindsWithoutPointsIgnoreThePointHooks)
{
    CScopedDocumentHost host;
    // Factories rather than finished records, so each pass of the loop works on a fresh one that
    // the unique_ptr then owns.
    const std::vector<std::function<ShapeByFrame*()>> kinds = {
        [] { return new ShapeByFrame; }, [] { return new CSymbolByFrame; }, [] { return new CTextByFrame; },
        [] { return new CSpriteByFrame; }, [] { return new CJQueryByFrame; }};
    for (const auto& make : kinds) {
        std::unique_ptr<ShapeByFrame> r(make());
        SCOPED_TRACE(r->GetRuntimeClass());
        r->InsertLineVertex(0, 1, 2);
        r->InsertCurveVertex(0, 1, 2, 3, 4);
        r->SetWorkValue(7);
        r->TransformVertices(2, 0, 0, 2, 1, 1);
        r->ScaleNSided(2, 0, 0);
        r->ResetNSidedA();
        EXPECT_EQ(r->GetVertexCount(), 0);
        EXPECT_EQ(r->GetNSidedVertexCount(), 0);
        EXPECT_EQ(r->GetNSidedVertexAt(0), nullptr);
        // -1 is the value of a record that never took a work value; a kind that stored the 7 would
        // show it here.
        EXPECT_EQ(r->m_WorkValue, -1);
        EXPECT_EQ(r->ApplyToSelectedSkeleton([](CSkeleton&) {}), 0);
        // Starting from -1 shows that the getter leaves its outputs alone, so a caller must set
        // them beforehand.
        float x = -1, y = -1;
        r->GetCharGlyphPair(x, y);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        // Unlike the glyph pair, the extent hooks do write their output while answering 0: the
        // rectangle comes back as (1, 1, 2, 2), not as it went in. The caller has to go by the
        // return value and not by the rectangle.
        for (auto extent : {&ShapeByFrame::GetExtentA, &ShapeByFrame::GetExtentB, &ShapeByFrame::GetExtentC}) {
            CRect rect{7, 7, 9, 9};
            EXPECT_EQ(((*r).*extent)(rect, CPoint{}, 1.0f), 0);
            EXPECT_EQ(rect.left, 1);
            EXPECT_EQ(rect.top, 1);
            EXPECT_EQ(rect.right, 2);
            EXPECT_EQ(rect.bottom, 2);
        }
    }
}

// The hooks add the record's position, apply the change on the stage and take the position off
// again. With the position at 10, the own points 0 and 10 are 10 and 20 on the stage. Doubled and
// moved by 1 they are 21 and 41, stored as 11 and 31.
TEST(ShapeHooks, TransformsMapPointsAndControlPointsInStageUnits)
{
    struct Case {
        const char* name;
        std::function<void(NSidedByFrame&)> apply;
        std::vector<Xy> expected;  // in the record's own units (translation 10, 0)
    };
    const Case cases[] = {
        // Stage (10, 0) and (20, 0) doubled and moved by (1, 1).
        {"matrix", [](NSidedByFrame& r) { r.TransformVertices(2, 0, 0, 2, 1, 1); }, {{11, 1}, {31, 1}}},
        // A quarter turn about the stage point (10, 0).
        {"turn", [](NSidedByFrame& r) { r.RotateNSided(1.0, 0.0, 10, 0); }, {{0, 0}, {0, 10}}},
        {"scale", [](NSidedByFrame& r) { r.ScaleNSided(3, 10, 0); }, {{0, 0}, {30, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Morph m{{{0, 0}, {10, 0}}, 0};
        m.start->m_X = 10;
        c.apply(*m.start);
        ExpectPoints(*m.start, c.expected);
    }
    // A curve's control point goes along.
    Morph m{{{0, 0}}, 0};
    // The control point (2, 2) takes the same move as the point itself and ends at (7, -3). If it
    // stayed behind, the curve would change its form under a plain shift.
    m.start->InsertCurveVertex(1, 4, 0, 2, 2);
    m.start->TransformVertices(1, 0, 0, 1, 5, -5);
    EXPECT_FLOAT_EQ(m.start->GetVertexAt(1)->GetControlX(), 7.0f);
    EXPECT_FLOAT_EQ(m.start->GetVertexAt(1)->GetControlY(), -3.0f);
}

TEST(ShapeHooks, InterpolationMeetsHalfWayOnTheStage)
{
    Morph m{{{0, 0}, {10, 0}, {10, 10}}};
    m.MoveEnd(1, 20, 0);
    m.end->m_X = 10;  // the end stands 10 to the right
    std::unique_ptr<NSidedByFrame> mid(static_cast<NSidedByFrame*>(m.start->Clone()));
    // The target's position has to be in place before the call, because the mixed points are
    // stored relative to it. The second point is 10 at the start and 20 + 10 = 30 at the end, so
    // 20 half way, stored as 20 - 2 = 18.
    mid->m_X = 2;
    mid->InterpolateVertices(*m.start, *m.end, 0.5f);
    ExpectPoints(*mid, {{3, 0}, {18, 0}, {13, 10}});
    // A record of another family gives nothing to mix.
    CSymbolByFrame symbol;
    // The points of the last successful call must survive, so an unsuitable partner neither clears
    // nor moves the outline.
    mid->InterpolateVertices(*m.start, symbol, 0.5f);
    ExpectPoints(*mid, {{3, 0}, {18, 0}, {13, 10}});
}

// Two ways of copying are told apart here: one replaces the whole fill with a copy, the other
// carries over only the placement and needs a gradient to be there already.
TEST(ShapeHooks, GradientHooksGiveTheShapeItsOwnFill)
{
    Morph m{{{0, 0}, {10, 0}, {10, 10}}};
    auto source = std::make_unique<CGradient>();
    source->m_CenterX = 0.2f;
    source->m_ScaleX = 3.0f;
    source->m_Linear = 0;
    // The shape takes over the gradient, hence the release; keeping the unique_ptr as owner would
    // delete it twice.
    m.end->SetGradient(source.release());

    NSidedByFrame& r = *m.start;
    // Does not create a gradient: with none of its own the shape stays without one, even though
    // the source has one.
    r.CopyGradientTransform(*m.end);  // nothing to place yet
    EXPECT_EQ(r.GetGradient(), nullptr);
    r.CopyGradientFrom(*m.end);
    ASSERT_NE(r.GetGradient(), nullptr);
    // Each shape holds its own object. Were it shared, moving the fill of one would move that of
    // the other, which the check on the source's centre after the move rules out.
    EXPECT_NE(r.GetGradient(), m.end->GetGradient());
    EXPECT_EQ(r.GetGradient()->m_Linear, 0);
    EXPECT_FLOAT_EQ(r.GetGradient()->m_CenterX, 0.2f);

    // The amounts are added to the centre: 0.2 + 0.1 = 0.3 across, and 0.5 + 0.25 = 0.75 down from
    // the middle where a new gradient starts.
    r.MoveGradient(0.1f, 0.25f);
    EXPECT_FLOAT_EQ(r.GetGradient()->m_CenterX, 0.3f);
    EXPECT_FLOAT_EQ(r.GetGradient()->m_CenterY, 0.75f);
    EXPECT_FLOAT_EQ(m.end->GetGradient()->m_CenterX, 0.2f);
    // The placement only: the kind stays the shape's own.
    r.GetGradient()->m_Linear = 1;
    m.end->GetGradient()->m_ScaleY = 4.0f;
    r.CopyGradientTransform(*m.end);
    EXPECT_FLOAT_EQ(r.GetGradient()->m_CenterX, 0.2f);
    EXPECT_FLOAT_EQ(r.GetGradient()->m_ScaleY, 4.0f);
    EXPECT_EQ(r.GetGradient()->m_Linear, 1);

    // Copying from a shape without a gradient drops the fill.
    std::unique_ptr<NSidedByFrame> plain(static_cast<NSidedByFrame*>(m.start->Clone()));
    // The clone was taken while the shape had a gradient, so it is cleared here to serve as a
    // source without one.
    plain->SetGradient(nullptr);
    r.CopyGradientFrom(*plain);
    EXPECT_EQ(r.GetGradient(), nullptr);
}

TEST(ShapeHooks, TaperedBandAndGlyphHooks)
{
    Morph open{{{0, 0}, {10, 0}, {20, 5}}, 0};
    // The width has to be set before the band is built, since the build turns the open line into
    // an outline of that thickness.
    open.start->m_nTaperWidth = 6;
    open.start->ResetNSidedA();
    EXPECT_GT(open.start->GetNSidedVertexCount(), 0);
    EXPECT_EQ(open.start->GetNSidedVertexCount(), open.start->GetOutlineVertexCount());
    // The same pointer, not an equal point: the two sets of accessors reach one list, so an edit
    // through either shows in both.
    EXPECT_EQ(open.start->GetNSidedVertexAt(0), open.start->GetOutlineVertexAt(0));
    const int count = open.start->GetNSidedVertexCount();
    open.start->ResetNSidedA();  // built again, not appended
    EXPECT_EQ(open.start->GetNSidedVertexCount(), count);
    open.start->DeleteNSidedVertices();
    EXPECT_EQ(open.start->GetNSidedVertexCount(), 0);

    // A character measures its half extents again from its outline.
    auto font = std::make_unique<CGlyphParent>("g");
    CCharGlyph glyph(font.get(), 'A', 0, 1, 0, 1);
    glyph.AddLineVertex(0, 0, 0);
    glyph.AddLineVertex(10, -4, 0);
    glyph.RebuildCharGlyph();
    float x = 0, y = 0;
    glyph.GetCharGlyphPair(x, y);
    // Half of the width from 0 to 10. Moving the second point to 30 makes it 15, which shows that
    // the rebuild measures afresh and does not keep the larger or the first result.
    EXPECT_FLOAT_EQ(x, 5.0f);
    glyph.GetVertexAt(1)->SetX(30);
    glyph.RebuildCharGlyph();
    glyph.GetCharGlyphPair(x, y);
    EXPECT_FLOAT_EQ(x, 15.0f);

    // The glyph kinds draw masked on the value; a plain shape keeps its own.
    CNonTextGlyph outline;
    struct Case {
        ShapeByFrame* record;
        bool masked;
    };
    // The last row is an ordinary vector shape: it accepts the call, yet must not become masked by
    // it.
    for (const Case& c : {Case{&glyph, true}, Case{&outline, true}, Case{open.start.get(), false}}) {
        SCOPED_TRACE(c.record->GetRuntimeClass());
        c.record->SetGlyphValue(1);
        EXPECT_EQ(c.record->IsMasked(), c.masked);
    }
    glyph.SetGlyphValue(0);
    EXPECT_FALSE(glyph.IsMasked());
}

// Three conditions have to hold together: the shape has a skeleton, it is selected, and its
// definition is not locked. The steps break one at a time, and the answer is 1 just when the
// callback ran.
TEST(ShapeHooks, TheSkeletonHookReachesSelectedEditableShapesOnly)
{
    CScopedMainFrameState main;
    Morph m{{{0, 0}, {10, 0}, {10, 10}}};
    NSidedByFrame& r = *m.start;
    int runs = 0;
    const auto count = [&runs](CSkeleton&) { ++runs; };
    r.m_Selected = 1;
    EXPECT_EQ(r.ApplyToSelectedSkeleton(count), 0);  // no skeleton yet
    r.CreateSkeleton();
    r.m_Selected = 0;
    EXPECT_EQ(r.ApplyToSelectedSkeleton(count), 0);
    r.m_Selected = 1;
    EXPECT_EQ(r.ApplyToSelectedSkeleton(count), 1);
    m.definition->m_Locked = 1;
    EXPECT_EQ(r.ApplyToSelectedSkeleton(count), 0);
    // Counts the calls themselves, so a refusal that answered 0 but still ran the callback would
    // be caught.
    EXPECT_EQ(runs, 1);
}

// The value lives in the definition; the placed record passes it on and reads it back from there,
// so what is set through one placement holds for the definition.
TEST(ShapeHooks, SpriteGlyphValueReachesItsDefinition)
{
    CSpriteGlyphParent glyphClip("clip");
    CSpriteGlyph glyph;
    glyph.SetShape(&glyphClip);
    glyph.SetSpriteGlyphValues(1);
    EXPECT_EQ(glyphClip.GetSpriteGlyphValue(), 1);
    EXPECT_EQ(glyph.GetSpriteGlyphValue(), 1);
    glyph.SetSpriteGlyphValues(0);
    EXPECT_EQ(glyph.GetSpriteGlyphValue(), 0);
    glyph.SetShape(nullptr);
    // Without a timeline only the flag is kept; with one, its timeline
    // becomes a state timeline and back.
    EXPECT_EQ(glyphClip.GetMovieHolder(), nullptr);
    CScopedDocumentHost host;
    // Creates the timeline that the clip did not have before; the button flag can only be carried
    // to a timeline from here on.
    glyphClip.InitMovie(host);
    ASSERT_NE(glyphClip.GetMovieHolder(), nullptr);
    EXPECT_EQ(glyphClip.GetMovieHolder()->m_IsStateTimeline, 0);
    glyphClip.SetActsAsButton(1);
    EXPECT_EQ(glyphClip.GetMovieHolder()->m_IsStateTimeline, 1);
    glyphClip.SetActsAsButton(0);
    EXPECT_EQ(glyphClip.GetMovieHolder()->m_IsStateTimeline, 0);
    // Copying the attributes of a clip whose flag is set makes the timeline
    // they share a state timeline.
    CSpriteGlyphParent button("button");
    // The flag is set directly and the timeline's mark is cleared afterwards, so the two disagree.
    // The 1 found after the copy must then come from the flag and not from a mark taken over with
    // the timeline.
    button.m_SpriteGlyphValue = 1;
    button.InitMovie(host);
    button.GetMovieHolder()->m_IsStateTimeline = 0;
    button.CopyAttributesTo(glyphClip);
    EXPECT_EQ(glyphClip.GetSpriteGlyphValue(), 1);
    EXPECT_EQ(glyphClip.GetMovieHolder()->m_IsStateTimeline, 1);

    // A plain clip keeps no such value.
    CShapeSprite clip("plain");
    CSpriteByFrame placed;
    placed.SetShape(&clip);
    placed.SetSpriteGlyphValues(1);
    // The setter goes through without effect, so a caller cannot tell from the call that the kind
    // ignores it.
    EXPECT_EQ(placed.GetSpriteGlyphValue(), 0);
    placed.SetShape(nullptr);
}

// A widget whose parameters are given here, without its definition file.
struct ThemedButton : CShapeJQueryButton {
    ThemedButton() : CShapeJQueryButton("b")
    {
        CJQueryParameter theme;
        theme.kind = CJQueryParameter::Kind::Choice;
        // A choice is stored as the index of its label in text form: "0" stands for "inherit" and
        // "2" for "b".
        theme.labels = {"inherit", "a", "b"};
        CJQueryParameter mini;
        // Types, names and values are parallel lists: entry i of each describes the same
        // attribute, so they must keep the same length and order.
        m_Parameters.m_Types = {theme, mini};
        m_Parameters.m_Names = {"data-theme", "data-mini"};
        m_Parameters.m_Values = {"0", "false"};
        // Marks the list as read, so that InitJQueryAttributes leaves these two entries in place.
        m_Parameters.m_Loaded = true;
    }
};

// The theme goes from the selected record into the definition's list. FindJQueryAttribute returns
// the stored text, "2", while GetAttribute translates it into the label, "b". The lookups that
// fail leave the caller's strings as they were.
TEST(ShapeHooks, AWidgetTakesItsThemeAndAnswersItsAttributes)
{
    CScopedMainFrameState main;
    ThemedButton button;
    button.m_Visible = 1;
    CJQueryButtonByFrame record(&button);
    record.ApplyJQueryTheme(2);  // not selected: no change
    std::string value = "x", name;
    ASSERT_TRUE(button.FindJQueryAttribute("data-theme", value));
    EXPECT_EQ(value, "0");
    record.m_Selected = 1;
    record.ApplyJQueryTheme(2);
    button.FindJQueryAttribute("data-theme", value);
    EXPECT_EQ(value, "2");
    std::string label;
    button.GetAttribute("data-theme", label);
    EXPECT_EQ(label, "b");

    value = "kept";
    EXPECT_FALSE(button.FindJQueryAttribute("data-icon", value));
    EXPECT_EQ(value, "kept");
    ASSERT_TRUE(button.GetJQueryAttribute(1, name, value));
    EXPECT_EQ(name, "data-mini");
    EXPECT_EQ(value, "false");
    // Two attributes make index 2 the first one past the end; the name still holds the result of
    // the previous call.
    EXPECT_FALSE(button.GetJQueryAttribute(2, name, value));
    EXPECT_EQ(name, "data-mini");
    // Read once: a second read keeps what the widget holds.
    button.InitJQueryAttributes();
    EXPECT_EQ(button.GetAttributeCount(), 2);
    record.SetShape(nullptr);

    // The group marks read as numbers too.
    EXPECT_EQ(button.GetJQueryTi() + button.GetJQueryCi() + button.GetJQueryLi() + button.GetJQueryNi(), 0);
    // The marks are independent: setting container and navbar leaves the toolbar one at 0.
    button.MarkContainerItem();
    button.MarkNavbarItem();
    EXPECT_EQ(button.GetJQueryCi(), 1);
    EXPECT_EQ(button.GetJQueryNi(), 1);
    EXPECT_EQ(button.GetJQueryTi(), 0);
    CShapeJQueryToolbar toolbar("t");
    toolbar.MarkToolbarItem();
    EXPECT_EQ(toolbar.GetJQueryTi(), 1);

    // Other definitions have no attributes.
    NSidedShape shape("s", 1);
    value = "kept";
    EXPECT_FALSE(shape.FindJQueryAttribute("data-theme", value));
    EXPECT_FALSE(shape.GetJQueryAttribute(0, name, value));
    EXPECT_EQ(value, "kept");
}

// The removals and delete-alls of the lists the clip, pane, show and player
// keep: an entry goes (1) or nothing matched (0); other kinds answer 1.
TEST(DefinitionHooks, ListsRemoveAndDeleteTheirEntries)
{
    // The counting and removing calls are pointers to members of the base class. Virtual dispatch
    // picks the kind's own version, so one loop serves four different lists.
    struct Case {
        const char* name;
        std::unique_ptr<CShapeParent> definition;
        // Adding is not part of the base interface, so each row casts to its own class. The cast
        // is valid only because the definition in the same row is of that class.
        std::function<void(CShapeParent&)> add;
        int (CShapeParent::*count)() const;
        int (CShapeParent::*removeAt)(int);
        void (CShapeParent::*deleteAll)();
    };
    std::vector<Case> cases;
    // Rows are moved in one by one, since a unique_ptr cannot be copied out of an initializer
    // list.
    cases.push_back({"pane", std::make_unique<CShapeScrollPane>("p"),
                     [](CShapeParent& d) { static_cast<CShapeScrollPane&>(d).AddContentPage(std::make_unique<CContentPage>()); },
                     &CShapeParent::GetPageCount, &CShapeParent::RemovePageAt, &CShapeParent::DeletePages});
    cases.push_back({"show", std::make_unique<CShapeSlideShow>("s"),
                     [](CShapeParent& d) { static_cast<CShapeSlideShow&>(d).AddSlidePage(std::make_unique<CSlidePage>()); },
                     &CShapeParent::GetSlideCount, &CShapeParent::RemoveSlideAt, &CShapeParent::DeleteSlides});
    cases.push_back({"player", std::make_unique<CShapeMediaPlayer>("m"),
                     [](CShapeParent& d) { static_cast<CShapeMediaPlayer&>(d).AddPlayItem(std::make_unique<CPlayerItem>()); },
                     &CShapeParent::GetMediaItemCount, &CShapeParent::RemoveMediaItemAt, &CShapeParent::DeleteMediaItems});
    cases.push_back({"clip", std::make_unique<CShapeSprite>("c"),
                     [](CShapeParent& d) {
                         // The lookup result is dereferenced at once, so the key has to name an
                         // existing layout.
                         static_cast<CShapeSprite&>(d).AddParameter(std::make_unique<CParameter>(*FindParameterLayout("$npm$")));
                     },
                     &CShapeParent::GetParameterCount, &CShapeParent::RemoveParameterAt, &CShapeParent::DeleteParameters});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CShapeParent& d = *c.definition;
        for (int i = 0; i < 3; ++i)
            c.add(d);
        // With entries 0 to 2, index 3 is the first past the end. The count after both refused
        // calls shows that nothing was taken out.
        EXPECT_EQ((d.*c.removeAt)(3), 0);
        EXPECT_EQ((d.*c.removeAt)(-1), 0);
        EXPECT_EQ((d.*c.count)(), 3);
        EXPECT_EQ((d.*c.removeAt)(1), 1);
        EXPECT_EQ((d.*c.count)(), 2);
        (d.*c.deleteAll)();
        EXPECT_EQ((d.*c.count)(), 0);
    }

    // By the entry itself.
    CShapeSlideShow show("s");
    show.AddSlidePage(std::make_unique<CSlidePage>());
    show.AddSlidePage(std::make_unique<CSlidePage>());
    CSlidePage* second = show.GetSlideAt(1);
    // An empty page just like the two in the list. It must not match, so entries are found by
    // address and not by content.
    CSlidePage stranger;
    EXPECT_EQ(show.RemoveSlide(&stranger), 0);
    EXPECT_EQ(show.RemoveSlide(second), 1);
    EXPECT_EQ(show.GetSlideCount(), 1);
    CShapeMediaPlayer player("m");
    player.AddPlayItem(std::make_unique<CPlayerItem>());
    EXPECT_EQ(player.RemoveMediaItem(player.GetPlayItem(0)), 1);
    EXPECT_EQ(player.RemoveMediaItem(nullptr), 0);
    CShapeScrollPane pane("p");
    pane.AddContentPage(std::make_unique<CContentPage>());
    EXPECT_EQ(pane.RemovePage(pane.GetPage(0)), 1);
    EXPECT_EQ(pane.GetPageCount(), 0);

    // A kind without the list answers the default and keeps what it has.
    NSidedShape shape("n", 1);
    // Here 1 does not mean that an entry went, as these kinds have none; a caller that needs to
    // know has to compare counts.
    EXPECT_EQ(shape.RemoveSlideAt(0), 1);
    EXPECT_EQ(shape.RemovePageAt(0), 1);
    EXPECT_EQ(shape.RemoveMediaItemAt(0), 1);
    shape.DeleteSlides();
    shape.ReservedOperation1();
    shape.ReservedOperation2();
}

// The italic flag the item-text pair carries, and a field's four working
// values; other kinds answer 0 and ignore the setters.
TEST(DefinitionHooks, ItemTextAndTextFieldValues)
{
    CShapePushButton button("b");
    CTextField field;
    NSidedShape shape("n", 1);
    for (CShapeParent* d : std::vector<CShapeParent*>{&button, &field, &shape}) {
        SCOPED_TRACE(d->GetRuntimeClass());
        // The vector shape is the one kind of the three that drops the value, so it must answer 0
        // even right after a 1 was set.
        const bool keeps = d != &shape;
        d->SetItemText(1);
        EXPECT_EQ(d->GetItemText(), keeps ? 1 : 0);
        d->SetItemText(0);
        EXPECT_EQ(d->GetItemText(), 0);
    }
    EXPECT_EQ(button.GetItalic(), 0);
    field.SetTextFieldValue1(7);
    // A negative number shows that the value is kept as given, without a lower limit.
    field.SetTextFieldValue4(-2);
    EXPECT_EQ(field.GetTextFieldValue1(), 7);
    EXPECT_EQ(field.GetTextFieldValue4(), -2);
    // Duplicate hands over a new object that the caller owns, and the working values travel with
    // it.
    std::unique_ptr<CShapeParent> copy(field.Duplicate());
    EXPECT_EQ(copy->GetTextFieldValue1(), 7);
    shape.SetTextFieldValue1(7);
    EXPECT_EQ(shape.GetTextFieldValue1(), 0);
}

// Each setter is called on each kind, also on those that do not keep the value. The strings start
// as "unchanged", which tells a getter that writes nothing from one that writes a value or an
// empty string.
TEST(DefinitionHooks, TheKindsKeepTheirStringsAndTheLockFlag)
{
    CTextField field;
    CShapeSprite clip("c");
    CShapeSlideShow show("s");
    NSidedShape shape("n", 1);
    std::vector<CShapeParent*> all{&field, &clip, &show, &shape};
    for (CShapeParent* d : all) {
        SCOPED_TRACE(d->GetRuntimeClass());
        d->SetTextFieldString4("xyz");
        d->SetSpriteKp(1);
        d->SetComponentString3("VC8_Other");
        d->SetComponentString6("OtherPane");
        d->SetComponentString8("c12");
        std::string chars = "unchanged", entry = "unchanged", gallery = "unchanged", id = "unchanged";
        d->GetTextFieldString4(chars);
        d->GetComponentString6(entry);
        d->GetComponentString7(gallery);
        d->GetComponentString8(id);
        EXPECT_EQ(chars, d == &field ? "xyz" : "unchanged");
        // A slide show is a clip too: both keep the lock flag.
        EXPECT_EQ(d->GetSpriteKp(), d == &clip || d == &show ? 1 : 0);
        // The text field answers "ScrollBar" although "OtherPane" was set on it: its entry is
        // fixed, while the show takes over the name it is given.
        EXPECT_EQ(entry, d == &show ? "OtherPane" : d == &field ? "ScrollBar" : "unchanged");
        EXPECT_EQ(gallery, d == &show ? "SlideShow" : "unchanged");
        EXPECT_EQ(id, d == &show ? "c12" : "unchanged");
    }
    EXPECT_EQ(clip.GetLockParameters(), 1);
    std::string other;
    // Reads the same text as GetTextFieldString4, so the two getters have to stay in agreement.
    field.GetOc(other);
    EXPECT_EQ(other, "xyz");
    // The set names stand in for the kind's, and a copy keeps them.
    EXPECT_STREQ(show.AS2ClipName(), "VC8_Other");
    // A fresh show still has the name of its kind, so the name set above belongs to that one
    // object and not to the class.
    EXPECT_STREQ(CShapeSlideShow("t").AS2ClipName(), "VC8_SlideShow");
    show.SetComponentString4("zq.components.Other");
    std::unique_ptr<CShapeParent> copy(show.Duplicate());
    // The cast also checks that the copy is a slide show again. The pointer is borrowed; the
    // unique_ptr remains the owner.
    auto* shown = dynamic_cast<CShapeSlideShow*>(copy.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->AS2ClipName(), "VC8_Other");
    EXPECT_STREQ(shown->AS3ClassName(), "zq.components.Other");
    EXPECT_EQ(shown->AS3ComponentName(), "OtherPane");
    std::string pushButtonGallery = "unchanged";
    CShapePushButton("b").GetComponentString7(pushButtonGallery);
    // The push button does write its output, and writes an empty string, whereas the vector shape
    // above leaves the text alone.
    EXPECT_EQ(pushButtonGallery, "");
}

TEST(DefinitionHooks, SkinEntriesAndShowControls)
{
    struct Case {
        std::unique_ptr<CShapeParent> definition;
        const char* expected;
    };
    Case cases[] = {
        {std::make_unique<CShapeScrollPane>("p"), "ScrollPane"},
        {std::make_unique<CShapePushButton>("b"), "LabelButton"},
        {std::make_unique<CTextField>(), "ScrollBar"},
        {std::make_unique<NSidedShape>("n", 1), "unchanged"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Set again for each row, since the last kind writes nothing and would otherwise show the
        // answer of the row before.
        std::string out = "unchanged";
        c.definition->GetComponentString6(out);
        EXPECT_EQ(out, c.expected);
    }

    // A show has its controls while it holds the navigation of its page.
    CShapeSlideShow show("s");
    // The answer follows the skin the show holds at that moment: false at first, true once one is
    // set, and false again after it is deleted.
    EXPECT_FALSE(show.HasSlideShowControls());
    show.SetHtml5Skin(std::make_unique<CHeldEffect>(*FindHeldKind("$ch5$")));
    EXPECT_TRUE(show.HasSlideShowControls());
    show.DeleteHtml5Skin();
    EXPECT_FALSE(show.HasSlideShowControls());
    EXPECT_FALSE(CShapeMediaPlayer("m").HasSlideShowControls());
}

}  // namespace
