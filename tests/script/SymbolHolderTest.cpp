// The class holder, the scope records and the import catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptTestSupport.h"
#include "script/abc/AbcTraits.h"
#include "script/as3/As3Tables.h"
#include "script/as3/PackageFile.h"

// Exercises the bookkeeping behind script compilation: imports, scope variables, class records,
// instance slots and the tables that hold them together. Most tests fill a CSymbolHolder or
// CAs3Tables by hand or by parsing a short text, then ask it questions and compare exact names,
// counts and order. The class tests go through CAs3Tables, since base classes are found through
// its hierarchy records and not through a holder alone. Messages are caught by a
// ScopedMessageRecorder, which has to exist before the checked call and is cleared between steps
// so that its count belongs to one call.
int PlayerCatalogueSize();
// The total comes back as the result and the number of classes through the reference, so one call
// answers both.
int StaticCallTableSize(int& classCount);

namespace {

TEST(As3ScopeRecords, PackageNamesSplitAndJoin) {
    CPackageImport import("a.b", "C", 0);
    std::vector<std::string> parts;
    import.SplitName(parts);
    // A package name is cut at its dots, and the same parts then serve for both the dotted name
    // and the folder path. In the path a backslash stands before every part, the first included: a
    // and b give \a\b.
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b"}));
    CPackageAS3 package(parts);
    std::string name = "", folder;
    package.GetName(name);
    package.GetFolderPath(folder);
    EXPECT_EQ(name, "a.b");
    EXPECT_EQ(folder, "\\a\\b");
    // The vector is emptied before it is used again, so the comparison sees the parts of one name,
    // whatever SplitName does with earlier contents.
    parts.clear();
    CPackageImport("", "C", 0).SplitName(parts);
    // The unnamed package gives one empty part and not an empty list, so code that walks the parts
    // still runs once for it.
    EXPECT_EQ(parts, std::vector<std::string>{""});

    // A long name keeps every part.
    std::string longName = "p";
    // The name is "p" followed by .p1 to .p100, which makes 101 parts with p100 last.
    for (int i = 1; i <= 100; ++i) longName += ".p" + std::to_string(i);
    parts.clear();
    CPackageImport(longName, "C", 0).SplitName(parts);
    // An assertion that stops the test, because back() on an empty vector is undefined.
    ASSERT_EQ(parts.size(), 101u);
    EXPECT_EQ(parts.back(), "p100");
}

TEST(As3ScopeRecords, DisplayObjectPropertiesOnlyWhenUndeclared) {
    CFunctionVariable x("x", nullptr, "", 0, 0, 1);
    EXPECT_TRUE(x.IsDisplayObjectProperty());
    // The same record changes its answer once it has storage, so the answer has to follow the
    // field's present value and not one fixed in the constructor.
    x.m_bHasStorage = 1;
    EXPECT_FALSE(x.IsDisplayObjectProperty());
    EXPECT_FALSE(CFunctionVariable("speed", nullptr, "", 0, 0, 1).IsDisplayObjectProperty());
    // This record differs from x in two ways, its declared type and its last argument. The check
    // shows that the pair is refused, not which of the two decides.
    EXPECT_FALSE(CFunctionVariable("alpha", nullptr, "Number", 0, 0, 0).IsDisplayObjectProperty());
}

TEST(As3ScopeRecords, ImportsAreQueuedOnce) {
    SimpleScriptDocument document(10);
    CSymbolHolder holder;
    SimpleScriptMethod method;
    // The import has to be in the holder before Parse runs, as the text itself holds no import
    // statement for Circle.
    holder.AddImport("shapes", "Circle", 0);
    CActionScriptCompiler compiler(&document);
    // Circle is named three times here: as the type of a, as the type of b and after new. All
    // three uses must lead to a single entry in importedClasses.
    compiler.Parse("var a:Circle; var b:Circle = new Circle();", false, &method, &holder);
    ASSERT_EQ(method.importedClasses.size(), 1u);
    EXPECT_EQ(method.importedClasses[0]->m_Package, "shapes");
    // The mark sits on the holder's own import record, which is where a later use of the name can
    // see that the class is already queued.
    EXPECT_EQ(holder.FindImport("Circle")->m_bQueued, 1);
}

// The counts are exact, so a row added to or dropped from either table fails here until the number
// is changed along with it.
TEST(As3Catalogue, TablesHoldEveryEntry) {
    EXPECT_EQ(PlayerCatalogueSize(), 159);
    int classes = 0;
    EXPECT_EQ(StaticCallTableSize(classes), 83);
    EXPECT_EQ(classes, 17);
}

TEST(As3Catalogue, WildcardImportsExpandThroughTheCatalogue) {
    SimpleScriptDocument document(10);
    CSymbolHolder holder;
    holder.AddImportStatement("flash.display", "*", &document);
    // Repeating the statement must change nothing: the import count stays at 1 and the map at 32
    // names.
    holder.AddImportStatement("flash.display", "*", &document);
    // GetImportCount counts statements, while m_ImportMap holds the short names they bring in. One
    // wildcard therefore gives 1 here and 32 in the next check.
    EXPECT_EQ(holder.GetImportCount(), 1);
    EXPECT_EQ(holder.m_ImportMap.size(), 32u);
    EXPECT_EQ(holder.FindImport("MovieClip")->m_Package, "flash.display");
    EXPECT_EQ(holder.m_bImportsFromSeveralPackages, 0);

    // A fresh holder, so that the 32 names from flash.display do not mix with the 18 counted here.
    CSymbolHolder engine;
    engine.AddImportStatement("flash.text.engine", "*", &document);
    EXPECT_EQ(engine.m_ImportMap.size(), 18u);
    EXPECT_EQ(engine.FindImport("TextField")->m_Package, "flash.text.engine");

    CSymbolHolder desktop;
    desktop.AddImportStatement("flash.desktop", "*", &document);
    // A wildcard that yields no class names is still recorded as a statement, so an empty map does
    // not mean that nothing was imported.
    EXPECT_TRUE(desktop.m_ImportMap.empty());
    EXPECT_EQ(desktop.GetImportCount(), 1);
}

TEST(As3Catalogue, LastImportOfAShortNameWins) {
    SimpleScriptDocument document(10);
    CSymbolHolder holder;
    holder.AddImportStatement("flash.geom", "Matrix", &document);
    // The map is keyed by the short name, so this Matrix takes the place of the one from
    // flash.geom. The flag checked below is what still tells that two packages were involved.
    holder.AddImportStatement("com.x", "Matrix", &document);
    EXPECT_EQ(holder.FindImport("Matrix")->m_Package, "com.x");
    EXPECT_EQ(holder.m_bImportsFromSeveralPackages, 1);
}

TEST(As3Catalogue, LibraryLinkageClassesNeedNoCompile) {
    SimpleScriptDocument document(10);
    // One library bitmap whose linkage name is assets.Logo. Both holders below have to resolve it
    // from this list.
    document.libraryClasses = {{ScriptLibraryClass::Bitmap, "assets.Logo", "flash.display.BitmapData", false}};
    platform::ScopedMessageRecorder recorder;
    CSymbolHolder explicitImport;
    explicitImport.AddImportStatement("assets", "Logo", &document);
    // An explicit import leaves two records with different flags: the statement's, read by
    // GetImport, carries the no-compile mark, and the one found by short name does not. Code that
    // needs the mark must ask the right one.
    EXPECT_EQ(explicitImport.GetImport(0)->m_bNoCompile, 1);
    EXPECT_EQ(explicitImport.FindImport("Logo")->m_bNoCompile, 0);
    CSymbolHolder wildcard;
    wildcard.AddImportStatement("assets", "*", &document);
    // Stops the test if the wildcard did not pick up the library class, since the next line reads
    // through the pointer.
    ASSERT_NE(wildcard.FindImport("Logo"), nullptr);
    // With a wildcard the mark is on the record found by name, unlike the explicit import above.
    EXPECT_EQ(wildcard.FindImport("Logo")->m_bNoCompile, 1);
    EXPECT_TRUE(recorder.shown.empty());
}

// ---- Holder ----

struct TwoClasses {
    // Takes over the holders and hierarchy records through unique_ptr. The pointers a and b do not
    // own anything and are good for as long as the tables live.
    CAs3Tables tables;
    CSymbolHolder* a;
    CSymbolHolder* b;
    TwoClasses() {
        a = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>("A", "p"));
        b = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>("B", "p"));
        a->m_DeclaredClassName = "A";
        b->m_DeclaredClassName = "B";
        // A extends B and, on the next line, B extends A, so the two records form a cycle.
        a->SetClassHierarchy(tables.AddClassHierarchy(std::make_unique<CClassHierarchy>(a, "A", "p", "B", "p")));
        b->SetClassHierarchy(tables.AddClassHierarchy(std::make_unique<CClassHierarchy>(b, "B", "p", "A", "p")));
        // The one member sits on B, so a lookup that starts at A has to climb a step to reach it.
        b->AddClassVariable(std::make_unique<CClassVariable>("B", "p", "size", "public", 0));
    }
};

TEST(As3Holder, MemberLookupClimbsBaseClassesAndStopsOnACycle) {
    TwoClasses classes;
    EXPECT_NE(classes.a->FindClassMember(nullptr, "p", "A", "size", false), nullptr);
    // Without a guard this lookup would go A, B, A, B and not end. It has to notice the repeat and
    // return null.
    EXPECT_EQ(classes.a->FindClassMember(nullptr, "p", "A", "missing", false), nullptr);
    std::string package, className;
    EXPECT_NE(classes.a->FindClassMemberWithNamespace(nullptr, "p", "A", "size", package, className), nullptr);
    EXPECT_EQ(className, "A");  // the base of B, where the member was found
    // The name counts as undeclared after the whole chain has been searched: size is declared by B
    // and is therefore not undeclared for A.
    EXPECT_TRUE(classes.a->IsUndeclaredMember("missing"));
    EXPECT_FALSE(classes.a->IsUndeclaredMember("size"));

    // A built-in base ends the climb.
    classes.tables.FindClassHierarchy("p", "B")->m_bBuiltIn = 1;
    EXPECT_EQ(classes.a->FindClassMember(nullptr, "p", "A", "size", false), nullptr);
}

TEST(As3Holder, MembersUnderTheOpenNamespace) {
    CSymbolHolder holder("A", "");
    holder.m_DeclaredClassName = "A";
    // The member below carries this same qualified namespace, which is what lets a lookup by the
    // bare name f find it.
    holder.m_OpenNamespace = "p:ns";
    auto member = std::make_unique<CClassVariable>("A", "", "f", "ns", 1);
    // Has to be set before the move, as the pointer is empty afterwards.
    member->m_strNamespaceQualified = "p:ns";
    holder.AddClassVariable(std::move(member));
    EXPECT_FALSE(holder.IsClassVariableNameFree("f", "p:ns"));
    // A name is taken per namespace: f is in use under p:ns and free in the unnamed one.
    EXPECT_TRUE(holder.IsClassVariableNameFree("f", ""));
    EXPECT_NE(holder.FindClassMember(nullptr, "", "A", "f", false), nullptr);
    // The class name is part of the match. Once the holder declares no class, the same question
    // gives null although the member is still there.
    holder.m_DeclaredClassName.clear();
    EXPECT_EQ(holder.FindClassMember(nullptr, "", "A", "f", false), nullptr);
}

TEST(As3Holder, ArgumentsObjectFollowsTheParameters) {
    SimpleScriptDocument document(10);
    CSymbolHolder holder;
    // The method keeps the tree alive while registers are numbered.
    CActionScriptCompiler compiler(&document);
    SimpleScriptMethod method;
    compiler.Parse("function f(a, b) { return arguments.length; }\nfunction g(a) { var c = arguments; var d; }", false,
                   &method, &holder);
    // Stops here on a parse error, because the next lines read through the variables f and g
    // without a test for null.
    ASSERT_FALSE(compiler.HasError());
    // The function's node is the key to its scope: nullptr looks among the outer names, and the
    // node found here is then passed back to look up the function's own variables.
    const Cfunction_general* f = holder.FindVariable("f", nullptr)->m_pFunctionNode;
    const Cfunction_general* g = holder.FindVariable("g", nullptr)->m_pFunctionNode;
    // Numbering starts at 1, so a and b take 1 and 2 and the result is 2. The arguments object is
    // not part of that result, though it gets the next register, 3.
    EXPECT_EQ(holder.AssignRegisters(f, 1, true), 2);
    const CFunctionVariable* arguments = holder.FindVariable("arguments", f);
    ASSERT_NE(arguments, nullptr);
    EXPECT_EQ(arguments->m_nIndex, 3);
    EXPECT_EQ(arguments->m_bArgumentsObject, 1);
    // The writing pass numbers the same way and adds nothing.
    EXPECT_EQ(holder.AssignRegisters(f, 1, false), 2);
    // The three are a, b and arguments. A fourth would mean that the second pass had added
    // arguments again.
    EXPECT_EQ(holder.GetVariablesOf(f).size(), 3u);

    EXPECT_EQ(holder.AssignRegisters(g, 1, true), 1);
    EXPECT_EQ(holder.FindVariable("a", g)->m_nIndex, 1);
    // The arguments object goes between the parameters and the locals, even though the text names
    // it after var c. So a is 1, arguments 2, c 3 and d 4.
    EXPECT_EQ(holder.FindVariable("arguments", g)->m_nIndex, 2);
    EXPECT_EQ(holder.FindVariable("c", g)->m_nIndex, 3);
    EXPECT_EQ(holder.FindVariable("d", g)->m_nIndex, 4);
}

TEST(As3Holder, InstanceSlotsOnePerName) {
    CSymbolHolder holder;
    // Four names give two slots: the empty one is skipped and the second ball is dropped. Slots
    // keep the order in which names first appear.
    holder.AddInstanceSlots({"ball", "", "ball", "label"});
    ASSERT_EQ(holder.GetSlotCount(), 2);
    EXPECT_EQ(holder.GetSlot(0)->m_Name.m_strName, "ball");
    EXPECT_NE(holder.FindSlot("label"), nullptr);
    holder.DeleteSlots();
    EXPECT_EQ(holder.FindSlot("label"), nullptr);
}

TEST(As3Holder, StageInstanceTheBaseClassDeclaresGetsNoSlot) {
    TwoClasses classes;
    // Added to the same tables as A and B, since the base class is looked up there.
    CSymbolHolder* timeline = classes.tables.AddSymbolHolder(std::make_unique<CSymbolHolder>("Main", ""));
    // The base is given as one dotted name, with no hierarchy record made for Main.
    timeline->m_BaseClass = "p.B";
    // B already declares size, so a slot of that name would declare it twice. Only ball is left to
    // get one.
    timeline->AddInstanceSlots({"size", "ball"});
    ASSERT_EQ(timeline->GetSlotCount(), 1);
    EXPECT_EQ(timeline->GetSlot(0)->m_Name.m_strName, "ball");
}

class Timeline : public CEditorTimeline {
public:
    int GetKeyFrameCount() const override { return 4; }
    std::string GetKeyFrameScript(int keyFrame) const override {
        // Key frame 2, for instance, gives "var v2:int = 1; var;". The name differs per frame, so
        // the edited text can refer to each one.
        return "var v" + std::to_string(keyFrame) + ":int = 1; var;";
    }
    // The key frame index is ignored and the number passed in is printed, so the messages show
    // what the check worked out: 1, 2 and 3 for key frames 0, 1 and 2.
    std::string GetKeyFrameLabel(int, int frameNumber) const override { return "Frame " + std::to_string(frameNumber); }
    // The two tweens on the first key frame push the later ones back, which makes the frame
    // positions differ from the key frame numbers.
    int GetTweenCount(int keyFrame) const override { return keyFrame == 0 ? 2 : 0; }
    std::vector<std::string> GetInstanceNames() const override { return {"ball"}; }
};

TEST(As3Holder, EditorCheckRunsEarlierFramesWithTheirPositions) {
    SimpleScriptDocument document(10);
    CSymbolHolder holder;
    Timeline timeline;
    platform::ScopedMessageRecorder recorder;
    bool failed = holder.CheckFrameScript(&document, "ball.x = v0 + v1 + v2;", 0, 0, 3, &timeline);
    // The result speaks for the edited text alone. The three earlier scripts each report an error,
    // and the check still does not count as failed.
    EXPECT_FALSE(failed);
    ASSERT_EQ(recorder.shown.size(), 3u);
    EXPECT_NE(recorder.shown[0].text.find("Frame 1 (0 swf frames)"), std::string::npos) << recorder.shown[0].text;
    // Positions add up from the frames before: the first key frame takes one frame and its two
    // tweens two more, so the second starts at 0 + 1 + 2 = 3 and the third at 3 + 1 = 4.
    EXPECT_NE(recorder.shown[1].text.find("Frame 2 (3 swf frames)"), std::string::npos) << recorder.shown[1].text;
    EXPECT_NE(recorder.shown[2].text.find("Frame 3 (4 swf frames)"), std::string::npos) << recorder.shown[2].text;
    // The slot comes from the timeline's instance names, so the text can use ball without
    // declaring it.
    EXPECT_NE(holder.FindSlot("ball"), nullptr);

    // On the first key frame only the edited text is checked.
    recorder.shown.clear();
    // Here true means that the check failed, the opposite of CheckScript further down.
    EXPECT_TRUE(holder.CheckFrameScript(&document, "var;", 0, 0, 0, &timeline));
    EXPECT_EQ(recorder.shown.size(), 1u);
}

TEST(As3Holder, BuiltinAncestorsRootFirst) {
    std::vector<std::string> packages{"x"}, names{"Old"};
    // Ancestors go in front of what the lists already hold, so Old ends up last. MovieClip itself
    // and the root Object are not listed.
    GetBuiltinAncestors(packages, names, "flash.display", "MovieClip");
    EXPECT_EQ(names, (std::vector<std::string>{"EventDispatcher", "DisplayObject", "InteractiveObject",
                                               "DisplayObjectContainer", "Sprite", "Old"}));
    EXPECT_EQ(packages.front(), "flash.events");
    packages.clear();
    names.clear();
    GetBuiltinAncestors(packages, names, "flash.events", "IOErrorEvent");
    EXPECT_EQ(names, (std::vector<std::string>{"Event", "TextEvent", "ErrorEvent"}));
    // The package list keeps its earlier entries, which does no harm because the last check reads
    // the names alone.
    names.clear();
    GetBuiltinAncestors(packages, names, "flash.geom", "Point");
    // Neither Point nor Event has a base in the lists other than Object, so both calls add
    // nothing.
    GetBuiltinAncestors(packages, names, "flash.events", "Event");
    EXPECT_TRUE(names.empty());
}

// The classes are written by passes over their records: no base (a file's
// helper classes among them), script classes (Vector from player 10 on),
// each player class in turn, any other player class, then waves of
// subclasses. A base nothing reaches leaves its class out.
TEST(As3Holder, ClassesAreWrittenInTheOrderOfThePasses) {
    // The tables are made anew for each version, and the trace names the version in a failure.
    for (const int version : {9, 10}) {
        SCOPED_TRACE(version);
        CAs3Tables tables;
        tables.m_nSwfVersion = version;
        CSymbolHolder* holder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>());
        const auto add = [&](const char* name, const char* base, const char* basePackage) {
            return tables.AddClassHierarchy(std::make_unique<CClassHierarchy>(holder, name, "", base, basePackage));
        };
        // Added before its base B, yet written last: A has to wait for the wave after B is out.
        add("A", "B", "");
        add("C", "Unknown", "");
        add("I", "", "");
        CClassHierarchy* b = add("B", "MovieClip", "flash.display");
        add("O", "Object", "");
        add("V", "Vector", "");
        add("L", "LocalConnection", "flash.net");
        add("S", "Sprite", "flash.display");
        add("T", "Timer", "flash.utils");
        add("X", "ByteArray", "flash.utils");
        b->m_PrivateClasses.push_back(add("Helper", "", ""));
        std::vector<std::string> order;
        for (const CClassHierarchy* record : tables.OrderOutputClasses())
            order.push_back(record->m_strClassName);
        // The lists differ by V alone. Below version 10 no pass reaches the base Vector, so V is
        // left out just as C is, whose base is unknown in both.
        EXPECT_EQ(order, version >= 10
                             ? (std::vector<std::string>{"I", "Helper", "O", "V", "L", "T", "S", "B", "X", "A"})
                             : (std::vector<std::string>{"I", "Helper", "O", "L", "T", "S", "B", "X", "A"}));
    }
}

// The player-class table answers the inheritance questions: by plain names
// through the name map, by qualified names through the list, interfaces
// through what they extend. Cycles end; the table's records are never
// written.
TEST(As3Holder, ThePlayerClassTableAnswersTheInheritanceQuestions) {
    CAs3Tables tables;
    CSymbolHolder* holder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>());
    const auto add = [&](const char* name, const char* base, const char* basePackage) {
        return tables.AddClassHierarchy(std::make_unique<CClassHierarchy>(holder, name, "", base, basePackage));
    };
    // Made before the table: kept, behind it.
    add("Early", "Sprite", "flash.display");
    tables.BuildBuiltinClassHierarchy();
    // The second call must add nothing; the size check below would otherwise count the table
    // twice.
    tables.BuildBuiltinClassHierarchy();
    ASSERT_EQ(tables.m_ClassHierarchy.size(), CAs3Tables::kBuiltinClassCount + 1);
    const auto at = [&](size_t i) { return tables.m_ClassHierarchy[i]->m_strClassName; };
    EXPECT_EQ(at(0), "EventDispatcher");
    EXPECT_EQ(at(21), "Timer");
    EXPECT_EQ(at(31), "MovieClip");
    EXPECT_EQ(at(32), "XMLDocument");
    EXPECT_EQ(at(57), "GradientGlowFilter");
    // Early was added first but now stands at 58, right after the player classes at 0 to 57. Code
    // may therefore rely on those fixed indexes.
    EXPECT_EQ(at(58), "Early");
    EXPECT_EQ(tables.m_ClassByQualifiedName.count("flash.net.LocalConnection"), 1u);
    // The key is package, dot and name, and the dot stays when the package is empty.
    EXPECT_EQ(tables.m_ClassByQualifiedName.count(".Early"), 1u);

    CClassHierarchy* ball = add("Ball", "MovieClip", "flash.display");
    // Another cycle, A on B and B on A, for the questions below that must end with false.
    add("A", "B", "");
    add("B", "A", "");
    CClassHierarchy* shape = add("IShape", "", "");
    // An interface lists what it extends in the same field in which a class lists what it
    // implements. Ball reaches IDrawable that way, through IShape.
    shape->m_InterfaceNames = {"IDrawable"};
    add("IDrawable", "", "");
    ball->m_InterfaceNames = {"IShape"};

    struct Case {
        const char *name, *base;
        bool derived;
    };
    // A class counts as derived from itself, as Ball shows, and a name with no record is derived
    // from nothing, not even from Object.
    for (const Case& c : {Case{"MovieClip", "EventDispatcher", true}, Case{"EventDispatcher", "MovieClip", false},
                          Case{"Ball", "DisplayObject", true}, Case{"Ball", "Ball", true},
                          Case{"Ball", "IDrawable", true}, Case{"Ball", "Shape", false},
                          Case{"A", "MovieClip", false}, Case{"IOErrorEvent", "Event", true},
                          Case{"Unknown", "Object", false}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.base);
        EXPECT_EQ(tables.IsClassDerivedFrom(c.name, c.base), c.derived);
    }
    EXPECT_TRUE(tables.ImplementsInterface("Ball", "IShape"));
    EXPECT_FALSE(tables.ImplementsInterface("MovieClip", "IShape"));
    EXPECT_TRUE(tables.IsClassDerivedFromQualified("Ball", "", "EventDispatcher", "flash.events"));
    // The name is right and the package wrong, so the qualified question must compare both.
    EXPECT_FALSE(tables.IsClassDerivedFromQualified("Ball", "", "EventDispatcher", "flash.display"));
    EXPECT_FALSE(tables.IsClassDerivedFromQualified("A", "", "Object", ""));
    EXPECT_TRUE(tables.IsClassDerivedFromQualified("Sound", "flash.media", "Sound", "flash.media"));

    // Only the document's own classes are written, in their passes.
    std::vector<std::string> order;
    for (const CClassHierarchy* record : tables.OrderOutputClasses()) order.push_back(record->m_strClassName);
    // IShape and IDrawable have no base, Early follows with Sprite and Ball with MovieClip. A and
    // B wait for each other, so neither is written.
    EXPECT_EQ(order, (std::vector<std::string>{"IShape", "IDrawable", "Early", "Ball"}));
}

// The class names are the ".as" files of the document's folder, then of the
// shared class paths, subfolders aside; a document never saved has none.
TEST(As3Holder, UserClassNamesComeFromTheClassFolders) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "pellwick-user-classes";
    // Clears what an interrupted run may have left, since a stray .as file would add a name to the
    // list.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "doc" / "sub");
    std::filesystem::create_directories(root / "shared");
    for (const char* file : {"doc/Ball.as", "doc/sub/Deep.as", "doc/notes.txt", "shared/Greeter.as"})
        std::ofstream(root / file) << "package {}";
    // A folder whose name ends in .as, which must not be taken for a class file.
    std::filesystem::create_directories(root / "doc" / "Folder.as");
    CAs3Tables tables;
    // The document folder is given with a closing slash and the shared one without, and both forms
    // have to work.
    tables.CollectUserClassNames((root / "doc").string() + "/", {(root / "shared").string()});
    EXPECT_EQ(tables.m_UserClassNames, (std::vector<std::string>{"Ball", "Greeter"}));
    EXPECT_TRUE(tables.IsUserClassName("Greeter"));
    EXPECT_FALSE(tables.IsUserClassName("Deep"));
    // Names are compared with their case, so ball does not match Ball.as.
    EXPECT_FALSE(tables.IsUserClassName("ball"));
    // Collecting again replaces the old list. With no document folder the shared paths are not
    // read either, so Greeter goes as well.
    tables.CollectUserClassNames("", {(root / "shared").string()});
    EXPECT_TRUE(tables.m_UserClassNames.empty());
    std::filesystem::remove_all(root);

    // A class file of a package, and the library's linkage classes.
    CPackageAS3* helpers = tables.AddPackageAS3(std::make_unique<CPackageAS3>(std::vector<std::string>{"private"}));
    helpers->m_Name = "private";
    // The package exists at this point but holds no class yet, so knowing the package is not
    // enough for a yes.
    EXPECT_FALSE(tables.PackageHasClass("private", "Helper"));
    CSymbolHolder* holder = tables.AddSymbolHolder(std::make_unique<CSymbolHolder>());
    helpers->AddClass(std::make_unique<CPackageFile>(holder, helpers, "Helper"));
    EXPECT_TRUE(tables.PackageHasClass("private", "Helper"));
    EXPECT_FALSE(tables.PackageHasClass("", "Helper"));
    SimpleScriptDocument document(10);
    document.libraryClasses.push_back({ScriptLibraryClass::MovieClip, "game.Ball", "", false});
    // The part after the last dot is compared as a whole: Ball matches game.Ball, while the full
    // linkage name and the fragment Ba do not.
    EXPECT_TRUE(document.IsSymbolClassName("Ball"));
    EXPECT_FALSE(document.IsSymbolClassName("game.Ball"));
    EXPECT_FALSE(document.IsSymbolClassName("Ba"));
}

}  // namespace

TEST(As3Holder, CheckScriptReportsThroughTheFrontEnd) {
    SimpleScriptDocument document(10);
    CSymbolHolder holder;
    platform::ScopedMessageRecorder recorder;
    CAS3Compiler clean(&document, -1, nullptr, &holder);
    // True means that the text passed. The flag asks for a message on success too, hence the one
    // "No errors." below.
    EXPECT_TRUE(clean.CheckScript("var a:int = 1;", true));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, "No errors.");
    // Without the flag a clean text shows nothing; an error is the front
    // end's own message.
    recorder.shown.clear();
    CAS3Compiler quiet(&document, -1, nullptr, &holder);
    EXPECT_TRUE(quiet.CheckScript("var b:int = 2;", false));
    EXPECT_TRUE(recorder.shown.empty());
    CAS3Compiler broken(&document, -1, nullptr, &holder);
    EXPECT_FALSE(broken.CheckScript("var x = ;", true));
    // The flag is set here as well, but a failed check shows just the error and no success message
    // after it.
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_NE(recorder.shown[0].text.find("Line 1"), std::string::npos) << recorder.shown[0].text;
}
