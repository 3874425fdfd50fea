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
};

// The program runs in one of the two HTML5 interface styles, whose dialogs
// ask for less.
bool InHtml5InterfaceStyle();

// The installed dialogs; never null.
CActionDialogs& GetActionDialogs();
// Installs `dialogs` (null restores the cancelling default) and answers the
// previous ones.
CActionDialogs* SetActionDialogs(CActionDialogs* dialogs);
