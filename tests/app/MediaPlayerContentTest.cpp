// The play list changed in place and one item's content edited on copies:
// an added item without a file is no item, deleting moves the selection up,
// the frequency box follows the ".fd" file beside an MP3, the older players
// show only the file and label, and a new overlay takes its box from the
// last item that has overlays.
#include "AppTestSupport.h"

#include "app/dialogs/MediaPlayerContent.h"
#include "editors.h"
#include "mediaplayercontent.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "slideshow.h"
#include "ui/dialogs/FileDialog.h"

namespace {

using platform::HWND;
using platform::WPARAM;
using platform::LPARAM;
using platform::IDOK;
using platform::IDCANCEL;
using platform::GetDlgItem;
using platform::GetWindowText;
using platform::SetWindowText;
using platform::ClickButton;
using platform::DialogDriver;
using platform::SendMessage;
using platform::IsWindowVisible;
using platform::IsWindowEnabled;
using platform::LB_GETCOUNT;
using platform::LB_GETTEXT;
using platform::LB_SETCURSEL;
using platform::CB_SETCURSEL;
using platform::WM_COMMAND;
using platform::MAKEWPARAM;
using platform::LBN_SELCHANGE;

// Reads a list box back as text, one string per line from top to bottom. An empty list gives an
// empty vector, because the loop does not run for a count of zero.
std::vector<std::string> Lines(HWND list)
{
    std::vector<std::string> lines;
    const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::string line;
        // The platform layer fills a std::string whose address travels in LPARAM, so a plain
        // character buffer must not be passed here.
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&line));
        lines.push_back(line);
    }
    return lines;
}

// A control that is visible but greyed counts as not shown, so a test that expects true needs both
// states.
bool Shown(HWND dialog, int id)
{
    const HWND control = GetDlgItem(dialog, id);
    return IsWindowVisible(control) && IsWindowEnabled(control);
}

// A dialog here is modal, so the code that opens it does not return until it closes. Each test
// therefore hands the driver a handler with ExpectDialog first and only then makes the click or
// call that opens the dialog. Handlers nest the same way: one that opens a further dialog
// registers the inner handler before its own click.
class MediaPlayerContentTest : public AppTest {
protected:
    MediaPlayerContentTest() : player("Player")
    {
        // The trailing backslash belongs to the folder. A file chosen below it is stored relative
        // to it: movie/clips/b.flv becomes "clips\b.flv", and movie/v.mp4 becomes "v.mp4".
        doc.m_DocumentFolder = Stored(scratch.Path() / "movie") + "\\";
        // Version 2 shows the full content form; with 0 or 1 the overlay, crop and transition
        // controls used below would be hidden.
        player.SetComponentVersion(2);
        SetZevApp(&app);  // whose program folder holds the HTML5 note
    }
    // Appends an item directly to the player, without a dialog. The player takes over the item, so
    // the returned reference is good for as long as the player keeps it.
    CPlayerItem& Add(const char* file)
    {
        auto item = std::make_unique<CPlayerItem>();
        item->SetFile(file);
        // Taken before the move, which leaves `item` empty; the object itself stays at the same
        // address.
        CPlayerItem& added = *item;
        player.AddPlayItem(std::move(item));
        return added;
    }
    // Chooses `file` in the file chooser that "..." opens.
    void Choose(HWND dialog, const std::string& file)
    {
        // The chooser is expected under id 0, having no IDD_ constant here. `file` is captured by
        // value, so the handler does not depend on the caller's string.
        driver.ExpectDialog(0, [file](HWND chooser) {
            SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), file);
            ClickButton(GetDlgItem(chooser, IDOK));
        });
        ClickButton(GetDlgItem(dialog, IDC_MEDIA_BROWSE));
    }
    // Reads the player's own items and not a list box, so it shows what was really stored once the
    // dialog is gone.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> files;
        for (int i = 0; i < player.GetPlayItemCount(); ++i)
            files.push_back(player.GetPlayItem(i)->GetFile());
        return files;
    }

    CZevDoc doc;
    CShapeMediaPlayer player;
    DialogDriver driver;
};

TEST_F(MediaPlayerContentTest, AddingKeepsOnlyAnItemGivenAFileAndDeletingMovesTheSelectionUp)
{
    // The clip lies one folder below the movie, so that both the relative name and the remembered
    // folder can be checked afterwards.
    const auto clip = scratch.Write("movie/clips/b.flv", "not decoded here");
    Add("a.flv");
    Add("c.flv");
    CMediaPlayerContent dialog(IDD_PLAY_LIST, &player, doc);
    std::vector<std::string> afterAdd;
    driver.ExpectDialog(IDD_PLAY_LIST, [&](HWND window) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDC_PLAY_NOTE)));
        // Cancelled: the new item has no file.
        driver.ExpectDialog(IDD_MEDIA_CONTENT, [](HWND content) { ClickButton(GetDlgItem(content, IDCANCEL)); });
        ClickButton(GetDlgItem(window, IDC_PLAY_ADD));
        EXPECT_EQ(Lines(GetDlgItem(window, IDC_PLAY_LIST)), (std::vector<std::string>{"a.flv", "c.flv"}));
        // Three dialogs deep: the play list opens the content dialog, and Choose makes that one
        // open the file chooser. The label is typed after the file is chosen and both are taken by
        // OK.
        driver.ExpectDialog(IDD_MEDIA_CONTENT, [&](HWND content) {
            Choose(content, clip.string());
            SetWindowText(GetDlgItem(content, IDC_MEDIA_LABEL), "Second");
            ClickButton(GetDlgItem(content, IDOK));
        });
        ClickButton(GetDlgItem(window, IDC_PLAY_ADD));
        // The new last line is selected: up moves it before c.
        ClickButton(GetDlgItem(window, IDC_PLAY_UP));
        afterAdd = Lines(GetDlgItem(window, IDC_PLAY_LIST));
        SendMessage(GetDlgItem(window, IDC_PLAY_LIST), LB_SETCURSEL, 0, 0);
        // Setting the selection by message does not notify the parent, as a user's click would.
        // Without this LBN_SELCHANGE the dialog would still hold the line selected before, and
        // Delete would act on that one.
        SendMessage(window, WM_COMMAND, MAKEWPARAM(IDC_PLAY_LIST, LBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_PLAY_LIST)));
        ClickButton(GetDlgItem(window, IDC_PLAY_DELETE));
        EXPECT_EQ(dialog.m_nSel, -1);
        EXPECT_FALSE(dialog.CanEdit() || dialog.CanDelete() || dialog.CanMoveUp() || dialog.CanMoveDown());
        // Leaving with Cancel undoes nothing: the checks after DoModal still find the added and
        // the deleted item, since the list is edited in place.
        SendMessage(window, WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    EXPECT_EQ(afterAdd, (std::vector<std::string>{"a.flv", "clips\\b.flv", "c.flv"}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"clips\\b.flv", "c.flv"}));
    EXPECT_EQ(player.GetPlayItem(0)->GetLabel(), "Second");
    // The folder of the chosen file is remembered without the trailing backslash that the document
    // folder carries.
    EXPECT_EQ(doc.m_AlternateFolder, Stored(scratch.Path() / "movie" / "clips"));
    EXPECT_TRUE(doc.IsModified());
}

// Each case adds its own item to the same player, gives it a flag and presses OK, then compares
// whether the box was shown and which flag came back.
TEST_F(MediaPlayerContentTest, TheFrequencyBoxFollowsTheDataFileBesideAnMp3)
{
    const auto song = scratch.Write("movie/song.MP3", "not decoded here");
    // This file makes the difference between the song and tune cases: tune.mp3 has no such
    // neighbour, so its flag of 1 comes back as 0.
    scratch.Write("movie/song.fd", "frequencies");
    struct Case {
        const char* file;
        int flag;
        bool choose;  // the file chosen again with "..."
        bool shown;
        // The item's flag after OK. For the song that is not chosen again the box stays hidden and
        // the flag 1 survives; chosen again, the box appears, is left alone, and the flag stays 0.
        int stored;
    } cases[] = {
        {"tune.mp3", 1, false, false, 0},   // no tune.fd
        {"song.MP3", 1, false, false, 1},   // the opening test keeps letter case
        {"song.MP3", 0, true, true, 0},     // "..." does not
        {"clip.flv", 1, false, false, 1},   // not an MP3: the flag stays
    };
    for (const Case& c : cases) {
        CPlayerItem& item = Add(c.file);
        item.SetFrequencyData(c.flag);
        bool shown = false;
        driver.ExpectDialog(IDD_MEDIA_CONTENT, [&](HWND content) {
            if (c.choose)
                Choose(content, song.string());
            // Read before OK, because the control is gone once the dialog has closed.
            shown = Shown(content, IDC_MEDIA_FREQUENCY);
            ClickButton(GetDlgItem(content, IDOK));
        });
        EXPECT_TRUE(EditPlayItem(doc, &player, item, false, nullptr));
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{}) << c.file;
        EXPECT_EQ(shown, c.shown) << c.file;
        EXPECT_EQ(item.GetFrequencyData(), c.stored) << c.file;
    }
}

// The same item is edited three times. Versions 0 and 1 give three shown controls followed by six
// hidden ones, version 2 shows all nine.
TEST_F(MediaPlayerContentTest, OlderPlayersShowOnlyTheFileAndLabel)
{
    CPlayerItem& item = Add("a.flv");
    for (int version : {0, 1, 2}) {
        player.SetComponentVersion(version);
        std::vector<bool> shown;
        driver.ExpectDialog(IDD_MEDIA_CONTENT, [&](HWND content) {
            // The order of the ids must match the expected vector below, with file, browse and
            // label first. IDC_PLAY_LIST and IDC_PLAY_ADD occur in this dialog too, where Add
            // creates a text overlay.
            for (int id : {IDC_MEDIA_FILE, IDC_MEDIA_BROWSE, IDC_MEDIA_LABEL, IDC_MEDIA_CROP, IDC_PLAY_LIST,
                           IDC_PLAY_ADD, IDC_MEDIA_TRANSITION, IDC_MEDIA_TRANSITION_TIME, IDC_MEDIA_OVERLAY_TIME})
                shown.push_back(Shown(content, id));
            ClickButton(GetDlgItem(content, IDCANCEL));
        });
        EditPlayItem(doc, &player, item, false, nullptr);
        const bool later = version == 2;
        EXPECT_EQ(shown, (std::vector<bool>{true, true, true, later, later, later, later, later, later})) << version;
    }
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
}

// The player holds a with an overlay, b without one, and c, which is edited. The new overlay of c
// must pass over b and copy the box of a.
TEST_F(MediaPlayerContentTest, ANewOverlayTakesTheBoxOfTheLastItemWithOverlaysAndOkStoresTheChoices)
{
    CPlayerItem& first = Add("a.flv");
    auto model = std::make_unique<CTextOverlayItem>();
    model->m_Record.Assign("$l$", "44");
    model->m_Record.Assign("$ra$", "1");
    model->m_Record.Assign("$bg$", "255");
    // The text is given a value so that a copy of the whole record would be noticed; the new
    // overlay has to start with an empty text.
    model->m_Record.Assign("$tx$", "Not copied");
    first.AddTextOverlay(std::move(model));
    Add("b.flv");
    CPlayerItem& edited = Add("c.flv");
    driver.ExpectDialog(IDD_MEDIA_CONTENT, [&](HWND content) {
        EXPECT_NE(SendMessage(GetDlgItem(content, IDC_MEDIA_HELP), platform::BM_GETIMAGE, 0, 0), 0) << "help picture";
        // The overlay dialog opens on the copied box; Cancel keeps it.
        driver.ExpectDialog(IDD_TEXT_OVERLAY, [](HWND overlay) {
            EXPECT_EQ(GetWindowText(GetDlgItem(overlay, IDC_TOV_X)), "44");
            EXPECT_EQ(SendMessage(GetDlgItem(overlay, IDC_TOV_FROM_BOTTOM), platform::BM_GETCHECK, 0, 0), platform::BST_CHECKED);
            EXPECT_EQ(GetWindowText(GetDlgItem(overlay, IDC_TOV_TEXT)), "");
            ClickButton(GetDlgItem(overlay, IDCANCEL));
        });
        ClickButton(GetDlgItem(content, IDC_PLAY_ADD));
        // The boxes are set without a change notification, so the choices reach the item through
        // what OK reads. The line numbers are the stored values: 4, 0 and 9 come back unchanged.
        SendMessage(GetDlgItem(content, IDC_MEDIA_TRANSITION), CB_SETCURSEL, 4, 0);
        SendMessage(GetDlgItem(content, IDC_MEDIA_CROP), CB_SETCURSEL, 0, 0);
        SendMessage(GetDlgItem(content, IDC_MEDIA_TRANSITION_TIME), CB_SETCURSEL, 9, 0);
        SetWindowText(GetDlgItem(content, IDC_MEDIA_OVERLAY_TIME), "12");
        ClickButton(GetDlgItem(content, IDOK));
    });
    EditPlayItem(doc, &player, edited, false, nullptr);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    // A fatal check, since the next line takes a reference into overlay 0. The count is 1 although
    // the overlay's dialog was cancelled, unlike a new play item without a file, which is dropped.
    ASSERT_EQ(edited.GetOverlayCount(), 1);
    const CHeldRecord& box = edited.GetOverlay(0)->m_Record;
    EXPECT_EQ(*box.Find("$l$"), "44");
    // Nothing in this test assigns "$t$", so 10 is a value the overlay has without being given
    // one.
    EXPECT_EQ(*box.Find("$t$"), "10");
    EXPECT_EQ(*box.Find("$ra$"), "1");
    EXPECT_EQ(*box.Find("$bg$"), "255");
    EXPECT_EQ(*box.Find("$tx$"), "");
    EXPECT_EQ(edited.GetTransition(), 4);
    EXPECT_EQ(edited.GetCropScale(), 0);
    EXPECT_EQ(edited.GetTransitionDuration(), 9);
    EXPECT_EQ(edited.GetOverlayDuration(), 12);
}

TEST_F(MediaPlayerContentTest, TheHtml5FormChoosesTheVideoWithTheVideoSourceDialogAndShowsTheNote)
{
    // Written before the dialog opens, so that the note can be read into its label then.
    scratch.Write("Bin/Html5/mobilevideo.txt", "Phones play MP4.");
    const auto clip = scratch.Write("movie/v.mp4", "not decoded here");
    // The same class serves both forms. With this dialog id, Add opens the video source dialog in
    // place of the media content dialog.
    CMediaPlayerContent dialog(IDD_VIDEO_SOURCES, &player, doc);
    std::string note;
    driver.ExpectDialog(IDD_VIDEO_SOURCES, [&](HWND window) {
        note = GetWindowText(GetDlgItem(window, IDC_PLAY_NOTE));
        driver.ExpectDialog(IDD_VIDEO_SOURCE, [&](HWND source) {
            driver.ExpectDialog(0, [&](HWND chooser) {
                SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), clip.string());
                ClickButton(GetDlgItem(chooser, IDOK));
            });
            ClickButton(GetDlgItem(source, IDC_VIDEO_BROWSE));
            ClickButton(GetDlgItem(source, IDOK));
        });
        ClickButton(GetDlgItem(window, IDC_PLAY_ADD));
        SendMessage(window, WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    EXPECT_EQ(Files(), std::vector<std::string>{"v.mp4"});
    // A search and not a comparison, so the note may hold more text around the file's words.
    EXPECT_NE(note.find("Phones play MP4."), std::string::npos) << note;
}

}  // namespace
