/*
 * Leads the user through making a slide show from a folder of pictures and builds it on the last
 * page. The sheet holds the shared state: the pages write the folder, kind of construction, order,
 * timing and movie settings into it, and the build reads them from there. Pages are walked by
 * their index, and a page can refuse to be left. The arranging page reads the folder again on each
 * visit, so a change in step 1 reaches it. The final page starts from a timer and makes either one
 * component with a slide per picture or a run of key frames.
 */
#include "app/dialogs/SlideShowWizard.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/dialogs/IntroDlg.h"
#include "app/dialogs/SlideShowContent.h"
#include "intro.h"
#include "colordialogs.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "render/image/Image.h"
#include "resource.h"
#include "slideshowwizard.h"
#include "ui/DataChecks.h"
#include "ui/dialogs/FolderChoosers.h"

namespace {

constexpr std::uintptr_t kBuildTimer = 1225;
constexpr int kProgressBar = 1740;
constexpr unsigned kBuildDelayMs = 500;
constexpr int kSelectMoveCommand = 32882;
// The limit for a typed width or height, and the cap for the fitted size of a script-based show.
constexpr int kLargestMovie = 2880;
constexpr int kSmallestComponent = 75;
// Tweens of each of the four fading key frames around a slide's hold.
constexpr int kFadeTweens = 6;

void AddComboItem(platform::HWND combo, const std::string& text, platform::LPARAM data = 0)
{
    // CB_ADDSTRING returns the position the text was given, and the data is attached to that very
    // position. The transition combo later gets its list index back from there.
    const auto at = platform::SendMessage(combo, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
    platform::SendMessage(combo, platform::CB_SETITEMDATA, static_cast<platform::WPARAM>(at), data);
}

int ComboSelection(platform::HWND combo)
{
    return static_cast<int>(platform::SendMessage(combo, platform::CB_GETCURSEL, 0, 0));
}

// Only the text is lower-cased, so the tail has to be given in lower case: ".jpg" matches
// "PHOTO.JPG", but ".JPG" would match nothing.
bool EndsWithNoCase(const std::string& text, const std::string& tail)
{
    if (text.size() < tail.size())
        return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string JoinFolder(const std::string& folder, const std::string& name)
{
    // An empty folder gives the bare name, and a folder that already ends in a backslash, such as
    // "C:\", doesn't get a second one.
    if (!folder.empty() && folder.back() != '\\')
        return folder + "\\" + name;
    return folder + name;
}

// The drive and folder of a path, without the closing backslash.
std::string LocationOf(const std::string& path)
{
    const auto slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

// ---- helpers

std::vector<std::string> FindSlideImages(const std::string& folder, bool keyFrames)
{
    // Returns bare names, grouped by kind in the order of the patterns. With a.png, b.gif and
    // c.jpg in the folder the result is b.gif, c.jpg, a.png. Key frames also take .bmp, placed
    // first, and .tif, placed last.
    std::vector<std::string> found;
    std::vector<const char*> patterns;
    if (keyFrames)
        patterns.push_back(".bmp");
    for (const char* p : {".gif", ".jpg", ".png"})
        patterns.push_back(p);
    if (keyFrames)
        patterns.push_back(".tif");
    // With the error code, a folder that can't be opened yields an empty walk instead of an
    // exception, so the result is simply an empty list.
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform::MapPath(folder), error))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename().string());
    // The file system gives no order of its own: by name within each kind.
    std::sort(names.begin(), names.end());
    for (const char* pattern : patterns)
        for (const std::string& name : names)
            if (EndsWithNoCase(name, pattern))
                found.push_back(name);
    return found;
}

std::string SlideShortName(const std::string& fileName)
{
    // Cuts four characters, a dot and a three-letter extension, which is what the patterns in
    // FindSlideImages let through. A name of four characters or fewer becomes empty. "My
    // Photo.jpg" gives "My_Photo".
    std::string name = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
    std::replace(name.begin(), name.end(), ' ', '_');
    // Characters, not bytes: a character's continuation bytes stay with it.
    std::size_t at = 0;
    // Each round takes one lead byte and then the UTF-8 continuation bytes (10xxxxxx) behind it.
    // Eighteen two-byte letters therefore keep 36 bytes, and the cut can't fall inside a
    // character.
    for (int count = 0; at < name.size() && count < 18; ++count) {
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80)
            ++at;
    }
    return name.substr(0, at);
}

// Moves the selected items one place past their neighbour and gathers a scattered selection into
// one block. With A B C D E and B and D selected, up gives B D A C E and down gives A C E B D.
// Returns false with the list untouched when nothing is selected or the selection already reaches
// the end it would move towards.
bool MoveSelectedFrameItems(std::vector<std::unique_ptr<CFrameItem>>& items, bool up)
{
    const int n = static_cast<int>(items.size());
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i)
        if (items[static_cast<std::size_t>(i)]->m_bSelected) {
            if (first < 0)
                first = i;
            last = i;
        }
    if (first < 0 || (up && first == 0) || (!up && last == n - 1))
        return false;
    std::vector<std::unique_ptr<CFrameItem>> before, selected, after;
    // Up: the unselected ones before f - 1 stay in front; down: those up to
    // and including l + 1.
    const int split = up ? first - 1 : last + 1;
    // Moving the pointers out leaves nulls in the old vector, so the flag is read before the move
    // and the vector is cleared before it is filled again. Within each of the three parts the
    // items keep their order.
    for (int i = 0; i < n; ++i) {
        auto& item = items[static_cast<std::size_t>(i)];
        if (item->m_bSelected)
            selected.push_back(std::move(item));
        else if (up ? i < split : i <= split)
            before.push_back(std::move(item));
        else
            after.push_back(std::move(item));
    }
    items.clear();
    for (auto* part : {&before, &selected, &after})
        for (auto& item : *part)
            items.push_back(std::move(item));
    return true;
}

// ---- the sheet

CWizardPropertySheet::CWizardPropertySheet(platform::UINT templateId, platform::UINT placeholderId, ui::CWnd* parent)
    : TStackedDialog(placeholderId, templateId, parent)
{
    OnCommandId(IDC_SLW_BACK, [this] { OnBack(); });
    OnCommandId(IDC_SLW_NEXT, [this] { OnNext(); });
    OnCommandId(IDC_SLW_FINISH, [this] { EndDialog(ui::IDOK); });
}

CWizardPage* CWizardPropertySheet::PageAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Pages.size()))
        return nullptr;
    // The cast relies on the sheet holding nothing but CWizardPage pages; a page of another type
    // must not be added. An index out of range, such as -1 for no active page, gives null.
    return static_cast<CWizardPage*>(m_Pages[static_cast<std::size_t>(index)]->GetPage());
}

// Finish takes the place of Back and Next: with kWizardFinish set those two are hidden whatever
// other bits are given. Without it both are shown, and their own bits only decide whether they are
// enabled.
void CWizardPropertySheet::SetWizardButtons(unsigned buttons)
{
    if (ui::CWnd* back = GetDlgItem(IDC_SLW_BACK)) {
        back->ShowWindow((buttons & kWizardFinish) ? platform::SW_HIDE : platform::SW_SHOW);
        back->EnableWindow((buttons & kWizardBack) != 0);
    }
    if (ui::CWnd* next = GetDlgItem(IDC_SLW_NEXT)) {
        next->ShowWindow((buttons & kWizardFinish) ? platform::SW_HIDE : platform::SW_SHOW);
        next->EnableWindow((buttons & kWizardNext) != 0);
    }
    if (ui::CWnd* finish = GetDlgItem(IDC_SLW_FINISH)) {
        finish->ShowWindow((buttons & kWizardFinish) ? platform::SW_SHOW : platform::SW_HIDE);
        finish->EnableWindow((buttons & kWizardFinish) != 0);
    }
}

void CWizardPropertySheet::OnBack()
{
    const int at = GetActivePageIndex();
    CWizardPage* page = PageAt(at);
    // The index test comes first and covers both the first page and no page at all (-1). After it
    // the page may refuse by returning false from OnWizardBack, which keeps it showing.
    if (at <= 0 || (page && !page->OnWizardBack()))
        return;
    SetPage(m_Pages[static_cast<std::size_t>(at - 1)]->m_nPageId);
}

void CWizardPropertySheet::OnNext()
{
    const int at = GetActivePageIndex();
    if (at < 0)
        return;
    // There is no page after the last one, so Next confirms the dialog there.
    if (at + 1 >= static_cast<int>(m_Pages.size())) {
        EndDialog(ui::IDOK);
        return;
    }
    // The page is asked while it is still active; if it returns false, the sheet stays where it
    // is.
    if (CWizardPage* page = PageAt(at); page && !page->OnWizardNext())
        return;
    SetPage(m_Pages[static_cast<std::size_t>(at + 1)]->m_nPageId);
}

CSlideShowWizardSheet::CSlideShowWizardSheet(int captionId, int movieWidth, int movieHeight,
                                             platform::COLORREF background, ui::CWnd* parent, int startPage,
                                             CZevDoc* doc, CZevApp* app, CMainFrame* frame)
    : CWizardPropertySheet(IDD_SLIDESHOW_WIZARD, IDC_SLW_PLACEHOLDER, parent), m_nMovieHeight(movieHeight),
      m_nMovieWidth(movieWidth), m_crBackground(background), m_pDoc(doc), m_pApp(app), m_pFrame(frame),
      m_nCaptionId(captionId), m_nStartPage(startPage)
{
}

CSlideShowWizardSheet::~CSlideShowWizardSheet()
{
    // Releases the items one by one from the back, so the last picture goes first.
    while (!m_Items.empty())
        m_Items.pop_back();
}

bool CSlideShowWizardSheet::OnInitDialog()
{
    CWizardPropertySheet::OnInitDialog();
    SetWindowText(platform::LoadString(static_cast<platform::UINT>(m_nCaptionId)));
    // Set before the pages are added, because the folder page shows this value when it is
    // initialised.
    if (m_pApp)
        m_sImageFolder = m_pApp->m_WorkingFolder;
    // The order of this list is the order of the steps, since Back and Next move by index.
    for (platform::UINT id :
         {IDD_SLIDE_FOLDER, IDD_ARRANGE_SLIDES, IDD_SLIDE_DURATION, IDD_MOVIE_SETTINGS_PAGE, IDD_FINISH_SLIDE_WIZARD})
        AddPage(id);
    // The start page is held within the list: with five pages, 7 opens the last one and -1 the
    // first.
    const int start = std::clamp(m_nStartPage, 0, static_cast<int>(m_Pages.size()) - 1);
    SetPage(m_Pages[static_cast<std::size_t>(start)]->m_nPageId);
    return true;
}

TStackedPage* CSlideShowWizardSheet::CreatePage(platform::UINT pageId)
{
    // Keeps a typed pointer to each page besides returning it, and hands the duration and settings
    // pages their starting values before they are shown. An unknown id gives null.
    switch (pageId) {
    case IDD_SLIDE_FOLDER:
        return m_pFolder = new CSlideFolderPage(this);
    case IDD_ARRANGE_SLIDES:
        return m_pArrange = new CArrangeSlidesPage(this);
    case IDD_SLIDE_DURATION:
        m_pDuration = new CSlideDurationPage(this);
        m_pDuration->m_nDurationIndex = m_nDurationIndex;
        m_pDuration->m_nKeyFrameTransition = m_nKeyFrameTransition;
        m_pDuration->m_sTransitionId = m_sTransitionId;
        return m_pDuration;
    case IDD_MOVIE_SETTINGS_PAGE:
        m_pSettings = new CMovieSettingsPage(this);
        m_pSettings->m_nHeight = m_nMovieHeight;
        m_pSettings->m_nWidth = m_nMovieWidth;
        m_pSettings->m_crBackground = m_crBackground;
        // Size mode, embedding and crop are set in the sheet and the page together, so both start
        // from 0, 0 and 2 and a value put into the sheet earlier is replaced. Width, height and
        // background go the other way, from the sheet to the page.
        m_pSettings->m_nSizeMode = m_nSizeMode = 0;
        m_pSettings->m_nEmbedLoad = m_nEmbedLoad = 0;
        m_pSettings->m_nCropScale = m_nCropScale = 2;
        return m_pSettings;
    case IDD_FINISH_SLIDE_WIZARD:
        return m_pFinish = new CFinishSlideWizardPage(this);
    default:
        return nullptr;
    }
}

void CSlideShowWizardSheet::OnPageChanged(platform::UINT pageId, bool shown)
{
    // The call for a page being hidden is ignored; otherwise the page being left could overwrite
    // the buttons of the one that appears.
    if (!shown)
        return;
    if (pageId == IDD_FINISH_SLIDE_WIZARD)
        SetWizardButtons(kWizardFinish);
    else if (pageId == IDD_SLIDE_FOLDER)
        SetWizardButtons(kWizardNext);
    else
        SetWizardButtons(kWizardBack | kWizardNext);
}

// ---- step 1

CSlideFolderPage::CSlideFolderPage(CSlideShowWizardSheet* sheet) : CWizardPage(IDD_SLIDE_FOLDER, sheet) {}

bool CSlideFolderPage::OnInitDialog()
{
    CWizardPage::OnInitDialog();
    // The folder is held in two forms: the sheet has the stored one, which the search and the
    // build use, and m_sFolder has the one shown to the user.
    m_sFolder = platform::ShownPathOf(Sheet()->m_sImageFolder);
    SetDlgItemText(IDC_SLW_FOLDER, m_sFolder);
    const int construction = Sheet()->m_nConstruction;
    // Comparing the two conditions checks exactly one button. With construction 1, the key-frame
    // button gives true == true and is checked, while the script button gives false == true and is
    // cleared.
    for (int id : {IDC_SLW_SCRIPT_BASED, IDC_SLW_KEY_FRAME_BASED})
        platform::SendMessage(platform::GetDlgItem(m_hWnd, id), platform::BM_SETCHECK,
                              (id == IDC_SLW_KEY_FRAME_BASED) == (construction == 1) ? 1 : 0, 0);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_SLW_BROWSE), platform::LoadString(IDS_SELECT_PATH));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CSlideFolderPage::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CWizardPage::PreTranslateMessage(msg);
}

void CSlideFolderPage::OnSetActive() { SetDlgItemText(IDC_SLW_FOLDER, m_sFolder); }

bool CSlideFolderPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
    if (code != platform::BN_CLICKED)
        return CWizardPage::OnCommand(wParam, lParam);
    if (id == IDC_SLW_SCRIPT_BASED || id == IDC_SLW_KEY_FRAME_BASED) {
        Sheet()->m_nConstruction = id == IDC_SLW_KEY_FRAME_BASED ? 1 : 0;
        return true;
    }
    if (id == IDC_SLW_BROWSE) {
        // The choice is made on a copy, so a cancel leaves both forms of the folder alone.
        std::string folder = m_sFolder;
        const bool chosen = m_ChooseFolder ? m_ChooseFolder(folder) : [&] {
            const std::string caption = platform::LoadString(IDS_SELECT_FOLDER);
            CPathDialog dialog(caption.c_str(), caption.c_str(), m_sFolder.c_str(), this);
            if (dialog.DoModal() != ui::IDOK)
                return false;
            folder = dialog.GetPathName();
            return true;
        }();
        if (chosen) {
            // The slides keep it in the document's form; the box shows it
            // as the user reads it.
            Sheet()->m_sImageFolder = platform::StoredPathOf(platform::MapPath(folder));
            m_sFolder = platform::ShownPathOf(Sheet()->m_sImageFolder);
            SetDlgItemText(IDC_SLW_FOLDER, m_sFolder);
        }
        return true;
    }
    return CWizardPage::OnCommand(wParam, lParam);
}

// ---- step 2

CArrangeSlidesPage::CArrangeSlidesPage(CSlideShowWizardSheet* sheet) : CWizardPage(IDD_ARRANGE_SLIDES, sheet) {}

bool CArrangeSlidesPage::OnInitDialog()
{
    CWizardPage::OnInitDialog();
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_SLW_UP), platform::LoadString(IDS_MOVE_UP_TIP));
        m_ToolTip.AddTool(GetDlgItem(IDC_SLW_DOWN), platform::LoadString(IDS_MOVE_DOWN_TIP));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CArrangeSlidesPage::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CWizardPage::PreTranslateMessage(msg);
}

void CArrangeSlidesPage::OnSetActive()
{
    // The folder is read afresh on every visit: an earlier order goes.
    CSlideShowWizardSheet* sheet = Sheet();
    sheet->m_Items.clear();
    for (std::string& name : FindSlideImages(sheet->m_sImageFolder, sheet->m_nConstruction == 1))
        sheet->m_Items.push_back(std::make_unique<CFrameItem>(std::move(name)));
    // The new items take the place of the old ones before the list view is filled, because its
    // rows are read from the sheet.
    Refill();
}

void CArrangeSlidesPage::Refill()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_SLW_LIST);
    platform::ListViewDeleteAllItems(list);
    int row = 0;
    // Row n shows item n, and Move depends on that when it turns selected rows into items.
    // Selected items are selected again, so the user can press Up or Down several times in a row.
    for (const auto& item : Sheet()->m_Items) {
        platform::ListViewInsertItem(list, row, item->m_sFileName);
        if (item->m_bSelected)
            platform::ListViewSetItemState(list, row, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                           platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
        ++row;
    }
}

void CArrangeSlidesPage::Move(bool up)
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_SLW_LIST);
    auto& items = Sheet()->m_Items;
    // The list view knows the selection and MoveSelectedFrameItems goes by the flags, so the flags
    // are cleared and then set from the list. Starting at -1 makes the search include row 0, and
    // it ends when no further row is selected.
    for (auto& item : items)
        item->m_bSelected = 0;
    for (int i = platform::ListViewGetNextItem(list, -1, platform::LVNI_SELECTED); i >= 0;
         i = platform::ListViewGetNextItem(list, i, platform::LVNI_SELECTED))
        if (i < static_cast<int>(items.size()))
            items[static_cast<std::size_t>(i)]->m_bSelected = 1;
    // When nothing moved, the list view still shows the right order and selection, so it isn't
    // rebuilt.
    if (MoveSelectedFrameItems(items, up))
        Refill();
}

bool CArrangeSlidesPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
    if ((id == IDC_SLW_UP || id == IDC_SLW_DOWN) && code == platform::BN_CLICKED) {
        Move(id == IDC_SLW_UP);
        return true;
    }
    return CWizardPage::OnCommand(wParam, lParam);
}

// ---- step 3

CSlideDurationPage::CSlideDurationPage(CSlideShowWizardSheet* sheet) : CWizardPage(IDD_SLIDE_DURATION, sheet) {}

void CSlideDurationPage::OnSetActive()
{
    const platform::HWND duration = platform::GetDlgItem(m_hWnd, IDC_SLW_DURATION);
    const platform::HWND transition = platform::GetDlgItem(m_hWnd, IDC_SLW_TRANSITION);
    // Both combos are emptied and filled on each visit, since the transitions offered depend on
    // the construction chosen in step 1. Without the reset the entries would pile up.
    platform::SendMessage(duration, platform::CB_RESETCONTENT, 0, 0);
    for (int i = 1; i <= 10; ++i)
        AddComboItem(duration, std::to_string(i));
    // The index counts from 0 and the durations from 1, so index 4 shows "5". Both builds add the
    // 1 back.
    platform::SendMessage(duration, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nDurationIndex), 0);
    platform::SendMessage(transition, platform::CB_RESETCONTENT, 0, 0);
    const bool keyFrames = Sheet()->m_nConstruction == 1;
    for (int id : {IDC_SLW_EXAMPLES, IDC_SLW_NOTE})
        if (ui::CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(keyFrames ? platform::SW_HIDE : platform::SW_SHOW);
            control->EnableWindow(!keyFrames);
        }
    // Key frames offer only none (0) and fade (1), and BuildKeyFrameBased tests for that 1. The
    // examples page and its note belong to the script transitions and were hidden above.
    if (keyFrames) {
        AddComboItem(transition, platform::LoadString(IDS_SLW_NONE));
        AddComboItem(transition, platform::LoadString(IDS_SLW_FADE));
        platform::SendMessage(transition, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nKeyFrameTransition), 0);
        return;
    }
    CZevApp* app = Sheet()->m_pApp;
    if (!app)
        return;
    // The ids must be loaded before they are counted. An id that isn't found leaves -1, which
    // shows no selection, and the page's id stays as it was.
    app->LoadTransitionIds();
    int selected = -1;
    for (int i = 0; i < app->GetTransitionCount(); ++i) {
        const CTransitionID* entry = app->GetTransitionIdAt(i);
        AddComboItem(transition, entry->m_Name, i);
        if (selected < 0 && entry->m_Id == m_sTransitionId)
            selected = i;
    }
    platform::SendMessage(transition, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(selected), 0);
}

bool CSlideDurationPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
    CSlideShowWizardSheet* sheet = Sheet();
    if (id == IDC_SLW_DURATION && code == platform::CBN_SELCHANGE) {
        const int at = ComboSelection(platform::GetDlgItem(m_hWnd, id));
        if (at >= 0)
            sheet->m_nDurationIndex = m_nDurationIndex = at;
        return true;
    }
    if (id == IDC_SLW_TRANSITION && code == platform::CBN_SELCHANGE) {
        const platform::HWND combo = platform::GetDlgItem(m_hWnd, id);
        const int at = ComboSelection(combo);
        if (at < 0)
            return true;
        // The same combo serves two lists. For key frames the position is itself the setting; for
        // a script-based show the item data leads to the entry, and its id is stored, not its
        // position.
        if (sheet->m_nConstruction == 1) {
            sheet->m_nKeyFrameTransition = m_nKeyFrameTransition = at;
        } else if (sheet->m_pApp) {
            const auto index = static_cast<int>(platform::SendMessage(combo, platform::CB_GETITEMDATA, static_cast<platform::WPARAM>(at), 0));
            if (const CTransitionID* entry = sheet->m_pApp->GetTransitionIdAt(index))
                sheet->m_sTransitionId = m_sTransitionId = entry->m_Id;
        }
        return true;
    }
    if (id == IDC_SLW_EXAMPLES && code == platform::BN_CLICKED) {
        const std::string page =
            (platform::ProgramFolder() / "Bin" / "transition_explorer.html").string();
        if (m_ShowExamples)
            m_ShowExamples(page);
        else {
            CIntroDlg dialog(IDD_INTRO, page, 600, 360, platform::LoadString(IDS_PLAY_CAPTION), this);
            dialog.DoModal();
        }
        return true;
    }
    return CWizardPage::OnCommand(wParam, lParam);
}

// ---- step 4

CMovieSettingsPage::CMovieSettingsPage(CWizardPropertySheet* sheet) : CWizardPage(IDD_MOVIE_SETTINGS_PAGE, sheet) {}

bool CMovieSettingsPage::OnInitDialog()
{
    CWizardPage::OnInitDialog();
    SetDlgItemText(IDC_MSP_WIDTH, std::to_string(m_nWidth));
    SetDlgItemText(IDC_MSP_HEIGHT, std::to_string(m_nHeight));
    // The same comparison as on the folder page: only the button that fits the current size mode
    // ends up checked.
    for (int id : {IDC_MSP_FIT, IDC_MSP_USER_DEFINED})
        platform::SendMessage(platform::GetDlgItem(m_hWnd, id), platform::BM_SETCHECK,
                              (id == IDC_MSP_USER_DEFINED) == (m_nSizeMode == 1) ? 1 : 0, 0);
    m_Swatch.SubclassDlgItem(IDC_MSP_COLOR, this);
    m_Swatch.SetColor(m_crBackground);
    const platform::HWND embed = platform::GetDlgItem(m_hWnd, IDC_MSP_EMBED);
    const platform::HWND crop = platform::GetDlgItem(m_hWnd, IDC_MSP_CROP);
    for (platform::UINT s : {IDS_MSP_EMBED, IDS_MSP_LOAD})
        AddComboItem(embed, platform::LoadString(s));
    for (platform::UINT s = IDS_MSP_CROP_FIRST; s < IDS_MSP_CROP_FIRST + 3; ++s)
        AddComboItem(crop, platform::LoadString(s));
    ShowOptions();
    EnableSize();
    return true;
}

void CMovieSettingsPage::ShowOptions()
{
    // The page also works in a sheet that isn't the slide-show wizard; the cast then gives null
    // and m_bNoLoadingOptions stays as it was. In the wizard, key-frame construction hides the
    // embedding and crop choices, which only the script-based build uses.
    if (auto* sheet = dynamic_cast<CSlideShowWizardSheet*>(m_pSheet))
        m_bNoLoadingOptions = sheet->m_nConstruction == 1 ? 1 : 0;
    const bool shown = !m_bNoLoadingOptions;
    for (int id : {IDC_MSP_OPTIONS, IDC_MSP_EMBED_LABEL, IDC_MSP_CROP_LABEL, IDC_MSP_EMBED, IDC_MSP_CROP})
        if (ui::CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(shown ? platform::SW_SHOW : platform::SW_HIDE);
            control->EnableWindow(shown);
        }
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MSP_EMBED), platform::CB_SETCURSEL,
                          static_cast<platform::WPARAM>(m_nEmbedLoad), 0);
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MSP_CROP), platform::CB_SETCURSEL,
                          static_cast<platform::WPARAM>(m_nCropScale), 0);
}

void CMovieSettingsPage::EnableSize()
{
    // Width and height can be typed only in the user-defined mode; in the fitting mode (0) the
    // build sets them from the pictures.
    for (int id : {IDC_MSP_WIDTH, IDC_MSP_HEIGHT})
        if (ui::CWnd* edit = GetDlgItem(id))
            edit->EnableWindow(m_nSizeMode == 1);
}

void CMovieSettingsPage::OnSetActive()
{
    m_pSheet->SetWizardButtons(kWizardBack | kWizardNext);
    // The construction may have changed in step 1 since the last visit, so the options are brought
    // up to date each time.
    ShowOptions();
}

void CMovieSettingsPage::DoDataExchange(ui::CDataExchange* dx)
{
    CWizardPage::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_MSP_WIDTH, m_nWidth);
    // The range check follows directly after its own field is exchanged, so that a refusal is tied
    // to the right edit box. Values from 2 to 2880 pass.
    ui::DDV_MinMaxInt(dx, m_nWidth, 2, kLargestMovie);
    ui::DDX_Text(dx, IDC_MSP_HEIGHT, m_nHeight);
    ui::DDV_MinMaxInt(dx, m_nHeight, 2, kLargestMovie);
}

bool CMovieSettingsPage::TakeValues()
{
    // Must come first: a width or height that is refused returns here, before the sheet receives
    // anything, so the sheet never holds half of a new set of values.
    if (!UpdateData(true))
        return false;
    if (const int at = ComboSelection(platform::GetDlgItem(m_hWnd, IDC_MSP_EMBED)); at >= 0)
        m_nEmbedLoad = at;
    if (const int at = ComboSelection(platform::GetDlgItem(m_hWnd, IDC_MSP_CROP)); at >= 0)
        m_nCropScale = at;
    if (auto* sheet = dynamic_cast<CSlideShowWizardSheet*>(m_pSheet)) {
        sheet->m_crBackground = m_crBackground;
        sheet->m_nMovieHeight = m_nHeight;
        sheet->m_nMovieWidth = m_nWidth;
        sheet->m_nSizeMode = m_nSizeMode;
        sheet->m_nEmbedLoad = m_nEmbedLoad;
        sheet->m_nCropScale = m_nCropScale;
    }
    return true;
}

bool CMovieSettingsPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
    if ((id == IDC_MSP_FIT || id == IDC_MSP_USER_DEFINED) && code == platform::BN_CLICKED) {
        m_nSizeMode = id == IDC_MSP_USER_DEFINED ? 1 : 0;
        EnableSize();
        return true;
    }
    if (id == IDC_MSP_COLOR && code == platform::BN_CLICKED) {
        ChooseSwatchColour(*this, m_ChooseColor, m_crBackground, m_Swatch);
        return true;
    }
    return CWizardPage::OnCommand(wParam, lParam);
}

// ---- step 5

CFinishSlideWizardPage::CFinishSlideWizardPage(CSlideShowWizardSheet* sheet)
    : CWizardPage(IDD_FINISH_SLIDE_WIZARD, sheet)
{
}

bool CFinishSlideWizardPage::OnInitDialog()
{
    CWizardPage::OnInitDialog();
    // The template's control only marks the place. Its rectangle is read before it is destroyed,
    // and the progress bar then takes over both the place and the id.
    if (const platform::HWND placeholder = platform::GetDlgItem(m_hWnd, kProgressBar)) {
        const platform::RECT r = platform::GetWindowRectInParent(placeholder);
        platform::DestroyWindow(placeholder);
        m_Progress.Create(platform::WS_CHILD | platform::WS_VISIBLE, r, this, kProgressBar);
    }
    return true;
}

void CFinishSlideWizardPage::OnSetActive()
{
    // Resetting the counter allows one build for this visit. The range is at least 1, so an empty
    // picture list still gives the bar a valid range.
    m_nRuns = 0;
    m_nProgress = 0;
    m_nProgressRange = std::max(1, static_cast<int>(Sheet()->m_Items.size()));
    m_Progress.SetRange(0, m_nProgressRange);
    m_Progress.SetPos(0);
    // The page is painted before the build starts.
    if (!SetTimer(kBuildTimer, kBuildDelayMs))
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_ICONSTOP);
}

void CFinishSlideWizardPage::OnTimer(std::uintptr_t id)
{
    if (id != kBuildTimer) {
        CWizardPage::OnTimer(id);
        return;
    }
    // A timer keeps firing until it is killed, and the build pumps messages through ShowProgress.
    // Killing it first stops a second tick from starting another build inside the running one;
    // m_nRuns guards against the same thing.
    KillTimer(kBuildTimer);
    BuildSlideShow();
}

void CFinishSlideWizardPage::OnDestroy()
{
    // The dialog may close within the half second before the build, when the timer is still
    // running.
    KillTimer(kBuildTimer);
    CWizardPage::OnDestroy();
}

void CFinishSlideWizardPage::ShowProgress(int done, const std::string& name)
{
    m_nProgress = done;
    m_Progress.SetPos(done);
    SetDlgItemText(IDC_SLW_STATUS, name);
    // The build runs inside one timer message, so without pumping here the bar and the file name
    // wouldn't be repainted until it ended. Other messages get handled as well, which is why
    // BuildSlideShow counts its runs.
    GetMainFrameState().PumpMessages();
}

void CFinishSlideWizardPage::BuildSlideShow()
{
    if (m_nRuns != 0 || !Sheet()->m_pDoc)
        return;
    ++m_nRuns;
    if (Sheet()->m_nConstruction == 1)
        BuildKeyFrameBased();
    else
        BuildScriptBased();
    SetDlgItemText(IDC_SLW_STATUS,
                   std::to_string(Sheet()->m_Items.size()) + " " + platform::LoadString(IDS_SLW_CREATED));
}

void CFinishSlideWizardPage::BuildScriptBased()
{
    CSlideShowWizardSheet& s = *Sheet();
    CZevDoc& doc = *s.m_pDoc;
    CZevMovie& movie = doc.CurrentMovie();
    std::string name;
    doc.MakeUniqueSlideShowName(name);
    auto* show = new CShapeSlideShow(name);
    show->AssignTopLevel(movie);
    // The component clips have to be loaded before FindComponentClip looks for one below.
    if (!doc.m_ComponentsLoaded)
        doc.LoadComponentFile();
    // Told as the component tool tells it; the show is built all the same.
    if (doc.IsAS3()) {
        if (!show->AttachAS3ComponentClip(doc, doc.FindComponentClip(show->AS3ClassName()), 1))
            platform::AfxMessageBox("VC9: can't find AS3 component movie clip");
    } else if (!show->AttachVC8(doc, doc.FindComponentClip(show->AS2ClipName()), 1)) {
        platform::AfxMessageBox("AttachVC8: can't attach to component movie clip");
    }
    doc.AddShapeParent(show);
    auto* state = new CSlideShowByFrame;
    state->SetShape(show);
    state->m_X = 0;
    state->m_Y = 0;
    // The made-up file name gives LocationOf something to cut off, so the folder comes out without
    // its closing backslash either way: "C:\pics" and "C:\pics\" both give "C:\pics".
    doc.m_Settings.m_WorkingFolder = LocationOf(JoinFolder(s.m_sImageFolder, "xxx.gif"));

    int widest = 0, tallest = 0;
    int done = 0;
    for (const auto& item : s.m_Items) {
        const std::string path = JoinFolder(s.m_sImageFolder, item->m_sFileName);
        std::string stored = doc.MakeRelativePath(path);
        if (stored.empty())
            stored = path;
        render::Image image;
        // A picture that can't be read gets no slide, but it is still counted below, so the bar
        // reaches its end.
        if (render::ReadImageFile(platform::MapPath(path).string(), image) == render::kImageOk && image.width > 0) {
            widest = std::max(widest, image.width);
            tallest = std::max(tallest, image.height);
            // The fitted size is the largest width and the largest height, which may come from
            // different pictures: 800 x 200 and 300 x 600 give 800 x 600. If either exceeds 2880,
            // both sides are set to 2880.
            if (s.m_nSizeMode == 0) {
                s.m_nMovieWidth = widest;
                s.m_nMovieHeight = tallest;
                if (widest > kLargestMovie || tallest > kLargestMovie)
                    s.m_nMovieWidth = s.m_nMovieHeight = kLargestMovie;
            }
            auto slide = std::make_unique<CSlidePage>();
            slide->SetImageFile(stored);
            slide->SetSlideDuration(s.m_nDurationIndex + 1);
            slide->SetTransitionId(s.m_sTransitionId);
            slide->SetBackgroundColor(s.m_crBackground);
            slide->SetCropScale(s.m_nCropScale);
            slide->SetImageEmbedLoad(s.m_nEmbedLoad);
            show->AddSlidePage(std::move(slide));
        }
        ShowProgress(++done, item->m_sFileName);
    }
    // The size can be set only now, because in the fitting mode it grows with each picture. The
    // floor of 75 applies to the component alone: a 40 x 90 show gets a 75 x 90 component.
    state->m_Width = static_cast<float>(std::max(s.m_nMovieWidth, kSmallestComponent));
    state->m_Height = static_cast<float>(std::max(s.m_nMovieHeight, kSmallestComponent));
    CMainFrameState& main = GetMainFrameState();
    CVKeyFrame* keyFrame = movie.GetKeyFrame(main.m_CurrentFrame);
    // A cancelled placement takes the state and its definition back.
    if (!keyFrame || !movie.AddInstanceToFrames(keyFrame, state))
        return;
    main.RefreshFrameViews();
    keyFrame->SelectOnly(state);
    // The command is posted, not run, so it is carried out after this build has returned. It is
    // left out when the user's settings keep the drawing tool active; without an application
    // object it is posted.
    if (!(s.m_pApp && s.m_pApp->Settings().bDrawModeAfter))
        main.PostCommand(kSelectMoveCommand);
}

void CFinishSlideWizardPage::BuildKeyFrameBased()
{
    CSlideShowWizardSheet& s = *Sheet();
    CZevDoc& doc = *s.m_pDoc;
    CZevMovie& movie = doc.CurrentMovie();
    CMainFrameState& main = GetMainFrameState();
    const int start = std::max(0, main.m_CurrentFrame);
    const int existing = movie.GetKeyFrameCount();
    // The object id and the label are made once and passed to BeginModification for each key
    // frame, so the whole build goes under one id and one name.
    const int objectId = doc.NewObjectId();
    const std::string label = platform::LoadString(IDS_SLW_ADD_SLIDE);
    // The frame rate is cut to a whole number before multiplying. Duration index 4 at 12 frames a
    // second gives 5 * 12 = 60 tweens.
    const int holdTweens = (s.m_nDurationIndex + 1) * static_cast<int>(doc.m_FrameRate);
    int used = 0;
    std::vector<const CShapeParent*> made;
    // The k-th key frame of the build: an existing one, else a copy of the
    // start frame added at the end of its scene. The copy keeps what the
    // start frame held before the build, not the slides placed since: a
    // slide's own key frames get it once each.
    const auto nextKeyFrame = [&]() -> CVKeyFrame* {
        // With start 2 and 4 key frames present, the first two calls give key frames 2 and 3, and
        // from the third on copies are made. The count in existing dates from before the build, so
        // the copies added meanwhile aren't taken for key frames to reuse.
        const int k = used++;
        if (start + k < existing)
            return movie.GetKeyFrame(start + k);
        const bool scenes = doc.UsesSceneFrames() && doc.GetSceneCount() > 1;
        const int at = movie.InsertDuplicateKeyFrame(start, true);
        if (at < 0)
            return nullptr;
        // With several scenes the scene that got the copy counted it already.
        if (!scenes && doc.GetSceneCount() > 0)
            if (CScene* scene = doc.GetScene(std::max(0, doc.FindSceneOfFrame(start))))
                scene->SetFrameCount(scene->GetFrameCount() + 1);
        CVKeyFrame* copy = movie.GetKeyFrame(at);
        // The start frame holds the first slide by the time copies are made of it, so that slide
        // is taken out of each copy again. Otherwise it would show behind the later ones.
        for (const CShapeParent* definition : made)
            copy->DeleteShapesOfDefinition(definition);
        return copy;
    };
    int widest = 0, tallest = 0, done = 0;
    for (const auto& item : s.m_Items) {
        const std::string path = JoinFolder(s.m_sImageFolder, item->m_sFileName);
        CShapeBitmap* bitmap = movie.GetBitmapForFile(path);
        // A picture without a usable size is passed over before any definition is created for it,
        // and still moves the bar on.
        if (!bitmap || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0) {
            ShowProgress(++done, item->m_sFileName);
            continue;
        }
        const int w = bitmap->GetWidth(), h = bitmap->GetHeight();
        widest = std::max(widest, w);
        tallest = std::max(tallest, h);
        if (s.m_nSizeMode == 0) {
            s.m_nMovieWidth = widest;
            s.m_nMovieHeight = tallest;
        }
        // Builds the slide from the inside out: the bitmap fills a glyph, the glyph's outline is a
        // rectangle of the picture's size, a holder carries the outline, and the symbol wraps the
        // holder. The state made after that is the symbol's instance on a key frame.
        std::string glyphName;
        doc.MakeUniqueSymbolGlyphName(glyphName);
        auto* glyphParent = new CNonTextGlyphParent(glyphName, 1);
        glyphParent->AssignTopLevel(movie);
        doc.AddSymbolGlyphParent(glyphParent);
        glyphParent->SetFillBitmap(bitmap);
        auto* outline = new CNonTextGlyph(glyphParent, 0xFFFFFF, 0, 0, 1);
        outline->AddLineVertex(0, 0, 0);
        outline->AddLineVertex(static_cast<float>(w), 0, 0);
        outline->AddLineVertex(static_cast<float>(w), static_cast<float>(h), 0);
        outline->AddLineVertex(0, static_cast<float>(h), 0);
        auto* holder = new CGlyphHolder;
        doc.AddGlyphHolder(holder);
        holder->SetCurrentShape(outline);
        const std::string shortName = SlideShortName(item->m_sFileName);
        auto* symbol = new CShapeNonText(shortName, holder);
        symbol->AssignTopLevel(movie);
        doc.AddShapeParent(symbol);
        // The symbol is recorded before its key frames are made, so a copy taken for the slide's
        // second step has it removed before that step adds its own record.
        made.push_back(symbol);
        auto* state = new CNonTextByFrame;
        state->SetShape(symbol);
        state->m_BodyColor = 0xFFFFFF;
        state->m_BorderThickness = 0;
        state->m_BorderColor = 0;
        state->m_HasFill = 1;
        outline->NormalizeGlyphOrigin(*state);

        struct Step {
            int transparency;  // -1 leaves it
            int unit;
            int tweens;
        };
        // A fade takes five key frames for each slide, going from 255 through 127 to 0 for the
        // hold and back again. With a hold of 60 tweens that makes 6 + 6 + 60 + 6 + 6 = 84.
        // Without a fade there is one key frame, and -1 leaves the transparency alone.
        std::vector<Step> steps;
        if (s.m_nKeyFrameTransition == 1)
            steps = {{255, 0, kFadeTweens}, {127, 0, kFadeTweens}, {0, 1, holdTweens}, {127, 0, kFadeTweens},
                     {255, 0, kFadeTweens}};
        else
            steps = {{-1, 1, holdTweens}};
        bool first = true;
        for (const Step& step : steps) {
            CVKeyFrame* keyFrame = nextKeyFrame();
            if (!keyFrame)
                break;
            // The first key frame takes the state itself and the later ones take clones of it. The
            // clones are made after the first step has centred the state, so they share its
            // position, and each then gets its own transparency.
            ShapeByFrame* record = first ? state : state->Clone();
            if (step.transparency >= 0)
                record->SetBodyTransparency(step.transparency);
            keyFrame->BeginModification(1, label, objectId);
            // Only the slide's first key frame carries its name. The others are given an empty
            // one, which replaces a name they may already have.
            keyFrame->SetName(first ? shortName : std::string());
            // A record the key frame refuses is still owned here and has to be deleted; the
            // slide's remaining steps are then dropped.
            if (!keyFrame->AddShape(record)) {
                delete record;
                break;
            }
            keyFrame->SetTweenUnit(step.unit);
            keyFrame->SetTweens(step.tweens);
            // Centring needs doing only once, after the state is on a key frame and before the
            // next step clones it.
            if (first) {
                movie.PlaceAtStageCentre(*state);
                movie.PropagateDefinitionChange(symbol);
            }
            first = false;
        }
        ShowProgress(++done, item->m_sFileName);
    }
    // One refresh after the last picture, so the frame views aren't redrawn for each key frame.
    main.RefreshFrameViews();
}
