// Editing an action's parameters: what each kind hands its dialog, what it
// takes back on OK, whether it reports a change, and that Cancel changes
// nothing. The dialogs here are stand-ins that answer as a user would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"

namespace {

// Answers every dialog with OK (or Cancel) after `edit` changed the values;
// keeps what each dialog was opened with.
class ScriptedDialogs : public CActionDialogs {
public:
    // Installs this object as the dialogs that EditParameters reaches and keeps the one it
    // displaced, which the destructor puts back. Nested instances must therefore end in reverse
    // order of their making, as scoped locals do.
    ScriptedDialogs() : m_Previous(SetActionDialogs(this)) {}
    ~ScriptedDialogs() override { SetActionDialogs(m_Previous); }
    // The installed pointer is this object's own address, so a copy would not be the one that
    // answers, yet its destructor would still change what is installed.
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Read after the hooks have run, so with false the caller still receives edited values
    // together with a refusal. The Cancel half of the first test depends on that.
    bool ok = true;
    std::vector<std::string> opened;
    // The hooks start as lambdas that do nothing, because Run calls them without a check and an
    // empty std::function would throw std::bad_function_call.
    std::function<void(std::string&)> text1 = [](std::string&) {};
    std::function<void(std::string&)> text2 = [](std::string&) {};
    std::function<void(int&)> number = [](int&) {};
    std::function<void(GoToFrameValues&)> frame = [](GoToFrameValues&) {};
    // SetDynamicText hands this out whatever ok says, so a test that leaves it empty gets an empty
    // variable name back.
    std::string variable;
    bool mobile = false;

    // The record is put together before Run is entered and so shows the values before the edit. An
    // empty URL leaves two spaces in a row, as in "define  1".
    bool DefineMovie(std::string& url, int& layer) override { return Run("define " + url + " " + std::to_string(layer), url, nullptr, &layer); }
    bool FsCommand(std::string& c, std::string& a) override { return Run("fs " + c + "|" + a, c, &a, nullptr); }
    bool LoadMovie(std::string& url, int& level) override { return Run("load " + url + " " + std::to_string(level), url, nullptr, &level); }
    bool UnloadMovie(int& level) override
    {
        std::string none;
        return Run("unload " + std::to_string(level), none, nullptr, &level);
    }
    bool LoadVariables(std::string& file) override { return Run("variables " + file, file, nullptr, nullptr); }
    bool SendVariables(std::string& url, std::string& window, int& method) override
    {
        return Run("send " + url + " " + window + " " + std::to_string(method), url, &window, &method);
    }
    bool SetDynamicText(std::string& text, std::string& object, std::string& v) override
    {
        v = variable;
        return Run("dynamic " + text + " " + object, text, &object, nullptr);
    }
    bool GetUrl(std::string& url, std::string& window) override { return Run("url " + url + " " + window, url, &window, nullptr); }
    bool GetUrlOnly(std::string& url) override { return Run("url only " + url, url, nullptr, nullptr); }
    bool GoToFrame(GoToFrameValues& v, bool m) override
    {
        // Bypasses Run because the values travel as one struct. The mobile flag is kept apart, so
        // the text in opened is the same for the full and the reduced form.
        mobile = m;
        opened.push_back("goto " + std::to_string(v.keyFrame));
        frame(v);
        return ok;
    }

private:
    // Records, edits, then answers. The hooks run in the order first, second, value, and a null
    // pointer means the dialog has no such field, so that hook is skipped.
    bool Run(std::string what, std::string& first, std::string* second, int* value)
    {
        opened.push_back(std::move(what));
        text1(first);
        if (second)
            text2(*second);
        if (value)
            number(*value);
        return ok;
    }
    CActionDialogs* m_Previous;
};

std::string Url(const CAction& a)
{
    std::string s;
    a.GetText(s);
    return s;
}
std::string Window(const CAction& a)
{
    std::string s;
    a.GetWindow(s);
    return s;
}

// Runs each row twice: once answered with OK, checking the return value, the single dialog opened
// and the stored fields, then on a fresh action with Cancel, where the fields must stay as built.
TEST(ActionParameters, EachKindTakesBackWhatItsDialogGaveAndSaysWhetherItChanged)
{
    CScopedDocumentHost host;
    // make is a factory rather than an object because a row needs two actions in the same starting
    // state. opened holds the values before the edit, expected the fields after it.
    struct Case {
        const char* name;
        std::function<CAction*()> make;
        std::function<void(ScriptedDialogs&)> answer;
        bool force;
        std::string opened;
        bool result;
        std::function<std::string(const CAction&)> fields;
        std::string expected;
    };
    auto urlAndWindow = [](const CAction& a) { return Url(a) + "|" + Window(a); };
    auto setText = [](std::string value) { return [value](std::string& s) { s = value; }; };
    const std::vector<Case> cases = {
        {"load movie: a new URL", [] { return new CLoadMovie; },
         [&](ScriptedDialogs& d) { d.text1 = setText("intro.swf"); }, false, "load  1", true,
         [](const CAction& a) { return Url(a) + "@" + std::to_string(a.GetLevel()); }, "intro.swf@1"},
        {"load movie: OK without a change", [] { return new CLoadMovie; }, [](ScriptedDialogs&) {}, false, "load  1",
         false, [](const CAction& a) { return Url(a); }, ""},
        {"load movie: a new action counts as changed", [] { return new CLoadMovie; }, [](ScriptedDialogs&) {}, true,
         "load  1", true, [](const CAction& a) { return Url(a); }, ""},
        {"load movie: a URL keeps its line break", [] { return new CLoadMovie; },
         [&](ScriptedDialogs& d) { d.text1 = setText("a\r\nb.swf"); }, false, "load  1", true,
         [](const CAction& a) { return Url(a); }, "a\r\nb.swf"},
        {"unload movie: the level", [] { return new CUnloadMovie; },
         [](ScriptedDialogs& d) { d.number = [](int& n) { n = 7; }; }, false, "unload 1", true,
         [](const CAction& a) { return std::to_string(a.GetLevel()); }, "7"},
        {"load variables: line breaks go", [] { return new CLoadVariables; },
         [&](ScriptedDialogs& d) { d.text1 = setText("da\r\nta.txt\n"); }, false, "variables ", true,
         [](const CAction& a) { return Url(a); }, "data.txt"},
        {"send variables: URL cleaned, window and method kept as chosen", [] { return new CSendVariables; },
         [&](ScriptedDialogs& d) {
             // Both texts end in a line break: the URL loses its own, while the window keeps
             // "_blank\n" exactly as chosen.
             d.text1 = setText("form.php\r\n");
             d.text2 = setText("_blank\n");
             d.number = [](int& n) { n = 1; };
         },
         false, "send  _self 0", true,
         [&](const CAction& a) { return urlAndWindow(a) + "|" + std::to_string(a.GetSendMethod()); },
         "form.php|_blank\n|1"},
        {"FS command: both fields lose their line breaks", [] { return new CFSCommand; },
         [&](ScriptedDialogs& d) {
             d.text1 = setText("FScommand:\r\nquit");
             d.text2 = setText("a\nb");
         },
         false, "fs |", true, urlAndWindow, "FScommand:quit|ab"},
        {"FS command: a pasted line break alone is no change", [] {
             // The comparison follows the cleaning: "FScommand:\nx" shrinks to the stored
             // "FScommand:x", so the edit counts as none and EditParameters(false) returns false.
             auto* a = new CFSCommand;
             a->SetText("FScommand:x");
             return a;
         },
         [&](ScriptedDialogs& d) { d.text1 = setText("FScommand:\nx"); }, false, "fs FScommand:x|", false,
         urlAndWindow, "FScommand:x|"},
        {"QuickTime movie: no layer chosen stores the top one", [] { return new CDefineMovie; },
         [](ScriptedDialogs& d) { d.number = [](int& n) { n = -1; }; }, false, "define  1", true,
         [](const CAction& a) { return std::to_string(a.GetDefineMovieFlag()); }, "0"},
        {"get URL: URL and window", [] { return new CGetURL("a.html", ""); },
         [&](ScriptedDialogs& d) { d.text2 = setText("_top"); }, false, "url a.html ", true, urlAndWindow,
         "a.html|_top"},
        {"set dynamic text: the field's variable comes along", [] { return new CSetDynamicText; },
         [&](ScriptedDialogs& d) {
             d.text1 = setText("Hello");
             d.text2 = setText("score");
             d.variable = "scoreVar";
         },
         false, "dynamic  ", true,
         [](const CAction& a) {
             std::string t, o, v;
             a.GetDynamicText(t), a.GetTextObject(o), a.GetVariableName(v);
             return t + "|" + o + "|" + v;
         },
         "Hello|score|scoreVar"},
        {"set dynamic text: a new variable name alone is no change", [] { return new CSetDynamicText; },
         [](ScriptedDialogs& d) { d.variable = "v2"; }, false, "dynamic  ", false,
         [](const CAction& a) {
             // The name is stored as "v2" although the result is false, so a false result after OK
             // does not mean that nothing in the action differs.
             std::string v;
             a.GetVariableName(v);
             return v;
         },
         "v2"},
        {"go to frame: all five values", [] { return new CGoToFrame; },
         [](ScriptedDialogs& d) { d.frame = [](GoToFrameValues& v) { v = {0, 0, 1, 0, 3}; }; }, false, "goto 0",
         true,
         [](const CAction& a) {
             std::string s;
             a.GetListText(s);
             return std::to_string(a.GetTargetFrame()) + (a.GoesToPreviousFrame() ? " previous" : "");
         },
         "3 previous"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        c.answer(dialogs);
        std::unique_ptr<CAction> action(c.make());
        EXPECT_EQ(action->EditParameters(c.force), c.result);
        // Compares the whole vector, so a second dialog, or none, fails as well as wrong opening
        // values.
        EXPECT_EQ(dialogs.opened, std::vector<std::string>{c.opened});
        EXPECT_EQ(c.fields(*action), c.expected);
        // Cancel after the same edit: nothing taken back, whatever the force.
        std::unique_ptr<CAction> fresh(c.make());
        // The starting fields differ by kind, for example "a.html|" for the get URL row, so they
        // are read rather than assumed.
        const std::string before = c.fields(*fresh);
        // Leaves the edit hooks in place: the dialog still writes into the references it was given
        // and then refuses, so an action that passed its own members instead of copies would fail
        // below.
        dialogs.ok = false;
        EXPECT_FALSE(fresh->EditParameters(true));
        EXPECT_EQ(c.fields(*fresh), before);
    }
}

TEST(ActionParameters, KindsAnswerAsTheirParametersAndDialogsSay)
{
    CScopedDocumentHost host;
    ScriptedDialogs dialogs;
    // Nothing to ask: true at once, even for an edit.
    for (CAction* plain : std::vector<CAction*>{new CPlayMovie, new CStopMovie, new CStopSounds}) {
        std::unique_ptr<CAction> action(plain);
        EXPECT_TRUE(action->EditParameters(false));
    }
    // The button and script kinds ask dialogs of their own, which these
    // scripted ones leave unanswered: cancelled, even for a new action.
    for (CAction* asked : std::vector<CAction*>{new CBtnLoadMovie, new CBtnGetURL, new CBtnFSCommand, new CBtnGoToFrame,
                                                new CBtnPlayMovie, new CActionScripting, new CJavascript,
                                                new CLoadTextAreaHtml5, new CJQueryGoToPage}) {
        std::unique_ptr<CAction> action(asked);
        EXPECT_FALSE(action->EditParameters(true)) << action->GetKind();
    }
    // Covers both groups above: none of these actions reached a dialog method that ScriptedDialogs
    // overrides.
    EXPECT_TRUE(dialogs.opened.empty());
    // Without dialogs installed every one answers Cancel.
    SetActionDialogs(nullptr);
    // Even force, which makes an unchanged OK count as a change, cannot turn the missing answer
    // into true. The destructor of dialogs still puts the earlier dialogs back at the end.
    CLoadMovie movie;
    EXPECT_FALSE(movie.EditParameters(true));
}

TEST(ActionParameters, TheHtml5StylesAskForLessAndKeepTheRest)
{
    struct Html5Host : CScopedDocumentHost {
        bool IsHtml5Style() const override { return true; }
    } host;
    ScriptedDialogs dialogs;
    // The fourth value is 0 while m_bNext is set to 1 below, so a form that took next back would
    // show up as a changed member.
    dialogs.frame = [](GoToFrameValues& v) { v = {0, 1, 0, 0, 2}; };
    CGoToFrame action;
    action.m_bByKeyFrame = 0;
    action.m_bNext = 1;
    EXPECT_TRUE(action.EditParameters(false));
    EXPECT_TRUE(dialogs.mobile);
    EXPECT_EQ(action.m_nKeyFrame, 2);
    EXPECT_EQ(action.m_bStop, 0);
    EXPECT_EQ(action.m_bNext, 1) << "the reduced form leaves next alone";
    // The button kind opens the same reduced form there.
    CBtnGoToFrame button;
    EXPECT_TRUE(button.EditParameters(false));
    EXPECT_EQ(button.m_nKeyFrame, 2);
    // A button's link: the URL alone; window and events stay.
    dialogs.text1 = [](std::string& url) { url = "b.html"; };
    CBtnGetURL link("a.html", "_blank");
    link.m_bPress = 1;
    EXPECT_TRUE(link.EditParameters(false));
    // The window and the press flag run together here: "_blank" followed by 1. Both show that the
    // edit took back the URL and left them alone.
    EXPECT_EQ(Url(link) + "|" + Window(link) + std::to_string(link.m_bPress), "b.html|_blank1");
    // Two goto entries precede this one, hence back().
    EXPECT_EQ(dialogs.opened.back(), "url only a.html");
    // The kinds built on it keep editors of their own, which this program lacks.
    CBtnFSCommand command;
    EXPECT_FALSE(command.EditParameters(false));
}

}  // namespace
