// Exported movies read back by swf-parser and played by Ruffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/action/ActionKinds.h"
#include "../../support/SoundFiles.h"
#include "ExportFixture.h"
#include "ScrollBarBorders.h"
#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "render/image/Image.h"
#include "export/swf/SwfMovieExport.h"
#include "model/effect/HeldEffect.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/sound/SwfSound.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// Each test builds m_Doc, exports it to a file and checks what other programs make of that file.
// The parser's tags show what was written, and the player's trace lines show what the scripts see
// when it runs. Tag checks that stand before the check for a missing player are made with or
// without one.
class ExportClients : public ExportFixture {
protected:
    // Runs before each test body, so the parser is asked for in one place. The player is asked for
    // in the tests themselves, since some of them need only the parser.
    void SetUp() override { SKIP_WITHOUT_SWF_PARSER(); }
    // File names differ from test to test, so no test overwrites a movie that another one is about
    // to read or play.
    static fs::path Output(const std::string& name) { return clients::ClientOutput("export_movie", name); }
    // Returns a value, so it can't use the ASSERT macros, which need a void function. A failed
    // export or parse is recorded and the call goes on; the caller must therefore assert that the
    // result is ok before it indexes the parsed movie.
    clients::ParseResult ExportAndParse(const fs::path& out, SwfExportOptions options = {})
    {
        SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), options);
        // The recorded messages are joined into the failure text, so a failed export prints what
        // the user would have been told beside the step that failed.
        std::string messages;
        for (const auto& m : m_Messages.shown)
            messages += m.text + "\n";
        EXPECT_TRUE(result.ok) << result.problem << "\n" << messages;
        clients::ParseResult parsed = clients::ParseSwf(out);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        return parsed;
    }
};

// Ruffle plays the movie for `frames` frames or until `traces` lines came,
// and reports no error.
clients::RuffleResult PlayCleanly(const fs::path& out, int traces, int frames)
{
    // The expectations here do not end the calling test. A caller that indexes the traces must
    // first assert how many there are, while one that compares the whole list needs no such check.
    clients::RuffleOptions options;
    options.traces = traces;
    options.frames = frames;
    clients::RuffleResult played = clients::RunRuffle(out, options);
    EXPECT_TRUE(played.ran) << played.report;
    EXPECT_TRUE(played.errors.empty()) << played.report;
    return played;
}

// Counts the given list only and does not go down into sprites, so the main timeline and each clip
// can be counted apart. The comparison adds 1 for a ShowFrame tag and 0 for another.
int ShowFrames(const nlohmann::json& tags)
{
    int n = 0;
    for (const auto& tag : tags)
        n += tag["type"] == "ShowFrame";
    return n;
}

// Every sprite's frame count is its ShowFrame tags, and each id is defined
// once, before any sprite that comes after it.
void ExpectConsistentSprites(const nlohmann::json& tags, std::set<int>& defined)
{
    // Looks at the sprites of this list alone; a definition nested in another sprite's tags would
    // not be seen. The caller passes an empty set and afterwards finds in it the ids of the
    // sprites met.
    for (const auto& tag : tags) {
        if (tag["type"] != "DefineSprite")
            continue;
        const int id = tag["id"];
        // The insertion reports false when the id is already in the set, which is how a second
        // definition shows up.
        EXPECT_TRUE(defined.insert(id).second) << "id " << id << " defined twice";
        EXPECT_EQ(tag["frameCount"], ShowFrames(tag["tags"])) << "sprite " << id;
    }
}

// The main timeline has a key frame with two in-betweens and a last key frame, 1 + 2 + 1 = 4
// frames. Clip B belongs to A's timeline, not to the main one, so the ids also show where nested
// definitions go.
TEST_F(ExportClients, FrameCountsAndIdsOfNestedClips)
{
    m_Doc.GetKeyFrame(0)->SetTweensRaw(2);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CShapeSprite* a = AddClip(Main(), "A", {1, 0});
    AddClip(*a->GetMovie(), "B", {0, 0, 0});
    AddClip(Main(), "C", {4});
    clients::ParseResult parsed = ExportAndParse(Output("nested.swf"));
    ASSERT_TRUE(parsed.ok);
    const auto& tags = parsed.movie["tags"];
    // Header and tags could agree and both be wrong, so the number itself is checked as well.
    EXPECT_EQ(parsed.movie["header"]["frameCount"], ShowFrames(tags));
    EXPECT_EQ(parsed.movie["header"]["frameCount"], 4);
    std::set<int> defined;
    ExpectConsistentSprites(tags, defined);
    // All three ids come from the main list, so B's definition stands beside A's and not inside
    // it.
    EXPECT_EQ(defined, (std::set<int>{1, 2, 3}));
}

TEST_F(ExportClients, TheExampleDocumentExports)
{
    ASSERT_EQ(m_Doc.OnOpenDocument(PELLWICK_EXAMPLES "/hello.zev"), 1) << m_Messages.LastText();
    // This run covers the compressed form of the file. The parser has to unpack it before it can
    // see a tag, so a wrong length or a damaged stream would fail at the parse.
    m_Doc.m_CompressSwf = 1;
    clients::ParseResult parsed = ExportAndParse(Output("hello.swf"));
    ASSERT_TRUE(parsed.ok);
    // No frame number is written down here: the example may gain frames as long as the header
    // still agrees with the tags.
    EXPECT_EQ(parsed.movie["header"]["frameCount"], ShowFrames(parsed.movie["tags"]));
    std::set<int> defined;
    ExpectConsistentSprites(parsed.movie["tags"], defined);
}

TEST_F(ExportClients, TheTracePreludeDefinesAGlobalFunctionAndPlays)
{
    const fs::path out = Output("prelude.swf");
    SwfExportOptions options;
    options.tracePrelude = true;
    clients::ParseResult parsed = ExportAndParse(out, options);
    ASSERT_TRUE(parsed.ok);
    // Points into the parsed movie, which outlives it. The loop keeps the first DoAction and
    // passes over later ones, because the prelude has to come before the scripts that use it.
    const nlohmann::json* prelude = nullptr;
    for (const auto& tag : parsed.movie["tags"])
        if (tag["type"] == "DoAction" && !prelude)
            prelude = &tag;
    ASSERT_NE(prelude, nullptr);
    // The first GetVariable leaves an object on the stack, the next Push a member name and
    // DefineFunction the function. SetMember takes all three, so the function ends up as a member
    // of that object. The Push, GetVariable and Trace in between are the function's body and do
    // not run at this point.
    std::vector<std::string> actions;
    for (const auto& action : (*prelude)["decoded"])
        actions.push_back(action["action"]);
    // The function's body follows its DefineFunction in the list.
    EXPECT_EQ(actions, (std::vector<std::string>{"Push", "GetVariable", "Push", "DefineFunction", "Push",
                                                 "GetVariable", "Trace", "SetMember", "End"}));

    // The checks above are made without a player; what follows needs one.
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    // The run is judged by its errors alone, as this test expects no particular trace line.
    clients::RuffleResult played = clients::RunRuffle(out);
    EXPECT_TRUE(played.ran) << played.report;
    EXPECT_TRUE(played.errors.empty()) << played.report;
}

// A script action of the kind saved under `tag`.
CAction* ScriptAction(const char* tag, const std::string& script)
{
    // The new action is used at once, so the tag must be one that CreateActionForTag knows. In
    // these tests "$as$" makes a frame's script and "$sas$" the event script of a clip. The caller
    // hands the result straight to AddAction.
    CAction* action = CreateActionForTag(tag);
    action->SetText(script);
    return action;
}

TEST_F(ExportClients, APreloaderMovieShowsItsBarToItsScript)
{
    AddPreloaderWithBar();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    // The script reads the bar by its instance name after the preloader. With stop() the movie
    // stays on this frame, so the two lines come once and the whole list can be compared.
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "trace(barmc._width);\r\ntrace(barmc._x);\r\nstop();"));
    Polygon(Main(), Definition(Main(), "logo"), 0, 100, 100);

    const fs::path out = Output("preloader.swf");
    // The preloader movie has its own way out, so the parser is called by hand instead of through
    // ExportAndParse.
    ASSERT_TRUE(WritePreloaderMovie(out));
    // The expected place is worked out from the document's own width, so the test holds for
    // another stage size: a stage 550 pixels wide would give 275 - 30 = 245.
    const int width = static_cast<int>(m_Doc.m_MovieWidth);

    clients::ParseResult parsed = clients::ParseSwf(out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::set<int> defined;
    ExpectConsistentSprites(parsed.movie["tags"], defined);
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 2, 3);
    // The whole bar, its left edge 30 pixels left of the stage's middle.
    EXPECT_EQ(played.traces, (std::vector<std::string>{"81", std::to_string(width / 2 - 30)})) << played.report;
}

TEST_F(ExportClients, AStillClipsRunningFiltersAreReplacedEachFrame)
{
    // One key frame, two in-betweens and the last key frame make four frames, and with them four
    // placements of the clip.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(2);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CShapeSprite* clip = AddClip(Main(), "Glow", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0);
    // The effect changes with time while the clip keeps its place and its single frame. Whatever
    // is written after the first frame is therefore due to the filter alone.
    clip->AddFilterEffectV8(new GrowingBlur);
    clip->m_bBcFlag = 1;
    // The clip is put at the same point in both key frames. With any movement the updates would
    // need a matrix, and the checks below expect none.
    for (int k = 0; k < 2; ++k) {
        auto* placed = new CSpriteByFrame;
        placed->SetShape(clip);
        placed->m_X = 300;
        placed->m_Y = 200;
        m_Doc.GetKeyFrame(k)->AddShape(placed);
    }
    const fs::path out = Output("filters.swf");
    clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    // One placement a frame: the clip entering, then its depth with the
    // blur alone, wider each time.
    std::vector<double> blurs;
    int updates = 0;
    for (const auto& tag : parsed.movie["tags"]) {
        if (tag["type"] != "PlaceObject")
            continue;
        // The filter's fields are read next, so the tag must hold exactly one filter; a placement
        // without it ends the test here.
        ASSERT_TRUE(tag.contains("filters") && tag["filters"].size() == 1) << tag;
        // The parser gives the blur as a whole number of 1/65536 parts: 262144 stands for a blur
        // of 4 pixels.
        blurs.push_back(tag["filters"][0]["blurX"]["epsilons"].get<double>() / 65536.0);
        EXPECT_EQ(tag.value("bitmapCache", false), true) << tag;
        if (tag["isUpdate"] == true) {
            ++updates;
            // A field left out and a field set to null mean the same here, so both are accepted.
            // An update that named the character again would place the clip anew instead of
            // changing the one on stage.
            EXPECT_TRUE(!tag.contains("characterId") || tag["characterId"].is_null()) << tag;
            EXPECT_TRUE(!tag.contains("matrix") || tag["matrix"].is_null()) << tag;
        }
    }
    // The loop below indexes four values, so their number is asserted first. They run 4, 9.33,
    // 14.67 and 20; the tolerance of 1e-4 leaves room for rounding to 1/65536, which is about
    // 1.5e-5.
    ASSERT_EQ(blurs.size(), 4u);
    EXPECT_EQ(updates, 3);
    // The blur's time is the placements so far over the three steps.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(blurs[static_cast<size_t>(i)], 4.0 + 16.0 * i / 3, 1e-4) << i;
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    PlayCleanly(out, 0, 4);
}

// The player counts a timeline's frames as the writer does: each key frame
// with its in-betweens, the last key frame one frame, so a clip of one key
// frame with in-betweens is one frame long.
TEST_F(ExportClients, RuffleCountsTheFramesOfEachTimeline)
{
    // The main timeline is 1 + 5 + 1 = 7 frames long: the five in-betweens set on its last key
    // frame add nothing, as there is no later key frame to move towards.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(5);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(5);
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "trace(\"main \" + _totalframes);"));
    // "One" has only a last key frame, so its four in-betweens are dropped. "Two" is 1 + 4 + 1 = 6
    // frames long, with the last 2 dropped, and "Still" has three key frames of one frame each.
    const struct {
        const char* name;
        std::initializer_list<int> tweens;
        int frames;
    } clips[] = {{"One", {4}, 1}, {"Two", {4, 2}, 6}, {"Still", {0, 0, 0}, 3}};
    for (const auto& c : clips) {
        CShapeSprite* clip = AddClip(Main(), c.name, c.tweens);
        // Each clip reports for itself when it loads, so its count comes from the player and not
        // from the file's header.
        clip->AddAction(ScriptAction("$sas$", "onClipEvent (load) {\r\n  trace(_name + \" \" + _totalframes);\r\n}"));
        Place<CSpriteByFrame>(clip, 0, 100, 100);
    }
    const fs::path out = Output("frame-counts.swf");
    clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.movie["header"]["frameCount"], 7);
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 4, 3);
    // The first pass; the movie loops.
    ASSERT_GE(played.traces.size(), 4u) << played.report;
    // Four lines make one pass: the main timeline and three clips. Later lines repeat them as the
    // movie loops. The order between the clips and the frame script is not at issue, so the lines
    // are sorted; capitals sort before small letters, which puts "main 7" last.
    std::vector<std::string> traces(played.traces.begin(), played.traces.begin() + 4);
    std::sort(traces.begin(), traces.end());
    EXPECT_EQ(traces, (std::vector<std::string>{"One 1", "Still 3", "Two 6", "main 7"})) << played.report;
}

TEST_F(ExportClients, ScriptsOfFramesAndClipsRunInTheirOrder)
{
    // Frame 1 runs a script, frame 2 a script and a stop action; the clip
    // in frame 1 runs its load event.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    // The variable is set in frame 1 and read in frame 2, so the line "frame 2" also shows that
    // both scripts run on the same timeline.
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "var n = 1;\r\ntrace(\"frame \" + n);"));
    m_Doc.GetKeyFrame(1)->AddAction(ScriptAction("$as$", "trace(\"frame \" + (n + 1));"));
    // Without the stop the movie would loop and trace again, and the exact count of three lines
    // below would not hold.
    m_Doc.GetKeyFrame(1)->AddAction(new CStopMovie);
    CShapeSprite* clip = AddClip(Main(), "Ball", {0});
    // The clip is given something to show: a visible definition in its own timeline, and a drawing
    // of that definition on its first key frame.
    auto* disc = new NSidedShape("disc", 1);
    disc->m_Visible = 1;
    clip->GetMovie()->AddShapeParent(disc);
    auto* shape = new NSidedByFrame(disc, 0x3366CC, 0, 0, 1);
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {40.0f, 0.0f}, {40.0f, 40.0f}})
        shape->AddLineVertex(x, y, 0);
    clip->GetMovie()->GetKeyFrame(0)->AddShape(shape);
    clip->AddAction(ScriptAction("$sas$", "onClipEvent (load) {\r\n  trace(\"loaded \" + _name);\r\n}"));
    auto* placed = new CSpriteByFrame;
    placed->SetShape(clip);
    placed->m_X = 300;
    placed->m_Y = 200;
    m_Doc.GetKeyFrame(0)->AddShape(placed);

    const fs::path out = Output("scripts.swf");
    clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    // The clip's placement carries its event.
    bool clipEvent = false;
    for (const auto& tag : parsed.movie["tags"])
        if (tag["type"] == "PlaceObject" && tag.contains("clipActions") && !tag["clipActions"].is_null())
            clipEvent = !tag["clipActions"].empty();
    EXPECT_TRUE(clipEvent);

    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 3, 4);
    // The number must be exact, since the lines are then taken from the end: the last one belongs
    // to frame 2 and the others to frame 1.
    ASSERT_EQ(played.traces.size(), 3u) << played.report;
    // The frames' own order holds; the clip's event comes in frame 1.
    EXPECT_EQ(played.traces[played.traces.size() - 1], "frame 2");
    // Whether the clip's load event or the frame's script comes first within frame 1 is left open,
    // so these two are compared sorted.
    std::vector<std::string> first(played.traces.begin(), played.traces.end() - 1);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"frame 1", "loaded Ball"}));
}


// A button in a clip answers to its name in the clip's script, also when
// the main movie has an object of that name: names belong to their timeline.
TEST_F(ExportClients, AButtonInAClipAnswersToItsNameThere)
{
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    // Defines a visible square and draws it on the first key frame of whichever timeline is
    // passed. That key frame must exist already.
    auto square = [](CZevMovie& movie, const char* name, float x, float y) {
        auto* definition = new NSidedShape(name, 1);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        auto* drawn = new NSidedByFrame(definition, 0x3366CC, 0, 0, 1);
        for (auto [dx, dy] : {std::pair{0.0f, 0.0f}, {40.0f, 0.0f}, {40.0f, 40.0f}, {0.0f, 40.0f}})
            drawn->AddLineVertex(x + dx, y + dy, 0);
        movie.GetKeyFrame(0)->AddShape(drawn);
    };
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    CShapeSprite* box = AddClip(Main(), "box", {0});
    CZevMovie& inside = *box->GetMovie();
    auto* button = new CShapeButton("go");
    button->InitMovie(m_Doc);
    // The button's timeline needs a key frame before anything can be drawn on it; the square for
    // its face is drawn on key frame 0.
    button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    inside.AddShapeParent(button);
    square(*button->GetMovie(), "face", 0, 0);
    auto* record = new CButtonByFrame;
    record->SetShape(button);
    record->m_X = 20;
    record->m_Y = 20;
    inside.GetKeyFrame(0)->AddShape(record);
    // In a script of this kind a button's type is "object" while a clip's is "movieclip". The type
    // and the name together show that "go" reached the button and no other thing.
    inside.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "trace(typeof go + \" \" + go._name);\r\nstop();"));
    Place<CSpriteByFrame>(box, 0, 200, 150);
    // The main timeline gets a shape of the same name on purpose. If names were shared between
    // timelines, the button could lose its own name to this one.
    square(Main(), "go", 400, 100);
    const fs::path out = Output("button-name.swf");
    ASSERT_TRUE(ExportAndParse(out).ok);
    const clients::RuffleResult played = PlayCleanly(out, 1, 3);
    EXPECT_EQ(played.traces, (std::vector<std::string>{"object go"})) << played.report;
}

// A button's up state shows until the pointer comes over it, then its over
// state; a button of one key frame shows that frame in every state.
TEST_F(ExportClients, AButtonShowsItsOverStateUnderThePointer)
{
    // The movie is held on its only key frame, so a picture taken later shows the buttons and not
    // a fresh pass of the movie.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "stop();"));
    // Makes a button with one key frame for each colour and a face in that colour on each. The key
    // frames are all added first, because each face is drawn on the key frame with its own number.
    auto button = [&](const char* name, std::initializer_list<uint32_t> states, float x) {
        auto* b = new CShapeButton(name);
        b->InitMovie(m_Doc);
        for (std::size_t k = 0; k < states.size(); ++k)
            b->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        Main().AddShapeParent(b);
        int k = 0;
        for (uint32_t colour : states) {
            Polygon(*b->GetMovie(), Definition(*b->GetMovie(), "face"), k, 0, 0, 4, 30, colour);
            ++k;
        }
        Place<CButtonByFrame>(b, 0, x, 100);
    };
    // Colours as 0x00BBGGRR: blue up, red over, green down.
    button("three", {0xCC0000, 0x0000CC, 0x00CC00}, 100);
    // With a single colour the over state has no picture of its own, so the pointer must not
    // change what is seen.
    button("one", {0xCC0000}, 300);
    const fs::path out = Output("button-states.swf");
    const clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    // Each face is drawn about its button's place.
    std::map<std::string, std::pair<int, int>> at;
    // The places are read from the file, in twentieths of a pixel, and not taken from the numbers
    // given above. The pointer and the pixel checks then use the point where the button really was
    // written.
    for (const auto& tag : parsed.movie["tags"])
        if (tag.contains("name") && tag.contains("matrix"))
            at[tag["name"]] = {tag["matrix"]["translateX"].get<int>() / 20, tag["matrix"]["translateY"].get<int>() / 20};
    // Looking up a missing name in the map would quietly add it at 0, 0, so both buttons must be
    // there before the map is used.
    ASSERT_EQ(at.size(), 2u);
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    // The same movie is played three times: without a pointer, with it on "three" and with it on
    // "one". Each run writes its own picture, so no state of one run reaches the next.
    std::vector<clients::BatchMovie> movies(3, clients::BatchMovie{out, {}});
    for (std::size_t i = 0; i < movies.size(); ++i) {
        movies[i].options.frames = 2;
        movies[i].options.screenshot = Output("button-states-" + std::to_string(i) + ".png");
        // The click is over when the picture is taken and the pointer is still on the button, so
        // the over colour is expected and the down colour is not.
        if (i > 0)
            movies[i].options.clicks = {at[i == 1 ? "three" : "one"]};
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), 3u);
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    for (std::size_t i = 0; i < played.size(); ++i) {
        ASSERT_TRUE(played[i].ok) << played[i].report;
        render::Image shot;
        ASSERT_EQ(render::ReadImageFile(movies[i].options.screenshot.string(), shot), render::kImageOk);
        // The mask drops the top byte, so only red, green and blue are compared. A colour given as
        // 0xCC0000 is blue and comes back from the picture as 0x0000CC.
        seen.emplace_back(shot.At(at["three"].first, at["three"].second) & 0xFFFFFF,
                          shot.At(at["one"].first, at["one"].second) & 0xFFFFFF);
    }
    // Pixels read as 0xRRGGBB: at rest, over the first, over the second.
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{
                        {0x0000CC, 0x0000CC}, {0xCC0000, 0x0000CC}, {0x0000CC, 0x0000CC}}));
}

TEST_F(ExportClients, SoundsAreDefinedBeforeTheyStartAndTheStreamPlays)
{
    const fs::path folder = Output("sounds");
    fs::create_directories(folder);
    // The sound files are made here, one WAV and one MP3, so the test needs no recording from
    // outside.
    sound_files::Write(folder / "beep.wav", sound_files::Wav(1, 22050, 16, sound_files::Bytes(2000, 0x20)));
    sound_files::Write(folder / "music.mp3", sound_files::Mp3Frames(40));
    auto* beep = new CWavSound((folder / "beep.wav").string());
    auto* music = new CMP3Sound((folder / "music.mp3").string());
    Main().AddSound(beep);
    Main().AddSound(music);
    m_Doc.m_FrameRate = 12;
    // The first key frame lasts three frames, so the stream begins in frame 4. This is also the
    // last frame, which is why a single stream block is expected.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(2);
    m_Doc.GetKeyFrame(0)->AddSound(beep);
    CVKeyFrame* second = m_Doc.AppendNewKeyFrame();
    second->AddSound(music);
    second->SetSoundStream(1);
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "trace(\"start\");"));
    second->AddAction(ScriptAction("$as$", "trace(\"end\");"));

    const fs::path out = Output("sounds.swf");
    clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    std::set<int> defined;
    std::vector<std::string> sounds;
    for (const auto& tag : parsed.movie["tags"]) {
        const std::string type = tag["type"];
        // The ids are gathered in the order of the tags. A StartSound that came before its
        // definition would not find its id here, so this checks the order as well as the
        // reference.
        if (type == "DefineSound")
            defined.insert(tag["id"].get<int>());
        if (type == "StartSound") {
            EXPECT_TRUE(defined.count(tag["soundId"].get<int>())) << tag.dump();
        }
        // Takes in every tag with "Sound" in its type, so an extra definition for the streamed MP3
        // would also make the list differ.
        if (type.find("Sound") != std::string::npos)
            sounds.push_back(type);
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"DefineSound", "StartSound", "SoundStreamHead", "SoundStreamBlock"}));

    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 2, 5);
    // The movie has no stop and may trace again on a second pass, so at least two lines are asked
    // for and only the first two are compared.
    ASSERT_GE(played.traces.size(), 2u) << played.report;
    EXPECT_EQ(played.traces[0], "start");
    EXPECT_EQ(played.traces[1], "end");
}

// Two timelines with fonts of one face and with sounds of one file: one
// font holding the letters of both texts, one sound, each defined once,
// and the movie plays.
TEST_F(ExportClients, FontsAndSoundsSharedByTimelinesAreDefinedOnce)
{
    // Has to be set before the glyphs are looked up below. The outlines then come from the fonts
    // kept with the tests, and the result does not depend on those installed on the machine. The
    // last argument replaces a value already set.
    ASSERT_EQ(setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1), 0);
    const fs::path folder = Output("shared-media");
    fs::create_directories(folder);
    sound_files::Write(folder / "beep.wav", sound_files::Wav(1, 22050, 16, sound_files::Bytes(2000, 0x20)));
    CShapeSprite* clip = AddClip(Main(), "Inner", {0});
    Place<CSpriteByFrame>(clip, 0, 300, 300);
    struct Line {
        CZevMovie* movie;
        const char* text;
        float y;
    };
    // The main timeline shows "AB" and the clip's shows "BC". They share the B, so the joined font
    // needs letters from both texts but must not hold one letter twice.
    for (const Line& line : {Line{&Main(), "AB", 150}, Line{clip->GetMovie(), "BC", 0}}) {
        // Each timeline gets a font object of its own with the same face. The export can only join
        // them by what they describe, not by finding the same object twice.
        auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
        line.movie->AddShapeFont(font);
        platform::LOGFONT described = DescribeForOutlines(*font);
        // Each font is given outlines for its own text only, so neither of the two holds all three
        // letters before the export.
        ASSERT_EQ(BuildGlyphs(described, *font, line.text, 0), 1);
        auto* text = new CShapeText(line.text, line.text, font, 40, 0);
        text->m_Visible = 1;
        line.movie->AddShapeParent(text);
        auto* record = new CTextByFrame;
        record->SetShape(text);
        record->m_X = 300;
        record->m_Y = line.y;
        line.movie->m_KeyFrames.GetAt(0)->AddShape(record);
        // Again two objects, here for one file on disk: the sound must be recognised by its file.
        auto* sound = new CWavSound((folder / "beep.wav").string());
        line.movie->AddSound(sound);
        line.movie->m_KeyFrames.GetAt(0)->AddSound(sound);
    }

    const fs::path out = folder / "shared.swf";
    clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    std::vector<nlohmann::json> fonts, texts;
    std::set<int> sounds, started;
    // Goes down into sprites, so a second font or sound defined inside the clip would be found
    // too. It is a std::function because the lambda calls itself through this name.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& tags) {
        for (const auto& tag : tags) {
            const std::string type = tag["type"];
            if (type == "DefineGlyphFont")
                fonts.push_back(tag);
            if (type == "DefineText")
                texts.push_back(tag);
            if (type == "DefineSound")
                sounds.insert(tag["id"].get<int>());
            if (type == "StartSound")
                started.insert(tag["soundId"].get<int>());
            if (type == "DefineSprite")
                walk(tag["tags"]);
        }
    };
    walk(parsed.movie["tags"]);
    ASSERT_EQ(fonts.size(), 1u);
    // Three glyphs are A, B and C. Four would mean that B was written twice, two that the letters
    // of one text were lost.
    EXPECT_EQ(fonts[0]["glyphs"].size(), 3u) << fonts[0].dump().substr(0, 400);
    ASSERT_EQ(texts.size(), 2u);
    for (const auto& text : texts) {
        for (const auto& record : text["records"]) {
            // A text record may leave out its font and go on with the one before it, so only
            // records that name a font are compared.
            if (record.contains("fontId") && !record["fontId"].is_null()) {
                EXPECT_EQ(record["fontId"], fonts[0]["id"]);
            }
        }
    }
    EXPECT_EQ(sounds.size(), 1u);
    // Both timelines start a sound, and the ids they use must be the defined one and no other.
    EXPECT_EQ(started, sounds);

    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    PlayCleanly(out, 0, 3);
}

TEST_F(ExportClients, InitClipsRunInTheirOrderBeforeTheFirstFrame)
{
    // The clips are made in the order A, B, while their scripts ask for the order B, A. The order
    // in the file can therefore only come from the numbers in the scripts.
    CShapeSprite* a = AddClip(Main(), "A", {0});
    CShapeSprite* b = AddClip(Main(), "B", {0});
    // The line after #endinitclip belongs to the clip's frame. The clip is never placed on the
    // stage, so "frame a" must not appear among the traces, though the init block runs.
    a->GetMovie()->GetKeyFrame(0)->AddAction(
        ScriptAction("$as$", "#initclip 2\r\ntrace(\"init a\");\r\n#endinitclip\r\ntrace(\"frame a\");"));
    // The function is defined and called within the same init block, so the block must be kept
    // together as one script.
    b->GetMovie()->GetKeyFrame(0)->AddAction(
        ScriptAction("$as$", "#initclip 1\r\nfunction hello() { return \"init b\"; }\r\ntrace(hello());\r\n#endinitclip"));
    // Orders run up to ten times the number of clips listed: of three, 30 is
    // past them and its init actions are left out.
    CShapeSprite* c = AddClip(Main(), "C", {0});
    c->GetMovie()->GetKeyFrame(0)->AddAction(
        ScriptAction("$as$", "#initclip 30\r\ntrace(\"init c\");\r\n#endinitclip"));
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "trace(\"main\");"));
    const fs::path out = Output("initclips.swf");
    clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    std::vector<int> order;
    for (const auto& tag : parsed.movie["tags"])
        if (tag["type"] == "DoInitAction")
            order.push_back(tag["spriteId"].get<int>());
    // The ids are asked of the clips after the export, which gives them out. The list holds two
    // entries, so it also shows that C wrote no init action.
    EXPECT_EQ(order, (std::vector<int>{b->GetCharacterId(), a->GetCharacterId()}));

    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 3, 2);
    // The exact list says three things at once: B's block runs before A's, both run before the
    // main frame's script, and C's is gone.
    EXPECT_EQ(played.traces, (std::vector<std::string>{"init b", "init a", "main"})) << played.report;
}


// A push button placed without a library clip: the frame's style script
// has set the style object's fields before the frame's own script reads them.
TEST_F(ExportClients, APlainComponentsStyleIsSetBeforeTheFrameScript)
{
    auto* button = new CShapePushButton("Go");
    // Values are stored as text and reach the script in their own types: "1" must be read there as
    // true.
    button->SetComponentValue("$grk$", "1");
    // The stored colour has red in its lowest byte, so 255 is pure red. A script writes the same
    // colour as 0xFF0000, and this is the number the trace must show.
    button->SetComponentValue("$fak$", "255");
    button->SetComponentValue("$fan$", "Arial");
    button->m_Visible = 1;
    Main().AddShapeParent(button);
    Place<CPushButtonByFrame>(button, 0, 40.0f, 40.0f);
    // The script runs in the same frame as the component's style. If it ran first, the fields
    // would still be undefined and the traces would show it.
    m_Doc.GetKeyFrame(0)->AddAction(
        ScriptAction("$as$", "trace(myStyle.gradient);\r\ntrace(myStyle.face);\r\ntrace(myStyle.textFont);"));
    const fs::path out = Output("componentstyle.swf");
    ASSERT_TRUE(ExportAndParse(out).ok);
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 3, 2);
    EXPECT_EQ(played.traces, (std::vector<std::string>{"true", std::to_string(0xFF0000), "Arial"})) << played.report;
}

TEST_F(ExportClients, ATextFieldsScrollBarIsPlacedUnderItsNameWithTheKnobOnTop)
{
    CTextField* field = AddScrollingField();
    std::string lines;
    // Forty lines are far more than the field can show, so there is something to scroll and the
    // last position lies beyond 1. The script's test for the last line depends on this.
    for (int i = 1; i <= 40; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    field->SetText(lines);
    field->m_MultiLine = 1;
    field->m_FontAlias = "_sans";
    field->m_FontSize = 12;
    // Said once, when the field has scrolled to its last line.
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction(
        "$as$", "trace(typeof(notessbar));\r\ntrace(notessbar.slider._y);\r\n"
                "this.onEnterFrame = function() {\r\n  if (notes.scroll > 1 && notes.scroll == notes.maxscroll) {\r\n"
                "    trace(\"last line\");\r\n    delete this.onEnterFrame;\r\n  }\r\n};\r\nstop();"));
    const fs::path out = Output("scrollbar.swf");
    clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    std::set<int> defined;
    ExpectConsistentSprites(parsed.movie["tags"], defined);
    // The bar needs two sprites: one for the knob, which the script reaches as "slider", and one
    // for the whole bar.
    EXPECT_EQ(defined.size(), 2u);

    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    // The knob starts at the top of its travel, 6 - 100 + 1 pixels from the
    // bar's middle (100 pixels down the field); dragged to the bottom of
    // the track, the field shows its last lines.
    int x = 0, y = 0;
    // Finds the bar by its instance name and turns its place from twentieths of a pixel into
    // pixels, the unit the pointer is given in.
    for (const auto& tag : parsed.movie["tags"])
        if (tag.value("name", "") == "notessbar") {
            x = tag["matrix"]["translateX"].get<int>() / 20;
            y = tag["matrix"]["translateY"].get<int>() / 20;
        }
    // Still 0 if no tag had the name, in which case the drag would miss the bar altogether.
    ASSERT_GT(x, 0);
    clients::BatchMovie movie{out, {}};
    movie.options.frames = 2;
    movie.options.traces = 2;
    // The drag takes hold of the knob at 93 pixels above the bar's middle and lets go 120 below
    // it, past the end of the track. The knob must stop at the end of its travel, with the field
    // at its last line.
    movie.options.drags = {{x, y - 93, x, y + 120}};
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({movie});
    ASSERT_EQ(played.size(), 1u);
    ASSERT_TRUE(played[0].ran) << played[0].report;
    EXPECT_TRUE(played[0].errors.empty()) << played[0].report;
    // The third line can only come from the drag, since the script waits for a scroll position
    // above 1.
    EXPECT_EQ(played[0].traces, (std::vector<std::string>{"movieclip", "-93", "last line"})) << played[0].report;
}

}  // namespace

// A clip event's goto names a label of the clip's own timeline, which the
// main timeline lacks; a frame script's copy of a clip takes the depth it
// was given among the script depths.
TEST_F(ExportClients, AClipsOwnLabelAndACopysDepthAreTheScriptsOwn)
{
    // The main timeline is six frames long and has no label "end", so a goto looked up there would
    // not find it.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    // The copy is asked for its depth by the script that made it. It must get back the 60 it
    // passed, whatever depth the player uses for the copy inside.
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction(
        "$as$", "_root.createEmptyMovieClip(\"a\", 50);\r\nduplicateMovieClip(\"a\", \"b\", 60);\r\n"
                "trace(\"copy \" + typeof(b) + \" \" + b.getDepth());\r\nstop();"));
    CShapeSprite* clip = AddClip(Main(), "Pages", {0, 0, 0});
    CZevMovie& pages = *clip->GetMovie();
    // Keeps the clip from walking on by itself. Without it the clip would reach "end" in its
    // second frame anyway, and the trace would not prove that the goto worked.
    pages.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "stop();"));
    pages.GetKeyFrame(1)->SetName("end");
    pages.GetKeyFrame(1)->AddAction(ScriptAction("$as$", "trace(\"end \" + _currentframe);"));
    // Speaks only if the clip runs on past the label, which would mean that gotoAndStop had moved
    // it but not stopped it.
    pages.GetKeyFrame(2)->AddAction(ScriptAction("$as$", "trace(\"past \" + _currentframe);"));
    clip->AddAction(ScriptAction("$sas$", "onClipEvent (load) {\r\n  gotoAndStop(\"end\");\r\n}"));
    Place<CSpriteByFrame>(clip, 0, 100, 100);
    const fs::path out = Output("label-and-copy.swf");
    ASSERT_TRUE(ExportAndParse(out).ok);
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 2, 4);
    std::vector<std::string> traces = played.traces;
    // The clip's line and the main script's may come in either order, so they are sorted. "end 2"
    // is counted on the clip's own timeline, where three key frames without in-betweens are three
    // frames.
    std::sort(traces.begin(), traces.end());
    EXPECT_EQ(traces, (std::vector<std::string>{"copy movieclip 60", "end 2"})) << played.report;
}

// A frame script's startDrag with the lock on: the clip, named by a string
// or by itself, takes the pointer's place as the pointer moves.
TEST_F(ExportClients, AClipDraggedWithItsCentreLockedFollowsThePointer)
{
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    std::vector<clients::BatchMovie> movies;
    for (const char* drag : {"startDrag(\"nc\", true);", "startDrag(nc, true);"}) {
        // Both passes share one document, so the script of the pass before has to go; otherwise
        // the second movie would run both drags.
        m_Doc.GetKeyFrame(0)->RemoveActionAt(0);
        // The clip starts at 5, 5, away from the pointer's path, so its final place can only come
        // from the drag. The handler removes itself after the first release, which leaves one
        // trace line.
        m_Doc.GetKeyFrame(0)->AddAction(ScriptAction(
            "$as$", std::string("_root.createEmptyMovieClip(\"nc\", 100);\r\nnc._x = 5;\r\nnc._y = 5;\r\n") + drag +
                        "\r\nthis.onMouseUp = function() {\r\n  trace(nc._x + \",\" + nc._y);\r\n  stopDrag();\r\n"
                        "  delete this.onMouseUp;\r\n};\r\nstop();"));
        // Only the form that names the clip by a string contains a quotation mark, so the mark
        // tells the two file names apart.
        const fs::path out = Output(std::string(drag).find('"') != std::string::npos ? "drag-named.swf" : "drag-clip.swf");
        ASSERT_TRUE(ExportAndParse(out).ok);
        clients::BatchMovie movie{out, {}};
        movie.options.frames = 2;
        // The pointer goes from 100, 100 to 150, 130. With the centre locked the clip must be
        // exactly where the pointer is let go; without the lock it would keep its distance from
        // the pointer.
        movie.options.drags = {{100, 100, 150, 130}};
        movies.push_back(movie);
    }
    // Both movies are written before the batch starts, each to its own file, so the second export
    // does not disturb the first run.
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), 2u);
    for (const clients::RuffleResult& result : played) {
        EXPECT_TRUE(result.ran && result.errors.empty()) << result.report;
        EXPECT_EQ(result.traces, std::vector<std::string>{"150,130"}) << result.report;
    }
}

TEST_F(ExportClients, AScrollBarsBordersShrinkItsKnobAndTrack)
{
    // Each case gets a field of its own in one movie. The name given to the field is what leads
    // the check from a bar in the file back to the sizes expected for it.
    for (const auto& c : kScrollBarBorderCases)
        SetScrollBarBorders(*AddScrollingField(), c);
    const clients::ParseResult parsed = ExportAndParse(Output("scrollbar-borders.swf"));
    ASSERT_TRUE(parsed.ok);
    ExpectScrollBarBorders(parsed.movie["tags"]);
}

// The example opens with a frame group before its labelled key frames: the
// group takes no frame, so "Middle" is frame 10 (frame 1 and its 8
// in-betweens before it), where both the label and a goto land.
TEST_F(ExportClients, LabelsAfterAFrameGroupAreWhereGotoLands)
{
    ASSERT_EQ(m_Doc.OnOpenDocument(PELLWICK_EXAMPLES "/hello.zev"), 1) << m_Messages.LastText();
    // The other test of this example exports it compressed; this one reads the plain form.
    m_Doc.m_CompressSwf = 0;
    // The rest of the test takes key frames by index, and the index counts the group while the
    // frame number does not. If the example no longer began with a group, indices 1 and 2 would
    // mean other key frames.
    ASSERT_TRUE(Main().GetKeyFrame(0)->IsGroup());
    CVKeyFrame* title = Main().GetKeyFrame(1);
    CVKeyFrame* middle = Main().GetKeyFrame(2);
    ASSERT_EQ(middle->m_Name, "Middle");
    // The script goes to the label by name and prints the frame numbers the player counts. They
    // can then be compared with the labels' places in the file.
    title->AddAction(ScriptAction("$as$", "trace(\"title \" + _currentframe);\r\ngotoAndStop(\"Middle\");"));
    middle->AddAction(ScriptAction("$as$", "trace(\"middle \" + _currentframe);"));
    const fs::path out = Output("group-labels.swf");
    clients::ParseResult parsed = ExportAndParse(out);
    ASSERT_TRUE(parsed.ok);
    // "Title" and its 8 in-betweens fill frames 1 to 9, and "Middle" takes 10 to 18, so "End" is
    // frame 19. A group counted as a frame would push all three one further.
    EXPECT_EQ(clients::FrameLabels(parsed), (std::map<std::string, int>{{"Title", 1}, {"Middle", 10}, {"End", 19}}));

    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 2, 4);
    // The goto also stops the movie, so each script speaks once and the list is complete.
    EXPECT_EQ(played.traces, (std::vector<std::string>{"title 1", "middle 10"})) << played.report;
}

// A clip that jumps between two key frames with no in-betweens is placed
// again at the second: its script there sees it where that frame put it.
TEST_F(ExportClients, AnObjectMovedWithoutInBetweensIsPlacedAgain)
{
    // Without in-betweens there is no frame in which the clip could move gradually: the change has
    // to be written at the second key frame itself.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CShapeSprite* clip = AddClip(Main(), "Ball", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0);
    for (int k = 0; k < 2; ++k) {
        auto* placed = new CSpriteByFrame;
        placed->SetShape(clip);
        placed->m_X = k == 0 ? 100 : 300;
        placed->m_Y = 200;
        m_Doc.GetKeyFrame(k)->AddShape(placed);
    }
    m_Doc.GetKeyFrame(0)->AddAction(ScriptAction("$as$", "trace(Ball._x);"));
    // The stop ends the first pass, so a second look at frame 1 does not add a third line.
    m_Doc.GetKeyFrame(1)->AddAction(ScriptAction("$as$", "trace(Ball._x);\r\nstop();"));
    const fs::path out = Output("jump.swf");
    ASSERT_TRUE(ExportAndParse(out).ok);
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const clients::RuffleResult played = PlayCleanly(out, 2, 3);
    ASSERT_EQ(played.traces.size(), 2u) << played.report;
    EXPECT_NE(played.traces[0], played.traces[1]) << played.report;
    // Only the difference is checked, 300 - 100 = 200. A fixed offset between a clip's place in
    // the document and the _x a script reads would cancel out.
    EXPECT_EQ(std::atof(played.traces[1].c_str()) - std::atof(played.traces[0].c_str()), 200.0) << played.report;
}
