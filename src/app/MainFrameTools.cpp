/*
 * Connects the drawing tools to the main window: CMainFrameToolLink answers the tools' questions
 * about document, stage, zoom and settings and puts their prompts to the user, while the
 * CMainFrame methods create the tools and manage their palettes. MapToolCommands has to run first;
 * it makes the link and then the registry that works through it, and before that FindHoverShape,
 * ShowToolPalette and RememberActiveOverlay have no registry to work with. The link keeps little
 * state of its own and asks the frame for the current view and document on each call. It also
 * keeps the program-wide document host pointed at the frame's document.
 */
#include "app/MainFrameTools.h"

#include <cmath>
#include <optional>

#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/AddTextDlg.h"
#include "editing/dialogs/FillDlg.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "editing/tools/BonesToolsDlg.h"
#include "editing/tools/NumericTransformWnd.h"
#include "editing/tools/Overlays.h"
#include "app/dialogs/EmbedFontDlg.h"
#include "app/dialogs/TextFieldLeadingDlg.h"
#include "editing/tools/ToolCommands.h"
#include "model/shape/text/ShapeText.h"
#include "model/DocumentHost.h"
#include "ui/dialogs/JQueryWidgetText.h"
#include "editing/tools/ToolPalette.h"
#include "editing/tools/ToolRegistry.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "ui/ScreenPrompts.h"

// The shared host is given up only when it is this frame's document; a host set for another
// document stays in place.
CMainFrameToolLink::~CMainFrameToolLink()
{
    m_pNumeric.reset();
    // The document may go before the host pointer would be asked again.
    if (m_Frame.GetZevDoc() && &GetDocumentHost() == m_Frame.GetZevDoc())
        SetDocumentHost(nullptr);
}

// More than a getter: each call may switch the shared host, so tools should fetch their document
// here before they build anything.
CZevDoc* CMainFrameToolLink::GetToolDocument()
{
    CZevDoc* doc = m_Frame.GetZevDoc();
    // What the tools build registers its parts (text outlines, names)
    // through the document host: it must be this document.
    if (doc && &GetDocumentHost() != doc)
        SetDocumentHost(doc);
    return doc;
}

CMainFrameState& CMainFrameToolLink::ToolState() { return m_Frame.State(); }

IntPoint CMainFrameToolLink::GetStageOrigin() const
{
    const CZevView* view = m_Frame.GetZevView();
    return view ? view->StageOrigin() : IntPoint{};
}

PixelRect CMainFrameToolLink::GetMovieFrameRect() const
{
    const CZevView* view = m_Frame.GetZevView();
    const CZevDoc* doc = m_Frame.GetZevDoc();
    if (!view || !doc)
        return PixelRect{};
    const platform::POINT p = view->MovieFrameTopLeft();
    const float zoom = m_Frame.GetZoom();
    // Only the size is scaled and rounded; the corner already comes in view pixels. A movie 550
    // wide at zoom 1.5 measures 825, so with its left edge at 20 the right edge is 845. Keeping
    // the corner out of the rounding gives the same size wherever the view is scrolled.
    return PixelRect{p.x, p.y, p.x + static_cast<int>(std::lround(static_cast<float>(doc->m_MovieWidth) * zoom)),
                     p.y + static_cast<int>(std::lround(static_cast<float>(doc->m_MovieHeight) * zoom))};
}

IntPoint CMainFrameToolLink::GetViewSize() const
{
    const CZevView* view = m_Frame.GetZevView();
    return view ? IntPoint{view->GetClientWidth(), view->GetClientHeight()} : IntPoint{};
}

void CMainFrameToolLink::ZoomStageOn(float zoom, float sx, float sy)
{
    // The zoom is set first, because the origin and the scale used below must belong to the new
    // zoom.
    m_Frame.SetZoom(zoom);
    CZevView* view = m_Frame.GetZevView();
    if (!view)
        return;
    // Scroll so the stage point lands in the middle of the view.
    const IntPoint origin = view->StageOrigin();
    // Read back from the frame, so the sums use the zoom in force, even if it differs from the one
    // asked for.
    const float z = m_Frame.GetZoom();
    // With the origin at 100, sx 200, zoom 2 and a view 600 wide, the point lies at 500 and the
    // middle at 300, so the view scrolls by 200.
    view->ScrollBy(static_cast<int>(std::lround(static_cast<float>(origin.x) + sx * z)) - view->GetClientWidth() / 2,
                   static_cast<int>(std::lround(static_cast<float>(origin.y) + sy * z)) - view->GetClientHeight() / 2);
}

void CMainFrameToolLink::CenterStage(float zoom)
{
    m_Frame.SetZoom(zoom);
    if (CZevView* view = m_Frame.GetZevView())
        view->ResetScroll();
}

// The eye droppers write into the open colour window of the matching mode.
CColorPickPage* CMainFrameToolLink::GetOpenColorPage()
{
    editing::CFillDlg* dialog = m_Frame.GetColorDialog();
    // The page is a part of the dialog and goes with it, so ask for it at each pick and do not
    // keep the pointer. Mode 0 has the colour page, mode 1 the gradient page; in any other mode
    // both getters give null.
    return dialog && dialog->m_hWnd && dialog->m_nMode == 0 ? &dialog->m_ColorPick : nullptr;
}

CGradientPickPage* CMainFrameToolLink::GetOpenGradientPage()
{
    editing::CFillDlg* dialog = m_Frame.GetColorDialog();
    return dialog && dialog->m_hWnd && dialog->m_nMode == 1 ? &dialog->m_GradientPick : nullptr;
}

void CMainFrameToolLink::ColorPicked()
{
    if (editing::CFillDlg* dialog = m_Frame.GetColorDialog())
        dialog->TakePick();
}

void CMainFrameToolLink::ShowToolOnPalette(int command)
{
    if (tools::CToolPalette* palette = m_Frame.GetToolPalette())
        palette->ShowDrawerCommand(command);
}

bool CMainFrameToolLink::DragResizesMovieFrame() const
{
    return m_Frame.GetApp().m_Settings.bDragResizingMovieFrame != 0;
}

// Keeps the new size as the program's default, in the settings and in the running copy, which are
// set together so they stay equal. The undo step is made separately in MovieResizeEnded, which is
// given the old size.
void CMainFrameToolLink::MovieResized(int width, int height)
{
    CZevApp& app = m_Frame.GetApp();
    app.m_Settings.nMovieWidth = app.m_DefaultMovieWidth = width;
    app.m_Settings.nMovieHeight = app.m_DefaultMovieHeight = height;
}

void CMainFrame::MovieSizeChanged(int oldWidth, int oldHeight, int shiftX, int shiftY)
{
    EditCommands().MovieResized(oldWidth, oldHeight, shiftX, shiftY);
}

void CMainFrame::SwatchesReplaced()
{
    if (m_pColorDialog && m_pColorDialog->m_hWnd)
        m_pColorDialog->SwatchesReplaced();
}

void CMainFrameToolLink::MovieResizeEnded(int oldWidth, int oldHeight)
{
    m_Frame.EditCommands().MovieResized(oldWidth, oldHeight);
}

void CMainFrameToolLink::PanStage(int dx, int dy)
{
    // The signs turn because scrolling moves the view, not the picture: panning by 10 to the right
    // scrolls by -10, and the stage follows the hand.
    if (CZevView* view = m_Frame.GetZevView())
        view->ScrollBy(-dx, -dy);
}

IntPoint CMainFrameToolLink::GetMovieFrameOffset() const
{
    const CZevView* view = m_Frame.GetZevView();
    return view ? view->GetMovieFrameOffset() : IntPoint{};
}

void CMainFrameToolLink::SetMovieFrameOffset(IntPoint offset)
{
    if (CZevView* view = m_Frame.GetZevView())
        view->SetMovieFrameOffset(offset);
}

bool CMainFrameToolLink::DrawsShapesAsSymbols() const { return m_Frame.GetApp().m_bDrawSymbols != 0; }

bool CMainFrameToolLink::StaysInDrawMode() const { return m_Frame.GetApp().Settings().bDrawModeAfter != 0; }

bool CMainFrameToolLink::HidesHtml5VideoHelp() const
{
    return m_Frame.GetApp().Settings().bDontShowHtml5Video != 0;
}

bool CMainFrameToolLink::IsBonesMode() const { return m_Frame.IsBonesMode(); }
void CMainFrameToolLink::StartPlayTimer() { m_Frame.StartPlayTimer(); }
bool CMainFrameToolLink::PropertiesWindowOpen() const { return m_Frame.PropertiesWindowOpen(); }

bool CMainFrameToolLink::ShowsMainMovie() const { return m_Frame.IsCurrentMovieTopLevel(); }

platform::HWND CMainFrameToolLink::GetStageWindow()
{
    CZevView* view = m_Frame.GetZevView();
    return view ? view->m_hWnd : nullptr;
}

void CMainFrameToolLink::RedrawStage() { m_Frame.InvalidateStage(); }

void CMainFrameToolLink::DocumentEdited()
{
    // The flag is set before the title is made again, so the title reflects the new state.
    if (CZevDoc* doc = m_Frame.GetZevDoc())
        doc->SetModifiedFlag(1);
    m_Frame.UpdateTitle();
}

void CMainFrameToolLink::PostToolCommand(int id) { m_Frame.PostCommand(id); }

void CMainFrameToolLink::RunToolCommand(int id) { m_Frame.RunCommand(id); }

void CMainFrameToolLink::ShowToolMessage(const std::string& text) { platform::AfxMessageBox(text, platform::MB_OK); }

void CMainFrameToolLink::ShowOverlayStatus(const std::string& text) { m_Frame.ShowOverlayStatus(text); }

bool CMainFrameToolLink::AskToolText(const std::string& title, std::string& text)
{
    // The prompt starts from the text given (an edited text's own).
    text = ui::AskFilePath(m_Frame.m_hWnd, title, text);
    // The keys go back to the stage, not to whichever window the prompt
    // left active.
    platform::SetActiveWindow(m_Frame.m_hWnd);
    m_Frame.FocusStage();
    // An empty answer counts as a refusal and `text` has been overwritten by then, so a caller
    // that still needs the old text must keep a copy.
    return !text.empty();
}

bool CMainFrameToolLink::AskWidgetText(const std::string& caption, std::string& text, bool blankAllowed)
{
    // While a modal editor (the group editor) has disabled the main window,
    // the question belongs to the active window instead.
    const bool frameEnabled = platform::IsWindowEnabled(m_Frame.m_hWnd);
    CJQueryWidgetText dialog(text, caption, blankAllowed, frameEnabled ? &m_Frame : nullptr);
    const bool accepted = dialog.DoModal() == platform::IDOK;
    // Unlike AskToolText, a refused prompt leaves the caller's text untouched.
    if (accepted)
        text = dialog.m_Text;
    // With another modal editor on top, the stage must not take the keyboard from it.
    if (frameEnabled) {
        platform::SetActiveWindow(m_Frame.m_hWnd);
        m_Frame.FocusStage();
    }
    return accepted;
}

bool CMainFrameToolLink::AskTextFont(tools::TextFontRequest& request)
{
    const bool accepted = editing::RunTextFontDialog(request, &m_Frame);
    // The keyboard returns to the stage on Cancel as well as on OK, because the tool goes on
    // either way.
    platform::SetActiveWindow(m_Frame.m_hWnd);
    m_Frame.FocusStage();
    return accepted;
}

bool CMainFrameToolLink::AskPolygonSides(int& sides)
{
    // The dialog counts from an index of 0 for three sides, so `sides` must be at least 3. Five
    // sides go in as 2, and a chosen index of 3 comes back as 6. Cancel leaves `sides` alone.
    editing::CPolygonDlg dialog(sides - 3, &m_Frame);
    const bool accepted = dialog.DoModal() == ui::IDOK;
    if (accepted)
        sides = dialog.m_nSidesIndex + 3;
    platform::SetActiveWindow(m_Frame.m_hWnd);
    m_Frame.FocusStage();
    return accepted;
}

bool CMainFrameToolLink::AskStarPoints(int& points)
{
    // Same scheme with five points as the smallest star: 5 goes in as index 0, and index 2 comes
    // back as 7.
    editing::CStarDlg dialog(points - 5, &m_Frame);
    const bool accepted = dialog.DoModal() == ui::IDOK;
    if (accepted)
        points = dialog.m_nPointsIndex + 5;
    platform::SetActiveWindow(m_Frame.m_hWnd);
    m_Frame.FocusStage();
    return accepted;
}

tools::TextFontChoice CMainFrameToolLink::GetPrevTextFont() const
{
    const AppSettings& s = m_Frame.GetApp().Settings();
    // A font's character set is one byte, so only the low eight bits of the stored number are
    // used: -1 in the settings reads as 255.
    return tools::TextFontChoice{s.PrevFontName, s.nPrevFontSize, s.nPrevFontCharSet & 0xFF, s.nPrevFontSizeUnit};
}

// Written at once, so the choice outlives a session that does not close
// normally.
void CMainFrameToolLink::SetPrevTextFont(const tools::TextFontChoice& font)
{
    CZevApp& app = m_Frame.GetApp();
    app.SetTextSetting("PrevFontName", font.face);
    app.SetNumberSetting("nPrevFontSize", font.size);
    app.SetNumberSetting("nPrevFontCharSet", font.charSet);
    app.SetNumberSetting("nPrevFontSizeUnit", font.sizeUnit);
}

// S alone scales and Ctrl+Alt+S slants; only the modifier flags tell the two apart. The entries
// with 0 need no modifier at all, so a window that takes typed text has to see its keys before
// this table does.
void AddToolAccelerators(ui::CAcceleratorTable& table)
{
    table.Add(0, ' ', tools::kToolSelectObjects);
    table.Add(0, 'R', tools::kOverlayRotate);
    table.Add(0, 'S', tools::kOverlayScale);
    table.Add(ui::Accelerator::FCONTROL | ui::Accelerator::FALT, 'S', tools::kOverlaySlant);
    table.Add(ui::Accelerator::FCONTROL | ui::Accelerator::FALT, 'Q', tools::kOverlaySquish);
    table.Add(ui::Accelerator::FCONTROL | ui::Accelerator::FALT, 'P', tools::kOverlayPerspective);
    table.Add(0, 'N', kNumericTransformCommand);
    table.Add(0, 'H', tools::kToolHand);
}

// Null until MapToolCommands has run. The frame keeps ownership.
tools::CToolFrame* CMainFrame::ToolFrame() const { return m_pToolLink.get(); }

void CMainFrame::MapToolCommands()
{
    // The order matters: the registry is built on a reference to the link, the commands are mapped
    // on the registry, and the default tool is chosen once both are ready.
    m_pToolLink = std::make_unique<CMainFrameToolLink>(*this);
    m_pTools = std::make_unique<tools::CToolRegistry>(*m_pToolLink);
    tools::MapToolCommands(*this, *m_pTools);
    m_pTools->SelectDefaultTool();
    InstallDrawerBars();
    MapPaletteMenuCommands();
    // The property panel's Embed characters row.
    constexpr platform::UINT kEmbedCharacters = 955;
    OnCommandId(kEmbedCharacters, [this] {
        // An unusable frame gives an empty list, so it ends in the same early return as having no
        // text field selected.
        const std::vector<CTextField*> fields = Usable() ? tools::SelectedTextFields(*m_pTools) : std::vector<CTextField*>{};
        if (fields.empty())
            return;
        std::string characters;
        fields.back()->GetOc(characters);
        // The dialog starts from the last selected field. Its result goes back through the
        // registry, not to that one field.
        CEmbedFontDlg dialog(fields.back()->GetEmbedFlags(), characters, this);
        if (dialog.DoModal() == platform::IDOK)
            tools::EmbedFieldCharacters(*m_pTools, dialog.m_Flags, dialog.m_Characters);
    });
    // The property panel's Leading row.
    constexpr platform::UINT kFieldLeading = 956;
    OnCommandId(kFieldLeading, [this] {
        const std::vector<CTextField*> fields = Usable() ? tools::SelectedTextFields(*m_pTools) : std::vector<CTextField*>{};
        if (fields.empty())
            return;
        // As above, the last selected field supplies the value that the dialog opens with.
        CTextFieldLeadingDlg dialog(fields.back()->GetLeading(), this);
        if (dialog.DoModal() == platform::IDOK)
            tools::SetFieldLeading(*m_pTools, dialog.m_Leading);
    });
    // The numeric window works on whatever timeline the stage edits, clips
    // and button states included, once something is selected there.
    const auto numericUsable = [this] {
        // Selected points are enough on their own, even with no object selected.
        return !m_bPlaying && (CurrentKeyFrameHasSelection() || m_FrameState.m_bPointsSelected);
    };
    OnCommandId(kNumericTransformCommand, [this, numericUsable] {
        if (numericUsable())
            m_pToolLink->ToggleNumericTransform();
    });
    OnUpdateId(kNumericTransformCommand, [this, numericUsable](ui::CCmdUI* cmd) {
        cmd->Enable(numericUsable());
        cmd->SetCheck(m_pToolLink->IsNumericTransformOpen() ? 1 : 0);
    });
}

void CMainFrame::FindHoverShape()
{
    if (!m_pTools)
        return;
    m_pTools->FindHoverShape();
    const platform::HWND stage = m_pView ? m_pView->m_hWnd : nullptr;
    // The cursor is set at once, without waiting for the mouse to move, but only when the pointer
    // is over the stage itself; elsewhere it belongs to another window.
    if (stage && platform::WindowFromPoint(platform::GetCursorPos()) == stage)
        platform::SetCursor(platform::LoadCursor(m_pView->StageCursor()));
}

bool CMainFrameToolLink::IsNumericTransformOpen() const
{
    // Visibility is what counts. Toggling hides the window without destroying it, so a pointer and
    // a handle can both exist while it is closed.
    return m_pNumeric && m_pNumeric->m_hWnd && platform::IsWindowVisible(m_pNumeric->m_hWnd);
}

void CMainFrameToolLink::ToggleNumericTransform()
{
    if (IsNumericTransformOpen()) {
        m_pNumeric->ShowWindow(platform::SW_HIDE);
        return;
    }
    if (!m_pNumeric) {
        m_pNumeric = std::make_unique<tools::CNumericTransform>(*m_Frame.GetTools());
        // The place is given in the frame's client area and then turned into screen coordinates:
        // with that area at (100, 50) the window opens at (180, 114). It applies on creation only,
        // so a hidden window comes back where it was.
        platform::POINT p{80, 64};
        m_Frame.ClientToScreen(&p);
        if (!m_pNumeric->Create(&m_Frame, p)) {
            // Dropping the failed object lets the next toggle try again from the start.
            m_pNumeric.reset();
            return;
        }
    }
    // Brought up to date before it is shown, since the selection may have changed while the window
    // was hidden.
    m_pNumeric->AllowKinds();
    m_pNumeric->Refresh();
    m_pNumeric->ShowWindow(platform::SW_SHOW);
}

platform::POINT CMainFrame::PalettePlace() const
{
    const AppSettings& settings = m_App.Settings();
    return platform::POINT{settings.nXToolsDlg, settings.nYToolsDlg};
}

// Counterpart of PalettePlace: the same two settings, written each time the palette reports a
// move.
void CMainFrame::KeepPalettePlace(platform::POINT at)
{
    m_App.Settings().nXToolsDlg = at.x;
    m_App.Settings().nYToolsDlg = at.y;
}

void CMainFrame::CloseToolPalettes()
{
    // The palettes are hidden, not destroyed, so ShowToolPalette can show one again without
    // building it.
    if (m_pToolPalette && m_pToolPalette->m_hWnd)
        m_pToolPalette->ShowWindow(platform::SW_HIDE);
    if (m_pBonesPalette && m_pBonesPalette->m_hWnd)
        m_pBonesPalette->ShowWindow(platform::SW_HIDE);
}

// Brings the status bar, the bars and the palette into line with a style level. It can be called
// repeatedly: parts that already match are kept, and a palette of the same level is just shown or
// hidden.
void CMainFrame::ShowToolPalette(int level)
{
    // The status bar too was made before the settings were read.
    if (m_StatusBar.m_hWnd && m_bStatusBarOn != (m_App.m_Settings.bStatusBarOn != 0)) {
        m_bStatusBarOn = m_App.m_Settings.bStatusBarOn != 0;
        m_StatusBar.ShowWindow(m_bStatusBarOn ? platform::SW_SHOW : platform::SW_HIDE);
        // The layout is worked out again only when the status bar has really changed, as it gives
        // room to the view or takes it.
        RecalcLayout();
    }
    if (level == 6268) {
        CloseToolPalettes();
        // The bars were made before the settings were read: a stored
        // slide-show style gets its own bar, and with it the Slides window.
        if (m_pBars && m_hWnd && level == GetSkillLevel() && m_pBars->Level() != level) {
            SwitchStyle(0);
            m_pBars->BuildForStart(level);
            RecalcLayout();
        }
        return;
    }
    if (!m_pTools || !m_hWnd)
        return;
    // The menu bar and the bars were made before the settings were read:
    // they follow the stored style and bar placement from here.
    if (level == GetSkillLevel()) {
        SwitchStyle(0);
        // Either reason is enough to build the bars again: they were made for another level, or
        // the navigation bar is not where it should be.
        if (m_pBars && (m_pBars->BuiltLevel() != level || m_pBars->NavBarMisplaced())) {
            m_pBars->BuildForStart(level);
            RecalcLayout();
        }
    }
    // Each level has its own palette; the slide-show level none.
    std::optional<platform::POINT> place;
    if (m_pToolPalette && m_pToolPalette->Level() != level) {
        // The old palette's place is measured while its window still exists, so the next palette
        // can open at the same spot.
        platform::RECT r;
        platform::GetWindowRect(m_pToolPalette->m_hWnd, &r);
        place = platform::POINT{r.left, r.top};
        // The hook holds a plain pointer to the palette, so it must be taken off before the
        // palette is destroyed; otherwise the next change of tool would call into a deleted
        // object.
        m_pTools->SetToolChangedHook({});
        m_pToolPalette.reset();
    }
    // Tested after the old palette has gone, so changing to a level without one leaves no palette
    // behind.
    if (!tools::CToolPalette::LevelHasPalette(level))
        return;
    if (!m_pToolPalette) {
        const AppSettings& settings = m_App.Settings();
        m_pToolPalette = tools::MakeToolPalette(
            *m_pTools, level, tools::PaletteForm::FromSettings(settings.nIconSize, settings.nIconColumns));
        // The place kept in the settings, fitted to the screen when read.
        platform::POINT p = PalettePlace();
        // The place of the palette just replaced wins over the stored one.
        if (place)
            p = *place;
        if (!m_pToolPalette->Create(this, p)) {
            m_pToolPalette.reset();
            return;
        }
        tools::CToolPalette* palette = m_pToolPalette.get();
        m_pTools->SetToolChangedHook([palette] { palette->Refresh(); });
        // Later palettes of this run open where the user moved this one.
        palette->SetMoveHook([this](platform::POINT moved) { KeepPalettePlace(moved); });
    }
    // The wizards style makes its palette and keeps it hidden.
    m_pToolPalette->ShowWindow(level == tools::CToolPalette::kLevelWizards ? platform::SW_HIDE
                                                                          : platform::SW_SHOWNOACTIVATE);
}

void CMainFrame::ShowImportToolActive()
{
    if (m_pToolPalette && m_pToolPalette->m_hWnd)
        m_pToolPalette->ShowImportToolActive();
}

void CMainFrame::RememberActiveOverlay()
{
    if (m_pTools)
        m_pTools->RememberActiveOverlay();
}

// Sets the stored value and the running copy together, so both give the same default. The duration
// dialogs reach it through the store callback.
void CMainFrame::StoreDefaultTweens(int tweens)
{
    // New documents start from it; it is written with the settings on exit.
    m_App.m_Settings.nDefaultTweens = tweens;
    m_App.m_DefaultTweens = tweens;
}
