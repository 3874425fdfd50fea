// The timelines the stage edits: the main movie, a movie clip's frames, a
// button's Up, Over and Down states. Entering moves the stage one level down
// into a definition's own timeline (so an edit there reaches every instance);
// leaving goes back to the timeline that holds it. The edit buffer travels
// along, moved by the offset between a main movie's frame and a nested
// timeline's origin.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editing/commands/EditingHost.h"

namespace ui {
class CWnd;
}
class CShapeParent;
class CVKeyFrame;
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
    kCmdAddMovieClip = 33082,
    kCmdConvertToMovieClip = 33081,
    kCmdAddButton = 33221,
    kCmdConvertToButton = 33222,
};

// What the editing-context bar shows.
struct CEditingContext {
    enum Kind { MainMovie = 0, MovieClip = 1, ButtonStates = 4 };
    Kind kind = MainMovie;
    // Of a button's timeline: 0 Up, 1 Over, 2 Down; -1 elsewhere.
    int buttonState = -1;
    // "Main movie", then the name of each definition entered, outermost first.
    std::vector<std::string> path;
    // The timeline holding this one is a button's states.
    bool insideButton = false;
    // The context marker's colour (0xRRGGBB).
    unsigned colour = 0xE6DCDC;
};

// A button's timeline gets empty Over and Down states where it lacks them
// (an empty state shows the Up state, so the button looks the same).
void AddMissingButtonStates(CZevMovie& states);

class CSymbolContexts {
public:
    // A key frame whose objects follow the converted selection, and how
    // far they moved from it.
    struct Follower {
        CVKeyFrame* frame;
        float dx, dy;
    };
    explicit CSymbolContexts(CEditingHost& host) : m_Host(host) {}

    void Map(ui::CWnd& window);

    // `frame` -1: the frame shown when the timeline was last left. False
    // when the definition has no timeline of its kind or the player runs.
    bool EnterMovieClipFrames(CShapeParent* clip, int frame);
    // `state` 0 Up, 1 Over, 2 Down.
    bool EnterButtonStates(CShapeParent* button, int state);
    // Back to the timeline holding the current one; false in the main movie.
    bool Leave(int frame = -1);
    // Out of timelines and into others until `holder`'s is edited, at
    // `frame` (-1: the frame shown when it was last left; a button's: its
    // Up state). False when a step was refused.
    bool GoToTimeline(CZevMovieHolder* holder, int frame);
    // The symbol library's Edit: the stage goes back to the main movie, the
    // library timeline gets a definition of its own (the edited symbol,
    // kept until the stage is back in the main movie) and opens, a clip at
    // the frame it showed last, a button at its Up state.
    bool OpenLibrarySymbol(CZevMovie& movie, bool button);
    bool EditLibraryMovieClipFrames();
    bool EditLibraryButtonStates();
    CEditingContext Context() const;
    // The frame a timeline showed when the stage last left it (0 if never).
    int RememberedFrame(const CZevMovie& movie) const
    {
        const auto it = m_RememberedFrames.find(&movie);
        return it == m_RememberedFrames.end() ? 0 : it->second;
    }

    // The offset that carries objects from one timeline to another.
    static void TimelineOffset(const CZevMovie& from, const CZevMovie& to, int& dx, int& dy);

    // The one selected movie clip (buttons excluded) of the current key
    // frame, or the topmost selected button; null when none.
    CShapeParent* SelectedMovieClip() const;
    CShapeParent* SelectedButton() const;

    // ---- making symbols (SymbolConversion.cpp)
    // The selected objects move into a new symbol's timeline, centred on its
    // origin, and an instance placed at their centre takes their place in
    // each key frame that held them. A clip keeps one key frame per such
    // frame; a button takes the current frame's selection as its Up state
    // and gets empty Over and Down states. Null when nothing changed (a
    // message said why, unless the selection was empty).
    CShapeParent* ConvertSelectionToMovieClip();
    CShapeParent* ConvertSelectionToButton();
    // An empty clip (one key frame) or button (three states), placed in the
    // current key frame, selected and opened for editing.
    CShapeParent* AddMovieClip();
    CShapeParent* AddButton();
    // A new instance of a library timeline (a button's when `button`) in the
    // current key frame, selected, under a name of its own; the stage stays
    // where it is. Null when it could not be placed.
    CShapeParent* AddLibraryClipInstance(CZevMovie& movie, bool button);
    bool CanConvert() const;
    // The stage shows a button's states.
    bool InButtonStates() const;
    // Shows state 0 (up), 1 (over) or 2 (down). An empty over or down state
    // may first take copies of the up state, or of the other of the two.
    void ShowButtonState(int state);
    // The question for an empty state: false on Cancel, else the state to
    // copy (-1 for none). The default asks with the program's dialog.
    std::function<bool(int state, bool copyOver, bool copyDown, int& source)> m_AskEmptyState;

private:
    // Entering keeps the view of the timeline left and shows the new one
    // from its home place; leaving gives the kept view back.
    enum class Step { EnterClip, EnterButton, Leave };
    bool SwitchTo(CZevMovieHolder* holder, int frame, const char* audit, Step step);
    bool MainMovieShown() const;
    std::string ExitAudit(const CZevDoc& doc, const CZevMovieHolder& to, bool button) const;
    // The buffer file's key frames into the new symbol's timeline, moved by
    // (-cx, -cy); false when it could not be read.
    bool FillTimeline(CShapeParent& symbol, int cx, int cy, bool button);
    // An instance of `symbol` at (cx, cy) takes the place of the selected
    // objects in each frame, one undo step `label` over them; in each key
    // frame of `followers` the same objects, unselected, give way to an
    // instance moved as far as they moved there.
    void ReplaceSelection(CShapeParent& symbol, const std::vector<CVKeyFrame*>& frames, int cx, int cy,
                          const char* label, const std::vector<Follower>& followers = {},
                          const std::set<const CShapeParent*>& objects = {});
    CShapeParent* AddEmptySymbol(bool button);

    CEditingHost& m_Host;
    // The frame each timeline showed when the stage last left it.
    std::map<const CZevMovie*, int> m_RememberedFrames;
    // The view of each timeline the stage went deeper from.
    std::map<const CZevMovieHolder*, CStageViewState> m_SavedViews;
    // The timelines entered, innermost last, with the names shown.
    struct Entered {
        CZevMovieHolder* holder;
        std::string name;
        bool button;
    };
    std::vector<Entered> m_Entered;
};

// Whether the shown timeline is a symbol's edited in place: one made here
// carries the inline mark; a button read from a file has only its holder's
// state-timeline mark.
bool EditsSymbolTimeline(const CZevDoc& doc);

}  // namespace editing
