/*
 * Lets the user pick an easing from a list, see its curve and watch a preview of the movie. A pick
 * travels as a command: the list posts it, OnCommand passes it to SelectEasing, and that puts it
 * on the record, redraws the curve and posts the preview command. DrawCurve and BuildPreview read
 * the easing from the record, so RememberEasings must run before the first pick and RestoreEasings
 * before the dialog ends. m_Busy bars a second preview, and closing, while one is made.
 * CGlobalEasing applies an easing over the selection scope.
 */
#include "app/dialogs/EaseInOutDlg.h"

#include <filesystem>
#include <fstream>

#include "document/ZevDoc.h"
#include "easing.h"
#include "editing/commands/FrameRecords.h"
#include "editing/dialogs/ColorDlgs.h"
#include "model/easing/EasingEqn.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "publish/EmbedCode.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "resource.h"
#include "ui/UiHost.h"
#include "ui/ButtonGlyphs.h"

namespace {

constexpr std::uintptr_t kReplayTimerId = 1228;
constexpr unsigned kReplayDelayMs = 500;
constexpr unsigned kSystemModal = 0x1000;

// The curve drawing's view of the button: its surface, measured and written
// on with the button's font, copied to the request's context at the end.
class CButtonCurveView : public CEasingCurveView {
public:
    CButtonCurveView(CDisplayEasingBtn& button, ui::CDC& target) : m_Button(button), m_Target(target) {}
    CDibSurface& GetSurface() override { return m_Button.GetSurface(); }
    void GetItemRect(int& left, int& top, int& right, int& bottom) const override
    {
        top = m_Button.m_ItemRect[0];
        left = m_Button.m_ItemRect[1];
        bottom = m_Button.m_ItemRect[2];
        right = m_Button.m_ItemRect[3];
    }
    Extent GetTextExtent(const std::string& text) override
    {
        ui::CDC dc(&m_Button.GetSurface());
        // The same font as in DrawText, or the measured size would not fit the text drawn.
        dc.SelectFont(m_Button.m_Font.GetSafeHandle());
        const platform::SIZE size = dc.GetTextExtent(text);
        return {size.cx, size.cy};
    }
    void DrawText(int x, int y, const std::string& text, unsigned color) override
    {
        ui::CDC dc(&m_Button.GetSurface());
        dc.SelectFont(m_Button.m_Font.GetSafeHandle());
        dc.SetBkMode(ui::TRANSPARENT);
        dc.SetTextColor(color);
        dc.TextOut(x, y, text);
    }
    void Present() override { m_Target.DrawSurface(m_Button.GetSurface(), 0, 0); }

private:
    CDisplayEasingBtn& m_Button;
    ui::CDC& m_Target;
};

// The order of the list: the families with the power curves first; the
// exponential, overshooting and elastic ones are not offered where the
// movie plays as HTML5.
std::vector<int> ListedEasings(bool html5Style)
{
    // The list index is not the easing id: in the full list id 25 stands at index 22, and for
    // HTML5, where 22 of the 31 are offered, id 19 stands at index 16. The command stored with
    // each item leads back to the id.
    std::vector<int> ids;
    auto add = [&](int first, int last) {
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    };
    add(0, 15);
    if (!html5Style)
        add(16, 18);
    add(19, 21);
    if (!html5Style) {
        add(25, 27);
        add(22, 24);
    }
    add(28, 30);
    return ids;
}

// The blank page shown while a preview is made (and in its place where
// none is made).
bool WriteBlankPage(const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << publish::BlankTestPage(publish::MarkOfWebSetting());
    return static_cast<bool>(out);
}

}  // namespace

void CDisplayEasingBtn::DrawPreview(ui::CDC& dc, const platform::RECT& rect)
{
    // Stored first, because the view that DrawCurve builds reads its rectangle from here.
    m_ItemRect[0] = rect.top;
    m_ItemRect[1] = rect.left;
    m_ItemRect[2] = rect.bottom;
    m_ItemRect[3] = rect.right;
    if (m_bCreatingDrawing) {
        // 7 points at the screen's resolution, in the message face.
        const int height = -((7 * platform::GetScreenDpi() + 36) / 72);
        // A negative height asks for the size of the characters, and the 36 rounds to the nearest
        // pixel: at 120 dpi, (840 + 36) / 72 gives 12. If the font cannot be made, drawing goes on
        // after the message.
        if (!m_Font.CreateFont(height, 500, false, false, ui::UiHost().MessageFace()))
            platform::AfxMessageBox("Could Not create spreadparm font", platform::MB_OK);
        ui::CDC(&GetSurface()).FillSolidRect(0, 0, GetSurface().GetWidth(), GetSurface().GetHeight(), Background());
        dc.DrawSurface(GetSurface(), 0, 0);
    }
    if (m_Owner)
        m_Owner->DrawCurve(*this, dc);
}

CEaseInOutDlg::CEaseInOutDlg(ShapeByFrame& record, CEditingHost* host, CZevDoc* doc, bool html5Style, int previewAll,
                             ui::CWnd* parent)
    : CResizingDialog(IDD_EASE_IN_OUT, parent),
      m_HelpTopic(IDS_EASE_HELP),
      m_Record(&record),
      m_MainFrame(host),
      m_Document(doc),
      m_PreviewAll(previewAll),
      m_Html5Style(html5Style)
{
    for (const int id : {IDC_EASE_DEFAULT, static_cast<int>(platform::IDOK), static_cast<int>(platform::IDCANCEL),
                         IDC_EASE_EXAMPLES, IDC_EASE_HELP, IDC_EASE_REPLAY, IDC_EASE_PREVIEW_ALL})
        SetControlInfo(static_cast<platform::UINT>(id), RSZ_MOVE_X);
    SetControlInfo(IDC_EASE_LIST, RSZ_SIZE_Y);
    SetControlInfo(IDC_EASE_BROWSER, RSZ_SIZE_X | RSZ_SIZE_Y);
    SetControlInfo(IDC_EASE_NOTE, RSZ_MOVE_Y);
    OnNotifyCode(IDC_EASE_LIST, platform::LBN_SELCHANGE, [this] { ListSelectionChanged(); });
}

bool CEaseInOutDlg::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    m_Curve.SubclassDlgItem(IDC_EASE_CURVE, this);
    m_Curve.m_Owner = this;
    m_List.SubclassDlgItem(IDC_EASE_LIST, this);
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_EASE_HELP), ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_EASE_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.AddTool(GetDlgItem(IDC_EASE_PREVIEW_ALL), platform::LoadString(IDS_EASE_PREVIEW_ALL_TIP));
        m_ToolTip.Activate(true);
    }
    // Has to come before anything can put another easing on the records, since closing gives back
    // what is noted here.
    RememberEasings();
    m_EasingId = m_Record->GetEasing();

    const platform::HWND list = m_List.m_hWnd;
    for (const int id : ListedEasings(m_Html5Style)) {
        // One number serves as the name's resource id, the item's data and the command that picks
        // the easing: for id 5 it is 3663.
        const platform::UINT command = kFirstEasingCommand + static_cast<platform::UINT>(id);
        const std::string name = platform::LoadString(command);
        const auto index =
            platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(index),
                              static_cast<platform::LPARAM>(command));
        // An easing the list does not offer, such as 17 for HTML5, leaves m_ListSelection at -1;
        // then no item is selected and no curve is drawn until the user picks one.
        if (id == m_EasingId)
            m_ListSelection = static_cast<int>(index);
    }
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_ListSelection), 0);
    m_PreviousListSelection = m_ListSelection;
    m_List.Invalidate(true);
    RefreshCurve();
    // Posted so that the dialog finishes opening before the export starts.
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, kPreviewCommand, 0);

    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_EASE_PREVIEW_ALL), platform::BM_SETCHECK,
                          static_cast<platform::WPARAM>(m_PreviewAll ? platform::BST_CHECKED : platform::BST_UNCHECKED),
                          0);
    if (m_Html5Style)
        for (const int id : {IDC_EASE_PREVIEW_ALL, IDC_EASE_REPLAY}) {
            const platform::HWND control = platform::GetDlgItem(m_hWnd, id);
            platform::EnableWindow(control, false);
            platform::ShowWindow(control, platform::SW_HIDE);
        }
    m_SizeMessagesAtOpen = m_SizeMessages;
    return true;
}

void CEaseInOutDlg::RememberEasings()
{
    m_Remembered.clear();
    const CShapeParent* definition = m_Record->GetShape();
    if (m_Document && definition) {
        const CZevMovie& movie = m_Document->CurrentMovie();
        // Takes at most one record per key frame, the one FindShapeByDefinition returns, and skips
        // frames without the object.
        for (int i = 0; i < movie.m_KeyFrames.GetSize(); ++i)
            if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i))
                if (ShapeByFrame* record = frame->FindShapeByDefinition(definition))
                    m_Remembered.emplace_back(record, record->GetEasing());
    }
    // The edited record is added if the search missed it or there is no document, so that its
    // easing can be given back in either case.
    const bool listed = std::any_of(m_Remembered.begin(), m_Remembered.end(),
                                    [this](const auto& entry) { return entry.first == m_Record; });
    if (!listed)
        m_Remembered.emplace_back(m_Record, m_Record->GetEasing());
}

void CEaseInOutDlg::RestoreEasings()
{
    for (const auto& [record, easing] : m_Remembered)
        record->SetEasing(easing);
}

// Only asks for a repaint; the drawing comes later, when the button's DrawPreview calls DrawCurve.
void CEaseInOutDlg::RefreshCurve()
{
    if (m_ListSelection < 0)
        return;
    m_Curve.Invalidate(false);
    UpdateDialogControls(this, false);
}

void CEaseInOutDlg::DrawCurve(CDisplayEasingBtn& button, ui::CDC& dc)
{
    const int count = static_cast<int>(platform::SendMessage(m_List.m_hWnd, platform::LB_GETCOUNT, 0, 0));
    if (m_ListSelection < 0 || m_ListSelection >= count)
        return;
    // Read from the record, not from the list, so the curve shows the easing the preview will use.
    const int id = m_Record->GetEasing();
    const CEasingEqn* equation = nullptr;
    // With a document its own lookup decides; without one the id indexes the standard equations
    // and must lie from 0 to kCount - 1. If no equation is found, nothing is drawn.
    if (m_Document)
        equation = m_Document->FindEasingEqn(id);
    else if (id >= 0 && id < CEasingEqn::kCount)
        equation = StandardEasingEqns()[static_cast<size_t>(id)].get();
    if (!equation)
        return;
    CButtonCurveView view(button, dc);
    equation->DrawCurve(view);
}

void CEaseInOutDlg::ListSelectionChanged()
{
    const platform::HWND list = m_List.m_hWnd;
    const int selection = platform::GetListSelection(list);
    const int count = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT, 0, 0));
    if (selection < 0 || selection >= count)
        return;
    m_PreviousListSelection = m_ListSelection;
    m_ListSelection = selection;
    // The item's data is posted as a command, so the selection handler returns before SelectEasing
    // runs.
    const auto command =
        platform::SendMessage(list, platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(selection), 0);
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, static_cast<platform::WPARAM>(command), 0);
}

// The easing goes on the record before the repaint and the posted preview, since both read it back
// from there.
void CEaseInOutDlg::SelectEasing(int id)
{
    m_Record->SetEasing(id);
    m_EasingId = id;
    RefreshCurve();
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, kPreviewCommand, 0);
    UpdateDialogControls(this, false);
}

void CEaseInOutDlg::BuildPreview()
{
    // A replay still waiting would reload a page that is about to be replaced.
    StopTimer();
    if (m_Busy)
        return;
    // The message box below runs its own message loop, so another preview command can arrive
    // meanwhile; it is dropped.
    m_Busy = 1;
    const int id = m_Record->GetEasing();
    // The record's easing is copied to the object's remembered records, but only to those selected
    // and editable. RestoreEasings undoes this on closing.
    for (const auto& entry : m_Remembered)
        if (entry.first->IsSelectedAndEditable())
            entry.first->SetEasing(id);

    const platform::HWND view = platform::GetDlgItem(m_hWnd, IDC_EASE_BROWSER);
    publish::PlayResult paths;
    if (publish::TakePlayPaths(paths)) {
        if (WriteBlankPage(paths.pagePath)) {
            platform::WebViewNavigate(view, paths.pagePath);
            m_PreviewPage = paths.pagePath;
        } else {
            platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_CREATE_FILE), platform::MB_OK);
        }
        bool shown = true;
        // With m_PreviewAll set, a preview is made only if the shown key frame has a selected,
        // editable record; with no frame the list is empty and none is made. Without the setting
        // or the host this test is passed over.
        if (m_PreviewAll && m_MainFrame) {
            const CVKeyFrame* frame = editing::ShownKeyFrame(*m_MainFrame);
            const std::vector<ShapeByFrame*> records =
                frame ? editing::RecordsOf(*frame) : std::vector<ShapeByFrame*>{};
            shown = std::any_of(records.begin(), records.end(),
                                [](const ShapeByFrame* r) { return r->IsSelectedAndEditable(); });
        }
        if (shown && !m_Html5Style && m_Document) {
            // The movie as it is now, with the pick in place, beside the page.
            const std::filesystem::path folder = std::filesystem::path(paths.pagePath).parent_path();
            const std::string movie = (folder / "~ease.swf").string();
            const std::string page = (folder / "~ease.html").string();
            std::string problem;
            // The page is written only once the movie has been exported, and the view is sent to
            // it only when both succeeded.
            if (publish::ExportSwf(*m_Document, movie, 0, 1).ok &&
                publish::WriteSwfPreviewPage(page, movie, static_cast<int>(m_Document->GetMovieWidth()),
                                             static_cast<int>(m_Document->GetMovieHeight()), &problem)) {
                m_PreviewPage = page;
                platform::WebViewNavigate(view, page);
            }
        }
    }
    // A return between setting the flag and this line would make Close refuse from then on.
    m_Busy = 0;
}

bool CEaseInOutDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    // With 31 easings the commands run from 3658 to 3688, and 3660 picks id 2.
    if (id >= kFirstEasingCommand && id < kFirstEasingCommand + kEasingCount) {
        SelectEasing(static_cast<int>(id - kFirstEasingCommand));
        return true;
    }
    switch (id) {
    case kPreviewCommand:
        BuildPreview();
        return true;
    case IDC_EASE_REPLAY:
        platform::WebViewReload(platform::GetDlgItem(m_hWnd, IDC_EASE_BROWSER));
        return true;
    case IDC_EASE_PREVIEW_ALL:
        m_PreviewAll = !m_PreviewAll;
        platform::PostMessage(m_hWnd, platform::WM_COMMAND, kPreviewCommand, 0);
        return true;
    case IDC_EASE_HELP:
        ui::UiHost().ShowContextHelp(m_HelpTopic);
        return true;
    case IDC_EASE_DEFAULT:
    case IDC_EASE_EXAMPLES:
        return true;
    default:
        break;
    }
    return CResizingDialog::OnCommand(wParam, lParam);
}

bool CEaseInOutDlg::PreTranslateMessage(platform::MSG* msg)
{
    // Relayed before the base class, which may use the message up.
    m_ToolTip.RelayEvent(msg);
    return CResizingDialog::PreTranslateMessage(msg);
}

void CEaseInOutDlg::OnSize(platform::UINT type, int cx, int cy)
{
    CResizingDialog::OnSize(type, cx, cy);
    // The preview replays once the user has stopped resizing.
    if (++m_SizeMessages > m_SizeMessagesAtOpen && m_SizeMessagesAtOpen >= 0) {
        // Each size message restarts the wait, so a steady drag causes one replay, 500 ms after
        // its last message.
        StopTimer();
        m_ReplayTimer = SetTimer(kReplayTimerId, kReplayDelayMs);
        if (!m_ReplayTimer)
            platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | kSystemModal);
    }
}

void CEaseInOutDlg::OnTimer(std::uintptr_t id)
{
    if (id != kReplayTimerId)
        return CResizingDialog::OnTimer(id);
    // A window timer repeats until it is killed, so it is stopped at the first tick.
    StopTimer();
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, IDC_EASE_REPLAY, 0);
}

void CEaseInOutDlg::StopTimer()
{
    if (m_ReplayTimer) {
        KillTimer(m_ReplayTimer);
        m_ReplayTimer = 0;
    }
}

void CEaseInOutDlg::Close(int result)
{
    StopTimer();
    // While a preview is being made the request is dropped, not put off, because the export still
    // works with the changed easings.
    if (m_Busy)
        return;
    // Done after OK too; the pick remains in m_EasingId for the caller.
    RestoreEasings();
    EndDialog(result);
}

void CEaseInOutDlg::OnOK() { Close(platform::IDOK); }

void CEaseInOutDlg::OnCancel() { Close(platform::IDCANCEL); }

bool CGlobalEasing::Execute()
{
    // Copied so that the lambda holds the number and not this object. The result returned is that
    // of ChangeOverScope.
    const int id = m_EasingId;
    return editing::ChangeOverScope(m_Host, "Easing", [id](CVKeyFrame& frame) { frame.ApplyEasing(id); });
}
