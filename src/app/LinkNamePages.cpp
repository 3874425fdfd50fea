/*
 * Lets the user view and edit the names scripts use for a document's library items, in a dialog
 * with one tab per kind of item. The table hands itself to every page as owner before any page
 * window exists, because pages reach the document and the script version through it. A page's
 * first usable resize makes its columns and fills its list. From then on list row numbers index
 * `m_Rows`, whose raw pointers refer into the document, so removing an item has to be followed by
 * a refill. Base class handlers run the dialogs and refresh the rows, while overrides for movies,
 * files and fonts read and write the items themselves.
 */
#include "app/LinkNamePages.h"

#include <algorithm>
#include <memory>

#include "app/ZevApp.h"
#include "app/dialogs/LibraryDialogs.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "library.h"
#include "linknames.h"
#include "model/SharedMedia.h"
#include "model/binary/SwfBinary.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "platform/Ascii.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"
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
    OnCommandId(IDC_LINK_EXPORT, [this] { OnExport(); });
}

// Null until `SetOwnerTable` has been called, so callers test the result before using it.
CZevDoc* CLinkNamePage::Document() const { return m_pOwnerTable ? &m_pOwnerTable->GetDocument() : nullptr; }

bool CLinkNamePage::IsAS3() const { return m_pOwnerTable && m_pOwnerTable->IsAS3Table(); }

// Needs the owner table to be set already. Without one `IsAS3` answers false, and the page would
// keep its linkage label and lose its export button even in an ActionScript 3 document.
bool CLinkNamePage::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    if (IsAS3())
        platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_LINK_LINKAGE),
                                platform::LoadString(IDS_LIB_CLASS_NAME));
    // Earlier scripts export every named item.
    if (!IsAS3() || !HasExport()) {
        // Hiding alone leaves a control enabled, so the button is disabled as well.
        const HWND exportButton = platform::GetDlgItem(m_hWnd, IDC_LINK_EXPORT);
        platform::ShowWindow(exportButton, platform::SW_HIDE);
        platform::EnableWindow(exportButton, false);
    }
    return true;
}

// Moves a button without resizing it. The size is taken as differences within the screen
// rectangle, so the screen origin drops out, while x and y are in the page's own client
// coordinates. An id the page's template lacks is skipped.
void CLinkNamePage::PlaceButton(int id, int x, int y)
{
    const HWND button = platform::GetDlgItem(m_hWnd, id);
    if (!button)
        return;
    RECT r{};
    platform::GetWindowRect(button, &r);
    platform::MoveWindow(button, x, y, r.right - r.left, r.bottom - r.top, true);
}

void CLinkNamePage::PlaceButtons(int listWidth, int buttonHeight)
{
    PlaceButton(IDC_LINK_LINKAGE, listWidth + 13, 8);
    PlaceButton(IDC_LINK_EXPORT, listWidth + 13, 13 + buttonHeight);
}

// The list takes what the button column leaves. With cx = 560 and a button 90 wide, the list is
// 560 - 90 - 22 = 448 wide and spans 3 to 451; the buttons start at 448 + 13 = 461 and end at 551,
// 9 short of the edge.
void CLinkNamePage::OnSize(UINT type, int cx, int cy)
{
    ui::CDialog::OnSize(type, cx, cy);
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    // Returning here leaves `m_bFirstLayout` set, so the columns and rows wait for the first size
    // that can really be used.
    if (type == platform::SIZE_MINIMIZED || !list || cx <= 0 || cy <= 0)
        return;
    RECT button{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_LINK_LINKAGE), &button);
    const int width = cx - (button.right - button.left) - 22;
    platform::MoveWindow(list, 3, 5, width, cy - 8, true);
    PlaceButtons(width, button.bottom - button.top);
    // The columns are inserted once only, as a second pass would add them again. Later resizes
    // change the list's width but not the column widths.
    if (m_bFirstLayout) {
        MakeColumns(width);
        FillList();
        m_bFirstLayout = 0;
    }
    m_nLastWidth = cx;
    m_nLastHeight = cy;
}

// Column widths are given for a list 423 wide and scaled to the real one. Each set adds up to 420:
// 235 + 185, 220 + 150 + 50, or 220 + 200 for components. A list 846 wide has a factor of 2, so
// the first set becomes 470 and 370. Fractions are cut off, which keeps the sum from exceeding the
// list.
void CLinkNamePage::MakeColumns(int listWidth)
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    const double factor = listWidth / 423.0;
    auto column = [&](int index, UINT text, int width) {
        platform::ListViewInsertColumn(list, index, platform::LoadString(text), static_cast<int>(width * factor));
    };
    if (!IsAS3()) {
        column(0, IDS_LIB_DESCRIPTION, 235);
        column(1, IDS_LIB_LINKAGE, 185);
        return;
    }
    column(0, IDS_LIB_DESCRIPTION, 220);
    column(1, IDS_LIB_CLASS_NAME, ClassColumnWidth());
    if (HasExport())
        column(2, IDS_LINK_EXPORT_COLUMN, 50);
}

// Rebuilds the list and `m_Rows` together from the document, which also drops pointers to removed
// items. Rows are inserted in the order of the sorted vector, and `SelectedRow` relies on that
// match. The earlier selection is not restored.
void CLinkNamePage::FillList()
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    CZevDoc* doc = Document();
    if (!list || !doc)
        return;
    platform::ListViewDeleteAllItems(list);
    m_Rows = Entries(*doc);
    // The rows read in order of their first column.
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [](const Entry& a, const Entry& b) {
        return platform::AlphabeticalLess(a.description, b.description);
    });
    const bool exportColumn = IsAS3() && HasExport();
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        const Entry& entry = m_Rows[i];
        const int row = platform::ListViewInsertItem(list, static_cast<int>(i), entry.description);
        // The description comes from the entry gathered above, but the name is asked from the item
        // each time, so it follows the document's script version.
        platform::ListViewSetItemText(list, row, 1, NameOf(*doc, *entry.item));
        if (exportColumn) {
            int order = 0, exported = 0;
            GetExport(*entry.item, order, exported);
            platform::ListViewSetItemText(list, row, 2, platform::LoadString(exported ? IDS_YES : IDS_NO));
        }
    }
    if (!m_Rows.empty() && SelectsFirstRow())
        platform::ListViewSetItemState(list, 0, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                       platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
}

// Returns an index that is valid for `m_Rows`, or -1 when nothing is selected, the list is missing
// or the row lies beyond the vector. Callers need only test for a negative value.
int CLinkNamePage::SelectedRow() const
{
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    const int row = list ? platform::ListViewGetNextItem(list, -1, platform::LVNI_SELECTED) : -1;
    return row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1;
}

// Compares whole names exactly, so names differing only in case count as different. The item
// itself is skipped by address, which lets a user confirm a dialog without changing the name.
bool CLinkNamePage::NameTaken(const CZevDoc& doc, const CObject& self, const std::string& name) const
{
    // Items without a name do not share one.
    if (name.empty())
        return false;
    for (const Entry& entry : NameRivals(doc))
        if (entry.item != &self && NameOf(doc, *entry.item) == name)
            return true;
    return false;
}

// In ActionScript 3 documents the kind's details dialog gets the first chance, and a true result
// means the request was dealt with, even if cancelled. Otherwise the plain name dialog runs, and
// the name is stored only after the duplicate check.
void CLinkNamePage::OnLinkage()
{
    CZevDoc* doc = Document();
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    const int row = SelectedRow();
    if (!doc || row < 0)
        return;
    // A copy rather than a reference, because a refill of `m_Rows` while a dialog is open would
    // leave a reference dangling.
    const Entry selected = m_Rows[static_cast<size_t>(row)];
    CObject& item = *selected.item;
    if (IsAS3() && EditClassDetails(*doc, selected)) {
        // Read back from the document instead of from the dialog, so a cancelled or refused edit
        // simply shows the old name again.
        platform::ListViewSetItemText(list, row, 1, NameOf(*doc, item));
        if (HasExport()) {
            int order = 0, exported = 0;
            GetExport(item, order, exported);
            platform::ListViewSetItemText(list, row, 2, platform::LoadString(exported ? IDS_YES : IDS_NO));
        }
        return;
    }
    CLinkNameDlg dialog(NameOf(*doc, item), this);
    if (dialog.DoModal() != platform::IDOK)
        return;
    // The check comes after the dialog has closed, so a refused name is dropped and the user has
    // to start again.
    if (NameTaken(*doc, item, dialog.m_strLinkName)) {
        platform::AfxMessageBox(platform::LoadString(IsAS3() ? IDS_CLASS_USED : IDS_LINKAGE_USED), platform::MB_OK);
        return;
    }
    SetName(*doc, item, dialog.m_strLinkName);
    // Only the cell is rewritten. Rows are sorted by description, so a new name cannot change a
    // row's place.
    platform::ListViewSetItemText(list, row, 1, NameOf(*doc, item));
    doc->SetModifiedFlag(1);
}

// Both values are read first so that the dialog opens on the present state and an order that is
// not shown can be passed back to `SetExport` unchanged.
void CLinkNamePage::OnExport()
{
    CZevDoc* doc = Document();
    const int row = SelectedRow();
    if (!doc || row < 0 || !HasExport() || !IsAS3())
        return;
    CObject& item = *m_Rows[static_cast<size_t>(row)].item;
    int order = 0, exported = 1;
    GetExport(item, order, exported);
    // Kinds without an order show none and keep theirs.
    CLibraryExportDlg dialog(ExportHasOrder() ? 1 : 0, ExportHasOrder() ? order : 0, exported, this);
    if (dialog.DoModal() != platform::IDOK)
        return;
    SetExport(item, ExportHasOrder() ? dialog.m_nExportOrder : order, dialog.m_bExport);
    platform::ListViewSetItemText(platform::GetDlgItem(m_hWnd, IDC_LINK_LIST), row, 2,
                                  platform::LoadString(dialog.m_bExport ? IDS_YES : IDS_NO));
    doc->SetModifiedFlag(1);
}

// ---- the kinds

namespace {

// Either the library entry or its timeline can mark a component. The entry's own flag is enough,
// so a true result does not prove that `GetMovie` is non-null.
bool IsComponent(const CLibMovieClip& entry)
{
    return entry.m_IsComponent || (entry.GetMovie() && entry.GetMovie()->m_IsComponentTimeline);
}

std::string FontName(const CShapeFont& font) { return font.GetName(); }

}  // namespace

CMovieLinkNamePage::CMovieLinkNamePage() : CMovieLinkNamePage(IDD_LINK_MOVIE_CLIPS, "Movie Clips") {}
CMovieLinkNamePage::CMovieLinkNamePage(UINT templateId, const char* caption) : CLinkNamePage(templateId, caption) {}

// Expects the library entry, not the movie that `Entry::item` points to; the static cast would be
// undefined for the latter.
bool CMovieLinkNamePage::Lists(const CObject& entry) const
{
    const auto& clip = static_cast<const CLibMovieClip&>(entry);
    return !clip.m_IsButton && !IsComponent(clip);
}

// Tests `GetMovie` before calling `Lists`, since the components' version of `Lists` uses the movie
// unchecked. The rows carry the movie as item and leave `Entry::entry` null.
std::vector<CLinkNamePage::Entry> CMovieLinkNamePage::Entries(const CZevDoc& doc) const
{
    std::vector<Entry> out;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* entry = doc.GetLibMovieClip(i); entry && entry->GetMovie() && Lists(*entry))
            out.push_back({entry->GetMovie(), entry->GetMovie()->m_Description});
    return out;
}

// Deliberately wider than `Entries`, as it skips the `Lists` filter. A clip cannot take the name
// "Hero" if a button on another tab has it, nor if a component that this table does not list has
// it.
std::vector<CLinkNamePage::Entry> CMovieLinkNamePage::NameRivals(const CZevDoc& doc) const
{
    std::vector<Entry> out;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (CLibMovieClip* entry = doc.GetLibMovieClip(i); entry && entry->GetMovie())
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

void CMovieLinkNamePage::GetExport(const CObject& item, int& order, int& exported) const
{
    std::string linkage, className, baseClass;
    static_cast<const CZevMovie&>(item).GetLinkageSettings(linkage, className, baseClass, order, exported);
}

// `SetClassSettings` takes all four values at once, so the class name and base class are read
// first and written back unchanged. Passing empty strings instead would erase them.
void CMovieLinkNamePage::SetExport(CObject& item, int order, int exported) const
{
    auto& movie = static_cast<CZevMovie&>(item);
    std::string linkage, className, baseClass;
    int oldOrder = 0, oldFlag = 0;
    movie.GetLinkageSettings(linkage, className, baseClass, oldOrder, oldFlag);
    movie.SetClassSettings(className, baseClass, order, exported);
}

// Returns true on every path, cancel and refusal included, so that `OnLinkage` does not open the
// plain name dialog afterwards.
bool CMovieLinkNamePage::EditClassDetails(CZevDoc& doc, const Entry& row)
{
    auto& movie = static_cast<CZevMovie&>(*row.item);
    std::string linkage, className, baseClass;
    int order = 0, exported = 0;
    movie.GetLinkageSettings(linkage, className, baseClass, order, exported);
    std::unique_ptr<CSymbolClassDetailsDlg> dialog;
    // Button pages share this method with clip pages, and the template id is what tells them apart
    // here.
    if (GetTemplateId() == IDD_LINK_BUTTONS)
        dialog = std::make_unique<CButtonClassDetailsDlg>(linkage, className, baseClass, order, exported, &doc, this);
    else
        dialog = std::make_unique<CMovieClassDetailsDlg>(linkage, className, baseClass, order, exported, &doc, this);
    if (dialog->DoModal() != platform::IDOK)
        return true;
    // A class name already in use discards the whole edit, including the base class, order and
    // export flag entered with it.
    if (NameTaken(doc, movie, dialog->m_strClassName)) {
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

// Call it only for entries that have a movie, as `Entries` does.
bool CComponentLinkNamePage::Lists(const CObject& entry) const
{
    const auto& clip = static_cast<const CLibMovieClip&>(entry);
    if (!IsComponent(clip))
        return false;
    // Components made for the other script version are left out.
    const CZevMovie* movie = clip.GetMovie();
    // A component is listed when the other script version's name is empty. In an ActionScript 3
    // table one with a linkage is left out; in the other table one with a class name is. A
    // component with neither name appears in both, and one with both names in neither.
    return IsAS3() ? movie->m_Linkage.empty() : movie->m_ClassName.empty();
}

// The base call already hides the export button, because `HasExport` is false here, so the page
// ends up with no visible button. `OnSize` still measures the hidden linkage button, so the list
// keeps the same width as on other pages of that size.
bool CComponentLinkNamePage::OnInitDialog()
{
    CMovieLinkNamePage::OnInitDialog();
    // Components keep the names their file gives them.
    const HWND linkage = platform::GetDlgItem(m_hWnd, IDC_LINK_LINKAGE);
    platform::ShowWindow(linkage, platform::SW_HIDE);
    platform::EnableWindow(linkage, false);
    return true;
}

void CComponentLinkNamePage::PlaceButtons(int listWidth, int /*buttonHeight*/)
{
    PlaceButton(IDC_LINK_EXPORT, listWidth + 13, 8);
    PlaceButton(IDC_LINK_LINKAGE, listWidth + 13, 50);
}

CFileLinkNamePage::CFileLinkNamePage(UINT templateId, const char* caption, LibraryFileKind kind)
    : CLinkNamePage(templateId, caption), m_Kind(kind)
{
    OnCommandId(IDC_LINK_ADD, [this] { OnAdd(); });
    OnCommandId(IDC_LINK_DELETE, [this] { OnDelete(); });
}

// Keeps the library entry beside its item, since editing, deleting and finding an added row all
// work on the entry. Entries whose file item is not valid get no row.
std::vector<CLinkNamePage::Entry> CFileLinkNamePage::Entries(const CZevDoc& doc) const
{
    std::vector<Entry> out;
    for (int i = 0; i < LibraryFileCount(doc, m_Kind); ++i)
        if (CLibItem* entry = LibraryFileAt(doc, m_Kind, i); entry && LibraryFileItem(*entry).Valid())
            out.push_back({entry->GetItem(), LibraryFileItem(*entry).FileName(), entry});
    return out;
}

// The cast only serves the wrapper, which is built from a non-const pointer here and in `SetName`
// alike.
std::string CFileLinkNamePage::NameOf(const CZevDoc& doc, const CObject& item) const
{
    return LibraryFileItem(const_cast<CObject*>(&item)).ExportName(doc);
}

void CFileLinkNamePage::SetName(CZevDoc& doc, CObject& item, const std::string& name) const
{
    LibraryFileItem(&item).SetExportName(doc, name);
}

// True even without an entry, so `OnLinkage` goes on to refresh the row from the document and
// skips the plain name dialog.
bool CFileLinkNamePage::EditClassDetails(CZevDoc& doc, const Entry& row)
{
    if (row.entry)
        EditLibraryFileClass(doc, m_Kind, *row.entry, this);
    return true;
}

// Files have no order, so a fixed 0 is reported, and `SetExport` ignores the order it is given.
void CFileLinkNamePage::GetExport(const CObject& item, int& order, int& exported) const
{
    order = 0;
    exported = LibraryFileItem(const_cast<CObject*>(&item)).GetExportFlag();
}

void CFileLinkNamePage::SetExport(CObject& item, int /*order*/, int exported) const
{
    LibraryFileItem(&item).SetExportFlag(exported);
}

// Stacks four buttons with gaps of 5. For a height of 25 the tops are 8, 38, 68 and 98.
void CFileLinkNamePage::PlaceButtons(int listWidth, int buttonHeight)
{
    const int x = listWidth + 13;
    PlaceButton(IDC_LINK_ADD, x, 8);
    PlaceButton(IDC_LINK_LINKAGE, x, buttonHeight + 13);
    PlaceButton(IDC_LINK_DELETE, x, 2 * buttonHeight + 18);
    PlaceButton(IDC_LINK_EXPORT, x, 3 * buttonHeight + 23);
}

// The refill sorts the new entry into an unknown row, so it is found again by its address. Pages
// using this do not select their first row, which leaves the added one as the only selection. The
// linkage command is posted, not called, so the Add handler finishes before the name dialog opens,
// and `OnLinkage` then acts on the selected row.
void CLinkNamePage::ShowAddedEntry(CZevDoc& doc, const CLibItem* entry)
{
    FillList();
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_LINK_LIST);
    for (std::size_t row = 0; row < m_Rows.size(); ++row)
        if (m_Rows[row].entry == entry) {
            platform::ListViewSetItemState(list, static_cast<int>(row), platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                           platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
            platform::SetFocus(list);
        }
    // The name is asked for next.
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, IDC_LINK_LINKAGE, 0);
    doc.SetModifiedFlag(1);
}

void CFileLinkNamePage::OnAdd()
{
    CZevDoc* doc = Document();
    if (!doc)
        return;
    // A null result, whatever the reason, ends the command with the list and the modified flag
    // untouched.
    CLibItem* entry = AddLibraryFile(*doc, m_Kind, ChooseLibraryFile(m_Kind, m_hWnd));
    if (!entry)
        return;
    ShowAddedEntry(*doc, entry);
}

void CFileLinkNamePage::OnDelete()
{
    CZevDoc* doc = Document();
    const int row = SelectedRow();
    // The order of the tests matters: the row is known to be valid before it indexes `m_Rows`, and
    // the removal is tried last.
    if (!doc || row < 0 || !RemoveLibraryFile(*doc, m_Kind, m_Rows[static_cast<size_t>(row)].entry))
        return;
    // Until this refill `m_Rows` still holds pointers to the entry just removed, so nothing may
    // use the rows in between.
    FillList();
    doc->SetModifiedFlag(1);
}

CSoundLinkNamePage::CSoundLinkNamePage() : CFileLinkNamePage(IDD_LINK_SOUNDS, "Sounds", LibraryFileKind::Sounds) {}
CBitmapLinkNamePage::CBitmapLinkNamePage() : CFileLinkNamePage(IDD_LINK_IMAGES, "Images", LibraryFileKind::Bitmaps) {}
CBinariesPage::CBinariesPage() : CFileLinkNamePage(IDD_LINK_BINARIES, "Binaries", LibraryFileKind::Binaries) {}

CFontsPage::CFontsPage() : CLinkNamePage(IDD_LINK_FONTS, "Fonts")
{
    OnCommandId(IDC_LINK_ADD, [this] { OnAdd(); });
    OnCommandId(IDC_LINK_DELETE, [this] { OnDelete(); });
}

// Fonts of another class than `CShapeFont` are left out. The static casts in `NameOf`, `SetName`,
// `GetExport` and `SetExport` depend on this filter.
std::vector<CLinkNamePage::Entry> CFontsPage::Entries(const CZevDoc& doc) const
{
    std::vector<Entry> out;
    for (int i = 0; i < doc.GetLibFontCount(); ++i)
        if (CLibFont* entry = doc.GetLibFont(i))
            if (auto* font = dynamic_cast<CShapeFont*>(entry->GetItem()))
                out.push_back({font, FontName(*font), entry});
    return out;
}

std::string CFontsPage::NameOf(const CZevDoc& doc, const CObject& item) const
{
    return static_cast<const CShapeFont&>(item).GetLinkageOrClassName(doc.IsAS3());
}

void CFontsPage::SetName(CZevDoc& doc, CObject& item, const std::string& name) const
{
    static_cast<CShapeFont&>(item).SetLinkageOrClassName(doc.IsAS3(), name);
}

bool CFontsPage::EditClassDetails(CZevDoc& doc, const Entry& row)
{
    if (auto* entry = dynamic_cast<CLibFont*>(row.entry))
        EditLibraryFontName(doc, *entry, this);
    return true;
}

// For fonts `order` receives the value that `SetExport` calls `option`. It is no export order, and
// `ExportHasOrder` stays false, so the dialog is given 0 in its place.
void CFontsPage::GetExport(const CObject& item, int& order, int& exported) const
{
    std::string linkage, className, baseClass;
    static_cast<const CShapeFont&>(item).GetLinkageSettings(linkage, className, baseClass, order, exported);
}

// Ignores the order passed in and writes back the font's own `option`, class name and base class,
// so only the export flag changes.
void CFontsPage::SetExport(CObject& item, int /*order*/, int exported) const
{
    auto& font = static_cast<CShapeFont&>(item);
    std::string linkage, className, baseClass;
    int option = 0, oldFlag = 0;
    font.GetLinkageSettings(linkage, className, baseClass, option, oldFlag);
    font.SetClassSettings(className, baseClass, option, exported);
}

void CFontsPage::PlaceButtons(int listWidth, int buttonHeight)
{
    // Export last: earlier scripts hide it and leave no gap.
    const int x = listWidth + 13;
    PlaceButton(IDC_LINK_ADD, x, 8);
    PlaceButton(IDC_LINK_LINKAGE, x, buttonHeight + 13);
    PlaceButton(IDC_LINK_DELETE, x, 2 * buttonHeight + 18);
    PlaceButton(IDC_LINK_EXPORT, x, 3 * buttonHeight + 23);
}

void CFontsPage::OnAdd()
{
    CZevDoc* doc = Document();
    CZevApp* app = GetZevApp();
    if (!doc || !app)
        return;
    CLibFont* entry = AddLibraryFont(*doc, *app, this);
    if (!entry)
        return;
    ShowAddedEntry(*doc, entry);
}

void CFontsPage::OnDelete()
{
    CZevDoc* doc = Document();
    const int row = SelectedRow();
    if (!doc || row < 0 || !RemoveLibraryFont(*doc, dynamic_cast<CLibFont*>(m_Rows[static_cast<size_t>(row)].entry)))
        return;
    FillList();
    doc->SetModifiedFlag(1);
}

// ---- the sheets

std::vector<CLinkNamePage*> CLinkNameSheet::AllPages()
{
    // Includes pages that no tab shows, so each one gets its owner table. The pointers refer to
    // members of the sheet and are good only as long as it lives.
    return {&m_pageMovieClips, &m_pageSounds,     &m_pageImages, &m_pageBinaries,
            &m_pageFonts,      &m_pageComponents, &m_pageButtons};
}

std::vector<CLinkNamePage*> CLinkNameSheetAS1::AddedPages()
{
    // Binaries and fonts have no tab here. The position in this vector becomes the tab number.
    return {&m_pageImages, &m_pageSounds, &m_pageMovieClips, &m_pageButtons, &m_pageComponents};
}

std::vector<CLinkNamePage*> CLinkNameSheetAS3::AddedPages()
{
    return {&m_pageImages,     &m_pageSounds,  &m_pageBinaries,  &m_pageFonts,
            &m_pageMovieClips, &m_pageButtons, &m_pageComponents};
}

// ---- the table

void CLinkNamePage::OnOK() { ForwardToTable(platform::IDOK); }

void CLinkNamePage::OnCancel() { ForwardToTable(platform::IDCANCEL); }

// Sends the table the same command as a click on its own OK or Cancel button. It relies on the
// page being a direct child of the table, which `PlaceSheetOver` arranges.
void CLinkNamePage::ForwardToTable(int id)
{
    if (const HWND table = platform::GetParent(m_hWnd))
        platform::SendMessage(table, platform::WM_COMMAND, MAKEWPARAM(id, platform::BN_CLICKED),
                              reinterpret_cast<LPARAM>(platform::GetDlgItem(table, id)));
}

// Only a reference to the document is kept, so the document must outlive the table.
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
    // Has to come before the pages are created, because their `OnInitDialog` already asks the
    // owner for the script version.
    for (CLinkNamePage* page : sheet->AllPages())
        page->SetOwnerTable(this);
    // Creates the tab control and fills `m_Shown`, both of which `PlaceSheetOver` needs next.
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
    // A provisional size; `PlaceSheetOver` gives the control its real place.
    params.rect = RECT{0, 0, 10, 10};
    params.parent = m_hWnd;
    params.id = IDC_LINK_TABLE_TABS;
    m_hTabs = platform::CreateWindowEx(params);
    // Tab moves through the pages' controls too.
    ModifyStyleEx(0, platform::WS_EX_CONTROLPARENT);
    // A control created by hand does not take on the dialog's font by itself.
    platform::SendMessage(m_hTabs, platform::WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()), 0);
    // From here on a tab's index is also its page's index in `m_Shown`. The sheet cannot be null,
    // as `OnInitDialog` returns early without one.
    m_Shown = GetNameSheet()->AddedPages();
    for (size_t i = 0; i < m_Shown.size(); ++i)
        platform::TabInsertItem(m_hTabs, static_cast<int>(i), m_Shown[i]->GetCaption());
}

// The pages are children of the table, not of the tab control, so the page area is shifted by the
// control's own position. If the placeholder spans (10, 20) to (410, 320) and the adjusted area is
// (4, 24) to (396, 296), a page goes to (14, 44) with a size of 392 by 272.
void CLinkNameTable::PlaceSheetOver(int placeholderId)
{
    const HWND placeholder = platform::GetDlgItem(m_hWnd, placeholderId);
    RECT place{};
    platform::GetWindowRect(placeholder, &place);
    ScreenToClient(&place);
    platform::MoveWindow(m_hTabs, place.left, place.top, place.right - place.left, place.bottom - place.top, true);
    RECT area{0, 0, place.right - place.left, place.bottom - place.top};
    // With a zero `wParam` this shrinks the control's rectangle to its page area. The tabs must
    // already be inserted, as their row takes up part of the height.
    platform::SendMessage(m_hTabs, platform::TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&area));
    // Every page made once, so each has its window and its rows.
    for (CLinkNamePage* page : m_Shown) {
        page->Create(page->GetTemplateId(), this);
        // Its caption names its tab; the page itself shows none.
        page->ModifyStyle(platform::WS_CAPTION, 0);
        // This resize reaches the page's `OnSize`, which makes the columns and fills the list.
        platform::MoveWindow(page->m_hWnd, place.left + area.left, place.top + area.top, area.right - area.left,
                             area.bottom - area.top, true);
        platform::ShowWindow(page->m_hWnd, platform::SW_HIDE);
    }
    ShowPage(0);
}

// A tab outside the range changes nothing, which also covers the -1 reported when no tab is
// selected.
void CLinkNameTable::ShowPage(int tab)
{
    if (tab < 0 || tab >= static_cast<int>(m_Shown.size()))
        return;
    // Keeps the tab strip in step when the call does not come from a click. Setting the selection
    // by message raises no `TCN_SELCHANGE`, so `OnNotify` is not entered again.
    platform::SendMessage(m_hTabs, platform::TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    for (size_t i = 0; i < m_Shown.size(); ++i)
        platform::ShowWindow(m_Shown[i]->m_hWnd, static_cast<int>(i) == tab ? platform::SW_SHOW : platform::SW_HIDE);
    // Over the tab control, which would draw its page area over the page
    // and take its clicks.
    platform::SetWindowPos(m_Shown[static_cast<size_t>(tab)]->m_hWnd, platform::HWND_TOP, 0, 0, 0, 0,
                           platform::SWP_NOMOVE | platform::SWP_NOSIZE | platform::SWP_NOACTIVATE);
}

bool CLinkNameTable::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const platform::NMHDR*>(lParam);
    // The notification comes after the selection has moved, so the current selection is already
    // the new tab. Anything else goes to the base class.
    if (header && header->hwndFrom == m_hTabs && header->code == platform::TCN_SELCHANGE) {
        ShowPage(platform::TabGetCurSel(m_hTabs));
        return true;
    }
    return ui::CDialog::OnNotify(wParam, lParam, result);
}
