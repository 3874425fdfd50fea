// Commands that reach past the current key frame: scaling and moving whole
// frames or the selected objects through the timeline, and the lock buttons
// of the List of Objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editing/commands/EditingHost.h"

namespace ui {
class CWnd;
}
class CShapeParent;
class CVKeyFrame;
class CZevMovie;

namespace editing {

enum : unsigned {
    kCmdScaleMovie = 32884,
    kCmdScaleSelectedFrames = 32887,
    kCmdScaleSelectedShapes = 32888,
    kCmdLockAll = 604,
    kCmdLockSelected = 605,
    kCmdMorphSource = 32889,
    kCmdMorphingHints = 931,
};

// What the user entered in the scale dialog.
struct ScaleRequest {
    std::string percent = "100";
    int dx = 0, dy = 0;
};

class CMovieEdits {
public:
    explicit CMovieEdits(CEditingHost& host);

    void Map(ui::CWnd& window);

    // Scales every key frame (32884), the selected key frames (32887) or the
    // selected objects in every key frame (32888) by a percentage, then
    // moves them; one undo step across the frames.
    void ScaleTranslate(unsigned command);
    bool CanScaleTranslate(unsigned command) const;
    // The dialog: true on OK; tests answer for the user.
    std::function<bool(const std::string& title, ScaleRequest& request)> m_AskScale;

    // The lock flag of each selected object's definition flips.
    void LockSelected();
    // Every object of the current key frame takes the flipped all-locked value.
    void LockAll();
    bool AllLocked() const { return m_AllLocked; }

    // The one selected shape tweens from another shape of the previous key
    // frame ("None": from a copy of its own, so that it no longer tweens
    // from its previous self), in this key frame and every later one.
    void MorphSource();
    bool CanMorphSource() const;
    // The dialog: the entries after "None" and the line chosen (0: "None");
    // true on OK with the user's line. Tests answer for the user.
    std::function<bool(const std::vector<std::string>& entries, int& chosen)> m_AskMorphSource;

    // The selected objects of the key frame take the "not principally
    // rotation" hint chosen, starting from the first selected one's.
    void MorphingHints();
    // The dialog: true on OK with the user's choice.
    std::function<bool(int& notRotation)> m_AskMorphingHints;

private:
    CZevMovie* Movie() const;
    CVKeyFrame* Frame() const;
    bool Blocked() const;
    // Every key frame from the current one to the last shows `to`'s records
    // in place of `from`'s, as one undo step `step` over them.
    void ReplaceFromCurrentFrame(CShapeParent* from, CShapeParent* to, bool reorder, int step);

    CEditingHost& m_Host;
    bool m_AllLocked = false;
};

}  // namespace editing
