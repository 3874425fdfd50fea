// The kinds' parameter editing: each hands copies of its fields to its
// dialog and takes them back only on OK. The button kinds' dialogs take
// their mouse events along.
#include <algorithm>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/ZevMovie.h"

namespace {

// Line breaks pasted into a one-line value.
std::string WithoutLineBreaks(std::string text)
{
    // Removes the characters outright and puts no space in their place, so "one\r\ntwo" comes back
    // as "onetwo".
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// Takes `value` into `field`; true when that changed it.
template <class T>
bool Take(T& field, const T& value)
{
    // Both parameters deduce the same T, so a field and the value offered for it must have the
    // same type or the call does not compile. An equal value returns before the assignment, which
    // is what lets callers tell a confirmed but untouched dialog from an edit.
    if (field == value)
        return false;
    field = value;
    return true;
}

// Asked afresh on each call, so the button dialogs follow the document's setting at the moment
// they open.
bool As3Document() { return GetDocumentHost().IsAS3(); }

}  // namespace

// Either source is enough: the document's own style or the skill level held in the main frame
// state. Go-to and get-URL actions choose their reduced dialog by this.
bool InHtml5InterfaceStyle()
{
    return GetDocumentHost().IsHtml5Style() || IsHtml5Style(GetMainFrameState().m_SkillLevel);
}

// The result is true after OK when a field changed or `force` is set; a cancelled dialog gives
// false even with `force`, and the two fields keep their values.
bool CDefineMovie::EditParameters(bool force)
{
    std::string url = m_strUrl;
    int layer = m_nLayer;
    if (!GetActionDialogs().DefineMovie(url, layer))
        return false;
    // Each Take gets its own variable before the results are joined. Written as one `Take(...) ||
    // Take(...)`, a changed URL would short-circuit the expression and the new layer would be
    // lost.
    const bool urlChanged = Take(m_strUrl, url);
    // No layer chosen counts as the top one.
    const bool layerChanged = Take(m_nLayer, layer == 0 || layer == 1 ? layer : 0);
    return urlChanged || layerChanged || force;
}

bool CFSCommand::EditParameters(bool force)
{
    std::string command = m_strUrl, arguments = m_strWindow;
    if (!GetActionDialogs().FsCommand(command, arguments))
        return false;
    // The command is kept in m_strUrl and its arguments in m_strWindow. Breaks are removed before
    // the comparison, so a stored "play" answered with "play\n" counts as unchanged.
    const bool commandChanged = Take(m_strUrl, WithoutLineBreaks(command));
    const bool argumentsChanged = Take(m_strWindow, WithoutLineBreaks(arguments));
    return commandChanged || argumentsChanged || force;
}

bool CGetURL::EditParameters(bool force)
{
    std::string url = m_strUrl, window = m_strWindow;
    if (!GetActionDialogs().GetUrl(url, window))
        return false;
    const bool urlChanged = Take(m_strUrl, url);
    const bool windowChanged = Take(m_strWindow, window);
    return urlChanged || windowChanged || force;
}

bool CLoadMovie::EditParameters(bool force)
{
    std::string url = m_strUrl;
    int level = m_nLevel;
    if (!GetActionDialogs().LoadMovie(url, level))
        return false;
    // Level and URL are stored in separate statements, so a change of one cannot keep the other
    // from being stored.
    const bool levelChanged = Take(m_nLevel, level);
    const bool urlChanged = Take(m_strUrl, url);
    return levelChanged || urlChanged || force;
}

bool CUnloadMovie::EditParameters(bool force)
{
    int level = m_nLevel;
    if (!GetActionDialogs().UnloadMovie(level))
        return false;
    // Take has to stand left of `||`: with `force` first, a forced edit would skip the call and
    // drop the level just entered.
    return Take(m_nLevel, level) || force;
}

bool CLoadVariables::EditParameters(bool force)
{
    std::string file = m_strUrl;
    if (!GetActionDialogs().LoadVariables(file))
        return false;
    return Take(m_strUrl, WithoutLineBreaks(file)) || force;
}

bool CSendVariables::EditParameters(bool force)
{
    std::string url = m_strUrl, window = m_strWindow;
    int method = m_nSendMethod;
    if (!GetActionDialogs().SendVariables(url, window, method))
        return false;
    // Only the URL is reduced to one line; the window and the method are stored just as the dialog
    // returned them.
    const bool urlChanged = Take(m_strUrl, WithoutLineBreaks(url));
    const bool windowChanged = Take(m_strWindow, window);
    const bool methodChanged = Take(m_nSendMethod, method);
    return urlChanged || windowChanged || methodChanged || force;
}

bool CSetDynamicText::EditParameters(bool force)
{
    // The dialog names the variable of the text field chosen; a field the
    // movie lacks leaves it empty.
    std::string text = m_strText, object = m_strTextObject, variable;
    if (!GetActionDialogs().SetDynamicText(text, object, variable))
        return false;
    const bool objectChanged = Take(m_strTextObject, object);
    const bool textChanged = Take(m_strText, text);
    m_strVariableName = variable;  // a new variable name alone is no change
    return objectChanged || textChanged || force;
}

bool CBtnGoToFrameEdit(CGoToFrame& action, bool force);  // below

// Chooses among three forms. In HTML5 style a button's go-to also gets the reduced form here, so
// its mouse events are not offered; otherwise the button kind goes to CBtnGoToFrameEdit, and the
// frame kind uses the full form below.
bool CGoToFrame::EditParameters(bool force)
{
    const bool mobile = InHtml5InterfaceStyle();
    if (!mobile && IsBtnGoToFrame())
        return CBtnGoToFrameEdit(*this, force);
    // Filled by position, so the order must stay that of the members of GoToFrameValues. Swapping
    // two of the neighbouring flags would still compile and show them under each other's choice.
    GoToFrameValues values{m_bStop, m_bByKeyFrame, m_bPrevious, m_bNext, m_nKeyFrame};
    if (!GetActionDialogs().GoToFrame(values, mobile))
        return false;
    bool changed = Take(m_bStop, values.stop);
    // `changed` comes last in each of these lines so that Take runs even when an earlier field has
    // already changed.
    changed = Take(m_bByKeyFrame, values.byKeyFrame) || changed;
    changed = Take(m_nKeyFrame, values.keyFrame) || changed;
    // The reduced form offers neither previous nor next: they stay.
    if (!mobile) {
        changed = Take(m_bPrevious, values.previous) || changed;
        changed = Take(m_bNext, values.next) || changed;
    }
    return changed || force;
}

bool CActionScripting::EditParameters(bool force)
{
    // The text comes back even with errors; the flag says so.
    const int owner = dynamic_cast<const CSpriteActionScripting*>(this)  ? 2
                      : dynamic_cast<const CBtnActionScripting*>(this) ? 1
                                                                       : 0;
    std::string text = m_strScript;
    int hasErrors = 0;
    if (!GetActionDialogs().ScriptEditor(text, owner, hasErrors))
        return false;
    const bool changed = Take(m_strScript, text);
    // Set on every OK but left out of `changed`: a script whose text is the same and whose error
    // state alone differs still returns just `force`. Cancel returns earlier and leaves the flag
    // as it was.
    m_bBad = hasErrors ? 1 : 0;
    return changed || force;
}

bool CJavascriptHtml5::EditParameters(bool force)
{
    std::string text = m_strScript;
    int hasErrors = 0;
    // The second argument tells the editor whether the script belongs to a button; the cast yields
    // null for the frame kind.
    if (!GetActionDialogs().JavascriptEditor(text, dynamic_cast<const CBtnJavascriptHtml5*>(this) != nullptr, hasErrors))
        return false;
    const bool changed = Take(m_strScript, text);
    m_bBad = hasErrors ? 1 : 0;
    return changed || force;
}

bool CJavascript::EditParameters(bool force)
{
    std::string code = m_strUrl;
    if (!GetActionDialogs().JavascriptLink(code))
        return false;
    // The code is held as a single line in m_strUrl: "a();\nb();" is stored as "a();b();", so
    // statements need their own semicolons to stay apart.
    return Take(m_strUrl, WithoutLineBreaks(code)) || force;
}

bool CLoadTextAreaHtml5::EditParameters(bool force)
{
    std::string object = m_strElementId, file = m_strTextUrl;
    if (!GetActionDialogs().LoadTextArea(object, file))
        return false;
    const bool objectChanged = Take(m_strElementId, object);
    const bool fileChanged = Take(m_strTextUrl, file);
    return objectChanged || fileChanged || force;
}

bool CJQueryGoToPage::EditParameters(bool force)
{
    int page = m_nPage;
    if (!GetActionDialogs().JQueryGoToPage(page))
        return false;
    return Take(m_nPage, page) || force;
}

bool CJavascriptJQuery::EditParameters(bool force)
{
    std::string text = m_strScript;
    if (!GetActionDialogs().CustomJavascript(text))
        return false;
    // The text keeps its line breaks, unlike the one-line code of CJavascript, and this dialog
    // reports no error flag to store.
    return Take(m_strScript, text) || force;
}

// ---- the button kinds: the values and the mouse events in one dialog

MouseEvents CAction::GetMouseEvents() const
{
    // Filled by position: the order must match the members of MouseEvents, and SetMouseEvents must
    // cover the same eight flags for a round trip to leave the action unchanged.
    return {m_bDoubleClick, m_bPress, m_bRelease, m_bReleaseOutside, m_bRollOver, m_bRollOut, m_bDragOver, m_bDragOut};
}

void CAction::SetMouseEvents(const MouseEvents& e)
{
    m_bDoubleClick = e.doubleClick;
    m_bPress = e.press;
    m_bRelease = e.release;
    m_bReleaseOutside = e.releaseOutside;
    m_bRollOver = e.rollOver;
    m_bRollOut = e.rollOut;
    m_bDragOver = e.dragOver;
    m_bDragOut = e.dragOut;
}

// Turns a lone press into a release when the document is ActionScript 3. Press 1 and release 0
// become press 0 and release 1; with both set, or in any other document, nothing moves. Callers
// run it before copying the events, so their dialog starts from the adjusted flags.
void CAction::PressToReleaseForAs3()
{
    if (As3Document() && m_bPress && !m_bRelease) {
        m_bRelease = 1;
        m_bPress = 0;
    }
}

bool CAction::EditEvents(bool force)
{
    PressToReleaseForAs3();
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnMouseEvents(As3Document(), m_strName, events))
        return false;
    // Compared before SetMouseEvents stores the new flags; after that call the two sides would be
    // equal and no edit would be noticed.
    const bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    return changed || force;
}

// Edits the events together with the target. It neither adjusts a lone press nor passes the
// ActionScript 3 setting to the dialog, unlike EditEvents.
bool CAction::EditEventsAndTarget(bool force)
{
    MouseEvents events = GetMouseEvents();
    std::string target = m_strTarget;
    if (!GetActionDialogs().BtnTellTarget(m_strName, target, events))
        return false;
    // Restored ahead of the comparison, so whatever the returned events hold for the double click
    // neither counts as a change nor overwrites the action's flag.
    events.doubleClick = m_bDoubleClick;  // not offered here
    const bool changed = events != GetMouseEvents() || target != m_strTarget;
    SetMouseEvents(events);
    m_strTarget = target;
    return changed || force;
}

bool CBtnPlayMovie::EditParameters(bool force)
{
    // With nothing to edit no dialog opens, and the answer is true whatever `force` says.
    if (!HasParameters())
        return true;
    return EditEvents(force);
}

bool CBtnGetURL::EditParameters(bool force)
{
    std::string url = m_strUrl, window = m_strWindow;
    // This branch comes before PressToReleaseForAs3, which would otherwise alter the events that
    // the reduced form leaves alone.
    if (InHtml5InterfaceStyle()) {
        // The window and the events stay as they are.
        if (!GetActionDialogs().GetUrlOnly(url))
            return false;
        return Take(m_strUrl, url) || force;
    }
    PressToReleaseForAs3();
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnGetUrl(As3Document(), url, window, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    changed = Take(m_strWindow, window) || changed;
    changed = Take(m_strUrl, url) || changed;
    return changed || force;
}

bool CBtnFSCommand::EditParameters(bool force)
{
    PressToReleaseForAs3();
    std::string command = m_strUrl, arguments = m_strWindow;
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnFsCommand(As3Document(), command, arguments, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    // Both strings go through WithoutLineBreaks here, as in CFSCommand, so the button and the
    // frame kind store the same form.
    changed = Take(m_strUrl, WithoutLineBreaks(command)) || changed;
    changed = Take(m_strWindow, WithoutLineBreaks(arguments)) || changed;
    return changed || force;
}

bool CBtnJavascript::EditParameters(bool force)
{
    PressToReleaseForAs3();
    std::string code = m_strUrl;
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnJavascript(As3Document(), code, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    changed = Take(m_strUrl, WithoutLineBreaks(code)) || changed;
    return changed || force;
}

bool CBtnEmail::EditParameters(bool force)
{
    PressToReleaseForAs3();
    // The address is kept in m_strUrl and the subject in m_strWindow; both are stored as the
    // dialog returns them, with line breaks left in.
    std::string address = m_strUrl, subject = m_strWindow;
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnEmail(As3Document(), address, subject, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    changed = Take(m_strUrl, address) || changed;
    changed = Take(m_strWindow, subject) || changed;
    return changed || force;
}

bool CBtnLoadMovie::EditParameters(bool force)
{
    std::string url = m_strUrl;
    int level = m_nLevel;
    // The events are copied as they stand: this kind does not call PressToReleaseForAs3, and its
    // dialog is not told the ActionScript version.
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnLoadMovie(url, level, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    changed = Take(m_nLevel, level) || changed;
    changed = Take(m_strUrl, url) || changed;
    return changed || force;
}

bool CBtnUnloadMovie::EditParameters(bool force)
{
    int level = m_nLevel;
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnUnloadMovie(level, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    changed = Take(m_nLevel, level) || changed;
    return changed || force;
}

bool CBtnLoadVariables::EditParameters(bool force)
{
    PressToReleaseForAs3();
    std::string file = m_strUrl;
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnLoadVariables(As3Document(), file, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    changed = Take(m_strUrl, WithoutLineBreaks(file)) || changed;
    return changed || force;
}

bool CBtnSendVariables::EditParameters(bool force)
{
    PressToReleaseForAs3();
    std::string url = m_strUrl, window = m_strWindow;
    int method = m_nSendMethod;
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnSendVariables(As3Document(), url, window, method, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    // Only the URL loses its line breaks, the same rule as in CSendVariables.
    changed = Take(m_strUrl, WithoutLineBreaks(url)) || changed;
    changed = Take(m_strWindow, window) || changed;
    changed = Take(m_nSendMethod, method) || changed;
    return changed || force;
}

bool CBtnSetDynamicText::EditParameters(bool force)
{
    // `variable` starts empty and is only filled by the dialog; the stored variable name is not
    // shown to it.
    std::string text = m_strText, object = m_strTextObject, variable;
    MouseEvents events = GetMouseEvents();
    if (!GetActionDialogs().BtnSetDynamicText(text, object, variable, events))
        return false;
    bool changed = events != GetMouseEvents();
    SetMouseEvents(events);
    changed = Take(m_strTextObject, object) || changed;
    changed = Take(m_strText, text) || changed;
    // Stored outside `changed`, so a different variable name alone does not make the result true.
    m_strVariableName = variable;
    return changed || force;
}

// The button form: the eight events with the five values. A target past
// the movie's end is drawn back to its last key frame first.
bool CBtnGoToFrameEdit(CGoToFrame& action, bool force)
{
    // Key frames count from 0 here: with 10 of them a target of 12 becomes 9, while 9 stays. The
    // `count > 0` test keeps an empty movie from turning the target into -1, and without a current
    // movie the target is left alone.
    if (const CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        if (const int count = movie->GetKeyFrameCount(); count > 0 && action.m_nKeyFrame >= count)
            action.m_nKeyFrame = count - 1;
    action.PressToReleaseForAs3();
    // Copied after the target has been drawn back, so the dialog opens on a key frame that exists
    // and the comparison below is made against that number.
    GoToFrameValues values{action.m_bStop, action.m_bByKeyFrame, action.m_bPrevious, action.m_bNext,
                           action.m_nKeyFrame};
    MouseEvents events = action.GetMouseEvents();
    if (!GetActionDialogs().BtnGoToFrame(As3Document(), values, events))
        return false;
    bool changed = events != action.GetMouseEvents();
    action.SetMouseEvents(events);
    changed = Take(action.m_bStop, values.stop) || changed;
    changed = Take(action.m_bByKeyFrame, values.byKeyFrame) || changed;
    changed = Take(action.m_bPrevious, values.previous) || changed;
    changed = Take(action.m_bNext, values.next) || changed;
    changed = Take(action.m_nKeyFrame, values.keyFrame) || changed;
    return changed || force;
}
