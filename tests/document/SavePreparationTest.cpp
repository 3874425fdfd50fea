// Writing a movie leaves each key frame's editing history alone: Ctrl+Z
// after Ctrl+S still works.
#include <gtest/gtest.h>

#include <sstream>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "platform/Messages.h"

namespace {

TEST(SavePreparation, ASaveKeepsTheUndoHistoryOfEachKeyFrame)
{
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState frame;
    CZevDoc doc;
    // Puts the previous host back on each way out, a failed ASSERT included. Declared after doc,
    // it is destroyed first, so the host is switched away while doc still exists.
    struct Restore {
        CDocumentHost* previous;
        ~Restore() { SetDocumentHost(previous); }
    } restore{SetDocumentHost(&doc)};
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.m_ComponentsLoaded = 1;
    ASSERT_EQ(doc.OnNewDocument(), 1) << messages.LastText();
    CVKeyFrame* first = doc.GetKeyFrame(0);
    // Two steps and one undo leave one step on either side, so a save that cleared the undo or the
    // redo history would show.
    first->BeginModification(0, "Draw", 0);
    first->BeginModification(0, "Fill", 0);
    ASSERT_TRUE(doc.UndoFrame(0));
    ASSERT_EQ(doc.CanUndoFrame(0), 1);
    ASSERT_EQ(doc.CanRedoFrame(0), 1);
    std::ostringstream out;
    EXPECT_EQ(doc.WriteDocumentText(out), 1);
    EXPECT_EQ(doc.CanUndoFrame(0), 1);
    EXPECT_EQ(doc.CanRedoFrame(0), 1);
}

}  // namespace
