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
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the \r\n line ends as they are in the file, which the searches below spell
// out. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Three points numbered 0 to 2, which is why the records below pass 3 with them and the
// definitions list three entries. Only point 1 carries $xc$ and $yc$ values.
std::string Vertices()
{
    return Lines({"$pl$", "$p$", "0", "$x$", "1", "$y$", "2", "$ps$", "$p$", "1", "$x$", "3", "$y$", "4", "$xc$", "5",
        "$yc$", "6", "$pl$", "$p$", "2", "$x$", "7", "$y$", "8"});
}

// Makes m_Doc the document host for the length of a test and knows the buffer file under two
// names: m_Buffer as the writers take it, BufferFile() as the standard library opens it. The order
// of the members matters: m_Doc is built before m_Previous, whose initializer hands out its
// address, and the destructor body puts the old host back while m_Doc still exists.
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
        // One definition and two key frames, each with one record of it. The preloader is there so
        // that a test can check it is left out. The helper returns void because ASSERT_EQ needs
        // that.
        ASSERT_EQ(m_Doc.OpenDocumentText(Header() + TextPreloader("wait") + MovieRecord(1, 2) +
                                         DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(1) +
                                         DrawnShapeRecord(3, Vertices()) + KeyFrameWith(1) +
                                         DrawnShapeRecord(3, Vertices()) + "$end$\n"),
            1)
            << m_Messages.LastText();
    }
    // The buffer file read into the buffer of a document without
    // definitions, and that buffer written again.
    std::string WrittenAgainElsewhere(int kind, int expectedKind)
    {
        // The host is this document only between the two SetDocumentHost calls; it must be m_Doc
        // again before other is destroyed on return.
        CZevDoc other;
        other.m_ComponentsLoaded = 1;
        SetDocumentHost(&other);
        std::string text;
        // Each step runs only if the one before succeeded, and a failure leaves text empty, so the
        // caller's comparison fails. Reading answers 1 for both kinds, writing answers the kind
        // written: 1 for records, 2 for key frames. The write replaces the buffer file, so callers
        // read the expected text beforehand.
        if (other.OpenDocumentText(Header() + MovieRecord(1, 1) + KeyFrame("a") + "$end$\n") &&
            other.GetMovie()->ReadSelectionDocument(kind, 0, 0) == 1 &&
            other.GetMovie()->WriteSelectionDocument(m_Buffer, 1) == expectedKind)
            text = ReadAll(BufferFile());
        SetDocumentHost(&m_Doc);
        return text;
    }
    ShapeByFrame* Record(int frame) { return m_Doc.GetMovie()->m_KeyFrames.GetAt(frame)->CurrentShapes().at(0); }
    fs::path BufferFile() const { return platform::MapPath(m_Buffer); }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    std::string m_Buffer;
};

TEST_F(SelectionDocumentTest, TheBufferIsWrittenIntoThePrivateTemporaryFolderOnly)
{
    OpenShapeInTwoFrames();
    Record(0)->Select();
    GetMainFrameState().m_CurrentFrame = 0;
    const fs::path here = fs::current_path() / "~tempbuf.zev";
    ASSERT_EQ(m_Doc.GetMovie()->WriteKeyFrameDocument(m_Doc.GetCurrentKeyFrame(), 1, 1), 1) << m_Messages.LastText();
    // The file is there, in a folder only this user can enter, and nowhere
    // the document or the user stands.
    ASSERT_TRUE(fs::is_regular_file(BufferFile()));
    // canonical() resolves links and relative parts, so two spellings of the same folder compare
    // equal.
    EXPECT_EQ(fs::canonical(BufferFile().parent_path()), fs::canonical(platform::TempFolder()));
    const fs::perms folder = fs::status(platform::TempFolder()).permissions();
    // The mask drops the owner's bits; anything left would be a right held by the group or by
    // others. Mode 0700 gives none.
    EXPECT_EQ(folder & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_FALSE(fs::exists(here));
}

TEST_F(SelectionDocumentTest, TheCurrentFramesSelectionIsWrittenAsADocumentThatOpens)
{
    OpenShapeInTwoFrames();
    Record(0)->Select();
    GetMainFrameState().m_CurrentFrame = 0;
    ASSERT_EQ(m_Doc.GetMovie()->WriteKeyFrameDocument(m_Doc.GetCurrentKeyFrame(), 1, 1), 1) << m_Messages.LastText();
    const std::string text = ReadAll(BufferFile());
    // No background image, no preloader, an empty sample block, size hints
    // and one key frame on today's default tween count.
    EXPECT_NE(text.find("$jpeg$\r\n\r\n"), std::string::npos);
    EXPECT_EQ(text.find("$tpr$"), std::string::npos);
    EXPECT_NE(text.find("$sam$\r\n$nss$\r\n0\r\n$ngs$\r\n0\r\n$esa$\r\n$nso$\r\n0"), std::string::npos);
    EXPECT_NE(text.find("$nsp$\r\n1\r\n$nfr$\r\n0\r\n$np$"), std::string::npos);
    EXPECT_NE(text.find("$kf$\r\n$n$\r\n\r\n$g$\r\n-1\r\n$t$\r\n8\r\n"), std::string::npos);
    // Equal first and last positions mean a single key frame, though the source has two. Both
    // would also be npos with no key frame at all, which the search above rules out.
    EXPECT_EQ(text.find("$kf$"), text.rfind("$kf$"));
    // Seven characters are $end$ with its \r\n, so nothing follows the end mark.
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
    // Unlike WriteKeyFrameDocument this takes no frame: the selected records decide which frames
    // go, and one is selected in each of the two.
    ASSERT_EQ(m_Doc.GetMovie()->WriteFramesDocument(1, 1), 1) << m_Messages.LastText();
    const std::string text = ReadAll(BufferFile());
    const size_t first = text.find("$kf$");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("$kf$", first + 1), std::string::npos);
    // The definition both records show is written once.
    EXPECT_EQ(text.find("$np$"), text.rfind("$np$"));
}

TEST_F(SelectionDocumentTest, NothingToWriteLeavesTheBufferFileAlone)
{
    // The temporary stream closes at the end of this statement, so "old" is in the file before a
    // writer runs.
    std::ofstream(BufferFile(), std::ios::binary) << "old";
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 1) + KeyFrame("a") + "$end$\n"), 1);
    CZevMovie* movie = m_Doc.GetMovie();
    // A key frame in the buffer rules out emptiness as the reason for the zeros below;
    // AnEmptyBufferWritesNothing covers that case.
    movie->AddBufferKeyFrame(new CVKeyFrame);
    // No definition: no writer writes, the buffer file stays.
    EXPECT_EQ(movie->WriteFramesDocument(0, 1), 0);
    EXPECT_EQ(movie->WriteKeyFrameDocument(movie->GetKeyFrame(0), 0, 1), 0);
    EXPECT_EQ(movie->WriteStashedFramesDocument(0, 1), 0);
    EXPECT_EQ(movie->WriteSelectionDocument(m_Buffer, 1), 0);
    EXPECT_EQ(ReadAll(BufferFile()), "old");
}

// The counterpart of the test before: the movie has a definition here, but nothing was put in its
// buffer. Both calls answer 0 and the file keeps its text.
TEST_F(SelectionDocumentTest, AnEmptyBufferWritesNothing)
{
    OpenShapeInTwoFrames();
    std::ofstream(BufferFile(), std::ios::binary) << "old";
    EXPECT_EQ(m_Doc.GetMovie()->WriteSelectionDocument(m_Buffer, 1), 0);
    EXPECT_EQ(m_Doc.GetMovie()->CarryBufferOut(nullptr), 0);
    EXPECT_EQ(ReadAll(BufferFile()), "old");
}

TEST_F(SelectionDocumentTest, FramesWithoutASelectedRecordLeaveOnlyHeaderAndResources)
{
    OpenShapeInTwoFrames();
    // No record was selected, yet the answer is 1: a movie with a definition gets its document
    // written, only without key frames. A movie without definitions answers 0 instead.
    ASSERT_EQ(m_Doc.GetMovie()->WriteFramesDocument(1, 1), 1) << m_Messages.LastText();
    const std::string text = ReadAll(BufferFile());
    EXPECT_EQ(text.find("$kf$"), std::string::npos);
    EXPECT_NE(text.find("$nsp$\r\n0\r\n$nfr$\r\n0\r\n$end$"), std::string::npos) << text;

    // Without the selection flag every frame goes, each on today's default.
    ASSERT_EQ(m_Doc.GetMovie()->WriteFramesDocument(0, 0), 1) << m_Messages.LastText();
    const std::string all = ReadAll(BufferFile());
    const size_t first = all.find("$kf$\r\n$n$\r\n\r\n$g$\r\n-1\r\n$t$\r\n8\r\n");
    ASSERT_NE(first, std::string::npos) << all;
    EXPECT_NE(all.find("$kf$", first + 1), std::string::npos);
}

// Records in the buffer: written with their count, read back into another
// movie's buffer, moved, and written again to the same text.
TEST_F(SelectionDocumentTest, BufferedRecordsComeBackAndWriteTheSameText)
{
    OpenShapeInTwoFrames();
    CZevMovie* movie = m_Doc.GetMovie();
    movie->AddBufferShape(Record(0)->Clone());
    movie->AddBufferShape(Record(1)->Clone());
    ASSERT_EQ(movie->WriteSelectionDocument(m_Buffer, 1), 1) << m_Messages.LastText();
    const std::string first = ReadAll(BufferFile());
    EXPECT_NE(first.find("$ss$\r\n0\r\n$nsh$\r\n2\r\n"), std::string::npos);
    EXPECT_EQ(first.find("$nsh$\r\n0"), std::string::npos);

    // Read into an empty document's buffer, written again: the same text.
    EXPECT_EQ(WrittenAgainElsewhere(1, 1), first);

    // Read back into the same movie: its own definition, a level of its
    // own, and moved.
    const int definitions = movie->GetShapeParentCount();
    const float x = Record(0)->GetXTranslate();
    movie->DeleteBufferObjects();
    ASSERT_EQ(movie->ReadSelectionDocument(1, 10, -5), 1) << m_Messages.LastText();
    ASSERT_EQ(movie->GetBufferShapeCount(), 2);
    EXPECT_EQ(movie->GetBufferKeyFrameCount(), 0);
    // The definition in the file is added beside the movie's own rather than matched with it, and
    // once for both records: the count goes from 1 to 2.
    EXPECT_EQ(movie->GetShapeParentCount(), definitions + 1);
    EXPECT_NE(movie->GetBufferShape(0)->GetShape(), Record(0)->GetShape());
    EXPECT_NE(movie->GetBufferShape(0)->GetShape()->GetLevel(), Record(0)->GetShape()->GetLevel());
    // Buffered record 1 can be held against the x of Record(0) because both key frames were opened
    // with the same record text. With x at 0 the result would be 10.
    EXPECT_FLOAT_EQ(movie->GetBufferShape(1)->GetXTranslate(), x + 10);
}

TEST_F(SelectionDocumentTest, BufferedKeyFramesWinAndComeBackAsKeyFrames)
{
    OpenShapeInTwoFrames();
    CZevMovie* movie = m_Doc.GetMovie();
    // This record is the one that must lose: with key frames in the buffer too, the writer answers
    // 2 and writes those.
    movie->AddBufferShape(Record(0)->Clone());
    for (int i = 0; i < 2; ++i) {
        auto* frame = new CVKeyFrame;
        frame->Init();
        frame->AddShape(Record(i)->Clone());
        movie->AddBufferKeyFrame(frame);
    }
    ASSERT_EQ(movie->WriteSelectionDocument(m_Buffer, 1), 2) << m_Messages.LastText();
    const std::string first = ReadAll(BufferFile());
    EXPECT_EQ(first.find("$nsh$\r\n2"), std::string::npos);

    EXPECT_EQ(WrittenAgainElsewhere(2, 2), first);

    movie->DeleteBufferObjects();
    ASSERT_EQ(movie->ReadSelectionDocument(2, 0, 0), 1) << m_Messages.LastText();
    EXPECT_EQ(movie->GetBufferShapeCount(), 0);
    ASSERT_EQ(movie->GetBufferKeyFrameCount(), 2);
    EXPECT_EQ(movie->GetBufferKeyFrame(1)->GetShapeCount(), 1);
}

TEST_F(SelectionDocumentTest, ABufferFileThatFailsToReadLeavesNothing)
{
    OpenShapeInTwoFrames();
    CZevMovie* movie = m_Doc.GetMovie();
    movie->AddBufferShape(Record(0)->Clone());
    ASSERT_EQ(movie->WriteSelectionDocument(m_Buffer, 1), 1);
    std::string text = ReadAll(BufferFile());
    // Cut inside the record: the definition was read, the record was not.
    text.resize(text.find("$bco$"));
    std::ofstream(BufferFile(), std::ios::binary | std::ios::trunc) << text;

    // The definition read before the cut would raise this count if a failed read did not take it
    // back.
    const int definitions = movie->GetShapeParentCount();
    for (int kind : {1, 2}) {
        EXPECT_EQ(movie->ReadSelectionDocument(kind, 0, 0), 0);
        // The 1 is the record buffered before the read: a failed read leaves the earlier buffer as
        // it was and adds nothing for either kind.
        EXPECT_EQ(movie->GetBufferShapeCount(), 1);
        EXPECT_EQ(movie->GetBufferKeyFrameCount(), 0);
        EXPECT_EQ(movie->GetShapeParentCount(), definitions);
    }
    fs::remove(BufferFile());
    EXPECT_EQ(movie->ReadSelectionDocument(1, 0, 0), 0);
    EXPECT_EQ(movie->GetBufferShapeCount(), 1);
}

TEST_F(SelectionDocumentTest, OneRecordIsWrittenAlone)
{
    OpenShapeInTwoFrames();
    ASSERT_EQ(m_Doc.GetMovie()->WriteShapeDocument(Record(1)), 1) << m_Messages.LastText();
    const std::string text = ReadAll(BufferFile());
    // One key frame with a tween count of 0, where the selection writers give the default of 8.
    EXPECT_NE(text.find("$kf$\r\n$n$\r\n\r\n$g$\r\n-1\r\n$t$\r\n0\r\n$tu$\r\n0\r\n$sl$\r\n0\r\n"
                        "$ss$\r\n0\r\n$nsh$\r\n0\r\n$ns$"),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("$kf$"), text.rfind("$kf$"));
}

TEST_F(SelectionDocumentTest, PastingFramesToAFileNeedsAFramesBufferAndAQuietEditor)
{
    OpenShapeInTwoFrames();
    CZevMovie* movie = m_Doc.GetMovie();
    EXPECT_EQ(movie->CanPasteFramesToFile(), 0);
    movie->AddBufferKeyFrame(new CVKeyFrame);
    EXPECT_EQ(movie->CanPasteFramesToFile(), 1);
    struct Case {
        const char* name;
        int playing, bones, buttonTimeline;
    };
    // Each case sets one condition and leaves the other two at 0, so a refusal is due to that
    // condition alone.
    for (const Case& c : {Case{"playing", 1, 0, 0}, Case{"bones", 0, 1, 0}, Case{"button timeline", 0, 0, 1}}) {
        GetMainFrameState().m_PlaybackState = c.playing;
        GetMainFrameState().m_CreatingBones = c.bones;
        CZevMovieHolder holder(nullptr);
        holder.m_IsStateTimeline = c.buttonTimeline;
        // The holder lives for one pass only, so the document must have its earlier one back
        // before the closing brace.
        CZevMovieHolder* previous = m_Doc.m_CurrentHolder;
        m_Doc.m_CurrentHolder = &holder;
        EXPECT_EQ(movie->CanPasteFramesToFile(), 0) << c.name;
        m_Doc.m_CurrentHolder = previous;
    }
    GetMainFrameState().m_PlaybackState = 0;
    GetMainFrameState().m_CreatingBones = 0;
}

// Opening a document takes the buffer along unless the two player versions
// lie on both sides of 9.
TEST_F(SelectionDocumentTest, OpeningADocumentCarriesTheBufferWithinOneScriptFamily)
{
    struct Case {
        int from, to;
        int kept;
    };
    // Opens a document of the given version and leaves exactly one record in its buffer. The
    // buffer is emptied first because opening may have carried a record over from the case before,
    // as happens after 8 to 6 when the next case opens at 8 again.
    auto openWithBuffer = [&](int version) {
        ASSERT_EQ(m_Doc.OpenDocumentText(Header() + Lines({"$fv$", std::to_string(version)}) + MovieRecord(1, 1) +
                                         DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(1) +
                                         DrawnShapeRecord(3, Vertices()) + "$end$\n"),
            1)
            << m_Messages.LastText();
        m_Doc.GetMovie()->DeleteBufferObjects();
        m_Doc.GetMovie()->AddBufferShape(Record(0)->Clone());
    };
    // Version 9 belongs to the upper side: 10 to 9 keeps the record, 8 to 9 drops it. 8 to 6 stays
    // below 9 and keeps it, 6 to 10 crosses and drops it.
    for (const Case& c : {Case{8, 6, 1}, Case{8, 9, 0}, Case{10, 9, 1}, Case{6, 10, 0}}) {
        openWithBuffer(c.from);
        ASSERT_EQ(m_Doc.OpenDocumentText(Header() + Lines({"$fv$", std::to_string(c.to)}) + MovieRecord(1, 1) +
                                         KeyFrame("a") + "$end$\n"),
            1);
        EXPECT_EQ(m_Doc.GetMovie()->GetBufferShapeCount(), c.kept) << c.from << " to " << c.to;
        if (c.kept) {
            // The record came with its definition.
            EXPECT_EQ(m_Doc.GetMovie()->GetShapeParentCount(), 1);
        }
    }
    // A new document keeps it too.
    openWithBuffer(8);
    ASSERT_EQ(m_Doc.OnNewDocument(), 1);
    EXPECT_EQ(m_Doc.GetMovie()->GetBufferShapeCount(), 1);
}

}  // namespace
