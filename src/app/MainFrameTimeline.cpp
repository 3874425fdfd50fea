// The main window's side of the timeline windows: the score (opening,
// hiding, what it asks of the frame) and the frame actions dialog.
#include "app/MainFrame.h"
#include "app/TitleBarDlg.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "app/dialogs/DependencyDlg.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/SymbolContexts.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "timeline/FrameDurationDlg.h"
#include "timeline/BtnActionsDlg.h"
#include "timeline/ButtonEvents.h"
#include "timeline/EventsOverviewDlg.h"
#include "timeline/FrameEvents.h"
#include "timeline/FrameSoundPage.h"
#include "timeline/KeyFrameCommands.h"
#include "timeline/KeyFramesDlg.h"
#include "timeline/SceneDialogs.h"
#include "timeline/StoryBoardDlg.h"
#include "timeline/MovieOverviewDlg.h"
#include "timeline/ScoreDlg.h"

using namespace platform;

namespace {

// A number here links a posted command to the handler registered for it further down: the score
// host posts ID_HIDE_SCORE, for instance, and MapScoreCommands sets what runs for that id.
constexpr UINT ID_VIEW_SCORE = 638;
constexpr UINT ID_HIDE_SCORE = 639;
constexpr UINT ID_FRAME_EVENTS = 752;
constexpr UINT ID_FRAME_DURATION = 826;
constexpr UINT ID_VIEW_OVERVIEW = 33150;
constexpr UINT ID_HIDE_OVERVIEW = 750;
constexpr UINT ID_FRAMES_EARLIER = 550;
constexpr UINT ID_FRAMES_LATER = 551;
constexpr UINT ID_RENUMBER_FRAMES = 560;
constexpr UINT ID_ADD_SCENE = 33200;
constexpr UINT ID_VIEW_KEY_FRAMES = 4145;
constexpr UINT ID_VIEW_OBJECTS = 4144;
constexpr UINT ID_PROPERTIES = 32952;
constexpr UINT ID_HIDE_KEY_FRAMES = 548;
constexpr UINT ID_STORY_BOARD = 33067;
constexpr UINT ID_MOVIE_DEPENDENCIES = 33070;
constexpr UINT ID_EVENTS_OVERVIEW = 32907;
constexpr UINT ID_BUTTON_ACTIONS = 32944;
constexpr UINT ID_BUTTON_SOUND = 513;

// The document's and the program's duration defaults, for the duration
// dialogs' "Default Settings...".
FrameDurationDefaults DurationDefaults(CMainFrame& frame)
{
    FrameDurationDefaults defaults;
    CZevDoc* doc = frame.GetZevDoc();
    // Without a document no store callback is set, so a dialog holding this result has nowhere to
    // save a new default.
    if (!doc)
        return defaults;
    defaults.tweens = doc->m_DefaultTweens;
    defaults.unit = frame.GetApp().m_Settings.nTweenUnit;
    // The callback runs while a duration dialog is open and reaches the document and the frame by
    // address, so both must outlive the returned value. The tween count goes to the document and,
    // through StoreDefaultTweens, to the program; the unit goes to the program's settings alone.
    // Two documents can therefore differ in default tweens but share one unit.
    defaults.store = [&frame, doc](int tweens, int unit) {
        doc->m_DefaultTweens = tweens;
        frame.StoreDefaultTweens(tweens);
        frame.GetApp().m_Settings.nTweenUnit = unit;
        doc->SetModifiedFlag(1);
    };
    return defaults;
}

// The one selected button of the key frame: null with none, and `twice`
// set when a second one is selected too.
CShapeParent* SingleSelectedButton(const CVKeyFrame& key, bool& twice)
{
    // The scan stops at the second hit. With A and C as selected buttons and B unselected, A is
    // found first, then C sets `twice` and the result is null. Null alone does not tell "none"
    // from "several", so a caller has to read `twice` as well.
    CShapeParent* found = nullptr;
    twice = false;
    for (const ShapeByFrame* r : key.CurrentShapes()) {
        // Null entries in the shape list are passed over, as are selected objects that are no
        // buttons.
        if (!r || !r->IsSelectedButton())
            continue;
        if (found) {
            twice = true;
            return nullptr;
        }
        found = r->GetShape();
    }
    return found;
}

// Stands between the timeline windows and the main frame: the windows talk to CScoreHost, and the
// overrides pass the calls on to the frame. One instance, kept in m_pScoreHost, serves the score,
// the overview and the key frame list, so it has to live as long as any of them is open.
class CFrameScoreHost : public CScoreHost {
public:
    explicit CFrameScoreHost(CMainFrame& frame) : m_Frame(frame) {}
    CZevDoc* GetScoreDocument() override { return m_Frame.GetZevDoc(); }
    CMainFrameState& GetScoreFrameState() override { return m_Frame.State(); }
    void ScoreGoToFrame(int index, bool carrySelection) override { m_Frame.GoToFrame(index, carrySelection); }
    void ScoreSelectionChanged() override
    {
        // The commands on a selection (the effects the score's pages post)
        // follow what the score selected, as after a click on the stage.
        m_Frame.State().UpdateSelectionKind();
        m_Frame.InvalidateStage();
    }
    // Closing goes through a command whose handler destroys the score, instead of destroying the
    // window from inside a call that the window itself is making. The overview and the key frame
    // list close in the same way.
    void ScoreClosed() override { m_Frame.PostCommand(ID_HIDE_SCORE); }
    void OverviewClosed() override { m_Frame.PostCommand(ID_HIDE_OVERVIEW); }
    bool TranslateScoreKey(MSG* msg) override
    {
        // The frame's own shortcut keys get the message first; the accelerator table is tried only
        // when they did not take it. True tells the window that the key is used up.
        return m_Frame.TranslateShortcutKey(msg) || m_Frame.GetAccelerators().Translate(m_Frame.GetSafeHwnd(), *msg);
    }
    void ScoreCommand(unsigned id) override { m_Frame.PostCommand(id); }
    // The enabled state is asked of the frame each time, so the rule for a command stays in one
    // place and is not repeated in the score.
    bool ScoreCommandEnabled(unsigned id) override { return m_Frame.QueryCommand(id).m_bEnabled; }
    bool ScoreObjectLibraryAvailable() override { return m_Frame.IsObjectLibraryAvailable(); }
    void ScoreEffectCommand(unsigned id) override { m_Frame.PostScoreEffect(id); }
    void AppendFrameForShift(int stamp, const std::string& label) override
    {
        m_Frame.AppendFrameForShift(stamp, label);
    }
    bool ScoreFrameCommandsBlocked() override { return !m_Frame.FrameCommandsUsable(); }
    // Stricter than the frame commands: in bones mode with the frame otherwise usable, frame
    // commands pass and document commands are blocked.
    bool ScoreDocumentCommandsBlocked() override { return !m_Frame.FrameCommandsUsable() || m_Frame.IsBonesMode(); }
    bool ScoreShowsAllMasking() override { return m_Frame.PropertyCommands().ShowAllMasking(); }
    void KeyFramesClosed() override { m_Frame.PostCommand(ID_HIDE_KEY_FRAMES); }
    // The leading :: is needed. Without it the name would find this member, which takes no
    // argument, and not the function at the top.
    FrameDurationDefaults DurationDefaults() override { return ::DurationDefaults(m_Frame); }
    void ShowFramesList() override
    {
        // The command closes the list when it is already open, so it is posted only while the list
        // is closed.
        if (!m_Frame.IsKeyFramesListOpen())
            m_Frame.PostCommand(ID_VIEW_KEY_FRAMES);
    }
    void ShowObjectList() override
    {
        if (!m_Frame.IsObjectsListOpen())
            m_Frame.PostCommand(ID_VIEW_OBJECTS);
    }
    void OpenPropertiesPanel() override
    {
        // The command toggles: an object's row only ever opens the window.
        if (!m_Frame.GetPropertiesPanel())
            m_Frame.PostCommand(ID_PROPERTIES);
    }
    bool RenameDefinition(CShapeParent& shape) override { return m_Frame.RenameDefinition(shape); }
    void EditButtonEvents(CShapeParent& button) override
    {
        // A button's events are not opened for editing while the movie plays.
        if (m_Frame.IsPlaying())
            return;
        FrameEventsContext context;
        context.doc = m_Frame.GetZevDoc();
        context.button = &button;
        context.style = m_Frame.GetSkillLevel();
        // The callback holds this host; the dialog is modal and gone before the method returns, so
        // the pointer does not outlive its use here.
        context.refreshScore = [this] { m_Frame.RefreshScore(); };
        CButtonEvents dialog(std::move(context), &m_Frame);
        dialog.DoModal();
        // A dialog closed without a change leaves the stage and the timeline windows as they are.
        if (!dialog.Changed())
            return;
        m_Frame.RefreshAfterFrameChange();
        m_Frame.InvalidateStage();
    }
    void FrameNamesChanged() override
    {
        m_Frame.RefreshAfterFrameChange();
        m_Frame.TimelineChanged();  // the navigation bar's frame label
    }
    void KeyFrameRenamed(CVKeyFrame& frame, const std::string& before) override
    {
        if (!m_Frame.HasEditCommands())
            return;
        // The frame already carries its new name when this is called, so the new name is read back
        // from the frame and only the old one has to be passed in.
        std::string after;
        frame.GetName(after);
        CVKeyFrame* renamed = &frame;
        // The edit commands receive one setter and both names, so the same code can put back
        // either the old name or the new one.
        m_Frame.EditCommands().NameChanged(
            [this, renamed](const std::string& name) {
                CZevDoc* doc = m_Frame.GetZevDoc();
                CZevMovie* movie = doc ? &doc->CurrentMovie() : nullptr;
                // The stored pointer is only compared until Find has located it in the current
                // movie. If the frame has left the movie, or another timeline is current, the
                // setter returns false and changes nothing.
                if (!movie || movie->m_KeyFrames.Find(renamed) < 0)
                    return false;
                renamed->SetName(name);
                // Labels are made again after the name is set and before the windows refresh, so
                // the windows draw the new text.
                movie->LabelKeyFrames();
                m_Frame.RefreshAfterFrameChange();
                return true;
            },
            before, after);
    }
    void SceneRenamed(int index, const std::string& before, const std::string& after) override
    {
        // Without edit commands the rename stands, but no step is recorded for it.
        if (m_Frame.HasEditCommands())
            m_Frame.EditCommands().SceneRenamed(index, before, after);
    }
    POINT KeyFramesPosition() override
    {
        const AppSettings& settings = m_Frame.GetApp().Settings();
        return POINT{settings.nXFramesDlg, settings.nYFramesDlg};
    }
    // Read reports success in every case, so the score takes the stored place, whatever numbers
    // the settings hold.
    bool ScorePosition(POINT& at) override { return Read(Settings().nXScoreDlg, Settings().nYScoreDlg, at); }
    void SaveScorePosition(POINT at) override { Store(Settings().nXScoreDlg, Settings().nYScoreDlg, at); }
    bool OverviewPosition(POINT& at) override { return Read(Settings().nXExplorerDlg, Settings().nYExplorerDlg, at); }
    void SaveOverviewPosition(POINT at) override { Store(Settings().nXExplorerDlg, Settings().nYExplorerDlg, at); }
    bool FindPosition(POINT& at) override
    {
        return Read(Settings().nXExplorerFindDlg, Settings().nYExplorerFindDlg, at);
    }
    void SaveFindPosition(POINT at) override
    {
        Store(Settings().nXExplorerFindDlg, Settings().nYExplorerFindDlg, at);
    }
    void SaveKeyFramesPosition(POINT at) override
    {
        m_Frame.GetApp().Settings().nXFramesDlg = at.x;
        m_Frame.GetApp().Settings().nYFramesDlg = at.y;
    }
    void EditTimeline(CZevMovieHolder* holder, int keyFrame) override
    {
        // The windows are told of a new timeline only when the switch took place.
        if (m_Frame.SymbolContexts().GoToTimeline(holder, keyFrame))
            m_Frame.TimelineChanged();
    }
    OverviewViews GetOverviewViews() override
    {
        const AppSettings& settings = m_Frame.GetApp().Settings();
        // The braces fill the fields by position, so the order has to match the declaration of
        // OverviewViews. SetOverviewViews goes the other way by name; allClips is the field kept
        // under bViewSprites.
        return OverviewViews{settings.bViewActions != 0, settings.bViewSounds != 0, settings.bViewSprites != 0};
    }
    void SetOverviewViews(const OverviewViews& views) override
    {
        AppSettings& settings = m_Frame.GetApp().Settings();
        settings.bViewActions = views.actions ? 1 : 0;
        settings.bViewSounds = views.sounds ? 1 : 0;
        settings.bViewSprites = views.allClips ? 1 : 0;
    }

private:
    AppSettings& Settings() { return m_Frame.GetApp().Settings(); }
    // A floating window's place, kept as two settings.
    static bool Read(int x, int y, POINT& at)
    {
        at = POINT{x, y};
        return true;
    }
    // x and y are references into the live settings record, so assigning them is all it takes to
    // keep the new place.
    static void Store(int& x, int& y, POINT at)
    {
        x = at.x;
        y = at.y;
    }

    CMainFrame& m_Frame;
};

}  // namespace

// A score that still has its window is refreshed and shown again; otherwise a new one is built.
// When creation fails, m_pScore is left null, because the Shift+F3 toggle and its check mark read
// nothing but that pointer.
void CMainFrame::ShowScoreWindow()
{
    // The host is made by whichever timeline window opens first and must exist before the score,
    // which is constructed on a reference to it. HideScore leaves it in place for the other
    // windows.
    if (!m_pScoreHost)
        m_pScoreHost = std::make_unique<CFrameScoreHost>(*this);
    // The object can outlast its window, so the pointer, the handle and the window's existence are
    // tested in that order.
    if (m_pScore && m_pScore->m_hWnd && IsWindow(m_pScore->m_hWnd)) {
        // The bar stands in for the score, so it is put away before the score itself comes back.
        if (m_pScoreBar && m_pScoreBar->m_hWnd)
            platform::ShowWindow(m_pScoreBar->m_hWnd, SW_HIDE);
        m_pScore->RefreshAll();
        platform::ShowWindow(m_pScore->m_hWnd, SW_SHOWNORMAL);
        return;
    }
    m_pScoreBar.reset();
    m_pScore = std::make_unique<CScoreDlg>(*m_pScoreHost);
    if (!m_pScore->Create(this)) {
        m_pScore.reset();
        return;
    }
    // The title bar is optional: if it cannot be created, the score stays open without one.
    m_pScoreBar = std::make_unique<CScoreTitleDlg>(*this);
    if (!m_pScoreBar->Create())
        m_pScoreBar.reset();
}

void CMainFrame::HideScore()
{
    // Resetting an empty pointer does nothing, so this may be called when the score is already
    // hidden.
    m_pScoreBar.reset();
    m_pScore.reset();
}

// Cuts at the last " - " and not the first, so a title "Intro - Part 2 - Program" gives "Intro -
// Part 2". A title without that separator comes back whole.
std::string CMainFrame::OverviewTitle() const
{
    const std::string title = TitleText();
    const std::size_t end = title.rfind(" - ");
    return end == std::string::npos ? title : title.substr(0, end);
}

void CMainFrame::RefreshMovieOverview()
{
    // Refreshes an overview that is open and never opens one, so it can be called after any
    // change.
    if (m_pOverview && m_pOverview->m_hWnd && IsWindow(m_pOverview->m_hWnd))
        m_pOverview->Refresh(OverviewTitle());
}

// Follows the same order as ShowScoreWindow and shares its host. The title is handed over again on
// each refresh, because it may have changed since the window was made.
void CMainFrame::ShowMovieOverview()
{
    if (!m_pScoreHost)
        m_pScoreHost = std::make_unique<CFrameScoreHost>(*this);
    if (m_pOverview && m_pOverview->m_hWnd && IsWindow(m_pOverview->m_hWnd)) {
        if (m_pOverviewBar && m_pOverviewBar->m_hWnd)
            platform::ShowWindow(m_pOverviewBar->m_hWnd, SW_HIDE);
        m_pOverview->Refresh(OverviewTitle());
        platform::ShowWindow(m_pOverview->m_hWnd, SW_SHOWNORMAL);
        return;
    }
    m_pOverviewBar.reset();
    m_pOverview = std::make_unique<CAllObjectsDlg>(*m_pScoreHost);
    if (!m_pOverview->Create(this, OverviewTitle())) {
        m_pOverview.reset();
        return;
    }
    m_pOverviewBar = std::make_unique<CExplorerTitleDlg>(*this);
    if (!m_pOverviewBar->Create())
        m_pOverviewBar.reset();
}

// Builds a new list even when one is open, unlike the score and the overview. TimelineWindowsIdle
// depends on this to swap the frames variant for the scenes variant.
void CMainFrame::ShowKeyFramesPalette()
{
    if (!m_pScoreHost)
        m_pScoreHost = std::make_unique<CFrameScoreHost>(*this);
    const CZevDoc* doc = GetZevDoc();
    // The caption bar goes with the window it stood for.
    m_pKeyFramesBar.reset();
    m_pKeyFrames = MakeKeyFramesList(*m_pScoreHost, doc);
    if (!m_pKeyFrames->Create(this))
        m_pKeyFrames.reset();
    // The setting records the outcome, not the request: a list that could not be created is stored
    // as 0.
    GetApp().Settings().bShowFrames = m_pKeyFrames ? 1 : 0;
    if (m_pKeyFrames) {
        m_pKeyFramesBar = std::make_unique<CFramesTitleDlg>(*this);
        if (!m_pKeyFramesBar->Create())
            m_pKeyFramesBar.reset();
    }
}

void CMainFrame::TimelineWindowsIdle()
{
    // The palette follows the document's scenes in its other variant.
    if (const CZevDoc* doc = GetZevDoc();
        m_pKeyFrames && doc && m_pKeyFrames->IsScenesVariant() != (CFramesDlg::WantsScenes(*doc) ? 1 : 0))
        ShowKeyFramesPalette();
    // The pointer is tested afresh, because the call above may have replaced the list or, on a
    // failed creation, left none.
    if (m_pKeyFrames)
        m_pKeyFrames->OnFrameIdle();
    if (m_pScore)
        m_pScore->OnFrameIdle();
    // The title goes along on each idle pass, so the overview can follow a change of title without
    // being told of it.
    if (m_pOverview)
        m_pOverview->OnFrameIdle(OverviewTitle());
}

// Adds a copy of the last frame behind the current scene, or behind the whole movie when there are
// no separate scenes. An empty movie has no frame to copy and is left alone.
void CMainFrame::AppendFrameForShift(int stamp, const std::string& label)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc || doc->CurrentMovie().GetKeyFrameCount() == 0)
        return;
    CZevMovie& movie = doc->CurrentMovie();
    // Indexes start at 0, so in a movie of 12 frames the last one is 11.
    int last = movie.GetKeyFrameCount() - 1;
    if (doc->UsesSceneFrames() && doc->GetSceneCount() > 1) {
        // With several scenes the copy goes after the last frame of the current scene: a scene
        // starting at frame 4 with 3 frames gives 4 + 3 - 1 = 6. If the current frame belongs to
        // no scene, the movie's last frame is used.
        const int scene = doc->FindSceneOfFrame(State().m_CurrentFrame);
        if (scene >= 0)
            last = doc->GetSceneStartFrame(scene) + doc->GetSceneFrameCount(scene) - 1;
    }
    // A negative result means no frame was inserted, so the numbering and the modified flag stay
    // untouched.
    if (movie.InsertDuplicateKeyFrameInStep(last, stamp, label) < 0)
        return;
    movie.RenumberKeyFrames();
    movie.SetFramesChanged();
    doc->SetModifiedFlag(1);
    TimelineChanged();  // the navigation bar's range
}

// Registers handlers that run long after this method has returned. Several test their conditions
// again although the menu entry is greyed in those states, since an id can also be posted straight
// to the frame, as the score host does.
void CMainFrame::MapScoreCommands()
{
    // Shift+F3 shows the score, or hides it when it shows.
    OnCommandId(ID_VIEW_SCORE, [this] {
        if (m_bPlaying || IsEditingSymbol() || IsBonesMode() || !GetZevDoc())
            return;
        // Whatever operation is under way is brought to an end before the window opens or closes.
        EndCurrentOperation(true, true);
        if (m_pScore)
            HideScore();
        else
            ShowScoreWindow();
    });
    OnUpdateId(ID_VIEW_SCORE, [this](ui::CCmdUI* ui) {
        ui->Enable(GetZevDoc() && !m_bPlaying && !IsEditingSymbol() && !IsBonesMode());
        ui->SetCheck(m_pScore ? 1 : 0);
    });
    // Shift on Timeline only shows whether the score's shift would apply.
    constexpr UINT kShiftOnTimeline = 33013;
    OnCommandId(kShiftOnTimeline, [] {});
    OnUpdateId(kShiftOnTimeline, [this](ui::CCmdUI* ui) {
        ui->Enable(GetZevDoc() && !m_bPlaying && !IsEditingSymbol() && !IsBonesMode() &&
                   editing::TopmostSelected(*this));
    });
    OnCommandId(ID_HIDE_SCORE, [this] { HideScore(); });
    // The overview lists the movie's key frames: none while they play or
    // while bones mode has set them aside.
    OnCommandId(ID_VIEW_OVERVIEW, [this] {
        if (!m_bPlaying && !IsBonesMode())
            ShowMovieOverview();
    });
    OnUpdateId(ID_VIEW_OVERVIEW,
               [this](ui::CCmdUI* ui) { ui->Enable(GetZevDoc() != nullptr && !m_bPlaying && !IsBonesMode()); });
    OnCommandId(ID_HIDE_OVERVIEW, [this] { CloseMovieOverview(); });
    // The current key frame of the current movie, unless it is a frame group.
    auto currentKeyFrame = [this]() -> CVKeyFrame* {
        CZevDoc* doc = GetZevDoc();
        if (!doc)
            return nullptr;
        CZevMovie& movie = doc->CurrentMovie();
        const int index = State().m_CurrentFrame;
        // The stored index may lie outside the current movie: in an empty one, index 0 fails the
        // test 0 < 0 and the result is null.
        CVKeyFrame* key = index >= 0 && index < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(index) : nullptr;
        return key && !key->IsGroup() ? key : nullptr;
    };
    // currentKeyFrame is captured by value, because the locals of MapScoreCommands are gone by the
    // time the handler runs.
    OnCommandId(ID_FRAME_EVENTS, [this, currentKeyFrame] {
        const int index = State().m_CurrentFrame;
        FrameEventsContext context;
        context.doc = GetZevDoc();
        context.keyFrame = currentKeyFrame();
        context.style = GetSkillLevel();
        context.keyFrameIndex = index;
        context.refreshScore = [this] { RefreshScore(); };
        // The pointer is copied out because the context is moved into the dialog below and is not
        // to be read after that.
        CVKeyFrame* key = context.keyFrame;
        if (!key)
            return;
        CFrameEvents dialog(std::move(context), this);
        // The dialog changes the actions in place: what it changed is one step.
        key->ChangeActionsAsStep("Frame actions", [&dialog] { dialog.DoModal(); });
        if (dialog.Changed())
            InvalidateStage();
    });
    OnUpdateId(ID_FRAME_EVENTS, [this](ui::CCmdUI* ui) { ui->Enable(Usable()); });
    // A button's actions: the one selected button of the current key frame.
    const auto selectedButton = [this, currentKeyFrame](const char* twiceMessage) -> CShapeParent* {
        // While the movie plays no key frame is looked up, so the commands built on this helper
        // stop without a message.
        const CVKeyFrame* key = IsPlaying() ? nullptr : currentKeyFrame();
        if (!key || key->CurrentShapes().empty())
            return nullptr;
        bool twice = false;
        CShapeParent* button = SingleSelectedButton(*key, twice);
        // Two selected buttons bring up the message and yield null; no button yields null
        // silently. Callers only have to test for null.
        if (twice)
            MessageBox(twiceMessage, "", MB_OK);
        return button;
    };
    const auto buttonContext = [this](CShapeParent& button) {
        // Shared by the actions and the sound dialogs. The key frame fields keep their defaults,
        // since here the button is the thing being edited.
        FrameEventsContext context;
        context.doc = GetZevDoc();
        context.button = &button;
        context.style = GetSkillLevel();
        context.refreshScore = [this] { RefreshScore(); };
        return context;
    };
    OnCommandId(ID_BUTTON_ACTIONS, [this, selectedButton, buttonContext] {
        CShapeParent* button =
            selectedButton("Actions can only be viewed or edited for a single button. Reduce the selections to one.");
        if (!button)
            return;
        CBtnActionsDlg dialog(buttonContext(*button), this);
        dialog.DoModal();
        if (GetZevDoc())
            GetZevDoc()->SetModifiedFlag(1);
        RefreshAfterFrameChange();
        InvalidateStage();
    });
    // Some object selected, and every one selected a button.
    auto onlyButtonsSelected = [currentKeyFrame] {
        const CVKeyFrame* key = currentKeyFrame();
        bool any = false, allButtons = true;
        // Without a key frame the loop runs over an empty list, leaving `any` false and the
        // command greyed.
        for (const ShapeByFrame* r : key ? key->CurrentShapes() : std::vector<ShapeByFrame*>{})
            if (r && r->IsSelectedAndEditable()) {
                any = true;
                allButtons = allButtons && r->IsButton();
            }
        // Two selected buttons give true, a button together with a text gives false, and no
        // selection gives false. The handlers are the ones that then insist on a single button.
        return any && allButtons;
    };
    OnUpdateId(ID_BUTTON_ACTIONS, [this, onlyButtonsSelected](ui::CCmdUI* ui) {
        ui->Enable(Usable() && !IsBonesMode() && onlyButtonsSelected());
    });
    // The up sound: the dialog hands back its sound and loop count however it closes.
    OnCommandId(ID_BUTTON_SOUND, [this, selectedButton, buttonContext] {
        CShapeParent* button = selectedButton(
            "Button sounds can only be viewed or edit for a single button. Reduce the selections to one.");
        if (!button)
            return;
        FrameEventsContext context = buttonContext(*button);
        CBtnSoundDlg dialog(context, button->GetUpSound(), button->GetUpSoundLoops(), this);
        dialog.DoModal();
        button->SetUpSound(dialog.GetSound());
        button->SetUpSoundLoops(dialog.GetLoops());
        UpdatePropertiesPanel();
        RefreshAfterFrameChange();
    });
    OnUpdateId(ID_BUTTON_SOUND, [this, onlyButtonsSelected](ui::CCmdUI* ui) {
        ui->Enable(Usable() && onlyButtonsSelected());
    });
    OnCommandId(ID_FRAME_DURATION, [this, currentKeyFrame] {
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* key = currentKeyFrame();
        if (!doc || !key)
            return;
        // The index is noted before the dialog opens, so the stage returns to the frame whose
        // duration was edited.
        const int index = State().m_CurrentFrame;
        CFrameDurationDlg dialog(key->GetTweens(), key->GetTweenUnit(), doc->m_FrameRate, this, DurationDefaults(*this));
        if (dialog.DoModal() != ui::IDOK)
            return;
        // One undo step of this frame's own.
        if (!SetFrameDurationAsStep(*key, dialog.m_nTweens, dialog.m_nUnit, doc->NewObjectId()))
            return;
        doc->SetModifiedFlag(1);
        GoToFrame(index);  // the frame numbers after it moved
        RefreshScore();
    });
    OnUpdateId(ID_FRAME_DURATION, [this](ui::CCmdUI* ui) { ui->Enable(Usable()); });
    OnCommandId(ID_EVENTS_OVERVIEW, [this] {
        if (!GetZevDoc())
            return;
        EventsOverviewContext context;
        context.doc = GetZevDoc();
        context.frame = &State();
        context.style = GetSkillLevel();
        context.refreshScore = [this] {
            if (m_pScore)
                m_pScore->RefreshAll();
        };
        // A callback and not a value: the defaults are read anew each time they are asked for and
        // so include ones stored moments earlier.
        context.durationDefaults = [this] { return DurationDefaults(*this); };
        CFrameSound dialog(std::move(context), this);
        dialog.DoModal();
        if (dialog.Changed())
            AfterKeyFramesChanged(State().m_CurrentFrame);
    });
    // The overview lists the current timeline's events, so a clip shown as
    // the timeline has one too; a symbol edited in place or bone mode do not.
    OnUpdateId(ID_EVENTS_OVERVIEW, [this](ui::CCmdUI* ui) {
        const CZevDoc* doc = GetZevDoc();
        ui->Enable(doc && !m_bPlaying && !IsBonesMode() && !editing::EditsSymbolTimeline(*doc));
    });
    MapKeyFrameCommands();
    MapNavigationCommands();
}

bool CMainFrame::FrameCommandsUsable() const { return Usable(); }

void CMainFrame::ClearPasteBuffer()
{
    if (m_pEditCommands)
        m_pEditCommands->ClearPasteBuffer();
}

// The common end of commands that change the list of frames. Labels come first, so that the
// windows refreshed afterwards show them. The index counts in the new order, so a caller has to
// work it out after its change.
void CMainFrame::AfterKeyFramesChanged(int index)
{
    if (CZevDoc* doc = GetZevDoc())
        doc->CurrentMovie().LabelKeyFrames();
    GoToFrame(index);
    RefreshAfterFrameChange();
    InvalidateStage();
}

void CMainFrame::MapKeyFrameCommands()
{
    auto movie = [this]() -> CZevMovie* { return GetZevDoc() ? &GetZevDoc()->CurrentMovie() : nullptr; };
    auto usable = [this](ui::CCmdUI* ui) { ui->Enable(Usable() && GetZevDoc() != nullptr); };
    // Delete and Reverse Frames are the editing commands' (they keep an undo step).
    auto moveFrames = [this, movie](bool earlier) {
        CZevMovie* m = movie();
        if (!Usable() || !m)
            return;
        // The current frame is remembered by pointer, since its index may no longer be right once
        // the block has moved.
        CVKeyFrame* current = m->GetKeyFrameCount() > 0 ? m->m_KeyFrames.GetAt(State().m_CurrentFrame) : nullptr;
        const KeyFrameCommandState rules = GetKeyFrameCommandState(*GetZevDoc());
        // The same rules cover both directions; only the flag that is looked at differs.
        if (!(earlier ? rules.canMoveUp : rules.canMoveDown))
            return;
        // The order has to be taken before the move: the step is recorded afterwards and needs the
        // sequence as it was.
        std::vector<CVKeyFrame*> before;
        if (HasEditCommands())
            before = EditCommands().FrameOrder();
        if (earlier)
            m->MoveSelectedFramesEarlier();
        else
            m->MoveSelectedFramesLater();
        GetZevDoc()->SetModifiedFlag(1);
        if (HasEditCommands())
            EditCommands().FramesReordered(std::move(before));
        // The current frame travels with the block.
        const int at = current ? m->m_KeyFrames.Find(current) : State().m_CurrentFrame;
        // If the current frame stood at 3 and is now found at 2, the stage goes to 2. Without a
        // current frame, or when it is not found, the old index is kept.
        AfterKeyFramesChanged(at < 0 ? State().m_CurrentFrame : at);
    };
    OnCommandId(ID_FRAMES_EARLIER, [moveFrames] { moveFrames(true); });
    OnCommandId(ID_FRAMES_LATER, [moveFrames] { moveFrames(false); });
    OnCommandId(ID_RENUMBER_FRAMES, [this, movie] {
        if (!Usable() || !movie())
            return;
        movie()->RenumberKeyFrames();
        AfterKeyFramesChanged(State().m_CurrentFrame);
    });
    // A button's states are no list of key frames to show.
    auto framesListable = [this] {
        return GetZevDoc() != nullptr && !m_bPlaying && !IsEditingButtonStates() && !IsBonesMode();
    };
    OnCommandId(ID_VIEW_KEY_FRAMES, [this, framesListable] {
        // Closing works in any state; framesListable restricts only the opening.
        if (m_pKeyFrames)
            CloseKeyFrameList();
        else if (framesListable())
            ShowKeyFramesPalette();
    });
    OnUpdateId(ID_VIEW_KEY_FRAMES, [this, framesListable](ui::CCmdUI* ui) {
        ui->Enable(framesListable());
        ui->SetCheck(m_pKeyFrames ? 1 : 0);
    });
    OnCommandId(ID_HIDE_KEY_FRAMES, [this] { CloseKeyFrameList(); });
    OnCommandId(ID_STORY_BOARD, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc)
            return;
        CStoryBoardDlg dialog(*doc, State().m_CurrentFrame, this);
        dialog.m_bShowAllMasking = m_pPropertyCommands->ShowAllMasking();
        dialog.DoModal();
        // The choice counts only when the dialog asked to go there, and its index is checked
        // against the frame count after the dialog has closed.
        if (dialog.m_bGoTo && dialog.m_nSelected >= 0 && dialog.m_nSelected < doc->CurrentMovie().GetKeyFrameCount())
            GoToFrame(dialog.m_nSelected);
    });
    OnUpdateId(ID_STORY_BOARD, [this](ui::CCmdUI* ui) {
        ui->Enable(!m_bPlaying && GetZevDoc() != nullptr && !IsEditingSymbol() && !IsEditingButtonStates() &&
                   !IsBonesMode());
    });
    OnCommandId(ID_MOVIE_DEPENDENCIES, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc)
            return;
        EndCurrentOperation(true, true);
        CDependencyDlg(*doc, this).DoModal();
    });
    OnUpdateId(ID_MOVIE_DEPENDENCIES, [this](ui::CCmdUI* ui) { ui->Enable(!m_bPlaying && GetZevDoc() != nullptr); });
    OnCommandId(ID_ADD_SCENE, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!Usable() || !doc)
            return;
        CAddScene dialog(*doc, 0, this);
        // An empty name is treated like Cancel, so no nameless scene is added from here.
        if (dialog.DoModal() != ui::IDOK || dialog.m_strName.empty())
            return;
        doc->AddNewScene(dialog.m_strName);
        // The start frame is read after the scene has been added, so the stage goes to where the
        // document's current scene now begins.
        AfterKeyFramesChanged(doc->GetCurSceneStartFrame());
        // Told last, when the timeline has been labelled and the stage has moved.
        EditCommands().SceneAdded();
    });
    OnUpdateId(ID_ADD_SCENE, usable);
    // The pages bar's buttons: a page is a scene of the main movie.
    constexpr UINT kAddPage = 6216, kDeletePage = 6217;
    // Same steps as adding a scene, but also refused in bones mode and with the running operation
    // ended first. The 1 passed to the dialog sets the page form apart from the scene's 0.
    OnCommandId(kAddPage, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!Usable() || IsBonesMode() || !doc)
            return;
        EndCurrentOperation(true, true);
        CAddScene dialog(*doc, 1, this);
        if (dialog.DoModal() != ui::IDOK || dialog.m_strName.empty())
            return;
        doc->AddNewScene(dialog.m_strName);
        AfterKeyFramesChanged(doc->GetCurSceneStartFrame());
        EditCommands().SceneAdded();
    });
    OnUpdateId(kAddPage, [this](ui::CCmdUI* ui) { ui->Enable(Usable() && !IsBonesMode() && GetZevDoc()); });
    OnCommandId(kDeletePage, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!Usable() || IsBonesMode() || !doc)
            return;
        EndCurrentOperation(true, true);
        // The last page cannot be deleted, and the user is not even asked.
        if (doc->GetSceneCount() < 2)
            return;
        const int answer = platform::AfxMessageBox("Are you sure you want to delete the current page?",
                                                   platform::MB_YESNO | platform::MB_ICONQUESTION);
        // Anything but Yes keeps the page.
        if (answer != platform::IDYES)
            return;
        // Emptied only after the user has agreed, so a No leaves the buffer as it was.
        ClearPasteBuffer();
        doc->DeleteCurrentScene();
        // The deletion changes which scene is current, so its start frame is asked for afterwards.
        AfterKeyFramesChanged(doc->GetCurSceneStartFrame());
    });
    OnUpdateId(kDeletePage, [this](ui::CCmdUI* ui) {
        const CZevDoc* doc = GetZevDoc();
        ui->Enable(Usable() && !IsBonesMode() && doc && doc->GetSceneCount() >= 2);
    });
}
