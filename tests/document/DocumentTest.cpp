/*
 * Builds document texts from small helper functions, opens them through CZevDoc and compares the
 * resulting document, the messages shown and the return value with what each text should give. The
 * shared fixture installs its own document as the document host, so a test that makes a second
 * CZevDoc points the host at it for the read and back afterwards. The message recorder keeps
 * adding to one list, which is why tests that open several texts clear it before each open. Later
 * tests run the built program as a child process and compare its exit code, output and peak
 * memory; these are compiled only when PELLWICK_PROGRAM is defined.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DocumentText.h"
#include "GzipText.h"
#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "model/font/FontName.h"
#include "model/easing/EasingEqn.h"
#include "document/file/ZevFile.h"
#include "model/MainFrameState.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "document/LibraryItems.h"
#include "model/sound/SwfSound.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/binary/SwfBinary.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShapeWV.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "../support/RunProgram.h"
#include "../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// caller gets the path. A file already under that name is overwritten, which lets a loop reuse one
// name for several contents.
fs::path WriteFile(const std::string& name, const std::string& bytes)
{
    const fs::path path = platform::TempFolder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Gives each test a fresh document that is also the document host, with a recorder that collects
// messages instead of a user seeing them. Tests reopen m_Doc freely, because a new open replaces
// what the last one read.
class DocumentTest : public ::testing::Test {
protected:
    // SetDocumentHost returns the host it replaces, which is kept for the destructor. The address
    // of m_Doc is taken in the initialiser of a member declared after it, so the document is fully
    // built by then.
    DocumentTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        // The component file is read by the tests that open real files.
        m_Doc.m_ComponentsLoaded = 1;
        // StartUpTest turns this on again for the tests that look for the library's database.
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    // The body runs before the members are destroyed, so the host stops pointing at m_Doc while
    // that document still exists.
    ~DocumentTest() override { SetDocumentHost(m_Previous); }

    // Empty slots are passed over, so the result can be shorter than GetKeyFrameCount(). Frame
    // groups sit in the same list and are named too: a group "g" holding "a" and "b" gives g, a,
    // b.
    std::vector<std::string> KeyFrameNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_Doc.GetMovie()->GetKeyFrameCount(); ++i)
            if (const CVKeyFrame* frame = m_Doc.GetMovie()->m_KeyFrames.GetAt(i))
                names.push_back(frame->m_Name.str());
        return names;
    }

    // The declaration order matters: the recorder and the frame state are made before the document
    // and destroyed after it, so both are there for whatever the document does while it is built
    // or torn down. m_Previous must stay below m_Doc.
    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

TEST_F(DocumentTest, MinimalDocumentOpensWithItsHeaderAndOptions)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Minimal()), 1) << m_Messages.LastText();
    EXPECT_TRUE(m_Messages.shown.empty());
    // Both are 113 because the text is of the current version. They part for other files: version
    // 95 leaves 95 in m_PreviousLoadedVersion, and version 200 still leaves 113 in
    // m_LoadedVersion.
    EXPECT_EQ(m_Doc.m_LoadedVersion, 113);
    EXPECT_EQ(m_Doc.m_PreviousLoadedVersion, 113);
    EXPECT_EQ(m_Doc.m_MovieWidth, 640u);
    EXPECT_EQ(m_Doc.m_MovieHeight, 480u);
    EXPECT_EQ(m_Doc.m_FrameRate, 12u);
    EXPECT_EQ(m_Doc.m_BackgroundColor, 255u);
    EXPECT_EQ(m_Doc.m_DefaultTweens, 8);
    EXPECT_EQ(m_Doc.m_BackgroundImageX, 3);
    EXPECT_EQ(m_Doc.m_WavBits, 5);
    EXPECT_EQ(m_Doc.m_Loop, 1);
    EXPECT_EQ(m_Doc.m_FlashVars, "a=1");
    EXPECT_EQ(m_Doc.m_PkFlags[2], 0);
    EXPECT_EQ(m_Doc.m_Html5ExportOn, 1);
    EXPECT_EQ(m_Doc.GetSolidSampleCount(), 2);
    ASSERT_EQ(m_Doc.GetSceneCount(), 1);
    EXPECT_EQ(m_Doc.GetScene(0)->GetFrameCount(), 1);
    EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{"first"});
    EXPECT_EQ(m_Doc.GetMovie()->m_Description, "about");
    EXPECT_EQ(m_Doc.m_NeedsMainMovie, 0);
    // m_CurrentMovie is the timeline that records are read into. It moves into a clip while the
    // clip's timeline is read, and must be back at the main movie when the read ends, whether it
    // succeeds or fails.
    EXPECT_EQ(m_Doc.m_CurrentMovie, m_Doc.GetMovie());
}

// With the setting on, the text of a compressed document is kept beside the
// other temporary files as it was expanded; a plain one is not copied.
TEST_F(DocumentTest, AnExpandedDocumentIsKeptAsTextWhenTheSettingAsks)
{
    const fs::path copy = platform::TempFolder() / "~ascii.zev";
    const std::string plain = Minimal();
    // Each case gives the bytes, the setting and whether a copy is expected. The first two differ
    // only in the setting and the first and third only in the compression, so a copy needs both.
    for (const auto& [bytes, setting, kept] : {std::tuple{Gzip(plain), 1, true}, {Gzip(plain), 0, false},
                                               {plain, 1, false}}) {
        SCOPED_TRACE(std::to_string(setting) + (bytes == plain ? " plain" : " gzip"));
        // A copy left by the case before would make the exists check pass by itself.
        fs::remove(copy);
        CZevDoc doc;
        doc.m_ComponentsLoaded = 1;
        doc.m_Settings.m_bMakeAsciiZev = setting;
        // The document under test is local to the loop, so it is the host just for the open; the
        // host goes back to m_Doc before any ASSERT can leave the function.
        SetDocumentHost(&doc);
        EXPECT_EQ(doc.OpenDocumentText(bytes), 1);
        SetDocumentHost(&m_Doc);
        ASSERT_EQ(fs::exists(copy), kept);
        if (kept) {
            std::ifstream in(copy, std::ios::binary);
            // The copy is compared byte for byte with the text before compression, so a change to
            // a line end or a lost last line would show.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), plain);
        }
    }
    fs::remove(copy);
}

TEST_F(DocumentTest, ContainerIsRecognisedFromTheFirstBytes)
{
    struct Case {
        const char* name;
        std::string bytes;
        int opens;
    };
    const std::string plain = Minimal();
    std::string longForm = plain;
    // The text begins with the three characters "$v$", which are swapped for the long form of the
    // same tag. The rest of the document stays valid, so the first bytes alone decide the result.
    longForm.replace(0, 3, "$version$");
    // The long tag is accepted inside gzip and refused in a plain file: "$version$" begins with
    // "$ve", which is not the short tag. Two bytes are too few to tell the format at all.
    const Case cases[] = {
        {"gzip", Gzip(plain), 1},
        {"gzip of the long version tag", Gzip(longForm), 1},
        {"plain long version tag", longForm, 0},
        {"two bytes", "$v", 0},
        {"other bytes", "PK\x03\x04", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZevDoc doc;
        doc.m_ComponentsLoaded = 1;
        SetDocumentHost(&doc);
        m_Messages.shown.clear();
        EXPECT_EQ(doc.OpenDocumentText(c.bytes), c.opens);
        if (c.opens) {
            EXPECT_EQ(doc.m_MovieWidth, 640u);
            EXPECT_EQ(doc.GetMovie()->GetKeyFrameCount(), 1);
        } else {
            // Just one message is expected. The second message, which gives a line number, belongs
            // to faults met while parsing, and here parsing has not begun.
            ASSERT_EQ(m_Messages.shown.size(), 1u);
            EXPECT_EQ(m_Messages.LastText(), "Zev file is compressed but compression format is unknown.");
        }
        SetDocumentHost(&m_Doc);
    }
}

TEST_F(DocumentTest, BodyEndsAtItsEndTag)
{
    // Three opens of one document: a value is read, then an open without that tag must bring the
    // value back to empty, then "$endmovie$" is taken as an end tag as well and the line after it
    // is not looked at.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + "$rmode$\nx\n$end$\n"), 1);
    EXPECT_EQ(m_Doc.m_TextTemplateMode, "x");
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + "$end$\n"), 1);
    EXPECT_EQ(m_Doc.m_TextTemplateMode, "");
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + "$endmovie$\nnot read\n"), 1);
    EXPECT_TRUE(m_Messages.shown.empty());

    // This text stops after its key frame with no end tag. The fault is told first and the place
    // second, an order the other tests of refused texts rely on when they read shown[0] and
    // shown[1].
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 1) + KeyFrame("a")), 0);
    ASSERT_GE(m_Messages.shown.size(), 2u);
    EXPECT_EQ(m_Messages.shown[0].text, "File is corrupted. End tag was not reached.");
    // rfind with a start position of 0 can match only at index 0, so this asks whether the message
    // begins with the sentence. The line number that follows is left open.
    EXPECT_EQ(m_Messages.shown[1].text.rfind("A problem was encountered in parsing the .zev file, near line ", 0), 0u);
}

// A number read only in part, a word or a colour in a number's place, and a
// record count its records do not fill: each open fails, naming the tag, the
// class and the line.
TEST_F(DocumentTest, MalformedNumbersAndShortCountsAreRefusedWithTagClassAndLine)
{
    // Replaces the line after the first occurrence of a tag. For "$fr$\n12\n" and "28four", `at`
    // is the index of "12" and the text up to the next newline is swapped, giving
    // "$fr$\n28four\n". The tag must be present: with npos the sum wraps round to tag.size() and
    // some other line would be changed.
    auto replaced = [](std::string text, const std::string& tag, const std::string& value) {
        const size_t at = text.find(tag + "\n") + tag.size() + 1;
        return text.replace(at, text.find('\n', at) - at, value);
    };
    const std::string frame = MovieRecord(1, 1) + KeyFrame("a") + "$end$\n";
    // The key frame announces two shape records and one follows. That record has three vertices, a
    // line, a curve and a line, matching the definition's "$lv$", "$sv$", "$lv$", so the short
    // count is the one fault in the text.
    const std::string twoRecords = Header() + MovieRecord(1, 1) +
        DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(2) +
        DrawnShapeRecord(3, Lines({"$pl$", "$p$", "0", "$x$", "1", "$y$", "2", "$ps$", "$p$", "1", "$x$", "3", "$y$",
            "4", "$xc$", "5", "$yc$", "6", "$pl$", "$p$", "2", "$x$", "7", "$y$", "8"})) + "$end$\n";
    // A float past its range once read as infinity, saved as "inf" and
    // reopened as 0, so the second save differed from the first (the file's
    // later version, which only adds a warning first, is made current).
    std::ifstream found(std::string(PELLWICK_SOURCE_DIR) + "/fuzz/document/corpus/resave-differs.zev", std::ios::binary);
    const std::string floatPastRange{std::istreambuf_iterator<char>(found), std::istreambuf_iterator<char>()};
    // A corpus file that could not be read would give an empty text, and its open would fail for a
    // different reason than the one tested.
    ASSERT_FALSE(floatPastRange.empty());
    struct Case {
        std::string text, message, line;
    };
    // Messages name the long form of a tag: "$t$" is told as $ntweens$ and "$x$" as $xtranslate$.
    // In the 1e39 case, which is past a float's largest value of about 3.4e38, the offset is
    // searched in twoRecords but used on the changed copy; that works because "2" became "1" and
    // no character moved. The last case makes the version current so that no warning comes before
    // the message checked.
    const Case cases[] = {
        {Header() + replaced(frame, "$ss$", "2"), "bad value for $ss$ in CVKeyFrame", ""},
        {twoRecords, "bad value for $nsh$ in CVKeyFrame", ""},
        // Values past what a movie or a float can hold.
        {Header() + replaced(frame, "$t$", "2147483647"), "bad value for $ntweens$ in CVKeyFrame", ""},
        {Header(640, 480, 12, 255, 100000000) + frame, "bad value for $defaulttweens$ in CZevDoc", ""},
        {replaced(twoRecords, "$nsh$", "1").replace(twoRecords.find("$x$\n0"), 5, "$x$\n1e39"),
            "bad value for $xtranslate$ in ShapeByFrame", ""},
        {replaced(floatPastRange, "$v$", "113"), "bad value for $ry$ in CShapeParent", "153"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(c.text), 0);
        ASSERT_GE(m_Messages.shown.size(), 2u);
        EXPECT_THAT(m_Messages.shown[0].text, ::testing::StartsWith(c.message));
        const std::string& where = m_Messages.shown[1].text;
        EXPECT_THAT(where, ::testing::HasSubstr("near line "));
        if (!c.line.empty()) {
            EXPECT_THAT(where, ::testing::HasSubstr("near line " + c.line + ","));
        }
    }
    // A number line reads its leading number, as old files were read: a
    // stray character costs nothing, letters read as 0.
    m_Messages.shown.clear();
    ASSERT_EQ(m_Doc.OpenDocumentText(replaced(replaced(Header(), "$fr$", "28four"), "$bgc$", "#FF0000") + frame), 1)
        << m_Messages.LastText();
    EXPECT_EQ(m_Doc.m_FrameRate, 28u);
    EXPECT_EQ(m_Doc.m_BackgroundColor, 0u);
    EXPECT_TRUE(m_Messages.shown.empty());
    // The count's own line is named, not the end's.
    m_Messages.shown.clear();
    m_Doc.OpenDocumentText(twoRecords);
    const size_t countLine = std::count(twoRecords.begin(), twoRecords.begin() + twoRecords.find("$nsh$\n2"), '\n') + 2;
    ASSERT_GE(m_Messages.shown.size(), 2u);
    EXPECT_THAT(m_Messages.shown[1].text, ::testing::HasSubstr("near line " + std::to_string(countLine) + ","));
}

// The document asks nobody about a tag it does not know: its caller's
// answer decides, and without one the tag is passed over and kept.
TEST_F(DocumentTest, UnknownTagIsDecidedByTheCaller)
{
    // The value after the unknown tag is itself a known tag. A reader that passed over the tag
    // alone would go on at "$kf$" and start a key frame there, so the single name "a" shows that
    // two lines were skipped.
    const std::string body = Header() + Lines({"$zzz$", "$kf$"}) + MovieRecord(1, 0) + KeyFrame("a") + "$end$\n";
    std::vector<std::string> asked;
    // Answers yes to the first question and no to later ones, because it looks at how many tags
    // have been asked about so far. The list is captured by reference and spans both opens, so the
    // second open of the same text is the one refused.
    m_Doc.m_UnknownTagAnswer = [&asked](const std::string& tag) {
        asked.push_back(tag);
        return asked.size() == 1;
    };
    ASSERT_EQ(m_Doc.OpenDocumentText(body), 1);
    EXPECT_EQ(asked, std::vector<std::string>{"$zzz$"});
    // The window asks this, with Yes and No.
    EXPECT_EQ(document::UnknownTagQuestion("$zzz$"),
              "Unknown tag encountered: $zzz$\r\nDo you wish to continue reading the file?");
    EXPECT_TRUE(m_Messages.shown.empty());
    // The skipped line was the "$kf$" after the tag: one key frame only.
    EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{"a"});

    // No: the read stops, and the open says where.
    EXPECT_EQ(m_Doc.OpenDocumentText(body), 0);
    // One question per open: the first was counted above, and the refused read asks once and
    // stops.
    EXPECT_EQ(asked.size(), 2u);
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_THAT(m_Messages.shown[0].text, ::testing::HasSubstr("while loading class CZevFile"));

    m_Messages.shown.clear();
    // With no callback the result is the same as a yes, except that the tag is recorded in
    // m_PassedOverTags for the caller to report.
    m_Doc.m_UnknownTagAnswer = nullptr;
    ASSERT_EQ(m_Doc.OpenDocumentText(body), 1);
    EXPECT_TRUE(m_Messages.shown.empty());
    EXPECT_EQ(m_Doc.m_PassedOverTags, std::vector<std::string>{"$zzz$"});
    EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{"a"});
}

TEST_F(DocumentTest, RecordsOfKindsNotBuiltAreRefusedByName)
{
    // The tag belongs to a known kind that this reader has no record for, so it is refused with
    // its name. It must not be treated like an unknown tag, which would be passed over and the
    // drawing lost in silence.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 1) + KeyFrame("") + "$shapetext$\n$url$\nx\n$end$\n"), 0);
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_NE(m_Messages.shown[0].text.find("$shapetext$"), std::string::npos);
    EXPECT_NE(m_Messages.LastText().find("while loading class CZevFile"), std::string::npos);
}

// A broken movie record is told, and the file reads on from the next line;
// what the record read before the fault stays.
TEST_F(DocumentTest, ABrokenMovieRecordIsToldAndTheFileReadsOn)
{
    // The third argument is the value written for "$ex$", and 2 is not a flag. Unlike the same
    // fault in a key frame, which fails the whole open, this open returns 1.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 1, "2") + KeyFrame("after") + "$end$\n"), 1);
    ASSERT_EQ(m_Messages.shown.size(), 1u) << m_Messages.LastText();
    EXPECT_EQ(m_Messages.shown[0].text, "bad value for $ex$ in CZevMovie");
    EXPECT_EQ(m_Doc.GetMovie()->m_Description, "about");
    // The refused 2 was not stored.
    EXPECT_EQ(m_Doc.GetMovie()->GetExportFlag(), 1);
    EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{"after"});
}

TEST_F(DocumentTest, MovieRecordBeforeVersion96HasNoClassNames)
{
    // The record stops at "$lnk$"; the class name, base class and export lines that the current
    // version writes are absent. The reader has to use the version to know this, otherwise it
    // would take the end tag for a value. A movie from such a file counts as exported.
    std::string text = Header() + Lines({"$fnm$", "$si$", "4", "$nr$", "9", "$des$", "", "$lnk$", "link"}) + "$end$\n";
    // The version is the header's first value, so the first "113" in the text is the right one to
    // replace.
    text.replace(text.find("113"), 3, "95");
    ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.GetMovie()->m_Linkage, "link");
    EXPECT_EQ(m_Doc.GetMovie()->m_Exported, 1);
    EXPECT_EQ(m_Doc.m_PreviousLoadedVersion, 95);
}

TEST_F(DocumentTest, LibraryClipTimelineGetsItsFramesAndTheOuterBasesReturn)
{
    // A merged read: the receiving movie holds two definition slots, so the
    // outer bases are 2; the clip's timeline starts from its own empty lists.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + "$end$\n"), 1);
    // Two empty slots stand in for definitions already in the movie, so that a base of 2 can be
    // told from the 0 a fresh read starts with.
    m_Doc.GetMovie()->m_ShapeParents.SetSize(2);
    const std::string file = Header() + Lines({"$mcl$"}) + MovieRecord(1, 2) + KeyFrame("c1") + KeyFrame("c2") +
        "$mcel$\n" + KeyFrame("outer") + "$end$\n";
    CPreviewMovie reader(m_Doc, "clip.zev");
    // The bases come from the current length of the receiving movie's lists, so this has to follow
    // SetSize and come before the parse.
    m_Doc.SetIndexBases(true);
    ASSERT_EQ(reader.ParseText(file), 1) << m_Messages.LastText();
    // Reading the clip's timeline puts its own bases in force. Seeing 2 again after the parse
    // shows that "$mcel$" brought the outer ones back; otherwise "outer" would count its
    // definitions from the wrong slot.
    EXPECT_EQ(m_Doc.Reading().m_ShapeParentBase, 2);
    EXPECT_EQ(m_Doc.m_CurrentMovie, m_Doc.GetMovie());
    ASSERT_EQ(m_Doc.GetLibMovieClipCount(), 1);
    const CZevMovie* clip = m_Doc.GetLibMovieClip(0)->GetMovie();
    ASSERT_EQ(clip->GetKeyFrameCount(), 2);
    EXPECT_EQ(clip->m_KeyFrames.GetAt(1)->m_Name, "c2");
    EXPECT_EQ(clip->GetUseCount(), 1);
    // The preview reader puts top-level frames into the output frames.
    ASSERT_EQ(m_Doc.GetMovie()->GetOutputFrameCount(), 1);
    EXPECT_EQ(m_Doc.GetMovie()->GetOutputFrame(0)->m_Name, "outer");
    // Its number belonged to the read.
    EXPECT_EQ(m_Doc.FindNumberedMovie(1), nullptr);
}

// A document read for a preview keeps the open document's stage; the file's
// own stage is recorded beside it.
TEST_F(DocumentTest, APreviewReadKeepsTheStageAndRecordsTheFilesOwn)
{
    // The arguments are width, height, frame rate, background colour and default tweens. All five
    // differ from those of the file read next, so a value taken over from it would be noticed.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header(900, 600, 24, 0xFFFFFF, 10) + "$end$\n"), 1);
    CPreviewMovie reader(m_Doc, "preview.zev");
    m_Doc.SetIndexBases(true);
    ASSERT_EQ(reader.ParseText(Header(640, 480, 12, 255, 8) + KeyFrame("shown") + "$end$\n"), 1) << m_Messages.LastText();
    EXPECT_EQ(std::tuple(m_Doc.m_MovieWidth, m_Doc.m_MovieHeight, m_Doc.m_FrameRate, m_Doc.m_DefaultTweens),
              std::tuple(900u, 600u, 24u, 10));
    EXPECT_EQ(m_Doc.GetBackgroundColor(), 0xFFFFFFu);
    EXPECT_EQ(std::tuple(m_Doc.m_FileMovieWidth, m_Doc.m_FileMovieHeight, m_Doc.m_FileBackgroundColor),
              std::tuple(640u, 480u, 255u));
}

TEST_F(DocumentTest, ClipTimelineTakesItsFramesAndTheOuterBasesReturn)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + "$end$\n"), 1);
    m_Doc.GetMovie()->m_ShapeParents.SetSize(2);
    // The 0 in Clip("spinner", 0) says that its timeline follows between "$mc$" and "$mce$", where
    // the movie record gives it number 2. Clip("again", 2) has no timeline of its own and names
    // that number.
    const std::string file = Header() + Clip("spinner", 0) + "$mc$\n" + MovieRecord(2, 2) + KeyFrame("c1") +
        KeyFrame("c2") + "$mce$\n" + Clip("again", 2) + KeyFrame("outer") + "$end$\n";
    CPreviewMovie reader(m_Doc, "clip.zev");
    m_Doc.SetIndexBases(true);
    ASSERT_EQ(reader.ParseText(file), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.Reading().m_ShapeParentBase, 2);
    EXPECT_EQ(m_Doc.m_CurrentMovie, m_Doc.GetMovie());
    const CShapeParent* clip = m_Doc.GetMovie()->GetShapeParent(0);
    ASSERT_TRUE(clip && clip->GetMovie());
    ASSERT_EQ(clip->GetMovie()->GetKeyFrameCount(), 2);
    EXPECT_EQ(clip->GetMovie()->m_KeyFrames.GetAt(1)->m_Name, "c2");
    EXPECT_EQ(static_cast<const CShapeSprite*>(clip)->m_Documentation, "line one\r\nline two");
    // The second definition shares the movie written with the first.
    const CShapeParent* again = m_Doc.GetMovie()->GetShapeParent(1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetMovie(), clip->GetMovie());
    // One use for each of the two definitions. The count tells when the shared movie can go, so a
    // missed use would let the first clip take the timeline away from the second.
    EXPECT_EQ(clip->GetMovie()->GetUseCount(), 2);
    ASSERT_EQ(m_Doc.GetMovie()->GetOutputFrameCount(), 1);
    EXPECT_EQ(m_Doc.GetMovie()->GetOutputFrame(0)->m_Name, "outer");
}

TEST_F(DocumentTest, ClipReferringToAMovieNotReadIsRefused)
{
    // Number 7 was given to no movie in this text. The refused definition must not stay in the
    // list without a timeline, hence the count of 0 below.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + Clip("lost", 7) + "$end$\n"), 0);
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_EQ(m_Messages.shown[0].text, "Can't find previously defined movie.");
    EXPECT_EQ(m_Doc.GetMovie()->GetShapeParentCount(), 0);
}

TEST_F(DocumentTest, NestingOutsideTheFormatIsRefusedAndTheTimelineRestored)
{
    // In order: a clip timeline closed but not opened, one opened with no clip before it, a
    // library timeline closed but not opened, one opened inside another, and two texts that stop
    // while a timeline is still open.
    const std::string cases[] = {
        Header() + "$mce$\n$end$\n",
        Header() + "$mc$\n$end$\n",
        Header() + "$mcel$\n$end$\n",
        Header() + "$mcl$\n$mcl$\n$mcel$\n$end$\n",
        Header() + "$mcl$\n" + KeyFrame("inside"),
        Header() + MovieRecord(1, 0) + Clip("open", 0) + "$mc$\n" + KeyFrame("inside"),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(Header().size()));
        EXPECT_EQ(m_Doc.OpenDocumentText(text), 0);
        // After a failure deep inside a clip the current movie must not stay there: the next open
        // empties the document, and the pointer would be left at a timeline that is gone.
        EXPECT_EQ(m_Doc.m_CurrentMovie, m_Doc.GetMovie());
    }
}

TEST_F(DocumentTest, FlagOptionsAcceptOnlyZeroAndOne)
{
    // Unlike the plain number lines, which read what they can, a flag line with 2 fails the open.
    // The value is not stored either: m_Loop ends at 0.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + "$loop$\n2\n$end$\n"), 0);
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_EQ(m_Messages.shown[0].text, "bad value for $loop$");
    EXPECT_EQ(m_Doc.m_Loop, 0);
}

// A reader sizes the swatch lists before it fills them: the entries held
// are deleted, not kept under the new empty ones.
TEST_F(DocumentTest, SwatchCountsAreSetEmptyAndDeletedTogether)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + SolidSamples(3) + "$end$\n"), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), 3);
    // Setting a count replaces three filled entries with two empty slots. Until a reader fills
    // them, code that walks the list meets null, and DeleteSamples below has to cope with that
    // too.
    m_Doc.SetSolidSampleCount(2);
    m_Doc.SetGradientSampleCount(4);
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), 2);
    ASSERT_EQ(m_Doc.GetGradientSampleCount(), 4);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(m_Doc.GetSolidSample(i), nullptr) << i;
    m_Doc.DeleteSamples();
    EXPECT_EQ(m_Doc.GetSolidSampleCount(), 0);
    EXPECT_EQ(m_Doc.GetGradientSampleCount(), 0);

    m_Doc.AddLabelFrame(new CLabelFrame("end", 9));
    // The position is what the caller asks for; the list does not sort by frame. Inserting at 0
    // moves the label of frame 9 to index 1.
    m_Doc.InsertLabelFrame(0, new CLabelFrame("start", 1));
    ASSERT_EQ(m_Doc.GetLabelFrameCount(), 2);
    EXPECT_EQ(m_Doc.GetLabelFrame(0)->m_Label, "start");
    EXPECT_EQ(m_Doc.GetLabelFrame(1)->m_Frame, 9);
    m_Doc.ClearLabelFrames();
}

TEST_F(DocumentTest, SwatchesKeepTheFirst36)
{
    // Each swatch's colour is its own index, so colours 0 to 35 prove that the first 36 were kept
    // and the last four, 36 to 39, dropped.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + SolidSamples(40) + "$end$\n"), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), 36);
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(m_Doc.GetSolidSample(i)->m_Color, static_cast<uint32_t>(i));

    // Gradient swatches past the 36th are read and dropped with their bands.
    std::string gradients = Lines({"$sam$", "$nss$", "0", "$ngs$", "38"});
    // The band's colour carries the swatch number, so the last one kept must show 35. The lines of
    // swatches 36 and 37 still have to be read, or the reader would meet them as stray tags.
    for (int i = 0; i < 38; ++i)
        gradients += Lines({"$gsam$", "$gsa$", "$lin$", "1", "$gxt$", "0", "$gyt$", "0", "$gsx$", "1", "$gsy$",
            "1", "$grb$", "0", "$grc$", "0", "$gbd$", "$col$", std::to_string(i), "$pos$", "0", "$tra$", "0"});
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + gradients + "$esa$\n$end$\n"), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.GetGradientSampleCount(), 36);
    EXPECT_EQ(m_Doc.GetGradientSample(35)->m_Gradient->GetBand(0)->m_Color, 35u);

    // Counts above the records that follow leave no empty swatches to draw,
    // select or count on the next save.
    const std::string fewer = Lines({"$sam$", "$nss$", "3", "$ngs$", "2", "$ssam$", "$c$", "255", "$t$", "128",
        "$gsam$", "$gsa$", "$lin$", "1", "$gxt$", "0", "$gyt$", "0", "$gsx$", "1", "$gsy$", "1", "$grb$", "0", "$grc$",
        "0", "$gbd$", "$col$", "7", "$pos$", "0", "$tra$", "0"});
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + fewer + "$esa$\n$end$\n"), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), 1);
    EXPECT_EQ(m_Doc.GetSolidSample(0)->m_Color, 255u);
    ASSERT_EQ(m_Doc.GetGradientSampleCount(), 1);
    EXPECT_EQ(m_Doc.GetGradientSample(0)->m_Gradient->GetBand(0)->m_Color, 7u);
}

TEST_F(DocumentTest, GradientOfNoRecordSkipsItsLines)
{
    // A gradient normally belongs to the record before it. Here nothing has been read that could
    // own one, so its lines are consumed without being kept and the end tag is still found in its
    // place.
    const std::string skipped = Lines({"$gra$", "$lin$", "1", "$gxt$", "0", "$gyt$", "0", "$gsx$", "1", "$gsy$",
        "1", "$grb$", "0", "$grc$", "0", "$gbd$", "$col$", "1", "$pos$", "0", "$tra$", "0"});
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + skipped + "$end$\n"), 1) << m_Messages.LastText();
    EXPECT_TRUE(m_Messages.shown.empty());
}

TEST_F(DocumentTest, ScenesMapFramesToRanges)
{
    // Scene A covers frames 0 to 2 and scene B frames 3 to 6. Frame 7 is one past the end: it
    // finds scene 0, the fallback, yet counts as a start, since a next scene would begin there.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + Scene("A", 3) + Scene("B", 4) + MovieRecord(1, 7) + KeyFrame("1") +
        KeyFrame("2") + KeyFrame("3") + KeyFrame("4") + KeyFrame("5") + KeyFrame("6") + KeyFrame("7") + "$end$\n"), 1)
        << m_Messages.LastText();
    EXPECT_EQ(m_Doc.FindSceneOfFrame(2), 0);
    EXPECT_EQ(m_Doc.FindSceneOfFrame(3), 1);
    EXPECT_EQ(m_Doc.FindSceneOfFrame(7), 0);
    EXPECT_EQ(m_Doc.IsSceneStartFrame(3), 1);
    EXPECT_EQ(m_Doc.IsSceneStartFrame(7), 1);
    EXPECT_EQ(m_Doc.IsSceneEndFrame(2), 1);
    EXPECT_EQ(m_Doc.IsSceneEndFrame(6), 1);
    EXPECT_EQ(m_Doc.IsSceneEndFrame(0), 0);
    m_Doc.m_CurrentScene = 1;
    EXPECT_EQ(m_Doc.GetCurSceneStartFrame(), 3);
    // The end is exclusive: 3 + 4 = 7 is the frame after the scene's last, which is 6.
    // IsSceneEndFrame works with the last frame itself.
    EXPECT_EQ(m_Doc.GetCurSceneEndFrame(), 7);
}

TEST_F(DocumentTest, OneSceneSpansTheMovieAndAMissingSceneIsAdded)
{
    // The widget pages style calls it a page.
    for (const auto& [style, expected] : {std::pair{0, "Scene 1"}, std::pair{kStyleHtml5Pages, "Page1"}}) {
        // The style must be set before the open, because the missing scene is added and named
        // during it.
        GetMainFrameState().m_SkillLevel = style;
        ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + "$end$\n"), 1);
        ASSERT_EQ(m_Doc.GetSceneCount(), 1);
        EXPECT_EQ(m_Doc.GetScene(0)->GetFrameCount(), 1);
        std::string name;
        m_Doc.GetScene(0)->GetName(name);
        EXPECT_EQ(name, expected);
    }
    // The last part of this test opens a document again and must do so in the plain style.
    GetMainFrameState().m_SkillLevel = 0;

    // The file says five frames but holds two. With a single scene there is nothing to divide, so
    // its length is taken from the movie: 5 becomes 2.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + Scene("S", 5) + MovieRecord(1, 0) + KeyFrame("a") + KeyFrame("b") +
        "$end$\n"), 1);
    EXPECT_EQ(m_Doc.GetCurSceneEndFrame(), 2);
    EXPECT_EQ(m_Doc.GetScene(0)->GetFrameCount(), 2);
}

TEST_F(DocumentTest, TheSlideShowStyleOffersToDropWhatADocumentDraws)
{
    const std::string drawn = Header() + MovieRecord(1, 2) + PlainShapeDefinition() + KeyFrame("a") +
        KeyFrame("b") + "$end$\n";
    const std::string bare = Header() + MovieRecord(1, 2) + KeyFrame("a") + KeyFrame("b") + "$end$\n";
    const std::string question =
        "There are non-slideshow (Jssor slider) objects on the canvas. Do you want them deleted?";
    // Holds the style, the text, the prepared answer, whether the question should come, and the
    // definitions and key frames left. A yes leaves no definition and one key frame in place of
    // two. A no keeps everything. The last two cases prepare a yes that must go unused, since
    // there is nothing drawn or the style is another.
    struct Case {
        int style;
        const std::string* text;
        int answer;
        bool asked;
        int definitions, keyFrames;
    } cases[] = {
        {kStyleSlideShow, &drawn, platform::IDYES, true, 0, 1},
        {kStyleSlideShow, &drawn, platform::IDNO, true, 1, 2},
        {kStyleSlideShow, &bare, platform::IDYES, false, 0, 2},
        {kStyleHtml5KeyFrames, &drawn, platform::IDYES, false, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + (c.asked ? " asked " : " not asked ") + std::to_string(c.answer));
        GetMainFrameState().m_SkillLevel = c.style;
        m_Messages.shown.clear();
        // A case that asks nothing leaves its prepared answer in the queue, and the next case
        // would get that one instead of its own.
        m_Messages.answers.clear();
        m_Messages.Answer(c.answer);
        ASSERT_EQ(m_Doc.OpenDocumentText(*c.text), 1) << m_Messages.LastText();
        // The open may show other messages, so the question is looked for anywhere in the list by
        // its exact text.
        const bool asked = std::any_of(m_Messages.shown.begin(), m_Messages.shown.end(),
                                       [&](const auto& m) { return m.text == question; });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(m_Doc.GetMovie()->GetShapeParentCount(), c.definitions);
        EXPECT_EQ(m_Doc.GetMovie()->GetKeyFrameCount(), c.keyFrames);
    }
    GetMainFrameState().m_SkillLevel = 0;
}

TEST_F(DocumentTest, FrameGroupsAreListedAndSkippedByFrameNumbers)
{
    // The second argument of KeyFrame is the index of the enclosing group, here 0. A group takes a
    // place in the list but no frame number: index 1 is frame 0, index 2 is frame 1, and the group
    // at index 0 gives -1.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + GroupFrame("g") + KeyFrame("a", 0) +
        KeyFrame("b", 0) + "$end$\n"), 1) << m_Messages.LastText();
    EXPECT_EQ(KeyFrameNames(), (std::vector<std::string>{"g", "a", "b"}));
    EXPECT_TRUE(m_Doc.GetMovie()->m_KeyFrames.GetAt(0)->IsGroup());
    EXPECT_EQ(m_Doc.GetKeyFrameIndexOfFrame(0), 1);
    EXPECT_EQ(m_Doc.GetFrameOfKeyFrameIndex(0), -1);
    EXPECT_EQ(m_Doc.GetFrameOfKeyFrameIndex(2), 1);
    // An index past the end gives the last key frame, not null.
    EXPECT_EQ(m_Doc.GetKeyFrame(99)->m_Name, "b");
}

TEST_F(DocumentTest, NestedFrameGroupsKeepTheirNamesAndLinks)
{
    // The inner group is written with the long form of the group tag and linked to entry 0. Frame
    // "a" is linked to entry 1, so its depth is 2: the inner group, then the one around it.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + GroupFrame("Part one") +
        GroupFrame("inner part", 0, "$groupframe$") + KeyFrame("a", 1) + "$end$\n"), 1) << m_Messages.LastText();
    const auto& frames = m_Doc.GetMovie()->m_KeyFrames;
    ASSERT_EQ(frames.GetSize(), 3);
    EXPECT_EQ(frames.GetAt(0)->m_Name, "Part one");
    EXPECT_EQ(frames.GetAt(0)->GetGroup(), nullptr);
    EXPECT_EQ(frames.GetAt(1)->m_Name, "inner part");
    EXPECT_EQ(frames.GetAt(1)->GetGroup(), frames.GetAt(0));
    EXPECT_EQ(frames.GetAt(2)->GetGroupDepth(), 2);
    EXPECT_EQ(frames.GetAt(1)->GetCurrentModifiedFrame(), nullptr);

    // Only an earlier group may enclose a group.
    m_Messages.shown.clear();
    // Entry 0 is a plain key frame, which cannot enclose anything.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + KeyFrame("a") + GroupFrame("g", 0) +
        "$end$\n"), 0);
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_EQ(m_Messages.shown[0].text, "bad value for $g$ in CFrameGroup");
    // Link 9 points past all entries. Were it accepted, following the chain of groups would read
    // outside the list.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + GroupFrame("g", 9) + "$end$\n"), 0);
}

TEST_F(DocumentTest, CountsFromTheFileAreBounded)
{
    // "$nfr$" presizes the list, and each entry must then be read...
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 2) + KeyFrame("a") + KeyFrame("b") + "$end$\n"), 1);
    EXPECT_EQ(m_Doc.GetMovie()->GetKeyFrameCount(), 2);
    m_Messages.shown.clear();
    // Five key frames announced and one held leaves four slots unfilled. The message names the
    // count and its reader, CZevFile, since no single key frame is at fault. A count of 0, used in
    // many texts here, announces nothing and lets frames be added as they come.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 5) + KeyFrame("a") + "$end$\n"), 0);
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_EQ(m_Messages.shown[0].text, "bad value for $nfr$ in CZevFile");
    // ...but a count no document can hold is refused before any allocation.
    for (const char* tag : {"$nfr$", "$nsp$", "$nso$"}) {
        SCOPED_TRACE(tag);
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(Header() + Lines({tag, "2000000000", "$end$"})), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_EQ(m_Messages.shown[0].text, std::string("bad value for ") + tag + " in CZevFile");
    }
    // A second, smaller count keeps what was read.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + KeyFrame("a") + KeyFrame("b") +
        "$nfr$\n1\n$nsp$\n0\n$end$\n"), 1);
    EXPECT_EQ(KeyFrameNames(), (std::vector<std::string>{"a", "b"}));
    // A group link outside the list is refused by the key frame.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + KeyFrame("a", 7) + "$end$\n"), 0);
}

TEST_F(DocumentTest, LongLinesAreRead)
{
    // Far longer than a usual line buffer; both values must come back whole, so neither a cut nor
    // a split line would pass.
    const std::string text(30000, 'x');
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + Lines({"$doc$", text, "$mdd$", text}) + "$end$\n"), 1);
    EXPECT_EQ(m_Doc.m_DocumentText, text);
    EXPECT_EQ(m_Doc.m_MetadataDescription, text);
}

TEST_F(DocumentTest, ALargeDocumentReadsWholeWhileItsTextIsGivenBack)
{
    // Several megabytes, so the reader gives pages back many times, with
    // lines long enough to cross page edges; plain and compressed alike.
    std::string frames;
    std::vector<std::string> expected;
    // Each name is one character longer than the one before, so about three thousand frames fill
    // the five million characters. The steady growth shifts where each line begins, and page edges
    // fall at many different places within the lines.
    for (int i = 0; frames.size() < 5'000'000; ++i) {
        expected.push_back("frame " + std::to_string(i) + std::string(static_cast<size_t>(i % 5000), 'n'));
        frames += KeyFrame(expected.back());
    }
    const std::string text = Header() + MovieRecord(1, static_cast<int>(expected.size())) + frames + "$end$\n";
    for (const std::string& bytes : {text, Gzip(text)}) {
        ASSERT_EQ(m_Doc.OpenDocumentText(bytes), 1) << m_Messages.LastText();
        // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both lists, which
        // are megabytes long.
        EXPECT_TRUE(KeyFrameNames() == expected);
    }
}

TEST_F(DocumentTest, ReadFramesGetTheirFirstStateFromTheFirstEdit)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 2) + KeyFrame("a") + KeyFrame("b") + "$end$\n"), 1)
        << m_Messages.LastText();
    CVKeyFrame* frame = m_Doc.GetMovie()->m_KeyFrames.GetAt(0);
    ASSERT_NE(frame, nullptr);
    // An untouched frame holds no undo state; nothing to undo or redo.
    EXPECT_EQ(frame->GetModifiedFrameCount(), 0);
    EXPECT_FALSE(frame->CanUndo());
    EXPECT_FALSE(frame->CanRedo());
    // The first edit makes two states at once: the frame as it was read and the edited one. Frames
    // that are not edited cost nothing, and the edit can still be undone.
    frame->BeginModification(0, "Move", 1);
    EXPECT_EQ(frame->GetModifiedFrameCount(), 2);
    EXPECT_TRUE(frame->CanUndo());
    // Steps back from state 1 to state 0. Both states stay in the list, so the edit can be redone.
    frame->Undo(1);
    EXPECT_EQ(frame->IndexOfCurrentModifiedFrame(), 0);
    EXPECT_EQ(frame->GetCurrentModifiedFrame()->m_Label, CModifiedFrame::InitialLabel());
    EXPECT_TRUE(frame->CanRedo());
}

TEST_F(DocumentTest, FailedReadOfASecondDocumentEmptiesAndRestarts)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Minimal()), 1);
    // The fault comes after frame "x" was read. By then the first document is gone, so the result
    // is a new, empty one with a single unnamed key frame, and neither "x" nor the two swatches of
    // the first text remain. A file that cannot be read at all is different: it fails before the
    // old document is given up.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + KeyFrame("x") + "$loop$\n5\n$end$\n"), 0);
    EXPECT_EQ(m_Doc.GetMovie()->GetKeyFrameCount(), 1);
    EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{""});
    EXPECT_EQ(m_Doc.GetSolidSampleCount(), 0);
}

// The same fixture under another suite name, for tests that go through files on disk and not
// through a text in memory.
class DocumentFileTest : public DocumentTest {};

// The window a large plain file is read in, set for one test.
class ScopedReadWindow {
public:
    // The window is one setting shared by all readers, and 0 means the file is read whole. The
    // destructor sets the built-in size, not the one before, so when an inner scope ends the outer
    // scope's size is not restored.
    explicit ScopedReadWindow(size_t bytes) { CZevFile::SetReadWindow(bytes); }
    ~ScopedReadWindow() { CZevFile::SetReadWindow(CZevFile::kReadWindow); }
};

// What an open of `path` gives: its answer, its messages and the text a
// save of the document writes.
std::string OpenedAs(const fs::path& path, platform::ScopedMessageRecorder& messages)
{
    // A private document is used for each call, so nothing from an earlier open can leak into the
    // text that is compared.
    messages.shown.clear();
    CZevDoc doc;
    CDocumentHost* previous = SetDocumentHost(&doc);
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    std::string result = std::to_string(doc.OnOpenDocument(path)) + "\n";
    for (const auto& shown : messages.shown)
        result += shown.text + "\n";
    std::ostringstream saved;
    // The save is made even when the open failed. What a failed read left behind is then part of
    // the comparison too.
    doc.WriteDocumentText(saved);
    SetDocumentHost(previous);
    return result + saved.str();
}

// Read in windows as the parse goes, down to one byte at a time, every
// document of the tests, the examples and the fuzz corpus opens as it does
// read whole: the same answer, messages and saved text; and documents cut
// short anywhere fail or succeed alike.
TEST_F(DocumentFileTest, EveryDocumentReadInWindowsOpensAsReadWhole)
{
    std::vector<fs::path> documents;
    for (const char* folder : {"tests/data", "examples", "fuzz/document/corpus"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(PELLWICK_SOURCE_DIR) / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".zev")
                documents.push_back(entry.path());
    // A wrong folder or a renamed extension would otherwise leave the loop with next to nothing to
    // check and the test would pass.
    ASSERT_GT(documents.size(), size_t{20});
    std::string text = Header() + MovieRecord(1, 40);
    for (int i = 0; i < 40; ++i)
        text += KeyFrame("frame " + std::to_string(i) + std::string(static_cast<size_t>(i * 37), 'n'));
    text += "$end$\n";
    // The whole text, without its last newline, without its last six characters, which are the
    // line "$end$" and its newline, then half of it, and its first 100 characters, which stop
    // early in the text.
    for (const size_t cut : {text.size(), text.size() - 1, text.size() - 6, text.size() / 2, size_t{100}})
        documents.push_back(WriteFile("cut-" + std::to_string(cut) + ".zev", text.substr(0, cut)));
    for (const fs::path& document : documents) {
        SCOPED_TRACE(document.string());
        // The lambda bounds the scope of the window, so the size is set back before the loop below
        // sets its own.
        const std::string whole = [&] {
            ScopedReadWindow window(0);
            return OpenedAs(document, m_Messages);
        }();
        // One byte makes every character a window edge, 61 is shorter than many lines and drifts
        // against them, and 4096 holds many short lines at once.
        for (const size_t bytes : {size_t{1}, size_t{61}, size_t{4096}}) {
            SCOPED_TRACE(bytes);
            ScopedReadWindow window(bytes);
            EXPECT_EQ(OpenedAs(document, m_Messages), whole);
        }
    }
}

// A file read as it is parsed that changes before its end was read is
// refused, whichever part changed; one replaced under its name is read as it
// was when opened. Pipes, empty and gzip files read as they always did.
TEST_F(DocumentFileTest, AFileChangedWhileItIsReadIsRefused)
{
    std::string text = Header() + MovieRecord(1, 300);
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) {
        names.push_back("frame " + std::to_string(i) + std::string(static_cast<size_t>(i % 50), 'n'));
        text += KeyFrame(names.back());
    }
    text += "$end$\n";
    const fs::path path = platform::TempFolder() / "changing.zev";
    // Opening for both reading and writing keeps the content; writing alone would truncate the
    // file. The size stays the same when the range lies inside the file, so these changes show in
    // the time of writing and not in the length.
    const auto overwrite = [&](size_t at, const std::string& bytes) {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(at));
        file << bytes;
    };
    // Each change runs after the file was opened and its first window read, but before the parse.
    // The two cuts, the growth and the two overwrites must all be refused. A rename puts another
    // file under the name while the open one keeps its content, so that case must succeed with the
    // first text.
    const struct {
        const char* name;
        std::function<void()> change;
        bool opens;
    } cases[] = {
        {"unchanged", [] {}, true},
        {"cut in the middle", [&] { fs::resize_file(path, text.size() / 2); }, false},
        {"cut to nothing", [&] { fs::resize_file(path, 0); }, false},
        {"cut by its last byte", [&] { fs::resize_file(path, text.size() - 1); }, false},
        {"grown", [&] { std::ofstream(path, std::ios::binary | std::ios::app) << KeyFrame("more"); }, false},
        {"written where it was read", [&] { overwrite(10, "99"); }, false},
        {"written where it was not yet read", [&] { overwrite(text.size() - 20, "xx"); }, false},
        {"replaced under its name",
            [&] {
                const fs::path other = WriteFile("replacement.zev", Minimal());
                fs::rename(other, path);
            },
            true},
    };
    // Smaller than the text, so that part of the file is still unread when the change is made.
    ScopedReadWindow window(4096);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewrites the whole file, since the case before left it cut, grown or altered.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        // An old time of writing, so that any write changes it.
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
        m_Messages.shown.clear();
        CZevDoc doc;
        SetDocumentHost(&doc);
        doc.m_ComponentsLoaded = 1;
        doc.m_Defaults.m_ObjectLibrary = 0;
        // The reader is used directly here, without OnOpenDocument, so the document has to be made
        // ready by hand. This gives it one empty key frame.
        ASSERT_EQ(doc.OnNewDocument(), 1);
        COpenFile reader(doc, path);
        // LoadText opens the file and ParseText reads on through it. Splitting the two is what
        // lets the test step in between them.
        ASSERT_EQ(reader.LoadText(), 1) << m_Messages.LastText();
        c.change();
        EXPECT_EQ(reader.ParseText(), c.opens ? 1 : 0) << m_Messages.LastText();
        SetDocumentHost(&m_Doc);
        if (c.opens) {
            EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();
            // 300 frames from the file come after the one the new document began with, so the last
            // of them is at index 300.
            ASSERT_EQ(doc.GetMovie()->GetKeyFrameCount(), 301);
            EXPECT_EQ(doc.GetMovie()->m_KeyFrames.GetAt(300)->m_Name.str(), names.back());
        } else {
            ASSERT_FALSE(m_Messages.shown.empty());
            EXPECT_EQ(m_Messages.LastText(),
                "Unable to open " + path.string() + " in CZevFile::Parse: it changed while it was read");
        }
    }

    // Read as they were before windows: refused without waiting, refused as
    // empty, and expanded whole.
    const fs::path pipe = platform::TempFolder() / "document-pipe.zev";
    fs::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path empty = WriteFile("document-empty.zev", "");
    const fs::path gzip = WriteFile("document-gzip.zev", Gzip(text));
    ScopedReadWindow smaller(61);  // under the compressed size
    for (const fs::path& document : {pipe, empty, gzip}) {
        SCOPED_TRACE(document.string());
        m_Messages.shown.clear();
        // Opening a FIFO for reading normally waits for a writer, and there is none here, so the
        // kind of file must be found out without such a wait. The gzip file gives exactly its 300
        // names, since this open starts from an emptied document, unlike the direct read above
        // with its 301.
        EXPECT_EQ(m_Doc.OnOpenDocument(document), document == gzip ? 1 : 0);
        if (document == gzip)
            EXPECT_TRUE(KeyFrameNames() == names);
        else
            EXPECT_EQ(m_Messages.LastText(), document == pipe
                    ? "Unable to open " + pipe.string() + " in CZevFile::Parse: it is not a regular file"
                    : "Zev file is compressed but compression format is unknown.");
    }
    fs::remove(pipe);
}

TEST_F(DocumentFileTest, OpenChecksTheExtensionAndKeepsTheOldDocumentOnAnUnreadableFile)
{
    const fs::path good = WriteFile("My good-doc.zev", Minimal());
    // The title is the file name without blanks and with the extension's dot turned into an
    // underscore: "My good-doc.zev" becomes "Mygood-doc_zev".
    ASSERT_EQ(m_Doc.OnOpenDocument(good), 1) << m_Messages.LastText();
    // Opening drops only the blanks from the title; a save also drops "~", "." and "-".
    EXPECT_EQ(m_Doc.m_MovieTitle, "Mygood-doc_zev");
    ASSERT_EQ(m_Doc.OnOpenDocument(WriteFile("My ~Movie-Final.2.zev", Minimal())), 1) << m_Messages.LastText();
    // The dot before "2" stays a dot; just the one before the extension is replaced.
    EXPECT_EQ(m_Doc.m_MovieTitle, "My~Movie-Final.2_zev");
    // The title is text in the code page, like every stored text.
    ASSERT_EQ(m_Doc.OnOpenDocument(WriteFile("H\u00e9llo w\u00f6rld.zev", Minimal())), 1) << m_Messages.LastText();
    // Each accented letter is two bytes in the file's name and one byte in the title.
    EXPECT_EQ(m_Doc.m_MovieTitle, "H\xe9llow\xf6rld_zev");
    // Opened again so that the folder checks below, and the later check that the old document
    // survives, start from a known document.
    ASSERT_EQ(m_Doc.OnOpenDocument(good), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.IsModified(), 0);
    // References are stored relative to the folder, which is kept in stored form.
    EXPECT_EQ(m_Doc.GetDocFolder(), platform::StoredFolderOf(good.parent_path()));
    EXPECT_EQ(platform::MapPath(m_Doc.ResolvePath("a.png")), good.parent_path() / "a.png");

    const fs::path upper = WriteFile("upper.ZEV", Minimal());
    EXPECT_EQ(m_Doc.OnOpenDocument(upper), 1);

    // The last extension counts, so ".zev" in the middle of the name does not help. The refusal
    // comes before the content is looked at, which here is a valid document.
    const fs::path bak = WriteFile("copy.zev.bak", Minimal());
    m_Messages.shown.clear();
    EXPECT_EQ(m_Doc.OnOpenDocument(bak), 0);
    EXPECT_EQ(m_Messages.LastText(),
        "Only files with extension .zev can be opened with File > Open. Try one of the Import functions located under File.");

    // An empty file, one shorter than the version tag, and a gzip stream cut off after twelve
    // bytes. All fail while the text is still being fetched, so the document opened before keeps
    // its frame "first" and its two swatches.
    for (const std::string& bytes : {std::string(), std::string("$v"), Gzip("$v$\n1\n").substr(0, 12)}) {
        const fs::path broken = WriteFile("broken.zev", bytes);
        EXPECT_EQ(m_Doc.OnOpenDocument(broken), 0);
        EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{"first"});
        EXPECT_EQ(m_Doc.GetSolidSampleCount(), 2);
    }
    m_Messages.shown.clear();
    // A file that does not exist gets a message of its own, and it too leaves the open document
    // alone.
    EXPECT_EQ(m_Doc.OnOpenDocument(platform::TempFolder() / "missing.zev"), 0);
    EXPECT_EQ(m_Messages.LastText(), "Unknow problem in opening the .zev file.");
    EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{"first"});
}

TEST_F(DocumentFileTest, ComponentFileFillsTheLibraryOnce)
{
    // This document leaves m_ComponentsLoaded as constructed, where the fixture sets it to 1, so
    // its first open reads the component file.
    CZevDoc doc;
    doc.m_Defaults.m_ObjectLibrary = 0;
    SetDocumentHost(&doc);
    ASSERT_EQ(doc.OnOpenDocument(WriteFile("components.zev", Minimal())), 1) << m_Messages.LastText();
    EXPECT_EQ(doc.m_ComponentsLoaded, 1);
    // First the program's seventeen ActionScript 3 component classes, each
    // a clip of one empty key frame that is neither exported nor saved.
    constexpr int kBuiltIn = 17;
    ASSERT_GT(doc.GetLibMovieClipCount(), kBuiltIn);
    std::vector<std::string> classes;
    // The seventeen built-in clips come first, so an index below 17 is a built-in class and index
    // 17 is the first clip of the component file.
    for (int i = 0; i < kBuiltIn; ++i) {
        const CLibMovieClip* clip = doc.GetLibMovieClip(i);
        EXPECT_EQ(clip->m_IsComponent, 1);
        const CZevMovie* movie = clip->GetMovie();
        classes.push_back(movie->m_ClassName);
        EXPECT_EQ(movie->m_Exported, 0);
        ASSERT_EQ(movie->GetKeyFrameCount(), 1);
        EXPECT_EQ(movie->GetKeyFrame(0)->GetTweens(), 0) << "not the document's default";
    }
    EXPECT_EQ(classes.front(), "zq.components.CheckBox");
    EXPECT_EQ(classes[3], "zq.components.ContentPane");
    EXPECT_EQ(doc.GetLibMovieClip(3)->GetMovie()->m_BaseClass, "zq.components.ScrollPane");
    EXPECT_EQ(doc.GetLibMovieClip(6)->GetMovie()->m_BaseClass, "zq.core.UIComponent");
    EXPECT_EQ(classes.back(), "zq.components.Window");
    // An ActionScript 3 document's components find their classes' clips.
    doc.m_SwfVersion = 9;
    EXPECT_EQ(doc.FindComponentClip("zq.components.LabelButton"), doc.GetLibMovieClip(6)->GetMovie());
    doc.m_SwfVersion = -2;
    // Then the component file's clips.
    EXPECT_EQ(doc.GetLibMovieClip(kBuiltIn)->m_IsComponent, 1);
    EXPECT_EQ(doc.GetLibMovieClip(kBuiltIn)->m_ComponentKind, 16001);
    const int clips = doc.GetLibMovieClipCount();
    ASSERT_EQ(doc.OnOpenDocument(WriteFile("components.zev", Minimal())), 1);
    // The flag set by the first open keeps the second from adding the clips again.
    EXPECT_EQ(doc.GetLibMovieClipCount(), clips);
    // Saved, the document names none of them.
    const fs::path saved = WriteFile("saved.zev", "");
    ASSERT_EQ(doc.OnSaveDocument(saved), 1) << m_Messages.LastText();
    std::stringstream text;
    text << std::ifstream(saved).rdbuf();
    // Component clips stay in the library for use, but a document that uses none of them must not
    // carry them in its file.
    EXPECT_EQ(text.str().find("zq.components"), std::string::npos);
    SetDocumentHost(&m_Doc);
}

TEST(HasExtension, ComparesTheLastThreeCharactersIgnoringCase)
{
    EXPECT_EQ(CZevDoc::HasExtension("a.zev", "zev"), 1);
    EXPECT_EQ(CZevDoc::HasExtension("A.ZEV", "zev"), 1);
    // The last three characters are compared, so "a.zevx" is judged by "evx". A name as short as
    // the extension itself is refused although its letters match, because nothing stands before
    // it.
    EXPECT_EQ(CZevDoc::HasExtension("a.zevx", "zev"), 0);
    EXPECT_EQ(CZevDoc::HasExtension("a.z", "zev"), 0);
    EXPECT_EQ(CZevDoc::HasExtension("zev", "zev"), 0);
}

// ---- Start-up and the object library's database ----

class StartUpTest : public DocumentTest {
protected:
    StartUpTest()
    {
        // The counter is static, so two tests in one process get different folders and the second
        // does not find the database of the first.
        m_DataHome = platform::TempFolder() / ("data-" + std::to_string(++s_Count));
        // The value is copied before setenv runs, because the pointer getenv returns may become
        // invalid once the environment is changed.
        const char* old = std::getenv("XDG_DATA_HOME");
        m_OldDataHome = old ? old : "";
        // An unset variable and an empty one both give an empty string, so a flag keeps them apart
        // for the destructor.
        m_HadDataHome = old != nullptr;
        setenv("XDG_DATA_HOME", m_DataHome.c_str(), 1);
        m_Doc.m_Defaults.m_ObjectLibrary = 1;
    }
    ~StartUpTest() override
    {
        // Putting an empty value where there was none would change what later tests see, so a
        // variable that was not set is removed again.
        if (m_HadDataHome)
            setenv("XDG_DATA_HOME", m_OldDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    fs::path m_DataHome;
    std::string m_OldDataHome;
    bool m_HadDataHome = false;
    static inline int s_Count = 0;
};

// Returns what the command wrote to standard output. The exit status is dropped, so a command that
// fails without printing and one that could not be started both give an empty string.
std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        // fread gives 0 at the end of the output, which ends the loop. Appending with the length
        // read keeps partial blocks right, as the buffer has no terminating zero.
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

TEST_F(StartUpTest, CreatesTheLibraryDatabaseWithItsOneTable)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Minimal()), 1);
    m_Doc.StartUp();
    const fs::path db = CZevDoc::LibraryDatabasePath();
    ASSERT_TRUE(fs::exists(db)) << db;
    EXPECT_EQ(m_Doc.GetEasingEquationCount(), 31);
    // Start-up may run more than once: the count stays 31 and does not become 62.
    m_Doc.StartUp();
    EXPECT_EQ(m_Doc.GetEasingEquationCount(), 31);
    // The equations are made once, in id order.
    ASSERT_EQ(m_Doc.m_EasingEqns.GetSize(), 31);
    // The id equals the position, which is why a lookup such as FindEasingEqn(22) can be checked
    // against a fixed class.
    for (int id = 0; id < 31; ++id)
        EXPECT_EQ(m_Doc.m_EasingEqns.GetAt(id)->m_Id, id);
    EXPECT_EQ(m_Doc.FindEasingEqn(22)->GetRuntimeClass(), std::string("CEaseInElastic"));
    EXPECT_EQ(GetMainFrameState().m_NavMax, 1);
    EXPECT_TRUE(m_Messages.shown.empty());

    // "command -v" prints the program's path when it is found and nothing otherwise, which is the
    // one thing RunCommand can report.
    if (RunCommand("command -v sqlite3").empty())
        PELLWICK_CLIENT_MISSING("sqlite3 is not installed");
    // SQLite adds sqlite_sequence by itself for a table with AUTOINCREMENT. The program makes the
    // items table alone, though the schema lists two.
    EXPECT_EQ(RunCommand("sqlite3 '" + db.string() + "' .schema"),
        "CREATE TABLE items (rowid INTEGER PRIMARY KEY AUTOINCREMENT, category TEXT, title TEXT, code TEXT, "
        "description TEXT, comments TEXT, icon TEXT, created TEXT);\n"
        "CREATE TABLE sqlite_sequence(name,seq);\n");
}

TEST_F(StartUpTest, LeavesAnExistingDatabaseUnopened)
{
    const fs::path db = CZevDoc::LibraryDatabasePath();
    fs::create_directories(db.parent_path());
    // This content is no valid database, so opening it as one would fail with a message, and
    // creating it anew would overwrite the text. Neither may happen: the existence of the file is
    // enough to leave it alone.
    std::ofstream(db) << "not a database";
    ASSERT_EQ(m_Doc.OpenDocumentText(Minimal()), 1);
    m_Doc.StartUp();
    std::ifstream in(db);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "not a database");
    EXPECT_TRUE(m_Messages.shown.empty());
}

}  // namespace

namespace {

TEST_F(DocumentTest, NewDocumentTakesTheApplicationDefaults)
{
    CZevDoc doc;
    doc.m_Defaults.m_ObjectLibrary = 0;
    SetDocumentHost(&doc);
    ASSERT_EQ(doc.OnNewDocument(), 1) << m_Messages.LastText();
    // The second call works on a document that already has content. The counts of one scene and
    // one key frame below show that it starts over and does not add to it.
    ASSERT_EQ(doc.OnNewDocument(), 1);
    EXPECT_EQ(doc.GetSceneCount(), 1);
    EXPECT_EQ(doc.GetMovie()->GetKeyFrameCount(), 1);
    EXPECT_EQ(doc.m_MovieWidth, 550u);
    EXPECT_EQ(doc.m_MovieHeight, 300u);
    EXPECT_EQ(doc.m_FrameRate, 16u);
    EXPECT_EQ(doc.m_DefaultTweens, 6);
    EXPECT_EQ(doc.m_LoadedVersion, 113);
    EXPECT_EQ(doc.GetEasingEquationCount(), 31);
    SetDocumentHost(&m_Doc);
}

TEST_F(DocumentTest, LibraryListsRefuseDuplicatesAndSetAsideRestoresThem)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + "$end$\n"), 1);
    // The sound and the bitmap live on the stack, since their library entries do not own them. The
    // fonts have to be on the heap, because deleting an entry deletes its font.
    CObject sound, bitmap;
    // A library font entry owns its font.
    auto* font = new CObject;
    auto* other = new CObject;
    auto* first = new CLibSound(&sound);
    EXPECT_EQ(m_Doc.AddLibSound(first), 1);
    // A second entry for the same sound. The list refuses it and does not keep it, so it can stay
    // on the stack.
    CLibSound duplicate(&sound);
    EXPECT_EQ(m_Doc.AddLibSound(&duplicate), 0);
    EXPECT_EQ(m_Doc.GetLibSoundCount(), 1);
    EXPECT_EQ(m_Doc.AddLibFont(new CLibFont(font)), 1);

    // Moves the current entries out of the way, so what is added next goes into empty lists.
    m_Doc.SetAsideLibrary();
    EXPECT_EQ(m_Doc.GetLibSoundCount(), 0);
    m_Doc.AddLibBitmap(new CLibBitmap(&bitmap));
    m_Doc.AddLibFont(new CLibFont(other));
    // The kinds are treated differently. The sound comes back, the bitmap added in between is
    // dropped, and the fonts of both times are kept, the newer one first.
    m_Doc.RestoreLibrary();
    EXPECT_EQ(m_Doc.GetLibSound(0), first);
    EXPECT_EQ(m_Doc.GetLibBitmapCount(), 0);
    ASSERT_EQ(m_Doc.GetLibFontCount(), 2);
    EXPECT_EQ(m_Doc.GetLibFont(0)->GetItem(), other);

    // Entries are compared and not the sounds they hold: `duplicate` refers to the same sound but
    // was not in the list.
    EXPECT_EQ(m_Doc.RemoveLibSound(&duplicate), 0);
    EXPECT_EQ(m_Doc.RemoveLibSound(first), 1);
    // Removing an entry takes it out of the list without deleting it, so it belongs to the test
    // again.
    delete first;
}

// A library item is found by its file name as written; of two with the
// same name, the first.
TEST_F(DocumentTest, LibraryItemsAreFoundByTheirFileName)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + "$end$\n"), 1);
    CWavSound beep("sounds/beep.wav"), other("sounds/other.wav");
    CDavBitmap first("pictures/sky.png"), second("pictures/sky.png");
    CSwfBinary data("data/table.bin");
    auto* beepEntry = new CLibSound(&beep);
    auto* otherEntry = new CLibSound(&other);
    auto* firstEntry = new CLibBitmap(&first);
    auto* secondEntry = new CLibBitmap(&second);
    auto* dataEntry = new CLibBinary(&data);
    // "other" goes in before "beep", so a lookup that just returned the first sound would be
    // noticed.
    ASSERT_EQ(m_Doc.AddLibSound(otherEntry) + m_Doc.AddLibSound(beepEntry), 2);
    ASSERT_EQ(m_Doc.AddLibBitmap(firstEntry) + m_Doc.AddLibBitmap(secondEntry), 2);
    ASSERT_EQ(m_Doc.AddLibBinary(dataEntry), 1);
    EXPECT_EQ(m_Doc.FindLibrarySound("sounds/beep.wav"), beepEntry);
    EXPECT_EQ(m_Doc.FindLibrarySound("sounds/BEEP.wav"), nullptr) << "letter case counts";
    EXPECT_EQ(m_Doc.FindLibraryBitmap("pictures/sky.png"), firstEntry);
    EXPECT_EQ(m_Doc.FindLibraryBitmap("sounds/beep.wav"), nullptr) << "each list holds its own kind";
    EXPECT_EQ(m_Doc.FindLibraryBinary("data/table.bin"), dataEntry);
    EXPECT_EQ(m_Doc.FindLibraryBinary("data/other.bin"), nullptr);
    // The sounds, bitmaps and the binary are locals that end with this function, while the
    // document lives on in the fixture. Their entries must leave its lists first, or it would hold
    // pointers to objects that are gone.
    for (CLibSound* entry : {beepEntry, otherEntry}) {
        m_Doc.RemoveLibSound(entry);
        delete entry;
    }
    for (CLibBitmap* entry : {firstEntry, secondEntry}) {
        m_Doc.RemoveLibBitmap(entry);
        delete entry;
    }
    m_Doc.RemoveLibBinary(dataEntry);
    delete dataEntry;
}

TEST_F(DocumentTest, ASwatchAddedInFrontPushesOutTheLast)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + SolidSamples(36) + "$end$\n"), 1);
    auto* front = new CSolidSample;
    front->m_Color = 999;
    // The 36 swatches had colours 0 to 35. With 999 in front each moves up by one, so index 35 now
    // holds colour 34 and the swatch with colour 35 is gone.
    m_Doc.AddSolidSample(front, 0);
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), 36);
    EXPECT_EQ(m_Doc.GetSolidSample(0), front);
    EXPECT_EQ(m_Doc.GetSolidSample(35)->m_Color, 34u);
}

TEST_F(DocumentTest, NewScenesFollowTheMovieAndDeletingOneTakesItsFrames)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + Scene("S", 3) + MovieRecord(1, 0) + KeyFrame("1") + KeyFrame("2") +
        KeyFrame("3") + KeyFrame("4") + KeyFrame("5") + "$end$\n"), 1);
    // Scene S was written with three frames but, as the only scene, covers all five. The new scene
    // gets one empty key frame after them, so it starts at frame 5, and it becomes the current
    // one.
    m_Doc.AddNewScene("T");
    ASSERT_EQ(m_Doc.GetSceneCount(), 2);
    EXPECT_EQ(m_Doc.GetScene(0)->GetFrameCount(), 5);
    EXPECT_EQ(m_Doc.GetScene(1)->GetFrameCount(), 1);
    EXPECT_EQ(m_Doc.m_CurrentScene, 1);
    EXPECT_EQ(m_Doc.GetSceneStartFrame(1), 5);
    EXPECT_EQ(m_Doc.GetMovie()->GetKeyFrameCount(), 6);
    EXPECT_EQ(m_Doc.GetMovie()->m_KeyFrames.GetAt(5)->m_Name, "");

    m_Doc.m_CurrentScene = 0;
    // Deleting scene 0 takes its five frames along. Scene T moves to index 0 with its one unnamed
    // key frame, so the current scene number stays valid without a change.
    m_Doc.DeleteCurrentScene();
    EXPECT_EQ(m_Doc.m_CurrentScene, 0);
    ASSERT_EQ(m_Doc.GetSceneCount(), 1);
    EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{""});
    EXPECT_EQ(m_Doc.IsModified(), 1);
}

TEST_F(DocumentTest, OlderHeadersReadTheirOwnPairsAndTheOldPreloaderBlock)
{
    // Version 11 writes the long tags and a single preloader block. It has no "$sb$" line, which
    // the texts below add from version 16 on, so the 4 expected in m_WavBits is filled in by the
    // reader.
    const std::string v11 = Lines({"$version$", "11", "$moviewidth$", "320", "$movieheight$", "200", "$framerate$",
        "10", "$bgcolor$", "0", "$jpeg$", "bg.jpg", "$ximage$", "1", "$yimage$", "2", "$quality$", "50", "$sq$", "60",
        "$defaulttweens$", "4", "$ldp$", "0", "$lds$", "Loading", "$ldc$", "0", "$ldz$", "10", "$end$"});
    ASSERT_EQ(m_Doc.OpenDocumentText(v11), 0) << "a plain file must begin with the short version tag";
    ASSERT_EQ(m_Doc.OpenDocumentText(Gzip(v11)), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.m_MovieWidth, 320u);
    EXPECT_EQ(m_Doc.m_WavBits, 4);
    EXPECT_EQ(m_Doc.m_BackgroundImagePath, "bg.jpg");
    EXPECT_EQ(m_Doc.m_PreviousLoadedVersion, 11);

    // Only from version 17 on does the block name a style, and only a style
    // makes a preloader: an earlier "on" alone has nothing to show.
    const std::string sty = Lines({"$sty$", "0", "$pf$", ""});
    const struct {
        int version;
        const char* percentage;
        const char* style;
        bool preloader;
    } blocks[] = {{11, "40", "", false}, {12, "40", "", false}, {16, "40", "", false}, {17, "0", sty.c_str(), false},
        {17, "40", sty.c_str(), true}};
    for (const auto& b : blocks) {
        SCOPED_TRACE("version " + std::to_string(b.version) + ", $ldp$ " + b.percentage);
        const std::string text = Lines({"$version$", std::to_string(b.version), "$moviewidth$", "320",
            "$movieheight$", "200", "$framerate$", "10", "$bgcolor$", "0", "$jpeg$", "", "$ximage$", "0", "$yimage$",
            "0", "$quality$", "50", "$sq$", "60"}) + (b.version > 15 ? Lines({"$sb$", "4"}) : "") +
            Lines({"$defaulttweens$", "4", "$ldp$", b.percentage}) + b.style +
            Lines({"$lds$", "Loading", "$ldc$", "0", "$ldz$", "10", "$end$"});
        ASSERT_EQ(m_Doc.OpenDocumentText(Gzip(text)), 1) << m_Messages.LastText();
        EXPECT_EQ(m_Doc.m_PreloaderEffect != nullptr, b.preloader);
        EXPECT_EQ(m_Doc.m_HasPreloader, b.preloader ? 1 : 0);
    }

    // "$lcs$" whose value line is missing reads as 0.
    const std::string v40 = Lines({"$v$", "40", "$mw$", "1", "$mh$", "1", "$fr$", "1", "$bgc$", "0", "$jpeg$", "",
        "$xi$", "0", "$yi$", "0", "$q$", "0", "$sq$", "0", "$sb$", "0", "$dt$", "0", "$ldp$", "1", "$sty$", "0",
        "$pf$", "", "$lds$", "", "$ldc$", "0", "$ldz$", "0", "$lcs$", "$ltf$", "Arial", "$ltw$", "400", "$lti$", "0",
        "$pb$", "1", "$pbc$", "0", "$pbt$", "0", "$pbw$", "80", "$pbh$", "6", "$pbx$", "0", "$pby$", "0",
        "$kf$", "$n$", "old", "$g$", "-1", "$t$", "3", "$sl$", "0", "$ss$", "0", "$nsh$", "0", "$end$"});
    ASSERT_EQ(m_Doc.OpenDocumentText(v40), 1) << m_Messages.LastText();
    EXPECT_EQ(KeyFrameNames(), std::vector<std::string>{"old"});

    m_Messages.shown.clear();
    std::string newer = Minimal();
    // A newer file is opened with a warning, not refused, and the document then counts as one of
    // the current version, 113.
    newer.replace(newer.find("113"), 3, "200");
    ASSERT_EQ(m_Doc.OpenDocumentText(newer), 1);
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_NE(m_Messages.LastText().find("WARNING"), std::string::npos);
    EXPECT_EQ(m_Doc.m_LoadedVersion, 113);
}

// A square that moves 200 pixels right between two key frames, its tween
// eased by equation `easing`.
std::string MovingSquare(int easing)
{
    auto square = [] {
        std::string text;
        const int xs[4] = {0, 40, 40, 0}, ys[4] = {0, 0, 30, 30};
        for (int i = 0; i < 4; ++i)
            text += Lines({"$pl$", "$p$", std::to_string(i), "$x$", std::to_string(xs[i]), "$y$",
                std::to_string(ys[i])});
        return text;
    };
    // Both records start as one drawing, so the position and the easing are the sole differences
    // between the key frames.
    std::string first = DrawnShapeRecord(4, square()), second = first;
    // The easing goes on the first record alone: it describes the way from that key frame to the
    // next. The six characters replaced are the tag, the newline and the 0.
    first.replace(first.find("$ea$\n0"), 6, "$ea$\n" + std::to_string(easing));
    // The first "$x$" in a record is the position of the whole shape; those of the corners come
    // later and stay as they are. The square is therefore moved and not stretched.
    second.replace(second.find("$x$\n0"), 5, "$x$\n200");
    return Header() + MovieRecord(1, 2) + DrawnShapeDefinition("$np$", std::vector<std::string>(4, "$lv$")) +
        KeyFrameWith(1) + first + KeyFrameWith(1) + second + "$end$\n";
}

// Two key frames of one drawn square as a saved document holds them: both
// records name the definition's vertex definitions, so the morph pairs
// each point with itself. Records that name separate definitions (as the
// states of two unrelated drawings would) morph point by point into each
// other and so always change.
TEST_F(DocumentTest, AMorphPairsTheVerticesKeyFramesShare)
{
    // `first` is the index of the vertex definition the first corner names, the others following
    // in order. `x2` is the x of the third corner, so 40 gives a rectangle and 60 pulls that
    // corner out to the right.
    auto square = [](int first, float x2) {
        std::string text;
        const float xs[4] = {0, 40, x2, 0}, ys[4] = {0, 0, 30, 30};
        for (int i = 0; i < 4; ++i)
            text += Lines({"$pl$", "$p$", std::to_string(first + i), "$x$", std::to_string(xs[i]), "$y$",
                std::to_string(ys[i])});
        return text;
    };
    struct Case {
        const char* name;
        int secondFirstParent;
        float secondX2;
        int tweenVertices;
        bool changes;
    };
    // In the first two cases both records name definitions 0 to 3, so four pairs are made. In the
    // third the second record names 4 to 7; nothing is shared and the morph needs 4 + 4 = 8
    // vertices, which count as a change although the outlines are equal.
    const Case cases[] = {
        {"same square", 0, 40, 4, false},
        {"one point moved", 0, 60, 4, true},
        {"separate vertex definitions", 4, 40, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Header() + MovieRecord(1, 2) +
            DrawnShapeDefinition("$np$", std::vector<std::string>(c.tweenVertices, "$lv$")) + KeyFrameWith(1) +
            DrawnShapeRecord(4, square(0, 40)) + KeyFrameWith(1) +
            DrawnShapeRecord(4, square(c.secondFirstParent, c.secondX2)) + "$end$\n";
        ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
        CZevMovie* movie = m_Doc.GetMovie();
        ASSERT_EQ(movie->GetKeyFrameCount(), 2);
        // Builds the frames between key frame 0 and the next one.
        const CFrameTweens built = movie->BuildFrameTweens(0);
        ASSERT_GT(built.GetTweens(), 0);
        ASSERT_EQ(built.GetTweenShapeCount(), 1);
        auto* tween = dynamic_cast<CTweenShapeWV*>(built.GetAt(0));
        ASSERT_NE(tween, nullptr);
        EXPECT_EQ(tween->GetTweenVertexCount(), c.tweenVertices);
        EXPECT_EQ(tween->HasChange(), c.changes);
        if (c.tweenVertices == 4) {
            // The moved point moves with the tween's progress; the others stay.
            const float p = tween->GetProgress(4);
            EXPECT_FLOAT_EQ(tween->GetVertexRelXAt(0, 4), 0.0f);
            EXPECT_FLOAT_EQ(tween->GetVertexRelXAt(1, 4), 40.0f);
            EXPECT_NEAR(tween->GetVertexRelXAt(2, 4), 40.0f + (c.secondX2 - 40.0f) * p, 1e-3f);
            EXPECT_FLOAT_EQ(tween->GetVertexRelYAt(3, 4), 30.0f);
        }
    }
}

// An open alone (no program start-up, as the command line does) eases the
// tweens it reads.
TEST_F(DocumentTest, AnOpenedDocumentEasesItsTweens)
{
    // Returns the progress at frames 1 to 7, or an empty list when the open or the morph fails.
    // The size checks below turn such a failure into a clear one.
    auto progress = [&](int easing) {
        std::vector<float> values;
        if (m_Doc.OpenDocumentText(MovingSquare(easing)) != 1)
            return values;
        const CFrameTweens built = m_Doc.GetMovie()->BuildFrameTweens(0);
        if (built.GetTweens() <= 0 || built.IsEmpty())
            return values;
        auto* tween = dynamic_cast<CTweenShapeWV*>(built.GetAt(0));
        for (int frame = 1; tween && frame < 8; ++frame)
            values.push_back(tween->GetProgress(frame));
        return values;
    };
    const std::vector<float> linear = progress(0), eased = progress(1);
    ASSERT_EQ(linear.size(), 7u) << m_Messages.LastText();
    ASSERT_EQ(eased.size(), 7u) << m_Messages.LastText();
    const CEasingEqn* quad = m_Doc.FindEasingEqn(1);
    ASSERT_NE(quad, nullptr);
    for (size_t i = 0; i < linear.size(); ++i) {
        // The eased value must be the equation applied to the linear progress, not to the frame
        // number or to a value already eased.
        EXPECT_NEAR(eased[i], quad->Evaluate(linear[i]), 1e-6) << i;
        // The equation runs behind the straight line at all seven frames. The margin of 0.01 rules
        // out two nearly equal curves passing as an eased tween.
        EXPECT_LT(eased[i], linear[i] - 0.01f) << i;
    }
}

// A drawing saved as an old button ("$bt$" 1) opens as a button symbol; the
// old definition is gone.
TEST_F(DocumentTest, AnOldButtonOpensAsAButtonSymbol)
{
    std::string definition = DrawnShapeDefinition("$np$", {"$lv$", "$lv$", "$lv$"});
    // The definition is written as a plain drawing, so its flag is turned on in the text.
    definition.replace(definition.find("$bt$\n0"), 6, "$bt$\n1");
    const std::string vertices = Lines({"$pl$", "$p$", "0", "$x$", "0", "$y$", "0", "$pl$", "$p$", "1", "$x$",
        "10", "$y$", "0", "$pl$", "$p$", "2", "$x$", "0", "$y$", "10"});
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 1) + definition + KeyFrameWith(1) +
        DrawnShapeRecord(3, vertices) + "$end$\n"), 1) << m_Messages.LastText();
    const CVKeyFrame* frame = m_Doc.GetMovie()->GetKeyFrame(0);
    ASSERT_EQ(frame->GetShapeCount(), 1);
    const CShapeParent* shown = frame->GetShapeAt(0)->GetShape();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsButton());
    // The record now refers to the new button symbol. A definition still marked as an old button
    // would be converted again, or saved beside its replacement.
    for (int i = 0; i < m_Doc.GetMovie()->GetShapeParentCount(); ++i)
        EXPECT_FALSE(m_Doc.GetMovie()->m_ShapeParents.GetAt(i)->m_LegacyButton) << i;
    // The button's own timeline shows the drawing in its up state.
    ASSERT_NE(shown->GetMovie(), nullptr);
    EXPECT_GE(shown->GetMovie()->GetKeyFrameCount(), 1);
}

// An old button whose rollover and pressed states hold a symbol's drawn
// outline keeps both states, without a word.
TEST_F(DocumentTest, AnOldButtonKeepsTheOutlinesOfItsStates)
{
    const fs::path file = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/old-button-drawn-states.zev";
    ASSERT_EQ(m_Doc.OnOpenDocument(file.string()), 1) << m_Messages.LastText();
    EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();
    const CVKeyFrame* frame = m_Doc.GetMovie()->GetKeyFrame(0);
    ASSERT_EQ(frame->GetShapeCount(), 1);
    const CShapeParent* button = frame->GetShapeAt(0)->GetShape();
    ASSERT_TRUE(button && button->IsButton());
    const CZevMovie* states = button->GetMovie();
    ASSERT_NE(states, nullptr);
    ASSERT_EQ(states->GetKeyFrameCount(), 3);
    for (int state = 0; state < 3; ++state) {
        ASSERT_EQ(states->GetKeyFrame(state)->GetShapeCount(), 1) << state;
        // More than two vertices means an outline that encloses something. An empty shape or a
        // single line left by a failed conversion would not pass.
        EXPECT_GT(states->GetKeyFrame(state)->GetShapeAt(0)->GetVertexCount(), 2) << state;
    }
}

}  // namespace

// ---- Hostile documents ----

TEST_F(DocumentTest, TearDownOfDeeplyNestedClipsDoesNotRecurse)
{
    // 100,000 timelines, each holding the next through a clip: emptying the
    // document must not take a stack frame per level.
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + "$end$\n"), 1);
    // The chain is built with calls, not from a text, because the reader refuses nesting deeper
    // than 256. Each step puts a clip into the current timeline and goes on inside that clip's
    // own.
    CZevMovie* outer = m_Doc.GetMovie();
    for (int i = 0; i < 100000; ++i) {
        auto* inner = new CZevMovie;
        inner->SetDocument(&m_Doc);
        auto* clip = new CShapeSprite;
        clip->InitMovie(m_Doc, inner);
        outer->AddShapeParent(clip);
        outer = inner;
    }
    m_Doc.ClearContents();
    EXPECT_EQ(m_Doc.GetMovie()->GetShapeParentCount(), 0);
}

// Clips nested `depth` deep through "$mc$", each timeline closed or not.
std::string NestedClips(int depth, bool closed)
{
    // The main movie has number 1, so the clip at step i gets i + 2: 2, 3, 4 and so on. Each clip
    // is written inside the timeline the step before opened.
    std::string text = Header() + MovieRecord(1, 0);
    for (int i = 0; i < depth; ++i)
        text += Clip("c", 0) + "$mc$\n" + MovieRecord(i + 2, 0);
    // Without the closing tags the end tag falls inside the innermost timeline, which makes the
    // text invalid.
    if (closed)
        for (int i = 0; i < depth; ++i)
            text += "$mce$\n";
    return text + "$end$\n";
}

// Clips that each share the timeline before them by number: nesting without
// any "$mc$" inside another.
std::string SharedChain(int depth)
{
    std::string text = Header() + MovieRecord(1, 0);
    for (int i = 0; i < depth; ++i) {
        // At step i, movie i + 2 is written and closed at once, holding a clip that names movie i
        // + 1. So movie 3 holds 2 and movie 4 holds 3: after 300 steps the nesting is 300 deep,
        // though no more than one "$mc$" is open at a time.
        text += Clip("c", 0) + "$mc$\n" + MovieRecord(i + 2, 0);
        if (i > 0)
            text += Clip("s", i + 1);
        text += "$mce$\n";
    }
    return text + "$end$\n";
}

TEST_F(DocumentTest, NestingHasALimitWithAMessage)
{
    // A depth of 200 is inside the limit of 256 and must open. This shows that the limit does not
    // refuse documents that are merely deep.
    ASSERT_EQ(m_Doc.OpenDocumentText(NestedClips(200, true)), 1) << m_Messages.LastText();
    // The two texts reach the limit by different ways, open tags and shared numbers, so counting
    // the open "$mc$" tags alone would miss the second.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"100,000 timelines inside one another", NestedClips(100000, true)},
        {"300 clips sharing the timeline before them", SharedChain(300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(c.text), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_EQ(m_Messages.shown[0].text, "Movie clips are nested more than 256 deep; the document was not opened.");
        // The clips read before the limit was reached are removed too, so no part of a refused
        // document stays.
        EXPECT_EQ(m_Doc.GetMovie()->GetShapeParentCount(), 0);
    }
}

TEST_F(DocumentTest, AClipMayNotHoldATimelineItBelongsTo)
{
    // Numbers are given by the movie records. In the last case movie 3 holds movie 2 through
    // "shareA"; then "againA" opens movie 2 once more and puts movie 3 into it, so 2 would hold 3
    // and 3 would hold 2. No clip names itself there, and it shows up only when the chain is
    // followed.
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"the main movie", MovieRecord(1, 0) + Clip("main", 1)},
        {"its own timeline", MovieRecord(1, 0) + Clip("a", 0) + "$mc$\n" + MovieRecord(2, 0) + Clip("self", 2) + "$mce$\n"},
        {"the timeline around it",
         MovieRecord(1, 0) + Clip("a", 0) + "$mc$\n" + MovieRecord(2, 0) + Clip("b", 0) + "$mc$\n" +
             MovieRecord(3, 0) + Clip("up", 2) + "$mce$\n$mce$\n"},
        {"a timeline that holds it through a shared clip",
         MovieRecord(1, 0) + Clip("a", 0) + "$mc$\n" + MovieRecord(2, 0) + "$mce$\n" + Clip("b", 0) + "$mc$\n" +
             MovieRecord(3, 0) + Clip("shareA", 2) + "$mce$\n" + Clip("againA", 2) + "$mc$\n" + Clip("holdsB", 3) +
             "$mce$\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(Header() + c.body + "$end$\n"), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_EQ(m_Messages.shown[0].text,
            "bad value for $mci$ in CShapeSprite: the clip would contain its own timeline");
        EXPECT_EQ(m_Doc.m_CurrentMovie, m_Doc.GetMovie());
    }
    // Sharing a sibling's timeline is fine.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + Clip("a", 0) + "$mc$\n" + MovieRecord(2, 0) +
        "$mce$\n" + Clip("b", 0) + "$mc$\n" + MovieRecord(3, 0) + Clip("shareA", 2) + "$mce$\n$end$\n"), 1)
        << m_Messages.LastText();
}

TEST_F(DocumentTest, EndInsideAClipTimelineIsRefused)
{
    // An end tag is present in both texts, but the clip or library timeline around it was not
    // closed, so it does not count as the end of the document.
    for (const std::string& body : {Clip("a", 0) + "$mc$\n" + MovieRecord(2, 0) + KeyFrame("inner"),
                                    Lines({"$mcl$"}) + MovieRecord(2, 0) + KeyFrame("inner")}) {
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + body + "$end$\n"), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_EQ(m_Messages.shown[0].text, "File is corrupted. End tag was not reached.");
        EXPECT_EQ(m_Doc.m_CurrentMovie, m_Doc.GetMovie());
        // The frame "inner" belongs to the timeline that was given up; at most the one key frame
        // of a restarted document may be left.
        EXPECT_TRUE(KeyFrameNames().size() <= 1);
    }
}

TEST_F(DocumentTest, NumberedMoviesDoNotOutliveTheirRead)
{
    // Open A with three numbered clips, then B without them: no number finds
    // a movie any more, B's purge having deleted A's.
    std::string a = Header() + MovieRecord(1, 0);
    for (int i = 0; i < 3; ++i)
        a += Clip("c", 0) + "$mc$\n" + MovieRecord(i + 2, 0) + "$mce$\n";
    ASSERT_EQ(m_Doc.OpenDocumentText(a + "$end$\n"), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.OpenDocumentText(Minimal()), 1);
    // A used the numbers 1 to 4. The range covers them and one on either side.
    for (int number = 0; number <= 5; ++number)
        EXPECT_EQ(m_Doc.FindNumberedMovie(number), nullptr);
    // A later read that names one of A's numbers does not find it either.
    EXPECT_EQ(m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + Clip("old", 3) + "$end$\n"), 0);
    EXPECT_EQ(m_Messages.shown.back().text.find("A problem was encountered"), 0u);
}

TEST_F(DocumentTest, CountsArePresizedOnlyWithinTheSizeOfTheText)
{
    // Large counts within the per-count bound are hints: the lists grow as
    // records arrive and the document still opens.
    std::string text = Header() + Lines({"$fnm$", "$si$", "1", "$nr$", "1", "$des$", "", "$lnk$", "", "$cl$", "",
        "$bc$", "", "$ex$", "1"});
    // 1048576 is 2 to the power 20, far more than the length of this text. Such a "$nfr$" does not
    // fail the open, unlike the count of 5 for one frame in CountsFromTheFileAreBounded.
    for (const char* tag : {"$nso$", "$nbi$", "$ncp$", "$nfo$", "$ngp$", "$nho$", "$nbp$", "$nsp$", "$nfr$"})
        text += Lines({tag, "1048576"});
    const std::vector<std::string> frame = {"$kf$", "$n$", "k", "$g$", "-1", "$t$", "-1", "$tu$", "0", "$sl$", "0",
        "$ss$", "0", "$nsh$", "1048576"};
    // Kept before the frames are added, so the last open can use the same counts with a different
    // key frame.
    const std::string head = text;
    for (int i = 0; i < 100; ++i) {
        std::vector<std::string> empty = frame;
        // The shape count is the last line of the record, so replacing the last element gives a
        // frame that announces no shapes and holds none.
        empty.back() = "0";
        text += Lines(empty);
    }
    ASSERT_EQ(m_Doc.OpenDocumentText(text + "$end$\n"), 1) << m_Messages.LastText();
    const CZevMovie& movie = *m_Doc.GetMovie();
    long long slots = movie.GetKeyFrameCount() + movie.GetShapeParentCount() + movie.GetSoundCount();
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i))
            slots += frame->GetShapeCount();
    // An entry takes at least one character of the text, so the lists may not have more slots than
    // that. Room made for even one of the announced counts would exceed it.
    EXPECT_LE(slots, static_cast<long long>(text.size()));
    EXPECT_EQ(KeyFrameNames().size(), 100u);
    // A frame's record count must be filled by its records: a frame that
    // announces a million and holds none is refused.
    m_Messages.shown.clear();
    EXPECT_EQ(m_Doc.OpenDocumentText(head + Lines(frame) + "$end$\n"), 0);
    EXPECT_EQ(m_Messages.shown.at(0).text, "bad value for $nsh$ in CVKeyFrame");
}

TEST_F(DocumentTest, SceneFrameCountsAreNeverNegativeNorPastTheFrameRange)
{
    const struct {
        const char* name;
        std::string scenes;
    } cases[] = {
        {"negative", Scene("a", -1)},
        {"sum past the range", Scene("a", 2000000000) + Scene("b", 2000000000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(Header() + c.scenes + "$end$\n"), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_EQ(m_Messages.shown[0].text, "bad value for $s$ in CScene");
    }
    // Unsigned header values saturate past their range, not wrapped, and
    // are brought into the stage sizes a document holds.
    for (const char* width : {"4294967296", "4294967295"}) {
        std::string header = Header(0);
        // The width is put in as text, so that a number too large for 32 bits can be written.
        header.replace(header.find("$mw$\n0"), 6, std::string("$mw$\n") + width);
        ASSERT_EQ(m_Doc.OpenDocumentText(header + "$end$\n"), 1) << width;
        EXPECT_EQ(m_Doc.m_MovieWidth, CZevDoc::kMaxMovieSide) << width;
    }
}

TEST_F(DocumentTest, TextPastTheLimitIsRefusedWithAMessage)
{
    const std::string big = Header() + Lines({"$doc$", std::string(4096, 'x')}) + "$end$\n";
    // The compressed form of 4,096 equal characters is far below 1,024 bytes, so its refusal shows
    // that the limit counts the expanded text and not the size of the file.
    for (const std::string& bytes : {big, Gzip(big)}) {
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(bytes, 1024), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_NE(m_Messages.shown[0].text.find("than the 1 KB a document can have"), std::string::npos)
            << m_Messages.shown[0].text;
    }
    // These fail before any line is parsed, each with the message for its stage: too short to
    // recognise, long enough but no document, and a gzip stream that ends before its data does.
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {std::string(), "Zev file is compressed but compression format is unknown."},
        {std::string("$v"), "Zev file is compressed but compression format is unknown."},
        {std::string(300, '\0'), "This file was not created by Pellwick."},
        {Gzip(Minimal()).substr(0, 40), "Unable to expand data using gzread"},
    };
    for (const auto& c : cases) {
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(c.bytes), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_EQ(m_Messages.shown[0].text, c.message);
    }
}

TEST_F(DocumentFileTest, OnlyRegularFilesAreOpened)
{
    const fs::path folder = platform::TempFolder() / "folder.zev";
    fs::create_directories(folder);
    const fs::path fifo = platform::TempFolder() / "fifo.zev";
    // mkfifo fails when the name is taken, so the name has to be one that no other test uses.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = platform::TempFolder() / "zero.zev";
    // The link has a proper extension and would give data without end. What it leads to is judged,
    // not the link.
    fs::create_symlink("/dev/zero", link);
    const struct {
        fs::path path;
        const char* problem;
    } cases[] = {
        {folder, "it is a folder, not a file"},
        {fifo, "it is not a regular file"},
        {link, "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OnOpenDocument(c.path), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        EXPECT_EQ(m_Messages.shown[0].text, "Unable to open " + c.path.string() + " in CZevFile::Parse: " + c.problem);
    }
}

TEST_F(DocumentTest, LevelsThatDisagreeWithTheFramesAreRebuiltAfterOpen)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(Header() + "$end$\n"), 1);
    CZevMovie& movie = *m_Doc.GetMovie();
    auto* a = new CShapeSprite;
    a->InitMovie(m_Doc);
    auto* b = new CShapeSprite;
    b->InitMovie(m_Doc);
    movie.AddShapeParent(a);
    movie.AddShapeParent(b);
    // Both clips are put on level 3, but two things in one timeline need different levels, so
    // CheckLevels reports 0. The rebuild may choose any levels as long as they differ.
    a->SetLevel(3);
    b->SetLevel(3);
    EXPECT_EQ(movie.CheckLevels(), 0);
    m_Doc.RebuildInconsistentLevels();
    EXPECT_EQ(movie.CheckLevels(), 1);
    EXPECT_NE(a->GetLevel(), b->GetLevel());
}

// ---- pellwick info on hostile files ----

#ifdef PELLWICK_PROGRAM
ProgramRun RunInfo(std::vector<std::string> args)
{
    // The argument list is taken by value, so adding the command name in front does not change the
    // caller's list.
    args.insert(args.begin(), "info");
    return RunProgram(PELLWICK_PROGRAM, args);
}

// Does not use the document fixture: the program under test runs in its own process and has its
// own document and messages.
class InfoCommandTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& bytes) { return WriteFile(name, bytes); }
};

TEST_F(InfoCommandTest, HostileFilesFailQuicklyWithAMessageAndBoundedMemory)
{
    // The peak memory of a small valid document stands for the cost of starting the program. The
    // other runs are measured against it, so the bound does not depend on the machine or the
    // build.
    const ProgramRun baseline = RunInfo({Write("plain.zev", Minimal()).string()});
    ASSERT_EQ(baseline.exitCode, 0) << baseline.err;

    const fs::path folder = platform::TempFolder() / "info-folder.zev";
    fs::create_directories(folder);
    const fs::path fifo = platform::TempFolder() / "info-fifo.zev";
    ::mkfifo(fifo.c_str(), 0600);
    const fs::path zero = platform::TempFolder() / "info-zero.zev";
    fs::create_symlink("/dev/zero", zero);
    // The large files are made by a child: a run's peak memory counts what
    // the process it was forked from held.
    auto nested = [] { return NestedClips(100000, true); };
    // One megabyte above the limit of 64. Such a run of equal characters compresses very well, so
    // the file on disk stays small.
    auto bomb = [] { return Header() + Lines({"$doc$"}) + std::string(65u << 20, 'x') + "\n$end$\n"; };
    const fs::path nestedFile = platform::TempFolder() / "nested.zev", bombFile = platform::TempFolder() / "bomb.zev";
    // The child writes both files and ends with _exit, which skips the exit handlers it shares
    // with the test process. The streams are temporaries, so their data is already on disk by
    // then. The parent waits, since the runs below need the files complete.
    if (const pid_t maker = ::fork(); maker == 0) {
        std::ofstream(nestedFile, std::ios::binary) << Gzip(nested());
        std::ofstream(bombFile, std::ios::binary) << Gzip(bomb());
        ::_exit(0);
    } else {
        int status = 0;
        ::waitpid(maker, &status, 0);
    }

    const struct {
        const char* name;
        fs::path file;
        const char* message;
    } cases[] = {
        {"nested 100,000 deep", nestedFile, "nested more than 256 deep"},
        {"gzip bomb", bombFile, "expands to more than the 64 MB"},
        {"link to /dev/zero", zero, "it is not a regular file"},
        {"folder", folder, "it is a folder"},
        {"FIFO", fifo, "it is not a regular file"},
        {"clip holding the main movie", Write("cycle.zev", Header() + MovieRecord(1, 0) + Clip("main", 1) + "$end$\n"),
         "bad value for \\$mci\\$"},
        {"end inside a clip", Write("open.zev", NestedClips(1, false)), "End tag was not reached"},
        {"negative scene", Write("scene.zev", Header() + Scene("a", -5) + "$end$\n"), "bad value for \\$s\\$"},
        {"empty", Write("empty.zev", ""), "compression format is unknown"},
    };
    std::vector<ProgramRun> runs;
    for (const auto& c : cases)
        runs.push_back(RunInfo({c.file.string()}));
    // The texts are built here for their sizes only after all runs have finished. Built earlier,
    // they would raise this process's own memory, and the children's peaks with it.
    const size_t nestedSize = nested().size(), bombSize = bomb().size();
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const ProgramRun& run = runs[i];
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_TRUE(run.out.empty());
        EXPECT_THAT(run.err, ::testing::ContainsRegex(cases[i].message));
        // Start-up, plus 20 times the text, plus room for the sanitizers.
        const size_t expanded = i == 0 ? nestedSize : i == 1 ? bombSize : 0;
        // All terms are in kilobytes. For the 65 MB text 20 * 68,157,440 / 1024 is 1,331,200,
        // about 1.3 GB, to which the baseline and 65,536 are added.
        EXPECT_LT(run.peakKb, baseline.peakKb + static_cast<long>(20 * expanded / 1024) + 64 * 1024);
    }
}

TEST_F(InfoCommandTest, UnknownTagsAreReportedAndRefusedWhenStrict)
{
    // The tag has a zero byte in the middle, so its length of 5 is given; without it the string
    // would end at "$x". The program must print the byte in a visible form, as \x00.
    const fs::path file = Write("unknown.zev", Header() + Lines({std::string("$x\0y$", 5), "1"}) + "$end$\n");
    const ProgramRun lenient = RunInfo({file.string()});
    EXPECT_EQ(lenient.exitCode, 0);
    EXPECT_THAT(lenient.err, ::testing::HasSubstr("skipped 1 unknown tag with one value line each: $x\\x00y$"));
    const ProgramRun strict = RunInfo({"--strict", file.string()});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_THAT(strict.err, ::testing::HasSubstr("unknown tag $x\\x00y$ refused (--strict)"));
    EXPECT_TRUE(strict.out.empty());
}

// Every command that opens a document passes an unknown tag over the same
// way, and says so: the save too, which names what it left out.
TEST_F(InfoCommandTest, UnknownTagsFollowOneRuleInEveryCommand)
{
    std::string text = Minimal();
    // Inserted in front of the closing line, since what follows the end tag is not read.
    text.insert(text.size() - std::string("$end$\n").size(), Lines({"$zz$", "1"}));
    const fs::path file = Write("unknown-every.zev", text);
    const fs::path out = platform::TempFolder() / "unknown-out";
    const std::vector<std::vector<std::string>> commands = {
        {"info", file.string()},
        {"render", file.string(), "-o", out.string() + ".png"},
        {"export", file.string(), "--swf", "-o", out.string() + ".swf"},
        {"save", file.string(), "-o", out.string() + ".zev"},
    };
    for (const std::vector<std::string>& args : commands) {
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
        EXPECT_EQ(run.exitCode, 0) << args[0] << run.err;
        EXPECT_THAT(run.err, ::testing::HasSubstr("unknown tag $zz$: passed over with the one value line after it, "
                                                  "and the file read on"))
            << args[0];
        EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("Unknown tag encountered"))) << args[0];
    }
    // The save is run once more to look at the note it alone gives, that the file it writes lacks
    // the tag.
    const ProgramRun saved = RunProgram(PELLWICK_PROGRAM, commands.back());
    EXPECT_THAT(saved.err, ::testing::HasSubstr("is saved without the 1 unknown tag passed over"));
    // Strict mode refuses unknown tags, so success here proves that the tag is really absent from
    // the saved file.
    EXPECT_EQ(RunInfo({"--strict", out.string() + ".zev"}).exitCode, 0);
}

// A key frame count above the key frames the file holds is a bad count:
// refused with the reader's message, never opened with empty frames that a
// save then changes.
TEST_F(InfoCommandTest, AKeyFrameCountAboveTheFramesHeldIsRefused)
{
    const fs::path file = fs::path(PELLWICK_SOURCE_DIR) / "fuzz/document/corpus/nfr-more-than-held.zev";
    const fs::path out = platform::TempFolder() / "nfr-out.zev";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"info", file.string()}, {"save", file.string(), "-o", out.string()}}) {
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
        EXPECT_EQ(run.exitCode, 1) << args[0] << run.out;
        EXPECT_THAT(run.err, ::testing::ContainsRegex("bad value for .nfr. .*near line 227")) << args[0];
    }
    // The refusal comes before anything is written, so a failed save leaves no half-made file
    // behind.
    EXPECT_FALSE(fs::exists(out));
    // The same movie with its true count opens.
    EXPECT_EQ(RunInfo({(fs::path(PELLWICK_SOURCE_DIR) / "examples/hello.zev").string()}).exitCode, 0);
}
// The command line eases as the program does: the in-between frames drawn
// and the positions the movie places differ from the linear ones.
TEST(EasingCommands, RenderAndExportPlaceTheEasedPositions)
{
    const fs::path linear = WriteFile("linear.zev", MovingSquare(0)), eased = WriteFile("eased.zev", MovingSquare(1));
    // Runs a command and returns the bytes of the file it wrote. The output path is used again by
    // the next call, so the content is read at once.
    auto output = [](const std::vector<std::string>& args, const fs::path& out) {
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::ifstream in(out, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const fs::path png = platform::TempFolder() / "frame.png", swf = platform::TempFolder() / "movie.swf";
    auto render = [&](const fs::path& doc, int frame) {
        return output({"render", doc.string(), "--frame", std::to_string(frame), "-o", png.string()}, png);
    };
    auto exported = [&](const fs::path& doc) { return output({"export", doc.string(), "--swf", "-o", swf.string()}, swf); };
    // The key frames themselves agree; the frames between do not.
    EXPECT_EQ(render(linear, 1), render(eased, 1));
    const std::string linearFrame = render(linear, 4);
    // Two outputs also differ when one of them is empty, so the comparison means something only if
    // this one is not.
    EXPECT_FALSE(linearFrame.empty());
    EXPECT_NE(linearFrame, render(eased, 4));
    const std::string linearMovie = exported(linear);
    EXPECT_FALSE(linearMovie.empty());
    EXPECT_NE(linearMovie, exported(eased));
}
#endif
TEST_F(DocumentTest, DrawnShapesOpenWithTheirVertices)
{
    // A straight point at (1, 2) and a curve that ends at (3, 4) with its control point at (5, 6).
    // All values differ, so a mixed-up pair would be seen.
    const std::string vertices = Lines({"$pl$", "$p$", "0", "$x$", "1", "$y$", "2", "$ps$", "$p$", "1", "$x$", "3",
        "$y$", "4", "$xc$", "5", "$yc$", "6"});
    const std::string text = Header() + MovieRecord(1, 1) + DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) +
        KeyFrameWith(1) + DrawnShapeRecord(3, vertices) + "$end$\n";
    ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
    CZevMovie* movie = m_Doc.GetMovie();
    ASSERT_EQ(movie->GetShapeParentCount(), 1);
    auto* definition = dynamic_cast<NSidedShape*>(movie->GetShapeParent(0));
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetVertexParentCount(), 3);
    auto* record = dynamic_cast<NSidedByFrame*>(movie->m_KeyFrames.GetAt(0)->GetShapeAt(0));
    ASSERT_NE(record, nullptr);
    // "$nv$" 3 with two vertex records leaves the third entry empty.
    ASSERT_EQ(record->GetVertexCount(), 3);
    EXPECT_EQ(record->GetVertexAt(2), nullptr);
    ASSERT_TRUE(record->GetVertexAt(1)->IsCurve());
    EXPECT_FLOAT_EQ(record->GetVertexAt(1)->GetControlY(), 6.0f);
    // Of the three vertex definitions the second is named by one vertex record, hence one use.
    EXPECT_EQ(definition->GetVertexParentAt(1)->GetUseCount(), 1);
}

TEST_F(DocumentTest, HoleShapesReadUnderTheirLongTag)
{
    // No key frame refers to this shape, so it shows that a definition is kept even when nothing
    // uses it.
    const std::string text =
        Header() + MovieRecord(1, 0) + DrawnShapeDefinition("$shapewithhole$", {"$lv$", "$lv$"}, false) + "$end$\n";
    ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
    auto* hole = dynamic_cast<CShapeWHole*>(m_Doc.GetMovie()->GetShapeParent(0));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetVertexParentCount(), 2);
}

TEST_F(DocumentTest, VertexReferencesMustNameAVertexDefinition)
{
    // Three vertex definitions have the indices 0 to 2, and the record asks for 9. The message
    // names the vertex class, as the fault is in the reference and not in the shape's count.
    const std::string vertices = Lines({"$pl$", "$p$", "9", "$x$", "1", "$y$", "2"});
    const std::string text = Header() + MovieRecord(1, 1) + DrawnShapeDefinition("$np$", {"$lv$", "$lv$", "$lv$"}) +
        KeyFrameWith(1) + DrawnShapeRecord(1, vertices) + "$end$\n";
    EXPECT_EQ(m_Doc.OpenDocumentText(text), 0);
    ASSERT_GE(m_Messages.shown.size(), 2u);
    EXPECT_EQ(m_Messages.shown[0].text, "bad value for $p$ in CVertexByFrame");
}
