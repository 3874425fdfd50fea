// What the editing commands need of the main window, so that they live below
// it: the document, the shared editing state, whether the player runs, and
// the refreshes a change asks for. The main window implements it; tests use
// a small stand-in.
#pragma once

#include <cstdint>
#include <string>

class CMainFrameState;
class CShapeParent;
class CZevDoc;

// How the stage shows a timeline: the zoom, the scroll from the movie's home
// place (view pixels) and the movie frame dragged off its place (stage units).
struct CStageViewState {
    float zoom = 1.0f;
    int scrollX = 0, scrollY = 0;
    int offsetX = 0, offsetY = 0;
    bool operator==(const CStageViewState&) const = default;
};

class CEditingHost {
public:
    virtual ~CEditingHost() = default;
    virtual CZevDoc* EditedDocument() const = 0;
    virtual CMainFrameState& EditingState() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsBonesMode() const { return false; }
    // Ends a drag, an overlay or a tool's pending state.
    virtual void EndOperation(bool overlay, bool toolState) = 0;
    // Before the slider is used: the first open slider window stores what
    // is typed in it.
    virtual void RefreshLibraryDialogs() {}
    // A new movie clip or button was made and entered: the frame may offer
    // its timeline to the symbol library.
    virtual void SymbolCreated(CShapeParent& /*symbol*/) {}
    // A new object to show: the property window opens again for it shortly.
    virtual std::uintptr_t StartPlayTimer() { return 0; }
    // The selection a command is about to take away stays for Last
    // Selection, as one a selection tool replaces does.
    virtual void RememberSelection() {}
    // The stage and the lists show the current key frame again.
    virtual void StageChanged() = 0;
    // The timeline shown changed (another movie, frames added or removed):
    // the frame display follows the current key frame index.
    virtual void TimelineChanged() = 0;
    // The objects shown changed under a resting pointer: the hover state
    // and the cursor follow at once, not at the next move.
    virtual void FindHoverShape() {}
    // Objects were locked or unlocked, hidden or shown: besides the stage
    // and the hover state, the property panel and the lists that mark such
    // objects show it.
    virtual void ObjectFlagsChanged()
    {
        FindHoverShape();
        StageChanged();
    }
    // A menu item's text follows a state (Hide Points / Show Points).
    virtual void SetCommandText(unsigned id, const std::string& text) = 0;
    // The user's default tween count for new documents took a new value.
    virtual void StoreDefaultTweens(int /*tweens*/) {}
    // An active transform overlay is remembered with its centre, to be
    // started again in the frame a command is about to add.
    virtual void RememberActiveOverlay() {}
    // Key frames are about to go for good (a scene or page deleted): the
    // edit buffer empties and Undo no longer takes back the last frame edit.
    virtual void ClearPasteBuffer() {}
    // Movie > Movie Width/Height changed the size (and moved every key
    // frame's objects by the shift): Undo can take it back.
    virtual void MovieSizeChanged(int /*oldWidth*/, int /*oldHeight*/, int /*shiftX*/, int /*shiftY*/) {}
    // Undo or Redo put other fill swatches into the document: an open fill
    // window shows them.
    virtual void SwatchesReplaced() {}
    // The stage's view, kept when the stage enters another timeline and
    // given back when it returns.
    virtual CStageViewState GetStageViewState() const { return {}; }
    virtual void SetStageViewState(const CStageViewState& /*view*/) {}
};
