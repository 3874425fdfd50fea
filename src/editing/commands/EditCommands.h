// The main window's editing commands on the objects of the current key
// frame: the edit buffer (copy, cut, the pastes), undo and redo, select all,
// depth order, alignment and spacing, grouping. Each command has an enable
// rule; Map registers both under the menu's command ids.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>
#include <string>
#include <utility>

#include "editing/commands/EditingHost.h"

namespace ui {
class CWnd;
class CCmdUI;
class CAcceleratorTable;
}  // namespace ui
class CScene;
class CShapeParent;
class CVKeyFrame;
class ShapeByFrame;
class CZevDoc;
class CZevMovie;

namespace editing {

// Command ids of the menus and accelerators.
enum : unsigned {
    kCmdCopyObjects = 57634,
    kCmdCutObjects = 57635,
    kCmdPasteObjects = 57637,
    kCmdPasteCompleteCopy = 33241,
    kCmdPasteToEnd = 288,
    kCmdPasteToBeginning = 32891,
    kCmdUndo = 57643,
    kCmdRedo = 57644,
    kCmdSelectAll = 32823,
    kCmdBringForward = 602,
    kCmdSendBackward = 603,
    kCmdBringToFront = 32807,
    kCmdSendToBack = 32810,
    kCmdBringForwardChosen = 32808,
    kCmdSendBackwardChosen = 32809,
    kCmdAlignLeft = 33071,
    kCmdAlignRight = 33072,
    kCmdAlignTop = 33073,
    kCmdAlignBottom = 33074,
    kCmdAlignHorizCenter = 33075,
    kCmdAlignVertCenter = 33076,
    kCmdSpaceHorizontally = 33237,
    kCmdSpaceVertically = 33238,
    kCmdSpaceBoth = 33239,
    kCmdGroup = 32816,
    kCmdUngroup = 32817,
    kCmdAddToGroup = 33210,
    kCmdFlipHorizontally = 32811,
    kCmdFlipVertically = 32812,
    kCmdRotateLeft90 = 32813,
    kCmdRotateRight90 = 32814,
    kCmdCenter = 33002,
    kCmdBreakIntoCharacters = 32934,
    kCmdConvertTextToShapes = 32935,
    kCmdDeleteObjects = 32796,
    // The List of Objects' "to file" button: the edit buffer as a document.
    kCmdSaveShapesToFile = 32975,
    // The Delete key: the selected objects, else the selected points.
    kCmdDeleteKey = 32993,
    kCmdDeletePoints = 32786,
    kCmdUnselectAll = 32824,
    kCmdAddCopyOfFrameToEnd = 142,
    kCmdAddCopyOfFrame = 32825,
    kCmdAddBlankFrameToEnd = 4001,
    kCmdAddBlankFrame = 32826,
    // The score's Copy to Next Frame.
    kCmdCopyToNextFrame = 33159,
    kCmdCopyFrames = 32937,
    kCmdPasteFrames = 32938,
    kCmdCutFrames = 32936,
    kCmdDeleteFrames = 4143,
    kCmdReverseFrames = 32864,
    kCmdScopeThisFrame = 554,
    kCmdResetScope = 512,
};

// The keys of the editing commands (Ctrl+V, Ctrl+A, Ctrl+Up ...).
void AddEditAccelerators(ui::CAcceleratorTable& table);

// A member of a group is selected on its own.
bool AnySelectedGroupMember(const CVKeyFrame& frame);

// A copy of the record on a definition of its own, added to `movie`; a
// clip's or button's new definition still shows the same frames.
ShapeByFrame* DuplicateRecord(const ShapeByFrame& record, CZevMovie& movie);
// Whether a copy of a placed movie clip or button shares its frames (0) or
// gets a complete copy of them (1); -1 on Cancel.
int AskCompleteCopy(const ShapeByFrame& record);

// What the system clipboard holds for a paste.
enum class ClipboardContent { Nothing, Ours, Foreign };

class CEditCommands {
public:
    explicit CEditCommands(CEditingHost& host);
    ~CEditCommands();
    CEditCommands(const CEditCommands&) = delete;
    CEditCommands& operator=(const CEditCommands&) = delete;
    // The commands serving a host, for the windows that know only the host.
    static CEditCommands* Of(const CEditingHost& host);
    // Entering the timeline of a clip the buffer shows: the copy left for
    // other windows shows it too, and is not pasted there while unchanged.
    void WithholdClipboardCopyFrom(const CZevMovie* movie);

    // Registers every command and its enable rule with the window.
    void Map(ui::CWnd& window);

    // ---- the edit buffer
    void CopyObjects();
    void CutObjects();
    // Into the current key frame; `completeCopy` gives clips their own
    // timelines. False when nothing was pasted.
    bool PasteObjects(bool completeCopy);
    // Into key frames first..last (both included), one undo step.
    bool PasteObjectsToFrames(int first, int last);
    bool CanPaste() const;
    // The List of Objects' buttons: something is selected and nothing plays;
    // not in the all-frames scope either (delete); not in bones mode either
    // (cut, copy).
    bool CanDeleteSelection() const;
    bool CanCutShapes() const;
    // The lock button: a locked record is selected but not editable, and
    // the same button takes its lock off.
    bool CanLockShapes() const;
    bool CanDeleteShapes() const;
    bool CanCopyShapes() const;
    // The edit buffer holds objects and nothing blocks: its "to file" button.
    bool CanSaveShapesToFile() const;
    // Asks for a document file and writes the edit buffer there as a whole
    // document; false when cancelled, refused or not written (after a message).
    bool SaveShapesToFile();
    // Copy Frames: nothing blocks and no selected key frame lies in a group.
    bool CanCopyFrames() const;
    // Cut and copy take the key frames marked in the frame lists, paste the
    // frames they buffered: without them the entries show disabled.
    bool AnyKeyFrameMarked() const;
    bool CanPasteFrames() const;
    // A new or opened document got the buffer of the previous one.
    void BufferCarriedOver() { m_BufferCarriedOver = true; }
    int PasteCount() const { return m_PasteCount; }
    // The system clipboard's text names our objects; the edit buffer file
    // is kept in the user's data folder so a copy outlives the program.
    static ClipboardContent ClipboardHolds();
    static std::string PersistentBufferPath();
    // Withdraws the copy left for other windows and later runs.
    static void ForgetPublishedBuffer();

    // ---- history
    void Undo() { StepHistory(true); }
    void Redo() { StepHistory(false); }
    bool CanUndo() const;
    // The kind of the edit of the frames or the document that is the latest
    // step (Undo takes it back before any key frame's own step), or 0.
    int UndoableFrameEdit() const;
    bool CanRedo() const;

    // ---- selection and order
    void SelectAll();
    // Unless the scope is already "this frame" (or `always`): posts the
    // scope command, which picks that tool of the family in use, and keeps
    // only what the current key frame has selected.
    void ResetScopeToThisFrame(bool always);
    // Raises the selection above the definition `target` (lowers below it)
    // in every key frame; false when a mask rule or a group member refuses.
    bool RaiseSelectionAbove(const CShapeParent* target);
    bool LowerSelectionBelow(const CShapeParent* target);
    void BringForward() { MoveDepth(true, false); }
    void SendBackward() { MoveDepth(false, false); }
    void BringToFront() { MoveDepth(true, true); }
    void SendToBack() { MoveDepth(false, true); }
    bool CanBringForward() const;
    bool CanSendBackward() const;
    // The selection goes above (below) the object chosen in the depth
    // dialog, which lists those above the topmost (below the lowest)
    // selected object.
    void MoveDepthToChosen(bool raise);
    // The depth dialog: true on OK with the chosen definition; the default
    // runs the program's dialog, tests answer for the user.
    std::function<bool(bool raise, CShapeParent*& chosen)> m_AskDepthTarget;

    // ---- alignment and spacing (one undo step "Align")
    void Align(unsigned command);

    // ---- transforms and deletion (TransformCommands.cpp): one undo step
    // on the current key frame, labelled as the edit history shows it
    void Transform(unsigned command);
    // The selected texts become one text per character, or shapes with
    // points (one undo step); refused with a message for group members.
    void BreakApartText(unsigned command);
    // Something is selected and every selected, shown object is a text.
    bool OnlyTextsSelected() const;
    // "First select a shape." when nothing is selected.
    void DeleteObjects();
    void UnselectAll();

    // ---- key frames (FrameClipboard.cpp): the selected key frames of the
    // timeline. Copies hold clones sharing the definitions; a paste goes in
    // front of the last selected key frame (else where the copy came from)
    // and leaves the copies for another paste; the frames' actions go along
    // when the user says so. False when nothing was copied or pasted.
    bool CopyFrames();
    // The selected key frames of the scene go into the buffer; one must stay.
    bool CutFrames();
    bool PasteFrames();
    // The selected key frames after a question; one must stay. Undo puts
    // them back.
    bool DeleteFrames();
    // The selected key frames swap places, the first with the last.
    bool ReverseFrames();
    // Takes back the last frame added, cut or deleted; false when there is
    // none (the key frame's own history is next).
    bool UndoFrameEdit();
    // `count` copies of key frame `after` go in after it (an effect needs
    // more frames than the movie has); the current key frame keeps its
    // selection, and the frame edit Undo knew is forgotten.
    void InsertFrames(int after, int count);
    // The change that asked for the frames just inserted became the current
    // key frame's last undo step: one Undo takes back both, one Redo makes
    // both again. Only an insertion made since `since` (an earlier
    // `InsertionCount()`) is joined: a change that added no frames must not
    // take an earlier change's frames with its undo.
    int InsertionCount() const { return m_InsertionCount; }
    void JoinInsertedFrames(int since);
    // A reorder of the key frames (by the palette's Up and Down, Reverse)
    // becomes one undo step: the order before it, then the call after it.
    std::vector<CVKeyFrame*> FrameOrder() const;
    void FramesReordered(std::vector<CVKeyFrame*> before);
    // A change began on a key frame: the frames held by Cut, Copy and
    // Delete Frames go, and with them the frame edit Undo would take back.
    void ClearFrameBuffer();
    // The movie was resized on the stage (an edge drag) from that size:
    // Undo gives it back.
    // The movie took a new size (the document holds it) from the old one;
    // with a shift every key frame's objects moved by it. Undo restores the
    // old size and places, Redo the new.
    void MovieResized(int oldWidth, int oldHeight, int shiftX = 0, int shiftY = 0);
    // The document's Loop Movie setting was just switched: Undo switches it
    // back, Redo again.
    void LoopSwitched() { MarkFrameEdit(kLoopSwitched); }
    // The document's current scene was just added, empty: Undo removes it
    // while nothing was drawn in it, Redo adds it again.
    void SceneAdded();
    // The scene at `index` was renamed: Undo gives back the old name, Redo
    // the new, while the scene still bears the name expected.
    void SceneRenamed(int index, const std::string& oldName, const std::string& newName);
    // A key frame or an object took the name `after` for `before`: Undo
    // gives the old name back through `put`, Redo the new; `put` answers
    // false once what it names is gone.
    void NameChanged(std::function<bool(const std::string&)> put, const std::string& before,
                     const std::string& after);
    // A value of the document outside its key frames (a dialog's OK) was
    // just changed: Undo calls `put(false)` to give the old value back, Redo
    // `put(true)`; `put` answers false once it no longer applies.
    void SettingChanged(std::function<bool(bool after)> put);
    // The scenes (with their key frames) took a new order from `before`:
    // Undo restores it, Redo the new one.
    void ScenesReordered(const std::vector<CScene*>& before);
    // The document's fill swatches as they stand, and a change of them
    // (Add, Remove in the fill window) from `before`: Undo gives the swatches
    // before back, Redo the new ones.
    struct Swatches;
    static std::shared_ptr<const Swatches> TakeSwatches(const CZevDoc& doc);
    // The document's swatches become those taken.
    static void PutSwatchesInto(CZevDoc& doc, const Swatches& swatches);
    void SwatchesChanged(std::shared_ptr<const Swatches> before);
    // A copy of the current key frame (or an empty one) after it, or at the
    // end of its scene; it becomes current. Its index, -1 when refused.
    int AddKeyFrame(bool copy, bool atEnd);
    // The selected objects copied into the next key frame (one added when
    // the current is the last of its scene or the movie), which becomes
    // current. Its index, -1 when refused.
    int CopySelectionToNextFrame();

    // ---- groups
    // The selected objects of the current key frame become one group in
    // every key frame that shows them (one undo step across frames).
    void Group();
    bool CanGroup() const;
    // Every selected group record's definition gives way to its members in
    // every key frame.
    void Ungroup();
    bool CanUngroup() const;
    // The selected objects below and above a selected group go into it in
    // every key frame, keeping their order (one undo step across frames).
    // With several groups selected the user picks one.
    void AddToGroup();
    bool CanAddToGroup() const;
    // The group dialog: true on OK with the chosen definition; the default
    // runs the program's dialog, tests answer for the user.
    std::function<bool(CShapeParent*& chosen)> m_AskGroup;
    // The unselected objects lying between `bottom` and `top` go below
    // `bottom` (above `top` for the upward move) in every key frame, so the
    // selection between becomes one run of levels. False when a mask rule
    // refused; the history of every key frame is dropped otherwise.
    bool GatherBelowSelection(const CShapeParent* top, const CShapeParent* bottom);
    bool GatherAboveSelection(const CShapeParent* top, const CShapeParent* bottom);

    // The edit buffer empties, and Undo may no longer take back the last
    // frame edit (the key frames it knew are about to change).
    void ClearPasteBuffer() { ResetBufferState(); }

    // Each definition of the movie with its level, and the levels a step
    // over several key frames (`step`, its id) gave them from `before`:
    // Undo of the step puts those back, Redo the movie's levels now.
    using Levels = std::vector<std::pair<CShapeParent*, int>>;
    static Levels LevelsOf(const CZevMovie& movie);
    void KeepLevelsOfStep(int step, Levels before);

    CVKeyFrame* CurrentKeyFrame() const;
    int SelectedCount() const;

private:
    CZevMovie* Movie() const;
    bool Busy() const;
    // Playing, a button's states edited or bones mode.
    bool Blocked() const;
    void ResetBufferState();
    bool LoadBufferFromClipboard();
    void PublishBuffer();
    bool Reorder(const CShapeParent* target, bool raise);
    void StepHistory(bool back);
    // One level past the neighbour, or to the top or bottom (`extreme`).
    void MoveDepth(bool raise, bool extreme);
    bool ReorderDefinitions(const std::set<const CShapeParent*>& moving, const CShapeParent* target, bool raise);
    // The definitions' levels before and after each depth change, by its
    // step: the key frames' states take the order back, these the levels.
    struct DepthStep {
        int step = 0;
        std::vector<std::pair<CShapeParent*, int>> before, after;
    };
    std::vector<DepthStep> m_DepthSteps;
    void PutLevelsOfStep(int step, bool before);
    // The definitions strictly between two levels that the current key frame
    // shows unselected or not at all.
    std::set<const CShapeParent*> UnselectedBetween(int low, int high) const;

    CEditingHost& m_Host;
    ui::CWnd* m_pWindow = nullptr;
    int m_PasteCount = 0;
    // 0 none, 1 after cut, 2 after copy, 3 after a paste.
    int m_LastOperation = 0;
    // Where Paste Frames goes when no key frame is selected.
    int m_FramePastePosition = 0;
    bool m_BufferCarriedOver = false;
    const CZevMovie* m_WithheldFrom = nullptr;
    std::filesystem::file_time_type m_WithheldStamp{};
    // The copy left for other windows is the one withheld from this timeline.
    bool ClipboardCopyWithheld() const;
    // The frame edit Undo takes back first: frames removed into the buffer
    // from m_FirstDeletedFrame on, or the key frame added at m_AddedFrame.
    enum { kFramesRemoved = 4, kFrameAdded = 5, kMovieResized = 6, kSceneAdded = 7, kSceneRenamed = 8,
           kScenesReordered = 9, kFramesInserted = 10, kFramesReordered = 11, kFramesPasted = 12,
           kSwatchesChanged = 13, kLoopSwitched = 14, kNameChanged = 15, kSettingChanged = 16 };
    std::function<bool(const std::string&)> m_PutName;
    std::string m_NameBefore, m_NameAfter;
    bool PutName(const std::string& name);
    std::function<bool(bool)> m_PutSetting;
    bool PutSetting(bool after);
    std::shared_ptr<const Swatches> m_SwatchesBefore, m_SwatchesAfter;
    bool PutSwatches(const std::shared_ptr<const Swatches>& swatches);
    bool SwitchLoop();
    // The key frames' order before and after a move or a reversal.
    std::vector<CVKeyFrame*> m_FrameOrderBefore, m_FrameOrderAfter;
    bool SetFrameOrder(const std::vector<CVKeyFrame*>& order);
    // The frames an undo of their removal put back, for Redo.
    std::vector<CVKeyFrame*> m_RestoredFrames;
    bool RedoRemovedFrames();
    // The copies Paste Frames put at m_PastedAt, for Undo and Redo.
    int m_PastedAt = -1, m_PastedCount = 0;
    int PasteBufferAt(CZevMovie& movie, int at);
    bool UndoPastedFrames();
    bool RedoPastedFrames();
    // The copies InsertFrames put after key frame m_InsertedAfter, the scene
    // that took them (-1 none), and the key frame whose step came with them.
    int m_InsertedAfter = -1, m_InsertedCount = 0, m_InsertedScene = -1, m_InsertedWith = -1;
    int m_InsertionCount = 0;
    int DuplicateFrames(int after, int count);
    bool UndoInsertedFrames();
    bool RedoInsertedFrames();
    int m_ResizedFromWidth = 0, m_ResizedFromHeight = 0, m_ResizedToWidth = 0, m_ResizedToHeight = 0;
    int m_ResizeShiftX = 0, m_ResizeShiftY = 0;
    // The scene (or page) added last, by its place and name.
    int m_AddedScene = -1;
    std::string m_AddedSceneName;
    // A resize or scene addition Undo took back, which Redo may make again
    // while no other edit came between.
    int m_RedoFrameEdit = 0;
    std::vector<std::uint64_t> m_RedoMark;
    bool UndoSceneAdded();
    // The renamed scene and its two names.
    int m_RenamedScene = -1;
    std::string m_SceneNameBefore, m_SceneNameAfter;
    bool NameScene(const std::string& from, const std::string& to);
    // The scene orders before and after a reorder.
    std::vector<CScene*> m_SceneOrderBefore, m_SceneOrderAfter;
    std::vector<CScene*> SceneOrder() const;
    // Scene renames and reorders made one after the other are taken back one
    // by one: the earlier ones wait here while the last one is in the fields
    // above, and the undone ones wait for Redo.
    struct SceneEdit {
        int kind = 0;
        // The renamed scene, found again by itself: a reorder since may have
        // moved it.
        CScene* renamed = nullptr;
        std::string before, after;
        std::vector<CScene*> orderBefore, orderAfter;
    };
    std::vector<SceneEdit> m_EarlierSceneEdits, m_UndoneSceneEdits;
    // The edit in the fields; `order` is the scene order its scene index
    // refers to.
    SceneEdit CurrentSceneEdit(int kind, const std::vector<CScene*>& order) const;
    void LoadSceneEdit(const SceneEdit& edit);
    // Before a new scene edit: the one in the fields waits, while no other
    // edit came after it.
    void KeepSceneEdit(const std::vector<CScene*>& order);
    bool SetSceneOrder(const std::vector<CScene*>& order);
    void SetMovieSize(int width, int height, int shiftX, int shiftY);
    bool RedoFrameEdit();
    int m_LastFrameEdit = 0;
    int m_FirstDeletedFrame = 0;
    // Where each removed frame stood, so that Undo puts it back there.
    std::vector<int> m_RemovedAt;
    // The definitions' list and stacking numbers before the removal's purge
    // closed them up, for Undo to give back.
    std::vector<std::pair<CShapeParent*, int>> m_LevelsBeforeRemoval;
    // The scene a cut took its frames from (-1 none).
    int m_RemovedScene = -1;
    int m_AddedFrame = 0;
    // Adds that key frame again, for Redo (none for a copy of the selection),
    // and the scene that took it (-1: the current one).
    std::function<bool()> m_RedoAddedFrame;
    int m_AddedFrameScene = -1;
    // The key frames' current undo steps when the frame edit was made: a
    // later step ends what Undo may take back.
    // The key frames' current states; with `next` also the states Redo
    // would bring (a new step since then changes them).
    std::vector<std::uint64_t> HistoryMark(bool next = false) const;
    void MarkFrameEdit(int kind);
    // After a key frame was put at `at` (added, or an existing one filled):
    // the movie renumbered and shown there, the undo mark for an added one.
    void ShowKeyFrameAt(CZevMovie& movie, int at, bool added);
    // The key frames a cut or a deletion may take: the current scene's on the
    // main timeline of a movie with scenes, else all `count`.
    struct FrameRange {
        bool scenes = false;
        int first = 0, end = 0;
    };
    FrameRange EditedFrameRange(int count) const;
    // After frames went into the buffer: the real key frame before `target`
    // shows, and Undo may take the removal back.
    void FramesRemoved(int target);
    void RestoreLevelsBeforeRemoval(CZevMovie& movie);
    std::vector<std::uint64_t> m_FrameEditMark;
};

}  // namespace editing
