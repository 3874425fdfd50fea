// Class files compiled into the ABC model: members, slots, methods, scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptTestSupport.h"
#include "script/abc/AbcTraits.h"
#include "script/abc/MethodInfo.h"
#include "script/as3/As3Tables.h"
#include "script/as3/PackageFile.h"
#include "model/movie/ClassTimeline.h"

namespace {

namespace fs = std::filesystem;

// A project folder and a document for compiling whole class files. The tables are a reference into
// the document, so the document has to be declared first; binding the reference earlier would
// reach into an object that does not exist yet.
struct ClassFiles {
    SimpleScriptDocument document;
    CAs3Tables& tables = *document.GetAs3Tables();
    platform::ScopedMessageRecorder recorder;
    fs::path root;

    explicit ClassFiles(int version = 10) : document(version) {
        // The folder is named after the test alone, so two of these objects in one test share it
        // and the second starts by emptying it. Both remove it at the end, which does no harm,
        // since remove_all accepts a path that is already gone.
        root = fs::temp_directory_path() /
               ("pellwick-class-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
        document.classPaths.m_ProjectFolder = root.string();
    }
    ~ClassFiles() { fs::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    // Loads package.className as an import of a throw-away file would.
    CSymbolHolder* Load(const std::string& package, const std::string& className) {
        // The tables take over the holder and the package and hand back plain pointers, so both
        // outlive this call, while the importer itself is local. Each call adds another owner
        // holder.
        auto* owner = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>());
        CPackageAS3* ownerPackage = tables.AddPackageAS3(std::make_unique<CPackageAS3>(std::vector<std::string>{"t"}));
        CPackageFile importer(owner, ownerPackage, "T");
        importer.LoadImportedClass(&document, CPackageImport(package, className, 0));
        // The result is looked up in the tables and not returned by the import. A file that is
        // missing or does not parse still has a holder here, so tests must look at its methods or
        // at the messages to tell failure.
        return tables.FindSymbolHolder(package, className);
    }
};

// Keeps the holder's own order, because the position of a method is part of what the tests check.
std::vector<std::string> MethodNames(const CSymbolHolder& holder) {
    std::vector<std::string> names;
    for (int i = 0; i < holder.GetMethodCount(); ++i) names.push_back(holder.GetMethod(i)->m_Name.m_strName);
    return names;
}

TEST(As3ClassCompile, MembersBecomeSlotsAndInitialisingCode) {
    ClassFiles files;
    files.Write("a/b/Shape.as",
                "package a.b {\n"
                "  public class Shape {\n"
                "    var a:int = 1, s:String = f();\n"
                "    static var n:Number = 2;\n"
                "    const K = 5;\n"
                "    public var t:String = \"x\";\n"
                "    protected var on:Boolean = true;\n"
                "    function f():String { return \"\"; }\n"
                "  }\n"
                "}\n");
    CSymbolHolder* holder = files.Load("a.b", "Shape");
    ASSERT_TRUE(files.recorder.shown.empty()) << files.recorder.LastText();
    ASSERT_NE(holder, nullptr);
    CInstanceTraits* instance = holder->GetInstanceTraits(0);
    CClassTraits* statics = holder->GetClassTraits(0);
    ASSERT_NE(instance, nullptr);
    // The initialiser is stored under its base type. The cast relies on the class having been
    // compiled from source, where the constructor is a method with statements to count.
    auto* constructor = static_cast<CMethodInfoAS3*>(instance->m_pInitMethod);
    // One statement for "a, s", none for K, t (SWF 10) or the Boolean.
    EXPECT_EQ(constructor->GetStatementCount(), 1);
    // The -1 stands for a missing class initialiser, so a failure tells it apart from one that
    // exists but has no statements. The single statement expected is the one for the static n.
    EXPECT_EQ(statics->m_pInitMethod ? static_cast<CMethodInfoAS3*>(statics->m_pInitMethod)->GetStatementCount() : -1, 1);
    // The five are a, s, K, t and on, in the order written. The static n is not among them; it is
    // the one member of the class traits.
    ASSERT_EQ(instance->m_Members.size(), 5u);
    const CSlotInfoAS3& a = *instance->m_Members[0];
    // The access word decides the namespace kind: a, s and the other members without one get 0x17
    // and the package's name, and the public t gets 0x16.
    EXPECT_EQ(a.m_Name.m_Namespace.m_nKind, 0x17);
    EXPECT_EQ(a.m_Name.m_Namespace.m_strName, "a.b");
    // The slot holds the literal 1 even though the declaration also produces code. That code is
    // needed because s, in the same statement, calls f().
    EXPECT_EQ(a.m_strValueKind, "int");
    EXPECT_EQ(a.m_nIntValue, 1);
    EXPECT_EQ(instance->m_Members[1]->m_Name.m_Namespace.m_nKind, 0x17);
    EXPECT_EQ(instance->m_Members[1]->m_nTraitId, 0);
    const CSlotInfoAS3& k = *instance->m_Members[2];
    // The const K has trait kind 6, where a plain variable such as count in the package test
    // further down has 0.
    EXPECT_EQ(k.m_nTraitKind, 6);
    EXPECT_EQ(instance->m_Members[3]->m_Name.m_Namespace.m_nKind, 0x16);
    // The protected namespace is named from package and class joined by a colon. Without a package
    // the class name stands alone, as the test for version 9 shows with "P".
    EXPECT_EQ(instance->m_Members[4]->m_Name.m_Namespace.m_strName, "a.b:Shape");
    ASSERT_EQ(statics->m_Members.size(), 1u);
    EXPECT_EQ(statics->m_Members[0]->m_nTraitId, 1);
    // An ordinary class has 0x09; the final class in the test of static methods has 0x0B, so final
    // adds 0x02. With no extends written, the base is Object.
    EXPECT_EQ(instance->m_nInstanceFlags, 0x09);
    EXPECT_EQ(instance->m_SuperName.m_strName, "Object");
    // No constructor written: the default one comes after the methods.
    EXPECT_EQ(MethodNames(*holder), (std::vector<std::string>{"Shapecinit", "f", "Shape", "script0$init"}));
    ASSERT_EQ(holder->GetScriptTraitsCount(), 1);
    EXPECT_EQ(holder->GetScriptTraits(0)->m_Name.m_strName, "script0");
}

TEST(As3ClassCompile, PublicStringNeedsCodeBeforeSwf10) {
    // Under version 10 the same kind of public String is stored in its slot without code. Version
    // 9 is passed here to show that the constructor then needs one statement for it.
    ClassFiles files(9);
    files.Write("P.as", "package { public class P { public var t:String = \"x\"; } }");
    CSymbolHolder* holder = files.Load("", "P");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(static_cast<CMethodInfoAS3*>(holder->GetInstanceTraits(0)->m_pInitMethod)->GetStatementCount(), 1);
    EXPECT_EQ(holder->GetInstanceTraits(0)->m_ProtectedNamespace.m_strName, "P");
}

TEST(As3ClassCompile, StaticMethodsFollowTheClassInitialiser) {
    ClassFiles files;
    files.Write("S.as",
                "package {\n public final class S {\n"
                "  public function S() { }\n"
                "  public function m() { }\n"
                "  public static function one() { }\n"
                "  private static function two() { }\n"
                "  override final public function toString():String { return \"\"; }\n"
                " }\n}");
    CSymbolHolder* holder = files.Load("", "S");
    ASSERT_TRUE(files.recorder.shown.empty()) << files.recorder.LastText();
    ASSERT_NE(holder, nullptr);
    // The file lists the constructor first, but the compiled order is the class initialiser, the
    // static methods, the constructor, the instance methods and finally the script's initialiser.
    // The indexes used below follow this list: 1 is one, 2 is two and 5 is toString.
    EXPECT_EQ(MethodNames(*holder),
              (std::vector<std::string>{"Scinit", "one", "two", "S", "m", "toString", "script0$init"}));
    // The static methods are numbered one after the other in the order written, so one has 3 and
    // two has 4.
    EXPECT_EQ(holder->GetMethod(1)->m_nTraitId, 3);
    EXPECT_EQ(holder->GetMethod(2)->m_nTraitId, 4);
    // A static method that is neither final nor an override has 0x10, and the method that is both
    // final and an override has 0x30. The private static gets namespace kind 0x05.
    EXPECT_EQ(holder->GetMethod(1)->m_nTraitAttributes, 0x10);
    EXPECT_EQ(holder->GetMethod(2)->m_Name.m_Namespace.m_nKind, 0x05);
    EXPECT_EQ(holder->GetMethod(5)->m_nTraitAttributes, 0x30);
    EXPECT_EQ(holder->GetInstanceTraits(0)->m_nInstanceFlags, 0x0B);
}

TEST(As3ClassCompile, EmbeddedMemberAssetSearchesThreePlaces) {
    ClassFiles files;
    files.Write("a/b/Gallery.as",
                "package a.b { public class Gallery {\n"
                "  [Embed(source=\"img/Photo.PNG\")]\n"
                "  public static var Pic:Class;\n"
                "  public static var Other:Class;\n"
                "} }");
    CSymbolHolder* holder = files.Load("a.b", "Gallery");
    ASSERT_NE(holder, nullptr);
    // The picture does not exist, and after the search one message names the place beside the
    // class file, a/b/img/Photo.PNG. The load still goes on and returns the class.
    ASSERT_EQ(files.recorder.shown.size(), 1u);
    EXPECT_NE(files.recorder.shown[0].text.find("Can't find binary file"), std::string::npos);
    EXPECT_NE(files.recorder.shown[0].text.find("a/b/img/Photo.PNG"), std::string::npos) << files.recorder.shown[0].text;
    // The asset is recorded even though its file was not found. Other has no Embed in front of it
    // and adds nothing, so the tag reaches just the member that follows it.
    ASSERT_EQ(files.tables.m_EmbeddedAssets.size(), 1u);
    // The asset's class is named from the owning class and the file name without folder or
    // extension: Gallery and img/Photo.PNG give Gallery_Photo. A PNG gets BitmapData as its base.
    EXPECT_EQ(files.tables.m_EmbeddedAssets[0].className, "Gallery_Photo");
    EXPECT_EQ(files.tables.m_EmbeddedAssets[0].baseClass, "BitmapData");

    // Found under the document's folder, the first place looked in.
    ClassFiles found;
    // This object shares the folder of the first one and has just emptied it, so the picture
    // written here is the one that is found.
    found.Write("img/Photo.PNG", "x");
    found.Write("a/b/Gallery.as", "package a.b { public class Gallery { [Embed(source=\"img/Photo.PNG\")] static var Pic:Class; } }");
    ASSERT_NE(found.Load("a.b", "Gallery"), nullptr);
    EXPECT_TRUE(found.recorder.shown.empty()) << found.recorder.LastText();
    ASSERT_EQ(found.tables.m_EmbeddedAssets.size(), 1u);
    // The recorded source has its separators turned into backslashes, although the Embed was
    // written with a slash.
    EXPECT_NE(found.tables.m_EmbeddedAssets[0].source.find("img\\Photo.PNG"), std::string::npos);
}

// Constructing a clip of the component library imports the components'
// packages once, with a class per file of their folders; a missing folder
// is told once and the packages after it are not looked for.
TEST(As3ClassCompile, AComponentClipImportsTheComponentPackages) {
    // Two clips are made so that an import added for each construction would show up as a repeated
    // entry among the wildcards.
    const char* probe = "package {\npublic class Probe {\n"
                        "  public function Probe() { var a = new MyClip(); var b = new MyClip(); }\n}\n}\n";
    for (const bool folders : {true, false}) {
        SCOPED_TRACE(folders ? "with the packages' folders" : "without them");
        ClassFiles files;
        // MyClip is known from the library alone, and the true in its last field is what leads to
        // the component packages. The entry must be there before Load compiles Probe.
        files.document.libraryClasses.push_back({ScriptLibraryClass::MovieClip, "MyClip", "", true});
        if (folders) {
            // The files stay empty because what is checked is that their names become importable.
            // Knob is there to show that names come from the folder and not from a fixed list.
            files.Write("zq/core/UIComponent.as", "");
            files.Write("zq/components/ScrollPane.as", "");
            files.Write("zq/components/Knob.as", "");
        }
        files.Write("Probe.as", probe);
        CSymbolHolder* holder = files.Load("", "Probe");
        ASSERT_NE(holder, nullptr);
        std::vector<std::string> wildcards;
        for (int i = 0; i < holder->GetImportCount(); ++i)
            if (holder->GetImport(i)->m_ClassName == "*") wildcards.push_back(holder->GetImport(i)->m_Package);
        // Without the folders zq.core still appears as a wildcard import, but the list ends there:
        // the failure stops the work before zq.components is added.
        const std::vector<std::string> imported = folders ? std::vector<std::string>{"zq.core", "zq.components"}
                                                          : std::vector<std::string>{"zq.core"};
        EXPECT_EQ(wildcards, imported);
        for (const char* name : {"UIComponent", "ScrollPane", "Knob"})
            EXPECT_EQ(holder->FindImport(name) != nullptr, folders) << name;
        std::vector<std::string> told;
        // Just the part before the first carriage return is kept. What follows is left out of the
        // comparison, so the check does not depend on it.
        for (const auto& message : files.recorder.shown) told.push_back(message.text.substr(0, message.text.find('\r')));
        if (folders)
            EXPECT_TRUE(told.empty()) << files.recorder.LastText();
        else
            EXPECT_EQ(told, std::vector<std::string>(2, "Can't find package path - /zq/core"));
    }
}

TEST(As3ClassCompile, AVectorMemberBeforePlayer10SaysWhatIsWrong) {
    ClassFiles files(9);
    // The vector stands on the third line of the file, and the message has to name that line. The
    // plain int after it must not bring a second message, so the count stays at one.
    files.Write("V.as", "package {\n public class V {\n  private var v:Vector.<int>;\n  public var n:int = 1;\n }\n}");
    files.Load("", "V");
    ASSERT_EQ(files.recorder.shown.size(), 1u);
    EXPECT_NE(files.recorder.shown[0].text.find("Line 3: private var v:Vector."), std::string::npos)
        << files.recorder.shown[0].text;
    EXPECT_NE(files.recorder.shown[0].text.find("Vector types need Flash Player 10 or later"), std::string::npos)
        << files.recorder.shown[0].text;
}

TEST(As3ClassCompile, EmbedOutsideTheProjectIsRefused) {
    ClassFiles files;
    // The source is an absolute path that does not lie under the project folder. Unlike a picture
    // that is merely missing, it leaves no entry among the assets, but the class itself is still
    // returned.
    files.Write("E.as", "package { public class E { [Embed(source=\"C:/etc/passwd\")] static var P:Class; } }");
    ASSERT_NE(files.Load("", "E"), nullptr);
    EXPECT_TRUE(files.tables.m_EmbeddedAssets.empty());
    EXPECT_EQ(files.recorder.shown.size(), 1u);
}

TEST(As3ClassCompile, MissingOrBrokenClassFilesWriteNothing) {
    ClassFiles files;
    CSymbolHolder* missing = files.Load("", "Nowhere");
    // A missing class gives a holder without methods and not a null pointer. The path in the
    // message starts with a slash because the package is empty.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetMethodCount(), 0);
    ASSERT_EQ(files.recorder.shown.size(), 1u);
    EXPECT_EQ(files.recorder.shown[0].text, "Can't find class file - /Nowhere.as");

    // The parameter list is never closed, so the parse fails. The holder has to stay empty here
    // too: no half-built methods may be left for the class file that is written later.
    files.Write("Broken.as", "package { public class Broken { function f( { } }");
    CSymbolHolder* broken = files.Load("", "Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetMethodCount(), 0);
    EXPECT_NE(files.recorder.LastText().find("Line 1"), std::string::npos) << files.recorder.LastText();
}

TEST(As3ClassCompile, PackageLevelDefinitionsGetScriptsOfTheirOwn) {
    ClassFiles files;
    files.Write("u/ns.as", "package u { public namespace ns; }");
    files.Write("u/area.as", "package u { public function get area():Number { return 1; } }");
    files.Write("u/count.as", "package u { public var count:int = 3; }");
    CSymbolHolder* ns = files.Load("u", "ns");
    ASSERT_NE(ns, nullptr);
    // A namespace declared without a value gets an address made from its package and name, "u:ns".
    // The holder is marked as having no class, since the file defines none.
    EXPECT_EQ(files.tables.m_NamespaceUris["u:ns"], "u:ns");
    EXPECT_EQ(ns->m_bNoClass, 1);
    CSymbolHolder* area = files.Load("u", "area");
    ASSERT_TRUE(files.recorder.shown.empty()) << files.recorder.LastText();
    ASSERT_EQ(area->GetScriptTraitsCount(), 1);
    ASSERT_EQ(area->GetScriptTraits(0)->m_Traits.size(), 1u);
    // A package-level get function becomes a trait of the script, with kind 2, while the variable
    // count becomes a member with kind 0. They sit in two lists, so code that looks for package
    // definitions has to read both.
    EXPECT_EQ(area->GetScriptTraits(0)->m_Traits[0]->m_nTraitKind, 2);
    CSymbolHolder* count = files.Load("u", "count");
    ASSERT_EQ(count->GetScriptTraits(0)->m_Members.size(), 1u);
    EXPECT_EQ(count->GetScriptTraits(0)->m_Members[0]->m_nTraitKind, 0);
    // The counter belongs to the tables and not to a holder: three files with one definition each
    // bring it to 3.
    EXPECT_EQ(files.tables.m_nScriptCount, 3);
}

// A class-level Embed before a class goes to that class, made absolute
// unless it names a FON font; the statics of a package go near the front of
// its methods in their order, a plain function last; a second compile adds
// nothing.
TEST(As3ClassCompile, PackageMembersInTheirOrderWrittenOnce) {
    ClassFiles files;
    files.Write("pic.png", "x");
    // Two public classes in one file put two Embeds side by side, so a tag given to the wrong
    // class would show. Loading Faces compiles Pic along with it.
    files.Write("Faces.as", "package {\n"
                            "  [Embed(source=\"Sys.FON\", fontName=\"Sys\")]\n"
                            "  public class Faces {}\n"
                            "  [Embed(source=\"pic.png\")]\n"
                            "  public class Pic {}\n"
                            "}");
    CSymbolHolder* faces = files.Load("", "Faces");
    ASSERT_NE(faces, nullptr);
    ASSERT_EQ(files.tables.m_EmbeddedAssets.size(), 2u) << files.recorder.LastText();
    EXPECT_EQ(files.tables.m_EmbeddedAssets[0].className, "Faces");
    // The font source stays exactly as written, though no such file exists in the folder, and
    // nothing is looked up for it. The picture's source is joined to the project folder with a
    // backslash.
    EXPECT_EQ(files.tables.m_EmbeddedAssets[0].source, "Sys.FON");
    EXPECT_EQ(files.tables.m_EmbeddedAssets[0].fontName, "Sys");
    EXPECT_EQ(files.tables.m_EmbeddedAssets[1].className, "Pic");
    EXPECT_EQ(files.tables.m_EmbeddedAssets[1].source, files.root.string() + "\\pic.png");

    files.Write("u/tools.as", "package u {\n"
                              "  public static function s1():void {}\n"
                              "  public static function s2():void {}\n"
                              "  public function plain():void {}\n"
                              "}");
    CSymbolHolder* tools = files.Load("u", "tools");
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(files.recorder.shown.empty()) << files.recorder.LastText();
    const std::vector<std::string> methods = MethodNames(*tools);
    // Each function is followed by the initialiser of its own script. Numbering starts at 2
    // because Faces and Pic took script0 and script1, and the counter runs on across files.
    EXPECT_EQ(methods, (std::vector<std::string>{"s1", "script2$init", "s2", "script3$init", "plain", "script4$init"}));
    const int scripts = files.tables.m_nScriptCount;
    ASSERT_EQ(tools->GetPackageFileCount(), 1);
    // The file has been compiled once by the load. Compiling it again must leave both the method
    // list and the script counter as they were, or the same definitions would be written twice.
    tools->GetPackageFile(0)->Compile(&files.document, 1);
    EXPECT_EQ(MethodNames(*tools), methods);
    EXPECT_EQ(files.tables.m_nScriptCount, scripts);
}

// A timeline that adds nothing, so the compiled class contains just what its file says. What
// matters to the test is which object it is.
struct EmptyTimeline : CClassTimeline {
    void AddClassFrameScripts(CClassTimelineBuilder&) const override {}
    void AddClassInstanceSlots(CClassTimelineBuilder&) const override {}
    void AddClassFunctionMethods(CClassTimelineBuilder&) const override {}
};

// Only the class of the document's own movie is made in the global object;
// a library clip's class and a class without a timeline look their name up.
TEST(As3ClassCompile, OnlyTheMainTimelineClassUsesTheGlobalScope) {
    ClassFiles files;
    EmptyTimeline mainMovie, clip;
    // The same object is set as the document's movie and listed under Stage, and that match makes
    // Stage the main class. Card has a timeline of its own, and Plain is left out of the list to
    // cover a class with none.
    files.document.movie = &mainMovie;
    files.document.classTimelines["Stage"] = &mainMovie;
    files.document.classTimelines["Card"] = &clip;
    struct Case {
        const char* name;
        int globalScope;
    };
    for (const Case& c : {Case{"Stage", 1}, Case{"Card", 0}, Case{"Plain", 0}}) {
        SCOPED_TRACE(c.name);
        files.Write(std::string(c.name) + ".as", std::string("package { import flash.display.MovieClip; public class ") +
                                                     c.name + " extends MovieClip {} }");
        CSymbolHolder* holder = files.Load("", c.name);
        ASSERT_TRUE(files.recorder.shown.empty()) << files.recorder.LastText();
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->GetScriptTraitsCount(), 1);
        // The script's initialiser has to be of the class script kind; another kind gives null
        // here and stops the test before the flag is read.
        auto* init = dynamic_cast<CClassScriptInitMethod*>(holder->GetScriptTraits(0)->m_pInitMethod);
        ASSERT_NE(init, nullptr);
        EXPECT_EQ(init->m_bGlobalScope, c.globalScope);
    }
}

}  // namespace
