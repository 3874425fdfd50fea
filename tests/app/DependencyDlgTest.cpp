// The movie's dependency list, opened by Ctrl+D's command on a saved and
// reopened document: which files are listed, under which type, object and
// frame, and which are not.
#include "AppTestSupport.h"

#include <filesystem>

#include "../support/SoundFiles.h"
#include "app/MainFrame.h"
#include "dependencies.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"

namespace {

using platform::DialogDriver;
using platform::HWND;
namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

// Works on files in the scratch folder: a document, its picture and three sounds are laid out
// before any test runs, and AddFilesAndSave then turns the document into one that refers to them.
class DependencyDlgTest : public AppTest {
protected:
    DependencyDlgTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
        fs::create_directories(folder_);
        fs::copy_file(data / "picture-fill.zev", document_);
        fs::copy_file(data / "picture-fill.png", folder_ / "picture-fill.png");
        for (const char* name : {"tune.wav", "beep.wav", "quiet.wav"})
            sound_files::Write(folder_ / name, sound_files::Wav(1, 11025, 16, sound_files::Bytes(400, 0x10)));
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        // EXPECT and not ASSERT, because the ASSERT macros return from the function and do not
        // compile in a constructor.
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
    }
    ~DependencyDlgTest() override
    {
        // This state is reached through a global function, not through the fixture, so a level set
        // by one test would otherwise still be there for the next.
        GetMainFrameState().m_SkillLevel = 0;
        app.SetMainFrame(nullptr);
    }

    // Library sounds: one exported for script, one that only a frame plays;
    // the frame plays a sound of its own too, and loads a movie and a text.
    void AddFilesAndSave()
    {
        // A document of its own, gone when this function returns. What the tests see later can
        // only have come through the saved file.
        CZevDoc built;
        ASSERT_TRUE(built.OnOpenDocument(document_));
        CZevMovie& movie = *built.GetMovie();
        auto library = [&](const char* file, const char* linkage) {
            auto* sound = new CWavSound((folder_ / file).string());
            sound->m_strName = file;
            sound->m_strLinkage = linkage;
            auto* entry = new CLibSound(sound);
            entry->OwnItem();
            built.AddLibSound(entry);
            return sound;
        };
        // tune.wav has a linkage name and is listed for it. quiet.wav has none and no frame here
        // plays it, so it must not appear in the list at all.
        library("tune.wav", "tune");
        library("quiet.wav", "");
        CVKeyFrame* frame = movie.GetKeyFrame(0);
        auto* beep = new CWavSound((folder_ / "beep.wav").string());
        // The movie and the frame are given the same sound object, not two copies.
        movie.AddSound(beep);
        frame->AddSound(beep);
        auto* load = new CLoadMovie;
        load->m_strUrl = "intro.swf";
        frame->AddAction(load);
        auto* text = new CLoadVariables;
        text->m_strUrl = "words.txt";
        frame->AddAction(text);
        ASSERT_TRUE(built.OnSaveDocument(document_));
    }

    // Copies the cells while the dialog is up, since the list is gone once the command returns.
    // The number of columns is asked for, not assumed, because it depends on the level.
    Rows OpenTheList(int* columns = nullptr)
    {
        Rows rows;
        DialogDriver driver;
        driver.ExpectDialog(IDD_DEPENDENCIES, [&](HWND dialog) {
            const HWND list = platform::GetDlgItem(dialog, IDC_DEPENDENCY_LIST);
            const int count = platform::ListViewGetColumnCount(list);
            if (columns)
                *columns = count;
            for (int i = 0; i < platform::ListViewGetItemCount(list); ++i) {
                rows.emplace_back();
                for (int c = 0; c < count; ++c)
                    rows.back().push_back(platform::ListViewGetItemText(list, i, c));
            }
            // Without this the dialog would stay open and RunCommand below would not return.
            platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
        });
        frame.RunCommand(33070);
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        return rows;
    }

    // Declared before document_, which is built from it; members are initialized in this order.
    fs::path folder_ = scratch.Path() / "doc";
    fs::path document_ = folder_ / "deps.zev";
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(DependencyDlgTest, ListsTheReopenedMoviesFilesByType)
{
    AddFilesAndSave();
    ASSERT_TRUE(frame.OpenDocumentFile(document_.string()));
    int columns = 0;
    const Rows rows = OpenTheList(&columns);
    EXPECT_EQ(columns, 4);
    // Sorted by type; the library sound that only a frame plays is listed
    // under that frame, not as a library item.
    const Rows expected = {
        {"image", "picture-fill.png", "S1", ""},
        {"load swf", "intro.swf", "", "Key frame 1"},
        {"load text", "words.txt", "", "Key frame 1"},
        {"sound", "tune.wav", "sound library", ""},
        {"sound", "beep.wav", "", "Key frame 1"},
    };
    // Compares the order as well as the contents, so a change in the sorting fails here too.
    EXPECT_EQ(rows, expected);
}

TEST_F(DependencyDlgTest, AnEmptyMovieHasAnEmptyTableAndThePagesLevelNoFrameColumn)
{
    // The new document the program starts with.
    EXPECT_TRUE(OpenTheList().empty());

    AddFilesAndSave();
    ASSERT_TRUE(frame.OpenDocumentFile(document_.string()));
    // Same file as in the test above, so the level alone accounts for the missing column.
    GetMainFrameState().m_SkillLevel = kStyleHtml5Pages;
    int columns = 0;
    const Rows rows = OpenTheList(&columns);
    EXPECT_EQ(columns, 3);
    // Stops the test before rows[1] is read if rows are missing. The five files are the same as
    // with four columns; only the frame cell is dropped from each.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"load swf", "intro.swf", ""}));
}

}  // namespace
