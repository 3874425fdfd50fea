/*
 * Shows the selection's position and size in edit fields and turns what is typed there into one
 * move, scale or rotation. Commands from the controls arrive in OnCommand, which refreshes fields,
 * switches the kind of transform or applies the values. Measurements come from the selection in
 * the current key frame, and the check boxes themselves hold which kind is chosen. Because writing
 * a field raises the same change notice as typing, the window sets m_bUpdating around its own size
 * writes. Closing hides the window instead of destroying it.
 */
#include "editing/tools/NumericTransformWnd.h"

#include <cstdio>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "ui/UiHost.h"

using namespace platform;

namespace tools {

namespace {

HWND Add(HWND parent, const char* cls, const std::string& text, std::uint32_t style, RECT r, int id)
{
    CreateParams p;
    p.className = cls;
    p.text = text;
    p.style = WS_CHILD | WS_VISIBLE | style;
    p.rect = r;
    p.parent = parent;
    p.id = id;
    return CreateWindowEx(std::move(p));
}

// The order of entries matters: the selected index is what is read back later, for example 1 for
// pixels in the unit list.
void Fill(HWND combo, std::initializer_list<const char*> entries, int selected)
{
    for (const char* e : entries)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e));
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// A number of the edit within [low, high]; false when it is none or out of range.
bool ReadNumber(HWND edit, float low, float high, float& out)
{
    const std::string text = GetWindowText(edit);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (text.empty() || !end || *end || !(v >= low && v <= high))
        return false;
    out = v;
    return true;
}

// Blanks, an optional sign and digits only.
bool IsWholeNumber(const std::string& text)
{
    // In " -45 " the digits start at index 2 and end at 4, with blanks after them, so it passes.
    // In "45.0" they end at the point, so it fails. "1e2" fails too, although strtof would read it
    // as 100.
    std::size_t i = text.find_first_not_of(" \t");
    if (i != std::string::npos && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t digits = i == std::string::npos ? i : text.find_first_not_of("0123456789", i);
    if (i == std::string::npos || digits == i)
        return false;
    return digits == std::string::npos || text.find_first_not_of(" \t", digits) == std::string::npos;
}

}  // namespace

bool CNumericTransform::Create(ui::CWnd* owner, POINT topLeft)
{
    // The class is registered once, however many times a window is created.
    if (!IsWindowClassRegistered("PellwickNumericTransform"))
        RegisterWindowClass("PellwickNumericTransform", platform::DefWindowProc);
    // A client area of 300 x 254 under the caption.
    constexpr std::uint32_t kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // The rectangle starts as the client area and is then grown by the borders and caption, so the
    // control coordinates below can count on the full 300 by 254.
    RECT r{topLeft.x, topLeft.y, topLeft.x + 300, topLeft.y + 254};
    AdjustWindowRectEx(&r, kStyle, false, WS_EX_TOOLWINDOW);
    if (!CreateEx(WS_EX_TOOLWINDOW, "PellwickNumericTransform", "Numeric Transform", kStyle, r, owner, 0))
        return false;
    const HWND h = m_hWnd;
    Add(h, "Button", "Position", WS_TABSTOP | BS_AUTOCHECKBOX, RECT{10, 8, 100, 26}, kPosition);
    const HWND help = Add(h, "Button", "?", WS_TABSTOP | BS_PUSHBUTTON, RECT{266, 4, 292, 26}, kHelp);
    Add(h, "Static", "X", SS_LEFT, RECT{20, 34, 34, 52}, -1);
    Add(h, "Edit", "0.0", WS_TABSTOP | WS_BORDER, RECT{36, 32, 96, 52}, kX);
    Add(h, "Static", "Y", SS_LEFT, RECT{104, 34, 118, 52}, -1);
    Add(h, "Edit", "0.0", WS_TABSTOP | WS_BORDER, RECT{120, 32, 180, 52}, kY);
    Add(h, "Static", "At", SS_LEFT, RECT{188, 34, 206, 52}, -1);
    Fill(Add(h, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWNLIST, RECT{208, 32, 290, 140}, kAt),
         {"upper left", "upper right", "lower left", "lower right", "center"}, 0);
    Add(h, "Button", "Scale", WS_TABSTOP | BS_AUTOCHECKBOX, RECT{10, 62, 100, 80}, kScale);
    Add(h, "Static", "Width", SS_LEFT, RECT{20, 88, 60, 106}, -1);
    Add(h, "Edit", "100.0", WS_TABSTOP | WS_BORDER, RECT{62, 86, 122, 106}, kWidth);
    Add(h, "Static", "Height", SS_LEFT, RECT{130, 88, 172, 106}, -1);
    Add(h, "Edit", "100.0", WS_TABSTOP | WS_BORDER, RECT{174, 86, 234, 106}, kHeight);
    Add(h, "Static", "Unit", SS_LEFT, RECT{20, 114, 50, 132}, -1);
    // Pixels is preselected, so the first Refresh replaces the 100.0 placeholders with the
    // selection's real size.
    Fill(Add(h, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWNLIST, RECT{52, 112, 130, 200}, kUnit), {"percent", "pixels"}, 1);
    Add(h, "Static", "Anchor", SS_LEFT, RECT{138, 114, 182, 132}, -1);
    Fill(Add(h, "ComboBox", "", WS_TABSTOP | CBS_DROPDOWNLIST, RECT{184, 112, 290, 260}, kAnchor),
         {"center", "upper left", "upper right", "lower left", "lower right", "top", "bottom", "left", "right"}, 0);
    Add(h, "Button", "Constrain proportions", WS_TABSTOP | BS_AUTOCHECKBOX, RECT{20, 138, 200, 156}, kConstrain);
    Add(h, "Button", "Rotate", WS_TABSTOP | BS_AUTOCHECKBOX, RECT{10, 166, 100, 184}, kRotate);
    Add(h, "Static", "Angle", SS_LEFT, RECT{20, 192, 60, 210}, -1);
    Add(h, "Edit", "0", WS_TABSTOP | WS_BORDER, RECT{62, 190, 122, 210}, kAngle);
    Add(h, "Button", "Absolute all frames", WS_TABSTOP | BS_AUTOCHECKBOX, RECT{10, 218, 200, 236}, kAbsolute);
    Add(h, "Button", "Apply", WS_TABSTOP | BS_DEFPUSHBUTTON, RECT{210, 216, 290, 240}, kApply);
    // Position must be checked before EnableFields runs below, since that reads the check boxes to
    // decide which fields are usable.
    platform::SendMessage(Control(kPosition), BM_SETCHECK, BST_CHECKED, 0);
    platform::SendMessage(Control(kConstrain), BM_SETCHECK, BST_CHECKED, 0);
    if (m_ToolTips.Create(this)) {
        m_ToolTips.m_Tools.emplace_back(help, "Help");
        m_ToolTips.Activate(true);
    }
    // The order counts: AllowKinds may change the chosen kind, and EnableFields has to see the
    // final choice.
    AllowKinds();
    Refresh();
    EnableFields();
    return true;
}

bool CNumericTransform::PreTranslateMessage(MSG* msg)
{
    // The tooltip control sees the message before normal handling, which may consume it.
    m_ToolTips.RelayEvent(msg);
    return CWnd::PreTranslateMessage(msg);
}

bool CNumericTransform::Checked(int id) const
{
    return platform::SendMessage(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CNumericTransform::EnableFields()
{
    const bool position = Checked(kPosition), scale = Checked(kScale), rotate = Checked(kRotate);
    for (int id : {kX, kY, kAt, kAbsolute})
        platform::EnableWindow(Control(id), position);
    for (int id : {kUnit, kAnchor, kWidth, kHeight, kConstrain})
        platform::EnableWindow(Control(id), scale);
    platform::EnableWindow(Control(kAngle), rotate);
}

// Fails without a document, a key frame or a measurable selection; callers then leave their fields
// as they are.
bool CNumericTransform::SelectionBox(StageBox& box) const
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    CVKeyFrame* key = doc ? doc->GetKeyFrame(frame.ToolState().m_CurrentFrame) : nullptr;
    return key && MeasureSelection(*key, frame.GetStageOrigin(), Zoom(), box, true);
}

float CNumericTransform::Zoom() const
{
    // The zoom is used as a divisor, so zero, negative or tiny values are replaced by 1.
    const float zoom = m_Registry.Frame().ToolState().m_Zoom;
    return zoom > 0.0001f ? zoom : 1.0f;
}

bool CNumericTransform::MeasureBox(float& width, float& height) const
{
    StageBox box;
    if (!SelectionBox(box))
        return false;
    width = box.Width();
    height = box.Height();
    return true;
}

void CNumericTransform::FillSizeFields()
{
    // Without this flag, writing the width would make KeepProportions rewrite the height, and the
    // other way round.
    m_bUpdating = true;
    float width = 0, height = 0;
    // An index other than 1, including -1 for no choice, is treated as percent. In pixels with
    // nothing selected the fields keep their text.
    if (platform::SendMessage(Control(kUnit), CB_GETCURSEL, 0, 0) != 1) {
        platform::SetWindowText(Control(kWidth), "100");
        platform::SetWindowText(Control(kHeight), "100");
    } else if (MeasureBox(width, height)) {
        SetText(kWidth, width);
        SetText(kHeight, height);
    }
    m_bUpdating = false;
}

void CNumericTransform::KeepProportions(int changed)
{
    // The flag also stops the echo: writing the other field below raises its own change notice,
    // which returns here.
    if (m_bUpdating || !Checked(kConstrain))
        return;
    const int other = changed == kWidth ? kHeight : kWidth;
    const std::string text = platform::GetWindowText(Control(changed));
    m_bUpdating = true;
    if (platform::SendMessage(Control(kUnit), CB_GETCURSEL, 0, 0) != 1) {
        // Percentages: the same for both sides.
        platform::SetWindowText(Control(other), text);
    } else if (float width = 0, height = 0; MeasureBox(width, height)) {
        char* end = nullptr;
        const float typed = std::strtof(text.c_str(), &end);
        if (end != text.c_str()) {
            // The ratio comes from the selection's current box, not from the old field text. For a
            // box of 200 by 100, typing 50 as the width gives 50 * 100 / 200 = 25 as the height. A
            // side of zero length divides by 1 instead, and text with no leading number leaves the
            // other field alone.
            const float from = changed == kWidth ? width : height, to = changed == kWidth ? height : width;
            SetText(other, typed * to / (from == 0.0f ? 1.0f : from));
        }
    }
    m_bUpdating = false;
}

HWND CNumericTransform::Control(int id) const { return platform::GetDlgItem(m_hWnd, id); }

void CNumericTransform::SetText(int id, float value)
{
    char text[32];
    // One decimal, padded to seven characters, and the padding is then skipped: 25 becomes "
    // 25.0" and is shown as "25.0".
    std::snprintf(text, sizeof text, "%#7.1f", static_cast<double>(value));
    const char* start = text;
    while (*start == ' ')
        ++start;
    platform::SetWindowText(Control(id), start);
}

// Both kinds stay available when there is no key frame or the selection holds neither a component
// nor an empty clip.
void CNumericTransform::AllowKinds()
{
    CToolFrame& frame = m_Registry.Frame();
    CZevDoc* doc = frame.GetToolDocument();
    CVKeyFrame* key = doc ? doc->GetKeyFrame(frame.ToolState().m_CurrentFrame) : nullptr;
    bool scale = true, rotate = true;
    // The first selected clip or component decides: an empty clip has no
    // size to scale, and a component is never turned.
    for (int i = 0; key && i < key->GetShapeCount(); ++i) {
        const ShapeByFrame* record = key->GetShapeAt(i);
        if (!record || !record->IsSelected())
            continue;
        if (record->IsComponent()) {
            rotate = false;
            break;
        }
        const CShapeParent* shape = record->GetShape();
        const CZevMovie* own = shape && record->IsSprite() ? shape->GetMovie() : nullptr;
        // A clip counts as empty when its movie has a single key frame and that frame holds no
        // shapes.
        if (own && own->GetKeyFrameCount() == 1 && own->m_KeyFrames.GetAt(0) &&
            own->m_KeyFrames.GetAt(0)->GetShapeCount() == 0) {
            scale = false;
            break;
        }
    }
    platform::EnableWindow(Control(kScale), scale);
    platform::EnableWindow(Control(kRotate), rotate);
    // A kind that has just been disabled must not stay checked, or ReadValues would still report
    // it as chosen.
    if ((!scale && Checked(kScale)) || (!rotate && Checked(kRotate)))
        ChooseKind(kPosition);
}

void CNumericTransform::ChooseKind(int id)
{
    // The kind left behind shows its fields as they start.
    for (int other : {kPosition, kScale, kRotate}) {
        if (other == id || !Checked(other))
            continue;
        platform::SendMessage(Control(other), BM_SETCHECK, BST_UNCHECKED, 0);
        if (other == kScale)
            FillSizeFields();
        else if (other == kRotate)
            platform::SetWindowText(Control(kAngle), "0");
    }
    // The boxes toggle themselves on a click, so clicking the kind already chosen clears it;
    // setting it again keeps one kind checked.
    platform::SendMessage(Control(id), BM_SETCHECK, BST_CHECKED, 0);
    Refresh();
    EnableFields();
}

void CNumericTransform::Refresh()
{
    CToolFrame& frame = m_Registry.Frame();
    StageBox box;
    if (!SelectionBox(box))
        return;
    const float zoom = Zoom();
    float x = 0, y = 0;
    const int at = static_cast<int>(platform::SendMessage(Control(kAt), CB_GETCURSEL, 0, 0));
    // No list choice (-1) falls back to entry 0, the upper left corner.
    ReferencePoint(box, at < 0 ? 0 : at, x, y);
    if (frame.ShowsMainMovie()) {
        // On the main movie, positions are shown relative to the movie frame's corner. The
        // corner's distance from the stage origin is in view pixels and is divided by the zoom:
        // with the frame at 150, the origin at 50 and zoom 2, a stage x of 80 is shown as 30.
        const PixelRect movieFrame = frame.GetMovieFrameRect();
        x -= static_cast<float>(movieFrame.left - frame.GetStageOrigin().x) / zoom;
        y -= static_cast<float>(movieFrame.top - frame.GetStageOrigin().y) / zoom;
    }
    m_bUpdating = true;
    SetText(kX, x);
    SetText(kY, y);
    // Percentages are left as typed, because the box has no percentage of its own to show.
    if (platform::SendMessage(Control(kUnit), CB_GETCURSEL, 0, 0) == 1) {
        SetText(kWidth, box.Width());
        SetText(kHeight, box.Height());
    }
    m_bUpdating = false;
}

// Kind, list choices and numbers are collected without touching the selection. On failure some
// members of values may already be filled, so the caller must discard it.
bool CNumericTransform::ReadValues(NumericTransform& values, std::string& problem) const
{
    if (platform::SendMessage(Control(kScale), BM_GETCHECK, 0, 0) == BST_CHECKED)
        values.kind = NumericTransform::kScale;
    else if (platform::SendMessage(Control(kRotate), BM_GETCHECK, 0, 0) == BST_CHECKED)
        values.kind = NumericTransform::kRotate;
    else
        values.kind = NumericTransform::kPosition;
    values.unit = static_cast<int>(platform::SendMessage(Control(kUnit), CB_GETCURSEL, 0, 0));
    values.anchor = static_cast<int>(platform::SendMessage(Control(kAnchor), CB_GETCURSEL, 0, 0));
    values.at = static_cast<int>(platform::SendMessage(Control(kAt), CB_GETCURSEL, 0, 0));
    values.absolute = platform::SendMessage(Control(kAbsolute), BM_GETCHECK, 0, 0) == BST_CHECKED;
    float angle = 0;
    struct Field {
        int id;
        float low, high;
        float* out;
    } fields[] = {{kX, -5000, 5000, &values.x}, {kY, -5000, 5000, &values.y}, {kWidth, 0, 5000, &values.width},
                  {kHeight, 0, 5000, &values.height}, {kAngle, -360, 360, &angle}};
    // The fields are checked in table order whatever kind is chosen, so a bad X also stops a
    // rotation. The first bad field gets the message and the focus; for the angle it reads "Enter
    // an integer between -360 and 360."
    for (const Field& f : fields) {
        // The angle is a whole number of degrees.
        const bool whole = f.id != kAngle || IsWholeNumber(platform::GetWindowText(Control(f.id)));
        if (!whole || !ReadNumber(Control(f.id), f.low, f.high, *f.out)) {
            char text[96];
            std::snprintf(text, sizeof text, "Enter %s between %g and %g.",
                          f.id == kAngle ? "an integer" : "a number", static_cast<double>(f.low),
                          static_cast<double>(f.high));
            problem = text;
            platform::SetFocus(Control(f.id));
            return false;
        }
    }
    // The cast loses nothing, since the text was checked to be a whole number within 360 of zero.
    values.angle = static_cast<int>(angle);
    return true;
}

bool CNumericTransform::Apply()
{
    NumericTransform values;
    std::string problem;
    if (!ReadValues(values, problem)) {
        AfxMessageBox(problem, MB_OK);
        return false;
    }
    // A move too far is dropped, and the fields keep what was typed.
    const bool applied = ApplyNumericTransform(m_Registry.Frame(), m_Registry.Session(), values);
    // The selection has changed, so the position and pixel size fields are measured again.
    if (applied)
        Refresh();
    return applied;
}

bool CNumericTransform::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    if (id == kApply) {
        Apply();
        return true;
    }
    if (id == kHelp) {
        ui::UiHost().ShowContextHelp(kHelpPage);
        return true;
    }
    // The window's own writes arrive here as well; KeepProportions ignores them through the
    // updating flag.
    if ((id == kWidth || id == kHeight) && code == EN_CHANGE) {
        KeepProportions(id);
        return true;
    }
    if (id == kConstrain && code == BN_CLICKED) {
        // The box has already toggled when the click is reported. Switching the constraint on
        // resets the size fields, so proportions start from the selection again; switching it off
        // keeps what was typed.
        if (Checked(kConstrain))
            FillSizeFields();
        return true;
    }
    // Numbers typed in one unit mean nothing in the other, so the size fields are filled afresh; a
    // new anchor resets them too.
    if ((id == kUnit || id == kAnchor) && code == CBN_SELCHANGE) {
        FillSizeFields();
        return true;
    }
    // The position fields follow the reference point chosen.
    if (id == kAt && code == CBN_SELCHANGE) {
        Refresh();
        return true;
    }
    // The three kinds exclude each other.
    if (id == kPosition || id == kScale || id == kRotate) {
        ChooseKind(id);
        return true;
    }
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT CNumericTransform::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message stops here, so the default handling does not destroy the window and its controls
    // keep their contents for the next showing.
    if (message == WM_CLOSE) {
        ShowWindow(SW_HIDE);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

}  // namespace tools
