/*
 * Shows the floating palette of bones tools: nine owner-drawn buttons in a small captioned window.
 * m_Buttons holds the ids, picture commands and tips, m_Controls the button windows, and the two
 * lists are matched by index. A command arrives in WindowProc, RunCommand sends it on to the owner
 * window, and UpdateControls then reads the enabled and pressed states back from the registry. The
 * last button opens a menu of transforms instead. While it lives, the palette is also the tool
 * palette host, and it puts the former host back when destroyed.
 */
#include "editing/tools/BonesToolsDlg.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "editing/tools/BonesCommands.h"
#include "editing/tools/Overlays.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/ToolPalette.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Bitmaps.h"
#include "ui/Dc.h"
#include "ui/Menu.h"

using namespace platform;

namespace tools {

namespace {

constexpr COLORREF kFace = 0xE0E0E0;
constexpr COLORREF kInk = 0x202020;
constexpr int kAddBonePoint = kToolAddBonePoint;
constexpr int kJoinControl = 1451, kUnjoinControl = 1452;

// OpenTransformDrawer pairs this list with its menu names by position, so both must keep the same
// order and length. The transform button also takes it as its list of pressed ids.
const int kTransforms[] = {kOverlayScale, kOverlayRotate, kOverlaySlant, 32811, 32812, kOverlaySquish,
                           kOverlayPerspective};

// The bones pictures the main palette has none for.
void DrawBonesPicture(ui::CDC& dc, const RECT& cell, int command)
{
    const int l = cell.left + 4, t = cell.top + 4, r = cell.right - 4, b = cell.bottom - 4;
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    dc.SelectPen(0, kInk);
    switch (command) {
    case kCmdAddSkeleton:
        // A stick figure.
        dc.MoveTo(cx, t + 4);
        dc.LineTo(cx, cy + 2);
        dc.MoveTo(l + 1, cy - 2);
        dc.LineTo(r - 1, cy - 2);
        dc.MoveTo(l + 3, b);
        dc.LineTo(cx, cy + 2);
        dc.LineTo(r - 3, b);
        dc.FillSolidRect(cx - 2, t, 5, 4, kInk);
        return;
    case kToolJoinPoints:
    case kCmdUnjoinJoints: {
        // Two bones meeting (or parted) at a joint.
        const int gap = command == kCmdUnjoinJoints ? 3 : 0;
        dc.MoveTo(l, b);
        dc.LineTo(cx - gap, cy + gap);
        dc.MoveTo(r, b);
        dc.LineTo(cx + gap, cy + gap);
        // Joined, the two squares overlap into one block 5 wide. With a gap of 3 they cover cx - 5
        // to cx - 1 and cx + 2 to cx + 6, leaving 3 pixels clear between them.
        dc.FillSolidRect(cx - 2 - gap, cy - 2 + gap, 4, 4, kInk);
        dc.FillSolidRect(cx - 1 + gap, cy - 2 + gap, 4, 4, kInk);
        return;
    }
    case kOverlayScale:
        // The face-coloured brush makes the second rectangle cover part of the first, so that it
        // appears to lie in front.
        dc.SelectBrush(kFace);
        dc.Rectangle(l + 2, t + 6, r - 6, b - 2);
        dc.Rectangle(l + 6, t + 2, r - 2, b - 6);
        return;
    default:
        DrawToolPicture(dc, RECT{cell.left - 4, cell.top - 4, cell.right + 4, cell.bottom + 4}, command);
        return;
    }
}

// Passes the opening of the drawer on to the palette, which has the registry and the menu. The
// palette owns this button, so the reference stays valid for the button's life.
class CBonesTransformBtn : public ui::CTransformBtn {
public:
    explicit CBonesTransformBtn(CBonesToolsDlg& palette) : m_Palette(palette) {}
    void OpenDrawer() override
    {
        SetSelected(false);
        m_Palette.OpenTransformDrawer();
    }

private:
    CBonesToolsDlg& m_Palette;
};

// A message private to the palette, with the button's index in wParam. It is posted, so the button
// is released from the message loop after the drawer call has gone back through the button's own
// code.
constexpr UINT kDrawerClosed = WM_APP + 47;

}  // namespace

CBonesToolsDlg::CBonesToolsDlg(CToolRegistry& registry) : m_Registry(registry)
{
    const std::vector<int> transforms(std::begin(kTransforms), std::end(kTransforms));
    // Each entry gives control id, command, the tool ids that show it pressed, and the tip. The
    // transform entry must stay last, because OpenTransformDrawer finds its button as size - 1.
    m_Buttons = {
        {1449, 0, {kToolSelectObjects, 32894, 32916, 32917}, "Select/move bones"},
        {1460, kToolSelectPoints, {kToolSelectPoints, kToolSelectPointsAll, kToolSelectPointsToLast, kToolSelectPointsToFirst},
         "Select/move joints"},
        {1450, kCmdAddSkeleton, {kCmdAddSkeleton},
         "Add a basic human skeleton (automatically scales and positions the skeleton)"},
        {1463, kToolLine, {kToolLine}, "Draw bones joint by joint -- double-click on last joint"},
        {1467, kAddBonePoint, {kAddBonePoint}, "Add joint"},
        {1472, kToolDeletePoint, {kToolDeletePoint}, "Delete joint"},
        {kJoinControl, kToolJoinPoints, {kToolJoinPoints}, "Share joints between bones by drawing a box around joints"},
        {kUnjoinControl, kCmdUnjoinJoints, {kCmdUnjoinJoints}, "Unjoin joints shared by different bones"},
        {1468, kOverlayScale, transforms, "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective"},
    };
    // These are pushed in the order of the entries above; a button added to one list needs its
    // partner at the same place in the other.
    m_Controls.push_back(std::make_unique<ui::CSelectShapeBtn>());
    m_Controls.push_back(std::make_unique<ui::CSelectJointBtn>());
    m_Controls.push_back(std::make_unique<ui::CSkeletonBtn>());
    m_Controls.push_back(std::make_unique<ui::CLineToolBtn>());
    m_Controls.push_back(std::make_unique<ui::CAddPointBonesBtn>());
    m_Controls.push_back(std::make_unique<ui::CDelPointBonesBtn>());
    m_Controls.push_back(std::make_unique<ui::CJoinBtn>());
    m_Controls.push_back(std::make_unique<ui::CUnjoinBtn>());
    m_Controls.push_back(std::make_unique<CBonesTransformBtn>(*this));
}

CBonesToolsDlg::~CBonesToolsDlg()
{
    // Set only at the end of Create, so a palette that failed halfway does not touch the host.
    if (m_bHostInstalled)
        ui::SetToolPaletteHost(m_pPreviousHost);
    // The button windows go before the strip bitmap they were given as their picture.
    for (auto& control : m_Controls)
        if (control->m_hWnd)
            control->DestroyWindow();
    if (m_Strip)
        ui::DeleteBitmap(m_Strip);
}

bool CBonesToolsDlg::Create(ui::CWnd* owner, POINT topLeft)
{
    m_pOwner = owner;
    if (!IsWindowClassRegistered("PellwickBonesTools"))
        RegisterWindowClass("PellwickBonesTools", platform::DefWindowProc);
    // Rounds up, so a part-filled last row still gets its space: with two columns, nine buttons
    // would take (9 + 1) / 2 = 5 rows.
    const int rows = (static_cast<int>(m_Buttons.size()) + kColumns - 1) / kColumns;
    // The buttons under a caption the user moves the palette by.
    constexpr std::uint32_t kStyle = WS_POPUP | WS_CAPTION;
    // This is the wanted client size. AdjustWindowRectEx grows it by caption and borders, which
    // can make left and top negative, so the next line keeps only the size and places it at
    // topLeft.
    RECT r{0, 0, kColumns * kCell + 2, rows * kCell + 2};
    AdjustWindowRectEx(&r, kStyle, false, WS_EX_TOOLWINDOW);
    r = RECT{topLeft.x, topLeft.y, topLeft.x + r.right - r.left, topLeft.y + r.bottom - r.top};
    if (!CreateEx(WS_EX_TOOLWINDOW, "PellwickBonesTools", "Tools", kStyle, r, owner, 0))
        return false;
    // Must run before the loop, as each button is handed m_Strip and its cell number there.
    MakePictures();
    for (std::size_t i = 0; i < m_Controls.size(); ++i) {
        ui::CToolbarBtn& button = *m_Controls[i];
        const BonesPaletteButton& b = m_Buttons[i];
        if (!button.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, ButtonRect(static_cast<int>(i)),
                             this, static_cast<UINT>(b.control)))
            return false;
        button.SetBitmapCell(m_Strip, static_cast<int>(i), kPicture, b.command);
        button.m_DrawerX = kCell - 8;
        button.m_DrawerY = kCell - 8;
    }
    // Without a tip window the palette works without tips.
    if (m_Tips.Create(this)) {
        for (std::size_t i = 0; i < m_Controls.size(); ++i)
            m_Tips.AddTool(m_Controls[i].get(), m_Buttons[i].tip);
        m_Tips.Activate(true);
    }
    m_pPreviousHost = ui::SetToolPaletteHost(this);
    m_bHostInstalled = true;
    UpdateControls();
    // Set last, so that moves reported while the window is being created do not reach m_MoveHook.
    m_bReady = true;
    return true;
}

int CBonesToolsDlg::SelectionScope() const { return m_Registry.Frame().ToolState().m_SelectionScope; }

// Gives null for an index out of range, which matters because WindowProc takes the index from a
// message.
ui::CToolbarBtn* CBonesToolsDlg::ButtonControl(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Controls.size()) ? m_Controls[static_cast<std::size_t>(index)].get()
                                                                      : nullptr;
}

RECT CBonesToolsDlg::ButtonRect(int index) const { return PaletteCell(index, kColumns, kCell); }

void CBonesToolsDlg::MakePictures()
{
    auto surface = std::make_unique<CDibSurface>();
    const int count = static_cast<int>(m_Buttons.size());
    surface->Create(count * kPicture, kPicture);
    {
        // The inner block ends the drawing context before the surface is moved into the bitmap.
        ui::CDC dc(surface.get());
        dc.FillRect(RECT{0, 0, count * kPicture, kPicture}, kFace);
        for (int i = 0; i < count; ++i) {
            const int command = m_Buttons[static_cast<std::size_t>(i)].command;
            // The first button has command 0 and borrows the select tool's picture.
            DrawBonesPicture(dc, RECT{i * kPicture, 0, (i + 1) * kPicture, kPicture},
                             command ? command : kToolSelectObjects);
        }
    }
    m_Strip = ui::CreateBitmapFromSurface(std::move(surface));
}

// Without a document or key frame only the join and unjoin buttons are disabled. Joining needs at
// least two records, since it links different bones.
bool CBonesToolsDlg::IsButtonEnabled(int index) const
{
    const CToolFrame& frame = m_Registry.Frame();
    CToolFrame& f = const_cast<CToolFrame&>(frame);
    if (f.ToolState().m_PlaybackState != 0 || index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return false;
    CZevDoc* doc = f.GetToolDocument();
    const CVKeyFrame* keyFrame = doc ? doc->GetKeyFrame(f.ToolState().m_CurrentFrame) : nullptr;
    const int control = m_Buttons[static_cast<std::size_t>(index)].control;
    if (control == kJoinControl)
        return keyFrame && keyFrame->GetShapeCount() > 1;
    if (control == kUnjoinControl)
        return keyFrame && keyFrame->GetJointCount() > 0;
    return true;
}

bool CBonesToolsDlg::IsButtonPressed(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return false;
    const auto& list = m_Buttons[static_cast<std::size_t>(index)].pressedFor;
    // With kToolSelectPointsToLast as the current tool, for example, the second button shows
    // pressed, as its list holds the variants of point selection.
    return std::find(list.begin(), list.end(), m_Registry.GetCurrentToolId()) != list.end();
}

void CBonesToolsDlg::UpdateControls()
{
    for (std::size_t i = 0; i < m_Controls.size(); ++i) {
        ui::CToolbarBtn& button = *m_Controls[i];
        if (!button.m_hWnd)
            continue;
        const bool enabled = IsButtonEnabled(static_cast<int>(i));
        if (platform::IsWindowEnabled(button.m_hWnd) != enabled)
            platform::EnableWindow(button.m_hWnd, enabled);
        // Repainted only when the state changes.
        const bool pressed = IsButtonPressed(static_cast<int>(i));
        if (button.GetSelected() != pressed)
            button.SetSelected(pressed);
    }
}

void CBonesToolsDlg::RunCommand(int command)
{
    // The owner is made active first, so the command does not run with the palette as active
    // window. SendMessage returns once the owner has handled it, so UpdateControls sees the state
    // it left.
    if (m_pOwner && m_pOwner->m_hWnd) {
        platform::SetActiveWindow(m_pOwner->m_hWnd);
        m_pOwner->SendMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
    }
    UpdateControls();
}

void CBonesToolsDlg::OpenTransformDrawer()
{
    ui::CMenu menu;
    const char* names[] = {"Scale", "Rotate", "Slant", "Flip Horizontally", "Flip Vertically", "Squish", "Perspective"};
    for (std::size_t i = 0; i < std::size(kTransforms); ++i)
        menu.AppendMenu(m_Registry.Frame().ToolState().m_nCurrentOverlay == kTransforms[i] ? ui::MF_CHECKED
                                                                                            : ui::MF_ENABLED,
                        static_cast<UINT>(kTransforms[i]), names[i]);
    const RECT r = ButtonRect(static_cast<int>(m_Buttons.size()) - 1);
    POINT p{r.right, r.top};
    ClientToScreen(&p);
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command, and 0 when
    // the menu is dismissed.
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, p, m_hWnd);
    // Posted before the choice is looked at, so the button is also released when nothing was
    // chosen.
    PostMessage(kDrawerClosed, m_Buttons.size() - 1, 0);
    if (chosen > 0)
        RunCommand(chosen);
}

// A WM_COMMAND with a non-zero lParam comes from a control and goes on to the base class. The
// casts to short in the move branch keep the sign: a low word of 65526 is -10, as on a monitor
// left of the main one.
LRESULT CBonesToolsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && lParam == 0) {
        RunCommand(static_cast<int>(LOWORD(wParam)));
        return 0;
    }
    if (message == kDrawerClosed) {
        ReleaseDrawerButton(ButtonControl(static_cast<int>(wParam)));
        return 0;
    }
    // The close box does nothing: the main window removes the palette.
    if (message == WM_CLOSE)
        return 0;
    // Moves tell the window's own top-left corner, caption included: the
    // place the next palette opens at.
    if (message == WM_MOVE && m_bReady && m_MoveHook)
        m_MoveHook(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    return CWnd::WindowProc(message, wParam, lParam);
}

// Fills only the background; the buttons are child windows and draw themselves.
bool CBonesToolsDlg::OnPaint(ui::CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    dc->FillRect(client, kFace);
    return true;
}

}  // namespace tools
