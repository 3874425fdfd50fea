// The commands that open the colour windows (line colour, shape fill,
// background) and the colour and thickness choosers, and the one colour
// window the main window keeps open beside the stage.
#include "app/MainFrame.h"

#include <algorithm>
#include <cmath>

#include "app/TitleBarDlg.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "app/dialogs/BlendModeDlg.h"
#include "app/dialogs/DropShadowDlg.h"
#include "app/dialogs/EaseInOutDlg.h"
#include "app/dialogs/MotionPathDlg.h"
#include "editing/tools/ToolPalette.h"
#include "model/shape/component/ComponentByFrame.h"
#include "motionpath.h"

#include "colordialogs.h"
#include "dropshadow.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "editing/dialogs/ColorDlgs.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "ui/dialogs/ValueDialogs.h"
#include "valuedialogs.h"

namespace {

// Binds command ids to handlers and enabling rules, and runs the windows behind them. Modeless
// colour windows pass through OpenColorDialog, which keeps the live one in m_pColorDialog and sets
// m_bColorDialogOpen; CloseColorDialog clears both before it destroys the window. The free
// functions below are callbacks that get the main window back as an untyped owner pointer. Modal
// choosers live on the handler's stack and stay out of that tracking. Handlers read their starting
// values from a selected record or from the shared state, so what they open depends on the
// selection at that moment.
constexpr platform::UINT kShapeFill = 113;
constexpr platform::UINT kLineColor = 114;
constexpr platform::UINT kBackgroundColor = 1055;
constexpr platform::UINT kDefaultTextColor = 33281;
constexpr platform::UINT kBorderThickness = 32827;
constexpr platform::UINT kCustomPointColor = 33009;
constexpr platform::UINT kCloseColorAndShadow = 547;
constexpr platform::UINT kAddDropShadow = 32981;
constexpr platform::UINT kModifyDropShadow = 33023;
constexpr platform::UINT kDropShadowRow = 534;
constexpr platform::UINT kLineStyle = 943;
constexpr platform::UINT kBlendMode = 993;
constexpr platform::UINT kEaseInOut = 6049;
constexpr platform::UINT kMotionPath = 6138;

// The drawing tools' option pages open their colour windows through here.
void KeepColorWindow(void* owner, editing::CFillDlg* dialog, platform::UINT templateId)
{
    // The owner is the pointer that MapColourCommands passes to SetColorWindowOpener. It went in
    // as a CMainFrame*, and the cast back from void* holds for exactly that type.
    auto* frame = static_cast<CMainFrame*>(owner);
    // OpenColorDialog overwrites m_pColorDialog without looking at it, so a window still open has
    // to be closed first or it would stay on screen with nothing tracking it.
    frame->CloseColorDialog();
    dialog->m_pHost = frame;
    dialog->m_pMainWnd = frame;
    // The host, main window and saved tool are filled in before the dialog is handed over:
    // OpenColorDialog deletes it when its window cannot be made, so nothing may touch it
    // afterwards.
    dialog->m_nSavedTool = frame->State().m_nCurrentTool;
    frame->OpenColorDialog(dialog, templateId);
}

// Given to a colour window as m_pOnGone. The comparison keeps a notice from a replaced window from
// closing its successor. A notice that arrives while CloseColorDialog is destroying the window
// finds m_pColorDialog already null and ends here, so the two do not call each other in a loop.
void ForgetColorDialog(void* owner, editing::CFillDlg* dialog)
{
    auto* frame = static_cast<CMainFrame*>(owner);
    if (frame->GetColorDialog() == dialog)
        frame->CloseColorDialog();
}

void PlaceBesideMovie(const CMainFrame& frame, platform::HWND window)
{
    // A window over the movie would hide what its preview and eye dropper
    // act on: it goes to the right of the movie, or the left, below or above,
    // wherever it fits whole on the screen; else it stays where it is.
    const CZevView* view = frame.GetZevView();
    const CZevDoc* doc = frame.GetZevDoc();
    if (!view || !view->m_hWnd || !doc || !window)
        return;
    // GetWindowRect and the work area are in screen coordinates, so the movie's corner is
    // converted from the view's client area before anything is compared.
    const platform::POINT corner = platform::ClientToScreen(view->m_hWnd, view->MovieFrameTopLeft());
    // The stage is measured as it is shown, not as it is stored: a movie 550 wide at zoom 1.5
    // covers 825 pixels.
    const int width = static_cast<int>(std::lround(static_cast<float>(doc->m_MovieWidth) * frame.GetZoom()));
    const int height = static_cast<int>(std::lround(static_cast<float>(doc->m_MovieHeight) * frame.GetZoom()));
    const platform::RECT stage{corner.x, corner.y, corner.x + width, corner.y + height};
    platform::RECT own;
    platform::GetWindowRect(window, &own);
    const int w = own.Width(), h = own.Height();
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: a window
    // whose left is 800 is clear of a stage whose right is 800.
    const auto overlaps = [&stage](const platform::RECT& r) {
        return r.left < stage.right && stage.left < r.right && r.top < stage.bottom && stage.top < r.bottom;
    };
    if (width <= 0 || !overlaps(own))
        return;
    const platform::RECT work = platform::GetWorkArea();
    constexpr int kGap = 8;
    // The side positions line up with the movie's top, pulled back to stay within the work area.
    // With a work area from 0 to 1040, a window 400 high and a stage top of 800, the window gets
    // top 640.
    const int top =
        std::clamp(static_cast<int>(stage.top), static_cast<int>(work.top), static_cast<int>(work.bottom) - h);
    const int left =
        std::clamp(static_cast<int>(stage.left), static_cast<int>(work.left), static_cast<int>(work.right) - w);
    // The order is the order of preference. For a stage from 300 to 850 and a window 240 wide, the
    // first candidate has left 858 and the second has left 300 - 8 - 240 = 52.
    const platform::POINT places[] = {{stage.right + kGap, top},
                                      {stage.left - kGap - w, top},
                                      {left, stage.bottom + kGap},
                                      {left, stage.top - kGap - h}};
    for (const platform::POINT& at : places) {
        const platform::RECT r{at.x, at.y, at.x + w, at.y + h};
        // Each candidate was held to the work area along one axis; the other coordinate can still
        // lie off the screen, so all four edges are tested before the window is moved.
        if (r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom &&
            !overlaps(r)) {
            // SWP_NOSIZE makes the two zero sizes ignored and SWP_NOZORDER does the same for the
            // null window, so the call changes the position alone.
            platform::SetWindowPos(window, nullptr, at.x, at.y, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
            return;
        }
    }
}

// Given to a colour window as m_pOnCollapse, which OpenColorDialog does only when the title bar
// exists. A window that is no longer the tracked one is ignored, so it cannot take over the bar.
void CollapseColorDialog(void* owner, editing::CFillDlg* dialog)
{
    auto* frame = static_cast<CMainFrame*>(owner);
    if (frame->GetColorDialog() == dialog && frame->GetColorBar())
        frame->GetColorBar()->CollapseFrom(dialog->m_hWnd);
}

}  // namespace

void CMainFrame::CloseColorDialog()
{
    // The pointer is copied and the members cleared before DestroyWindow, because destruction can
    // lead back here through ForgetColorDialog. A second entry then finds nothing to destroy. With
    // no window open the call just resets the flag and hides the bar.
    editing::CFillDlg* dialog = m_pColorDialog;
    m_pColorDialog = nullptr;
    m_bColorDialogOpen = false;
    // The title bar is hidden, not destroyed: OpenColorDialog makes it once and uses it again for
    // later colour windows.
    if (m_pColorBar && m_pColorBar->m_hWnd)
        m_pColorBar->ShowWindow(platform::SW_HIDE);
    if (dialog && dialog->m_hWnd)
        dialog->DestroyWindow();
}

// No drop-shadow window is kept yet: the colour window is all there is.
void CMainFrame::CloseColorAndShadowDialogs()
{
    CloseColorDialog();
    // Unlike a colour window, which is a raw pointer marked m_bAutoDelete, the shadow dialog
    // belongs to m_pDropShadow. Its window goes first, then the object that serves it.
    if (m_pDropShadow && m_pDropShadow->m_hWnd)
        m_pDropShadow->DestroyWindow();
    m_pDropShadow.reset();
}

// With checks false, as kModifyDropShadow calls it, the three messages are skipped and a missing
// shape ends the command silently. A non-zero paletteCommand is also shown in the tool palette,
// and this happens before the selection is tested, so the palette follows even when a message then
// refuses the command.
void CMainFrame::OpenDropShadow(bool checks, platform::UINT paletteCommand)
{
    if (m_bPlaying || IsEditingSymbol() || IsBonesMode())
        return;
    // The selection's handles stay while its shadow is chosen.
    EndCurrentOperation(false, false);
    if (paletteCommand && m_pToolPalette)
        m_pToolPalette->ShowEffectCommand(static_cast<int>(paletteCommand));
    if (checks && !State().m_bShapesSelected) {
        platform::AfxMessageBox("First select a shape.");
        return;
    }
    // The selected flag alone is not enough: the lookup asks for an editable record, and one that
    // is missing or has no definition opens nothing.
    const ShapeByFrame* record = editing::TopmostSelectedEditable(*this);
    const CShapeParent* definition = record ? record->GetShape() : nullptr;
    if (!definition)
        return;
    const int style = State().m_SkillLevel;
    if (checks && record->IsJQuery()) {
        platform::AfxMessageBox("Drop shadow, if applicable to the widget, is selected in the widget's properties dialog.");
        return;
    }
    if (checks && record->IsDiv() && (style == kStyleHtml5KeyFrames || style == kStyleHtml5Pages)) {
        platform::AfxMessageBox("Drop shadow effect cannot be applied to Html Div objects.");
        return;
    }
    // The open windows are closed once every refusal is behind, so a command turned down above
    // leaves them as they were.
    CloseColorAndShadowDialogs();
    // Whether the shadow is on is read from the record of this key frame, but its offsets,
    // transparency and colour come from the definition behind it.
    m_pDropShadow = std::make_unique<CDropShadowDlg>(record->HasDropShadow() ? 1 : 0, definition->GetShadowOffsetX(),
                                                     definition->GetShadowOffsetY(),
                                                     definition->GetShadowTransparency(), definition->GetShadowColor(),
                                                     this, this);
    if (!m_pDropShadow->Create(IDD_DROP_SHADOW, this)) {
        m_pDropShadow.reset();
        return;
    }
    m_pDropShadow->ShowWindow(platform::SW_SHOW);
}

// Takes over a dialog made with new: the caller must have closed the previous colour window, and
// must not use the pointer afterwards, since a failed Create deletes it and leaves the tracking
// members untouched. Settings that the dialog needs, its callbacks included, therefore go in
// before Create.
void CMainFrame::OpenColorDialog(editing::CFillDlg* dialog, platform::UINT templateId)
{
    dialog->m_bAutoDelete = true;
    dialog->m_pOnGone = ForgetColorDialog;
    dialog->m_pGoneOwner = this;
    // If the bar cannot be made, the pointer is reset so the next opening tries again. The colour
    // window still opens, but without m_pOnCollapse it has no bar to collapse into.
    if (!m_pColorBar) {
        m_pColorBar = std::make_unique<CFillTitleDlg>(*this);
        if (!m_pColorBar->Create())
            m_pColorBar.reset();
    }
    if (m_pColorBar)
        dialog->m_pOnCollapse = CollapseColorDialog;
    if (!dialog->Create(templateId, this)) {
        delete dialog;
        return;
    }
    // Recorded only once the window exists. The flag greys the line colour and background commands
    // through their update rules. Placing comes before showing, so the window does not appear over
    // the movie and then jump.
    m_pColorDialog = dialog;
    m_bColorDialogOpen = true;
    PlaceBesideMovie(*this, dialog->m_hWnd);
    dialog->ShowWindow(platform::SW_SHOW);
}

void CMainFrame::MapColourCommands()
{
    OnCommandId(kLineColor, [this] {
        if (m_bPlaying)
            return;
        EndCurrentOperation(true, true);
        CloseColorAndShadowDialogs();
        CMainFrameState& state = State();
        state.AimColorsAtShapes();
        // The starting colour has three sources, each replacing the one before: the defaults in
        // the state, the topmost selected record's border, and that record's outline when it is a
        // CNonTextByFrame. With nothing selected the defaults stand.
        platform::COLORREF color = state.m_nBorderColorDef;
        int transparency = state.m_nBorderTransDef;
        if (const ShapeByFrame* record = editing::TopmostSelected(*this)) {
            color = record->m_BorderColor;
            transparency = record->m_BorderTransparency;
            // A shape drawn as a symbol keeps its line on its outline, not on its own record.
            if (dynamic_cast<const CNonTextByFrame*>(record)) {
                color = record->GetOutlineColor();
                transparency = record->GetOutlineTransparency();
            }
        }
        OpenColorDialog(new editing::CBorderColorDlg(color, transparency, this, this),
                        editing::ScreenColorTemplate(IDD_LINE_COLOR));
    });
    OnUpdateId(kLineColor, [this](ui::CCmdUI* cmd) {
        cmd->Enable(!m_bPlaying && !m_bColorDialogOpen && !IsBonesMode() && GetZevDoc());
    });

    OnCommandId(kDefaultTextColor, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || IsBonesMode() || !doc)
            return;
        EndCurrentOperation(true, true);
        // This chooser is modal and lives on the stack, so it must not go through OpenColorDialog,
        // which takes ownership of what it is given.
        editing::CBasicColorNoTransDlg chooser(doc->m_DefaultTextColor, this, this);
        if (chooser.DoModal() == platform::IDOK)
            doc->m_DefaultTextColor = chooser.GetColor();
    });
    OnUpdateId(kDefaultTextColor,
               [this](ui::CCmdUI* cmd) { cmd->Enable(!m_bPlaying && !IsBonesMode() && GetZevDoc() != nullptr); });
    OnCommandId(kBackgroundColor, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc)
            return;
        EndCurrentOperation(true, true);
        CloseColorAndShadowDialogs();
        State().m_nCurrentTool = static_cast<int>(kBackgroundColor);
        // Opening the window already gives the movie a background, before any colour is chosen.
        // The update rule below reads the same flag the other way round: 0 shows as ticked.
        doc->m_NoBackground = 0;
        OpenColorDialog(new editing::CBackgroundColorDlg(doc->GetBackgroundColor(), this, this),
                        editing::ScreenColorTemplate(IDD_BACKGROUND_COLOR));
    });
    OnUpdateId(kBackgroundColor, [this](ui::CCmdUI* cmd) {
        cmd->Enable(!m_bPlaying && !m_bColorDialogOpen && IsCurrentMovieTopLevel() && !IsEditingSymbol() &&
                    !IsBonesMode() && GetZevDoc());
        // The jQuery Mobile pages show whether the movie has a background.
        if (GetSkillLevel() == kStyleHtml5Pages && GetZevDoc())
            cmd->SetCheck(GetZevDoc()->m_NoBackground ? 0 : 1);
    });

    OnCommandId(kShapeFill, [this] {
        if (m_bPlaying || !GetZevDoc())
            return;
        const ShapeByFrame* selected = editing::TopmostSelected(*this);
        if (!selected) {
            platform::AfxMessageBox(platform::LoadString(IDS_FIRST_SELECT_SHAPE), platform::MB_OK);
            return;
        }
        // Pressed again, the command closes its window.
        if (m_bColorDialogOpen) {
            // Whichever colour window is tracked counts here, so the command given while the line
            // colour window is open closes that one and opens nothing.
            CloseColorDialog();
            return;
        }
        // The window starts from a shape it fills, not a clip's own record.
        const ShapeByFrame* record = editing::TopmostSelectedFillable(*this);
        if (!record) {
            platform::AfxMessageBox("A movie clip, a button or a component is not filled: it shows the colours of "
                                    "the shapes inside it, which are filled where it is edited.",
                                    platform::MB_OK);
            return;
        }
        CloseColorAndShadowDialogs();
        EndCurrentOperation(true, true);
        State().AimColorsAtShapes();
        State().m_nCurrentTool = static_cast<int>(kShapeFill);
        auto* dialog = new editing::CFillBodyDlg(record->GetBodyColor(), record->GetBodyTransparency(), this, this);
        // The fill is read from the record before the dialog is handed over, as OpenColorDialog
        // may delete it.
        dialog->TakeShapeFill(*record);
        OpenColorDialog(dialog, editing::ScreenColorTemplate(IDD_SHAPE_FILL));
    });
    // Unlike the line colour rule, this one does not test m_bColorDialogOpen: the command has to
    // stay enabled so that a second press can close the window.
    OnUpdateId(kShapeFill, [this](ui::CCmdUI* cmd) { cmd->Enable(!m_bPlaying && !IsBonesMode() && GetZevDoc()); });

    OnCommandId(editing::kCmdCloseColorDialog, [this] { CloseColorDialog(); });
    OnCommandId(kCloseColorAndShadow, [this] { CloseColorAndShadowDialogs(); });
    OnCommandId(kAddDropShadow, [this] { OpenDropShadow(true, kAddDropShadow); });
    OnCommandId(kModifyDropShadow, [this] { OpenDropShadow(false); });
    OnCommandId(kDropShadowRow, [this] { OpenDropShadow(true); });
    for (const platform::UINT id : {kAddDropShadow, kModifyDropShadow, kDropShadowRow})
        OnUpdateId(id, [this](ui::CCmdUI* cmd) {
            cmd->Enable(!m_bPlaying && !IsEditingSymbol() && !IsBonesMode() && GetZevDoc() && State().m_bShapesSelected);
        });

    OnCommandId(kBorderThickness, [this] {
        editing::CBorderThickDlg dialog(State().m_BorderThickness, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        PropertyCommands().SetBorderThickness(dialog.m_nThickness, 1.0f);
        if (CZevDoc* doc = GetZevDoc())
            doc->SetModifiedFlag(1);
        UpdateTitle();
    });
    OnUpdateId(kBorderThickness, [this](ui::CCmdUI* cmd) { cmd->Enable(!m_bPlaying && GetZevDoc()); });

    OnCommandId(kCustomPointColor, [this] {
        if (m_bPlaying)
            return;
        CMainFrameState& state = State();
        // The choice is recorded before the chooser opens, so the tick moves to this command even
        // after Cancel. The stage is redrawn in either case for the same reason.
        state.m_UnselectedPointChoice = static_cast<int>(kCustomPointColor);
        CloseColorDialog();
        CloseColorAndShadowDialogs();
        editing::CUnselectedPointColorDlg dialog(state.m_crUnselectedPoint, this, this);
        dialog.DoModal();
        InvalidateStage();
    });
    OnUpdateId(kCustomPointColor, [this](ui::CCmdUI* cmd) {
        cmd->Enable(!m_bPlaying);
        cmd->SetCheck(State().m_UnselectedPointChoice == static_cast<int>(kCustomPointColor));
    });
    OnCommandId(kLineStyle, [this] {
        CMainFrameState& state = State();
        if (m_bPlaying || !GetZevDoc())
            return;
        // The dialog starts from the selected object's style (a symbol's,
        // its drawing's); the drawing's current style when none has one.
        int style = static_cast<int>(state.m_BorderStyle);
        int ends = static_cast<int>(state.m_BorderT2);
        if (ShapeByFrame* reference = editing::TopmostSelected(*this)) {
            const ShapeByFrame* shown = reference->GetSymbolDrawing() ? reference->GetSymbolDrawing() : reference;
            if (dynamic_cast<const ShapeWVByFrame*>(shown)) {
                style = shown->GetBos();
                ends = shown->GetT2();
            }
        }
        // Widths below 2 are shown as the narrowest the list offers.
        const int widest = std::max(ends, 2);
        // The list counts from width 2: width 5 is passed as index 3, and widths 0, 1 and 2 are
        // passed as index 0.
        ui::CBorderStyleDlg dialog(style, widest - 2, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        EndCurrentOperation(true, true);
        state.m_BorderStyle = static_cast<float>(std::max(dialog.m_nStyle, 0));
        // The way back adds 2 again, so index 3 becomes width 5. A negative index, as for a list
        // with nothing chosen, is held at 0 and gives width 2.
        state.m_BorderT2 = static_cast<float>(std::max(dialog.m_nWidestIndex, 0) + 2);
        state.ArmChangeAllInstances();
        // The history lists a line style change under the easing label.
        editing::ChangeOverScope(*this, "Easing", [](CVKeyFrame& frame) { frame.ApplyBorderStyle(); });
        GetZevDoc()->SetModifiedFlag(1);
        UpdateTitle();
        UpdatePropertiesPanel();
        InvalidateStage();
    });
    OnUpdateId(kLineStyle, [this](ui::CCmdUI* cmd) { cmd->Enable(!m_bPlaying && GetZevDoc()); });

    OnCommandId(kBlendMode, [this] { OpenBlendMode(); });
    OnUpdateId(kBlendMode, [this](ui::CCmdUI* cmd) {
        // A blend mode of 0 or 1 counts as no effect, so the command shows as in use from 2
        // upwards.
        UpdateEffectCommand(cmd, EffectCommandUsable() && !IsHtml5Style(GetSkillLevel()),
                            [](const CShapeParent& d) { return d.GetBlendMode() > 1; });
    });
    OnCommandId(kEaseInOut, [this] { OpenEaseInOut(); });
    OnUpdateId(kEaseInOut,
               [this](ui::CCmdUI* cmd) { cmd->Enable(!m_bPlaying && GetZevDoc() && State().m_bShapesSelected); });
    OnCommandId(kMotionPath, [this] { OpenMotionPath(); });
    OnUpdateId(kMotionPath,
               [this](ui::CCmdUI* cmd) { cmd->Enable(!m_bPlaying && GetZevDoc() && State().m_bShapesSelected); });
    // The key posts the same id as the command, so it meets the same checks, and a second press
    // closes the window.
    m_Accelerators.Add(0, 'F', kShapeFill);
    editing::SetColorWindowOpener(KeepColorWindow, this);
}

void CMainFrame::OpenEaseInOut()
{
    CZevDoc* doc = GetZevDoc();
    if (m_bPlaying || !doc)
        return;
    EndCurrentOperation(true, true);
    CVKeyFrame* frame = editing::ShownKeyFrame(*this);
    // The record is looked up after the current operation has ended, so the dialog works on the
    // key frame as that operation left it.
    ShapeByFrame* record = frame ? frame->FindTopSelectedShape() : nullptr;
    if (!record) {
        platform::AfxMessageBox(platform::LoadString(IDS_FIRST_SELECT_SHAPE), platform::MB_OK);
        return;
    }
    CZevApp* app = GetZevApp();
    CEaseInOutDlg dialog(*record, this, doc, IsHtml5Style(GetSkillLevel()),
                         app ? app->Settings().bPreviewEntireMovie : 0, this);
    const int result = dialog.DoModal();
    // The preview setting is kept after Cancel as well: it belongs to the application, not to the
    // easing being edited.
    if (app)
        app->Settings().bPreviewEntireMovie = dialog.m_PreviewAll;
    if (result == platform::IDOK) {
        doc->SetModifiedFlag(1);
        CGlobalEasing(*this, dialog.m_EasingId).Execute();
        UpdateTitle();
        UpdatePropertiesPanel();
    }
    InvalidateStage();
}

void CMainFrame::OpenMotionPath()
{
    CZevDoc* doc = GetZevDoc();
    if (m_bPlaying || !doc)
        return;
    EndCurrentOperation(true, true);
    CVKeyFrame* frame = editing::ShownKeyFrame(*this);
    ShapeByFrame* record = frame ? frame->FindTopSelectedShape() : nullptr;
    CShapeParent* definition = record ? record->GetShape() : nullptr;
    if (!definition || dynamic_cast<CSlideShowByFrame*>(record) || dynamic_cast<CMediaPlayerByFrame*>(record))
        return;
    // Both ends start at -1, so a range the search leaves unset also compares as equal and gets
    // the one-frame message instead of a dialog.
    int count = 0, first = -1, last = -1;
    doc->CurrentMovie().FindShapeFrameRange(definition, count, first, last, false);
    if (first == last) {
        platform::AfxMessageBox(platform::LoadString(IDS_MOTION_PATH_ONE_FRAME), platform::MB_OK);
        return;
    }
    CMotionPathDlg dialog(*definition, *doc, this);
    if (dialog.DoModal() == platform::IDOK) {
        // The key frames between the first and the last follow the path, so
        // the saved document and its exports show it: the first record
        // inside places them all.
        CZevMovie& movie = doc->CurrentMovie();
        // Both ends are left out. With first 2 and last 6 the loop tries 3, 4 and 5 and stops at
        // the first that holds the shape; with 2 and 3 there is nothing between and it does not
        // run.
        for (int k = first + 1; k < last; ++k) {
            CVKeyFrame* inside = movie.m_KeyFrames.GetAt(k);
            if (ShapeByFrame* placed = inside ? inside->FindShapeByDefinition(definition) : nullptr) {
                placed->WriteDefinitionExtras(*doc, inside);
                break;
            }
        }
        doc->SetModifiedFlag(1);
        UpdateTitle();
        UpdatePropertiesPanel();
    }
    InvalidateStage();
}

void CMainFrame::OpenBlendMode()
{
    ShapeByFrame* target = SingleEffectTarget(kBlendMode);
    if (!target)
        return;
    CZevDoc* doc = GetZevDoc();
    CShapeParent* definition = target->GetShape();
    // Only clips and buttons blend with what lies under them.
    if (!target->IsSprite() && !target->IsButton()) {
        platform::AfxMessageBox(platform::LoadString(IDS_FILTERS_KINDS_ONLY), platform::MB_OK);
        return;
    }
    if (definition->GetMotionScriptEffectCount() > 0) {
        platform::AfxMessageBox(platform::LoadString(IDS_NOT_WITH_MOTION_SCRIPTS), platform::MB_OK);
        return;
    }
    CBlendModeDlg dialog(*definition, doc, this);
    // The mode chosen is one undo step.
    if (RunAsDefinitionStep(*definition, "Blend mode", [&dialog] { dialog.DoModal(); }))
        UpdateTitle();
    EffectChosen();
}
