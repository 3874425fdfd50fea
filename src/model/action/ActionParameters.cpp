// The kinds' parameter editing: each hands copies of its fields to its
// dialog and takes them back only on OK.
#include <algorithm>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"

namespace {

// Line breaks pasted into a one-line value.
std::string WithoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// Takes `value` into `field`; true when that changed it.
template <class T>
bool Take(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

bool InHtml5InterfaceStyle()
{
    return GetDocumentHost().IsHtml5Style() || IsHtml5Style(GetMainFrameState().m_SkillLevel);
}

bool CDefineMovie::EditParameters(bool force)
{
    std::string url = m_strUrl;
    int layer = m_nLayer;
    if (!GetActionDialogs().DefineMovie(url, layer))
        return false;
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

bool CBtnGetURL::EditParameters(bool force)
{
    if (!InHtml5InterfaceStyle())
        return CAction::EditParameters(force);
    // The window and the events stay as they are.
    std::string url = m_strUrl;
    if (!GetActionDialogs().GetUrlOnly(url))
        return false;
    return Take(m_strUrl, url) || force;
}

bool CLoadMovie::EditParameters(bool force)
{
    std::string url = m_strUrl;
    int level = m_nLevel;
    if (!GetActionDialogs().LoadMovie(url, level))
        return false;
    const bool levelChanged = Take(m_nLevel, level);
    const bool urlChanged = Take(m_strUrl, url);
    return levelChanged || urlChanged || force;
}

bool CUnloadMovie::EditParameters(bool force)
{
    int level = m_nLevel;
    if (!GetActionDialogs().UnloadMovie(level))
        return false;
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

bool CGoToFrame::EditParameters(bool force)
{
    const bool mobile = InHtml5InterfaceStyle();
    if (!mobile && IsBtnGoToFrame())
        return CAction::EditParameters(force);  // the button's own dialog is not part of this program yet
    GoToFrameValues values{m_bStop, m_bByKeyFrame, m_bPrevious, m_bNext, m_nKeyFrame};
    if (!GetActionDialogs().GoToFrame(values, mobile))
        return false;
    bool changed = Take(m_bStop, values.stop);
    changed = Take(m_bByKeyFrame, values.byKeyFrame) || changed;
    changed = Take(m_nKeyFrame, values.keyFrame) || changed;
    // The reduced form offers neither previous nor next: they stay.
    if (!mobile) {
        changed = Take(m_bPrevious, values.previous) || changed;
        changed = Take(m_bNext, values.next) || changed;
    }
    return changed || force;
}
