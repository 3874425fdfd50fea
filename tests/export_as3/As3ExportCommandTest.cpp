// pellwick export of documents set to player 8 and 9: the version it
// prints, the ActionScript 3 movie, script errors that write nothing and
// name the frame or class file and the line, and a player-8 movie that keeps
// the bytes it had before the ActionScript 3 export existed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "As3DocumentFixture.h"
#include "../support/RunProgram.h"
#include "../support/SwfTags.h"
#include "effects/ThreeDEffects.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(PELLWICK_TEST_DATA) / "as3doc";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class As3ExportCommand : public ::testing::Test {
protected:
    As3ExportCommand()
    {
        m_Folder = platform::TempFolder() / "as3-export-command";
        fs::create_directories(m_Folder / "tmp");
    }
    ~As3ExportCommand() override
    {
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }
    ProgramRun Export(const std::string& document, const fs::path& out)
    {
        return RunProgram(PELLWICK_PROGRAM, {"export", (kFixtures / document).string(), "--swf", "-o", out.string()},
                          {{"TMPDIR", (m_Folder / "tmp").string()}, {"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
    }
    fs::path m_Folder;
};

// The same timeline (frame scripts, a named clip, a button, a text field)
// saved for player 8 and for player 9.
TEST_F(As3ExportCommand, EachKindOfDocumentExportsByItsPlayerSetting)
{
    const fs::path as2 = m_Folder / "timeline8.swf";
    ProgramRun run = Export("timeline8.zev", as2);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "player version 8\n");
    // Written by the export as it stood before ActionScript 3 documents,
    // less the component library's clips the movie does not use.
    EXPECT_EQ(ReadAll(as2), ReadAll(kFixtures / "timeline8.swf"));

    const fs::path as3 = m_Folder / "timeline9.swf";
    run = Export("timeline9.zev", as3);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("player version 9", 0), 0u) << run.out;
    swf_read::Movie movie = swf_read::ReadMovie(as3);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(movie.version, 9);
    EXPECT_EQ(swf_read::Count(movie.tags, 82), 1);  // DoABC
    EXPECT_EQ(swf_read::Count(movie.tags, 12), 0);  // DoAction
    EXPECT_EQ(swf_read::Count(movie.tags, 39), 1);  // DefineSprite: the named clip, no component clip
    EXPECT_TRUE(fs::is_empty(m_Folder / "tmp"));
}

TEST_F(As3ExportCommand, AFrameScriptErrorNamesItsPlaceAndWritesNothing)
{
    const fs::path out = m_Folder / "broken.swf";
    ProgramRun run = Export("broken9.zev", out);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("frame 2 of the main timeline: Line 2: var ="), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(fs::is_empty(m_Folder / "tmp"));
}

// Documents saved beside their class files, each with one error: the
// export fails and names where the error is, whichever script compiles it.
TEST_F(As3ExportCommand, EachScriptErrorNamesItsFrameOrClassFileAndLine)
{
    const std::string main = "package {\nimport flash.display.MovieClip;\npublic class Main extends MovieClip {\n"
                             "  public function Main() { super(); }\n}\n}\n";
    const std::string brokenHelper = "package {\npublic class Helper {\n"
                                     "  public function greet():int {\n    return 1 +;\n  }\n}\n}\n";
    struct Case {
        const char* name;
        std::function<void(As3TestDocument&)> build;
        const char* where;
    };
    const std::vector<Case> cases{
        {"frame script of a document class", [&](As3TestDocument& t) {
             t.ClassFile("Main", main);
             t.Doc().GetMovie()->m_ClassName = "Main";
             t.Script(t.Frame(0), "trace(1);");
             t.Script(t.Frame(1), "trace(2);\nvar = 2;");
         },
         "frame 2 of the main timeline: Line 2: var ="},
        {"class file used by the document class", [&](As3TestDocument& t) {
             t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\n"
                                 "public class Main extends MovieClip {\n"
                                 "  public function Main() { super(); trace(new Helper().greet()); }\n}\n}\n");
             t.ClassFile("Helper", brokenHelper);
             t.Doc().GetMovie()->m_ClassName = "Main";
             t.Script(t.Frame(0), "stop();");
         },
         "class file Helper.as: Class: Helper; Line 4: return 1 +;"},
        {"class file used by a frame script, no document class", [&](As3TestDocument& t) {
             t.ClassFile("Helper", brokenHelper);
             t.Script(t.Frame(0), "trace(new Helper().greet());\nstop();");
         },
         "class file Helper.as: Class: Helper; Line 4: return 1 +;"},
        {"class file in a package folder, imported by a clip's frame", [&](As3TestDocument& t) {
             t.ClassFileIn("", "game/Rules.as", "package game {\npublic class Rules {\n  var x:int = ;\n}\n}\n");
             CShapeSprite* clip = t.PlacedClip("ball", 1);
             t.Script(clip->GetMovie()->GetKeyFrame(0), "import game.Rules;\ntrace(new Rules());");
         },
         "class file game/Rules.as: Class: game.Rules; Line 3: var x:int = ;"},
    };
    for (const Case& c : cases) {
        As3TestDocument t;
        t.Doc().m_SwfVersion = 9;
        c.build(t);
        const fs::path document = t.m_Folder / "doc.zev", out = m_Folder / "broken.swf";
        ASSERT_EQ(t.Doc().SaveDocumentFile(document, 0), 1) << c.name << ": " << t.Messages().LastText();
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", document.string(), "--swf", "-o", out.string()},
                                          {{"TMPDIR", (m_Folder / "tmp").string()},
                                           {"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
        EXPECT_NE(run.exitCode, 0) << c.name;
        EXPECT_NE(run.err.find(c.where), std::string::npos) << c.name << "\n" << run.err;
        EXPECT_FALSE(fs::exists(out)) << c.name;
    }
}

}  // namespace

// A frame script of more top-level names than the name table usually holds:
// the table grows, the movie is written and the warning is shown once.
TEST_F(As3ExportCommand, APoolPastItsUsualSizeWarnsOnceAndStillExports)
{
    std::string script = "var v0:int = 0;\n";
    for (int i = 1; i < 6000; ++i)
        script += "var v" + std::to_string(i) + ":int = v" + std::to_string(i - 1) + " + 1;\n";
    As3TestDocument t;
    t.Doc().m_SwfVersion = 9;
    t.Script(t.Frame(0), script + "trace(v5999);\nstop();");
    const fs::path document = t.m_Folder / "names.zev", out = m_Folder / "names.swf";
    ASSERT_EQ(t.Doc().SaveDocumentFile(document, 0), 1) << t.Messages().LastText();
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", document.string(), "--swf", "-o", out.string()},
                                      {{"TMPDIR", (m_Folder / "tmp").string()},
                                       {"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("player version 9", 0), 0u) << run.out;
    const std::string warning = "-- index for m_NamesAS3 exceeded";
    const size_t first = run.err.find(warning);
    ASSERT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(warning, first + 1), std::string::npos) << run.err;
    const swf_read::Movie movie = swf_read::ReadMovie(out);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(swf_read::Count(movie.tags, 82), 1);  // DoABC
}

namespace {

// An import of a package no folder holds: a library item whose class lives
// in that package defines it; a class without a package defines none.
TEST_F(As3ExportCommand, ALibraryItemsClassDefinesThePackageAFrameImports)
{
    struct Case {
        const char* name;
        std::function<void(As3TestDocument&)> build;
        const char* package;
        bool exports;
    };
    const std::vector<Case> cases{
        {"movie clip", [](As3TestDocument& t) { t.PlacedClip("ball", 1)->GetMovie()->m_ClassName = "art.Ball"; },
         "art", true},
        {"bitmap", [](As3TestDocument& t) { t.LibraryBitmap("pics.Logo", 0x336699); }, "pics", true},
        {"sound", [](As3TestDocument& t) { t.LibrarySound("tunes.Beep"); }, "tunes", true},
        {"binary item", [](As3TestDocument& t) { t.LibraryBinary("data.Blob", "abc"); }, "data", true},
        {"font", [](As3TestDocument& t) { t.LibraryFont("faces.Body", "DejaVu Sans"); }, "faces", true},
        {"clip class without a package", [](As3TestDocument& t) {
             t.PlacedClip("ball", 1)->GetMovie()->m_ClassName = "Ball";
         },
         "art", false},
    };
    for (const Case& c : cases) {
        As3TestDocument t;
        t.Doc().m_SwfVersion = 9;
        c.build(t);
        t.Script(t.Frame(0), std::string("import ") + c.package + ".*;\nstop();");
        const fs::path document = t.m_Folder / "doc.zev", out = m_Folder / "imports.swf";
        ASSERT_EQ(t.Doc().SaveDocumentFile(document, 0), 1) << c.name << ": " << t.Messages().LastText();
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", document.string(), "--swf", "-o", out.string()},
                                          {{"TMPDIR", (m_Folder / "tmp").string()},
                                           {"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
        EXPECT_EQ(run.exitCode == 0, c.exports) << c.name << "\n" << run.err;
        EXPECT_EQ(fs::exists(out), c.exports) << c.name;
        if (!c.exports) {
            EXPECT_NE(run.err.find(std::string("Can't find package path - /") + c.package), std::string::npos)
                << c.name << "\n" << run.err;
        }
        fs::remove(out);
    }
}

// A text with the test 3D effect, exported by the command with a template
// of the program folder: the template's functions evaluate nothing, a
// postfix step gives the value it had and an if picks its branch, so the
// movie is the one a template setting the scale alone gives.
TEST_F(As3ExportCommand, ATestTemplateRunsAsTheScriptItIs)
{
    const fs::path home = m_Folder / "home";
    fs::create_directories(home / "3D Scripts" / "Test");
    for (const auto& entry : fs::directory_iterator(PELLWICK_RESOURCE_DIR))
        if (entry.path().filename() != "3D Scripts")
            fs::create_symlink(entry.path(), home / entry.path().filename());
    As3TestDocument t;
    t.Doc().m_SwfVersion = 8;
    t.Frame(0);
    CShapeText* text = t.OutlinedText("H", 400, 40);
    auto* effect = new CTest3d;
    effect->SetFrameCount(2);
    text->Add3dEffect(effect);
    t.Place<CTextByFrame>(text, 0, 100, 100);
    const fs::path document = t.m_Folder / "doc.zev";
    ASSERT_EQ(t.Doc().SaveDocumentFile(document, 0), 1) << t.Messages().LastText();
    auto exported = [&](const std::string& script) {
        std::ofstream(home / "3D Scripts" / "Test" / "effect.txt", std::ios::binary) << script;
        const fs::path out = m_Folder / "three-d.swf";
        fs::remove(out);
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", document.string(), "--swf", "-o", out.string()},
                                          {{"TMPDIR", (m_Folder / "tmp").string()}, {"PELLWICK_HOME", home.string()}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return ReadAll(out);
    };
    const std::string twice = exported("xscale = 2;\n");
    EXPECT_NE(twice, exported("xscale = 3;\n")) << "the template makes the movie";
    EXPECT_EQ(exported("function grow() { xscale = 9; }\nx = 1;\ny = x++;\n"
                       "if (y == 1) { xscale = 2; } else { xscale = 3; }\n"),
              twice);
}

}  // namespace
