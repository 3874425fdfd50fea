// ActionScript 3 compiled by `swfscript --as3` and played by Ruffle: every
// movie of the file plays in one browser run, each must print exactly its
// lines with no error logged, and every method body passes the test reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "model/action/ActionKinds.h"
#include "AbcReader.h"
#include "AbcTestModel.h"
#include "OwnMemberSource.h"
#include "RuffleHarness.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "script/as3/As3Movie.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// Gives each caller a working folder of its own below the build tree and makes sure it exists,
// parents included. A second call with the same name returns the same folder with what earlier
// runs left in it, as create_directories accepts a folder that is already there. Two tests that
// use one name would therefore write over each other's files, which is why the haxe tests add a
// suffix to the case name before they build.
fs::path Output(const std::string& name) {
    fs::path folder = fs::path(PELLWICK_BUILD_DIR) / "tests" / "abc" / "as3-out" / name;
    fs::create_directories(folder);
    return folder;
}

// A library clip linked to a class: its key frames (in-between frames and
// script of each) and the named clips its first frame shows.
struct ClipSpec {
    // Names the class the clip's timeline is handed over with, so a source file of the case has to
    // define it: the clip "Card" belongs to Card.as. The entry for the main timeline leaves it
    // empty, because Build never reads it there.
    std::string className;
    // The first number counts the frames between this key frame and the next, not a frame
    // position. With {1, A}, {0, B} script A stands on frame 1, frame 2 is the in-between frame,
    // and B stands on frame 3, which is why those cases trace "frame 1" and then "frame 3". An
    // empty script leaves the key frame without an action.
    std::vector<std::pair<int, std::string>> keyFrames;
    // Instances go onto the first key frame, so a spec that names any needs at least one key
    // frame. The cases that use this trace `inner == null` and expect true: the name has to be
    // found as a member of the class, even though it holds null when the first frame's script
    // runs.
    std::vector<std::string> instances = {};
};

// An entry of the suite, filled by position in the order of the fields: name, files, expected
// lines, frame scripts, clips, main timeline, class paths. The last four have defaults, so most
// entries stop after the expected lines. An entry that needs a late field has to write {} for
// those before it, as the class path case does three times. A field added in the middle would
// shift such entries.
struct PlayerCase {
    // Serves as folder name, as movie file name and as key of the map of built movies, so it has
    // to be unique in the suite and usable as a file name. Some tests also look entries up by this
    // text: "document_class_files" and the names in kJavaScriptCases. Renaming one of those means
    // changing the lookup with it.
    std::string name;
    // File name to text; the first file is compiled.
    std::vector<std::pair<std::string, std::string>> files;
    // One string for each line the movie traces, in order and without line ends. The player test
    // compares the whole list, so a missing, extra or swapped line fails, and it passes the size
    // of the list to the player as the number of traces. The entries for scripts that must not
    // compile leave it empty.
    std::vector<std::string> expected;
    // Timeline scripts of the document class by frame (compiled in-process:
    // the command line has no way to give them).
    std::map<int, std::string> frameScripts = {};
    // Library clips made in memory by MakeClipMovie. In the "Card" case the constructor traces
    // first, then the script of frame 1 sets n to 2 and defines twice and add. Frame 3 can still
    // use them: twice(2) gives 2 * 2 = 4 and add(n) gives 2 + 1 = 3, hence "frame 3 4 3". What one
    // frame's script declares has to last into later frames.
    std::vector<ClipSpec> clips = {};
    // The main timeline the document class is linked to (its class name is
    // not used); none when it has no key frames.
    ClipSpec main = {};
    // Folders of the case given as class paths.
    std::vector<std::string> classPaths = {};
};

// A timeline that deletes its frames and definitions with itself.
struct OwnedMovie : CZevMovie {
    // MakeClipMovie hands over frames, actions and sprites as raw pointers, and this destructor is
    // where the timeline lets go of them. As it overrides a virtual destructor, it also runs when
    // the object is deleted through a pointer to CZevMovie, which is the type the callers hold.
    ~OwnedMovie() override { DeleteContents(); }
};

// The clip's timeline as a document holds it: key frames with script actions
// and named sprites placed in the first.
std::unique_ptr<CZevMovie> MakeClipMovie(const ClipSpec& spec, int& frames) {
    // Held as the base type but created as OwnedMovie, so that the contents added below go away
    // together with the pointer. Creating the base class here would bypass the destructor that
    // calls DeleteContents.
    std::unique_ptr<CZevMovie> movie = std::make_unique<OwnedMovie>();
    // The count starts afresh whatever the caller passed in, and a spec without key frames leaves
    // it at zero. Callers pass the frame count field of their compile options straight in, so it
    // is filled as a side effect of building the timeline.
    frames = 0;
    for (size_t k = 0; k < spec.keyFrames.size(); ++k) {
        auto* frame = CVKeyFrame::CreateEmpty();
        // Stores the in-between count as the spec gives it. The same number is added to the total
        // further down, and the two have to agree, or the frame count given to the compiler would
        // no longer fit the key frames it finds in the timeline.
        frame->SetTweensRaw(spec.keyFrames[k].first);
        // A key frame without script text gets no action at all, rather than an action holding an
        // empty script.
        if (!spec.keyFrames[k].second.empty()) {
            auto* action = new CActionScripting(spec.keyFrames[k].second);
            frame->AddAction(action);
        }
        movie->AddKeyFrame(frame);
        // A key frame covers itself and its in-between frames, except the last, which counts as
        // one whatever its number says, since no key frame follows it. For {1, A}, {0, B} the
        // first adds 1 + 1 = 2 and the last adds 1, so the total is 3 and script B sits on the
        // final frame.
        frames += k + 1 == spec.keyFrames.size() ? 1 : spec.keyFrames[k].first + 1;
    }
    // An instance takes two objects: the named sprite, registered with the movie as a definition,
    // and a record that points at it and lies on a frame. The definition alone would not show the
    // sprite on any frame.
    for (const std::string& name : spec.instances) {
        auto* clip = new CShapeSprite(name);
        movie->AddShapeParent(clip);
        auto* record = new CSpriteByFrame;
        record->SetShape(clip);
        // Index 0 is the first key frame, added by the loop above, so the key frames have to be in
        // place before the instances. A spec that lists instances without key frames has nothing
        // at this index.
        movie->m_KeyFrames.GetAt(0)->AddShape(record);
    }
    return movie;
}

// The table is built at the first call and lives until the program ends, so references and
// pointers to its entries stay valid across tests; the player test and the lookups by name rely on
// that. A new entry is played in Ruffle and also read by haxe without further registration. Only
// the run under node needs its name added to a list.
const std::vector<PlayerCase>& Cases() {
    // Expected lines are worked out by the language's rules. In "int_local_steps" i goes 0, 1, 2,
    // 1, then j takes 1 while i becomes 2, so 2 * 10 + 1 - 1 gives 20. In "timeline_slot_steps"
    // score goes 5, 6, 7, 8, 7, and the last expression adds the old value 7 to the new value 9,
    // giving 16; u is unsigned, so stepping down from 0 wraps to 4294967295.
    static const std::vector<PlayerCase> cases = {
        {"logical_operands", {{"a.as", "trace(0 && \"x\", null || \"d\");"}}, {"0 d"}},
        {"bitnot", {{"a.as", "trace(~5);"}}, {"-6"}},
        {"continue_and_break_labels",
         {{"a.as", "var s:String = \"\";\n"
                   "outer: for (var i:int = 0; i < 3; i++) {\n"
                   "  for (var j:int = 0; j < 3; j++) { if (j == 1) continue outer; if (i == 2) break outer; "
                   "s += i + \"\" + j + \" \"; }\n"
                   "}\n"
                   "block: { s += \"in\"; if (s.length > 0) break block; s += \"never\"; }\n"
                   "trace(s);"}},
         {"00 10 in"}},
        {"e4x_access_and_filters",
         {{"a.as", "var x:XML = <x><i p=\"5\" id=\"1\"/><i p=\"7\" id=\"2\"/><i p=\"9\" id=\"3\"/></x>;\n"
                   "trace(x.i.(@p > 6 && @id != \"3\").@id);\n"
                   "x.i[0].@p = \"8\";\n"
                   "trace(x.i.(@p > 6).length(), x..i.length(), x.i[0].@p, x.i[0].children().length());"}},
         {"2", "3 3 8 0"}},
        {"vectors",
         {{"a.as", "var v:Vector.<int> = new Vector.<int>();\nv.push(3); v.push(1); v.push(2);\n"
                   "v.sort(function(a:int, b:int):Number { return a - b; });\n"
                   "var s:int = 0; for each (var n:int in v) s += n;\n"
                   "trace(v.length, v[0], v.join(\"-\"), s);"}},
         {"3 1 1-2-3 6"}},
        {"qualified_names",
         {{"Q.as", "package {\nimport flash.display.Sprite;\nuse namespace my_ns;\npublic class Q extends Sprite {\n"
                   "  my_ns var secret:String = \"s\";\n"
                   "  public function Q() { trace(this.my_ns::secret, my_ns::secret, secret);\n"
                   "    this.my_ns::secret = \"t\"; my_ns::secret += \"u\"; trace(secret, my_ns::secret = \"v\", secret); }\n"
                   "}\n}\n"},
          {"my_ns.as", "package {\npublic namespace my_ns = \"http://example.com/my_ns\";\n}\n"}},
         {"s s s", "tu v v"}},
        {"use_namespace_in_a_function",
         {{"U.as", "package {\nimport flash.display.Sprite;\npublic class U extends Sprite {\n"
                   "  my_ns var secret:String = \"opened\";\n"
                   "  public function U() { show(); }\n"
                   "  private function show():void { use namespace my_ns; trace(secret); }\n"
                   "}\n}\n"},
          {"my_ns.as", "package {\npublic namespace my_ns = \"http://example.com/my_ns\";\n}\n"}},
         {"opened"}},
        {"super_members",
         {{"Sup.as", "package {\nimport flash.display.Sprite;\npublic class Sup extends Sprite {\n"
                     "  public function Sup() { var c:Child = new Child(); trace(c.describe()); }\n"
                     "}\n}\n"
                     "class Base {\n  public var tag:String = \"base\";\n"
                     "  public function get label():String { return \"B\"; }\n"
                     "  public function set label(v:String):void { tag = v; }\n}\n"
                     "class Child extends Base {\n"
                     "  override public function get label():String { return \"C\"; }\n"
                     "  override public function set label(v:String):void { super.label = v + \"!\"; }\n"
                     "  public function describe():String { label = \"x\"; var was:String = tag; super.label += \"y\";\n"
                     "    return was + \" \" + super.label + label + tag; }\n}\n"}},
         {"x! BCBy"}},
        {"int_local_steps",
         {{"a.as", "function f():int { var i:int = 0; i++; i++; --i; var j:int = i++; return i * 10 + j - 1; }\n"
                   "trace(f());"}},
         {"20"}},
        {"timeline_slot_steps",
         {{"a.as", "var score:int = 5;\nscore++;\nscore += 1;\n++score;\nscore -= 1;\nvar d:Number = 0.5;\nd += 1;\n"
                   "var s:String = \"a\";\ns += 1;\nvar u:uint = 0;\nu--;\ntrace(score, d, s, u, score++ + ++score);"}},
         {"7 1.5 a1 4294967295 16"}},
        {"namespace_values",
         {{"a.as", "var ns:Namespace = new Namespace(\"http://example.com/x\");\n"
                   "var o:XML = <r xmlns:x=\"http://example.com/x\"><x:item>5</x:item><item>6</item></r>;\n"
                   "trace(o.ns::item, o.item);\n"
                   "o.ns::item = 8;\ntrace(o.ns::item, o.item);"}},
         {"5 6", "8 6"}},
        // Attributes named by a namespace (found at run time or declared)
        // or by a computed name: read, stored, and stored with an operator.
        {"qualified_and_computed_attributes",
         {{"a.as", "var ns:Namespace = new Namespace(\"urn:x\");\n"
                   "var o:XML = <r xmlns:n=\"urn:x\" k=\"v\" n:d=\"D\"/>;\n"
                   "trace(o.@ns::d, o.@x::d);\n"
                   "o.@ns::d = \"e\"; o.@ns::d += \"!\"; var kept:String = (o.@[\"z\"] = \"zz\");\n"
                   "o.@[\"k\"] += \"+\"; o.@[new QName(\"urn:x\", \"w\")] = \"q\";\n"
                   "trace(o.@n::d, kept, o.@z, o.@k, o.@ns::w, o.@*.length());"},
          {"x.as", "package {\npublic namespace x = \"urn:x\";\n}\n"},
          {"n.as", "package {\npublic namespace n = \"urn:x\";\n}\n"}},
         {"D D", "e! zz zz v+ q 4"}},
        {"document_frame_scripts",
         {{"Movie.as", "package {\nimport flash.display.MovieClip;\npublic class Movie extends MovieClip {\n"
                       "  public var count:int = 0;\n"
                       "  public function Movie() { super(); trace(\"built\"); }\n"
                       "}\n}\n"}},
         {"built", "frame 1", "frame 2 1"},
         {{0, "count++; trace(\"frame 1\");"}, {1, "trace(\"frame 2\", count); stop();"}}},
        {"library_clip_class",
         {{"Table.as", "package {\nimport flash.display.Sprite;\npublic class Table extends Sprite {\n"
                       "  public function Table() { addChild(new Card()); }\n"
                       "}\n}\n"},
          {"Card.as", "package {\nimport flash.display.MovieClip;\npublic class Card extends MovieClip {\n"
                      "  public function Card() { trace(\"card\"); }\n"
                      "  public function hello():String { return \"hi\"; }\n"
                      "}\n}\n"}},
         {"card", "frame 1 hi true", "frame 3 4 3"},
         {},
         {{"Card",
           {{1, "trace(\"frame 1\", hello(), inner == null);\nvar n:int = 2;\n"
                "function twice(k:int):int { return k * n; }\nvar add = function(a:int):int { return a + 1; };"},
            {0, "trace(\"frame 3\", twice(2), add(n)); stop();"}},
           {"inner"}}}},
        {"main_timeline_class",
         {{"Stage.as", "package {\nimport flash.display.MovieClip;\npublic class Stage extends MovieClip {\n"
                       "  public function Stage() { trace(\"stage\", this is Stage); }\n"
                       "  public function hello():String { return \"hi\"; }\n"
                       "}\n}\n"}},
         {"stage true", "frame 1 hi true", "frame 3 6"},
         {},
         {},
         {"",
          {{1, "trace(\"frame 1\", hello(), inner == null);\nvar n:int = 3;\n"
               "function twice(k:int):int { return k * 2; }"},
           {0, "trace(\"frame 3\", twice(n)); stop();"}},
          {"inner"}}},
        {"enum_table_and_lone_returns",
         {{"Codes.as", "package {\nimport flash.display.Sprite;\npublic class Codes extends Sprite {\n"
                       "  function pick(a:int):String { if (a > 1) { return \"big\"; } else { a = 0; } return \"small\"; }\n"
                       "  public function Codes() { const ENUM = [\"a\", \"b\"]; trace(ENUM.length, ENUM[1], pick(2), pick(0)); }\n"
                       "}\n}\n"}},
         {"2 b big small"}},
        {"members_bound_at_compile_time",
         {{"bound.as", "import flash.display.Sprite;\n"
                   "function f(a:Array, s:Sprite, o:Object, e:Error):void {\n"
                   "  a.push(1); s.x = 3; s.x += 2;\n"
                   "  trace(a.length, a.foo, s.x, o.constructor == Object, e.message);\n"
                   "}\n"
                   "function g(o:Object):void { if (o is Array) { o.unshift(2); trace(o.length, o[0]); } }\n"
                   "f([], new Sprite(), {}, new Error(\"m\")); g([7]); g(\"s\");\n"
                   // A built-in class named by a string constructs that class.
                   "trace(new \"Sprite\"() is Sprite, new \"Array\"(2).length);"}},
         {"1 undefined 5 true m", "2 2", "true 2"}},
        // Members of the classes compiled here named by their traits: plain
        // names, this, closures, static code, typed objects and a class name;
        // names a closure's outer locals hide; a Proxy asked at run time.
        {"own_members_bound_at_compile_time",
         {{"Main.as", kOwnMemberSource}},
         {std::begin(kOwnMemberLines), std::end(kOwnMemberLines)}},
        {"timeline_variables_across_frames",
         {{"Reel.as", "package {\nimport flash.display.MovieClip;\npublic class Reel extends MovieClip {\n"
                      "  public var count:int = 1;\n"
                      "  public function Reel() { super(); }\n"
                      "}\n}\n"}},
         {"one 2 1", "kept 6 2"},
         {{0, "var label:String = \"kept\"; var n:int = 2; function twice(v:int):int { return v * 2; }\n"
              "trace(\"one\", n, count);"},
          {1, "n++; count++; trace(label, twice(n), count); stop();"}}},
        {"return_runs_finally",
         {{"a.as", "function f() { try { return 1; } finally { trace(\"f\"); } }\ntrace(f());"}},
         {"f", "1"}},
        {"default_first_in_switch", {{"a.as", "switch (2) { default: trace(\"d\"); case 2: trace(2); }"}}, {"2"}},
        {"compound_by_type",
         {{"a.as", "var n:Number = 0.5; n += 1; trace(n);\nvar s:String = \"a\"; s += 1; trace(s);"}},
         {"1.5", "a1"}},
        {"element_index_once",
         {{"a.as", "var a:Array = [1, 2, 3]; var i:int = 0; a[i++] += 2; trace(a, i);"}},
         {"3,2,3 1"}},
        {"closures_share_the_activation",
         {{"a.as", "var fs:Array = [];\nfor (var k:int = 0; k < 3; k++) { fs.push(function():int { return k; }); }\n"
                   "trace(fs[0](), fs.length);"}},
         {"3 3"}},
        {"for_in_and_for_each",
         {{"a.as", "var o:Object = {b: 2, a: 1}; var keys:Array = [];\nfor (var key:String in o) keys.push(key);\n"
                   "keys.sort(); trace(keys);\nvar sum:int = 0; for each (var v:int in o) sum += v; trace(sum);"}},
         {"a,b", "3"}},
        {"typed_catches_with_finally",
         {{"a.as", "try { throw new ArgumentError(\"bad\"); } catch (e:TypeError) { trace(\"type\"); }\n"
                   "catch (e:ArgumentError) { trace(\"arg \" + e.message); } finally { trace(\"done\"); }"}},
         {"arg bad", "done"}},
        {"typed_arithmetic",
         {{"a.as", "var i:int = 7 / 2; var u:uint = -1;\ntrace(i, u, 7 / 2, 5 % 3, 1 << 4, -8 >> 1, -8 >>> 28);"}},
         {"3 4294967295 3.5 2 16 -4 15"}},
        {"library_methods",
         {{"a.as", "trace(\"abc\".toUpperCase(), \"a,b\".split(\",\").length, Math.max(1, 5, 3), Math.floor(2.7), "
                   "[3, 1, 2].sort().join(\"\"));"}},
         {"ABC 2 5 2 123"}},
        {"loops_and_break",
         {{"a.as", "var c:int = 0; do { c++; if (c == 5) break; } while (true);\nvar w:int = 0; while (w < 10) { w += 3; }\n"
                   "trace(c, w);"}},
         {"5 12"}},
        {"unary_forms",
         {{"a.as", "var o2:Object = {x: 1};\ntrace(typeof o2, delete o2.x, o2.x, void 0, true ? \"y\" : \"n\", -(-3));"}},
         {"object true undefined undefined y 3"}},
        {"type_tests",
         {{"a.as", "var arr:Object = [1];\ntrace(arr is Array, arr as Array, 5 is String, 5 as String, arr instanceof Array);"}},
         {"true 1 false null true"}},
        {"classes_interfaces_accessors",
         {{"Suite.as",
           "package {\n"
           "import flash.display.Sprite;\n"
           "public class Suite extends Sprite {\n"
           "  public function Suite() {\n"
           "    var a:Animal = new Dog(\"rex\");\n"
           "    trace(a.speak());\n"
           "    trace(Animal.count);\n"
           "    var s:IShape = new Square(3);\n"
           "    trace(s.area());\n"
           "    var sq:Square = Square(s);\n"
           "    sq.side = 4;\n"
           "    trace(sq.side, sq.area());\n"
           "    var counter:Function = makeCounter();\n"
           "    counter();\n"
           "    trace(counter());\n"
           "  }\n"
           "  private function makeCounter():Function { var n:int = 0; return function():int { n++; return n; }; }\n"
           "}\n"
           "}\n"
           "class Animal {\n"
           "  public static var count:int = 0;\n"
           "  protected var name:String;\n"
           "  public function Animal(n:String) { name = n; count++; }\n"
           "  public function speak():String { return name + \" ...\"; }\n"
           "}\n"
           "class Dog extends Animal {\n"
           "  public function Dog(n:String) { super(n); }\n"
           "  override public function speak():String { return name + \" woof\"; }\n"
           "}\n"
           "class Square implements IShape {\n"
           "  private var _side:Number;\n"
           "  public function Square(s:Number) { _side = s; }\n"
           "  public function get side():Number { return _side; }\n"
           "  public function set side(v:Number):void { _side = v; }\n"
           "  public function area():Number { return _side * _side; }\n"
           "}\n"},
          {"IShape.as", "package {\npublic interface IShape {\n  function area():Number;\n}\n}\n"}},
         {"rex woof", "1", "9", "4 16", "2"}},
        {"switch_dispatch",
         {{"a.as", "function name(n:*):String {\n"
                   "  var s:String = \"\";\n"
                   "  switch (n) { case 1: s += \"one\"; case 2: s += \"two\"; break; default: s += \"other\"; break;\n"
                   "    case \"3\": s += \"three\"; }\n"
                   "  return s;\n"
                   "}\n"
                   "trace(name(1), name(2), name(\"3\"), name(3), name(9));\n"
                   "var t:String = \"\";\n"
                   "for (var i:int = 0; i < 4; i++) { switch (i) { case 1: continue; case 2: t += \"b\"; break; } t += i; }\n"
                   "trace(t);\n"
                   "switch (5) { default: trace(\"only\"); }\n"
                   "switch (\"x\") { case \"y\": trace(\"no\"); }\n"
                   "trace(\"end\");"}},
         {"onetwo two three other other", "0b23", "only", "end"}},
        {"nested_functions",
         {{"a.as", "function outer(n:int):int {\n"
                   "  var base:int = 10;\n"
                   "  return add(n);\n"
                   "  function add(k:int):int {\n"
                   "    function twice(x:int):int { return x * 2 + base; }\n"
                   "    return twice(k) + 1;\n"
                   "  }\n"
                   "}\n"
                   "trace(outer(3));\n"
                   "function maker():Function { return function(n:int):int { return n * 2; }; }\n"
                   "trace(maker()(5).toString(16), maker()(4).valueOf() + 1);"}},
         {"17", "a 9"}},
        // Plain JavaScript: node must print the same line.
        {"plain_javascript",
         {{"a.as", "function counter() { var n = 0; return function () { n += 1; return n; }; }\n"
                   "var c = counter(); c();\n"
                   "var out = [];\n"
                   "for (var i = 0; i < 5; i++) { switch (i % 3) { case 0: out.push(\"z\"); break; "
                   "case 1: out.push(\"o\"); default: out.push(\"d\"); } }\n"
                   "var o = {b: 2, a: 1}; var keys = []; for (var k in o) keys.push(k); keys.sort();\n"
                   "function f() { try { return \"t\"; } finally { out.push(\"f\"); } }\n"
                   "var r = f();\n"
                   "outer: for (var x = 0; x < 3; x++) { for (var y = 0; y < 3; y++) { if (y == 1) continue outer; "
                   "if (x == 2) break outer; out.push(x + \"\" + y); } }\n"
                   "trace(c(), out.join(\" \"), keys, r, typeof c, [1, 2] + \"\", 7 >>> 1, -7 % 3);"}},
         {"2 z o d d z o d f 00 10 a,b t function 1,2 3 -1"}},
        {"stores_coerce_to_classes",
         {{"a.as", "import flash.display.Sprite;\n"
                   "var o:Object = [1];\n"
                   "try { var s:Sprite = o; trace(\"stored\"); } catch (e:TypeError) { trace(\"TypeError\"); }\n"
                   "var n:Sprite = null; var list:Array = o; trace(n, list.length);"}},
         {"TypeError", "null 1"}},
        // Classes of a named package over several files: protected and
        // internal members seen from a subclass, an override of a protected
        // method.
        {"package_members_across_files",
         {{"Main.as", "package {\nimport flash.display.Sprite;\nimport shapes.Circle;\n"
                      "public class Main extends Sprite {\n"
                      "  public function Main() { var c:Circle = new Circle(2); trace(c.describe()); }\n"
                      "}\n}\n"},
          {"shapes/Shape.as", "package shapes {\npublic class Shape {\n"
                              "  protected var kind:String = \"shape\";\n  internal var id:int = 7;\n"
                              "  public function Shape() {}\n"
                              "  protected function area():Number { return 0; }\n"
                              "}\n}\n"},
          {"shapes/Circle.as", "package shapes {\npublic class Circle extends Shape {\n"
                               "  private var r:Number;\n"
                               "  public function Circle(r:Number) { this.r = r; kind = \"circle\"; }\n"
                               "  override protected function area():Number { return 3 * r * r; }\n"
                               "  public function describe():String { var o:Object = {k: id}; "
                               "return kind + \" \" + o[\"k\"] + \" \" + area(); }\n"
                               "}\n}\n"}},
         {"circle 7 12"}},
        // A document class over several files: a namespace, an interface and
        // a package function each in a file of its own, a helper class
        // after the package.
        {"document_class_files",
         {{"Main.as",
           "package {\n"
           "import flash.display.Sprite;\n"
           "public class Main extends Sprite implements IShape {\n"
           "  public static var count:int = 2;\n"
           "  public static function twice(n:int):int { return n * 2; }\n"
           "  my_ns var secret:String = \"s\";\n"
           "  private var _size:Number = 3;\n"
           "  public function get size():Number { return _size; }\n"
           "  public function set size(v:Number):void { _size = v; }\n"
           "  public function area():Number { return _size * _size; }\n"
           "  public function Main() {\n"
           "    size = 5;\n"
           "    trace(\"Main \" + twice(count) + \" \" + area() + \" \" + describe(new Helper()));\n"
           "  }\n"
           "}\n"
           "}\n"
           "class Helper { public function name():String { return \"helper\"; } }\n"},
          {"IShape.as", "package {\npublic interface IShape {\n  function area():Number;\n}\n}\n"},
          {"my_ns.as", "package {\npublic namespace my_ns = \"http://example.com/my_ns\";\n}\n"},
          {"describe.as", "package {\npublic function describe(o:Object):String { return \"<\" + o.name() + \">\"; }\n}\n"}},
         {"Main 4 25 <helper>"}},
        // Arguments converted toward the parameters of methods, nested
        // functions and constructors; the class name in its static
        // initialisers and for a public instance variable.
        {"arguments_take_parameter_types",
         {{"Args.as",
           "package {\nimport flash.display.Sprite;\npublic class Args extends Sprite {\n"
           "  public static var base:int = 5;\n"
           "  public static var next:int = Args.base + 1;\n"
           "  public var tag:String = \"t\";\n"
           "  public function Args() {\n"
           "    var text:String = \"41\"; var count:int = 7;\n"
           "    take(text, count, count);\n"
           "    var p:Pair = new Pair(text, \"1.5\");\n"
           "    trace(p.sum(), next, Args.tag, nested(3), place(this), later(4)());\n"
           "    trace(own(2, 3), own(4), kept(5, 6));\n"
           "  }\n"
           "  public function own(a:int, b:int = 0):String {\n"
           "    var n:int = arguments.length; var arguments:String = \"own\"; return arguments + n + a;\n"
           "  }\n"
           "  public function kept(a:int, b:int):String {\n"
           "    var n:int = arguments.length; var arguments:String = \"kept\";\n"
           "    var tail:Function = function():String { return \"!\"; }; return arguments + n + a + tail();\n"
           "  }\n"
           "  public function take(n:int, s:String, d:Number):void { trace(n + 1, s + \"!\", d / 2); }\n"
           "  public function nested(v:int):String { function twice(s:String):String { return s + s; } return twice(v); }\n"
           "  public function place(t:Sprite):Boolean { return t == this; }\n"
           "  public function later(p:int):Function {\n"
           "    return function():int { try { return p * 2; } catch (e:Error) { return -1; } return 0; };\n"
           "  }\n"
           "}\n}\n"
           "class Pair {\n  private var a:int; private var b:Number;\n"
           "  public function Pair(a:int, b:Number) { this.a = a; this.b = b; }\n"
           "  public function sum():Number { return a + b; }\n}\n"}},
         {"42 7! 3.5", "42.5 6 t 33 true 8", "own22 own14 kept25!"}},
        // Methods the core classes keep in the built-in namespace.
        {"builtin_namespace_calls",
         {{"a.as", "function run(list:Array, s:String, r:RegExp, n:Number, i:int, f:Function):void {\n"
                   "  var v:Vector.<int> = new Vector.<int>(); list.push(4); v.push(9);\n"
                   "  var copy:Array = list.concat(); trace(copy.splice.call(copy, 1, 2), copy);\n"
                   "  trace(list.concat([5]).join(\"\"), list.slice(1).length, s.toUpperCase(), s.split(\",\").length, "
                   "s.charAt(2), s.indexOf(\"b\"), s.substr(1, 2), s.replace(\"a\", \"z\"), r.test(s), n.toString(), "
                   "i.toString(), f.apply(null, [2, 3]), v.indexOf(9), list.reverse().join(\"\"));\n"
                   "}\n"
                   "run([1, 2, 3], \"a,b\", new RegExp(\"b\"), 1.5, 7, function(x:int, y:int):int { return x * y; });"}},
         {"2,3 1,4", "12345 3 A,B 2 b 2 ,b z,b true 1.5 7 6 0 4321"}},
        // Every other method the compiler names in the built-in namespace.
        {"builtin_namespace_every_method",
         {{"a.as", "function run(list:Array, s:String, r:RegExp, u:uint, byKey:Array):void {\n"
                   "  var v:Vector.<int> = new Vector.<int>(); v.push(3); v.push(1); v.push(2);\n"
                   "  trace(list.pop(), list.shift(), list.unshift(0), list.sort().join(\"\"), list.indexOf(5), "
                   "list.lastIndexOf(5), list.splice(0, 1));\n"
                   "  trace(byKey.sortOn(\"k\")[0].k, s.concat(\"!\"), s.slice(1), s.match(r)[0], s.substring(1), "
                   "s.charCodeAt(0), s.toLowerCase(), s.toLocaleLowerCase(), s.lastIndexOf(\"b\"), s.toString(), "
                   "r.exec(s)[0], u.toString());\n"
                   "  trace(v.concat().length, v.join(\"\"), v.pop(), v.reverse().join(\"\"), v.shift(), v.slice(0).length, "
                   "v.sort(function(a:int, b:int):Number { return a - b; }).join(\"\"), v.splice(0, 1), v.unshift(7), "
                   "v.lastIndexOf(7), v.indexOf(7));\n"
                   "}\n"
                   "run([4, 5, 6, 9], \"AbB\", new RegExp(\"b\", \"i\"), 3, [{k: 2}, {k: 1}]);"}},
         {"9 4 3 056 1 1 0", "1 AbB! bB b bB 65 abb abb 1 AbB b 3", "3 312 2 13 1 1 3 3 1 0 0"}},
        // Package functions of the player, called without an import.
        {"player_functions_without_imports",
         {{"a.as", "trace(getTimer() >= 0, getQualifiedClassName(5), getQualifiedSuperclassName([]));\n"
                   "function keys(o:Object, d:Date):String { return o.hasOwnProperty(\"k\") + \" \" + "
                   "d.hasOwnProperty(\"k\") + \" \" + hasOwnProperty(\"keys\"); }\n"
                   "trace(keys({k: 1}, new Date()));"}},
         {"true int Object", "true false true"}},
        // Calls through interfaces of a named package, one extending another.
        {"interface_namespace_calls",
         {{"Main.as", "package {\nimport flash.display.Sprite;\nimport shapes.IArea;\nimport shapes.INamed;\n"
                      "import shapes.Box;\n"
                      "public class Main extends Sprite {\n"
                      "  public function Main() { show(new Box(), new Box()); }\n"
                      "  private function show(i:IArea, n:INamed):void { trace(i.area(), measure(i), n.name(), n.area()); }\n"
                      "  private function measure(s:IArea):Number { return s.area() * 2; }\n"
                      "}\n}\n"},
          {"shapes/IArea.as", "package shapes {\npublic interface IArea {\n  function area():Number;\n}\n}\n"},
          {"shapes/INamed.as",
           "package shapes {\npublic interface INamed extends IArea {\n  function name():String;\n}\n}\n"},
          {"shapes/Box.as", "package shapes {\npublic class Box implements INamed {\n  public function Box() {}\n"
                            "  public function area():Number { return 4; }\n"
                            "  public function name():String { return \"box\"; }\n}\n}\n"}},
         {"4 8 box 4"}},
        // Calls on a proxy, and on a class deriving from one, reach its
        // callProperty unless the class declares the method.
        {"proxy_calls",
         {{"Main.as", "package {\nimport flash.display.Sprite;\n"
                      "public class Main extends Sprite {\n"
                      "  public function Main() {\n"
                      "    var b:Bag = new Bag(); var d:Deep = new Deep();\n"
                      "    trace(b.hello(1, 2), b.size(), b.push(5), b.colour);\n"
                      "    trace(d.hi(3), d.size(), d.toString(), d.sort());\n"
                      "  }\n}\n}\n"},
          {"Bag.as", "package {\nimport flash.utils.Proxy;\nimport flash.utils.flash_proxy;\n"
                     "public class Bag extends Proxy {\n"
                     "  override flash_proxy function callProperty(name:*, ...rest):* { return \"call \" + name + rest.length; }\n"
                     "  override flash_proxy function getProperty(name:*):* { return \"get \" + name; }\n"
                     "  public function size():int { return 7; }\n}\n}\n"},
          {"Deep.as", "package {\npublic class Deep extends Bag {}\n}\n"}},
         {"call hello2 7 call push1 get colour", "call hi1 7 call toString0 call sort0"}},
        // Vectors with their element types as parameter and result types.
        {"vector_parameters",
         {{"Main.as", "package {\nimport flash.display.Sprite;\n"
                      "public class Main extends Sprite {\n"
                      "  public function Main() {\n"
                      "    var v:Vector.<int> = new Vector.<int>(); v.push(3); v.push(4);\n"
                      "    var rows:Vector.<String> = new Vector.<String>(); rows.push(\"a\");\n"
                      "    trace(total(v), count(rows, 1), count(rows), total(twice(v)));\n"
                      "  }\n"
                      "  private function total(v:Vector.<int>):int { var t:int = 0; for each (var i:int in v) t += i; return t; }\n"
                      "  public function count(rows:Vector.<String>, extra:int = 0):int { return rows.length + extra; }\n"
                      "  private function twice(v:Vector.<int>):Vector.<int> { return v.concat(v); }\n"
                      "}\n}\n"}},
         {"7 2 1 14"}},
        // Vectors of vectors: declared, constructed, tested with is/as.
        {"nested_vectors",
         {{"Main.as", "package {\nimport flash.display.Sprite;\n"
                      "public class Main extends Sprite {\n"
                      "  private var grid:Vector.<Vector.<int>> = new Vector.<Vector.<int>>();\n"
                      "  public function Main() {\n"
                      "    var rows:Vector.<Vector.<String>> = new Vector.<Vector.<String>>();\n"
                      "    var row:Vector.<String> = new Vector.<String>(); row.push(\"a\"); row.push(\"b\");\n"
                      "    rows.push(row);\n"
                      "    var deep:Vector.<Vector.<Vector.<Number>>> = new Vector.<Vector.<Vector.<Number>>>();\n"
                      "    deep.push(new Vector.<Vector.<Number>>());\n"
                      "    var o:Object = rows;\n"
                      "    trace(rows[0][1], rows.length, deep.length, o is Vector.<Vector.<String>>,\n"
                      "          o is Vector.<String>, (o as Vector.<Vector.<String>>) != null, grid.length);\n"
                      "  }\n}\n}\n"}},
         {"b 1 1 true false true 0"}},
        // An interface after the package, implemented by a class after the
        // package and called through the interface.
        {"file_private_interface",
         {{"Main.as", "package {\nimport flash.display.Sprite;\n"
                      "public class Main extends Sprite {\n"
                      "  public function Main() {\n"
                      "    var s:IShape = new Square(3);\n"
                      "    trace(s.area(), s is IShape, describe(s));\n"
                      "  }\n"
                      "  private function describe(s:IShape):String { return \"area \" + s.area(); }\n"
                      "}\n}\n"
                      "interface IShape {\n  function area():int;\n}\n"
                      "class Square implements IShape {\n"
                      "  private var side:int;\n"
                      "  public function Square(n:int) { side = n; }\n"
                      "  public function area():int { return side * side; }\n"
                      "}\n"}},
         {"9 true area 9"}},
        // Statements after the package block run when the file's script
        // initialises, before the document class is made: variables, loops,
        // calls of the file's functions and classes, a function literal.
        {"file_statements_after_package",
         {{"Main.as", "package {\nimport flash.display.Sprite;\n"
                      "public class Main extends Sprite {\n"
                      "  public function Main() { trace(\"main\", Helper.twice(3), label(2), counter, new Ping().type, new Strict() is Strict); }\n"
                      "}\n}\n"
                      "import flash.utils.getTimer;\n"
                      "import flash.events.Event;\n"
                      "import flash.events.IEventDispatcher;\n"
                      "import game.Rules;\n"
                      "class Ping extends Event { public function Ping() { super(\"ping \" + new Rules().name()); } }\n"
                      "interface IPing extends IEventDispatcher { }\n"
                      "class Strict extends Rules { }\n"
                      "var counter:int = 0;\n"
                      "for (var i:int = 1; i <= 4; i++) counter += i;\n"
                      "trace(\"file\", counter, label(counter), new Helper() is Helper, getTimer() >= 0);\n"
                      "var add:Function = function(a:int):int { return a + counter; };\n"
                      "if (counter > 5) trace(add(1)); else trace(\"small\");\n"
                      "function label(n:int):String { return \"n=\" + n; }\n"
                      "class Helper { public static function twice(n:int):int { return n * 2; } }\n"},
          {"game/Rules.as", "package game { public class Rules { public function name():String { return \"rules\"; } } }\n"}},
         {"file 10 n=10 true true", "11", "main 6 n=2 10 ping rules true"}},
        // Hexadecimal, octal, exponent and large literals in code, slot
        // defaults and parameter defaults.
        {"literal_forms_and_operator_shortcuts",
         {{"a.as", "import flash.geom.Rectangle;\n"
                   "trace(0., .0, 0.0, 7., 10.0, 11.0, 0.5, 1.50);\n"
                   "trace(127, 128, -1, 32763, 32764, -32764, 1073760808, 1073760809);\n"
                   "trace(0x100, 0x101, 0x7FFF, 0x8000, 0xFFFFFFFF);\n"
                   "var r:RegExp = /ab+c/gi; var plain:RegExp = /ab+c/;\n"
                   "trace(r.source, r.global, r.ignoreCase, plain.global, plain.test(\"xabbc\"));\n"
                   "trace([5, 5, 5, 5, 5].join(\"\"), [\"q\", \"q\"].length);\n"
                   "var x:Number = 3.5; var y:Number = 1; trace(x - 1, x - 1.0, x - y);\n"
                   "var rect:Rectangle = null; trace(rect && 1);\n"
                   "var s:String = null || \"w\"; var t:String = 0 || 5; trace(s, t);\n"
                   "var k:int = 7; var n:int = 0; while (k & 1) { k = k >> 1; n++; }\n"
                   "var o:Object = []; var d:int = 0; do { d++; if (d > 2) o = null; } while (o is Array);\n"
                   "var q:Object = \"str\"; if (q as Array) trace(\"array\"); else trace(n, d);\n"
                   "var mi:int = 7 % 3; var mn:Number = 7.5 % 2; trace(mi, mn);"}},
         {"0 0 0 7 10 11 0.5 1.5", "127 128 -1 32763 32764 -32764 1073760808 1073760809",
          "256 257 32767 32768 4294967295", "ab+c true true false true", "55555 2", "2.5 2.5 2.5", "null",
          "w 5", "3 3", "1 1.5"}},
        {"construction_forms",
         {{"Maker.as",
           "package {\nimport flash.display.Sprite;\npublic class Maker extends Sprite {\n"
           "  public var a:int; public var b:int;\n"
           "  public function Maker(p:int = 0, q:int = 0) { a = p; b = q; if (p == 0) run(); }\n"
           "  public static function make():Maker { return new Maker(1, 2); }\n"
           "  private function run():void {\n"
           "    var m:Maker = make(); var cls:Class = Maker; var c:Object = new cls(3, 4);\n"
           "    var v:Vector.<int> = new Vector.<int>(5); var g:Gadget = new Gadget();\n"
           "    trace(m.a + m.b, c.a * c.b, v.length, v[4], g.name);\n"
           "  }\n}\n}\nclass Gadget { public var name:String = \"gadget\"; }\n"}},
         {"3 12 5 0 gadget"}},
        {"assignments_calls_and_statements",
         {{"Ops.as",
           "package {\n"
           "import flash.display.Sprite;\n"
           "import flash.utils.getTimer;\n"
           "import flash.utils.Dictionary;\n"
           "public class Ops extends Sprite {\n"
           "  public var m:int = 1;\n"
           "  public static var s:int = 4;\n"
           "  public var p:Object = {};\n"
           "  public function Ops() {\n"
           "    var x:int = 0;\n"
           "    if (x = 5) trace(\"assigned\", x);\n"
           "    var a:int, b:int, c:int = 3; a = b = c; trace(a, b);\n"
           "    m += 1; m += 2; trace(m);\n"
           "    var o:Object = {p: 3}; o.p *= 2; trace(o.p);\n"
           "    var arr:Array = [1, 2]; var i:int = 1; arr[i] += 5; trace(arr[1]);\n"
           "    var j:int = i++; trace(i, j);\n"
           "    var n:Number = 1.5; n++; trace(n);\n"
           "    var k:int = 3; var count:int = 0; while (k--) count++; trace(count, k);\n"
           "    var ok:Boolean = false; var loops:int = 0; while (!ok) { loops++; ok = loops > 2; } trace(loops);\n"
           "    trace(-5, -0, -200, x ? 1 : \"a\", 0 ? 1 : \"a\");\n"
           "    trace(1 === 1 ? \"s\" : \"n\", 1 == \"1\" ? \"e\" : \"n\", 2 <= 1 ? \"le\" : \"gt\");\n"
           "    var d:Dictionary = new Dictionary(); d[\"k\"] = \"v\"; delete d[\"k\"];\n"
           "    var dyn:Object = {q: 1}; delete dyn.q; trace(d[\"k\"], dyn.q);\n"
           "    trace(Ops.s, Number.NaN, isNaN(Number.NaN), getTimer() >= 0, [1, 2].concat([3]).length, Ops(this) == this);\n"
           "    var xml:XML = <a/>; xml.@id = \"7\"; p.v = true ? 1 : \"a\"; trace(xml.@id, p.v);\n"
           "    var sub:Sub = new Sub(); trace(sub.describe());\n"
           "    switch (m) { default: trace(\"only default\"); }\n"
           "    var sw:String = \"\"; for each (var v:int in [1, 2, 3]) { switch (v) { case 1: sw += \"one\"; break; case 2: sw += \"two\"; break; } } trace(sw);\n"
           "    try { throw new Error(\"boom\"); } catch (e:Error) { trace(e.message); }\n"
           "    var f:String = \"\";\n"
           "    try { throw new TypeError(\"t\"); } catch (e1:RangeError) { f += \"range\"; } catch (e2:TypeError) { f += \"type\"; } finally { f += \"+fin\"; }\n"
           "    var spr:Object = this; if (spr is Sprite) { f += \" \" + Sprite(spr).numChildren; } trace(f);\n"
           "  }\n"
           "}\n"
           "}\n"},
          {"Base.as",
           "package {\n"
           "public class Base {\n"
           "  public var x:int = 0;\n"
           "  public function Base(a:int = 0, b:int = 0) { x = a + b; }\n"
           "  public function m():String { return \"base\"; }\n"
           "}\n"
           "}\n"},
          {"Sub.as",
           "package {\n"
           "public class Sub extends Base {\n"
           "  public function Sub() { super(2, 3); }\n"
           "  public function describe():String { super.x = super.x * 10; return super.m() + \" \" + x; }\n"
           "}\n"
           "}\n"}},
         {"assigned 5", "3 3", "4", "6", "7", "2 1", "2.5", "3 -1", "3", "-5 0 -200 1 a", "s e gt",
          "undefined undefined", "4 NaN true true 3 true", "7 1", "base 50", "only default", "onetwo", "boom",
          "type+fin 0"}},
        {"members_and_class_forms",
         {{"Members.as",
           "package {\n"
           "import flash.display.Sprite;\n"
           "public class Members extends Sprite {\n"
           "  var count:int = 1; var label:String = String(2);\n"
           "  public static var ratio:Number = 2;\n"
           "  const five:int = 5;\n"
           "  public const made:Array = new Array(3);\n"
           "  public var title:String = \"t\";\n"
           "  public var list:Array;\n"
           "  protected var flag:Boolean = true;\n"
           "  public var v:Vector.<int> = new Vector.<int>();\n"
           "  public function Members() {\n"
           "    v.push(count);\n"
           "    trace(count, label, ratio, five, made.length, title, list, flag, v[0]);\n"
           "    var n:NoCtor = new NoCtor();\n"
           "    trace(n.k, Counter.next(), Counter.next(), Counter.twice(), new Counter() is IBase, new Counter().count());\n"
           "    var loose:Loose = new Loose(); loose.extra = 4; trace(loose.extra);\n"
           "  }\n"
           "}\n"
           "}\n"
           "class NoCtor { public var k:int = 9; }\n"
           "interface IBase { function count():int; }\n"
           "interface ICount extends IBase { }\n"
           "final dynamic class Loose {}\n"
           "class Counter implements ICount {\n"
           "  private static var n:int = 0;\n"
           "  public static function next():int { return ++n; }\n"
           "  public static function twice():int { var f:Function = function():int { return n * 2; }; return f(); }\n"
           "  public function count():int { var g:Function = function():int { return 7; }; return g(); }\n"
           "}\n"}},
         {"1 2 2 5 3 t null true 1", "9 1 2 4 true 7", "4"}},
        {"later_import_and_top_level_classes",
         {{"Imports.as",
           "package {\n"
           "import flash.display.Sprite;\n"
           "import flash.geom.Matrix;\n"
           "import com.x.Matrix;\n"
           "import flash.events.IOErrorEvent;\n"
           "import flash.events.ErrorEvent;\n"
           "public class Imports extends Sprite {\n"
           "  public function Imports() {\n"
           "    var m:Matrix = new Matrix();\n"
           "    var e:IOErrorEvent = new IOErrorEvent(IOErrorEvent.IO_ERROR);\n"
           "    trace(m.who(), Top.named(), e is ErrorEvent, this is Sprite);\n"
           "  }\n"
           "}\n"
           "}\n"},
          {"com/x/Matrix.as",
           "package com.x {\n"
           "public class Matrix {\n"
           "  public function who():String { return \"mine\"; }\n"
           "}\n"
           "}\n"},
          {"Top.as",
           "package {\n"
           "public class Top {\n"
           "  public static function named():String { return \"top\"; }\n"
           "}\n"
           "}\n"}},
         {"mine top true true"}},
        {"numeric_literals",
         {{"Numbers.as",
           "package {\nimport flash.display.Sprite;\npublic class Numbers extends Sprite {\n"
           "  public static var a:uint = 0xFFFFFFFF;\n  public var b:Number = 0x100000000;\n"
           "  public const f:uint = 0xFF8800;\n"
           "  public function Numbers(p:uint = 0x1000, q:Number = 0x80000000) {\n"
           "    trace(0xFF8800, 0x1000, 0xff, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x100000000, -0x10);\n"
           "    trace(017, 0101, 1e3, 2.5e-3, 1E+2, .5e1, 4294967296, 0xFFFFFFFFFFFFFFFFF);\n"
           "    var u:uint = 0xFF8800;\n"
           "    trace(a, b, f, p, q, u.toString(16), uint(0x1000).toString(16), (0xFF0000 >> 16) & 0xFF);\n"
           "  }\n}\n}\n"}},
         {"16746496 4096 255 2147483647 2147483648 4294967295 4294967296 -16",
          "15 65 1000 0.0025 100 5 4294967296 295147905179352830000",
          "4294967295 4294967296 16746496 4096 2147483648 ff8800 1000 255"}},
        // Classes after the package named as slot, Vector, catch and
        // parameter types.
        {"file_private_class_types",
         {{"Main.as", "package {\nimport flash.display.Sprite;\npublic class Main extends Sprite {\n"
                      "  private var h:Helper = new Helper();\n"
                      "  private var list:Vector.<Helper> = new Vector.<Helper>();\n"
                      "  public function Main() {\n"
                      "    list.push(h);\n"
                      "    try { throw new Oops(); } catch (e:Oops) { trace(\"caught\", e.tag); }\n"
                      "    trace(h.n, list.length, list[0].n, twice(h));\n"
                      "  }\n"
                      "  private function twice(k:Helper):int { return k.n * 2; }\n"
                      "}\n}\n"
                      "class Helper { public var n:int = 3; }\n"
                      "class Oops extends Error { public var tag:String = \"oops\"; }\n"}},
         {"caught oops", "3 1 3 6"}},
        {"frame_functions_with_rest_and_defaults",
         {{"a.as", "function sum(...rest):int { var t:int = 0; for each (var n:int in rest) t += n; return t; }\n"
                   "function first(a:int, ...more):String { return a + \"/\" + more.join(\",\"); }\n"
                   "function opt(a:int = 7, b:String = \"s\", ...rest):String { return a + b + rest.length; }\n"
                   "var count:Function = function(...r):int { return r.length; };\n"
                   "trace(sum(1, 2, 3), sum(), first(1), first(1, 2, 3));\n"
                   "trace(count(1, 2), opt(), opt(1), opt(1, \"t\", 3, 4));\n"
                   "function und(a:* = undefined, b:int = 2):String { return a + \":\" + b; }\n"
                   "function held(a:* = undefined):String { try { return \"h\" + a; } catch (e:Error) { } return \"\"; }\n"
                   "trace(und(), und(1), held());"}},
         {"6 0 1/ 1/2,3", "2 7s0 1s0 1t2", "undefined:2 1:2 hundefined"}},
        // A frame function's class-typed parameter refuses a value of
        // another type at the call.
        {"frame_functions_check_class_parameters",
         {{"a.as", "import flash.geom.Rectangle;\nimport flash.display.Sprite;\n"
                   "function area(r:Rectangle):Number { return r.width * r.height; }\n"
                   "function named(s:Sprite):String { return s == null ? \"none\" : \"sprite\"; }\n"
                   "var v:* = 5;\n"
                   "trace(area(new Rectangle(0, 0, 2, 3)), named(null), named(new Sprite()));\n"
                   "try { area(v); trace(\"unchecked\"); } catch (e:TypeError) { trace(\"refused\", e.errorID); }"}},
         {"6 none sprite", "refused 1034"}},
        // The same for a class of the empty package beside the script.
        {"frame_functions_check_parameters_of_the_empty_package",
         {{"a.as", "function held(g:Gadget):int { return g.v; }\nvar v:* = 5;\ntrace(held(new Gadget()));\n"
                   "try { held(v); trace(\"unchecked\"); } catch (e:TypeError) { trace(\"refused\", e.errorID); }"},
          {"Gadget.as", "package {\npublic class Gadget { public var v:int = 4; }\n}\n"}},
         {"4", "refused 1034"}},
        {"named_function_expressions_call_themselves",
         {{"a.as", "var fact:Function = function f(n:int):int { return n <= 1 ? 1 : n * f(n - 1); };\n"
                   "function depth():int { var g:Function = function h(k:int):int { return k > 0 ? h(k - 1) + 1 : 0; };"
                   " return g(4); }\n"
                   "trace(fact(5), depth());"}},
         {"120 4"}},
        {"vector_conversion_keeps_its_type",
         {{"a.as", "var words:Vector.<String> = Vector.<String>([\"a\", \"b\"]);\n"
                   "var o:Object = Vector.<int>([1, 2, 3]);\n"
                   "trace(words.length, words[1], o is Vector.<int>, o is Vector.<String>, o.length);"}},
         {"2 b true false 3"}},
        // Attributes and descendants of an element picked by index, read
        // and stored, whatever the static type of the object.
        {"xml_attributes_of_indexed_elements",
         {{"a.as", "var x:XML = <x><b y=\"1\"><c/></b><b y=\"2\"/></x>;\n"
                   "trace(x.b[0].@y, x.b[1].@y);\n"
                   "x.b[0].@y = \"9\"; x.b[1].@z = \"new\";\n"
                   "var o:Object = x; var i:int = 1;\n"
                   "trace(x.b[0].@y, x.b[0].children().length(), x.b[i].@z, o.b[1].@y, x.b[0]..c.length(), "
                   "x.b[1].@*.length());\n"
                   "var lone:XML = <e k=\"3\" q='x>y'/>; trace(lone.@k, lone.@q);"}},
         {"1 2", "9 1 new 2 1 2", "3 x>y"}},
        {"for_each_over_xml_lists",
         {{"a.as", "var x:XML = <x><i id=\"1\">a</i><i id=\"2\">b</i></x>;\n"
                   "var s:String = \"\"; for each (var item:XML in x.i) s += item.@id + item.text();\n"
                   "var n:int = 0; for each (var a:XML in x..i.@id) n += int(a);\n"
                   "var k:String = \"\"; for (var key:String in x.i) k += key;\n"
                   "trace(s, n, k, x.i.(@id == \"2\").text());"}},
         {"1a2b 3 01 b"}},
        // "..@" reads the attributes of that name at every depth, not
        // elements named like them.
        {"xml_attributes_at_every_depth",
         {{"a.as", "var x:XML = <r id=\"0\"><a id=\"1\"><id>no</id></a><b><a id=\"3\"/></b></r>;\n"
                   "var o:Object = x; var n:int = 0; for each (var a:XML in x..@id) n += int(a);\n"
                   "trace(x..@id.length(), o..@id.length(), n, x..id.length(), x.b..@id);"}},
         {"3 3 4 1 3"}},
        // delete takes an XML object's attributes and children away.
        {"xml_delete_removes_attributes_and_children",
         {{"a.as", "var x:XML = <r id=\"0\" k=\"z\" m=\"q\"><a/><b/><b/></r>;\n"
                   "var gone:Boolean = delete x.@k; var key:String = \"m\"; delete x.@[key]; delete x.b;\n"
                   "var o:Object = x; delete o.@id;\n"
                   "trace(gone, x.@*.length(), x.*.length(), x.a.length(), x.toXMLString());"}},
         {"true 0 1 1 <r>\n  <a/>\n</r>"}},
        // A class file as projects write them: a byte-order mark and a
        // licence before the package, a statement before super(), case
        // labels that are expressions, typed catches of the core errors,
        // methods of array literals, default and rest parameters together
        // and an interface extending two over several lines.
        {"class_file_as_projects_write_it",
         {{"Project.as",
           "\xEF\xBB\xBF/*\n * Licence: any use.\n */\n\n// The document class.\npackage {\n"
           "import flash.display.Sprite;\npublic class Project extends Sprite {\n"
           "  public function Project() {\n"
           "    var n:int = 3;\n    trace(\"before\", n);\n    super();\n"
           "    trace(name(3), name(5), name(\"ab\"), name(11), name(0));\n"
           "    try { throw new RangeError(\"out\"); } catch (e:RangeError) { trace(\"range\", e.message); }"
           " catch (e:Error) { trace(\"error\"); }\n"
           "    try { var o:Object = null; o.x; } catch (e:TypeError) { trace(\"type\", e is TypeError); }\n"
           "    trace([4, 5, 6].join(), [3, 1, 2].sort().join(\"-\"), opt(), opt(2, 3, 4));\n"
           "    var c:IBoth = new Both(); trace(c.a() + c.b() + c.c(), c is IA, c is IB, twice(4));\n"
           "  }\n"
           "  private function name(v:*):String {\n"
           "    switch (v) { case 1 + 2: return \"three\"; case Math.max(1, 5): return \"five\"; "
           "case \"a\" + \"b\": return \"ab\"; case v > 10 ? v : -1: return \"big\"; default: return \"other\"; }\n"
           "  }\n"
           "  private function opt(a:int = 1, ...rest):String { return a + \":\" + rest.length; }\n"
           "}\n}\n"
           "interface IA { function a():int; }\ninterface IB { function b():int; }\n"
           "interface IBoth\n  extends IA,\n          IB\n{\n  function c():int;\n}\n"
           "class Both implements IBoth {\n  public function a():int { return 1; }\n"
           "  public function b():int { return 2; }\n  public function c():int { return 3; }\n}\n"
           "function twice(n:int):int { return n * 2; }\n"}},
         {"before 3", "three five ab big other", "range out", "type true", "4,5,6 1-2-3 1:0 2:2", "6 true true 8"}},
        // A function literal with a handler reads its enclosing function's
        // parameter through the scope chain.
        {"literal_with_try_reads_outer_parameter",
         {{"a.as", "function outer(p:int):Function {\n"
                   "  return function():int { try { return p + 1; } catch (e:Error) { return -1; } return 0; };\n"
                   "}\ntrace(outer(4)());"}},
         {"5"}},
        // A class of the unnamed package on a class path is known by its
        // name, like one beside the script.
        {"class_path_class_by_name",
         {{"a.as", "var t:Shelf = new Shelf();\ntrace(t.where(), Shelf.COUNT);"},
          {"lib/Shelf.as", "package {\npublic class Shelf {\n  public static const COUNT:int = 2;\n"
                           "  public function where():String { return \"on the class path\"; }\n}\n}\n"}},
         {"on the class path 2"},
         {},
         {},
         {},
         {"lib"}},
    };
    // Returned by reference, not copied: the player test keeps the addresses of entries while the
    // movies play, and addresses into a temporary copy would dangle.
    return cases;
}

// Turns the macro that the build defines into a string, so that it can be the first element of the
// argument list in Build. Cases compiled in-process do not go through it.
std::string SwfScript() { return PELLWICK_SWFSCRIPT; }

// Writes the case's files and compiles the first with swfscript --as3.
fs::path Build(const PlayerCase& test, std::string& problem) {
    // Works in the folder named after the case, reports failure through `problem`, and leaves that
    // string untouched on success, so callers pass it in empty and test it for being empty. The
    // movie's path comes back in both cases and says nothing about whether the file exists.
    // Callers who want a separate build of the same case change its name first.
    fs::path folder = Output(test.name);
    // The relative names decide how sources are found: "shapes/Circle.as" has to lie in a folder
    // shapes for package shapes, and "my_ns.as" beside the first file. They are all written before
    // the compiler starts, since the first file refers to the others.
    for (const auto& [name, text] : test.files) {
        // Needed for names with a folder in them: for "com/x/Matrix.as" both com and com/x are
        // created, as opening a stream does not make folders. For a plain "a.as" the parent is the
        // case's folder, which exists already, and the call changes nothing.
        fs::create_directories((folder / name).parent_path());
        // Opening the stream empties a file left by an earlier run. The stream is a temporary that
        // is closed at the end of this statement, so the text is on disk before the compiler opens
        // the file.
        std::ofstream(folder / name) << text;
    }
    fs::path swf = folder / (test.name + ".swf");
    // A movie left by an earlier run has to go first. Otherwise a failed compile could leave the
    // old file to be taken for a new one, and the checks that a refused script writes nothing
    // would fail on yesterday's movie. Removing a file that is not there is no error.
    fs::remove(swf);
    // Picks the way to compile. Frame scripts, library clips or a main timeline with key frames
    // can only be given in memory, so any one of them leads to CompileAs3Movie in this process;
    // "library_clip_class" goes this way. Everything else, such as "bitnot", runs the command line
    // tool and so tests that as well. Class paths are passed on only by the command line branch,
    // so a case that uses them carries none of the other three.
    if (!test.frameScripts.empty() || !test.clips.empty() || !test.main.keyFrames.empty()) {
        As3MovieOptions options;
        // The keys count frames from zero: in "document_frame_scripts" key 0 is the script that
        // traces "frame 1" and key 1 the one that traces "frame 2". The first script raises count
        // from 0 to 1, and the second sees it, which gives "frame 2 1" after the constructor's
        // "built".
        options.frameScripts = test.frameScripts;
        // Owns the timelines while the options hold plain pointers to them, so it has to stay
        // alive until the compile call below returns. When the vector grows it moves the owning
        // pointers but not the timelines, so pointers taken earlier remain good.
        std::vector<std::unique_ptr<CZevMovie>> movies;
        for (const ClipSpec& spec : test.clips) {
            As3LibraryClip clip;
            clip.className = spec.className;
            // Fills clip.frames through the reference parameter while the timeline is being built.
            // This has to happen before the clip is added to the options, because push_back stores
            // a copy and later changes to this local would not reach it.
            movies.push_back(MakeClipMovie(spec, clip.frames));
            // The timeline was just appended, so it is the last element. The pointer is borrowed;
            // ownership stays with the vector.
            clip.timeline = movies.back().get();
            options.libraryClips.push_back(clip);
        }
        // An entry without key frames means that the document class has no main timeline, and the
        // options then keep their defaults. In "main_timeline_class" the frames come to 3: frame 1
        // sets n to 3, and frame 3 traces twice(n), 3 * 2 = 6. The lines expected there are the
        // constructor's, then frame 1's, then frame 3's.
        if (!test.main.keyFrames.empty()) {
            movies.push_back(MakeClipMovie(test.main, options.mainTimeline.frames));
            options.mainTimeline.timeline = movies.back().get();
        }
        std::string error;
        // The first file of the case is the one compiled; the rest are found from it. The message
        // is copied only when the call reports failure, so text left in `error` by a successful
        // compile would not count as a problem.
        if (!CompileAs3Movie(folder / test.files.front().first, options, swf, error)) problem = error;
        // The in-process branch ends here, and the owned timelines are released with the block,
        // after the compiler is done with them.
        return swf;
    }
    // The command is a list of separate arguments, so folder names with spaces need no quoting.
    std::vector<std::string> command{SwfScript(), "--as3"};
    // Class paths are written relative to the case's folder and made into full paths here, each
    // adding an option and its value. "class_path_class_by_name" yields --as3 --class-path
    // <folder>/lib <folder>/a.as -o <folder>/class_path_class_by_name.swf, and Shelf is then found
    // in lib although no file of that name lies beside the script.
    for (const std::string& path : test.classPaths) command.insert(command.end(), {"--class-path", (folder / path).string()});
    command.insert(command.end(), {(folder / test.files.front().first).string(), "-o", swf.string()});
    clients::ProcessResult run = clients::RunProcess(command, 120);
    // Both streams are joined, so the tests that search the message do not depend on which of them
    // the tool writes to. Output of a successful run is dropped, which keeps `problem` empty for
    // anything that is not a failure.
    if (run.exitCode != 0) problem = run.out + run.err;
    return swf;
}

}  // namespace

// Works in three passes: compile every case and check its byte code, gather the movies that were
// built, then play them in one batch and compare what they trace. The byte code checks come before
// the player is looked for, so they are made even on a machine without Ruffle.
TEST(As3Player, EveryCasePrintsItsLinesInRuffle) {
    // Holds the movies that compiled, by case name. The second pass goes through the cases again
    // and uses this map to leave out the others, whose failure has been reported by then.
    std::map<std::string, fs::path> built;
    for (const PlayerCase& test : Cases()) {
        std::string problem;
        fs::path swf = Build(test, problem);
        EXPECT_TRUE(problem.empty()) << test.name << ": " << problem;
        // A case that does not compile counts as a failure but does not end the test, so one run
        // shows all cases that fail to build. There may be no movie to read at this point, so the
        // checks below must be skipped.
        if (!problem.empty()) continue;
        auto blocks = abc_check::AbcBlocksOfSwf(abc_test::ReadFile(swf));
        // Expects the whole program, helper classes and further source files included, in a single
        // block. This is an ASSERT because the next statement reads blocks[0], which does not
        // exist in an empty list; a wrong number therefore ends the whole test, not only this
        // case.
        ASSERT_EQ(blocks.size(), 1u) << test.name;
        abc_check::Abc abc = abc_check::ReadAbc(blocks[0]);
        EXPECT_TRUE(abc.ok()) << test.name << ": " << abc_check::ErrorText(abc);
        // Each entry of the returned list becomes a failure of its own, labelled with the case.
        // The loop's `problem` hides the build's string of the same name, which is known to be
        // empty here.
        for (const std::string& problem : abc_check::InexactLimits(abc)) ADD_FAILURE() << test.name << ": " << problem;
        // Recorded even when the reader found errors above, since those checks do not stop the
        // loop. Such a movie is played as well, so the report shows both what the reader objects
        // to and what the player does with it.
        built[test.name] = swf;
    }
    // Placed after the compile loop on purpose: everything up to here needs no player, while
    // everything below does.
    std::string missing = clients::MissingPlayer();
    if (!missing.empty()) PELLWICK_CLIENT_MISSING("Ruffle unavailable: " << missing);
    std::vector<clients::BatchMovie> movies;
    // Runs parallel to `movies`: entry i of both belongs to the same case. As cases that failed to
    // build are left out, an index into the results does not match an index into Cases(), and this
    // list is the way back to the name and the expected lines.
    std::vector<const PlayerCase*> played;
    for (const PlayerCase& test : Cases()) {
        // Asks with count, because the square brackets used on the next line would quietly add an
        // empty path for a case that was never built.
        if (!built.count(test.name)) continue;
        clients::BatchMovie movie{built[test.name], {}};
        // The map is ordered, so its last key is the highest frame that has a script. With scripts
        // on 0 and 1 this gives 1 + 2 = 3 frames. That is only a first value: the two lines below
        // raise it, and the last of them never leaves less than 4.
        movie.options.frames = test.frameScripts.empty() ? 2 : test.frameScripts.rbegin()->first + 2;
        // Allows one in-between frame for each key frame and four frames more. The "Card" clip has
        // 2 key frames, so the limit is 2 * 2 + 4 = 8, well past its third and last frame. A clip
        // with longer gaps between key frames would need a larger allowance. The explicit <int>
        // settles the type, as the size makes the sum an unsigned number of another width.
        for (const ClipSpec& clip : test.clips) movie.options.frames = std::max<int>(movie.options.frames, 2 * clip.keyFrames.size() + 4);
        // Applies the same rule to the main timeline. Without key frames it yields 0 + 4 = 4, so
        // this is also the lower limit for plain scripts: "bitnot" goes from 2 to 4 here, and
        // "document_frame_scripts" from 3 to 4.
        movie.options.frames = std::max<int>(movie.options.frames, 2 * test.main.keyFrames.size() + 4);
        // Passes on how many lines the case should trace, for instance 10 for
        // "literal_forms_and_operator_shortcuts", whose trace calls run over ten lines. Adding a
        // trace to a script means adding its line to the expected ones, and this number follows by
        // itself.
        movie.options.traces = static_cast<int>(test.expected.size());
        movies.push_back(movie);
        // Added together with the movie so that the two lists stay in step. The pointer leads into
        // the static table and outlives the batch.
        played.push_back(&test);
    }
    std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(movies);
    // Pairs results with cases by position, which relies on the batch returning them in the order
    // of `movies`.
    for (size_t i = 0; i < results.size(); ++i) {
        const clients::RuffleResult& result = results[i];
        // Puts the case's name on each failure reported in this round of the loop. The checks
        // below print only the player's report or a single line and would not say which movie it
        // came from.
        SCOPED_TRACE(played[i]->name);
        // A movie that did not run has no traces worth comparing. As an ASSERT this leaves the
        // test at once, so the results after it are not examined in that run.
        ASSERT_TRUE(result.ran) << result.report;
        // Compares the complete lists, so text, order and number of lines all have to match. The
        // player's report is printed with a mismatch to show what happened around it.
        EXPECT_EQ(result.traces, played[i]->expected) << result.report;
        // VerifyError is what the player raises for a method body that its verifier rejects.
        // Checking the log for the word catches a rejected method even when the traced lines
        // happen to be complete.
        for (const std::string& line : result.log) EXPECT_EQ(line.find("VerifyError"), std::string::npos) << line;
        // Each error the player reports is a failure, even if the traces were right. Cases that
        // provoke an error on purpose, such as the refused parameters, therefore have to catch it
        // in the script.
        for (const std::string& line : result.errors) ADD_FAILURE() << line;
    }
}

// Refused scripts go through the same Build as the others, by way of the command line. Two kinds
// are covered: text that does not parse, and text that parses but that the code generator has no
// form for. Both have to end with a message that names a line and without a movie file.
TEST(As3Player, SyntaxErrorsWriteNothing) {
    // A bad frame script, code before a class file's package, a second
    // package block.
    const std::vector<PlayerCase> broken = {
        {"broken", {{"a.as", "var x = ;"}}, {}},
        {"broken_before_package", {{"Main.as", "trace(1);\npackage {\npublic class Main {}\n}\n"}}, {}},
        {"broken_two_packages",
         {{"Main.as", "package {\npublic class Main {}\n}\npackage {\nclass Other {}\n}\n"}}, {}},
    };
    for (const PlayerCase& test : broken) {
        // Names the script in the failure output, since the checks below are the same for each of
        // them.
        SCOPED_TRACE(test.name);
        std::string problem;
        fs::path swf = Build(test, problem);
        EXPECT_FALSE(problem.empty());
        // The message has to tell the user where the trouble is, so a bare refusal is not enough.
        // Only the word with its capital letter and the space is looked for, which leaves the rest
        // of the wording and the number free to change.
        EXPECT_NE(problem.find("Line "), std::string::npos) << problem;
        // Meaningful because Build deletes the movie before compiling: a file found here was
        // written by this very run, in spite of the error.
        EXPECT_FALSE(fs::exists(swf));
    }
    // A form the code generator cannot write is refused too, not written
    // as a movie the player will not run.
    PlayerCase unwritable{"unwritable_any_namespace", {{"a.as", "var x:XML = <x><b/></x>;\ntrace(x.*::b.length());"}}, {}};
    std::string problem;
    // This script has no frame scripts, clips or timeline, so the refusal is observed through the
    // command line tool, as text in its output.
    fs::path swf = Build(unwritable, problem);
    EXPECT_NE(problem.find("cannot be compiled to ActionScript 3 byte code yet (line 2)"), std::string::npos) << problem;
    // The refusal has to come before anything is written, or the user would be left with a movie
    // beside the error message.
    EXPECT_FALSE(fs::exists(swf));
}

// Compiles a haxe program that uses the document class's members against
// the movie as a library; the exit code, or -2 without haxe.
clients::ProcessResult CompileHaxeAgainst(const std::string& memberUse, const std::string& folderName) {
    // `command -v` is a shell builtin, so it needs /bin/sh to run it. It prints the program's path
    // and ends with a code other than zero when there is no such program, which the function turns
    // into -2 so that callers can tell a missing haxe from a compile that failed.
    auto which = clients::RunProcess({"/bin/sh", "-c", "command -v haxe"}, 10);
    if (which.exitCode != 0) return {-2, "", ""};
    // Cuts off the line end that the shell prints after the path, as it would otherwise become
    // part of the program's name. Should there be no line end, find returns npos and substr keeps
    // the whole text.
    std::string haxe = which.out.substr(0, which.out.find('\n'));
    // Looks the case up by name in the shared table. The copy made below reads through this
    // pointer, so an entry called "document_class_files" has to exist in the suite.
    const PlayerCase* main = nullptr;
    for (const PlayerCase& test : Cases())
        if (test.name == "document_class_files") main = &test;
    // A folder of its own: the player test may build the same case meanwhile.
    PlayerCase own = *main;
    // The suffix changes both the folder and the movie's file name, for example to
    // document_class_files_haxe-use. It also keeps the two calls made by one test apart, since
    // each passes its own folder name. The copy is changed, never the shared entry.
    own.name += "_" + folderName;
    std::string problem;
    fs::path swf = Build(own, problem);
    // A movie that could not be built is reported as exit code 1, with the compiler's message in
    // the place of haxe's output. Callers print that output with a failure, so the real reason
    // shows up there.
    if (!problem.empty()) return {1, problem, ""};
    fs::path folder = Output(folderName);
    // The given statement becomes part of a small program that makes a Main and calls it m, so
    // `memberUse` has to refer to the object by that name. The temporary stream is closed at the
    // end of the statement, before haxe reads the file.
    std::ofstream(folder / "Use.hx") << "class Use {\n"
                                        "    static function main() {\n"
                                        "        var m = new Main();\n"
                                     << "        " << memberUse << "\n"
                                     << "    }\n"
                                        "}\n";
    // haxe is told to work in the folder that holds Use.hx, so it finds the main class there, and
    // takes the class Main from the movie given with --swf-lib. Since no source of Main is
    // offered, its members and their types can only come from the movie. The result is compiled
    // but not played.
    return clients::RunProcess({haxe, "--cwd", folder.string(), "--swf-lib", swf.string(), "--swf-version", "10",
                                "--main", "Use", "--swf", (folder / "out.swf").string()},
                               120);
}

// Checks the movie from the side of another compiler: method, accessor and static members have to
// be declared in it so that foreign code can be type checked against them.
TEST(As3Player, HaxeCompilesAgainstTheDocumentClass) {
    // The statement reads an instance method, a getter, a static method and a static variable, and
    // then stores through the setter. Declaring the sum as Float also makes haxe check that the
    // types of these members can be added as numbers.
    clients::ProcessResult result =
        CompileHaxeAgainst("var a:Float = m.area() + m.size + Main.twice(Main.count); m.size = 2;", "haxe-use");
    // The -2 has to be sorted out before the checks below, where it would look like a compile that
    // failed.
    if (result.exitCode == -2) PELLWICK_CLIENT_MISSING("haxe is not installed (Debian package haxe)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    // The control: a member Main lacks must fail.
    clients::ProcessResult wrong = CompileHaxeAgainst("var a:Float = m.perimeter();", "haxe-wrong");
    // Shows that haxe really looks at the members: if it took any name on m, the first half of the
    // test would pass without meaning.
    EXPECT_NE(wrong.exitCode, 0) << wrong.out << wrong.err;
    // An exit code other than zero is not enough, since Build failing also gives 1. Asking for the
    // name of the absent member makes sure that it was haxe objecting to that member and not
    // something that went wrong earlier.
    EXPECT_NE((wrong.out + wrong.err).find("perimeter"), std::string::npos) << wrong.out << wrong.err;
}

namespace {

// Cases whose script is plain JavaScript as well.
const char* const kJavaScriptCases[] = {"logical_operands", "bitnot", "return_runs_finally", "default_first_in_switch",
                                        "plain_javascript"};

}  // namespace

// Uses node as a second opinion on the expected lines: for scripts that are valid in both
// languages the two have to agree. The movie is not involved; the source text of the case is run
// directly.
TEST(As3Player, PlainJavaScriptCasesPrintTheSameUnderNode) {
    // Asks the shell for node in the same way as the haxe tests ask for haxe. The exit code tells
    // whether it is installed, and the first line of output is its path.
    auto which = clients::RunProcess({"/bin/sh", "-c", "command -v node"}, 10);
    if (which.exitCode != 0) PELLWICK_CLIENT_MISSING("node is not installed");
    const std::string node = which.out.substr(0, which.out.find('\n'));
    // Scripts listed here have to avoid type annotations and player classes, which node does not
    // know. In "plain_javascript" the loop pushes z, then o and d by falling through, then d, z, o
    // and d. The function adds f from its finally block, and the labelled loops add 00 and 10
    // before the break at x == 2.
    for (const char* name : kJavaScriptCases) {
        SCOPED_TRACE(name);
        const PlayerCase* found = nullptr;
        for (const PlayerCase& test : Cases())
            if (test.name == name) found = &test;
        // Catches a name in the list that no longer matches a case. It has to be an ASSERT because
        // the pointer is used right below.
        ASSERT_NE(found, nullptr);
        // node has no trace, so a line put before the script defines one that turns each argument
        // into a string and joins them with a space, as the player's trace does. With it an array
        // such as keys prints as "a,b". The line end keeps the script's first statement apart from
        // the definition.
        const std::string program =
            "const trace = (...a) => console.log(a.map(String).join(' '));\n" + found->files.front().second;
        clients::ProcessResult run = clients::RunProcess({node, "-e", program}, 60);
        // If the script threw an error its output would be incomplete, so the comparison is not
        // made and node's error text is shown instead. This ends the test, and later names are not
        // run.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // console.log ends each line with a line feed, so the expected lines are put together in
        // the same form. For "return_runs_finally" this gives "f\n1\n": the finally block prints
        // before the caller receives the value that was returned.
        std::string expected;
        for (const std::string& line : found->expected) expected += line + "\n";
        // Compares the complete output character by character, so an extra line or a trailing
        // space is a failure as well.
        EXPECT_EQ(run.out, expected);
    }
}

// Every movie of the suite is a library haxe reads: its classes, traits and
// names are well formed.
TEST(As3Player, HaxeReadsEverySuiteMovie) {
    // Looked up once for the whole suite, before any movie is compiled, so a machine without haxe
    // does not spend time on building.
    auto which = clients::RunProcess({"/bin/sh", "-c", "command -v haxe"}, 10);
    if (which.exitCode != 0) PELLWICK_CLIENT_MISSING("haxe is not installed (Debian package haxe)");
    const std::string haxe = which.out.substr(0, which.out.find('\n'));
    // One folder serves all the cases: Use.hx is written once, and each round overwrites out.swf.
    // Only the movies have folders of their own.
    fs::path folder = Output("haxe-every");
    // The program is empty on purpose. It refers to no class of the movie, so a failure comes from
    // reading the library and not from what the program does with it, and the same program fits
    // every case.
    std::ofstream(folder / "Use.hx") << "class Use {\n    static function main() {}\n}\n";
    for (const PlayerCase& test : Cases()) {
        SCOPED_TRACE(test.name);
        PlayerCase own = test;
        // Works on a copy with a name of its own, so this build does not delete or overwrite the
        // movie the player test made for the same case, even if both tests run at the same time.
        own.name += "_haxe";
        std::string problem;
        fs::path swf = Build(own, problem);
        // Unlike the player test, this one stops at the first case that does not compile, since
        // without a movie there is nothing for haxe to read.
        ASSERT_TRUE(problem.empty()) << problem;
        // Reads the case's movie as a library for the empty program. The movie changes from round
        // to round, while the folder, the main class and the output file remain the same.
        clients::ProcessResult run =
            clients::RunProcess({haxe, "--cwd", folder.string(), "--swf-lib", swf.string(), "--swf-version", "10",
                                 "--main", "Use", "--swf", (folder / "out.swf").string()},
                                120);
        // Continues after a failure, so one run lists every movie that haxe rejects, each with its
        // case name and what haxe printed.
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    }
}
