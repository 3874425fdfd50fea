// The tags of an ActionScript 3 document's movie, the refusal of a script
// that does not compile, and that player-8 documents keep their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <vector>
#include <set>
#include <string>

#include "../abc/AbcReader.h"
#include "../support/SwfTags.h"
#include "As3DocumentFixture.h"
#include "export/swf/SwfMovieExport.h"
#include "export/swf/as3/As3DocumentClasses.h"
#include "export/swf/as3/As3ImportScripts.h"
#include "effects/Preloaders.h"
#include "effects/ShaderFilters.h"
#include "effects/ThreeDEffects.h"
#include "model/effect/ComponentSkin.h"
#include "model/font/ShapeFont.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/StoredFolder.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "publish/SwfExportDriver.h"
#include "script/as3/As3Tables.h"
#include "script/as3/ClassPaths.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace {

constexpr int kShowFrame = 1, kDoAction = 12, kPlaceObject2 = 26, kDefineButton2 = 34, kDefineSprite = 39, kDoInitAction = 59,
              kSymbolClass = 76, kDoAbc = 82, kFileAttributes = 69;

class As3Document : public As3DocumentFixture {
protected:
    SwfExportResult Export(int version)
    {
        m_Doc.m_SwfVersion = version;
        return ExportSwfMovie(m_Doc, m_Out.string(), {});
    }
    // A timeline of three key frames with scripts, a scripted clip and a
    // button.
    void BuildScriptedMovie()
    {
        Script(Frame(0, 4), "trace(\"one\");");
        Frame(1);
        Script(Frame(2, 7), "stop();");
        CShapeSprite* ball = PlacedClip("ball", 2);
        Script(ball->GetMovie()->GetKeyFrame(1), "stop();");
        PlacedButton("go");
    }
    // A SWF movie written here and placed in key frame 0, carried as bytes.
    void PlaceCarriedMovie()
    {
        As3TestDocument child;
        child.Doc().m_SwfVersion = 9;
        child.Frame(0);
        ASSERT_TRUE(ExportSwfMovie(child.Doc(), (m_Folder / "child.swf").string(), {}).ok);
        Frame(0);
        PlacedSwf("movie", m_Folder / "child.swf", true);
    }
    // The one ActionScript 3 block of the movie written, read back.
    abc_check::Abc WrittenAbc() const
    {
        std::ifstream in(m_Out, std::ios::binary);
        const std::vector<uint8_t> swf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto blocks = abc_check::AbcBlocksOfSwf(swf);
        EXPECT_EQ(blocks.size(), 1u);
        return blocks.empty() ? abc_check::Abc{} : abc_check::ReadAbc(blocks[0]);
    }
    fs::path Out() const { return m_Folder / "out.swf"; }
    fs::path m_Out = Out();
};

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Text of a SymbolClass entry list: "id name" per entry.
std::vector<std::string> SymbolEntries(const swf_read::Tag& tag)
{
    std::vector<std::string> entries;
    size_t at = 2;
    for (int n = 0; n < tag.UI16(0); ++n) {
        const int id = tag.UI16(at);
        at += 2;
        std::string name;
        while (at < tag.body.size() && tag.body[at] != 0)
            name += static_cast<char>(tag.body[at++]);
        ++at;
        entries.push_back(std::to_string(id) + " " + name);
    }
    return entries;
}

TEST_F(As3Document, ABodyCarriesNoActionsAndTheClassesAreBound)
{
    BuildScriptedMovie();
    // Its scroll bar is a clip of a class of its own, not a scripted clip.
    AddScrollingField();
    m_Doc.m_SwfVersion = 9;
    SwfExportOptions options;
    options.classSearch.m_SharedClassPaths = {BuiltInClassFolder()};
    SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), options);
    ASSERT_TRUE(result.ok) << result.problem;
    EXPECT_EQ(result.version, 9);
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(movie.version, 9);
    // 5 + 1 + 1 frames: in-betweens count, the last key frame has none.
    EXPECT_EQ(movie.frameCount, 7);
    EXPECT_EQ(swf_read::Count(movie.tags, kShowFrame), 7);
    std::vector<swf_read::Tag> all = movie.tags;
    for (const swf_read::Tag& t : movie.tags)
        if (t.code == kDefineSprite)
            for (const swf_read::Tag& inner : swf_read::SpriteTags(t))
                all.push_back(inner);
    for (int code : {kDoAction, kDoInitAction})
        EXPECT_EQ(swf_read::Count(all, code), 0) << code;
    // The file says it holds ActionScript 3.
    ASSERT_EQ(movie.tags[0].code, kFileAttributes);
    EXPECT_TRUE(movie.tags[0].body[0] & 0x08);
    ASSERT_EQ(swf_read::Count(movie.tags, kDoAbc), 1);
    // The document's classes, and the class of the button, which has none
    // of its own, bound as it is defined.
    ASSERT_EQ(swf_read::Count(movie.tags, kSymbolClass), 2);
    ASSERT_EQ(swf_read::Count(movie.tags, kDefineButton2), 1);
    size_t abc = 0, symbols = 0, firstFrame = 0, button = 0, ballSprite = 0;
    int spriteId = 0, scrollBarId = 0, buttonId = 0;
    for (size_t i = 0; i < movie.tags.size(); ++i) {
        const swf_read::Tag& t = movie.tags[i];
        if (t.code == kDoAbc)
            abc = i;
        if (t.code == kDefineButton2) {
            button = i;
            buttonId = t.UI16(0);
            // The button has no actions: its action offset is 0.
            EXPECT_EQ(t.UI16(3), 0);
        }
        if (t.code == kSymbolClass && i != button + 1) {
            symbols = i;
            // However short its list, its length is in the four-byte form.
            EXPECT_TRUE(t.longHeader);
        }
        if (t.code == kDefineSprite) {
            // The scroll bar's empty clip comes first.
            if (!scrollBarId)
                scrollBarId = t.UI16(0);
            spriteId = t.UI16(0);
            ballSprite = i;
        }
        if (t.code == kShowFrame && !firstFrame)
            firstFrame = i;
    }
    EXPECT_LT(abc, symbols);
    EXPECT_LT(symbols, firstFrame);
    // The button is defined ahead of the clips and of the body that places
    // it, its binding right behind it.
    EXPECT_LT(abc, button);
    EXPECT_LT(button, ballSprite);
    ASSERT_EQ(movie.tags[button + 1].code, kSymbolClass);
    EXPECT_EQ(SymbolEntries(movie.tags[button + 1]),
              (std::vector<std::string>{std::to_string(buttonId) + " zq.instances.__DefineButton0"}));
    EXPECT_EQ(SymbolEntries(movie.tags[symbols]),
              (std::vector<std::string>{"0 demo_zev.MainTimeline", std::to_string(spriteId) + " zq.instances.ball",
                                        std::to_string(scrollBarId) + " zq.instances.__TextFieldSB0"}));
}

// The clip tree stands in for the object only while the export runs: the
// document keeps its object, record and lists, and a second export writes
// the same bytes.
TEST_F(As3Document, AMotionScriptObjectGoesOutAsItsClipTreeAndComesBack)
{
    Frame(0, 2);
    Frame(1);
    NSidedShape* box = MotionScriptSquare("box", "Float", {0, 1}, 200, 150);
    const int index = Main().FindShapeParent(box);
    const int definitions = Main().GetShapeParentCount();
    ShapeByFrame* record = Main().GetKeyFrame(0)->GetShapeAt(0);
    ASSERT_TRUE(record && record->GetShape() == box);
    float left = 0, top = 0, right = 0, bottom = 0;
    record->GetBounds(left, top, right, bottom, CPoint(0, 0), 1.0f);

    ASSERT_TRUE(Export(10).ok);
    const std::string first = FileBytes(m_Out);
    EXPECT_EQ(Main().FindShapeParent(box), index);
    EXPECT_EQ(Main().GetShapeParentCount(), definitions);
    EXPECT_EQ(Main().GetKeyFrame(0)->GetShapeAt(0), record);
    EXPECT_EQ(Main().GetKeyFrame(1)->GetShapeAt(0)->GetShape(), box);
    float after[4] = {};
    record->GetBounds(after[0], after[1], after[2], after[3], CPoint(0, 0), 1.0f);
    EXPECT_EQ((std::vector<float>{after[0], after[1], after[2], after[3]}),
              (std::vector<float>{left, top, right, bottom}));
    EXPECT_EQ(box->GetMotionScriptEffectCount(), 1);

    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    // The outer, main and object clips; the main clip's class runs the code.
    // The object itself is written as a plain shape: the tree carries its
    // script.
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineSprite), 3);
    EXPECT_EQ(swf_read::Count(movie.tags, 2) + swf_read::Count(movie.tags, 22) + swf_read::Count(movie.tags, 32), 1);
    bool bound = false;
    for (const swf_read::Tag& t : movie.tags)
        if (t.code == kSymbolClass)
            for (const std::string& entry : SymbolEntries(t))
                bound = bound || entry.ends_with(" zq.instances.main__0");
    EXPECT_TRUE(bound);

    ASSERT_TRUE(Export(10).ok);
    EXPECT_EQ(FileBytes(m_Out), first);
}

// A motion script that starts on the last key frame is given 12 more frames
// to run on (the movie stops on them); one that was there the key frame
// before is not.
TEST_F(As3Document, AMotionScriptEnteringOnTheLastKeyFrameGetsFramesToRun)
{
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before);
        As3TestDocument t;
        t.Doc().m_SwfVersion = 10;
        t.Frame(0, 2);
        t.Frame(1);
        if (before)
            t.MotionScriptSquare("box", "Float", {0, 1}, 200, 150);
        else
            t.MotionScriptSquare("box", "Float", {1}, 200, 150);
        const fs::path out = t.m_Folder / "out.swf";
        const SwfExportResult result = ExportSwfMovie(t.Doc(), out.string(), {});
        ASSERT_TRUE(result.ok) << result.problem;
        const swf_read::Movie movie = swf_read::ReadMovie(out);
        ASSERT_TRUE(movie.ok);
        EXPECT_EQ(movie.frameCount, before ? 4 : 16);
        EXPECT_EQ(swf_read::Count(movie.tags, kShowFrame), before ? 4 : 16);
    }
}

TEST_F(As3Document, ATimelineWithoutScriptsOrNamesGetsNoClass)
{
    Frame(0);
    PlacedClip("", 1);
    ASSERT_TRUE(Export(10).ok);
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(swf_read::Count(movie.tags, kSymbolClass), 0);
    // The player refuses a block with no script to start.
    EXPECT_EQ(swf_read::Count(movie.tags, kDoAbc), 0);
}

// An object whose 3D effect plays once: its clip is bound to a class of the
// document's package, in a tag after the block that holds the class.
TEST_F(As3Document, AThreeDEffectThatPlaysOnceTakesItsClassIntoTheMovie)
{
    Frame(0);
    NSidedShape* square = Definition(Main(), "cube");
    Polygon(Main(), square, 0, 200, 150);
    auto* effect = static_cast<C3dEffect*>(effects::Create3dEffect("$cl3d$"));
    ASSERT_NE(effect, nullptr);
    effect->SetFrameCount(6);
    effect->SetLoop(0);
    square->Add3dEffect(static_cast<CEffect*>(effect));
    ASSERT_TRUE(Export(10).ok);
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(swf_read::Count(movie.tags, kDoAbc), 1);
    size_t abc = movie.tags.size(), binding = 0;
    for (size_t i = 0; i < movie.tags.size(); ++i) {
        if (movie.tags[i].code == kDoAbc)
            abc = i;
        if (movie.tags[i].code == kSymbolClass)
            for (const std::string& entry : SymbolEntries(movie.tags[i]))
                if (entry.substr(entry.find(' ') + 1) == "demo_zev.cube")
                    binding = i;
    }
    EXPECT_GT(binding, 0u);
    EXPECT_LT(abc, binding);
}

// The single-frame settings add frames and stops to a script-1/2 movie
// only: a one-frame script-3 movie keeps its one frame and no actions.
TEST_F(As3Document, AOneFrameMovieIgnoresTheSingleFrameSettings)
{
    Frame(0);
    m_Doc.m_PadSingleFrame = 1;
    m_Doc.m_StopSingleKeyFrame = 1;
    ASSERT_TRUE(Export(10).ok);
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(movie.frameCount, 1);
    EXPECT_EQ(swf_read::Count(movie.tags, kShowFrame), 1);
    EXPECT_EQ(swf_read::Count(movie.tags, kDoAction), 0);
}

TEST_F(As3Document, AFrameScriptErrorNamesFrameObjectAndLineAndWritesNothing)
{
    struct Case {
        const char* name;
        std::function<void(As3TestDocument&)> build;
        std::string expected;
    };
    const Case cases[] = {
        {"main timeline",
         [](As3TestDocument& t) {
             Script(t.Frame(0), "trace(1);");
             Script(t.Frame(1), "trace(2);\nvar x:int = ;\n");
         },
         "frame 2 of the main timeline"},
        {"clip",
         [](As3TestDocument& t) {
             CShapeSprite* ball = t.PlacedClip("ball", 2);
             Script(ball->GetMovie()->GetKeyFrame(1), "stop();\nvar = 3;\ntrace(1);\n");
         },
         "frame 2 of movie clip \"ball\""},
        {"class file",
         [](As3TestDocument& t) {
             t.ClassFile("Ball", "package {\nimport flash.display.MovieClip;\npublic class Ball extends MovieClip {\n"
                                 "  public function Ball() { var = 3; }\n}\n}\n");
             t.PlacedClip("ball", 1)->GetMovie()->m_ClassName = "Ball";
         },
         "Ball.as"},
    };
    for (const Case& c : cases) {
        As3TestDocument t;
        t.Doc().m_SwfVersion = 9;
        c.build(t);
        const fs::path out = t.m_Folder / "out.swf";
        std::ofstream(out) << "before";
        SwfExportResult result = ExportSwfMovie(t.Doc(), out.string(), {});
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.problem.find(c.expected), std::string::npos) << c.name << ": " << result.problem;
        EXPECT_NE(result.problem.find("Line "), std::string::npos) << c.name << ": " << result.problem;
        std::ifstream in(out);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "before") << c.name;
    }
}

// The document's default imports go in front of the first script action of
// each class, once, marked for it; a later export moves the mark to a new
// first script. The first script's lines keep their numbers in messages.
TEST_F(As3Document, TheDefaultImportsGoInFrontOfTheFirstScriptOnly)
{
    As3TestDocument t;
    t.Doc().m_SwfVersion = 10;
    t.ClassFileIn(".", "zq/math/Adder.as", "package zq.math {\npublic class Adder {\n"
                                          "  public static function add(a:int, b:int):int { return a + b; }\n}\n}\n");
    t.Script(t.Frame(1), "trace(Adder.add(1, 2));");
    t.Script(t.Frame(2), "trace(Adder.add(3, 4));\nstop();");
    const fs::path out = t.m_Folder / "out.swf";
    ASSERT_TRUE(ExportSwfMovie(t.Doc(), out.string(), {}).ok);
    auto marks = [&] {
        std::vector<int> marked;
        for (int k = 0; k < t.Main().GetKeyFrameCount(); ++k)
            for (int a = 0; a < t.Main().GetKeyFrame(k)->GetActionCount(); ++a)
                if (t.Main().GetKeyFrame(k)->GetActionAt(a)->m_FirstScript)
                    marked.push_back(k);
        return marked;
    };
    EXPECT_EQ(marks(), std::vector<int>{1});

    t.Script(t.Frame(0), "trace(1);\nvar x:int = ;\n");
    const SwfExportResult result = ExportSwfMovie(t.Doc(), out.string(), {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(marks(), std::vector<int>{0});
    EXPECT_NE(result.problem.find("frame 1 of the main timeline"), std::string::npos) << result.problem;
    EXPECT_NE(result.problem.find("Line 2: var x:int = ;"), std::string::npos) << result.problem;

    // An error on line 1 quotes the user's line, not the imports before it.
    As3TestDocument first;
    first.Doc().m_SwfVersion = 10;
    first.ClassFileIn(".", "zq/math/Adder.as", "package zq.math {\npublic class Adder {\n}\n}\n");
    first.Script(first.Frame(0), "var y:int = ;\n");
    const std::string lineOne = ExportSwfMovie(first.Doc(), (first.m_Folder / "out.swf").string(), {}).problem;
    EXPECT_NE(lineOne.find("Line 1: var y:int = ;"), std::string::npos) << lineOne;
}

// Files the movie carries or a class file embeds that cannot go in: the
// export names the object or class and the file, and writes nothing.
TEST_F(As3Document, EmbeddedFilesThatCannotBeCarriedStopTheExport)
{
    struct Case {
        const char* name;
        std::function<void(As3TestDocument&)> build;
        std::string expected;
    };
    const Case cases[] = {
        // Paths in their stored form, as a saved document holds them.
        {"missing SWF file", [](As3TestDocument& t) { t.PlacedSwf("movie", platform::StoredPathOf(t.m_Folder / "gone.swf"), true); },
         "SWF movie \"movie\": the file"},
        {"file that is no SWF movie",
         [](As3TestDocument& t) {
             t.ClassFileIn("", "notes.swf", "just text");
             t.PlacedSwf("movie", platform::StoredPathOf(t.m_Folder / "notes.swf"), true);
         },
         "is not a SWF movie"},
        {"member embedding a font",
         [](As3TestDocument& t) {
             t.ClassFileIn("", "face.ttf", "not really a font");
             t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\npublic class Main extends MovieClip {\n"
                                 "  [Embed(source=\"face.ttf\", fontName=\"Face\")]\n  private var Face:Class;\n}\n}\n");
             t.Doc().GetMovie()->m_ClassName = "Main";
         },
         "Unable to add font specified in Embed statement."},
    };
    for (const Case& c : cases) {
        As3TestDocument t;
        t.Doc().m_SwfVersion = 10;
        t.Frame(0);
        c.build(t);
        const fs::path out = t.m_Folder / "out.swf";
        std::ofstream(out) << "before";
        SwfExportResult result = ExportSwfMovie(t.Doc(), out.string(), {});
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.problem.find(c.expected), std::string::npos) << c.name << ": " << result.problem;
        EXPECT_EQ(result.problem.find('\\'), std::string::npos) << c.name << ", a path as the user reads it: " << result.problem;
        std::ifstream in(out);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "before") << c.name;
    }
}

// A file a class embeds that is not found, or lies outside the document's
// folder, the class paths and the program, is told; the classes compile on
// without it and the movie is written.
TEST_F(As3Document, EmbeddedFilesNotFoundAreToldAndTheExportGoesOn)
{
    As3TestDocument t;
    t.Doc().m_SwfVersion = 10;
    t.Frame(0);
    std::ofstream(t.m_Folder.parent_path() / "as3-outside.bin") << "private-bytes";
    t.ClassFile("Leak", "package {\nimport flash.utils.ByteArray;\n[Embed(source=\"../as3-outside.bin\")]\n"
                        "public class Leak extends ByteArray {}\n}\n");
    t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\npublic class Main extends MovieClip {\n"
                        "  [Embed(source=\"gone.png\")]\n  private var Pic:Class;\n"
                        "  public function Main() { trace(new Leak().length, Pic != null); }\n}\n}\n");
    t.Doc().GetMovie()->m_ClassName = "Main";
    const fs::path out = t.m_Folder / "out.swf";
    SwfExportResult result = ExportSwfMovie(t.Doc(), out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem;
    std::string notices;
    for (const std::string& n : result.notices)
        notices += n + "\n";
    EXPECT_NE(notices.find("Can't find binary file"), std::string::npos) << notices;
    EXPECT_NE(notices.find("gone.png"), std::string::npos) << notices;
    EXPECT_NE(notices.find("as3-outside.bin"), std::string::npos) << notices;
    std::ifstream in(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("private-bytes"), std::string::npos);
}

// A picture a class embeds itself that is not there is told by its path;
// the class is the user's and compiles, and the movie is written without
// the picture.
TEST_F(As3Document, AMissingPictureAClassEmbedsIsToldAndTheMovieIsWritten)
{
    As3TestDocument t;
    t.Doc().m_SwfVersion = 10;
    t.Frame(0);
    t.ClassFile("Pic", "package {\nimport flash.display.BitmapData;\n[Embed(source=\"gone.png\")]\n"
                       "public class Pic extends BitmapData {\n  public function Pic() { super(2, 2); }\n}\n}\n");
    t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\npublic class Main extends MovieClip {\n"
                        "  public function Main() { trace(Pic != null); }\n}\n}\n");
    t.Doc().GetMovie()->m_ClassName = "Main";
    const fs::path out = t.m_Folder / "out.swf";
    const SwfExportResult result = ExportSwfMovie(t.Doc(), out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem;
    EXPECT_EQ(t.Messages().LastText(), "Can't find library bitmap or media player skin image " +
                                           platform::ShownPathOf((t.m_Folder / "gone.png").string()));
    const swf_read::Movie movie = swf_read::ReadMovie(out);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(swf_read::Count(movie.tags, kDoAbc), 1);
    for (const swf_read::Tag& tag : movie.tags) {
        if (tag.code == kSymbolClass) {
            for (const std::string& entry : SymbolEntries(tag))
                EXPECT_EQ(entry.find(" Pic"), std::string::npos) << entry;
        }
    }
}

// A carried SWF movie's placeholder clip is defined once, ahead of the
// binding, and is the character its instance class is bound to.
TEST_F(As3Document, ACarriedSwfMovieIsBoundThroughItsPlaceholderClip)
{
    PlaceCarriedMovie();
    Frame(1);
    Place<CSwfByFrame>(Main().GetShapeParent(Main().GetShapeParentCount() - 1), 1, 120, 100);
    ASSERT_TRUE(Export(10).ok);
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    ASSERT_EQ(swf_read::Count(movie.tags, kSymbolClass), 1);
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineSprite), 1);
    std::vector<std::string> entries;
    int spriteId = 0;
    for (const swf_read::Tag& t : movie.tags) {
        if (t.code == kSymbolClass)
            entries = SymbolEntries(t);
        if (t.code == kDefineSprite)
            spriteId = t.UI16(0);
    }
    // The main timeline's class names the instance.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "0 demo_zev.MainTimeline");
    EXPECT_EQ(entries[1].substr(entries[1].find(' ')), " zq.swfbytes.__EmbedSwf0");
    EXPECT_EQ(entries[2], std::to_string(spriteId) + " zq.swfinstances.__EmbedSwf0");
}

// A script names a carried movie's bytes class without its package: the
// construction names the class in its own package, not by a lookup that the
// instance class of the same name in the other package would also answer.
TEST_F(As3Document, AScriptConstructsACarriedMovieBytesClassByItsPackage)
{
    PlaceCarriedMovie();
    Script(Frame(0), "import flash.utils.ByteArray;\nvar bytes:ByteArray = new __EmbedSwf0();\ntrace(bytes.length);");
    const SwfExportResult result = Export(10);
    ASSERT_TRUE(result.ok) << result.problem;
    const abc_check::Abc abc = WrittenAbc();
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    std::vector<std::string> constructed;
    for (const abc_check::Body& body : abc.bodies)
        for (const abc_check::Instruction& i : body.instructions)
            if (i.opcode == 0x4A && !i.operands.empty() &&
                abc.NameText(static_cast<uint32_t>(i.operands[0])).find("__EmbedSwf0") != std::string::npos)
                constructed.push_back(abc.NameText(static_cast<uint32_t>(i.operands[0])));
    EXPECT_EQ(constructed, std::vector<std::string>{"zq.swfbytes::__EmbedSwf0"});
}

}  // namespace

// Objects the player makes from classes of their own lose their blanks and
// get a unique name; plain clips, fields and objects placed nowhere keep
// theirs (their placements drop the blanks).
TEST_F(As3Document, InstanceNamesOfClassInstancesLoseBlanksAndRepeats)
{
    Frame(0);
    PlacedButton("go");
    PlacedButton("go");
    PlacedButton("my button");
    CShapeSprite* clip = PlacedClip("my clip", 1);
    CShapeButton* nested = new CShapeButton("inner button");
    nested->InitMovie(m_Doc);
    nested->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    clip->GetMovie()->AddShapeParent(nested);
    auto* record = new CButtonByFrame;
    record->SetShape(nested);
    clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
    auto* unplaced = new CShapeButton("never placed");
    unplaced->InitMovie(m_Doc);
    Main().AddShapeParent(unplaced);

    // A clip's objects are named before the clip's siblings that follow it.
    EXPECT_EQ(RenameAs3Instances(Main()),
              (std::vector<std::string>{"go -> go_1", "my button -> mybutton", "inner button -> innerbutton"}));
    EXPECT_EQ(nested->Name(), "innerbutton");
    EXPECT_EQ(clip->Name(), "my clip");
    EXPECT_EQ(unplaced->Name(), "never placed");
    // The next export finds nothing left to rename.
    EXPECT_TRUE(RenameAs3Instances(Main()).empty());
}

// Two names that differ only by their blanks are one name without them: the
// second gets a number too.
TEST_F(As3Document, NamesThatMeetOnceTheirBlanksGoAreMadeUnique)
{
    Frame(0);
    PlacedButton("go now");
    PlacedButton("go now");
    PlacedButton("gonow");
    EXPECT_EQ(RenameAs3Instances(Main()),
              (std::vector<std::string>{"go now -> gonow", "go now -> gonow_1", "gonow -> gonow_2"}));
}

// A button's states edited on their own play as that button, on one frame,
// named "test"; they get no class, and the main timeline's script is left
// out with the rest of the document.
TEST_F(As3Document, AButtonEditedAlonePlaysAsThatButton)
{
    Script(Frame(0), "trace(\"main\");");
    CShapeButton* button = PlacedButton("go");
    m_Doc.m_SwfVersion = 9;
    SwfExportOptions options;
    options.testedClip = button->GetMovie();
    const SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), options);
    ASSERT_TRUE(result.ok) << result.problem;
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(movie.frameCount, 1);
    EXPECT_EQ(swf_read::Count(movie.tags, kShowFrame), 1);
    EXPECT_EQ(swf_read::Count(movie.tags, kSymbolClass), 0);
    ASSERT_EQ(swf_read::Count(movie.tags, kDefineButton2), 1);
    int buttonId = 0;
    const swf_read::Tag* placed = nullptr;
    for (const swf_read::Tag& t : movie.tags) {
        if (t.code == kDefineButton2)
            buttonId = t.UI16(0);
        if (t.code == kPlaceObject2)
            placed = &t;
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->UI16(3), buttonId);
    const std::string body(placed->body.begin(), placed->body.end());
    EXPECT_NE(body.find(std::string("test") + '\0'), std::string::npos);
}

// Two timelines given one class name: the first keeps it, the user is told
// the name once per repeat, and the movie is still written.
// Three clips of one class are three clashing pairs: one line each.
TEST_F(As3Document, AClassNameGivenTwiceIsReported)
{
    Frame(0);
    for (const char* name : {"red", "blue", "green"}) {
        CShapeSprite* clip = PlacedClip(name, 1);
        clip->GetMovie()->m_ClassName = "Ball";
        Script(clip->GetMovie()->GetKeyFrame(0), "stop();");
    }
    PlacedButton("go button");
    const SwfExportResult result = Export(9);
    ASSERT_TRUE(result.ok);
    // Told to the caller, who shows it.
    EXPECT_TRUE(m_Messages.shown.empty());
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].title, "Instance Name Issues");
    EXPECT_EQ(result.messages[0].text,
              "There are duplicate symbol names shown below. This needs to be corrrected.\r\n\r\nBall\r\nBall\r\nBall\r\n\r\n"
              "There are some instance name conflicts. The following changes have been made.\r\n"
              "Script code which references these instance names has not been changed.\r\n\r\n"
              "go button -> gobutton");
}

namespace {

// Counts the modal dialogs started, by template; none waits for an answer.
class ModalCounter : public platform::ModalHook {
public:
    ModalCounter() : m_Previous(platform::SetModalHook(this)) {}
    ~ModalCounter() override { platform::SetModalHook(m_Previous); }
    ModalCounter(const ModalCounter&) = delete;
    ModalCounter& operator=(const ModalCounter&) = delete;
    void ModalStarted(platform::HWND dialog) override { templates.push_back(platform::GetDialogTemplateId(dialog)); }
    bool ModalIdle(platform::HWND) override { return false; }
    std::vector<int> templates;

private:
    platform::ModalHook* m_Previous;
};

// The program folder for this test: the shipped one, or one with only
// tracing import templates.
class ProgramFolderScope {
public:
    explicit ProgramFolderScope(const std::string& folder)
    {
        if (const char* old = std::getenv("PELLWICK_HOME"))
            m_Old = old;
        setenv("PELLWICK_HOME", folder.c_str(), 1);
    }
    ~ProgramFolderScope()
    {
        if (m_Old)
            setenv("PELLWICK_HOME", m_Old->c_str(), 1);
        else
            unsetenv("PELLWICK_HOME");
    }
    ProgramFolderScope(const ProgramFolderScope&) = delete;
    ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

private:
    std::optional<std::string> m_Old;
};

CShapeGifSprite* PlacedGif(CZevDoc& doc, const fs::path& file)
{
    auto* gif = new CShapeGifSprite("gif", file.string(), CRect{0, 0, 40, 40});
    gif->InitMovie(doc);
    gif->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    doc.GetMovie()->AddShapeParent(gif);
    auto* record = new CGifSpriteByFrame;
    record->SetShape(gif);
    doc.GetKeyFrame(0)->AddShape(record);
    return gif;
}

}  // namespace

// Animated GIF and 3D model clips are made by scripts that name them, so
// they lose their blanks like the other class instances.
TEST_F(As3Document, GifAndModelClipsLoseTheirBlanks)
{
    Frame(0);
    PlacedGif(m_Doc, "anim.gif")->SetName("my gif");
    auto* model = new CShapeImported3DSprite("my model", "model.3ds", CRect{0, 0, 40, 40});
    model->InitMovie(m_Doc);
    model->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Main().AddShapeParent(model);
    auto* record = new CImported3DSpriteByFrame;
    record->SetShape(model);
    Main().GetKeyFrame(0)->AddShape(record);
    EXPECT_EQ(RenameAs3Instances(Main()), (std::vector<std::string>{"my gif -> mygif", "my model -> mymodel"}));
}

// The preloader's two frames count toward the player's limit of 16,000.
TEST_F(As3Document, ThePreloaderFramesCountTowardTheFrameLimit)
{
    ProgramFolderScope home(PELLWICK_RESOURCE_DIR);
    m_Doc.m_SwfVersion = 9;
    Frame(1);
    CTextPreloader preloader;
    SwfExportOptions options;
    options.preloader = &preloader;
    for (const auto& [tweens, accepted] : {std::pair{15996, true}, std::pair{15997, false}}) {
        SCOPED_TRACE(tweens);
        Frame(0, tweens);
        fs::remove(m_Out);
        const SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), options);
        EXPECT_EQ(result.ok, accepted) << result.problem;
        EXPECT_EQ(fs::exists(m_Out), accepted);
        if (accepted)
            EXPECT_EQ(result.frameCount, 16000);
        else
            EXPECT_EQ(result.problem, "There are more than 16,000 frames (key frames plus tweens). SWF cannot be created.");
    }
}

// Behind a preloader, a one-key-frame movie whose motion script starts there
// stops on the frames added for it (the last but one), not on its own frame.
TEST_F(As3Document, APreloadedMotionScriptMovieStopsOnItsAddedFrames)
{
    ProgramFolderScope home(PELLWICK_RESOURCE_DIR);
    As3TestDocument t;
    t.Doc().m_SwfVersion = 10;
    t.Frame(0);
    t.MotionScriptSquare("box", "Float", {0}, 200, 150);
    CTextPreloader preloader;
    SwfExportOptions options;
    options.preloader = &preloader;
    const fs::path out = t.m_Folder / "out.swf";
    const SwfExportResult result = ExportSwfMovie(t.Doc(), out.string(), options);
    ASSERT_TRUE(result.ok) << result.problem;
    const swf_read::Movie movie = swf_read::ReadMovie(out);
    ASSERT_TRUE(movie.ok);
    // The key frame is the third; the stop is 11 frames after it.
    std::string abc;
    for (const swf_read::Tag& tag : movie.tags)
        if (tag.code == kDoAbc)
            abc.append(tag.body.begin(), tag.body.end());
    EXPECT_NE(abc.find("frame14"), std::string::npos);

    EXPECT_EQ(abc.find("frame5"), std::string::npos);
}

// Without the GIF player classes every export says so; the export itself
// opens no dialog and leaves the document alone, and the caller's showing
// opens the one that tells where they come from once for the document.
TEST_F(As3Document, MissingGifPlayerClassesAreToldOncePerDocument)
{
    ProgramFolderScope home(PELLWICK_RESOURCE_DIR);
    ASSERT_FALSE(fs::exists(GifPlayerClassFile()));
    Frame(0);
    PlacedGif(m_Doc, m_Folder / "a.gif");
    ModalCounter modals;
    for (int i = 0; i < 2; ++i) {
        const SwfExportResult result = Export(10);
        ASSERT_TRUE(result.ok) << result.problem;
        ASSERT_EQ(result.notices.size(), 1u);
        EXPECT_NE(result.notices[0].find("GIF player classes are not installed"), std::string::npos);
        EXPECT_TRUE(result.gifPlayerMissing);
        EXPECT_TRUE(modals.templates.empty());
        EXPECT_FALSE(m_Doc.m_GifPlayerPromptShown);
    }
    for (int i = 0; i < 2; ++i)
        publish::ShowSwfExportMessages(m_Doc, Export(10));
    EXPECT_EQ(modals.templates, std::vector<int>{IDD_INSTALL_ORG_GIF});
    EXPECT_TRUE(m_Doc.m_GifPlayerPromptShown);
}

// A movie played from elsewhere names the file under the document's folder;
// a file outside that folder is looked for beside the movie, by its name.
TEST_F(As3Document, TemplatePathsStayInsideTheirFolder)
{
    const fs::path home = m_Folder / "home";
    fs::create_directories(home / "Bin" / "AS3" / "Import scripts");
    fs::create_directories(home / "Bin" / "AS3" / "Classes" / "org" / "bytearray" / "gif" / "player");
    std::ofstream(home / "Bin" / "AS3" / "Classes" / "org" / "bytearray" / "gif" / "player" / "GIFPlayer.as") << "";
    std::ofstream(home / "Bin" / "AS3" / "Import scripts" / "animatedgif.as") << "load(\"__replacethis.gif\");";
    ProgramFolderScope scope(home.string());
    Frame(0);
    // As an opened document knows its folder.
    m_Doc.m_DocumentFolder = platform::StoredFolderOf(m_Folder);
    const std::string folder = fs::path(m_Doc.m_DocumentLocation).generic_string();
    struct Case {
        fs::path file;
        bool absolute;
        std::string script;
    };
    const std::vector<Case> cases{
        {m_Folder / "sub" / "a'b.gif", false, "load(\"sub/a\\'b.gif\");"},
        {m_Folder / "sub" / "a.gif", true, "load(\"" + folder + "/sub/a.gif\");"},
        {m_Folder.parent_path() / "far.gif", false, "load(\"far.gif\");"},
        {m_Folder.parent_path() / "far.gif", true, "load(\"" + folder + "/far.gif\");"},
        {"/etc/x\".gif", false, "load(\"x\\\".gif\");"},
    };
    for (const Case& c : cases) {
        CShapeGifSprite* gif = PlacedGif(m_Doc, c.file);
        EXPECT_EQ(ImportedSpriteScript(m_Doc, *gif, c.absolute).text, c.script) << c.file << " " << c.absolute;
    }
}

namespace {

// A movie font holding the letter "a", and a static text of it in key frame
// 0 of `movie`.
CShapeFont* LetterFont(CZevMovie& movie, const char* face)
{
    auto* font = new CShapeFont(face, 400, 0, 0, 0);
    font->SetLineHeight(60);
    font->SetDefineFont2(1);
    movie.AddShapeFont(font);
    auto* definition = new CGlyphParent("a");
    movie.AddCharGlyphParent(definition);
    auto* glyph = new CCharGlyph(definition, 'a', 0, 0, 0, 1);
    glyph->m_fWidth = 30;
    glyph->m_fMaxY = 40;
    glyph->m_fMinY = 0;
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {30.0f, 0.0f}, {30.0f, -40.0f}})
        glyph->AddLineVertex(x, y, 0);
    font->AddGlyph(glyph);
    return font;
}

void LetterText(CZevMovie& movie, CShapeFont* font, const char* name, float x)
{
    auto* text = new CShapeText(name, "aa", font, 40, 0);
    text->m_Visible = 1;
    movie.AddShapeParent(text);
    auto* record = new CTextByFrame;
    record->SetShape(text);
    record->m_X = x;
    record->m_Y = 60;
    movie.GetKeyFrame(0)->AddShape(record);
}

// What the class generation asks of one timeline: the kinds that take an
// instance slot block their name (case counts), buttons and drawings do
// not; a button shows its clip only once placed; an HTML5 motion script is
// not a script-3 one; a component's form decides its kind answers.
TEST_F(As3Document, TheTimelineScansAnswerForTheirOwnDefinitions)
{
    Frame(0);
    CShapeSprite* clip = PlacedClip("clip", 1);
    PlacedField("field");
    MotionScriptSquare("floating", "Float", {0}, 100, 100);
    Definition(Main(), "drawing");
    CShapeButton* button = PlacedButton("button");
    auto* unplaced = new CShapeButton("unplaced");
    unplaced->InitMovie(m_Doc);
    Main().AddShapeParent(unplaced);
    const std::pair<const char*, bool> names[] = {{"clip", false},  {"field", false},  {"floating", false},
                                                  {"Clip", true},   {"drawing", true}, {"button", true},
                                                  {"unplaced", true}, {"none", true}};
    for (auto [name, free] : names)
        EXPECT_EQ(Main().IsInstanceNameFree(name), free) << name;
    EXPECT_TRUE(Main().IsButtonClipPlaced(button->GetMovie()));
    EXPECT_FALSE(Main().IsButtonClipPlaced(unplaced->GetMovie()));
    EXPECT_FALSE(Main().IsButtonClipPlaced(clip->GetMovie()));

    EXPECT_TRUE(Main().HasAS3MotionScript());
    NSidedShape* page = Definition(*clip->GetMovie(), "page");
    page->AddMotionScriptEffect(new CMotionScriptHtml5Parameters("Float"));
    EXPECT_FALSE(clip->GetMovie()->HasAS3MotionScript());
    EXPECT_TRUE(page->GetMotionScriptEffectAt(0)->IsHtml5MotionScript());
    EXPECT_FALSE(page->GetMotionScriptEffectAt(0)->IsComponentSkin());
    EXPECT_TRUE(CComponentSkinHtml5Parameters("VCR Controls", "SlideShow").IsComponentSkin());

    m_Doc.m_SwfVersion = 9;  // the component clips go by their script-3 class names
    ASSERT_GT(m_Doc.LoadComponentFile(), 0);
    auto* show = new CShapeSlideShow("show");
    Main().AddShapeParent(show);
    EXPECT_TRUE(show->IsBuiltInComponent() && show->IsMediaComponent());
    EXPECT_EQ(show->GetSkinKindName(), "");
    ASSERT_EQ(show->AttachAS3ComponentClip(m_Doc, m_Doc.FindComponentClip(show->AS3ClassName()), 0), 1);
    EXPECT_TRUE(show->IsAttachedAS3Component() && !show->IsBuiltInComponent());
    EXPECT_EQ(show->GetSkinKindName(), show->AS3ComponentName());
    CTextField* field = PlacedField("scrolled");
    EXPECT_EQ(field->GetSkinKindName(), "");
    field->m_ScrollBar = 1;
    EXPECT_EQ(field->GetSkinKindName(), "ScrollBar");
    EXPECT_FALSE(field->IsMediaComponent() || field->IsBuiltInComponent());
}

}  // namespace

// With a motion script in the movie, every font is still written once, under
// one id, whatever the texts, clips and clip trees that show it.
TEST_F(As3Document, EachFontIsWrittenOnceForAllTheTextsThatShowIt)
{
    Frame(0, 2);
    Frame(1);
    MotionScriptSquare("box", "Float", {0, 1}, 200, 150);
    CShapeFont* shared = LetterFont(Main(), "Shared");
    CShapeFont* other = LetterFont(Main(), "Other");
    LetterText(Main(), shared, "first", 20);
    LetterText(Main(), shared, "second", 120);
    LetterText(Main(), other, "third", 220);
    CShapeSprite* clip = PlacedClip("holder", 1);
    LetterText(*clip->GetMovie(), shared, "inner", 0);

    ASSERT_TRUE(Export(10).ok) << Messages().LastText();
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    std::vector<swf_read::Tag> all = movie.tags;
    for (const swf_read::Tag& t : movie.tags)
        if (t.code == kDefineSprite)
            for (const swf_read::Tag& inner : swf_read::SpriteTags(t))
                all.push_back(inner);
    constexpr int kDefineText = 11, kDefineText2 = 33, kDefineFont2 = 48, kDefineFont3 = 75;
    EXPECT_EQ(swf_read::Count(all, kDefineFont2) + swf_read::Count(all, kDefineFont3), 2);
    EXPECT_EQ(swf_read::Count(all, kDefineText) + swf_read::Count(all, kDefineText2), 4);
    EXPECT_GE(shared->m_SwfId, 1);
    EXPECT_GE(other->m_SwfId, 1);
    EXPECT_NE(shared->m_SwfId, other->m_SwfId);
}

// Two buttons that show one clip: a clip with a class of its own is one
// button written once and placed twice, a clip without one a button for
// each of them, each made by a class of the export's.
TEST_F(As3Document, ButtonsSharingAClipWithAClassAreOneButton)
{
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        Frame(0);
        CShapeButton* first = PlacedButton("a", 0, 150, 150);
        auto* second = new CShapeButton("b");
        second->InitMovie(m_Doc, first->GetMovie());
        Main().AddShapeParent(second);
        Place<CButtonByFrame>(second, 0, 400, 150);
        if (named)
            first->GetMovie()->m_ClassName = "Fancy";
        ASSERT_TRUE(Export(10).ok) << Messages().LastText();
        swf_read::Movie movie = swf_read::ReadMovie(m_Out);
        ASSERT_TRUE(movie.ok);
        std::vector<int> buttons, placed;
        std::vector<std::string> bound;
        int before = 0;
        for (const swf_read::Tag& t : movie.tags) {
            if (t.code == kDefineButton2)
                buttons.push_back(t.UI16(0));
            if (t.code == kPlaceObject2 && (t.body[0] & 0x02))
                placed.push_back(t.UI16(3));
            // The button's class is bound right behind the button, before it is placed.
            if (t.code == kSymbolClass && before == kDefineButton2 && placed.empty())
                for (const std::string& entry : SymbolEntries(t))
                    bound.push_back(entry);
            before = t.code;
        }
        ASSERT_EQ(buttons.size(), named ? 1u : 2u);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[0], buttons.front());
        EXPECT_EQ(placed[1], buttons.back());
        const std::vector<std::string> expected =
            named ? std::vector<std::string>{std::to_string(buttons.front()) + " Fancy"}
                  : std::vector<std::string>{std::to_string(buttons.front()) + " zq.instances.__DefineButton0",
                                             std::to_string(buttons.back()) + " zq.instances.__DefineButton1"};
        EXPECT_EQ(bound, expected);
        EXPECT_EQ(m_Doc.m_ExportMode, 7);
        EXPECT_FALSE(m_Doc.m_CompilingMainTimeline);
    }
}

// The width of the white hit rectangle a button's definition carries (its
// bounds less their margin), 0 when the movie has none.
int HitRectangleWidth(const swf_read::Movie& movie)
{
    for (const swf_read::Tag& t : movie.tags) {
        if (t.code != 32 || t.body.size() < 4)
            continue;
        const int bits = t.body[2] >> 3;
        // The rectangle is the one shape filled plain white.
        const size_t styles = 2 + (5 + 4 * bits + 7) / 8;
        if (t.body.size() < styles + 5 || t.body[styles] != 1 || t.body[styles + 1] != 0 ||
            t.body[styles + 2] != 0xFF || t.body[styles + 3] != 0xFF || t.body[styles + 4] != 0xFF)
            continue;
        auto field = [&](int n) {
            int value = 0;
            for (int b = 0; b < bits; ++b) {
                const int at = 5 + n * bits + b;
                value = value << 1 | (t.body[2 + at / 8] >> (7 - at % 8) & 1);
            }
            return value >= 1 << (bits - 1) ? value - (1 << bits) : value;
        };
        return (field(1) - field(0) - 100) / 20;
    }
    return 0;
}

// A button's hit area: none for an up frame of one plain drawing at 100 %;
// grown on each side by a quarter of its width at 150 %; taken from the
// over frame when the up frame is empty.
TEST_F(As3Document, AButtonGetsAHitRectangleOnlyWhereItsStatesNeedOne)
{
    const struct {
        int scale;
        bool emptyUp;
        int width;
    } cases[] = {{100, false, 0}, {150, false, 112 + 2 * 28}, {100, true, 112}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + (c.emptyUp ? " empty up" : ""));
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        Frame(0);
        auto* button = new CShapeButton("go");
        button->InitMovie(m_Doc);
        CZevMovie& states = *button->GetMovie();
        states.AddKeyFrame(CVKeyFrame::CreateEmpty());
        if (c.emptyUp)
            states.AddKeyFrame(CVKeyFrame::CreateEmpty());
        Polygon(states, Definition(states, "face"), c.emptyUp ? 1 : 0, 0, 0, 4, 56.0f);
        Main().AddShapeParent(button);
        Place<CButtonByFrame>(button, 0, 304, 203);
        button->SetHitAreaValue(c.scale);
        ASSERT_TRUE(Export(9).ok) << Messages().LastText();
        const swf_read::Movie movie = swf_read::ReadMovie(m_Out);
        ASSERT_TRUE(movie.ok);
        EXPECT_NEAR(HitRectangleWidth(movie), c.width, 4);
    }
}

// The buttons' generated classes are numbered as the timelines are walked:
// a clip's buttons where the clip stands in its timeline's list, before the
// objects after it. A clip's button is bound where the clip defines it,
// ahead of the document's binding, with a class of its own or a generated one.
TEST_F(As3Document, ButtonClassesAreNumberedWithAClipsButtonsInItsPlace)
{
    for (const char* own : {"", "Inner"}) {
        SCOPED_TRACE(own);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        Frame(0);
        CShapeSprite* holder = PlacedClip("holder", 1);
        auto* inner = new CShapeButton("inner");
        inner->InitMovie(m_Doc);
        inner->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        inner->GetMovie()->m_ClassName = own;
        holder->GetMovie()->AddShapeParent(inner);
        Polygon(*inner->GetMovie(), Definition(*inner->GetMovie(), "face"), 0, 0, 0, 4, 56.0f);
        auto* record = new CButtonByFrame;
        record->SetShape(inner);
        holder->GetMovie()->GetKeyFrame(0)->AddShape(record);
        PlacedButton("outer", 0, 450, 150);
        ASSERT_TRUE(Export(10).ok) << Messages().LastText();
        swf_read::Movie movie = swf_read::ReadMovie(m_Out);
        ASSERT_TRUE(movie.ok);
        int innerId = 0, outerId = 0;
        std::set<int> buttons;
        std::set<std::string> bound;
        for (const swf_read::Tag& t : movie.tags) {
            if (t.code == kDefineButton2)
                buttons.insert(t.UI16(0));
            if (t.code == kDefineSprite)
                for (const swf_read::Tag& placed : swf_read::SpriteTags(t))
                    if (placed.code == kPlaceObject2 && (placed.body[0] & 0x02) && buttons.count(placed.UI16(3)))
                        innerId = placed.UI16(3);
            if (t.code == kPlaceObject2 && (t.body[0] & 0x02) && buttons.count(t.UI16(3)))
                outerId = t.UI16(3);
            if (t.code == kSymbolClass)
                for (const std::string& entry : SymbolEntries(t))
                    bound.insert(entry);
        }
        ASSERT_NE(innerId, 0);
        ASSERT_NE(outerId, 0);
        const std::string outer = *own ? "__DefineButton0" : "__DefineButton1";
        EXPECT_TRUE(bound.count(std::to_string(innerId) + (*own ? " Inner" : " zq.instances.__DefineButton0")))
            << innerId << " " << ::testing::PrintToString(bound);
        EXPECT_TRUE(bound.count(std::to_string(outerId) + " zq.instances." + outer))
            << outerId << " " << ::testing::PrintToString(bound);
    }
}

// The player classes a script may name without an import follow the target
// version across 9 and 10; versions without ActionScript 3 keep the list.
TEST_F(As3Document, ThePlayerClassCatalogueFollowsTheTargetVersion)
{
    auto found = [&](const char* name) {
        std::string package = "untouched";
        return m_Doc.GetPlayerClassPackage(name, package) ? package : "none (" + package + ")";
    };
    m_Doc.m_SwfVersion = 9;
    m_Doc.OnSwfVersionChanged();
    EXPECT_EQ(m_Doc.m_PlayerClassLevel, 9);
    EXPECT_EQ(m_Doc.m_PlayerClassPackages.size(), 160u);
    EXPECT_EQ(found("Shader"), "none (untouched)");
    EXPECT_EQ(found("FullScreenEvent"), "flash.events");
    EXPECT_EQ(found("movieclip"), "none (untouched)");
    m_Doc.m_SwfVersion = 10;
    m_Doc.OnSwfVersionChanged();
    EXPECT_EQ(m_Doc.m_PlayerClassPackages.size(), 252u);
    EXPECT_EQ(found("Shader"), "flash.display");
    EXPECT_EQ(found("Matrix3D"), "flash.geom");
    EXPECT_EQ(found("stopSampling"), "flash.sampler");
    EXPECT_EQ(found("FullScreenEvent"), "flash.events");
    m_Doc.m_SwfVersion = 8;
    m_Doc.OnSwfVersionChanged();
    EXPECT_EQ(found("Shader"), "flash.display");
    m_Doc.m_SwfVersion = 9;
    m_Doc.OnSwfVersionChanged();
    EXPECT_EQ(found("Shader"), "none (untouched)");
}

// A member's type is answered by the first class of its base chain with a
// row for it; a class with no row or a member of a closed row is untyped.
TEST_F(As3Document, PlayerMemberTypesWalkTheBaseClasses)
{
    CAs3Tables tables;
    tables.BuildBuiltinClassHierarchy();
    struct Case {
        const char *className, *package, *member, *type, *typePackage;
    };
    const Case cases[] = {
        {"MovieClip", "flash.display", "x", "Number", ""},
        {"MovieClip", "flash.display", "currentScene", "Scene", "flash.display"},
        {"MovieClip", "flash.display", "parent", "DisplayObjectContainer", "flash.display"},
        {"MouseEvent", "flash.events", "target", "Object", ""},
        {"Object", "", "toString", "", ""},
        {"Object", "", "width", "int", ""},
        {"Bitmap", "flash.display", "x", "", ""},
        {"SoundTransform", "flash.media", "volume", "String", ""},
        {"TextField", "flash.text", "defaultTextFormat", "TextFormat", ""},
        {"TextField", "flash.text", "tabIndex", "int", ""},
        {"Timer", "flash.utils", "delay", "Number", ""},
        {"MovieClip", "flash.display", "toString", "", ""},
        {"Point", "flash.geom", "length", "", ""},
        {"Thing", "my.stuff", "x", "", ""},
    };
    for (const Case& c : cases) {
        std::string type = "?", typePackage = "?";
        tables.GetPlayerMemberType(c.className, c.package, c.member, type, typePackage);
        EXPECT_EQ(type, c.type) << c.className << "." << c.member;
        EXPECT_EQ(typePackage, c.typePackage) << c.className << "." << c.member;
    }
}

// With the document's trace output off, frame scripts and class files
// leave their traces out, arguments and all; a trace whose value is used
// stands for undefined.
TEST_F(As3Document, TraceOutputOffLeavesTheTracesOut)
{
    ClassFile("Main", "package {\nimport flash.display.MovieClip;\npublic class Main extends MovieClip {\n"
                      "  public function Main() { super(); trace(said(\"class\")); }\n"
                      "  private function said(w:String):String { return w; }\n}\n}\n");
    m_Doc.GetMovie()->m_ClassName = "Main";
    Script(Frame(0), "var back = trace(unknownCall());\ntrace(\"frame\", back);\nstop();");
    for (const int on : {1, 0}) {
        SCOPED_TRACE(on);
        m_Doc.m_Settings.m_bTraceOutput = on;
        const SwfExportResult result = Export(10);
        ASSERT_TRUE(result.ok) << result.problem;
        const abc_check::Abc abc = WrittenAbc();
        ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
        std::set<std::string> named;
        for (const abc_check::Body& body : abc.bodies)
            for (const abc_check::Instruction& i : body.instructions)
                if ((i.opcode == 0x5D || i.opcode == 0x46 || i.opcode == 0x4F) && !i.operands.empty())
                    named.insert(abc.NameText(static_cast<uint32_t>(i.operands[0])));
        const std::vector<std::string> calls = {"trace", "unknownCall", "private::said"};
        for (const std::string& call : calls)
            EXPECT_EQ(named.count(call), on ? 1u : 0u) << call;
    }
}

// Library clips go out under their classes, but a built-in component's clip
// and a clip without a class stay out of the movie.
TEST_F(As3Document, OnlyTheUsersLibraryClipsWithClassesAreWritten)
{
    Frame(0);
    struct Entry {
        const char* className;
        bool component;
    };
    for (const Entry& e : {Entry{"Own", false}, Entry{"Builtin", true}, Entry{"", false}}) {
        auto* movie = new CZevMovie;
        movie->SetDocument(&m_Doc);
        movie->m_IsMainMovie = 0;
        movie->SetKeyFrameCount(1);
        movie->AppendNewKeyFrame();
        Polygon(*movie, Definition(*movie, "face"), 0, 0, 0);
        movie->m_ClassName = e.className;
        movie->SetExportFlag(1);
        auto* entry = new CLibMovieClip(movie);
        entry->m_IsComponent = e.component ? 1 : 0;
        ASSERT_TRUE(m_Doc.AddLibMovieClip(entry, true));
    }
    const SwfExportResult result = Export(10);
    ASSERT_TRUE(result.ok) << result.problem;
    swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    std::vector<std::string> names;
    for (const swf_read::Tag& t : movie.tags)
        if (t.code == kSymbolClass)
            for (const std::string& entry : SymbolEntries(t))
                names.push_back(entry.substr(entry.find(' ') + 1));
    EXPECT_EQ(std::count(names.begin(), names.end(), "Own"), 1) << ::testing::PrintToString(names);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Builtin"), 0) << ::testing::PrintToString(names);
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineSprite), 1);
}

// A library button with a class goes out once as a button: alone when no
// placed button uses it, as the button a nested clip places when one does.
TEST_F(As3Document, ALibraryButtonWithAClassIsWrittenOnce)
{
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        Frame(0);
        CShapeButton* button = nullptr;
        CZevMovie* states = nullptr;
        if (placed) {
            CShapeSprite* holder = PlacedClip("holder", 1);
            button = new CShapeButton("go");
            button->InitMovie(m_Doc);
            button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
            holder->GetMovie()->AddShapeParent(button);
            auto* record = new CButtonByFrame;
            record->SetShape(button);
            holder->GetMovie()->GetKeyFrame(0)->AddShape(record);
            states = button->GetMovie();
        } else {
            states = new CZevMovie;
            states->SetDocument(&m_Doc);
            states->m_IsMainMovie = 0;
            states->SetKeyFrameCount(1);
            states->AppendNewKeyFrame();
        }
        Polygon(*states, Definition(*states, "face"), 0, 0, 0);
        states->m_ClassName = "LibButton";
        states->SetExportFlag(1);
        auto* entry = new CLibMovieClip(states);
        entry->m_IsButton = 1;
        ASSERT_TRUE(m_Doc.AddLibMovieClip(entry, !placed));
        const SwfExportResult result = Export(10);
        ASSERT_TRUE(result.ok) << result.problem;
        swf_read::Movie movie = swf_read::ReadMovie(m_Out);
        ASSERT_TRUE(movie.ok);
        std::vector<std::string> names;
        for (const swf_read::Tag& t : movie.tags)
            if (t.code == kSymbolClass)
                for (const std::string& e : SymbolEntries(t))
                    names.push_back(e.substr(e.find(' ') + 1));
        EXPECT_EQ(std::count(names.begin(), names.end(), "LibButton"), 1) << ::testing::PrintToString(names);
        EXPECT_EQ(swf_read::Count(movie.tags, kDefineButton2), 1);
    }
}

// The base class a library item names comes from the user's class file:
// once however many items name it, with or without a package; a player
// package or a missing file gives none, and the missing file is not told.
TEST_F(As3Document, ALibraryItemsBaseClassComesFromItsClassFile)
{
    ClassFileIn(".", "art/Frame.as",
                "package art {\nimport flash.display.BitmapData;\npublic class Frame extends BitmapData {\n"
                "  public function Frame() { super(1, 1); }\n}\n}\n");
    ClassFile("Plain", "package {\npublic class Plain {\n}\n}\n");
    ClassFileIn(".", "flash/custom/Base.as", "package flash.custom {\npublic class Base {\n}\n}\n");
    LibraryBitmap("Pic", 0x3366CC)->m_strBaseClass = "art.Frame";
    LibraryBitmap("Tile", 0x3366CC)->m_strBaseClass = "art.Frame";
    LibrarySound("Beep")->m_strBaseClass = "Plain";
    LibraryBinary("Data", "x")->m_BaseClassName = "flash.custom.Base";
    LibraryBinary("More", "y")->m_BaseClassName = "gone.Missing";
    // A package of 101 parts keeps them all: its file lies that deep.
    std::string deep = "p", folder = "p";
    for (int i = 1; i < 101; ++i)
        deep += ".p", folder += "/p";
    ClassFileIn(".", folder + "/Deep.as", "package " + deep + " {\npublic class Deep {\n}\n}\n");
    LibraryBinary("Last", "z")->m_BaseClassName = deep + ".Deep";
    Frame(0);
    ASSERT_TRUE(Export(10).ok) << Messages().LastText();
    EXPECT_TRUE(Messages().shown.empty()) << Messages().LastText();
    const abc_check::Abc abc = WrittenAbc();
    std::vector<std::string> classes;
    for (const abc_check::Instance& instance : abc.instances)
        classes.push_back(abc.NameText(instance.name));
    const std::vector<std::pair<std::string, long>> expected{
        {"art::Frame", 1}, {"::Plain", 1}, {"flash.custom::Base", 0}, {"gone::Missing", 0}, {deep + "::Deep", 1}};
    for (const auto& [name, count] : expected)
        EXPECT_EQ(std::count(classes.begin(), classes.end(), name), count)
            << name << " " << ::testing::PrintToString(classes);
}

// A button's sound is defined with the button, ahead of the clips and the
// body, and its DefineButtonSound follows the button: the body only places it.
TEST_F(As3Document, AButtonsSoundIsDefinedWithTheButtonAheadOfTheBody)
{
    Frame(0);
    CShapeButton* go = PlacedButton("go");
    CSwfSound* beep = LibrarySound("Beep");
    beep->m_bExport = 0;
    go->SetOverSound(beep);
    ASSERT_TRUE(Export(9).ok) << Messages().LastText();
    const swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    constexpr int kDefineSound = 14, kDefineButtonSound = 17;
    ASSERT_EQ(swf_read::Count(movie.tags, kDefineSound), 1);
    ASSERT_EQ(swf_read::Count(movie.tags, kDefineButtonSound), 1);
    size_t sound = 0, button = 0, buttonSound = 0, placed = 0;
    for (size_t i = 0; i < movie.tags.size(); ++i) {
        const int code = movie.tags[i].code;
        if (code == kDefineSound)
            sound = i;
        else if (code == kDefineButton2)
            button = i;
        else if (code == kDefineButtonSound)
            buttonSound = i;
        else if (code == kPlaceObject2 && !placed)
            placed = i;
    }
    EXPECT_LT(sound, button);
    EXPECT_LT(button, buttonSound);
    EXPECT_LT(buttonSound, placed);
    const swf_read::Tag& sounds = movie.tags[buttonSound];
    EXPECT_EQ(sounds.UI16(0), movie.tags[button].UI16(0));
    // No up sound; the over state's is the one defined.
    EXPECT_EQ(sounds.UI16(2), 0);
    EXPECT_EQ(sounds.UI16(4), movie.tags[sound].UI16(0));
}

// A clip's shader filters are built by the constructor of its timeline
// class with each kind's own pushes: the key colour always as an int, every
// posterize level pushed, the reflection's line counts by the shortest push.
// A text field's are built the same way by the class of the timeline that
// places it.
TEST_F(As3Document, ATimelineClassBuildsShaderFiltersWithEachKindsPushes)
{
    const struct {
        const char* carrier;
        // The class whose methods build the filters.
        const char* timelineClass;
    } cases[] = {{"clip", "::tinted"}, {"field", "MainTimeline"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carrier);
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
        Frame(0);
        CShapeParent* carrier = std::string(c.carrier) == "clip" ? static_cast<CShapeParent*>(PlacedClip("tinted", 1))
                                                                 : PlacedField("tinted");
        auto* key = new CKeyFilter;
        key->m_clrKey = 255;
        carrier->AddFilterEffectV10(key);
        carrier->AddFilterEffectV10(new CPosterizeFilter);
        auto* reflection = new CReflectionFilter;
        reflection->m_nLines = -5;
        carrier->AddFilterEffectV10(reflection);
        m_Doc.m_SwfVersion = 10;
        SwfExportOptions options;
        options.classSearch.m_BuiltInClassPath =
            platform::StoredFolderOf(fs::path(PELLWICK_BUILD_DIR "/resources/Bin/AS3/Classes"));
        if (!options.classSearch.m_BuiltInClassPath.empty() && options.classSearch.m_BuiltInClassPath.back() == '\\')
            options.classSearch.m_BuiltInClassPath.pop_back();
        const SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), options);
        ASSERT_TRUE(result.ok) << result.problem;
        const abc_check::Abc abc = WrittenAbc();
        ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
        std::vector<const abc_check::Body*> bodies;
        for (const abc_check::Instance& i : abc.instances)
            if (abc.NameText(i.name).ends_with(c.timelineClass)) {
                bodies.push_back(abc.BodyOf(i.iinit));
                for (const abc_check::Trait& trait : i.traits)
                    if (trait.kind == 1)
                        bodies.push_back(abc.BodyOf(trait.index));
            }
        ASSERT_FALSE(bodies.empty());
        // Each construction as "Class: push value, ...".
        std::vector<std::string> built;
        std::string current;
        for (const abc_check::Body* body : bodies)
            for (const abc_check::Instruction& op : body ? body->instructions : std::vector<abc_check::Instruction>{}) {
                const auto operand = [&] { return op.operands.empty() ? int64_t{0} : op.operands[0]; };
                if (op.opcode == 0x5D && abc.NameText(static_cast<uint32_t>(operand())).starts_with("zq.filters::"))
                    current = abc.NameText(static_cast<uint32_t>(operand())) + ":";
                else if (current.empty())
                    continue;
                else if (op.opcode == 0x24)
                    current += " byte " + std::to_string(operand());
                else if (op.opcode == 0x25)
                    current += " short " + std::to_string(static_cast<int16_t>(operand()));
                else if (op.opcode == 0x2D)
                    current += " int " + std::to_string(abc.ints.at(static_cast<std::size_t>(operand())));
                else if (op.opcode == 0x2F)
                    current += " double";
                else if (op.opcode == 0x26 || op.opcode == 0x27)
                    current += op.opcode == 0x26 ? " true" : " false";
                else if (op.opcode == 0x4A) {
                    built.push_back(current);
                    current.clear();
                } else
                    current += " op" + std::to_string(op.opcode);
            }
        EXPECT_EQ(built, (std::vector<std::string>{"zq.filters::KeyFilter: int 255 double double double true false",
                                                   "zq.filters::PosterizeFilter: byte 8 byte 8 byte 4",
                                                   "zq.filters::ReflectionFilter: short 128 short -5 double"}));
        EXPECT_TRUE(abc_check::InexactLimits(abc).empty()) << abc_check::InexactLimits(abc).front();
    }
}

// A text field whose shader filters no class can give it (the document
// names fields by their variables, the field sits in a button's states, or
// its timeline's class is the user's own file) is named, with why, and the
// movie is still written.
TEST_F(As3Document, TextFieldFiltersNoClassCanGiveAreTold)
{
    const struct {
        const char* name;
        const char* why;
        std::function<CZevMovie&(As3TestDocument&)> where;
        bool variableNames;
    } cases[] = {
        {"named by variables", "the document's text fields carry their names as variables, not as instance names",
         [](As3TestDocument& t) -> CZevMovie& { return t.Main(); }, true},
        {"in a button", "it is in the states of button \"go\"",
         [](As3TestDocument& t) -> CZevMovie& { return *t.PlacedButton("go")->GetMovie(); }, false},
        {"in a timeline of the user's class", "the class of its timeline, Own, is the user's own file",
         [](As3TestDocument& t) -> CZevMovie& {
             t.ClassFile("Own", "package {\nimport flash.display.MovieClip;\npublic class Own extends MovieClip {\n"
                                "}\n}\n");
             CShapeSprite* clip = t.PlacedClip("holder", 1);
             clip->GetMovie()->m_ClassName = "Own";
             return *clip->GetMovie();
         },
         false},
        // Timelines that share a class are told apart by their fields' names only.
        {"in a timeline sharing its class with one that places a field of its name",
         "the class of its timeline, Shared, is that of movie clip \"first\" too, whose text field of this name it "
         "gives the filters",
         [](As3TestDocument& t) -> CZevMovie& {
             CShapeSprite* first = t.PlacedClip("first", 1);
             CShapeSprite* second = t.PlacedClip("second", 1);
             first->GetMovie()->m_ClassName = second->GetMovie()->m_ClassName = "Shared";
             auto* field = new CTextField("caption");
             field->AddFilterEffectV10(new CSharpenFilter);
             first->GetMovie()->AddShapeParent(field);
             auto* record = new CTextFieldByFrame;
             record->SetShape(field);
             first->GetMovie()->GetKeyFrame(0)->AddShape(record);
             return *second->GetMovie();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        As3TestDocument t;
        t.Frame(0);
        CZevMovie& movie = c.where(t);
        auto* field = new CTextField("caption");
        field->m_Visible = 1;
        field->AddFilterEffectV10(new CDesaturationFilter);
        movie.AddShapeParent(field);
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        record->SetBoxWidth(120);
        record->SetBoxHeight(30);
        movie.GetKeyFrame(0)->AddShape(record);
        t.Doc().m_VarNameIsObjectName = c.variableNames;
        t.Doc().m_SwfVersion = 10;
        ASSERT_TRUE(ExportSwfMovie(t.Doc(), (t.m_Folder / "out.swf").string(), {}).ok) << t.Messages().LastText();
        std::string told;
        for (const auto& message : t.Messages().shown)
            told += message.text + "\n";
        EXPECT_NE(told.find(std::string("text field \"caption\": ") + c.why), std::string::npos) << told;
    }
}
