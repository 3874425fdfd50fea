// The timeline of a library clip linked to an ActionScript 3 class, handed to
// the class compiler: its frame scripts, its named instances and the function
// records of the class's methods.
#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "model/action/Action.h"
#include "model/action/ActionSupport.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/ClassTimeline.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

// An action's own text without its closing line end: the forms written
// here go on one line, so that a frame script's lines keep their numbers.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The listeners of the buttons a frame places that carry actions, added
// once to each instance the timeline shows (a button placed again is a new
// instance and gets its own); the timeline keeps the instances it has done
// in a slot, which the first frame to need it declares.
std::string ButtonListenerText(const CVKeyFrame& frame, const CZevMovie& movie, bool& declared)
{
    // Dragging over or out is the pointer crossing the button's edge with the
    // mouse button held down.
    struct Event { int CAction::*flag; const char* name; const char* when; };
    static const Event kEvents[] = {{&CAction::m_bRelease, "CLICK", ""},         {&CAction::m_bPress, "MOUSE_DOWN", ""},
                                    {&CAction::m_bRollOver, "ROLL_OVER", ""},    {&CAction::m_bRollOut, "ROLL_OUT", ""},
                                    {&CAction::m_bDoubleClick, "DOUBLE_CLICK", ""},
                                    {&CAction::m_bDragOver, "ROLL_OVER", "if (e.buttonDown)"},
                                    {&CAction::m_bDragOut, "ROLL_OUT", "if (e.buttonDown)"}};
    std::string text;
    std::set<const CShapeParent*> done;
    for (const ShapeByFrame* record : frame.CurrentShapes()) {
        const CShapeParent* button = record ? record->GetShape() : nullptr;
        if (!button || !button->IsButton() || HasGeneratedButtonClass(*button) || !done.insert(button).second)
            continue;
        std::string name;
        button->GetName(name);
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        if (name.empty())
            continue;
        std::string listeners;
        for (const Event& event : kEvents) {
            std::string statements;
            for (int a = 0; a < button->GetActionCount(); ++a) {
                const CAction* action = button->GetActionAt(a);
                if (!action)
                    continue;
                // No event set is the release a button record defaults to.
                const bool none = !action->m_bPress && !action->m_bRelease && !action->m_bReleaseOutside &&
                                  !action->m_bRollOver && !action->m_bRollOut && !action->m_bDoubleClick &&
                                  !action->m_bDragOver && !action->m_bDragOut;
                if (!(action->*event.flag) && !(none && event.flag == &CAction::m_bRelease))
                    continue;
                const std::string statement = As3ActionStatement(*action, movie);
                if (!statement.empty())
                    statements += " " + statement;
            }
            if (statements.empty())
                continue;
            if (*event.when)
                statements = std::string(" ") + event.when + " {" + statements + " }";
            listeners += " " + name + ".addEventListener(MouseEvent." + event.name +
                         ", function(e:MouseEvent):void {" + statements + " });";
            if (event.flag == &CAction::m_bDoubleClick)
                listeners += " " + name + ".doubleClickEnabled = true;";
        }
        if (listeners.empty())
            continue;
        if (!text.empty())
            text += " ";
        text += "import flash.events.MouseEvent; import flash.utils.Dictionary; ";
        if (!declared) {
            text += "var __buttonActions:Dictionary; ";
            declared = true;
        }
        text += "if (" + name + " && !(__buttonActions && __buttonActions[" + name +
                "])) { if (!__buttonActions) __buttonActions = new Dictionary(true); __buttonActions[" + name +
                "] = true;" + listeners + " }";
    }
    return text;
}

}  // namespace

std::string As3ActionStatement(const CAction& action, const CZevMovie& movie)
{
    if (!action.m_strTarget.empty())
        return {};
    std::string imports, body;
    if (action.IsGetURL()) {
        std::string url, window;
        action.GetLinkUrl(url);
        action.GetWindow(window);
        imports = "import flash.net.*; ";
        body = "navigateToURL(new URLRequest('" + action_support::EscapeLiteral(url) +
               (window.empty() ? "'));" : "'), '" + action_support::EscapeLiteral(window) + "');");
    } else if (action.IsGoToFrame() || action.IsBtnGoToFrame() || action.GetKind() == CAction::kPlay ||
               action.GetKind() == CAction::kStop || action.GetKind() == CAction::kStopSounds) {
        action.GetAS3Imports(imports);
        action.GetScriptText(body, &movie);
    }
    body = OneLine(body);
    return body.empty() ? body : OneLine(imports) + " " + body;
}

bool HasGeneratedButtonClass(const CShapeParent& button)
{
    const CZevMovie* states = button.IsButton() ? button.GetMovie() : nullptr;
    return states && states->m_ClassName.empty() && button.GetMotionScriptEffectCount() == 0;
}

std::string FrameScriptText(const CVKeyFrame& frame, const CZevMovie& movie, const std::string& imports,
                            bool* listenersDeclared)
{
    std::string text;
    for (int a = 0; a < frame.GetActionCount(); ++a) {
        const CAction* action = frame.GetActionAt(a);
        std::string script;
        if (!action)
            continue;
        if (action->IsActionScripting()) {
            action->GetText(script);
            if (action->m_FirstScript)
                script.insert(0, imports);
        }
        else if (action->IsGoToFrame() || action->GetKind() == CAction::kPlay || action->GetKind() == CAction::kStop)
            action->GetScriptText(script, &movie);
        else
            script = As3ActionStatement(*action, movie);
        if (script.empty())
            continue;
        if (!text.empty())
            text += "\n";
        text += script;
    }
    // After the frame's own lines, which keep their numbers.
    bool declared = false;
    bool& slot = listenersDeclared ? *listenersDeclared : declared;
    if (const std::string listeners = ButtonListenerText(frame, movie, slot); !listeners.empty())
        text += (text.empty() ? "" : "\n") + listeners;
    return text;
}

void CZevMovie::AddClassFrameScripts(CClassTimelineBuilder& builder) const
{
    // Frame groups are no frames of their own; a key frame's in-between
    // frames follow it, the last key frame has none.
    std::vector<const CVKeyFrame*> frames;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (const CVKeyFrame* frame = m_KeyFrames.GetAt(i); frame && !frame->IsGroup())
            frames.push_back(frame);
    // No movie has more frames than an int counts; later scripts have no
    // frame to stand on.
    long long swfFrame = 0;
    bool listenersDeclared = false;
    for (size_t i = 0; i < frames.size() && swfFrame < INT_MAX; ++i) {
        std::string text = FrameScriptText(*frames[i], *this, {}, &listenersDeclared);
        if (!text.empty())
            builder.AddFrameScript(static_cast<int>(swfFrame), "frame" + std::to_string(swfFrame + 1), text);
        swfFrame += i + 1 == frames.size() ? 1 : std::max(0, frames[i]->GetTweens()) + 1LL;
    }
}

void CZevMovie::AddClassInstanceSlots(CClassTimelineBuilder& builder) const
{
    std::set<std::string> named;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        const CShapeParent* p = m_ShapeParents.GetAt(i);
        if (!p || !IsShapeReferenced(p))
            continue;
        const bool effect = p->GetMotionScriptEffectCount() > 0 || p->Get3dEffectCount() > 0;
        if (!p->IsSprite() && !p->IsSwf() && !p->IsTextField() && !effect)
            continue;
        // The placements name the instance without blanks, and so does its
        // slot.
        std::string name;
        p->GetName(name);
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        // An unnamed instance has nothing to be called by; a name gets one
        // slot however often it is placed.
        if (name.empty() || !named.insert(name).second)
            continue;
        std::string package, type;
        if (p->IsTextField()) {
            package = "flash.text";
            type = "TextField";
        }
        if (effect || p->IsSprite() || p->IsSwf()) {
            package = "flash.display";
            type = "MovieClip";
        }
        // A button is placed as the player's button, whatever its states;
        // a video clip as the sprite its class is.
        if (p->IsFlvSprite()) {
            package = "flash.display";
            type = "Sprite";
        } else if (p->IsButton()) {
            package = "flash.display";
            type = "SimpleButton";
        } else if (p->IsSprite()) {
            const CZevMovie* movie = p->GetMovie();
            if (movie && !movie->m_ClassName.empty()) {
                const size_t dot = movie->m_ClassName.rfind('.');
                package = dot == std::string::npos ? std::string() : movie->m_ClassName.substr(0, dot);
                type = dot == std::string::npos ? movie->m_ClassName : movie->m_ClassName.substr(dot + 1);
            }
        }
        builder.AddInstanceSlot(name, package, type);
    }
}

void CZevMovie::AddClassFunctionMethods(CClassTimelineBuilder& builder) const
{
    // From the last: a method's functions go in front of it, which moves
    // the methods after it but none before.
    for (int i = builder.GetMethodCount() - 1; i >= 0; --i)
        builder.AddFunctionMethods(i);
}
