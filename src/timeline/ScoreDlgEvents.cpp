// The score's actions and sounds list (drawing, choosing a mark) and the
// context menus of its lists.
#include <algorithm>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "timeline/FrameEvents.h"
#include "timeline/FrameSoundPage.h"
#include "timeline/ScoreDlg.h"
#include "ui/Dc.h"
#include "ui/Menu.h"

using namespace platform;

namespace {

// Taken from ScoreGeometry so that painting and the hit tests in this code share one row height.
// The pixel offsets below, such as top + 3 to top + 16, are fixed and do not follow it if it
// changes.
constexpr int kRowHeight = ScoreGeometry::kRowHeight;
constexpr COLORREF kGrid = ui::RGB(224, 224, 224);
constexpr COLORREF kSeparator = ui::RGB(48, 55, 48);
constexpr COLORREF kActionMark = ui::RGB(160, 32, 32);
constexpr COLORREF kEffectSpanPen = ui::RGB(102, 102, 102);
constexpr COLORREF kSoundStart = ui::RGB(32, 96, 200);
constexpr COLORREF kSoundPlaysOnColour = ui::RGB(150, 190, 240);

// The ids that the popup menus return. Several entries have an id of their own and are translated
// before they reach the main window: ID_OBJECT_MOVE_UP, 33199, is run as ID_BRING_FORWARD, 602.
// The scope entries and Copy to Next Frame are passed on unchanged.
enum : UINT {
    // The actions and sounds list's menu.
    ID_EVENT_EDIT = 33179,
    ID_EVENT_DELETE = 33180,
    ID_EVENT_SHIFT_RIGHT = 33188,
    ID_EVENT_SHIFT_LEFT = 33189,
    // The object list's menu.
    ID_SCOPE_THIS_FRAME = 554,
    ID_SCOPE_ALL_FRAMES = 557,
    ID_SCOPE_TO_FIRST = 558,
    ID_SCOPE_TO_LAST = 559,
    ID_OBJECT_DELETE_ALL_FRAMES = 33240,
    ID_OBJECT_MOVE_UP = 33199,
    ID_OBJECT_MOVE_DOWN = 33198,
    ID_OBJECT_RENAME = 33101,
    ID_OBJECT_COPY_TO_NEXT_FRAME = CScoreDlg::kCopyToNextFrameId,
    ID_OBJECT_SHIFT_RIGHT = CScoreDlg::kShiftRightId,
    ID_OBJECT_SHIFT_LEFT = CScoreDlg::kShiftLeftId,
    ID_OBJECT_TO_SYMBOL_LIBRARY = 33206,
    ID_OBJECT_TO_OBJECT_LIBRARY = 33362,
    // The effects list's menu and the effects page's add button.
    ID_EFFECT_CSS3 = 33308,
    ID_EFFECT_MOTION_SCRIPT = 33126,
    ID_EFFECT_3D = 33234,
    ID_EFFECT_FADE_SIZE = 734,
    ID_EFFECT_SPIN_ROTATE = 735,
    // Main window commands the menus run.
    ID_ADD_TO_SYMBOL_LIBRARY = 33205,
    ID_ADD_TO_OBJECT_LIBRARY = 6248,
    ID_FRAME_EVENTS = 752,
    ID_BRING_FORWARD = 602,
    ID_SEND_BACKWARD = 603,
};

// The mark's clickable rectangle: the 5 by 9 mark at (x - 2, top + 5), grown
// by 1 across and 2 down.
bool OnMark(POINT p, int centre, int top)
{
    // The bounds are half open: with centre 50 and top 100, x from 47 to 53 and y from 103 to 115
    // hit. That is the same 7 by 13 area DrawActionSoundRow fills behind a chosen mark, so the two
    // have to change together.
    return p.x >= centre - 3 && p.x < centre + 4 && p.y >= top + 3 && p.y < top + 16;
}

}  // namespace

// Paints from back to front: white row, dotted separator, name, then grid line, highlight and mark
// frame by frame. A mark drawn before the highlight would be covered by it.
void CScoreDlg::DrawActionSoundRow(ui::CDC& dc, const CScoreItem& row, int top, int width) const
{
    const int bottom = top + kRowHeight;
    dc.FillSolidRect(0, top, width, kRowHeight, ui::RGB(255, 255, 255));
    // Setting every second pixel gives a dotted line. The row's last pixel line belongs to it,
    // which is why the grid lines are kRowHeight - 1 high.
    for (int x = 0; x < width; x += 2)
        dc.SetPixel(x, bottom - 1, kSeparator);
    RECT text{3, top, NameColumnWidth() - 4, bottom - 1};
    dc.SetBkMode(ui::TRANSPARENT);
    dc.SetTextColor(ui::RGB(0, 0, 0));
    dc.DrawText(row.Name(), &text, ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
    const ScoreGeometry g{FrameAreaLeft(), m_nFirstVisible};
    const CZevDoc* doc = m_Host.GetScoreDocument();
    const int last = g.LastDrawnFrame(row.FrameCount(), width);
    // The loop variable f counts from the start of the scene, as the row's own data does. It
    // starts at the first visible frame, so frames scrolled off to the left cost nothing.
    for (int f = m_nFirstVisible; f <= last; ++f) {
        const int x = g.CentreX(f);
        dc.FillSolidRect(x - 4, top, 1, kRowHeight - 1, kGrid);
        // The choice holds a key frame index of the whole movie, so the scene's start is added
        // before comparing. Several action rows can have a mark in the same frame; comparing the
        // kinds lights up the row of the chosen action and not the others. This reads through
        // m_Choice.action, so the choice must not outlive the action.
        const bool chosen = doc && m_Choice.keyFrame == SceneStart() + f &&
                            ((row.IsAction() && m_Choice.action &&
                              row.GetActionAt(f) >= 0 && row.GetActionKind() == m_Choice.action->GetKind()) ||
                             (row.IsSound() && m_Choice.sound));
        if (chosen)
            dc.FillSolidRect(x - 3, top + 3, 7, 13, ui::GetSysColor(ui::COLOR_HIGHLIGHT));
        if (row.IsAction() && row.GetActionAt(f) >= 0) {
            dc.FillSolidRect(x - 2, top + 5, 5, 9, kActionMark);
        } else if (row.IsSound() && row.GetSoundAt(f) == kSoundStarts) {
            // The line widths run 1, 2, 3, 4, 5, 4, 3, 2, 1 as dy goes from 0 to 8, which makes a
            // triangle pointing right.
            for (int dy = 0; dy < 9; ++dy)  // a play triangle
                dc.FillSolidRect(x - 2, top + 5 + dy, 1 + std::min(dy, 8 - dy), 1, kSoundStart);
        } else if (row.IsSound() && row.GetSoundAt(f) == kSoundPlaysOn) {
            // A sound still playing from an earlier frame is a thin bar. EventAt does not accept
            // it as a choice.
            dc.FillSolidRect(x - 2, top + 8, 5, 3, kSoundPlaysOnColour);
        }
    }
    // The loop draws the left edge of a frame's column, so the right edge of the last one is still
    // open. It is closed here if it falls within the width.
    if (last >= m_nFirstVisible && g.CentreX(last) + 4 < width)
        dc.FillSolidRect(g.CentreX(last) + 4, top, 1, kRowHeight - 1, kGrid);
}

// Draws the name part the way the selection page does, then leaves the frame area to
// DrawEffectSpans with no shift, since the row is painted in the dialog's own coordinates.
void CScoreDlg::DrawEffectRow(ui::CDC& dc, const CEffectScoreItem& row, int top, int width) const
{
    const int bottom = top + kRowHeight;
    dc.FillSolidRect(0, top, width, kRowHeight, ui::RGB(255, 255, 255));
    for (int x = 0; x < width; x += 2)
        dc.SetPixel(x, bottom - 1, kSeparator);
    // The name, highlighted as on the selection page.
    const std::vector<const CShapeParent*> selected = SelectedRowShapes();
    // Whether the name is lit comes from the selection page's rows, through SelectedRowShapes, and
    // not from this effect row. The two pages therefore show the same selection.
    const bool highlighted = std::find(selected.begin(), selected.end(), row.GetShape()) != selected.end();
    dc.FillRect(RECT{0, top, NameColumnWidth() - kKindIconsWidth, bottom - 1},
                highlighted ? ui::GetSysColor(ui::COLOR_HIGHLIGHT) : ui::RGB(255, 255, 255));
    // The group box as on the selection page, its minus line grey.
    DrawGroupBox(dc, row, top, ui::RGB(128, 128, 128));
    // The name moves 13 pixels right per group level and leaves another 13 for the group box: at
    // depth 2 it starts at 3 + 26 + 13 = 42.
    RECT text{3 + 13 * GroupDepth(row.GetShape()) + 13, top, NameColumnWidth() - kKindIconsWidth - 3, bottom - 1};
    dc.SetBkMode(ui::TRANSPARENT);
    dc.SetTextColor(highlighted ? ui::GetSysColor(ui::COLOR_HIGHLIGHTTEXT) : ui::RGB(0, 0, 0));
    dc.DrawText(row.Name(), &text, ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
    // Back to black, so that the highlighted text colour does not carry over into what is drawn
    // next on this device context.
    dc.SetTextColor(ui::RGB(0, 0, 0));
    DrawKindIcons(dc, row, top);
    DrawEffectSpans(dc, row, top, width, 0);
}

// Serves both the dialog's rows and the drag popup. Positions are worked out in dialog
// coordinates, and shiftX moves only the final drawing; clipping against width happens before the
// shift.
void CScoreDlg::DrawEffectSpans(ui::CDC& dc, const CEffectScoreItem& row, int top, int width, int shiftX) const
{
    // Effect rows have no grid: a span is a grey outline with the icon of
    // its kinds, an entrance icon at its left, an exit icon at its right.
    const ScoreGeometry g{FrameAreaLeft(), m_nFirstVisible};
    const CDibSurface* strip = ui::BitmapSurface(m_EffectIcons);
    auto span = [&](SpanPixels pixels, int icon, bool rightAligned) {
        // Only the outline is cut at the right border. The exit icon below is placed from the
        // uncut right edge, so it does not slide left when the span runs out of view.
        const int right = std::min(width, pixels.right);
        if (pixels.Empty() || pixels.left >= right)
            return;
        dc.FrameRect(RECT{pixels.left + shiftX, top + 3, right + shiftX, top + 16}, kEffectSpanPen);
        if (!strip || icon < 0)
            return;
        // A span under 14 pixels has no room for the 12 pixel icon inside its outline and gets a 4
        // pixel slice. An entrance or life icon shows its first 4 columns; an exit icon starts at
        // icon + 12 - 4 = icon + 8 and shows its last 4.
        const int w = pixels.right - pixels.left < 14 ? 4 : 12;
        const int from = rightAligned ? icon + 12 - w : icon;
        // An icon strip too narrow for this icon leaves the outline without one, rather than
        // reading past the bitmap's edge.
        if (from + w > strip->GetWidth())
            return;
        DrawStripPart(dc, *strip, from, w, (rightAligned ? pixels.right - 1 - w : pixels.left + 1) + shiftX, top + 4);
    };
    const EffectSpans& s = row.Spans();
    const EffectIcons icons = row.Icons(m_nFirstVisible);
    // The span being dragged shows as dragged so far.
    const bool dragged = m_SpanDrag.Active() && m_SpanDrag.shape == row.GetShape();
    // The life span goes first because the entrance and exit outlines and icons are drawn over it.
    span(SpanToPixels(g, s.lifeFirst, s.lifeEnd), icons.life, false);
    span(dragged && m_SpanDrag.entrance ? m_SpanDrag.rect : SpanToPixels(g, s.entranceFirst, s.entranceEnd),
         icons.entrance, false);
    span(dragged && !m_SpanDrag.entrance ? m_SpanDrag.rect : SpanToPixels(g, s.exitFirst, s.exitEnd), icons.exit,
         true);
}

// Puts a small child window over the span and gives it the mouse. The window is created on first
// use and afterwards only hidden and shown again. m_SpanDrag.rect has to be set before the call,
// as the position comes from it.
void CScoreDlg::ShowDragPopup(int rowTop)
{
    // The span widened two pixels to the left, over the row's spans.
    const RECT r{m_SpanDrag.rect.left - 2, rowTop + 3, m_SpanDrag.rect.right, rowTop + 16};
    if (!m_DragPopup.m_hWnd) {
        m_DragPopup.m_Owner = this;
        // Without the window there is nothing to drag with, so the method leaves before arming the
        // drag or capturing the mouse.
        if (!m_DragPopup.CreateEx(0, "Button", "", WS_CHILD | BS_OWNERDRAW, r, this, kDragPopupId))
            return;
    }
    m_SpanDrag.Arm(m_DragPopup);
    // m_ScrollX keeps the window's left edge in dialog coordinates. DrawEffectsWindow subtracts it
    // to turn the row's pixels into the window's own.
    m_DragPopup.m_ScrollX = r.left;
    m_DragPopup.m_WindowRect.top = r.top;
    m_DragPopup.m_WindowRect.bottom = r.bottom;
    platform::SetWindowPos(m_DragPopup.m_hWnd, nullptr, r.left, r.top, r.Width(), r.Height(),
                           SWP_NOZORDER | SWP_SHOWWINDOW);
    m_DragPopup.Invalidate();
    // With the capture, the popup goes on receiving mouse moves and the button release when the
    // pointer leaves its narrow rectangle.
    platform::SetCapture(m_DragPopup.m_hWnd);
}

void CScoreDlg::HideDragPopup()
{
    if (!m_DragPopup.m_hWnd)
        return;
    // The capture is released only if the popup holds it, so that hiding the popup does not take
    // the mouse from another window.
    if (platform::GetCapture() == m_DragPopup.m_hWnd)
        platform::ReleaseCapture();
    m_DragPopup.ShowWindow(SW_HIDE);
}

// Paints the popup as a window onto the row beneath it: the same spans are drawn again, moved so
// that they line up with the dialog. With no drag active it stays a white rectangle.
void CScoreDlg::DrawEffectsWindow(ui::CDC& dc, ui::CEffectsWndBtn& popup)
{
    constexpr int kResizeCursor = 32644;
    platform::SetCursor(platform::LoadCursor(kResizeCursor));
    dc.FillSolidRect(popup.m_ItemRect.left, popup.m_ItemRect.top, popup.m_ItemRect.right - popup.m_ItemRect.left,
                     popup.m_ItemRect.bottom - popup.m_ItemRect.top, ui::RGB(255, 255, 255));
    if (!m_SpanDrag.Active())
        return;
    // The drag state is brought up to date from the popup before drawing, because DrawEffectSpans
    // reads the moving span from m_SpanDrag.rect and not from the popup.
    m_SpanDrag.Take(popup);
    for (const auto& row : m_EffectRows)
        if (row->GetShape() == m_SpanDrag.shape) {
            // The row's top sits three pixels above the window.
            RECT client{};
            GetClientRect(&client);
            // With the popup's left edge at 200, a span starting at 202 is drawn at x = 2, the two
            // pixels by which ShowDragPopup widened the window. The cast is unchecked, so
            // m_EffectRows must hold nothing but CEffectScoreItem objects.
            DrawEffectSpans(dc, static_cast<const CEffectScoreItem&>(*row), -3, client.right, -popup.m_ScrollX);
        }
}

// Repaints the dialog as well as following the popup, so that the row underneath shows the span in
// its new place. The background is not erased, which avoids flicker.
void CScoreDlg::OnEffectsWndMoved(ui::CEffectsWndBtn& popup)
{
    m_SpanDrag.Take(popup);
    Invalidate(false);
}

void CScoreDlg::OnEffectsWndButtonUp(ui::CEffectsWndBtn& popup)
{
    // The popup's last position must be taken over before EndSpanDrag, or the drag would end with
    // the state of the previous move.
    m_SpanDrag.Take(popup);
    EndSpanDrag();
}

// Turns a point into an action or a sound start by finding the row, the frame and then the movie's
// key frame. An empty choice is the answer to anything else: the name column, the gap between
// marks, a group's key frame or an empty frame.
FrameEventChoice CScoreDlg::EventAt(POINT point) const
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc || point.y < kListTop || point.x < NameColumnWidth())
        return {};
    // Rows scrolled off the top are counted in: with m_nTopRow at 3, a point in the second visible
    // row gives index 4. The check on point.y above keeps the division from seeing a negative
    // offset.
    const int index = m_nTopRow + (point.y - kListTop) / kRowHeight;
    if (index < 0 || index >= static_cast<int>(m_ActionRows.size()))
        return {};
    const CScoreItem& row = *m_ActionRows[static_cast<std::size_t>(index)];
    const ScoreGeometry g{FrameAreaLeft(), m_nFirstVisible};
    const int frame = g.FrameAt(point.x);
    const int top = kListTop + (index - m_nTopRow) * kRowHeight;
    // FrameAt yields a whole column, but only the mark inside it can be clicked, so OnMark narrows
    // the hit. The frame range is tested first.
    if (frame < 0 || frame >= row.FrameCount() || !OnMark(point, g.CentreX(frame), top))
        return {};
    CZevMovie& movie = doc->CurrentMovie();
    const int key = SceneStart() + frame;
    // The frame is relative to the scene and the key frames belong to the whole movie. The index
    // is checked against the movie's count before GetAt, since the row may show more frames than
    // the movie has.
    CVKeyFrame* keyFrame = key < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(key) : nullptr;
    if (!keyFrame || keyFrame->IsGroup())
        return {};
    if (row.IsAction()) {
        const int action = row.GetActionAt(frame);
        // GetActionAt on the row gives a position in the key frame's list of actions, or a
        // negative number for none. It is checked against the current count before it is used as
        // an index.
        if (action < 0 || action >= keyFrame->GetActionCount())
            return {};
        return {key, keyFrame->GetActionAt(action), false};
    }
    // Only a start is chosen: playing on belongs to an earlier frame.
    if (row.IsSound() && row.GetSoundAt(frame) == kSoundStarts && keyFrame->GetSoundCount() > 0)
        return {key, nullptr, true};
    return {};
}

// A miss also counts: it replaces the old choice with an empty one, so clicking beside the marks
// clears the highlight. A hit makes the event's key frame the current one and returns true, which
// lets OnRButtonDown open the menu.
bool CScoreDlg::ChooseEventAt(POINT point)
{
    m_Choice = EventAt(point);
    Invalidate(false);
    if (m_Choice.Empty()) {
        m_Choice = {};
        return false;
    }
    m_Host.ScoreGoToFrame(m_Choice.keyFrame);
    return true;
}

void CScoreDlg::OnRButtonDown(POINT point)
{
    HideDragPopup();
    if (point.y >= ListBottom())
        return;
    // The rows no longer match the document, so the point could hit a different object or event
    // from the one on screen. The click is spent on refreshing and the user clicks again.
    if (Signature() != m_Signature) {
        RefreshAll();
        return;
    }
    if (m_nCurrentPage == kActionsSoundsPage) {
        // No test against kListTop is needed on this page, as EventAt rejects points above the
        // list.
        if (ChooseEventAt(point))
            ShowEventMenu(point);
        return;
    }
    if (m_nCurrentPage == kSelectionPage && point.y >= kListTop)
        ShowSelectionMenu(point);
    else if (m_nCurrentPage == kEffectsPage && point.y >= kListTop)
        ShowEffectRowMenu(point);
}

// Opens the menu near the list's top left corner, since a key press has no mouse position. The
// actions and sounds page has no case here: its menu belongs to a mark picked with a point.
void CScoreDlg::OpenMenuFromKey()
{
    constexpr int kInset = 5;
    if (Signature() != m_Signature) {
        RefreshAll();
        return;
    }
    const POINT corner{kInset, kListTop + kInset};
    if (m_nCurrentPage == kSelectionPage)
        ShowSelectionMenu(corner);
    else if (m_nCurrentPage == kEffectsPage)
        ShowEffectRowMenu(corner);
}

// Works on m_Choice, which ChooseEventAt must have filled. A command that changes something ends
// in AfterEventChange, which empties the choice again.
void CScoreDlg::ShowEventMenu(POINT point)
{
    const bool editable = m_Choice.sound || (m_Choice.action && m_Choice.action->HasParameters());
    ui::CMenu menu;
    menu.AppendMenu(editable ? ui::MF_ENABLED : ui::MF_GRAYED, ID_EVENT_EDIT, "&Edit...");
    menu.AppendMenu(0, ID_EVENT_DELETE, "&Delete...");
    menu.AppendMenu(0, ID_EVENT_SHIFT_RIGHT, "Shift &Right");
    menu.AppendMenu(0, ID_EVENT_SHIFT_LEFT, "Shift &Left");
    ClientToScreen(&point);
    const int command = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, point, m_hWnd);
    CZevDoc* doc = m_Host.GetScoreDocument();
    // The menu runs its own message loop, during which the document or the choice can change. Both
    // are therefore checked again before a command uses them.
    if (!doc || m_Choice.Empty())
        return;
    switch (command) {
    case ID_EVENT_EDIT:
        if (!editable)
            break;
        if (m_Choice.action) {
            // The action edits its own parameters.
            CVKeyFrame* key = doc->CurrentMovie().GetKeyFrame(m_Choice.keyFrame);
            bool edited = false;
            // The edit is wrapped in a function so that the key frame can run it inside an undo
            // step. The result comes back through the captured flag, and a cancelled edit leaves
            // the document unmarked.
            const auto edit = [&] { edited = m_Choice.action->EditParameters(false); };
            if (key)
                key->ChangeActionsAsStepFrom(CurrentKeyFrame(), "Edit action", edit, doc->NewObjectId());
            else
                edit();
            if (edited)
                AfterEventChange();
        } else if (CVKeyFrame* key = doc->CurrentMovie().GetKeyFrame(m_Choice.keyFrame)) {
            // The Sound dialog edits the sound of its key frame.
            FrameEventsContext context;
            context.doc = doc;
            context.keyFrame = key;
            context.keyFrameIndex = m_Choice.keyFrame;
            context.style = m_Host.GetScoreFrameState().m_SkillLevel;
            CFrameSoundDlg dialog(context, this);
            // The whole dialog runs inside the step, so everything changed in it is undone
            // together. Whether the score must refresh is asked of the dialog through Changed, not
            // read from the value DoModal returns.
            key->ChangeActionsAsStepFrom(CurrentKeyFrame(), "Edit sound", [&dialog] { dialog.DoModal(); },
                                         doc->NewObjectId());
            if (dialog.Changed())
                AfterEventChange();
        }
        break;
    case ID_EVENT_DELETE:
        DeleteChosenEvent();
        break;
    case ID_EVENT_SHIFT_RIGHT:
    case ID_EVENT_SHIFT_LEFT: {
        const int step = command == ID_EVENT_SHIFT_RIGHT ? 1 : -1;
        CZevMovie& movie = doc->CurrentMovie();
        bool shifted = false;
        // The scene's start and end go along as limits for the shift. If ShiftFrameEvent refuses,
        // shifted stays false and neither the current frame nor the modified flag changes.
        const auto shift = [&] { shifted = ShiftFrameEvent(movie, m_Choice, step, SceneStart(), SceneEnd()); };
        CVKeyFrame* from = movie.GetKeyFrame(m_Choice.keyFrame);
        CVKeyFrame* to = movie.GetKeyFrame(m_Choice.keyFrame + step);
        if (from && to) {
            // The event leaves one key frame for the next: one step of both.
            const int stamp = doc->NewObjectId();
            const char* label = m_Choice.sound ? "Shift sound" : "Shift action";
            // The calls are nested so that both key frames are being recorded while the event
            // moves, and the shared stamp ties the two records together. Shifting an action right
            // from key frame 7 records 7 outside and 8 inside, and one undo covers both.
            from->ChangeActionsAsStep(label, [&] { to->ChangeActionsAsStep(label, shift, stamp, 1); }, stamp, 1);
        } else {
            // One of the two key frames does not exist, so there is no pair to record.
            // ShiftFrameEvent is still called and decides by itself.
            shift();
        }
        if (shifted) {
            // This has to come before AfterEventChange, which clears m_Choice and with it the key
            // frame number needed here.
            m_Host.ScoreGoToFrame(m_Choice.keyFrame + step);
            AfterEventChange();
        }
        break;
    }
    default:
        break;
    }
}

void CScoreDlg::DeleteChosenEvent()
{
    const char* question = m_Choice.sound ? "Are you sure you want to remove the sound?"
                                          : "Are you sure you want to remove the action?";
    const int answer = AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION);
    // Fetched after the message box, not before, because the question keeps processing messages
    // while it waits.
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (answer != IDYES || !doc)
        return;
    CVKeyFrame* key = doc->CurrentMovie().GetKeyFrame(m_Choice.keyFrame);
    bool deleted = false;
    const auto remove = [&] { deleted = DeleteFrameEvent(doc->CurrentMovie(), m_Choice); };
    if (key)
        key->ChangeActionsAsStepFrom(CurrentKeyFrame(), m_Choice.sound ? "Delete sound" : "Delete action", remove,
                                     doc->NewObjectId());
    else
        remove();
    // After a deletion m_Choice may still point at the removed action, so AfterEventChange has to
    // empty it before the next paint compares kinds through it.
    if (deleted)
        AfterEventChange();
}

// Adds an action or a sound to the current frame, not to a chosen mark. The menu opens from the
// button's top right corner and lists what the current style offers, greying what cannot be used
// now.
void CScoreDlg::ShowAddEventMenu()
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    const HWND button = platform::GetDlgItem(m_hWnd, kAddEventButtonId);
    if (!doc || !button)
        return;
    const int style = m_Host.GetScoreFrameState().m_SkillLevel;
    RECT r;
    platform::GetWindowRect(button, &r);
    ui::CMenu menu;
    for (const FrameActionMenuEntry& e : ScorePageEventMenu(style, doc->IsAS3())) {
        if (e.id == 0)
            menu.AppendMenu(ui::MF_SEPARATOR);
        else
            menu.AppendMenu(e.id == kStartSoundId || OffersFrameAction(e.id, style, doc) ? 0u : ui::MF_GRAYED, e.id,
                            e.text);
    }
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD | ui::TPM_RIGHTALIGN, POINT{r.right, r.top}, m_hWnd);
    const int index = m_Host.GetScoreFrameState().m_CurrentFrame;
    CVKeyFrame* key = doc->CurrentMovie().GetKeyFrame(index);
    // A dismissed menu returns 0. A group's key frame is refused too, in line with EventAt, which
    // finds no events on one.
    if (chosen <= 0 || !key || key->IsGroup())
        return;
    FrameEventsContext context;
    context.doc = doc;
    context.keyFrame = key;
    context.keyFrameIndex = index;
    context.style = style;
    if (static_cast<unsigned>(chosen) == kStartSoundId) {
        CFrameSoundDlg dialog(context, this);
        key->ChangeActionsAsStep("Start sound", [&dialog] { dialog.DoModal(); });
        if (dialog.Changed())
            AfterEventChange();
        return;
    }
    // The same test that greyed the entry is repeated before anything is created, so an action not
    // on offer yields null and falls through to the cleanup below.
    CAction* action = OffersFrameAction(static_cast<unsigned>(chosen), style, doc)
                          ? CreateFrameAction(static_cast<unsigned>(chosen), style)
                          : nullptr;
    // A new action asks for its parameters; Cancel leaves it out.
    bool added = false;
    if (action && action->EditParameters(true))
        key->ChangeActionsAsStep("Add action", [&] { added = key->AddAction(action); });
    // Until AddAction succeeds the new action belongs to this method, so a cancelled dialog or a
    // refusal has to delete it; deleting null does nothing. Once added it belongs to the key frame
    // and must not be deleted here.
    if (!added) {
        delete action;
        return;
    }
    AfterEventChange();
    WarnOfEarlyStop(context, *action);
}

CVKeyFrame* CScoreDlg::CurrentKeyFrame() const
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    return doc ? doc->CurrentMovie().GetKeyFrame(m_Host.GetScoreFrameState().m_CurrentFrame) : nullptr;
}

// The common end of every event change. The choice is dropped before the rows are rebuilt because
// it may refer to an event that has moved or gone, so callers must read what they need from
// m_Choice beforehand.
void CScoreDlg::AfterEventChange()
{
    m_Choice = {};
    if (CZevDoc* doc = m_Host.GetScoreDocument())
        doc->SetModifiedFlag(1);
    RefreshAll();
    m_Host.ScoreSelectionChanged();
}

void CScoreDlg::BuildSelectionMenu(ui::CMenu& menu)
{
    const int scope = m_Host.GetScoreFrameState().m_SelectionScope;
    ui::CMenu& scopes = menu.AppendPopup("Selection &Scope");
    // Only This Frame stays while a symbol's or bones' edit is under way.
    const unsigned wide = m_Host.ScoreDocumentCommandsBlocked() ? ui::MF_GRAYED : 0u;
    const unsigned here = m_Host.ScoreCommandEnabled(ID_SCOPE_THIS_FRAME) ? 0u : ui::MF_GRAYED;
    // Scope values 0 to 3 match the four entries in order, so at most one is ticked; another value
    // ticks none.
    const auto check = [scope](int k) { return scope == k ? ui::MF_CHECKED : 0u; };
    scopes.AppendMenu(here | check(0), ID_SCOPE_THIS_FRAME, "This Frame");
    scopes.AppendMenu(wide | check(1), ID_SCOPE_ALL_FRAMES, "All Frames");
    scopes.AppendMenu(wide | check(2), ID_SCOPE_TO_FIRST, "This Frame to First Frame");
    scopes.AppendMenu(wide | check(3), ID_SCOPE_TO_LAST, "This Frame To Last Frame");
    menu.AppendMenu(ui::MF_SEPARATOR);
    menu.AppendMenu(SelectedRowShapes().size() == 1 ? 0u : ui::MF_GRAYED, ID_OBJECT_RENAME, "R&ename...");
    menu.AppendMenu(0, ID_OBJECT_COPY_TO_NEXT_FRAME, "&Copy to Next Frame");
    menu.AppendMenu(0, ID_OBJECT_SHIFT_RIGHT, "Shift &Right");
    menu.AppendMenu(0, ID_OBJECT_SHIFT_LEFT, "Shift &Left");
    menu.AppendMenu(0, ID_OBJECT_DELETE_ALL_FRAMES, "&Delete in All Frames...");
    // The enabled state is asked under the main window's command id, not the entry's own: Move Up
    // is grey exactly when ID_BRING_FORWARD is not available.
    const auto depth = [this](unsigned id) { return m_Host.ScoreCommandEnabled(id) ? 0u : ui::MF_GRAYED; };
    menu.AppendMenu(depth(ID_BRING_FORWARD), ID_OBJECT_MOVE_UP, "Move &Up");
    menu.AppendMenu(depth(ID_SEND_BACKWARD), ID_OBJECT_MOVE_DOWN, "Move Dow&n");
    // The libraries' commands are the main window's: shown as it would run them.
    const auto one = [this](unsigned id) {
        return SelectedRowShapes().size() == 1 && m_Host.ScoreCommandEnabled(id) ? 0u : ui::MF_GRAYED;
    };
    // Each library is offered only in the styles that have it.
    const int style = m_Host.GetScoreFrameState().m_SkillLevel;
    // The advanced and bones styles (retired: documents of theirs open in
    // the key-frame style) keep the symbol library.
    const bool advanced = style == 33096 || style == 773;
    if (advanced)
        menu.AppendMenu(one(ID_ADD_TO_SYMBOL_LIBRARY), ID_OBJECT_TO_SYMBOL_LIBRARY, "Add to Symbol Li&brary...");
    // The object library lives in the user's data folder: none without it.
    if ((advanced || IsHtml5Style(style)) && m_Host.ScoreObjectLibraryAvailable())
        menu.AppendMenu(one(ID_ADD_TO_OBJECT_LIBRARY), ID_OBJECT_TO_OBJECT_LIBRARY, "Add to Object/Script Library...");
}

void CScoreDlg::ShowSelectionMenu(POINT point)
{
    // Only over the rows of objects selected in the current frame.
    const int current = CurrentSceneFrame();
    // One selected row is enough for the menu to open. The clicked point is not compared with that
    // row; it only decides where the menu appears.
    const bool highlighted = std::any_of(m_Rows.begin(), m_Rows.end(),
                                         [&](const auto& row) { return row->GetPresence(current) == kScoreSelected; });
    if (!highlighted)
        return;
    ui::CMenu menu;
    BuildSelectionMenu(menu);
    ClientToScreen(&point);
    // With TPM_RETURNCMD the choice comes back as a value instead of a WM_COMMAND message, so
    // nothing happens unless a case here handles it. Dismissing the menu gives 0 and ends in the
    // default.
    switch (const int command = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, point, m_hWnd)) {
    case ID_SCOPE_THIS_FRAME:
    case ID_SCOPE_ALL_FRAMES:
    case ID_SCOPE_TO_FIRST:
    case ID_SCOPE_TO_LAST:
        m_Host.ScoreCommand(static_cast<unsigned>(command));
        break;
    case ID_OBJECT_MOVE_UP:
        m_Host.ScoreCommand(ID_BRING_FORWARD);
        break;
    case ID_OBJECT_MOVE_DOWN:
        m_Host.ScoreCommand(ID_SEND_BACKWARD);
        break;
    case ID_OBJECT_DELETE_ALL_FRAMES:
        DeleteSelectedObjectsInAllFrames();
        break;
    case ID_OBJECT_RENAME:
        RenameSelectedObject();
        break;
    case ID_OBJECT_COPY_TO_NEXT_FRAME:
        m_Host.ScoreCommand(ID_OBJECT_COPY_TO_NEXT_FRAME);
        break;
    case ID_OBJECT_SHIFT_RIGHT:
        ShiftSelectedObjects(1);
        break;
    case ID_OBJECT_SHIFT_LEFT:
        ShiftSelectedObjects(-1);
        break;
    case ID_OBJECT_TO_SYMBOL_LIBRARY:
        // The conditions that greyed the entry are tested again, since they may have changed while
        // the menu was open.
        if (SelectedRowShapes().size() == 1 && m_Host.ScoreCommandEnabled(ID_ADD_TO_SYMBOL_LIBRARY))
            m_Host.ScoreCommand(ID_ADD_TO_SYMBOL_LIBRARY);
        break;
    case ID_OBJECT_TO_OBJECT_LIBRARY:
        if (SelectedRowShapes().size() == 1 && m_Host.ScoreCommandEnabled(ID_ADD_TO_OBJECT_LIBRARY))
            m_Host.ScoreCommand(ID_ADD_TO_OBJECT_LIBRARY);
        break;
    default:
        break;
    }
}

// Completes a menu the caller may have begun, shows it and runs the choice. It returns the main
// window command it ran, or 0 for a dismissed menu, a rename or a selection that is not a single
// object.
unsigned CScoreDlg::ChooseEffectCommand(ui::CMenu& menu, POINT screen, bool rightAligned)
{
    // 3D only in the styles that build it; CSS3 animation only in the HTML5 ones.
    const int style = m_Host.GetScoreFrameState().m_SkillLevel;
    if (IsHtml5Style(style))
        menu.AppendMenu(0, ID_EFFECT_CSS3, "CSS3 Animation...");
    menu.AppendMenu(0, ID_EFFECT_MOTION_SCRIPT, "Motion Script...");
    menu.AppendMenu(ui::MF_SEPARATOR);
    if (style == 33096 || style == 773)
        menu.AppendMenu(0, ID_EFFECT_3D, "3D...");
    menu.AppendMenu(0, ID_EFFECT_FADE_SIZE, "Fade/Size...");
    menu.AppendMenu(0, ID_EFFECT_SPIN_ROTATE, "Spin/Rotate...");
    const int chosen =
        ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD | (rightAligned ? ui::TPM_RIGHTALIGN : 0u), screen, m_hWnd);
    // Only ShowEffectRowMenu puts Rename in the menu, but the menu is tracked here, so its answer
    // has to be handled here as well.
    if (chosen == ID_OBJECT_RENAME) {
        RenameSelectedObject();
        return 0;
    }
    // The main window's effect commands, on the object selected on the stage.
    constexpr std::pair<unsigned, unsigned> kCommands[] = {
        {ID_EFFECT_CSS3, 33306}, {ID_EFFECT_MOTION_SCRIPT, 731}, {ID_EFFECT_3D, 33223},
        {ID_EFFECT_FADE_SIZE, 637}, {ID_EFFECT_SPIN_ROTATE, 730}};
    for (const auto& [entry, command] : kCommands) {
        if (static_cast<unsigned>(chosen) != entry)
            continue;
        // Both callers open the menu with several objects selected, so the limit to one is
        // enforced at this point and explained in a message instead of greyed entries.
        if (SelectedRowShapes().size() != 1) {
            AfxMessageBox("Effects can be viewed or edited for a single selected shape. Reduce the selections to one.");
            return 0;
        }
        m_Host.ScoreEffectCommand(command);
        return command;
    }
    return 0;
}

// The result says whether the id is one of these commands, not whether it did anything: a known id
// returns true even when the selection or a blocked state stops it. An unknown id returns false
// and is left to the caller.
bool CScoreDlg::RunQuickEffectCommand(unsigned id)
{
    // The selected rows' objects are those selected on the stage in the
    // current frame: the main window's quick effects act on them.
    constexpr std::pair<unsigned, unsigned> kQuickEffects[] = {
        {1540, 33026}, {1543, 33027}, {1541, 33043}, {1544, 33044},
        {1542, 33086}, {1545, 33087}, {1539, 33098}, {33109, 33106}};
    constexpr unsigned kAddMotionScript = 33127, kMotionScript = 731;
    if (id == kAddMotionScript) {
        // A motion script needs exactly one selected object, while the quick effects below accept
        // any number above zero.
        if (SelectedRowShapes().size() == 1 && !m_Host.ScoreFrameCommandsBlocked())
            m_Host.ScoreEffectCommand(kMotionScript);
        return true;
    }
    for (const auto& [own, command] : kQuickEffects) {
        if (id != own)
            continue;
        if (!SelectedRowShapes().empty() && !m_Host.ScoreFrameCommandsBlocked())
            m_Host.ScoreCommand(command);
        return true;
    }
    return false;
}

void CScoreDlg::ShowAddEffectMenu()
{
    const HWND button = platform::GetDlgItem(m_hWnd, kAddEffectButtonId);
    if (!button)
        return;
    if (SelectedRowShapes().empty()) {
        AfxMessageBox("First select an object from the list to the right.");
        return;
    }
    RECT r;
    platform::GetWindowRect(button, &r);
    ui::CMenu menu;
    ChooseEffectCommand(menu, POINT{r.right, r.top}, true);
}

// Rename is greyed unless one object is selected, but the menu still opens for several.
// ChooseEffectCommand then refuses the effects with its own message.
void CScoreDlg::ShowEffectRowMenu(POINT point)
{
    if (SelectedRowShapes().empty())
        return;
    ui::CMenu menu;
    menu.AppendMenu(SelectedRowShapes().size() == 1 ? 0u : ui::MF_GRAYED, ID_OBJECT_RENAME, "R&ename...");
    menu.AppendMenu(ui::MF_SEPARATOR);
    ClientToScreen(&point);
    ChooseEffectCommand(menu, point, false);
}

// Read afresh from the selection page's rows at every call, for the current frame of the scene.
// Rows without a shape are left out. The pointers are borrowed, so a caller must not keep them
// past a change that deletes shapes.
std::vector<const CShapeParent*> CScoreDlg::SelectedRowShapes() const
{
    const int current = CurrentSceneFrame();
    std::vector<const CShapeParent*> chosen;
    for (const auto& row : m_Rows)
        if (row->GetPresence(current) == kScoreSelected && row->GetShape())
            chosen.push_back(row->GetShape());
    return chosen;
}

void CScoreDlg::DeleteSelectedObjectsInAllFrames()
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    if (!doc)
        return;
    if (AfxMessageBox("Are you sure you want to delete the selected object in all frames?",
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The selection is read after the question has been answered, so the list is no older than the
    // deletion it is used for.
    const std::vector<const CShapeParent*> chosen = SelectedRowShapes();
    // One step, so Ctrl+Z brings them all back.
    if (!DeleteObjectsInAllFrames(doc->CurrentMovie(), chosen, doc->NewObjectId()))
        return;
    doc->SetModifiedFlag(1);
    RefreshAll();
    m_Host.ScoreSelectionChanged();
}

// Walks the rows itself instead of calling SelectedRowShapes because it needs a pointer it may
// change, and it can give up at the second selected object.
void CScoreDlg::RenameSelectedObject()
{
    const int current = CurrentSceneFrame();
    CShapeParent* chosen = nullptr;
    for (const auto& row : m_Rows)
        if (row->GetPresence(current) == kScoreSelected && row->GetShape()) {
            if (chosen)
                return;  // more than one
            chosen = row->GetShape();
        }
    if (!chosen || !m_Host.RenameDefinition(*chosen))
        return;
    RefreshAll();
    m_Host.ScoreSelectionChanged();
}

// Moves the selected objects one frame right for a positive step, otherwise left. Everything is
// recorded under one stamp, which is cancelled if nothing moves. A right shift may first need a
// new frame at the end; a left shift stops at the start of the scene or movie.
void CScoreDlg::ShiftSelectedObjects(int step)
{
    CZevDoc* doc = m_Host.GetScoreDocument();
    const std::vector<const CShapeParent*> chosen = SelectedRowShapes();
    // A frame added while playing, or to a button's states or the bones
    // frame, would break what they count on.
    if (!doc || chosen.empty() || m_Host.ScoreFrameCommandsBlocked())
        return;
    CZevMovie& movie = doc->CurrentMovie();
    doc->RenumberKeyFrames();
    const bool scenes = doc->UsesSceneFrames() && doc->GetSceneCount() > 1;
    const std::string label = step > 0 ? "Shift Right" : "Shift Left";
    bool groupSkipped = false, moved = false;
    int stamp = 0;
    if (step > 0) {
        // The latest frame that any chosen object reaches: with objects ending at frames 4 and 7
        // it becomes 7. It decides whether room has to be made at the end. Staying at -1 means no
        // object was found, and the method leaves before a step has begun.
        int last = -1;
        for (const CShapeParent* shape : chosen) {
            int count = 0, first = -1, end = -1;
            if (movie.FindShapeFrameRange(shape, count, first, end, false) > 0)
                last = std::max(last, end);
        }
        if (last < 0)
            return;
        // One step in every key frame: Ctrl+Z in whichever is current takes
        // the whole shift back, a frame added for it with it.
        stamp = movie.BeginStepInEveryFrame(label);
        int bound = movie.GetKeyFrameCount() - 1;
        if (scenes) {
            const int scene = doc->FindSceneOfFrame(last);
            const int start = doc->GetSceneStartFrame(scene);
            const int count = doc->GetSceneFrameCount(scene);
            int frames = count;
            // True when the objects reach the scene's last frame. For a scene starting at 10 with
            // 5 frames and last = 14, 10 + 5 equals 15, so a frame is inserted at 15, the scene
            // grows to 6 frames and bound becomes 15.
            if (start + count == last + 1) {
                // The scene grows by an empty frame with the settings of its last.
                // Labelled by its number; no objects, actions or sounds.
                CVKeyFrame* added = CZevMovie::NewFrameOfStep(stamp, label, movie.GetKeyFrame(last), false);
                movie.InsertKeyFrameBefore(start + count, added);
                doc->AddFramesToScene(scene, 1);
                movie.RenumberKeyFrames();
                movie.SetFramesChanged();
                m_Host.ScoreGoToFrame(start + count);
                frames = count + 1;
            }
            // The walk ends in the scene: its frames do not run on into the next one.
            bound = start + frames - 1;
        } else {
            if (movie.GetKeyFrameCount() == last + 1)
                m_Host.AppendFrameForShift(stamp, label);
            // Counted again because the host may just have appended a frame, and the objects have
            // to be allowed to move into it.
            bound = movie.GetKeyFrameCount() - 1;
        }
        moved = ShiftObjectsOneFrame(movie, chosen, 1, bound, groupSkipped);
    } else {
        stamp = movie.BeginStepInEveryFrame(label);
        // Each object is shifted on its own because its limit depends on the scene in which it
        // ends. In a movie without several scenes the limit is frame 0.
        for (const CShapeParent* shape : chosen) {
            int count = 0, first = -1, last = -1;
            if (movie.FindShapeFrameRange(shape, count, first, last, false) == 0)
                continue;
            const int bound = scenes ? doc->GetSceneStartFrame(doc->FindSceneOfFrame(last)) : 0;
            bool skipped = false;
            // The call stands before the || on purpose: with moved first, the remaining objects
            // would not be shifted once one had succeeded. The skipped flag is separate for the
            // same reason, so that a later object cannot wipe out an earlier result.
            moved = ShiftObjectsOneFrame(movie, {shape}, -1, bound, skipped) || moved;
            groupSkipped = groupSkipped || skipped;
        }
    }
    // Nothing moved (groups only): no step, and no frame added for it.
    if (!moved)
        movie.CancelStep(stamp);
    if (groupSkipped)
        AfxMessageBox("Not yet working for group items.", MB_OK);
    if (!moved) {
        // The display is refreshed even though nothing moved, since a frame may have been added
        // for the shift and taken out again by CancelStep.
        RefreshAll();
        m_Host.ScoreSelectionChanged();
        return;
    }
    // Runs after the objects have reached their new frames and before the score is rebuilt, so the
    // refreshed rows are read from a movie whose actions are linked again.
    movie.RelinkActions();
    doc->SetModifiedFlag(1);
    RefreshAll();
    m_Host.FrameNamesChanged();
    m_Host.ScoreSelectionChanged();
}
