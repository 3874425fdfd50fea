/*
 * Exercises the 2 by 2 terms and the translation that place a non-text symbol on the stage. The
 * same four fields, m_fSx, m_fSy, m_fCos and m_fSin, are followed through inverse mapping, saving
 * and loading, mouse edits, measuring, hit testing, drawing and SVG output. The geometry tests
 * share PlacedOutline, a small visible rectangle whose expected numbers can be worked out by hand.
 * Tests that build a CZevMovie hand it raw pointers and end with DeleteContents, after the states
 * and symbols on the stack have gone out of scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/effect/SimpleTransforms.h"
#include "model/MainFrameState.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"

namespace {

// One placement and one point. The terms go straight into the state, so cos and sin are the
// off-diagonal entries and the identity has both at 0, not cos at 1.
struct InverseCase {
    const char* name;
    float sx, sy, cos, sin;
    int x, y;
    int expectedX, expectedY;
};

class InverseTransform : public ::testing::TestWithParam<InverseCase> {};

TEST_P(InverseTransform, MapsStagePointsIntoTheSymbol)
{
    const InverseCase& c = GetParam();
    CNonTextByFrame state;
    state.m_fSx = c.sx;
    state.m_fSy = c.sy;
    state.m_fCos = c.cos;
    state.m_fSin = c.sin;
    int x = c.x, y = c.y;
    // Both coordinates are passed by reference and overwritten, so the inputs are copied out of
    // the const parameter first.
    state.InverseTransformPoint(x, y);
    EXPECT_EQ(x, c.expectedX);
    EXPECT_EQ(y, c.expectedY);
}

// The expected values pin integer arithmetic in 512ths. ThreeWide gives 300 * 170 / 512 = 99.6,
// cut to 99 where exact division would give 100. Singular has a zero y scale and so no inverse,
// and the point comes back unchanged. Negative shows truncation toward zero: -101 / 2 is -50.5 and
// becomes -50, while rounding down would give -51.
INSTANTIATE_TEST_SUITE_P(
    Symbols, InverseTransform,
    ::testing::Values(InverseCase{"Identity", 1, 1, 0, 0, 123, -45, 123, -45},
                      InverseCase{"Doubled", 2, 2, 0, 0, 100, 50, 50, 25},
                      // 512 / 3 truncates to 170: a 512th short.
                      InverseCase{"ThreeWide", 3, 1, 0, 0, 300, 0, 99, 0},
                      // 512 / 900 truncates to 0: inverted exactly instead.
                      InverseCase{"Thirtyfold", 30, 30, 0, 0, 300, 300, 10, 10},
                      InverseCase{"Singular", 1, 0, 0, 0, 7, 9, 7, 9},
                      InverseCase{"Negative", 2, 2, 0, 0, -101, -51, -50, -25}),
    [](const ::testing::TestParamInfo<InverseCase>& info) { return std::string(info.param.name); });

TEST(SymbolTransform, BlockWritesTheIdentityAndOldVersionsKeepDefaults)
{
    CZevMovie movie;
    // Collects the messages Load reports, so that a failed read can print its reason and the
    // refused tag below can be compared as text.
    platform::ScopedMessageRecorder messages;
    auto* holder = new CGlyphHolder;
    movie.AddGlyphHolder(holder);
    auto* symbol = new CShapeNonText("Star", holder);
    movie.AddShapeParent(symbol);
    {
        CNonTextByFrame state;
        state.SetShape(symbol);
        RecordWriting w(movie);
        ASSERT_EQ(state.Save(w.writer, 1), 1);
        const std::string text = w.Text();
        // Each tag and each value has its own line ending in CR LF, and the terms follow in the
        // fixed order sx, sy, cos, sin. A state that nobody scaled writes 1, 1, 0, 0.
        EXPECT_NE(text.find("$sx$\r\n1\r\n$sy$\r\n1\r\n$cos$\r\n0\r\n$sin$\r\n0\r\n"), std::string::npos) << text;
    }
    // The fields that come before the terms, shared by the three reads below. Each read appends
    // its own ending and picks the file version, so only the handling of the terms differs.
    const std::string block = "$p$\n0\n$gp$\n-1\n$x$\n5\n$y$\n6\n$bc$\n0\n$fc$\n1\n$ot$\n0\n$oc$\n0\n$ba$\n0\n$oa$\n0\n";
    {
        CNonTextByFrame state;
        // At version 9 the value under $scale$ becomes the x scale and $sy$ is read after it. The
        // record has no skew terms, so m_fCos keeps its default 0.
        RecordReading r(block + "$scale$\n2\n$sy$\n3\n", movie, 9);
        ASSERT_EQ(state.Load(r.reader), 1) << messages.LastText();
        EXPECT_FLOAT_EQ(state.m_fSx, 2);
        EXPECT_FLOAT_EQ(state.m_fSy, 3);
        EXPECT_FLOAT_EQ(state.m_fCos, 0);
    }
    {
        CNonTextByFrame state;
        // At version 8 the record may end right after the one scale value. It goes to the x scale
        // alone: m_fSy stays 1 and does not follow it to 2.
        RecordReading r(block + "$sc$\n2\n", movie, 8);
        ASSERT_EQ(state.Load(r.reader), 1) << messages.LastText();
        EXPECT_FLOAT_EQ(state.m_fSy, 1);
    }
    {
        CNonTextByFrame state;
        // At version 20 the tag has to be $sx$. Any mismatch here must make Load return 0 and name
        // both the expected tag and the class in the message.
        RecordReading r(block + "$size$\n2\n", movie, 20);
        EXPECT_EQ(state.Load(r.reader), 0);
        EXPECT_EQ(messages.LastText(), "expected $sx$ in CSymbolByFrame");
    }
    movie.DeleteContents();
}

TEST(SymbolTransform, FlipsAndScalesMoveTheTerms)
{
    CNonTextByFrame state;
    state.m_fSin = 0.5f;
    // Scaling by f about p moves a translation t to p + (t - p) * f, here 10 + (0 - 10) * 2 = -10.
    // The skew term is multiplied along with the scales, so 0.5 becomes 1.
    state.ScaleAbout(2, 10, 10);
    EXPECT_FLOAT_EQ(state.GetXTranslate(), -10);
    EXPECT_FLOAT_EQ(state.m_fSx, 2);
    EXPECT_FLOAT_EQ(state.m_fSin, 1);
    // Only the y row is touched: the translation goes from -10 to -5 and m_fSy from 2 back to 1.
    // m_fSin belongs to the x row and keeps its 1, which the clone confirms below.
    state.ScaleYAbout(0.5f, 0);
    EXPECT_FLOAT_EQ(state.GetYTranslate(), -5);
    EXPECT_FLOAT_EQ(state.m_fSy, 1);

    // Clone returns a new object that the caller owns, hence the unique_ptr. The cast checks that
    // the copy kept its derived type and was not reduced to the base.
    std::unique_ptr<ShapeByFrame> copy(state.Clone());
    auto* symbol = dynamic_cast<CNonTextByFrame*>(copy.get());
    ASSERT_NE(symbol, nullptr);
    EXPECT_FLOAT_EQ(symbol->m_fSin, 1);
    EXPECT_FLOAT_EQ(symbol->GetPlacementMatrix().m_Sx, 2);
}

TEST(NonTextSymbol, CopiesShareTheDrawingAndCopyTheStateHolders)
{
    CZevMovie movie;
    CScopedDocumentHost host;
    // Duplicate creates a new holder for the over state, and that holder turns up in this movie,
    // which the host names as the current one.
    host.m_CurrentMovie = &movie;
    auto* drawing = new CGlyphHolder;
    auto* over = new CGlyphHolder;
    auto* outlineDefinition = new CNonTextGlyphParent("S1", 1);
    movie.AddSymbolGlyphParent(outlineDefinition);
    auto* outline = new CNonTextGlyph(outlineDefinition, 0, 1, 0, 1);
    outline->AddLineVertex(1, 1, 1);
    over->SetCurrentShape(outline);
    movie.AddGlyphHolder(drawing);
    movie.AddGlyphHolder(over);
    {
        CShapeNonText symbol("Star", drawing);
        symbol.SetOverStateHolder(over);
        std::unique_ptr<CShapeParent> copy(symbol.Duplicate());
        EXPECT_EQ(copy->GetGlyphHolder(), drawing);
        // Use counts tell sharing from copying: the original and its duplicate each hold one use
        // of the drawing, which makes 2.
        EXPECT_EQ(drawing->GetUseCount(), 2);
        ASSERT_NE(copy->GetOverStateHolder(), nullptr);
        EXPECT_NE(copy->GetOverStateHolder(), over);
        // The movie started with two holders, and the copied over state is the third. The drawing
        // added none because it is shared.
        EXPECT_EQ(movie.GetGlyphHolderCount(), 3);
        EXPECT_EQ(copy->GetOverStateHolder()->GetUseCount(), 1);
    }
    // Both symbols have been destroyed at the end of the block and have given their uses back. The
    // holders themselves still exist, since the movie keeps them until DeleteContents.
    EXPECT_EQ(drawing->GetUseCount(), 0);
    EXPECT_EQ(over->GetUseCount(), 0);
    movie.DeleteContents();
}


// A non-text symbol around a 10 by 20 rectangle drawn from (0, 0).
struct PlacedOutline {
    PlacedOutline()
    {
        outlineDefinition = std::make_unique<CNonTextGlyphParent>("S1", 1);
        outlineDefinition->m_Visible = 1;
        auto* outline = new CNonTextGlyph(outlineDefinition.get(), 0x3080E0, 0, 0, 1);
        outline->AddLineVertex(0, 0, 1);
        outline->AddLineVertex(10, 0, 0);
        outline->AddLineVertex(10, 20, 0);
        outline->AddLineVertex(0, 20, 0);
        holder.SetCurrentShape(outline);
        symbol = std::make_unique<CShapeNonText>("Box", &holder);
        symbol->m_Visible = 1;
        state = std::make_unique<CNonTextByFrame>();
        state->SetShape(symbol.get());
        // The rectangle's corner (0, 0) lands here, so with identity terms the box is 100 to 110
        // by 50 to 70. The box edits below pass exactly these four numbers.
        state->m_X = 100;
        state->m_Y = 50;
    }
    // The state refers to the symbol and the symbol uses the holder, so they go in that order. The
    // members below are declared so that the holder, the outline definition and the main frame
    // state then follow, users before what they use.
    ~PlacedOutline()
    {
        state.reset();
        symbol.reset();
    }
    CRect Bounds() const
    {
        CRect box;
        state->GetBoundingRect(box, CPoint{}, 1.0f);
        return box;
    }
    CScopedMainFrameState main;
    std::unique_ptr<CNonTextGlyphParent> outlineDefinition;
    CGlyphHolder holder;
    std::unique_ptr<CShapeNonText> symbol;
    std::unique_ptr<CNonTextByFrame> state;
};

TEST(SymbolTransform, OtherKindsAnswerTheIdentity)
{
    // A plain shape accepts SetSymbolScaleX(3) but still answers 1. Callers can therefore query
    // any ShapeByFrame without checking its kind first.
    NSidedByFrame plain;
    plain.SetSymbolScaleX(3);
    ShapeByFrame& base = plain;
    EXPECT_EQ(base.GetSymbolScaleX(), 1.0f);
    EXPECT_EQ(base.GetSymbolScaleY(), 1.0f);
    EXPECT_EQ(base.GetSymbolSkew0(), 0.0f);
    EXPECT_EQ(base.GetSymbolSkew1(), 0.0f);
    CNonTextByFrame symbol;
    ShapeByFrame& asBase = symbol;
    asBase.SetSymbolSkew1(0.5f);
    EXPECT_EQ(asBase.GetSymbolSkew1(), 0.5f);
}

// The status line reads the one selected symbol's terms through the
// interface's scale and skew queries.
TEST(SymbolTransform, TheSelectedSymbolsTermsReachTheReadout)
{
    CScopedMainFrameState main;
    CZevMovie movie;
    CScopedDocumentHost host;
    host.m_CurrentMovie = &movie;
    auto* definition = new CShapeNonText("S1");
    definition->m_Visible = 1;
    movie.AddShapeParent(definition);
    auto* frame = new CVKeyFrame;
    movie.AddKeyFrame(frame);
    auto* record = new CNonTextByFrame;
    record->SetShape(definition);
    frame->AddShape(record);
    // The readout looks for a single selected symbol, so without this flag the record would not be
    // the one reported.
    record->m_Selected = 1;
    ShapeByFrame& asBase = *record;
    // The setters are called through the base reference and must still reach the symbol's own
    // fields. The y scale is left alone and has to read back as 1.
    asBase.SetScaleX(2.0f);
    asBase.SetSkew1(0.5f);
    EXPECT_FLOAT_EQ(record->m_fSx, 2.0f);
    CSymbolTransformInfo info;
    frame->GetSingleSymbolTransform(info);
    EXPECT_EQ(info.m_HasSymbol, 1);
    EXPECT_FLOAT_EQ(info.m_ScaleX, 2.0f);
    EXPECT_FLOAT_EQ(info.m_ScaleY, 1.0f);
    EXPECT_FLOAT_EQ(info.m_Skew1, 0.5f);
    movie.DeleteContents();
}

TEST(SymbolTransform, BoxEditsFollowTheSourceAndTheirGates)
{
    PlacedOutline p;
    // A snapshot of the state before any edit. Each edit works from this source and not from the
    // current terms, so repeated calls during a drag do not add up.
    std::unique_ptr<ShapeByFrame> copy(p.state->Clone());
    const auto& source = dynamic_cast<const CNonTextByFrame&>(*copy);
    CNonTextByFrame& s = *p.state;

    // Unselected: nothing moves.
    s.StretchSelected(source, 100, 110, 50, 70, 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(s.m_fSx, 1);
    s.m_Selected = 1;

    // The right edge dragged by the box's width doubles the x row only.
    s.StretchSelected(source, 100, 110, 50, 70, 0, 1, 0, 0);
    // The last four arguments are edge movements as fractions of the box, in the order left,
    // right, top, bottom. Moving the right edge by 1 adds 10 to a width of 10, a factor of 2.
    EXPECT_FLOAT_EQ(s.m_fSx, 2);
    EXPECT_FLOAT_EQ(s.m_fSy, 1);
    EXPECT_FLOAT_EQ(s.m_X, 100);

    // A drag of at most a pixel leaves the x row; the y row takes it.
    s.StretchSelected(source, 100, 110, 50, 70, 0, 0.05f, 0, 0.5f);
    // 0.05 of a width of 10 is half a pixel, so the x row returns to the source's 1 and does not
    // keep the 2 from the previous call. The bottom edge moves 0.5 * 20 = 10 pixels, which gives
    // 30 / 20 = 1.5.
    EXPECT_FLOAT_EQ(s.m_fSx, 1);
    EXPECT_FLOAT_EQ(s.m_fSy, 1.5f);

    // The squish keeps the area.
    s.ScaleSelected(source, 100, 110, 50, 70, 0, 1, 0, 0);
    // Doubling x forces y down to 0.5, since 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(s.m_fSx * s.m_fSy, 1);
    EXPECT_FLOAT_EQ(s.m_fSx, 2);

    // A quarter turn of the identity about the box's top-left corner.
    s.RotateSelected(source, 100, 110, 50, 70, 1.0, 0.0, 0, 0);
    // The arguments 1.0 and 0.0 are the sine and cosine of the turn. The diagonal takes the cosine
    // and the skew terms take the sine with opposite signs.
    EXPECT_NEAR(s.m_fSx, 0, 1e-6);
    EXPECT_NEAR(s.m_fSy, 0, 1e-6);
    EXPECT_FLOAT_EQ(s.m_fCos, -1);
    EXPECT_FLOAT_EQ(s.m_fSin, 1);
    EXPECT_FLOAT_EQ(s.m_X, 100);

    // The transform lock holds every box edit.
    p.main.m_TransformLock = 1;
    s.StretchSelected(source, 100, 110, 50, 70, 0, 1, 0, 0);
    // The -1 left by the quarter turn is still there, so the locked stretch wrote nothing over it.
    EXPECT_FLOAT_EQ(s.m_fCos, -1);
    p.main.m_TransformLock = 0;

    // A source without an outline has no box: the stretch changes nothing.
    CNonTextByFrame empty;
    // The state is still selected and the lock is off again, so the missing outline is the one
    // thing that stops this edit.
    s.StretchSelected(empty, 100, 110, 50, 70, 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(s.m_fCos, -1);
}

TEST(NonTextSymbol, MeasuresAndHitsThroughItsTerms)
{
    PlacedOutline p;
    CRect box = p.Bounds();
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 50);
    EXPECT_EQ(box.right, 110);
    EXPECT_EQ(box.bottom, 70);

    // The terms scale around the translation, so the top-left corner stays while the right edge
    // becomes 100 + 10 * 2 = 120 and the bottom 50 + 20 * 3 = 110.
    p.state->m_fSx = 2;
    p.state->m_fSy = 3;
    box = p.Bounds();
    EXPECT_EQ(box.right, 120);
    EXPECT_EQ(box.bottom, 110);
    // The drawing's own place is back after measuring.
    EXPECT_EQ(p.holder.GetCurrentShape()->GetXTranslate(), 0.0f);

    // An outer matrix scaling by 2, with the translation mapped through it.
    PixelRect r;
    ASSERT_TRUE(p.state->GetBoundingRect(r, IntPoint{}, 1.0f, CPlacementMatrix{2, 2, 0, 0}, 0, 0, 1));
    // Both steps apply: the left edge is 100 * 2 = 200 and the right edge (100 + 10 * 2) * 2 =
    // 240.
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.right, 240);

    // (115, 80) is inside the scaled box, (125, 80) outside.
    EXPECT_TRUE(p.state->ContainsPoint(IntPoint{115, 80}, IntPoint{}, 1.0f));
    EXPECT_FALSE(p.state->ContainsPoint(IntPoint{125, 80}, IntPoint{}, 1.0f));
    // At the translation the drawing is asked about its own (0, 0).
    EXPECT_EQ(p.state->HitTestVertex(IntPoint{100, 50}, IntPoint{}, 1.0f), 0);
    // The answer is a vertex index, so 0 above is a hit on the first vertex and not a failure.
    // Here (120 - 100) / 2 = 10, which is the drawing's second vertex (10, 0).
    EXPECT_EQ(p.state->HitTestVertex(IntPoint{120, 50}, IntPoint{}, 1.0f), 1);

    // Without a drawing nothing is measured.
    p.holder.SetCurrentShape(nullptr);
    EXPECT_FALSE(p.state->GetBoundingRect(r, IntPoint{}, 1.0f, CPlacementMatrix{}, 0, 0, 0));
}

// A rotate effect turns the drawn symbol about the middle of its box, where
// it stands unturned at the effect's first key frame.
TEST(NonTextSymbol, ARotateEffectTurnsItAboutItsMiddle)
{
    // A quarter turn swaps the half sizes about the centre. The plain box has halves 5 and 10
    // around (105, 60), giving 95 to 115 by 55 to 65. At x scale 3 the halves are 15 and 10 around
    // (115, 60), giving 105 to 125 by 45 to 75, so the terms apply before the turn.
    const struct {
        float sx;
        int frame;
        float left, top, right, bottom;
    } cases[] = {
        {1, 0, 100, 50, 110, 70},   // not turned yet: in its box
        {1, 1, 95, 55, 115, 65},    // a quarter turn about (105, 60)
        {3, 0, 100, 50, 130, 70},   // its own terms widen the box
        {3, 1, 105, 45, 125, 75},   // and it turns about that box's middle
    };
    for (const auto& c : cases) {
        PlacedOutline p;
        auto* rotate = new CRotateEffect;
        rotate->SetDegrees(90);
        rotate->SetInitialFramesFlag(0);
        rotate->SetFinalFramesFlag(0);
        rotate->SetAllFramesFlag(1);
        p.symbol->AddSpinRotateEffect(rotate);
        // With two appearances the effect goes from nothing at frame 0 to the full 90 degrees at
        // frame 1.
        p.symbol->m_AppearanceCount = 2;
        p.state->m_fSx = c.sx;
        p.state->m_EffectFrame = c.frame;
        CDibSurface surface;
        surface.Create(200, 120);
        ShapeDrawRequest request;
        request.surface = &surface;
        // The extent starts inside out, so the first thing drawn replaces every side and later
        // drawing can only widen it.
        CRectFloat extent{1e9f, 1e9f, -1e9f, -1e9f};
        request.extent = &extent;
        p.state->Draw(request);
        const std::string at = "x scale " + std::to_string(c.sx) + ", frame " + std::to_string(c.frame);
        EXPECT_NEAR(extent.left, c.left, 1.0f) << at;
        EXPECT_NEAR(extent.top, c.top, 1.0f) << at;
        EXPECT_NEAR(extent.right, c.right, 1.0f) << at;
        EXPECT_NEAR(extent.bottom, c.bottom, 1.0f) << at;
    }
}

TEST(NonTextSymbol, SvgAppliesTheTermsAroundTheDrawing)
{
    PlacedOutline p;
    std::ostringstream plain;
    // The call succeeds even when it writes nothing; the second argument asks for unselected
    // shapes as well.
    EXPECT_EQ(p.state->WriteSvg(plain, 0, 0, 0), 1);
    EXPECT_EQ(plain.str(), "");  // unselected, not all
    EXPECT_EQ(p.state->WriteSvg(plain, 1, 0, 0), 1);
    // With identity terms the translation is added to the points themselves: (10, 0) comes out as
    // 110,50.
    EXPECT_NE(plain.str().find("M100,50 L110,50"), std::string::npos) << plain.str();

    p.state->m_fSx = 2;
    p.state->m_fSin = 0.5f;
    std::ostringstream turned;
    EXPECT_EQ(p.state->WriteSvg(turned, 1, 1, 2), 1);
    // rfind with position 0 matches only at the start of the text. The offsets 1 and 2 are added
    // to the translation, giving 101 and 52, while the path keeps the drawing's own coordinates.
    // m_fSin is the third matrix entry, the share of y added to x.
    EXPECT_EQ(turned.str().rfind("<g transform=\"translate(101,52) matrix(2 0 0.5 1 0 0)\">\n<path d=\"M0,0 L10,0", 0),
              0u)
        << turned.str();
    EXPECT_NE(turned.str().find("</g>\n"), std::string::npos);
}

}  // namespace
