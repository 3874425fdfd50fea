/*
 * Builds an insert as staged frames in the document, plays them in a web view and leaves them
 * there for the caller when the user presses Add. A changed control stores its state and posts
 * kPreviewCommand; the derived dialog's UpdatePreview then reads the file, fits length, offsets
 * and speed, takes over the colours and ends in PlayStagedFrames. While that publishes, m_bBusy
 * holds off other work and m_bPendingPreview remembers one more preview for afterwards. The frame
 * lists count key frames without groups, so their rows pass through KeyFrameOfRow before they
 * index the movie.
 */
#include "app/dialogs/InsertFileDlgs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "document/ZevDoc.h"
#include "insertfile.h"
#include "playportion.h"
#include "model/DocumentHost.h"
#include "model/font/FontName.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/fonts/GlyphOutline.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WebView.h"
#include "publish/EmbedCode.h"
#include "publish/SwfPublishing.h"
#include "resource.h"
#include "ui/DataChecks.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FolderChoosers.h"

namespace fs = std::filesystem;
using platform::HWND;
using platform::UINT;

namespace {

constexpr int kOffsetLimit = 1000;
constexpr int kSpinRest = 500;
// How far the two lists reach past the last key frame: with 3 key frames the start list runs on to
// number 23 and the end list to 53.
constexpr int kStartAdded = 20;
constexpr int kEndAdded = 50;
constexpr int kPaletteDialogLarge = 327;
// The template table's columns (the document's m_TemplateSlots).
enum { kSlotUsed, kSlotTransparency, kSlotLoadedTransparency, kSlotColor, kSlotLoadedColor };

// The row of a combo box whose text is `text`, -1 when none.
int FindExact(const ui::CComboBox& list, const std::string& text)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetLBText(i) == text)
            return i;
    return -1;
}

// Adds the backslash only where it is missing: "C:\Art" and "a.zev" give "C:\Art\a.zev", "C:\"
// gets no second one, and an empty folder leaves the bare name.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

// Exactly three characters must follow the last dot, in either case: "Intro.ZEV" passes, "a.zevx"
// and a name without a dot do not.
bool HasDocumentExtension(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.size() - dot - 1 != 3)
        return false;
    std::string ext = path.substr(dot + 1);
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char above 127 may have.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "zev";
}

// The ".zev" documents of a folder by title, folders left out.
std::vector<std::string> DocumentTitles(const std::string& folder)
{
    std::vector<std::string> titles;
    // With an error code the iterator does not throw: a folder that is missing or cannot be opened
    // simply gives an empty list.
    std::error_code error;
    for (fs::directory_iterator it(platform::MapPath(folder), error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error))
            continue;
        const fs::path name = it->path().filename();
        if (HasDocumentExtension(name.string()))
            titles.push_back(name.stem().string());
    }
    // The directory comes in no defined order. The sort compares character codes, so capitals come
    // before small letters.
    std::sort(titles.begin(), titles.end());
    return titles;
}

// The lists have a row per key frame and none for a frame group: the row
// of the entry at `index` of the movie's list (a group's: the row after it).
int RowOfKeyFrame(const CZevMovie* movie, int index)
{
    // For a movie listing key, group, key, key: index 2 gives row 1, and the group at index 1
    // gives row 1 too. Index 6 lies 2 past the end, so it gives 3 + 2 = 5. Without a movie the
    // index is taken as the row.
    if (!movie)
        return index;
    int row = 0;
    for (int i = 0; i < index && i < movie->GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie->GetKeyFrame(i); !(frame && frame->IsGroup()))
            ++row;
    return row + std::max(0, index - movie->GetKeyFrameCount());
}

// The entry of the movie's list that a row names; rows past the last key
// frame count on from the list's end.
int KeyFrameOfRow(const CZevMovie& movie, int row)
{
    const int index = movie.GetKeyFrameOfFrameNumber(row);
    if (index >= 0 || row < 0)
        return index;
    // The way back from RowOfKeyFrame for rows past the end. In a list of 4 entries with one group
    // there are 3 rows, so row 5 becomes 4 + 5 - 3 = 6.
    return movie.GetKeyFrameCount() + row - RowOfKeyFrame(&movie, movie.GetKeyFrameCount());
}

}  // namespace

// ---- the shared part

CInsertFileDlg::CInsertFileDlg(UINT templateId, CZevApp& app, CZevDoc& doc, CMainFrame* frame, int startFrame,
                               ui::CWnd* parent)
    : CExpandingDialog(templateId, parent, IDC_INSERT_BOUNDARY, IDC_INSERT_ADVANCED, true),
      m_nStartFrame(RowOfKeyFrame(doc.GetCurrentMovie(), startFrame)),
      m_App(app), m_Doc(doc), m_pFrame(frame), m_SwatchesBefore(editing::CEditCommands::TakeSwatches(doc))
{
    // m_nStartFrame was turned into a list row above, not kept as the index the caller passed. The
    // swatches are copied there too, before a preview can change them, because
    // ReadIntoStagedFrames and OnCancel both return to that copy.
    m_bPreviewAll = app.Settings().bPreviewEntireMovie;
    // Handlers post this command instead of calling UpdatePreview, so a control's notification has
    // returned before the long build starts.
    OnCommandId(kPreviewCommand, [this] { UpdatePreview(); });
    OnCommandId(IDC_INSERT_ADD, [this] { OnOK(); });
    OnNotifyCode(IDC_INSERT_START, platform::CBN_SELCHANGE, [this] { OnStartAt(); });
    OnNotifyCode(IDC_INSERT_END, platform::CBN_SELCHANGE, [this] { OnEndAt(); });
    OnNotifyCode(IDC_INSERT_SPEED, platform::CBN_SELCHANGE, [this] { OnSpeed(); });
    OnCommandId(IDC_INSERT_PREVIEW_ALL, [this] { OnPreviewAll(); });
    OnCommandId(IDC_INSERT_REPLAY, [this] { OnReplay(); });
    OnCommandId(IDC_INSERT_ADVANCED, [this] { OnAdvanced(); });
    OnCommandId(IDC_INSERT_HELP, [this] { OnHelp(); });
    OnNotifyCode(IDC_INSERT_X, platform::EN_CHANGE, [this] { OnOffsetEdit(IDC_INSERT_X); });
    OnNotifyCode(IDC_INSERT_Y, platform::EN_CHANGE, [this] { OnOffsetEdit(IDC_INSERT_Y); });
    for (int i = 0; i < kPaletteSize; ++i)
        OnCommandId(static_cast<UINT>(kSwatchIds[i]), [this, i] { OnPaletteSwatch(i); });
    for (const int id : {IDC_INSERT_VIEW_START, IDC_INSERT_VIEW_END})
        OnCommandId(static_cast<UINT>(id), [this, id] {
            // Row 0 of the end list is the frame right after the start, hence the + 1: start row 2
            // with end row 3 means row 6 of the movie.
            const int index =
                KeyFrameOfRow(m_Doc.CurrentMovie(), id == IDC_INSERT_VIEW_START ? m_nStartSel : m_nStartSel + m_nEndSel + 1);
            ui::CComboBox& list = id == IDC_INSERT_VIEW_START ? m_StartList : m_EndList;
            const int selection = list.GetCurSel();
            // A row marked as added names a frame the movie does not have yet, so there is nothing
            // to view.
            if (index < 0 || index >= m_Doc.CurrentMovie().GetKeyFrameCount() || selection < 0)
                return;
            platform::RECT at;
            platform::GetWindowRect(platform::GetDlgItem(m_hWnd, id), &at);
            CViewFrame view(m_Doc, index, list.GetLBText(selection), at);
            view.DoModal(this);
        });
}

CInsertFileDlg::~CInsertFileDlg() = default;

bool CInsertFileDlg::OnInitDialog()
{
    CExpandingDialog::OnInitDialog();
    CenterWindow();
    m_StartList.SubclassDlgItem(IDC_INSERT_START, this);
    m_EndList.SubclassDlgItem(IDC_INSERT_END, this);
    m_SpeedList.SubclassDlgItem(IDC_INSERT_SPEED, this);
    m_Files.SubclassDlgItem(IDC_INSERT_FILES, this);
    for (int i = 0; i < kPaletteSize; ++i)
        m_Swatches[i].SubclassDlgItem(kSwatchIds[i], this);
    for (const auto& [spin, buddy] : {std::pair{IDC_INSERT_X_SPIN, IDC_INSERT_X}, std::pair{IDC_INSERT_Y_SPIN, IDC_INSERT_Y}}) {
        platform::HWND control = platform::GetDlgItem(m_hWnd, spin);
        // The spin's range only has to leave room on both sides of kSpinRest. Its position is no
        // offset: WindowProc reads the distance from the rest and adds it to the edit.
        platform::SendMessage(control, platform::UDM_SETRANGE32, static_cast<platform::WPARAM>(-kOffsetLimit),
                              kOffsetLimit);
        platform::SendMessage(control, platform::UDM_SETBUDDY,
                              reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(m_hWnd, buddy)), 0);
        platform::SendMessage(control, platform::UDM_SETPOS32, 0, kSpinRest);
    }
    // Needs the speed strings to have consecutive ids from very slow to very fast, since the row
    // in this list is the m_nSpeed given to the builders.
    for (UINT id = IDS_SPEED_VERY_SLOW; id <= IDS_SPEED_VERY_FAST; ++id)
        m_SpeedList.AddString(platform::LoadString(id));
    m_SpeedList.SetCurSel(m_nSpeed);
    // The start list comes first, because the end list begins after the start frame.
    FillStartList();
    FillEndList(m_Doc.CurrentMovie().GetKeyFrameCount());
    ClearPalette();
    UpdateData(false);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_INSERT_VIEW_START), platform::LoadString(IDS_VIEW_START_FRAME));
        m_ToolTip.AddTool(GetDlgItem(IDC_INSERT_VIEW_END), platform::LoadString(IDS_VIEW_END_FRAME));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CInsertFileDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CExpandingDialog::PreTranslateMessage(msg);
}

void CInsertFileDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Text(dx, IDC_INSERT_X, m_nXOffset);
    ui::DDV_MinMaxInt(dx, m_nXOffset, -kOffsetLimit, kOffsetLimit);
    ui::DDX_Text(dx, IDC_INSERT_Y, m_nYOffset);
    ui::DDV_MinMaxInt(dx, m_nYOffset, -kOffsetLimit, kOffsetLimit);
    if (dx->m_bSaveAndValidate) {
        // With nothing selected the list answers -1, which is taken as the first speed.
        m_nSpeed = std::max(0, m_SpeedList.GetCurSel());
        m_bPreviewAll = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_INSERT_PREVIEW_ALL), platform::BM_GETCHECK) ? 1 : 0;
    } else {
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_INSERT_PREVIEW_ALL), platform::BM_SETCHECK,
                              m_bPreviewAll ? 1 : 0);
    }
}

void CInsertFileDlg::FillKeyFrameList(ui::CComboBox& list, int from, int addedFrom, int added)
{
    list.ResetContent();
    const CZevMovie& movie = m_Doc.CurrentMovie();
    const std::string prefix = platform::LoadString(IDS_SCRIPT_KEY_FRAME);
    // Rows for frames that exist carry their own name, or the prefix and their place in the
    // movie's list counted from 1.
    for (const int index : CountedKeyFrames(m_Doc, from, movie.GetKeyFrameCount())) {
        std::string name;
        movie.GetKeyFrame(index)->GetName(name);
        list.AddString(name.empty() ? prefix + std::to_string(index + 1) : name);
    }
    const std::string suffix = platform::LoadString(IDS_KEY_FRAME_ADDED);
    // Rows for frames the insert would create are numbered from addedFrom + 1. With 5 key frames,
    // addedFrom 5 and 20 added, they run from 6 to 25.
    for (int n = addedFrom + 1; n <= movie.GetKeyFrameCount() + added; ++n)
        list.AddString(prefix + std::to_string(n) + suffix);
}

void CInsertFileDlg::FillStartList()
{
    FillKeyFrameList(m_StartList, 0, m_Doc.CurrentMovie().GetKeyFrameCount(), kStartAdded);
    m_StartList.SetCurSel(m_nStartFrame);
    // Read back rather than copied: a start row the list does not have leaves no selection, and
    // m_nStartSel is then -1.
    m_nStartSel = m_StartList.GetCurSel();
}

void CInsertFileDlg::FillEndList(int addedFrom)
{
    const CZevMovie& movie = m_Doc.CurrentMovie();
    // The start may itself lie past the movie's end; KeyFrameOfRow then counts on, and no existing
    // key frame follows it.
    const int start = KeyFrameOfRow(movie, m_nStartFrame);
    FillKeyFrameList(m_EndList, start < 0 ? movie.GetKeyFrameCount() : start + 1, addedFrom, kEndAdded);
    m_EndList.SetCurSel(-1);
}

// Shows the length a build produced. Five frames built from start row 3 end at row 7; the end list
// starts at row 4, so its row 3 = 5 - 2 is selected. A single frame ends where it starts, which
// the end list cannot show, so nothing is selected. The count kept in m_nInsertedFrames is what
// OnEndAt later stretches.
void CInsertFileDlg::TakeBuiltLength(int built, int addedFrom)
{
    m_nInsertedFrames = built;
    m_nStartFrame = m_nStartSel;
    FillEndList(addedFrom);
    m_nEndSel = std::max(-1, built - 2);
    m_EndList.SetCurSel(m_nEndSel);
    m_nEndFrame = m_nStartFrame + built - 1;
}

void CInsertFileDlg::OnStartAt()
{
    const int selection = m_StartList.GetCurSel();
    // Choosing the row that is already selected must not cost a rebuild.
    if (selection == m_nStartSel)
        return;
    m_nStartSel = selection;
    if (selection < 0)
        return;
    // A new start drops the chosen end: step 1 and no end selection let the next build use the
    // insert's own length.
    m_nFrameStep = 1;
    m_nStartFrame = selection;
    m_nEndSel = -1;
    PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

// Turns a chosen end into the step between inserted frames. Start row 2 and selection 8 give end
// row 11 and a span of 10 frames; 4 inserted frames have 3 gaps, so the step is 9 / 3 = 3. A span
// of 9 gives 8 / 3, rounded up to 3 again, so that the last frame is not short of the chosen end.
void CInsertFileDlg::OnEndAt()
{
    const int selection = m_EndList.GetCurSel();
    if (selection == m_nEndSel)
        return;
    m_nEndSel = selection;
    if (selection < 0) {
        m_nEndFrame = -1;
        m_nFrameStep = 1;
    } else {
        m_nEndFrame = m_nStartFrame + selection + 1;
        m_nSpan = m_nEndFrame - m_nStartFrame + 1;
        // One inserted frame has no gap to stretch, and dividing by its zero gaps must be avoided.
        m_nFrameStep = m_nInsertedFrames <= 1
                           ? 1
                           : static_cast<int>(std::ceil(static_cast<double>(m_nSpan - 1) / (m_nInsertedFrames - 1)));
    }
    PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

void CInsertFileDlg::OnSpeed()
{
    UpdateData(true);
    PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

void CInsertFileDlg::OnPreviewAll()
{
    // The choice goes into the settings at once, so it stays even when the dialog is cancelled.
    m_bPreviewAll = m_bPreviewAll ? 0 : 1;
    m_App.Settings().bPreviewEntireMovie = m_bPreviewAll;
    PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

void CInsertFileDlg::OnReplay()
{
    // Plays the page already shown from its start; nothing is read or published again.
    if (HWND browser = platform::GetDlgItem(m_hWnd, IDC_INSERT_BROWSER))
        platform::WebViewReload(browser);
}

void CInsertFileDlg::OnAdvanced()
{
    CloseColorDialogs();
    Toggle();
}

void CInsertFileDlg::OnHelp()
{
    CloseColorDialogs();
    ui::UiHost().ShowContextHelp(static_cast<int>(HelpPage()));
}

void CInsertFileDlg::OnOffsetEdit(int id)
{
    // A lone minus sign is the beginning of a negative number. Starting the timer on it would have
    // the validation reject it while the user is still typing.
    if (GetDlgItemText(id) != "-")
        StartOffsetTimer();
}

// Delays the rebuild until the user pauses. Each change drops the running timer and starts a new
// one, so typing "120" quickly builds one preview, a second after the last digit. Without a chosen
// file there is nothing to build.
void CInsertFileDlg::StartOffsetTimer()
{
    if (!HasChosenFile())
        return;
    KillOffsetTimer();
    m_nTimer = SetTimer(kOffsetTimer, 1000);
    if (!m_nTimer)
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK);
}

void CInsertFileDlg::KillOffsetTimer()
{
    if (m_nTimer)
        KillTimer(m_nTimer);
    // Zero also tells the OnOK of both derived dialogs that no change is waiting to be built.
    m_nTimer = 0;
}

void CInsertFileDlg::OnTimer(std::uintptr_t id)
{
    if (id != kOffsetTimer) {
        CExpandingDialog::OnTimer(id);
        return;
    }
    // The timer would repeat; stopping it first makes it fire once per pause. Offsets that fail
    // validation post no preview.
    KillOffsetTimer();
    if (ReadControls())
        PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

platform::LRESULT CInsertFileDlg::WindowProc(UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    // A spin sends its handle in lParam; a scroll bar belonging to the window itself sends 0 and
    // is left to the base class.
    if (message == platform::WM_VSCROLL && lParam) {
        const auto spin = reinterpret_cast<platform::HWND>(lParam);
        const int id = platform::GetDlgCtrlID(spin);
        if (id == IDC_INSERT_X_SPIN || id == IDC_INSERT_Y_SPIN) {
            // The spin rests in the middle of its range so that its arrows
            // never stop at an end; each step is its move from there.
            const int delta = static_cast<short>(platform::HIWORD(static_cast<unsigned>(wParam))) - kSpinRest;
            // Back to the rest position at once, so that the next step is again measured from
            // there. Position 501 is one step up, 499 one step down.
            platform::SendMessage(spin, platform::UDM_SETPOS32, 0, kSpinRest);
            if (delta == 0)
                return 0;
            const int edit = id == IDC_INSERT_X_SPIN ? IDC_INSERT_X : IDC_INSERT_Y;
            // Starts from the text in the edit, which may be newer than the member. Empty text
            // counts as 0, and at 1000 a further step up stays at 1000.
            const int value = std::clamp(std::atoi(GetDlgItemText(edit).c_str()) + delta, -kOffsetLimit, kOffsetLimit);
            SetDlgItemText(edit, std::to_string(value));
            (id == IDC_INSERT_X_SPIN ? m_nXOffset : m_nYOffset) = value;
            StartOffsetTimer();
            return 0;
        }
    }
    return CExpandingDialog::WindowProc(message, wParam, lParam);
}

void CInsertFileDlg::OnKickIdle()
{
    // Only colours the staged frames use can be changed. The window test covers the time before
    // the buttons are attached.
    for (int i = 0; i < kPaletteSize; ++i)
        if (m_Swatches[i].m_hWnd)
            m_Swatches[i].EnableWindow(m_Palette[i].used != 0);
}

bool CInsertFileDlg::ReadControls() { return UpdateData(true); }

void CInsertFileDlg::OnOK()
{
    // Stopped first, so that no preview is started by the timer while the dialog is closing.
    KillOffsetTimer();
    // The staged frames are being published at this moment and must neither be taken nor dropped
    // under the exporter.
    if (m_bBusy)
        return;
    m_Doc.RunIdleProcessing();
    if (!ReadControls())
        return;
    CloseColorDialogs();
    // DoModal returns the Add button's id, not IDOK, and callers have to compare with that.
    EndDialog(IDC_INSERT_ADD);
}

void CInsertFileDlg::OnCancel()
{
    KillOffsetTimer();
    if (m_bBusy)
        return;
    m_Doc.RunIdleProcessing();
    CloseColorDialogs();
    // Undoes what reading files did outside the staged frames: the swatches return to the copy
    // made in the constructor and the groups read into the movie go.
    editing::CEditCommands::PutSwatchesInto(m_Doc, *m_SwatchesBefore);
    DropReadFrameGroups();
    EndDialog(ui::IDCANCEL);
}

// Each read starts from the swatches and groups the document had before the dialog, so trying
// several files does not pile up their leftovers. Frame groups of the file land in the movie's own
// list, not among the staged frames. They are found by comparing that list with the pointers it
// held before the read.
bool CInsertFileDlg::ReadIntoStagedFrames(const std::string& path)
{
    editing::CEditCommands::PutSwatchesInto(m_Doc, *m_SwatchesBefore);
    DropReadFrameGroups();
    CZevMovie& movie = m_Doc.CurrentMovie();
    std::set<const CVKeyFrame*> before;
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k)
        before.insert(movie.m_KeyFrames.GetAt(k));
    const bool read = m_Doc.LoadIntoOutputFrames(path) != 0;
    // Runs after a failed read as well, since groups may have been added before it stopped; the
    // next read or Cancel then removes them.
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k)
        if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k); frame && frame->IsGroup() && !before.count(frame))
            m_ReadGroups.push_back(frame);
    return read;
}

void CInsertFileDlg::DropReadFrameGroups()
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    for (CVKeyFrame* group : m_ReadGroups) {
        // The position is looked up before the removal because the notification needs it
        // afterwards. A group no longer in the movie is not this dialog's to delete.
        const int at = movie.FindKeyFrame(group);
        if (at < 0)
            continue;
        movie.RemoveKeyFrame(group);
        movie.NotifyKeyFrameRemoved(at);
        delete group;
    }
    // Renumbering once after the loop is enough, and is skipped when nothing had been read.
    if (!m_ReadGroups.empty()) {
        movie.RenumberKeyFrames();
        movie.SetFramesChanged();
    }
    // The pointers were deleted above; keeping them would make the next call search for and delete
    // stale ones.
    m_ReadGroups.clear();
}

void CInsertFileDlg::CloseColorDialogs()
{
    if (m_pFrame)
        m_pFrame->CloseColorAndShadowDialogs();
}

bool CInsertFileDlg::StartPreview()
{
    // A preview asked for while one runs follows when it ends.
    if (m_bBusy) {
        m_bPendingPreview = 1;
        return false;
    }
    m_Doc.RunIdleProcessing();
    // The preview about to be built uses the current state, so it also answers a request that was
    // waiting.
    m_bPendingPreview = 0;
    CloseColorDialogs();
    return true;
}

void CInsertFileDlg::ClearPalette()
{
    // The movie's own table is cleared with the copy shown here, or the old colours would come
    // back with the next collection.
    m_Doc.CurrentMovie().ClearTemplateColors();
    for (int i = 0; i < kPaletteSize; ++i) {
        m_Palette[i] = PaletteEntry{};
        RefreshSwatch(i);
    }
}

// Reads the palette back from the movie after a build. An entry the movie no longer uses falls
// back to the empty default.
void CInsertFileDlg::TakeDocumentPalette()
{
    m_Doc.CurrentMovie().CollectTemplateColors();
    const auto& table = m_Doc.m_TemplateSlots;
    for (int i = 0; i < kPaletteSize; ++i) {
        m_Palette[i] = PaletteEntry{};
        if (table[i][kSlotUsed]) {
            m_Palette[i].used = 1;
            m_Palette[i].color = static_cast<platform::COLORREF>(table[i][kSlotColor]);
            m_Palette[i].transparency = table[i][kSlotTransparency];
        }
        RefreshSwatch(i);
    }
    // Enables the used swatches now instead of at the next idle moment.
    OnKickIdle();
}

void CInsertFileDlg::RefreshSwatch(int entry)
{
    ui::CPaletteBtn& swatch = m_Swatches[entry];
    swatch.SetColor(m_Palette[entry].color);
    swatch.SetTransparency(m_Palette[entry].transparency);
    swatch.SetColorVisible(m_Palette[entry].used);
    if (swatch.m_hWnd)
        swatch.Invalidate();
}

void CInsertFileDlg::OnPaletteSwatch(int entry)
{
    if (m_bBusy || !m_Palette[entry].used)
        return;
    m_nPaletteEntry = entry;
    CloseColorDialogs();
    if (!m_pFrame)
        return;
    // The frame opens the dialog and also closes it through CloseColorDialogs, which is why
    // nothing opens without a frame.
    auto* dialog = new editing::CPaletteColorDlg(m_Palette[entry].color, m_Palette[entry].transparency, m_pFrame,
                                                 m_pFrame, entry, this);
    m_pFrame->OpenColorDialog(dialog, editing::ScreenColorTemplate(kPaletteDialogLarge));
}

void CInsertFileDlg::SetPaletteColor(int entry, platform::COLORREF color, int transparency)
{
    if (m_bBusy || entry < 0 || entry >= kPaletteSize)
        return;
    m_Palette[entry].color = color;
    m_Palette[entry].transparency = transparency;
    RefreshSwatch(entry);
    // The palette entry only feeds the button. The movie must learn the colour too, since the next
    // build takes its colours from there.
    m_Doc.CurrentMovie().SetTemplateColor(entry, color, transparency);
    PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

bool CInsertFileDlg::WriteBlankPage()
{
    std::string problem;
    const std::string folder = publish::PlayFolder(&problem);
    const std::string path = publish::WriteBlankTestPage(folder, publish::MarkOfWebSetting());
    // An empty path is the only sign of failure. The message names the folder's problem when there
    // is no folder, and otherwise the file that could not be written.
    if (path.empty()) {
        const std::string where = folder.empty() ? problem : (fs::path(folder) / "~test.html").string();
        platform::AfxMessageBox(where + "\n" + platform::LoadString(IDS_COULD_NOT_CREATE_FILE), platform::MB_OK);
        return false;
    }
    Navigate(path);
    return true;
}

void CInsertFileDlg::Navigate(const std::string& page)
{
    // Remembered even when the dialog has no browser control.
    m_strPage = page;
    if (HWND browser = platform::GetDlgItem(m_hWnd, IDC_INSERT_BROWSER))
        platform::WebViewNavigate(browser, page);
}

void CInsertFileDlg::PlayStagedFrames()
{
    platform::RECT view{};
    if (HWND browser = platform::GetDlgItem(m_hWnd, IDC_INSERT_BROWSER))
        platform::GetClientRect(browser, &view);
    // The movie's middle in the middle of the view. The sizes are unsigned: a
    // view larger than the movie would scroll the page past its end.
    const int x = std::max(0, (static_cast<int>(m_Doc.GetMovieWidth()) - (view.right - view.left)) / 2);
    // A movie 550 high in a view 300 high scrolls by 125; one 200 high would give -50 and is held
    // at 0.
    const int y = std::max(0, (static_cast<int>(m_Doc.GetMovieHeight()) - (view.bottom - view.top)) / 2);
    // Raised for the whole publishing: StartPreview then only notes the request, while OnOK,
    // OnCancel and the swatches do nothing.
    m_bBusy = 1;
    {
        platform::WaitCursor wait;
        WriteBlankPage();
        CZevMovie& movie = m_Doc.CurrentMovie();
        // The staged frames alone, or laid over the movie from the start.
        movie.m_OutputMode = m_bPreviewAll ? 0 : 1;
        movie.m_OutputOverlay = m_bPreviewAll ? 1 : 0;
        movie.m_OutputFrameOffset = m_bPreviewAll ? std::max(0, m_nStartFrame) : 0;
        SwfExportOptions options;
        // While a clip is being edited the current movie is not the document's main one, so the
        // export is told to play the clip.
        if (&movie != m_Doc.GetMovie())
            options.testedClip = &movie;
        const publish::PlayResult played = publish::RunPlayCommand(m_Doc, 0, x, y, options);
        // Reset whether or not publishing succeeded, or a later export of this movie would still
        // be limited to the staged frames.
        movie.m_OutputMode = movie.m_OutputOverlay = movie.m_OutputFrameOffset = 0;
        if (played.ok) {
            ++m_nPreviews;
            Navigate(played.pagePath);
        } else if (!played.problem.empty()) {
            platform::AfxMessageBox(played.problem, platform::MB_OK);
        }
    }
    m_bBusy = 0;
    // However many previews were asked for meanwhile, one is posted, and it uses the latest state.
    if (m_bPendingPreview) {
        m_bPendingPreview = 0;
        PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
    }
}

// ---- insert movie and animated clip art

CInsertZevFileDlg::CInsertZevFileDlg(UINT templateId, CZevApp& app, CZevDoc& doc, CMainFrame* frame, int startFrame,
                                     int animated, ui::CWnd* parent)
    : CInsertFileDlg(templateId, app, doc, frame, startFrame, parent), m_bAnimated(animated)
{
    // The two uses keep separate folders in the settings.
    m_strFolder = animated ? app.Settings().AnimatedArtPath : app.Settings().InsertMoviePath;
    OnNotifyCode(IDC_INSERT_FILES, platform::LBN_SELCHANGE, [this] { OnFileSelected(); });
    OnCommandId(IDC_INSERT_BROWSE, [this] { OnBrowse(); });
}

bool CInsertZevFileDlg::OnInitDialog()
{
    CInsertFileDlg::OnInitDialog();
    // What a preview brings into the library is told from what was there.
    m_Doc.MarkLibraryItemsUsed();
    SetDlgItemText(IDC_INSERT_FOLDER, platform::ShownPathOf(m_strFolder));
    WriteBlankPage();
    FillFileList();
    return true;
}

UINT CInsertZevFileDlg::HelpPage() const { return m_bAnimated ? IDS_ANIMATED_ART_HELP : IDS_INSERT_MOVIE_HELP; }

void CInsertZevFileDlg::FillFileList()
{
    m_Files.ResetContent();
    // Clip art shows bare titles; OnFileSelected puts the extension back, so the two must agree on
    // when it is left out.
    for (const std::string& title : DocumentTitles(m_strFolder))
        m_Files.AddString(m_bAnimated ? title : title + ".zev");
    m_Files.SetCurSel(-1);
}

void CInsertZevFileDlg::OnFileSelected()
{
    const int selection = m_Files.GetCurSel();
    if (selection < 0 || selection >= m_Files.GetCount())
        return;
    const std::string text = m_Files.GetText(selection);
    m_strChosenFile = JoinPath(m_strFolder, m_bAnimated ? text + ".zev" : text);
    // Colours picked for the previous file do not apply to this one, nor does its stretched
    // length.
    ClearPalette();
    m_nFrameStep = 1;
    m_nEndSel = -1;
    if (m_bBusy) {
        // PlayStagedFrames posts the preview when it ends, and it will find the path stored above.
        m_bPendingPreview = 1;
        return;
    }
    UpdateData(false);
    PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

void CInsertZevFileDlg::RefreshEndList()
{
    const int built = m_Doc.CurrentMovie().AdjustInsertedFrames(m_nFrameStep, m_nXOffset, m_nYOffset, m_nSpeed,
                                                                  m_nSpan);
    // The offsets the staged frames now have; OnOK moves the frames by the difference from these.
    m_nBuiltX = m_nXOffset;
    m_nBuiltY = m_nYOffset;
    // A stretched insert keeps the end the user chose. It also leaves m_nInsertedFrames at the
    // unstretched count, which OnEndAt needs to work out the next step.
    if (m_nEndSel != -1 && m_nFrameStep != 1)
        return;
    TakeBuiltLength(built, m_Doc.CurrentMovie().GetKeyFrameCount());
}

void CInsertZevFileDlg::UpdatePreview()
{
    if (!StartPreview())
        return;
    if (m_strChosenFile.empty())
        return;
    if (!HasDocumentExtension(m_strChosenFile)) {
        m_strChosenFile.clear();
        return;
    }
    if (!m_bAnimated) {
        // Remembers the folder of the last movie tried, even if the dialog is cancelled later.
        const size_t slash = m_strChosenFile.rfind('\\');
        if (slash != std::string::npos)
            m_App.Settings().InsertMoviePath = m_strChosenFile.substr(0, slash);
    }
    {
        platform::WaitCursor wait;
        // The last preview's library items go before the file is read again,
        // or every rebuild would add another copy of them.
        m_Doc.CurrentMovie().DeleteOutputFrames();
        m_Doc.RemoveUnusedLibraryItems();
        // A file that cannot be read leaves no preview to insert.
        if (!ReadIntoStagedFrames(m_strChosenFile))
            return;
        // The colour swaps chosen so far go to the frames just read.
        auto& table = m_Doc.m_TemplateSlots;
        // Right after a new file was chosen no entry is used, so no slot keeps an old swap; on a
        // rebuild the used ones stay.
        for (int i = 0; i < kPaletteSize; ++i)
            if (!m_Palette[i].used)
                table[i][kSlotUsed] = 0;
        // Length and offsets are settled first, then the palette is collected from the finished
        // frames.
        RefreshEndList();
        TakeDocumentPalette();
        m_Doc.CurrentMovie().MoveOutputFramesByInsertOffset();
    }
    PlayStagedFrames();
}

void CInsertZevFileDlg::OnOK()
{
    // Offsets typed since the last build, before the edit timer has built
    // them, move the staged frames now; reading the movie again would bring
    // its library items in a second time.
    if (m_nTimer && !m_bBusy && m_Doc.CurrentMovie().GetOutputFrameCount() > 0 && ReadControls()) {
        // Frames built at X 10 with 25 typed since move by 15: only the difference counts, as the
        // first 10 are already in them.
        const auto dx = static_cast<float>(m_nXOffset - m_nBuiltX), dy = static_cast<float>(m_nYOffset - m_nBuiltY);
        CZevMovie& movie = m_Doc.CurrentMovie();
        for (int i = 0; i < movie.GetOutputFrameCount(); ++i)
            if (CVKeyFrame* frame = movie.GetOutputFrame(i))
                for (ShapeByFrame* record : frame->CurrentShapes())
                    if (record)
                        record->MoveBy(dx, dy);
        // If the base class does not close the dialog after all, another Add must not move the
        // frames twice.
        m_nBuiltX = m_nXOffset;
        m_nBuiltY = m_nYOffset;
    }
    CInsertFileDlg::OnOK();
}

void CInsertZevFileDlg::OnBrowse()
{
    // The clip art folder is fixed; only the movie dialog may change it.
    if (m_bAnimated)
        return;
    const std::string title = platform::LoadString(IDS_SELECT_FOLDER);
    const std::string shown = platform::ShownPathOf(m_strFolder);
    CPathDialog chooser(title.c_str(), title.c_str(), shown.c_str(), this);
    if (chooser.DoModal() != platform::IDOK)
        return;
    m_strFolder = platform::StoredPathOf(chooser.GetPathName());
    SetDlgItemText(IDC_INSERT_FOLDER, platform::ShownPathOf(m_strFolder));
    (m_bAnimated ? m_App.Settings().AnimatedArtPath : m_App.Settings().InsertMoviePath) = m_strFolder;
    // Nothing in the new folder is chosen yet, so the old file's page, colours, path and length
    // all go before the list is filled.
    WriteBlankPage();
    ClearPalette();
    m_strChosenFile.clear();
    m_nFrameStep = 1;
    m_nEndSel = -1;
    FillFileList();
}

CAnimatedArtDlg::CAnimatedArtDlg(UINT templateId, CZevApp& app, CZevDoc& doc, CMainFrame* frame, int startFrame,
                                 int animated, ui::CWnd* parent)
    : CInsertZevFileDlg(templateId, app, doc, frame, startFrame, animated, parent)
{
    // Prepared here, shown by OnInitDialog once the control exists.
    m_strTerms = platform::LoadString(IDS_ANIMATED_ART_TERMS);
    CZevApp::ReplaceProductNames(m_strTerms);
}

bool CAnimatedArtDlg::OnInitDialog()
{
    CInsertZevFileDlg::OnInitDialog();
    SetWindowText(platform::LoadString(IDS_ANIMATED_CLIP_ART));
    SetDlgItemText(IDC_INSERT_TERMS, m_strTerms);
    return true;
}

// ---- text effects templates

CTemplateDlg::CTemplateDlg(CZevApp& app, CZevDoc& doc, CMainFrame* frame, int startFrame, ui::CWnd* parent)
    : CInsertFileDlg(IDD_TEXT_EFFECTS_TEMPLATE, app, doc, frame, startFrame, parent)
{
    m_strText = platform::LoadString(IDS_ENTER_TEXT_HERE);
    m_strFolder = app.Settings().TextEffectsPath;
    m_nCharSet = static_cast<std::uint8_t>(app.ScriptCharSet());
    OnNotifyCode(IDC_INSERT_FILES, platform::LBN_SELCHANGE, [this] { OnTemplateSelected(); });
    OnNotifyCode(IDC_INSERT_TEXT, platform::EN_CHANGE, [this] { OnTextChanged(); });
    OnNotifyCode(IDC_INSERT_SIZE, platform::EN_CHANGE, [this] { StartOffsetTimer(); });
    OnNotifyCode(IDC_INSERT_FONT, platform::CBN_SELCHANGE, [this] { OnFontChanged(); });
    OnNotifyCode(IDC_INSERT_STYLE, platform::CBN_SELCHANGE, [this] { OnStyleChanged(); });
    OnNotifyCode(IDC_INSERT_SCRIPT, platform::CBN_SELCHANGE, [this] { OnScriptChanged(); });
}

UINT CTemplateDlg::HelpPage() const { return IDS_TEXT_EFFECTS_HELP; }

bool CTemplateDlg::OnInitDialog()
{
    m_FontList.SubclassDlgItem(IDC_INSERT_FONT, this);
    m_StyleList.SubclassDlgItem(IDC_INSERT_STYLE, this);
    m_ScriptList.SubclassDlgItem(IDC_INSERT_SCRIPT, this);
    CInsertFileDlg::OnInitDialog();
    // Matches the check in DoDataExchange, which refuses a size of more than three characters.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_INSERT_SIZE), platform::EM_LIMITTEXT, 3, 0);
    std::vector<std::string> names;
    for (const auto& font : InstalledFontNames())
        names.push_back(font->GetDisplayName());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        m_FontList.AddString(name);
    // A face this system lacks opens on the one its text would be drawn with.
    const std::string face = ui::UiHost().MessageFace();
    int selection = FindExact(m_FontList, face);
    if (selection < 0)
        selection = FindExact(m_FontList, platform::MatchFamily(face));
    // If neither the face nor its substitute is listed, the first font is used.
    m_FontList.SetCurSel(selection < 0 ? 0 : selection);
    if (m_FontList.GetCurSel() >= 0)
        m_strFontName = m_FontList.GetLBText(m_FontList.GetCurSel()).substr(0, 31);
    // Takes the style from the default weight and slant instead of the still empty list. No
    // template is chosen yet, so the change handlers run without posting a preview.
    FillStyles(false);
    FillScripts();
    SetDlgItemText(IDC_INSERT_TEXT, m_strText);
    SetDlgItemText(IDC_INSERT_SIZE, m_strSize);
    m_Doc.ResetTemplateSlots();
    WriteBlankPage();
    FillTemplateList();
    return true;
}

void CTemplateDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CInsertFileDlg::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_INSERT_SIZE, m_strSize);
    if (dx->m_bSaveAndValidate && m_strSize.size() > 3)
        dx->Fail();
}

// Sorts the installed faces into four kinds, with weight 600 and up counted as bold. The full set
// is tested first because a font with all four would also meet the two tests after it. Other
// mixtures, such as regular with bold alone, give the single row "Unknown".
std::vector<std::string> CTemplateDlg::StyleNames(const std::string& face)
{
    const std::string family = platform::MatchFamily(face);
    bool regular = false, bold = false, italic = false, boldItalic = false;
    for (const platform::FaceStyle& style : platform::ListFaceStyles(family)) {
        const bool heavy = style.weight >= 600;
        (heavy ? (style.italic ? boldItalic : bold) : (style.italic ? italic : regular)) = true;
    }
    if (regular && bold && italic && boldItalic)
        return {"Regular", "Italic", "Bold", "Bold Italic"};
    if (italic && boldItalic)
        return {"Italic", "Bold Italic"};
    if (bold && boldItalic)
        return {"Bold", "Bold Italic"};
    return {"Unknown"};
}

void CTemplateDlg::FillStyles(bool keep)
{
    const std::string current = m_StyleList.GetCurSel() >= 0 ? m_StyleList.GetLBText(m_StyleList.GetCurSel()) : "";
    m_StyleList.ResetContent();
    for (const std::string& name : StyleNames(m_strFontName))
        m_StyleList.AddString(name);
    std::string wanted = current;
    // With `keep` the style selected before stays if the new font has it. Otherwise the name comes
    // from the members: weight 700 and no slant look for "Bold". A name not found selects the
    // first row.
    if (!keep)
        wanted = m_bItalic ? (m_nWeight >= 600 ? "Bold Italic" : "Italic") : (m_nWeight >= 600 ? "Bold" : "Regular");
    const int found = FindExact(m_StyleList, wanted);
    m_StyleList.SetCurSel(found < 0 ? 0 : found);
    // Setting a selection from code sends no change notification, so the handler is called to
    // bring weight and slant in line.
    OnStyleChanged();
}

void CTemplateDlg::FillScripts()
{
    m_ScriptList.ResetContent();
    const auto& fonts = InstalledFontNames();
    const int selection = m_FontList.GetCurSel();
    // Matched by the list's text, since m_strFontName is cut to 31 characters and might not equal
    // a long display name.
    const std::string display = selection >= 0 ? m_FontList.GetLBText(selection) : "";
    const CFontName* font = nullptr;
    for (const auto& entry : fonts)
        if (entry->GetDisplayName() == display)
            font = entry.get();
    if (!font)
        return;
    const int count = font->GetCharSetCount();
    for (int i = 0; i < count; ++i) {
        int number = 0;
        std::string label;
        font->GetCharSetAt(i, number, label);
        // OEM and default sets only when the font has nothing else.
        if (count >= 2 && (number == 255 || number == 1))
            continue;
        const int row = m_ScriptList.AddString(label);
        // The row carries its character set number, because rows may be skipped and the row index
        // is then not the font's own index.
        m_ScriptList.SendMessage(platform::CB_SETITEMDATA, static_cast<platform::WPARAM>(row), number);
    }
    // A font without the character set in use falls back to its first row, and OnScriptChanged
    // then stores that one.
    int chosen = 0;
    for (int i = 0; i < m_ScriptList.GetCount(); ++i)
        if (static_cast<int>(m_ScriptList.SendMessage(platform::CB_GETITEMDATA, static_cast<platform::WPARAM>(i))) ==
            m_nCharSet)
            chosen = i;
    m_ScriptList.SetCurSel(chosen);
    OnScriptChanged();
}

void CTemplateDlg::OnFontChanged()
{
    const int selection = m_FontList.GetCurSel();
    if (selection < 0)
        return;
    m_strFontName = m_FontList.GetLBText(selection).substr(0, 31);
    FillStyles(true);
    FillScripts();
    UpdateData(true);
    PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

void CTemplateDlg::OnStyleChanged()
{
    const int selection = m_StyleList.GetCurSel();
    const std::string name = selection >= 0 ? m_StyleList.GetLBText(selection) : "";
    // The style exists only as its name: "Italic" gives 400 and slanted, "Bold Italic" 700 and
    // slanted.
    m_nWeight = name == "Regular" || name == "Italic" ? 400 : 700;
    m_bItalic = name == "Regular" || name == "Bold" ? 0 : 1;
    if (m_hWnd && m_bBusy == 0 && !m_strTemplatePath.empty())
        PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

void CTemplateDlg::OnScriptChanged()
{
    const int selection = m_ScriptList.GetCurSel();
    if (selection >= 0)
        m_nCharSet = static_cast<std::uint8_t>(
            m_ScriptList.SendMessage(platform::CB_GETITEMDATA, static_cast<platform::WPARAM>(selection)));
    if (!m_strTemplatePath.empty())
        PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

void CTemplateDlg::OnOK()
{
    // Add before the edit timer has built the last change of the text, size
    // or offsets: it is built now, so that what goes in is what the box shows.
    if (m_nTimer && !m_bBusy && !m_strTemplatePath.empty() && ReadControls()) {
        // Called directly rather than posted, since the frames must be ready before the base class
        // closes the dialog. The timer goes first, as its change is being built here.
        KillOffsetTimer();
        UpdatePreview();
    }
    CInsertFileDlg::OnOK();
}

void CTemplateDlg::OnTextChanged()
{
    // Taken at each keystroke, not in the data exchange, and cut to 511 characters. New text can
    // need another number of frames, so an end chosen earlier is given up.
    m_strText = GetDlgItemText(IDC_INSERT_TEXT).substr(0, 511);
    m_nFrameStep = 1;
    m_nEndSel = -1;
    StartOffsetTimer();
}

void CTemplateDlg::FillTemplateList()
{
    m_Files.ResetContent();
    for (const std::string& title : DocumentTitles(m_strFolder))
        m_Files.AddString(title);
    m_Files.SetCurSel(-1);
}

void CTemplateDlg::OnTemplateSelected()
{
    const int selection = m_Files.GetCurSel();
    if (selection < 0 || selection >= m_Files.GetCount())
        return;
    // Refused before a path is stored, so no preview can start. Text made only of blanks passes
    // here and is caught in UpdatePreview.
    if (m_strText.empty()) {
        WriteBlankPage();
        m_Files.SetCurSel(-1);
        m_strTemplatePath.clear();
        platform::AfxMessageBox(IDS_MISSING_YOUR_TEXT, platform::MB_OK);
        return;
    }
    m_strTemplatePath = JoinPath(m_strFolder, m_Files.GetText(selection) + ".zev");
    m_Doc.ResetTemplateSlots();
    // Clears only the entries; the buttons follow in TakeDocumentPalette when the preview is
    // built.
    for (PaletteEntry& entry : m_Palette)
        entry = PaletteEntry{};
    m_nFrameStep = 1;
    m_nEndSel = -1;
    if (m_bBusy) {
        m_bPendingPreview = 1;
        return;
    }
    UpdateData(false);
    PostMessage(platform::WM_COMMAND, kPreviewCommand, 0);
}

void CTemplateDlg::SetPaletteColor(int entry, platform::COLORREF color, int transparency)
{
    CInsertFileDlg::SetPaletteColor(entry, color, transparency);
}

void CTemplateDlg::UpdatePreview()
{
    if (!StartPreview())
        return;
    if (m_strTemplatePath.empty())
        return;
    if (!HasDocumentExtension(m_strTemplatePath)) {
        m_strTemplatePath.clear();
        return;
    }
    std::string text = m_strText;
    // Trims a copy, so the box keeps what was typed: "  Hi " becomes "Hi". Text of blanks alone
    // finds no first character, and the erase then removes everything.
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    if (text.empty()) {
        platform::AfxMessageBox(IDS_MISSING_YOUR_TEXT, platform::MB_OK);
        m_strTemplatePath.clear();
        return;
    }
    {
        platform::WaitCursor wait;
        if (!ReadIntoStagedFrames(m_strTemplatePath))
            return;
        // A size that is empty or no number reads as 0 and, like 4, becomes 6; 120 stays 120.
        const int size = std::max(6, std::atoi(m_strSize.c_str()));
        const int built = m_Doc.ApplyTextTemplate(this, text, m_strFontName, m_nWeight, m_bItalic, m_nCharSet, size,
                                                  m_nFrameStep, m_nXOffset, m_nYOffset, m_nSpeed, m_nSpan,
                                                  m_strTemplatePath);
        // As in RefreshEndList, a stretched insert keeps its chosen end and the unstretched count.
        if (m_nEndSel == -1 || m_nFrameStep == 1) {
            const int keyFrames = m_Doc.CurrentMovie().GetKeyFrameCount();
            // The start may lie past the movie's end. With 3 key frames and start row 5 the added
            // rows must begin at number 7, the frame after the start, so 6 is passed instead of 3.
            TakeBuiltLength(built, std::max(keyFrames, m_nStartSel + 1));
        }
        TakeDocumentPalette();
        m_Doc.CurrentMovie().MoveOutputFramesByInsertOffset();
    }
    PlayStagedFrames();
}
