/*
 * Lets the user choose an object's motion path from a list and previews it over a key frame. A
 * choice travels from ListSelectionChanged as a posted command to OnCommand and on to ChoosePath,
 * which replaces the path on the shared definition and starts a timer. When the timer fires, the
 * canvas is invalidated and repaints through DrawPathPreview. OnInitDialog clones the existing
 * path into m_Remembered; OnCancel hands the clone back and OnOK drops it.
 */
#include "app/dialogs/MotionPathDlg.h"

#include <algorithm>
#include <cmath>

#include "document/ZevDoc.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "motionpath.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "ui/UiHost.h"
#include "ui/ButtonGlyphs.h"

namespace {

constexpr std::uintptr_t kPathPreviewTimerId = 1228;
constexpr unsigned kPathPreviewDelayMs = 250;
constexpr unsigned kPathTimerBoxStyle = 0x1000;
// The string resource id of a kind is also its command id and is compared with the path's
// m_NameId. The exception is "none", whose path has the id 0, so it needs its own test wherever
// kinds are matched.
constexpr int kPathNoneCommand = IDS_MOTION_PATH_NONE;
constexpr int kPathLinearCommand = IDS_MOTION_PATH_LINEAR;
constexpr platform::COLORREF kPathStageOutline = ui::RGB(204, 204, 153);

// Returns a path for every input: 0 and unknown ids give a CNoMotionPath, so callers need no null
// check.
std::unique_ptr<CMotionPath> NewMotionPathOfKind(int kind)
{
    switch (kind) {
    case IDS_MOTION_PATH_LINEAR: return std::make_unique<CLinearMotionPath>();
    case IDS_MOTION_PATH_QUADRATIC: return std::make_unique<CQuadraticMotionPath>();
    case IDS_MOTION_PATH_CUBIC: return std::make_unique<CCubicMotionPath>();
    default: return std::make_unique<CNoMotionPath>();
    }
}

// The record's bounds in canvas pixels, drawn from `origin` at `scale`.
platform::RECT PathCanvasRect(const ShapeByFrame& record, float scale, IntPoint origin)
{
    float l = 0, t = 0, r = 0, b = 0;
    record.GetBounds(l, t, r, b, CPoint{origin.x, origin.y}, scale);
    return {static_cast<int>(std::lround(l)), static_cast<int>(std::lround(t)), static_cast<int>(std::lround(r)),
            static_cast<int>(std::lround(b))};
}

// A cross of four arms 2 to 6 pixels from the point.
void DrawPathEndCross(ui::CDC& dc, int x, int y)
{
    // LineTo leaves out its end pixel. The left arm therefore covers x-6 to x-2 and the right arm
    // x+2 to x+6, which keeps the cross symmetrical.
    dc.MoveTo(x - 6, y);
    dc.LineTo(x - 1, y);
    dc.MoveTo(x + 2, y);
    dc.LineTo(x + 7, y);
    dc.MoveTo(x, y - 6);
    dc.LineTo(x, y - 1);
    dc.MoveTo(x, y + 2);
    dc.LineTo(x, y + 7);
}

}  // namespace

void CDisplayMotionPathBtn::DrawPreview(ui::CDC& dc, const platform::RECT& rect)
{
    // DrawPathPreview may return without drawing, for example when a record is absent. Clearing
    // the surface first leaves a plain background in that case.
    if (m_bCreatingDrawing) {
        ui::CDC(&GetSurface()).FillSolidRect(0, 0, GetSurface().GetWidth(), GetSurface().GetHeight(), Background());
        dc.DrawSurface(GetSurface(), 0, 0);
    }
    (void)rect;
    if (m_Owner)
        m_Owner->DrawPathPreview(*this, dc);
}

CMotionPathDlg::CMotionPathDlg(CShapeParent& definition, CZevDoc& doc, ui::CWnd* parent)
    : CResizingDialog(IDD_MOTION_PATH, parent), m_Definition(&definition), m_Document(&doc)
{
    for (const int id : {static_cast<int>(platform::IDOK), static_cast<int>(platform::IDCANCEL), IDC_MOTION_PATH_HELP,
                         IDC_MOTION_PATH_VIEW, IDC_MOTION_PATH_DEFAULT, IDC_MOTION_PATH_PREVIEW_BUTTON})
        SetControlInfo(static_cast<platform::UINT>(id), RSZ_MOVE_X);
    SetControlInfo(IDC_MOTION_PATH_LIST, RSZ_SIZE_Y);
    SetControlInfo(IDC_MOTION_PATH_CANVAS, RSZ_SIZE_X | RSZ_SIZE_Y);
    OnNotifyCode(IDC_MOTION_PATH_LIST, platform::LBN_SELCHANGE, [this] { ListSelectionChanged(); });
    OnNotifyCode(IDC_MOTION_PATH_VIEW, platform::CBN_SELCHANGE, [this] {
        // GetCurSel gives -1 when nothing is selected; the clamp turns that into 0, the first
        // frame.
        m_ViewMode = std::max(0, m_View.GetCurSel());
        StartPreviewTimer();
    });
}

CMotionPathDlg::~CMotionPathDlg() = default;

bool CMotionPathDlg::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    m_Canvas.SubclassDlgItem(IDC_MOTION_PATH_CANVAS, this);
    // DrawPreview draws no path until this pointer is set.
    m_Canvas.m_Owner = this;
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_MOTION_PATH_HELP), ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_MOTION_PATH_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    m_View.SubclassDlgItem(IDC_MOTION_PATH_VIEW, this);
    m_View.AddString(platform::LoadString(IDS_MOTION_PATH_FIRST_FRAME));
    m_View.AddString(platform::LoadString(IDS_MOTION_PATH_LAST_FRAME));
    m_View.SetCurSel(m_ViewMode);

    CZevMovie& movie = m_Document->CurrentMovie();
    int count = 0;
    // Both frame indices start at -1, and a record is looked up just for an index that is not
    // negative. A record left null makes DrawPathPreview return early.
    movie.FindShapeFrameRange(m_Definition, count, m_FirstFrame, m_LastFrame, false);
    if (m_FirstFrame >= 0)
        m_FirstRecord = movie.m_KeyFrames.GetAt(m_FirstFrame)->FindShapeByDefinition(m_Definition);
    if (m_LastFrame >= 0)
        m_LastRecord = movie.m_KeyFrames.GetAt(m_LastFrame)->FindShapeByDefinition(m_Definition);

    int kind = 0;
    // The clone must be taken before the definition is changed. With no path to begin with,
    // m_Remembered stays null and Cancel puts null back.
    if (const CMotionPath* path = m_Definition->GetMotionPath()) {
        kind = path->m_NameId;
        m_Remembered = path->Clone();
    } else {
        // Stands in for "no path" while the dialog is open; OnOK turns it back into null.
        m_Definition->SetMotionPath(new CNoMotionPath);
    }

    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_MOTION_PATH_LIST);
    // Two kinds are offered here, though OnCommand accepts four. If the definition's path matches
    // neither row, m_CurrentSelection stays -1, the list shows no selection and the preview draws
    // no path.
    for (const int command : {kPathNoneCommand, kPathLinearCommand}) {
        const std::string name = platform::LoadString(static_cast<platform::UINT>(command));
        const auto index =
            platform::SendMessage(list, platform::LB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
        platform::SendMessage(list, platform::LB_SETITEMDATA, static_cast<platform::WPARAM>(index),
                              static_cast<platform::LPARAM>(command));
        if ((command == kPathNoneCommand && kind == 0) || command == kind)
            m_CurrentSelection = static_cast<int>(index);
    }
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_CurrentSelection), 0);
    m_PreviousSelection = m_CurrentSelection;
    StartPreviewTimer();
    return true;
}

void CMotionPathDlg::ListSelectionChanged()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_MOTION_PATH_LIST);
    const int selection = platform::GetListSelection(list);
    const int count = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT, 0, 0));
    if (selection < 0 || selection >= count)
        return;
    m_PreviousSelection = m_CurrentSelection;
    m_CurrentSelection = selection;
    const auto command =
        platform::SendMessage(list, platform::LB_GETITEMDATA, static_cast<platform::WPARAM>(selection), 0);
    // Posted and not called directly, so the path is replaced after the list box notification has
    // returned.
    platform::PostMessage(m_hWnd, platform::WM_COMMAND, static_cast<platform::WPARAM>(command), 0);
}

void CMotionPathDlg::ChoosePath(int kind)
{
    // The definition receives a released raw pointer and becomes its owner; the dialog keeps no
    // reference to the new path.
    m_Definition->SetMotionPath(NewMotionPathOfKind(kind).release());
    StartPreviewTimer();
    UpdateDialogControls(this, false);
}

bool CMotionPathDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const platform::UINT id = platform::LOWORD(wParam);
    switch (id) {
    case IDS_MOTION_PATH_NONE:
        ChoosePath(0);
        return true;
    case IDS_MOTION_PATH_LINEAR:
    case IDS_MOTION_PATH_QUADRATIC:
    case IDS_MOTION_PATH_CUBIC:
        ChoosePath(static_cast<int>(id));
        return true;
    case IDC_MOTION_PATH_HELP:
        ui::UiHost().ShowContextHelp(IDS_MOTION_PATH_HELP);
        return true;
    case IDC_MOTION_PATH_DEFAULT:
    case IDC_MOTION_PATH_PREVIEW_BUTTON:
        return true;
    default:
        break;
    }
    return CResizingDialog::OnCommand(wParam, lParam);
}

bool CMotionPathDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip has to see mouse messages before they are dispatched, or it cannot tell when the
    // pointer rests on the button.
    m_ToolTip.RelayEvent(msg);
    return CResizingDialog::PreTranslateMessage(msg);
}

void CMotionPathDlg::OnSize(platform::UINT type, int cx, int cy)
{
    CResizingDialog::OnSize(type, cx, cy);
    // The counter is not reset: the first two size messages start no preview, and from the third
    // on each one does.
    if (++m_SizeMessages >= 3)
        StartPreviewTimer();
}

void CMotionPathDlg::StartPreviewTimer()
{
    // Stopping the running timer first merges quick changes. Changes at 0, 100 and 200 ms lead to
    // one drawing, at about 450 ms.
    StopPreviewTimer();
    m_PreviewTimer = SetTimer(kPathPreviewTimerId, kPathPreviewDelayMs);
    if (!m_PreviewTimer)
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | kPathTimerBoxStyle);
}

void CMotionPathDlg::StopPreviewTimer()
{
    if (m_PreviewTimer) {
        KillTimer(m_PreviewTimer);
        m_PreviewTimer = 0;
    }
}

// A timer repeats until it is killed, so the handler stops its own timer to make it fire once.
// Other timer ids belong to the base class.
void CMotionPathDlg::OnTimer(std::uintptr_t id)
{
    if (id != kPathPreviewTimerId)
        return CResizingDialog::OnTimer(id);
    // One drawing per change, a quarter second after the last one.
    StopPreviewTimer();
    m_Canvas.Invalidate(false);
}

void CMotionPathDlg::DrawPathPreview(CDisplayMotionPathBtn& canvas, ui::CDC& dc)
{
    if (m_CurrentSelection < 0 || !m_FirstRecord || !m_LastRecord)
        return;
    CDibSurface& surface = canvas.GetSurface();
    const int width = surface.GetWidth();
    const int height = surface.GetHeight();
    const float stageWidth = static_cast<float>(m_Document->m_MovieWidth);
    const float stageHeight = static_cast<float>(m_Document->m_MovieHeight);
    if (width < 1 || height < 1 || stageWidth <= 0 || stageHeight <= 0)
        return;
    // The stage is never enlarged; along the deciding side it fills 1/1.2.
    float scale = std::min(width / (stageWidth * 1.2f), height / (stageHeight * 1.2f));
    if (scale <= 0.0f || scale > 1.0f)
        scale = 1.0f;
    // Centres the scaled stage. A 550 by 400 stage on a 330 by 264 canvas allows 0.5 by width and
    // 0.55 by height, so the scale is 0.5; ox is 27.5 rounded to 28 and oy is 32.
    const int ox = static_cast<int>(std::lround((width - stageWidth * scale) / 2.0f));
    const int oy = static_cast<int>(std::lround((height - stageHeight * scale) / 2.0f));
    const int frame = m_ViewMode == 0 ? m_FirstFrame : m_LastFrame;

    // The key frame as the movie shows it, then the stage's outline.
    CHeadlessStageView view(width, height);
    CStageDrawSettings& s = view.Settings();
    s.stageColor = s.workAreaColor = m_Document->GetBackgroundColor();
    s.movieWidth = m_Document->m_MovieWidth;
    s.movieHeight = m_Document->m_MovieHeight;
    s.currentFrame = frame;
    s.antiAlias = 1;
    const IntPoint stage = view.StageTopLeft();
    // The view places the stage at its own top-left corner, so that corner, scaled, is subtracted
    // to land the stage at ox, oy. With stage.x = 100, scale 0.5 and ox = 28 the origin is -22,
    // and -22 + 50 gives 28 again.
    const IntPoint origin{ox - static_cast<int>(std::lround(stage.x * scale)),
                          oy - static_cast<int>(std::lround(stage.y * scale))};
    DrawTimelineFrame(view, m_Document->CurrentMovie(), frame, 0, origin, scale);
    // The same origin and scale as the drawn frame, so the path's ends meet the object on the
    // canvas.
    const platform::RECT first = PathCanvasRect(*m_FirstRecord, scale, origin);
    const platform::RECT last = PathCanvasRect(*m_LastRecord, scale, origin);
    // The frame is copied before the outline and path are painted; copying later would overwrite
    // them.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.SetPixelRGB(x, y, view.GetDibSurface().GetPixel(x, y));
    ui::CDC paint(&surface);
    // Without a null brush, Rectangle would fill its inside and cover the copied frame.
    paint.SelectNullBrush();
    paint.SelectPen(ui::PS_SOLID, kPathStageOutline);
    const int border = CStageView::StageMargin(scale);
    const int right = ox + static_cast<int>(std::lround(stageWidth * scale));
    const int bottom = oy + static_cast<int>(std::lround(stageHeight * scale));
    // One rectangle per border pixel, growing outwards. Rectangle leaves out its right and bottom
    // edge coordinates, so with ox = 28 and right = 303 the first one marks columns 27 and 303,
    // just outside the stage's 28 to 302.
    for (int i = 1; i <= border; ++i)
        paint.Rectangle(ox - i, oy - i, right + i, bottom + i);

    if (dynamic_cast<const CLinearMotionPath*>(m_Definition->GetMotionPath())) {
        // A clip's or button's position is its top-left corner.
        const bool corners = m_FirstRecord->IsSprite();
        const int x0 = corners ? first.left : (first.left + first.right) / 2;
        const int y0 = corners ? first.top : (first.top + first.bottom) / 2;
        const int x1 = corners ? last.left : (last.left + last.right) / 2;
        const int y1 = corners ? last.top : (last.top + last.bottom) / 2;
        paint.SelectPen(ui::PS_SOLID, ui::RGB(255, 0, 0));
        paint.MoveTo(x0, y0);
        paint.LineTo(x1, y1);
        // LineTo stops one pixel short, so the end point is set by hand.
        paint.SetPixel(x1, y1, ui::RGB(255, 0, 0));
        paint.SelectPen(ui::PS_SOLID, ui::RGB(0, 0, 0));
        DrawPathEndCross(paint, x0, y0);
        DrawPathEndCross(paint, x1, y1);
    }
    dc.DrawSurface(surface, 0, 0);
}

void CMotionPathDlg::OnOK()
{
    StopPreviewTimer();
    // An id of 0 marks the "none" path, which is stored on the definition as null.
    if (const CMotionPath* path = m_Definition->GetMotionPath(); path && path->m_NameId == 0)
        m_Definition->SetMotionPath(nullptr);
    m_Remembered.reset();
    // Keeps a later OnCancel from acting: m_Remembered is empty by now, so restoring it would
    // clear the accepted path.
    m_Restored = true;
    EndDialog(platform::IDOK);
}

void CMotionPathDlg::OnCancel()
{
    StopPreviewTimer();
    if (!m_Restored) {
        // Ownership goes back to the definition. A null here means it had no path when the dialog
        // opened.
        m_Definition->SetMotionPath(m_Remembered.release());
        m_Restored = true;
    }
    EndDialog(platform::IDCANCEL);
}
