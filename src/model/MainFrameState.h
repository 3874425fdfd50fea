// The main window's values that the model reads and writes while it edits:
// view geometry, the current frame, the selection scope and the answers of
// the questions asked during one command. The main window owns the real
// object; until it exists a default one serves, and tests set fields
// directly.
#pragma once

#include <functional>
#include <string>

#include <utility>
#include <vector>

#include "model/UserQuestion.h"
#include "model/vertex/OutlinePoint.h"

class CDibSurface;
class CModifiedFrame;
class CVertexParent;
class CShapeParent;
class ShapeByFrame;
class CZevMovieHolder;

// One row of an undo or redo history window: the snapshot it stands for
// (none for the pending frame-edit row) and the frame-edit mark.
struct CHistoryRow {
    CModifiedFrame* m_Snapshot = nullptr;
    int m_FrameEdit = 0;
};

// The user-interface styles that build HTML5 pages: key-frame animation,
// and pages with widgets.
inline constexpr int kStyleHtml5KeyFrames = 6196;
inline constexpr int kStyleHtml5Pages = 6213;
// The style that builds a slider show of pictures only.
inline constexpr int kStyleSlideShow = 6268;
inline bool IsHtml5Style(int style) { return style == kStyleHtml5KeyFrames || style == kStyleHtml5Pages; }
// A style as the program runs it: the retired styles' documents now open in
// the HTML5 key-frame style.
inline int CurrentStyleOf(int stored)
{
    return stored == 33096 || stored == 773 || stored == 33095 ? kStyleHtml5KeyFrames : stored;
}

class CMainFrameState {
public:
    virtual ~CMainFrameState() = default;

    // View: screen pixel = stage coordinate x zoom + origin.
    float m_Zoom = 1.0f;
    int m_ScrollOriginX = 0;
    int m_ScrollOriginY = 0;
    int m_StageOriginX = 0;
    int m_StageOriginY = 0;
    // Half-size of the selection handles in pixels.
    int m_HandleSize = 4;
    // Half-size of a point's hit square: 2 small, 3 medium, 4 big.
    int m_PointSelectionArea = 3;
    // The stage grid points snap to, and the origin glyph points of a symbol
    // are edited from.
    int m_SnapToGrid = 0;
    float m_GridSize = 0.0f;
    // The grid offset: the stage origin less the pixel the grid lines start
    // from (the movie frame's corner).
    int m_GridOriginX = 0;
    int m_GridOriginY = 0;
    int m_GlyphOriginX = 0;
    int m_GlyphOriginY = 0;

    // The key frame shown, as an index into the current movie.
    int m_CurrentFrame = 0;
    // The internal player: 0 stopped, 1 playing, 2 paused.
    int m_PlaybackState = 0;
    // The tween option the user set for building tweens.
    int m_TweenOption = 0;
    // The navigation bar: its range and position count frames from 1
    // (frame groups take no position).
    int m_NavMin = 1;
    int m_NavMax = 1;
    int m_NavPos = 1;
    // 0 this frame, 1 all frames, 2 to the first frame, 3 to the last frame.
    int m_SelectionScope = 0;
    // What the select tool works on: 0 objects, 1 points, 2 joints; the
    // default tool follows it.
    int m_SelectionKind = 0;
    // The next change that reaches other frames asks first: set by a new
    // selection on the stage, a new or opened movie and going to another
    // frame; cleared once asked.
    int m_ShapeSelectedByTool = 1;
    // The instance question of one command: 1 go on, 0 declined; and
    // whether it was asked already.
    int m_ChangeAllAnswer = 1;
    int m_ChangeAllAsked = 0;
    // A command that may change a symbol's drawing asks afresh, also after
    // an earlier No.
    void ArmChangeAllInstances()
    {
        m_ChangeAllAnswer = 1;
        m_ChangeAllAsked = 0;
    }
    // Operations act on unselected records too (whole-frame commands).
    int m_ApplyToUnselected = 0;
    // The transform lock: symbols keep their shape under the box edits.
    int m_TransformLock = 0;
    // Point tools: editing points instead of objects.
    int m_PointEditMode = 0;
    int m_EditSelectedPointsOnly = 0;
    // Open shapes count their selected end points as well.
    int m_EndPointSwitch = 0;
    int m_PointHit = 0;
    int m_EditingButtonState = 0;
    // The symbol opened for in-place editing and its timeline's holder.
    CShapeParent* m_EditedSymbol = nullptr;
    CZevMovieHolder* m_EditedSymbolHolder = nullptr;
    int m_KeepSelection = 0;
    // The point tools: where a drag of the grabbed points starts (window
    // pixels), the point a click inserted (its definition and vertex
    // definition, for the drag that follows) and the last mouse point as the
    // active tool adjusted it.
    int m_DragAnchorX = 0;
    int m_DragAnchorY = 0;
    CShapeParent* m_InsertedDefinition = nullptr;
    CVertexParent* m_InsertedVertexParent = nullptr;
    IntPoint m_ToolPoint{};
    // The stage as last presented, which the colour picker reads.
    const CDibSurface* m_PresentedSurface = nullptr;
    // The top-left corner of the selection box, in window pixels.
    float m_SelectionLeft = 0.0f;
    float m_SelectionTop = 0.0f;
    // The screen position of the point a drag moved last, and how many
    // points it moved.
    float m_LastMovedX = 0.0f;
    float m_LastMovedY = 0.0f;
    float m_MovedPointCount = 0.0f;
    int m_SelectionChanged = 0;
    // Tree rebuilds are skipped while set.
    int m_SuppressTreeUpdates = 0;
    // Undo is switched on in the settings; a long command runs; the bones
    // tool is creating bones.
    int m_UndoEnabled = 1;
    int m_Busy = 0;
    int m_CreatingBones = 0;
    // A bones frame was made for the record whose bones are being edited.
    int m_BonesFrameMade = 0;
    ShapeByFrame* m_BonesOwner = nullptr;

    // The selection holds points (a record has selected points without
    // being selected) or whole records.
    int m_bPointsSelected = 0;
    int m_bShapesSelected = 0;
    // The stage's left and top edge in the reference layout whose centre is
    // (304, 203).
    int m_StageLeft = 304 - 275;
    int m_StageTop = 203 - 150;

    // The user-interface style ("nSkillLevel": 6196 HTML5 key-frame
    // animation, 6213 HTML5 pages and widgets) and whether a new object
    // asks which frames to go to ("bAddToMovieMsg").
    int m_SkillLevel = 0;
    int m_AddToMovieMsg = 1;

    // The history windows' rows (undo: newest first; redo: nearest first)
    // and their selected rows.
    std::vector<CHistoryRow> m_UndoRows;
    std::vector<CHistoryRow> m_RedoRows;
    int m_UndoRowSelected = 0;
    int m_RedoRowSelected = 0;
    // The navigation bar's arrows.
    int m_NavLeftEnabled = 1;
    int m_NavRightEnabled = 1;

    // Current drawing settings.
    unsigned m_FillColor = 0;
    int m_Transparency = 0;
    unsigned m_BorderColor = 0;
    int m_BorderTransparency = 0;
    int m_BorderThickness = 1;
    // The border's width factor ("$su$"), style ("$bos$") and second width
    // ("$t2$") that the border commands apply with it.
    float m_BorderScale = 1.0f;
    float m_BorderStyle = 0.0f;
    float m_BorderT2 = 0.0f;

    // The user's settings for the window, read at start-up: grid shown, the
    // defaults new shapes take, the unselected-point colour, the canvas
    // offset (-300..300) and auto-save.
    int m_bGrid = 0;
    int m_nBorderThickDef = 1;
    int m_nFillTransDef = 0;
    int m_nBorderTransDef = 0;
    unsigned m_nFillColorDef = 0xCFFFFF;
    unsigned m_nBorderColorDef = 0;
    unsigned m_crUnselectedPoint = 0x333333;
    // The boxes a paint widens: of the selected records, and of all records.
    CRectFloat m_SelectionBounds;
    CRectFloat m_SelectionBoundsAll;
    int m_ptViewOffsetX = 0;
    int m_ptViewOffsetY = 0;
    int m_nAutoSaveMinutes = 2;
    int m_bAutoSave = 0;
    // Cleared by the close sequence: no auto-save once closing began.
    int m_bAutoSaveAllowed = 1;
    // The single button or movie clip a selection walk remembered.
    CShapeParent* m_RememberedDefinition = nullptr;
    // Ask before a change reaches every instance of a symbol.
    int m_AskChangeAllInstances = 1;
    // Who answers the model's Yes/No questions (the window asks the user);
    // unset, every question is answered Yes, its default button.
    AskYesNoFn m_AskUser;
    bool AskUser(const std::string& question) const { return !m_AskUser || m_AskUser(question); }
    // Lets the window's waiting messages run before a long copy to the edit
    // buffer (the window sets it; unset, there is nothing waiting).
    std::function<void()> m_PumpMessages;
    void PumpMessages() const
    {
        if (m_PumpMessages)
            m_PumpMessages();
    }

    // Definitions collected from the selection by the current command.
    std::vector<CShapeParent*> m_SelectedDefinitions;

    // The current tool and the active transform overlay (command ids, 0
    // none).
    int m_nCurrentTool = 0;
    int m_nCurrentOverlay = 0;
    // An overlay to start again once a command has added a frame, with the
    // centre (view pixels) its rotate or perspective form takes.
    int m_OverlayRepost = 0;
    int m_RepostCommand = 0;
    float m_RepostCentreX = 0.0f, m_RepostCentreY = 0.0f;
    // Posts the remembered overlay command once; the centre stays pending
    // until an overlay that uses it begins.
    void PostPendingCommand()
    {
        if (!m_OverlayRepost || !m_RepostCommand)
            return;
        PostCommand(m_RepostCommand);
        m_RepostCommand = 0;
    }
    // The two point-mode values: selection marks hidden; every point of
    // the shapes shown for point editing.
    int m_SelectionHidden = 0;
    int m_ShowPoints = 0;
    // "Color Selected Points" (dark 32941, light 32940, else default) and
    // "Color Unselected Points" (custom 33009, else default) choices.
    int m_SelectedPointChoice = 0;
    int m_UnselectedPointChoice = 33010;
    // Whether a colour chosen in a colour window goes to the selected
    // objects or to the selected points: the colour, fill, border and
    // selection commands aim it at the objects.
    int m_ColorTargetShapes = 1;
    int m_ColorTargetPoints = 0;
    void AimColorsAtShapes()
    {
        m_ColorTargetShapes = 1;
        m_ColorTargetPoints = 0;
    }
    // The record the last click of the select tool hit, null after a scope
    // command; compared, never followed (undo may have replaced it).
    const void* m_LastClickedShape = nullptr;
    // Bone points bound to the one selected point are marked on the stage.
    int m_JointDisplay = 0;
    // The status bar shows the selection's position; the mouse position
    // last seen over the stage, in view pixels.
    int m_ShowsSelectionReadout = 0;
    int m_LastMouseX = 0;
    int m_LastMouseY = 0;

    // Hooks the main window answers; the defaults do nothing.
    // The active transform overlay draws its handles over the stage.
    virtual void DrawActiveOverlay(CDibSurface& /*surface*/) {}
    // The selection's name, position and size in the status bar.
    virtual void ShowSelectionReadout() { ++m_SelectionReadouts; }
    // The mouse over the movie frame's edges: the resize cursor and readout.
    virtual void HitTestMovieFrame(int x, int y) { m_MovieFrameTests.push_back({x, y}); }
    int m_SelectionReadouts = 0;
    struct MousePoint {
        int x, y;
    };
    std::vector<MousePoint> m_MovieFrameTests;
    // Drops the frames held in the current movie's frame buffer.
    virtual void DropFrameBuffer() {}
    // After undo or redo: find the shape under the cursor again and rebuild
    // the property panel.
    virtual void RefreshAfterUndo() {}
    // Sets the shapes-selected and points-selected flags from the current
    // frame's records.
    virtual void UpdateSelectionKind() {}
    // Posts a menu command to the main window (the object tool after a text
    // conversion); the default keeps a list for tests.
    virtual void PostCommand(int id) { m_PostedCommands.push_back(id); }
    std::vector<int> m_PostedCommands;
    // The add-options dialog (template, caption string): the choice 0 to 4,
    // or -1 for Cancel. Tests set the answer.
    virtual int AskAddOptions(int /*templateId*/, int /*captionId*/) { return m_AddOptionsAnswer; }
    int m_AddOptionsAnswer = 0;
    // Inserts `count` empty frames after key frame `after` (an effect that
    // needs more frames than its object shows in); the default keeps a list
    // for tests.
    virtual void InsertFrames(int after, int count) { m_InsertedFrames.push_back({after, count}); }
    std::vector<std::pair<int, int>> m_InsertedFrames;
    // Undoes the pending frame edit ("Frame edit", "Frame added").
    virtual void UndoFrameEdit() {}
    virtual void CloseHistoryWindow(bool /*undo*/) {}
    // After frames changed: the frame display, the list of objects and the
    // movie overview; the stage view.
    virtual void RefreshFrameViews() { ++m_FrameViewRefreshes; }
    virtual void InvalidateStage() {}
    // The frame label and read-out while in-between frames are shown.
    virtual void ShowFrameLabel(const std::string& label, int frameNumber)
    {
        m_FrameLabel = label;
        m_FrameReadOut = frameNumber;
    }
    std::string m_FrameLabel;
    int m_FrameReadOut = 0;
    int m_FrameViewRefreshes = 0;

    // SWF movies placed as objects: key frames made at the movie's labels
    // ("slides"), named after them, and their in-betweens (0 none, 1 up to
    // the next label, 2 that but at most the document's default).
    int m_SlidesOption = 0;
    int m_NameKeyFramesByLabel = 0;
    int m_SlideTweenMode = 0;
    // Asks whether the movie may become ActionScript 3 and converts it;
    // false when declined. The default answers m_ConvertToAs3Answer and
    // notes a conversion in m_ConvertedToAs3.
    virtual bool ConvertMovieToAS3();
    int m_ConvertToAs3Answer = 1;
    int m_ConvertedToAs3 = 0;
    // An information box whose "don't show again" box sets the user setting
    // `key`; the default keeps the texts.
    virtual void ShowInfoAskAgain(const std::string& /*key*/, const std::string& /*caption*/, const std::string& text)
    {
        m_InfoNotes.push_back(text);
    }
    std::vector<std::string> m_InfoNotes;
    // The notice that web links will not open under local playback security
    // (before a final SWF export). The window shows it unless the user asked
    // not to see it again and answers true; without a window it answers
    // false and the caller shows kLocalHttpLinksNotice as a plain message.
    virtual bool WarnLocalHttpLinks();
    int m_LocalHttpWarnings = 0;
};

// The state the model uses; never null.
CMainFrameState& GetMainFrameState();
// Installs `state` (null restores the default) and answers the previous one.
CMainFrameState* SetMainFrameState(CMainFrameState* state);

inline constexpr const char* kLocalHttpLinksNotice =
    "Your animation references web pages in other domains (e.g., http://). Exporting as Flash 8/9 with Local "
    "Playback Security set to Local may cause these pages not to display. Change the file security to Network "
    "in File > Export Settings.";

// Installs a fresh state for the life of the object (tests).
class CScopedMainFrameState : public CMainFrameState {
public:
    CScopedMainFrameState() : m_Previous(SetMainFrameState(this)) {}
    ~CScopedMainFrameState() override { SetMainFrameState(m_Previous); }
    CScopedMainFrameState(const CScopedMainFrameState&) = delete;
    CScopedMainFrameState& operator=(const CScopedMainFrameState&) = delete;

private:
    CMainFrameState* m_Previous;
};
