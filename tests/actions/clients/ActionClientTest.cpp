// A movie with a button for each action kind, clicked one by one in Ruffle:
// what each click does shows in the trace lines, the addresses the player
// is asked to open and the frames reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../export_movie/ExportFixture.h"
#include "../../support/RunProgram.h"
#include "ActionDocument.h"
#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "actions/InstalledActionDialogs.h"
#include "export/swf/SwfMovieExport.h"
#include "model/action/ActionDialogs.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "scripteditor.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

class ActionClients : public ExportFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingPlayer(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    }

    // The document exported as `file` traces `expected` in the player.
    void ExpectTraces(const char* file, const std::vector<std::string>& expected)
    {
        const fs::path out = clients::ClientOutput("actions", file);
        SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
        ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        clients::RuffleOptions options;
        options.traces = 1;
        const clients::RuffleResult run = clients::RunRuffle(out, options);
        ASSERT_TRUE(run.ran) << run.report;
        EXPECT_EQ(run.traces, expected) << run.report;
    }

    // A button at slot `slot` (two rows of eight) in every key frame of the
    // main movie, running `action` and then tracing `probe` when not empty.
    std::pair<int, int> Button(int slot, CAction* action, const std::string& probe = {})
    {
        const int x = 60 + 60 * (slot % 8), y = 110 + 60 * (slot / 8);
        const std::string name = "b" + std::to_string(slot);
        CShapeButton* button = action_document::AddButton(m_Doc, name.c_str(), x, y, 0);
        for (int k = 1; k < m_Doc.GetKeyFrameCount(); ++k) {
            auto* record = new CButtonByFrame;
            record->SetShape(button);
            record->m_X = static_cast<float>(x);
            record->m_Y = static_cast<float>(y);
            m_Doc.GetKeyFrame(k)->AddShape(record);
        }
        if (action)
            button->AddAction(action);
        if (!probe.empty())
            button->AddAction(new CBtnActionScripting("on (release) {\r\n  trace(" + probe + ");\r\n}"));
        // Where the movie shows the square's centre: a clip placed at (x, y)
        // shows its drawing's origin 29 pixels left of and 53 above it.
        return {x - 29, y - 53};
    }
};

template <class T>
T* Made(std::function<void(T&)> set)
{
    auto* action = new T;
    set(*action);
    return action;
}

TEST_F(ActionClients, EachButtonDoesWhatItsActionSays)
{
    // Three key frames of one frame each; the first and the last stop.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    // The field and its variable have names of their own: the action sets
    // the variable.
    m_Doc.GetKeyFrame(0)->AddAction(Made<CSetDynamicText>([](auto& a) {
        a.m_strTextObject = "greetingField";
        a.m_strVariableName = "greeting";
        a.m_strText = "hello \"you\"";
    }));
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "trace(\"f1 \" + greeting);\r\nclickTAG = \"HTTPS://example.com/ad\";"));
    m_Doc.GetKeyFrame(0)->AddAction(new CStopMovie);
    m_Doc.GetKeyFrame(1)->AddAction(new CActionScripting("trace(\"f2 \" + _currentframe);"));
    m_Doc.GetKeyFrame(1)->AddAction(new CStopMovie);
    m_Doc.GetKeyFrame(2)->AddAction(new CActionScripting("trace(\"f3 \" + _currentframe);"));
    m_Doc.GetKeyFrame(2)->AddAction(new CStopMovie);

    // A clip that waits on its first frame; its second traces.
    CShapeSprite* clip = action_document::AddClip(m_Doc, "mc", 470, 240);
    clip->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    clip->GetMovie()->GetKeyFrame(0)->SetTweensRaw(0);
    clip->GetMovie()->GetKeyFrame(0)->AddAction(new CStopMovie);
    clip->GetMovie()->GetKeyFrame(1)->AddAction(new CActionScripting("trace(\"mc f2\");\r\nstop();"));
    // Its function stays out of the clip's event records, which would
    // otherwise not be read as records.
    clip->AddAction(new CSpriteActionScripting(
        "function unused() {\r\n  trace(\"never\");\r\n}\r\nonClipEvent (load) {\r\n  trace(\"mc loaded\");\r\n}"));

    std::vector<std::pair<int, int>> clicks = {
        Button(0, Made<CBtnSetDynamicText>([](auto& a) {
            a.m_strTextObject = "greetingField";
            a.m_strVariableName = "greeting";
            a.m_strText = "hi');trace('x";
        }), "\"text \" + greeting"),
        Button(1, Made<CBtnPlayMovieTellTarget>([](auto& a) { a.SetTarget("_root.mc"); })),
        Button(2, new CBtnGetURL("http://example.com/a?b=1&c='\"", "_blank")),
        Button(3, new CBtnGoToFrame(true, true, false, false, 2)),
        Button(4, new CBtnGoToFrame(true, false, true, false, 0)),
        Button(5, new CBtnPlayMovie),
        Button(6, new CBtnStopSounds, "\"sounds stopped\""),
        Button(7, Made<CBtnEmail>([](auto& a) { a.m_strUrl = "a@b.c", a.m_strWindow = "Hi & bye"; })),
        // Two handlers: two condition records, the first closed by its size.
        Button(8, new CBtnActionScripting("function said(w) {\r\n  trace(w);\r\n}\r\n"
                                          "on (press) {\r\n  said(\"pressed\");\r\n}\r\n"
                                          "on (release) {\r\n  said(\"script\");\r\n}")),
        Button(9, new CClickTagAction),
        Button(10, new CBtnMouseEvent, "\"mouse only\""),
        Button(11, Made<CBtnSendVariables>([](auto& a) {
            a.m_strUrl = "http://example.com/form";
            a.m_strWindow = "_self";
            a.m_nSendMethod = 1;
        })),
    };
    const fs::path out = clients::ClientOutput("actions", "buttons.swf");
    SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();

    clients::BatchMovie movie{out, {}};
    movie.options.frames = 4;
    movie.options.clicks = clicks;
    movie.options.navigation = true;
    movie.options.screenshot = clients::ClientOutput("actions", "buttons.png");
    std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({movie});
    ASSERT_EQ(played.size(), 1u);
    const clients::RuffleResult& run = played[0];
    ASSERT_TRUE(run.ran) << run.report;
    EXPECT_TRUE(run.errors.empty()) << run.report;

    std::vector<std::string> traces;
    for (const std::string& trace : run.traces)
        if (trace != "mc loaded")
            traces.push_back(trace);
    EXPECT_EQ(std::count(run.traces.begin(), run.traces.end(), "mc loaded"), 1) << run.report;
    EXPECT_EQ(traces, (std::vector<std::string>{"f1 hello \"you\"", "text hi');trace('x", "mc f2", "f3 3", "f2 2",
                                                "f3 3", "sounds stopped", "pressed", "script", "mouse only"}))
        << run.report;
    // The player opens new windows through the page; the quotes of the
    // address reach it escaped, the click tag's secure address in capitals
    // passes.
    EXPECT_EQ(run.navigations, (std::vector<std::string>{"http://example.com/a?b=1&c=%27%22 _blank",
                                                         "https://example.com/ad _blank"}))
        << run.report;
    // The e-mail and the form go to the current window, which the player
    // refuses a page without script access: each is tried once.
    EXPECT_EQ(std::count_if(run.warnings.begin(), run.warnings.end(),
                            [](const std::string& w) { return w.find("SWF tried to open a URL") != std::string::npos; }),
              2)
        << run.report;
}

// A frame script typed into the script editor, first with an error the
// editor names, then fixed: the exported movie runs the fixed text.
TEST_F(ActionClients, AScriptTypedInTheEditorRunsInThePlayer)
{
    actions::RegisterActionDialogs();
    platform::DialogDriver driver;
    const auto type = [](platform::HWND d, const char* text) {
        platform::SetWindowText(platform::GetDlgItem(d, IDC_SCRIPT_EDITOR), text);
        platform::SendMessage(d, platform::WM_COMMAND, platform::IDOK, 0);
    };
    driver.ExpectDialog(IDD_SCRIPT_EDITOR, std::vector<platform::DialogDriver::Script>{
                                               [&](platform::HWND d) { type(d, "var n = 6;\r\n  trace(\"six \" + n;"); },
                                               [&](platform::HWND d) {
                                                   type(d, "var n = 6 * 7;\r\ntrace(\"typed \" + n);\r\nstop();");
                                               }});
    // The whole line, its string too, without its leading blanks.
    driver.ExpectMessage("Line 2: trace(\"six \" + n;\r\n\r\n", platform::IDOK);
    driver.ExpectMessage("Errors were found.", platform::IDYES);
    auto* script = new CActionScripting;
    ASSERT_TRUE(script->EditParameters(true));
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_FALSE(script->IsBad());
    m_Doc.GetKeyFrame(0)->AddAction(script);
    SetActionDialogs(nullptr);
    platform::ResetWindowLayer();

    ExpectTraces("typed-script.swf", {"typed 42"});
}

// The values the user gave a movie clip's parameters, saved, opened and
// saved again by the program, come back as written, and its export declares
// them in the clip before its own script runs, each in its kind's form.
TEST_F(ActionClients, AClipsParametersReachItsScript)
{
    CShapeSprite* clip = action_document::AddClip(m_Doc, "mc", 200, 200);
    const auto add = [&](const char* tag, const char* name, const char* value) {
        auto parameter = std::make_unique<CParameter>(*FindParameterLayout(tag));
        parameter->m_Record.Assign("$n$", name);
        parameter->m_Record.Assign("$v$", value);
        // A description of two lines takes lines of its own.
        if (std::string_view(tag) == "$npm$")
            parameter->m_Record.Assign("$h$", "How\r\nfast");
        clip->AddParameter(std::move(parameter));
    };
    add("$tpm$", "greeting", "say \"hi\" \\ ok");
    add("$bpm$", "shown", "1");
    add("$bipm$", "flag", "0");
    // Red as the Movie Clip Parameters dialog writes it: opaque ARGB.
    add("$cpm$", "tint", "#4294901760");
    add("$npm$", "speed", "4.5");
    add("$apm$", "list", "[1, 2]");
    clip->GetMovie()->GetKeyFrame(0)->AddAction(new CActionScripting(
        "trace(greeting + \"|\" + shown + \"|\" + flag + \"|\" + tint + \"|\" + (speed * 2) + \"|\" + list.length);\r\nstop();"));

    const fs::path doc = clients::ClientOutput("actions", "clip-parameters.zev");
    const fs::path again = doc.parent_path() / "clip-parameters-again.zev", swf = doc.parent_path() / "clip.swf";
    m_Doc.m_CompressSwf = 0;
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    const ProgramRun save = RunProgram(PELLWICK_PROGRAM, {"save", doc.string(), "-o", again.string()});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    const auto records = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        const size_t from = text.find("$tpm$"), to = text.find("[1, 2]\r\n");
        return from == std::string::npos || to == std::string::npos ? std::string() : text.substr(from, to - from);
    };
    EXPECT_NE(records(doc).find("$n$\r\nspeed\r\n$hm$\r\nHow\r\nfast\r\n$hme$\r\n$v$\r\n4.5\r\n"), std::string::npos)
        << records(doc);
    EXPECT_EQ(records(again), records(doc));
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", again.string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    clients::RuffleOptions options;
    options.traces = 1;
    const clients::RuffleResult played = clients::RunRuffle(swf, options);
    ASSERT_TRUE(played.ran) << played.report;
    EXPECT_EQ(played.traces, std::vector<std::string>{"say \"hi\" \\ ok|false|1|16711680|9|2"}) << played.report;
}

// A clip's init actions run before any frame script, and their block pushes
// its strings as they stand, repeated ones too: no constant pool of its own.
TEST_F(ActionClients, AClipsInitActionsRunFirstWithoutAConstantPool)
{
    CShapeSprite* clip = action_document::AddClip(m_Doc, "mc", 200, 200);
    clip->GetMovie()->GetKeyFrame(0)->AddAction(new CActionScripting(
        "#initclip\r\ntrace(\"init\");\r\ntrace(\"init\");\r\n#endinitclip\r\ntrace(\"frame\");\r\nstop();"));
    m_Doc.m_CompressSwf = 0;
    const fs::path out = clients::ClientOutput("actions", "init-clip.swf");
    const SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
    const clients::ParseResult parsed = clients::ParseSwf(out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<std::string> actions, pushed;
    for (const auto& t : parsed.movie["tags"])
        if (t["type"] == "DoInitAction")
            for (const auto& a : t["decoded"]) {
                actions.push_back(a["action"].get<std::string>());
                if (a["action"] == "Push")
                    for (const auto& v : a["values"])
                        if (v.contains("value") && v["value"].is_string())
                            pushed.push_back(v["value"].get<std::string>());
            }
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "ConstantPool"), 0) << ::testing::PrintToString(actions);
    EXPECT_EQ(pushed, (std::vector<std::string>{"init", "trace", "init", "trace"}))
        << ::testing::PrintToString(actions);
    clients::RuffleOptions options;
    options.traces = 3;
    const clients::RuffleResult run = clients::RunRuffle(out, options);
    ASSERT_TRUE(run.ran) << run.report;
    EXPECT_EQ(run.traces, (std::vector<std::string>{"init", "init", "frame"})) << run.report;
}

// "#include" reads a name without a folder beside the document, wherever the
// program was started: in a frame script, a button's and a clip's handlers.
TEST_F(ActionClients, IncludedFilesAreReadFromTheDocumentsFolder)
{
    const fs::path folder = clients::ClientOutput("actions", "include-doc");
    fs::create_directories(folder / "parts");
    std::ofstream(folder / "frame.as", std::ios::binary) << "trace(\"frame \" + (1 + 2));\r\n";
    std::ofstream(folder / "parts" / "clip.as", std::ios::binary) << "trace(\"clip\");\r\n";
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting("#include \"frame.as\""));
    action_document::AddClip(m_Doc, "mc", 200, 200)->AddAction(
        new CSpriteActionScripting("onClipEvent (load) {\r\n#include \"parts\\\\clip.as\"\r\n}"));
    ASSERT_EQ(m_Doc.OnSaveDocument(folder / "include.zev"), 1) << m_Messages.LastText();
    ASSERT_NE(fs::current_path(), folder);
    const fs::path out = clients::ClientOutput("actions", "include.swf");
    const SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
    clients::RuffleOptions options;
    options.traces = 2;
    const clients::RuffleResult run = clients::RunRuffle(out, options);
    ASSERT_TRUE(run.ran) << run.report;
    EXPECT_EQ(run.traces, (std::vector<std::string>{"frame 3", "clip"})) << run.report;
}

// An ActionScript 3 movie, saved and opened again, runs its frame's script
// and Go To URL, and a button's Get URL when it is clicked. A button without
// a class of its own is made by a generated one that carries its actions,
// which act on the timeline placing it.
TEST_F(ActionClients, AnAs3MovieRunsItsFrameAndButtonActions)
{
    m_Doc.m_SwfVersion = 9;
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    m_Doc.GetKeyFrame(1)->AddAction(new CActionScripting(
        "import flash.utils.getQualifiedClassName;\n"
        "trace(\"frame \" + currentFrame + \" \" + getQualifiedClassName(b0) + \" \" + getQualifiedClassName(b1));"));
    m_Doc.GetKeyFrame(1)->AddAction(new CStopMovie);
    // A listener of the script's own on the button leaves its action be.
    m_Doc.GetKeyFrame(0)->AddAction(new CActionScripting(
        "trace(\"frame \" + currentFrame);\nimport flash.events.MouseEvent;\n"
        "b0.addEventListener(MouseEvent.CLICK, function(e:MouseEvent):void { trace(\"own listener\"); });"));
    m_Doc.GetKeyFrame(0)->AddAction(new CGetURL("http://example.com/frame.html", "_blank"));
    m_Doc.GetKeyFrame(0)->AddAction(new CStopMovie);
    const std::pair<int, int> click = Button(0, new CBtnGetURL("http://example.com/button.html", "_blank"));
    // The button's second action acts on the timeline that places it.
    for (int i = 0; i < m_Doc.GetMovie()->GetShapeParentCount(); ++i)
        if (CShapeParent* b = m_Doc.GetMovie()->GetShapeParent(i); b && b->Name() == "b0")
            b->AddAction(new CBtnGoToFrame(false, false, false, true, 0));
    // Actions run by dragging: the pointer leaves one button, and comes over
    // another, with the mouse button held; a plain pass over runs neither.
    auto dragged = [](const char* url, int CAction::*event) {
        auto* action = new CBtnGetURL(url, "_blank");
        action->m_bRelease = 0;
        action->*event = 1;
        return action;
    };
    const std::pair<int, int> leave = Button(1, dragged("http://example.com/out.html", &CAction::m_bDragOut));
    const std::pair<int, int> over = Button(2, dragged("http://example.com/over.html", &CAction::m_bDragOver));
    // A button inside a clip, bound to its class where the clip defines it.
    CShapeSprite* holder = action_document::AddClip(m_Doc, "mc", 300, 110);
    auto* inner = new CShapeButton("inner");
    inner->InitMovie(m_Doc);
    inner->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    holder->GetMovie()->AddShapeParent(inner);
    action_document::Square(*inner->GetMovie(), 0, 0, 0, 0xCC3366);
    auto* placed = new CButtonByFrame;
    placed->SetShape(inner);
    holder->GetMovie()->GetKeyFrame(0)->AddShape(placed);
    inner->AddAction(new CBtnGetURL("http://example.com/clip.html", "_blank"));
    const std::pair<int, int> nested{300 - 29, 110 - 53};
    const fs::path saved = clients::ClientOutput("actions", "as3-actions.zev");
    ASSERT_EQ(m_Doc.OnSaveDocument(saved), 1) << m_Messages.LastText();

    CZevDoc doc;
    SetDocumentHost(&doc);
    doc.m_ComponentsLoaded = 1;
    ASSERT_EQ(doc.OnOpenDocument(saved), 1) << m_Messages.LastText();
    ASSERT_TRUE(doc.IsAS3());
    const fs::path out = clients::ClientOutput("actions", "as3-actions.swf");
    SwfExportResult result = ExportSwfMovie(doc, out.string(), {});
    SetDocumentHost(&m_Doc);
    ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();

    clients::BatchMovie movie{out, {}};
    movie.options.frames = 4;
    movie.options.traces = 1;
    movie.options.clicks = {nested, click, leave, over};
    movie.options.drags = {{leave.first, leave.second, leave.first, leave.second + 150},
                           {over.first, over.second + 150, over.first, over.second}};
    movie.options.navigation = true;
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({movie});
    ASSERT_EQ(played.size(), 1u);
    const clients::RuffleResult& run = played[0];
    ASSERT_TRUE(run.ran) << run.report;
    EXPECT_TRUE(run.errors.empty()) << run.report;
    EXPECT_EQ(run.traces, (std::vector<std::string>{"frame 1", "own listener",
                                                    "frame 2 zq.instances::__DefineButton0 zq.instances::__DefineButton1"}))
        << run.report;
    // The player may report the drag out again at the release outside.
    std::vector<std::string> opened = run.navigations;
    opened.erase(std::unique(opened.begin(), opened.end()), opened.end());
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.com/frame.html _blank",
                                                "http://example.com/clip.html _blank",
                                                "http://example.com/button.html _blank",
                                                "http://example.com/out.html _blank",
                                                "http://example.com/over.html _blank"}))
        << run.report;
}

}  // namespace

namespace {

// A button's hit area is its own white shape unless the up state is one
// plain drawing at 100 %: a text, a field or a clip in that state, or more
// than one record, would leave the player a hit area it cannot use.
TEST_F(ActionClients, AButtonGetsAHitShapeUnlessItsUpStateIsOnePlainDrawing)
{
    if (const std::string missing = clients::MissingParser(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF parser unavailable: " << missing);
    struct Case {
        const char* name;
        int hitArea;
        std::function<void(CZevMovie&)> up;
        bool hitShape;
    };
    const Case cases[] = {
        {"plain", 100, [](CZevMovie&) {}, false},
        {"scaled", 150, [](CZevMovie&) {}, true},
        {"shrunk", 50, [](CZevMovie&) {}, true},
        {"two-drawings", 100, [](CZevMovie& m) { action_document::Square(m, 0, 50, 0, 0xCC3366); }, true},
        {"field", 100,
         [](CZevMovie& m) {
             CTypedPtrArray<ShapeByFrame>& shapes = m.GetKeyFrame(0)->Shapes();
             auto* field = new CTextField("label");
             field->m_Visible = 1;
             m.AddShapeParent(field);
             auto* record = new CTextFieldByFrame;
             record->SetShape(field);
             record->SetBoxWidth(80);
             record->SetBoxHeight(30);
             delete shapes.GetAt(0);
             shapes.SetAt(0, record);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        m_Doc.m_CompressSwf = 0;
        CShapeButton* button = action_document::AddButton(m_Doc, "b", 100, 100);
        button->SetHitAreaValue(c.hitArea);
        c.up(*button->GetMovie());
        const fs::path out = clients::ClientOutput("actions", std::string("hit-") + c.name + ".swf");
        const SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
        ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
        const clients::ParseResult parsed = clients::ParseSwf(out);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        std::vector<int> shapes;
        std::map<int, nlohmann::json> bounds;
        const nlohmann::json* tag = nullptr;
        for (const auto& t : parsed.movie["tags"]) {
            if (t["type"] == "DefineShape") {
                shapes.push_back(t["id"].get<int>());
                bounds[t["id"].get<int>()] = t["bounds"];
            }
            if (t["type"] == "DefineButton")
                tag = &t;
        }
        ASSERT_NE(tag, nullptr) << parsed.movie.dump();
        int hitOnly = 0, hitIds = 0;
        for (const auto& r : (*tag)["records"]) {
            hitIds += r["stateHitTest"] == true ? 1 : 0;
            if (r["stateHitTest"] == true && r["stateUp"] == false) {
                ++hitOnly;
                EXPECT_NE(std::find(shapes.begin(), shapes.end(), r["characterId"].get<int>()), shapes.end());
                if (c.hitArea != 100) {
                    // Each side moves by half the scale's change of the
                    // state's size; the white shape's bounds hold 50 twips
                    // more on every side.
                    CRect up;
                    button->GetMovie()->GetKeyFrame(0)->GetShapeAt(0)->GetBoundingRect(up, CPoint{0, 0}, 1.0f);
                    const float f = static_cast<float>(c.hitArea - 100) / 100.0f;
                    const int dx = static_cast<int>(static_cast<float>(up.right - up.left) * f * 0.5f);
                    const nlohmann::json& b = bounds[r["characterId"].get<int>()];
                    EXPECT_EQ(b["xMax"].get<int>() - b["xMin"].get<int>(), (up.right - up.left + 2 * dx) * 20 + 100);
                }
            }
        }
        EXPECT_EQ(hitOnly, c.hitShape ? 1 : 0) << tag->dump();
        // One record answers the mouse: the white shape or the lone drawing.
        EXPECT_EQ(hitIds, 1) << tag->dump();
    }
}

}  // namespace
