// Generated package sources: their texts, the skin fallback, escaping and
// name checks, and that each text parses as a package of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptTestSupport.h"
#include "script/as3/As3Tables.h"
#include "script/as3/DeclarationNodes.h"
#include "script/as3/GeneratedPackages.h"
#include "script/as3/ScopeRecords.h"
#include "script/as3/SymbolHolder.h"

namespace {

namespace fs = std::filesystem;

// Joins lines the way the generated texts end theirs.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    // Each line gets a blank before its line break: {"a", "b"} becomes "a \r\nb \r\n". Some
    // generated lines end without that blank, which is why the scroll bar test searches for pieces
    // instead of using this helper.
    for (const std::string& line : lines) text += line + " \r\n";
    return text;
}

// Button data set by the test and read by the generator through the shape interface. It works in
// both directions: the generator also reports the handler names it chose, which end up in
// handlers.
struct FakeButton : CGeneratedButtonShape {
    // Decides the base class: "ui.Fancy" makes the generated class extend Fancy, and empty makes
    // it extend GUI_Button.
    std::string linkage;
    // The first half is a mask, so one script can answer to several BUTTON_EVENT_ values joined
    // with `|`.
    std::vector<std::pair<unsigned, std::string>> actions;
    std::vector<std::string> handlers;
    std::string GetLinkageClass() const override { return linkage; }
    int GetActionCount() const override { return static_cast<int>(actions.size()); }
    unsigned GetActionEvents(int index) const override { return actions[index].first; }
    std::string GetActionScript(int index) const override { return actions[index].second; }
    void SetActionHandlerName(int index, const std::string& name) override {
        // Sizing to the number of actions keeps any valid index in range, whatever order the names
        // arrive in. Later calls find the size already right and keep the names stored before.
        handlers.resize(actions.size());
        handlers[index] = name;
    }
};

struct FakeSwf : CGeneratedImportSwfShape {
    std::string path, parameters;
    std::string GetFilePath() const override { return path; }
    std::string GetParameterText() const override { return parameters; }
};

struct FakeTextField : CGeneratedTextFieldShape {
    // The name is written into the script as code, in `setTextField(parent.notes);`, so it has to
    // be an identifier.
    std::string skin, instance = "notes";
    std::vector<uint32_t> colours;
    std::string GetScrollBarSkinName() const override { return skin; }
    std::string GetInstanceName() const override { return instance; }
    std::vector<uint32_t> GetScrollBarColours() const override { return colours; }
};

struct FakeComponent : CGeneratedComponentShape {
    // No test here registers a skin called Ocean, so the default value leads to the fallback
    // unless a test changes it.
    std::string skin = "Ocean", component = "CheckBox";
    std::vector<CGeneratedFilter> filters;
    std::string GetSkinName() const override { return skin; }
    std::string GetComponentName() const override { return component; }
    std::vector<CGeneratedFilter> GetFilters() const override { return filters; }
    // Sizes lose their fraction in the cast, and arguments is appended as it stands, so it must
    // bring its own comma: 80.5, 22 and ", true" give `init(80,22, true);`.
    std::string GetInitScript(float width, float height, const std::string& arguments) const override {
        return "init(" + std::to_string(static_cast<int>(width)) + "," + std::to_string(static_cast<int>(height)) +
               arguments + ");";
    }
};

// A document whose class root holds the program's own script library as
// stubs, so that generated texts parse as they would when published.
// A skin holding one component kind with these scripts.
std::unique_ptr<CAS3ComponentSkin> Skin(const char* name, const char* kind, const char* imports, const char* setup)
{
    auto skin = std::make_unique<CAS3ComponentSkin>(name);
    auto info = std::make_unique<CAS3ComponentInfo>();
    info->m_Name = kind;
    info->m_ImportsScript = imports;
    info->m_SetupScript = setup;
    // Ownership moves into the skin here, so info is null afterwards and has to be filled in
    // before this line.
    skin->AddComponent(std::move(info));
    return skin;
}

// Gives a test a version 10 document and a temporary class root on disk. Make registers a package
// file in the document's tables, and Generate then produces its text and compiles it.
struct Generator {
    SimpleScriptDocument document{10};
    // Refers into the document, so it must be declared after it.
    CAs3Tables& tables = *document.GetAs3Tables();
    platform::ScopedMessageRecorder recorder;
    fs::path root;

    Generator() {
        // The directory carries the name of the running test, so different tests run at the same
        // time do not delete each other's files.
        root = fs::temp_directory_path() /
               ("pellwick-generated-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An interrupted run never reaches the destructor, so leftovers are cleared before the
        // stubs are written.
        fs::remove_all(root);
        document.classPaths.m_ProjectFolder = root.string();
        // These are the base classes of the generated ones. The stubs declare a protected
        // `__setup` because the generated classes write `override protected function __setup()`,
        // which needs a method to override.
        for (const char* name : {"GUI_Button", "GUI_MovieObject", "GUI_VideoObject", "GUI_TextFieldScrollBar",
                                 "GUI_CheckBox"})
            Write("zq/components/" + std::string(name) + ".as",
                  "package zq.components { import flash.display.Sprite;\n public class " + std::string(name) +
                      " extends Sprite { protected function __setup():void { } } }");
        // Component and scroll bar texts assign AssetManager.namePrefix, so the stub has it as a
        // public static variable.
        Write("zq/core/AssetManager.as", "package zq.core { public class AssetManager { public static var namePrefix:String; } }");
        Write("zq/filters/Glow.as", "package zq.filters { public class Glow { } }");
        Write("ui/Fancy.as", "package ui { import flash.display.SimpleButton;\n public class Fancy extends SimpleButton { } }");
        Write("assets/MovieBytes.as",
              "package assets { import flash.utils.ByteArray;\n public class MovieBytes extends ByteArray { } }");
    }
    ~Generator() { fs::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a compile can read it.
        std::ofstream(root / relative) << text;
    }
    // Registers a generated file of type Kind the way the tables expect it: a symbol holder, a
    // package record and the file itself. The remaining arguments go on to Kind's constructor. The
    // returned pointer is not owned by the caller.
    template <class Kind, class... Args>
    Kind* Make(const std::string& package, const std::string& className, Args&&... args) {
        auto* holder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>());
        holder->m_ClassName = className;
        std::vector<std::string> parts;
        // An empty package name leaves parts empty, which stands for the unnamed package used by
        // the old movie test.
        if (!package.empty()) CPackageImport(package, className, 0).SplitName(parts);
        CPackageAS3* record = tables.FindPackageAS3(parts);
        // Classes of the same package share one record. The embed test relies on this, with Pic,
        // Fonts, Face and Raw all in `lib`; the first call creates the record and the others find
        // it.
        if (!record) {
            record = tables.AddPackageAS3(std::make_unique<CPackageAS3>(parts));
            record->GetName(record->m_Name);
        }
        holder->m_PackageName = record->m_Name;
        auto owned = std::make_unique<Kind>(holder, record, className, std::forward<Args>(args)...);
        // Taken before the move below, after which owned is null and the record holds the file.
        Kind* file = owned.get();
        record->AddClass(std::move(owned));
        return file;
    }
    // The text, after checking that it parses.
    std::string Generate(CPackageFile& file) {
        std::string text;
        // EXPECT lets the compile run even if loading failed, so both messages appear. Tests that
        // expect a refusal call LoadSource themselves.
        EXPECT_TRUE(file.LoadSource(&document, text)) << recorder.LastText();
        // Set between loading and compiling, so the file knows its document by the time the source
        // is compiled.
        file.m_pDocument = &document;
        EXPECT_TRUE(file.CompileSource(&document, text)) << recorder.LastText() << "\n" << text;
        return text;
    }
};

TEST(As3GeneratedPackages, ButtonWithLinkageExtendsItsClassWithoutSetup) {
    Generator g;
    FakeButton button;
    button.linkage = "ui.Fancy";
    // The action is there to be left out: with a linkage class the expected text has neither
    // `__setup` nor a handler, and no message is shown about it.
    button.actions = {{BUTTON_EVENT_RELEASE, "trace(1);"}};
    auto* file = g.Make<CPackageButtonInstance>("zq.instances", "Btn1", &button);
    EXPECT_EQ(g.Generate(*file), Lines({"package zq.instances {", "import ui.*;", "public class Btn1 extends Fancy {",
                                       "public function Btn1():void {", "  super();", "}", "}", "}"}));
    EXPECT_TRUE(g.recorder.shown.empty());
}

TEST(As3GeneratedPackages, ButtonActionsBecomeListenersAndHandlers) {
    Generator g;
    FakeButton button;
    // Three events in the first mask lead to two listener lines, one for the click and one for
    // rolling out, both naming the same handler.
    button.actions = {{BUTTON_EVENT_PRESS | BUTTON_EVENT_RELEASE | BUTTON_EVENT_ROLL_OUT, "trace(\"a\");"},
                      {BUTTON_EVENT_RELEASE_OUTSIDE, "trace(\"b\");"}};
    auto* file = g.Make<CPackageButtonInstance>("zq.instances", "Btn2", &button);
    EXPECT_EQ(g.Generate(*file),
              Lines({"package zq.instances {", "import zq.components.*;", "public class Btn2 extends GUI_Button {",
                     "public function Btn2():void {", "  super();", "}",
                     "override protected function __setup():void {", " addClickListener(__event1);",
                     " addRollOutListener(__event1);", "}", "private function __event1(e):void {", "trace(\"a\");",
                     "}", "private function __event2(e):void {", "trace(\"b\");", "}", "}", "}"}));
    // Names count from 1 while actions count from 0, so action 0 gets `__event1` and action 1 gets
    // `__event2`.
    EXPECT_EQ(button.handlers, (std::vector<std::string>{"__event1", "__event2"}));
}

TEST(As3GeneratedPackages, PlacedSwfLoadsItsFileNameWithParameters) {
    Generator g;
    FakeSwf swf;
    // The folder is dropped and the parameters follow the file name directly: this path with
    // "?a=1" becomes 'intro.swf?a=1'.
    swf.path = "C:\\movies\\intro.swf";
    swf.parameters = "?a=1";
    auto* file = g.Make<CPackageImportSwfInstance>("zq.instances", "Swf1", &swf);
    EXPECT_EQ(g.Generate(*file),
              Lines({"package zq.instances {", "import zq.components.*;",
                     "public class Swf1 extends GUI_MovieObject {", "public function Swf1():void {", "  super();", "}",
                     "override protected function __setup():void {", " load('intro.swf?a=1');", "}", "}", "}"}));
    // A quote in the parameters stays inside the string.
    swf.parameters = "?q=it's";
    // The same file is generated again and shows the new parameters, so the shape is read at each
    // load and its first answer is not kept.
    std::string text = g.Generate(*file);
    EXPECT_NE(text.find(" load('intro.swf?q=it\\'s');"), std::string::npos) << text;
}

TEST(As3GeneratedPackages, ScrollBarColoursAreLowByteFirst) {
    Generator g;
    // The setup script uses `c` and `s`, the two variables that the generated text declares just
    // before it.
    g.document.componentSkins.push_back(Skin("Azure", "ScrollBar", "", "init(c, s);"));
    FakeTextField field;
    // The first and last values show the byte order: 0x0008FF turns into 0xff0800 and 0x102030
    // into 0x302010. Black reads the same either way but checks that the digits are padded to six.
    field.colours = {0x0008FF, 0x000000, 0xFFFFFF, 0x102030};
    auto* file = g.Make<CPackageTextFieldSBInstance>("zq.instances", "Tf1", &field);
    std::string text = g.Generate(*file);
    EXPECT_NE(text.find("var c:Array = [0xff0800,0x000000,0xffffff,0x302010];\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("var s:Array = [2,45];\r\nAssetManager.namePrefix = \"zq.skins.Azure.\"; \r\ninit(c, s);\r\n"
                        "setTextField(parent.notes); \r\n"),
              std::string::npos)
        << text;
    field.instance = "notes; hack()";
    std::string refused;
    // LoadSource is called directly because it must fail here: the name would become part of the
    // script, and this one is no identifier. The text stays empty and the message quotes the name.
    EXPECT_FALSE(file->LoadSource(&g.document, refused));
    EXPECT_TRUE(refused.empty());
    EXPECT_NE(g.recorder.LastText().find("notes; hack()"), std::string::npos);
}

TEST(As3GeneratedPackages, MissingSkinFallsBackToAzureOnce) {
    Generator g;
    g.document.componentSkins.push_back(Skin("Azure", "CheckBox", "import flash.events.*;", ", true"));
    FakeComponent component;
    component.filters = {{"filter = new Glow();", true}};
    // The width has a fraction on purpose: 80.5 must appear as 80 both in `filter.objectWidth` and
    // in the `init` call.
    auto* file = g.Make<CPackageComponentInstance>("zq.instances", "Check1", 80.5f, 22.0f, "GUI_CheckBox", &component);
    std::string text = g.Generate(*file);
    // One message for the whole load, although the skin supplies imports, name prefix and setup
    // script.
    ASSERT_EQ(g.recorder.shown.size(), 1u);
    EXPECT_EQ(g.recorder.shown[0].text, "Can't find the following skin: Ocean");
    // The order counts: the filters are built first, then namePrefix is set to the skin actually
    // used, Azure and not Ocean, and the component's own `init` comes last.
    EXPECT_EQ(text, Lines({"package zq.instances {", "import zq.core.*;", "import zq.components.*;",
                           "import zq.filters.*;", "import flash.events.*;",
                           "public class Check1 extends GUI_CheckBox {", "public function Check1():void {",
                           "  super();", "}", "override protected function __setup():void {",
                           "var filterArray:Array = filters;", "var filter:*;", "filter = new Glow();",
                           "filter.objectWidth = 80;", "filter.objectHeight = 22;", "filterArray.push(filter);",
                           "filters = filterArray;", "AssetManager.namePrefix = \"zq.skins.Azure.\";",
                           "init(80,22, true);", "}", "}", "}"}));
    // Without Azure either, nothing is generated.
    g.document.componentSkins.clear();
    std::string none;
    // With no skin left the load fails and adds one message, which brings the total to 2.
    EXPECT_FALSE(file->LoadSource(&g.document, none));
    EXPECT_EQ(g.recorder.shown.size(), 2u);
}

TEST(As3GeneratedPackages, EmbeddedPathsRoundTripThroughTheParser) {
    Generator g;
    // Holds both characters that need escaping in a quoted string, the backslash and the double
    // quote.
    const std::string path = "C:\\art\\say \"hi\".png";
    auto* bitmap = g.Make<CPackageEmbedBitmap>("lib", "Pic", 1, path, "lib", "flash.display.BitmapData");
    std::string text = g.Generate(*bitmap);
    EXPECT_EQ(text, Lines({"package lib {", "import flash.display.BitmapData;",
                           "[Embed(source=\"C:\\\\art\\\\say \\\"hi\\\".png\")]",
                           "public dynamic class Pic extends BitmapData {", "public function Pic(w:Number, h:Number) {",
                           "  super(w, h);", "}", "}", "}"}));
    Cstmt* package = bitmap->GetStatement(0);
    ASSERT_TRUE(package && package->IsPackage());
    std::string source;
    // Picks the Embed tag out of the package's members by asking each one. If there were none,
    // source would stay empty and the comparison below would fail.
    for (int i = 0; i < package->GetMemberCount(); ++i)
        if (package->GetMemberAt(i)->IsEmbed()) static_cast<Cstmt_embed*>(package->GetMemberAt(i))->GetEmbedSource(source);
    // Closes the circle: the path escaped by the generator and read back by the parser must equal
    // the original, which a check of the text alone would not prove.
    EXPECT_EQ(source, path);
    // The font library's path is escaped the same way.
    auto* fonts = g.Make<CPackageFontLibrary>("lib", "Fonts", "C:\\f\\x.swf", "lib", "flash.text.Font");
    EXPECT_NE(g.Generate(*fonts).find("[Embed(source=\"C:\\\\f\\\\x.swf\")]"), std::string::npos);
    auto* font = g.Make<CPackageEmbedFont>("lib", "Face", "a.ttf", "lib", "flash.text.Font", "Face One");
    EXPECT_NE(g.Generate(*font).find("[Embed(source=\"a.ttf\", fontName=\"Face One\")]"), std::string::npos);
    auto* bytes = g.Make<CPackageEmbedByteArray>("lib", "Raw", "a.bin", "lib", "flash.utils.ByteArray");
    // A byte array's constructor takes no arguments, unlike the bitmap's above, which passes width
    // and height on to `super`.
    EXPECT_NE(g.Generate(*bytes).find("public function Raw() {"), std::string::npos);
}

TEST(As3GeneratedPackages, OldMovieWrapperImportsWhatItConstructs) {
    Generator g;
    auto* file = g.Make<CPackageAS1SwfInstance>("", "Old1", "", "MovieBytes", "assets");
    std::string text = g.Generate(*file);
    EXPECT_NE(text.find("import flash.system.LoaderContext;"), std::string::npos);
    // Two blanks, because the empty package name stands between the one after `package` and the
    // one before the brace.
    EXPECT_NE(text.find("package  {"), std::string::npos);
    EXPECT_NE(text.find("internal function frame1() {  var _local1:Loader;"), std::string::npos);
    // The wrapper constructs both MovieBytes, given with its package `assets`, and LoaderContext,
    // whose import is checked above.
    EXPECT_NE(text.find("_local1.loadBytes(new MovieBytes(), new LoaderContext());"), std::string::npos);
}

TEST(As3GeneratedPackages, NamesThatAreNoIdentifiersAreRefused) {
    Generator g;
    FakeSwf swf;
    // Make accepts the name with its blank; it is checked when the source is loaded.
    auto* file = g.Make<CPackageImportSwfInstance>("zq.instances", "Bad Name", &swf);
    std::string text;
    EXPECT_FALSE(file->LoadSource(&g.document, text));
    EXPECT_TRUE(text.empty());
    ASSERT_EQ(g.recorder.shown.size(), 1u);
    EXPECT_NE(g.recorder.shown[0].text.find("Bad Name"), std::string::npos);
    // The class name is fine this time and the record's package is `lib`; what must be refused is
    // the package handed to the constructor, `lib{}`, so that argument is checked too.
    auto* embed = g.Make<CPackageEmbedSound>("lib", "Snd", "a.wav", "lib{}", "flash.media.Sound");
    EXPECT_FALSE(embed->LoadSource(&g.document, text));
}

}  // namespace
