// Selection documents: the selected records of a timeline with what they
// use, as a small document a paste reader takes into another timeline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DocumentText.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Vertices()
{
    return Lines({"$pl$", "$p$", "0", "$x$", "1", "$y$", "2", "$ps$", "$p$", "1", "$x$", "3", "$y$", "4", "$xc$", "5",
        "$yc$", "6", "$pl$", "$p$", "2", "$x$", "7", "$y$", "8"});
}

class SelectionDocumentTest : public ::testing::Test {
protected:
    SelectionDocumentTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Buffer = m_Doc.GetWorkingFolder();
        if (m_Buffer.empty() || m_Buffer.back() != '\\')
            m_Buffer += '\\';
        m_Buffer += "~tempbuf.zev";
    }
    ~SelectionDocumentTest() override { SetDocumentHost(m_Previous); }

    // A drawn shape shown in two key frames, and a text preloader.
    void OpenShapeInTwoFrames()
    {
        ASSERT_EQ(m_Doc.OpenDocumentText(Header() + TextPreloader("wait") + MovieRecord(1, 2) +
                                         DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(1) +
                                         DrawnShapeRecord(3, Vertices()) + KeyFrameWith(1) +
                                         DrawnShapeRecord(3, Vertices()) + "$end$\n"),
            1)
            << m_Messages.LastText();
    }
    ShapeByFrame* Record(int frame) { return m_Doc.GetMovie()->m_KeyFrames.GetAt(frame)->CurrentShapes().at(0); }
    fs::path BufferFile() const { return platform::MapPath(m_Buffer); }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    std::string m_Buffer;
};

TEST_F(SelectionDocumentTest, TheBufferLivesInThePrivateTemporaryFolder)
{
    EXPECT_EQ(BufferFile().parent_path(), platform::TempFolder());
}

TEST_F(SelectionDocumentTest, TheCurrentFramesSelectionIsWrittenAsADocumentThatOpens)
{
    OpenShapeInTwoFrames();
    Record(0)->Select();
    GetMainFrameState().m_CurrentFrame = 0;
    ASSERT_EQ(m_Doc.WriteSelectionToBuffer(m_Buffer, 0), 1) << m_Messages.LastText();
    const std::string text = ReadAll(BufferFile());
    // No background image, no preloader, an empty sample block, size hints
    // and one key frame on today's default tween count.
    EXPECT_NE(text.find("$jpeg$\r\n\r\n"), std::string::npos);
    EXPECT_EQ(text.find("$tpr$"), std::string::npos);
    EXPECT_NE(text.find("$sam$\r\n$nss$\r\n0\r\n$ngs$\r\n0\r\n$esa$\r\n$nso$\r\n0"), std::string::npos);
    EXPECT_NE(text.find("$nsp$\r\n1\r\n$nfr$\r\n0\r\n$np$"), std::string::npos);
    EXPECT_NE(text.find("$kf$\r\n$n$\r\n\r\n$g$\r\n-1\r\n$t$\r\n8\r\n"), std::string::npos);
    EXPECT_EQ(text.find("$kf$"), text.rfind("$kf$"));
    EXPECT_EQ(text.substr(text.size() - 7), "$end$\r\n");

    CZevDoc other;
    SetDocumentHost(&other);
    other.m_ComponentsLoaded = 1;
    ASSERT_EQ(other.OpenDocumentText(text), 1) << m_Messages.LastText();
    EXPECT_EQ(other.GetMovie()->GetKeyFrameCount(), 1);
    EXPECT_EQ(other.GetMovie()->GetShapeParentCount(), 1);
    EXPECT_EQ(other.GetMovie()->m_KeyFrames.GetAt(0)->CurrentShapes().size(), 1u);
    SetDocumentHost(&m_Doc);
}

TEST_F(SelectionDocumentTest, EveryFrameWithASelectedRecordIsWritten)
{
    OpenShapeInTwoFrames();
    Record(0)->Select();
    Record(1)->Select();
    ASSERT_EQ(m_Doc.WriteSelectionToBuffer(m_Buffer, 1), 1) << m_Messages.LastText();
    const std::string text = ReadAll(BufferFile());
    const size_t first = text.find("$kf$");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("$kf$", first + 1), std::string::npos);
    // The definition both records show is written once.
    EXPECT_EQ(text.find("$np$"), text.rfind("$np$"));
}

TEST_F(SelectionDocumentTest, NothingToWriteLeavesTheBufferFileAlone)
{
    std::ofstream(BufferFile(), std::ios::binary) << "old";
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 1) + KeyFrame("a") + "$end$\n"), 1);
    EXPECT_EQ(m_Doc.WriteSelectionToBuffer(m_Buffer, 1), 0);
    EXPECT_EQ(ReadAll(BufferFile()), "old");
}

}  // namespace
