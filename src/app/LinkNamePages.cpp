#include "app/LinkNamePages.h"

#include <memory>

#include "app/dialogs/LibraryDialogs.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "library.h"
#include "linknames.h"
#include "model/SharedMedia.h"
#include "model/binary/SwfBinary.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Window.h"

using platform::HWND;
using platform::LPARAM;
using platform::LRESULT;
using platform::RECT;
using platform::UINT;
using platform::WPARAM;

// ---- a page

CLinkNamePage::CLinkNamePage(UINT templateId, const char* caption) : ui::CDialog(templateId), m_Caption(caption)
{
    OnCommandId(IDC_LINK_LINKAGE, [this] { OnLinkage(); });
}

CZevDoc* CLinkNamePage::Document() const { return m_pOwnerTable ? &m_pOwnerTable->GetDocument() : nullptr; }

bool CLinkNamePage::IsAS3() const { return m_pOwnerTable && m_pOwnerTable->IsAS3Table(); }

bool CLinkNamePage::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    RECT r{};
    platform::GetClientRect(list, &r);
    const double factor = (r.right - r.left) / 423.0;
    const bool as3 = IsAS3();
    platform::ListViewInsertColumn(list, 0, platform::LoadString(IDS_LIB_DESCRIPTION), static_cast<int>(235 * factor));
    platform::ListViewInsertColumn(list, 1, platform::LoadString(as3 ? IDS_LIB_CLASS_NAME : IDS_LIB_LINKAGE),
                                   static_cast<int>(185 * factor));
    if (as3)
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_LINK_LINKAGE),
                                platform::LoadString(IDS_LIB_CLASS_NAME));
    // The export flag's own dialog is the symbol library's.
    const HWND exportButton = platform::GetDlgItem(m_hWnd, IDC_LINK_EXPORT);
    platform::ShowWindow(exportButton, platform::SW_HIDE);
    platform::EnableWindow(exportButton, false);
    FillList();
    return true;
}

void CLinkNamePage::FillList()
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    CZevDoc* doc = Document();
    if (!list || !doc)
        return;
    platform::ListViewDeleteAllItems(list);
    m_Rows.clear();
    for (const Entry& entry : Entries(*doc)) {
        const int row = platform::ListViewInsertItem(list, static_cast<int>(m_Rows.size()), entry.description);
        platform::ListViewSetItemText(list, row, 1, NameOf(*doc, *entry.item));
        m_Rows.push_back(entry.item);
    }
    if (!m_Rows.empty())
        platform::ListViewSetItemState(list, 0, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                       platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
}

bool CLinkNamePage::NameTaken(const CZevDoc& doc, const CObject& self, const std::string& name) const
{
    // Items without a name do not share one.
    if (name.empty())
        return false;
    for (const Entry& entry : Entries(doc))
        if (entry.item != &self && NameOf(doc, *entry.item) == name)
            return true;
    return false;
}

void CLinkNamePage::OnLinkage()
{
    CZevDoc* doc = Document();
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    const int row = platform::ListViewGetNextItem(list, -1, platform::LVNI_SELECTED);
    if (!doc || row < 0 || row >= static_cast<int>(m_Rows.size()))
        return;
    CObject& item = *m_Rows[static_cast<size_t>(row)];
    if (IsAS3() && EditClassDetails(*doc, item)) {
        platform::ListViewSetItemText(list, row, 1, NameOf(*doc, item));
        return;
    }
    CLinkNameDlg dialog(NameOf(*doc, item), this);
    if (dialog.DoModal() != platform::IDOK)
        return;
    if (NameTaken(*doc, item, dialog.m_strLinkName)) {
        platform::AfxMessageBox(platform::LoadString(IsAS3() ? IDS_CLASS_USED : IDS_LINKAGE_USED), platform::MB_OK);
        return;
    }
    SetName(*doc, item, dialog.m_strLinkName);
    platform::ListViewSetItemText(list, row, 1, NameOf(*doc, item));
    doc->SetModifiedFlag(1);
}

// ---- the kinds

namespace {

bool IsComponent(const CLibMovieClip& entry)
{
    return entry.m_IsComponent || (entry.GetMovie() && entry.GetMovie()->m_IsComponentTimeline);
}

template <class Entry, class Item>
std::vector<CLinkNamePage::Entry> ItemsOf(int count, Entry* (CZevDoc::*at)(int) const, const CZevDoc& doc,
                                          std::string (*describe)(const Item&))
{
    std::vector<CLinkNamePage::Entry> out;
    for (int i = 0; i < count; ++i)
        if (Entry* entry = (doc.*at)(i))
            if (auto* item = dynamic_cast<Item*>(entry->GetItem()))
                out.push_back({item, describe(*item)});
    return out;
}

std::string MediaName(const CSharedMedia& media) { return media.m_strName; }
std::string BinaryName(const CSwfBinary& binary) { return binary.m_Name; }
std::string FontName(const CShapeFont& font) { return font.GetName(); }

}  // namespace

CMovieLinkNamePage::CMovieLinkNamePage() : CMovieLinkNamePage(IDD_LINK_MOVIE_CLIPS, "Movie Clips") {}
CMovieLinkNamePage::CMovieLinkNamePage(UINT templateId, const char* caption) : CLinkNamePage(templateId, caption) {}

bool CMovieLinkNamePage::Lists(const CObject& entry) const
{
    const auto& clip = static_cast<const CLibMovieClip&>(entry);
    return !clip.m_IsButton && !IsComponent(clip);
}

std::vector<CLinkNamePage::Entry> CMovieLinkNamePage::Entries(const CZevDoc& doc) const
{
    std::vector<Entry> out;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* entry = doc.GetLibMovieClip(i); entry && entry->GetMovie() && Lists(*entry))
            out.push_back({entry->GetMovie(), entry->GetMovie()->m_Description});
    return out;
}

std::string CMovieLinkNamePage::NameOf(const CZevDoc& doc, const CObject& item) const
{
    std::string name;
    static_cast<const CZevMovie&>(item).GetLinkageOrClassName(name, doc);
    return name;
}

void CMovieLinkNamePage::SetName(CZevDoc& doc, CObject& item, const std::string& name) const
{
    static_cast<CZevMovie&>(item).SetLinkageOrClassName(doc, name);
}

bool CMovieLinkNamePage::EditClassDetails(CZevDoc& doc, CObject& item)
{
    auto& movie = static_cast<CZevMovie&>(item);
    std::string linkage, className, baseClass;
    int order = 0, exported = 0;
    movie.GetLinkageSettings(linkage, className, baseClass, order, exported);
    std::unique_ptr<CSymbolClassDetailsDlg> dialog;
    if (GetTemplateId() == IDD_LINK_BUTTONS)
        dialog = std::make_unique<CButtonClassDetailsDlg>(linkage, className, baseClass, order, exported, &doc, this);
    else
        dialog = std::make_unique<CMovieClassDetailsDlg>(linkage, className, baseClass, order, exported, &doc, this);
    if (dialog->DoModal() != platform::IDOK)
        return true;
    if (NameTaken(doc, item, dialog->m_strClassName)) {
        platform::AfxMessageBox(platform::LoadString(IDS_CLASS_USED), platform::MB_OK);
        return true;
    }
    movie.SetClassSettings(dialog->m_strClassName, dialog->m_strBaseClass, dialog->m_nExportOrder, dialog->m_bExport);
    doc.SetModifiedFlag(1);
    return true;
}

CButtonLinkNamePage::CButtonLinkNamePage() : CMovieLinkNamePage(IDD_LINK_BUTTONS, "Buttons") {}

bool CButtonLinkNamePage::Lists(const CObject& entry) const
{
    const auto& clip = static_cast<const CLibMovieClip&>(entry);
    return clip.m_IsButton && !IsComponent(clip);
}

CComponentLinkNamePage::CComponentLinkNamePage() : CMovieLinkNamePage(IDD_LINK_COMPONENTS, "Components") {}

bool CComponentLinkNamePage::Lists(const CObject& entry) const
{
    return IsComponent(static_cast<const CLibMovieClip&>(entry));
}

bool CComponentLinkNamePage::OnInitDialog()
{
    CMovieLinkNamePage::OnInitDialog();
    // Components keep the names their file gives them.
    const HWND linkage = platform::GetDlgItem(m_hWnd, IDC_LINK_LINKAGE);
    platform::ShowWindow(linkage, platform::SW_HIDE);
    platform::EnableWindow(linkage, false);
    return true;
}

CSoundLinkNamePage::CSoundLinkNamePage() : CSoundLinkNamePage(IDD_LINK_SOUNDS, "Sounds") {}
CSoundLinkNamePage::CSoundLinkNamePage(UINT templateId, const char* caption) : CLinkNamePage(templateId, caption) {}

std::vector<CLinkNamePage::Entry> CSoundLinkNamePage::Entries(const CZevDoc& doc) const
{
    return ItemsOf<CLibSound, CSharedMedia>(doc.GetLibSoundCount(), &CZevDoc::GetLibSound, doc, MediaName);
}

std::string CSoundLinkNamePage::NameOf(const CZevDoc& doc, const CObject& item) const
{
    return static_cast<const CSharedMedia&>(item).GetExportName(doc);
}

void CSoundLinkNamePage::SetName(CZevDoc& doc, CObject& item, const std::string& name) const
{
    static_cast<CSharedMedia&>(item).SetExportName(doc, name);
}

CBitmapLinkNamePage::CBitmapLinkNamePage() : CSoundLinkNamePage(IDD_LINK_IMAGES, "Images") {}

std::vector<CLinkNamePage::Entry> CBitmapLinkNamePage::Entries(const CZevDoc& doc) const
{
    return ItemsOf<CLibBitmap, CSharedMedia>(doc.GetLibBitmapCount(), &CZevDoc::GetLibBitmap, doc, MediaName);
}

CBinariesPage::CBinariesPage() : CLinkNamePage(IDD_LINK_BINARIES, "Binaries") {}

std::vector<CLinkNamePage::Entry> CBinariesPage::Entries(const CZevDoc& doc) const
{
    return ItemsOf<CLibBinary, CSwfBinary>(doc.GetLibBinaryCount(), &CZevDoc::GetLibBinary, doc, BinaryName);
}

std::string CBinariesPage::NameOf(const CZevDoc& doc, const CObject& item) const
{
    return static_cast<const CSwfBinary&>(item).GetLinkageOrClassName(doc);
}

void CBinariesPage::SetName(CZevDoc& doc, CObject& item, const std::string& name) const
{
    static_cast<CSwfBinary&>(item).SetLinkageOrClassName(doc, name);
}

CFontsPage::CFontsPage() : CLinkNamePage(IDD_LINK_FONTS, "Fonts") {}

std::vector<CLinkNamePage::Entry> CFontsPage::Entries(const CZevDoc& doc) const
{
    return ItemsOf<CLibFont, CShapeFont>(doc.GetLibFontCount(), &CZevDoc::GetLibFont, doc, FontName);
}

std::string CFontsPage::NameOf(const CZevDoc& doc, const CObject& item) const
{
    return static_cast<const CShapeFont&>(item).GetLinkageOrClassName(doc.IsAS3());
}

void CFontsPage::SetName(CZevDoc& doc, CObject& item, const std::string& name) const
{
    static_cast<CShapeFont&>(item).SetLinkageOrClassName(doc.IsAS3(), name);
}

// ---- the sheets

std::vector<CLinkNamePage*> CLinkNameSheet::AllPages()
{
    return {&m_pageMovieClips, &m_pageSounds,     &m_pageImages, &m_pageBinaries,
            &m_pageFonts,      &m_pageComponents, &m_pageButtons};
}

std::vector<CLinkNamePage*> CLinkNameSheetAS1::AddedPages()
{
    return {&m_pageImages, &m_pageSounds, &m_pageMovieClips, &m_pageButtons, &m_pageComponents};
}

std::vector<CLinkNamePage*> CLinkNameSheetAS3::AddedPages()
{
    return {&m_pageImages,     &m_pageSounds,  &m_pageBinaries,  &m_pageFonts,
            &m_pageMovieClips, &m_pageButtons, &m_pageComponents};
}

// ---- the table

CLinkNameTable::CLinkNameTable(CZevDoc& doc, ui::CWnd* parent)
    : ui::CDialog(IDD_LINK_NAME_TABLE, parent),
      m_Document(doc)
{}

bool CLinkNameTable::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    CLinkNameSheet* sheet = GetNameSheet();
    if (!sheet)
        return true;
    for (CLinkNamePage* page : sheet->AllPages())
        page->SetOwnerTable(this);
    CreateSheetAsChild();
    PlaceSheetOver(IDC_LINK_TABLE_PLACE);
    if (IsAS3Table())
        SetWindowText(platform::LoadString(IDS_LINK_TABLE_AS3));
    return true;
}

void CLinkNameTable::CreateSheetAsChild()
{
    platform::CreateParams params;
    params.exStyle = platform::WS_EX_CONTROLPARENT;
    params.className = platform::WC_TABCONTROL;
    params.style = platform::WS_CHILD | platform::WS_VISIBLE | platform::WS_TABSTOP;
    params.rect = RECT{0, 0, 10, 10};
    params.parent = m_hWnd;
    params.id = IDC_LINK_TABLE_TABS;
    m_hTabs = platform::CreateWindowEx(params);
    // Tab moves through the pages' controls too.
    ModifyStyleEx(0, platform::WS_EX_CONTROLPARENT);
    platform::SendMessage(m_hTabs, platform::WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()), 0);
    m_Shown = GetNameSheet()->AddedPages();
    for (size_t i = 0; i < m_Shown.size(); ++i)
        platform::TabInsertItem(m_hTabs, static_cast<int>(i), m_Shown[i]->GetCaption());
}

void CLinkNameTable::PlaceSheetOver(int placeholderId)
{
    const HWND placeholder = platform::GetDlgItem(m_hWnd, placeholderId);
    RECT place{};
    platform::GetWindowRect(placeholder, &place);
    ScreenToClient(&place);
    platform::MoveWindow(m_hTabs, place.left, place.top, place.right - place.left, place.bottom - place.top, true);
    RECT area{0, 0, place.right - place.left, place.bottom - place.top};
    platform::SendMessage(m_hTabs, platform::TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&area));
    // Every page made once, so each has its window and its rows.
    for (CLinkNamePage* page : m_Shown) {
        page->Create(page->GetTemplateId(), this);
        platform::MoveWindow(page->m_hWnd, place.left + area.left, place.top + area.top, area.right - area.left,
                             area.bottom - area.top, true);
        platform::ShowWindow(page->m_hWnd, platform::SW_HIDE);
    }
    ShowPage(0);
}

void CLinkNameTable::ShowPage(int tab)
{
    if (tab < 0 || tab >= static_cast<int>(m_Shown.size()))
        return;
    platform::SendMessage(m_hTabs, platform::TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    for (size_t i = 0; i < m_Shown.size(); ++i)
        platform::ShowWindow(m_Shown[i]->m_hWnd, static_cast<int>(i) == tab ? platform::SW_SHOW : platform::SW_HIDE);
}

bool CLinkNameTable::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const platform::NMHDR*>(lParam);
    if (header && header->hwndFrom == m_hTabs && header->code == platform::TCN_SELCHANGE) {
        ShowPage(platform::TabGetCurSel(m_hTabs));
        return true;
    }
    return ui::CDialog::OnNotify(wParam, lParam, result);
}
