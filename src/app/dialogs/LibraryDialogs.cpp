/*
 * Runs the dialogs that name, export, list and replace library symbols. Each takes its starting
 * values in the constructor and leaves the results in public members for the caller to read after
 * the dialog closes. The class dialogs share one base: a derived OnInitDialog first runs the base
 * version, then passes its list of base classes to OfferBaseClasses, and the shared OnOK checks
 * the names before closing. Two checks walk nested timelines: one looks for instance names in use,
 * the other keeps a clip from being replaced by one that contains it.
 */
#include "app/dialogs/LibraryDialogs.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "library.h"
#include "shapedialogs.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"


CLinkNameDlg::CLinkNameDlg(std::string name, ui::CWnd* parent)
    : CDialog(IDD_LINK_NAME, parent), m_strLinkName(std::move(name)) {}

void CLinkNameDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_LINK_NAME_EDIT, m_strLinkName);
}

CNameSymbolLibrary::CNameSymbolLibrary(std::string text, bool as3, ui::CWnd* parent)
    : CDialog(IDD_NAME_SYMBOL, parent), m_strName(std::move(text)), m_bAS3(as3) {}

// Outside ActionScript 3 the class box is hidden and disabled but still takes part in the data
// exchange. The user cannot untick it, so m_bAssignClass keeps its starting value there and says
// nothing about a choice.
bool CNameSymbolLibrary::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_bAS3) {
        const platform::HWND box = platform::GetDlgItem(m_hWnd, IDC_NAME_SYMBOL_CLASS);
        platform::ShowWindow(box, platform::SW_HIDE);
        platform::EnableWindow(box, false);
    }
    return true;
}

void CNameSymbolLibrary::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_NAME_SYMBOL_EDIT, m_strName);
    ui::DDX_Check(dx, IDC_NAME_SYMBOL_CLASS, m_bAssignClass);
}

CLibraryExportDlg::CLibraryExportDlg(int showOrder, int exportOrder, int exportFlag, ui::CWnd* parent)
    : CDialog(IDD_LIBRARY_EXPORT, parent), m_bShowOrder(showOrder), m_nExportOrder(exportOrder),
      m_bExport(exportFlag) {}

// The order list is filled before the base class runs, so that an index put into it by the data
// exchange has entries to select. m_nExportOrder is that index: 0 is the first string added, 1 the
// second.
bool CLibraryExportDlg::OnInitDialog()
{
    const platform::HWND order = platform::GetDlgItem(m_hWnd, IDC_CLASS_ORDER);
    if (m_bShowOrder) {
        for (const platform::UINT id : {IDS_EXPORT_AT_BEGINNING, IDS_EXPORT_WHEN_NEEDED}) {
            const std::string text = platform::LoadString(id);
            platform::SendMessage(order, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
        }
    } else {
        for (const platform::HWND control : {order, platform::GetDlgItem(m_hWnd, IDC_CLASS_ORDER_LABEL)}) {
            platform::ShowWindow(control, platform::SW_HIDE);
            platform::EnableWindow(control, false);
        }
    }
    CDialog::OnInitDialog();
    return true;
}

// m_bShowOrder steers both this exchange and OnInitDialog, so it must not change while the dialog
// is open. Reading a list that was never filled would overwrite m_nExportOrder with "no
// selection".
void CLibraryExportDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Check(dx, IDC_CLASS_EXPORT, m_bExport);
    // A hidden list keeps the order it was given.
    if (m_bShowOrder)
        ui::DDX_CBIndex(dx, IDC_CLASS_ORDER, m_nExportOrder);
}

CSymbolClassDetailsDlg::CSymbolClassDetailsDlg(std::string linkage, std::string className, std::string baseClass,
                                               int exportOrder, int exportFlag, const CZevDoc* doc, ui::CWnd* parent)
    : CDialog(IDD_CLASS_DETAILS, parent), m_bExport(exportFlag), m_strClassName(std::move(className)),
      m_strLinkage(std::move(linkage)), m_strBaseClass(std::move(baseClass)), m_nExportOrder(exportOrder),
      m_pDoc(doc) {}

bool CSymbolClassDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return true;
}

void CSymbolClassDetailsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Check(dx, IDC_CLASS_EXPORT, m_bExport);
    ui::DDX_Text(dx, IDC_CLASS_NAME, m_strClassName);
    ui::DDX_Text(dx, IDC_CLASS_LINKAGE, m_strLinkage);
    ui::DDX_Text(dx, IDC_CLASS_BASE, m_strBaseClass);
    ui::DDX_CBIndex(dx, IDC_CLASS_ORDER, m_nExportOrder);
}

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, so a plain char above
               // 127 has to be made unsigned first.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

// Call this after the base OnInitDialog, when the controls exist, and with at least one choice,
// since an empty base class takes the first. The position found in choices is also used as the
// position in the combo, so the combo must keep its entries in the order they are added.
void CSymbolClassDetailsDlg::OfferBaseClasses(const std::vector<std::string>& choices, bool exportOrder)
{
    if (m_strBaseClass.empty())
        m_strBaseClass = choices.front();
    const platform::HWND combo = platform::GetDlgItem(m_hWnd, IDC_CLASS_BASE);
    platform::SendMessage(combo, platform::CB_RESETCONTENT, 0, 0);
    for (const std::string& choice : choices)
        platform::SendMessage(combo, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(choice.c_str()));
    // The search starts at the second choice and wraps round to the first.
    int found = -1;
    for (std::size_t k = 0; k < choices.size() && found < 0; ++k) {
        const std::size_t i = (k + 1) % choices.size();
        // The current base class may be just the beginning of a choice. For movies,
        // "flash.display.S" selects Sprite at index 1. "flash.display." fits both MovieClip and
        // Sprite, and gives Sprite because index 1 is tried before index 0. With a single choice,
        // (0 + 1) % 1 is 0, so that one is still tried.
        if (StartsWithNoCase(choices[i], m_strBaseClass))
            found = static_cast<int>(i);
    }
    // A base class that begins none of the choices, such as the user's own, is added to the list
    // and selected there, so opening the dialog does not lose it.
    if (found < 0)
        found = static_cast<int>(platform::SendMessage(combo, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(m_strBaseClass.c_str())));
    platform::SendMessage(combo, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(found), 0);
    // The edit part shows the choice, as OK reads it from there.
    platform::SetWindowText(combo, platform::GetListItems(combo)[static_cast<std::size_t>(found)]);
    const platform::HWND order = platform::GetDlgItem(m_hWnd, IDC_CLASS_ORDER);
    if (exportOrder) {
        for (const platform::UINT id : {IDS_EXPORT_AT_BEGINNING, IDS_EXPORT_WHEN_NEEDED}) {
            const std::string text = platform::LoadString(id);
            platform::SendMessage(order, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
        }
        // The selection has to be set by hand here: the list was still empty when the base
        // OnInitDialog ran.
        platform::SendMessage(order, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nExportOrder), 0);
        return;
    }
    for (const platform::HWND control : {order, platform::GetDlgItem(m_hWnd, IDC_CLASS_ORDER_LABEL)}) {
        platform::ShowWindow(control, platform::SW_HIDE);
        platform::EnableWindow(control, false);
    }
}

// UpdateData overwrites the members before anything is checked, so the given order is saved first.
// Each failed check shows a message and returns before EndDialog, which leaves the dialog open
// with the user's text in place. An empty base class passes these checks, an empty class name does
// not.
void CSymbolClassDetailsDlg::OnOK()
{
    const int order = m_nExportOrder;
    if (!UpdateData(true))
        return;
    // A hidden order list has no selection: the order stays as given.
    if (m_nExportOrder < 0)
        m_nExportOrder = order;
    auto refuse = [](platform::UINT message) {
        platform::AfxMessageBox(platform::LoadString(message), platform::MB_OK);
        return;
    };
    if (m_strClassName.find(' ') != std::string::npos || m_strBaseClass.find(' ') != std::string::npos)
        return refuse(IDS_CLASS_SPACE);
    if (m_strClassName.empty())
        return refuse(IDS_CLASS_BLANK);
    // Without a document the search for instances of the same name is skipped.
    if (m_pDoc && !IsNameFreeOfInstances(*m_pDoc, m_strClassName))
        return refuse(IDS_CLASS_INSTANCE_NAME);
    EndDialog(platform::IDOK);
}

bool CMovieClassDetailsDlg::OnInitDialog()
{
    CSymbolClassDetailsDlg::OnInitDialog();
    OfferBaseClasses({"flash.display.MovieClip", "flash.display.Sprite", "zq.components.GUI_MovieObject",
                      "zq.components.GUI_VideoObject"},
                     true);
    return true;
}

bool CButtonClassDetailsDlg::OnInitDialog()
{
    CSymbolClassDetailsDlg::OnInitDialog();
    OfferBaseClasses({"flash.display.SimpleButton", "zq.components.GUI_Button", "zq.components.GUI_SoundButton"}, true);
    return true;
}

bool CBitmapClassDetailsDlg::OnInitDialog()
{
    CSymbolClassDetailsDlg::OnInitDialog();
    // The false hides the export order list and its label; OnOK then restores the order passed to
    // the constructor.
    OfferBaseClasses({"flash.display.BitmapData"}, false);
    return true;
}

bool CSoundClassDetailsDlg::OnInitDialog()
{
    CSymbolClassDetailsDlg::OnInitDialog();
    OfferBaseClasses({"flash.media.Sound"}, false);
    return true;
}

bool CBinaryClassDetailsDlg::OnInitDialog()
{
    CSymbolClassDetailsDlg::OnInitDialog();
    OfferBaseClasses({"flash.utils.ByteArray"}, false);
    return true;
}

bool CFontClassDetailsDlg::OnInitDialog()
{
    CSymbolClassDetailsDlg::OnInitDialog();
    OfferBaseClasses({"flash.text.Font"}, false);
    return true;
}

namespace {

// Depth-first search through the timeline and the clips its shape parents define. The seen set is
// shared by the whole search, so a clip used many times is examined once and a cycle cannot
// recurse for ever. Returning true for a clip already seen is correct, because a clash found there
// would have ended the search.
bool NameFree(const CZevMovie& movie, const std::string& name, std::set<const CZevMovie*>& seen)
{
    if (!seen.insert(&movie).second)
        return true;
    if (!movie.IsInstanceNameFree(name))
        return false;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* definition = movie.GetShapeParent(i))
            if (const CZevMovie* nested = definition->GetMovie(); nested && !NameFree(*nested, name, seen))
                return false;
    return true;
}

}  // namespace

// With no current timeline there is nothing to clash with, so the name counts as free.
bool IsNameFreeOfInstances(const CZevDoc& doc, const std::string& name)
{
    const CZevMovie* movie = doc.GetCurrentMovie();
    std::set<const CZevMovie*> seen;
    return !movie || NameFree(*movie, name, seen);
}

CLibraryUseage::CLibraryUseage(std::vector<std::string> lines, ui::CWnd* parent)
    : CDialog(IDD_LIB_USAGE, parent), m_Lines(std::move(lines)) {}

bool CLibraryUseage::OnInitDialog()
{
    CDialog::OnInitDialog();
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_USAGE_LIST);
    for (const std::string& line : m_Lines)
        platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(line.c_str()));
    return true;
}

namespace {

// ContainsMovie reports through its second argument, which therefore has to start at 0.
bool Holds(const CZevMovie& outer, const CZevMovie& inner)
{
    int found = 0;
    outer.ContainsMovie(&inner, found);
    return found != 0;
}

}  // namespace

CReplaceLibMovieClip::CReplaceLibMovieClip(const CZevDoc& doc, CZevMovie& replaced, ui::CWnd* parent)
    : CDialog(IDD_REPLACE_LIB_CLIP, parent), m_pReplaced(&replaced), m_Doc(doc)
{
    // The choice is recorded as the selection changes, not on OK. Each list entry carries its
    // timeline's pointer as item data, and a selection of -1 sets the replacement back to null.
    OnNotifyCode(IDC_REPLACE_LIST, platform::CBN_SELCHANGE, [this] {
        const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_REPLACE_LIST);
        const auto at = platform::SendMessage(list, platform::CB_GETCURSEL, 0, 0);
        m_pReplacement = at < 0 ? nullptr
                                : reinterpret_cast<CZevMovie*>(platform::SendMessage(
                                      list, platform::CB_GETITEMDATA, static_cast<platform::WPARAM>(at), 0));
    });
}

bool CReplaceLibMovieClip::OnInitDialog()
{
    CDialog::OnInitDialog();
    platform::SetWindowText(m_hWnd, platform::LoadString(IDS_REPLACE_OCCURRENCES) + " " + m_pReplaced->m_Description);
    // The library entry of the replaced timeline tells its kind. If the library has no entry for
    // it, own stays null and the kind test below is skipped, so clips, buttons and components are
    // all offered.
    const CLibMovieClip* own = nullptr;
    for (int i = 0; i < m_Doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* entry = m_Doc.GetLibMovieClip(i); entry && entry->GetMovie() == m_pReplaced)
            own = entry;
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_REPLACE_LIST);
    for (int i = 0; i < m_Doc.GetLibMovieClipCount(); ++i) {
        const CLibMovieClip* entry = m_Doc.GetLibMovieClip(i);
        CZevMovie* movie = entry ? entry->GetMovie() : nullptr;
        // A timeline that holds the other, either way round, would hold itself.
        if (!movie || movie == m_pReplaced || Holds(*m_pReplaced, *movie) || Holds(*movie, *m_pReplaced))
            continue;
        if (own && (entry->m_IsButton != own->m_IsButton || entry->m_IsComponent != own->m_IsComponent))
            continue;
        const auto at = platform::SendMessage(list, platform::CB_ADDSTRING, 0,
                                              reinterpret_cast<platform::LPARAM>(movie->m_Description.c_str()));
        // The pointer is attached at the index the list returned, not at a separate count, because
        // skipped entries make the loop index run ahead of the list. The timelines must outlive
        // the dialog, as the list does not own them.
        if (at >= 0)
            platform::SendMessage(list, platform::CB_SETITEMDATA, static_cast<platform::WPARAM>(at),
                                  reinterpret_cast<platform::LPARAM>(movie));
    }
    return true;
}
