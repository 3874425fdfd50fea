/*
 * Checks how paths to pictures, sounds and preloader movies are resolved, asked for and stored as
 * documents are opened, saved and prepared for a web page. Each test works in a fresh folder tree,
 * where "doc" holds the document and "media" stands beside it as the place files have moved to.
 * Tests that open documents install a callback in place of the missing-file dialog; it records the
 * question and hands back a prepared answer. They then compare the questions asked with the path
 * left in the model or in the saved file. The document under test has to be the current document
 * host while it works, so tests with a document of their own swap it in and put the earlier host
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "format/swf/ExportSwf0.h"
#include "model/effect/HeldEffect.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"
#include "../support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

class MediaPathsTest : public ::testing::Test {
protected:
    // SetDocumentHost returns the host it replaces, which is kept so that the destructor can put
    // it back.
    MediaPathsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Root = platform::TempFolder() / "media-paths";
        // Files left by an earlier test or run would make a missing file look present, so the tree
        // is emptied before it is built.
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "doc" / "img");
        fs::create_directories(m_Root / "media");
        std::ofstream(m_Root / "media" / "a.png") << "png";
        // The stored form of a folder ends in a separator, which is why tests can append
        // "img\\x.jpg" to it directly.
        m_Doc.m_DocumentFolder = platform::StoredFolderOf(m_Root / "doc");
    }
    // The host is switched back here, before the members are destroyed, so it doesn't go on
    // pointing at m_Doc.
    ~MediaPathsTest() override { SetDocumentHost(m_Previous); }

    // One opening of a document whose preloader movie "intro.zev" is there
    // or gone, the missing-file question answered with `answer` (Cancel when
    // empty); `stored` is the preloader's movie afterwards, null for none.
    struct PreloaderCase {
        bool present;
        std::string answer;
        const char* stored;
        // How often the missing-file question must come up, which also rules out asking twice for
        // the same movie.
        size_t asked;
        // The last message shown to the user, or null when there must be none.
        const char* told;
    };
    // Opens the same document once per case, each time in a new CZevDoc and with intro.zev created
    // or removed first. The document is never saved here, so each case starts from the same stored
    // name.
    void OpenAsEachCaseSays(const fs::path& document, const std::vector<PreloaderCase>& cases)
    {
        for (const PreloaderCase& c : cases) {
            SCOPED_TRACE(c.answer);
            if (c.present)
                std::ofstream(m_Root / "doc" / "intro.zev") << "x";
            else
                fs::remove(m_Root / "doc" / "intro.zev");
            // A new recorder for each case keeps one case's message from being taken for the next
            // one's.
            platform::ScopedMessageRecorder messages;
            CZevDoc again;
            CDocumentHost* previous = SetDocumentHost(&again);
            again.m_Defaults.m_ObjectLibrary = 0;
            again.m_ComponentsLoaded = 1;
            std::vector<std::string> asked;
            // Returning false stands for Cancel. An empty answer therefore means a refusal, and
            // any other text is handed over as the chosen path.
            again.m_MissingFileDialog = [&](const std::string& message, const std::string&, std::string& chosen,
                                            CDocumentHost::MissingFileKind) {
                asked.push_back(message);
                chosen = c.answer;
                return !c.answer.empty();
            };
            EXPECT_EQ(again.OnOpenDocument(document), 1) << messages.LastText();
            const auto* preloader = dynamic_cast<const CHeldEffect*>(again.m_PreloaderEffect.get());
            const std::string* stored = preloader ? preloader->Record().Find("$pf$") : nullptr;
            // Three outcomes are kept apart: no preloader, a preloader whose record lacks $pf$,
            // and the stored name. An emptied name gives "" and so can't be confused with a
            // preloader that was dropped, which a null in the case stands for.
            EXPECT_EQ(!preloader ? "(no preloader)" : stored ? *stored : "(no $pf$)",
                      c.stored ? c.stored : "(no preloader)");
            // An ASSERT, because asked[0] is read next and must exist.
            ASSERT_EQ(asked.size(), c.asked);
            if (c.asked) {
                EXPECT_EQ(asked[0], "Can't find preloader movie file - " + (m_Root / "doc" / "intro.zev").string());
            }
            EXPECT_EQ(messages.shown.empty() ? std::string() : messages.LastText(), c.told ? c.told : "");
            // Has to come before the end of the loop body, where the document that is now the host
            // is destroyed.
            SetDocumentHost(previous);
        }
    }

    // Declared before m_Previous: members are initialised in this order, so the document is fully
    // built when the constructor makes it the host.
    CZevDoc m_Doc;
    fs::path m_Root;
    CDocumentHost* m_Previous;
};

TEST_F(MediaPathsTest, AMissingFileIsLookedUpByItsNameInTheAlternateFolder)
{
    const std::string media = platform::StoredFolderOf(m_Root / "media");
    // A marker value shows that a failed search leaves the output string alone, so callers can
    // keep their old path in it.
    std::string found = "unchanged";
    EXPECT_FALSE(m_Doc.FindInAlternateFolder("C:\\old\\pics\\a.png", found));
    EXPECT_EQ(found, "unchanged");

    // The alternate folder is tried with and without its final separator; both must lead to the
    // same file.
    for (const std::string& folder : {media, media.substr(0, media.size() - 1)}) {
        m_Doc.m_AlternateFolder = folder;
        // Only the last name of the path counts, whether the separators are backslashes, slashes
        // or absent.
        for (const char* path : {"C:\\old\\pics\\a.png", "/old/pics/a.png", "a.png"}) {
            found.clear();
            ASSERT_TRUE(m_Doc.FindInAlternateFolder(path, found)) << path << " in " << folder;
            EXPECT_EQ(found, "..\\media\\a.png") << path;
        }
        found = "unchanged";
        EXPECT_FALSE(m_Doc.FindInAlternateFolder("C:\\old\\pics\\b.png", found));
        // After the final backslash the name is empty. Joined to the alternate folder it would
        // give the folder itself, which exists, so this has to be refused.
        EXPECT_FALSE(m_Doc.FindInAlternateFolder("C:\\old\\pics\\", found));
        EXPECT_EQ(found, "unchanged");
    }
}

// A slide's picture: a web address is taken as it is, a file where the
// stored path leads stays, the alternate folder comes next, then the user's
// choice; a refusal or the same path back marks the slide missing and keeps
// its path.
TEST_F(MediaPathsTest, ASlidesPictureIsFoundOrAskedForBeforeAnExport)
{
    // b.png lies where its stored path leads, a.png only in the alternate folder, and c.png
    // nowhere, so that each step of the search is reached by one of the pictures.
    std::ofstream(m_Root / "doc" / "img" / "b.png") << "png";
    std::vector<std::string> asked;
    std::string answer;
    m_Doc.m_MissingFileDialog = [&](const std::string& message, const std::string&, std::string& chosen,
                                    CDocumentHost::MissingFileKind) {
        asked.push_back(message);
        chosen = answer;
        return !answer.empty();
    };
    // The upper-case HTTPS case shows that the scheme is matched without regard to case. In the
    // fifth case the chosen file is never created, yet the answer is accepted and stored just as
    // given.
    const struct {
        const char* stored;
        const char* answer;
        int found;
        const char* after;
        bool asks;
    } cases[] = {
        {"http://example.com/x.jpg", "", 1, "http://example.com/x.jpg", false},
        {"HTTPS://example.com/x.jpg", "", 1, "HTTPS://example.com/x.jpg", false},
        {"img\\b.png", "", 1, "img\\b.png", false},
        {"C:\\gone\\a.png", "", 1, "..\\media\\a.png", false},
        {"img\\c.png", "/somewhere/c.png", 1, "/somewhere/c.png", true},
        {"img\\c.png", "", 0, "img\\c.png", true},
    };
    m_Doc.m_AlternateFolder = platform::StoredFolderOf(m_Root / "media");
    for (const auto& c : cases) {
        CJssorSlideItem item(c.stored, 10, 10);
        asked.clear();
        answer = c.answer;
        EXPECT_EQ(item.CheckImageFile(m_Doc), c.found) << c.stored;
        EXPECT_EQ(item.m_sImageFile, c.after) << c.stored;
        // The missing mark must be the opposite of the result, so a slide that was found also ends
        // with the mark at 0.
        EXPECT_EQ(item.m_bMissing, c.found ? 0 : 1) << c.stored;
        ASSERT_EQ(asked.size(), c.asks ? 1u : 0u) << c.stored;
        if (c.asks) {
            EXPECT_EQ(asked[0], "Can't find image file  " + (m_Root / "doc" / "img" / "c.png").string())
                << "the path as the file system has it";
        }
    }
    // The path handed back unchanged is no answer.
    CJssorSlideItem item("img\\c.png", 10, 10);
    // The callback now returns true with the full path of the very file that wasn't found.
    // CheckImageFile has to compare the answer with what it looked for, or the slide would pass as
    // found.
    answer = m_Doc.ResolvePath(item.m_sImageFile);
    EXPECT_EQ(item.CheckImageFile(m_Doc), 0);
    EXPECT_EQ(item.m_bMissing, 1);
}

// Relative to the page's folder (the document's when none is set), "/"
// between names, safe in a quoted script string; a file the page's folder
// does not hold is named alone, never by a path that climbs out.
TEST_F(MediaPathsTest, PagePathsAreRelativeToThePageFolderAndStayInsideIt)
{
    const std::string doc = m_Doc.m_DocumentFolder;
    const std::string img = platform::StoredFolderOf(m_Root / "doc" / "img");
    // The site folder is a sibling of doc and is never created. Reaching the picture from it would
    // take a step up, so only the file name is left.
    const std::string site = platform::StoredFolderOf(m_Root / "site");
    // The page folder is the base: from img, "img\\sub\\x.jpg" becomes "sub/x.jpg". Dots are
    // worked out before the test for being inside, so "img\\..\\..\\media\\a.png" ends up outside
    // doc and gives "a.png". The "<" of "</script>" is written as \x3C because the plain text
    // would end the script block in the page.
    const struct {
        std::string page, path, web;
    } cases[] = {
        {"", "img\\x.jpg", "img/x.jpg"},
        {"", doc + "img\\x.jpg", "img/x.jpg"},
        {doc, "img\\x.jpg", "img/x.jpg"},
        {img, "img\\x.jpg", "x.jpg"},
        {img, "img\\sub\\x.jpg", "sub/x.jpg"},
        {site, "img\\x.jpg", "x.jpg"},
        {"", "it's.png", "it\\'s.png"},
        {"", "say \"hi\".png", "say \\\"hi\\\".png"},
        {"", "a</script>.png", "a\\x3C/script>.png"},
        {"", std::string("tab\there.png"), "tab\\x09here.png"},
        {"", "..\\media\\a.png", "a.png"},
        {"", "img\\..\\..\\media\\a.png", "a.png"},
        {"", "http://example.com/a.png", "http://example.com/a.png"},
    };
    for (const auto& c : cases) {
        m_Doc.m_PageFolder = c.page;
        std::string web;
        m_Doc.MakePageRelativePath(c.path, web);
        EXPECT_EQ(web, c.web) << c.path << " from " << c.page;
    }
    // The list of files to upload takes the same names, unescaped.
    m_Doc.m_PageFolder.clear();
    // The same name went through MakePageRelativePath above as "it\\'s.png"; here the quote must
    // stay bare, since an upload list needs the real file name.
    EXPECT_EQ(m_Doc.MakeWebRelativePath("it's.png"), "it's.png");
    // Working out page paths must not leave the document's own folder changed.
    EXPECT_EQ(m_Doc.m_DocumentFolder, doc);
}

// Starting the writer creates the temporary file. Its presence is asserted first, because
// otherwise its absence after the failure would prove nothing.
TEST_F(MediaPathsTest, AFailedMovieExportRemovesTheTemporarySwf)
{
    platform::ScopedMessageRecorder messages;
    ASSERT_EQ(m_Doc.GetSwfWriter().Begin(6), 1);
    ASSERT_TRUE(fs::exists(CExportSwf0::TempFilePath()));
    // The movie is given no document; the fixture has already made m_Doc, whose writer was
    // started, the current host.
    CZevMovie movie;
    movie.OnSwfExportFailed();
    EXPECT_FALSE(fs::exists(CExportSwf0::TempFilePath()));
    // Exactly one message: the failure must not be reported twice.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "SWF file was not created.");
}

// A movie-file preloader whose movie is not beside the document is told on
// opening and may be pointed to; only a .zev file is taken, and without one
// the name is emptied.
TEST_F(MediaPathsTest, AMissingPreloaderMovieIsToldAndMayBeChosenOnOpening)
{
    // The document is written once by the block below and then only opened. Its preloader names
    // intro.zev, which doesn't exist at that time, so saving does not depend on the movie being
    // there.
    const fs::path document = m_Root / "doc" / "movie.zev";
    {
        CZevDoc doc;
        CDocumentHost* previous = SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        ASSERT_EQ(doc.OnNewDocument(), 1);
        auto preloader = std::make_unique<CHeldEffect>(*FindHeldKind("$fup$"));
        // The name goes into the record before the effect is moved into the document, after which
        // this pointer is empty.
        preloader->Record().Assign("$pf$", "intro.zev");
        doc.SetPreloaderEffect(std::move(preloader));
        ASSERT_EQ(doc.OnSaveDocument(document), 1);
        SetDocumentHost(previous);
    }
    fs::create_directories(m_Root / "doc" / "pre");
    // The upper-case extension checks that .zev is recognised without regard to case.
    std::ofstream(m_Root / "doc" / "pre" / "other.ZEV") << "x";
    const std::string chosenZev = platform::StoredPathOf(m_Root / "doc" / "pre" / "other.ZEV");
    // The chosen file is given by its full path and stored relative to doc, as "pre\\other.ZEV".
    // After a refusal or a wrong kind of file the preloader stays with an empty name, unlike in
    // the old format, where it is dropped altogether. The picture a.png does exist, so it is its
    // extension that gets it turned down.
    OpenAsEachCaseSays(document, {
                                     {true, "", "intro.zev", 0, nullptr},
                                     {false, "", "", 1, nullptr},
                                     {false, chosenZev, "pre\\other.ZEV", 1, nullptr},
                                     {false, platform::StoredPathOf(m_Root / "media" / "a.png"), "", 1,
                                      "Preloader file is not a .zev file."},
                                 });
}

// A file of the old format keeps its movie-file preloader in the header;
// when the movie is gone the user is asked for it as for a newer file, and
// without a .zev file the document has no preloader.
TEST_F(MediaPathsTest, AMissingPreloaderMovieOfAnOldFileIsAskedForOnOpening)
{
    const fs::path document = m_Root / "doc" / "old.zev";
    // Written out by hand as a version 40 file, with the preloader's $pf$ among the header values
    // instead of in a record of its own.
    std::ofstream(document, std::ios::binary)
        << "$v$\n40\n$mw$\n640\n$mh$\n480\n$fr$\n12\n$bgc$\n255\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n$q$\n90\n$sq$\n90\n"
           "$sb$\n4\n$dt$\n5\n$ldp$\n70\n$sty$\n1\n$pf$\nintro.zev\n$lds$\nWait\n$ldc$\n0\n$ldz$\n10\n$lcs$\n0\n"
           "$ltf$\nArial\n$ltw$\n500\n$lti$\n0\n$pb$\n0\n$end$\n";
    fs::create_directories(m_Root / "doc" / "pre");
    std::ofstream(m_Root / "doc" / "pre" / "other.zev") << "x";
    // Here null stands for a document without any preloader, while the question and the message
    // are the same as for a newer file.
    OpenAsEachCaseSays(document, {
                                     {true, "", "intro.zev", 0, nullptr},
                                     {false, "", nullptr, 1, nullptr},
                                     {false, platform::StoredPathOf(m_Root / "doc" / "pre" / "other.zev"),
                                      "pre\\other.zev", 1, nullptr},
                                     {false, platform::StoredPathOf(m_Root / "media" / "a.png"), nullptr, 1,
                                      "Preloader file is not a .zev file."},
                                 });
}

// A preloader movie picked by its full path inside the document's folder is
// stored relative to it, on a save into the same folder too, whether the
// preloader was read from the file or set up by its settings.
TEST_F(MediaPathsTest, APreloaderMovieInTheFolderIsStoredRelativeOnEverySave)
{
    const fs::path document = m_Root / "doc" / "movie.zev";
    fs::create_directories(m_Root / "doc" / "pre");
    std::ofstream(m_Root / "doc" / "pre" / "intro.zev") << "x";
    const std::string full = platform::StoredPathOf(m_Root / "doc" / "pre" / "intro.zev");
    // Returns the line that follows the first $pf$ tag. The file is read in binary, so the CR at
    // the end of a line is cut off first; otherwise the tag would never match.
    const auto storedName = [](const fs::path& saved) {
        std::ifstream in(saved, std::ios::binary);
        std::string line, previous;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (previous == "$pf$")
                return line;
            previous = line;
        }
        return std::string("(none)");
    };
    m_Doc.m_Defaults.m_ObjectLibrary = 0;
    m_Doc.m_ComponentsLoaded = 1;
    ASSERT_EQ(m_Doc.OnNewDocument(), 1);
    auto preloader = std::make_unique<CHeldEffect>(*FindHeldKind("$fup$"));
    preloader->Record().Assign("$pf$", "pre\\intro.zev");
    // The reference stays good after the move below, since moving a unique_ptr hands over the
    // object without relocating it. It lets the test change the record inside the document later.
    CHeldEffect& held = *preloader;
    m_Doc.SetPreloaderEffect(std::move(preloader));
    ASSERT_EQ(m_Doc.OnSaveDocument(document), 1);
    // The first save has already given the document this folder. The second one therefore changes
    // no folder, and the full path must still be made relative.
    held.Record().Assign("$pf$", full);
    ASSERT_EQ(m_Doc.OnSaveDocument(document), 1);
    EXPECT_EQ(storedName(document), "pre\\intro.zev");
#ifdef PELLWICK_PROGRAM
    const fs::path again = m_Root / "doc" / "again.zev";
    // The same rule through the command-line program: the full path arrives as a preloader
    // setting, and the output goes into the folder of the input.
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"save", document.string(), "-o", again.string(),
                                                         "--preloader", "Pellwick .zev file=" + full});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(storedName(again), "pre\\intro.zev");
#endif
}

// A document never saved holds its slides' pictures by full path; its first
// save stores those inside the folder saved into relative to it.
TEST_F(MediaPathsTest, TheFirstSaveStoresSlidePicturesRelativeToTheFolder)
{
    std::ofstream(m_Root / "doc" / "img" / "b.png") << "png";
    m_Doc.m_Defaults.m_ObjectLibrary = 0;
    m_Doc.m_ComponentsLoaded = 1;
    ASSERT_EQ(m_Doc.OnNewDocument(), 1);
    // Confirms the starting point: with no document folder yet, there is nothing the picture's
    // path could be relative to.
    ASSERT_EQ(m_Doc.GetDocFolder(), "");
    auto* show = new CShapeSlideShow("show");
    auto slide = std::make_unique<CSlidePage>();
    // The full path is set before the first save, so only that save can turn it into "img\\b.png".
    slide->SetImageFile(platform::StoredPathOf(m_Root / "doc" / "img" / "b.png"));
    show->AddSlidePage(std::move(slide));
    m_Doc.GetMovie()->AddShapeParent(show);
    const fs::path document = m_Root / "doc" / "show.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(document), 1);
    std::ifstream in(document, std::ios::binary);
    // The text starts as "(none)", so a file without any $im$ tag fails the comparison with a
    // readable value. The loop runs to the end and would keep the last picture, but the show has a
    // single slide.
    std::string line, previous, stored = "(none)";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (previous == "$im$")
            stored = line;
        previous = line;
    }
    EXPECT_EQ(stored, "img\\b.png");
}

// Opening a document whose frame sound is gone asks for it once: a file
// found keeps the key frame's sound, a refusal takes it off the key frame.
TEST_F(MediaPathsTest, AFrameSoundThatIsGoneIsAskedForWhenTheDocumentOpens)
{
    const fs::path moved = m_Root / "media" / "beep.wav";
    std::ofstream(moved) << "RIFF";
    const fs::path document = m_Root / "doc" / "sounds.zev";
    // The "gone" folder is never created, so the path stored in the document can't resolve.
    const std::string gone = (m_Root / "gone" / "beep.wav").string();
    {
        std::ofstream out(document);
        // This list stops right after $fi$, because the next line written is that tag's value, the
        // path of the missing sound. A line added or dropped here would shift the pairs of tag and
        // value.
        for (const char* line : {"$v$", "113", "$mw$", "320", "$mh$", "240", "$fr$", "12", "$bgc$", "16777215", "$jpeg$", "",
                                 "$xi$", "0", "$yi$", "0", "$q$", "80", "$sq$", "70", "$sb$", "5", "$dt$", "8", "$fnm$",
                                 "$si$", "1", "$nr$", "1", "$des$", "", "$lnk$", "", "$cl$", "", "$bc$", "", "$ex$", "1",
                                 "$nso$", "1", "$nbi$", "0", "$ncp$", "0", "$nfo$", "0", "$ngp$", "0", "$nho$", "0",
                                 "$nbp$", "0", "$nsp$", "0", "$nfr$", "1", "$s$", "$n$", "beep.wav", "$fi$"})
            out << line << "\n";
        out << gone << "\n";
        for (const char* line : {"$lk$", "", "$cl$", "", "$bc$", "", "$ex$", "1", "$auc$", "0", "$kf$", "$n$", "",
                                 "$g$", "-1", "$t$", "-1", "$tu$", "0", "$sl$", "0", "$ss$", "0", "$nsh$", "0", "$fs$",
                                 "0", "$end$"})
            out << line << "\n";
    }
    std::vector<std::string> asked;
    // Both rounds open the same file, which is never saved in between, so the second one meets the
    // missing path again.
    for (const std::string& answer : {std::string(), moved.string()}) {
        SCOPED_TRACE(answer);
        asked.clear();
        CZevDoc doc;
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_MissingFileDialog = [&](const std::string& message, const std::string&, std::string& chosen,
                                      CDocumentHost::MissingFileKind) {
            asked.push_back(message);
            chosen = answer;
            return !answer.empty();
        };
        platform::ScopedMessageRecorder messages;
        ASSERT_EQ(doc.OnOpenDocument(document), 1) << messages.LastText();
        // Comparing the whole vector checks the wording and also that the question came up just
        // once.
        ASSERT_EQ(asked, std::vector<std::string>{"Can't find sound file  " + gone});
        const CVKeyFrame* key = doc.CurrentMovie().GetKeyFrame(0);
        ASSERT_NE(key, nullptr);
        if (answer.empty()) {
            EXPECT_EQ(key->GetSoundCount(), 0) << "skipped: the key frame plays nothing";
        } else {
            ASSERT_EQ(key->GetSoundCount(), 1);
            // The chosen file lies outside the document folder, and on opening its full path is
            // kept as answered.
            EXPECT_EQ(key->GetSoundAt(0)->GetFileName(), answer);
        }
        // The fixture's document becomes the host again before doc goes out of scope.
        SetDocumentHost(&m_Doc);
    }
}

// Opening a slide show in the window: a slide whose picture is gone is asked
// for; a refusal takes the slide out of the slider, a web address is never
// looked for, and a slide whose picture is there stays without a question.
TEST_F(MediaPathsTest, ASlideWhosePictureIsGoneLeavesTheSliderWhenTheDocumentOpens)
{
    const fs::path document = m_Root / "doc" / "slides.zev";
    // Copied into the test's own tree, so the relative paths inside resolve against m_Root and the
    // source data stays untouched.
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/components.zev", document, fs::copy_options::overwrite_existing);
    fs::create_directories(m_Root / "doc" / "pics");
    std::ofstream(m_Root / "doc" / "pics" / "one.png") << "png";
    fs::create_directories(m_Root / "doc" / "media");
    std::ofstream(m_Root / "doc" / "media" / "intro.mp4") << "mp4";
    const fs::path slide = m_Root / "doc" / "pics" / "slide.jpg";
    const std::string moved = (m_Root / "media" / "a.png").string();
    // The files are the slider's pictures in order. The web address stays in each case without
    // adding to the count, and a found picture takes the place of the old one instead of moving to
    // the end.
    const struct {
        bool present;
        std::string answer;
        std::vector<std::string> files;
        size_t asked;
    } cases[] = {
        {true, "", {"pics\\slide.jpg", "http://example.com/b.jpg"}, 0},
        {false, "", {"http://example.com/b.jpg"}, 1},
        {false, moved, {moved, "http://example.com/b.jpg"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        if (c.present)
            std::ofstream(slide) << "jpg";
        else
            fs::remove(slide);
        CZevDoc doc;
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        std::vector<std::string> asked;
        doc.m_MissingFileDialog = [&](const std::string& message, const std::string&, std::string& chosen,
                                      CDocumentHost::MissingFileKind) {
            asked.push_back(message);
            chosen = c.answer;
            return !c.answer.empty();
        };
        platform::ScopedMessageRecorder messages;
        ASSERT_EQ(doc.OnOpenDocument(document), 1) << messages.LastText();
        ASSERT_NE(doc.m_JssorSlider, nullptr);
        std::vector<std::string> files;
        for (const auto& item : doc.m_JssorSlider->m_Items)
            files.push_back(item->m_sImageFile);
        EXPECT_EQ(files, c.files);
        // When nothing was asked, the failure text must not touch asked[0]; otherwise it shows the
        // unexpected question.
        ASSERT_EQ(asked.size(), c.asked) << (asked.empty() ? "" : asked[0]);
        if (c.asked) {
            EXPECT_EQ(asked[0], "Can't find image file  " + slide.string());
        }
        SetDocumentHost(&m_Doc);
    }
}

}  // namespace

// Opening in the window a shape filled with a picture that is gone: skipped,
// the shape lets go of the picture; found elsewhere, it keeps it.
TEST_F(MediaPathsTest, ASkippedFillPictureLeavesItsShapeWhenTheDocumentOpens)
{
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    const fs::path document = m_Root / "doc" / "fill.zev";
    fs::copy_file(data / "picture-fill.zev", document, fs::copy_options::overwrite_existing);
    const fs::path moved = m_Root / "media" / "picture-fill.png";
    // A real picture is copied this time, and only into media. The found case checks m_LoadFailed,
    // so a stub holding a few letters would not do.
    fs::copy_file(data / "picture-fill.png", moved, fs::copy_options::overwrite_existing);
    for (const std::string& answer : {std::string(), moved.string()}) {
        SCOPED_TRACE(answer);
        CZevDoc doc;
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        int asked = 0;
        doc.m_MissingFileDialog = [&](const std::string&, const std::string&, std::string& chosen,
                                      CDocumentHost::MissingFileKind) {
            ++asked;
            chosen = answer;
            return !answer.empty();
        };
        platform::ScopedMessageRecorder messages;
        ASSERT_EQ(doc.OnOpenDocument(document), 1) << messages.LastText();
        EXPECT_EQ(asked, 1);
        const CZevMovie& movie = doc.CurrentMovie();
        // The shape itself has to remain in both rounds; a refusal takes away only its fill
        // picture.
        ASSERT_EQ(movie.GetShapeParentCount(), 1);
        const CShapeBitmap* fill = movie.GetShapeParent(0)->GetFillBitmap();
        if (answer.empty()) {
            EXPECT_EQ(fill, nullptr) << "skipped: drawn in its colour, saved without the picture";
        } else {
            ASSERT_NE(fill, nullptr);
            // A pointer alone would not be enough: the picture must also have been loaded from its
            // new place.
            EXPECT_EQ(fill->m_LoadFailed, 0);
        }
        SetDocumentHost(&m_Doc);
    }
}
