// The frame dialogs run modally with scripted input: the duration dialog
// switched to seconds and typed in; the actions page adding, moving and
// deleting actions of a key frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

#include "actiondialogs.h"
#include "actions/InstalledActionDialogs.h"
#include "document/ZevDoc.h"
#include "model/action/ActionDialogs.h"
#include "platform/StoredFolder.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Controls.h"
#include "model/DocumentHost.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"
#include "framedefaults.h"
#include "resource.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "buttonactions.h"
#include "model/shape/text/ShapeText.h"
#include "timeline/BtnActionsDlg.h"
#include "timeline/ButtonEvents.h"
#include "timeline/FrameDurationDlg.h"
#include "render/surface/DibSurface.h"
#include "platform/ui/ListView.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/Paint.h"
#include "timeline/FrameEvents.h"
#include "timeline/FrameSoundPage.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SoundPreview.h"
#include "model/sound/SwfSound.h"
#include <unistd.h>

using namespace platform;

namespace {

// Drives the dialogs that edit a key frame's or a button's duration, actions and sounds, with
// scripts in place of a user. A script is queued for each dialog, DoModal runs it, and the results
// are read from the dialog object, the key frame or button, and the document. Most tests make
// their document the global host and must clear it before the document goes out of scope; tests
// that register action dialogs take those back too. Sound files are written by hand into a folder
// named after the process, so their lengths are known exactly.
class FrameDialogsTest : public testing::Test {
protected:
    ~FrameDialogsTest() override { ResetWindowLayer(); }
};

// Little endian fields of a file written by hand.
void Put(std::string& out, uint32_t value, int bytes)
{
    // Lowest byte first: 44100 in four bytes is 44 AC 00 00.
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A RIFF WAVE file: format `tag`, 44,100 Hz stereo 16-bit, `data` bytes of silence.
std::string WaveFile(int tag, uint32_t data)
{
    // The tag is the one field that changes: with 17 the file is refused as ADPCM, though the rest
    // of its header still describes 16-bit samples.
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk with its 8-byte
    // header, 8 for the data chunk's header, then the samples.
    Put(out, 4 + 24 + 8 + data, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, static_cast<uint32_t>(tag), 2);
    Put(out, 2, 2);
    Put(out, 44100, 4);
    // Bytes per second: 4 bytes for each stereo sample pair, so 176,400 bytes of data last exactly
    // one second.
    Put(out, 44100 * 4, 4);
    Put(out, 4, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, data, 4);
    return out + std::string(data, '\0');
}

// An ID3-like lead-in, then 100 MPEG-1 Layer III frames of 128 kbit/s at
// 44.1 kHz without padding: 417 bytes each.
std::string Mp3File()
{
    // Seven bytes that belong to no frame, so a reader has to find the first frame header behind
    // them before it can measure.
    std::string out = "ID3\x03tag";
    // The header ends in a zero byte, so its length is given; without it the string would stop
    // after three bytes. 4 + 413 makes the 417 bytes of a frame.
    for (int f = 0; f < 100; ++f)
        out += std::string("\xFF\xFB\x90\x00", 4) + std::string(413, '\0');
    return out;
}

// Writes the file and returns its path as the text the sound pages take. The stream is a
// temporary, closed at the end of its statement, so the file is complete when the path is used.
std::string WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

// A new document of one key frame, the one the dialogs edit.
bool NewDocument(CZevDoc& doc)
{
    // The host is a global pointer to the caller's document, so each caller sets it back to null
    // before that document is destroyed.
    SetDocumentHost(&doc);
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.m_ComponentsLoaded = 1;
    return doc.OnNewDocument() == 1;
}

// Sends the WM_COMMAND a control sends its parent: id in the low word, notification code in the
// high word, the control's window as the parameter. It is needed after LB_SETCURSEL and
// CB_SETCURSEL, which change the selection without telling the parent.
void Notify(HWND dialog, int id, unsigned code)
{
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The help button sits at the top right of both duration templates.
TEST(FrameDurationTemplates, TheHelpButtonSitsAtTheTopRight)
{
    // The two templates are laid out separately but share the button's id, so a change to one of
    // them alone shows up here.
    for (const int id : {IDD_FRAME_DURATION, IDD_FRAME_DURATION_DEFAULTS}) {
        const auto dialog = platform::LoadDialogTemplate(id);
        ASSERT_TRUE(dialog) << id;
        const auto help = std::find_if(dialog->items.begin(), dialog->items.end(),
                                       [](const auto& item) { return item.id == IDC_FRAME_DURATION_HELP; });
        // ASSERT, because the position is read through this iterator next and the end iterator
        // must not be dereferenced.
        ASSERT_NE(help, dialog->items.end()) << id;
        EXPECT_EQ((std::vector<int>{help->x, help->y, help->cx, help->cy}), (std::vector<int>{138, 2, 16, 14})) << id;
    }
}

TEST_F(FrameDialogsTest, DurationInSecondsSnapsToWholeFrames)
{
    DialogDriver driver;
    std::string shown;
    driver.ExpectDialog(IDD_FRAME_DURATION, [&](HWND dialog) {
        const HWND value = GetDlgItem(dialog, IDC_FRAME_DURATION_VALUE);
        shown = GetWindowText(value);
        // Entry 1 of the unit list is seconds. The selection message alone does not convert the
        // value; the notification after it does.
        SendMessage(GetDlgItem(dialog, IDC_FRAME_DURATION_UNIT), CB_SETCURSEL, 1);
        Notify(dialog, IDC_FRAME_DURATION_UNIT, CBN_SELCHANGE);
        shown += " " + GetWindowText(value);
        SetWindowText(value, "0.25");
        Notify(dialog, IDC_FRAME_DURATION_VALUE, 5);  // edit change
        // The box already holds the snapped value, so the correction comes with the edit and not
        // with OK.
        shown += " " + GetWindowText(value);
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    // Arguments: the tweens, the unit they are shown in, and the frame rate that seconds are
    // worked out with.
    CFrameDurationDlg dialog(4, kDurationTweens, 10);
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(shown, "4 0.500 0.300");
    // The dialog keeps tweens in either unit; the unit says just how they are shown.
    EXPECT_EQ(dialog.m_nTweens, 2);
    EXPECT_EQ(dialog.m_nUnit, kDurationSeconds);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// The value box opens with the duration drawn in it; digits typed into it
// and an entry chosen from its list both change the duration; the help
// button opens the dialog's help page.
TEST_F(FrameDialogsTest, TheValueBoxShowsTheDurationAndTakesTypingAndItsList)
{
    DialogDriver driver;
    std::string shown;
    bool drawn = false;
    driver.ExpectDialog(IDD_FRAME_DURATION, [&](HWND dialog) {
        const HWND value = GetDlgItem(dialog, IDC_FRAME_DURATION_VALUE);
        // Drawn: the box differs from the same box emptied.
        const auto pixels = [&] {
            CDibSurface surface;
            ui::PaintWindow(value, surface);
            const std::uint32_t* p = surface.GetBits();
            return p ? std::vector<std::uint32_t>(p, p + static_cast<std::size_t>(surface.GetWidth() * surface.GetHeight()))
                     : std::vector<std::uint32_t>{};
        };
        // The picture is taken before anything is typed, so it shows the box just as the dialog
        // opened it.
        const auto withText = pixels();
        shown = GetWindowText(value);
        // The text is emptied through the default window procedure, past the control's own
        // handling, so that the number of tweens stays as it was while the box is painted without
        // its text.
        DefWindowProc(value, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        drawn = !withText.empty() && withText != pixels();
        // Puts the 7 back before the keys are sent, for the next step has to start from the
        // opening value.
        SetWindowText(value, shown);
        SetFocus(value);
        // Backspace takes the 7 away, then the two digits make 12. Without it the typed digits
        // would join the 7.
        SendMessage(value, WM_CHAR, VK_BACK, 0);
        SendMessage(value, WM_CHAR, '1', 0);
        SendMessage(value, WM_CHAR, '2', 0);
        shown += " " + GetWindowText(value);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_FRAME_DURATION_HELP, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_FRAME_DURATION_HELP)));
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    // The last help id is shared by the whole process, so it is cleared first; a value left by an
    // earlier dialog would otherwise pass for this one's.
    ui::UiHost().lastHelpId = 0;
    CFrameDurationDlg dialog(7, kDurationTweens, 10);
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(shown, "7 12");
    EXPECT_TRUE(drawn);
    EXPECT_EQ(dialog.m_nTweens, 12);
    EXPECT_EQ(ui::UiHost().lastHelpId, IDS_FRAME_DURATION_HELP);

    driver.ExpectDialog(IDD_FRAME_DURATION, [&](HWND dialog) {
        const HWND value = GetDlgItem(dialog, IDC_FRAME_DURATION_VALUE);
        SetFocus(value);
        // The down arrow takes an entry from the list. Here it is 0, which is a valid duration: no
        // tweens, a single frame.
        SendMessage(value, WM_KEYDOWN, VK_DOWN, 0);
        shown = GetWindowText(value);
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    CFrameDurationDlg chosen(7, kDurationTweens, 10);
    EXPECT_EQ(chosen.DoModal(), ui::IDOK);
    EXPECT_EQ(shown, "0");
    // No notification was sent by hand, so the box itself reported the chosen entry to the dialog.
    EXPECT_EQ(chosen.m_nTweens, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(FrameDialogsTest, InvalidTextFallsBackAndCancelKeepsTheCount)
{
    DialogDriver driver;
    std::string shown;
    driver.ExpectDialog(IDD_FRAME_DURATION, [&](HWND dialog) {
        const HWND value = GetDlgItem(dialog, IDC_FRAME_DURATION_VALUE);
        // Tweens are whole numbers, so 1.5 is not accepted and the box goes back to the 7 it held.
        SetWindowText(value, "1.5");
        Notify(dialog, IDC_FRAME_DURATION_VALUE, 5);
        shown = GetWindowText(value);
        SendMessage(dialog, WM_COMMAND, ui::IDCANCEL, 0);
    });
    CFrameDurationDlg dialog(7, kDurationTweens, 10);
    // The count is still 7 after Cancel, as it is what the caller reads whatever button closed the
    // dialog.
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(shown, "7");
    EXPECT_EQ(dialog.m_nTweens, 7);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(FrameDialogsTest, DefaultSettingsStoreNewDefaultsAndLeaveTheFramesDuration)
{
    DialogDriver driver;
    bool visible = false;
    driver.ExpectDialog(IDD_FRAME_DURATION, [&](HWND dialog) {
        visible = IsWindowVisible(GetDlgItem(dialog, IDC_FRAME_DURATION_DEFAULTS));
        // Opens the defaults dialog from inside this one. Its script below has run by the time
        // this returns, and OK then closes the outer dialog.
        Notify(dialog, IDC_FRAME_DURATION_DEFAULTS, BN_CLICKED);
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    std::string shown;
    driver.ExpectDialog(IDD_FRAME_DURATION_DEFAULTS, [&](HWND dialog) {
        const HWND value = GetDlgItem(dialog, IDC_FRAME_DURATION_VALUE);
        // The inner dialog starts from the stored default of 6 and not from the key frame's 3.
        shown = GetWindowText(value);
        SetWindowText(value, "12");
        Notify(dialog, IDC_FRAME_DURATION_VALUE, 5);
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    std::vector<std::pair<int, int>> stored;
    FrameDurationDefaults defaults;
    defaults.tweens = 6;
    defaults.unit = kDurationTweens;
    // The dialog does not keep defaults itself: it hands the new pair to the caller, once, when
    // the inner dialog is closed with OK.
    defaults.store = [&](int tweens, int unit) { stored.emplace_back(tweens, unit); };
    CFrameDurationDlg dialog(3, kDurationTweens, 10, nullptr, std::move(defaults));
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(visible);
    EXPECT_EQ(shown, "6");
    EXPECT_EQ(stored, (std::vector<std::pair<int, int>>{{12, kDurationTweens}}));
    // Setting a default of 12 must not touch the 3 tweens of the key frame being edited.
    EXPECT_EQ(dialog.m_nTweens, 3) << "the key frame's own duration stays";
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    // A caller that keeps no defaults offers none.
    DialogDriver plain;
    plain.ExpectDialog(IDD_FRAME_DURATION, [&](HWND dialog) {
        visible = IsWindowVisible(GetDlgItem(dialog, IDC_FRAME_DURATION_DEFAULTS));
        SendMessage(dialog, WM_COMMAND, ui::IDCANCEL, 0);
    });
    // `visible` is still true from the first dialog, so the false expected below must come from
    // this second script.
    CFrameDurationDlg(3, kDurationTweens, 10).DoModal();
    EXPECT_FALSE(visible);
}

TEST_F(FrameDialogsTest, ActionsPageAddsMovesAndDeletes)
{
    CZevDoc doc;
    // The host is set without opening a document, for the key frame edited here is a local object
    // that belongs to no movie.
    SetDocumentHost(&doc);
    CVKeyFrame key;
    FrameEventsContext context;
    context.doc = &doc;
    context.keyFrame = &key;
    context.keyFrameIndex = 1;
    int refreshes = 0;
    context.refreshScore = [&] { ++refreshes; };
    std::vector<std::string> steps;
    // The order of the actions as letters: S for a Stop Movie, P for any other kind, which in this
    // test is a Play Movie. With the selection after it, PS1 means play, stop, second row
    // selected.
    auto names = [&] {
        std::string out;
        for (int i = 0; i < key.GetActionCount(); ++i)
            out += key.GetActionAt(i)->IsStopMovie() ? "S" : "P";
        return out;
    };
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
        auto* events = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        CFrameActionsPage* page = events->GetActionsPage();
        // A new action is appended and selected, so after both adds the selection is row 1.
        page->AddNewAction(CreateFrameAction(32956));  // Play Movie
        page->AddNewAction(CreateFrameAction(32955));  // Stop Movie
        steps.push_back(names() + std::to_string(page->GetSelection()));
        // Swaps the Stop Movie with the row above it; the selection goes with the action, from row
        // 1 to row 0.
        page->OnMoveActionUp();
        steps.push_back(names() + std::to_string(page->GetSelection()));
        page->OnMoveActionUp();  // at the top already
        steps.push_back(names() + std::to_string(page->GetSelection()));
        // Deleting row 0 leaves no selection, though an action remains; the delete after it
        // therefore finds nothing to remove.
        page->OnDeleteAction();
        steps.push_back(names() + std::to_string(page->GetSelection()));
        page->OnDeleteAction();  // no selection left
        steps.push_back(names() + std::to_string(page->GetSelection()));
        SendMessage(dialog, WM_CLOSE);
    });
    CFrameEvents dialog(context);
    dialog.DoModal();
    EXPECT_EQ(steps, (std::vector<std::string>{"PS1", "SP0", "SP0", "P-1", "P-1"}));
    EXPECT_TRUE(dialog.Changed());
    // Moving an action changes the key frame but asks for no refresh of the score.
    EXPECT_EQ(refreshes, 3);  // two adds and one delete
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    SetDocumentHost(nullptr);
}


// The list's buttons follow the selection: the first row selected on
// opening, up greyed on it, down on the last; edit greyed for a kind without
// parameters, which a double click still edits; deleting row k > 0 selects
// row k - 1.
TEST_F(FrameDialogsTest, ActionsPageButtonsFollowTheSelection)
{
    CZevDoc doc;
    SetDocumentHost(&doc);
    CVKeyFrame key;
    // Play, stop, play. The cast gives both sides of the conditional a common type, as two
    // unrelated derived pointers have none.
    for (int i = 0; i < 3; ++i)
        key.AddAction(i == 1 ? static_cast<CAction*>(new CStopMovie) : new CPlayMovie);
    FrameEventsContext context;
    context.doc = &doc;
    context.keyFrame = &key;
    context.keyFrameIndex = 1;
    int refreshes = 0;
    context.refreshScore = [&] { ++refreshes; };
    std::vector<std::string> seen;
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
        auto* events = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        CFrameActionsPage* page = events->GetActionsPage();
        const HWND p = page->m_hWnd;
        // One record is the selected row, then a 1 or 0 for the edit, delete, up and down buttons:
        // 0:0101 is the first row with delete and down enabled.
        const auto state = [&] {
            std::string out = std::to_string(page->GetSelection()) + ":";
            for (int id : {IDC_FRAME_ACTION_EDIT, IDC_FRAME_ACTION_DELETE, IDC_FRAME_ACTION_UP, IDC_FRAME_ACTION_DOWN})
                out += IsWindowEnabled(GetDlgItem(p, id)) ? "1" : "0";
            seen.push_back(out);
        };
        // Selects a row and sends the list's notification, as a click or a double click would;
        // setting the selection alone leaves the buttons as they were.
        const auto pick = [&](int row, unsigned code) {
            SendMessage(GetDlgItem(p, IDC_FRAME_ACTION_LIST), LB_SETCURSEL, static_cast<WPARAM>(row));
            Notify(p, IDC_FRAME_ACTION_LIST, code);
        };
        state();
        pick(2, LBN_SELCHANGE);
        state();
        pick(0, LBN_DBLCLK);  // no parameters: edited all the same
        state();
        pick(2, LBN_SELCHANGE);
        // Row 2 of three goes, so row 1 is selected, and as it is now the last row its down button
        // is greyed.
        page->OnDeleteAction();
        state();
        SendMessage(dialog, WM_CLOSE);
    });
    CFrameEvents dialog(context);
    dialog.DoModal();
    // Opening, last row, double click on the first, deletion of the last. Edit stays 0 throughout,
    // for neither play nor stop has parameters.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:0101", "2:0110", "0:0101", "1:0110"}));
    EXPECT_EQ(key.GetActionCount(), 2);
    // Picking a row is no change and asks for no refresh.
    EXPECT_EQ(refreshes, 2) << "the double-click edit and the delete";
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    SetDocumentHost(nullptr);
}

TEST_F(FrameDialogsTest, ActionsPageAsksANewActionForItsParametersAndEditsThem)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc)) << messages.LastText();
    // Makes the parameter dialogs known for the whole process; the call with null at the end takes
    // them away again for the next test.
    actions::RegisterActionDialogs();
    CVKeyFrame* key = doc.CurrentMovie().GetKeyFrame(0);
    FrameEventsContext context;
    context.doc = &doc;
    context.keyFrame = key;
    int refreshes = 0;
    context.refreshScore = [&] { ++refreshes; };
    // The text of an action is its URL here, read from the key frame and not from the list.
    auto url = [&](int i) {
        std::string text;
        key->GetActionAt(i)->GetText(text);
        return text;
    };
    // Makes a script that types a URL and presses the given button. Both values are captured by
    // copy, as the script runs long after this call has returned.
    auto typeUrl = [](const std::string& text, int button) {
        return [text, button](HWND movie) {
            SetWindowText(GetDlgItem(movie, IDC_ACTION_MOVIE_URL), text);
            SendMessage(movie, WM_COMMAND, static_cast<WPARAM>(button), 0);
        };
    };
    DialogDriver driver;
    bool editEnabled = false;
    std::vector<std::string> lines;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
        auto* events = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        CFrameActionsPage* page = events->GetActionsPage();
        const HWND p = page->m_hWnd;
        // Cancel of a new action's dialog leaves it out; OK adds it.
        page->AddNewAction(CreateFrameAction(32957));
        EXPECT_EQ(key->GetActionCount(), 0);
        // The same command again, answered by the second of the load movie scripts: this time OK,
        // so the action is added.
        page->AddNewAction(CreateFrameAction(32957));
        page->AddNewAction(CreateFrameAction(32956));  // Play Movie: nothing to ask
        // Row 1 is the Play Movie just added, row 0 the Load Movie.
        SendMessage(GetDlgItem(p, IDC_FRAME_ACTION_LIST), LB_SETCURSEL, 1);
        Notify(p, IDC_FRAME_ACTION_LIST, LBN_SELCHANGE);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(p, IDC_FRAME_ACTION_EDIT))) << "play has no parameters";
        SendMessage(GetDlgItem(p, IDC_FRAME_ACTION_LIST), LB_SETCURSEL, 0);
        Notify(p, IDC_FRAME_ACTION_LIST, LBN_SELCHANGE);
        editEnabled = IsWindowEnabled(GetDlgItem(p, IDC_FRAME_ACTION_EDIT));
        // The edit button: Cancel changes nothing, OK takes the new URL.
        Notify(p, IDC_FRAME_ACTION_EDIT, BN_CLICKED);
        // The button is pressed twice: the first press meets the script that cancels, the second
        // the one that types the new URL.
        Notify(p, IDC_FRAME_ACTION_EDIT, BN_CLICKED);
        // Read while the dialog is open, because the list's window is gone after it closes.
        lines = GetListItems(GetDlgItem(p, IDC_FRAME_ACTION_LIST));
        EXPECT_EQ(page->GetSelection(), 0);
        SendMessage(dialog, WM_CLOSE);
    });
    // Four scripts for the same dialog id, used in the order they are queued: add cancelled, add
    // accepted, edit cancelled, edit accepted. Their order must match the order of the calls
    // above.
    driver.ExpectDialog(IDD_LOAD_MOVIE, typeUrl("never.swf", IDCANCEL));
    driver.ExpectDialog(IDD_LOAD_MOVIE, typeUrl("first.swf", IDOK));
    driver.ExpectDialog(IDD_LOAD_MOVIE, typeUrl("other.swf", IDCANCEL));
    driver.ExpectDialog(IDD_LOAD_MOVIE, [](HWND movie) {
        // The box still shows the first URL, so the cancelled edit before it left the action
        // unchanged.
        EXPECT_EQ(GetWindowText(GetDlgItem(movie, IDC_ACTION_MOVIE_URL)), "first.swf");
        SetWindowText(GetDlgItem(movie, IDC_ACTION_MOVIE_URL), "second.swf");
        SendMessage(movie, WM_COMMAND, IDOK, 0);
    });
    CFrameEvents dialog(context);
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_TRUE(editEnabled);
    ASSERT_EQ(key->GetActionCount(), 2);
    EXPECT_EQ(url(0), "second.swf");
    EXPECT_EQ(lines, (std::vector<std::string>{"Load second.swf at level 1", "Play movie"}));
    // The two cancelled dialogs count for nothing.
    EXPECT_EQ(refreshes, 3) << "two adds and the edit";
    EXPECT_TRUE(dialog.Changed());

    // The saved document holds the edited URL.
    const auto path = std::filesystem::temp_directory_path() / ("pellwick-edit-" + std::to_string(::getpid()) + ".zev");
    ASSERT_EQ(doc.OnSaveDocument(path), 1) << messages.LastText();
    std::ifstream in(path, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A field is its name on one line and its value on the next, each ended by CR LF. The URL must
    // be followed directly by the level, 1, which the edit did not touch.
    EXPECT_NE(saved.find("$lom$\r\n$url$\r\nsecond.swf\r\n$lev$\r\n1\r\n"), std::string::npos);
    std::filesystem::remove(path);
    SetActionDialogs(nullptr);
    SetDocumentHost(nullptr);
}

TEST_F(FrameDialogsTest, SoundPageChoosesLoopsStreamsAndRemovesTheKeyFramesSound)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc)) << messages.LastText();
    CZevMovie& movie = doc.CurrentMovie();
    // Takes the movie's first key frame, or appends one when there is none, so that the page has a
    // key frame to edit either way.
    CVKeyFrame* key = movie.GetKeyFrameCount() > 0 ? movie.m_KeyFrames.GetAt(0) : movie.AppendNewKeyFrame();
    FrameEventsContext context;
    context.doc = &doc;
    context.keyFrame = key;
    auto text = [](HWND page, int id) { return GetWindowText(GetDlgItem(page, id)); };
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-sound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string song = WriteFile(folder / "song.mp3", Mp3File());
    const std::string drum = WriteFile(folder / "drum.wav", WaveFile(1, 176400));
    // The same writer with format tag 17: a well-formed WAV file whose samples are declared as
    // ADPCM, which the page has to refuse.
    const std::string adpcm = WriteFile(folder / "adpcm.wav", WaveFile(17, 400));
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
        const HWND selector = GetDlgItem(dialog, IDC_FRAME_EVENTS_PAGES);
        // Entry 1 of the page list is the sound page. The page is asked for after the
        // notification, which is what brings it to the front.
        SendMessage(selector, LB_SETCURSEL, 1);
        Notify(dialog, IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE);
        auto* events = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        CFrameSoundPage* page = events->GetSoundPage();
        ASSERT_NE(page, nullptr);
        const HWND p = page->m_hWnd;
        EXPECT_TRUE(IsWindowVisible(p));
        EXPECT_EQ(text(p, IDC_SOUND_LOOPS), "0");
        // There is no sound yet, so there is nothing to remove.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(p, IDC_SOUND_REMOVE)));
        // Three files are refused with two messages queued below to answer them. None of the
        // refusals may leave a sound behind in the movie, which the count of 0 shows.
        EXPECT_FALSE(page->SelectSound("notes.txt")) << "not a sound";
        EXPECT_FALSE(page->SelectSound((folder / "missing.mp3").string())) << "no such file";
        EXPECT_FALSE(page->SelectSound(adpcm)) << "not PCM";
        EXPECT_EQ(movie.GetSoundCount(), 0);
        // The document has no folder yet, so the sound is shown with its full path.
        ASSERT_TRUE(page->SelectSound(song));
        EXPECT_EQ(text(p, IDC_SOUND_FILE), song);
        // 100 frames x 417 bytes x 8 / 128,000 bit/s = 2.60625 s.
        EXPECT_EQ(text(p, IDC_SOUND_INFO), "  2.6 s, 44.1 kHz");
        // The key frame's sound carries the exact length; the text beside the file name rounds it
        // to one decimal.
        EXPECT_FLOAT_EQ(key->GetSoundAt(0)->m_fDuration, 2.60625f);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(p, IDC_SOUND_STREAM))) << "an mp3 streams";
        // Play hands the MP3 to the browser player the publishing area installs.
        std::vector<std::string> played;
        // The player is a global hook and holds a reference to the local vector, so it is set back
        // to null right after the click.
        SetSoundBrowserPlayer([&played](CDocumentHost&, CSwfSound& s) { played.push_back(s.GetFileName()); });
        Notify(p, IDC_SOUND_PLAY, BN_CLICKED);
        SetSoundBrowserPlayer(nullptr);
        EXPECT_EQ(played, std::vector<std::string>{song});
        // The number is read up to the first character that is no digit, so 3x counts as 3 loops.
        SetWindowText(GetDlgItem(p, IDC_SOUND_LOOPS), "3x");
        Notify(p, IDC_SOUND_LOOPS, EN_CHANGE);
        // BM_SETCHECK ticks the box without telling the page, so the click is sent as well.
        SendMessage(GetDlgItem(p, IDC_SOUND_STREAM), BM_SETCHECK, 1);
        Notify(p, IDC_SOUND_STREAM, BN_CLICKED);
        EXPECT_EQ(key->GetSoundLoops(), 3);
        EXPECT_EQ(key->GetSoundStream(), 1);
        // Another file replaces it; the first one, used nowhere now, leaves the movie.
        // It is kept relative to the document, here in a sibling folder.
        std::filesystem::create_directories(folder / "doc");
        // Set after the first sound was chosen: names are made relative to this folder from here
        // on, and drum.wav lies one level above it.
        doc.SetDocFolder(platform::StoredFolderOf(folder / "doc"));
        ASSERT_TRUE(page->SelectSound(drum));
        // Stored with a backslash, whatever separator the file system uses.
        EXPECT_EQ(key->GetSoundAt(0)->GetFileName(), "..\\drum.wav");
        EXPECT_EQ(movie.GetSoundCount(), 1);
        EXPECT_EQ(text(p, IDC_SOUND_INFO), "  1.0 s, 44.1 kHz") << "176,400 bytes of 4-byte frames";
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(p, IDC_SOUND_STREAM))) << "a wav does not";
        // Asks for confirmation first; the script answers Yes. The sound then leaves the key frame
        // and, being used nowhere else, the movie too.
        SendMessage(p, WM_COMMAND, IDC_SOUND_REMOVE, 0);
        EXPECT_EQ(key->GetSoundCount(), 0);
        EXPECT_EQ(movie.GetSoundCount(), 0);
        EXPECT_EQ(text(p, IDC_SOUND_FILE), "");
        SendMessage(dialog, WM_CLOSE);
    });
    // Answered in the order they are raised: the unreadable file, the ADPCM file and last the
    // question before the removal.
    driver.ExpectMessage("Can't read sound file", IDOK);
    driver.ExpectMessage("Not a PCM file. Format is DVI_ADPCM.", IDOK);
    driver.ExpectMessage("Are you sure you want to remove the sound?", IDYES);
    CFrameEvents dialog(context);
    dialog.DoModal();
    EXPECT_TRUE(dialog.Changed());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    SetActionDialogs(nullptr);
    SetDocumentHost(nullptr);
    // Removed at the end, after the dialog and the document have finished with the sound files.
    std::filesystem::remove_all(folder);
}

// The HTML5 styles take WAV sounds as every style does, and Ogg sounds
// besides, each shown with its length and rate.
TEST_F(FrameDialogsTest, SoundPageOfTheHtml5StylesTakesWavAndOggSounds)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc)) << messages.LastText();
    CZevMovie& movie = doc.CurrentMovie();
    // One key frame serves both styles, so the second pass starts with the sound the first one
    // left on it.
    CVKeyFrame* key = movie.GetKeyFrameCount() > 0 ? movie.m_KeyFrames.GetAt(0) : movie.AppendNewKeyFrame();
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-html5-sound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string drum = WriteFile(folder / "drum.wav", WaveFile(1, 176400));
    // 1.5 s of 22,050 Hz Vorbis, as an encoder writes it.
    const std::string chime = (std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "chime.ogg").string();
    // Both HTML5 styles must give the same texts, so the body runs once for each with a fresh
    // context and driver.
    for (const int style : {6196, 6213}) {
        SCOPED_TRACE(style);
        FrameEventsContext context;
        context.doc = &doc;
        context.keyFrame = key;
        context.style = style;
        std::vector<std::string> shown;
        DialogDriver driver;
        driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
            SendMessage(GetDlgItem(dialog, IDC_FRAME_EVENTS_PAGES), LB_SETCURSEL, 1);
            Notify(dialog, IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE);
            CFrameSoundPage* page = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog))->GetSoundPage();
            ASSERT_NE(page, nullptr);
            // The player controls box is checked for on the key frame's page, as the counterpart
            // to the button pages further down, where it must be hidden.
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(page->m_hWnd, IDC_SOUND_PLAYER_CONTROLS)));
            for (const std::string& file : {drum, chime}) {
                EXPECT_TRUE(page->SelectSound(file)) << file;
                // File name, a space, then the info text, which itself starts with two spaces;
                // hence the three spaces in the expected strings.
                shown.push_back(GetWindowText(GetDlgItem(page->m_hWnd, IDC_SOUND_FILE)) + " " +
                                GetWindowText(GetDlgItem(page->m_hWnd, IDC_SOUND_INFO)));
            }
            SendMessage(dialog, WM_CLOSE);
        });
        CFrameEvents dialog(context);
        dialog.DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        // The rate is shown in kHz with one decimal, so 22,050 Hz reads 22.1.
        EXPECT_EQ(shown, (std::vector<std::string>{drum + "   1.0 s, 44.1 kHz", chime + "   1.5 s, 22.1 kHz"}));
        // A button's sound pages have no player controls: only a key
        // frame's sound shows them.
        CShapeSymbol button("B1");
        // The context is used again for a button. The button lives on the stack and is not given
        // to the movie, so it ends with this pass.
        context.button = &button;
        bool hidden[2] = {};
        driver.ExpectDialog(IDD_BUTTON_EVENTS, [&](HWND dialog) {
            auto* events = static_cast<CButtonEvents*>(ui::CWnd::FromHandlePermanent(dialog));
            const CButtonSoundPage* pages[2] = {events->GetOverSoundPage(), events->GetDownSoundPage()};
            // A page that is missing leaves its entry false and so fails the check below. Hidden
            // is not enough: a control that stays enabled counts as not hidden here.
            for (int i = 0; i < 2; ++i)
                if (const CButtonSoundPage* page = pages[i])
                    hidden[i] = !IsWindowVisible(GetDlgItem(page->m_hWnd, IDC_SOUND_PLAYER_CONTROLS)) &&
                                !IsWindowEnabled(GetDlgItem(page->m_hWnd, IDC_SOUND_PLAYER_CONTROLS));
            SendMessage(dialog, WM_CLOSE);
        });
        CButtonEvents(context).DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        // The text tells which of the two pages failed.
        EXPECT_TRUE(hidden[0] && hidden[1]) << "over " << hidden[0] << ", down " << hidden[1];
    }
    SetActionDialogs(nullptr);
    SetDocumentHost(nullptr);
    std::filesystem::remove_all(folder);
}

// "..." picks the sound from a folder's list of the style's kinds: MP3 and
// WAV files, in the HTML5 styles MP3 files only, where a typed WAV name is
// taken all the same.
TEST_F(FrameDialogsTest, SoundPageChoosesFromAFolderListOfTheStylesKinds)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc)) << messages.LastText();
    CZevMovie& movie = doc.CurrentMovie();
    // Both passes edit this one key frame, so the second chooser opens with the WAV sound already
    // on it.
    CVKeyFrame* key = movie.GetKeyFrameCount() > 0 ? movie.m_KeyFrames.GetAt(0) : movie.AppendNewKeyFrame();
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-sound-list-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    WriteFile(folder / "song.mp3", Mp3File());
    const std::string drum = WriteFile(folder / "drum.wav", WaveFile(1, 176400));
    // A file of no sound kind, which neither style may list.
    WriteFile(folder / "notes.txt", "text");
    for (const int style : {0x30b, 6196}) {
        SCOPED_TRACE(style);
        FrameEventsContext context;
        context.doc = &doc;
        context.keyFrame = key;
        context.style = style;
        std::vector<std::string> listed;
        DialogDriver driver;
        driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
            SendMessage(GetDlgItem(dialog, IDC_FRAME_EVENTS_PAGES), LB_SETCURSEL, 1);
            Notify(dialog, IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE);
            CFrameSoundPage* page = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog))->GetSoundPage();
            ASSERT_NE(page, nullptr);
            // Queued inside the running script, as the chooser is opened from the page by the
            // click below. It is expected under id 0.
            driver.ExpectDialog(0, [&](HWND chooser) {
                // A folder typed as the name and confirmed opens that folder and keeps the chooser
                // open; its files can be read from the list afterwards.
                SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), folder.string());
                ClickButton(GetDlgItem(chooser, IDOK));
                const HWND list = GetDlgItem(chooser, ui::CFileDialog::kList);
                for (int i = 0; i < ListViewGetItemCount(list); ++i)
                    listed.push_back(ListViewGetItemText(list, i));
                // A file name typed and confirmed closes the chooser. In the HTML5 style this name
                // was not in the list, and it is taken nevertheless.
                SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), "drum.wav");
                ClickButton(GetDlgItem(chooser, IDOK));
            });
            ClickButton(GetDlgItem(page->m_hWnd, IDC_SOUND_SELECT));
            // The bare name typed in the chooser comes back joined with the folder it was showing.
            EXPECT_EQ(GetWindowText(GetDlgItem(page->m_hWnd, IDC_SOUND_FILE)), drum);
            SendMessage(dialog, WM_CLOSE);
        });
        CFrameEvents dialog(context);
        dialog.DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        // Style 6196 lists the MP3 alone; the other style lists both files, sorted by name.
        const std::vector<std::string> kinds =
            style == 6196 ? std::vector<std::string>{"song.mp3"} : std::vector<std::string>{"drum.wav", "song.mp3"};
        EXPECT_EQ(listed, kinds);
    }
    SetActionDialogs(nullptr);
    SetDocumentHost(nullptr);
    std::filesystem::remove_all(folder);
}

// The sound windows name their buttons in tool tips, and help opens the
// page of a key frame's sound or of a button's.
TEST_F(FrameDialogsTest, SoundPagesCarryToolTipsAndTheirHelp)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc)) << messages.LastText();
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame* key = movie.GetKeyFrameCount() > 0 ? movie.m_KeyFrames.GetAt(0) : movie.AppendNewKeyFrame();
    // The button is given to the movie, for the page edits a button that belongs to the document.
    auto* button = new CShapeSymbol("B1");
    movie.AddShapeParent(button);
    // Runs the same checks on all three windows. They are passed by their common base, so a
    // button's page and the separate dialog are held to the same four tips.
    const auto check = [](CFrameSoundPage& page, int help) {
        const std::pair<int, const char*> tips[] = {{IDC_SOUND_SELECT, "Select Sound"},
                                                   {IDC_SOUND_REMOVE, "Delete Sound"},
                                                   {IDC_SOUND_PLAY, "Play Sound"},
                                                   {IDC_SOUND_HELP, "Help"}};
        for (const auto& [id, tip] : tips)
            EXPECT_EQ(page.ToolTips().GetText(GetDlgItem(page.m_hWnd, id)), tip) << tip;
        // Cleared before each click, so that the id found afterwards was set by this page and not
        // by the window checked before it.
        ui::UiHost().lastHelpId = 0;
        SendMessage(page.m_hWnd, WM_COMMAND, IDC_SOUND_HELP, 0);
        EXPECT_EQ(ui::UiHost().lastHelpId, help);
    };
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
        SendMessage(GetDlgItem(dialog, IDC_FRAME_EVENTS_PAGES), LB_SETCURSEL, 1);
        Notify(dialog, IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE);
        CFrameSoundPage* page = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog))->GetSoundPage();
        ASSERT_NE(page, nullptr);
        // The help id is where the windows differ: a key frame's sound has one page, a button's
        // sound another.
        check(*page, IDS_SOUND_HELP_PAGE);
        SendMessage(dialog, WM_CLOSE);
    });
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [&](HWND dialog) {
        auto* events = static_cast<CButtonEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        SendMessage(GetDlgItem(dialog, IDC_FRAME_EVENTS_PAGES), LB_SETCURSEL, 1);
        Notify(dialog, IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE);
        // Entry 1 of a button's page list is the over sound, unlike a key frame's, where it is the
        // one sound page.
        ASSERT_NE(events->GetOverSoundPage(), nullptr);
        check(*events->GetOverSoundPage(), IDS_BUTTON_SOUND_HELP_PAGE);
        SendMessage(dialog, WM_CLOSE);
    });
    // The separate sound dialog is itself the sound page, so it is passed to the check directly;
    // it shows the key frame's help.
    driver.ExpectDialog(IDD_FRAME_SOUND_DLG, [&](HWND dialog) {
        check(*static_cast<CFrameSoundDlg*>(ui::CWnd::FromHandlePermanent(dialog)), IDS_SOUND_HELP_PAGE);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    FrameEventsContext frameContext;
    frameContext.doc = &doc;
    frameContext.keyFrame = key;
    // The three dialogs open one after the other, each meeting the script queued for its own id.
    CFrameEvents(frameContext).DoModal();
    FrameEventsContext buttonContext;
    buttonContext.doc = &doc;
    buttonContext.button = button;
    CButtonEvents(buttonContext).DoModal();
    CFrameSoundDlg(frameContext).DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    SetActionDialogs(nullptr);
    SetDocumentHost(nullptr);
}

// A sound the movie holds already (read with the document, so never
// measured) is measured when it is chosen again.
TEST_F(FrameDialogsTest, SoundPageMeasuresASoundTheMovieHoldsAlready)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc)) << messages.LastText();
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame* key = movie.GetKeyFrameCount() > 0 ? movie.m_KeyFrames.GetAt(0) : movie.AppendNewKeyFrame();
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-reused-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // 176,400 bytes at 44,100 samples of 4 bytes a second last 1.0 s.
    const std::string drum = WriteFile(folder / "drum.wav", WaveFile(1, 176400));
    // Made from the path alone and put in the movie, so no length has been worked out for it yet.
    // The pointer is kept to compare with the key frame's sound afterwards.
    auto* held = new CWavSound(drum);
    movie.AddSound(held);
    FrameEventsContext context;
    context.doc = &doc;
    context.keyFrame = key;
    std::string info;
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
        SendMessage(GetDlgItem(dialog, IDC_FRAME_EVENTS_PAGES), LB_SETCURSEL, 1);
        Notify(dialog, IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE);
        CFrameSoundPage* page = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog))->GetSoundPage();
        ASSERT_NE(page, nullptr);
        // The path equals that of the held sound, so the page finds it in the movie and has to
        // measure it there.
        ASSERT_TRUE(page->SelectSound(drum));
        info = GetWindowText(GetDlgItem(page->m_hWnd, IDC_SOUND_INFO));
        SendMessage(dialog, WM_CLOSE);
    });
    CFrameEvents dialog(context);
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // The same object, not an equal one: a second sound for the same file would be written to the
    // document twice.
    EXPECT_EQ(key->GetSoundAt(0), held) << "the movie's sound is used, not a second one";
    EXPECT_EQ(info, "  1.0 s, 44.1 kHz");
    SetActionDialogs(nullptr);
    SetDocumentHost(nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(FrameDialogsTest, ButtonEventsEditTheButtonsActionsAndItsOverAndDownSounds)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    SetDocumentHost(&doc);
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.m_ComponentsLoaded = 1;
    ASSERT_EQ(doc.OnNewDocument(), 1) << messages.LastText();
    auto* button = new CShapeSymbol("B1");
    doc.CurrentMovie().AddShapeParent(button);
    // Two actions to start with, so that deleting the second and adding another shows that the
    // first one is left alone.
    ASSERT_TRUE(button->AddAction(new CBtnPlayMovie));
    ASSERT_TRUE(button->AddAction(new CBtnStopSounds));
    FrameEventsContext context;
    context.doc = &doc;
    context.button = button;
    int refreshes = 0;
    context.refreshScore = [&] { ++refreshes; };
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-button-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string song = WriteFile(folder / "song.mp3", Mp3File());
    const std::string drum = WriteFile(folder / "drum.wav", WaveFile(1, 176400));
    DialogDriver driver;
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [&](HWND dialog) {
        EXPECT_EQ(GetWindowText(dialog), "Button Actions and Sounds");
        const HWND selector = GetDlgItem(dialog, IDC_FRAME_EVENTS_PAGES);
        // The pages are the actions, the over sound and the down sound.
        EXPECT_EQ(SendMessage(selector, LB_GETCOUNT), 3);
        auto* events = static_cast<CButtonEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        // The actions page lists the button's actions; the stop goes, a stop movie comes.
        CFrameActionsPage* actions = events->GetActionsPage();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(SendMessage(GetDlgItem(actions->m_hWnd, IDC_FRAME_ACTION_LIST), LB_GETCOUNT), 2);
        SendMessage(GetDlgItem(actions->m_hWnd, IDC_FRAME_ACTION_LIST), LB_SETCURSEL, 1);
        Notify(actions->m_hWnd, IDC_FRAME_ACTION_LIST, LBN_SELCHANGE);
        // Row 1, the Stop Sounds, is removed; the new Stop Movie is then appended after the Play
        // Movie that stays.
        actions->OnDeleteAction();
        actions->AddNewAction(CreateButtonAction(32955));  // its events dialog answers OK
        // Row 1: the over sound; row 2: the down sound, each on its own page.
        SendMessage(selector, LB_SETCURSEL, 1);
        Notify(dialog, IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE);
        // Both sound pages can be fetched now, though just the selected one is visible; each is a
        // window of its own with its own sound and loops.
        CButtonSoundPage* over = events->GetOverSoundPage();
        CButtonSoundPage* down = events->GetDownSoundPage();
        ASSERT_NE(over, nullptr);
        ASSERT_NE(down, nullptr);
        EXPECT_TRUE(over->IsOverSoundPage() && !over->IsDownSoundPage());
        EXPECT_TRUE(down->IsDownSoundPage() && !down->IsOverSoundPage());
        EXPECT_TRUE(IsWindowVisible(over->m_hWnd));
        EXPECT_FALSE(IsWindowVisible(down->m_hWnd));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(over->m_hWnd, IDC_SOUND_STREAM))) << "a button's sound does not stream";
        ASSERT_TRUE(over->SelectSound(song));
        // The loops are typed after the sound was chosen, and the page learns of them through the
        // change notification.
        SetWindowText(GetDlgItem(over->m_hWnd, IDC_SOUND_LOOPS), "2");
        Notify(over->m_hWnd, IDC_SOUND_LOOPS, EN_CHANGE);
        // Until the dialog closes, the pages hold the sounds themselves. Code that reads the
        // button meanwhile still sees the old ones.
        EXPECT_EQ(button->GetOverSound(), nullptr) << "the button gets its sounds when the dialog closes";
        SendMessage(selector, LB_SETCURSEL, 2);
        Notify(dialog, IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE);
        EXPECT_TRUE(IsWindowVisible(down->m_hWnd));
        EXPECT_EQ(GetWindowText(GetDlgItem(down->m_hWnd, IDC_SOUND_FILE)), "") << "no down sound yet";
        ASSERT_TRUE(down->SelectSound(drum));
        EXPECT_EQ(GetWindowText(GetDlgItem(down->m_hWnd, IDC_SOUND_INFO)), "  1.0 s, 44.1 kHz");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(down->m_hWnd, IDC_SOUND_PLAY))) << "a wave sound is not previewed";
        // Read from the over page while the down page is in front: choosing a sound on one page
        // must not reach the other.
        EXPECT_EQ(GetWindowText(GetDlgItem(over->m_hWnd, IDC_SOUND_FILE)), song);
        EXPECT_EQ(GetWindowText(GetDlgItem(over->m_hWnd, IDC_SOUND_LOOPS)), "2");
        // Removing the down sound leaves the over sound.
        SendMessage(down->m_hWnd, WM_COMMAND, IDC_SOUND_REMOVE, 0);
        // The page's own sound is null now, and that is what the button receives for its down
        // sound on closing.
        EXPECT_EQ(down->GetSound(), nullptr);
        SendMessage(dialog, WM_CLOSE);
    });
    // Adding a button action opens the mouse events dialog first; its script accepts the events as
    // offered.
    driver.ExpectDialog(IDD_BTN_MOUSE_EVENTS, [](HWND events) { SendMessage(events, WM_COMMAND, IDOK, 0); });
    driver.ExpectMessage("Are you sure you want to remove the sound?", IDYES);
    // Must come before DoModal: the events dialog that the script above answers is one of those
    // registered here.
    actions::RegisterActionDialogs();
    CButtonEvents dialog(context);
    dialog.DoModal();
    EXPECT_TRUE(dialog.Changed());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(button->GetActionCount(), 2);
    // Kinds are compared by class name, since a button has classes of its own for actions a key
    // frame has too.
    EXPECT_STREQ(button->GetActionAt(0)->GetRuntimeClass(), "CBtnPlayMovie");
    EXPECT_STREQ(button->GetActionAt(1)->GetRuntimeClass(), "CBtnStopMovie");
    EXPECT_TRUE(button->GetActionAt(1)->IsStopMovie());
    ASSERT_NE(button->GetOverSound(), nullptr);
    EXPECT_EQ(button->GetOverSound()->GetFileName(), song);
    // The loops typed on the over page arrive together with its sound.
    EXPECT_EQ(button->GetOverSoundLoops(), 2);
    EXPECT_EQ(button->GetDownSound(), nullptr);
    // One deletion and one added action are two refreshes; the sounds may add more, so just the
    // least number is checked.
    EXPECT_GE(refreshes, 2);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    SetActionDialogs(nullptr);
    SetDocumentHost(nullptr);
    std::filesystem::remove_all(folder);
}

// A menu's entries as "text;" each, "|" for a separator.
std::string MenuTexts(const std::vector<FrameActionMenuEntry>& menu)
{
    std::string out;
    // Id 0 marks a separator, which has no text to print: Play, a separator and Stop become
    // "Play;|Stop;".
    for (const FrameActionMenuEntry& e : menu)
        out += e.id ? std::string(e.text) + ";" : "|";
    return out;
}

TEST_F(FrameDialogsTest, ButtonAddMenusFollowTheStyleAndTheDocument)
{
    // One string holds the entries, their order and the separators, so that a change to any of
    // them shows in a single comparison.
    const auto texts = [](int style, bool as3) { return MenuTexts(ButtonActionMenu(style, as3)); };
    EXPECT_EQ(texts(33096, false),
              "Action Script (AS1)...;|Go to URL (URL Link)...;Go to Key Frame...;|Load Movie...;Unload Movie...;|"
              "Play Movie...;Stop Movie...;Stop Sounds...;|Set Dynamic Text...;Load Dynamic Text...;Send Form Data...;|"
              "Email To...;|getURL(clickTAG);|Print...;Print as Bitmap...;|FS Command...;Javascript...;|"
              "Tell Target > Play Movie...;Tell Target > Stop Movie...;Tell Target > Stop Sounds...;"
              "Mouse Effect Only...;");
    EXPECT_EQ(texts(773, true),
              "Go to URL (URL Link)...;Go to Key Frame...;|Play Movie...;Stop Movie...;Stop Sounds...;|"
              "Load Dynamic Text...;Send Form Data...;|Email To...;|getURL(clickTAG);|Print...;Print as Bitmap...;|"
              "FS Command...;Javascript...;|Other...;");
    EXPECT_EQ(texts(6196, false), "Go to URL (URL Link)...;Go to Key Frame...;|Play Movie...;Stop Movie...;|"
                                  "Load TextArea...;Custom Javascript...;");
    // Style 6213 offers just two entries, with Go to Page in the place of Go to Key Frame.
    EXPECT_EQ(texts(6213, false), "Go to URL (URL Link)...;Go to Page...;");
    EXPECT_EQ(texts(33097, false), "Go to URL (URL Link)...;Go to Key Frame...;|Play Movie...;Stop Movie...;"
                                   "Stop Sounds...;|Email To...;|getURL(clickTAG);|Mouse Effect Only...;");
    // Every command of every menu makes its kind; the text-field kinds wait for a text field.
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    // The document has no text field yet, which is what the check on the text kinds below relies
    // on.
    for (int style : {33096, 6196, 6213, 33097})
        for (const FrameActionMenuEntry& e : ButtonActionMenu(style, false)) {
            if (!e.id)
                continue;
            // The action is handed to no button or key frame, so the pointer deletes it after each
            // pass.
            std::unique_ptr<CAction> made(CreateButtonAction(e.id, style));
            EXPECT_TRUE(made != nullptr) << e.text;
            // Set Dynamic Text, Load Dynamic Text or Load TextArea, and Send Form Data: each needs
            // a text field to work on.
            const bool textKind = e.id == 33064 || e.id == 33068 || e.id == 33065;
            EXPECT_EQ(OffersButtonAction(e.id, &doc, false), !textKind) << e.text;
        }
    EXPECT_FALSE(OffersButtonAction(33313, &doc, true)) << "Go to Page has no handler in the dialog";
    // One command id, a kind for each style: in style 6196 the load entry makes the HTML5 text
    // area class.
    std::unique_ptr<CAction> loader(CreateButtonAction(33068, 6196));
    EXPECT_STREQ(loader->GetRuntimeClass(), "CBtnLoadTextAreaHtml5");
    // With a text field in the movie, the command refused in the loop is offered.
    doc.CurrentMovie().AddShapeParent(new CTextField("score"));
    EXPECT_TRUE(OffersButtonAction(33064, &doc, false));
    SetDocumentHost(nullptr);
}

// The score's "+ event" list names its entries itself: not as the frame
// dialog's own add menu does.
TEST(ScoreEventMenu, TheStylesListTheirOwnEntries)
{
    // The menu is compared as one string here too; no document or window is needed, so this stands
    // outside the fixture.
    const auto texts = [](int style, bool as3) { return MenuTexts(ScorePageEventMenu(style, as3)); };
    const struct {
        int style;
        bool as3;
        const char* expected;
    } cases[] = {
        {33096, false,
         "Start Sound...;|Action Script...;|Go To URL (URL Link)...;Go To Key Frame...;|Load Movie...;Unload Movie...;|"
         "Play Movie;Stop Movie;Stop Sounds;|Set Dynamic Text...;Load Dynamic Text...;|FS Command...;Javascript...;"},
        {773, true,
         "Start Sound...;|Action Script (AS3)...;|Go To URL (URL Link)...;Go To Key Frame...;|Play Movie;Stop Movie;"
         "Stop Sounds;"},
        {33097, false, "Go To URL (URL Link)...;Go To Key Frame...;|Start Sound...;Play Movie;Stop Movie;Stop Sounds;"},
        {6196, false, "Go To URL (URL Link)...;Go To Key Frame...;|Play Movie;Stop Movie;"},
    };
    // The style is added to the message, as all the cases share this one check.
    for (const auto& c : cases)
        EXPECT_EQ(texts(c.style, c.as3), c.expected) << c.style;
}

// Every entry of a frame's add menu makes its kind in every style; the
// dynamic-text kinds wait for a text field, and the HTML5 styles load a
// text area.
TEST_F(FrameDialogsTest, FrameAddMenusOfferEveryKindTheyList)
{
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    // Style 0 stands beside the named ones, so that a style with no menu of its own is covered as
    // well.
    for (int style : {33096, 6196, 6213, 0})
        for (bool as3 : {false, true})
            for (const FrameActionMenuEntry& e : FrameActionMenu(style, as3)) {
                if (!e.id)
                    continue;
                // Two kinds wait here and not three as in a button's menu: id 33065 is not treated
                // as a text kind for a frame.
                const bool textKind = e.id == 33064 || e.id == 33068;
                EXPECT_EQ(OffersFrameAction(e.id, style, &doc), !textKind) << style << " " << e.text;
            }
    // The text field is added after the loop, for every check in it depends on the movie having
    // none.
    doc.CurrentMovie().AddShapeParent(new CTextField("score"));
    for (int style : {6196, 6213}) {
        EXPECT_TRUE(OffersFrameAction(33068, style, &doc)) << style;
        std::unique_ptr<CAction> loader(CreateFrameAction(33068, style));
        EXPECT_STREQ(loader->GetRuntimeClass(), "CLoadTextAreaHtml5");
        // The script command follows the style in the same way: in both HTML5 styles it makes the
        // HTML5 class.
        std::unique_ptr<CAction> script(CreateFrameAction(33302, style));
        EXPECT_STREQ(script->GetRuntimeClass(), "CJavascriptHtml5");
    }
    // The same command in style 33096 makes the plain variables loader, so the class depends on
    // the style and not on the id alone.
    std::unique_ptr<CAction> loader(CreateFrameAction(33068, 33096));
    EXPECT_STREQ(loader->GetRuntimeClass(), "CLoadVariables");
    SetDocumentHost(nullptr);
}

TEST_F(FrameDialogsTest, ButtonActionsDialogAddsEditsAndClosesWithEverythingKept)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    // Go to Key Frame needs a second key frame as its target. The scene is told of the extra frame
    // separately, as appending to the movie is a step of its own.
    doc.CurrentMovie().AppendNewKeyFrame();
    doc.AddFramesToScene(0, 1);
    actions::RegisterActionDialogs();
    auto* button = new CShapeSymbol("B1");
    doc.CurrentMovie().AddShapeParent(button);
    FrameEventsContext context;
    context.doc = &doc;
    context.button = button;
    int refreshes = 0;
    context.refreshScore = [&] { ++refreshes; };
    DialogDriver driver;
    std::vector<std::string> lines;
    bool helpShown = false;
    driver.ExpectDialog(IDD_BTN_ACTIONS, [&](HWND dialog) {
        EXPECT_EQ(GetWindowText(dialog), "Button Actions");
        // The actions page is a window inside the dialog, so its controls are looked up on the
        // page and not on the dialog.
        auto* actions = static_cast<CBtnActionsDlg*>(ui::CWnd::FromHandlePermanent(dialog))->GetActionsPage();
        ASSERT_NE(actions, nullptr);
        const HWND p = actions->m_hWnd;
        // Without any action there is nothing to edit or delete.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(p, IDC_FRAME_ACTION_EDIT)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(p, IDC_FRAME_ACTION_DELETE)));
        // The rows in the application's list font.
        LOGFONT listFont{};
        EXPECT_TRUE(platform::GetFontInfo(
            reinterpret_cast<HFONT>(SendMessage(GetDlgItem(p, IDC_FRAME_ACTION_LIST), WM_GETFONT)), &listFont));
        EXPECT_EQ(listFont.lfFaceName, ui::UiHost().MessageFace());
        EXPECT_EQ(listFont.lfWeight, 500);
        // A negative height is the character height in pixels, from points at 72 to the inch: 9
        // points at 96 dpi give -12.
        EXPECT_EQ(listFont.lfHeight, -platform::MulDiv(ui::UiHost().FontSize(), platform::GetScreenDpi(), 72));
        actions->AddNewAction(CreateButtonAction(32972));  // Go to Key Frame..., cancelled
        // Asked for again, and this time the second go-to script accepts it.
        actions->AddNewAction(CreateButtonAction(32972));
        actions->AddNewAction(CreateButtonAction(32962));  // Go to URL
        lines = GetListItems(GetDlgItem(p, IDC_FRAME_ACTION_LIST));
        // Two actions were kept, and the one added last is selected.
        EXPECT_EQ(actions->GetSelection(), 1);
        ui::UiHost().lastHelpId = 0;
        // Sent to the page and not to the dialog: the page knows that it stands in this dialog and
        // opens the dialog's help.
        SendMessage(p, WM_COMMAND, IDC_FRAME_ACTION_HELP, 0);  // the page's own help button
        helpShown = ui::UiHost().lastHelpId == IDS_BTN_ACTIONS_HELP;
        SendMessage(dialog, WM_COMMAND, IDOK, 0);  // Enter closes, keeping the actions
    });
    // Two scripts for one dialog id, met in this order: the first cancels, the second chooses.
    driver.ExpectDialog(IDD_BTN_GO_TO_FRAME, [](HWND d) { SendMessage(d, WM_COMMAND, IDCANCEL, 0); });
    driver.ExpectDialog(IDD_BTN_GO_TO_FRAME, [](HWND d) {
        // Entry 1 is the second key frame, and the same number is what the action stores.
        SendMessage(GetDlgItem(d, IDC_GOTO_KEY_FRAMES), CB_SETCURSEL, 1);
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    driver.ExpectDialog(IDD_BTN_GET_URL, [](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_ACTION_URL), "https://example.com/");
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    CBtnActionsDlg dialog(context);
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_TRUE(helpShown);
    ASSERT_EQ(button->GetActionCount(), 2);
    // The cancelled action is not here, so index 0 is the accepted Go to Key Frame.
    EXPECT_EQ(static_cast<CBtnGoToFrame*>(button->GetActionAt(0))->m_nKeyFrame, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("https://example.com/"), std::string::npos) << lines[1];
    // One for each action kept; the cancelled one asks for none.
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(doc.IsModified());
    SetActionDialogs(nullptr);
    SetDocumentHost(nullptr);
}

TEST_F(FrameDialogsTest, ButtonEventsClosedAtOnceChangeNothingAndAJQueryButtonKeepsOneAction)
{
    ScopedMessageRecorder messages;
    CZevDoc doc;
    ASSERT_TRUE(NewDocument(doc));
    auto* button = new CShapeSymbol("B1");
    doc.CurrentMovie().AddShapeParent(button);
    FrameEventsContext context;
    context.doc = &doc;
    context.button = button;
    DialogDriver driver;
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [&](HWND dialog) {
        auto* events = static_cast<CButtonEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        const HWND page = events->GetActionsPage()->m_hWnd;
        // A new button has an empty list, where adding is possible and deleting is not.
        EXPECT_EQ(SendMessage(GetDlgItem(page, IDC_FRAME_ACTION_LIST), LB_GETCOUNT), 0);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_FRAME_ACTION_ADD)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_FRAME_ACTION_DELETE)));
        SendMessage(dialog, WM_CLOSE);
    });
    CButtonEvents plain(context);
    plain.DoModal();
    // Opening and closing reports no change, so a caller that asks Changed does not mark the
    // document or refresh for nothing.
    EXPECT_FALSE(plain.Changed());
    EXPECT_EQ(button->GetOverSound(), nullptr);
    EXPECT_EQ(button->GetDownSound(), nullptr);

    // A jQuery Mobile button runs one action; deleting it and Escape report a change.
    ASSERT_TRUE(button->AddAction(new CJQueryGoToPage));
    context.style = 6213;
    driver.ExpectDialog(IDD_BUTTON_EVENTS, [&](HWND dialog) {
        EXPECT_EQ(GetWindowText(dialog), "Button Actions");
        // One page: in this style the dialog has no sound pages, and its title names actions
        // alone.
        EXPECT_EQ(SendMessage(GetDlgItem(dialog, IDC_FRAME_EVENTS_PAGES), LB_GETCOUNT), 1);
        auto* events = static_cast<CJQueryButtonEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        CButtonActionsPage* page = events->GetActionsPage();
        // The second action is refused with the message queued below; the list still has one row
        // and the page counts as unmodified.
        page->AddNewAction(new CJQueryGoToPage);
        EXPECT_EQ(SendMessage(GetDlgItem(page->m_hWnd, IDC_FRAME_ACTION_LIST), LB_GETCOUNT), 1);
        EXPECT_FALSE(page->Modified());
        SendMessage(GetDlgItem(page->m_hWnd, IDC_FRAME_ACTION_LIST), LB_SETCURSEL, 0);
        Notify(page->m_hWnd, IDC_FRAME_ACTION_LIST, LBN_SELCHANGE);
        page->OnDeleteAction();
        // Cancel, as Escape sends it, does not bring the deleted action back.
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    driver.ExpectMessage("The button can have only a single action.", IDOK);
    CJQueryButtonEvents jquery(context);
    jquery.DoModal();
    EXPECT_TRUE(jquery.Changed());
    EXPECT_EQ(button->GetActionCount(), 0);

    // The up sound's own dialog: no stream box; the opener takes its values however it closes.
    const auto folder = std::filesystem::temp_directory_path() / ("pellwick-up-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string tick = WriteFile(folder / "tick.wav", WaveFile(1, 17640));
    // Back from the jQuery Mobile style, since the same context goes to the sound dialog next.
    context.style = 0;
    driver.ExpectDialog(IDD_BTN_SOUND, [&](HWND dialog) {
        EXPECT_EQ(GetWindowText(dialog), "Button Sound");
        // This dialog's template has no stream box at all, where a button's over page has one that
        // is hidden.
        EXPECT_EQ(GetDlgItem(dialog, IDC_SOUND_STREAM), nullptr);
        auto* sound = static_cast<CBtnSoundDlg*>(ui::CWnd::FromHandlePermanent(dialog));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_SOUND_LOOPS))) << "no loops without a sound";
        // The sound is chosen first, because the loops box is greyed until there is one.
        ASSERT_TRUE(sound->SelectSound(tick));
        SetWindowText(GetDlgItem(dialog, IDC_SOUND_LOOPS), "4");
        Notify(dialog, IDC_SOUND_LOOPS, EN_CHANGE);
        SendMessage(dialog, WM_CLOSE);
    });
    // The dialog takes the sound and loops as values and not the place they are kept in, so its
    // caller must read both back after DoModal.
    CBtnSoundDlg up(context, button->GetUpSound(), button->GetUpSoundLoops());
    up.DoModal();
    ASSERT_NE(up.GetSound(), nullptr);
    EXPECT_EQ(up.GetSound()->GetFileName(), tick);
    EXPECT_EQ(up.GetLoops(), 4);
    EXPECT_EQ(button->GetUpSound(), nullptr) << "the opener writes the sound back";
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    SetDocumentHost(nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
