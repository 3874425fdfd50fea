// The timelines the stage edits: the main movie, a movie clip's frames, a
// button's Up, Over and Down states. Entering moves the stage one level down
// into a definition's own timeline (so an edit there reaches every instance);
// leaving goes back to the timeline that holds it. The edit buffer travels
// along, moved by the offset between a main movie's frame and a nested
// timeline's origin.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editing/commands/EditingHost.h"

namespace ui {
class CWnd;
}
class CShapeParent;
class CZevMovie;
class CZevMovieHolder;

namespace editing {

class CEditCommands;

enum : unsigned {
    kCmdEditMovieClipFrames = 33192,
    kCmdEnterMovieClip = 704,
    kCmdEditButtonStates = 960,
    kCmdExitMovieClip = 703,
    kCmdExitButtonStates = 959,
    kCmdButtonUpState = 504,
    kCmdButtonOverState = 505,
    kCmdButtonDownState = 506,
};

// What the editing-context bar shows.
struct CEditingContext {
    enum Kind { MainMovie = 0, MovieClip = 1, ButtonStates = 4 };
    Kind kind = MainMovie;
    // Of a button's timeline: 0 Up, 1 Over, 2 Down; -1 elsewhere.
    int buttonState = -1;
    // "Main movie", then the name of each definition entered, outermost first.
    std::vector<std::string> path;
    // The context marker's colour (0xRRGGBB).
    unsigned colour = 0xE6DCDC;
};

class CSymbolContexts {
public:
    explicit CSymbolContexts(CEditingHost& host) : m_Host(host) {}

    void Map(ui::CWnd& window);

    // `frame` -1: the frame shown when the timeline was last left. False
    // when the definition has no timeline of its kind or the player runs.
    bool EnterMovieClipFrames(CShapeParent* clip, int frame);
    // `state` 0 Up, 1 Over, 2 Down.
    bool EnterButtonStates(CShapeParent* button, int state);
    // Back to the timeline holding the current one; false in the main movie.
    bool Leave(int frame = -1);
    CEditingContext Context() const;

    // The offset that carries objects from one timeline to another.
    static void TimelineOffset(const CZevMovie& from, const CZevMovie& to, int& dx, int& dy);

    // The one selected movie clip (buttons excluded) of the current key
    // frame, or the topmost selected button; null when none.
    CShapeParent* SelectedMovieClip() const;
    CShapeParent* SelectedButton() const;

private:
    bool SwitchTo(CZevMovieHolder* holder, int frame, const char* audit);
    // The stage shows a button's states.
    bool InButtonStates() const;

    CEditingHost& m_Host;
    // The frame each timeline showed when the stage last left it.
    std::map<const CZevMovie*, int> m_RememberedFrames;
    // The timelines entered, innermost last, with the names shown.
    struct Entered {
        CZevMovieHolder* holder;
        std::string name;
        bool button;
    };
    std::vector<Entered> m_Entered;
};

}  // namespace editing
