// The parameter dialogs of the action kinds. The model has no windows: the
// area that has them installs its dialogs here, and each kind runs its own
// on copies of its fields, copying them back only on OK. Without dialogs
// installed every one answers as if cancelled.
#pragma once

#include <string>

// The five values of a go-to-frame action.
struct GoToFrameValues {
    int stop = 1;
    int byKeyFrame = 1;
    int previous = 0;
    int next = 0;
    int keyFrame = 0;
};

// The mouse events of a button action, in the order its dialogs show them.
struct MouseEvents {
    int doubleClick = 0;
    int press = 0;
    int release = 1;
    int releaseOutside = 0;
    int rollOver = 0;
    int rollOut = 0;
    int dragOver = 0;
    int dragOut = 0;
    bool operator==(const MouseEvents&) const = default;
};

class CActionDialogs {
public:
    virtual ~CActionDialogs() = default;
    // Each answers true on OK with the values as the user left them.
    virtual bool DefineMovie(std::string& /*url*/, int& /*layer*/) { return false; }
    virtual bool FsCommand(std::string& /*command*/, std::string& /*arguments*/) { return false; }
    virtual bool LoadMovie(std::string& /*url*/, int& /*level*/) { return false; }
    virtual bool UnloadMovie(int& /*level*/) { return false; }
    virtual bool LoadVariables(std::string& /*file*/) { return false; }
    virtual bool SendVariables(std::string& /*url*/, std::string& /*window*/, int& /*method*/) { return false; }
    // `variable` comes back as the chosen text field's variable name.
    virtual bool SetDynamicText(std::string& /*text*/, std::string& /*object*/, std::string& /*variable*/)
    {
        return false;
    }
    virtual bool GetUrl(std::string& /*url*/, std::string& /*window*/) { return false; }
    // The URL alone (a button's link in the HTML5 styles).
    virtual bool GetUrlOnly(std::string& /*url*/) { return false; }
    // `mobile`: the reduced form of the HTML5 styles, a key frame of one
    // scene and stop or play only.
    virtual bool GoToFrame(GoToFrameValues& /*values*/, bool /*mobile*/) { return false; }

    // The script editor on `text`; `owner` 0 a frame, 1 a button, 2 a movie
    // clip. On OK `hasErrors` tells whether the compiler found an error.
    virtual bool ScriptEditor(std::string& /*text*/, int /*owner*/, int& /*hasErrors*/) { return false; }
    // The JavaScript editor of an HTML5 action on `text` (`button` for a
    // button's); on OK `hasErrors` tells whether the parser found an error.
    virtual bool JavascriptEditor(std::string& /*text*/, bool /*button*/, int& /*hasErrors*/) { return false; }
    // The custom JavaScript of a jQuery Mobile document's action.
    virtual bool CustomJavascript(std::string& /*text*/) { return false; }
    // The code of a "Javascript:" link.
    virtual bool JavascriptLink(std::string& /*code*/) { return false; }
    // The scene a jQuery Mobile link goes to, 0-based.
    virtual bool JQueryGoToPage(int& /*page*/) { return false; }
    // The text field of the current movie and the text file it loads.
    virtual bool LoadTextArea(std::string& /*object*/, std::string& /*file*/) { return false; }

    // The button kinds' dialogs, with the mouse events. `as3`: the form of
    // an ActionScript 3 document (release named click, double click shown,
    // press and release outside hidden). The dialogs without double click
    // leave it as given.
    virtual bool BtnMouseEvents(bool /*as3*/, const std::string& /*caption*/, MouseEvents& /*events*/) { return false; }
    virtual bool BtnTellTarget(const std::string& /*caption*/, std::string& /*target*/, MouseEvents& /*events*/)
    {
        return false;
    }
    virtual bool BtnGetUrl(bool /*as3*/, std::string& /*url*/, std::string& /*window*/, MouseEvents& /*events*/)
    {
        return false;
    }
    virtual bool BtnGoToFrame(bool /*as3*/, GoToFrameValues& /*values*/, MouseEvents& /*events*/) { return false; }
    virtual bool BtnEmail(bool /*as3*/, std::string& /*mailTo*/, std::string& /*subject*/, MouseEvents& /*events*/)
    {
        return false;
    }
    virtual bool BtnFsCommand(bool /*as3*/, std::string& /*command*/, std::string& /*arguments*/,
                              MouseEvents& /*events*/)
    {
        return false;
    }
    virtual bool BtnJavascript(bool /*as3*/, std::string& /*code*/, MouseEvents& /*events*/) { return false; }
    virtual bool BtnLoadMovie(std::string& /*url*/, int& /*level*/, MouseEvents& /*events*/) { return false; }
    virtual bool BtnUnloadMovie(int& /*level*/, MouseEvents& /*events*/) { return false; }
    virtual bool BtnLoadVariables(bool /*as3*/, std::string& /*file*/, MouseEvents& /*events*/) { return false; }
    virtual bool BtnSendVariables(bool /*as3*/, std::string& /*url*/, std::string& /*window*/, int& /*method*/,
                                  MouseEvents& /*events*/)
    {
        return false;
    }
    virtual bool BtnSetDynamicText(std::string& /*text*/, std::string& /*object*/, std::string& /*variable*/,
                                   MouseEvents& /*events*/)
    {
        return false;
    }
};

// The program runs in one of the two HTML5 interface styles, whose dialogs
// ask for less.
bool InHtml5InterfaceStyle();

// The installed dialogs; never null.
CActionDialogs& GetActionDialogs();
// Installs `dialogs` (null restores the cancelling default) and answers the
// previous ones.
CActionDialogs* SetActionDialogs(CActionDialogs* dialogs);
