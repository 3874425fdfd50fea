/*
 * Turns what the user picks in the colour, gradient and picture windows into changes of shapes,
 * the document background, the drawing settings or an owner object. Lasting shape edits go through
 * ChangeOverScope, which opens the undo step, runs the edit on the frames in scope and flags them
 * for redrawing. Previews write directly into the shown frame's records or the document and are
 * tracked by m_bPreviewed; the shape windows must take a preview back before they apply. Simple
 * choosers only set up the common fill dialog and leave the result to the caller or owner. The
 * later parts are self-contained dialogs and pages built around those choosers.
 */
#include "editing/dialogs/ColorDlgs.h"
#include "editing/dialogs/MediaPlayerColors.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "colordialogs.h"
#include "mediaplayercolors.h"
#include "resource.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditingHost.h"
#include "editing/commands/FrameRecords.h"
#include "editing/tools/OtherFrames.h"
#include "effects/ParameterTexts.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/DialogValues.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace editing {

namespace {

// Both limits are inclusive, so the list gets 25 items, and an item's index is the thickness
// itself.
constexpr int kLastThickness = 24;
constexpr int kNamedThicknesses = 20;

// Each record of the shown key frame; the records themselves decide
// whether the selection reaches them.
template <class Each>
void EachShownRecord(CEditingHost* host, Each&& each) {
    CVKeyFrame* frame = host ? ShownKeyFrame(*host) : nullptr;
    if (!frame)
        return;
    for (ShapeByFrame* r : RecordsOf(*frame))
        each(*r);
    // Set even when no record reacted, because the loop is not told. No undo step is opened on
    // this path, so it suits previews and queries only.
    frame->m_NeedsRedraw = 1;
}

void MarkModified(CEditingHost* host) {
    if (CZevDoc* doc = host ? host->EditedDocument() : nullptr)
        doc->SetModifiedFlag(1);
}

}  // namespace

// Passes a test that accepts everything, so only the built-in checks decide: a frame must exist,
// not be a group and have records.
bool ChangeOverScope(CEditingHost& host, const char* label, const std::function<void(CVKeyFrame&)>& edit) {
    return ChangeOverScope(host, label, [](const CVKeyFrame&) { return true; }, edit);
}

// Returns true when at least one frame was edited. `changes` is asked before a frame's undo step
// is opened, so a frame it turns down gets no empty step.
bool ChangeOverScope(CEditingHost& host, const char* label, const std::function<bool(const CVKeyFrame&)>& changes,
                     const std::function<void(CVKeyFrame&)>& edit) {
    CZevDoc* doc = host.EditedDocument();
    CVKeyFrame* current = doc ? ShownKeyFrame(host) : nullptr;
    if (!current)
        return false;
    CMainFrameState& state = host.EditingState();
    CZevMovie& movie = doc->CurrentMovie();
    const int count = movie.m_KeyFrames.GetSize();
    // The inner max keeps the upper bound at 0 when there are no key frames; std::clamp with
    // bounds 0 and -1 would be undefined.
    const int at = std::clamp(state.m_CurrentFrame, 0, std::max(0, count - 1));
    int first = at, last = at;
    // With 10 key frames and the current one at index 4, scope 1 gives 0 to 9, scope 2 gives 0 to
    // 4, scope 3 gives 4 to 9 and anything else 4 to 4. A wider scope can still shrink to one
    // frame, such as scope 2 at index 0; the sharing frames are then looked up as for scope 0.
    switch (state.m_SelectionScope) {
    case 1: first = 0, last = count - 1; break;
    case 2: first = 0; break;
    case 3: last = count - 1; break;
    default: break;
    }
    // A component has one place and size in every key frame: the frames that
    // hold one selected here take part in this frame's step.
    const std::vector<CVKeyFrame*> shared =
        first == last ? tools::FramesSharingComponents(movie, *current) : std::vector<CVKeyFrame*>{};
    // Several frames share one step id so that one undo takes them all back;
    // any scope beyond this frame makes an all-frames step, even one that
    // reaches no other frame.
    const bool beyond = state.m_SelectionScope != 0;
    // A lone frame passes step 0. With scope 0 and two other frames sharing a component, one new
    // id is drawn and all three frames record under it.
    const int step = !beyond && shared.empty() ? 0 : doc->NewObjectId();
    const auto change = [&](CVKeyFrame* frame) {
        // `changes` is asked last, so it never sees a null frame, a group or a frame without
        // records.
        if (!frame || frame->IsGroup() || RecordsOf(*frame).empty() || !changes(*frame))
            return false;
        // The steps of this frame and of the sharing ones are all opened before the edit runs;
        // opened later, they would record the changed state and undo would have nothing to go back
        // to.
        frame->BeginModification(step ? 1 : 0, label, step);
        if (frame == current)
            for (CVKeyFrame* other : shared)
                other->BeginModification(1, label, step);
        edit(*frame);
        // The sharing frames are flagged too, although `edit` is called on the current frame
        // alone.
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
        if (frame == current)
            for (CVKeyFrame* other : shared)
                other->m_NeedsRedraw = other->m_NeedsRebuild = 1;
        return true;
    };
    // The current frame first: the user sees it change before being asked
    // about the others.
    bool changed = change(current);
    // If the other frames may not be changed, the edit of the current frame stands and its result
    // is returned.
    if (!beyond || !tools::MayChangeOtherFrames(state, *doc, *current))
        return changed;
    // The current frame is skipped because it is done already. The call stands left of the `||` so
    // that it still runs once `changed` is true.
    for (int k = first; k <= last; ++k)
        if (k != at)
            changed = change(movie.m_KeyFrames.GetAt(k)) || changed;
    return changed;
}

// ---- modal choosers

CBasicColorNoTransDlg::CBasicColorNoTransDlg(platform::COLORREF color, CEditingHost* host, ui::CWnd* mainWnd)
    : CFillDlg(IDD_COLOR_OPTION, color, 0, host, mainWnd) {
    // The flag and the slider page without transparency are set together, as in the other windows
    // that start with transparency 0 and do not offer it.
    m_bNoTransparency = 1;
    m_nSlidersTemplate = IDD_COLOR_ADJUST_NO_TRANSPARENCY;
    m_bHidePreview = 1;
}

CBasicGradientNoTransDlg::CBasicGradientNoTransDlg(const CGradient* gradient, CEditingHost* host,
                                                   ui::CWnd* mainWnd, FixedStop fixed)
    : CFillDlg(IDD_COLOR_OPTION, 0, 0, host, mainWnd) {
    SetGradient(gradient);
    // Both flags come from one value, so at most one stop is held in place and any other value
    // leaves both free.
    m_bMiddleStopFixed = fixed == FixedStop::kMiddle ? 1 : 0;
    m_bFirstStopFixed = fixed == FixedStop::kFirst ? 1 : 0;
    m_bGradientOnly = 1;
    m_bNoTransparency = 1;
    m_nSlidersTemplate = IDD_COLOR_ADJUST_NO_TRANSPARENCY;
    m_bHidePreview = 1;
}

CBasicColorWithTransDlg::CBasicColorWithTransDlg(platform::COLORREF color, int transparency, CEditingHost* host,
                                                 ui::CWnd* mainWnd)
    : CFillDlg(IDD_COLOR_OPTION, color, transparency, host, mainWnd) {
    m_bHidePreview = 1;
}

COptionsColorDlg::COptionsColorDlg(ui::CWnd* owner, platform::COLORREF color, CEditingHost* host,
                                   ui::CWnd* mainWnd, platform::UINT templateId)
    : CFillDlg(templateId, color, 0, host, mainWnd), m_pOwner(owner) {
    m_bNoTransparency = 1;
    m_nSlidersTemplate = IDD_COLOR_ADJUST_NO_TRANSPARENCY;
    m_bHidePreview = 1;
}

CBonesColorDlg::CBonesColorDlg(CBonesOptionsPage* page, platform::COLORREF color, CEditingHost* host,
                               ui::CWnd* mainWnd)
    : COptionsColorDlg(page, color, host, mainWnd), m_pPage(page) {}

// The page stores the colour with its own owner and recolours its button. Without a page the
// choice is dropped.
void CBonesColorDlg::TakeColor(platform::COLORREF color) {
    if (m_pPage)
        m_pPage->SetBonesColor(color);
}

CPaletteColorDlg::CPaletteColorDlg(platform::COLORREF color, int transparency, CEditingHost* host,
                                   ui::CWnd* mainWnd, int entry, CPaletteColorOwner* owner)
    : CFillDlg(IDD_PALETTE_COLOR, color, transparency, host, mainWnd), m_nEntry(entry), m_pOwner(owner) {
    m_bHidePreview = 1;
}

// The entry number given at construction goes back with the colour, so one owner can serve many
// entries.
void CPaletteColorDlg::Apply() {
    if (m_pOwner)
        m_pOwner->SetPaletteEntry(m_nEntry, GetColor(), GetTransparency());
}

void CPaletteColorDlg::CancelFill() {
    // The owner hears of it once the window is on its way out.
    CPaletteColorOwner* owner = m_pOwner;
    // The owner was copied to a local beforehand, so no member of this window is read after the
    // base call has closed it.
    CFillDlg::CancelFill();
    if (owner)
        owner->CancelPaletteColor();
}

void CPaletteColorDlg::CloseFill() {
    // Closing is reported just like cancelling: the owner gets CancelPaletteColor either way.
    CPaletteColorOwner* owner = m_pOwner;
    CFillDlg::CloseFill();
    if (owner)
        owner->CancelPaletteColor();
}

CProgressBarColorDlg::CProgressBarColorDlg(platform::COLORREF color, int transparency, CEditingHost* host,
                                           ui::CWnd* mainWnd, CProgressBarColorOwner* owner)
    : CFillDlg(IDD_LINE_COLOR, color, transparency, host, mainWnd), m_pOwner(owner) {
    m_bHidePreview = 1;
}

void CProgressBarColorDlg::Apply() {
    if (m_pOwner)
        m_pOwner->TakeBarColor(GetColor(), GetTransparency());
}

CUnselectedPointColorDlg::CUnselectedPointColorDlg(platform::COLORREF color, CEditingHost* host,
                                                   ui::CWnd* mainWnd)
    : CFillDlg(IDD_COLOR_OPTION, color, 0, host, mainWnd) {
    m_bNoTransparency = 1;
    m_nSlidersTemplate = IDD_COLOR_ADJUST_NO_TRANSPARENCY;
    m_bHidePreview = 1;
}

// Goes straight into the editing state: no undo step is opened and the document is not marked
// modified.
void CUnselectedPointColorDlg::Apply() {
    if (m_pHost)
        m_pHost->EditingState().m_crUnselectedPoint = GetColor();
}

// ---- line colour

CBorderColorDlg::CBorderColorDlg(platform::COLORREF color, int transparency, CEditingHost* host,
                                 ui::CWnd* mainWnd)
    : CFillDlg(IDD_LINE_COLOR, color, transparency, host, mainWnd) {}

void CBorderColorDlg::Preview() {
    CBorderDialogValues values;
    // Passes the flag as it was before this preview: false the first time, true on repeats, so a
    // record can tell a first application from a renewed one.
    values.m_AppliedOnce = m_bPreviewed;
    values.m_Color = GetColor();
    // The preview hands over the percentage as the dialog holds it, while Apply reads
    // GetTransparency().
    values.m_TransparencyPercent = m_nTransparency;
    EachShownRecord(m_pHost, [&](ShapeByFrame& r) { r.ApplyBorderDialog(values); });
    m_bPreviewed = 1;
}

// Leaves m_bPreviewed as it is; a caller that goes on using the window has to clear it, as Apply
// does.
void CBorderColorDlg::RevertPreview() {
    EachShownRecord(m_pHost, [](ShapeByFrame& r) { r.RevertBorderDialog(); });
}

void CBorderColorDlg::Apply() {
    if (!m_pHost)
        return;
    // The undo step must keep the colours from before the preview.
    if (m_bPreviewed) {
        RevertPreview();
        // The next Preview counts as a first one again and starts from the applied colours.
        m_bPreviewed = 0;
    }
    CMainFrameState& state = m_pHost->EditingState();
    // The edit below carries no colour of its own, so the editing state must hold the new values
    // before ChangeOverScope runs.
    state.m_BorderColor = GetColor();
    state.m_BorderTransparency = GetTransparency();
    state.ArmChangeAllInstances();
    ChangeOverScope(*m_pHost, platform::LoadString(IDS_LINE_COLOR_LABEL).c_str(),
                    [](CVKeyFrame& frame) { frame.ApplyBorderColor(); });
    MarkModified(m_pHost);
}

// ---- solid fill

CFillBodyDlg::CFillBodyDlg(platform::COLORREF color, int transparency, CEditingHost* host, ui::CWnd* mainWnd)
    : CFillDlg(IDD_SHAPE_FILL, color, transparency, host, mainWnd) {}

// Starts the window on the record's present fill. For a non-text record with a symbol drawing the
// picture and its placement are read from that drawing, but the gradient still comes from the
// record itself.
void CFillBodyDlg::TakeShapeFill(const ShapeByFrame& record) {
    const ShapeByFrame* target = record.IsNonText() && record.GetSymbolDrawing() ? record.GetSymbolDrawing() : &record;
    const CShapeParent* definition = target->GetShape();
    const CShapeBitmap* image = definition ? definition->GetFillBitmap() : nullptr;
    if (!image) {
        SetGradient(record.GetGradient());
        return;
    }
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    target->GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
    // Four matrix values, then the picture's place relative to the left top corner of the bounds:
    // with left at 100 and the picture at 130, the fifth entry is 30. Preview and Apply read
    // m_fBitmap in this same order.
    const float transform[6] = {target->GetBsx(), target->GetBsy(), target->GetBco(), target->GetBsi(),
                                target->GetFillBitmapX() - left, target->GetFillBitmapY() - top};
    SetBitmap(image->GetFileName(), transform);
}

void CFillBodyDlg::OnPageChanged(platform::UINT pageId, bool shown) {
    CFillDlg::OnPageChanged(pageId, shown);
    if (!shown)
        return;
    // A sample picked on one page does not stay selected on the next.
    m_nSelSample = -1;
    // The picture page has no use for the sample buttons. On other pages they are visible, but
    // enabled only while the samples are expanded.
    const bool offered = pageId != IDD_FILL_BITMAP_PAGE;
    for (int id : {IDC_SAMPLES_ADD, IDC_SAMPLES_SELECT, IDC_SAMPLES_REMOVE})
        if (platform::HWND button = platform::GetDlgItem(m_hWnd, id)) {
            platform::ShowWindow(button, offered ? platform::SW_SHOW : platform::SW_HIDE);
            platform::EnableWindow(button, offered && m_bSamplesExpanded);
        }
}

// Collects the values of all three fill modes at once; m_FillMode tells the records which of them
// count.
void CFillBodyDlg::Preview() {
    CFillDialogValues values;
    values.m_AppliedOnce = m_bPreviewed;
    values.m_FillMode = m_nMode;
    values.m_Color = GetColor();
    values.m_TransparencyPercent = m_nTransparency;
    values.m_Radial = m_bRadial;
    for (int i = 0; i < m_Markers.GetMarkerCount(); ++i) {
        const objectlist::CMarker* marker = m_Markers.GetMarker(i);
        // A marker's percentage is converted here, whereas the solid colour's goes over
        // unconverted in m_TransparencyPercent.
        values.m_Markers.push_back({marker->m_fPos, marker->m_crColor, PercentToTransparency(marker->m_nTransparency)});
    }
    std::copy(std::begin(m_fGradient), std::end(m_fGradient), values.m_GradientMatrix.begin());
    values.m_BitmapFile = m_strBitmapFile;
    // Entries 0 to 3 are the matrix, 4 and 5 the place, which is why only four are copied here.
    std::copy(m_fBitmap, m_fBitmap + 4, values.m_BitmapMatrix.begin());
    values.m_BitmapX = m_fBitmap[4];
    values.m_BitmapY = m_fBitmap[5];
    // Shared by all records through the reference, so the message below appears once per preview
    // and not once per text.
    int text = 0;
    EachShownRecord(m_pHost, [&](ShapeByFrame& r) { r.ApplyFillDialog(values, text); });
    // Set before the message box, which runs a message loop of its own: by then the window already
    // knows that a preview is on the records.
    m_bPreviewed = 1;
    if (text)
        platform::AfxMessageBox(platform::LoadString(IDS_TEXT_NOT_FILLED_PREVIEW), platform::MB_OK);
}

void CFillBodyDlg::RevertPreview() {
    EachShownRecord(m_pHost, [](ShapeByFrame& r) { r.RevertFillDialog(); });
}

void CFillBodyDlg::Apply() {
    if (!m_pHost)
        return;
    // The preview comes off first, for the same reason as with the line colour: the undo step has
    // to record the fill from before it.
    if (m_bPreviewed) {
        RevertPreview();
        m_bPreviewed = 0;
    }
    CMainFrameState& state = m_pHost->EditingState();
    // The stage goes back to selecting.
    state.m_nCurrentTool = 0;
    // Mode 1 is a gradient, 2 a picture, and everything else is treated as a solid colour.
    if (m_nMode == 1) {
        // The key frames give each shape its own copy.
        const std::unique_ptr<CGradient> gradient = MakeGradient();
        // The local pointer keeps ownership. The edit runs before ChangeOverScope returns, so the
        // gradient lives long enough for each frame.
        ChangeOverScope(*m_pHost, platform::LoadString(IDS_GRADIENT_FILL).c_str(),
                        [&gradient](CVKeyFrame& frame) { frame.ApplyGradientFill(gradient.get()); });
    } else if (m_nMode == 2) {
        if (!m_strBitmapFile.empty()) {
            state.m_Transparency = GetTransparency();
            CZevDoc* doc = m_pHost->EditedDocument();
            // A picture the movie cannot take changes nothing.
            CShapeBitmap* bitmap = doc ? doc->FindBitmapForFile(m_strBitmapFile) : nullptr;
            // Leaving here also passes over the modified flag and the message about text.
            if (!bitmap)
                return;
            // The lambda holds a pointer into the member, not a copy, so it must not be kept
            // beyond this call.
            const float* t = m_fBitmap;
            ChangeOverScope(*m_pHost, platform::LoadString(IDS_BITMAP_FILL).c_str(), [bitmap, t](CVKeyFrame& frame) {
                frame.ApplyShapeBitmap(bitmap, t[0], t[1], t[2], t[3], t[4], t[5]);
            });
        }
    } else {
        // As with the line colour, the values travel through the editing state and have to be set
        // first. Of the three modes only this one arms the change of all instances.
        state.m_FillColor = GetColor();
        state.m_Transparency = GetTransparency();
        state.ArmChangeAllInstances();
        ChangeOverScope(*m_pHost, platform::LoadString(IDS_COLOR_FILL).c_str(),
                        [](CVKeyFrame& frame) { frame.ApplyBodyColor(); });
    }
    MarkModified(m_pHost);
    // Text takes no gradient and no image.
    if (m_nMode != 0) {
        // Asks the shown frame only, so selected text elsewhere in a wider scope brings no
        // message. One message covers any number of texts.
        bool text = false;
        EachShownRecord(m_pHost, [&](ShapeByFrame& r) { text = text || (r.IsSelected() && r.IsText()); });
        if (text)
            platform::AfxMessageBox(platform::LoadString(IDS_TEXT_NOT_FILLED), platform::MB_OK);
    }
}

void CFillBodyDlg::CancelFill() {
    // Cancelling resets the tool just as applying does, and before the base call closes the
    // window.
    if (m_pHost)
        m_pHost->EditingState().m_nCurrentTool = 0;
    CFillDlg::CancelFill();
}

void CFillBodyDlg::CloseFill() {
    if (m_pHost)
        m_pHost->EditingState().m_nCurrentTool = 0;
    CFillDlg::CloseFill();
}

// ---- background

CBackgroundColorDlg::CBackgroundColorDlg(platform::COLORREF color, CEditingHost* host, ui::CWnd* mainWnd)
    : CFillDlg(IDD_BACKGROUND_COLOR, color, 0, host, mainWnd) {
    m_bNoTransparency = 1;
    m_nSlidersTemplate = IDD_COLOR_ADJUST_NO_TRANSPARENCY;
}

void CBackgroundColorDlg::Preview() {
    CZevDoc* doc = m_pHost ? m_pHost->EditedDocument() : nullptr;
    if (!doc)
        return;
    // Only the first preview saves the colour. With a white background previewed in red and then
    // blue, the saved one stays white; saving each time would keep red.
    if (!m_bPreviewed)
        m_SavedBackground = doc->GetBackgroundColor();
    doc->m_BackgroundColor = GetColor();
    m_bPreviewed = 1;
}

// Relies on an earlier Preview, the only place that fills m_SavedBackground.
void CBackgroundColorDlg::RevertPreview() {
    if (CZevDoc* doc = m_pHost ? m_pHost->EditedDocument() : nullptr)
        doc->m_BackgroundColor = m_SavedBackground;
}

// Needs no revert first, unlike the shape windows: the colour is written directly and no undo step
// records the old one.
void CBackgroundColorDlg::Apply() {
    CZevDoc* doc = m_pHost ? m_pHost->EditedDocument() : nullptr;
    if (!doc)
        return;
    m_pHost->EditingState().m_nCurrentTool = 0;
    doc->m_BackgroundColor = GetColor();
    // The applied colour is now the real one, so the next Preview saves it as the colour to go
    // back to.
    m_bPreviewed = 0;
    doc->SetModifiedFlag(1);
}

void CBackgroundColorDlg::CancelFill() {
    if (m_pHost)
        m_pHost->EditingState().m_nCurrentTool = 0;
    CFillDlg::CancelFill();
}

void CBackgroundColorDlg::CloseFill() {
    if (m_pHost)
        m_pHost->EditingState().m_nCurrentTool = 0;
    CFillDlg::CloseFill();
}

// ---- the drawing tools' colours

namespace {
// One opener at a time. The owner is handed back to it as its first argument and also serves as
// the key for releasing it.
ColorWindowOpener g_Opener = nullptr;
void* g_OpenerOwner = nullptr;
}  // namespace

// Replaces any earlier opener without telling its owner.
void SetColorWindowOpener(ColorWindowOpener opener, void* owner) {
    g_Opener = opener;
    g_OpenerOwner = owner;
}

void ReleaseColorWindowOpener(void* owner) {
    // Only the present owner can clear the opener. If another has registered since, a late release
    // by the former one leaves the new one in place.
    if (g_OpenerOwner == owner)
        SetColorWindowOpener(nullptr, nullptr);
}

// Picks the small version of a window below 100 dots per inch: at 96 IDD_SHAPE_FILL becomes
// IDD_SHAPE_FILL_SMALL_SCREEN, at 100 or 120 it stays. Templates not listed have no small version
// here and come back unchanged.
platform::UINT ScreenColorTemplate(platform::UINT templateId, int dotsPerInch) {
    if (dotsPerInch >= 100)
        return templateId;
    switch (templateId) {
    case IDD_SHAPE_FILL: return IDD_SHAPE_FILL_SMALL_SCREEN;
    case IDD_BACKGROUND_COLOR: return IDD_BACKGROUND_COLOR_SMALL_SCREEN;
    case IDD_LINE_COLOR: return IDD_LINE_COLOR_SMALL_SCREEN;
    case IDD_SHADOW_COLOR: return IDD_SHADOW_COLOR_SMALL_SCREEN;
    case IDD_PALETTE_COLOR: return IDD_PALETTE_COLOR_SMALL_SCREEN;
    default: return templateId;
    }
}

platform::UINT ScreenColorTemplate(platform::UINT templateId) {
    return ScreenColorTemplate(templateId, platform::GetScreenDpi());
}

// Takes over `dialog`, which must come from new: the opener receives it, or it is deleted at once
// when none is set. The caller must not count on it afterwards. The template id is passed on as
// given, without a choice by screen.
void OpenColorWindow(CFillDlg* dialog, platform::UINT templateId) {
    if (g_Opener)
        g_Opener(g_OpenerOwner, dialog, templateId);
    else
        delete dialog;
}

// The base gets no host, so this window has no way to the key frames; its result goes into the
// settings through Store.
CDrawFillColorDlg::CDrawFillColorDlg(platform::COLORREF color, int transparency, CMainFrameState& settings,
                                     platform::HWND page)
    : CFillDlg(IDD_LINE_COLOR, color, transparency, nullptr, nullptr), m_Settings(settings), m_hPage(page) {}

void CDrawFillColorDlg::Store(platform::COLORREF color, int transparency) {
    m_Settings.m_nFillColorDef = color;
    m_Settings.m_nFillTransDef = transparency;
}

// Writes the border pair where the fill window writes the fill pair.
void CDrawLineColorDlg::Store(platform::COLORREF color, int transparency) {
    m_Settings.m_nBorderColorDef = color;
    m_Settings.m_nBorderTransDef = transparency;
}

void CDrawFillColorDlg::Apply() {
    Store(GetColor(), GetTransparency());
    // The window may outlive the page it was opened from, hence the test of the handle. The colour
    // is stored before the message goes out, so the page finds the new values when it handles it.
    if (m_hPage && platform::IsWindow(m_hPage))
        platform::SendMessage(m_hPage, platform::WM_COMMAND, kCmdDrawColorsChanged, 0);
}

// ---- line thickness

CBorderThickDlg::CBorderThickDlg(int thickness, ui::CWnd* parent)
    : ui::CDialog(IDD_LINE_THICKNESS, parent), m_nThickness(thickness) {}

bool CBorderThickDlg::OnInitDialog() {
    ui::CDialog::OnInitDialog();
    platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_LINE_THICKNESS);
    // "0" to "20", then four empty items for 21 to 24.
    for (int i = 0; i <= kLastThickness; ++i) {
        const std::string text = i <= kNamedThicknesses ? std::to_string(i) : std::string();
        // The items must stay in the order they are added, since OnOK reads the index back as the
        // thickness.
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
    }
    // A value outside the list selects nothing. A thickness of 30 therefore opens with an empty
    // box.
    platform::SendMessage(list, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nThickness), 0);
    return true;
}

void CBorderThickDlg::OnOK() {
    const int index = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_LINE_THICKNESS));
    // Without a selection the thickness given at construction is kept, so that 30 survives OK
    // unless the user picks an item.
    if (index >= 0)
        m_nThickness = index;
    ui::CDialog::OnOK();
}

// ---- the bones page of the preferences

CBonesOptionsPage::CBonesOptionsPage(CBonesColorOwner& owner, ui::CWnd* parent)
    : TStackedPage(IDD_BONES_OPTIONS, parent), m_Owner(owner) {}

bool CBonesOptionsPage::OnInitDialog() {
    TStackedPage::OnInitDialog();
    m_BonesColor.SubclassDlgItem(IDC_BONES_COLOR, this);
    m_BonesColor.SetColor(m_Owner.GetBonesColor());
    // These three buttons are attached but show no colour, and OnCommand opens no chooser for
    // them.
    for (auto [button, id] : {std::pair{&m_JointColor, IDC_BONES_JOINTS}, {&m_ShapePointColor, IDC_BONES_SHAPE_POINTS},
                              {&m_CurvePointColor, IDC_BONES_CURVE_POINTS}}) {
        button->SubclassDlgItem(id, this);
        button->SetColorVisible(0);
    }
    return true;
}

// Reached from the colour window through TakeColor. The owner is updated first; the repaint is
// skipped while the button has no window.
void CBonesOptionsPage::SetBonesColor(platform::COLORREF color) {
    m_Owner.SetBonesColor(color);
    m_BonesColor.SetColor(color);
    if (m_BonesColor.m_hWnd)
        m_BonesColor.Invalidate(false);
}

bool CBonesOptionsPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    if (platform::LOWORD(wParam) == IDC_BONES_COLOR && platform::HIWORD(wParam) == platform::BN_CLICKED) {
        // Colour windows that are still open are closed before the chooser starts, so two do not
        // compete for a colour.
        m_Owner.CloseColorWindows();
        // The result of the run is not looked at: the dialog reports its colour to this page
        // through TakeColor.
        CBonesColorDlg dialog(this, m_Owner.GetBonesColor(), nullptr, nullptr);
        // When set, this function runs the chooser in place of the modal loop.
        if (m_pRunChooser)
            m_pRunChooser(dialog);
        else
            dialog.DoModal();
        return true;
    }
    return TStackedPage::OnCommand(wParam, lParam);
}

// ---- Media Player Color Options
namespace {

// The order ties each button to its place in m_Colors and m_Buttons; all three are walked with the
// same index.
constexpr int kButtonIds[CMediaPlayerColors::kCount] = {IDC_MPC_DISPLAY,  IDC_MPC_COMPONENT, IDC_MPC_BASE,
                                                        IDC_MPC_CONTROL1, IDC_MPC_CONTROL2,  IDC_MPC_CONTROL3};

}  // namespace

CMediaPlayerColors::CMediaPlayerColors(CEditingHost* host, ui::CWnd* parent)
    : CDialog(IDD_MEDIA_PLAYER_COLORS, parent), m_pHost(host)
{
    OnCommandId(IDC_MPC_HELP, [] { ui::UiHost().ShowContextHelp(IDS_PLAYER_COLOR_HELP_PAGE); });
}

bool CMediaPlayerColors::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    for (int i = 0; i < kCount; ++i) {
        m_Buttons[i].SubclassDlgItem(kButtonIds[i], this);
        // Shows the colours as they stand, so they must be filled in before the dialog opens.
        m_Buttons[i].SetColor(m_Colors[i]);
    }
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_MPC_HELP), ui::Glyph::Help);
    // If the tip window cannot be created, the dialog still works, just without the tip.
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_MPC_HELP), "Help");
        m_ToolTip.Activate(true);
    }
    return result;
}

// A click on a colour button opens a chooser for that colour. Other commands, the help button's
// among them, fall through to the base class.
bool CMediaPlayerColors::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::HIWORD(wParam) == platform::BN_CLICKED)
        for (int i = 0; i < kCount; ++i) {
            if (platform::LOWORD(wParam) != static_cast<unsigned>(kButtonIds[i]))
                continue;
            CBasicColorNoTransDlg chooser(m_Colors[i], m_pHost, nullptr);
            // Only an accepted choice changes the entry and its button; the click counts as
            // handled either way. Nothing is written to the host, so the caller has to read
            // m_Colors afterwards.
            if (chooser.DoModal() == platform::IDOK) {
                m_Colors[i] = chooser.GetColor();
                m_Buttons[i].SetColor(m_Colors[i]);
                m_Buttons[i].Invalidate(false);
            }
            return true;
        }
    return CDialog::OnCommand(wParam, lParam);
}

bool CMediaPlayerColors::PreTranslateMessage(platform::MSG* msg)
{
    // A tooltip control sees only the mouse messages relayed to it; without this line the tip
    // would not appear.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// Takes a gradient from text through the chooser and back: stops become bands, the chooser turns
// out markers, and these become stops and text again. On cancel it returns false and leaves
// `chosen` untouched.
bool ChooseGradientRowText(const std::string& rowText, CEditingHost* host, ui::CWnd* mainWnd, std::string& chosen,
                           FixedStop fixed)
{
    // Declared before the chooser, so it is destroyed after it. Text that yields no stops gives a
    // gradient without bands.
    CGradient gradient;
    for (const GradientStop& stop : GradientStopsOfText(rowText)) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Color = stop.color;
        band->m_Transparency = stop.transparency;
        band->m_Position = stop.position;
        gradient.AddBand(std::move(band));
    }
    CBasicGradientNoTransDlg chooser(&gradient, host, mainWnd, fixed);
    if (chooser.DoModal() != platform::IDOK)
        return false;
    // Built from the chooser's markers and not from the parsed stops, so added, moved and removed
    // stops all reach the new text.
    std::vector<GradientStop> markers;
    for (int i = 0; i < chooser.GetMarkerCount(); ++i)
        if (const objectlist::CMarker* marker = chooser.GetMarker(i))
            markers.push_back({marker->m_crColor, marker->m_nTransparency, marker->m_fPos});
    chosen = GradientTextOfStops(markers);
    return true;
}

}  // namespace editing
