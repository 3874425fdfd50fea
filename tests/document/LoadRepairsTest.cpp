// Repairs made right after a document is read: reference points of files
// that kept them in window pixels, and levels that disagree with the frames.
#include "DocumentTextTest.h"

#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

// A clip whose reference point is (rx, ry).
std::string ClipAt(const std::string& name, int movieIndex, const std::string& rx, const std::string& ry)
{
    std::string text = Clip(name, movieIndex);
    const std::string unset = "$rx$\n-1\n$ry$\n-1\n";
    text.replace(text.find(unset), unset.size(), "$rx$\n" + rx + "\n$ry$\n" + ry + "\n");
    return text;
}

class LoadRepairsTest : public DocumentTextTest {
protected:
    // The main movie holds "outer" (120, 70), whose timeline holds "inner"
    // (-1, 7) and "none" (-1, -1).
    int OpenAtVersion(int version)
    {
        m_Frame.m_StageOriginX = 20;
        m_Frame.m_StageOriginY = 10;
        m_Frame.m_Zoom = 2;
        std::string text = Header() + MovieRecord(1, 0) + ClipAt("outer", 0, "120", "70") + "$mc$\n" +
            MovieRecord(2, 0) + ClipAt("inner", 0, "-1", "7") + "$mc$\n" + MovieRecord(3, 0) + "$mce$\n" +
            ClipAt("none", 0, "-1", "-1") + "$mc$\n" + MovieRecord(4, 0) + "$mce$\n" + "$mce$\n$end$\n";
        text.replace(text.find("$v$\n113"), 7, "$v$\n" + std::to_string(version));
        return m_Doc.OpenDocumentText(text);
    }
};

TEST_F(LoadRepairsTest, Version79ReferencePointsBecomeStageCoordinatesInEveryTimeline)
{
    for (int version : {79, 80}) {
        SCOPED_TRACE(version);
        ASSERT_EQ(OpenAtVersion(version), 1) << m_Messages.LastText();
        const CShapeParent* outer = m_Doc.GetMovie()->GetShapeParent(0);
        ASSERT_NE(outer, nullptr);
        ASSERT_NE(outer->GetMovie(), nullptr);
        ASSERT_EQ(outer->GetMovie()->GetShapeParentCount(), 2);
        const CShapeParent* inner = outer->GetMovie()->GetShapeParent(0);
        const CShapeParent* none = outer->GetMovie()->GetShapeParent(1);
        if (version == 79) {
            EXPECT_EQ(outer->m_Rx, 50);
            EXPECT_EQ(outer->m_Ry, 30);
            // Only the pair (-1, -1) means "no point".
            EXPECT_EQ(inner->m_Rx, -10.5f);
            EXPECT_EQ(inner->m_Ry, -1.5f);
        } else {
            EXPECT_EQ(outer->m_Rx, 120);
            EXPECT_EQ(inner->m_Ry, 7);
        }
        EXPECT_EQ(none->m_Rx, -1);
        EXPECT_EQ(none->m_Ry, -1);
    }
}

}  // namespace
