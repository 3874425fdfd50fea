/*
 * Builds the one-line descriptions of skins and styles, writes the preview pages that show a
 * component in a given look, and runs the dialogs that choose looks. The pickers share one base:
 * it fills and sorts the list, tracks the chosen name and the player version it needs, and posts
 * itself a command to redraw the preview, while the derived classes supply the records and the
 * preview writer. A picker stores nothing in the shape on OK; the caller reads the name and
 * version from it. The movie-wide dialog does this, checks the version, then sets the skin on
 * every collected definition of that kind.
 */
#include "app/dialogs/ComponentSkinDlgs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "componentskins.h"
#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "publish/EmbedCode.h"
#include "publish/SwfPreviewPage.h"
#include "resource.h"
#include "script/as3/ClassPaths.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace {

// The position in each of these two tables is the stored value: a media kind of 1 reads as video
// only, a colour value of 2 as some colours. Reordering the entries changes what existing records
// say.
constexpr const char* kMediaKinds[] = {"Audio files supported", "Video files supported",
                                       "Audio and video files supported"};
constexpr const char* kColours[] = {"No colors parameterized", "All colors parameterized",
                                    "Some colors parameterized"};

// A value outside the table adds no phrase at all, so a record with an unknown value still gets
// the rest of its description.
void Add(std::vector<std::string>& phrases, const char* const* table, int count, int value)
{
    if (value >= 0 && value < count)
        phrases.emplace_back(table[value]);
}

// A maximum is shown only when it is above its minimum. Limits of 200 to 400 wide and 100 to 100
// high give "Width: 200 - 400, Height: 100".
std::string SizePhrase(int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    std::string text = "Width: " + std::to_string(minWidth);
    if (minWidth < maxWidth)
        text += " - " + std::to_string(maxWidth);
    text += ", Height: " + std::to_string(minHeight);
    if (minHeight < maxHeight)
        text += " - " + std::to_string(maxHeight);
    return text;
}

std::string Join(const std::vector<std::string>& phrases)
{
    std::string out;
    for (const std::string& phrase : phrases)
        out += (out.empty() ? "" : ", ") + phrase;
    return out;
}

// Version 9 is the baseline the pickers assume, so it goes unmentioned; 10 gives "Minimum Flash
// version required 10".
void VersionPhrase(std::vector<std::string>& phrases, int version)
{
    if (version > 9)
        phrases.push_back("Minimum Flash version required " + std::to_string(version));
}

// The order of a sorting list box: letter case ignored, equal names in the
// order they were added.
bool ListOrder(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter: tolower is undefined for negative values, which a plain char can hold
        // for non-ASCII letters.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// The blank page the web view shows while a preview is made.
void WriteBlankPage(CZevApp* app, const platform::HWND view)
{
    // Without an application object, or with no working folder set, the page goes to the system's
    // temporary directory.
    const std::string stored = app ? app->m_WorkingFolder : std::string();
    const std::filesystem::path folder =
        stored.empty() ? std::filesystem::temp_directory_path() : platform::MapPath(stored);
    const std::filesystem::path page = folder / "~test.html";
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    if (out) {
        out << publish::BlankTestPage(app && app->Settings().bMarkOfWeb);
    }
    // One test covers both a file that did not open and a write that failed. In either case the
    // view is left where it was.
    if (!out) {
        platform::AfxMessageBox(page.string() + ": " + std::strerror(errno), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        platform::AfxMessageBox(IDS_COULD_NOT_CREATE_FILE);
        return;
    }
    // Closing flushes the buffered text to disk, so the view must not be sent to the page before
    // this.
    out.close();
    if (view)
        platform::WebViewNavigate(view, page.string());
}

// The definition shown in `look` while its preview is written.
template <class Get, class Set>
void WritePreviewIn(CZevDoc& doc, CShapeParent& definition, const std::string& look, Get get, Set set,
                    bool mediaPlayer = false)
{
    // The look is changed on the definition itself, so the old name has to be read before the new
    // one is set and put back once the page is written. The accessors are passed in because a skin
    // and a media player style are kept in different places.
    const std::string before = get();
    set(look);
    // Stays a default search when there is no application object to supply the class paths.
    CClassPathSearch search;
    if (const CZevApp* app = GetZevApp())
        search = app->ClassSearch();
    doc.m_TestPagePath = publish::WriteShapePreviewPage(doc, definition, doc.GetExportFlashVersion(), false, 0, 0, {},
                                                        mediaPlayer, !mediaPlayer, &search);
    set(before);
}

}  // namespace

// Phrases come in a fixed order and absent features leave no gap: a video style with a playlist
// and all colours reads "Video files supported, Playlist visible, All colors parameterized".
std::string DescribeMediaPlayerStyle(const CMediaPlayerStyle& style)
{
    std::vector<std::string> phrases;
    Add(phrases, kMediaKinds, 3, style.m_nMediaKinds);
    if (style.m_bPlaylist)
        phrases.emplace_back("Playlist visible");
    if (style.m_bFrequencyData)
        phrases.emplace_back("Frequency data display supported");
    if (style.m_bShadow)
        phrases.emplace_back("Shadow supported");
    if (style.m_bDraggable)
        phrases.emplace_back("Draggable");
    Add(phrases, kColours, 3, style.m_nColors);
    if (style.m_bSizeLimits)
        phrases.push_back(SizePhrase(style.m_nMinWidth, style.m_nMaxWidth, style.m_nMinHeight, style.m_nMaxHeight));
    return Join(phrases);
}

std::string DescribeComponentSkin(const CAS3ComponentInfo& info, const std::string& kindName)
{
    std::vector<std::string> phrases;
    // Features belong to the whole skin, while the size limits further down belong to this one
    // component within it. An info record with no skin therefore can still describe its sizes.
    if (const CAS3ComponentSkin* skin = info.m_pSkin) {
        if (kindName == "MediaPlayer") {
            Add(phrases, kMediaKinds, 3, skin->m_nMediaKinds);
            if (skin->m_bPlaylist)
                phrases.emplace_back("Playlist visible");
        }
        if (skin->m_bShadow)
            phrases.emplace_back("Shadow supported");
        if (skin->m_bDraggable)
            phrases.emplace_back("Draggable");
        VersionPhrase(phrases, skin->m_nFlashVersion);
        Add(phrases, kColours, 3, skin->m_nColors);
    }
    if (info.m_bSizeLimits)
        phrases.push_back(SizePhrase(info.m_nMinWidth, info.m_nMaxWidth, info.m_nMinHeight, info.m_nMaxHeight));
    return Join(phrases);
}

std::string DescribeScrollBarSkin(const CAS3ComponentSkin& skin)
{
    std::vector<std::string> phrases;
    VersionPhrase(phrases, skin.m_nFlashVersion);
    Add(phrases, kColours, 3, skin.m_nColors);
    return Join(phrases);
}

void WriteComponentSkinPreview(CZevDoc& doc, CShapeParent& component, const std::string& skinName)
{
    auto* shape = dynamic_cast<CShapeComponent*>(&component);
    // A shape that is not a component has no skin to swap, so it is previewed as it stands and the
    // skin name is ignored.
    if (!shape) {
        doc.m_TestPagePath = publish::WriteShapePreviewPage(doc, component, doc.GetExportFlashVersion(), false, 0, 0);
        return;
    }
    WritePreviewIn(
        doc, component, skinName,
        [shape] {
            std::string name;
            shape->GetSkinName(name);
            return name;
        },
        [shape](const std::string& name) { shape->SetSkinName(name); });
}

void WriteMediaPlayerSkinPreview(CZevDoc& doc, CShapeParent& player, const std::string& styleName)
{
    auto* shape = dynamic_cast<CShapeComponent*>(&player);
    // Clearing the path tells RefreshPreview there is nothing to load, which leaves the blank page
    // showing.
    if (!shape) {
        doc.m_TestPagePath.clear();
        return;
    }
    // The preview movie carries the skins of this style only.
    for (int i = 0; i < doc.GetMediaPlayerStyleCount(); ++i)
        if (CMediaPlayerStyle* style = doc.GetMediaPlayerStyle(i))
            style->m_bUsed = style->m_Name == styleName ? 1 : 0;
    // The style name lives in the player's "$st$" value, the same one
    // CMediaPlayerSkinsDlg::CurrentName reads.
    WritePreviewIn(
        doc, player, styleName, [shape] { return shape->KindValue("$st$"); },
        [shape](const std::string& name) { shape->SetKindValue("$st$", name); }, true);
}

// ---- the pickers

CSkinPickerDlg::CSkinPickerDlg(platform::UINT templateId, CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc,
                               CZevApp* app, ui::CWnd* parent)
    : CResizingDialog(templateId, parent), m_pShape(shape), m_pMainFrame(mainFrame), m_pDoc(doc), m_pApp(app)
{
    // The buttons follow the right edge and the list stretches downwards. In the larger layout the
    // web view takes the extra room both ways and the description stays below it; in the other
    // layout the description moves sideways with the buttons.
    for (const platform::UINT id : {platform::UINT(IDC_SKP_DEFAULT), platform::UINT(platform::IDOK),
                                    platform::UINT(platform::IDCANCEL)})
        SetControlInfo(id, RSZ_MOVE_X);
    SetControlInfo(IDC_SKP_LIST, RSZ_SIZE_Y);
    if (templateId == IDD_SKIN_PICKER) {
        SetControlInfo(IDC_SKP_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
        SetControlInfo(IDC_SKP_DESCRIPTION, RSZ_MOVE_Y);
    } else {
        SetControlInfo(IDC_SKP_DESCRIPTION, RSZ_MOVE_X);
    }
    // Clicks and calls from code take the same path. SelectEntry turns down an index outside the
    // list, which covers the -1 of an empty selection.
    OnNotifyCode(IDC_SKP_LIST, platform::LBN_SELCHANGE, [this] { SelectEntry(platform::GetListSelection(m_List.m_hWnd)); });
}

bool CSkinPickerDlg::OnInitDialog()
{
    // The entries are gathered here and not in the constructor because FitEntries is virtual, and
    // the derived part of the object does not exist yet while the base constructor runs.
    CResizingDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_SKP_HELP), ui::Glyph::Help);
    m_List.SubclassDlgItem(IDC_SKP_LIST, this);
    m_Entries = FitEntries();
    // Sorting comes before the strings are added so that row i of the list and m_Entries[i] are
    // the same look; the selection code uses one index for both.
    std::stable_sort(m_Entries.begin(), m_Entries.end(),
                     [](const Entry& a, const Entry& b) { return ListOrder(a.text, b.text); });
    for (const Entry& entry : m_Entries)
        platform::SendMessage(m_List.m_hWnd, platform::LB_ADDSTRING, 0,
                              reinterpret_cast<platform::LPARAM>(entry.text.c_str()));

    // ChosenName returns a reference to the derived class's own member, so assigning through it
    // fills m_StyleName or m_SkinName.
    std::string& name = ChosenName();
    name = CurrentName();
    // A component with no look yet starts from the default name with version 9. If the loop then
    // finds that name in the list, the version of the entry replaces the 9.
    if (name.empty()) {
        name = DefaultName();
        m_nRequiredVersion = 9;
    }
    // When no entry bears the name, nothing is selected and m_nListIndex stays -1, but the name is
    // kept, so OK without a new choice hands back the current one.
    for (int i = 0; i < GetEntryCount(); ++i)
        if (EntryName(m_Entries[static_cast<size_t>(i)]) == name) {
            m_nListIndex = i;
            m_nRequiredVersion = EntryVersion(m_Entries[static_cast<size_t>(i)]);
            platform::SendMessage(m_List.m_hWnd, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(i), 0);
            ShowDescription(m_Entries[static_cast<size_t>(i)]);
            break;
        }
    // Posted, not called, so that the preview work starts from the message loop after this
    // function has returned.
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, kRefreshCommand, 0);
    return true;
}

std::string CSkinPickerDlg::GetEntryText(int index) const
{
    return index >= 0 && index < GetEntryCount() ? m_Entries[static_cast<size_t>(index)].text : std::string();
}

bool CSkinPickerDlg::SelectEntry(int index)
{
    if (index < 0 || index >= GetEntryCount())
        return false;
    const Entry& entry = m_Entries[static_cast<size_t>(index)];
    m_nListIndex = index;
    // Needed when code, not a click, makes the choice. LB_SETCURSEL sends no LBN_SELCHANGE, so
    // this does not call SelectEntry again.
    if (m_List.m_hWnd && platform::GetListSelection(m_List.m_hWnd) != index)
        platform::SendMessage(m_List.m_hWnd, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(index), 0);
    ChosenName() = EntryName(entry);
    m_nRequiredVersion = EntryVersion(entry);
    ShowDescription(entry);
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, kRefreshCommand, 0);
    return true;
}

void CSkinPickerDlg::ShowDescription(const Entry& entry)
{
    m_Description = Describe(entry);
    SetDlgItemText(IDC_SKP_DESCRIPTION, m_Description);
}

void CSkinPickerDlg::RefreshPreview()
{
    // The message pumping below can deliver another refresh command while this one is still
    // running; the busy flag makes that nested call return at once. The same flag makes OnOK and
    // OnCancel do nothing, so they cannot end the dialog halfway through.
    if (m_bBusy || !HasPreview())
        return;
    m_bBusy = 1;
    platform::PumpPostedMessages();
    const platform::HWND view = platform::GetDlgItem(m_hWnd, IDC_SKP_BROWSER);
    // The view leaves the previous preview for a blank page before the new one is written, and
    // pumping gives the window a chance to act on that.
    WriteBlankPage(m_pApp, view);
    platform::PumpPostedMessages();
    // The WritePreview overrides dereference both pointers without a test of their own, so this
    // check must stay ahead of the call.
    if (m_pDoc && m_pShape) {
        WritePreview(ChosenName());
        platform::PumpPostedMessages();
        if (view && !m_pDoc->m_TestPagePath.empty())
            platform::WebViewNavigate(view, m_pDoc->m_TestPagePath);
        platform::PumpPostedMessages();
    }
    m_bBusy = 0;
}

bool CSkinPickerDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    // Arrives from the PostMessage calls in OnInitDialog and SelectEntry, with the command number
    // in the low word as for a button.
    case kRefreshCommand: RefreshPreview(); return true;
    case IDC_SKP_DEFAULT: return true;
    case IDC_SKP_HELP:
        if (GetTemplateId() == IDD_SKIN_PICKER) {
            ui::UiHost().ShowContextHelp(IDS_SKIN_PICKER_HELP);
            return true;
        }
        break;
    default: break;
    }
    return CResizingDialog::OnCommand(wParam, lParam);
}

void CSkinPickerDlg::OnOK()
{
    if (m_bBusy)
        return;
    // Only the document's modified mark is set here. Applying the chosen name to the shape is left
    // to whoever opened the dialog, as CChangeSkinDlg::OnEdit does.
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(1);
    EndDialog(platform::IDOK);
}

void CSkinPickerDlg::OnCancel()
{
    if (!m_bBusy)
        EndDialog(platform::IDCANCEL);
}

void CSkinPickerDlg::OnKickIdle() { UpdateDialogControls(this, false); }

CMediaPlayerSkinsDlg::CMediaPlayerSkinsDlg(CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc, CZevApp* app,
                                           ui::CWnd* parent)
    : CSkinPickerDlg(IDD_SKIN_PICKER, shape, mainFrame, doc, app, parent)
{
}

std::vector<CSkinPickerDlg::Entry> CMediaPlayerSkinsDlg::FitEntries() const
{
    std::vector<Entry> entries;
    // Without a document the loop never starts and the list is empty. Each entry points at the
    // document's own style record, so it is valid only as long as that record is.
    for (int i = 0; m_pDoc && i < m_pDoc->GetMediaPlayerStyleCount(); ++i)
        if (const CMediaPlayerStyle* style = m_pDoc->GetMediaPlayerStyle(i))
            entries.push_back({style->m_DisplayName, style});
    return entries;
}

std::string CMediaPlayerSkinsDlg::EntryName(const Entry& entry) const
{
    // The record is untyped, so this cast must match the type FitEntries stored. The list shows
    // m_DisplayName, but m_Name is what gets chosen and saved.
    return static_cast<const CMediaPlayerStyle*>(entry.record)->m_Name;
}

std::string CMediaPlayerSkinsDlg::Describe(const Entry& entry) const
{
    return DescribeMediaPlayerStyle(*static_cast<const CMediaPlayerStyle*>(entry.record));
}

std::string CMediaPlayerSkinsDlg::CurrentName() const
{
    const auto* player = dynamic_cast<const CShapeComponent*>(m_pShape);
    // A shape that is not a component gives an empty name, which makes OnInitDialog fall back to
    // the default style.
    return player ? player->KindValue("$st$") : std::string();
}

void CMediaPlayerSkinsDlg::WritePreview(const std::string& name) { WriteMediaPlayerSkinPreview(*m_pDoc, *m_pShape, name); }

CAS3ComponentSkinsDlg::CAS3ComponentSkinsDlg(CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc, CZevApp* app,
                                             ui::CWnd* parent)
    : CAS3ComponentSkinsDlg(IDD_SKIN_PICKER, shape, mainFrame, doc, app, parent)
{
}

CAS3ComponentSkinsDlg::CAS3ComponentSkinsDlg(platform::UINT templateId, CShapeParent* shape, CMainFrame* mainFrame,
                                             CZevDoc* doc, CZevApp* app, ui::CWnd* parent)
    : CSkinPickerDlg(templateId, shape, mainFrame, doc, app, parent)
{
}

bool CAS3ComponentSkinsDlg::OnInitDialog()
{
    // The base call comes first and fills the list; the title then names the component kind that
    // list was filtered by.
    const bool result = CSkinPickerDlg::OnInitDialog();
    SetWindowText("AS3 Component Skins for " + KindName());
    return result;
}

std::string CAS3ComponentSkinsDlg::KindName() const
{
    const auto* component = dynamic_cast<const CShapeComponent*>(m_pShape);
    return component ? component->AS3ComponentName() : std::string();
}

std::vector<CSkinPickerDlg::Entry> CAS3ComponentSkinsDlg::FitEntries() const
{
    std::vector<Entry> entries;
    const std::string kind = KindName();
    for (int i = 0; m_pDoc && i < m_pDoc->GetComponentSkinCount(); ++i)
        if (const CAS3ComponentSkin* skin = m_pDoc->GetComponentSkin(i))
            if (const CAS3ComponentInfo* info = skin->FindComponent(kind))
                entries.push_back({skin->m_DisplayName, info});
    return entries;
}

std::string CAS3ComponentSkinsDlg::EntryName(const Entry& entry) const
{
    const auto* info = static_cast<const CAS3ComponentInfo*>(entry.record);
    return info->m_pSkin ? info->m_pSkin->m_Name : std::string();
}

int CAS3ComponentSkinsDlg::EntryVersion(const Entry& entry) const
{
    const auto* info = static_cast<const CAS3ComponentInfo*>(entry.record);
    // Falls back to 9, the same figure the base class uses for looks that state no version.
    return info->m_pSkin ? info->m_pSkin->m_nFlashVersion : 9;
}

std::string CAS3ComponentSkinsDlg::Describe(const Entry& entry) const
{
    return DescribeComponentSkin(*static_cast<const CAS3ComponentInfo*>(entry.record), KindName());
}

std::string CAS3ComponentSkinsDlg::CurrentName() const
{
    std::string name;
    if (m_pShape)
        m_pShape->GetSkinName(name);
    return name;
}

void CAS3ComponentSkinsDlg::WritePreview(const std::string& name)
{
    // The preview plays in the player the skin needs.
    const int before = m_pDoc->m_SwfVersion;
    // Raised or lowered only while the page is written. The document's real version changes later,
    // and only if the user agrees in AcceptSkinVersion.
    m_pDoc->m_SwfVersion = m_nRequiredVersion;
    WriteComponentSkinPreview(*m_pDoc, *m_pShape, name);
    m_pDoc->m_SwfVersion = before;
}

CTextFieldScrollBarDlg::CTextFieldScrollBarDlg(CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc, CZevApp* app,
                                               ui::CWnd* parent)
    : CAS3ComponentSkinsDlg(IDD_SCROLL_BAR_SKINS, shape, mainFrame, doc, app, parent)
{
}

std::string CTextFieldScrollBarDlg::Describe(const Entry& entry) const
{
    const auto* info = static_cast<const CAS3ComponentInfo*>(entry.record);
    // A scroll bar skin is described by version and colours alone, without the shadow, dragging
    // and size phrases of the larger picker.
    return info->m_pSkin ? DescribeScrollBarSkin(*info->m_pSkin) : std::string();
}

bool AcceptSkinVersion(CZevDoc& doc, int required)
{
    // A document at 10 accepts a skin needing 9 or 10 without a question; a document at 9 asks
    // before going to 10, and No leaves it untouched.
    if (doc.m_SwfVersion >= required)
        return true;
    const std::string question = platform::LoadString(IDS_SKIN_NEEDS_VERSION) + std::to_string(required) + ". \r\n\r\n" +
                                 platform::LoadString(IDS_EXPORT_AT_HIGHER_VERSION);
    if (platform::AfxMessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return false;
    doc.m_SwfVersion = required;
    // A target of zero or less is left as it is; only a positive one is set along with the
    // version. The change notice comes after both assignments, so it finds the two values already
    // in step.
    if (doc.m_SwfTargetVersion > 0)
        doc.m_SwfTargetVersion = required;
    doc.OnSwfVersionChanged();
    return true;
}

// ---- the movie-wide change

CChangeSkinDlg::CChangeSkinDlg(CZevDoc& doc, CMainFrame* mainFrame, ui::CWnd* parent)
    : CDialog(IDD_CHANGE_SKINS, parent), m_Doc(doc), m_pMainFrame(mainFrame)
{
    // The Edit button is enabled by its update handler, which runs on each UpdateDialogControls
    // call. Code that changes m_nSelRow therefore calls that function, or leaves it to the idle
    // handler.
    OnCommandId(IDC_CS_EDIT, [this] { OnEdit(); });
    OnUpdateId(IDC_CS_EDIT, [this](ui::CCmdUI* ui) { ui->Enable(m_nSelRow >= 0); });
    OnCommandId(IDC_CS_HELP, [] { ui::UiHost().ShowContextHelp(IDS_CHANGE_SKINS_HELP); });
}

bool CChangeSkinDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_CS_HELP), ui::Glyph::Help);
    // If the tooltip window cannot be created, the dialog simply goes without it.
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_CS_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_CS_LIST);
    platform::RECT client{};
    platform::GetClientRect(list, &client);
    // The three widths add up to 420, so the columns share the list's real width in proportion. A
    // list 630 wide gives a scale of 1.5 and columns of 172, 75 and 382 after truncation.
    const double scale = client.right / 420.0;
    platform::ListViewInsertColumn(list, 0, platform::LoadString(IDS_COMPONENT_TYPE_COLUMN), static_cast<int>(115 * scale));
    platform::ListViewInsertColumn(list, 1, platform::LoadString(IDS_INSTANCES_COLUMN), static_cast<int>(50 * scale));
    platform::ListViewInsertColumn(list, 2, platform::LoadString(IDS_SKINS_COLUMN), static_cast<int>(255 * scale));
    FillRows();
    UpdateDialogControls(this, false);
    return true;
}

void CChangeSkinDlg::FillRows()
{
    // The rows are worked out even when there is no window; only the drawing into the list is
    // skipped.
    const platform::HWND list = m_hWnd ? platform::GetDlgItem(m_hWnd, IDC_CS_LIST) : nullptr;
    if (list)
        platform::ListViewDeleteAllItems(list);
    m_RowDefinitions.clear();
    m_nSelRow = -1;
    std::vector<std::string> seen;
    // m_TypeNames, m_SkinNames and m_Definitions run in parallel: index i in all three is one
    // definition, so they must have equal lengths. Types Button, List, Button with skins Azure,
    // Azure, Silver give two rows: Button, 2, "Azure/Silver" and List, 1, "Azure". Rows follow the
    // first appearance of each type.
    for (size_t i = 0; i < m_TypeNames.size(); ++i) {
        const std::string& type = m_TypeNames[i];
        if (std::find(seen.begin(), seen.end(), type) != seen.end())
            continue;
        seen.push_back(type);
        int count = 1;
        std::string skins = m_SkinNames[i];
        for (size_t j = 0; j < m_TypeNames.size(); ++j) {
            if (j == i || m_TypeNames[j] != type)
                continue;
            ++count;
            if (m_SkinNames[j] != m_SkinNames[i] && skins.find(m_SkinNames[j]) == std::string::npos)
                skins += "/" + m_SkinNames[j];
        }
        const int row = static_cast<int>(m_RowDefinitions.size());
        // The first definition of a type stands for the whole row, and OnEdit opens the picker on
        // it.
        m_RowDefinitions.push_back(m_Definitions[i]);
        if (list) {
            platform::ListViewInsertItem(list, row, type);
            platform::ListViewSetItemText(list, row, 1, std::to_string(count));
            platform::ListViewSetItemText(list, row, 2, skins);
        }
    }
    if (m_RowDefinitions.empty())
        return;
    if (list) {
        platform::ListViewSetItemState(list, 0, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                       platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
        platform::ListViewEnsureVisible(list, 0);
    }
    // Set directly as well, so the selection is right even without a list window to send a
    // notification.
    m_nSelRow = 0;
}

bool CChangeSkinDlg::OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result)
{
    const auto* header = reinterpret_cast<const platform::NMHDR*>(lParam);
    if (header && header->idFrom == IDC_CS_LIST &&
        (header->code == platform::NM_CLICK || header->code == platform::LVN_ITEMCHANGED)) {
        // The selection is read from the list, not from the message, so a click on empty space
        // that clears it gives -1 and disables Edit.
        m_nSelRow = platform::ListViewGetNextItem(header->hwndFrom, -1, platform::LVNI_SELECTED);
        UpdateDialogControls(this, false);
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CChangeSkinDlg::OnKickIdle() { UpdateDialogControls(this, false); }

bool CChangeSkinDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip has to see mouse messages before they are dispatched, or it cannot tell when the
    // pointer rests on the button.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CChangeSkinDlg::Refresh()
{
    if (m_pMainFrame) {
        // The current key frame is marked first so that the stage repaint that follows finds it
        // out of date.
        if (CVKeyFrame* frame = m_Doc.CurrentMovie().GetCurrentKeyFrame())
            frame->m_NeedsRedraw = 1;
        m_pMainFrame->InvalidateStage();
    }
}

void CChangeSkinDlg::OnEdit()
{
    if (m_nSelRow < 0 || m_nSelRow >= GetRowCount())
        return;
    CShapeComponent* definition = m_RowDefinitions[static_cast<size_t>(m_nSelRow)];
    CAS3ComponentSkinsDlg picker(definition, m_pMainFrame, &m_Doc, GetZevApp(), this);
    if (picker.DoModal() == platform::IDOK) {
        m_Doc.SetModifiedFlag(1);
        // The version question comes before any skin is stored. On No the definitions keep their
        // old skins, and only the stage and the properties panel are brought up to date.
        if (!AcceptSkinVersion(m_Doc, picker.m_nRequiredVersion)) {
            Refresh();
            if (m_pMainFrame)
                m_pMainFrame->UpdatePropertiesPanel();
            return;
        }
        const std::string type = definition->AS3ComponentName();
        for (size_t i = 0; i < m_Definitions.size(); ++i) {
            // Matching goes over all collected definitions, not just the one behind the row, so
            // the row's kind ends up with a single skin. Empty slots are passed over.
            if (!m_Definitions[i] || m_Definitions[i]->AS3ComponentName() != type)
                continue;
            m_SkinNames[i] = picker.m_SkinName;
            m_Definitions[i]->SetSkinName(picker.m_SkinName);
            // Must follow SetSkinName, because the size is asked of the definition with its new
            // skin in place.
            ResizeInstances(*m_Definitions[i]);
        }
        Refresh();
    }
    if (m_pMainFrame)
        m_pMainFrame->UpdatePropertiesPanel();
    // Runs after Cancel too. The rows are rebuilt from the updated skin names, which puts the
    // selection back on the first row.
    FillRows();
    UpdateDialogControls(this, false);
}

void CChangeSkinDlg::ResizeInstances(CShapeComponent& definition)
{
    CZevMovie* timeline = m_Doc.FindTimelineOfShape(m_Doc.CurrentMovie(), &definition);
    if (!timeline)
        return;
    bool sized = false;
    float width = 0, height = 0;
    for (int k = 0; k < timeline->m_KeyFrames.GetSize(); ++k) {
        const CVKeyFrame* frame = timeline->m_KeyFrames.GetAt(k);
        // A key frame where the component is not placed gives null here and is skipped;
        // dynamic_cast passes a null pointer through.
        auto* record = frame ? dynamic_cast<CComponentByFrame*>(frame->FindShapeByDefinition(&definition)) : nullptr;
        if (!record)
            continue;
        // The size is settled once, at the first record found, and then reused. With records of
        // 100 x 20 and 80 x 30, both start from 100 x 20; if the skin prefers 120 x 22, both
        // become that. For a component that is not ActionScript 3, both become 100 x 20.
        if (!sized) {
            sized = true;
            width = record->GetWidth();
            height = record->GetHeight();
            if (definition.IsComponentAS3())
                definition.GetSkinPreferredSize(m_Doc, width, height);
        }
        record->SetWidth(width);
        record->SetHeight(height);
    }
}
