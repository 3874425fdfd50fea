/*
 * Runs the add and browse windows of the object library and the small window that waits while
 * another program holds the library. Both windows reach the database through a store made anew for
 * each operation, and keep the category chosen from the menu in m_CategoryId. The browse window
 * fills its list and m_RowIds together, so a list row leads to a row id, and the id to the
 * record's texts or to its fragment file. A fragment is loaded into the movie's output frames,
 * from which it is previewed or put on the canvas. While the library is busy the store calls back
 * into the wait window, which dispatches messages, so other handlers can run in the middle of a
 * store call.
 */
#include "app/dialogs/ObjectLibraryDlgs.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "app/MainFrame.h"
#include "app/menus/XmlMenu.h"
#include "document/ObjectLibraryStore.h"
#include "document/ZevDoc.h"
#include "model/movie/SelectionDocument.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "objectlibrary.h"
#include "resource.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "publish/SwfPublishing.h"
#include "ui/UiHost.h"

namespace fs = std::filesystem;
using platform::HWND;
using platform::UINT;

namespace {

constexpr int kHelpTip = 2793;  // "Help"
constexpr UINT kFirstCategoryCommand = 500;
// A short wait shows nothing but the busy cursor.
constexpr int kWaitShownAfterMs = 300;
// One timer tick ends one call of Wait, so the store gets its next try after about 50 ms.
constexpr std::uintptr_t kWaitTick = 1;
constexpr unsigned kWaitTickMs = 50;

struct PageRow {
    const char* label;
    UINT id;
};
// The order is that of the page list's rows. The description has to stay first, as AddPages shows
// that page and marks row 0.
constexpr PageRow kPageRows[] = {
    {"Description", IDD_OBJLIB_DESCRIPTION},
    {"Script", IDD_OBJLIB_SCRIPT},
    {"Comments", IDD_OBJLIB_COMMENTS},
};

// Gives -1 when no row is selected; the callers check for that before they use the row as an
// index.
int ListSelection(HWND list)
{
    return static_cast<int>(platform::SendMessage(list, platform::LB_GETCURSEL, 0, 0));
}

// The record's objects as stored beside the database, in the form the
// document's readers and writers take.
std::string FragmentFile(const CObjectLibraryStore& store, long long rowId)
{
    // The name is appended straight to the folder, which therefore has to end in a separator. Row
    // 12 is kept there as 12.zev.
    return platform::StoredFolderOf(store.Folder()) + std::to_string(rowId) + ".zev";
}

}  // namespace

// ---- waiting for another program

CObjectLibraryWait::CObjectLibraryWait(ui::CWnd* owner) : CDialog(IDD_OBJLIB_WAIT, owner)
{
    // Null without an owner; the later steps test the handle and then leave the other windows as
    // they are.
    m_hOwner = owner && owner->m_hWnd ? platform::GetTopLevel(owner->m_hWnd) : nullptr;
    // Without a window the owner stays enabled, and Wait answers true at once, so the store goes
    // on trying unseen.
    if (!Create(IDD_OBJLIB_WAIT, owner))
        return;
    CenterWindow();
    // Remembered so that the destructor enables again just what was disabled here. An owner that
    // was already disabled, by a dialog of its own for instance, stays so.
    m_bOwnerWasEnabled = m_hOwner && platform::IsWindowEnabled(m_hOwner);
    if (m_bOwnerWasEnabled)
        platform::EnableWindow(m_hOwner, false);
}

CObjectLibraryWait::~CObjectLibraryWait()
{
    // The owner is enabled before this window is destroyed, because a disabled window can't take
    // the activation and it would pass to some other window. IsWindow covers an owner that was
    // closed during the wait.
    if (m_bOwnerWasEnabled && platform::IsWindow(m_hOwner))
        platform::EnableWindow(m_hOwner, true);
    if (m_hWnd)
        DestroyWindow();
    if (m_hOwner && platform::IsWindow(m_hOwner))
        platform::SetActiveWindow(m_hOwner);
}

// Makes one pause between two tries of the store: messages are dispatched until the timer ticks or
// the user cancels. The time waited so far decides just whether the window shows: at 250 ms it
// stays hidden, at 300 ms it appears.
bool CObjectLibraryWait::Wait(int waitedMs)
{
    if (!m_hWnd)
        return true;
    if (waitedMs >= kWaitShownAfterMs && !platform::IsWindowVisible(m_hWnd))
        ShowWindow(platform::SW_SHOW);
    // The tick is cleared for each call, the cancel is not: after a Cancel, further calls skip the
    // loop and answer false, so one click ends the whole operation.
    m_bTicked = false;
    platform::SetTimer(m_hWnd, kWaitTick, kWaitTickMs);
    while (!m_bTicked && !m_bCancelled) {
        platform::MSG msg;
        // Both flags are tested after each message, so a tick or a Cancel ends the pause even
        // while the queue keeps filling.
        while (!m_bTicked && !m_bCancelled && platform::PeekMessage(&msg)) {
            if (msg.message == platform::WM_QUIT) {
                // For the loop outside; the wait ends with it.
                platform::PostQuitMessage(static_cast<int>(msg.wParam));
                m_bCancelled = true;
            } else if (!platform::IsDialogMessage(m_hWnd, msg)) {
                platform::DispatchMessage(msg);
            }
        }
        if (!m_bTicked && !m_bCancelled && !platform::WaitForWork(m_hWnd)) {
            // No display and no clock to wait on: a plain pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(kWaitTickMs));
            break;
        }
    }
    // Tested again, as a message dispatched above may have destroyed the window.
    if (m_hWnd)
        platform::KillTimer(m_hWnd, kWaitTick);
    return !m_bCancelled;
}

// Sets the flag and leaves the window alone, since Wait is still running on its handle; the
// destructor takes the window down.
void CObjectLibraryWait::OnCancel() { m_bCancelled = true; }

void CObjectLibraryWait::OnTimer(std::uintptr_t id)
{
    if (id == kWaitTick)
        m_bTicked = true;
}

// ---- the pages

std::string CLibTextPage::GetText() const { return GetDlgItemText(IDC_OBJLIB_PAGE_TEXT); }

void CLibTextPage::SetText(const std::string& text) { SetDlgItemText(IDC_OBJLIB_PAGE_TEXT, text); }

bool CLibTextPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    // False leaves the focus where it is, so a page being created doesn't pull it away from the
    // window around it.
    return false;
}

CLibDescriptionPage::CLibDescriptionPage(ui::CWnd* parent) : CLibTextPage(IDD_OBJLIB_DESCRIPTION, parent) {}
CLibScriptPage::CLibScriptPage(ui::CWnd* parent) : CLibTextPage(IDD_OBJLIB_SCRIPT, parent) {}
CLibCommentsPage::CLibCommentsPage(ui::CWnd* parent) : CLibTextPage(IDD_OBJLIB_COMMENTS, parent) {}

// ---- what both windows share

CObjectLibraryPages::CObjectLibraryPages(UINT templateId, CMainFrame& frame, ui::CWnd* parent)
    : TStackedDialog(IDC_OBJLIB_PLACEHOLDER, templateId, parent), m_Frame(frame)
{
    OnNotifyCode(IDC_OBJLIB_PAGES, platform::LBN_SELCHANGE, [this] { OnPageList(); });
    // The help id is read at the click, not here: the derived constructors set it after this one
    // has run.
    OnCommandId(IDC_OBJLIB_HELP, [this] { ui::UiHost().ShowContextHelp(m_nHelpId); });
}

TStackedPage* CObjectLibraryPages::CreatePage(UINT pageId)
{
    // Each pointer is kept as well as returned, so that the texts can be reached by kind of page.
    // An id other than these three makes no page.
    switch (pageId) {
    case IDD_OBJLIB_DESCRIPTION: return m_pDescriptionPage = new CLibDescriptionPage(this);
    case IDD_OBJLIB_COMMENTS: return m_pCommentsPage = new CLibCommentsPage(this);
    case IDD_OBJLIB_SCRIPT: return m_pScriptPage = new CLibScriptPage(this);
    default: return nullptr;
    }
}

void CObjectLibraryPages::AddPages()
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_OBJLIB_PAGES);
    for (const PageRow& row : kPageRows) {
        AddPage(row.id);
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(row.label));
        // Pushed in step with the list's strings, because OnPageList takes the row as an index
        // into this vector: row 1 is the script page.
        m_PageIds.push_back(row.id);
    }
    // Selecting a row by message sends no LBN_SELCHANGE, so the page and the row are set
    // separately and have to agree.
    SetPage(IDD_OBJLIB_DESCRIPTION);
    platform::SendMessage(list, platform::LB_SETCURSEL, 0, 0);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_OBJLIB_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
}

bool CObjectLibraryPages::PreTranslateMessage(platform::MSG* msg)
{
    // The tip sees the message first, as the base class may use it up.
    m_ToolTip.RelayEvent(msg);
    return TStackedDialog::PreTranslateMessage(msg);
}

void CObjectLibraryPages::OnPageList()
{
    const int row = ListSelection(platform::GetDlgItem(m_hWnd, IDC_OBJLIB_PAGES));
    if (row < 0 || row >= static_cast<int>(m_PageIds.size()))
        return;
    SetPage(m_PageIds[static_cast<std::size_t>(row)]);
}

CObjectLibraryStore CObjectLibraryPages::Store()
{
    CObjectLibraryStore store = CObjectLibraryStore::ForUser();
    // The wait window lives while the store does: one operation.
    auto wait = std::make_shared<std::unique_ptr<CObjectLibraryWait>>();
    // The window is made at the first busy call, so an operation that finds the library free makes
    // none. Copies of the callback share that one window through the shared pointer. The callback
    // holds `this`, so the store must not outlive the dialog.
    store.SetBusyWait([this, wait](int waitedMs) {
        if (!*wait)
            *wait = std::make_unique<CObjectLibraryWait>(this);
        return (*wait)->Wait(waitedMs);
    });
    return store;
}

std::string CObjectLibraryPages::CategoryFile()
{
    return platform::StoredFolderOf(platform::ProgramFolder()) + "Bin\\libcategories.xml";
}

std::string CObjectLibraryPages::ChooseCategory(bool hideAll, bool hideScripts)
{
    CXmlMenuLibrary menu;
    if (hideAll)
        menu.HideAllEntry();
    if (hideScripts)
        menu.HideScriptEntries();
    platform::RECT button{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_OBJLIB_CATEGORY), &button);
    const std::string label =
        menu.TrackMenu(m_hWnd, CategoryFile(), "name", button.left, button.bottom, kFirstCategoryCommand);
    SetDlgItemText(IDC_OBJLIB_CATEGORY_LABEL, label);
    m_CategoryId = label.empty() ? std::string() : menu.GetChosenId();
    return label;
}

void CObjectLibraryPages::SetPageTexts(const std::string& description, const std::string& code,
                                       const std::string& comments)
{
    // The browse window fills its list before its pages are added, so these pointers can be null
    // here; the texts are then dropped.
    if (m_pDescriptionPage)
        m_pDescriptionPage->SetText(description);
    if (m_pScriptPage)
        m_pScriptPage->SetText(code);
    if (m_pCommentsPage)
        m_pCommentsPage->SetText(comments);
}

// ---- the add dialog

CAddToObjectLibrary::CAddToObjectLibrary(int hasSelection, CMainFrame& frame, ui::CWnd* parent)
    : CObjectLibraryPages(IDD_OBJLIB_ADD, frame, parent), m_bHasSelection(hasSelection), m_bAddSelected(hasSelection)
{
    m_nHelpId = IDS_OBJLIB_ADD_HELP;
    OnCommandId(IDC_OBJLIB_CATEGORY, [this] { OnCategory(); });
    // The click copies the box's state into m_bAddSelected; OnCategory and OnOK read the member,
    // not the control.
    OnCommandId(IDC_OBJLIB_ADD_SELECTED, [this] {
        m_bAddSelected = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_OBJLIB_ADD_SELECTED),
                                               platform::BM_GETCHECK, 0, 0) == 1 ? 1 : 0;
    });
}

bool CAddToObjectLibrary::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    AddPages();
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_OBJLIB_ADD_SELECTED), platform::BM_SETCHECK,
                          m_bAddSelected ? 1 : 0, 0);
    // The box is then unchecked as well, since m_bAddSelected started from the same argument.
    if (!m_bHasSelection)
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_OBJLIB_ADD_SELECTED), false);
    // No category to begin with: OnOK refuses an empty id, so the user has to choose one.
    SetDlgItemText(IDC_OBJLIB_CATEGORY_LABEL, {});
    m_CategoryId.clear();
    SetPage(IDD_OBJLIB_DESCRIPTION);
    return true;
}

void CAddToObjectLibrary::OnCategory()
{
    const int style = m_Frame.GetSkillLevel();
    // A record is filed under one category, so the "All" entry is hidden. The script entries show
    // in the Advanced and Bones styles and are hidden in the others.
    ChooseCategory(true, style != ID_STYLE_ADVANCED && style != ID_STYLE_BONES);
    // A warning, not a refusal: the category stands, and OnOK then saves the texts without an
    // object.
    if (CObjectLibraryStore::IsObjectCategory(m_CategoryId) && (!m_bHasSelection || !m_bAddSelected))
        platform::AfxMessageBox("You choose a category associated with saving an object, yet an object on the canvas "
                                "wasn't selected or the check box to add an object is not checked.");
}

void CAddToObjectLibrary::OnOK()
{
    if (m_CategoryId.empty()) {
        platform::AfxMessageBox("Missing category");
        return;
    }
    const CObjectLibraryStore store = Store();
    // The dialog stays open here, so the typed texts are kept for another try.
    if (!store.IsAvailable())
        return;
    CObjectLibraryRecord record;
    record.m_Category = m_CategoryId;
    record.m_Title = GetDlgItemText(IDC_OBJLIB_TITLE);
    record.m_Code = m_pScriptPage ? m_pScriptPage->GetText() : std::string();
    record.m_Description = m_pDescriptionPage ? m_pDescriptionPage->GetText() : std::string();
    record.m_Comments = m_pCommentsPage ? m_pCommentsPage->GetText() : std::string();
    // The record goes in first because its row id names the fragment file. An id of 0 or less
    // means that nothing was stored, and no fragment is written then.
    m_nSavedRowId = store.Insert(record);
    if (m_nSavedRowId > 0) {
        if (CObjectLibraryStore::IsObjectCategory(m_CategoryId) && m_bHasSelection && m_bAddSelected)
            m_Frame.WriteSelectionFragment(FragmentFile(store, m_nSavedRowId));
        platform::AfxMessageBox("Record saved.");
    }
    // Closed also after a database error, which has been told.
    EndDialog(ui::IDOK);
}

// ---- the browse window

CObjectLibrary::CObjectLibrary(CMainFrame& frame, ui::CWnd* parent)
    : CObjectLibraryPages(IDD_OBJLIB_BROWSE, frame, parent)
{
    m_nHelpId = IDS_OBJLIB_BROWSE_HELP;
    OnCommandId(IDC_OBJLIB_CATEGORY, [this] { OnCategory(); });
    OnCommandId(IDC_OBJLIB_PREVIEW, [this] { OnPreview(); });
    OnCommandId(IDC_OBJLIB_ADD_TO_CANVAS, [this] { OnAddToCanvas(); });
    OnCommandId(IDC_OBJLIB_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_OBJLIB_ADD_TO_LIBRARY, [this] { OnAddToLibrary(); });
    OnNotifyCode(IDC_OBJLIB_RECORDS, platform::LBN_SELCHANGE, [this] { OnRecordSelected(); });
    OnCommandId(IDC_OBJLIB_PREVIOUS_ROWS, [this] { LoadRows(std::max(0LL, m_nFirstRow - kRowsShown)); });
    // There is no upper check here: the button is disabled on the last page, and LoadRows steps
    // back from a start beyond the records.
    OnCommandId(IDC_OBJLIB_NEXT_ROWS, [this] { LoadRows(m_nFirstRow + kRowsShown); });
}

bool CObjectLibrary::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    SetDlgItemText(IDC_OBJLIB_CATEGORY_LABEL, "All");
    m_CategoryId = CObjectLibraryStore::kAllCategories;
    // The pages come after: the first record is selected, its texts wait
    // for a click.
    LoadRecordList(m_CategoryId);
    AddPages();
    return true;
}

void CObjectLibrary::LoadRecordList(const std::string& categoryId)
{
    m_CategoryId = categoryId;
    LoadRows(0);
}

// Refills the list and m_RowIds together, so that list row n stays the record m_RowIds[n], then
// sets the range text, the paging buttons and the first record's texts. One store serves all the
// reads, so they share one wait window.
void CObjectLibrary::LoadRows(long long first)
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_OBJLIB_RECORDS);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    m_RowIds.clear();
    const CObjectLibraryStore store = Store();
    std::vector<CObjectLibraryRow> rows;
    // A list of a hundred thousand records would take seconds to fill and
    // paint: it shows them a page at a time.
    store.ListPage(m_CategoryId, first, kRowsShown, rows, m_nRecordCount);
    // With 1000 records left and a start of 1000, (1000 - 1) / 500 * 500 gives 500, and records
    // 501 to 1000 are listed. An empty category has no page to go back to and keeps its empty
    // list.
    if (rows.empty() && first > 0 && m_nRecordCount > 0) {
        // The last page lost its last record: the page before.
        first = (m_nRecordCount - 1) / kRowsShown * kRowsShown;
        store.ListPage(m_CategoryId, first, kRowsShown, rows, m_nRecordCount);
    }
    m_nFirstRow = first;
    for (const CObjectLibraryRow& row : rows) {
        m_RowIds.push_back(row.m_RowId);
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(row.m_Title.c_str()));
    }
    // Counted from 0 this is the row after the last, counted from 1 the last row itself. A start
    // of 500 with 120 rows gives "501 - 620 of 620", and as 620 is not below 620 the Next button
    // is disabled.
    const long long last = first + static_cast<long long>(rows.size());
    SetDlgItemText(IDC_OBJLIB_ROWS_SHOWN, rows.empty() ? std::string()
                                                        : std::to_string(first + 1) + " - " + std::to_string(last) +
                                                              " of " + std::to_string(m_nRecordCount));
    const bool paged = m_nRecordCount > kRowsShown;
    for (const int id : {IDC_OBJLIB_PREVIOUS_ROWS, IDC_OBJLIB_NEXT_ROWS})
        platform::ShowWindow(platform::GetDlgItem(m_hWnd, id), paged ? platform::SW_SHOW : platform::SW_HIDE);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_OBJLIB_PREVIOUS_ROWS), first > 0);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_OBJLIB_NEXT_ROWS), last < m_nRecordCount);
    // Stays empty when the list is empty, which clears the pages of the former record's texts. The
    // texts are read here because selecting a row by message notifies nobody.
    CObjectLibraryRecord record;
    if (!m_RowIds.empty()) {
        platform::SendMessage(list, platform::LB_SETCURSEL, 0, 0);
        store.ReadTexts(m_RowIds.front(), record);
    }
    SetPageTexts(record.m_Description, record.m_Code, record.m_Comments);
}

bool CObjectLibrary::PreTranslateMessage(platform::MSG* msg)
{
    // A click on the record already selected shows its texts too (the list
    // tells only of a changed selection), as the first record after opening.
    if (msg->message == platform::WM_LBUTTONUP && msg->hwnd == platform::GetDlgItem(m_hWnd, IDC_OBJLIB_RECORDS))
        PostMessage(platform::WM_COMMAND, platform::MAKEWPARAM(IDC_OBJLIB_RECORDS, platform::LBN_SELCHANGE),
                    reinterpret_cast<platform::LPARAM>(msg->hwnd));
    // The click still goes on to the list. The notification above was posted, not sent, so it is
    // handled after the list has taken the click.
    return CObjectLibraryPages::PreTranslateMessage(msg);
}

long long CObjectLibrary::SelectedRowId() const
{
    const int row = ListSelection(platform::GetDlgItem(m_hWnd, IDC_OBJLIB_RECORDS));
    // 0 can stand for no record because OnOK of the add dialog, too, counts just ids above 0 as
    // saved.
    return row >= 0 && row < static_cast<int>(m_RowIds.size()) ? m_RowIds[static_cast<std::size_t>(row)] : 0;
}

void CObjectLibrary::OnRecordSelected()
{
    const long long rowId = SelectedRowId();
    const CObjectLibraryStore store = Store();
    if (!rowId || !store.IsAvailable())
        return;
    CObjectLibraryRecord record;
    // A failed read leaves the pages as they are.
    if (store.ReadTexts(rowId, record))
        SetPageTexts(record.m_Description, record.m_Code, record.m_Comments);
}

void CObjectLibrary::OnCategory()
{
    if (!ChooseCategory(false, false).empty())
        LoadRecordList(m_CategoryId);
}

bool CObjectLibrary::LoadFragment(long long rowId, const char* missing)
{
    const CObjectLibraryStore store = Store();
    if (!rowId || !store.IsAvailable())
        return false;
    std::error_code error;
    // Tested before loading, so that the user gets the caller's message. With the error code a
    // path that can't be examined counts as no file and throws nothing.
    if (!fs::is_regular_file(store.FragmentPath(rowId), error)) {
        platform::AfxMessageBox(missing);
        return false;
    }
    CZevDoc* doc = m_Frame.GetZevDoc();
    if (!doc)
        return false;
    platform::WaitCursor wait;
    return doc->LoadIntoOutputFrames(FragmentFile(store, rowId)) != 0;
}

void CObjectLibrary::OnPreview()
{
    if (!LoadFragment(SelectedRowId(), "Nothing to preview."))
        return;
    CZevDoc* doc = m_Frame.GetZevDoc();
    CZevMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie)
        return;
    {
        platform::WaitCursor wait;
        // The record's frames alone, in the user's browser.
        const int outputMode = movie->m_OutputMode, overlay = movie->m_OutputOverlay,
                  offset = movie->m_OutputFrameOffset;
        // The three output settings are lent to this play and put back right after it, before a
        // message box can appear, so the movie keeps its own.
        movie->m_OutputMode = 1;
        movie->m_OutputOverlay = movie->m_OutputFrameOffset = 0;
        SwfExportOptions options;
        // Inside a clip the current movie is not the document's main one, so the export is told
        // which clip to play.
        if (movie != doc->GetMovie())
            options.testedClip = movie;
        const publish::PlayResult played = publish::RunPlayCommand(*doc, 1, 0, 0, options);
        movie->m_OutputMode = outputMode;
        movie->m_OutputOverlay = overlay;
        movie->m_OutputFrameOffset = offset;
        if (!played.ok && !played.problem.empty())
            platform::AfxMessageBox(played.problem);
    }
    // The loaded frames served this preview alone. They go after the play has returned, whether or
    // not it succeeded.
    movie->DeleteOutputFrames();
}

void CObjectLibrary::OnAddToCanvas()
{
    if (!LoadFragment(SelectedRowId(), "Record doesn't contain an object."))
        return;
    // Takes the output frames that LoadFragment has just filled, so the two calls belong together
    // in this order.
    m_Frame.AddOutputFramesToCanvas();
}

void CObjectLibrary::OnDelete()
{
    const long long rowId = SelectedRowId();
    if (!rowId)
        return;
    if (platform::AfxMessageBox("Are you sure you want to delete this record?",
                                platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    const CObjectLibraryStore store = Store();
    if (!store.IsAvailable())
        return;
    store.Delete(rowId);
    // Keeps the user on the same page; if the deleted record was the last one there, LoadRows goes
    // back a page.
    LoadRows(m_nFirstRow);
}

void CObjectLibrary::OnAddToLibrary()
{
    m_Frame.OpenAddToObjectLibrary();
    // Starts again at the category's first page, even when a later one was shown. The argument is
    // the member itself, and assigning a std::string to itself is harmless.
    LoadRecordList(m_CategoryId);
}
