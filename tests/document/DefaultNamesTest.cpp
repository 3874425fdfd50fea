// The names the document gives new objects of the current movie: counted
// names from the movie's objects of the kind, searched names numbered on
// from the placed objects of the whole movie tree.
#include <gtest/gtest.h>

#include <string>

#include "../model/MovieServicesSupport.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/vector/ShapeWV.h"
#include "platform/Messages.h"

namespace {

class DefaultNamesTest : public ::testing::Test {
protected:
    DefaultNamesTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(m_Doc.OnNewDocument(), 1) << m_Messages.LastText();
    }
    ~DefaultNamesTest() override
    {
        m_Nested.DeleteContents();
        Main().DeleteContents();
        SetDocumentHost(m_Previous);
    }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }
    std::string Name(void (CZevDoc::*maker)(std::string&) const)
    {
        std::string out;
        (m_Doc.*maker)(out);
        return out;
    }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    CZevMovie m_Nested;
};

TEST_F(DefaultNamesTest, AnEmptyDocumentStartsEveryKindAtOne)
{
    const struct {
        void (CZevDoc::*maker)(std::string&) const;
        const char* name;
    } cases[] = {
        {&CZevDoc::MakeUniqueClipName, "mc1"},
        {&CZevDoc::MakeUniqueButtonName, "btn1"},
        {&CZevDoc::MakeUniquePushButtonName, "pushbutton1"},
        {&CZevDoc::MakeUniqueGroupName, "G1"},
        {&CZevDoc::MakeUniqueSymbolName, "S1"},
        {&CZevDoc::MakeUniqueSymbolGlyphName, "S1"},
        {&CZevDoc::MakeUniqueBonesName, "B1"},
        {&CZevDoc::MakeUniqueTextClipName, "T1"},
        {&CZevDoc::MakeUniqueVideoName, "vid1"},
        {&CZevDoc::MakeUniqueDivName, "div1"},
        {&CZevDoc::MakeUniqueJQueryContainerName, "contain1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(c.maker), c.name);
}

TEST_F(DefaultNamesTest, CountedNamesCountTheirKindInUseWithoutATest)
{
    Place(Main(), new CShapeGroupParent("G7"));
    Define(Main(), new CShapeGroupParent("unused"));
    Place(Main(), new NSidedShape("S1", 1));
    Place(Main(), new CShapeSprite("clip"));  // clips are no shapes
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueGroupName), "G2");
    // Shapes count every definition in use but texts, clips and media:
    // the group too.
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueSymbolName), "S3");
    // The model's new groups and shapes take the same names.
    EXPECT_EQ(m_Doc.MakeUniqueShapeName("G"), "G2");
    EXPECT_EQ(m_Doc.MakeUniqueShapeName("S"), "S3");
    auto* glyphClip = new CSpriteGlyphParent("T");
    glyphClip->m_SpriteGlyphValue = 1;
    Place(Main(), glyphClip);
    Place(Main(), new CSpriteGlyphParent("plain"));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueTextClipName), "T2");
}

TEST_F(DefaultNamesTest, SearchedNamesStartAfterTheTreesCountAndSkipPlacedNames)
{
    Place(Main(), new CShapeSprite("mc1"));
    Place(Main(), new CShapeSprite("mc5"));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueClipName), "mc3");
    Place(Main(), new CShapeSprite("mc4"));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueClipName), "mc6");  // count 3: mc4, mc5 taken
    // A clip placed inside another clip counts for the main timeline too.
    Place(Main(), new NestedClip<>("holder", &m_Nested));
    Place(m_Nested, new CShapeSprite("inner"));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueClipName), "mc6");
    Place(m_Nested, new CShapeSprite("inner2"));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueClipName), "mc7");
    // A definition no key frame shows blocks nothing.
    Define(Main(), new CShapeButton("btn1"));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueButtonName), "btn1");
    // Divs are numbered on from the placed windows.
    Place(Main(), new CShapeWindow("w"));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueDivName), "div2");
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueWindowName), "window2");
}

TEST_F(DefaultNamesTest, AMovieShownByTwoClipsCountsTwiceAndALoopEnds)
{
    Place(Main(), new NestedClip<>("h1", &m_Nested));
    Place(Main(), new NestedClip<>("h2", &m_Nested));
    Place(m_Nested, new CShapeSprite("inner"));
    // Two clips here, the nested one once through each of them.
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueClipName), "mc5");
    // A damaged file whose nested movie shows the main movie again.
    Place(m_Nested, new NestedClip<>("back", &Main()));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueClipName), "mc7");
}

TEST_F(DefaultNamesTest, AThousandthButtonGetsTheFallback)
{
    for (int i = 1; i <= 999; ++i)
        Place(Main(), new CShapeButton("btn" + std::to_string(i)));
    EXPECT_EQ(Name(&CZevDoc::MakeUniqueButtonName), "btn1a");
}

}  // namespace
