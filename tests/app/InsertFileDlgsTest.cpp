// The insert movie, animated clip art and text effects template dialogs as
// the main window opens them: a chosen document is staged, played in the
// dialog's browser, spread over the chosen key frames and merged on Add;
// the merged frames survive a save and draw differently frame by frame.
#include "AppTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "app/dialogs/InsertFileDlgs.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "editing/tools/ToolPalette.h"
#include "insertfile.h"
#include "resource.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "render/surface/DibSurface.h"

namespace fs = std::filesystem;

namespace {

using platform::DialogDriver;
using platform::HWND;

// Runs during static initialisation, before main, so the variable is in place before fontconfig
// can read its configuration. The last argument, 1, replaces a value already in the environment.
// The result is kept because a failure here can't be reported yet; the text effect test asserts
// it.
const bool kFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

const fs::path kResources = fs::path(PELLWICK_SOURCE_DIR) / "resources";

// The handle must belong to a live dialog of class D, because the result is dereferenced straight
// away. A script may keep the reference only while its dialog is open.
template <class D>
D& DialogOf(HWND hwnd)
{
    return *dynamic_cast<D*>(ui::CWnd::FromHandlePermanent(hwnd));
}

// Picks a list row as a click would and tells the dialog.
void ChooseRow(HWND dialog, int id, const std::string& text, bool combo)
{
    // Combo boxes and list boxes use different message numbers for the same steps, so the flag
    // must match the kind of control behind the id.
    HWND list = platform::GetDlgItem(dialog, id);
    const int count = static_cast<int>(platform::SendMessage(list, combo ? platform::CB_GETCOUNT : platform::LB_GETCOUNT));
    int row = -1;
    // The loop ends at the first match, so of two rows with equal text the upper one is picked.
    for (int i = 0; i < count && row < 0; ++i) {
        // The combo message fills a std::string through its address here, not a character buffer.
        // List box rows are read through GetListItems instead.
        std::string item;
        if (combo)
            platform::SendMessage(list, platform::CB_GETLBTEXT, static_cast<platform::WPARAM>(i),
                                  reinterpret_cast<platform::LPARAM>(&item));
        else
            item = platform::GetListItems(list)[static_cast<size_t>(i)];
        if (item == text)
            row = i;
    }
    // A fatal assertion leaves this helper but not the script that called it: nothing is selected
    // or sent, and the script goes on with its next line.
    ASSERT_GE(row, 0) << text;
    platform::SendMessage(list, combo ? platform::CB_SETCURSEL : platform::LB_SETCURSEL, static_cast<platform::WPARAM>(row));
    const unsigned code = combo ? platform::CBN_SELCHANGE : platform::LBN_SELCHANGE;
    // The control id goes in the low word and the notification code in the high word, with the
    // list's handle as the other argument. Sending it by hand is what tells the dialog about the
    // row set above.
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::MAKEWPARAM(static_cast<unsigned>(id), code),
                          reinterpret_cast<platform::LPARAM>(list));
}

// The high word stays 0, the code of a button click. The message goes straight to the dialog and
// not through the button, so whether the button is enabled or visible plays no part.
void Press(HWND dialog, int id) { platform::SendMessage(dialog, platform::WM_COMMAND, static_cast<platform::WPARAM>(id), 0); }

// Holds a main window with a loaded document, a clock that moves when a test advances it, and a
// driver that plays scripts into dialogs. Scripts are queued before the command is sent, since the
// dialogs open and close inside that SendMessage call; the checks after it see the finished
// result.
class InsertFileDlgsTest : public AppTest {
protected:
    InsertFileDlgsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        // The play folder lies in the scratch directory and is created before a dialog can need
        // it. The text effect test finds its preview page, ~test.html, by file name.
        SetText("PlayFolder", (scratch.Path() / "play").c_str());
        fs::create_directories(scratch.Path() / "play");
        OpenStepsInMainFrame(doc, frame);
        // These are the folders the three dialogs list. Clip art and Insert Movie share one, so a
        // file such as Bouncing Heart.zev can be chosen in either.
        app.Settings().TextEffectsPath = Stored(kResources / "Text Effects");
        app.Settings().AnimatedArtPath = Stored(kResources / "Animated Clip Art");
        app.Settings().InsertMoviePath = Stored(kResources / "Animated Clip Art");
    }
    // The body runs before the members are destroyed, so the application lets go of the frame
    // while it still exists.
    ~InsertFileDlgsTest() override { app.SetMainFrame(nullptr); }
    CZevMovie& Movie() { return *doc.GetCurrentMovie(); }

    // Timers wait for the test: the previews are the ones it asks for.
    platform::VirtualClock clock;
    // Members are destroyed in reverse order: the driver, then the frame, then the document it
    // shows, and the clock last. Keep the frame declared after the document.
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

// One command opens two dialogs in turn, the note and then the picker, so two expectations are
// queued in that order.
TEST_F(InsertFileDlgsTest, TextEffectTakesTheUsersTextPlaysAndIsInsertedOverItsKeyFrames)
{
    // The pictures compared at the end contain text, so the test stops if the font configuration
    // could not be set.
    ASSERT_TRUE(kFontsPinned);
    frame.GoToFrame(0);
    const int keyFrames = Movie().GetKeyFrameCount();
    ASSERT_EQ(app.m_bHideTextEffectsInfo, 0);
    driver.ExpectDialog(IDD_INFO_ASK_AGAIN, [](HWND d) {
        EXPECT_EQ(platform::GetWindowText(d), "Text Effects Library Outdated");
        // The box is ticked and the note then left with Cancel. The tick must still be stored and
        // the picker must still open, as the second dialog and the later check of the setting
        // show.
        platform::ClickButton(platform::GetDlgItem(d, IDC_DONT_SHOW_AGAIN));
        Press(d, platform::IDCANCEL);
    });
    // The scripts in the vector run one after another on the same dialog, with its own work done
    // in between. That is how the second script finds the preview the first one asked for.
    driver.ExpectDialog(IDD_TEXT_EFFECTS_TEMPLATE, std::vector<DialogDriver::Script>{
        [](HWND d) {
            auto& dialog = DialogOf<CTemplateDlg>(d);
            EXPECT_FALSE(dialog.m_bExpanded) << "opens collapsed";
            EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(d, IDC_INSERT_FILES), platform::LB_GETCOUNT), 4);
            // The text goes in before the row is chosen, so a single preview already carries it;
            // the next script counts exactly one.
            platform::SetWindowText(platform::GetDlgItem(d, IDC_INSERT_TEXT), "Hello");
            ChooseRow(d, IDC_INSERT_FILES, "Slide In", false);
        },
        [keyFrames](HWND d) {
            auto& dialog = DialogOf<CTemplateDlg>(d);
            EXPECT_EQ(dialog.m_strText, "Hello");
            EXPECT_EQ(dialog.m_nPreviews, 1) << "the preview played";
            EXPECT_EQ(fs::path(dialog.m_strPage).filename(), "~test.html");
            // Four key frames from key frame 1: End at shows key frame 4.
            EXPECT_EQ(dialog.m_nInsertedFrames, 4);
            // Frames are counted from 0: four frames from index 0 end at 0 + 4 - 1 = 3, shown as
            // key frame 4. The selected row in the next check is 2, so list rows and frame indices
            // must not be mixed.
            EXPECT_EQ(dialog.m_nEndFrame, 3);
            EXPECT_EQ(dialog.m_nEndSel, 2);
            // A swatch per colour of the template, enabled only while in use.
            int used = 0;
            for (int i = 0; i < CInsertFileDlg::kPaletteSize; ++i) {
                // The used flags are added up, and the sum must reach at least 1, so a palette
                // with no colour in use fails even if its swatches are all disabled correctly.
                used += dialog.m_Palette[i].used;
                EXPECT_EQ(platform::IsWindowEnabled(platform::GetDlgItem(d, CInsertFileDlg::kSwatchIds[i])),
                          dialog.m_Palette[i].used != 0)
                    << i;
            }
            EXPECT_GE(used, 1);
            // The start list: every key frame and 20 added ones.
            EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(d, IDC_INSERT_START), platform::CB_GETCOUNT),
                      keyFrames + 20);
            // Add before the edit timer has rebuilt the preview: what is
            // inserted is the text the box shows.
            platform::SetWindowText(platform::GetDlgItem(d, IDC_INSERT_TEXT), "Hello there");
            // The virtual clock has not been advanced since the text changed, so the edit timer
            // can't have fired. Add itself has to bring in the new text.
            Press(d, IDC_INSERT_ADD);
        }});
    frame.SendMessage(platform::WM_COMMAND, 32951, 0);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(Movie().GetOutputFrameCount(), 0) << "the staged frames go after the merge";
    // The libraries button repeats the command from now on.
    tools::CToolPalette* palette = frame.GetToolPalette();
    ASSERT_NE(palette, nullptr);
    for (const tools::PaletteButton& button : palette->Buttons()) {
        if (button.name == "libraries") {
            EXPECT_EQ(button.command, 32951);
        }
    }
    // Told not to, the note stays away: the picker opens at once.
    EXPECT_EQ(app.m_bHideTextEffectsInfo, 1);
    driver.ExpectDialog(IDD_TEXT_EFFECTS_TEMPLATE, [](HWND d) { Press(d, platform::IDCANCEL); });
    frame.SendMessage(platform::WM_COMMAND, 32951, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // Guards the loops below, which index key frames 0 to 3 of the reopened movie.
    ASSERT_GE(Movie().GetKeyFrameCount(), 4);

    const fs::path saved = scratch.Path() / "with-effect.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1) << messages.LastText();
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string())) << messages.LastText();
    // Fetched after the load, since the file is read back into the same document; a movie
    // reference taken earlier must not be used here.
    CZevMovie& reopened = *doc.GetMovie();
    int hello = 0;
    for (int k = 0; k < 4; ++k)
        for (const ShapeByFrame* record : reopened.GetKeyFrame(k)->CurrentShapes())
            if (const auto* text = dynamic_cast<const CShapeText*>(record->GetShape());
                text && text->GetText() == "Hello there")
                ++hello;
    EXPECT_EQ(hello, 4) << "the user's last text in each of the four key frames";
    // The text slides: three key frames draw three different pictures.
    std::vector<std::unique_ptr<CDibSurface>> pictures;
    for (int k = 0; k < 3; ++k)
        pictures.push_back(CViewFrame::DrawKeyFrame(doc, k, 300, 200));
    // The length comes from the first picture alone, so both must have the same size. Here each is
    // 300 by 200, which makes 60000 elements to compare.
    const auto same = [](const CDibSurface& a, const CDibSurface& b) {
        return std::equal(a.GetBits(), a.GetBits() + a.GetWidth() * a.GetHeight(), b.GetBits());
    };
    for (const auto& picture : pictures)
        ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(same(*pictures[0], *pictures[1]));
    EXPECT_FALSE(same(*pictures[1], *pictures[2]));
}

TEST_F(InsertFileDlgsTest, AnEndPastTheMovieSpreadsTheInsertedFrames)
{
    while (Movie().GetKeyFrameCount() < 8)
        Movie().AppendNewKeyFrame();
    ASSERT_EQ(Movie().GetKeyFrameCount(), 8);
    frame.GoToFrame(2);
    // Three scripts with two previews between them: choosing the file builds the first, choosing
    // another end builds the second.
    driver.ExpectDialog(IDD_INSERT_MOVIE, std::vector<DialogDriver::Script>{
        [](HWND d) {
            EXPECT_TRUE(platform::IsWindowVisible(platform::GetDlgItem(d, IDC_INSERT_FOLDER)));
            const auto& tips = DialogOf<CInsertZevFileDlg>(d).ToolTips();
            EXPECT_EQ(tips.GetText(platform::GetDlgItem(d, IDC_INSERT_VIEW_START)),
                      "View Starting Frame in Underlying Movie");
            EXPECT_EQ(tips.GetText(platform::GetDlgItem(d, IDC_INSERT_VIEW_END)), "View Ending Frame in Underlying Movie");
            ChooseRow(d, IDC_INSERT_FILES, "Bouncing Heart.zev", false);
        },
        [](HWND d) {
            auto& dialog = DialogOf<CInsertZevFileDlg>(d);
            // Five frames at key frame 3 end at key frame 7.
            EXPECT_EQ(dialog.m_nInsertedFrames, 5);
            // From index 2, five frames end at 2 + 5 - 1 = 6, which the list names Key Frame 7.
            EXPECT_EQ(dialog.m_nEndFrame, 6);
            HWND end = platform::GetDlgItem(d, IDC_INSERT_END);
            std::string text;
            platform::SendMessage(end, platform::CB_GETLBTEXT, platform::SendMessage(end, platform::CB_GETCURSEL),
                                  reinterpret_cast<platform::LPARAM>(&text));
            EXPECT_EQ(text, "Key Frame 7");
            // The movie has eight key frames, so number 11 is one of the rows marked as added; the
            // key frame itself is made on Add.
            ChooseRow(d, IDC_INSERT_END, "Key Frame 11 (added)", true);
        },
        [this](HWND d) {
            auto& dialog = DialogOf<CInsertZevFileDlg>(d);
            // From index 2 to index 10 is 10 - 2 + 1 = 9 places. With a step of 2 the five frames
            // land on key frames 3, 5, 7, 9 and 11, so the last one meets the chosen end.
            EXPECT_EQ(dialog.m_nSpan, 9);
            EXPECT_EQ(dialog.m_nFrameStep, 2);
            EXPECT_EQ(dialog.m_nEndFrame, 10);
            EXPECT_EQ(dialog.m_nPreviews, 2);
            // An offset typed just before Add, before the edit timer has
            // rebuilt the preview, still moves what goes in.
            const ShapeByFrame* record = nullptr;
            // Takes the first record found in the staged output frames, skipping null entries.
            for (int i = 0; i < Movie().GetOutputFrameCount() && !record; ++i)
                for (const ShapeByFrame* shape : Movie().GetOutputFrame(i)->CurrentShapes())
                    if (shape && !record)
                        record = shape;
            ASSERT_NE(record, nullptr);
            // Measured from point 0, 0 at a scale of 1, so differences come out in the units typed
            // into the offset boxes. The same record is measured again after Add, so the check
            // depends on Add moving that record itself and keeping it alive.
            const auto leftTop = [record] {
                float l = 0, t = 0, r = 0, b = 0;
                record->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
                return std::pair{l, t};
            };
            const auto before = leftTop();
            platform::SetWindowText(platform::GetDlgItem(d, IDC_INSERT_X), "40");
            platform::SetWindowText(platform::GetDlgItem(d, IDC_INSERT_Y), "-15");
            Press(d, IDC_INSERT_ADD);
            EXPECT_EQ(dialog.m_nPreviews, 2) << "Add reads the movie no more";
            EXPECT_FLOAT_EQ(leftTop().first - before.first, 40.0f);
            EXPECT_FLOAT_EQ(leftTop().second - before.second, -15.0f);
        }});
    frame.SendMessage(platform::WM_COMMAND, 32890, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // The end at index 10 needs 11 key frames, so three were appended to the eight.
    EXPECT_EQ(Movie().GetKeyFrameCount(), 11) << "key frames made up to key frame 11";
    EXPECT_EQ(Movie().GetOutputFrameCount(), 0);
    EXPECT_EQ(app.Settings().InsertMoviePath, Stored(kResources / "Animated Clip Art"));
}

TEST_F(InsertFileDlgsTest, AddBeforeAnyPreviewInsertsNothing)
{
    const int keyFrames = Movie().GetKeyFrameCount();
    // No row is chosen before Add, so nothing has been staged. The dialog must still close without
    // adding key frames or marking the document as modified.
    driver.ExpectDialog(IDD_ANIMATED_CLIP_ART, [](HWND d) {
        EXPECT_EQ(platform::GetWindowText(d), "Animated Clip Art");
        EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(d, IDC_INSERT_FOLDER)));
        EXPECT_EQ(platform::SendMessage(platform::GetDlgItem(d, IDC_INSERT_FILES), platform::LB_GETCOUNT), 4);
        EXPECT_EQ(platform::GetListItems(platform::GetDlgItem(d, IDC_INSERT_FILES)).front(), "Arrow Run");
        Press(d, IDC_INSERT_ADD);
    });
    frame.SendMessage(platform::WM_COMMAND, 33110, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(Movie().GetKeyFrameCount(), keyFrames);
    EXPECT_FALSE(doc.IsModified());
}

// A picked movie's library items come with its preview; Cancel takes them
// away again, Add keeps them with the frames.
TEST_F(InsertFileDlgsTest, ACancelledInsertLeavesTheLibraryAsItWas)
{
    app.Settings().InsertMoviePath = Stored(fs::path(PELLWICK_TEST_DATA) / "window");
    const int clips = doc.GetLibMovieClipCount(), sounds = doc.GetLibSoundCount(), fonts = doc.GetLibFontCount();
    int previewed = -1, previewedOthers = -1;
    // Cancel has to come first. It must bring the counts back to the starting values, which the
    // second round still compares with; after Add they stay raised.
    for (const int button : {static_cast<int>(platform::IDCANCEL), IDC_INSERT_ADD}) {
        driver.ExpectDialog(IDD_INSERT_MOVIE, std::vector<DialogDriver::Script>{
            [](HWND d) { ChooseRow(d, IDC_INSERT_FILES, "library.zev", false); },
            [&](HWND d) {
                previewed = doc.GetLibMovieClipCount();
                previewedOthers = doc.GetLibSoundCount() + doc.GetLibFontCount();
                // A moved offset builds the preview again a second later.
                platform::SetWindowText(platform::GetDlgItem(d, IDC_INSERT_X), "5");
                // Moves the virtual clock by the timer's full second, so the rebuild happens
                // without a real wait.
                clock.Advance(1000);
            },
            [&, button](HWND d) {
                EXPECT_EQ(DialogOf<CInsertZevFileDlg>(d).m_nPreviews, 2) << "the offset rebuilt the preview";
                EXPECT_EQ(doc.GetLibMovieClipCount(), previewed) << "the rebuilt preview brings its clips once";
                EXPECT_EQ(doc.GetLibSoundCount() + doc.GetLibFontCount(), previewedOthers);
                Press(d, button);
            }});
        frame.SendMessage(platform::WM_COMMAND, 32890, 0);
        ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        // The starting value of -1 also makes this fail if the first round's script never ran,
        // since a count can't be below zero.
        ASSERT_GT(previewed, clips) << "the preview brought the movie's library clips";
        if (button == platform::IDCANCEL) {
            EXPECT_EQ(doc.GetLibMovieClipCount(), clips) << "Cancel";
            EXPECT_EQ(doc.GetLibSoundCount(), sounds);
            EXPECT_EQ(doc.GetLibFontCount(), fonts);
        } else {
            EXPECT_EQ(doc.GetLibMovieClipCount(), previewed) << "Add keeps what the frames use";
        }
    }
}

// In a button's timeline only a whole movie may come in (it goes to the
// enclosing timeline); the library pickers and galleries are greyed.
TEST_F(InsertFileDlgsTest, InAButtonsTimelineOnlyInsertMovieIsOffered)
{
    const int commands[] = {32890, 32951, 33066, 33085, 33110, 33117};
    for (const int command : commands)
        EXPECT_TRUE(frame.QueryCommand(static_cast<platform::UINT>(command)).m_bEnabled) << command;
    // Setting the flag directly puts the movie in the state under test without building a button.
    // It is cleared again at the end of the test.
    Movie().m_ExportsInline = 1;
    for (const int command : commands)
        EXPECT_EQ(frame.QueryCommand(static_cast<platform::UINT>(command)).m_bEnabled, command == 32890) << command;
    // A command that slips through does nothing: no dialog opens.
    frame.SendMessage(platform::WM_COMMAND, 32951, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    Movie().m_ExportsInline = 0;
}

// A movie goes into the timeline that holds the button, not into its states.
TEST_F(InsertFileDlgsTest, InsertMovieLeavesAButtonsTimelineFirst)
{
    CVKeyFrame& shown = *Movie().GetKeyFrame(frame.State().m_CurrentFrame);
    shown.DeselectShapes();
    for (ShapeByFrame* record : shown.CurrentShapes()) {
        // The loop stops after one record, so a single object is converted. The flag is written
        // directly, which is why the selection kind is updated before the command runs.
        record->m_Selected = 1;
        break;
    }
    frame.State().UpdateSelectionKind();
    frame.RunCommand(33222);  // Convert to Button
    // Messages posted by the command are handled before the next command relies on its result.
    platform::PumpPostedMessages();
    frame.RunCommand(960);  // Edit Button States
    platform::PumpPostedMessages();
    ASSERT_TRUE(frame.IsEditingSymbol());
    // The dialog is cancelled at once, yet the checks below expect the button's timeline to have
    // been left: that happens whether or not a movie is inserted.
    driver.ExpectDialog(IDD_INSERT_MOVIE, [](HWND d) { Press(d, platform::IDCANCEL); });
    frame.SendMessage(platform::WM_COMMAND, 32890, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_FALSE(frame.IsEditingSymbol());
    EXPECT_TRUE(doc.CurrentMovie().m_IsMainMovie);
}

// A frame group takes no row of the key-frame lists: Start at names the
// current key frame, and the inserted frames begin there and all come in.
TEST_F(InsertFileDlgsTest, AFrameGroupBeforeTheCurrentKeyFrameMovesNoInsertion)
{
    while (Movie().GetKeyFrameCount() < 4)
        Movie().AppendNewKeyFrame();
    auto* group = new CFrameGroup;
    // The group takes index 1 and moves the later key frames up by one, so the member given to it
    // at index 2 is the one that stood at index 1 before.
    Movie().InsertKeyFrameBefore(1, group);
    Movie().GetKeyFrame(2)->SetGroup(group);
    frame.GoToFrame(3);
    ASSERT_EQ(frame.State().m_CurrentFrame, 3);
    std::vector<int> before;
    for (int i = 0; i < Movie().GetKeyFrameCount(); ++i)
        before.push_back(Movie().GetKeyFrame(i)->GetShapeCount());
    driver.ExpectDialog(IDD_INSERT_MOVIE, std::vector<DialogDriver::Script>{
        [](HWND d) {
            HWND start = platform::GetDlgItem(d, IDC_INSERT_START);
            std::string text;
            platform::SendMessage(start, platform::CB_GETLBTEXT, platform::SendMessage(start, platform::CB_GETCURSEL),
                                  reinterpret_cast<platform::LPARAM>(&text));
            // The name follows the index, 3 + 1 = 4, although the group has no row and the current
            // key frame is the third one listed. Using the row number as an index would put the
            // insertion one place too early.
            EXPECT_EQ(text, "Key Frame 4") << "the current key frame";
            ChooseRow(d, IDC_INSERT_FILES, "Bouncing Heart.zev", false);
        },
        [](HWND d) { Press(d, IDC_INSERT_ADD); }});
    frame.SendMessage(platform::WM_COMMAND, 32890, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // Covers indices 0 to 2, the group among them: nothing before the start may gain a shape.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Movie().GetKeyFrame(i)->GetShapeCount(), before[static_cast<size_t>(i)]) << "key frame " << i + 1;
    EXPECT_GT(Movie().GetKeyFrame(3)->GetShapeCount(), before[3]) << "the inserted frames start at key frame 4";
    // Five frames from the third key frame of four: three more at the end.
    EXPECT_EQ(Movie().GetKeyFrameCount(), 8);
    // Index 7 is 3 + 5 - 1, the last of the five frames. A shape there shows that the group did
    // not cost the insertion its final frame.
    EXPECT_GT(Movie().GetKeyFrame(7)->GetShapeCount(), 0) << "the last inserted frame";
}

}  // namespace
