/*
 * Lets the user choose which key frames play in the browser, as a range, as a range across scenes
 * or as counts around the current frame, and shows a single key frame in a popup window. Each
 * command opens a dialog, which stores its answer in the document's CPlayPortion; on OK the
 * command marks the key frames outside the range and posts the play. The portions lie in a static
 * map keyed by the document's address, so the next dialog can open with the last choice. Frame
 * groups take no row in the lists, so a row is not a key frame index: the two are converted
 * through the vector from CountedKeyFrames.
 */
#include "app/dialogs/PlayIntervalDlg.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/MainFrame.h"
#include "app/bars/ToolBars.h"
#include "document/ZevDoc.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "publish/DocumentCommands.h"
#include "publish/SwfPublishing.h"
#include "timeline/FrameThumbnail.h"
#include "playportion.h"
#include "ui/Dc.h"

using namespace platform;

namespace {

constexpr UINT kAbsoluteFrames = 33185;
constexpr UINT kRelativeFrames = 33274;
// The absolute portion's play, posted so that it runs after the dialog.
constexpr UINT kPlayWithoutPreloader = kCmdPlayWithoutPreloader;
constexpr UINT kViewPicture = 132;  // the zoom picture: a magnifier
constexpr const char* kViewClass = "PellwickFrameView";

// Dialog units of the dialogs' font, in pixels.
RECT TemplateRect(int x, int y, int cx, int cy) {
    // Used when the font can't be made or measured. A dialog unit is a quarter of the base width
    // and an eighth of the base height, so with 6 by 13 a width of 150 units is 150 * 6 / 4 = 225
    // pixels.
    SIZE base{6, 13};
    // A negative height asks for the height of the characters: 8 points at 96 dpi are 8 * 96 / 72,
    // rounded to 11 pixels.
    if (HFONT font = CreateFont(-MulDiv(8, GetScreenDpi(), 72), 400, false, false, "MS Shell Dlg")) {
        const SIZE measured = GetDialogBaseUnits(font);
        if (measured.cx > 0 && measured.cy > 0)
            base = measured;
        DeleteFont(font);
    }
    return MapDialogRect(base, x, y, cx, cy);
}

// This and the next three helpers accept a null handle, so a list that the template doesn't hold
// is passed over.
void ResetList(HWND list) {
    if (list)
        platform::SendMessage(list, CB_RESETCONTENT, 0, 0);
}

void AddItem(HWND list, const std::string& text) {
    if (list)
        platform::SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Select(HWND list, int index) {
    if (list)
        platform::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// -1 stands both for no list and for a list without a selection.
int Selection(HWND list) { return list ? static_cast<int>(platform::SendMessage(list, CB_GETCURSEL, 0, 0)) : -1; }

// Counts 0 without a current movie, so that the range tests and the lists come out empty and
// CurrentMovie isn't asked for.
int KeyFrameCount(const CZevDoc& doc) {
    return doc.GetCurrentMovieHolder() ? doc.CurrentMovie().GetKeyFrameCount() : 0;
}

// The label of key frame `index` numbered `number` in its list.
std::string Label(const CZevDoc& doc, int index, int number) {
    std::string label;
    if (CVKeyFrame* frame = doc.CurrentMovie().GetKeyFrame(index))
        frame->GetNumberLabel(label, number, true);
    return label;
}

// The start has to lie before the end, and the end within the movie: with 10 key frames the
// highest end is 9. A portion that PlayPortionOf has reset to -1 fails the first test.
bool RangeFits(int start, int end, int count) { return 0 <= start && start < end && end <= count - 1; }

// A list's row of key frame `index` (-1 when it has none), and the key frame
// of a row (-1 for none): a frame group takes no row.
int RowOf(const std::vector<int>& rows, int index) {
    // With a group at key frame 2 the rows hold 0, 1, 3: key frame 3 is in row 2, and key frame 2
    // has no row and gives -1.
    const auto at = std::find(rows.begin(), rows.end(), index);
    return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

// The range test also takes the -1 of a list without a selection, so callers may pass that
// straight in.
int KeyFrameOf(const std::vector<int>& rows, int row) {
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : -1;
}

}  // namespace

namespace {

std::map<const CZevDoc*, CPlayPortion>& Portions() {
    // Made at the first call. A std::map leaves references to its other entries valid when entries
    // are added or erased, so a dialog can hold on to its portion while it is open.
    static std::map<const CZevDoc*, CPlayPortion> portions;
    return portions;
}

}  // namespace

CPlayPortion& PlayPortionOf(const CZevDoc& doc) {
    // Makes the entry when the document has none yet.
    CPlayPortion& portion = Portions()[&doc];
    // Key frame indices chosen under another number of scenes may no longer fit, so the range is
    // dropped; the counts of the relative dialog stay. The scene count is not updated here: OnOK
    // stores it along with a new range, and without that the next call would drop the range again.
    if (portion.m_SceneCount != doc.GetSceneCount())
        portion.m_PlayPortionStart = portion.m_PlayPortionEnd = -1;
    return portion;
}

// The key is an address, so an entry left behind could pass to a later document created at the
// same place. A reference from PlayPortionOf is invalid after this.
void ForgetPlayPortion(const CZevDoc& doc) { Portions().erase(&doc); }

// Gives the indices, in rising order, of the key frames from `first` up to but not including `end`
// that are not groups. Both bounds are cut to the movie: 0 to 5 with a group at 2 gives 0, 1, 3,
// 4.
std::vector<int> CountedKeyFrames(const CZevDoc& doc, int first, int end) {
    std::vector<int> frames;
    if (!doc.GetCurrentMovieHolder())
        return frames;
    const CZevMovie& movie = doc.CurrentMovie();
    end = std::min(end, movie.GetKeyFrameCount());
    for (int i = std::max(0, first); i < end; ++i)
        if (CVKeyFrame* frame = movie.GetKeyFrame(i); frame && !frame->IsGroup())
            frames.push_back(i);
    return frames;
}

// ---- viewing one key frame

void ViewKeyFrameOfDocument(int keyFrame, const std::string& caption, const RECT& at)
{
    // Nothing is shown when the document host is not a CZevDoc.
    if (auto* doc = dynamic_cast<CZevDoc*>(&GetDocumentHost()))
        CViewFrame(*doc, keyFrame, caption, at).DoModal(nullptr);
}

CViewFrame::CViewFrame(CZevDoc& doc, int keyFrame, std::string caption, RECT at)
    : m_Doc(doc), m_KeyFrame(keyFrame), m_Caption(std::move(caption)), m_At(at) {}

std::unique_ptr<CDibSurface> CViewFrame::DrawKeyFrame(CZevDoc& doc, int keyFrame, int width, int height) {
    // The stage's size is divided by below, so a size of zero has to end here. The caller then
    // paints no picture.
    if (!doc.GetCurrentMovieHolder() || doc.m_MovieWidth <= 0 || doc.m_MovieHeight <= 0 || width < 1 || height < 1)
        return nullptr;
    // The smaller scale lets the whole stage fit: 800 by 400 in an area of 200 by 200 has the
    // scales 0.25 and 0.5, and becomes 200 by 100. A very narrow stage still gets at least one
    // pixel each way.
    const double scale = std::min(static_cast<double>(width) / doc.m_MovieWidth, static_cast<double>(height) / doc.m_MovieHeight);
    const int w = std::max(1, static_cast<int>(doc.m_MovieWidth * scale));
    const int h = std::max(1, static_cast<int>(doc.m_MovieHeight * scale));
    CHeadlessStageView view(w, h);
    if (!DrawKeyFrameStagePreview(view, doc, keyFrame))
        return nullptr;
    auto picture = std::make_unique<CDibSurface>();
    picture->Create(w, h);
    // The view ends with this function, so its pixels are copied into a surface that the caller
    // owns.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture->SetPixelRGB(x, y, view.GetDibSurface().GetPixel(x, y));
    return picture;
}

std::intptr_t CViewFrame::DoModal(ui::CWnd* owner) {
    if (!IsWindowClassRegistered(kViewClass))
        RegisterWindowClass(kViewClass, platform::DefWindowProc);
    // The template's client, 153 x 63 dialog units, its picture 150 x 60 at (2, 2).
    const RECT client = TemplateRect(0, 0, 153, 63);
    m_Area = TemplateRect(2, 2, 150, 60);
    m_Picture = DrawKeyFrame(m_Doc, m_KeyFrame, m_Area.Width(), m_Area.Height());
    // A provisional place: how much the caption and borders take is known once the window exists,
    // and the window is then moved and sized below.
    const RECT r{m_At.right, m_At.top, m_At.right + client.Width() + 8, m_At.top + client.Height() + 30};
    HWND top = owner ? GetTopLevel(owner->m_hWnd) : nullptr;
    if (!CreateEx(0, kViewClass, m_Caption, WS_POPUP | WS_CAPTION | WS_SYSMENU, r,
                  top ? CWnd::FromHandle(top) : nullptr, 0))
        return -1;
    // Beside the caller's button, the picture ending just above its top,
    // so the list the frame was chosen from stays in sight.
    RECT window{}, inner{};
    GetWindowRect(&window);
    GetClientRect(&inner);
    // The window's size less its client's is what the caption and borders take; added to the
    // wanted client size, it leaves the picture its full room.
    SetWindowPos(nullptr, m_At.right, m_At.top - client.Height() - 5, client.Width() + window.Width() - inner.Width(),
                 client.Height() + window.Height() - inner.Height(), platform::SWP_NOZORDER | platform::SWP_NOACTIVATE);
    ShowWindow(platform::SW_SHOW);
    // It takes the keys, so that Escape closes it as a click does.
    const HWND self = m_hWnd;
    // Read before this window takes the activation, so that it can be given back after the loop.
    const HWND previousActive = platform::GetActiveWindow();
    platform::SetActiveWindow(self);
    platform::SetFocus(self);
    const int result = RunModalLoop(self);
    // Asked through the copied handle, as the window may already have gone while the loop ran.
    if (IsWindow(self))
        DestroyWindow();
    if (previousActive && previousActive != self && platform::IsWindow(previousActive))
        platform::SetActiveWindow(previousActive);
    return result;
}

bool CViewFrame::OnPaint(ui::CDC* dc) {
    RECT r;
    GetClientRect(&r);
    dc->FillRect(r, ui::GetSysColor(ui::COLOR_BTNFACE));
    // The movie's background around the frame fitted in the picture.
    dc->FillRect(m_Area, m_Doc.GetBackgroundColor());
    // The picture keeps the stage's proportions and can be smaller than the area, so half the
    // spare room goes on each side: 39 pixels for 147 in 225. Without a picture the plain
    // background stays.
    if (m_Picture)
        dc->DrawSurface(*m_Picture, m_Area.left + (m_Area.Width() - m_Picture->GetWidth()) / 2,
                        m_Area.top + (m_Area.Height() - m_Picture->GetHeight()) / 2);
    return true;
}

LRESULT CViewFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Escape and Return reach a modal window as its Cancel and OK.
    const bool okOrCancel =
        message == WM_COMMAND && (LOWORD(wParam) == ui::IDOK || LOWORD(wParam) == ui::IDCANCEL);
    if (message == WM_CLOSE || (message == WM_KEYDOWN && (wParam == VK_ESCAPE || wParam == VK_RETURN)) ||
        message == WM_LBUTTONDOWN || okOrCancel) {
        // Ends the loop in DoModal, which then destroys the window and returns IDOK, by whichever
        // of these ways it was closed. The base class doesn't get the message, as the default
        // answer to WM_CLOSE would destroy the window itself.
        platform::EndDialog(m_hWnd, ui::IDOK);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---- absolute key frames

CPlayIntervalDlg::CPlayIntervalDlg(CZevDoc& doc, ui::CWnd* parent) : CPlayIntervalDlg(IDD_PLAY_INTERVAL, doc, parent) {}

// m_Portion is the document's own entry in the map, so what OnOK writes is what the command reads
// through PlayPortionOf afterwards. The entry must not be forgotten while the dialog is open.
CPlayIntervalDlg::CPlayIntervalDlg(UINT templateId, CZevDoc& doc, ui::CWnd* parent)
    : CDialog(templateId, parent), m_Doc(doc), m_Portion(PlayPortionOf(doc)) {}

// The dialog owns the picture that both view buttons draw from.
CPlayIntervalDlg::~CPlayIntervalDlg() { ui::DeleteBitmap(m_ViewPicture); }

void CPlayIntervalDlg::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_PLAY_END, m_EndSel);
    ui::DDX_CBIndex(dx, IDC_PLAY_START, m_StartSel);
}

void CPlayIntervalDlg::SetUpViewButtons() {
    if (!m_ViewPicture)
        m_ViewPicture = MakeBarPicture(kViewPicture, 16);
    const std::pair<ui::CBitmapBtn*, UINT> buttons[] = {{&m_ViewStart, IDC_VIEW_START}, {&m_ViewEnd, IDC_VIEW_END}};
    // A button is attached once, and just where the template has it.
    for (auto [button, id] : buttons)
        if (!button->m_hWnd && platform::GetDlgItem(m_hWnd, static_cast<int>(id))) {
            button->SubclassDlgItem(static_cast<int>(id), this);
            button->SetBitmapCell(m_ViewPicture, 0, 16, 0);
        }
    if (m_Tips.Create(this)) {
        if (m_ViewStart.m_hWnd)
            m_Tips.AddTool(&m_ViewStart, LoadString(IDS_VIEW_START_FRAME));
        if (m_ViewEnd.m_hWnd)
            m_Tips.AddTool(&m_ViewEnd, LoadString(IDS_VIEW_END_FRAME));
        m_Tips.Activate(true);
    }
}

bool CPlayIntervalDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpViewButtons();
    HWND start = platform::GetDlgItem(m_hWnd, IDC_PLAY_START), end = platform::GetDlgItem(m_hWnd, IDC_PLAY_END);
    ResetList(start);
    ResetList(end);
    const std::vector<int> rows = CountedKeyFrames(m_Doc, 0, KeyFrameCount(m_Doc));
    // The numbers count the rows, not the key frame indices: key frames 0, 1 and 3 around a group
    // are numbered 1, 2 and 3. Both lists get the same rows.
    int number = 1;
    for (int i : rows) {
        const std::string label = Label(m_Doc, i, number++);
        AddItem(start, label);
        AddItem(end, label);
    }
    const int startRow = RowOf(rows, m_Portion.m_PlayPortionStart), endRow = RowOf(rows, m_Portion.m_PlayPortionEnd);
    // The last choice comes back if it still fits and both its ends still have a row; a key frame
    // that is now a group has none. Otherwise the lists open on the whole movie.
    if (RangeFits(m_Portion.m_PlayPortionStart, m_Portion.m_PlayPortionEnd, KeyFrameCount(m_Doc)) && startRow >= 0 &&
        endRow >= 0) {
        Select(start, startRow);
        Select(end, endRow);
    } else {
        Select(start, 0);
        Select(end, static_cast<int>(rows.size()) - 1);
    }
    return true;
}

bool CPlayIntervalDlg::PreTranslateMessage(MSG* msg) {
    m_Tips.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CPlayIntervalDlg::OnOK() {
    UpdateData(true);
    // Equal rows pass: the portion is then a single key frame. Rows can be compared in place of
    // key frames because both lists run over the whole movie in rising order.
    if (m_EndSel < m_StartSel) {
        AfxMessageBox(IDS_START_AFTER_END);
        return;
    }
    // The rows are built again by the call that filled the lists, so a row number means the same
    // key frame as long as the document hasn't changed meanwhile.
    const std::vector<int> rows = CountedKeyFrames(m_Doc, 0, KeyFrameCount(m_Doc));
    const int first = KeyFrameOf(rows, m_StartSel), last = KeyFrameOf(rows, m_EndSel);
    if (first < 0 || last < 0)
        return;
    m_Portion.m_PlayPortionStart = first;
    m_Portion.m_PlayPortionEnd = last;
    // Stored together with the range, since PlayPortionOf drops a range whose scene count differs
    // from the document's.
    m_Portion.m_SceneCount = m_Doc.GetSceneCount();
    EndDialog(ui::IDOK);
}

// A negative scene stands for the whole movie. Otherwise the rows start over with the scene: where
// it begins at key frame 4 and holds no groups, row 0 is key frame 4.
std::vector<int> CPlayIntervalDlg::RowsOf(int scene) const {
    if (scene < 0)
        return CountedKeyFrames(m_Doc, 0, KeyFrameCount(m_Doc));
    return CountedKeyFrames(m_Doc, m_Doc.GetSceneStartFrame(scene), m_Doc.GetSceneEndFrame(scene));
}

void CPlayIntervalDlg::ViewFrame(UINT button, UINT list, int scene) {
    const HWND combo = platform::GetDlgItem(m_hWnd, static_cast<int>(list));
    const int selection = Selection(combo);
    // `scene` has to be the one the list was filled from, or the row would lead to another key
    // frame.
    const int index = KeyFrameOf(RowsOf(scene), selection);
    if (selection == -1 || index < 0 || index >= KeyFrameCount(m_Doc))
        return;
    const std::vector<std::string> items = GetListItems(combo);
    RECT at;
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, static_cast<int>(button)), &at);
    // The caption is the selected row's own text, and the button's place on the screen tells the
    // view where to open.
    CViewFrame view(m_Doc, index, items[static_cast<std::size_t>(selection)], at);
    view.DoModal(this);
}

bool CPlayIntervalDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
    if (id == IDC_VIEW_START || id == IDC_VIEW_END) {
        // The lists of this dialog hold the whole movie, hence the scene -1.
        ViewFrame(id, id == IDC_VIEW_START ? IDC_PLAY_START : IDC_PLAY_END, -1);
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// ---- scenes and their key frames

CPlayIntervalScenes::CPlayIntervalScenes(CZevDoc& doc, ui::CWnd* parent)
    : CPlayIntervalDlg(IDD_PLAY_INTERVAL_SCENES, doc, parent) {}

void CPlayIntervalScenes::DoDataExchange(ui::CDataExchange* dx) {
    CPlayIntervalDlg::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_PLAY_END_SCENE, m_EndSceneSel);
    ui::DDX_CBIndex(dx, IDC_PLAY_START_SCENE, m_StartSceneSel);
}

// The numbering starts at 1 in each scene. Emptying the list also loses its selection, so the
// callers select a row afterwards.
void CPlayIntervalScenes::FillFrames(UINT list, int scene) {
    HWND combo = platform::GetDlgItem(m_hWnd, static_cast<int>(list));
    ResetList(combo);
    int number = 1;
    for (int i : RowsOf(scene))
        AddItem(combo, Label(m_Doc, i, number++));
}

bool CPlayIntervalScenes::OnInitDialog() {
    // The base of the base class is called on purpose: CPlayIntervalDlg's own version would fill
    // both lists with the whole movie.
    CDialog::OnInitDialog();
    SetUpViewButtons();
    for (UINT id : {IDC_PLAY_START, IDC_PLAY_END, IDC_PLAY_START_SCENE, IDC_PLAY_END_SCENE})
        ResetList(platform::GetDlgItem(m_hWnd, static_cast<int>(id)));
    for (int i = 0; i < m_Doc.GetSceneCount(); ++i) {
        std::string name;
        m_Doc.GetScene(i)->GetName(name);
        AddItem(platform::GetDlgItem(m_hWnd, IDC_PLAY_START_SCENE), name);
        AddItem(platform::GetDlgItem(m_hWnd, IDC_PLAY_END_SCENE), name);
    }
    const int start = m_Portion.m_PlayPortionStart, end = m_Portion.m_PlayPortionEnd;
    // An end offset of -1 means the last row, whose number is known once the end list is filled.
    int startScene = 0, endScene = 0, startOffset = 0, endOffset = -1;
    if (RangeFits(start, end, KeyFrameCount(m_Doc))) {
        // With scenes of 4 and 6 key frames, without groups, a portion from 2 to 7 opens on row 2
        // of scene 0 and row 3 of scene 1. A key frame for which no scene is found falls back to
        // scene 0.
        startScene = std::max(0, m_Doc.FindSceneOfFrame(start));
        endScene = std::max(0, m_Doc.FindSceneOfFrame(end));
        startOffset = std::max(0, RowOf(RowsOf(startScene), start));
        endOffset = RowOf(RowsOf(endScene), end);
    }
    FillFrames(IDC_PLAY_START, startScene);
    FillFrames(IDC_PLAY_END, endScene);
    HWND endList = platform::GetDlgItem(m_hWnd, IDC_PLAY_END);
    // Reached without a fitting portion, and also when the stored end has no row in its scene.
    if (endOffset < 0)
        endOffset = static_cast<int>(GetListItems(endList).size()) - 1;
    Select(platform::GetDlgItem(m_hWnd, IDC_PLAY_START), startOffset);
    Select(endList, endOffset);
    // Selecting by message sends no CBN_SELCHANGE, so OnCommand doesn't refill the lists and the
    // rows selected above stay.
    Select(platform::GetDlgItem(m_hWnd, IDC_PLAY_START_SCENE), startScene);
    Select(platform::GetDlgItem(m_hWnd, IDC_PLAY_END_SCENE), endScene);
    return true;
}

bool CPlayIntervalScenes::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
    const UINT code = HIWORD(static_cast<std::uintptr_t>(wParam));
    if ((id == IDC_PLAY_START_SCENE || id == IDC_PLAY_END_SCENE) && code == CBN_SELCHANGE) {
        // Brings the scene just chosen into m_StartSceneSel or m_EndSceneSel, which the refill
        // below reads.
        UpdateData(true);
        const bool startSide = id == IDC_PLAY_START_SCENE;
        const UINT list = startSide ? IDC_PLAY_START : IDC_PLAY_END;
        FillFrames(list, startSide ? m_StartSceneSel : m_EndSceneSel);
        HWND combo = platform::GetDlgItem(m_hWnd, static_cast<int>(list));
        // The start goes to the new scene's first key frame and the end to its last, so the scene
        // is taken in whole until the user narrows it.
        Select(combo, startSide ? 0 : static_cast<int>(GetListItems(combo).size()) - 1);
        return true;
    }
    if (id == IDC_VIEW_START || id == IDC_VIEW_END) {
        // A scene's row is its index, as the scenes were added in order. No selection is raised to
        // 0, because -1 would make RowsOf take the whole movie.
        const int scene = Selection(platform::GetDlgItem(m_hWnd, id == IDC_VIEW_START ? IDC_PLAY_START_SCENE : IDC_PLAY_END_SCENE));
        ViewFrame(id, id == IDC_VIEW_START ? IDC_PLAY_START : IDC_PLAY_END, std::max(0, scene));
        return true;
    }
    return CPlayIntervalDlg::OnCommand(wParam, lParam);
}

void CPlayIntervalScenes::OnOK() {
    UpdateData(true);
    // The scenes are tested as well, since RowsOf takes a negative scene for the whole movie and
    // would lead to a wrong key frame.
    if (m_StartSel == -1 || m_EndSel == -1 || m_StartSceneSel < 0 || m_EndSceneSel < 0)
        return;
    const int start = KeyFrameOf(RowsOf(m_StartSceneSel), m_StartSel);
    const int end = KeyFrameOf(RowsOf(m_EndSceneSel), m_EndSel);
    const int count = KeyFrameCount(m_Doc);
    if (start < 0 || end < 0 || start >= count || end >= count)
        return;
    // Key frames are compared here, not rows, because rows start over in each scene: row 3 of one
    // scene to row 0 of the next is a proper range.
    if (end < start) {
        AfxMessageBox(IDS_START_AFTER_END);
        return;
    }
    m_Portion.m_PlayPortionStart = start;
    m_Portion.m_PlayPortionEnd = end;
    m_Portion.m_SceneCount = m_Doc.GetSceneCount();
    EndDialog(ui::IDOK);
}

// ---- relative to the current frame

CPlayIntervalRelativeDlg::CPlayIntervalRelativeDlg(CZevDoc& doc, ui::CWnd* parent)
    : CDialog(IDD_PLAY_INTERVAL_RELATIVE, parent), m_Doc(doc), m_Portion(PlayPortionOf(doc)) {}

void CPlayIntervalRelativeDlg::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_PLAY_END, m_EndSel);
    ui::DDX_CBIndex(dx, IDC_PLAY_START, m_StartSel);
}

bool CPlayIntervalRelativeDlg::OnInitDialog() {
    // A negative count means that none is stored; the dialog then offers 0 key frames before the
    // current one and 2 after it.
    if (m_Portion.m_PlayFramesBefore < 0 || m_Portion.m_PlayFramesAfter < 0) {
        m_StartSel = 0;
        m_EndSel = 2;
    } else {
        m_StartSel = m_Portion.m_PlayFramesBefore;
        m_EndSel = m_Portion.m_PlayFramesAfter;
    }
    HWND start = platform::GetDlgItem(m_hWnd, IDC_PLAY_START), end = platform::GetDlgItem(m_hWnd, IDC_PLAY_END);
    ResetList(start);
    ResetList(end);
    // Each row's number equals its text, so the selection itself is the count: 0 to 10 before the
    // current key frame, 0 to 9 after it.
    for (int k = 0; k <= 10; ++k)
        AddItem(start, std::to_string(k));
    for (int k = 0; k <= 9; ++k)
        AddItem(end, std::to_string(k));
    // Called after the lists are filled, since its data exchange selects the rows from m_StartSel
    // and m_EndSel, and they have to exist by then.
    CDialog::OnInitDialog();
    return true;
}

void CPlayIntervalRelativeDlg::OnOK() {
    UpdateData(true);
    m_Portion.m_PlayFramesBefore = m_StartSel;
    m_Portion.m_PlayFramesAfter = m_EndSel;
    EndDialog(ui::IDOK);
}

// ---- the commands

void MapPlayPortionCommands(CMainFrame& frame) {
    // The chosen key frames alone play in the browser: the others are marked,
    // and the play's export leaves the marked ones out and clears the marks.
    auto play = [&frame](CZevDoc& doc, int first, int last, bool withoutPreloader) {
        CZevMovie& movie = doc.CurrentMovie();
        // Both ends belong to the portion: 2 to 5 of 8 key frames marks 0, 1, 6 and 7. The mark is
        // written for every key frame, set or cleared, so none from an earlier choice remains.
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
            if (CVKeyFrame* keyFrame = movie.m_KeyFrames.GetAt(i))
                keyFrame->m_ExcludedFromPlay = i < first || i > last ? 1 : 0;
        // Comes before the post, so that it holds by the time the command runs.
        publish::PlayNextAsSwf(doc);
        frame.PostCommand(static_cast<int>(withoutPreloader ? kPlayWithoutPreloader : publish::kCmdPlayInBrowser));
    };
    // A portion of the movie plays without the preloader, which would wait
    // for frames the portion leaves out; the setting is the document's again
    // once the play has run.
    frame.OnCommandId(kPlayWithoutPreloader, [&frame] {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc)
            return;
        const int preloader = doc->m_HasPreloader;
        doc->m_HasPreloader = 0;
        frame.RunCommand(static_cast<int>(publish::kCmdPlayInBrowser));
        // Running the command dispatches other code, so the frame may hold another document by
        // now; the setting is written back just if it is still the same one.
        if (frame.GetZevDoc() == doc)
            doc->m_HasPreloader = preloader;
    });
    frame.OnCommandId(kAbsoluteFrames, [&frame, play] {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || frame.IsPlayerRunning())
            return;
        frame.EndCurrentOperation(true, true);
        doc->AddAuditAction("Play Interval");
        std::unique_ptr<CPlayIntervalDlg> dialog;
        // With a single scene the scene lists would offer no choice, so the plain dialog does.
        if (doc->UsesSceneFrames() && doc->GetSceneCount() > 1)
            dialog = std::make_unique<CPlayIntervalScenes>(*doc, &frame);
        else
            dialog = std::make_unique<CPlayIntervalDlg>(*doc, &frame);
        // The range survives this fresh look into the map because OnOK has stored the current
        // scene count with it.
        if (dialog->DoModal() == ui::IDOK)
            play(*doc, PlayPortionOf(*doc).m_PlayPortionStart, PlayPortionOf(*doc).m_PlayPortionEnd, true);
    });
    frame.OnCommandId(kRelativeFrames, [&frame, play] {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || frame.IsPlayerRunning())
            return;
        frame.EndCurrentOperation(true, true);
        doc->AddAuditAction("Play Interval -- Relative");
        CPlayIntervalRelativeDlg dialog(*doc, &frame);
        if (dialog.DoModal() != ui::IDOK)
            return;
        const int current = frame.State().m_CurrentFrame;
        const int last = std::max(0, doc->CurrentMovie().GetKeyFrameCount() - 1);
        // The counts are cut to the movie: at key frame 1 of 10, with 3 before and 2 after, key
        // frames 0 to 3 play. The document's preloader setting applies to this play.
        play(*doc, std::max(0, current - dialog.m_StartSel), std::min(last, current + dialog.m_EndSel), false);
    });
    auto playable = [&frame](ui::CCmdUI* ui) {
        const CZevDoc* doc = frame.GetZevDoc();
        // The order matters: the document is tested before it is used, and the movie holder before
        // CurrentMovie is asked for.
        ui->Enable(doc && !frame.IsPlayerRunning() && frame.IsCurrentMovieTopLevel() && doc->GetCurrentMovieHolder() &&
                   doc->CurrentMovie().GetKeyFrameCount() > 0);
    };
    frame.OnUpdateId(kAbsoluteFrames, playable);
    frame.OnUpdateId(kRelativeFrames, playable);
}
