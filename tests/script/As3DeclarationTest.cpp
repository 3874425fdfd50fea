// ActionScript 3 class files: declarations, imports, package folders and the
// static calls of player classes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptTestSupport.h"
#include "script/as3/As3Tables.h"
#include "script/as3/DeclarationNodes.h"
#include "script/avm1/Avm1BuiltinCalls.h"

namespace {

namespace fs = std::filesystem;

// A project folder with class files, removed afterwards.
class ProjectFolder {
public:
    // The folder name joins the random seed and the name of the running test, so this works only
    // inside a test body: current_test_info() is null elsewhere. A parameterised test has a slash
    // in its name, such as ReportTheFirstProblem/TopLevelBase, which makes the root a nested
    // folder; create_directories builds both levels. Two objects alive in one test get the same
    // path, and the later one empties it.
    ProjectFolder() {
        root_ = fs::temp_directory_path() / ("pellwick-as3-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short leaves its files behind, and the same seed leads back to the
        // same path. Clearing first keeps old class files from showing up as importable classes.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~ProjectFolder() { fs::remove_all(root_); }
    // The default text is an empty package, enough where a test needs just the file's name or its
    // folder. Parent folders are made on the way, so "shapes/util/A.as" needs no preparation.
    void AddClassFile(const std::string& relative, const std::string& text = "package { }") {
        fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the compiler looks for it.
        std::ofstream(file) << text;
    }
    std::string Path() const { return root_.string(); }

private:
    fs::path root_;
};

// Everything one parse needs, in a fixed order of members: the compiler keeps a pointer to the
// document, so the document is declared before it and destroyed after it. The recorder collects
// the messages that Message() and the tests read back.
struct As3File {
    SimpleScriptDocument document{10};
    CSymbolHolder holder;
    CActionScriptCompiler compiler{&document};
    platform::ScopedMessageRecorder recorder;
    ProjectFolder folder;

    // The folder becomes the project's class path before a parse can start, because a package
    // statement is checked against the folders found there.
    As3File() { document.classPaths.m_ProjectFolder = folder.Path(); }
    // Parses `text` as a class file (or a frame script) with this holder.
    void Parse(const std::string& text, bool classFile = true, bool withHolder = true) {
        // The mode has to be set before Parse. Class file mode expects the text to begin with a
        // package; with 0 the same compiler takes loose statements such as "import
        // flash.display.Sprite;".
        compiler.m_ClassFileMode = classFile ? 1 : 0;
        compiler.Parse(text, false, nullptr, withHolder ? &holder : nullptr);
    }
    // Returns an empty string when nothing was reported, so a failing check can print it without
    // asking an empty recorder for its last text.
    std::string Message() const { return recorder.shown.empty() ? std::string() : recorder.LastText(); }
    std::string Tree() const {
        TextTreeView view;
        compiler.AddToTree(view);
        return view.ToString();
    }
};

// Messages start with the line number and the source text, and the problem comes last, so the
// tests compare the end alone. The size is checked first because the subtraction is unsigned and
// would wrap around for a text shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct DeclarationCase {
    const char* name;
    const char* text;
    const char* message;  // empty: parses without a message
};
// The test library finds this by its signature and prints a failing case by name instead of as raw
// bytes.
void PrintTo(const DeclarationCase& c, std::ostream* os) { *os << c.name; }

class DeclarationErrors : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(DeclarationErrors, ReportTheFirstProblem) {
    As3File file;
    file.Parse(GetParam().text);
    // An empty expected message turns the check round: the text must parse in silence, and a
    // message that does appear is printed with the failure.
    if (*GetParam().message == '\0') {
        EXPECT_TRUE(file.recorder.shown.empty()) << file.Message();
    } else {
        EXPECT_TRUE(EndsWith(file.Message(), GetParam().message)) << file.Message();
    }
}

// The cases work in pairs. Error needs no import as a base class, while Sprite does, and Error
// does need one when it stands after implements. A line break ends an import before another
// import, but not before "public class". The last argument turns each case's name into the test's
// name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    As3Declarations, DeclarationErrors,
    ::testing::Values(
        DeclarationCase{"BaseNotImported", "package { class A extends Sprite { } }", "missing import statement"},
        DeclarationCase{"TopLevelBase", "package { class A extends Error { } }", ""},
        DeclarationCase{"ImportedBase", "package { import flash.display.Sprite; class A extends Sprite { } }", ""},
        DeclarationCase{"InterfaceNeedsImport", "package { class A implements Error { } }", "missing import statement"},
        DeclarationCase{"ImplementsWithoutComma",
                        "package { import a.I1; import a.I2; class A implements I1 I2 { } }",
                        "Problem following implements -- expecting a comma or a left brace"},
        DeclarationCase{"NamespaceValueNotString", "package { namespace ns = 5; }", "Unknown namespace value"},
        DeclarationCase{"ImportsWithoutSemicolon",
                        "package { import flash.display.Sprite\nimport flash.events.Event; }", ""},
        DeclarationCase{"ImportBeforeClassWord", "package { import flash.display.Sprite\npublic class A { } }",
                        "expecting a variable name"},
        DeclarationCase{"FlashAuthoringPackage", "package { import fl.controls.Button; }",
                        "can't import Flash fl packages."},
        DeclarationCase{"UnknownNamespace", "package { use namespace my_ns; }", "missing import statement"},
        DeclarationCase{"UseWithoutNamespace", "package { use my_ns; }", "Expecting \"namespace\" after \"use\""},
        DeclarationCase{"MetadataNotClosed", "package { [Embed(source=\"a.png\") }", "expecting a ]"},
        DeclarationCase{"ClassWithoutBody", "package { class A }", "missing statements"}),
    [](const ::testing::TestParamInfo<DeclarationCase>& info) { return std::string(info.param.name); });

TEST(As3Declarations, NamespaceKeepsItsUriAndLeavesTheSemicolon) {
    As3File file;
    file.Parse("package { namespace ns = \"my.ns\"; }");
    ASSERT_TRUE(file.recorder.shown.empty()) << file.Message();
    auto* package = file.compiler.GetStatement(0);
    // Two members come from one declaration: the namespace itself and an empty statement for the
    // semicolon after it. Code that walks a package by index has to count the empty one.
    ASSERT_EQ(package->GetMemberCount(), 2);
    auto* declaration = dynamic_cast<Cstmt_namespace*>(package->GetMemberAt(0));
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration->GetNamespaceUri(), "my.ns");
    EXPECT_TRUE(package->GetMemberAt(1)->IsEmpty());
}

TEST(As3Declarations, ClassRecordsBaseInterfacesAndImports) {
    As3File file;
    // The package statement needs a folder named geo, and this file creates it.
    file.folder.AddClassFile("geo/Shape.as");
    // The first import ends at its line break and the other two at semicolons. Unlike the
    // semicolon after a namespace, these leave no empty statements, so the members are imports at
    // 0 to 2, the Embed at 3 and the class at 4.
    file.Parse("package geo {\n import flash.display.Sprite\n import a.I1; import a.I2;\n"
               " [Embed(source=\"a.png\")]\n public class Shape extends Sprite implements I1, I2 { [] }\n}");
    ASSERT_TRUE(file.recorder.shown.empty()) << file.Message();
    auto* package = dynamic_cast<Cstmt_package*>(file.compiler.GetStatement(0));
    ASSERT_NE(package, nullptr);
    std::vector<std::string> parts;
    package->GetPackageNameParts(parts);
    EXPECT_EQ(parts, std::vector<std::string>{"geo"});
    EXPECT_EQ(package->GetPackageMainName(), "Shape");
    auto* embed = dynamic_cast<Cstmt_embed*>(package->GetMemberAt(3));
    ASSERT_NE(embed, nullptr);
    std::string source;
    embed->GetEmbedSource(source);
    EXPECT_EQ(source, "a.png");
    auto* declaration = dynamic_cast<Cstmt_class*>(package->GetMemberAt(4));
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration->GetAttributes(), "public");
    // The written name stays short, and the package is filled in from the matching import: Sprite
    // gives "flash.display". Interfaces do the same in two parallel lists, where equal positions
    // belong together.
    EXPECT_EQ(declaration->baseName, "Sprite");
    EXPECT_EQ(declaration->basePackage, "flash.display");
    EXPECT_EQ(declaration->interfaceNames, (std::vector<std::string>{"I1", "I2"}));
    EXPECT_EQ(declaration->interfacePackages, (std::vector<std::string>{"a", "a"}));
    // The bare [] in the class body counts as a member and answers as an embed, though it names no
    // source.
    ASSERT_EQ(declaration->GetMemberCount(), 1);
    EXPECT_TRUE(declaration->GetMemberAt(0)->IsEmbed());
    // Three imports are written and three are counted; the class file found in the geo folder does
    // not raise the number. The packages flash.display and a differ, which sets the flag for
    // several packages, and the first one written is remembered.
    EXPECT_EQ(file.holder.GetImportCount(), 3);
    EXPECT_EQ(file.holder.m_FirstImportPackage, "flash.display");
    EXPECT_EQ(file.holder.m_bImportsFromSeveralPackages, 1);
}

TEST(As3Declarations, ImportInFrameScriptRegistersTheClass) {
    As3File file;
    // False selects frame script mode, where an import stands without a package around it. The
    // variable's type is written as plain Sprite, and its package comes from the import made one
    // line earlier.
    file.Parse("import flash.display.Sprite;\nvar s:Sprite;", false);
    ASSERT_TRUE(file.recorder.shown.empty()) << file.Message();
    ASSERT_NE(file.holder.FindImport("Sprite"), nullptr);
    EXPECT_EQ(file.holder.FindImport("Sprite")->m_Package, "flash.display");
    EXPECT_EQ(file.holder.FindVariable("s", nullptr)->m_TypePackage, "flash.display");
}

TEST(As3Declarations, ImportPartsAndNames) {
    As3File file;
    file.Parse("import flash.display.*;", false);
    auto* import = dynamic_cast<Cstmt_import*>(file.compiler.GetStatement(0));
    ASSERT_NE(import, nullptr);
    std::vector<std::string> parts;
    std::string last;
    import->GetImportParts(parts, last);
    // The last part is handed back apart from the others, so a wildcard import gives flash and
    // display in the list and "*" as the name.
    EXPECT_EQ(parts, (std::vector<std::string>{"flash", "display"}));
    EXPECT_EQ(last, "*");
    // A package string that already holds text shows that GetImportName appends to it: "x" becomes
    // "x.flash.display". Callers who want the plain package must pass an empty string.
    std::string package = "x";
    import->GetImportName(package, last);
    EXPECT_EQ(package, "x.flash.display");

    As3File named;
    named.Parse("import flash.display.MovieClip;", false);
    auto* plain = dynamic_cast<Cstmt_import*>(named.compiler.GetStatement(0));
    ASSERT_NE(plain, nullptr);
    package.clear();
    // With the string cleared beforehand the result is the package alone, and the last name
    // replaces the "*" left over from the earlier call.
    plain->GetImportName(package, last);
    EXPECT_EQ(package, "flash.display");
    EXPECT_EQ(last, "MovieClip");
}

// A package of a namespace alone names no main definition.
TEST(As3Declarations, ANamespacePackageHasNoMainName) {
    As3File ns;
    // The file gives package u a folder to be found in; without it the parse would end with a
    // message about the package path.
    ns.folder.AddClassFile("u/ns.as");
    ns.Parse("package u { public namespace ns; }");
    ASSERT_TRUE(ns.recorder.shown.empty()) << ns.Message();
    auto* package = dynamic_cast<Cstmt_package*>(ns.compiler.GetStatement(0));
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->GetPackageMainName(), "");
}

// The tree view shows each declaration under its caption; a class and a
// namespace name themselves beneath it.
TEST(As3Declarations, DeclarationsInTheTreeView) {
    As3File file;
    file.Parse("package {\nimport flash.display.MovieClip;\npublic namespace ns;\n"
               "public class C extends MovieClip { }\n}");
    ASSERT_TRUE(file.recorder.shown.empty()) << file.Message();
    // An import is drawn from its last name inwards: the outer property is MovieClip and its
    // target is the property display of flash. The "empty" line is the semicolon after the
    // namespace, while the one after the import leaves no trace. The base class is not shown under
    // the class.
    EXPECT_EQ(file.Tree(), "package\n  statement list\n    import\n      object property\n        target\n"
                           "          object property\n            target\n              flash\n            property\n"
                           "              display\n        property\n          MovieClip\n    namespace\n      ns\n"
                           "    empty\n    class\n      C\n      statement list\n");
}

TEST(As3Declarations, PackageFolderClassesBecomeImportable) {
    As3File file;
    // The text file is there to be passed over: names come from the .as files alone, so three
    // files give two entries in the import map. No import statement is written; the package name
    // by itself makes its neighbours known.
    file.folder.AddClassFile("shapes/util/B.as");
    file.folder.AddClassFile("shapes/util/A.as");
    file.folder.AddClassFile("shapes/util/notes.txt");
    file.Parse("package shapes.util { }");
    ASSERT_TRUE(file.recorder.shown.empty()) << file.Message();
    for (const char* name : {"A", "B"}) {
        ASSERT_NE(file.holder.FindImport(name), nullptr) << name;
        EXPECT_EQ(file.holder.FindImport(name)->m_Package, "shapes.util");
    }
    EXPECT_EQ(file.holder.m_ImportMap.size(), 2u);
}

TEST(As3Declarations, MissingPackageFolderFailsTheFile) {
    As3File file;
    file.Parse("package nowhere.here { }");
    // One missing folder gives two messages in a fixed order: first the path that was looked for,
    // with the dots of the package turned into slashes, then the parser's own complaint that the
    // package statement failed.
    ASSERT_EQ(file.recorder.shown.size(), 2u);
    EXPECT_NE(file.recorder.shown[0].text.find("Can't find package path - /nowhere/here"), std::string::npos)
        << file.recorder.shown[0].text;
    EXPECT_TRUE(EndsWith(file.recorder.shown[1].text, "expecting a package")) << file.recorder.shown[1].text;
    EXPECT_TRUE(file.compiler.HasError());
}

TEST(As3Declarations, LibraryPackageRegistersLinkageClasses) {
    As3File file;
    // Package assets has no folder here, yet nothing is reported: a library class whose linkage
    // name begins with the package is enough. The name is split at its last dot, so "assets.Logo"
    // is imported as Logo.
    file.document.libraryClasses = {{ScriptLibraryClass::Bitmap, "assets.Logo", "flash.display.BitmapData", false}};
    file.Parse("package assets { }");
    ASSERT_TRUE(file.recorder.shown.empty()) << file.Message();
    ASSERT_NE(file.holder.FindImport("Logo"), nullptr);
    // The class comes from the library and not from a source file, so the import is marked as one
    // not to be compiled.
    EXPECT_EQ(file.holder.FindImport("Logo")->m_bNoCompile, 1);
}

TEST(As3Declarations, HelperClassSeesOnlyImportsAfterThePackage) {
    As3File file;
    // The holder carries the name of the file's main class before the parse begins. The helper
    // list checked below then contains Helper and not Main.
    file.holder.m_ClassName = "Main";
    file.Parse("package { import flash.display.Sprite; public class Main extends Sprite { } }\n"
               "import flash.events.Event;\n"
               "class Helper { }\n"
               "class Helper { }");
    ASSERT_TRUE(file.recorder.shown.empty()) << file.Message();
    CAs3Tables* tables = file.document.GetAs3Tables();
    // A class after the package gets a symbol holder of its own, filed in the document's tables
    // under the package name "private". It sees the Event import that follows the package and not
    // the Sprite import inside, while the file's own holder has no Event.
    CSymbolHolder* helper = tables->FindSymbolHolder("private", "Helper");
    ASSERT_NE(helper, nullptr);
    EXPECT_NE(helper->FindImport("Event"), nullptr);
    EXPECT_EQ(helper->FindImport("Sprite"), nullptr);
    EXPECT_EQ(file.holder.FindImport("Event"), nullptr);
    // Helper is declared twice in the text but recorded once, both in the list of names and as a
    // package file under "private".
    EXPECT_EQ(file.holder.m_HelperClassNames, std::vector<std::string>{"Helper"});
    ASSERT_NE(tables->FindPackageAS3("private"), nullptr);
    EXPECT_EQ(tables->FindPackageAS3("private")->GetPackageFileCount(), 1);
}

// A script or a function body has no property to hang a get or set
// function on: such a function would be compiled as a plain one named after
// the property, and every read or store of the property would miss it.
TEST(As3Declarations, GetAndSetFunctionsBelongToAClass) {
    const std::string refused = "a get or set function can be declared only in a class or a package";
    struct Case {
        const char* text;
        bool classFile;
        bool accepted;
    };
    // Where the function stands decides, not the file's mode: the third case is a class file, yet
    // its get function sits in the body of a method and is refused. A class, an interface and a
    // package itself are accepted.
    const Case cases[] = {
        {"function get foo():int { return 1; }", false, false},
        {"var v:int = 0;\nfunction set foo(n:int):void { v = n; }", false, false},
        {"package { public class A {\n  public function f():void { function get g():int { return 1; } }\n} }", true, false},
        {"package { public class A {\n  public function get v():int { return 1; }\n"
         "  public function set v(n:int):void { }\n} }", true, true},
        {"package { public interface I { function get v():int; } }", true, true},
        {"package { public function get area():Number { return 1; } }", true, true},
    };
    for (const Case& c : cases) {
        As3File file;
        file.Parse(c.text, c.classFile);
        if (c.accepted) {
            EXPECT_TRUE(file.recorder.shown.empty()) << c.text << ": " << file.Message();
        } else {
            EXPECT_TRUE(EndsWith(file.Message(), refused)) << c.text << ": " << file.Message();
        }
    }
    // An older script is refused with the same words, and just once: the store to foo on the
    // second line adds no message of its own.
    auto older = ParseScript("function get foo() { return 1; }\nfoo = 5;", 8);
    ASSERT_EQ(older.messages.size(), 1u);
    EXPECT_TRUE(EndsWith(older.messages[0], refused)) << older.messages[0];
}

// ---- Static calls of player classes ----

struct StaticCall {
    // As in As3File, the document comes before the compiler that points to it. Here the parse runs
    // in the constructor, so one expression can build the object and ask for its node.
    SimpleScriptDocument document{10};
    CSymbolHolder holder;
    CActionScriptCompiler compiler{&document};
    platform::ScopedMessageRecorder recorder;

    StaticCall(const std::string& text, bool withHolder) {
        // The class list must be in place before Parse, which settles the kind of call while
        // reading. ExternalInterface is the one class listed, so a test can compare it with Math,
        // which is not.
        document.classPackages = {{"ExternalInterface", "flash.external"}};
        compiler.Parse(text, false, nullptr, withHolder ? &holder : nullptr);
    }
    // Gives null when the text produced no statement, and a dynamic_cast of null is null again, so
    // a failed parse shows up as a failed check and not as a crash. The node belongs to this
    // object's parse: a temporary will do for a null check, but reading fields needs a named
    // object.
    Cexpr* Call() const {
        Cstmt* statement = compiler.GetStatementCount() ? compiler.GetStatement(0) : nullptr;
        return statement ? statement->GetExpression() : nullptr;
    }
};

TEST(As3StaticCalls, TableDecidesNodeAndArguments) {
    const std::string unknown = "miss-spelled or unknown function or incorrect number of arguments";
    // Each text breaks the table in one way: no argument for max, one too many for abs, hide or
    // isAccessible, or a name that is not there. Camera.setLoopBack fails on one capital, since
    // Camera has setLoopback and Microphone has setLoopBack.
    for (const char* text : {"Math.max();", "Math.abs(1, 2);", "Mouse.hide(true);", "Camera.setLoopBack(true);",
                             "Math.foo(1);", "Keyboard.isAccessible(0);"}) {
        StaticCall call(text, false);
        EXPECT_TRUE(EndsWith(call.recorder.LastText(), unknown)) << text << ": " << call.recorder.LastText();
    }
    // max takes more than two arguments and states Number as its result. abs, checked next, leaves
    // the result type empty, so an empty type does not mean that the call was rejected.
    StaticCall max("Math.max(1, 2, 3);", false);
    auto* value = dynamic_cast<CFlashNoPopCall*>(max.Call());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->resultType, "Number");
    StaticCall absCall("Math.abs(x);", false);
    auto* abs = dynamic_cast<CFlashNoPopCall*>(absCall.Call());
    ASSERT_NE(abs, nullptr);
    EXPECT_EQ(abs->resultType, "");
    EXPECT_NE(dynamic_cast<CFlashPopCall*>(StaticCall("Mouse.hide();", false).Call()), nullptr);
    EXPECT_NE(dynamic_cast<CFlashPopCall*>(StaticCall("Microphone.setLoopBack(true);", false).Call()), nullptr);
    EXPECT_NE(dynamic_cast<CFlashPopCall*>(StaticCall("Camera.setLoopback(true);", false).Call()), nullptr);
    // These do not name a class of the table, so they become calls of user functions. The class
    // name is matched with its case, which is why math.abs lands here while Math.abs does not.
    for (const char* text : {"Mathx.foo(1);", "math.abs(1);", "a.b.c();", "handlers[i](e);", "f(1);"})
        EXPECT_NE(dynamic_cast<CUserDefinedCall*>(StaticCall(text, false).Call()), nullptr) << text;
    EXPECT_NE(dynamic_cast<CScriptSuper*>(StaticCall("super(a, b);", false).Call()), nullptr);
}

TEST(As3StaticCalls, KnownClassesAreCalledThroughTheirDefinition) {
    // The same text gives two nodes. With a holder, ExternalInterface is found in the document's
    // class list and called through its definition; without one, the table decides. Math is not in
    // that list, so its calls stay with the table even when a holder is given.
    EXPECT_NE(dynamic_cast<CUserDefinedCall*>(StaticCall("ExternalInterface.call(\"f\");", true).Call()), nullptr);
    EXPECT_NE(dynamic_cast<CFlashNoPopCall*>(StaticCall("ExternalInterface.call(\"f\");", false).Call()), nullptr);
    EXPECT_NE(dynamic_cast<CFlashNoPopCall*>(StaticCall("Math.abs(x);", true).Call()), nullptr);
}

}  // namespace
