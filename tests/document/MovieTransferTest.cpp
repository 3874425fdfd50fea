// Carrying records from one timeline to another through the buffer
// document, with the real writer and reader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DocumentText.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/Messages.h"

namespace {

// Lists three points, numbered 0, 1 and 2, at (1, 2), (3, 4) and (7, 8); the middle one carries an
// extra pair, 5 and 6. The tests' vertex count of 3 comes from this list, so a point added here
// changes what they must expect.
std::string Vertices()
{
    return Lines({"$pl$", "$p$", "0", "$x$", "1", "$y$", "2", "$ps$", "$p$", "1", "$x$", "3", "$y$", "4", "$xc$", "5",
        "$yc$", "6", "$pl$", "$p$", "2", "$x$", "7", "$y$", "8"});
}

class MovieTransferTest : public ::testing::Test {
protected:
    // SetDocumentHost takes the address of m_Doc and returns the host before it. Members are built
    // in the order of their declaration, so m_Previous has to stay below m_Doc; declared above it,
    // the document would be made the host before it was constructed.
    MovieTransferTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    // The body runs before the members are destroyed, so the former host is back in place while
    // m_Doc still exists.
    ~MovieTransferTest() override { SetDocumentHost(m_Previous); }

    // A drawn shape in two key frames; frame 0 is the current one.
    void Open()
    {
        ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 2) +
                                         DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(1) +
                                         DrawnShapeRecord(3, Vertices()) + KeyFrameWith(1) +
                                         DrawnShapeRecord(3, Vertices()) + "$end$\n"),
            1)
            << m_Messages.LastText();
        GetMainFrameState().m_CurrentFrame = 0;
        ASSERT_NE(m_Doc.GetCurrentMovieHolder(), nullptr);
        ASSERT_EQ(m_Doc.GetCurrentMovie(), m_Doc.GetMovie());
    }
    CZevMovie& Main() { return *m_Doc.GetMovie(); }
    // Open() puts one record in each of its two key frames, so `frame` may be 0 or 1 and the first
    // entry is the whole content.
    ShapeByFrame* Record(int frame) { return Main().m_KeyFrames.GetAt(frame)->CurrentShapes().at(0); }
    // A clip of the main movie whose timeline has one empty key frame.
    CShapeSprite* NewClip()
    {
        auto* clip = new CShapeSprite("clip");
        Main().AddShapeParent(clip);
        // InitMovie comes before the first use of GetMovie(). The key frame appended after it has
        // index 0, the one in which the first test looks for the copy.
        clip->InitMovie(m_Doc);
        clip->GetMovie()->AppendNewKeyFrame();
        return clip;
    }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

TEST_F(MovieTransferTest, ARecordOfAnyFrameIsCopiedIntoAnotherTimeline)
{
    Open();
    CShapeSprite* clip = NewClip();
    CZevMovieHolder* mainHolder = m_Doc.GetCurrentMovieHolder();
    // The record lies in key frame 1 while frame 0 is current.
    ShapeByFrame* source = Record(1);
    ASSERT_EQ(CZevMovie::TransferShapeToTimeline(mainHolder, source, 4, 5, clip->GetMovieHolder()), 1)
        << m_Messages.LastText();
    // The transfer works on two timelines, yet the document must still have the main one as its
    // current timeline afterwards.
    EXPECT_EQ(m_Doc.GetCurrentMovieHolder(), mainHolder);
    EXPECT_EQ(m_Doc.GetCurrentMovie(), &Main());

    CVKeyFrame* inner = clip->GetMovie()->GetKeyFrame(0);
    ASSERT_EQ(inner->GetShapeCount(), 1);
    ShapeByFrame* copy = inner->GetShapeAt(0);
    EXPECT_NE(copy->GetShape(), source->GetShape());
    // FindShapeParent answers an index, or -1 when the definition is not in that timeline. The
    // copied definition must belong to the clip and must not have been added to the main movie as
    // well.
    EXPECT_GE(clip->GetMovie()->FindShapeParent(copy->GetShape()), 0);
    EXPECT_EQ(Main().FindShapeParent(copy->GetShape()), -1);
    EXPECT_EQ(copy->GetVertexCount(), 3);
    // The 4 and 5 given to the transfer are subtracted: a source translated to (20, 30) gives a
    // copy at (16, 25).
    EXPECT_FLOAT_EQ(copy->GetXTranslate(), source->GetXTranslate() - 4);
    EXPECT_FLOAT_EQ(copy->GetYTranslate(), source->GetYTranslate() - 5);
    EXPECT_EQ(clip->GetMovie()->GetOutputFrameCount(), 0);
    // The source is as it was.
    EXPECT_FALSE(source->IsSelected());
    EXPECT_EQ(Main().m_KeyFrames.GetAt(1)->GetShapeCount(), 1);
    EXPECT_TRUE(m_Messages.shown.empty());
}

TEST_F(MovieTransferTest, TheSelectionOfEveryFrameIsWrittenAndTheFirstFrameRead)
{
    Open();
    CShapeSprite* clip = NewClip();
    Record(0)->Select();
    Record(1)->Select();
    // NewClip() made key frame 0 only; this second one gives the clip an index 1, where the copy
    // is expected.
    clip->GetMovie()->AppendNewKeyFrame();
    ASSERT_EQ(CZevMovie::TransferSelectionToTimeline(m_Doc.GetCurrentMovieHolder(), 10, 0, 1, clip->GetMovieHolder()),
        1)
        << m_Messages.LastText();
    EXPECT_EQ(clip->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 0);
    // Two records were selected, one in each key frame, but a single copy arrives, since only the
    // first written frame is read back.
    ASSERT_EQ(clip->GetMovie()->GetKeyFrame(1)->GetShapeCount(), 1);
    EXPECT_FLOAT_EQ(clip->GetMovie()->GetKeyFrame(1)->GetShapeAt(0)->GetXTranslate(), Record(0)->GetXTranslate() - 10);
    EXPECT_EQ(m_Doc.GetCurrentMovie(), &Main());
}

TEST_F(MovieTransferTest, ASpriteGlyphIsMadeFromACopyOfADrawnShape)
{
    Open();
    ShapeByFrame* source = Record(0);
    const int before = Main().GetShapeParentCount();
    // The returned record is the caller's to delete, hence the unique_ptr. Its definition is not:
    // that one stays in the main movie's list of symbol glyph definitions.
    std::unique_ptr<ShapeByFrame> glyph(Main().MakeSpriteGlyph(source, m_Doc.GetCurrentMovieHolder()));
    ASSERT_NE(glyph, nullptr) << m_Messages.LastText();
    EXPECT_TRUE(glyph->IsSpriteGlyph());
    CShapeParent* parent = glyph->GetShape();
    ASSERT_EQ(Main().GetSymbolGlyphParentCount(), 1);
    EXPECT_EQ(Main().GetSymbolGlyphParent(0), parent);
    ASSERT_NE(parent->GetMovie(), nullptr);
    ASSERT_EQ(parent->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    ShapeByFrame* copy = parent->GetMovie()->GetKeyFrame(0)->GetShapeAt(0);
    EXPECT_NE(copy->GetShape(), source->GetShape());
    EXPECT_EQ(copy->GetVertexCount(), 3);
    // The new definition is counted among the symbol glyph definitions only, so the number of
    // ordinary shape definitions does not change.
    EXPECT_EQ(Main().GetShapeParentCount(), before);
    EXPECT_EQ(m_Doc.GetCurrentMovie(), &Main());
}

TEST_F(MovieTransferTest, ARecordMovedIntoASymbolIsCopiedIntoItsTimeline)
{
    Open();
    CShapeSprite* clip = NewClip();
    ShapeByFrame instance;
    instance.SetShape(clip);
    ShapeByFrame* source = Record(0);

    ASSERT_EQ(source->MoveIntoSymbol(instance, 0), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.GetCurrentMovie(), &Main());
    CZevMovie* inside = clip->GetMovie();
    // Walks all key frames of the clip, so the test does not depend on which of them received the
    // copy. It collects anew at each call, which lets the same lambda show later that the refused
    // move added nothing.
    const auto shapesInside = [&] {
        std::vector<ShapeByFrame*> all;
        for (int k = 0; k < inside->GetKeyFrameCount(); ++k)
            for (int i = 0; i < inside->GetKeyFrame(k)->GetShapeCount(); ++i)
                all.push_back(inside->GetKeyFrame(k)->GetShapeAt(i));
        return all;
    };
    ASSERT_EQ(shapesInside().size(), 1u);
    ShapeByFrame* copy = shapesInside().front();
    EXPECT_NE(copy->GetShape(), source->GetShape());
    EXPECT_GE(inside->FindShapeParent(copy->GetShape()), 0);
    EXPECT_EQ(copy->GetVertexCount(), 3);
    EXPECT_EQ(inside->GetOutputFrameCount(), 0);
    // The record stays where it was.
    EXPECT_EQ(Main().m_KeyFrames.GetAt(0)->GetShapeCount(), 1);

    // A definition without a timeline takes nothing and writes nothing.
    ShapeByFrame plain;
    // The drawn shape's own definition serves here as the one without a timeline.
    plain.SetShape(source->GetShape());
    EXPECT_EQ(Record(1)->MoveIntoSymbol(plain, 0), 0);
    EXPECT_EQ(shapesInside().size(), 1u);
    // Both records live on the stack while their definitions are held by the timelines, so each
    // lets go of its definition before it is destroyed.
    plain.SetShape(nullptr);
    instance.SetShape(nullptr);
    EXPECT_TRUE(m_Messages.shown.empty());
}

}  // namespace
