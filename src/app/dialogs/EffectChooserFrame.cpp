/*
 * Runs the cycle the effect choosers are built on. A grid edit arrives as a command, the effect
 * reads the grid, the list is redrawn and PreviewChanged by default starts a timer, whose end
 * posts ID_BUILD_PREVIEW to the derived chooser's OnBuildPreview. The preview helpers write a page
 * into the preview folder and send the web view to it. A resize takes a shorter way: a second
 * timer ends in a reload of the page already made. The grid and the current effect come from the
 * derived class through virtual functions, so they must be ready before a command or timer asks
 * for them.
 */
#include "app/dialogs/EffectChooserFrame.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "effects/LibrarySets.h"
#include "effects/MotionScriptEffect.h"
#include "model/gradient/Gradient.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "objectlist/gradient/MultiSlider.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "publish/EmbedCode.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "resource.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kChooserSystemModal = 0x1000;

// A timer id of 0 means that no timer was made. Both start methods report it here and carry on,
// with the mark left at 0 so that nothing is taken to be pending.
void ChooserTimerRefused()
{
    platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | kChooserSystemModal);
}

}  // namespace

CEffectChooserFrame::CEffectChooserFrame(platform::UINT templateId, CShapeParent& shape, CEditingHost* host,
                                         ui::CWnd* mainWnd, CZevDoc* doc, int previewAll, int helpPage,
                                         ui::CWnd* parent)
    : CEffectChooserFrame(templateId, &shape, host, mainWnd, doc, previewAll, helpPage, parent)
{
}

// Only stores what it is given. Work on the controls waits for OnInitDialog, when the window
// exists.
CEffectChooserFrame::CEffectChooserFrame(platform::UINT templateId, CShapeParent* shape, CEditingHost* host,
                                         ui::CWnd* mainWnd, CZevDoc* doc, int previewAll, int helpPage,
                                         ui::CWnd* parent)
    : CResizingDialog(templateId, parent),
      m_pShape(shape),
      m_pMainFrame(host),
      m_pMainWnd(mainWnd),
      m_pDoc(doc),
      m_bPreviewAll(previewAll),
      m_nHelpPage(helpPage)
{
}

bool CEffectChooserFrame::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, kHelp), ui::Glyph::Help);
    // A derived chooser adds its own tips to this control, so it has to call this OnInitDialog
    // first. If the control cannot be created the dialog opens without tips.
    if (m_toolTip.Create(this)) {
        m_toolTip.AddTool(GetDlgItem(kHelp), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_toolTip.Activate(true);
    }
    return true;
}

// Needs the template's placeholder control, so it can be called only once the dialog's controls
// exist.
bool CEffectChooserFrame::CreateGrid() { return properties::CreateGridOverPlaceholder(*this, Grid(), kGridId); }

// Tells whether a replay was pending. Clearing the mark matters as much as stopping the timer,
// because OnTimer goes by the mark.
bool CEffectChooserFrame::KillReplayTimer()
{
    if (!m_nReplayTimer)
        return false;
    KillTimer(m_nReplayTimer);
    m_nReplayTimer = 0;
    return true;
}

void CEffectChooserFrame::StartReplayTimer()
{
    // Stopping the old timer first starts the wait anew: a user who keeps dragging the border gets
    // one replay, 500 ms after the last resize.
    KillReplayTimer();
    m_nReplayTimer = SetTimer(kTimerId, kReplayDelayMs);
    if (!m_nReplayTimer)
        ChooserTimerRefused();
}

bool CEffectChooserFrame::KillPreviewTimer()
{
    if (!m_nPreviewTimer)
        return false;
    KillTimer(m_nPreviewTimer);
    m_nPreviewTimer = 0;
    return true;
}

// Each call starts the wait anew, so a run of quick edits leads to one build after the last of
// them.
void CEffectChooserFrame::StartPreviewTimer(unsigned delayMs)
{
    KillPreviewTimer();
    // For an AS3 document previewed whole, the caller's delay is replaced: the usual 1000 ms from
    // PreviewChanged becomes 1500.
    if (m_pDoc && m_pDoc->IsAS3() && m_bPreviewAll)
        delayMs = 1500;
    m_nPreviewTimer = SetTimer(kTimerId, delayMs);
    if (!m_nPreviewTimer)
        ChooserTimerRefused();
}

void CEffectChooserFrame::OnSize(platform::UINT type, int cx, int cy)
{
    CResizingDialog::OnSize(type, cx, cy);
    // Creation and the remembered size come first; after them a resize
    // replays the page once the user has stopped.
    if (m_nSizeCount > 1 && m_cxPrev != 0)
        StartReplayTimer();
    // Counted after the test, so the calls that find 0 and 1 start nothing and the third, which
    // finds 2, is the first that can.
    ++m_nSizeCount;
}

void CEffectChooserFrame::OnTimer(std::uintptr_t id)
{
    // Both timers share one id: the marks tell which was meant.
    if (id == kTimerId && m_nReplayTimer) {
        // The timer would fire again if it were left running, so it is stopped before its command
        // goes out. The command is posted, not sent, and so runs after this handler has returned.
        KillReplayTimer();
        PostMessage(platform::WM_COMMAND, kReplay, 0);
        return;
    }
    if (id == kTimerId && m_nPreviewTimer) {
        KillPreviewTimer();
        PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0);
        return;
    }
    CResizingDialog::OnTimer(id);
}

bool CEffectChooserFrame::WriteBlankPreviewPage()
{
    // The page a pending replay would reload is about to be replaced, so the replay is dropped,
    // and the grid's edit timer with it.
    KillReplayTimer();
    Grid().KillEditTimer();
    const std::string path = publish::WriteBlankTestPage(publish::PlayFolder(), publish::MarkOfWebSetting());
    if (path.empty()) {
        platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_CREATE_FILE), platform::MB_OK);
        return false;
    }
    Navigate(path);
    return true;
}

void CEffectChooserFrame::Navigate(const std::string& page)
{
    // Remembered even if the view fails to load it, since it records where the view was sent.
    m_strPreviewPage = page;
    platform::WebViewNavigate(Browser(), page);
}

namespace {

// Beside the blank page, so that the view never shows a half-written movie.
std::string PreviewFolder()
{
    std::string problem;
    // An empty result means there is no play folder; the preview methods then return without
    // building anything.
    const std::string play = publish::PlayFolder(&problem);
    if (play.empty())
        return {};
    const fs::path folder = fs::path(play) / "preview";
    std::error_code error;
    // The error_code form reports a failure without throwing, and an existing folder is no
    // failure.
    fs::create_directories(folder, error);
    return folder.string();
}

}  // namespace

void CEffectChooserFrame::PreviewScrollOffsets(int& x, int& y) const
{
    // Both offsets are set before the first exit, so a caller gets 0, 0 when there is no document
    // or the view's size cannot be had.
    x = y = 0;
    platform::RECT view{};
    if (!m_pDoc || !platform::GetWindowRect(Browser(), &view))
        return;
    const int viewWidth = view.right - view.left, viewHeight = view.bottom - view.top;
    // Half of what does not fit: a movie 800 wide in a view of 600 gives 100, and one of 400 gives
    // -100.
    x = static_cast<int>((static_cast<double>(m_pDoc->GetMovieWidth()) - viewWidth) * 0.5);
    y = static_cast<int>((static_cast<double>(m_pDoc->GetMovieHeight()) - viewHeight) * 0.5);
    // The movie's middle, unless the chosen object lies outside what that
    // shows: then the view is on the object.
    const CVKeyFrame* frame = m_pDoc->GetCurrentKeyFrame();
    // The object is looked for only in the current frame of the main movie; elsewhere the middle
    // stands.
    if (!m_pShape || !frame || !m_pDoc->CurrentMovie().m_IsMainMovie)
        return;
    for (const ShapeByFrame* record : frame->CurrentShapes()) {
        if (!record || record->GetShape() != m_pShape)
            continue;
        float left = 0, top = 0, right = 0, bottom = 0;
        record->GetBounds(left, top, right, bottom, CPoint{0, 0}, 1.0f);
        // The bounds are measured from another origin than the page's offsets. Taking off the
        // stage's top left corner makes them count from the movie's corner, as x and y do.
        const IntPoint stage = StageTopLeftOf(m_pDoc->GetMovieWidth(), m_pDoc->GetMovieHeight());
        left -= static_cast<float>(stage.x), right -= static_cast<float>(stage.x);
        top -= static_cast<float>(stage.y), bottom -= static_cast<float>(stage.y);
        // A negative offset means the page does not scroll, so the visible part then starts at 0
        // and not at the offset.
        const int shownX = std::max(0, x), shownY = std::max(0, y);
        // One edge outside is enough to centre the object. With x at 100 and a view of 600, the
        // view shows 100 to 700; an object from 700 to 780 gives (700 + 780 - 600) / 2 = 440,
        // which puts its middle, 740, in the middle of the view. Each axis is judged by itself.
        if (left < static_cast<float>(shownX) || right > static_cast<float>(shownX + viewWidth))
            x = static_cast<int>((left + right - static_cast<float>(viewWidth)) * 0.5f);
        if (top < static_cast<float>(shownY) || bottom > static_cast<float>(shownY + viewHeight))
            y = static_cast<int>((top + bottom - static_cast<float>(viewHeight)) * 0.5f);
        return;
    }
}

void CEffectChooserFrame::PreviewShapeAlone(CShapeParent& shape)
{
    if (!m_pDoc)
        return;
    const std::string folder = PreviewFolder();
    if (folder.empty())
        return;
    int x = 0, y = 0;
    PreviewScrollOffsets(x, y);
    CClassPathSearch search;
    // Without an application object the search stays as constructed, and the page is still
    // attempted.
    if (const CZevApp* app = GetZevApp())
        search = app->ClassSearch();
    const std::string page = publish::WriteShapePreviewPage(*m_pDoc, shape, 8, false, x, y, folder, false, false, &search);
    if (page.empty())
        return;
    // Counted only when a page was written, just before the view is sent to it.
    ++m_nPreviewBuilds;
    Navigate(page);
}

void CEffectChooserFrame::PreviewWholeMovie()
{
    if (!m_pDoc)
        return;
    std::string problem;
    const std::string play = PreviewFolder();
    if (play.empty())
        return;
    const fs::path folder(play);
    const std::string movie = (folder / "~player.swf").string();
    const std::string page = (folder / "~test.html").string();
    // The classes a movie compiles in (the shader filters' among them) are
    // found where an export of the document finds them.
    SwfExportOptions options;
    if (CZevApp* app = GetZevApp())
        options.classSearch = app->ClassSearch();
    // The movie starts at once, without its preloader.
    const int preloader = std::exchange(m_pDoc->m_HasPreloader, 0);
    const SwfExportResult exported = publish::ExportSwf(*m_pDoc, movie, 0, 1, options);
    m_pDoc->m_HasPreloader = preloader;
    if (!exported.ok) {
        ShowPreviewProblem(page,
                           exported.problem.empty() ? "The preview movie could not be written." : exported.problem);
        return;
    }
    publish::PreviewPageLook look;
    PreviewScrollOffsets(look.scrollLeft, look.scrollTop);
    // The page is written after the movie it plays, and the view is sent to it last, so a failure
    // on the way shows the problem instead of a page without its movie.
    if (!publish::WriteSwfPreviewPage(page, movie, static_cast<int>(m_pDoc->GetMovieWidth()),
                                      static_cast<int>(m_pDoc->GetMovieHeight()), look, &problem)) {
        ShowPreviewProblem(page, problem);
        return;
    }
    ++m_nPreviewBuilds;
    Navigate(page);
}

void CEffectChooserFrame::ShowPreviewProblem(const std::string& page, const std::string& problem)
{
    // The problem goes on the page's own path so that it takes the preview's place; the message
    // box is for when even that page cannot be written.
    if (publish::WritePreviewProblemPage(page, problem))
        Navigate(page);
    else
        platform::AfxMessageBox(problem, platform::MB_OK);
}

void CEffectChooserFrame::RedrawParameterList() { Grid().HideEditorsAndRedraw(); }

void CEffectChooserFrame::OnParameterChanged()
{
    if (Grid().m_nLastRow < 0)
        return;
    CMotionScriptEffect* effect = GetCurrentEffect();
    if (!effect)
        return;
    // The effect must take the grid's values before the redraw and the preview, or the preview
    // would be built from the old ones.
    effect->ReadParameters(Grid());
    RedrawParameterList();
    PreviewChanged();
}

// The grid is not read back here: the list is redrawn and a preview asked for.
void CEffectChooserFrame::OnFontParameterChanged()
{
    RedrawParameterList();
    PreviewChanged();
}

void CEffectChooserFrame::OnEditColorParameter()
{
    const int row = Grid().m_nLastRow;
    // The last row may be -1, or may lie beyond a list that has since become shorter; both would
    // make GetItem ask for a row that is not there.
    if (row < 0 || row >= Grid().GetItemCount())
        return;
    std::string value;
    Grid().GetItem(row)->GetValueString(value);
    editing::CBasicColorNoTransDlg chooser(ColorOfParameterText(value), m_pMainFrame, m_pMainWnd);
    if (chooser.DoModal() != platform::IDOK)
        return;
    const std::string text = ColorParameterText(chooser.GetColor());
    SetChosenValue(row, text);
}

void CEffectChooserFrame::SetChosenValue(int row, const std::string& text)
{
    CMotionScriptEffect* effect = GetCurrentEffect();
    if (!effect)
        return;
    // GetCurrentEffect may itself read the grid, so the new value is set after that call. Grid row
    // and parameter share one index.
    if (effects::CParameter* parameter = effect->GetParameterAt(row))
        parameter->SetValueText(text);
    // The row must hold the new text before ReadParameters runs, since that reads the row again
    // and would bring the old value back.
    Grid().GetItem(row)->SetValueText(text);
    effect->ReadParameters(Grid());
    RedrawParameterList();
    PreviewChanged();
}

void CEffectChooserFrame::OnEditGradientParameter()
{
    const int row = Grid().m_nLastRow;
    if (row < 0 || row >= Grid().GetItemCount())
        return;
    std::string value, chosen;
    Grid().GetItem(row)->GetValueString(value);
    const CMotionScriptEffect* effect = GetCurrentEffect();
    // A gradient bevel keeps its middle stop fixed and a gradient glow its first; other effects,
    // or having no effect, leave the stops free.
    const editing::FixedStop fixed = !effect                        ? editing::FixedStop::kNone
                                     : effect->IsGradientBevelFilter() ? editing::FixedStop::kMiddle
                                     : effect->IsGradientGlowFilter()  ? editing::FixedStop::kFirst
                                                                       : editing::FixedStop::kNone;
    if (editing::ChooseGradientRowText(value, m_pMainFrame, m_pMainWnd, chosen, fixed))
        SetChosenValue(row, chosen);
}

// Enter commits the grid's edit and leaves the dialog open.
void CEffectChooserFrame::OnEnterKey() { Grid().CommitEditIfActive(Grid().GetCurRow()); }

void CEffectChooserFrame::ShowLibraryEffect(CMotionScriptParameters* effect)
{
    Grid().KillEditTimer();
    // The old rows go first, so a null effect simply leaves the grid empty. The definition is read
    // before ShowParameters, which needs the parameters it brings.
    Grid().DeleteAllItems();
    if (effect) {
        effect->ReadLibraryDefinition(nullptr);
        Grid().ShowParameters(*effect, m_hWnd);
    }
    Grid().Invalidate();
    UpdateDialogControls(this, false);
}

void CEffectChooserFrame::OnReplay()
{
    Grid().KillEditTimer();
    // Loads the present page again and builds nothing, so effects changed since the last build do
    // not show yet.
    platform::WebViewReload(Browser());
}

void CEffectChooserFrame::OnPreviewAll()
{
    // The member holds the state; the check box is set from it by message, and the application's
    // setting follows.
    m_bPreviewAll = !m_bPreviewAll;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, static_cast<int>(kPreviewAll)), platform::BM_SETCHECK,
                          m_bPreviewAll ? 1 : 0, 0);
    if (CZevApp* app = GetZevApp())
        app->Settings().bPreviewEntireMovie = m_bPreviewAll;
    PreviewChanged();
}

void CEffectChooserFrame::OnContextHelp()
{
    // An edit still open is committed before help takes the user away from the grid.
    Grid().CommitEditIfActive(Grid().GetCurRow());
    ui::UiHost().ShowContextHelp(m_nHelpPage);
}

bool CEffectChooserFrame::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    // The low word holds the id, for posted commands as for a control's own. The seven kinds of
    // plain value share one path, while fonts, colours and gradients have their own. An id not
    // listed goes on to the base class.
    switch (platform::LOWORD(wParam)) {
    case ID_PARAM_ARRAY_CHANGED:
    case ID_PARAM_NUMBER_CHANGED:
    case ID_PARAM_TEXT_CHANGED:
    case ID_PARAM_BOOL_TRUE:
    case ID_PARAM_BOOL_FALSE:
    case ID_PARAM_CHOICE_CHANGED:
    case ID_PARAM_INTEGER_CHANGED:
        OnParameterChanged();
        return true;
    case ID_PARAM_FONT_CHANGED:
        OnFontParameterChanged();
        return true;
    case ID_PARAM_COLOR_EDIT:
        OnEditColorParameter();
        return true;
    case ID_PARAM_GRADIENT_EDIT:
        OnEditGradientParameter();
        return true;
    case ID_BUILD_PREVIEW:
        OnBuildPreview();
        return true;
    case kEnterKey:
        OnEnterKey();
        return true;
    case kReplay:
        OnReplay();
        return true;
    case kHelp:
        OnContextHelp();
        return true;
    case kPreviewAll:
        OnPreviewAll();
        return true;
    default:
        break;
    }
    return CResizingDialog::OnCommand(wParam, lParam);
}

bool CEffectChooserFrame::PreTranslateMessage(platform::MSG* msg)
{
    m_toolTip.RelayEvent(msg);
    return CResizingDialog::PreTranslateMessage(msg);
}
