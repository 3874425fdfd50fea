/*
 * Puts real windows behind the CActionDialogs interface through which actions ask for their
 * parameters. A method receives the caller's values by reference, makes a dialog from copies, runs
 * it modally and writes the results back only on OK; on cancel it returns false and the values are
 * unchanged. Plain dialogs mostly go through Run, while the button kinds go through TakeEvents,
 * which also brings back the mouse events. RegisterActionDialogs creates the one object in use and
 * hands it to the model.
 */
#include "actions/InstalledActionDialogs.h"

#include <memory>

#include "actiondialogs.h"
#include "actions/ButtonActionDialogs.h"
#include "actions/CustomJavascriptDlg.h"
#include "actions/FrameActionDialogs.h"
#include "actions/Html5ActionDialogs.h"
#include "actions/ScriptEditorDlg.h"
#include "buttonactions.h"
#include "scripteditor.h"
#include "model/DocumentHost.h"
#include "model/action/ActionDialogs.h"

namespace actions {

namespace {

// Any result other than IDOK counts as a refusal, so closing the window works like Cancel.
bool Accepted(ui::CDialog& dialog) { return dialog.DoModal() == ui::IDOK; }

// Runs a dialog made from `values`; on OK `take` copies its members back.
template <class Dialog, class Take, class... Values>
bool Run(Take take, const Values&... values)
{
    // The values arrive as const references to the caller's own variables, in the order of the
    // dialog's constructor; parameters left out, such as parent and template, take their defaults.
    // The dialog holds copies, so `take` may assign to those same variables.
    Dialog dialog(values...);
    if (!Accepted(dialog))
        return false;
    // Reached only after OK, and while the dialog object still exists: the window is gone by now,
    // but the members hold the results.
    take(dialog);
    return true;
}

class CWindowedActionDialogs : public CActionDialogs {
public:
    // The viewer is kept here and given to each go-to-frame dialog as it is made.
    explicit CWindowedActionDialogs(KeyFrameViewer viewer) : m_Viewer(std::move(viewer)) {}

    // The pattern of the methods below: the lambda captures the caller's references and copies the
    // members into them, and the trailing arguments are the starting values for the constructor.
    bool DefineMovie(std::string& url, int& layer) override
    {
        return Run<CDefineMovieDlg>([&](auto& d) { url = d.m_strUrl, layer = d.m_nLayer; }, url, layer);
    }
    bool FsCommand(std::string& command, std::string& arguments) override
    {
        return Run<CFSCommandDlg>([&](auto& d) { command = d.m_strCommand, arguments = d.m_strArguments; }, command,
                                  arguments);
    }
    bool LoadMovie(std::string& url, int& level) override
    {
        return Run<CLoadMovieDlg>([&](auto& d) { url = d.m_strUrl, level = d.m_nLevel; }, url, level);
    }
    bool UnloadMovie(int& level) override
    {
        return Run<CUnloadMovieDlg>([&](auto& d) { level = d.m_nLevel; }, level);
    }
    bool LoadVariables(std::string& file) override
    {
        return Run<CLoadVariablesDlg>([&](auto& d) { file = d.m_strFile; }, file);
    }
    bool SendVariables(std::string& url, std::string& window, int& method) override
    {
        return Run<CSendVariablesDlg>(
            [&](auto& d) { url = d.m_strUrl, window = d.m_strWindow, method = d.m_nMethod; }, url, window, method);
    }
    // The variable is only an output. It isn't passed to the dialog, which finds it from the text
    // field chosen.
    bool SetDynamicText(std::string& text, std::string& object, std::string& variable) override
    {
        return Run<CSetDynamicTextDlg>(
            [&](auto& d) { text = d.m_strText, object = d.m_strObject, variable = d.m_strVariable; }, text, object);
    }
    bool GetUrl(std::string& url, std::string& window) override
    {
        return Run<CGetURLDlg>([&](auto& d) { url = d.m_strUrl, window = d.m_strWindow; }, url, window);
    }
    bool GetUrlOnly(std::string& url) override
    {
        return Run<CGetUrlMobileBtn>([&](auto& d) { url = d.m_strUrl; }, url);
    }
    // The reduced form brings its own template, so the one picked here matters only when `mobile`
    // is false.
    bool GoToFrame(GoToFrameValues& values, bool mobile) override
    {
        // The scene list shows only where the document's scenes number the frames.
        const CDocumentHost& host = GetDocumentHost();
        // Scene-based numbering alone isn't enough: a document with a single scene still gets the
        // plain form, as a list of one would offer no choice.
        const platform::UINT templateId =
            host.UsesSceneFrames() && host.GetSceneCount() > 1 ? IDD_GO_TO_FRAME_SCENES : IDD_GO_TO_FRAME;
        std::unique_ptr<CGoToFrameDlg> dialog =
            mobile ? std::make_unique<CGoToFrameMobileBtn>(values.byKeyFrame, values.stop, values.keyFrame)
                   : std::make_unique<CGoToFrameDlg>(templateId, values.byKeyFrame, values.stop, values.previous,
                                                     values.next, values.keyFrame);
        // Has to be set before the dialog runs, since the view button is used while it is open.
        dialog->m_ViewKeyFrame = m_Viewer;
        if (!Accepted(*dialog))
            return false;
        // The values are filled by position, stop before byKeyFrame, whereas the dialog
        // constructors take byKeyFrame first. Both are integers, so the compiler wouldn't notice a
        // swap.
        values = {dialog->m_bStop, dialog->m_bByKeyFrame, dialog->m_bPrevious, dialog->m_bNext, dialog->m_nKeyFrame};
        return true;
    }

    // The owner picks the dialog class, and any owner other than button or clip gets the general
    // editor. On OK both the text and the error flag are replaced; `hasErrors` is an output only
    // and isn't passed in.
    bool ScriptEditor(std::string& text, int owner, int& hasErrors) override
    {
        const CDocumentHost& host = GetDocumentHost();
        // The script language and the player version come from the document, so the same script
        // can open under different rules in different documents.
        const bool as3 = host.IsAS3(), version10 = host.GetExportFlashVersion() >= 10;
        std::unique_ptr<CScriptEditorDlg> d =
            owner == CScriptEditorDlg::kButton  ? std::make_unique<CBtnScriptEditorDlg>(text, as3, version10)
            : owner == CScriptEditorDlg::kClip ? std::make_unique<CSpriteScriptEditorDlg>(text, as3, version10)
                                                : std::make_unique<CScriptEditorDlg>(IDD_SCRIPT_EDITOR, text, as3, version10);
        if (!Accepted(*d))
            return false;
        text = d->m_Script;
        hasErrors = d->m_bHasErrors;
        return true;
    }

    // The first branch is converted to the base pointer explicitly, which gives the conditional a
    // type that the other branch can convert to as well. The result handling is the same as in
    // ScriptEditor.
    bool JavascriptEditor(std::string& text, bool button, int& hasErrors) override
    {
        // Built as for a player-9 document: the editor colours ActionScript 3
        // words, the nearest to JavaScript's.
        std::unique_ptr<CScriptEditorDlg> d =
            button ? std::unique_ptr<CScriptEditorDlg>(std::make_unique<CBtnJavascriptEditorDlg>(text, true, false))
                   : std::make_unique<CJavascriptEditorDlg>(text, true, false);
        if (!Accepted(*d))
            return false;
        text = d->m_Script;
        hasErrors = d->m_bHasErrors;
        return true;
    }

    bool JavascriptLink(std::string& code) override
    {
        return Run<CJavascriptDlg>([&](auto& d) { code = d.m_strCode; }, code);
    }
    // If nothing is chosen in the list, the page given comes back as it was, even after OK.
    bool JQueryGoToPage(int& page) override
    {
        return Run<CJQueryGoToPageDlg>([&](auto& d) { page = d.m_nPage; }, page);
    }
    bool LoadTextArea(std::string& object, std::string& file) override
    {
        return Run<CLoadTextAreaHtml5Dlg>([&](auto& d) { object = d.m_strObject, file = d.m_strTextFile; }, object,
                                          file);
    }
    // The script text is the dialog's single value, and the caller's string is replaced only once
    // OK is given.
    bool CustomJavascript(std::string& text) override
    {
        CAddJQueryJavascript d(text);
        if (!Accepted(d))
            return false;
        text = d.m_sScriptText;
        return true;
    }

    // ---- the button kinds: the dialog's values, then its events

    bool BtnMouseEvents(bool as3, const std::string& caption, MouseEvents& events) override
    {
        // The flag selects only the template; the class and the events passed to it are the same
        // in both cases.
        CBtnMouseEvents d(as3 ? IDD_BTN_MOUSE_EVENTS_AS3 : IDD_BTN_MOUSE_EVENTS, caption, events);
        return TakeEvents(d, events);
    }
    bool BtnTellTarget(const std::string& caption, std::string& target, MouseEvents& events) override
    {
        CBtnTellTarget d(caption, target, events);
        // The order of the operands matters: the members are copied only if TakeEvents reports OK.
        // The comma expression ends in true, so the method's result doesn't depend on what was
        // assigned. The button methods below use the same form.
        return TakeEvents(d, events) && (target = d.m_strTarget, true);
    }
    bool BtnGetUrl(bool as3, std::string& url, std::string& window, MouseEvents& events) override
    {
        // The null parent is spelled out because the template id comes after it in the parameter
        // list.
        CBtnGetURLDlg d(events, true, url, window, nullptr, as3 ? IDD_BTN_GET_URL_AS3 : IDD_BTN_GET_URL);
        return TakeEvents(d, events) && (url = d.m_strUrl, window = d.m_strWindow, true);
    }
    bool BtnGoToFrame(bool as3, GoToFrameValues& values, MouseEvents& events) override
    {
        const CDocumentHost& host = GetDocumentHost();
        const bool scenes = host.UsesSceneFrames() && host.GetSceneCount() > 1;
        // Two independent choices give four templates, scene list or not and AS3 or not. The scene
        // rule has to agree with the one in GoToFrame, so that the same document offers scenes in
        // both.
        const platform::UINT templateId = scenes ? (as3 ? IDD_BTN_GO_TO_FRAME_SCENES_AS3 : IDD_BTN_GO_TO_FRAME_SCENES)
                                                 : (as3 ? IDD_BTN_GO_TO_FRAME_AS3 : IDD_BTN_GO_TO_FRAME);
        CBtnGoToFrameDlg d(events, true, templateId, values.byKeyFrame, values.stop, values.previous, values.next,
                           values.keyFrame);
        d.m_ViewKeyFrame = m_Viewer;
        // The events are taken first and then the target values; on cancel neither is touched.
        if (!TakeEvents(d, events))
            return false;
        // Filled by position as in GoToFrame, with stop ahead of byKeyFrame.
        values = {d.m_bStop, d.m_bByKeyFrame, d.m_bPrevious, d.m_bNext, d.m_nKeyFrame};
        return true;
    }
    bool BtnEmail(bool as3, std::string& mailTo, std::string& subject, MouseEvents& events) override
    {
        CBtnEmailDlg d(as3 ? IDD_BTN_EMAIL_AS3 : IDD_BTN_EMAIL, mailTo, subject, events);
        return TakeEvents(d, events) && (mailTo = d.m_strMailTo, subject = d.m_strSubject, true);
    }
    bool BtnFsCommand(bool as3, std::string& command, std::string& arguments, MouseEvents& events) override
    {
        CBtnFSCommandDlg d(events, true, as3 ? IDD_BTN_FS_COMMAND_AS3 : IDD_BTN_FS_COMMAND, command, arguments);
        return TakeEvents(d, events) && (command = d.m_strCommand, arguments = d.m_strArguments, true);
    }
    bool BtnJavascript(bool as3, std::string& code, MouseEvents& events) override
    {
        CBtnJavascriptDlg d(as3 ? IDD_BTN_JAVASCRIPT_AS3 : IDD_BTN_JAVASCRIPT, code, events);
        return TakeEvents(d, events) && (code = d.m_strCode, true);
    }
    // There is no AS3 flag here, so a single template serves, as it does for unloading a movie and
    // for setting dynamic text.
    bool BtnLoadMovie(std::string& url, int& level, MouseEvents& events) override
    {
        CBtnLoadMovieDlg d(events, false, url, level, nullptr, IDD_BTN_LOAD_MOVIE);
        return TakeEvents(d, events) && (url = d.m_strUrl, level = d.m_nLevel, true);
    }
    bool BtnUnloadMovie(int& level, MouseEvents& events) override
    {
        CBtnUnloadMovieDlg d(events, false, level, nullptr, IDD_BTN_UNLOAD_MOVIE);
        return TakeEvents(d, events) && (level = d.m_nLevel, true);
    }
    bool BtnLoadVariables(bool as3, std::string& file, MouseEvents& events) override
    {
        CBtnLoadVariablesDlg d(events, true, file, nullptr, as3 ? IDD_BTN_LOAD_VARIABLES_AS3 : IDD_BTN_LOAD_VARIABLES);
        return TakeEvents(d, events) && (file = d.m_strFile, true);
    }
    bool BtnSendVariables(bool as3, std::string& url, std::string& window, int& method, MouseEvents& events) override
    {
        // URL, window and method are all replaced together on OK, so the caller never sees a mix
        // of old and new values.
        CBtnSendVariablesDlg d(events, true, url, window, method, nullptr,
                               as3 ? IDD_BTN_SEND_VARIABLES_AS3 : IDD_BTN_SEND_VARIABLES);
        return TakeEvents(d, events) && (url = d.m_strUrl, window = d.m_strWindow, method = d.m_nMethod, true);
    }
    // As in SetDynamicText, `variable` is written but not read: it comes from the text field the
    // user picked.
    bool BtnSetDynamicText(std::string& text, std::string& object, std::string& variable,
                           MouseEvents& events) override
    {
        CBtnSetDynamicTextDlg d(events, false, text, object, nullptr, IDD_BTN_SET_DYNAMIC_TEXT);
        return TakeEvents(d, events) &&
               (text = d.m_strText, object = d.m_strObject, variable = d.m_strVariable, true);
    }

private:
    // Runs `dialog`; on OK the events come back from its boxes.
    template <class Dialog>
    static bool TakeEvents(Dialog& dialog, MouseEvents& events)
    {
        // A template because it needs no more from the dialog than a modal run and GetEvents. On
        // cancel the caller's events stay as they are.
        if (!Accepted(dialog))
            return false;
        // The earlier events go in as the argument and the result then replaces them as a whole.
        events = dialog.GetEvents(events);
        return true;
    }

    // May be empty: CGoToFrameDlg tests its viewer before calling it.
    KeyFrameViewer m_Viewer;
};

}  // namespace

void RegisterActionDialogs(KeyFrameViewer viewer)
{
    // The static pointer owns the object beyond this call, which is needed because
    // SetActionDialogs gets only a raw pointer. Calling again replaces the object and registers
    // the new one.
    static std::unique_ptr<CWindowedActionDialogs> installed;
    installed = std::make_unique<CWindowedActionDialogs>(std::move(viewer));
    SetActionDialogs(installed.get());
}

}  // namespace actions
