/*
 * Writes documents to a temporary folder, opens them, saves them and checks the bytes, the
 * messages, the modified flag and the files left behind. Text builders make the sources and
 * SavedDocument opens each one as the current document host; a parameterised test then demands
 * that saving a saved document changes nothing, and another breaks each step of the file write in
 * turn. Further tests cover the movement of stored paths, records that cannot be written,
 * auto-save, and the command-line program where it is built. Sources are written with LF and saves
 * come out with CR LF, so the first save is compared with later ones rather than with its source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentText.h"
#include "GzipText.h"
#include "document/ZevDoc.h"
#include "document/file/ZevFile.h"
#include "model/MainFrameState.h"
#include "model/movie/SelectionDocument.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/shape/ShapeByFrame.h"
#include "model/scene/Scene.h"
#include "model/holder/GlyphHolder.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "../support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the CR LF pairs that the tests compare. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // anyone opens it.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Gives names without their folder, in a set, so a test can compare the whole content of a folder
// regardless of the order in which it is listed. A leftover temporary file would show up as an
// extra name.
std::set<std::string> FolderEntries(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A fresh folder below the test's temporary folder.
fs::path NewFolder(const std::string& name)
{
    const fs::path folder = platform::TempFolder() / name;
    // Leftovers of an earlier run would upset the tests that compare the full list of files. The
    // name may hold a subfolder, as in "save/A", so the parents are made as well.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// One document, opened from and saved to real files.
class SavedDocument {
public:
    // Makes the document the host for its lifetime and remembers the one before it. When two of
    // these are alive, the later one must go first, so that the host falls back in the right
    // order; nested scopes see to that.
    SavedDocument() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    ~SavedDocument() { SetDocumentHost(m_Previous); }

    CZevDoc m_Doc;

private:
    CScopedMainFrameState m_Frame;
    CDocumentHost* m_Previous;
};

// Opens `file` and saves it to `target`; the saved bytes, or a failure.
::testing::AssertionResult OpenAndSave(const fs::path& file, const fs::path& target, std::string& bytes,
    int gzip = 0)
{
    platform::ScopedMessageRecorder messages;
    // A new document for every call, so nothing can pass from one save to the next except through
    // the file.
    SavedDocument saved;
    if (!saved.m_Doc.OnOpenDocument(file))
        return ::testing::AssertionFailure() << "open " << file << ": " << messages.LastText();
    // Set after the open, so the caller's choice holds for this save whatever the open did to the
    // setting.
    saved.m_Doc.m_Settings.m_bSaveCompressed = gzip;
    if (!saved.m_Doc.OnSaveDocument(target))
        return ::testing::AssertionFailure() << "save " << target << ": " << messages.LastText();
    bytes = ReadBytes(target);
    return ::testing::AssertionSuccess();
}

std::string ThreeVertices()
{
    // Three points numbered 0 to 2; the middle one is of another kind and has a second pair of
    // coordinates. The eight values 1 to 8 differ, so a swapped or lost one would change the text.
    return Lines({"$pl$", "$p$", "0", "$x$", "1", "$y$", "2", "$ps$", "$p$", "1", "$x$", "3", "$y$", "4", "$xc$",
        "5", "$yc$", "6", "$pl$", "$p$", "2", "$x$", "7", "$y$", "8"});
}

std::string Sound(const std::string& tag, const std::string& name, const std::string& file,
    const std::string& exported = "1")
{
    // The linkage is made from the name, so "Wav" gives "WavLink". The exported flag is text so
    // that a test can put in a value the reader refuses.
    return Lines({tag, "$n$", name, "$fi$", file, "$lk$", name + "Link", "$cl$", "", "$bc$", "", "$ex$", exported,
        "$auc$", "0"});
}

// A key frame playing the sounds at `indexes`.
std::string KeyFrameWithSounds(const std::string& name, const std::vector<int>& indexes)
{
    // An index counts the movie's sounds from 0 in the order of their records, and the order of
    // the list is the order in the frame.
    std::string text = KeyFrame(name);
    for (int index : indexes)
        text += Lines({"$fs$", std::to_string(index)});
    return text;
}

std::string SoundDocument(const std::string& wavFile = "snd\\s.wav")
{
    // Two library sounds stand before the movie's record and three sounds of its own after it; the
    // key frame plays 0, 1 and 2, which are the movie's own.
    return Header() + Sound("$slb$", "LibWav", "lib\\a.wav") + Sound("$mp3l$", "LibMp3", "lib\\b.mp3") +
        MovieRecord(1, 1) + Sound("$s$", "Wav", wavFile) + Sound("$mp3$", "Mp3", "c.mp3") +
        Sound("$ogg$", "Ogg", "d.ogg") + KeyFrameWithSounds("play", {0, 1, 2}) + "$end$\n";
}

// A drawn shape carrying a skeleton of one two-joint bone and one shared
// joint naming its second point.
std::string SkeletonDocument(const std::string& jointVertex = "1")
{
    // The bone has points 0 and 1, so the default joint vertex "1" names the last one that exists;
    // "2" and "-1" fall just outside on either side.
    return Header() + MovieRecord(1, 1) +
        Lines({"$bop$", "$n$", "B1", "$l$", "0", "$nvp$", "2", "$lv$", "$rn$", "0", "$r$", "0", "$lv$", "$rn$", "0",
            "$r$", "0"}) +
        DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(1) +
        DrawnShapeRecord(3, ThreeVertices()) +
        Lines({"$sk$", "$nb$", "1", "$nj$", "1", "$bs$", "$p$", "0", "$x$", "5", "$y$", "6", "$nv$", "2", "$pl$",
            "$p$", "0", "$x$", "0", "$y$", "0", "$pl$", "$p$", "1", "$x$", "10", "$y$", "0", "$sj$", "$sbp$", "$sh$",
            "0", "$ve$", jointVertex}) +
        "$end$\n";
}

struct Family {
    const char* name;
    std::string text;
};

// gtest finds this overload by the parameter's type. A failure then prints the short name and not
// the whole text of a document.
void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

std::string ExampleDocument()
{
    return ReadBytes(fs::path(PELLWICK_SOURCE_DIR) / "examples" / "hello.zev");
}

std::string MoreThanHeld(std::string movie)
{
    // Overwrites the single character after each tag, so it relies on the count there having one
    // digit.
    for (const char* count : {"$nbi$\n", "$nso$\n"})
        movie.replace(movie.find(count) + std::strlen(count), 1, "3");
    return movie;
}

// `text` with the value line after `tag` replaced by `value`.
std::string Mended(std::string text, const std::string& tag, const std::string& value)
{
    // The tag is passed with its line end, so `at` is the start of the value's line, and the
    // replacement stops before the next line end. The tag must occur in the text; its first
    // occurrence is the one changed.
    const size_t at = text.find(tag) + tag.size();
    return text.replace(at, text.find('\n', at) - at, value);
}

// One timeline of `frames` key frames whose names grow and shrink, so that
// the lines end at every place of the writer's and the file's buffers.
std::string LongTimeline(int frames)
{
    std::string text = Header() + MovieRecord(1, frames);
    // The number of added letters runs from 0 to 36 and starts again: frame 36 has 36 of them and
    // frame 37 has none. The number at the end keeps the names different.
    for (int i = 0; i < frames; ++i)
        text += KeyFrame("frame" + std::string(static_cast<size_t>(i % 37), 'n') + std::to_string(i));
    return text + "$end$\n";
}

// One document per record family the reader knows.
std::vector<Family> Families()
{
    // The two counts of 1 are matched by one $ssam$ and one $gsam$ record, the latter with two
    // bands. Values such as -2, 1.5 and 0.333333 make sure that signs and fractions come back as
    // the same text.
    const std::string gradientSample = Lines({"$sam$", "$nss$", "1", "$ngs$", "1", "$ssam$", "$c$", "255", "$t$",
        "10", "$gsam$", "$gsa$", "$lin$", "0", "$gxt$", "1.5", "$gyt$", "-2", "$gsx$", "0.333333", "$gsy$", "1",
        "$grb$", "0", "$grc$", "0", "$gbd$", "$col$", "255", "$pos$", "0", "$tra$", "0", "$gbd$", "$col$", "65280",
        "$pos$", "1", "$tra$", "20", "$esa$"});
    // Each name becomes part of a test name and of a folder name, so it has to be unique and made
    // of letters, digits and underscores.
    return {
        {"minimal", Minimal()},
        {"example", ExampleDocument()},
        {"gzip", Gzip(Minimal())},
        {"samples_and_scenes", Header() + Lines({"$rmode$", "swap", "$mdd$", "a long text"}) + gradientSample +
            Scene("Intro", 2) + Scene("Rest", 1) + MovieRecord(1, 3) + KeyFrame("a") + KeyFrame("b") +
            KeyFrame("c") + "$end$\n"},
        {"frame_groups", Header() + MovieRecord(1, 4) + KeyFrame("g", -1, "$gf$") + KeyFrame("a", 0) +
            KeyFrame("b", 0) + KeyFrame("c") + "$end$\n"},
        {"library_clip_and_button", Header() + "$mcl$\n" + MovieRecord(1, 1) + KeyFrame("clip") + "$mcel$\n" +
            "$btl$\n" + MovieRecord(2, 1) + KeyFrame("up") + "$mcel$\n" + MovieRecord(3, 1) + KeyFrame("main") +
            "$end$\n"},
        {"clips_sharing_a_movie", Header() + MovieRecord(1, 1) + Clip("spinner", 0) + "$mc$\n" + MovieRecord(2, 2) +
            KeyFrame("c1") + KeyFrame("c2") + "$mce$\n" + Clip("again", 2) + KeyFrame("outer") + "$end$\n"},
        {"drawn_shape_with_vertices", Header() + MovieRecord(1, 1) +
            DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"}) + KeyFrameWith(1) +
            DrawnShapeRecord(3, ThreeVertices()) + "$end$\n"},
        {"sounds", SoundDocument()},
        {"skeleton", SkeletonDocument()},
        {"effects_on_a_shape", Header() + MovieRecord(1, 0) + PlainShapeDefinition() +
            Lines({"$zi$", "$nk$", "3", "$af$", "1", "$zf$", "500", "$fai$", "$nk$", "2", "$af$", "0", "$se$", "$di$",
                "1", "$de$", "30", "$re$", "$di$", "0", "$de$", "90", "$af$", "1", "$bif$", "1", "$bff$", "0",
                "$baf$", "0", "$if$", "4", "$ff$", "4", "$ms3$", "$3d1$"}) +
            DropShadow() + GradientGlow() + Band("$fbd$", 255) + Band("$fbd$", 65280) + ChromaKey() +
            CssSet("$css$", "bounce") + "$till$\n" + CssSet("$tii$", "in") + CssSet("$tio$", "out") +
            CssSet("$tip$", "options") + "$end$\n"},
        {"effects_on_a_clip", Header() + MovieRecord(1, 1) + Clip("spinner", 0) + DropShadow("64") + "$mc$\n" +
            MovieRecord(2, 1) + KeyFrame("inside") + "$mce$\n" + KeyFrame("outer") + "$end$\n"},
        {"preloader", Header() + GradientBarPreloader() + Band("$fbi$", 1) + Band("$fbo$", 2) + MovieRecord(1, 1) +
            KeyFrame("a") + "$end$\n"},
        {"hole_shape", Header() + MovieRecord(1, 0) + DrawnShapeDefinition("$hp$", {"$lv$", "$lv$"}, false) +
            "$end$\n"},
        // Counts ask for more bitmaps and sounds than the file holds: the
        // empty entries are dropped, not written.
        {"counts_past_their_records", Header() + MoreThanHeld(MovieRecord(1, 1)) + Clip("spinner", 0) + "$mc$\n" +
            MoreThanHeld(MovieRecord(2, 1)) + KeyFrame("c1") + "$mce$\n" + KeyFrame("outer") + "$end$\n"},
        {"components_and_widgets", ReadBytes(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/components.zev")},
        {"every_component_kind", ReadBytes(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/every-component.zev")},
        // A fuzz finding with its one bad value mended: a later version,
        // unknown tags skipped on Yes, lines ending in CR LF among LF ones.
        // Many times the save's buffers.
        {"long_timeline", LongTimeline(6000)},
        {"unknown_tags_answered_yes", Mended(ReadBytes(fs::path(PELLWICK_SOURCE_DIR) /
            "fuzz/document/corpus/resave-differs.zev"), "$ry$\n", "-1")},
    };
}

class SaveRoundTrip : public ::testing::TestWithParam<Family> {};

// The source itself is not compared, because it may hold things that a save changes or drops, such
// as LF line ends, empty entries and unknown tags. Each target is new in its folder, so no backup
// is expected there at the end.
TEST_P(SaveRoundTrip, OpenSaveOpenSaveGivesTheSameBytes)
{
    // A folder for each family, so the files of one case cannot be taken for those of another.
    const fs::path folder = NewFolder(std::string("round-") + GetParam().name);
    const fs::path source = folder / "source.zev";
    WriteBytes(source, GetParam().text);
    std::string first, second, third;
    ASSERT_TRUE(OpenAndSave(source, folder / "first.zev", first));
    ASSERT_TRUE(OpenAndSave(folder / "first.zev", folder / "second.zev", second));
    EXPECT_EQ(first, second);
    // The file holds what the document writes in memory.
    {
        // A scope of its own, so this document is gone and the former host is back before the next
        // one is opened.
        platform::ScopedMessageRecorder messages;
        SavedDocument reopened;
        ASSERT_EQ(reopened.m_Doc.OnOpenDocument(folder / "first.zev"), 1) << messages.LastText();
        std::ostringstream text;
        ASSERT_EQ(reopened.m_Doc.WriteDocumentText(text), 1);
        EXPECT_EQ(text.str(), first);
    }
    // The gzip save is the plain save compressed.
    ASSERT_TRUE(OpenAndSave(folder / "second.zev", folder / "third.zev", third, 1));
    // Guards the substring below against a file that is too short. The three bytes looked for are
    // the gzip signature and the number of the deflate method.
    ASSERT_GE(third.size(), 3u);
    EXPECT_EQ(third.substr(0, 3), "\x1f\x8b\x08");
    EXPECT_EQ(Gunzip(third), second);
    // Nothing but the documents and the backups of the replaced ones.
    EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"source.zev", "first.zev", "second.zev", "third.zev"}));
}

INSTANTIATE_TEST_SUITE_P(Families, SaveRoundTrip, ::testing::ValuesIn(Families()),
    [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

// Starts each test with an emptied folder that already holds a minimal source.zev, which is why
// that name turns up in the folder listings even of tests that open another file.
class DocumentSaveTest : public ::testing::Test {
protected:
    DocumentSaveTest() : m_Folder(NewFolder("save"))
    {
        m_Source = m_Folder / "source.zev";
        WriteBytes(m_Source, Minimal());
    }

    // Opens `text` as the file `name` of the test's folder.
    void Open(const std::string& text, const std::string& name = "source.zev")
    {
        m_Source = m_Folder / name;
        WriteBytes(m_Source, text);
        // A failed ASSERT leaves this helper and not the test that called it; the last message is
        // printed to tell why the open failed.
        ASSERT_EQ(m_Saved.m_Doc.OnOpenDocument(m_Source), 1) << m_Messages.LastText();
    }

    platform::ScopedMessageRecorder m_Messages;
    fs::path m_Folder;
    fs::path m_Source;
    SavedDocument m_Saved;
    // A shorthand that refers into m_Saved, so it must be declared after it.
    CZevDoc& m_Doc = m_Saved.m_Doc;
};

TEST_F(DocumentSaveTest, OnlyZevTargetsAreSavedAndTheTitleDropsBlanksAndMarks)
{
    Open(Minimal());
    // The extension is compared without regard to case, and the file keeps the name as it was
    // given.
    EXPECT_EQ(m_Doc.OnSaveDocument(m_Folder / "Upper.ZEV"), 1);
    EXPECT_TRUE(fs::exists(m_Folder / "Upper.ZEV"));
    // One extension too long, one too short and one missing: the whole extension has to match, not
    // just its start.
    for (const char* name : {"doc.zevx", "doc.ze", "noext"}) {
        // Cleared so that the message checked below belongs to this name and not to the one before
        // it.
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OnSaveDocument(m_Folder / name), 0) << name;
        EXPECT_EQ(m_Messages.LastText(),
            "Only files with extension .zev can be saved with File > Save. Perhaps you want to use File > Export Movie.");
        EXPECT_FALSE(fs::exists(m_Folder / name));
    }
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "My ~Movie-Final.2.zev"), 1);
    // The blank, the tilde, the hyphen and the inner dot go, and the dot before the extension
    // becomes an underscore.
    EXPECT_EQ(m_Doc.m_MovieTitle, "MyMovieFinal2_zev");
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "H\u00e9llo-w\u00f6rld.zev"), 1);
    // The title holds one byte for each accented letter, E9 and F6, although the file name was
    // given in UTF-8.
    EXPECT_EQ(m_Doc.m_MovieTitle, "H\xe9llow\xf6rld_zev");
}

TEST_F(DocumentSaveTest, TheLastSceneTakesUpTheDifferenceWhenItStaysPositive)
{
    const struct {
        int keyFrames;
        // The three scenes span 30 frames together. With 25 key frames the last one shrinks by 5
        // to 5, and with 40 it grows by 10 to 20. With 20 it would come to 0, which is not
        // positive, so it keeps its 10.
        int lastScene;
    } cases[] = {{25, 5}, {40, 20}, {20, 10}};
    for (const auto& c : cases) {
        std::string frames;
        for (int i = 0; i < c.keyFrames; ++i)
            frames += KeyFrame("f" + std::to_string(i));
        Open(Header() + Scene("a", 10) + Scene("b", 10) + Scene("c", 10) + MovieRecord(1, c.keyFrames) + frames +
            "$end$\n");
        ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "scenes.zev"), 1) << m_Messages.LastText();
        EXPECT_EQ(m_Doc.GetScene(2)->GetFrameCount(), c.lastScene) << c.keyFrames << " key frames";
        EXPECT_EQ(m_Doc.GetScene(0)->GetFrameCount(), 10);
        // The size in the file is checked as well as the one in memory: the scene has to be
        // adjusted before its record is written.
        EXPECT_THAT(ReadBytes(m_Folder / "scenes.zev"),
            ::testing::HasSubstr("$n$\r\nc\r\n$s$\r\n" + std::to_string(c.lastScene) + "\r\n"));
    }
}

TEST_F(DocumentSaveTest, ASavedDocumentReopensWholeInTheSameDocument)
{
    Open(ExampleDocument(), "hello.zev");
    const int keyFrames = m_Doc.m_MainMovie->GetKeyFrameCount();
    ASSERT_EQ(keyFrames, 4);
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "first.zev"), 1) << m_Messages.LastText();
    // Opened into the document that still holds the first one, so a leftover would show as eight
    // key frames instead of four.
    ASSERT_EQ(m_Doc.OnOpenDocument(m_Folder / "first.zev"), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.m_MainMovie->GetKeyFrameCount(), keyFrames);
    EXPECT_EQ(m_Doc.GetMovie(), m_Doc.m_MainMovie);
    int ownClips = 0;
    // The library may hold empty places and the clips of components; both are skipped, so that
    // what is counted is the example's own clip.
    for (int i = 0; i < m_Doc.GetLibMovieClipCount(); ++i)
        ownClips += m_Doc.GetLibMovieClip(i) && !m_Doc.GetLibMovieClip(i)->m_IsComponent;
    EXPECT_EQ(ownClips, 1);
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "second.zev"), 1) << m_Messages.LastText();
    EXPECT_EQ(ReadBytes(m_Folder / "second.zev"), ReadBytes(m_Folder / "first.zev"));
}

TEST_F(DocumentSaveTest, ADocumentReadsTheSameWhateverWasOpenBefore)
{
    // A definition no key frame places yet.
    const std::string text = Header() + MovieRecord(1, 1) + PlainShapeDefinition() + KeyFrame("a") + "$end$\n";
    std::string saves[2];
    // The second round opens the same text while the document of the first round is still there,
    // which is the case under test.
    for (std::string& saved : saves) {
        ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
        // Checked in both rounds: a definition kept from the earlier document would make this 2.
        EXPECT_EQ(m_Doc.m_MainMovie->GetShapeParentCount(), 1);
        std::ostringstream out;
        ASSERT_EQ(m_Doc.WriteDocumentText(out), 1);
        saved = out.str();
    }
    EXPECT_EQ(saves[1], saves[0]);
    // Two equal saves could both have lost the definition, so its tag is looked for too.
    EXPECT_NE(saves[1].find("$np$"), std::string::npos);
}

TEST_F(DocumentSaveTest, TheExampleSavesAsItStands)
{
    // Its scene spans the frame group's entry as well as the three key frames.
    Open(ExampleDocument(), "hello.zev");
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "saved.zev"), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.GetScene(0)->GetFrameCount(), 4);
    std::string saved = ReadBytes(m_Folder / "saved.zev");
    // The save ends its lines with CR LF and the example is compared with LF, so the carriage
    // returns are taken out first.
    std::erase(saved, '\r');
    EXPECT_EQ(saved, ExampleDocument());
}

TEST_F(DocumentSaveTest, StoredPathsBecomeRelativeToTheFolderSavedInto)
{
    // Two sister folders, so the way from one to the other has to go up and down again.
    const fs::path a = NewFolder("save/A"), b = NewFolder("save/B");
    std::string text = Minimal();
    const std::string emptyImage = "$jpeg$\n\n";
    // Fills in the empty image path of the minimal document. The path is relative to the folder of
    // the source, which is A.
    text.replace(text.find(emptyImage), emptyImage.size(), "$jpeg$\nsnd\\bg.png\n");
    m_Folder = a;
    Open(text);
    ASSERT_EQ(m_Doc.OnSaveDocument(b / "moved.zev"), 1) << m_Messages.LastText();
    // Seen from B, the picture in A is reached through the parent folder: "snd\bg.png" becomes
    // "..\A\snd\bg.png". The stored path uses backslashes on every platform.
    EXPECT_EQ(m_Doc.m_BackgroundImagePath, "..\\A\\snd\\bg.png");
    EXPECT_THAT(ReadBytes(b / "moved.zev"), ::testing::HasSubstr("$jpeg$\r\n..\\A\\snd\\bg.png\r\n"));
    // Saved again into the same folder, nothing changes.
    ASSERT_EQ(m_Doc.OnSaveDocument(b / "again.zev"), 1);
    // A second change of the path would have added another step up.
    EXPECT_EQ(m_Doc.m_BackgroundImagePath, "..\\A\\snd\\bg.png");
}

// One way for a file write to fail: the step to break, the error number it reports and the name
// that goes into the test's name.
struct Fault {
    platform::FileFault fault;
    int error;
    const char* name;
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

// The flags stand for gzip, a target that already exists and a large document, in that order. Five
// faults with eight settings each make 40 cases.
class FailedSave : public ::testing::TestWithParam<std::tuple<Fault, bool, bool, bool>> {};

TEST_P(FailedSave, LeavesTheTargetWholeAndNoTemporary)
{
    const auto& [fault, gzip, targetExists, large] = GetParam();
    const fs::path folder = NewFolder("failed");
    const fs::path source = folder / "source.zev", target = folder / "target.zev";
    // A large document's text reaches the file in pieces of its own.
    WriteBytes(source, large ? LongTimeline(6000) : Minimal());
    // Not a document at all, so a target that was rewritten in any way would be noticed.
    const std::string old = "the previous version\r\n";
    if (targetExists)
        WriteBytes(target, old);
    platform::ScopedMessageRecorder messages;
    SavedDocument saved;
    ASSERT_EQ(saved.m_Doc.OnOpenDocument(source), 1) << messages.LastText();
    // The flag is set by hand, because an opened document has no changes, and the test must see
    // that a failed save leaves it set.
    saved.m_Doc.SetModifiedFlag(1);
    saved.m_Doc.m_Settings.m_bSaveCompressed = gzip ? 1 : 0;

    // Set after the open and cleared right after the save, so it touches neither the reading of
    // the source nor the checks that follow.
    platform::InjectFileFault(fault.fault, fault.error);
    EXPECT_EQ(saved.m_Doc.OnSaveDocument(target), 0);
    platform::InjectFileFault(platform::FileFault::None);

    if (targetExists)
        EXPECT_EQ(ReadBytes(target), old);
    else
        EXPECT_FALSE(fs::exists(target));
    // Where there was a target, its backup has already been made when the save fails and stays
    // behind. Any further name would be a temporary file.
    std::set<std::string> expected{"source.zev"};
    if (targetExists)
        expected.insert({"target.zev", "~backup.zev"});
    EXPECT_EQ(FolderEntries(folder), expected);
    EXPECT_EQ(saved.m_Doc.IsModified(), 1);
    EXPECT_EQ(messages.LastText(), "Could not create the file");
    // The failure is told twice, first with the path of the target and then in general terms, so
    // the path is looked for in the message before the last. The size is checked first to keep
    // that index valid.
    ASSERT_GE(messages.shown.size(), 2u);
    EXPECT_THAT(messages.shown[messages.shown.size() - 2].text, ::testing::HasSubstr(target.string()));

    // The same document saves once the fault is gone.
    EXPECT_EQ(saved.m_Doc.OnSaveDocument(target), 1);
    EXPECT_EQ(saved.m_Doc.IsModified(), 0);
}

// Each fault has an error that its step can give in practice, such as a full disk for the write,
// or a rename across file systems for the last step.
INSTANTIATE_TEST_SUITE_P(EveryStep, FailedSave,
    ::testing::Combine(::testing::Values(Fault{platform::FileFault::Create, EACCES, "create"},
                           Fault{platform::FileFault::Write, ENOSPC, "write"},
                           Fault{platform::FileFault::Flush, EIO, "flush"},
                           Fault{platform::FileFault::Close, EIO, "close"},
                           Fault{platform::FileFault::Rename, EXDEV, "rename"}),
        ::testing::Bool(), ::testing::Bool(), ::testing::Bool()),
    [](const auto& info) {
        // Gives names such as write_gzip_over_a_file_large; plain, a new file and the small
        // document are the other choices.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_gzip" : "_plain") +
            (std::get<2>(info.param) ? "_over_a_file" : "_new_file") + (std::get<3>(info.param) ? "_large" : "");
    });

TEST_F(DocumentSaveTest, TextTooLargeToOpenAgainIsNotSavedPlainOrCompressed)
{
    // What the reader would refuse must not replace a file that opens.
    Open(Minimal());
    const fs::path target = m_Folder / "target.zev";
    // This one field is already a character longer than the reader's limit, so the whole text is
    // too large whatever else it holds.
    m_Doc.m_MetadataDescription.assign(kMaxDocumentText + 1, 'x');
    // A long run of one letter packs to very little, so the gzip round shows that the limit
    // applies to the text before it is compressed.
    for (const int gzip : {0, 1}) {
        // Written anew in each round, so a target damaged in the first round cannot hide in the
        // second.
        WriteBytes(target, "old");
        m_Doc.m_Settings.m_bSaveCompressed = gzip;
        m_Doc.SetModifiedFlag(1);
        EXPECT_EQ(m_Doc.OnSaveDocument(target), 0) << "gzip " << gzip;
        ASSERT_GE(m_Messages.shown.size(), 2u);
        // The reason comes first and the general failure last, in the same order as for a failed
        // write.
        EXPECT_THAT(m_Messages.shown[m_Messages.shown.size() - 2].text, ::testing::HasSubstr("larger than the 64 MB"));
        EXPECT_EQ(m_Messages.LastText(), "Could not create the file");
        EXPECT_EQ(ReadBytes(target), "old");
        EXPECT_EQ(FolderEntries(m_Folder), (std::set<std::string>{"source.zev", "target.zev", "~backup.zev"}));
        EXPECT_EQ(m_Doc.IsModified(), 1);
    }
}

TEST_F(DocumentSaveTest, ARecordThatCannotBeWrittenFailsTheSaveAndKeepsTheTarget)
{
    Open(Minimal());
    const fs::path target = m_Folder / "target.zev";
    WriteBytes(target, "old");
    // A binary entry whose item is not a binary item: the save must not drop
    // it.
    CObject item;
    // The entry points at a plain object on the stack, so it has to leave the document before this
    // test ends.
    auto* entry = new CLibBinary(&item);
    ASSERT_EQ(m_Doc.AddLibBinary(entry), 1);
    EXPECT_EQ(m_Doc.OnSaveDocument(target), 0);
    // This failure has a message of its own, since no file step went wrong: the record could not
    // be turned into text.
    EXPECT_THAT(m_Messages.LastText(), ::testing::HasSubstr("Changes cannot be saved. Please send bugreport.txt to"));
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(FolderEntries(m_Folder), (std::set<std::string>{"source.zev", "target.zev", "~backup.zev"}));
    // Taken out before it is deleted; the document belongs to the fixture and would otherwise keep
    // a pointer to a freed entry.
    m_Doc.RemoveLibBinary(entry);
    delete entry;
}

// A key frame longer than the reader takes is not written: what the save
// writes, the open reads.
TEST_F(DocumentSaveTest, AKeyFrameLongerThanTheReaderTakesIsNotSaved)
{
    Open(Header() + MovieRecord(1, 1) + PlainShapeDefinition() + KeyFrameWith(0) + "$end$\n");
    CVKeyFrame* frame = m_Doc.m_MainMovie->GetKeyFrame(0);
    ASSERT_NE(frame, nullptr);
    const fs::path target = m_Folder / "target.zev";
    // One past the limit is refused and the limit itself is accepted and read back, so writer and
    // reader have to agree on the exact number.
    frame->SetTweensRaw(kMaxTweenCount + 1);
    EXPECT_EQ(m_Doc.OnSaveDocument(target), 0);
    // There was no target before, and the refused save must not leave an empty or partial one.
    EXPECT_FALSE(fs::exists(target));
    frame->SetTweensRaw(kMaxTweenCount);
    ASSERT_EQ(m_Doc.OnSaveDocument(target), 1) << m_Messages.LastText();
    SavedDocument reopened;
    ASSERT_EQ(reopened.m_Doc.OnOpenDocument(target), 1) << m_Messages.LastText();
    EXPECT_EQ(reopened.m_Doc.m_MainMovie->GetKeyFrame(0)->GetTweens(), kMaxTweenCount);
}

TEST_F(DocumentSaveTest, ARecordWhoseDefinitionIsGoneIsLeftOutAndTheSaveGoesOn)
{
    // Sends the report into the test's folder, where it can be read back below.
    m_Doc.m_BugReportPath = m_Folder / "report.txt";
    Open(Header() + MovieRecord(1, 1) + PlainShapeDefinition() + KeyFrameWith(1) + DrawnShapeRecord(0, "") +
        "$end$\n");
    CZevMovie* movie = m_Doc.m_MainMovie;
    ASSERT_EQ(movie->GetKeyFrame(0)->GetShapeCount(), 1);
    // The definition leaves the timeline while a key frame still shows it.
    CShapeParent* lost = movie->m_ShapeParents.GetAt(0);
    // Takes the pointer out of the list without deleting the definition, which the record still
    // uses; it is kept in `lost` to be put back.
    movie->m_ShapeParents.RemoveAt(0);
    const fs::path target = m_Folder / "target.zev";
    // The save counts as done although a record was left out, so the return value alone does not
    // tell that the file is incomplete; the message, m_SaveProblem and the modified flag do.
    EXPECT_EQ(m_Doc.OnSaveDocument(target), 1);
    // With the definition back in the list, the next save can write the record and clears both
    // marks.
    movie->m_ShapeParents.Add(lost);
    EXPECT_THAT(m_Messages.LastText(), ::testing::StartsWith("There was a problem in saving the file"));
    // The file is not the document: it stays unsaved until a clean save.
    EXPECT_EQ(m_Doc.m_SaveProblem, 1);
    EXPECT_TRUE(m_Doc.IsModified());
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "whole.zev"), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.m_SaveProblem, 0);
    EXPECT_FALSE(m_Doc.IsModified());
    // The report names the shape, so the lost record can be traced.
    EXPECT_THAT(ReadBytes(m_Folder / "report.txt"),
        ::testing::HasSubstr(", bAllParent = TRUE, Index < 0\r\nname = Shape 1\r\n"));

    SavedDocument reopened;
    ASSERT_EQ(reopened.m_Doc.OnOpenDocument(target), 1) << m_Messages.LastText();
    // The definition was out of the list when the file was written, so the reopened movie has
    // none.
    EXPECT_EQ(reopened.m_Doc.m_MainMovie->GetShapeParentCount(), 0);
    // The record was read through and dropped: the key frame writes none.
    std::ostringstream again;
    ASSERT_EQ(reopened.m_Doc.WriteDocumentText(again), 1);
    EXPECT_THAT(again.str(), ::testing::EndsWith("$nsh$\r\n0\r\n$end$\r\n"));
}

TEST_F(DocumentSaveTest, SoundsKeepTheirKindAndTheirFrames)
{
    Open(SoundDocument());
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "sounds.zev"), 1) << m_Messages.LastText();
    SavedDocument again;
    ASSERT_EQ(again.m_Doc.OnOpenDocument(m_Folder / "sounds.zev"), 1) << m_Messages.LastText();
    const CZevMovie* movie = again.m_Doc.GetMovie();
    ASSERT_EQ(movie->GetSoundCount(), 3);
    // The kind is asked of the object itself, since each kind has its own tag in the file and a
    // wrong one would bring back another class.
    EXPECT_NE(dynamic_cast<const CWavSound*>(movie->GetSound(0)), nullptr);
    EXPECT_TRUE(movie->GetSound(1)->IsMP3());
    EXPECT_TRUE(movie->GetSound(2)->IsOgg());
    EXPECT_EQ(movie->GetSound(0)->m_strLinkage, "WavLink");
    const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(0);
    ASSERT_EQ(frame->GetSoundCount(), 3);
    // The same object and not an equal one: the frame points into the movie's list of sounds.
    EXPECT_EQ(frame->GetSoundAt(2), movie->GetSound(2));
    ASSERT_EQ(again.m_Doc.GetLibSoundCount(), 2);
    EXPECT_TRUE(again.m_Doc.GetLibrarySound(1)->IsMP3());
    EXPECT_EQ(again.m_Doc.GetLibrarySound(0)->m_strFile, "lib\\a.wav");
    // The library keeps no Ogg sound: there is no record to save it by.
    COggSound ogg("e.ogg");
    // Both objects are on the stack, which is fine because the library refuses the entry and does
    // not keep it.
    CLibSound entry(&ogg);
    EXPECT_EQ(again.m_Doc.AddLibSound(&entry), 0);

    // A bad flag and a frame naming a sound that is not there stop the read.
    m_Messages.shown.clear();
    // The flag "2" is neither 0 nor 1. The first message must name the tag and the class; a later
    // one may speak of the failed open in general.
    EXPECT_EQ(again.m_Doc.OpenDocumentText(Header() + MovieRecord(1, 0) + Sound("$s$", "w", "w.wav", "2") +
        "$end$\n"), 0);
    EXPECT_THAT(m_Messages.shown.at(0).text, ::testing::HasSubstr("bad value for $ex$ in CSwfSound"));
    // The movie holds no sound, so even index 0 points at nothing.
    EXPECT_EQ(again.m_Doc.OpenDocumentText(Header() + MovieRecord(1, 1) + KeyFrameWithSounds("a", {0}) +
        "$end$\n"), 0);
}

TEST_F(DocumentSaveTest, SoundPathsFollowTheDocumentToItsNewFolder)
{
    const fs::path a = NewFolder("save/A"), b = NewFolder("save/B");
    // The source is written into A by making that the test's folder before Open.
    m_Folder = a;
    Open(SoundDocument());
    ASSERT_EQ(m_Doc.OnSaveDocument(b / "moved.zev"), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.GetMovie()->GetSound(0)->m_strFile, "..\\A\\snd\\s.wav");
    // The library's sounds are kept apart from the movie's, so both lists are checked for the new
    // path.
    EXPECT_EQ(m_Doc.GetLibrarySound(0)->m_strFile, "..\\A\\lib\\a.wav");
    EXPECT_THAT(ReadBytes(b / "moved.zev"), ::testing::HasSubstr("$fi$\r\n..\\A\\snd\\s.wav\r\n"));
}

TEST_F(DocumentSaveTest, LibraryBitmapPathsFollowTheDocumentToo)
{
    const fs::path a = NewFolder("save/LA"), b = NewFolder("save/LB");
    m_Folder = a;
    Open(Header() + Lines({"$blb$", "$fi$", "lib\\p.png", "$n$", "p", "$lk$", "", "$cl$", "", "$bc$", "", "$ex$",
        "1"}) + MovieRecord(1, 1) + KeyFrame("a") + "$end$\n");
    ASSERT_EQ(m_Doc.OnSaveDocument(b / "moved.zev"), 1) << m_Messages.LastText();
    // The tag, the field name and the path are matched together, so the path has to stand in the
    // library bitmap's own record.
    EXPECT_THAT(ReadBytes(b / "moved.zev"), ::testing::HasSubstr("$blb$\r\n$fi$\r\n..\\LA\\lib\\p.png\r\n"));
}

TEST_F(DocumentSaveTest, AutoSaveOfAnUnmodifiedDocumentWritesNothing)
{
    Open(Minimal());
    // The second argument marks an auto-save. Nothing has changed, so it reports success without
    // making a file; the same call writes one once the flag is set.
    EXPECT_EQ(m_Doc.SaveDocumentFile(m_Folder / "auto.zev", 1), 1);
    EXPECT_FALSE(fs::exists(m_Folder / "auto.zev"));
    m_Doc.SetModifiedFlag(1);
    EXPECT_EQ(m_Doc.SaveDocumentFile(m_Folder / "auto.zev", 1), 1);
    EXPECT_TRUE(fs::exists(m_Folder / "auto.zev"));
}

// While bones are edited the timeline holds only the bones frame: a save
// then would write the document without its key frames.
TEST_F(DocumentSaveTest, NoSaveWritesTheBonesTimelineInPlaceOfTheKeyFrames)
{
    Open(Minimal());
    // Marked as changed, since an auto-save of an unchanged document would return before it came
    // to the bones.
    m_Doc.SetModifiedFlag(1);
    m_Doc.GetMovie()->BeginBonesEdit();
    EXPECT_EQ(m_Doc.OnSaveDocument(m_Folder / "bones.zev"), 0);
    EXPECT_EQ(m_Messages.LastText(), "Finish editing the bones before saving the document.");
    m_Messages.shown.clear();
    // Refused like the ordinary save, but without a message, because nobody asked for it.
    EXPECT_EQ(m_Doc.SaveDocumentFile(m_Folder / "auto.zev", 1), 0);
    EXPECT_TRUE(m_Messages.shown.empty());
    EXPECT_FALSE(fs::exists(m_Folder / "bones.zev"));
    EXPECT_FALSE(fs::exists(m_Folder / "auto.zev"));
    // Brings the key frames back, and the save that was refused now writes the one frame called
    // "first".
    m_Doc.GetMovie()->EndBonesEdit();
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "bones.zev"), 1) << m_Messages.LastText();
    EXPECT_THAT(ReadBytes(m_Folder / "bones.zev"), ::testing::HasSubstr("$nfr$\r\n1\r\n$kf$\r\n$n$\r\nfirst\r\n"));
}

TEST_F(DocumentSaveTest, AnOrdinarySaveDeletesOnlyItsOwnAutoSaveCopy)
{
    Open(Minimal(), "Show.zev");
    // The first name is the copy that belongs to Show.zev. The others resemble it in the prefix or
    // the spelling and have to stay.
    for (const char* name : {"AutoSave_Show.zev", "AutoSave_Other.zev", "AutoSave_x.txt", "Autosave.zev"})
        WriteBytes(m_Folder / name, "x");
    ASSERT_EQ(m_Doc.OnSaveDocument(m_Folder / "Show.zev"), 1);
    // The source.zev in this list comes from the fixture and plays no part here.
    EXPECT_EQ(FolderEntries(m_Folder), (std::set<std::string>{"Show.zev", "~backup.zev", "AutoSave_Other.zev",
                                           "AutoSave_x.txt", "Autosave.zev", "source.zev"}));
    // The backup is the version the save replaced.
    EXPECT_EQ(ReadBytes(m_Folder / "~backup.zev"), Minimal());
}

#ifdef PELLWICK_PROGRAM
ProgramRun RunShell(const std::string& script)
{
    // Needed for what the program cannot be given directly: pipes, signal traps and size limits.
    return RunProgram("/bin/sh", {"-c", script});
}

TEST(SaveCommand, SavesPlainAndGzipAndRefusesWhatItCannotWrite)
{
    const fs::path folder = NewFolder("cli");
    const std::string program = PELLWICK_PROGRAM;
    const fs::path example = fs::path(PELLWICK_SOURCE_DIR) / "examples" / "hello.zev";
    const fs::path plain = folder / "plain.zev", packed = folder / "packed.zev";
    // The program's exit code is asserted before the file is used, with its error output as the
    // explanation.
    ProgramRun run = RunProgram(program, {"save", example.string(), "-o", plain.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = RunProgram(program, {"save", plain.string(), "-o", packed.string(), "--gzip"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Gunzip(ReadBytes(packed)), ReadBytes(plain));
    // gzip itself agrees.
    if (RunShell("command -v gzip >/dev/null").exitCode == 0) {
        // Skipped without a failure where the shell finds no gzip.
        EXPECT_EQ(RunShell("gzip -t '" + packed.string() + "'").exitCode, 0);
        EXPECT_EQ(RunShell("zcat '" + packed.string() + "' | cmp - '" + plain.string() + "'").exitCode, 0);
    }

    // A file-size limit stops the write part way, whether the signal it
    // raises is ignored or left to kill: the old file stays whole, the
    // failure is told, and no temporary is left.
    const fs::path limited = folder / "limited.zev";
    // An ignored signal stays ignored through exec, so in the first round the write simply fails.
    // In the second the signal would by default kill the program, and an exit code of 1 shows that
    // it ended in its own way.
    for (const std::string signal : {"trap '' XFSZ; ", ""}) {
        // The old content is put back for each round, since this is what must survive.
        WriteBytes(limited, "old");
        // The limit is one block, which the plain save exceeds, so the write breaks off part way.
        // With exec the program takes the shell's place, and the exit code is its own.
        run = RunShell(signal + "ulimit -f 1; exec '" + program + "' save '" + plain.string() + "' -o '" +
            limited.string() + "'");
        EXPECT_EQ(run.exitCode, 1) << signal;
        EXPECT_THAT(run.err, ::testing::HasSubstr("Could not create the file"));
        EXPECT_EQ(ReadBytes(limited), "old");
        EXPECT_EQ(FolderEntries(folder),
            (std::set<std::string>{"plain.zev", "packed.zev", "limited.zev", "~backup.zev"}));
    }

    // A tag the reader does not know is passed over as every command passes
    // it over, and the save says it left it out.
    const fs::path unknown = folder / "unknown.zev";
    WriteBytes(unknown, Header() + Lines({"$newtag$", "1"}) + "$end$\n");
    run = RunProgram(program, {"save", unknown.string(), "-o", (folder / "out.zev").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The count in the message is 1, for the one unknown tag put in above, and the save still ends
    // with 0.
    EXPECT_THAT(run.err, ::testing::HasSubstr("is saved without the 1 unknown tag passed over"));
    EXPECT_EQ(ReadBytes(folder / "out.zev").find("$newtag$"), std::string::npos);
    // With no output file named, the command line itself is wrong, which has its own exit code, 2.
    EXPECT_EQ(RunProgram(program, {"save", example.string()}).exitCode, 2);
}

// A drawn triangle filled with the movie's one bitmap, and a sound: the
// movie writes its sounds before its bitmaps.
std::string BitmapFilledDocument()
{
    std::string movie = MovieRecord(1, 1);
    // The three replacements each cover seven characters. The two counts go from 0 to 1 to match
    // the records added below, and the shape's bitmap index goes from -1 to 0, the first bitmap of
    // the movie.
    movie.replace(movie.find("$nso$\n0"), 7, "$nso$\n1");
    movie.replace(movie.find("$nbi$\n0"), 7, "$nbi$\n1");
    std::string shape = DrawnShapeDefinition("$np$", {"$lv$", "$sv$", "$lv$"});
    shape.replace(shape.find("$bm$\n-1"), 7, "$bm$\n0");
    return Header() + movie + Sound("$s$", "Wav", "s.wav") +
        Lines({"$dvb$", "$fi$", "pic.png", "$n$", "pic", "$lk$", "", "$cl$", "", "$bc$", "", "$ex$", "1"}) + shape +
        KeyFrameWith(1) + DrawnShapeRecord(3, ThreeVertices()) + "$end$\n";
}

// A new folder with the document above as "source.zev" and its picture and
// sound beside it.
fs::path BitmapFilledFolder(const std::string& name)
{
    const fs::path folder = NewFolder(name);
    // The picture must be a real one, since one test draws it; the sound is just an empty file
    // under the expected name.
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/render/solid.png", folder / "pic.png");
    WriteBytes(folder / "s.wav", "");
    WriteBytes(folder / "source.zev", BitmapFilledDocument());
    return folder;
}

TEST(SaveCommand, ABitmapFilledShapeSavesAgainByteForByteAndStillDraws)
{
    const fs::path folder = BitmapFilledFolder("cli-bitmap-fill");
    const std::string program = PELLWICK_PROGRAM;
    ProgramRun run = RunProgram(program, {"save", (folder / "source.zev").string(), "-o", (folder / "first.zev").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = RunProgram(program, {"save", (folder / "first.zev").string(), "-o", (folder / "second.zev").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string first = ReadBytes(folder / "first.zev");
    EXPECT_EQ(ReadBytes(folder / "second.zev"), first);
    const size_t sound = first.find("$s$\r\n"), bitmap = first.find("$dvb$\r\n$fi$\r\npic.png\r\n");
    ASSERT_NE(bitmap, std::string::npos);
    // The sound's place needs no check of its own: if the tag were missing, find would give the
    // largest value and the comparison would fail.
    EXPECT_LT(sound, bitmap);
    // The shape must still name bitmap 0 in the text, not only have the picture in the file beside
    // it.
    EXPECT_NE(first.find("$np$\r\n$bm$\r\n0\r\n"), std::string::npos);
    // The fill survives the save: the saved document draws it.
    run = RunProgram(program, {"render", (folder / "second.zev").string(), "-o", (folder / "out.png").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(folder / "out.png"));
}

// A 40 by 30 triangle of `definition`, which fills with `picture`.
template <class Record>
Record* FilledTriangle(NSidedShape* definition, CShapeBitmap* picture)
{
    // The definition is changed in place: made visible and given the picture as its fill.
    definition->m_Visible = 1;
    definition->SetFillBitmap(picture);
    // The new record is not yet held by anything; the caller has to put it into a frame or a
    // holder.
    auto* record = new Record(definition, 0xFFFFFF, 0, 0, 1);
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, std::pair{40.0f, 0.0f}, std::pair{40.0f, 30.0f}})
        record->AddLineVertex(x, y, 0);
    return record;
}

// `records` of `frame` copied as a selection of `movie`; empty when the
// write fails.
std::string CopiedSelection(CZevDoc& doc, CZevMovie& movie, CVKeyFrame* frame,
    std::vector<const ShapeByFrame*> records)
{
    // The selection takes one frame and the chosen records of it, so other shapes in that frame
    // are not part of what is asked for.
    CSelectionDocument selection;
    selection.frames.push_back({frame, std::move(records)});
    std::ostringstream copied;
    return doc.WriteSelectionText(movie, selection, copied) == 1 ? copied.str() : std::string();
}

// A clip's shape that fills with a picture of the main movie's list (a
// definition copied between timelines): the save gives the clip a copy of
// its own instead of failing, and the fill comes back.
TEST(DocumentSave, AFillFromAnotherTimelinesPicturesSavesWithACopyOfItsOwn)
{
    const fs::path folder = BitmapFilledFolder("foreign-fill");
    platform::ScopedMessageRecorder messages;
    {
        // The first document lives in a scope of its own, so what is checked later can come only
        // from the file.
        SavedDocument saved;
        ASSERT_EQ(saved.m_Doc.OnOpenDocument(folder / "source.zev"), 1) << messages.LastText();
        CZevMovie& main = *saved.m_Doc.m_MainMovie;
        CShapeBitmap* picture = main.m_ShapeBitmaps.GetAt(0);
        auto* clip = new CShapeSprite("mc1");
        clip->m_Visible = 1;
        clip->InitMovie(saved.m_Doc);
        CZevMovie& inner = *clip->GetMovie();
        // The clip's timeline is given a key frame, because the shape needs one to stand in.
        inner.AddKeyFrame(CVKeyFrame::CreateEmpty());
        auto* definition = new NSidedShape("inner", 1);
        inner.AddShapeParent(definition);
        // The definition belongs to the clip's timeline while the picture belongs to the main
        // movie's list, so an index into the clip's own bitmaps cannot name it yet. This is the
        // case under test.
        auto* record = FilledTriangle<NSidedByFrame>(definition, picture);
        inner.GetKeyFrame(0)->AddShape(record);
        main.AddShapeParent(clip);
        auto* placed = new CSpriteByFrame;
        placed->SetShape(clip);
        // The clip is placed in the main movie's frame as well, so it is both defined and shown.
        main.GetKeyFrame(0)->AddShape(placed);
        // Copied as a selection of the clip's timeline, it writes whole.
        const std::string copied = CopiedSelection(saved.m_Doc, inner, inner.GetKeyFrame(0), {record});
        // An empty result would mean that the write failed; the picture's name in the text shows
        // that the fill went along.
        EXPECT_NE(copied.find("pic.png"), std::string::npos) << messages.LastText();
        // Saved whole, from the main movie's picture again.
        definition->SetFillBitmap(picture);
        // The fill was set back to the main movie's picture just before, so this save has to deal
        // with the foreign picture by itself and not profit from the copy above.
        ASSERT_EQ(saved.m_Doc.OnSaveDocument(folder / "saved.zev"), 1) << messages.LastText();
        EXPECT_EQ(messages.LastText().find("problem"), std::string::npos) << messages.LastText();
        // Still one after two writes, so the second one did not add another copy. The definition
        // now fills with that copy and no longer with the main movie's picture.
        EXPECT_EQ(inner.GetShapeBitmapCount(), 1);
        EXPECT_NE(definition->GetFillBitmap(), picture);
    }
    SavedDocument reopened;
    ASSERT_EQ(reopened.m_Doc.OnOpenDocument(folder / "saved.zev"), 1) << messages.LastText();
    const CShapeSprite* clip = nullptr;
    // The main movie also holds the drawn triangle of the source, so the clip is found by its
    // class and not by its place.
    for (int i = 0; i < reopened.m_Doc.m_MainMovie->GetShapeParentCount(); ++i)
        if (auto* found = dynamic_cast<CShapeSprite*>(reopened.m_Doc.m_MainMovie->m_ShapeParents.GetAt(i)))
            clip = found;
    ASSERT_NE(clip, nullptr);
    const CShapeParent* inner = clip->GetMovie()->m_ShapeParents.GetAt(0);
    ASSERT_NE(inner->GetFillBitmap(), nullptr);
    // Compared without the folder, since the check is about which picture it is and not about how
    // its path is kept.
    EXPECT_EQ(fs::path(inner->GetFillBitmap()->GetFileName()).filename(), "pic.png");
}

// A symbol copied alone takes the picture that its held drawing fills with:
// the copy is written, holds the picture and opens with the fill.
TEST(DocumentSave, ASymbolCopiedAloneTakesThePictureItsDrawingFillsWith)
{
    const fs::path folder = BitmapFilledFolder("symbol-drawing-fill");
    platform::ScopedMessageRecorder messages;
    std::string copy;
    {
        SavedDocument saved;
        ASSERT_EQ(saved.m_Doc.OnOpenDocument(folder / "source.zev"), 1) << messages.LastText();
        CZevMovie& main = *saved.m_Doc.m_MainMovie;
        // The picture hangs at the end of a chain: the placed record shows the symbol, the symbol
        // has a holder, the holder has the outline as its current shape, and the outline's
        // definition fills with the picture.
        auto* drawing = new CNonTextGlyphParent("state", 1);
        main.AddSymbolGlyphParent(drawing);
        auto* outline = FilledTriangle<CNonTextGlyph>(drawing, main.m_ShapeBitmaps.GetAt(0));
        auto* holder = new CGlyphHolder;
        main.AddGlyphHolder(holder);
        holder->SetCurrentShape(outline);
        auto* symbol = new CShapeNonText("n", holder);
        symbol->m_Visible = 1;
        main.AddShapeParent(symbol);
        auto* placed = new CNonTextByFrame;
        placed->SetShape(symbol);
        main.GetKeyFrame(0)->AddShape(placed);
        // The frame also shows the source's own triangle, which fills with the same picture, but
        // the symbol's record is the only one selected. The picture must therefore be found
        // through the symbol.
        copy = CopiedSelection(saved.m_Doc, main, main.GetKeyFrame(0), {placed});
        EXPECT_NE(copy, "") << messages.LastText();
    }
    EXPECT_NE(copy.find("$dvb$\r\n$fi$\r\n"), std::string::npos) << copy;
    SavedDocument other;
    ASSERT_EQ(other.m_Doc.OpenDocumentText(copy), 1) << messages.LastText() << copy;
    // The held drawing comes back filled with the picture.
    const CZevMovie& pasted = *other.m_Doc.m_MainMovie;
    const CShapeBitmap* fill = nullptr;
    // The list may have empty places, so each entry is tested before its fill is asked for.
    for (int i = 0; i < pasted.GetSymbolGlyphParentCount(); ++i)
        if (const CShapeParent* held = pasted.GetSymbolGlyphParent(i); held && held->GetFillBitmap())
            fill = held->GetFillBitmap();
    ASSERT_NE(fill, nullptr) << copy;
    EXPECT_EQ(fs::path(fill->GetFileName()).filename(), "pic.png");
}

TEST(SaveCommand, ComponentsAndWidgetsComeBackByteForByte)
{
    // Every component kind with its parts, clip parameters, a menu, a tree
    // and a toolbar of widgets, as the program saves them.
    const fs::path folder = NewFolder("cli-components");
    const std::string program = PELLWICK_PROGRAM;
    const fs::path source = folder / "components.zev";
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/components.zev", source);
    const fs::path saved = folder / "saved.zev";
    ProgramRun run = RunProgram(program, {"save", source.string(), "-o", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The stored file is already in the form that the program writes, so here a single save can be
    // compared with its source.
    EXPECT_EQ(ReadBytes(saved), ReadBytes(source));
    // The slide's picture and the play-list file are not beside this copy:
    // with nobody to ask, they are only marked, without a word.
    EXPECT_EQ(run.err, "");
    // Saved into another folder, the slide's and the playlist item's files
    // are found from there.
    fs::create_directories(folder / "sub");
    // One folder deeper than the source, so each relative path has to gain one step up.
    run = RunProgram(program, {"save", source.string(), "-o", (folder / "sub" / "moved.zev").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string moved = ReadBytes(folder / "sub" / "moved.zev");
    EXPECT_NE(moved.find("$im$\r\n..\\pics\\one.png\r\n"), std::string::npos);
    EXPECT_NE(moved.find("$fi$\r\n..\\media\\intro.mp4\r\n"), std::string::npos);
    // So are the HTML5 slider's images; a web address stays as it is.
    EXPECT_NE(moved.find("$file$\r\n..\\pics\\slide.jpg\r\n"), std::string::npos);
    // A web address does not depend on the folder of the document and must not be given a step up.
    EXPECT_NE(moved.find("$file$\r\nhttp://example.com/b.jpg\r\n"), std::string::npos);
}

TEST(SaveCommand, EveryComponentKindComesBackByteForByte)
{
    // The seventeen kinds, the window among the first of its definitions:
    // the ones after it keep their places.
    const fs::path folder = NewFolder("cli-every-component");
    const fs::path source = folder / "every.zev";
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/every-component.zev", source);
    const fs::path saved = folder / "saved.zev";
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"save", source.string(), "-o", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(saved), ReadBytes(source));
    const std::string text = ReadBytes(saved);
    // Equal bytes would also pass if the source lacked a kind, so the text is searched for two
    // tags for each of the seventeen, 34 in all. The line ends around a tag make it match a whole
    // line.
    for (const char* tag : {"$sbr$", "$pbn$", "$cbx$", "$lbx$", "$obx$", "$sdr$", "$spn$", "$ssh$", "$smp$", "$ssz$",
             "$srt$", "$sdc$", "$scp$", "$skb$", "$smu$", "$ste$", "$swn$", "$sbs$", "$pbs$", "$cbs$", "$lbs$",
             "$obs$", "$sls$", "$scs$", "$sss$", "$mps$", "$szs$", "$rts$", "$dcs$", "$cps$", "$kns$", "$mns$",
             "$trs$", "$wns$"})
        EXPECT_NE(text.find(std::string("\r\n") + tag + "\r\n"), std::string::npos) << tag;
}
#endif

}  // namespace

namespace {

TEST(SkeletonReading, BonesComeBackPlainAndStrayRecordsAreRefused)
{
    platform::ScopedMessageRecorder messages;
    {
        // Each part has a document of its own, closed before the next text is opened.
        SavedDocument saved;
        ASSERT_EQ(saved.m_Doc.OpenDocumentText(SkeletonDocument()), 1) << messages.LastText();
        const ShapeByFrame* owner = saved.m_Doc.GetKeyFrame(0)->GetShapeAt(0);
        const CSkeleton* skeleton = owner->GetSkeleton();
        ASSERT_NE(skeleton, nullptr);
        ASSERT_EQ(skeleton->GetBoneCount(), 1);
        const ShapeByFrame* bone = skeleton->GetBoneAt(0);
        // The bone's record gives no colours or lines, so these are the values that the reader
        // sets: white, no fill, and a black border of thickness 1.
        EXPECT_EQ(bone->m_BodyColor, 0xFFFFFFu);
        EXPECT_FALSE(bone->HasFill());
        EXPECT_EQ(bone->m_BorderThickness, 1);
        EXPECT_EQ(bone->m_BorderColor, 0u);
        EXPECT_EQ(bone->GetVertexCount(), 2);
        ASSERT_EQ(skeleton->GetJointCount(), 1);
        // The joint must share the bone's second point itself, so that moving one moves the other;
        // a point with equal coordinates would not do.
        EXPECT_EQ(skeleton->GetJointAt(0)->GetPointAt(0)->m_Vertex, bone->GetVertexAt(1));
    }
    // A bone whose definition is missing is dropped and the rest read: the
    // document saves with the bones it kept.
    {
        std::string lost = SkeletonDocument();
        const std::string joint = "$sj$\n$sbp$\n$sh$\n0\n$ve$\n1\n";
        // The joint goes because it names a bone by its index, and the first bone is about to be
        // dropped.
        lost.erase(lost.find(joint), joint.size());
        const auto replace = [&lost](const std::string& from, const std::string& to) {
            lost.replace(lost.find(from), from.size(), to);
        };
        // Two bones are announced and no joints, to match the text as it stands after the changes
        // here.
        replace("$nb$\n1\n$nj$\n1", "$nb$\n2\n$nj$\n0");
        // The first bone now names definition 5, which the document does not have.
        replace("$bs$\n$p$\n0", "$bs$\n$p$\n5");
        // A second bone with a definition that exists. It has one point where the first has two,
        // so the two can be told apart after the read.
        const std::string kept = Lines({"$bs$", "$p$", "0", "$x$", "1", "$y$", "2", "$nv$", "1", "$pl$", "$p$", "0",
            "$x$", "3", "$y$", "4"});
        lost.insert(lost.find("$end$"), kept);
        const fs::path target = fs::path(::testing::TempDir()) / "lost-bone.zev";
        SavedDocument saved;
        ASSERT_EQ(saved.m_Doc.OpenDocumentText(lost), 1) << messages.LastText();
        // The bone at place 0 has one point, so it is the second one, moved up into the place of
        // the one that was dropped.
        EXPECT_EQ(saved.m_Doc.GetKeyFrame(0)->GetShapeAt(0)->GetSkeleton()->GetBoneAt(0)->GetVertexCount(), 1);
        saved.m_Doc.m_Settings.m_bSaveCompressed = 0;
        ASSERT_TRUE(saved.m_Doc.OnSaveDocument(target)) << messages.LastText();
        // The count in the file is 1 and not the 2 that was read, so the saved document announces
        // what it really holds.
        EXPECT_NE(ReadBytes(target).find("$sk$\r\n$nb$\r\n1\r\n$nj$\r\n0\r\n$bs$"), std::string::npos);
    }
    std::string stray = SkeletonDocument();
    // Takes away the line that opens the skeleton, so its fields follow the shape's record with
    // nothing to belong to.
    stray.erase(stray.find("$sk$\n"), 5);
    // A joint point naming no bone: the bone index past the list.
    std::string noBone = SkeletonDocument();
    // There is one bone, so index 3 lies past the end of the list.
    noBone.replace(noBone.find("$sh$\n0"), 6, "$sh$\n3");
    // The four texts are a joint vertex past the end, a negative one, a joint naming no bone, and
    // the fields without their skeleton. Each must stop the read.
    for (const std::string& text : {SkeletonDocument("2"), SkeletonDocument("-1"), noBone, stray}) {
        SavedDocument saved;
        messages.shown.clear();
        EXPECT_EQ(saved.m_Doc.OpenDocumentText(text), 0);
        // A joint point that names nothing has no message of its own: the
        // reader's parse failure says where.
        for (const auto& shown : messages.shown)
            EXPECT_EQ(shown.text.find("bad value"), std::string::npos) << shown.text;
    }
}

}  // namespace
