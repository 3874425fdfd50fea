// ActionScript 3 documents saved beside their class files, exported by
// `pellwick export` from the saved file and played by Ruffle: classes of the
// document's folder that scripts name without an import (of the top level or
// of a package the document imports by default), and members of namespaces
// declared in a class or in a file of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "As3DocumentFixture.h"
#include "effects/ShaderFilters.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../support/RunProgram.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

struct SavedCase {
    std::string name;
    std::function<void(As3TestDocument&)> build;
    std::vector<std::string> expected;
};

const char* kNamespaceFile = "package {\npublic namespace tools = \"urn:pellwick:tools\";\n}\n";

std::vector<SavedCase> SavedCases()
{
    return {
        // No document class and no import: the frame script names the class
        // of the file beside the document, by instance and by static call.
        {"a_class_beside_the_document", [](As3TestDocument& t) {
             t.ClassFile("Helper", "package {\npublic class Helper {\n"
                                   "  public static var made:int = 0;\n"
                                   "  public function Helper() { made++; }\n"
                                   "  public function greet(who:String):String { return \"hello \" + who; }\n"
                                   "  public static function count():int { return made; }\n}\n}\n");
             t.Script(t.Frame(0), "var h:Helper = new Helper();\ntrace(h.greet(\"frame\"));\n"
                                  "trace(Helper.count());\nstop();");
         },
         {"hello frame", "1"}},
        // The document's default imports: classes of packages it imports by
        // default reach every frame script of a class, a function's body
        // and a clip's own class, with no import written.
        {"the_default_imports_reach_every_frame_script", [](As3TestDocument& t) {
             t.ClassFileIn(".", "zq/math/Adder.as", "package zq.math {\npublic class Adder {\n"
                                                   "  public static function add(a:int, b:int):int { return a + b; }\n}\n}\n");
             t.ClassFileIn(".", "zq/ui/Badge.as", "package zq.ui {\npublic class Badge {\n"
                                                 "  public function text():String { return \"badge\"; }\n}\n}\n");
             t.Script(t.Frame(0), "trace(Adder.add(2, 3));");
             t.Script(t.Frame(1, 2), "function twice(n:int):int { return Adder.add(n, n); }\n"
                                     "trace(twice(4), new Badge().text());\nstop();");
             CShapeSprite* ball = t.PlacedClip("ball", 2, 1);
             t.Script(ball->GetMovie()->GetKeyFrame(0), "trace(\"clip \" + Adder.add(1, 1));");
             t.Script(ball->GetMovie()->GetKeyFrame(1), "trace(new Badge().text());\nstop();");
         },
         {"5", "8 badge", "clip 2", "badge"}},
        // A class file that uses another class of the folder by name.
        {"a_class_using_its_neighbour", [](As3TestDocument& t) {
             t.ClassFile("Counter", "package {\npublic class Counter {\n"
                                    "  public var n:int = 0;\n"
                                    "  public function next():int { return ++n; }\n}\n}\n");
             t.ClassFile("Game", "package {\npublic class Game {\n"
                                 "  private var counter:Counter = new Counter();\n"
                                 "  public function turn():String { counter.next(); return \"turn \" + counter.next(); }\n"
                                 "}\n}\n");
             t.Script(t.Frame(0), "trace(new Game().turn());\nstop();");
         },
         {"turn 2"}},
        // A namespace of the class itself, for fields, methods and statics,
        // reached qualified and after use namespace.
        {"a_namespace_declared_in_the_document_class", [](As3TestDocument& t) {
             t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\n"
                                 "public class Main extends MovieClip {\n"
                                 "  public namespace secret = \"urn:pellwick:secret\";\n"
                                 "  secret var code:String = \"hidden\";\n"
                                 "  secret static var level:int = 7;\n"
                                 "  secret function reveal():String { return \"revealed \" + secret::code; }\n"
                                 "  public function Main() {\n    super();\n"
                                 "    trace(secret::code, secret::level);\n"
                                 "    trace(secret::reveal());\n"
                                 "    trace(this.secret::code);\n  }\n"
                                 "  public function opened():String {\n    use namespace secret;\n"
                                 "    return reveal() + \" \" + level;\n  }\n}\n}\n");
             t.Doc().GetMovie()->m_ClassName = "Main";
             t.Script(t.Frame(0), "trace(opened());\nstop();");
         },
         {"hidden 7", "revealed hidden", "hidden", "revealed hidden 7"}},
        // A namespace of its own file: members declared in it without a
        // use namespace above the class, reached from outside the class.
        {"members_of_a_namespace_file", [](As3TestDocument& t) {
             t.ClassFile("tools", kNamespaceFile);
             t.ClassFile("Box", "package {\npublic class Box {\n"
                                "  tools var size:int = 3;\n"
                                "  tools function describe():String { return \"box of \" + tools::size; }\n"
                                "  public function plain():String { return tools::describe(); }\n}\n}\n");
             t.Script(t.Frame(0), "var b:Box = new Box();\ntrace(b.plain());\ntrace(b.tools::describe(), b.tools::size);\n"
                                  "stop();");
         },
         {"box of 3", "box of 3 3"}},
        // A package-level function in a file of its own, found by name from
        // a frame script.
        {"a_package_level_function", [](As3TestDocument& t) {
             t.ClassFile("twice", "package {\npublic function twice(n:int):int { return n * 2; }\n}\n");
             // Bodies that need an activation: a catch, a closure over a parameter.
             t.ClassFile("guarded", "package {\npublic function guarded(n:int):String {\n"
                                    "  try { throw new Error(\"caught \" + n); } catch (e:Error) { return e.message; }\n"
                                    "  return \"none\";\n}\n}\n");
             t.ClassFile("adder", "package {\npublic function adder(n:int):Function {\n"
                                  "  return function(m:int):int { return n + m; };\n}\n}\n");
             t.ClassFile("level", "package {\npublic function get level():int { return 4; }\n}\n");
             t.Script(t.Frame(0), "trace(twice(2));\ntrace(guarded(3), adder(2)(5), level);\nstop();");
         },
         {"4", "caught 3 7 4"}},
        // Package-level variables and constants in files of their own, read
        // and written from a frame script.
        {"package_level_variables", [](As3TestDocument& t) {
             t.ClassFile("limit", "package {\npublic var limit:int = 9;\n}\n");
             t.ClassFile("title", "package {\npublic const title:String = \"top\";\n}\n");
             t.ClassFile("names", "package {\npublic var names:Array = new Array(\"a\", \"b\");\n}\n");
             t.ClassFile("unset", "package {\npublic var unset:Number;\n}\n");
             // Made from a class of its own file, after the package block.
             t.ClassFile("shared", "package {\npublic var shared:Box = new Box();\n}\n"
                                   "class Box {\n  public function toString():String { return \"box\"; }\n}\n");
             t.ClassFile("tally", "package {\npublic var tally:int = new Counter().start;\n}\n"
                                  "class Counter {\n  public var start:int = 5;\n}\n");
             // Read from a class and from a package function too.
             t.ClassFile("Reader", "package {\npublic class Reader {\n"
                                   "  public static function read():String { return title + limit; }\n}\n}\n");
             t.ClassFile("twiceLimit", "package {\npublic function twiceLimit():int { return limit * 2; }\n}\n");
             t.ClassFileIn(".", "zq/conf/depth.as", "package zq.conf {\npublic const depth:int = 2;\n}\n");
             t.Script(t.Frame(0), "import zq.conf.depth;\n"
                                  "trace(limit);\nlimit = limit + 1;\ntrace(limit, title, names.length, unset, shared, tally);\n"
                                  "trace(Reader.read(), twiceLimit(), depth);\nstop();");
         },
         {"9", "10 top 2 NaN box 5", "top10 20 2"}},
        // Buttons whose classes take the bases the class dialog offers
        // beside the player's own: the program's button classes.
        {"buttons_on_the_offered_bases", [](As3TestDocument& t) {
             t.Frame(0);
             for (const char* base : {"GUI_Button", "GUI_SoundButton"}) {
                 const bool sound = std::string(base) == "GUI_SoundButton";
                 CZevMovie* states = t.PlacedButton(sound ? "tone" : "kit", 0, sound ? 400 : 150, 150)->GetMovie();
                 states->m_ClassName = sound ? "Tone" : "Kit";
                 states->m_BaseClass = std::string("zq.components.") + base;
             }
             t.Script(t.Frame(0), "import flash.utils.getQualifiedSuperclassName;\n"
                                  "trace(getQualifiedSuperclassName(kit), getQualifiedSuperclassName(tone));\n"
                                  "trace(kit is SimpleButton, tone is GUI_Button, tone.overSound);\nstop();");
         },
         {"zq.components::GUI_Button zq.components::GUI_SoundButton", "true true null"}},
    };
}

TEST(As3SavedDocumentClients, SavedDocumentsExportedByTheCommandPlay)
{
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const std::vector<SavedCase> cases = SavedCases();
    // The documents stay until the movies have played: their folders go with them.
    std::vector<std::unique_ptr<As3TestDocument>> documents;
    std::vector<clients::BatchMovie> movies;
    for (const SavedCase& c : cases) {
        auto& t = *documents.emplace_back(std::make_unique<As3TestDocument>());
        t.Doc().m_SwfVersion = 10;
        c.build(t);
        const fs::path document = t.m_Folder / (c.name + ".zev");
        ASSERT_EQ(t.Doc().SaveDocumentFile(document, 0), 1) << c.name << ": " << t.Messages().LastText();
        const fs::path out = clients::ClientOutput("export_as3", "saved_" + c.name + ".swf");
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", document.string(), "--swf", "-o", out.string()},
                                          {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.err;
        clients::BatchMovie movie{out, {}};
        movie.options.traces = static_cast<int>(c.expected.size());
        movie.options.frames = 8;
        movies.push_back(movie);
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_TRUE(played[i].ran) << cases[i].name << "\n" << played[i].report.substr(0, 3000);
        EXPECT_EQ(played[i].traces, cases[i].expected) << cases[i].name << "\n" << played[i].report.substr(0, 3000);
        for (const std::string& line : played[i].errors)
            ADD_FAILURE() << cases[i].name << ": " << line.substr(0, 600);
    }
}

// A program folder like the shipped one, with `templates` in place of the
// import-script templates when given and a stand-in GIF player class (it
// traces the address it is asked to load) when `gifPlayer`.
fs::path ProgramFolderWith(const fs::path& at, bool gifPlayer, const std::vector<std::pair<std::string, std::string>>& templates)
{
    const fs::path shipped = PELLWICK_RESOURCE_DIR;
    // The folders a run adds to are made here, their other entries linked:
    // nothing a run writes reaches the shipped folder or the other runs.
    fs::create_directories(at / "Bin" / "AS3" / "Classes");
    for (const fs::path& from : {shipped, shipped / "Bin", shipped / "Bin" / "AS3", shipped / "Bin" / "AS3" / "Classes"})
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path to = at / fs::relative(entry.path(), shipped);
            const std::string name = entry.path().filename().string();
            if (name == "Bin" || name == "AS3" || name == "Classes" || (name == "Import scripts" && !templates.empty()))
                continue;
            fs::create_symlink(entry.path(), to);
        }
    if (!templates.empty()) {
        fs::create_directories(at / "Bin" / "AS3" / "Import scripts");
        for (const auto& [name, text] : templates)
            std::ofstream(at / "Bin" / "AS3" / "Import scripts" / name, std::ios::binary) << text;
    }
    if (gifPlayer) {
        const fs::path player = at / "Bin" / "AS3" / "Classes" / "org" / "bytearray" / "gif" / "player";
        fs::create_directories(player);
        std::ofstream(player / "GIFPlayer.as", std::ios::binary)
            << "package org.bytearray.gif.player {\nimport flash.display.Bitmap;\nimport flash.net.URLRequest;\n"
               "public class GIFPlayer extends Bitmap {\n"
               "  public function GIFPlayer(autoPlay:Boolean = true) { super(); }\n"
               "  public function load(request:URLRequest):void { trace(\"GIF \" + request.url); }\n}\n}\n";
    }
    return at;
}

template <class Sprite, class Record>
Sprite* PlacedImport(As3TestDocument& t, const char* name, const fs::path& file, float x)
{
    std::ofstream(file, std::ios::binary) << "GIF89a";
    auto* sprite = new Sprite(name, file.string(), CRect{0, 0, 101, 60});
    sprite->InitMovie(t.Doc());
    sprite->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    t.Main().AddShapeParent(sprite);
    t.Place<Record>(sprite, 0, x, 100);
    return sprite;
}

CShapeImported3DSprite* PlacedModel(As3TestDocument& t, const char* name, const fs::path& file, const char* material)
{
    auto* model = PlacedImport<CShapeImported3DSprite, CImported3DSpriteByFrame>(t, name, file, 300);
    model->SetTextureClass(material);
    model->SetRotationX(45);
    model->SetRotationY(10);
    model->SetCameraX(1);
    model->SetCameraY(2);
    model->SetCameraZ(3);
    model->SetModelScaling(2.5f);
    model->SetSequenceName("run");
    model->SetAnimationLoops(7);
    return model;
}

// Animated GIF and 3D model clips of a saved document get their template's
// frame script: the shipped templates compile and play; a template's
// placeholders take the clip's file and settings, the file kept inside the
// movie's folder; without the GIF player classes the GIF clip gets no
// script and the command says why.
TEST(As3SavedDocumentClients, ImportedClipsPlayTheirTemplateScripts)
{
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    As3TestDocument t;
    t.Doc().m_SwfVersion = 10;
    t.Script(t.Frame(0), "stop();");
    const fs::path elsewhere = t.m_Folder / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(t.m_Folder / "doc");
    t.Doc().m_DocumentLocation = (t.m_Folder / "doc").string();
    PlacedImport<CShapeGifSprite, CGifSpriteByFrame>(t, "quoted", t.m_Folder / "doc" / "it's.gif", 100);
    PlacedImport<CShapeGifSprite, CGifSpriteByFrame>(t, "outside", elsewhere / "far.gif", 200);
    PlacedModel(t, "obj", t.m_Folder / "doc" / "m.obj", "Tex\"A");
    PlacedModel(t, "tds", t.m_Folder / "doc" / "M.3DS", "");
    PlacedModel(t, "ase", t.m_Folder / "doc" / "m.ase", "");
    PlacedModel(t, "md2", t.m_Folder / "doc" / "m.md2", "Skin");
    // An imported texture's title with a blank and a dash still names a class.
    std::ofstream(t.m_Folder / "doc" / "n.obj") << "v 0 0 0\n";
    fs::copy_file(fs::path(PELLWICK_TEST_DATA) / "document" / "picture-fill.png", t.m_Folder / "doc" / "old wood-2.png");
    ASSERT_EQ(t.Doc().Import3DModel((t.m_Folder / "doc" / "n.obj").string(), 80, 60,
                                    (t.m_Folder / "doc" / "old wood-2.png").string()), 1);
    const fs::path document = t.m_Folder / "doc" / "imports.zev";
    ASSERT_EQ(t.Doc().SaveDocumentFile(document, 0), 1) << t.Messages().LastText();

    const std::string values =
        "__replacefile|__replacematerial|__viewx|__viewy|__replacerotationx|__replacerotationy|__replacenumberx|"
        "__replacenumbery|__replacenumberz|__replacescaling|__replacesequence|__replaceloops";
    std::vector<std::pair<std::string, std::string>> tracing;
    for (const char* kind : {"3ds", "ase", "obj", "md2"})
        for (const char* texture : {"", "notexture"}) {
            const std::string name = std::string("import") + kind + texture;
            tracing.emplace_back(name + ".as", "trace(\"" + name + " " + values + "\");\n");
        }
    tracing.emplace_back("animatedgif.as", "trace('gif __replacethis.gif');\n");

    struct Run {
        const char* name;
        bool gifPlayer;
        bool shippedTemplates;
        std::vector<std::string> traces;
        bool toldOfGifPlayer;
    };
    const std::vector<Run> runs{
        {"shipped", true, true, {"GIF far.gif", "GIF it's.gif"}, false},
        {"tracing", false, false,
         {"import3dsnotexture M.3DS|__replacematerial|50|30|45|10|1|2|3|__replacescaling|__replacesequence|__replaceloops",
          "importasenotexture m.ase|__replacematerial|50|30|45|10|1|2|3|2.500|__replacesequence|__replaceloops",
          "importmd2 m.md2|Skin|50|30|45|10|1|2|3|2.500|run|7",
          "importobj m.obj|Tex\"A|50|30|45|10|1|2|3|2.500|__replacesequence|__replaceloops",
          "importobj n.obj|__old_wood_2|40|30|90|0|350|350|350|1.000|__replacesequence|__replaceloops"},
         true},
    };
    std::vector<clients::BatchMovie> movies;
    for (const Run& run : runs) {
        const fs::path home = ProgramFolderWith(t.m_Folder / (std::string("home-") + run.name), run.gifPlayer,
                                                run.shippedTemplates ? decltype(tracing){} : tracing);
        const fs::path out = clients::ClientOutput("export_as3", std::string("imports_") + run.name + ".swf");
        const ProgramRun exported = RunProgram(PELLWICK_PROGRAM, {"export", document.string(), "--swf", "-o", out.string()},
                                               {{"PELLWICK_HOME", home.string()}});
        ASSERT_EQ(exported.exitCode, 0) << run.name << "\n" << exported.err;
        EXPECT_EQ(exported.err.find("the GIF player classes are not installed") != std::string::npos, run.toldOfGifPlayer)
            << run.name << "\n" << exported.err;
        clients::BatchMovie movie{out, {}};
        movie.options.traces = static_cast<int>(run.traces.size());
        movie.options.frames = 8;
        movies.push_back(movie);
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_TRUE(played[i].ran) << runs[i].name << "\n" << played[i].report.substr(0, 3000);
        std::vector<std::string> traces = played[i].traces;
        std::sort(traces.begin(), traces.end());
        EXPECT_EQ(traces, runs[i].traces) << runs[i].name << "\n" << played[i].report.substr(0, 3000);
        // The shipped model scripts ask for their files, which the player's
        // server does not have: those failed loads are the only errors.
        std::set<std::string> requested;
        for (const std::string& line : played[i].errors) {
            bool modelLoad = false;
            for (const char* file : {"m.obj", "M.3DS", "m.ase", "m.md2", "n.obj"})
                if (line.find("URLLoader load of") != std::string::npos &&
                    line.find(std::string("/") + file + "\"") != std::string::npos) {
                    requested.insert(file);
                    modelLoad = true;
                }
            const bool notFound = line.find("404 (Not Found)") != std::string::npos;
            if (!runs[i].shippedTemplates || !(modelLoad || notFound))
                ADD_FAILURE() << runs[i].name << ": " << line.substr(0, 600);
        }
        EXPECT_EQ(requested.size(), runs[i].shippedTemplates ? 5u : 0u) << runs[i].name;
    }
}

}  // namespace

// A SWF movie placed to be loaded when it plays, a video clip and a text
// field with a scroll bar, published with the page by the command: each is
// an instance of its own class, the movie and the video load from beside
// the page, and the bar stands at the field's right edge. A video, a
// field and a component each carry their shader filters.
TEST(As3SavedDocumentClients, PlacedMoviesVideosAndScrollBarsPlayFromTheirPage)
{
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    As3TestDocument t;
    const fs::path site = t.m_Folder / "site";
    fs::create_directories(site);
    {
        As3TestDocument child;
        child.Doc().m_SwfVersion = 10;
        child.Script(child.Frame(0), "trace('the placed movie plays');\nstop();");
        ASSERT_TRUE(ExportSwfMovie(child.Doc(), (site / "child.swf").string(), {}).ok);
    }
    fs::copy_file(fs::path(PELLWICK_TEST_DATA) / "publish" / "player" / "blue.flv", site / "blue.flv");
    t.Doc().m_SwfVersion = 10;
    t.PlacedSwf("movie", site / "child.swf", false, 0, 100, 100);
    // Each video clip takes a class numbered in its turn.
    for (const auto& [name, x] : {std::pair{"video", 300.0f}, std::pair{"second", 420.0f}}) {
        auto* video = new CShapeFlvSprite(name);
        video->InitMovie(t.Doc());
        video->GetMovie()->AppendNewKeyFrame();
        t.Main().AddShapeParent(video);
        auto* file = new CShapeFlv(name, (site / "blue.flv").string(), 64, 48);
        video->GetMovie()->AddShapeParent(file);
        auto* shown = new CFlvByFrame;
        shown->SetShape(file);
        shown->m_X = -32;
        shown->m_Y = -24;
        video->GetMovie()->GetKeyFrame(0)->AddShape(shown);
        t.Place<CFlvSpriteByFrame>(video, 0, x, 100);
        if (name[0] == 's')
            video->AddFilterEffectV10(new CDesaturationFilter);
    }
    CTextField* field = t.PlacedField("notes");
    field->m_ScrollBar = 1;
    field->AddFilterEffectV10(new CDesaturationFilter);
    field->AddFilterEffectV10(new CZoomFilter);
    ASSERT_GT(t.Doc().LoadComponentFile(), 0);
    auto* push = new CShapePushButton("push");
    t.Main().AddShapeParent(push);
    ASSERT_EQ(push->AttachAS3ComponentClip(t.Doc(), t.Doc().FindComponentClip(push->AS3ClassName()), 0), 1);
    auto* pushed = t.Place<CPushButtonByFrame>(push, 0, 300, 300);
    pushed->m_Width = 100, pushed->m_Height = 30;
    push->AddFilterEffectV10(new CZoomFilter);
    t.Script(t.Frame(0), "import flash.utils.getQualifiedClassName;\nimport flash.display.DisplayObject;\n"
                         "var bar:DisplayObject = getChildByName('notessbar');\n"
                         "trace(getQualifiedClassName(movie), getQualifiedClassName(video),\n"
                         "      getQualifiedClassName(second));\n"
                         "trace(getQualifiedClassName(bar), bar.x == notes.x + notes.width, bar.y == notes.y);\n"
                         "trace('filters', video.filters.length, second.filters.length, notes.filters.length,\n"
                         "      push.filters.length);\n"
                         "stop();");
    const fs::path document = t.m_Folder / "placed.zev";
    ASSERT_EQ(t.Doc().SaveDocumentFile(document, 0), 1) << t.Messages().LastText();
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", document.string(), "--swf", "--page", "-o",
                                                         (site / "placed.swf").string()},
                                      {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const clients::ProcessResult played = clients::RunProcess(
        {"/usr/bin/env", "node", PELLWICK_SOURCE_DIR "/tests/clients/ruffle-run.mjs", "--page",
         (site / "placed.html").string(), "--frames", "8", "--traces", "4",
         "--renderer", "wgpu-webgl"},
        120);
    const nlohmann::json report = nlohmann::json::parse(played.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << played.out << played.err;
    std::vector<std::string> traces;
    for (const auto& line : report["traces"])
        traces.push_back(line.get<std::string>());
    std::sort(traces.begin(), traces.end());
    EXPECT_EQ(traces, (std::vector<std::string>{"filters 0 1 2 1", "the placed movie plays",
                                                "zq.instances::__ImportSwf0 zq.instances::__ImportFlv0 "
                                                "zq.instances::__ImportFlv1",
                                                "zq.instances::__TextFieldSB0 true true"}))
        << played.out;
    for (const auto& line : report["errors"])
        ADD_FAILURE() << line.get<std::string>().substr(0, 600);
}
