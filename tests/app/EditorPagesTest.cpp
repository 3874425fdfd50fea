// Preferences' audio and image editor pages: the rows of the working list,
// add, edit and delete through the add/edit dialog with its program chooser,
// the remembered row, the limit of six, and what OK and Cancel keep (the
// lists also reach the settings, read back at the next start).
#include "AppTestSupport.h"

#include "app/bars/MainBars.h"
#include "app/dialogs/EditorPages.h"
#include "editors.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/UpDown.h"
#include "preferences.h"
#include "ui/dialogs/FileDialog.h"

namespace {

using platform::HWND;
using platform::UINT;
using platform::RECT;
using platform::POINT;
using platform::WPARAM;
using platform::LPARAM;
using platform::IDOK;
using platform::IDCANCEL;
using platform::LB_GETCOUNT;
using platform::LB_GETTEXT;
using platform::WM_KICKIDLE;
using platform::SendMessage;
using platform::GetDlgItem;
using platform::GetChildren;
using platform::IsWindowVisible;
using platform::IsWindowEnabled;
using platform::SelectListItem;
using platform::ListViewGetItemCount;
using platform::ListViewGetItemText;
using platform::ListViewGetItemRect;
using platform::ListViewGetColumnText;
using platform::ListViewGetSelectedCount;
using platform::ClientToScreen;
using platform::InjectMouseDown;
using platform::InjectMouseUp;
using platform::GetWindowText;
using platform::SetWindowText;
using platform::TypeIntoEdit;
using platform::ClickButton;
using platform::DialogDriver;
using Editors = std::vector<std::pair<std::string, std::string>>;

constexpr UINT kPreferences = 32908;

// Preferences is opened by its command in a real main frame, and the scripts work on its pages.
// The editors are looked at in two places: the list on the page, which shows the changes in
// progress, and the application, which shows what was kept.
class EditorPagesTest : public AppTest {
protected:
    EditorPagesTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
    }
    ~EditorPagesTest() override { app.SetMainFrame(nullptr); }

    // Shows the page of that caption; its window.
    static HWND ShowPage(HWND window, const std::string& caption)
    {
        const HWND pages = GetDlgItem(window, IDC_PREF_PAGES);
        for (int i = 0; i < static_cast<int>(SendMessage(pages, LB_GETCOUNT, 0, 0)); ++i) {
            std::string text;
            // The last parameter is the address of a std::string that receives the text, not of a
            // character buffer as in the Windows API.
            SendMessage(pages, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text));
            if (text == caption)
                SelectListItem(pages, i);
        }
        // The page is recognized by being visible and holding one of the two editor lists. For any
        // other caption the result is null, even if that page is showing.
        for (HWND child : GetChildren(window))
            if (IsWindowVisible(child) &&
                (GetDlgItem(child, IDC_AUDIO_EDITOR_LIST) || GetDlgItem(child, IDC_IMAGE_EDITOR_LIST)))
                return child;
        return nullptr;
    }
    static Editors Rows(HWND list)
    {
        Editors rows;
        for (int i = 0; i < ListViewGetItemCount(list); ++i)
            rows.emplace_back(ListViewGetItemText(list, i, 0), ListViewGetItemText(list, i, 1));
        return rows;
    }
    // A user's click on a row (or below the rows when `row` is past them).
    static void ClickRow(HWND list, int row)
    {
        // The index is cut back to the last row, so the list must have at least one: an empty list
        // would ask for row -1.
        RECT r = ListViewGetItemRect(list, std::min(row, ListViewGetItemCount(list) - 1));
        const int height = r.bottom - r.top;
        // For a row past the end the point lies three row heights below the middle of the last
        // one. ClickRow(list, 5) on two rows thus measures from row 1 and lands in the empty
        // space. The injected click needs screen coordinates, hence the conversion.
        const POINT p = ClientToScreen(list, {r.left + 10, (r.top + r.bottom) / 2 + (row >= ListViewGetItemCount(list) ? 3 * height : 0)});
        // Callers make this click the last act of a script and look at its effect in the next one.
        InjectMouseDown(p);
        InjectMouseUp(p);
    }
    // The add/edit dialog, answered: its caption and the values it opened
    // with are checked, a name typed and a program chosen (when given).
    void ExpectEditor(const std::string& caption, const std::pair<std::string, std::string>& shown,
                      const std::string& name, const std::string& program, int end = IDOK)
    {
        // Captures by value, because the script runs long after this function has returned and its
        // reference parameters may be gone.
        driver.ExpectDialog(IDD_ADD_AUDIO_EDITOR, [=, this](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), caption);
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_EDITOR_NAME)), shown.first);
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_EDITOR_LOCATION)), shown.second);
            TypeIntoEdit(GetDlgItem(dialog, IDC_EDITOR_NAME), name);
            if (!program.empty()) {
                // The chooser opens inside the click on Browse, which returns only when it has
                // closed. Its script must therefore be queued first, and the location can be read
                // right after the click.
                driver.ExpectDialog(0, [program](HWND chooser) {
                    SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), program);
                    ClickButton(GetDlgItem(chooser, IDOK));
                });
                ClickButton(GetDlgItem(dialog, IDC_EDITOR_BROWSE));
                EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_EDITOR_LOCATION)), program);
            }
            // IDOK and IDCANCEL are also the ids of the two buttons, so the same number picks the
            // way out.
            ClickButton(GetDlgItem(dialog, end));
        });
    }
    // Reads the application's own list, which tells what OK or Cancel left and not what the page
    // shows.
    Editors AppAudioEditors() const
    {
        Editors out;
        for (int i = 0; i < app.GetAudioEditorCount(); ++i)
            out.emplace_back(app.GetAudioEditorAt(i)->m_Name, app.GetAudioEditorAt(i)->m_Path);
        return out;
    }
    Editors AppImageEditors() const
    {
        Editors out;
        for (int i = 0; i < app.GetImageEditorCount(); ++i)
            out.emplace_back(app.GetImageEditorAt(i)->m_Name, app.GetImageEditorAt(i)->m_Path);
        return out;
    }
    std::filesystem::path Program(const std::string& name)
    {
        return scratch.Write(name, "#!/bin/sh\n");
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

// The lists run {One, Two}, {One, Second}, {One, Second, Recorder}, {Second, Recorder} and at last
// {Mixer, Recorder}, which is what OK must keep.
TEST_F(EditorPagesTest, AudioEditorsAreAddedEditedAndDeletedAndOkKeepsThemForTheNextStart)
{
    app.AddAudioEditor(std::make_unique<CAudioEditor>("One", "/opt/one"));
    app.AddAudioEditor(std::make_unique<CAudioEditor>("Two", "/opt/two"));
    const std::string recorder = Program("recorder").string(), mixer = Program("mixer").string();
    // Set by the first script and used by the later ones, so they live outside all three.
    HWND page = nullptr, list = nullptr;
    driver.ExpectDialog(IDD_PREFERENCES, std::vector<DialogDriver::Script>{
        [&](HWND window) {
            page = ShowPage(window, "Audio Editors");
            ASSERT_NE(page, nullptr);
            list = GetDlgItem(page, IDC_AUDIO_EDITOR_LIST);
            EXPECT_EQ(ListViewGetColumnText(list, 0), "Program");
            EXPECT_EQ(ListViewGetColumnText(list, 1), "Location");
            EXPECT_EQ(Rows(list), (Editors{{"One", "/opt/one"}, {"Two", "/opt/two"}}));
            // No row is shown selected, yet Edit acts on the last one.
            EXPECT_EQ(ListViewGetSelectedCount(list), 0);
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_AUDIO_EDITOR_EDIT)));
            // Each expected dialog is queued before the click that opens it, as the click does not
            // return until that dialog is closed.
            ExpectEditor("Edit Audio Editor", {"Two", "/opt/two"}, "Second", mixer);
            ClickButton(GetDlgItem(page, IDC_AUDIO_EDITOR_EDIT));
            // The edited entry keeps its place in the list; it is not removed and added again at
            // the end.
            EXPECT_EQ(Rows(list), (Editors{{"One", "/opt/one"}, {"Second", mixer}}));
            // Added at the end and remembered; cancelled changes nothing.
            ExpectEditor("Add Audio Editor", {"", ""}, "Recorder", recorder);
            ClickButton(GetDlgItem(page, IDC_EDITOR_ADD));
            // A name is typed here and then given up, so the count must stay at three.
            ExpectEditor("Add Audio Editor", {"", ""}, "Dropped", "", IDCANCEL);
            ClickButton(GetDlgItem(page, IDC_EDITOR_ADD));
            EXPECT_EQ(ListViewGetItemCount(list), 3);
            ClickRow(list, 0);
        },
        [&](HWND) {
            // The clicked row is the one deleted; the same index stays remembered.
            ClickButton(GetDlgItem(page, IDC_EDITOR_DELETE));
            EXPECT_EQ(Rows(list), (Editors{{"Second", mixer}, {"Recorder", recorder}}));
            // With One deleted, index 0 now means Second, and the dialog must open with its
            // values. The empty program skips the chooser, so the entry gets a new name and keeps
            // its path.
            ExpectEditor("Edit Audio Editor", {"Second", mixer}, "Mixer", "");
            ClickButton(GetDlgItem(page, IDC_AUDIO_EDITOR_EDIT));
            // A click below the rows leaves none remembered.
            ClickRow(list, 5);
        },
        [&](HWND window) {
            // Checked in a script of its own, after the click that ended the previous one has been
            // handled.
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_AUDIO_EDITOR_EDIT)));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_EDITOR_DELETE)));
            EXPECT_EQ(Rows(list), (Editors{{"Mixer", mixer}, {"Recorder", recorder}}));
            ClickButton(GetDlgItem(window, IDOK));
        }});
    frame.RunCommand(kPreferences);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    const Editors kept{{"Mixer", mixer}, {"Recorder", recorder}};
    EXPECT_EQ(AppAudioEditors(), kept);

    // The next start reads them back.
    CZevApp next;
    next.m_ProgramFolder = app.m_ProgramFolder;
    // This second application has never seen the page or its lists, so the editors it finds can
    // only come from the stored settings.
    next.ReadSettings();
    // Stops the test before entry 1 is looked up in a list that may be too short.
    ASSERT_EQ(next.GetAudioEditorCount(), 2);
    EXPECT_EQ(next.GetAudioEditorAt(1)->m_Name, "Recorder");
    EXPECT_EQ(next.GetAudioEditorAt(1)->m_Path, recorder);
}

// OK with nothing changed leaves the style, the palette, the navigation bar
// and the right-hand bar as they were: nothing is made again or posted.
TEST_F(EditorPagesTest, OkWithNothingChangedRebuildsAndPostsNothing)
{
    const int level = app.m_Settings.nSkillLevel;
    // Shown beforehand so that there is a palette to compare with after OK.
    frame.ShowToolPalette(level);
    // Kept to compare identity: a palette made again with the same contents would still be another
    // object.
    const auto* palette = frame.GetToolPalette();
    ASSERT_NE(palette, nullptr);
    const int navBar = frame.GetBars().m_NavBarPos, rightBar = app.m_Settings.bViewToolbar;
    driver.ExpectDialog(IDD_PREFERENCES, [](HWND window) { ClickButton(GetDlgItem(window, IDOK)); });
    frame.RunCommand(kPreferences);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    // Lets anything that OK has posted run now; without it a late change would go unnoticed by the
    // checks below.
    platform::PumpPostedMessages();
    EXPECT_EQ(app.m_Settings.nSkillLevel, level);
    EXPECT_EQ(frame.GetToolPalette(), palette);
    EXPECT_EQ(frame.GetBars().m_NavBarPos, navBar);
    EXPECT_EQ(app.m_Settings.bViewToolbar, rightBar);
}

// The grid transparency's three controls: a number typed is clamped and
// moves the spin but not the slider; the slider moved writes the number.
TEST_F(EditorPagesTest, TheGridTransparencySliderKeepsItsPlaceWhenTypedAndWritesWhenMoved)
{
    doc.m_Settings.m_GridTransparency = 40;
    driver.ExpectDialog(IDD_PREFERENCES, [](HWND window) {
        HWND page = nullptr;
        // The page is found by one of its controls without choosing it in the list, which also
        // proves that it is the one shown at the start.
        for (HWND child : GetChildren(window))
            if (IsWindowVisible(child) && GetDlgItem(child, IDC_GRID_TRANS))
                page = child;
        ASSERT_NE(page, nullptr) << "the View page shows first";
        const HWND edit = GetDlgItem(page, IDC_GRID_TRANS), slider = GetDlgItem(page, IDC_GRID_TRANS_SLIDER);
        const auto sliderPos = [slider] { return static_cast<int>(SendMessage(slider, platform::TBM_GETPOS, 0, 0)); };
        const auto spinPos = [page] {
            return static_cast<int>(SendMessage(GetDlgItem(page, IDC_GRID_TRANS_SPIN), platform::UDM_GETPOS32, 0, 0));
        };
        EXPECT_EQ(sliderPos(), 40);
        // 250 is cut to 100 and -5 raised to 0, while 65 is within the range and stays. After each
        // of them the slider must still be at its opening 40.
        for (auto [typed, shown] : {std::pair{"250", "100"}, {"-5", "0"}, {"65", "65"}}) {
            TypeIntoEdit(edit, typed);
            EXPECT_EQ(GetWindowText(edit), shown) << typed;
            EXPECT_EQ(spinPos(), std::stoi(shown)) << typed;
            EXPECT_EQ(sliderPos(), 40) << typed;
        }
        // Setting the position by message moves the thumb but tells nobody, so the scroll message
        // that a user's drag would cause is sent by hand.
        SendMessage(slider, platform::TBM_SETPOS, 1, 20);
        // The high word, where a scroll message can carry a position, is left at 0. Since 20 is
        // expected, the page has to ask the slider itself.
        SendMessage(page, platform::WM_HSCROLL, platform::SB_THUMBPOSITION, reinterpret_cast<LPARAM>(slider));
        EXPECT_EQ(GetWindowText(edit), "20");
        EXPECT_EQ(spinPos(), 20);
        ClickButton(GetDlgItem(window, IDOK));
    });
    frame.RunCommand(kPreferences);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    // The slider moved last, so its 20 is stored and not the 65 typed before it.
    EXPECT_EQ(doc.m_Settings.m_GridTransparency, 20);
}

// The page's list is first filled to its limit, then emptied, then given one new entry, so that
// Cancel has as much as possible to throw away.
TEST_F(EditorPagesTest, ImagePageRefusesASeventhEditorAndCancelDropsEveryChange)
{
    for (int i = 0; i < 6; ++i)
        app.AddImageEditor(std::make_unique<CImageEditor>("Painter " + std::to_string(i), "/opt/p" + std::to_string(i)));
    // Taken from the application before the page opens, as the state that Cancel must leave.
    const Editors before = AppImageEditors();
    driver.ExpectDialog(IDD_PREFERENCES, [&](HWND window) {
        const HWND page = ShowPage(window, "Image Editors");
        ASSERT_NE(page, nullptr);
        const HWND list = GetDlgItem(page, IDC_IMAGE_EDITOR_LIST);
        driver.ExpectMessage("A maximum of 6 Image editors can be listed", IDOK);
        // No add dialog is queued for this click: at six entries the message takes its place.
        ClickButton(GetDlgItem(page, IDC_EDITOR_ADD));
        EXPECT_EQ(ListViewGetItemCount(list), 6);
        // Deleting from the end moves the remembered row back; the last
        // delete leaves none, and Edit and Delete give up.
        for (int left = 5; left >= 0; --left) {
            ClickButton(GetDlgItem(page, IDC_EDITOR_DELETE));
            EXPECT_EQ(ListViewGetItemCount(list), left);
        }
        // The buttons are brought up to date in idle time. This check stands in the same script as
        // the deletes, so the idle message is sent by hand first.
        SendMessage(page, WM_KICKIDLE, 0, 0);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_IMAGE_EDITOR_EDIT)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_EDITOR_DELETE)));
        // A name of 100 characters is taken; a longer one is refused and
        // the dialog stays.
        driver.ExpectDialog(IDD_ADD_AUDIO_EDITOR, [this](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), "Add Image Editor");
            // Typed keys stop at the hundredth character.
            platform::SetFocus(GetDlgItem(dialog, IDC_EDITOR_NAME));
            platform::InjectText(std::string(101, 'k'));
            platform::PumpPostedMessages();
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_EDITOR_NAME)), std::string(100, 'k'));
            // Unlike the injected keys, this puts all 101 characters into the field. That is what
            // lets the test reach the check made by OK, which a field stopping at 100 would hide.
            TypeIntoEdit(GetDlgItem(dialog, IDC_EDITOR_NAME), std::string(101, 'n'));
            driver.ExpectMessage("no more than 100 characters", IDOK);
            ClickButton(GetDlgItem(dialog, IDOK));
            EXPECT_TRUE(IsWindowVisible(dialog));
            // Exactly at the limit, so the length is accepted and OK goes on to refuse the missing
            // program.
            TypeIntoEdit(GetDlgItem(dialog, IDC_EDITOR_NAME), std::string(100, 'n'));
            // Without a program the entry would not outlive the program: refused.
            driver.ExpectMessage("Choose the editor's program", IDOK);
            ClickButton(GetDlgItem(dialog, IDOK));
            EXPECT_TRUE(IsWindowVisible(dialog));
            driver.ExpectDialog(0, [](HWND chooser) {
                SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), "/bin/sh");
                ClickButton(GetDlgItem(chooser, IDOK));
            });
            // Fills in the last missing part. The next OK raises no message and closes the dialog
            // with the new entry.
            ClickButton(GetDlgItem(dialog, IDC_EDITOR_BROWSE));
            ClickButton(GetDlgItem(dialog, IDOK));
        });
        // Returns only when the whole script above has run, both refusals included, so the rows
        // can be checked on the next line.
        ClickButton(GetDlgItem(page, IDC_EDITOR_ADD));
        EXPECT_EQ(Rows(list), (Editors{{std::string(100, 'n'), "/bin/sh"}}));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_EDITOR_DELETE)));
        ClickButton(GetDlgItem(window, IDCANCEL));
    });
    frame.RunCommand(kPreferences);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    // The six painters are still there although the page ended with a single other entry, so its
    // changes never reached the application.
    EXPECT_EQ(AppImageEditors(), before);
}

}  // namespace
