/*
 * Turns the movie's actions into rows of text and pointers, and writes edited cells back into the
 * buttons and key frames. The build functions walk the document's shape definitions and the
 * current movie's key frames afresh on each call. A button is tied to a key frame by number: the
 * target of its go-to-frame action is compared with the row's index in the key-frame list. The
 * edit functions remove actions, so the caller has to refresh or build the rows again before it
 * uses their action pointers, and marking the document as modified is left to it as well.
 */
#include "timeline/NavigationRows.h"

#include "document/ZevDoc.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

std::string NameOf(const CShapeParent& shape)
{
    std::string name;
    shape.GetName(name);
    return name;
}

// The first button go-to-frame action aimed at `target` other than `skip`, with its button.
CAction* FindGoTo(CZevDoc& doc, int target, const CAction* skip, CShapeParent*& holder)
{
    // Runs in definition order, then action order, so the same movie gives the same answer. A
    // shape with two actions aimed at one frame can be found twice and then fills both button
    // cells.
    for (int s = 0; s < doc.GetShapeParentCount(); ++s) {
        CShapeParent* shape = doc.GetShape(s);
        if (!shape)
            continue;
        for (int a = 0; a < shape->GetActionCount(); ++a) {
            CAction* action = shape->GetActionAt(a);
            if (action && action != skip && action->IsBtnGoToFrame() && action->GetTargetFrame() == target) {
                holder = shape;
                return action;
            }
        }
    }
    holder = nullptr;
    return nullptr;
}

}  // namespace

std::vector<FrameNavRow> BuildFrameNavRows(CZevDoc& doc, int& selected)
{
    std::vector<FrameNavRow> rows;
    selected = -1;
    CZevMovie& movie = doc.CurrentMovie();
    const CVKeyFrame* current = doc.GetCurrentKeyFrame();
    // With a single scene the count runs through the whole movie and no scene name is added.
    const bool scenes = doc.UsesSceneFrames() && doc.GetSceneCount() > 1;
    int number = 0;
    for (int i = 0; i < movie.GetKeyFrameCount() && static_cast<int>(rows.size()) < kMaxFrameNavRows; ++i) {
        // Group heads give no row and use up no number but still count in `i`, so keyFrameIndex
        // can be larger than the row's place in the list.
        CVKeyFrame* frame = movie.GetKeyFrame(i);
        if (!frame || frame->IsGroup())
            continue;
        std::string sceneName;
        // With unnamed key frames and no groups, scenes Intro starting at index 0 and Menu at 3
        // give the labels 1 [Intro], 2, 3, 1 [Menu], 2.
        if (scenes) {
            const int scene = doc.FindSceneOfFrame(i);
            if (scene >= 0 && doc.GetSceneStartFrame(scene) == i)
                number = 0;
            if (scene >= 0)
                sceneName = doc.GetSceneName(scene);
        }
        ++number;
        FrameNavRow row;
        row.keyFrame = frame;
        row.keyFrameIndex = i;
        // A named key frame still takes a number: after "Start" as the first, an unnamed second
        // one is labelled 2.
        frame->GetName(row.label);
        if (row.label.empty())
            row.label = std::to_string(number);
        if (scenes && number == 1)
            row.label += " [" + sceneName + "]";
        // The size before the push is the new row's index. `selected` stays -1 when the current
        // key frame is a group head or lies past the row limit.
        if (frame == current)
            selected = static_cast<int>(rows.size());
        rows.push_back(std::move(row));
    }
    RefreshFrameNavRows(doc, rows);
    return rows;
}

void RefreshFrameNavRows(CZevDoc& doc, std::vector<FrameNavRow>& rows)
{
    for (FrameNavRow& row : rows) {
        // Rows are reused after an edit, so what the searches below may leave unset is emptied
        // first.
        row.firstButton.clear();
        row.secondButton.clear();
        row.secondAction = nullptr;
        row.secondHolder = nullptr;
        row.firstAction = FindGoTo(doc, row.keyFrameIndex, nullptr, row.firstHolder);
        if (row.firstAction) {
            row.firstButton = NameOf(*row.firstHolder);
            // The search starts over and passes by the first hit by its pointer. A row has room
            // for two buttons; a third one aimed at the frame is not shown.
            row.secondAction = FindGoTo(doc, row.keyFrameIndex, row.firstAction, row.secondHolder);
            if (row.secondAction)
                row.secondButton = NameOf(*row.secondHolder);
        }
        row.stopText = "no";
        row.stopAction = nullptr;
        if (row.keyFrame)
            for (int a = 0; a < row.keyFrame->GetActionCount(); ++a)
                if (CAction* action = row.keyFrame->GetActionAt(a); action && action->IsStopMovie()) {
                    row.stopText = "yes";
                    row.stopAction = action;
                }
    }
}

std::vector<CShapeParent*> NavigationButtons(CZevDoc& doc)
{
    // Empty slots and other shapes are left out, so a place in this list is not an index for
    // GetShape.
    std::vector<CShapeParent*> buttons;
    for (int s = 0; s < doc.GetShapeParentCount(); ++s)
        if (CShapeParent* shape = doc.GetShape(s); shape && shape->IsButton())
            buttons.push_back(shape);
    return buttons;
}

// Null stands for an empty cell: a null `oldButton` means nothing to remove, a null `newButton`
// nothing to add, and two nulls are equal and change nothing.
bool SetFrameNavButton(int target, CShapeParent* oldButton, CShapeParent* newButton)
{
    if (oldButton == newButton)
        return false;
    // Counts down because a removal moves later actions to lower indices: with matches at 1 and 2,
    // counting up would remove 1 and step over the one that took its place.
    if (oldButton)
        for (int a = oldButton->GetActionCount() - 1; a >= 0; --a)
            if (CAction* action = oldButton->GetActionAt(a); action && action->IsBtnGoToFrame())
                oldButton->RemoveActionAt(a);
    if (newButton) {
        bool kept = false;
        for (int a = newButton->GetActionCount() - 1; a >= 0; --a) {
            CAction* action = newButton->GetActionAt(a);
            if (!action || !action->IsBtnGoToFrame())
                continue;
            if (action->GetTargetFrame() == target && !kept)
                kept = true;
            else if (action->GetTargetFrame() != target)
                newButton->RemoveActionAt(a);
        }
        if (!kept) {
            auto* action = new CBtnGoToFrame(false, true, false, false, target);
            action->m_bRelease = 1;
            // A refused action has no owner yet, so it is freed here.
            if (!newButton->AddAction(action))
                delete action;
        }
    }
    return true;
}

bool SetFrameNavStop(CVKeyFrame& keyFrame, bool stop)
{
    // The present state is looked up first, so that choosing "yes" again does not add a second
    // stop action.
    bool has = false;
    for (int a = 0; a < keyFrame.GetActionCount(); ++a)
        if (CAction* action = keyFrame.GetActionAt(a); action && action->IsStopMovie())
            has = true;
    if (has == stop)
        return false;
    if (stop)
        return keyFrame.AddAction(new CStopMovie);
    // A key frame may hold several stop actions, and one left behind would still stop the movie.
    for (int a = keyFrame.GetActionCount() - 1; a >= 0; --a)
        if (CAction* action = keyFrame.GetActionAt(a); action && action->IsStopMovie())
            keyFrame.RemoveActionAt(a);
    return true;
}

std::vector<UrlNavRow> BuildUrlNavRows(CZevDoc& doc)
{
    std::vector<UrlNavRow> rows;
    for (int s = 0; s < doc.GetShapeParentCount(); ++s) {
        CShapeParent* shape = doc.GetShape(s);
        if (!shape)
            continue;
        // Once the row limit is reached this condition fails at once, and the outer loop runs out
        // without adding rows.
        for (int a = 0; a < shape->GetActionCount() && static_cast<int>(rows.size()) < kMaxUrlNavRows; ++a) {
            CAction* action = shape->GetActionAt(a);
            if (!action || !action->IsBtnGetURL())
                continue;
            UrlNavRow row;
            std::string url, window;
            action->GetText(url);
            action->GetWindow(window);
            // Url "page" with window "_blank" reads "page (_blank)"; without a window the url
            // stands alone.
            row.text = window.empty() ? url : url + " (" + window + ")";
            row.buttonName = NameOf(*shape);
            row.action = action;
            row.button = shape;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

bool MoveUrlLinks(CShapeParent* oldButton, CShapeParent* newButton)
{
    if (oldButton == newButton)
        return false;
    std::string url, window;
    struct {
        int m_bPress = 0, m_bRelease = 0, m_bReleaseOutside = 0, m_bRollOver = 0, m_bRollOut = 0, m_bDragOver = 0,
            m_bDragOut = 0;
    } events;  // the old button's first link's
    if (oldButton)
        for (int a = oldButton->GetActionCount() - 1; a >= 0; --a) {
            CAction* action = oldButton->GetActionAt(a);
            if (!action || !action->IsBtnGetURL())
                continue;
            // Read before the removal below. Going from last to first, an earlier link overwrites
            // a later one's values, so the first link's remain: with A at 0 and B at 2, B is read,
            // then A.
            action->GetText(url);
            action->GetWindow(window);
            events.m_bPress = action->m_bPress;
            events.m_bRelease = action->m_bRelease;
            events.m_bReleaseOutside = action->m_bReleaseOutside;
            events.m_bRollOver = action->m_bRollOver;
            events.m_bRollOut = action->m_bRollOut;
            events.m_bDragOver = action->m_bDragOver;
            events.m_bDragOut = action->m_bDragOut;
            oldButton->RemoveActionAt(a);
        }
    if (newButton) {
        bool kept = false;
        for (int a = newButton->GetActionCount() - 1; a >= 0; --a) {
            CAction* action = newButton->GetActionAt(a);
            if (!action || !action->IsBtnGetURL())
                continue;
            std::string u, w;
            action->GetText(u);
            action->GetWindow(w);
            // Counting down, the last link with the same url and window is the one that stays; the
            // button's other links go.
            if (!kept && u == url && w == window)
                kept = true;
            else
                newButton->RemoveActionAt(a);
        }
        if (!kept) {
            auto* link = new CBtnGetURL(url, window);
            link->m_bPress = events.m_bPress;
            link->m_bRelease = events.m_bRelease;
            link->m_bReleaseOutside = events.m_bReleaseOutside;
            link->m_bRollOver = events.m_bRollOver;
            link->m_bRollOut = events.m_bRollOut;
            link->m_bDragOver = events.m_bDragOver;
            link->m_bDragOut = events.m_bDragOut;
            if (!newButton->AddAction(link))
                delete link;
        }
    }
    return true;
}

bool CanAddGoToUrl(CZevDoc& doc)
{
    CZevMovie& movie = doc.CurrentMovie();
    // The reference test comes last, so the movie is asked just about buttons that are in use.
    for (int s = 0; s < doc.GetShapeParentCount(); ++s)
        if (CShapeParent* shape = doc.GetShape(s);
            shape && shape->GetUseCount() > 0 && shape->IsButton() && movie.IsShapeReferenced(shape))
            return true;
    return false;
}
