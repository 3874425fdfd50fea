#include "app/SymbolLibrary.h"

#include <algorithm>

#include "app/MainFrame.h"
#include "app/TitleBarDlg.h"
#include "app/dialogs/LibraryDialogs.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/ModelBinding.h"
#include "library.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "publish/MovieUsage.h"
#include "resource.h"


namespace {

struct Kind {
    platform::UINT pageId;
    const char* text;
    bool as3Only;
};
// The timelines' kinds; the media kinds have no pages here yet.
constexpr Kind kKinds[] = {
    {IDD_LIB_MOVIE_CLIPS, "Movie clips", false},
    {IDD_LIB_BUTTONS, "Buttons", false},
    {IDD_LIB_COMPONENTS, "Components", false},
};

bool IsComponent(const CLibMovieClip& entry)
{
    return entry.m_IsComponent || (entry.GetMovie() && entry.GetMovie()->m_IsComponentTimeline);
}

std::string NameOf(const CZevMovie& movie, const CZevDoc& doc)
{
    std::string name;
    movie.GetLinkageOrClassName(name, doc);
    return name;
}

// Another library timeline already answers to `name`.
bool NameTaken(const CZevDoc& doc, const CLibMovieClip* self, const std::string& name)
{
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i) {
        const CLibMovieClip* other = doc.GetLibMovieClip(i);
        if (other && other != self && other->GetMovie() && NameOf(*other->GetMovie(), doc) == name)
            return true;
    }
    return false;
}

int UseCount(CZevDoc& doc, CZevMovie& movie)
{
    int count = 0;
    if (CZevMovie* main = doc.GetMovie())
        publish::CountMovieUses(doc, nullptr, nullptr, *main, movie, count);
    return count;
}

}  // namespace

// ---- the list and the preview

platform::LRESULT CSymbolListCtrl::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (message == platform::WM_LBUTTONDOWN && m_pLibrary) {
        const platform::POINT at{platform::GET_X_LPARAM(lParam), platform::GET_Y_LPARAM(lParam)};
        const int item = platform::ListViewHitTest(m_hWnd, at);
        if (CLibraryPage* page = m_pLibrary->ActivePage(); page && item >= 0) {
            page->m_nSelected = item;
            m_pLibrary->UpdatePreview();
            m_pLibrary->UpdateButtons();
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

platform::COLORREF CFrameThumbnailBtn3::Background() const
{
    const CZevDoc* doc = m_pLibrary ? m_pLibrary->Document() : nullptr;
    return doc ? doc->GetBackgroundColor() : ui::RGB(255, 255, 255);
}

// ---- the pages

CLibraryPage::CLibraryPage(platform::UINT templateId, const char* thirdColumnAS1)
    : TStackedPage(templateId), m_pThirdColumnAS1(thirdColumnAS1) {}

CZevDoc* CLibraryPage::Document() const { return m_pLibrary ? m_pLibrary->Document() : nullptr; }

bool CLibraryPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    m_List.SubclassDlgItem(IDC_LIB_LIST, this);
    m_List.SetLibrary(m_pLibrary);
    const bool as3 = m_pLibrary && m_pLibrary->IsAS3();
    platform::RECT r;
    platform::GetClientRect(m_List.m_hWnd, &r);
    const double s = (r.right - r.left - 6) / 423.0;
    auto width = [s](int base) { return static_cast<int>(base * s); };
    platform::ListViewInsertColumn(m_List.m_hWnd, 0, platform::LoadString(IDS_LIB_DESCRIPTION), width(as3 ? 150 : 185));
    platform::ListViewInsertColumn(m_List.m_hWnd, 1, "Used", width(50));
    platform::ListViewInsertColumn(m_List.m_hWnd, 2, as3 ? platform::LoadString(IDS_LIB_CLASS_NAME) : std::string(m_pThirdColumnAS1),
                         width(as3 ? 220 : 185));
    FillList();
    return true;
}

void CLibraryPage::OnSetActive()
{
    if (m_bFirstActivation) {
        m_bFirstActivation = 0;
        return;
    }
    if (m_pLibrary)
        m_pLibrary->RepaintPreview();
}

void CLibraryPage::FillList()
{
    CZevDoc* doc = Document();
    const platform::HWND list = m_List.m_hWnd;
    if (!list)
        return;
    platform::ListViewDeleteAllItems(list);
    m_Rows.clear();
    m_nSelected = -1;
    if (m_pLibrary)
        m_pLibrary->RepaintPreview();
    if (!doc)
        return;
    const bool as3 = doc->IsAS3();
    for (int i = 0; i < doc->GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* entry = doc->GetLibMovieClip(i); entry && entry->GetMovie() && Lists(*entry, as3))
            m_Rows.push_back(entry);
    // Sorted by description, as the list shows them.
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [](const CLibMovieClip* a, const CLibMovieClip* b) {
        return a->GetMovie()->m_Description < b->GetMovie()->m_Description;
    });
    for (std::size_t row = 0; row < m_Rows.size(); ++row) {
        CZevMovie& movie = *m_Rows[row]->GetMovie();
        const int item = platform::ListViewInsertItem(list, static_cast<int>(row), movie.m_Description, -1,
                                            reinterpret_cast<platform::LPARAM>(m_Rows[row]));
        platform::ListViewSetItemText(list, item, 1, std::to_string(UseCount(*doc, movie)));
        platform::ListViewSetItemText(list, item, 2, NameOf(movie, *doc));
    }
    if (doc->GetLibMovieClipCount() > 0 && !m_Rows.empty() &&
        platform::ListViewSetItemState(list, 0, platform::LVIS_SELECTED | platform::LVIS_FOCUSED, platform::LVIS_SELECTED | platform::LVIS_FOCUSED))
        m_nSelected = 0;
}

CLibMovieClip* CLibraryPage::Selected() const
{
    return m_nSelected >= 0 && m_nSelected < static_cast<int>(m_Rows.size()) ? m_Rows[static_cast<std::size_t>(m_nSelected)]
                                                                             : nullptr;
}

void CLibraryPage::OnLinkage()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    if (!doc || !entry || !entry->GetMovie())
        return;
    CZevMovie& movie = *entry->GetMovie();
    if (doc->IsAS3()) {
        std::string linkage, className, baseClass;
        int order = 0, exported = 0;
        movie.GetLinkageSettings(linkage, className, baseClass, order, exported);
        std::unique_ptr<CSymbolClassDetailsDlg> dialog;
        if (IsButtonPage())
            dialog = std::make_unique<CButtonClassDetailsDlg>(linkage, className, baseClass, order, exported, doc, this);
        else
            dialog = std::make_unique<CMovieClassDetailsDlg>(linkage, className, baseClass, order, exported, doc, this);
        if (dialog->DoModal() != platform::IDOK)
            return;
        if (NameTaken(*doc, entry, dialog->m_strClassName)) {
            platform::AfxMessageBox(platform::LoadString(IDS_CLASS_USED), platform::MB_OK);
            return;
        }
        movie.SetClassSettings(dialog->m_strClassName, dialog->m_strBaseClass, dialog->m_nExportOrder,
                               dialog->m_bExport);
    } else {
        CLinkNameDlg dialog(movie.m_Linkage, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        if (NameTaken(*doc, entry, dialog.m_strLinkName)) {
            platform::AfxMessageBox(platform::LoadString(IDS_LINKAGE_USED), platform::MB_OK);
            return;
        }
        movie.SetLinkageOrClassName(*doc, dialog.m_strLinkName);
    }
    platform::ListViewSetItemText(m_List.m_hWnd, m_nSelected, 2, NameOf(movie, *doc));
    doc->SetModifiedFlag(1);
}

bool CLibraryPage::OnEdit()
{
    CLibMovieClip* entry = Selected();
    if (!entry || !entry->GetMovie() || !m_pLibrary)
        return false;
    CSymbolLibrary& library = *m_pLibrary;
    editing::CModelBinding binding(library.m_Frame);
    if (!library.m_Frame.SymbolContexts().OpenLibrarySymbol(*entry->GetMovie(), entry->m_IsButton != 0))
        return false;
    // The stage edits the symbol now: the window goes.
    library.OnCancel();
    return true;
}

void CLibraryPage::OnDescribe()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    if (!doc || !entry || !entry->GetMovie())
        return;
    CNameSymbolLibrary dialog(entry->GetMovie()->m_Description, doc->IsAS3(), this);
    if (dialog.DoModal() != platform::IDOK)
        return;
    entry->GetMovie()->m_Description = dialog.m_strName;
    platform::ListViewSetItemText(m_List.m_hWnd, m_nSelected, 0, dialog.m_strName);
    doc->SetModifiedFlag(1);
}

void CLibraryPage::OnDelete()
{
    CZevDoc* doc = Document();
    CLibMovieClip* entry = Selected();
    // Placed instances keep their timelines: only the library's hold goes.
    if (!doc || !entry || !doc->RemoveLibMovieClip(entry))
        return;
    delete entry;
    FillList();
    doc->SetModifiedFlag(1);
}

void CLibraryPage::OnCleanup()
{
    CZevDoc* doc = Document();
    if (!doc || platform::AfxMessageBox(platform::LoadString(IDS_LIB_CLEANUP_ASK), platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    int removed = 0;
    for (std::size_t row = 0; row < m_Rows.size(); ++row) {
        if (platform::ListViewGetItemText(m_List.m_hWnd, static_cast<int>(row), 1) != "0" || !doc->RemoveLibMovieClip(m_Rows[row]))
            continue;
        delete m_Rows[row];
        ++removed;
    }
    if (removed == 0)
        return;
    doc->SetModifiedFlag(1);
    FillList();
}

CMovieClipsLibraryPage::CMovieClipsLibraryPage() : CLibraryPage(IDD_LIB_MOVIE_CLIPS, "Linkage ID") {}

bool CMovieClipsLibraryPage::Lists(const CLibMovieClip& entry, bool) const
{
    return !entry.m_IsButton && !IsComponent(entry);
}

CButtonsLibraryPage::CButtonsLibraryPage() : CLibraryPage(IDD_LIB_BUTTONS, " ") {}

bool CButtonsLibraryPage::Lists(const CLibMovieClip& entry, bool) const { return entry.m_IsButton != 0; }

CComponentsLibraryPage::CComponentsLibraryPage() : CLibraryPage(IDD_LIB_COMPONENTS, "Linkage ID") {}

bool CComponentsLibraryPage::Lists(const CLibMovieClip& entry, bool as3) const
{
    // A component made for the other script version is not offered.
    const CZevMovie& movie = *entry.GetMovie();
    return IsComponent(entry) && (as3 ? movie.m_Linkage.empty() : movie.m_ClassName.empty());
}

// ---- the window

CSymbolLibrary::CSymbolLibrary(CMainFrame& frame)
    : TStackedDialog(IDC_LIB_PLACEHOLDER, IDD_SYMBOL_LIBRARY, &frame), m_Frame(frame)
{
    OnNotifyCode(IDC_LIB_KINDS, platform::LBN_SELCHANGE, [this] {
        m_nKind = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_LIB_KINDS));
        if (m_nKind >= 0 && m_nKind < static_cast<int>(m_PageIds.size()))
            SetPage(m_PageIds[static_cast<std::size_t>(m_nKind)]);
        UpdateButtons();
    });
}

CSymbolLibrary::~CSymbolLibrary()
{
    if (m_hWnd && platform::IsWindow(m_hWnd))
        DestroyWindow();
}

bool CSymbolLibrary::Create() { return CDialog::Create(IDD_SYMBOL_LIBRARY, &m_Frame); }

CZevDoc* CSymbolLibrary::Document() const { return m_Frame.GetZevDoc(); }

TStackedPage* CSymbolLibrary::CreatePage(platform::UINT pageId)
{
    CLibraryPage* page = nullptr;
    switch (pageId) {
    case IDD_LIB_MOVIE_CLIPS: page = m_pMovieClips = new CMovieClipsLibraryPage; break;
    case IDD_LIB_BUTTONS: page = m_pButtons = new CButtonsLibraryPage; break;
    case IDD_LIB_COMPONENTS: page = m_pComponents = new CComponentsLibraryPage; break;
    default: return nullptr;
    }
    page->m_pLibrary = this;
    return page;
}

bool CSymbolLibrary::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    m_Preview.SubclassDlgItem(IDC_LIB_PREVIEW, this);
    m_Preview.m_pLibrary = this;
    const platform::HWND kinds = platform::GetDlgItem(m_hWnd, IDC_LIB_KINDS);
    for (const Kind& kind : kKinds) {
        if (kind.as3Only && !IsAS3())
            continue;
        platform::SendMessage(kinds, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(kind.text));
        m_PageIds.push_back(kind.pageId);
        AddPage(kind.pageId);
    }
    if (IsAS3())
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_LIB_LINKAGE), platform::LoadString(IDS_LIB_CLASS_NAME));
    platform::SetWindowText(m_hWnd, platform::LoadString(IsAS3() ? IDS_LIB_CAPTION_AS3 : IDS_LIB_CAPTION_AS1));
    SetPage(IDD_LIB_MOVIE_CLIPS);
    platform::SendMessage(kinds, platform::LB_SETCURSEL, 0, 0);
    m_nKind = 0;
    UpdateButtons();
    return true;
}

int CSymbolLibrary::ActivePageIndex() const
{
    const TStackedPageHelper* active = GetActivePage();
    if (!active)
        return -1;
    const auto at = std::find(m_PageIds.begin(), m_PageIds.end(), active->m_nPageId);
    return at == m_PageIds.end() ? -1 : static_cast<int>(at - m_PageIds.begin());
}

CLibraryPage* CSymbolLibrary::ActivePage() const
{
    const TStackedPageHelper* active = GetActivePage();
    return active ? static_cast<CLibraryPage*>(active->GetPage()) : nullptr;
}

void CSymbolLibrary::RefreshPages()
{
    for (CLibraryPage* page : std::initializer_list<CLibraryPage*>{m_pMovieClips, m_pButtons, m_pComponents})
        if (page && page->m_hWnd)
            page->FillList();
    UpdateButtons();
}

void CSymbolLibrary::RepaintPreview()
{
    if (m_Preview.m_hWnd)
        m_Preview.Invalidate(false);
}

bool CSymbolLibrary::Locked() const
{
    // The stage may be showing one of the library's own timelines: none is
    // taken away or opened anew until the stage is back on the main movie.
    return !m_Frame.IsCurrentMovieTopLevel();
}

void CSymbolLibrary::UpdateButtons()
{
    if (!m_hWnd)
        return;
    const int index = ActivePageIndex();
    const CLibraryPage* page = ActivePage();
    const bool chosen = page && page->Selected();
    const bool locked = Locked();
    // Only the commands built so far are offered.
    const std::pair<platform::UINT, bool> states[] = {
        {IDC_LIB_ADD_TO_MOVIE, false},
        {IDC_LIB_EDIT, index >= 0 && index <= 1 && chosen && !locked},
        {IDC_LIB_USAGE, false},
        {IDC_LIB_PLAY, false},
        {IDC_LIB_REPLACE, false},
        {IDC_LIB_NEW, false},
        {IDC_LIB_DESCRIBE, index >= 0 && index <= 1 && chosen},
        {IDC_LIB_LINKAGE, index != 2 && chosen},
        {IDC_LIB_DELETE, index != 2 && chosen && !locked},
        {IDC_LIB_CLEANUP, index >= 0 && index <= 1 && chosen && !locked},
    };
    for (const auto& [id, enabled] : states)
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), enabled);
}

bool CSymbolLibrary::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    CLibraryPage* page = ActivePage();
    const int index = ActivePageIndex();
    switch (id) {
    case IDC_LIB_LINKAGE:
        if (page && index != 2)
            page->OnLinkage();
        break;
    case IDC_LIB_EDIT:
        if (page && index >= 0 && index <= 1 && !Locked() && page->OnEdit())
            return true;
        break;
    case IDC_LIB_DESCRIBE:
        if (page && index <= 1)
            page->OnDescribe();
        break;
    case IDC_LIB_DELETE:
        if (page && index != 2 && !Locked())
            page->OnDelete();
        break;
    case IDC_LIB_CLEANUP:
        if (page && index <= 1 && !Locked())
            page->OnCleanup();
        break;
    case IDC_LIB_COLLAPSE:
        if (CTitleBarDlg* bar = m_Frame.GetSymbolsBar())
            bar->CollapseFrom(m_hWnd);
        return true;
    default: return TStackedDialog::OnCommand(wParam, lParam);
    }
    UpdateButtons();
    return true;
}

void CSymbolLibrary::OnCancel() { m_Frame.PostCommand(static_cast<int>(kCloseCommand)); }
