// ActionScript 3 documents exported and played by Ruffle: every movie of the
// suite plays in one browser run and must print exactly its lines with no
// error; haxe reads the classes of one of them as a library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "As3DocumentFixture.h"
#include "ClientOutput.h"
#include "../../support/ImageFiles.h"
#include "RuffleHarness.h"
#include "effects/Preloaders.h"
#include "effects/ShaderFilters.h"
#include "effects/ThreeDEffects.h"
#include "export/swf/SwfMovieExport.h"
#include "model/action/ActionKinds.h"
#include "model/scene/Scene.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/PngFile.h"
#include "script/as3/ClassPaths.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

struct DocumentCase {
    std::string name;
    int version;
    // Builds the document in the fixture.
    std::function<void(As3TestDocument&)> build;
    std::vector<std::string> expected;
    // Click the middle of the stage once the frames have played.
    bool clickMiddle = false;
    // A text the export's messages hold.
    std::string shown{};
    // Exported behind a glow-bar preloader.
    bool preloaded = false;
    // Played by a renderer that runs shaders.
    bool shaders = false;
};

using As3Clients = As3TestDocument;

// A short MP3 file made by ffmpeg; false when ffmpeg cannot make one.
bool MakeMp3(const fs::path& path)
{
    return clients::RunProcess({"/bin/sh", "-c",
                                "ffmpeg -hide_banner -loglevel error -f lavfi -i sine=frequency=440:duration=0.3 "
                                "-ar 22050 -ac 1 -y '" + path.string() + "'"},
                               60)
                   .exitCode == 0 &&
           fs::exists(path);
}

// A frame script that traces the size of a bitmap of each named class of
// `package`, "none" for a class the movie lacks, then stops.
std::string BitmapClassSizes(const std::string& package, std::initializer_list<const char*> names)
{
    std::string script = "import flash.utils.getDefinitionByName;\n"
                         "function probe(n:String):String {\n"
                         "  try {\n"
                         "    var c:Class = getDefinitionByName(\"" + package + ".\" + n) as Class;\n"
                         "    var b:BitmapData = new c(0, 0);\n"
                         "    return b.width + \"x\" + b.height;\n"
                         "  } catch (e:Error) {}\n"
                         "  return \"none\";\n}\ntrace(";
    for (const char* name : names)
        script += std::string(script.back() == '(' ? "" : ", ") + "probe(\"" + name + "\")";
    return script + ");\nstop();";
}

std::vector<DocumentCase> Cases()
{
    std::vector<DocumentCase> cases{
        {"frame_scripts_stop_and_goto", 9,
         [](As3Clients& t) {
             t.Script(t.Frame(0), "trace(\"one\");");
             t.Script(t.Frame(1, 2), "trace(\"two \" + currentFrame);\ngotoAndPlay(\"last\");");
             t.Script(t.Frame(2), "trace(\"skipped\");");
             CVKeyFrame* last = t.Frame(3);
             last->m_Name = "last";
             t.Script(last, "trace(\"last \" + currentFrame);\nstop();");
         },
         {"one", "two 2", "last 6"}},
        {"named_instances_and_a_text_field", 10,
         [](As3Clients& t) {
             t.Frame(0);
             CShapeSprite* ball = t.PlacedClip("ball", 3);
             t.Script(ball->GetMovie()->GetKeyFrame(0), "trace(\"ball \" + currentFrame);\nstop();");
             t.PlacedField("label");
             t.Script(t.Frame(0), "label.text = \"set from script\";\ntrace(label.text);\n"
                                  "trace(ball.totalFrames, ball.name, ball is MovieClip);\nstop();");
         },
         {"set from script", "3 ball true", "ball 1"}},
        {"button_click_listener", 9,
         [](As3Clients& t) {
             t.PlacedButton("go");
             t.Script(t.Frame(0), "import flash.events.MouseEvent;\n"
                                  "trace(go is SimpleButton);\n"
                                  "go.addEventListener(MouseEvent.CLICK, function(e:MouseEvent):void {\n"
                                  "  trace(\"clicked \" + e.target.name);\n});\nstop();");
         },
         {"true", "clicked go"},
         true},
        // A button made by its clip's class: the user's class file, or a
        // plain button class when the class paths hold none.
        {"button_classes", 10,
         [](As3Clients& t) {
             t.ClassFileIn(".", "ui/Fancy.as",
                           "package ui {\nimport flash.display.SimpleButton;\n"
                           "public class Fancy extends SimpleButton {\n"
                           "  public function Fancy() { trace(\"Fancy made \" + name); }\n"
                           "  public function kind():String { return \"fancy\"; }\n}\n}\n");
             t.Frame(0);
             t.PlacedButton("go", 0, 150, 150)->GetMovie()->m_ClassName = "ui.Fancy";
             t.PlacedButton("plain", 0, 400, 150)->GetMovie()->m_ClassName = "Plain";
             t.Script(t.Frame(0), "import flash.utils.getQualifiedClassName;\n"
                                  "trace(go.kind(), getQualifiedClassName(go), getQualifiedClassName(plain),\n"
                                  "      plain is SimpleButton);\nstop();");
         },
         {"Fancy made go", "fancy ui::Fancy Plain true"}},
        // Two buttons that show one clip with a class are both made by that
        // class; a button under a mask takes the depth above the mask's, so
        // both stay on the stage and the button still takes clicks.
        {"a_shared_button_class_and_a_masked_button", 10,
         [](As3Clients& t) {
             t.ClassFileIn(".", "ui/Fancy.as",
                           "package ui {\nimport flash.display.SimpleButton;\n"
                           "public class Fancy extends SimpleButton {\n"
                           "  public function Fancy() { trace(\"Fancy made \" + name); }\n}\n}\n");
             t.Frame(0);
             CShapeButton* first = t.PlacedButton("a", 0, 100, 100);
             first->GetMovie()->m_ClassName = "ui.Fancy";
             auto* second = new CShapeButton("b");
             second->InitMovie(t.Doc(), first->GetMovie());
             t.Main().AddShapeParent(second);
             t.Place<CButtonByFrame>(second, 0, 450, 100);
             // Where the stage's middle is clicked.
             CShapeButton* masked = t.PlacedButton("m");
             NSidedShape* hole = t.Definition(t.Main(), "hole");
             // The stacking a saved document has: one level each, the mask on top.
             for (CShapeParent* d : std::initializer_list<CShapeParent*>{first, second, masked, hole})
                 d->SetLevel(t.Main().FindShapeParent(d));
             hole->SetIsMask(1);
             hole->SetMaskDepth(1);
             t.Polygon(t.Main(), hole, 0, 304, 203, 24, 30.0f);
             t.Script(t.Frame(0), "import flash.events.MouseEvent;\nimport flash.utils.getQualifiedClassName;\n"
                                  "trace(numChildren, getQualifiedClassName(a), getQualifiedClassName(b),\n"
                                  "      getChildIndex(m), m is SimpleButton);\n"
                                  "m.addEventListener(MouseEvent.CLICK, function(e:MouseEvent):void {\n"
                                  "  trace(\"clicked \" + e.target.name);\n});\nstop();");
         },
         {"Fancy made a", "Fancy made b", "4 ui::Fancy ui::Fancy 3 true", "clicked m"},
         true},
        // A button in a clip is named by the clip's own names, also when the
        // main movie has an object of that name.
        {"a_clips_button_keeps_its_name", 9,
         [](As3Clients& t) {
             t.Frame(0);
             CShapeSprite* box = t.PlacedClip("box", 1, 0, 150, 150);
             CZevMovie& inside = *box->GetMovie();
             auto* button = new CShapeButton("go");
             button->InitMovie(t.Doc());
             button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
             inside.AddShapeParent(button);
             t.Polygon(*button->GetMovie(), t.Definition(*button->GetMovie(), "face"), 0, 0, 0);
             auto* record = new CButtonByFrame;
             record->SetShape(button);
             record->m_X = 60;
             inside.GetKeyFrame(0)->AddShape(record);
             t.Polygon(t.Main(), t.Definition(t.Main(), "go"), 0, 400, 150);
             t.Script(inside.GetKeyFrame(0), "trace(go is SimpleButton, go.name);\nstop();");
             t.Script(t.Frame(0), "stop();");
         },
         {"true go"}},
        // A button's three states and its hit rectangle, grown by half: the
        // stage's middle lies outside its up drawing but inside its hit area.
        {"button_states_and_hit_area", 9,
         [](As3Clients& t) {
             t.Frame(0);
             CShapeButton* go = t.PlacedButton("go", 0, 234, 133);
             CZevMovie& states = *go->GetMovie();
             for (int k = 1; k < 3; ++k) {
                 states.AddKeyFrame(CVKeyFrame::CreateEmpty());
                 t.Polygon(states, t.Definition(states, k == 1 ? "over" : "down"), k, 0, 0, 4, 56.0f + 14.0f * k);
             }
             go->SetHitAreaValue(150);
             t.Script(t.Frame(0), "import flash.events.MouseEvent;\n"
                                  "trace(go.upState.width, go.overState.width, go.downState.width,\n"
                                  "      go.hitTestState.width);\n"
                                  "go.addEventListener(MouseEvent.CLICK, function(e:MouseEvent):void {\n"
                                  "  trace(\"clicked \" + e.target.name);\n});\nstop();");
         },
         {"113 141 169 170", "clicked go"},
         true},
        // Player classes a script names without importing them: a class
        // file's types and statics, and a frame script's class of player 10.
        {"player_classes_without_imports", 10,
         [](As3Clients& t) {
             t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\n"
                                 "public class Main extends MovieClip {\n"
                                 "  public function Main() {\n"
                                 "    var timer:Timer = new Timer(25); var p:Point = new Point(3, 4);\n"
                                 "    var e:FullScreenEvent = new FullScreenEvent(FullScreenEvent.FULL_SCREEN);\n"
                                 "    trace(timer.delay, p.length, e.type, ExternalInterface.available);\n  }\n}\n}\n");
             t.Doc().GetMovie()->m_ClassName = "Main";
             t.Script(t.Frame(0), "var path:GraphicsPath = new GraphicsPath();\n"
                                  "trace(path.commands == null, Capabilities.playerType != null);\nstop();");
         },
         {"25 5 fullScreen false", "true true"}},
        {"clip_classes_and_a_document_class", 10,
         [](As3Clients& t) {
             t.ClassFile("Ball", "package {\nimport flash.display.MovieClip;\npublic class Ball extends MovieClip {\n"
                                 "  public function Ball() { trace(\"Ball made, frames \" + totalFrames); }\n"
                                 "  public function bounce():String { return \"bounce\"; }\n}\n}\n");
             t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\nimport flash.utils.getQualifiedClassName;\n"
                                 "public class Main extends MovieClip {\n"
                                 "  public function Main() { super(); trace(\"Main made\"); }\n"
                                 "  public function hello():String { return getQualifiedClassName(this); }\n}\n}\n");
             t.Doc().GetMovie()->m_ClassName = "Main";
             CShapeSprite* ball = t.PlacedClip("ball", 2);
             ball->GetMovie()->m_ClassName = "Ball";
             t.Script(ball->GetMovie()->GetKeyFrame(1), "stop();");
             CShapeSprite* star = t.PlacedClip("star", 1, 0, 100, 100);
             star->GetMovie()->m_ClassName = "shapes.Star";
             t.Script(t.Frame(0), "import flash.utils.getQualifiedClassName;\n"
                                  "trace(hello(), ball.bounce(), getQualifiedClassName(star));\nstop();");
         },
         {"Ball made, frames 2", "Main made", "Main bounce shapes::Star"}},
        {"library_media_classes", 10,
         [](As3Clients& t) {
             t.LibraryBitmap("Pic", 0x3366CC);
             // A class file of the same name beside the document: the
             // library's class is the one constructed, the file is left out.
             t.ClassFile("Pic", "package {\npublic class Pic {\n"
                                "  public function Pic() { trace(\"the class file\"); }\n}\n}\n");
             t.LibrarySound("media.Beep");
             t.LibraryBinary("Data", "hello world");
             t.Script(t.Frame(0), "import flash.media.Sound;\nimport flash.utils.ByteArray;\nimport media.Beep;\n"
                                  "var data:ByteArray = new Data();\n"
                                  "trace(data.length, data.readUTFBytes(5));\n"
                                  "var beep:Sound = new Beep();\n"
                                  "trace(beep is Sound, beep.length > 0);");
             t.Script(t.Frame(0), "import flash.display.BitmapData;\nimport flash.display.Bitmap;\n"
                                  "var picture:BitmapData = new Pic();\n"
                                  "addChild(new Bitmap(picture));\n"
                                  // An opaque bitmap goes out as a JPEG: near its colour.
                                  "var c:uint = picture.getPixel(1, 1);\n"
                                  "trace(picture.width, picture.height, Math.abs((c >> 16) - 0x33) < 4 &&\n"
                                  "      Math.abs(((c >> 8) & 255) - 0x66) < 4 && Math.abs((c & 255) - 0xcc) < 4);\n"
                                  "trace(picture is Pic);\nstop();");
             // A dotted class name is split at its last dot into package and class.
             t.LibraryBitmap("art.deep.Tile", 0x3366CC);
             t.Script(t.Frame(0), "import art.deep.Tile;\nimport flash.utils.getQualifiedClassName;\n"
                                  "trace(getQualifiedClassName(new Tile()), getQualifiedClassName(new Pic()));");
             // A sound whose class is not exported has no class in the movie.
             t.LibrarySound("media.Quiet")->m_bExport = 0;
             t.Script(t.Frame(0), "import flash.utils.getDefinitionByName;\n"
                                  "try { getDefinitionByName(\"media.Quiet\"); trace(\"Quiet exported\"); }\n"
                                  "catch (e:Error) { trace(\"Quiet left out\"); }");
         },
         {"11 hello", "true true", "3 2 true", "true", "art.deep::Tile Pic", "Quiet left out"}},
        // The base class a library item names comes from the user's class
        // file; a player package or a missing file gives none.
        {"library_items_base_classes", 10,
         [](As3Clients& t) {
             t.ClassFileIn(".", "art/Frame.as",
                           "package art {\nimport flash.display.BitmapData;\npublic class Frame extends BitmapData {\n"
                           "  public function Frame() { super(1, 1); }\n}\n}\n");
             t.ClassFileIn(".", "flash/custom/Base.as", "package flash.custom {\npublic class Base {\n}\n}\n");
             t.LibraryBitmap("Pic", 0x3366CC)->m_strBaseClass = "art.Frame";
             t.LibraryBinary("Data", "x")->m_BaseClassName = "flash.custom.Base";
             t.LibrarySound("Beep")->m_strBaseClass = "gone.Missing";
             t.Script(t.Frame(0), "import flash.utils.getDefinitionByName;\n"
                                  "function probe(n:String):String {\n"
                                  "  try { return String(getDefinitionByName(n)); } catch (e:Error) {}\n"
                                  "  return \"none\";\n}\n"
                                  "trace(probe(\"art.Frame\"), probe(\"flash.custom.Base\"), probe(\"gone.Missing\"));\n"
                                  "stop();");
         },
         {"[class Frame] none none"}},
        // Class files come from the user's class paths too; the document's
        // folder is looked in first.
        {"classes_on_the_shared_class_paths", 10,
         [](As3Clients& t) {
             const char* ball = "package {\nimport flash.display.MovieClip;\npublic class Ball extends MovieClip {\n"
                                "  public function Ball() { trace(\"%s Ball\"); }\n}\n}\n";
             auto withWhere = [ball](const char* where) {
                 std::string text = ball;
                 text.replace(text.find("%s"), 2, where);
                 return text;
             };
             t.ClassFile("Ball", withWhere("document"));
             t.ClassFileIn("second", "Ball.as", withWhere("shared"));
             t.ClassFileIn("shared", "util/Greeter.as",
                           "package util {\npublic class Greeter {\n"
                           "  public static function hello():String { return \"hello from a class path\"; }\n}\n}\n");
             t.m_SharedClassPaths = {(t.m_Folder / "shared").string(), (t.m_Folder / "second").string()};
             t.PlacedClip("ball", 1)->GetMovie()->m_ClassName = "Ball";
             // Classes beside the document that a script names only as a
             // type go into the movie too.
             t.ClassFile("Tagged", "package {\npublic interface Tagged {}\n}\n");
             t.ClassFile("Other", "package {\npublic class Other {}\n}\n");
             t.ClassFile("Kept", "package {\npublic class Kept {}\n}\n");
             t.ClassFileIn("shared", "Marked.as", "package {\npublic interface Marked {}\n}\n");
             t.Script(t.Frame(0), "import util.Greeter;\ntrace(Greeter.hello());\n"
                                  "var kept:Kept = null;\n"
                                  "trace(ball is Tagged, ball as Other, kept, ball is Marked);\nstop();");
         },
         {"document Ball", "hello from a class path", "false null null false"}},
        // An object with a motion script plays as a clip tree: the outer
        // clip where the object stood, the main clip running the script's
        // code, one clip holding the drawn object around its origin.
        {"motion_script_runs_on_its_clip_tree", 10,
         [](As3Clients& t) {
             t.Frame(0, 2);
             t.Frame(1);
             t.MotionScriptSquare("box", "Fade Letters", {0, 1}, 200, 150, {{"#frames", "8"}});
             t.Script(t.Frame(1), "import flash.display.*;\nimport flash.geom.Rectangle;\n"
                                  "import flash.utils.getQualifiedClassName;\n"
                                  "var outer:MovieClip = MovieClip(getChildAt(0));\n"
                                  "var main:MovieClip = MovieClip(outer.getChildAt(0));\n"
                                  "var letter:DisplayObject = main.getChildAt(0);\n"
                                  "var bounds:Rectangle = letter.getBounds(this);\n"
                                  "trace(numChildren, outer.numChildren, main.name, getQualifiedClassName(main));\n"
                                  "trace(main.numChildren, letter.name, letter.x, letter.y);\n"
                                  "trace(bounds.width > 100, bounds.height > 100, "
                                  "Math.abs(bounds.x + bounds.width / 2 - outer.x) <= 1, "
                                  "Math.abs(bounds.y + bounds.height / 2 - outer.y) <= 1);\n"
                                  "trace(outer.x - stage.stageWidth / 2 + 304, outer.y - stage.stageHeight / 2 + 203);\n"
                                  "trace(letter.alpha > 0 && letter.alpha < 1);\n"
                                  "trace(this.box == outer, getQualifiedClassName(outer));\nstop();");
         },
         {"1 1 main__0 zq.instances::main__0", "1 sub__0_1 0 0", "true true true true", "200 150", "true",
          "true zq.instances::__MotionScript0"}},
        // A motion script inside a clip gets its tree there, its letters
        // drawn from the font the nested text uses.
        {"motion_script_inside_a_clip", 10,
         [](As3Clients& t) {
             t.Frame(0);
             CZevMovie& inner = *t.PlacedClip("holder", 1)->GetMovie();
             CShapeText* text = t.OutlinedText("Ab", 400, 30);
             t.Main().RemoveShapeParent(text);
             inner.AddShapeParent(text);
             auto* effect = new CMotionScriptAS3Parameters("Float");
             effect->AddNameValue("#amplitude", "0");
             text->AddMotionScriptEffect(effect);
             auto* record = new CTextByFrame;
             record->SetShape(text);
             inner.GetKeyFrame(0)->AddShape(record);
             t.Script(t.Frame(0), "import flash.display.*;\nimport flash.utils.getQualifiedClassName;\n"
                                  "var tree:MovieClip = MovieClip(holder.getChildAt(holder.numChildren - 1));\n"
                                  "var main:MovieClip = MovieClip(tree.getChildAt(0));\n"
                                  "trace(getQualifiedClassName(tree), main.name, main.numChildren, "
                                  "main.getChildAt(1).name, main.getChildAt(1).width > 5);\nstop();");
         },
         {"zq.instances::__MotionScript0 main__0 2 sub__0_2 true"}},
        // Library buttons with classes are buttons: one no frame places is
        // made by its class, one a clip places is that class's instance.
        {"library_buttons_with_classes", 10,
         [](As3Clients& t) {
             t.Frame(0);
             CZevMovie& inner = *t.PlacedClip("holder", 1)->GetMovie();
             auto* held = new CShapeButton("held");
             held->InitMovie(t.Doc());
             held->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
             inner.AddShapeParent(held);
             auto* record = new CButtonByFrame;
             record->SetShape(held);
             inner.GetKeyFrame(0)->AddShape(record);
             auto* loose = new CZevMovie;
             loose->SetDocument(&t.Doc());
             loose->m_IsMainMovie = 0;
             loose->SetKeyFrameCount(1);
             loose->AppendNewKeyFrame();
             for (auto [states, name] : {std::pair{held->GetMovie(), "Held"}, std::pair{loose, "Loose"}}) {
                 t.Polygon(*states, t.Definition(*states, "face"), 0, 0, 0);
                 states->m_ClassName = name;
                 states->SetExportFlag(1);
                 auto* entry = new CLibMovieClip(states);
                 entry->m_IsButton = 1;
                 t.Doc().AddLibMovieClip(entry, states == loose);
             }
             t.Script(t.Frame(0), "import flash.display.*;\nimport flash.utils.getQualifiedClassName;\n"
                                  "var made:Loose = new Loose();\n"
                                  "trace(made is SimpleButton, made.upState != null, "
                                  "getQualifiedClassName(holder.held), holder.held is SimpleButton);\nstop();");
         },
         {"true true Held true"}},
        // Two clips whose timelines name one class are both made by it.
        {"two_clips_of_one_class", 9,
         [](As3Clients& t) {
             t.Frame(0);
             t.PlacedClip("one", 1)->GetMovie()->m_ClassName = "game.Ball";
             t.PlacedClip("two", 1)->GetMovie()->m_ClassName = "game.Ball";
             t.Script(t.Frame(0), "import flash.utils.getQualifiedClassName;\n"
                                  "trace(getQualifiedClassName(one), getQualifiedClassName(two));\nstop();");
         },
         {"game::Ball game::Ball"}},
        // The script moves the object: it has left its place a few frames
        // on, and its drawing is still under the tree's origin.
        {"motion_script_moves_its_object", 10,
         [](As3Clients& t) {
             t.Frame(0, 3);
             t.Frame(1);
             t.MotionScriptSquare("box", "Float", {0, 1}, 200, 150, {{"#amplitude", "20"}});
             t.Script(t.Frame(1), "import flash.display.*;\n"
                                  "var outer:MovieClip = MovieClip(getChildAt(0));\n"
                                  "var letter:DisplayObject = MovieClip(outer.getChildAt(0)).getChildAt(0);\n"
                                  "trace(Math.abs(letter.y) > 5, letter.x,\n"
                                  "      letter.hitTestPoint(outer.x, outer.y, true),\n"
                                  "      letter.hitTestPoint(outer.x + 70, outer.y, true));\nstop();");
         },
         {"true 0 true false"}},
        // A motion script that starts on the last key frame runs over the
        // frames added for it, and the movie stops on the last but one of
        // them (frame 4 + 11) rather than play again.
        {"motion_script_end_frames_stop_the_movie", 10,
         [](As3Clients& t) {
             CVKeyFrame* first = t.Frame(0, 2);
             t.Frame(1);
             t.MotionScriptSquare("box", "Float", {1}, 200, 150);
             t.Script(first, "import flash.events.Event;\n"
                            "var last:int = 0;\n"
                            "addEventListener(Event.ENTER_FRAME, function(e:Event):void {\n"
                            "    if (currentFrame <= last) {\n"
                            "        trace(currentFrame < last ? \"played again\" : \"stopped at \" + currentFrame);\n"
                            "        e.currentTarget.removeEventListener(Event.ENTER_FRAME, arguments.callee);\n"
                            "    }\n"
                            "    last = currentFrame;\n"
                            "});");
         },
         {"stopped at 15"}},
        // Blanks before a text's first letter move it as they do on the
        // stage, whether a longer line below widens the text or not: both
        // texts start at one place, so their first letters stand together.
        {"leading_blanks_move_the_first_letter", 10,
         [](As3Clients& t) {
             t.Frame(0);
             // An empty text still gets one clip; blanks alone get none.
             const std::pair<const char*, float> lines[] = {{"  Hi", 60}, {"  Hi\nWorld", 140}, {"", 220}, {"  ", 260}};
             for (const auto& [line, y] : lines) {
                 CShapeText* text = t.OutlinedText(line, 400, 30);
                 auto* effect = new CMotionScriptAS3Parameters("Float");
                 effect->AddNameValue("#amplitude", "0");
                 text->AddMotionScriptEffect(effect);
                 t.Place<CTextByFrame>(text, 0, 100, y);
             }
             t.Script(t.Frame(0), "import flash.display.*;\nimport flash.geom.Point;\n"
                                  "function h(i:int):Number { var main:MovieClip = MovieClip(MovieClip(getChildAt(i))"
                                  ".getChildAt(0)); return main.getChildAt(0).localToGlobal(new Point(0, 0)).x; }\n"
                                  "trace(numChildren, Math.abs(h(1) - h(0)) <= 1 ? \"together\" : h(1) - h(0));\n"
                                  // A clip per letter, numbered over the letters only.
                                  "function names(i:int):String { var main:MovieClip = MovieClip(MovieClip("
                                  "getChildAt(i)).getChildAt(0)); var s:String = main.name;\n"
                                  "  for (var k:int = 0; k < main.numChildren; ++k) s += \" \" + main.getChildAt(k).name;\n"
                                  "  return s; }\n"
                                  "trace(names(0));\ntrace(names(1));\ntrace(names(2));\ntrace(names(3));\n"
                                  "stop();");
         },
         {"4 together", "main__0 sub__0_1 sub__0_2",
          "main__1 sub__1_1 sub__1_2 sub__1_3 sub__1_4 sub__1_5 sub__1_6 sub__1_7", "main__2 sub__2_1", "main__3"}},
        // A placed SWF movie carried as bytes plays inside the movie: the
        // clip placed for it is an instance of its loading class. A script
        // names the bytes class without its package and gets the file.
        {"carried_swf_movie", 10,
         [](As3Clients& t) {
             As3TestDocument child;
             child.Doc().m_SwfVersion = 10;
             child.Script(child.Frame(0), "trace(\"carried movie plays\");\nstop();");
             const fs::path file = t.m_Folder / "child.swf";
             ASSERT_TRUE(ExportSwfMovie(child.Doc(), file.string(), {}).ok);
             t.Frame(0);
             t.PlacedSwf("movie", file, true);
             t.Script(t.Frame(0), "import flash.utils.getQualifiedClassName;\nimport flash.utils.ByteArray;\n"
                                  "trace(getQualifiedClassName(movie), movie.numChildren);\n"
                                  "var bytes:ByteArray = new __EmbedSwf0();\n"
                                  "trace(getQualifiedClassName(bytes), bytes.length == " +
                                      std::to_string(fs::file_size(file)) + ");\nstop();");
         },
         {"zq.swfinstances::__EmbedSwf0 1", "zq.swfbytes::__EmbedSwf0 true", "carried movie plays"}},
        // Class files embed media by member and by class; the document
        // class reaches all three.
        {"media_embedded_by_class_files", 10,
         [](As3Clients& t) {
             fs::copy_file(imagefiles::PalettePng("as3-embed-pic.png", 3, 2, 8, {0x3366CC}, {0, 0, 0, 0, 0, 0}),
                           t.m_Folder / "pic.png", fs::copy_options::overwrite_existing);
             t.ClassFileIn("", "notes.txt", "embedded notes");
             t.ClassFileIn("", "data/blob.bin", "0123456789");
             t.ClassFile("Blob", "package {\nimport flash.utils.ByteArray;\n[Embed(source=\"data/blob.bin\")]\n"
                                 "public class Blob extends ByteArray {\n  public function Blob() { super(); }\n}\n}\n");
             // A byte array through a base of the user's own keeps the
             // bytes of a file named like a picture.
             t.ClassFileIn("", "data/shot.png", "abcde");
             t.ClassFile("Bytes", "package {\nimport flash.utils.ByteArray;\npublic class Bytes extends ByteArray {}\n}\n");
             t.ClassFile("Shot", "package {\n[Embed(source=\"data/shot.png\")]\npublic class Shot extends Bytes {}\n}\n");
             t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\nimport flash.display.BitmapData;\n"
                                 "import flash.utils.ByteArray;\nimport a.b.Gallery;\npublic class Main extends MovieClip {\n"
                                 "  [Embed(source=\"pic.png\")]\n  private var Pic:Class;\n"
                                 "  [Embed(source=\"notes.txt\", mimeType=\"application/octet-stream\")]\n"
                                 "  private var Notes:Class;\n"
                                 "  public function Main() {\n    super();\n"
                                 "    var picture:BitmapData = new Pic();\n"
                                 "    trace(picture.width, picture.height, picture is Pic);\n"
                                 "    var notes:ByteArray = new Notes();\n"
                                 "    trace(notes.readUTFBytes(notes.length));\n"
                                 "    trace(new Blob().length, new Shot().length);\n    new Gallery().show();\n  }\n}\n}\n");
             // A member's file is looked for under the document's folder,
             // then under its package's folders; an embed in front of a
             // function is dropped by the next variable statement.
             fs::copy_file(t.m_Folder / "pic.png", t.m_Folder / "Photo.PNG", fs::copy_options::overwrite_existing);
             t.ClassFileIn("", "a/b/img/data.bin", "hello");
             t.ClassFileIn("", "a/b/Gallery.as",
                           "package a.b {\nimport flash.display.BitmapData;\nimport flash.utils.ByteArray;\n"
                           "import flash.utils.getQualifiedClassName;\nimport flash.utils.getQualifiedSuperclassName;\n"
                           "public class Gallery {\n"
                           "  [Embed(source=\"/Photo.PNG\")]\n  public static var Pic:Class;\n"
                           "  [Embed(source=\"img/data.bin\")]\n  public static var Data:Class;\n"
                           "  [Embed(source=\"gone.png\")]\n  public static var Gone:Class;\n"
                           "  [Embed(source=\"Photo.PNG\")]\n  public function nothing():void {}\n"
                           "  var i:int = 1, s:String = String(2);\n  public static var Plain:Class;\n"
                           "  public static var n:Number = 2;\n"
                           "  const k:int = 5;\n  protected var on:Boolean = true;\n  public var word:String = \"lit\";\n"
                           "  public var list:Array;\n"
                           "  public function show():void {\n"
                           "    var picture:BitmapData = new Pic(0, 0);\n    var data:ByteArray = new Data();\n"
                           "    trace(getQualifiedClassName(Pic), getQualifiedSuperclassName(Pic), picture.width,\n"
                           "          getQualifiedClassName(Data), data.readUTFBytes(data.length));\n"
                           "    trace(Plain, i, s, n, k, on, word, list);\n  }\n}\n}\n");
             t.Doc().GetMovie()->m_ClassName = "Main";
             t.Script(t.Frame(0), "stop();");
         },
         {"3 2 true", "embedded notes", "10 5",
          "a.b::Gallery_Photo flash.display::BitmapData 3 a.b::Gallery_Data hello",
          "null 1 2 2 5 true lit null"},
         false,
         "Can't find binary file"},
        // Go-to actions name the scene of their key frame: a bare frame
        // number would count in the scene being played.
        {"goto_actions_across_scenes", 9,
         [](As3Clients& t) {
             const char* where = "trace(currentScene.name + \" \" + currentFrame);";
             t.Script(t.Frame(0), where);
             t.Frame(0)->AddAction(new CGoToFrame(true, true, false, false, 2));
             t.Script(t.Frame(1), std::string(where) + "\nstop();");
             t.Script(t.Frame(2), where);
             t.Frame(2)->AddAction(new CGoToFrame(true, true, false, false, 1));
             t.Script(t.Frame(3), "trace(\"wrong scene\");\nstop();");
             t.Doc().GetScene(0)->SetName("Intro");
             t.Doc().GetScene(0)->SetFrameCount(2);
             auto* outro = new CScene("Outro");
             outro->SetFrameCount(2);
             t.Doc().AddScene(outro);
         },
         {"Intro 1", "Outro 1", "Intro 2"}},
        // The one scene of a movie keeps its name and its key frame labels.
        {"one_scene_keeps_its_name", 9,
         [](As3Clients& t) {
             t.Frame(0)->SetName("start");
             t.Script(t.Frame(0), "trace(currentScene.name, scenes.length, currentScene.labels.length, "
                                  "currentScene.labels[0].name);\nstop();");
             t.Doc().GetScene(0)->SetName("Intro");
         },
         {"Intro 1 1 start"}},
    };
    // An MP3 file a class file embeds is a sound of its own class.
    if (clients::RunProcess({"/bin/sh", "-c", "command -v ffmpeg"}, 10).exitCode == 0)
        cases.push_back({"sound_embedded_by_a_class_file", 10,
                         [](As3Clients& t) {
                             ASSERT_TRUE(MakeMp3(t.m_Folder / "beep.mp3"));
                             t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\nimport flash.media.Sound;\n"
                                                 "public class Main extends MovieClip {\n"
                                                 "  [Embed(source=\"beep.mp3\")]\n  private var Beep:Class;\n"
                                                 "  public function Main() {\n    super();\n"
                                                 "    var beep:Sound = new Beep();\n"
                                                 "    trace(beep is Sound, beep.length > 200);\n  }\n}\n}\n");
                             t.Doc().GetMovie()->m_ClassName = "Main";
                             t.Script(t.Frame(0), "stop();");
                         },
                         {"true true"}});
    // Play in Web Browser while a clip is edited: that clip alone, as
    // class "__test" at the stage's centre, named "test", with its own nested
    // clip; the main timeline's script does not run.
    cases.push_back({"a_clip_played_alone", 9,
                     [](As3Clients& t) {
                         t.Script(t.Frame(0), "trace(\"main timeline\");");
                         CShapeSprite* ball = t.PlacedClip("ball", 2);
                         CZevMovie& timeline = *ball->GetMovie();
                         CShapeSprite* inner = t.AddClip(timeline, "inner", {0});
                         t.Polygon(*inner->GetMovie(), t.Definition(*inner->GetMovie(), "dot"), 0, 0, 0);
                         auto* record = new CSpriteByFrame;
                         record->SetShape(inner);
                         timeline.GetKeyFrame(0)->AddShape(record);
                         t.Script(timeline.GetKeyFrame(0),
                                  "import flash.utils.getQualifiedClassName;\n"
                                  "trace(name, getQualifiedClassName(this), inner.name, totalFrames);\n"
                                  "trace(x * 2 == stage.stageWidth, y * 2 == stage.stageHeight);\nstop();");
                         t.m_TestedClip = &timeline;
                     },
                     {"test zq.instances::__test inner 2", "true true"}});
    // A button's states edited alone play as that button, with no error.
    cases.push_back({"a_button_played_alone", 9,
                     [](As3Clients& t) {
                         t.Script(t.Frame(0), "trace(\"main timeline\");");
                         t.m_TestedClip = t.PlacedButton("go")->GetMovie();
                     },
                     {}});
    // Instances keep no blanks: the slots of a class file's timeline take
    // the names the placements give, and a button is renamed with a notice.
    cases.push_back({"instance_names_lose_their_blanks", 9,
                     [](As3Clients& t) {
                         t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\n"
                                             "public class Main extends MovieClip {\n"
                                             "  public function Main() { super(); }\n}\n}\n");
                         t.Doc().GetMovie()->m_ClassName = "Main";
                         t.PlacedClip("my ball", 1);
                         t.PlacedButton("go button", 0, 100, 100);
                         t.Script(t.Frame(0), "trace(myball.name, myball is MovieClip, gobutton.name);\nstop();");
                     },
                     {"myball true gobutton"},
                     false,
                     "go button -> gobutton"});
    // A library font with a class is a Font of that class: made by script
    // and registered under its face.
    cases.push_back({"a_library_font_class", 10,
                     [](As3Clients& t) {
                         t.LibraryFont("fonts.Heading", "Pellwick Test Face");
                         t.Script(t.Frame(0), "import flash.text.Font;\nimport fonts.Heading;\n"
                                              "var face:Font = new Heading();\n"
                                              "trace(face is Font, face.fontName);\n"
                                              "Font.registerFont(Heading);\n"
                                              "trace(Font.enumerateFonts(false).some(function(f:Font, i:int, a:Array):Boolean {\n"
                                              "  return f.fontName == \"Pellwick Test Face\"; }));\nstop();");
                     },
                     {"true Pellwick Test Face", "true"}});
    // A TrueType file a class file embeds is a font of the face it names,
    // with the outlines of the characters the program embeds.
    cases.push_back({"a_class_file_embeds_a_truetype_font", 10,
                     [](As3Clients& t) {
                         fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", t.m_Folder / "face.ttf");
                         t.ClassFile("Main", "package {\nimport flash.display.MovieClip;\nimport flash.text.Font;\n"
                                             "public class Main extends MovieClip {\n"
                                             "  [Embed(source=\"face.ttf\", fontName=\"DejaVu Sans\")]\n"
                                             "  private var Face:Class;\n"
                                             "  public function Main() {\n"
                                             "    var f:Font = new Face();\n"
                                             "    trace(f.fontName, f.hasGlyphs(\"Ab 9\"), f.hasGlyphs(\"\\u4e00\"));\n"
                                             "  }\n}\n}\n");
                         t.Doc().GetMovie()->m_ClassName = "Main";
                         t.Script(t.Frame(0), "stop();");
                     },
                     {"DejaVu Sans true false"}});
    // A class file's class stands where a player class it derives from is
    // asked for, the player classes' own ancestry between them.
    cases.push_back({"a_class_file_class_where_its_player_ancestor_is_asked", 10,
                     [](As3Clients& t) {
                         t.ClassFile("Ball", "package {\nimport flash.display.MovieClip;\n"
                                             "public class Ball extends MovieClip {}\n}\n");
                         t.Script(t.Frame(0), "import flash.display.Sprite;\nimport flash.events.EventDispatcher;\n"
                                              "var s:Sprite = new Ball();\nvar d:EventDispatcher = new MovieClip();\n"
                                              "trace(s is Ball, d is Sprite);\nstop();");
                     },
                     {"true true"}});
    // A clip's base class file reaches the clip's named instances, which
    // the clip's own class declares.
    cases.push_back({"a_base_class_reaches_the_clips_instances", 10,
                     [](As3Clients& t) {
                         t.ClassFileIn("", "game/BaseBall.as",
                                       "package game {\nimport flash.display.MovieClip;\n"
                                       "public class BaseBall extends MovieClip {\n"
                                       "  public function BaseBall() { super(); }\n"
                                       "  public function spin():String { return inner.name + \" spins\"; }\n"
                                       "  public function kind():String { return \"a base ball\"; }\n}\n}\n");
                         // A second clip over the same base class, and one
                         // over a player class, which is no class file's.
                         CShapeSprite* pitch = t.PlacedClip("pitch", 1, 0, 100, 100);
                         pitch->GetMovie()->m_ClassName = "Pitch";
                         pitch->GetMovie()->m_BaseClass = "game.BaseBall";
                         CShapeSprite* flat = t.PlacedClip("flat", 1, 0, 400, 100);
                         flat->GetMovie()->m_ClassName = "Flat";
                         flat->GetMovie()->m_BaseClass = "flash.display.Sprite";
                         CShapeSprite* ball = t.PlacedClip("ball", 1);
                         CZevMovie& timeline = *ball->GetMovie();
                         timeline.m_ClassName = "Ball";
                         timeline.m_BaseClass = "game.BaseBall";
                         CShapeSprite* inner = t.AddClip(timeline, "inner", {0});
                         t.Polygon(*inner->GetMovie(), t.Definition(*inner->GetMovie(), "dot"), 0, 0, 0);
                         auto* record = new CSpriteByFrame;
                         record->SetShape(inner);
                         timeline.GetKeyFrame(0)->AddShape(record);
                         t.Script(t.Frame(0), "import flash.utils.getQualifiedSuperclassName;\n"
                                              "trace(ball.spin());\n"
                                              "trace(pitch.kind(), getQualifiedSuperclassName(pitch),\n"
                                              "      getQualifiedSuperclassName(flat), flat is MovieClip);\nstop();");
                     },
                     {"inner spins", "a base ball game::BaseBall flash.display::Sprite false"}});
    // Classes and package functions written with their packages need no
    // import, the player's and a class file's alike; a variable named like
    // a package's first part is a variable still.
    cases.push_back({"classes_named_with_their_packages", 9,
                     [](As3Clients& t) {
                         t.ClassFileIn("", "kits/Kit.as",
                                       "package kits {\npublic class Kit {\n  public var name:String = \"kit\";\n"
                                       "  public function Kit() {}\n}\n}\n");
                         t.Script(t.Frame(0),
                                  "var f:flash.text.TextField = new flash.text.TextField();\nf.text = \"qq\";\n"
                                  "var s:Object = flash.display.Sprite(new flash.display.Sprite());\n"
                                  "trace(f.text, f is flash.text.TextField, (s as flash.display.Sprite) != null,\n"
                                  "      flash.display.StageAlign.TOP_LEFT, flash.utils.getTimer() >= 0);\n"
                                  "var k:kits.Kit = new kits.Kit();\n"
                                  "function own():String { var kits:Object = {Kit: \"own\"}; return kits.Kit; }\n"
                                  "trace(k.name, own());\nstop();");
                     },
                     {"qq true true TL true", "kit own"}});
    // A scroll bar whose skin is gone is told and wears the default skin;
    // the movie is written and the bar scrolls its field.
    cases.push_back({"a_scroll_bar_whose_skin_is_gone", 9,
                     [](As3Clients& t) {
                         // The scroll bar's class the program carries, as the program finds it.
                         t.m_SharedClassPaths = {BuiltInClassFolder()};
                         CTextField* field = t.PlacedField("notes");
                         field->m_ScrollBar = 1;
                         field->SetSkinName("Gone");
                         t.Script(t.Frame(0), "import flash.utils.getQualifiedClassName;\n"
                                              "trace(getQualifiedClassName(getChildByName('notessbar')));\nstop();");
                     },
                     {"zq.instances::__TextFieldSB0"},
                     false,
                     "Can't find the following skin: Gone"});
    // Key frames left out of play (a chosen scene played alone) take no
    // frame: the scripts of the frames played stand on the frames written.
    cases.push_back({"frames_left_out_of_play", 9,
                     [](As3Clients& t) {
                         t.Script(t.Frame(0), "trace(\"left out\");");
                         t.Script(t.Frame(1, 2), "trace(\"left out too\");");
                         t.Script(t.Frame(2, 1), "trace(\"first played \" + currentFrame + \" of \" + totalFrames);");
                         t.Script(t.Frame(3), "trace(\"last \" + currentFrame);\nstop();");
                         t.Frame(0)->m_ExcludedFromPlay = 1;
                         t.Frame(1)->m_ExcludedFromPlay = 1;
                     },
                     {"first played 1 of 3", "last 3"}});
    // A document never saved has no folder and no package: its main
    // timeline's class is top-level, with no folder to look in for others.
    cases.push_back({"an_unsaved_document", 9,
                     [](As3Clients& t) {
                         t.Doc().m_DocumentLocation.clear();
                         t.Doc().m_MovieTitle.clear();
                         t.PlacedClip("ball", 1);
                         t.Script(t.Frame(0), "import flash.utils.getQualifiedClassName;\n"
                                              "trace(getQualifiedClassName(this), ball.name);\nstop();");
                     },
                     {"MainTimeline ball"}});
    // A script-3 slide show carries its embedded slides as bitmap classes,
    // numbered over the embedded ones only; a slide loaded from beside the
    // movie takes no number, and a missing picture is told and left out.
    cases.push_back({"slide_show_images", 9,
                     [](As3Clients& t) {
                         t.Frame(0);
                         // The component classes the program carries, as the program finds them.
                         t.m_SharedClassPaths = {BuiltInClassFolder()};
                         ASSERT_GT(t.Doc().LoadComponentFile(), 0);
                         auto* show = new CShapeSlideShow("show");
                         t.Main().AddShapeParent(show);
                         ASSERT_EQ(show->AttachAS3ComponentClip(t.Doc(), t.Doc().FindComponentClip(show->AS3ClassName()), 0), 1);
                         const std::pair<const char*, int> slides[] = {{"wide.png", 0}, {"beside.png", 1},
                                                                       {"gone.png", 0}, {"tall.png", 0}};
                         for (auto [file, load] : slides) {
                             const int width = file[0] == 'w' ? 20 : 4, height = file[0] == 'w' ? 10 : 30;
                             std::vector<std::uint32_t> pixels(static_cast<size_t>(width * height), 0xFFE02020u);
                             if (file[0] != 'g') {
                                 ASSERT_TRUE(platform::WritePngFile(t.m_Folder / file, width, height, pixels.data(), width));
                             }
                             auto slide = std::make_unique<CSlidePage>();
                             slide->SetImageFile((t.m_Folder / file).string());
                             slide->SetImageEmbedLoad(load);
                             show->AddSlidePage(std::move(slide));
                         }
                         auto* record = t.Place<CSlideShowByFrame>(show, 0, 300, 200);
                         record->m_Width = 200;
                         record->m_Height = 150;
                         // The skinned show's transitions picture goes in too.
                         std::string script =
                             BitmapClassSizes("zq.slideimages", {"Image_0", "Image_1", "Image_2", "Image_3"});
                         script.insert(script.rfind("stop();"),
                                       "var tc:Class = getDefinitionByName(\"zq.transitions.transitions_gif\") as Class;\n"
                                       "var t:BitmapData = new tc(0, 0);\n"
                                       "trace(t.width + \"x\" + t.height);\n");
                         t.Script(t.Frame(0), script);
                     },
                     {"20x10 none 4x30 none", "256x32"},
                     false,
                     "Can't find slide image "});
    // The pictures a skin lists for a kind go into the movie as bitmap
    // classes of the skin's package, each once however many components
    // wear it; a listed picture that is missing is told and left out.
    cases.push_back({"component_skin_images", 9,
                     [](As3Clients& t) {
                         t.Frame(0);
                         // The component classes the program carries, as the program finds them.
                         t.m_SharedClassPaths = {BuiltInClassFolder()};
                         ASSERT_GT(t.Doc().LoadComponentFile(), 0);
                         t.Doc().LoadComponentSkins();
                         const fs::path folder = t.m_Folder / "AS3" / "Skins" / "Blue";
                         fs::create_directories(folder);
                         const std::vector<std::uint32_t> pixels(6, 0xFF2040E0u);
                         ASSERT_TRUE(platform::WritePngFile(folder / "track.over.png", 3, 2, pixels.data(), 3));
                         auto skin = std::make_unique<CAS3ComponentSkin>("Blue");
                         skin->m_RootFolder = t.m_Folder.string() + "\\AS3\\Skins\\";
                         auto kind = std::make_unique<CAS3ComponentInfo>();
                         kind->m_Name = "LabelButton";
                         kind->m_ImportsScript = "import flash.text.TextFormat;";
                         kind->AddImage("track.over.png");
                         kind->AddImage("gone.png");
                         skin->AddComponent(std::move(kind));
                         t.Doc().m_ComponentSkins.push_back(std::move(skin));
                         for (const char* name : {"one", "two"}) {
                             auto* button = new CShapePushButton(name);
                             t.Main().AddShapeParent(button);
                             ASSERT_EQ(button->AttachAS3ComponentClip(t.Doc(), t.Doc().FindComponentClip(button->AS3ClassName()), 0), 1);
                             button->SetSkinName("Blue");
                             auto* record = t.Place<CPushButtonByFrame>(button, 0, name[0] == 'o' ? 150 : 400, 200);
                             record->m_Width = 100;
                             record->m_Height = 30;
                         }
                         // Each placed component is made by a class of its own that extends the component's.
                         t.Script(t.Frame(0), "import flash.utils.getQualifiedClassName;\n"
                                              "import flash.utils.getQualifiedSuperclassName;\n"
                                              "trace(getQualifiedClassName(one), getQualifiedClassName(two),\n"
                                              "      getQualifiedSuperclassName(two));\n" +
                                                  BitmapClassSizes("zq.skins.Blue", {"track_over_png", "gone_png"}));
                     },
                     {"zq.instances::__LabelButton1 zq.instances::__LabelButton2 zq.components::LabelButton",
                      "3x2 none"},
                     false,
                     "Can't find skin image "});
    // A text field that comes on stage after the timeline's class was made
    // still takes its shader filters.
    cases.push_back({"a_field_placed_later_takes_its_filters", 10,
                     [](As3Clients& t) {
                         t.m_SharedClassPaths = {BuiltInClassFolder()};
                         t.Doc().m_SwfVersion = 10;
                         t.Frame(1);
                         t.PlacedField("later", 1)->AddFilterEffectV10(new CDesaturationFilter);
                         t.Script(t.Frame(1), "trace(getChildByName('later').filters.length);\nstop();");
                     },
                     {"1"},
                     false,
                     "",
                     false,
                     true});
    // A clip whose timeline shares its class with an earlier clip's still
    // gives its text field the field's shader filters.
    cases.push_back({"a_field_in_a_timeline_sharing_its_class_takes_its_filters", 10,
                     [](As3Clients& t) {
                         t.m_SharedClassPaths = {BuiltInClassFolder()};
                         t.Doc().m_SwfVersion = 10;
                         CShapeSprite* first = t.PlacedClip("first", 1, 0, 100, 100);
                         CShapeSprite* second = t.PlacedClip("second", 1, 0, 300, 100);
                         first->GetMovie()->m_ClassName = second->GetMovie()->m_ClassName = "Shared";
                         auto* field = new CTextField("note");
                         field->m_Visible = 1;
                         field->AddFilterEffectV10(new CDesaturationFilter);
                         second->GetMovie()->AddShapeParent(field);
                         auto* record = new CTextFieldByFrame;
                         record->SetShape(field);
                         record->SetBoxWidth(120), record->SetBoxHeight(30);
                         second->GetMovie()->GetKeyFrame(0)->AddShape(record);
                         t.Script(t.Frame(0), "trace(second.getChildByName('note').filters.length);\nstop();");
                     },
                     {"1"},
                     false,
                     "",
                     false,
                     true});
    // An ActionScript 2 clip edited alone plays alone too: its own frames
    // and nested clip, at the stage's centre, named "test".
    cases.push_back({"an_as2_clip_played_alone", 8,
                     [](As3Clients& t) {
                         t.Script(t.Frame(0), "trace(\"main timeline\");");
                         CShapeSprite* ball = t.PlacedClip("ball", 2);
                         CZevMovie& timeline = *ball->GetMovie();
                         CShapeSprite* inner = t.AddClip(timeline, "inner", {0});
                         t.Polygon(*inner->GetMovie(), t.Definition(*inner->GetMovie(), "dot"), 0, 0, 0);
                         auto* record = new CSpriteByFrame;
                         record->SetShape(inner);
                         timeline.GetKeyFrame(0)->AddShape(record);
                         t.Script(timeline.GetKeyFrame(0),
                                  "trace(_name + \" \" + inner._name + \" \" + _totalframes);\n"
                                  "trace((_x * 2 == Stage.width) + \" \" + (_y * 2 == Stage.height));\nstop();");
                         t.m_TestedClip = &timeline;
                     },
                     {"test inner 2", "true true"}});
    // A 3D effect that does not loop plays its frames once and stays on the
    // last; one that loops goes round again. Either clip is the object's by
    // its name and takes properties of the script's own.
    for (const int loop : {0, 1})
        cases.push_back({std::string("three_d_effect_loop_") + std::to_string(loop), 10,
                         [loop](As3Clients& t) {
                             t.Frame(0);
                             NSidedShape* square = t.Definition(t.Main(), "cube");
                             t.Polygon(t.Main(), square, 0, 200, 150);
                             CEffect* effect = effects::Create3dEffect("$cl3d$");
                             auto* threeD = static_cast<C3dEffect*>(effect);
                             threeD->SetFrameCount(6);
                             threeD->SetLoop(loop);
                             square->Add3dEffect(effect);
                             // A name that starts with a digit gives way to
                             // "mscrpt_" and the object's place.
                             NSidedShape* digit = t.Definition(t.Main(), "9 box");
                             t.Polygon(t.Main(), digit, 0, 400, 150);
                             digit->Add3dEffect(effect->Clone());
                             t.Script(t.Frame(0), "import flash.display.MovieClip;\nimport flash.events.Event;\n"
                                                  "import flash.utils.getQualifiedClassName;\n"
                                                  "var seen:int = 0;\n"
                                                  "addEventListener(Event.ENTER_FRAME, function(e:Event):void {\n"
                                                  "  var clip:MovieClip = MovieClip(getChildAt(0));\n"
                                                  "  if (++seen != 9) return;\n"
                                                  "  clip.note = \"kept\";\n"
                                                  "  trace(clip.totalFrames, clip.currentFrame, clip == cube, clip.note);\n"
                                                  "  trace(getQualifiedClassName(getChildByName(\"mscrpt_1\")));\n"
                                                  "});\nstop();");
                         },
                         {loop ? "6 4 true kept" : "6 6 true kept",
                          loop ? "flash.display::MovieClip" : "demo_zev::mscrpt_1"}});
    // Two objects of one name with a blank: the blank goes and the second
    // takes the count of names handed out, so each keeps its own.
    cases.push_back({"instance_names_without_blanks_stay_apart", 10,
                     [](As3Clients& t) {
                         t.Frame(0);
                         t.MotionScriptSquare("my box", "Float", {0}, 150, 150);
                         t.MotionScriptSquare("my box", "Float", {0}, 350, 150);
                         t.Script(t.Frame(0), "trace(numChildren, getChildByName(\"mybox\") != null,\n"
                                              "      getChildByName(\"mybox_1\") != null);\nstop();");
                     },
                     {"2 true true"}});
    // More top-level names than the name table usually holds: the table
    // grows past its warning and every name keeps its own entry.
    cases.push_back({"a_name_pool_past_its_usual_size", 9,
                     [](As3Clients& t) {
                         std::string script = "var v0:int = 0;\n";
                         for (int i = 1; i < 6000; ++i)
                             script += "var v" + std::to_string(i) + ":int = v" + std::to_string(i - 1) + " + 1;\n";
                         t.Script(t.Frame(0), script + "trace(v5999, v17);\nstop();");
                     },
                     {"5999 17"},
                     false,
                     "-- index for m_NamesAS3 exceeded"});
    // The preloader's two frames come first: the movie's own script runs
    // on frame 3, and a movie of one key frame stops there.
    cases.push_back({"one_frame_behind_a_preloader", 9,
                     [](As3Clients& t) { t.Script(t.Frame(0), "trace(\"only \" + currentFrame);"); },
                     {"only 3"}, false, "", true});
    return cases;
}

// Builds a case's document and exports it; the result of the export.
SwfExportResult ExportCase(const DocumentCase& c, const fs::path& out, std::string& messages,
                           std::pair<int, int>& middle)
{
    As3Clients t;
    t.Doc().m_SwfVersion = c.version;
    c.build(t);
    middle = {static_cast<int>(t.Doc().m_MovieWidth / 2), static_cast<int>(t.Doc().m_MovieHeight / 2)};
    SwfExportOptions options;
    options.classSearch.m_SharedClassPaths = t.m_SharedClassPaths;
    options.testedClip = t.m_TestedClip;
    CGlowBarPreloader preloader;
    if (c.preloaded)
        options.preloader = &preloader;
    SwfExportResult result = ExportSwfMovie(t.Doc(), out.string(), options);
    for (const auto& m : t.Messages().shown)
        messages += m.text + "\n";
    for (const SwfExportMessage& m : result.messages)
        messages += m.text + "\n";
    for (const std::string& notice : result.notices)
        messages += notice + "\n";
    return result;
}

TEST(As3DocumentClients, DocumentsPlayWithTheirTraces)
{
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const std::vector<DocumentCase> cases = Cases();
    std::vector<clients::BatchMovie> movies;
    for (const DocumentCase& c : cases) {
        const fs::path out = clients::ClientOutput("export_as3", c.name + ".swf");
        std::string messages;
        std::pair<int, int> middle;
        SwfExportResult result = ExportCase(c, out, messages, middle);
        ASSERT_TRUE(result.ok) << c.name << ": " << result.problem << "\n" << messages;
        EXPECT_EQ(result.version, c.version) << c.name;
        EXPECT_NE(messages.find(c.shown), std::string::npos) << c.name << "\n" << messages;
        clients::BatchMovie movie{out, {}};
        movie.options.traces = static_cast<int>(c.expected.size());
        movie.options.frames = 12;
        if (c.clickMiddle)
            movie.options.clicks = {middle};
        if (c.shaders)
            movie.options.renderer = "wgpu-webgl";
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

// haxe compiles a program that makes the classes of two movies, one per
// player version, with the movies as libraries: it reads their ABC blocks.
TEST(As3DocumentClients, HaxeReadsTheClassesOfTheMovies)
{
    auto which = clients::RunProcess({"/bin/sh", "-c", "command -v haxe"}, 10);
    if (which.exitCode != 0)
        PELLWICK_CLIENT_MISSING("haxe is not installed (Debian package haxe)");
    const std::string haxe = which.out.substr(0, which.out.find('\n'));
    std::vector<std::string> arguments{haxe};
    const fs::path folder = clients::ClientOutput("export_as3", "haxe");
    fs::create_directories(folder);
    for (const DocumentCase& c : Cases()) {
        if (c.name != "frame_scripts_stop_and_goto" && c.name != "clip_classes_and_a_document_class")
            continue;
        const fs::path out = folder / (c.name + ".swf");
        std::string messages;
        std::pair<int, int> middle;
        ASSERT_TRUE(ExportCase(c, out, messages, middle).ok) << c.name << "\n" << messages;
        arguments.insert(arguments.end(), {"--swf-lib", out.string()});
    }
    std::ofstream(folder / "Probe.hx") << "class Probe {\n"
                                          "    static function main() {\n"
                                          "        var timeline:demo_zev.MainTimeline = new demo_zev.MainTimeline();\n"
                                          "        timeline.gotoAndStop(2);\n"
                                          "        var ball:Ball = new Ball();\n"
                                          "        trace(ball.bounce());\n"
                                          "        var main:Main = null;\n"
                                          "        var star:shapes.Star = new shapes.Star();\n"
                                          "    }\n"
                                          "}\n";
    arguments.insert(arguments.end(), {"--cwd", folder.string(), "--swf-version", "10", "--main", "Probe", "--swf",
                                       (folder / "probe.swf").string()});
    const clients::ProcessResult result = clients::RunProcess(arguments, 120);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

}  // namespace

namespace {

// A class the version-10 player adds is known to a version-10 export; once
// the same document goes back to version 9 its export is that of a document
// made for version 9.
TEST(As3DocumentClients, AVersion10ClassIsUnknownOnceTheMovieGoesBackTo9)
{
    const std::string script = "var v:Vector3D = new Vector3D(3, 4, 0);\ntrace(v.length);\nstop();";
    auto out = [](const std::string& name) { return clients::ClientOutput("export_as3", "vector3d-" + name + ".swf"); };
    {
        As3Clients fresh;
        fresh.Doc().m_SwfVersion = 9;
        fresh.Script(fresh.Frame(0), script);
        ASSERT_TRUE(ExportSwfMovie(fresh.Doc(), out("9-only").string(), {}).ok);
    }
    As3Clients t;
    t.Script(t.Frame(0), script);
    for (int version : {10, 9}) {
        t.Doc().m_SwfVersion = version;
        ASSERT_TRUE(ExportSwfMovie(t.Doc(), out(std::to_string(version)).string(), {}).ok) << version;
    }
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(bytes(out("10")).substr(8), bytes(out("9")).substr(8));
    EXPECT_EQ(bytes(out("9")), bytes(out("9-only")));
    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    clients::RuffleOptions options;
    options.traces = 1;
    const clients::RuffleResult played = clients::RunRuffle(out("10"), options);
    EXPECT_EQ(played.traces, std::vector<std::string>{"5"}) << played.report;
}

}  // namespace
