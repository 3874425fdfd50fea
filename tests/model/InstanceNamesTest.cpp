/*
 * Checks the names a movie proposes for new instances, a prefix for the kind and a number. The
 * number starts one above a count of placed instances, taken for clips over the whole document
 * from its root movie, and moves on while a used definition of the asking movie has that name.
 * Each test fills the fixture's two movies, placing definitions to make them used or merely
 * defining them, and then asks for names. The order of placing matters, since a later question
 * sees all that was placed before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "MovieServicesSupport.h"
#include "model/DocumentHost.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"

namespace {

// A document whose main movie is `m_Main`.
struct NamesTest : ::testing::Test {
    NamesTest() { m_Host.m_RootMovie = &m_Main; }
    // The body runs before any member is destroyed, so both movies and the host still exist while
    // clips pointing at either movie are deleted.
    ~NamesTest() override
    {
        m_Nested.DeleteContents();
        m_Main.DeleteContents();
    }
    // Takes the maker as a member pointer, so one helper serves every kind; the name comes back
    // through the reference argument.
    std::string Name(void (CZevMovie::*maker)(std::string&) const, const CZevMovie& movie) const
    {
        std::string out;
        (movie.*maker)(out);
        return out;
    }
    CScopedDocumentHost m_Host;
    CZevMovie m_Main;
    CZevMovie m_Nested;
};

TEST_F(NamesTest, AnEmptyDocumentStartsEveryKindAtOne)
{
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueClipName, m_Main), "mc1");
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueJQueryButtonName, m_Main), "jbtn1");
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueScrollBarName, m_Main), "scrollbar1");
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueMenuName, m_Main), "menu1");
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueFlvName, m_Main), "vid1");
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueContainerName, m_Main), "contain1");
    EXPECT_EQ(Name(&CZevMovie::MakeTextShapeName, m_Main), "T1");
}

TEST_F(NamesTest, TheDocumentCountChoosesTheStartAndThisMovieTheFreeName)
{
    Place(m_Main, new CShapeSprite("a"));
    Place(m_Main, new CShapeSprite("mc4"));
    Place(m_Main, new NestedClip<>("holder", &m_Nested));  // counts as a clip itself
    Place(m_Nested, new CShapeSprite("inner"));
    Place(m_Main, new CShapeButton("b"));  // buttons are not clips
    // Three clips of the main movie, one nested: the search starts at 5.
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueClipName, m_Main), "mc5");
    // The nested movie starts there too, and "mc4" of the main movie does
    // not block it there.
    Define(m_Nested, new CShapeSprite("mc5"));  // unused: blocks nothing
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueClipName, m_Nested), "mc5");
    Place(m_Main, new CShapeSprite("mc6"));
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueClipName, m_Main), "mc7");  // five clips now, mc6 taken
}

TEST_F(NamesTest, UnusedDefinitionsAndOtherCasesBlockNothing)
{
    Define(m_Main, new CShapeButton("btn1"));
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueButtonName, m_Main), "btn1");
    Place(m_Main, new CShapeButton("MC1"));
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueClipName, m_Main), "mc1");
    // The placed "MC1" is the one button counted, as "btn1" is merely defined, so the search
    // starts at 2.
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueButtonName, m_Main), "btn2");
    // Any used definition of this movie blocks its name, whatever its kind.
    Place(m_Main, new CShapeText("btn2"));
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueButtonName, m_Main), "btn3");
}

TEST_F(NamesTest, A999thInstanceGivesTheFallbackAndATakenFallbackGoesOn)
{
    // The names t0 to t998 can't collide with a "txt" name, so the count alone brings on the
    // fallback.
    for (int i = 0; i < 999; ++i)
        Place(m_Main, new CTextField("t" + std::to_string(i)));
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueTextName, m_Main), "txt1a");
    Place(m_Main, new CTextField("txt1a"));
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueTextName, m_Main), "txt1b");
}

TEST_F(NamesTest, VideosFallBackToFlvAndDivsFollowTheWindows)
{
    Place(m_Main, new CShapeWindow("w1"));
    Place(m_Main, new CShapeWindow("w2"));
    Place(m_Main, new CShapeDiv("d"));
    // Two windows give 3; counting the single div would give 2, and both kinds together 4.
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueDivName, m_Main), "div3");
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueWindowName, m_Main), "window3");
    for (int i = 0; i < 999; ++i)
        Place(m_Main, new CShapeFlvSprite("v" + std::to_string(i)));
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueFlvName, m_Main), "flv1a");
}

TEST_F(NamesTest, ANestedMovieThatHoldsItsParentIsCountedOnce)
{
    Place(m_Main, new NestedClip<>("c", &m_Nested));
    Place(m_Nested, new NestedClip<>("back", &m_Main));
    int count = 0;
    // The two movies hold each other, so the walk must not enter the main movie again: "c" and
    // "back" make 2.
    m_Main.CountKindInstancesDeep(*FindKindByName("Clip"), count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Name(&CZevMovie::MakeUniqueClipName, m_Main), "mc3");
}

TEST_F(NamesTest, TextShapeNamesCountTheUsedTextsOfThisMovie)
{
    Place(m_Main, new CShapeText("a"));
    Define(m_Main, new CShapeText("b"));
    // "b" is defined but not placed, so one used text gives 2.
    EXPECT_EQ(Name(&CZevMovie::MakeTextShapeName, m_Main), "T2");
}

}  // namespace
