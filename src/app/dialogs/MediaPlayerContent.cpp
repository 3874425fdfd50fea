/*
 * Edits a media player's play list and the single items in it. CMediaPlayerContent changes the
 * player directly: a button or double click runs a handler, which alters the list, moves m_nSel
 * and calls Changed to mark the document and redraw. Single items go through EditPlayItem, which
 * opens a video source dialog for HTML5 or CMediaContentDlg otherwise. The latter works on copies
 * of the item's values and overlays, and EditPlayItem writes them back only after OK. In both
 * dialogs m_nSel is the selected row, with -1 for none.
 */
#include "app/dialogs/MediaPlayerContent.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "app/ZevApp.h"
#include "app/dialogs/TextOverlayDlg.h"
#include "app/dialogs/VideoSource.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "mediaplayercontent.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "objectlist/TreeContentsDlg.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "resource.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FileDialog.h"

namespace {

// Disabling goes along with hiding, so a hidden control cannot take input.
void Show(ui::CWnd* dialog, int id, bool shown)
{
    const platform::HWND control = platform::GetDlgItem(dialog->m_hWnd, id);
    platform::ShowWindow(control, shown ? platform::SW_SHOW : platform::SW_HIDE);
    platform::EnableWindow(control, shown);
}

// The extension after the last dot, trailing blanks removed, letter case kept.
std::string Extension(const std::string& file)
{
    const size_t dot = file.find_last_of('.');
    const size_t slash = file.find_last_of("\\/");
    // A dot in a folder name does not count: "C:\v1.2\clip" has its last slash after its last dot
    // and gives an empty extension. "Song.MP3 " gives "MP3".
    if (dot == std::string::npos || (slash != std::string::npos && slash > dot))
        return {};
    std::string ext = file.substr(dot + 1);
    while (!ext.empty() && ext.back() == ' ')
        ext.pop_back();
    return ext;
}

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because tolower is not defined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Exists(const std::string& path)
{
    std::error_code error;
    // The error_code overload reports a bad path as false instead of throwing. A folder of that
    // name does not count as a file.
    return !path.empty() && std::filesystem::is_regular_file(platform::MapPath(path), error);
}

}  // namespace

// The result is true after Cancel as well. OnAdd therefore recognises an abandoned new item by its
// empty file, not by this result.
bool EditPlayItem(CZevDoc& doc, CShapeMediaPlayer* player, CPlayerItem& item, bool html5, ui::CWnd* parent)
{
    if (html5) {
        CVideoSource dialog(doc, player, &item, item.GetFile(), parent);
        if (dialog.DoModal() == platform::IDOK)
            item.SetFile(dialog.m_strVideoPath);
        return true;
    }
    CMediaContentDlg dialog(doc, player, &item, item.GetLabel(), item.GetFile(), item.GetFrequencyData(),
                            item.GetCropScale(), item.GetTransition(), item.GetOverlayDuration(),
                            item.GetTransitionDuration(), parent);
    // The callback holds a reference to the local dialog, which is enough because it is called
    // only while that dialog is running.
    dialog.m_EditOverlay = [&dialog](CTextOverlayItem& overlay) { EditTextOverlay(overlay, &dialog); };
    if (dialog.DoModal() != platform::IDOK)
        return true;
    item.SetLabel(dialog.m_Label);
    item.SetFile(dialog.m_MediaFile);
    item.SetFrequencyData(dialog.m_bFrequencyData);
    item.SetCropScale(dialog.m_nCropScale);
    item.SetTransition(dialog.m_nTransition);
    item.SetOverlayDuration(dialog.m_nOverlayDuration);
    item.SetTransitionDuration(dialog.m_nTransitionDuration);
    // The item's old overlays are dropped and replaced by clones of the edited list, so additions,
    // deletions and changes all arrive together. The dialog keeps ownership of its own copies and
    // frees them when it goes out of scope.
    item.DeleteOverlays();
    for (const auto& overlay : dialog.m_Overlays)
        item.AddTextOverlay(overlay->Clone());
    return true;
}

CMediaPlayerContent::CMediaPlayerContent(int templateId, CShapeMediaPlayer* player, CZevDoc& doc, ui::CWnd* parent)
    : CDialog(templateId, parent), m_pPlayer(player), m_Doc(doc)
{
    OnNotifyCode(IDC_PLAY_LIST, platform::LBN_SELCHANGE, [this] {
        m_nSel = m_List.GetCurSel();
        UpdateDialogControls(this, false);
    });
    OnNotifyCode(IDC_PLAY_LIST, platform::LBN_DBLCLK, [this] { OnEdit(); });
}

// The window is destroyed here, while the subclassed controls are still live members, and before
// the two strips its buttons were set up with are deleted.
CMediaPlayerContent::~CMediaPlayerContent()
{
    if (m_hWnd && platform::IsWindow(m_hWnd))
        DestroyWindow();
    ui::DeleteBitmap(m_hStrip);
    ui::DeleteBitmap(m_hDisabledStrip);
}

// The template decides the mode: the same class serves both play list dialogs, and this answer
// selects the item editor and whether the note is shown.
bool CMediaPlayerContent::Html5() const { return GetTemplateId() == IDD_VIDEO_SOURCES; }

bool CMediaPlayerContent::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The buttons and the list must be attached to their controls before SetUpItemButtons, SetFont
    // and Rebuild use them.
    m_AddButton.SubclassDlgItem(IDC_PLAY_ADD, this);
    m_EditButton.SubclassDlgItem(IDC_PLAY_EDIT, this);
    m_DeleteButton.SubclassDlgItem(IDC_PLAY_DELETE, this);
    m_UpButton.SubclassDlgItem(IDC_PLAY_UP, this);
    m_DownButton.SubclassDlgItem(IDC_PLAY_DOWN, this);
    m_List.SubclassDlgItem(IDC_PLAY_LIST, this);
    ui::SetUpItemButtons(this, {&m_AddButton, &m_EditButton, &m_DeleteButton, &m_UpButton, &m_DownButton},
                         {IDS_PLAY_ADD_TIP, IDS_PLAY_EDIT_TIP, IDS_PLAY_DELETE_TIP, IDS_PLAY_UP_TIP, IDS_PLAY_DOWN_TIP},
                         m_ToolTip, m_hStrip, m_hDisabledStrip);
    if (ui::CreateListFont(m_Font))
        m_List.SetFont(m_Font);
    // The first row is selected before Rebuild, which copies m_nSel into the list.
    if (m_pPlayer && m_pPlayer->GetPlayItemCount() > 0)
        m_nSel = 0;
    Rebuild();
    if (Html5()) {
        std::string note;
        const CZevApp* app = GetZevApp();
        if (app && ReadTextFile(app->m_ProgramFolder + "\\Bin\\Html5\\mobilevideo.txt", note))
            SetDlgItemText(IDC_PLAY_NOTE, note);
    } else {
        Show(this, IDC_PLAY_NOTE, false);
    }
    return true;
}

// Emptying the list loses its selection, so m_nSel is the lasting record and callers set it before
// they come here. Without a player the list is just left empty. The button states are refreshed
// last, since they depend on both the selection and the row count.
void CMediaPlayerContent::Rebuild()
{
    if (!m_List.m_hWnd)
        return;
    m_List.ResetContent();
    for (int i = 0; m_pPlayer && i < m_pPlayer->GetPlayItemCount(); ++i) {
        std::string line;
        m_pPlayer->GetPlayItem(i)->FormatListLine(line);
        m_List.AddString(line);
    }
    m_List.SetCurSel(m_nSel);
    UpdateDialogControls(this, false);
}

void CMediaPlayerContent::Changed()
{
    m_Doc.SetModifiedFlag(1);
    Rebuild();
}

bool CMediaPlayerContent::CanEdit() const { return m_pPlayer && m_pPlayer->GetPlayItemCount() > 0 && m_nSel != -1; }
bool CMediaPlayerContent::CanDelete() const { return m_nSel != -1; }
// Greater than 0 rules out both the first row and -1.
bool CMediaPlayerContent::CanMoveUp() const { return m_nSel > 0; }
bool CMediaPlayerContent::CanMoveDown() const
{
    // With three rows, row 2 is the last and cannot move down, as 2 is not below 3 - 1. The count
    // comes from the list control, so the list has to be rebuilt after each change to the player.
    return m_nSel != -1 && m_List.m_hWnd && m_nSel < m_List.GetCount() - 1;
}

void CMediaPlayerContent::OnAdd()
{
    if (!m_pPlayer)
        return;
    auto item = std::make_unique<CPlayerItem>();
    // A new item that still has no file after its edit is no item.
    if (!EditPlayItem(m_Doc, m_pPlayer, *item, Html5(), this) || item->GetFile().empty())
        return;
    // The player takes ownership of the item, which is appended, so the new row is the count minus
    // one.
    m_pPlayer->AddPlayItem(std::move(item));
    m_nSel = m_pPlayer->GetPlayItemCount() - 1;
    Changed();
}

// The check is repeated here because a double click calls this directly, without passing through
// the command table.
void CMediaPlayerContent::OnEdit()
{
    if (!CanEdit())
        return;
    if (CPlayerItem* item = m_pPlayer->GetPlayItem(m_nSel); item && EditPlayItem(m_Doc, m_pPlayer, *item, Html5(), this))
        Changed();
}

void CMediaPlayerContent::OnDelete()
{
    if (!CanDelete() || !m_pPlayer || m_pPlayer->GetPlayItemCount() == 0)
        return;
    m_pPlayer->DeletePlayItem(m_nSel);
    // The selection moves to the row above: deleting row 2 selects row 1. Deleting row 0 leaves
    // -1, so nothing is selected, and Edit, Delete, Up and Down stay disabled until a row is
    // chosen.
    --m_nSel;
    Changed();
}

void CMediaPlayerContent::OnUp()
{
    if (!CanMoveUp() || !m_pPlayer)
        return;
    m_pPlayer->SwapPlayItems(m_nSel - 1, m_nSel);
    // The selection follows the moved item. Moving row 2 up swaps rows 1 and 2 and then selects
    // row 1.
    --m_nSel;
    Changed();
}

void CMediaPlayerContent::OnDown()
{
    if (!CanMoveDown() || !m_pPlayer)
        return;
    m_pPlayer->SwapPlayItems(m_nSel, m_nSel + 1);
    ++m_nSel;
    Changed();
}

// One table serves both clicks and enabling. An update request asks the entry's enabled test, and
// a click runs its handler; a null test, as for Add, means the button is always enabled. Other
// ids, and other codes for these ids, go on to the base class.
bool CMediaPlayerContent::OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update)
{
    struct Command {
        int id;
        void (CMediaPlayerContent::*run)();
        bool (CMediaPlayerContent::*enabled)() const;
    };
    static const Command commands[] = {
        {IDC_PLAY_ADD, &CMediaPlayerContent::OnAdd, nullptr},
        {IDC_PLAY_EDIT, &CMediaPlayerContent::OnEdit, &CMediaPlayerContent::CanEdit},
        {IDC_PLAY_DELETE, &CMediaPlayerContent::OnDelete, &CMediaPlayerContent::CanDelete},
        {IDC_PLAY_UP, &CMediaPlayerContent::OnUp, &CMediaPlayerContent::CanMoveUp},
        {IDC_PLAY_DOWN, &CMediaPlayerContent::OnDown, &CMediaPlayerContent::CanMoveDown},
    };
    for (const Command& c : commands) {
        if (static_cast<platform::UINT>(c.id) != id)
            continue;
        if (code == ui::CN_UPDATE_COMMAND_UI && update) {
            update->Enable(!c.enabled || (this->*c.enabled)());
            return true;
        }
        if (code == ui::CN_COMMAND || code == static_cast<int>(platform::BN_CLICKED)) {
            (this->*c.run)();
            return true;
        }
    }
    return CDialog::OnCmdMsg(id, code, update);
}

// Refreshes the button states whenever the dialog is idle, in addition to the refreshes made after
// each change.
void CMediaPlayerContent::OnKickIdle() { UpdateDialogControls(this, false); }

bool CMediaPlayerContent::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip must see the messages before the base class handles them.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// The arguments are stored as working values and the item itself is not written to here. The
// item's overlays are copied later, in OnInitDialog.
CMediaContentDlg::CMediaContentDlg(CZevDoc& doc, CShapeMediaPlayer* player, CPlayerItem* item, std::string label,
                                   std::string mediaFile, int frequencyData, int cropScale, int transition,
                                   int overlayDuration, int transitionDuration, ui::CWnd* parent)
    : CDialog(IDD_MEDIA_CONTENT, parent), m_MediaFile(std::move(mediaFile)), m_Label(std::move(label)),
      m_bFrequencyData(frequencyData), m_nCropScale(cropScale), m_nTransition(transition),
      m_nOverlayDuration(overlayDuration), m_nTransitionDuration(transitionDuration), m_Doc(doc), m_pItem(item),
      m_pPlayer(player)
{
    OnCommandId(IDC_MEDIA_BROWSE, [this] { Browse(); });
    OnCommandId(IDC_MEDIA_HELP, [] { ui::UiHost().ShowContextHelp(IDS_MEDIA_CONTENT_HELP_PAGE); });
    OnCommandId(IDC_PLAY_ADD, [this] { AddOverlay(); });
    OnCommandId(IDC_PLAY_EDIT, [this] { EditOverlay(); });
    OnCommandId(IDC_PLAY_DELETE, [this] { DeleteOverlay(); });
    OnNotifyCode(IDC_PLAY_LIST, platform::LBN_SELCHANGE, [this] { m_nSel = m_OverlayList.GetCurSel(); });
    OnNotifyCode(IDC_PLAY_LIST, platform::LBN_DBLCLK, [this] { EditOverlay(); });
}

CMediaContentDlg::~CMediaContentDlg()
{
    if (m_hWnd && platform::IsWindow(m_hWnd))
        DestroyWindow();
}

// With no player the answer is false, and OnInitDialog then hides the overlay, crop and transition
// controls.
bool CMediaContentDlg::Version9() const { return m_pPlayer && m_pPlayer->IsComponentAS3(); }

void CMediaContentDlg::HideFrequencyBox() { Show(this, IDC_MEDIA_FREQUENCY, false); }

// The data file lies beside the sound: "song.mp3" leads to "song.fd", made by cutting the last
// four characters. A shorter path gives an empty name, which Exists rejects. When there is no data
// file, the flag and the tick are both cleared, so that the next data exchange does not read an
// old tick back.
void CMediaContentDlg::ShowFrequencyBoxFor(const std::string& mp3)
{
    const std::string data = mp3.size() >= 4 ? mp3.substr(0, mp3.size() - 4) + ".fd" : std::string();
    if (Exists(data)) {
        Show(this, IDC_MEDIA_FREQUENCY, true);
        return;
    }
    HideFrequencyBox();
    m_bFrequencyData = 0;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MEDIA_FREQUENCY), platform::BM_SETCHECK, 0, 0);
}

bool CMediaContentDlg::OnInitDialog()
{
    // The dialog edits clones, so Cancel leaves the item's own overlays as they were.
    for (int i = 0; m_pItem && i < m_pItem->GetOverlayCount(); ++i)
        m_Overlays.push_back(m_pItem->GetOverlay(i)->Clone());
    CDialog::OnInitDialog();
    m_OverlayList.SubclassDlgItem(IDC_PLAY_LIST, this);
    SetDlgItemText(IDC_MEDIA_FILE, m_MediaFile);
    if (Extension(m_MediaFile) == "mp3") {
        // The stored path may be relative to the document. Without a document folder the lookup is
        // skipped and the box is left as it is.
        if (!m_Doc.GetDocFolder().empty())
            ShowFrequencyBoxFor(m_Doc.ResolvePath(m_MediaFile));
    } else {
        HideFrequencyBox();
    }
    ui::CComboBox crop, transition;
    crop.Attach(platform::GetDlgItem(m_hWnd, IDC_MEDIA_CROP));
    transition.Attach(platform::GetDlgItem(m_hWnd, IDC_MEDIA_TRANSITION));
    for (unsigned i = 0; i < 3; ++i)
        crop.AddString(platform::LoadString(IDS_CROP_SCALE_FIRST + i));
    for (unsigned i = 0; i < 6; ++i)
        transition.AddString(platform::LoadString(IDS_TRANSITION_FIRST + i));
    ui::CComboBox seconds;
    seconds.Attach(platform::GetDlgItem(m_hWnd, IDC_MEDIA_TRANSITION_TIME));
    // m_nTransitionDuration is exchanged as a row index, not as seconds: with the rows in the
    // order added here, index 0 shows "1" and index 4 shows "5".
    for (int i = 1; i <= 10; ++i)
        seconds.AddString(std::to_string(i));
    // The wrappers were only borrowed to fill the lists. They let go of the controls before they
    // go out of scope, so the controls stay with the dialog.
    crop.Detach();
    transition.Detach();
    seconds.Detach();
    // The values go to the controls only now, because an index cannot select a row in a combo that
    // is still empty.
    UpdateData(false);
    if (!m_Overlays.empty())
        m_nSel = 0;
    RebuildOverlays();
    if (m_ToolTip.Create(this)) {
        const std::pair<int, unsigned> tips[] = {{IDC_MEDIA_BROWSE, IDS_SELECT_PATH}, {IDC_PLAY_ADD, IDS_OVERLAY_ADD_TIP},
                                                 {IDC_PLAY_EDIT, IDS_OVERLAY_EDIT_TIP},
                                                 {IDC_PLAY_DELETE, IDS_OVERLAY_DELETE_TIP}};
        for (const auto& [id, text] : tips)
            m_ToolTip.AddTool(GetDlgItem(id), platform::LoadString(text));
        m_ToolTip.AddTool(GetDlgItem(IDC_MEDIA_HELP), "Help");
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_MEDIA_HELP), ui::Glyph::Help);
        m_ToolTip.Activate(true);
    }
    // This comes last so that it also overrides a frequency box shown further up.
    if (!Version9())
        for (int id : {IDC_MEDIA_FREQUENCY, IDC_MEDIA_CROP_LABEL, IDC_MEDIA_CROP, IDC_MEDIA_OVERLAY_GROUP,
                       IDC_MEDIA_OVERLAY_LABEL, IDC_PLAY_LIST, IDC_PLAY_ADD, IDC_PLAY_EDIT, IDC_PLAY_DELETE,
                       IDC_MEDIA_TRANSITION_LABEL, IDC_MEDIA_TRANSITION, IDC_MEDIA_TRANSITION_TIME_LABEL,
                       IDC_MEDIA_TRANSITION_TIME, IDC_MEDIA_OVERLAY_TIME_LABEL, IDC_MEDIA_OVERLAY_TIME})
            Show(this, id, false);
    return true;
}

// The media path is not exchanged here: Browse sets m_MediaFile and writes the text to the control
// itself.
void CMediaContentDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_MEDIA_LABEL, m_Label);
    ui::DDX_Check(dx, IDC_MEDIA_FREQUENCY, m_bFrequencyData);
    ui::DDX_CBIndex(dx, IDC_MEDIA_CROP, m_nCropScale);
    ui::DDX_CBIndex(dx, IDC_MEDIA_TRANSITION, m_nTransition);
    ui::DDX_CBIndex(dx, IDC_MEDIA_TRANSITION_TIME, m_nTransitionDuration);
    ui::DDX_Text(dx, IDC_MEDIA_OVERLAY_TIME, m_nOverlayDuration);
}

void CMediaContentDlg::Browse()
{
    ui::CFileDialog chooser(true, {}, {}, ui::CFileDialog::OFN_PATHMUSTEXIST,
                            platform::LoadString(IDS_MEDIA_FILTER), m_hWnd);
    if (chooser.DoModal() != ui::IDOK)
        return;
    const std::string chosen = chooser.GetPathName();
    // The item keeps a path relative to the document, while the search for frequency data needs
    // the full path that was chosen.
    m_MediaFile = m_Doc.MakeRelativePath(chosen);
    const std::string ext = Lower(Extension(chosen));
    if (ext == "mp3")
        ShowFrequencyBoxFor(chosen);
    else
        HideFrequencyBox();
    if (ext == "mp4" || ext == "mov" || ext == "3gp")
        platform::AfxMessageBox(IDS_H264_NOTICE, platform::MB_OK);
    std::string folder = platform::StoredFolderOf(std::filesystem::path(chosen).parent_path());
    // The folder is kept without its trailing backslash, except when the backslash is all there
    // is. It is stored in the document at once, without waiting for OK.
    if (folder.size() > 1 && folder.back() == '\\')
        folder.pop_back();
    m_Doc.m_AlternateFolder = folder;
    SetDlgItemText(IDC_MEDIA_FILE, m_MediaFile);
}

void CMediaContentDlg::RebuildOverlays()
{
    if (!m_OverlayList.m_hWnd)
        return;
    m_OverlayList.ResetContent();
    for (const auto& overlay : m_Overlays) {
        std::string line;
        overlay->FormatListLine(line);
        m_OverlayList.AddString(line);
    }
    m_OverlayList.SetCurSel(m_nSel);
}

void CMediaContentDlg::AddOverlay()
{
    auto overlay = std::make_unique<CTextOverlayItem>();
    // The box follows the item's first overlay, else the first overlay of
    // the last other item that has one.
    const CTextOverlayItem* model = m_pItem ? m_pItem->GetOverlay(0) : nullptr;
    // The search runs from the last play item to the first and stops at the first overlay found.
    // The item being edited is passed over, since its own overlay was tried above. An item that is
    // still being added is not in the player yet, so it takes its box from the existing items.
    for (int i = m_pPlayer ? m_pPlayer->GetPlayItemCount() - 1 : -1; !model && i >= 0; --i)
        if (const CPlayerItem* other = m_pPlayer->GetPlayItem(i); other != m_pItem)
            model = other->GetOverlay(0);
    if (model)
        overlay->CopyBoxFrom(*model);
    // The callback returns nothing, so the overlay joins the list however its editor was closed.
    // If no callback is set, it joins unedited.
    if (m_EditOverlay)
        m_EditOverlay(*overlay);
    m_Overlays.push_back(std::move(overlay));
    m_nSel = static_cast<int>(m_Overlays.size()) - 1;
    RebuildOverlays();
}

void CMediaContentDlg::EditOverlay()
{
    // A double click can arrive with nothing selected, and -1 would index outside the vector.
    if (m_nSel < 0 || m_nSel >= static_cast<int>(m_Overlays.size()))
        return;
    if (m_EditOverlay)
        m_EditOverlay(*m_Overlays[static_cast<size_t>(m_nSel)]);
    RebuildOverlays();
}

void CMediaContentDlg::DeleteOverlay()
{
    if (m_nSel < 0 || m_nSel >= static_cast<int>(m_Overlays.size()))
        return;
    m_Overlays.erase(m_Overlays.begin() + m_nSel);
    // As in the play list, the row above is selected next, and deleting row 0 leaves -1 even if
    // overlays remain.
    --m_nSel;
    RebuildOverlays();
}

bool CMediaContentDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}
