#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace {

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
    state.InverseTransformPoint(x, y);
    EXPECT_EQ(x, c.expectedX);
    EXPECT_EQ(y, c.expectedY);
}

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
        EXPECT_NE(text.find("$sx$\r\n1\r\n$sy$\r\n1\r\n$cos$\r\n0\r\n$sin$\r\n0\r\n"), std::string::npos) << text;
    }
    const std::string block = "$p$\n0\n$gp$\n-1\n$x$\n5\n$y$\n6\n$bc$\n0\n$fc$\n1\n$ot$\n0\n$oc$\n0\n$ba$\n0\n$oa$\n0\n";
    {
        CNonTextByFrame state;
        RecordReading r(block + "$scale$\n2\n$sy$\n3\n", movie, 9);
        ASSERT_EQ(state.Load(r.reader), 1) << messages.LastText();
        EXPECT_FLOAT_EQ(state.m_fSx, 2);
        EXPECT_FLOAT_EQ(state.m_fSy, 3);
        EXPECT_FLOAT_EQ(state.m_fCos, 0);
    }
    {
        CNonTextByFrame state;
        RecordReading r(block + "$sc$\n2\n", movie, 8);
        ASSERT_EQ(state.Load(r.reader), 1) << messages.LastText();
        EXPECT_FLOAT_EQ(state.m_fSy, 1);
    }
    {
        CNonTextByFrame state;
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
    state.ScaleAbout(2, 10, 10);
    EXPECT_FLOAT_EQ(state.GetXTranslate(), -10);
    EXPECT_FLOAT_EQ(state.m_fSx, 2);
    EXPECT_FLOAT_EQ(state.m_fSin, 1);
    state.ScaleYAbout(0.5f, 0);
    EXPECT_FLOAT_EQ(state.GetYTranslate(), -5);
    EXPECT_FLOAT_EQ(state.m_fSy, 1);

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
        EXPECT_EQ(drawing->GetUseCount(), 2);
        ASSERT_NE(copy->GetOverStateHolder(), nullptr);
        EXPECT_NE(copy->GetOverStateHolder(), over);
        EXPECT_EQ(movie.GetGlyphHolderCount(), 3);
        EXPECT_EQ(copy->GetOverStateHolder()->GetUseCount(), 1);
    }
    EXPECT_EQ(drawing->GetUseCount(), 0);
    EXPECT_EQ(over->GetUseCount(), 0);
    movie.DeleteContents();
}

}  // namespace
