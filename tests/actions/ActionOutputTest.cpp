// What the actions write: AVM1 bytes, script statements and HTML5 page
// statements, and go-to targets that follow their key frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "format/swf/ExportSwf0.h"
#include "format/swf/SimpleSwfDocument.h"
#include "model/action/ActionKinds.h"
#include "model/action/ActionOutput.h"
#include "model/DocumentHost.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/tree/MovieTree.h"
#include "platform/Messages.h"

namespace {

// The bytes an action writes into a fresh writer of `version`, as hex.
std::string Bytes(CAction& action, int version = 6, CActionOutput* output = nullptr)
{
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    writer.SetDocument(&doc);
    writer.Begin(version);
    // Set after Begin, so that index 0 of the buffer is the action's first byte and m_Length
    // counts the action's bytes alone. An action that writes nothing then gives an empty string.
    writer.SetPosition(0);
    CActionOutput plain;
    // Actions take the movie, the lead-in and the script version from the output in scope, not
    // from a parameter. A caller that passes none gets default settings, whatever scope it has
    // opened itself.
    CScopedActionOutput scope(output ? *output : plain);
    action.WriteSwfActions(writer);
    std::string hex;
    for (int i = 0; i < writer.m_Length; ++i) {
        // Room for a space, two hex digits and the closing null. The first byte gets no space, so
        // 06 and 07 come out as "06 07".
        char cell[4];
        std::snprintf(cell, sizeof cell, "%s%02X", i ? " " : "", writer.Buffer()[i]);
        hex += cell;
    }
    writer.Abort(1);
    return hex;
}

// Makes a default action and lets `set` change it, so a table row can hold it in one expression. T
// has to be named by the caller, as it cannot be deduced from a lambda; `auto&` in the lambda then
// stands for T&.
template <class T>
std::unique_ptr<T> With(std::function<void(T&)> set)
{
    auto action = std::make_unique<T>();
    set(*action);
    return action;
}

TEST(ActionBytes, EachKindWritesItsAvm1Actions)
{
    // Button rows start with two zero bytes and a 16-bit event mask, low byte first, and end in
    // 00. Release is 08 00, and the row without events gives the same mask, so a button action
    // with no event set runs on release. In the get URL row the length 11 00 is 17: "page.html"
    // and "_blank" with their nulls, 10 + 7. The load movie row turns level 3 into the target
    // "_level3". In dynamic text a \r\n becomes the single byte 0A.
    const struct {
        const char* name;
        std::unique_ptr<CAction> action;
        const char* hex;
    } cases[] = {
        {"play", std::make_unique<CPlayMovie>(), "06"},
        {"stop", std::make_unique<CStopMovie>(), "07"},
        {"stop sounds", std::make_unique<CStopSounds>(), "09"},
        {"play button without events", With<CBtnPlayMovie>([](auto& a) { a.m_bRelease = 0; }),
         "00 00 08 00 06 00"},
        {"stop button on drag over", With<CBtnStopMovie>([](auto& a) { a.m_bRelease = 0, a.m_bDragOver = 1; }),
         "00 00 A0 00 07 00"},
        {"play tell target", With<CBtnPlayMovieTellTarget>([](auto& a) { a.SetTarget("_root.a"); }),
         "00 00 08 00 8B 08 00 5F 72 6F 6F 74 2E 61 00 06 00"},
        {"mouse event only", std::make_unique<CBtnMouseEvent>(), "00 00 08 00 00"},
        {"get URL", With<CGetURL>([](auto& a) { a.m_strUrl = "page.html", a.m_strWindow = "_blank"; }),
         "83 11 00 70 61 67 65 2E 68 74 6D 6C 00 5F 62 6C 61 6E 6B 00"},
        {"load movie", With<CLoadMovie>([](auto& a) { a.m_strUrl = "a.swf", a.m_nLevel = 3; }),
         "83 0E 00 61 2E 73 77 66 00 5F 6C 65 76 65 6C 33 00"},
        {"unload movie", std::make_unique<CUnloadMovie>(), "83 09 00 00 5F 6C 65 76 65 6C 31 00"},
        {"send variables by POST", With<CSendVariables>([](auto& a) { a.m_strUrl = "u", a.m_strWindow = "w"; }),
         "96 03 00 00 75 00 96 03 00 00 77 00 9A 01 00 02"},
        {"send variables by GET", With<CSendVariables>([](auto& a) { a.m_strUrl = "u", a.m_strWindow = "w", a.m_nSendMethod = 1; }),
         "96 03 00 00 75 00 96 03 00 00 77 00 9A 01 00 01"},
        {"set dynamic text", With<CSetDynamicText>([](auto& a) { a.m_strTextObject = "t", a.m_strText = "a\r\nb"; }),
         "96 03 00 00 74 00 96 05 00 00 61 0A 62 00 1D"},
        {"load variables", With<CLoadVariables>([](auto& a) { a.m_strUrl = "v\"); evil(\""; }),
         "96 0D 00 00 76 22 29 3B 20 65 76 69 6C 28 22 00 96 05 00 07 01 00 00 00 96 06 00 00 74 68 69 73 00 1C "
         "96 0F 00 00 6C 6F 61 64 56 61 72 69 61 62 6C 65 73 00 52 17"},
        {"e-mail", With<CBtnEmail>([](auto& a) { a.m_strUrl = "a@b.c", a.m_strWindow = "Hi & bye"; }),
         "00 00 08 00 83 2A 00 6D 61 69 6C 74 6F 3A 61 40 62 2E 63 3F 73 75 62 6A 65 63 74 3D 48 69 25 32 30 25 32 "
         "36 25 32 30 62 79 65 00 5F 73 65 6C 66 00 00"},
        {"previous frame", std::make_unique<CGoToFrame>(true, false, true, false, 0), "05"},
        {"next frame button", std::make_unique<CBtnGoToFrame>(true, false, false, true, 0), "00 00 08 00 04 00"},
        {"define movie", std::make_unique<CDefineMovie>(), ""},
        {"page script", std::make_unique<CJavascriptHtml5>(), ""},
    };
    // The name is printed on a failure, because the hex alone does not tell which row went wrong.
    for (const auto& c : cases)
        EXPECT_EQ(Bytes(*c.action), c.hex) << c.name;
}

TEST(ActionBytes, NothingInAnActionScript3Movie)
{
    // The setting reaches the actions through the scope that Bytes opens. The same kinds write
    // bytes under default settings, so the flag alone makes them silent.
    CActionOutput as3;
    as3.m_IsAS3 = true;
    CBtnGetURL url("u", "w");
    CGoToFrame go;
    CSetDynamicText text;
    CClickTagAction click;
    // The list type is spelled out because the four pointers have different types and a plain
    // braced list could not be deduced.
    for (CAction* action : std::initializer_list<CAction*>{&url, &go, &text, &click})
        EXPECT_EQ(Bytes(*action, 6, &as3), "") << action->GetRuntimeClass();
    // The statement and its import are still there.
    std::string statement, imports;
    click.GetScriptText(statement);
    click.GetAS3Imports(imports);
    EXPECT_EQ(statement, "getClickTagURL(); \r\n");
    EXPECT_EQ(imports, "import flash.net.*; \r\n");
}

TEST(ActionBytes, TextsAreMeasuredAsTheMovieEncodesThem)
{
    // "é" is one byte in the document's code page, two in UTF-8 (player 6).
    CLoadMovie load;
    // Written as an escape, so the byte does not depend on the encoding of this source file.
    load.m_strUrl = "\xE9.swf";
    // The first eight characters are the action code and its 16-bit length. In version 6 the
    // address takes 6 bytes and a null, the level target 8, together 15 or 0F; in version 5 the
    // address is one byte shorter, which gives 0E. A length taken from the document's own text
    // would be wrong for version 6.
    EXPECT_EQ(Bytes(load, 6).substr(0, 8), "83 0F 00");
    EXPECT_EQ(Bytes(load, 5).substr(0, 8), "83 0E 00");
}

// Key frames with 5, 0 and 2 in-betweens, a frame group before the last.
class GoToFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A key frame takes one frame plus its in-betweens, so these three take 6, 1 and 3 frames
        // and start at frames 0, 6 and 7. The expected targets below rest on these numbers.
        for (int tweens : {5, 0, 2}) {
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            frame->SetTweensRaw(tweens);
            m_Movie.AddKeyFrame(frame);
        }
        // Tests that hand m_Output to Bytes or open a scope with it let the go-to actions find
        // their key frames here.
        m_Output.m_Movie = &m_Movie;
    }
    // Runs before the members are destroyed, so the contents are deleted while m_Host is still in
    // place.
    void TearDown() override { m_Movie.DeleteContents(); }
    // Declared before the movie, so it is made first and destroyed last.
    CScopedDocumentHost m_Host;
    CZevMovie m_Movie;
    CActionOutput m_Output;
};

TEST_F(GoToFrames, TargetsCountTheFramesBeforeTheirKeyFrame)
{
    // Key frame 2 has 6 + 1 frames before it, so the bytes name frame 7, counted from 0. The
    // script statement counts from 1 and says 8. The playing form adds the play action 06 after
    // the jump.
    CGoToFrame stop(true, true, false, false, 2);
    CGoToFrame play(false, true, false, false, 2);
    EXPECT_EQ(Bytes(stop, 6, &m_Output), "81 02 00 07 00");
    EXPECT_EQ(Bytes(play, 6, &m_Output), "81 02 00 07 00 06");
    std::string text;
    stop.GetScriptText(text, &m_Movie);
    EXPECT_EQ(text, "gotoAndStop(8); \r\n");
    // A preloader before the main movie moves the frame on.
    m_Movie.m_IsMainMovie = 1;
    // The two lead-in frames are added to the target: 7 + 2 gives 9.
    m_Output.m_LeadInFrames = 2;
    EXPECT_EQ(Bytes(stop, 6, &m_Output), "81 02 00 09 00");
    // A frame group takes no frame but counts as a position.
    m_Output.m_LeadInFrames = 0;
    // The group takes position 1 and pushes the last key frame from position 2 to 3. The target
    // must therefore be 3 to reach the same frame, 7.
    m_Movie.InsertKeyFrameBefore(1, new CFrameGroup);
    CGoToFrame third(true, true, false, false, 3);
    EXPECT_EQ(Bytes(third, 6, &m_Output), "81 02 00 07 00");
    // The page forms name the same frame, without lead-in.
    std::ostringstream page;
    // The 4 is the frame the action sits on and is passed through as `at`. The target is counted
    // from 0 as in the bytes, not from 1 as in the script statement.
    third.WriteHtml5FrameScript("mc1", 4, page, &m_Movie);
    EXPECT_EQ(page.str(), "mc1.action({at:4, gotoframe:7, stop:true});\n");
}

TEST_F(GoToFrames, TargetsFollowTheirKeyFrames)
{
    // Removing key frame 1: targets after it move back, the one on it to
    // the frame before.
    const struct {
        // With position 3 removed, target 5 becomes 4, target 3 becomes 2 and target 2 stays.
        // Target 0 has no frame before it, so it stays 0 even when its own frame is removed.
        int removed, before, after;
    } removals[] = {{3, 5, 4}, {3, 3, 2}, {0, 0, 0}, {3, 2, 2}};
    for (const auto& r : removals) {
        CGoToFrame go(true, true, false, false, r.before);
        go.OnFrameRemoved(r.removed);
        EXPECT_EQ(go.GetTargetFrame(), r.after) << r.removed << " " << r.before;
    }
    // Moving: the movie numbers its key frames before the change and tells
    // the actions afterwards.
    auto* go = new CGoToFrame(true, true, false, false, 2);
    m_Movie.GetKeyFrame(0)->AddAction(go);
    // m_Index records where each key frame stood before the change. RemapTargetFrame needs these
    // numbers to tell which key frame the old target meant, so they must be set before the list is
    // altered.
    for (int i = 0; i < m_Movie.GetKeyFrameCount(); ++i)
        m_Movie.GetKeyFrame(i)->m_Index = i;
    CVKeyFrame* last = m_Movie.GetKeyFrame(2);
    // Only takes the pointer out of the list; the key frame lives on and goes back in at the
    // front. The old numbers now read 2, 0, 1, so target 2 is found at position 0.
    m_Movie.m_KeyFrames.RemoveAt(2);
    m_Movie.m_KeyFrames.InsertAt(0, last);
    go->RemapTargetFrame(m_Movie);
    EXPECT_EQ(go->GetTargetFrame(), 0);
    // A key frame inserted before the target (marker -1) pushes it on.
    for (int i = 0; i < m_Movie.GetKeyFrameCount(); ++i)
        m_Movie.GetKeyFrame(i)->m_Index = i;
    // The numbers were renewed just before, and the new key frame has none of its own. The list
    // reads -1, 0, 1, 2, and target 0 is found at position 1. With the numbers of the first move
    // left in place, 0 would mean another key frame.
    m_Movie.m_KeyFrames.InsertAt(0, CVKeyFrame::CreateEmpty());
    go->RemapTargetFrame(m_Movie);
    EXPECT_EQ(go->GetTargetFrame(), 1);
}

// Key frame 0 is the scene "Intro", the others the scene "O'Brien".
class TwoScenes : public CScopedDocumentHost {
public:
    bool UsesSceneFrames() const override { return true; }
    int GetSceneCount() const override { return 2; }
    // Takes a key frame position, not a frame of the timeline: position 0 is in scene 0, positions
    // 1 and 2 are in scene 1.
    int FindSceneOfFrame(int frame) const override { return frame >= 1 ? 1 : 0; }
    int GetSceneStartFrame(int scene) const override { return scene == 0 ? 0 : 1; }
    std::string GetSceneName(int scene) const override { return scene == 0 ? "Intro" : "O'Brien"; }
};

TEST_F(GoToFrames, InScenesTheStatementNamesTheScene)
{
    // Takes over as document host from the fixture's m_Host for the rest of this test, which is
    // how the actions learn of the scenes.
    TwoScenes scenes;
    m_Movie.m_IsMainMovie = 1;
    // GetScriptText and GetListText are called directly here, not through Bytes, so the test has
    // to open the scope itself. It refers to m_Output, and the changes made to m_Output below take
    // effect at once.
    CScopedActionOutput scope(m_Output);
    CGoToFrame stop(true, true, false, false, 2), play(false, true, false, false, 0);
    std::string text;
    // Only while the main movie itself is exported.
    stop.GetScriptText(text, &m_Movie);
    EXPECT_EQ(text, "gotoAndStop(8); \r\n");
    m_Output.m_ExportingMainMovie = true;
    // Key frame 2 starts at frame 7 and its scene at frame 6, so it is the second frame of
    // "O'Brien", with no lead-in added. Key frame 0 is frame 1 of "Intro" and moves to 3 behind
    // the two lead-in frames.
    m_Output.m_LeadInFrames = 2;
    // GetScriptText appends to the string, so the earlier statement has to go first. The two calls
    // below use this to collect both statements in one text.
    text.clear();
    stop.GetScriptText(text, &m_Movie);
    play.GetScriptText(text, &m_Movie);
    // The frame counts within its scene; the lead-in belongs to the first.
    EXPECT_EQ(text, "gotoAndStop(2,'O\\'Brien'); \r\ngotoAndPlay(3,'Intro'); \r\n");
    // The bytes still name the frame of the whole movie.
    EXPECT_EQ(Bytes(stop, 6, &m_Output), "81 02 00 09 00");
    std::string label;
    // The number counts within the scene here too: position 2 is the second key frame of a scene
    // that starts at position 1. Without scenes the same position is listed as key frame 3.
    stop.GetListText(label);
    EXPECT_EQ(label, "Go to Key frame 2 [O'Brien] and stop");
    // A named key frame is listed by its name instead of its number.
    m_Movie.GetKeyFrame(2)->SetName("end");
    // The label is not cleared in between: GetListText replaces the string, unlike GetScriptText.
    stop.GetListText(label);
    EXPECT_EQ(label, "Go to end [O'Brien] and stop");
}

// A target past the last key frame is listed as the last one, and from then
// on goes there; the button's list text too, with its events.
TEST_F(GoToFrames, AListedTargetPastTheEndBecomesTheLastKeyFrame)
{
    // GetListText is given no movie, so it finds the number of key frames through the output in
    // scope. GetOverviewText below gets the movie as an argument.
    CScopedActionOutput scope(m_Output);
    CGoToFrame frame(true, true, false, false, 7);
    CBtnGoToFrame button(false, true, false, false, 9);
    std::string text;
    frame.GetListText(text);
    EXPECT_EQ(text, "Go to Key frame 3 and stop");
    // Listing changes the action itself: target 7 has become 2, the last of three positions, shown
    // as 3 because the text counts from 1.
    EXPECT_EQ(frame.GetTargetFrame(), 2);
    button.GetOverviewText(text, &m_Movie);
    // rfind with position 0 tests only the start of the text, since the button's events follow it.
    EXPECT_EQ(text.rfind("Go to Key frame 3 and play", 0), 0u) << text;
    EXPECT_EQ(button.GetTargetFrame(), 2);
}

// A target past the last key frame is set back to the first and reported,
// one action a check; a check that finds nothing says so.
TEST_F(GoToFrames, TargetsPastTheEndAreSetBackOneAtATime)
{
    // With three key frames the targets 0 to 2 are valid, so 3 is the first one too far and 2 the
    // last one allowed.
    auto* past = new CGoToFrame(true, true, false, false, 3);
    auto* inside = new CGoToFrame(true, true, false, false, 2);
    // Added before the bad action, so the check has to pass over a valid target on the same key
    // frame to find it.
    m_Movie.GetKeyFrame(1)->AddAction(inside);
    m_Movie.GetKeyFrame(1)->AddAction(past);
    auto* button = new CShapeSymbol("B1");
    auto* click = new CBtnGoToFrame(false, true, false, false, 7);
    ASSERT_TRUE(button->AddAction(click));
    m_Movie.AddShapeParent(button);
    m_Movie.GetKeyFrame(1)->SetName("middle");

    platform::ScopedMessageRecorder messages;
    std::string told;
    // Returns 0 when it has set a target back. It stops at the first one, so the button's target 7
    // is still untouched; a caller has to repeat the check until it returns 1.
    EXPECT_EQ(m_Movie.CheckGoToFrames("clip1", told), 0);
    EXPECT_EQ(past->GetTargetFrame(), 0);
    EXPECT_EQ(click->GetTargetFrame(), 7);
    EXPECT_EQ(told, "The go-to frame associated with the following frame and movie clip exceeds the "
                    "number of frames in that movie clip. It has been reset to the first frame.middle (clip1)");
    // `told` still holds the first report. The second one is appended after an empty line, which
    // the search for "first frame.\r\n\r\nButton B1" relies on.
    EXPECT_EQ(m_Movie.CheckGoToFrames("clip1", told), 0);
    EXPECT_EQ(click->GetTargetFrame(), 0);
    EXPECT_NE(told.find("first frame.\r\n\r\nButton B1 (clip1)"), std::string::npos) << told;
    told.clear();
    // With all targets in range the check returns 1 and leaves the cleared string empty.
    EXPECT_EQ(m_Movie.CheckGoToFrames("clip1", told), 1);
    EXPECT_TRUE(told.empty());
    // The model tells the caller; it shows nothing itself.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(inside->GetTargetFrame(), 2);
}

// The overview's rows of an action: one labelled row, or a row per line of
// a script; each row stands for its action.
class RecordingTree : public CMovieTree {
public:
    // Takes over the item and keeps it alive, so the plain pointers in `data` stay valid for the
    // comparisons.
    void AddItemObject(std::unique_ptr<CMovieItem> item) override { items.push_back(std::move(item)); }
    // The handle is just the number of the row, counted from 1, so row 0 does not get a null
    // handle. It must not be followed as a pointer.
    HTREEITEM InsertItem(const std::string& text, int, HTREEITEM parent, CMovieItem* item) override
    {
        rows.push_back(text);
        parents.push_back(parent);
        data.push_back(item);
        return reinterpret_cast<HTREEITEM>(rows.size());
    }
    std::vector<std::unique_ptr<CMovieItem>> items;
    std::vector<std::string> rows;
    std::vector<HTREEITEM> parents;
    std::vector<CMovieItem*> data;
};

TEST(ActionOverview, RowsOfActionsAndScriptLines)
{
    CScopedDocumentHost host;
    // A script gives one row per line. The tab becomes three spaces, and the \r\n at the end
    // leaves an empty last row, so two lines of code make three rows. An empty script still gets
    // one empty row and so remains reachable in the tree.
    const struct {
        std::unique_ptr<CAction> action;
        std::vector<std::string> rows;
    } cases[] = {
        {std::make_unique<CStopMovie>(), {"Stop movie"}},
        {std::make_unique<CActionScripting>("a = 1;\r\n\tb();\r\n"), {"a = 1;", "   b();", ""}},
        {std::make_unique<CActionScripting>(""), {""}},
        {With<CJavascriptHtml5>([](auto& a) { a.SetText("x();"); }), {"x();"}},
    };
    for (const auto& c : cases) {
        RecordingTree tree;
        // A made-up handle that is only passed on and compared, never followed.
        auto* parent = reinterpret_cast<HTREEITEM>(std::uintptr_t{42});
        c.action->AddToOverview(tree, parent, nullptr);
        EXPECT_EQ(tree.rows, c.rows);
        // Must hold before the loop, which uses the number of items to index the expected rows.
        ASSERT_EQ(tree.items.size(), c.rows.size());
        for (std::size_t i = 0; i < tree.items.size(); ++i) {
            auto* item = dynamic_cast<CMovieActionText*>(tree.items[i].get());
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->IsActionText());
            // All rows of a script lead back to the same action, not to a part of it.
            EXPECT_EQ(item->GetAction(), c.action.get());
            EXPECT_EQ(item->m_Label, c.rows[i]);
            EXPECT_EQ(tree.data[i], item);
            EXPECT_EQ(tree.parents[i], parent);
            // The item has to remember the handle that InsertItem returned for its own row: item 0
            // has handle 1, item 1 has handle 2.
            EXPECT_EQ(item->GetTreeHandle(), reinterpret_cast<HTREEITEM>(i + 1));
        }
    }
}

TEST(ActionTexts, StatementsPassEveryTextAsALiteral)
{
    // Quotes get a backslash and line breaks become the characters \r\n, so a text cannot end its
    // literal early: x'); evil('  stays one window name. CGetURL leaves an empty window out, while
    // CBtnSendVariables writes it as '' because the send method has to stay the third argument.
    const struct {
        std::unique_ptr<CAction> action;
        const char* statement;
    } cases[] = {
        {std::make_unique<CPlayMovie>(), "play(); \r\n"},
        {std::make_unique<CBtnStopSoundsTellTarget>(), "SoundMixer.stopAll(); \r\n"},
        {std::make_unique<CGetURL>("it's.html", ""), "navigateToURL(new URLRequest('it\\'s.html')); \r\n"},
        {std::make_unique<CGetURL>("a.html", "x'); evil('"), "navigateToURL(new URLRequest('a.html'), 'x\\'); evil(\\''); \r\n"},
        {std::make_unique<CBtnGetURL>("a\r\nb", "_top"), "getURL('a\\r\\nb', '_top'); \r\n"},
        {With<CBtnSendVariables>([](auto& a) { a.m_strUrl = "u", a.m_strWindow = ""; }), "getURL('u', '', 'POST'); \r\n"},
        {With<CBtnLoadVariables>([](auto& a) { a.m_strUrl = "d.txt"; }), "loadVariables('d.txt'); \r\n"},
        {std::make_unique<CGoToFrame>(true, false, false, true, 0), "nextFrame(); \r\n"},
    };
    for (const auto& c : cases) {
        // A new string for each row, as GetScriptText appends to what is there.
        std::string text;
        c.action->GetScriptText(text);
        EXPECT_EQ(text, c.statement);
    }
}

// A button's page script with release only goes on the press (worked out
// for the page; the action is left as it was); a copied text-area loader
// keeps its element and address.
TEST(ActionTexts, APageButtonScriptTakesThePressAndALoaderCopyItsFields)
{
    CActionOutput createJs;
    CScopedActionOutput scope(createJs);
    CBtnJavascriptHtml5 js;
    // The page statement calls the script by this function name; the script's own text does not
    // appear in it.
    js.SetHtml5FunctionName("myFunc1");
    js.m_bPress = 0;
    js.m_bRelease = 1;
    std::ostringstream out;
    js.WriteHtml5ButtonScript("b1", out);
    EXPECT_EQ(out.str(), "b1.action({mouse:\"down\", js:\"myFunc1\"});\n");
    // Writing the statement switched the press flag on in the action itself. CBtnStopMovie behaves
    // differently: its flag is still 0 after the same call in the next test.
    EXPECT_EQ(js.m_bPress, 1) << "a page script keeps the press it went on";

    CLoadTextAreaHtml5 loader;
    loader.m_strElementId = "note";
    loader.m_strTextUrl = "info.txt";
    // Clone returns a plain pointer that the caller owns. The cast below checks that the copy is
    // of the same kind, not just a base action.
    std::unique_ptr<CAction> copy(loader.Clone());
    auto* copied = dynamic_cast<CLoadTextAreaHtml5*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_strElementId + " " + copied->m_strTextUrl, "note info.txt");
}

TEST(ActionTexts, PageStatementsAndListTexts)
{
    CActionOutput createJs;
    CScopedActionOutput scope(createJs);
    std::ostringstream out;
    // Left with its default event, release, which the page statement turns into "down".
    CBtnStopMovie stop;
    stop.WriteHtml5ButtonScript("b1", out);
    // The quotes are escaped and the < of the closing script tag is written as \x3C; otherwise the
    // tag would end the page's script block in the middle of the string. The empty window adds
    // nothing to the statement.
    CBtnGetURL url("x\"; alert(1); \"</script>", "");
    // Release is on by default and has to be switched off, so that roll over is the only event and
    // the statement says "over".
    url.m_bRelease = 0;
    url.m_bRollOver = 1;
    url.WriteHtml5ButtonScript("b2", out);
    CJavascriptHtml5 js;
    js.SetHtml5FunctionName("myFunc3");
    js.WriteHtml5FrameScript("root", 12, out);
    CPlayMovie play;
    play.WriteHtml5FrameScript("mc1", 4, out);
    EXPECT_EQ(out.str(),
              "b1.action({mouse:\"down\", stop:true});\n"
              "b2.action({mouse:\"over\", url:\"x\\\"; alert(1); \\\"\\x3C/script>\"});\n"
              "root.action({at:12, js:\"myFunc3\"});\n"
              "mc1.action({at:4, play:true});\n");
    // The page's event is worked out, the action is left as it was.
    EXPECT_EQ(stop.m_bPress, 0);

    CLoadTextAreaHtml5 loader;
    loader.m_strElementId = "note";
    loader.m_strTextUrl = "info.txt";
    std::string code;
    // The text of this action is built from its two fields: the element id goes into the
    // getElementById call and the address into the request.
    loader.GetText(code);
    EXPECT_NE(code.find("document.getElementById('note').value =this.responseText;"), std::string::npos);
    EXPECT_NE(code.find("oReq.open(\"get\",\"info.txt\", true);"), std::string::npos);

    // Events are listed in brackets, press or release before roll over, whatever the order of
    // setting them. Release appears without being set because it is the default. An empty window
    // leaves out its brackets, but the empty print target leaves its space behind, hence the two
    // spaces after "Print". The dynamic text shows its variable name in square brackets.
    const struct {
        std::unique_ptr<CAction> action;
        const char* text;
    } lists[] = {
        {With<CBtnPlayMovie>([](auto& a) { a.m_bPress = 1, a.m_bRollOver = 1, a.m_bRelease = 0; }),
         "Play movie (on press, roll over)"},
        {With<CBtnPrint>([](auto&) {}), "Print  (on release)"},
        {With<CLoadMovie>([](auto& a) { a.m_strUrl = "a.swf", a.m_nLevel = 2; }), "Load a.swf at level 2"},
        {With<CSetDynamicText>([](auto& a) { a.m_strTextObject = "t", a.m_strVariableName = "tvar"; }), "Set t [tvar]"},
        {std::make_unique<CBtnGoToFrame>(true, false, false, true, 0), "Go to next frame (on release)"},
        {std::make_unique<CBtnMouseEvent>(), "On release"},
        {std::make_unique<CClickTagAction>(), "getURL(clickTAG)"},
        {std::make_unique<CGetURL>("a.html", "_blank"), "Get a.html (_blank)"},
        {std::make_unique<CGetURL>("a.html", ""), "Get a.html"},
        {With<CBtnGetURL>([](auto& a) { a.m_strUrl = "a.html", a.m_strWindow = "_top", a.m_bRollOver = 1; }),
         "Get a.html (_top) (on release, roll over)"},
    };
    for (const auto& l : lists) {
        std::string text;
        l.action->GetListText(text);
        EXPECT_EQ(text, l.text);
    }
}

}  // namespace
