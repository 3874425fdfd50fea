// Outlines fetched for a text's characters, and the name label drawn with
// them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "render/surface/DibSurface.h"

namespace {

// Set during static initialisation so that Fontconfig finds the test fonts when it is first used.
// The last argument replaces a value already in the environment. Tests that need real outlines
// assert this flag first, since their exact numbers depend on the pinned fonts.
const bool kGlyphFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

TEST(GlyphBuilder, FetchesEachMissingCharacterOnce)
{
    ASSERT_TRUE(kGlyphFontsPinned);
    CScopedMainFrameState main;
    CZevMovie movie;
    CScopedDocumentHost host;
    host.m_CurrentMovie = &movie;
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    movie.AddShapeFont(font);
    platform::LOGFONT d = DescribeForOutlines(*font);
    // Six characters give three outlines: "I", "i" and the space. The line break characters are
    // skipped and the second "I" is found already present.
    EXPECT_EQ(BuildGlyphs(d, *font, "Ii \r\nI", 0), 1);
    EXPECT_EQ(d.lfHeight, 51);
    ASSERT_EQ(font->GetGlyphCount(), 3);
    EXPECT_EQ(font->FindGlyph('I')->GetVertexCount(), 4);
    EXPECT_EQ(font->FindGlyph('i')->GetVertexCount(), 10);
    const CCharGlyph* blank = font->FindGlyph(' ');
    // A blank still gets an outline and a definition, with no points but with its advance width,
    // so spacing works and it is not fetched again.
    EXPECT_EQ(blank->GetVertexCount(), 0);
    EXPECT_EQ(blank->m_fWidth, 14);
    EXPECT_EQ(movie.m_CharGlyphParents.GetSize(), 3);
    EXPECT_EQ(font->GetLineHeight(), 51);
    movie.DeleteContents();
}

TEST(NameLabel, DescribesItsFaceAndPlacesAndColoursItself)
{
    CShapeFont font(std::string(40, 'F'), 700, 1, 0, 0);
    const platform::LOGFONT d = DescribeForOutlines(font);
    // A LOGFONT face name has room for 32 characters with the terminator, so 40 are cut to 31.
    EXPECT_EQ(d.lfFaceName.size(), 31u);
    EXPECT_EQ(d.lfQuality, 2);
    EXPECT_EQ(d.lfWeight, 700);

    // The label is centred on the width: (100 - 40) / 2 = 30. A label of 140 would start at -20
    // and is held at 0 instead.
    EXPECT_EQ(CSymbolByFrame::PlaceNameLabel(40, 0, 100, 50).x, 30);
    EXPECT_EQ(CSymbolByFrame::PlaceNameLabel(40, 0, 100, 50).y, 61);
    EXPECT_EQ(CSymbolByFrame::PlaceNameLabel(140, 0, 100, 50).x, 0);
    EXPECT_EQ(CSymbolByFrame::PlaceNameLabel(140, 0, 100, 50).y, 48);

    CDibSurface surface;
    surface.Create(20, 20);
    // The channels add up to 152 here and to 151 in the next fill. That single step turns the
    // label from black to white.
    surface.Clear(60, 50, 42);  // 152
    EXPECT_EQ(CSymbolByFrame::NameLabelColor(surface, 5, 10), render::MakeColorRef(0, 0, 0));
    surface.Clear(60, 50, 41);  // 151
    EXPECT_EQ(CSymbolByFrame::NameLabelColor(surface, 5, 10), render::MakeColorRef(255, 255, 255));
    // A box at the picture's top edge reads the edge, not the black beyond it.
    surface.Clear(255, 255, 255);
    EXPECT_EQ(CSymbolByFrame::NameLabelColor(surface, 5, 0), render::MakeColorRef(0, 0, 0));
    // A start left of the picture is brought back to its edge in the same way.
    EXPECT_EQ(CSymbolByFrame::NameLabelColor(surface, -3, 1), render::MakeColorRef(0, 0, 0));
}

TEST(NameLabel, PlaceholderShowsTheNameInsideItsBox)
{
    ASSERT_TRUE(kGlyphFontsPinned);
    CScopedMainFrameState main;
    CZevMovie movie;
    CScopedDocumentHost host;
    host.m_CurrentMovie = &movie;
    CShapeSwf swf("Clip", "a.swf", CRect{0, 0, 100, 60});
    CSwfByFrame placed;
    placed.SetShape(&swf);
    placed.m_X = 10;
    placed.m_Y = 10;
    CDibSurface surface;
    surface.Create(130, 90);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    placed.Draw(request);
    // Some dark pixels of the label lie in the band under the top edge,
    // away from the diagonals.
    int dark = 0;
    // The box spans 10 to 110 across and 10 to 70 down. At y = 21 its diagonals are near x = 28
    // and x = 92, so columns 40 to 79 hold none of their pixels.
    for (int y = 12; y < 22; ++y)
        for (int x = 40; x < 80; ++x)
            dark += render::RedOf(surface.GetPixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 10);
    // Drawing the label is what gives the movie its label font.
    EXPECT_NE(movie.GetLabelFont(), nullptr);
    placed.SetShape(nullptr);
    movie.DeleteContents();
}

}  // namespace
