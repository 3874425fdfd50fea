// ActionScript 3 code generation: frame scripts and class files compiled
// into movies, their method bodies read back by the test ABC reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <cctype>
#include <set>

#include "AbcReader.h"
#include "AbcTestModel.h"
#include "OwnMemberSource.h"
#include "script/abc/AbcOpcodes.h"
#include "script/as3/As3Movie.h"

namespace fs = std::filesystem;
using namespace abc;

namespace {

// `ok` covers the compile and the check for a single block. Whether that block is sound is a
// separate answer, abc.ok(), which a test has to ask for itself. After a failure `abc` keeps its
// defaults, with no methods or bodies.
struct Compiled {
    bool ok = false;
    std::string error;
    abc_check::Abc abc;
    fs::path swf;
};

// The folder is named after the running test, so this must be called from inside one. It is not
// emptied, which lets a test write further source files here for its later Compile calls. The name
// of a parameterised test holds a slash, so creating more than one level may be needed.
fs::path Folder() {
    fs::path folder = fs::temp_directory_path() /
                      ("pellwick-as3-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(folder);
    return folder;
}

// Goes the whole way from source text to parsed block: the text is saved as fileName, compiled to
// out.swf in the test's folder, and the block is read back from that file. Class files are passed
// under the name of their public class. The keys of frameScripts count frames from 0.
Compiled Compile(const std::string& text, const std::string& fileName = "script.as", int version = 10,
                 const std::map<int, std::string>& frameScripts = {}) {
    Compiled result;
    fs::path folder = Folder();
    fs::path input = folder / fileName;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the compiler opens the file.
    std::ofstream(input) << text;
    result.swf = folder / "out.swf";
    // A movie left by an earlier Compile in the same folder would spoil the checks that a failed
    // compile writes no file, so it is removed first.
    fs::remove(result.swf);
    As3MovieOptions options;
    options.swfVersion = version;
    options.frameScripts = frameScripts;
    result.ok = CompileAs3Movie(input, options, result.swf, result.error);
    if (!result.ok) return result;
    auto blocks = abc_check::AbcBlocksOfSwf(abc_test::ReadFile(result.swf));
    // The tests inspect exactly one block. None or several turn a successful compile into a
    // failure with a text of its own.
    if (blocks.size() != 1) {
        result.ok = false;
        result.error = "expected one ABC block";
        return result;
    }
    result.abc = abc_check::ReadAbc(blocks[0]);
    return result;
}

// Follows the name in the method record to a string, then takes the body of the same index. The
// first method of that name decides, even when it has no body, and an unknown name gives null. The
// bound check keeps a bad name index from reading past the string pool.
const abc_check::Body* BodyNamed(const abc_check::Abc& abc, const std::string& name) {
    for (uint32_t i = 0; i < abc.methods.size(); ++i)
        if (abc.methods[i].name < abc.strings.size() && abc.strings[abc.methods[i].name] == name) return abc.BodyOf(i);
    return nullptr;
}

std::vector<int> Opcodes(const abc_check::Body& body) {
    std::vector<int> ops;
    for (const auto& instruction : body.instructions) ops.push_back(instruction.opcode);
    return ops;
}

// The opcodes must stand side by side, so a match also proves that nothing, such as an extra
// conversion, was emitted between them. Operands are not compared: a run tells setlocal_1 from
// setlocal_2, but not one setlocal with an operand from another.
bool ContainsRun(const std::vector<int>& ops, const std::vector<int>& run) {
    return std::search(ops.begin(), ops.end(), run.begin(), run.end()) != ops.end();
}

// The operand of the first instruction `opcode` after the prologue.
const abc_check::Instruction* First(const abc_check::Body& body, int opcode) {
    // The scan begins at the very first instruction, so the prologue's getlocal_0 and pushscope
    // are found too. Tests also rely on the null result, as proof that an opcode is absent from a
    // body.
    for (const auto& instruction : body.instructions)
        if (instruction.opcode == opcode) return &instruction;
    return nullptr;
}

}  // namespace

// The prologue pushes the receiver and moves it to the scope stack. That alone accounts for the
// limits: one operand, one register for the receiver and one scope.
TEST(As3Code, EmptyFrameScriptIsPrologueAndReturn) {
    Compiled c = Compile("");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    const abc_check::Body* body = BodyNamed(c.abc, "frame1");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Opcodes(*body), (std::vector<int>{OP_getlocal_0, OP_pushscope, OP_returnvoid}));
    EXPECT_EQ(body->maxStack, 1u);
    EXPECT_EQ(body->localCount, 1u);
    // max_scope_depth counts from the scopes the method starts on, so taking off the initial depth
    // leaves what the body itself pushes.
    EXPECT_EQ(body->maxScope - body->initScope, 1u);
}

TEST(As3Code, IntegersTakeTheShortestPush) {
    struct Case {
        const char* literal;
        int opcode;
    };
    // The table pins the compiler's own limits, not those of the opcodes. 32764 would fit a signed
    // 16-bit operand and is still expected as pushint, and 10.0 is pushed as a byte while 11.0
    // stays a double. 128 is the first value past a signed byte.
    for (const Case& test : {Case{"10", OP_pushbyte}, Case{"10.0", OP_pushbyte}, Case{"-5", OP_pushbyte},
                             Case{"128", OP_pushshort}, Case{"32764", OP_pushint}, Case{"1073760809", OP_pushdouble},
                             Case{"0.5", OP_pushdouble}, Case{"3.0", OP_pushbyte}, Case{"11.0", OP_pushdouble}}) {
        SCOPED_TRACE(test.literal);
        Compiled c = Compile(std::string("trace(") + test.literal + ");");
        ASSERT_TRUE(c.ok) << c.error;
        ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
        const abc_check::Body* body = BodyNamed(c.abc, "frame1");
        ASSERT_NE(body, nullptr);
        const abc_check::Instruction* push = First(*body, test.opcode);
        ASSERT_NE(push, nullptr);
        if (test.opcode == OP_pushbyte) {
            // The expected value is told from the first character: '-' means -5, '3' means 3, and
            // anything else is one of the two spellings of 10. Another byte literal in the table
            // needs a branch here. The operands of pushint and pushdouble are pool indices, so
            // they are not compared.
            EXPECT_EQ(push->operands[0], test.literal[0] == '-' ? -5 : test.literal[0] == '3' ? 3 : 10);
        } else if (test.opcode == OP_pushshort) {
            EXPECT_EQ(push->operands[0], 128);
        }
    }
}

// Five equal elements come out as push, dup, dup and then push, dup, which is 3 + 2 values. Inside
// f, n++ is used as a value, so the old number is converted and duplicated before one copy is
// incremented and stored back in register 1.
TEST(As3Code, RepeatedValuesAndIncrementsOfNumberLocals) {
    Compiled c = Compile("function f() { var n:Number = 1;\nvar m = n++;\ntrace(m, n); }\nf();\ntrace([5, 5, 5, 5, 5]);");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    const abc_check::Body* body = BodyNamed(c.abc, "frame1");
    ASSERT_NE(body, nullptr);
    // At most two dups in a row stand for a repeated element.
    EXPECT_TRUE(ContainsRun(Opcodes(*body), {OP_pushbyte, OP_dup, OP_dup, OP_pushbyte, OP_dup, OP_newarray}));
    // The function's body is not looked up by name; it is enough that some body of the block holds
    // the run.
    bool incremented = false;
    for (const abc_check::Body& function : c.abc.bodies)
        incremented = incremented || ContainsRun(Opcodes(function), {OP_getlocal_1, OP_convert_d, OP_dup, OP_increment,
                                                                     OP_convert_d, OP_setlocal_1});
    EXPECT_TRUE(incremented);
}

// The inner function captures k, so f needs an activation object. The virtual machine clears the
// scope stack when a handler is entered, so the activation has to be in a register to be pushed
// again. f has no parameters, so register 1 is the first free one and the catch scope gets 2.
TEST(As3Code, CatchKeepsTheActivationInItsOwnRegister) {
    Compiled c = Compile("function f() { var k = 1; try { throw new Error(\"x\"); } catch (e:Error) { trace(e.message, k); } "
                         "return function() { return k; }; }\nf();");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    bool found = false;
    for (const abc_check::Body& body : c.abc.bodies) {
        // Bodies without a handler say nothing about this rule. `found` makes the test fail if the
        // loop skips them all and so checks nothing.
        if (body.exceptions.empty()) continue;
        found = true;
        std::vector<int> ops = Opcodes(body);
        EXPECT_TRUE(ContainsRun(ops, {OP_newactivation, OP_dup, OP_setlocal_1, OP_pushscope})) << "activation in 1";
        EXPECT_TRUE(ContainsRun(ops, {OP_newcatch, OP_dup, OP_setlocal_2, OP_dup, OP_pushscope, OP_swap, OP_setslot}))
            << "catch scope in 2";
        EXPECT_EQ(body.exceptions.size(), 1u);
    }
    EXPECT_TRUE(found);
}

// One small class brings together an instance and a static variable with initial values, a loop
// with `continue`, a getter and a setter. The two checks at the end cover every body of the block,
// including those of the initialisers.
TEST(As3Code, EveryBodyOfAClassFilePassesTheReader) {
    Compiled c = Compile("package {\n"
                         "import flash.display.Sprite;\n"
                         "public class Shapes extends Sprite {\n"
                         "  private var sides:int = 3;\n"
                         "  public static var made:int = 0;\n"
                         "  public function Shapes() { made++; for (var i:int = 0; i < sides; i++) { if (i % 2 == 0) "
                         "continue; trace(i); } }\n"
                         "  public function get count():int { return sides; }\n"
                         "  public function set count(v:int):void { sides = v; }\n"
                         "}\n}\n",
                         "Shapes.as");
    ASSERT_TRUE(c.ok) << c.error;
    EXPECT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    // Each wrong limit is added as a failure of its own without ending the test, so one run
    // reports them all.
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
}

// The script piles up what takes stack, scopes and registers: the arguments object, `with`, a
// finally nested in a catch, a closure, for each and an XML filter. A limit that is too high fails
// as well as one that is too low.
TEST(As3Code, LimitsAreWhatTheCodeNeeds) {
    Compiled c = Compile("function f(a, b) { var t = arguments.length; with ({x: 1}) { try { g(x); } "
                         "catch (e:Error) { try { throw e; } finally { t++; } } } return t; }\n"
                         "function g(v) { var fs = [function() { return v; }]; for each (var h in fs) h(); }\n"
                         "var list:XML = <a><b k=\"1\"/></a>;\ntrace(f(1, 2), list.b.(@k == 1).length());");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
}

// Two kinds of failure are tried, a syntax error and an import that names no known class. Compile
// removed any earlier movie, so a file found afterwards could only come from the failed run.
TEST(As3Code, ErrorsWriteNoFile) {
    Compiled c = Compile("var x = ;");
    EXPECT_FALSE(c.ok);
    EXPECT_FALSE(fs::exists(c.swf));
    Compiled missing = Compile("import lost.Gone;\ntrace(Gone);");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(fs::exists(missing.swf));
}

// A class can reach itself directly or through a second file. Both must end in an error and not in
// an endless walk up the base classes.
TEST(As3Code, AClassThatIsItsOwnAncestorIsRefused) {
    Compiled self = Compile("package {\npublic class Selfish extends Selfish {\n  public function Selfish() {}\n}\n}\n",
                            "Selfish.as");
    EXPECT_FALSE(self.ok);
    EXPECT_NE(self.error.find("Selfish extends itself"), std::string::npos) << self.error;
    EXPECT_FALSE(fs::exists(self.swf));
    // The second class has to be in the folder before Pair.as is compiled, as it is found through
    // the name after `extends`.
    std::ofstream(Folder() / "Other.as") << "package {\npublic class Other extends Pair {\n  public function Other() {}\n}\n}\n";
    Compiled pair = Compile("package {\npublic class Pair extends Other {\n  public function Pair() {}\n}\n}\n", "Pair.as");
    EXPECT_FALSE(pair.ok);
    // The text is matched without a class name, so the test leaves open which of the two classes
    // the error blames.
    EXPECT_NE(pair.error.find("extends itself"), std::string::npos) << pair.error;
    EXPECT_FALSE(fs::exists(pair.swf));
}

// The constructor calls super() between two traces, and the registration of the frame scripts must
// follow the constructsuper at once, ahead of the second trace. The run shows one call with
// number, method, number, method as arguments; 0 fits a byte and 200 takes pushshort.
TEST(As3Code, DocumentClassRegistersItsFrameScriptsAfterSuper) {
    Compiled c = Compile("package {\n"
                         "import flash.display.MovieClip;\n"
                         "public class Movie extends MovieClip {\n"
                         "  public function Movie() { trace(\"before\"); super(); trace(\"after\"); }\n"
                         "}\n}\n",
                         "Movie.as", 10, {{0, "trace(\"one\");"}, {200, "trace(\"last\");"}});
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    const abc_check::Body* constructor = nullptr;
    for (const abc_check::Instance& instance : c.abc.instances) {
        const std::string name = c.abc.NameText(instance.name);
        // NameText puts the namespace and "::" in front of the name, so only the ending is
        // compared. The length test keeps the subtraction from wrapping on a shorter name.
        if (name.size() >= 5 && name.compare(name.size() - 5, 5, "Movie") == 0) constructor = c.abc.BodyOf(instance.iinit);
    }
    ASSERT_NE(constructor, nullptr);
    std::vector<int> ops = Opcodes(*constructor);
    EXPECT_TRUE(ContainsRun(ops, {OP_constructsuper, OP_findpropstrict, OP_pushbyte, OP_getlex, OP_pushshort,
                                  OP_getlex, OP_callpropvoid}));
    // The number of the later frame is the only value here that needs pushshort, so the first one
    // found is that argument.
    const abc_check::Instruction* late = First(*constructor, OP_pushshort);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->operands[0], 200);
    // Two frames, each a number and a method.
    bool registered = false;
    for (const auto& instruction : constructor->instructions)
        registered = registered || (instruction.opcode == OP_callpropvoid && instruction.operands[1] == 4);
    EXPECT_TRUE(registered);
    // Frame keys count from 0 and method names from 1, so key 200 must give frame201.
    EXPECT_NE(BodyNamed(c.abc, "frame201"), nullptr);
}

// Animal and Dog stand after the package, so when the constructor is compiled their relation is
// not yet known and the check has to wait for the rest of the file. A Dog fits an Animal variable;
// an Animal in a Dog variable must fail the compile.
TEST(As3Code, ConstructionsAreCheckedAgainstClassesDeclaredLaterInTheFile) {
    const std::string head = "package {\nimport flash.display.Sprite;\npublic class Zoo extends Sprite {\n"
                             "  public function Zoo() { ";
    const std::string tail = " }\n}\n}\nclass Animal {}\nclass Dog extends Animal {}\n";
    Compiled fits = Compile(head + "var a:Animal = new Dog(); trace(a);" + tail, "Zoo.as");
    EXPECT_TRUE(fits.ok) << fits.error;
    Compiled wrong = Compile(head + "var d:Dog = new Animal(); trace(d);" + tail, "Zoo.as");
    EXPECT_FALSE(wrong.ok);
}

namespace {

// The lookupswitch of the first body holding one, with its case count and
// targets (offsets from the instruction).
const abc_check::Instruction* LookupSwitch(const abc_check::Body& body) { return First(body, OP_lookupswitch); }

}  // namespace

TEST(As3Code, SwitchesDispatchThroughLookupswitch) {
    struct Case {
        const char* name;
        const char* script;
        size_t caseCount;
    };
    // caseCount is the operand of lookupswitch, one less than its number of targets. A default
    // that does not come last takes an index of its own, so one case after a default gives 2. A
    // trailing default is simply the last target, so one case before it gives 1, and a lone
    // default gives 0.
    for (const Case& test :
         {Case{"cases without default", "var s = 0;\nswitch (s) { case 1: trace(1); break; case 2: trace(2); }", 2},
          Case{"only a default", "switch (3) { default: trace(3); }", 0},
          Case{"default first", "switch (2) { default: trace(0); case 2: trace(2); }", 2},
          Case{"default last", "switch (2) { case 1: trace(1); default: trace(0); }", 1}}) {
        SCOPED_TRACE(test.name);
        Compiled c = Compile(test.script);
        ASSERT_TRUE(c.ok) << c.error;
        ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
        for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
        const abc_check::Body* body = BodyNamed(c.abc, "frame1");
        ASSERT_NE(body, nullptr);
        // Even a switch with nothing but a default must dispatch this way, so a missing
        // lookupswitch is a failure in all four cases.
        const abc_check::Instruction* dispatch = LookupSwitch(*body);
        ASSERT_NE(dispatch, nullptr);
        // Operands: the default offset, then case count + 1 offsets.
        ASSERT_EQ(dispatch->operands.size(), test.caseCount + 2);
        // No match goes to the last target: the trailing default, or the end.
        EXPECT_EQ(dispatch->operands[0], dispatch->operands.back());
        // Every target lies before the dispatch: the bodies come first.
        for (int64_t offset : dispatch->operands) EXPECT_LT(offset, 0);
    }
}

// An Object may hold anything, so storing it in a Sprite variable needs a check at run time, which
// the coerce instruction performs.
TEST(As3Code, StoresCoerceToTheDeclaredClass) {
    Compiled c = Compile("import flash.display.Sprite;\nfunction f(o:Object) { var s:Sprite = o; trace(s); }\nf(null);");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    // Other coerce instructions may occur, for the Object parameter for example, so the one that
    // counts must name Sprite.
    bool coerced = false;
    for (const abc_check::Body& body : c.abc.bodies)
        for (const auto& instruction : body.instructions)
            if (instruction.opcode == OP_coerce)
                coerced = coerced || c.abc.NameText(instruction.operands[0]) == "flash.display::Sprite";
    EXPECT_TRUE(coerced);
}

namespace {

// Namespace names (kind, name) of the set the first multiname of `kind`
// in `body` is looked up in.
std::vector<std::pair<int, std::string>> SetOfFirst(const abc_check::Abc& abc, const abc_check::Body& body,
                                                    int multinameKind, uint32_t* setIndex = nullptr) {
    // Returns the set in its stored order, or an empty list if the body has no such name. The
    // first match decides, so a test should use a body where that one speaks for the rest.
    for (const auto& instruction : body.instructions) {
        // These are the instructions the tests need whose operand 0 is a multiname index. For
        // other opcodes the operand can mean something else, so it must not be used as an index
        // into the multinames.
        if (instruction.opcode != OP_getproperty && instruction.opcode != OP_setproperty &&
            instruction.opcode != OP_callproperty && instruction.opcode != OP_callpropvoid &&
            instruction.opcode != OP_findpropstrict && instruction.opcode != OP_getlex)
            continue;
        const abc_check::Multiname& name = abc.multinames[instruction.operands[0]];
        if (name.kind != multinameKind) continue;
        // Written only when a name was found; otherwise the caller's variable keeps the value it
        // had.
        if (setIndex) *setIndex = name.nsset;
        std::vector<std::pair<int, std::string>> out;
        for (uint32_t ns : abc.nssets[name.nsset])
            out.emplace_back(abc.namespaces[ns].kind, abc.strings[abc.namespaces[ns].name]);
        return out;
    }
    return {};
}

bool HasNamespace(const std::vector<std::pair<int, std::string>>& set, int kind, const std::string& name) {
    return std::find(set.begin(), set.end(), std::make_pair(kind, name)) != set.end();
}

// Compares the end of the qualified name, without asking for the "::" before it. "Zoo" would thus
// also match a class named BigZoo, and the first match in the block wins, so a test's class names
// need different endings.
const abc_check::Body* ConstructorOf(const abc_check::Abc& abc, const std::string& className) {
    for (const abc_check::Instance& instance : abc.instances) {
        const std::string name = abc.NameText(instance.name);
        if (name.size() >= className.size() &&
            name.compare(name.size() - className.size(), className.size(), className) == 0)
            return abc.BodyOf(instance.iinit);
    }
    return nullptr;
}

}  // namespace

// Multiname kind 0x1B is a name supplied at run time and looked up in a namespace set, which is
// what o[k] compiles to. The set is fixed at compile time, so it shows which namespaces the
// surrounding class can see.
TEST(As3Code, EachContextHasItsOwnNamespaceSet) {
    Compiled c = Compile("package {\nimport flash.display.Sprite;\npublic class Zoo extends Sprite {\n"
                         "  public function Zoo() { var o:Object = {}; var k:String = \"a\"; trace(o[k], o[k + 1]); }\n"
                         "}\n}\n"
                         "class Cage { public function Cage() { var o:Object = {}; trace(o[\"b\"]); } }\n",
                         "Zoo.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    const abc_check::Body* zoo = ConstructorOf(c.abc, "Zoo");
    const abc_check::Body* cage = ConstructorOf(c.abc, "Cage");
    ASSERT_NE(zoo, nullptr);
    ASSERT_NE(cage, nullptr);
    // Both element accesses of Zoo share a set; Cage has another.
    std::set<uint32_t> zooSets;
    // Collects set indices, not contents: a size of 1 means that o[k] and o[k + 1] refer to the
    // very same entry of the pool.
    for (const auto& instruction : zoo->instructions)
        if (instruction.opcode == OP_getproperty && c.abc.multinames[instruction.operands[0]].kind == 0x1B)
            zooSets.insert(c.abc.multinames[instruction.operands[0]].nsset);
    EXPECT_EQ(zooSets.size(), 1u);
    uint32_t cageSet = 0;
    // cageSet starts at 0 and is filled only if an access was found. The check for a non-empty
    // list therefore has to hold before the comparison with Zoo's set means anything.
    auto cageNamespaces = SetOfFirst(c.abc, *cage, 0x1B, &cageSet);
    EXPECT_FALSE(cageNamespaces.empty());
    EXPECT_NE(zooSets.count(cageSet), 1u);
    // Class code sees what it imports, not every player package.
    auto zooNamespaces = SetOfFirst(c.abc, *zoo, 0x1B);
    EXPECT_TRUE(HasNamespace(zooNamespaces, 0x16, "flash.display"));
    EXPECT_FALSE(HasNamespace(zooNamespaces, 0x16, "flash.net"));
    // Kind 0x18 is protected and 0x1A static protected. The set holds the protected namespace of
    // the class itself and the static protected one of its base class, which is named as package,
    // colon and class.
    EXPECT_TRUE(HasNamespace(zooNamespaces, 0x18, "Zoo"));
    EXPECT_TRUE(HasNamespace(zooNamespaces, 0x1A, "flash.display:Sprite"));
}

// The same script is compiled for two movie versions. Comparing with `version >= 10` makes one
// check demand the namespace in version 10 and its absence in version 9.
TEST(As3Code, TimelineSetsFollowTheMovieVersion) {
    const std::string script = "var o:Object = {a: 1};\nvar k:String = \"a\";\ntrace(o[k]);";
    for (int version : {9, 10}) {
        SCOPED_TRACE(version);
        Compiled c = Compile(script, "script.as", version);
        ASSERT_TRUE(c.ok) << c.error;
        ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
        const abc_check::Body* body = BodyNamed(c.abc, "frame1");
        ASSERT_NE(body, nullptr);
        auto element = SetOfFirst(c.abc, *body, 0x1B);
        ASSERT_FALSE(element.empty());
        bool flashPackage = false;
        // rfind with start position 0 can match only at the beginning, so this asks whether the
        // name starts with "flash.". Kind 0x16 limits it to package namespaces.
        for (const auto& [kind, name] : element)
            flashPackage = flashPackage || (name.rfind("flash.", 0) == 0 && kind == 0x16);
        EXPECT_EQ(flashPackage, version >= 10);
        EXPECT_EQ(HasNamespace(element, 0x08, "http://adobe.com/AS3/2006/builtin"), version >= 10);
        // Names of timeline code see the player's packages whatever the version.
        auto names = SetOfFirst(c.abc, *body, 0x09);
        EXPECT_TRUE(HasNamespace(names, 0x16, "flash.display"));
        // This package is expected from version 10 on, while flash.display in the check above is
        // there in both versions.
        EXPECT_EQ(HasNamespace(names, 0x16, "flash.desktop"), version >= 10);
        EXPECT_TRUE(HasNamespace(names, 0x1A, "flash.display:MovieClip"));
        EXPECT_TRUE(HasNamespace(names, 0x18, "MainTimeline"));
    }
}

// Top-level variables and functions of a frame script become slots of the timeline class, so other
// functions and frames can reach them. `score` keeps its declared type and `bump` is a slot of
// type Function.
TEST(As3Code, FrameScriptVariablesAreTimelineSlots) {
    Compiled c = Compile("var score:int = 5;\nfunction bump():void { score++; }\nvar x:Number = 1;\nbump();");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    // Slot name to type name. Looking up a missing name with operator[] yields an empty text,
    // which fails the comparison; the check for x uses count so that asking does not create the
    // entry.
    std::map<std::string, std::string> slots;
    for (const abc_check::Instance& instance : c.abc.instances) {
        // The class has no package, so its qualified name starts with the bare "::".
        if (c.abc.NameText(instance.name) != "::MainTimeline") continue;
        for (const abc_check::Trait& trait : instance.traits)
            if (trait.kind == 0) slots[c.abc.NameText(trait.name)] = c.abc.NameText(trait.index);
    }
    EXPECT_EQ(slots["::score"], "::int");
    EXPECT_EQ(slots["::bump"], "::Function");
    // x is the display object's own property.
    EXPECT_EQ(slots.count("::x"), 0u);
}

TEST(As3Code, MethodsStartOnTheScopesTheirClassWasMadeOn) {
    // Global object and Object are on the script's scope stack when the
    // class is made; its initialiser starts there, its methods one above,
    // a function one above the scopes of the body that makes it.
    Compiled c = Compile("package {\npublic class Plain {\n"
                         "  public function Plain() { var f:Function = function():int { return 1; }; f(); }\n"
                         "  public function run():void { try { trace(1); } catch (e:Error) {} }\n"
                         "}\n}\n",
                         "Plain.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    // Instances and classes are parallel lists, so the last entry of each belongs to the same
    // class. On an empty list the index wraps round and at() throws, which fails the test before
    // back() is reached.
    const abc_check::Body* cinit = c.abc.BodyOf(c.abc.classes.at(c.abc.classes.size() - 1).cinit);
    ASSERT_NE(cinit, nullptr);
    EXPECT_EQ(cinit->initScope, 2u);
    const abc_check::Instance& plain = c.abc.instances.back();
    const abc_check::Body* constructor = c.abc.BodyOf(plain.iinit);
    ASSERT_NE(constructor, nullptr);
    EXPECT_EQ(constructor->initScope, 3u);
    const abc_check::Body* run = nullptr;
    for (const abc_check::Trait& trait : plain.traits)
        if (c.abc.NameText(trait.name) == "::run") run = c.abc.BodyOf(trait.index);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->initScope, 3u);
    // The constructor's function literal: the only body starting above it.
    int literals = 0;
    // Adds 1 for each body that starts at the constructor's deepest scope. The constructor starts
    // at 3 and pushes its receiver and its activation, so the literal made inside it starts at 3 +
    // 2 = 5.
    for (const abc_check::Body& body : c.abc.bodies) literals += body.initScope == constructor->maxScope;
    EXPECT_EQ(constructor->maxScope, 5u);  // its receiver and activation scopes
    EXPECT_EQ(literals, 1);
    for (const abc_check::Script& script : c.abc.scripts) EXPECT_EQ(c.abc.BodyOf(script.init)->initScope, 1u);
    // The generated main timeline's frame script sits on its seven display
    // classes.
    Compiled timeline = Compile("trace(1);");
    ASSERT_TRUE(timeline.ok) << timeline.error;
    const abc_check::Body* frame = BodyNamed(timeline.abc, "frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->initScope, 9u);
}

// The three variables differ only in their type, so the instructions show how the declared type
// picks the step: an integer increment, a numeric increment, or an add that appends to the text.
TEST(As3Code, TimelineSlotsStepByTheirType) {
    Compiled c = Compile("var score:int = 5;\nscore++;\nscore += 1;\nvar d:Number = 0.5;\nd += 1;\n"
                         "var s:String = \"a\";\ns += 1;");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    const abc_check::Body* body = BodyNamed(c.abc, "frame1");
    ASSERT_NE(body, nullptr);
    const std::vector<int> ops = Opcodes(*body);
    // Counts the places where the run starts. After a hit the search moves on by one instruction
    // and not by the length of the run. The integer step is accepted with or without a dup, and
    // the two counts together must make 2.
    auto count = [&](const std::vector<int>& run) {
        int n = 0;
        for (auto it = ops.begin(); (it = std::search(it, ops.end(), run.begin(), run.end())) != ops.end(); ++it) ++n;
        return n;
    };
    // score++ and score += 1 step as an int, d += 1 as a Number, s += 1
    // appends.
    EXPECT_EQ(count({OP_getlex, OP_convert_i, OP_increment_i}) + count({OP_getlex, OP_convert_i, OP_dup, OP_increment_i}), 2);
    EXPECT_EQ(count({OP_getlex, OP_convert_d, OP_increment}), 1);
    EXPECT_EQ(count({OP_getlex, OP_pushbyte, OP_add}), 1);
}

// Only the integer literal 1 earns the shorter instruction. 1.0 and a variable that happens to
// hold 1 keep the general subtraction.
TEST(As3Code, SubtractingOneIsADecrement) {
    for (const auto& [text, opcode] : std::vector<std::pair<std::string, int>>{
             {"var x = 5; trace(x - 1);", OP_decrement}, {"var x = 5; trace(x - 1.0);", OP_subtract},
             {"var x = 5; var y = 1; trace(x - y);", OP_subtract}}) {
        SCOPED_TRACE(text);
        Compiled c = Compile(text);
        ASSERT_TRUE(c.ok) << c.error;
        const abc_check::Body* body = BodyNamed(c.abc, "frame1");
        ASSERT_NE(body, nullptr);
        EXPECT_NE(First(*body, opcode), nullptr);
        // The other opcode must be absent, otherwise a body holding both would pass.
        EXPECT_EQ(First(*body, opcode == OP_decrement ? OP_subtract : OP_decrement), nullptr);
    }
}

// Three steps stand as statements and need no value, so they work on the register directly. `var
// j:int = i++` needs the old value, so it goes over the stack with a dup, and that is the one run
// counted in `kept`.
TEST(As3Code, AnIntLocalSteppedAsAStatementStaysInItsRegister) {
    Compiled c = Compile("function f():int { var i:int = 0; i++; --i; i++; var j:int = i++; return i + j; }\ntrace(f());");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    int steps = 0, kept = 0;
    for (const abc_check::Body& body : c.abc.bodies) {
        // The comparison adds 1 for either direction of step: two increments and one decrement
        // make the expected 3.
        for (int op : Opcodes(body)) steps += op == OP_inclocal_i || op == OP_declocal_i;
        kept += ContainsRun(Opcodes(body), {OP_convert_i, OP_dup, OP_increment_i});
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(kept, 1);
}

// The movie compiled and every body passes the reader with exact limits.
static void ExpectExactBodies(const Compiled& c) {
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
}

// The exception is narrow: a braced block whose sole statement is a plain return. The bare `return
// 1;` and the block that traces first keep the jump over the else. A return of a `?:` keeps it too
// and adds the expression's own, which makes 2.
TEST(As3Code, AThenBlockThatOnlyReturnsNeedsNoJumpOverTheElse) {
    struct Case {
        const char* thenPart;
        int jumps;
    };
    // A `?:` has a jump of its own.
    for (const Case& test : {Case{"{ return 1; }", 0}, Case{"{ return a > 2 ? 1 : 4; }", 2},
                             Case{"return 1;", 1}, Case{"{ trace(1); }", 1}, Case{"{ trace(1); return 1; }", 1}}) {
        SCOPED_TRACE(test.thenPart);
        Compiled c = Compile(std::string("function f(a:int):int { if (a > 1) ") + test.thenPart +
                             " else { a = 2; } return a; }\ntrace(f(2), f(0));");
        ASSERT_NO_FATAL_FAILURE(ExpectExactBodies(c));
        // Jumps are summed over the whole block. The frame script and the initialisers contribute
        // none, so the number is that of f; a loop or condition added to the script would shift
        // it.
        int jumps = 0;
        for (const abc_check::Body& body : c.abc.bodies)
            for (int op : Opcodes(body)) jumps += op == OP_jump;
        EXPECT_EQ(jumps, test.jumps);
    }
}

// The three constants keep name, value and type apart. TABLE holds an array as well but has
// another name, and ENUM2 has a similar name but a declared type. The expected list follows the
// order of declaration: Array for ENUM, nothing for TABLE, Object for ENUM2.
TEST(As3Code, ALocalEnumTableIsStoredAsAnArray) {
    Compiled c = Compile("package {\nimport flash.display.Sprite;\npublic class Codes extends Sprite {\n"
                         "  public function Codes() {\n"
                         "    const ENUM = [1, 2];\n"
                         "    const TABLE = [3];\n"
                         "    const ENUM2:Object = 5;\n"
                         "    trace(ENUM.length, TABLE, ENUM2);\n"
                         "  }\n}\n}\n",
                         "Codes.as");
    ASSERT_NO_FATAL_FAILURE(ExpectExactBodies(c));
    const abc_check::Body* body = ConstructorOf(c.abc, "Codes");
    ASSERT_NE(body, nullptr);
    // Only the table named ENUM is coerced; the other untyped one is stored
    // as it is, and the typed one by its own type.
    std::vector<std::string> coerced;
    for (const auto& instruction : body->instructions)
        if (instruction.opcode == OP_coerce) coerced.push_back(c.abc.NameText(instruction.operands[0]));
    EXPECT_EQ(coerced, (std::vector<std::string>{"::Array", "::Object"}));
}

// On a typed object a member that its class fixes is compiled to a QName; others stay late. The
// names are chosen so that the type decides: length is fixed on the Array and open on the Object,
// so it has to turn up in both sets.
TEST(As3Code, MembersAPlayerClassFixesAreNamedAtCompileTime) {
    Compiled c = Compile("import flash.display.Sprite;\n"
                         "function f(a:Array, s:Sprite, o:Object):void {\n"
                         "  a.push(1); s.x = 3;\n"
                         "  trace(a.length, a.foo, s.x, s.bar, o.constructor == Object, o.length);\n"
                         "}\n"
                         "function g(o:Object):void { if (o is Array) { o.unshift(2); } o.pop(); }\n"
                         "f([], new Sprite(), {}); g([]);");
    ASSERT_NO_FATAL_FAILURE(ExpectExactBodies(c));
    std::set<std::string> bound, late;
    // Names of all bodies go into the same two sets. Presence in one shows only that the name was
    // used in that form somewhere, so names that must have a single form need the exclusion at the
    // end.
    for (const abc_check::Body& body : c.abc.bodies)
        for (const auto& instruction : body.instructions) {
            if (instruction.opcode != OP_getproperty && instruction.opcode != OP_setproperty &&
                instruction.opcode != OP_callpropvoid && instruction.opcode != OP_callproperty)
                continue;
            const abc_check::Multiname& name = c.abc.multinames[instruction.operands[0]];
            (name.kind == 0x07 ? bound : late).insert(c.abc.strings[name.name]);
        }
    // An `is` test narrows its name's type inside its branch only.
    for (const char* name : {"push", "length", "x", "constructor", "unshift"}) EXPECT_TRUE(bound.count(name)) << name;
    // Members the classes do not fix, and any member of Object but the two.
    for (const char* name : {"foo", "bar", "length", "pop"}) EXPECT_TRUE(late.count(name)) << name;
    // foo, bar and pop must not be bound anywhere, and unshift must not be late. The pair unshift
    // and pop marks the edge of the `is` test, one call inside the branch and one after it.
    EXPECT_FALSE(bound.count("foo") || bound.count("bar") || bound.count("pop") || late.count("unshift"));
}

namespace {

// The body of the method trait `method` of class `className` (instance or
// static).
const abc_check::Body* MethodOf(const abc_check::Abc& abc, const std::string& className, const std::string& method) {
    // Searches the instance side and then the static side of each class with this name, and
    // returns null when no method fits. A getter and setter of one name give the body of whichever
    // trait comes first.
    for (size_t i = 0; i < abc.instances.size(); ++i) {
        const std::string name = abc.NameText(abc.instances[i].name);
        // The "::" is part of the comparison, so the full class name must match and a longer name
        // with the same ending does not. The length test accounts for these two characters and
        // keeps the subtraction from wrapping.
        if (name.size() < className.size() + 2 || name.compare(name.size() - className.size() - 2, std::string::npos,
                                                               "::" + className) != 0)
            continue;
        // Entry i of both lists describes the same class: one holds its instance members, the
        // other its static ones.
        for (const auto* traits : {&abc.instances[i].traits, &abc.classes[i].traits})
            for (const abc_check::Trait& trait : *traits) {
                // The qualified name is compared by its ending, so a method is found in whatever
                // namespace it lies, be it public, private or protected.
                const std::string traitName = abc.NameText(trait.name);
                if (traitName.size() >= method.size() + 2 &&
                    traitName.compare(traitName.size() - method.size() - 2, std::string::npos, "::" + method) == 0 &&
                    (trait.kind == 1 || trait.kind == 2 || trait.kind == 3))
                    return abc.BodyOf(trait.index);
            }
    }
    return nullptr;
}

// A method ("Class.method", or a method of the test's class) and a run of
// opcodes its body must hold.
struct MethodRun {
    const char* method;
    std::vector<int> run;
};

// A plain name is looked up in className, and "Sub.again" goes to the method again of the class
// Sub. A missing method ends the whole list, while a missing run is noted and the next case still
// runs. A method may appear more than once, with a different run each time.
void ExpectRuns(const abc_check::Abc& abc, const std::string& className, std::initializer_list<MethodRun> cases) {
    for (const MethodRun& test : cases) {
        const std::string method = test.method;
        const size_t dot = method.find('.');
        const abc_check::Body* body = dot == std::string::npos
                                          ? MethodOf(abc, className, method)
                                          : MethodOf(abc, method.substr(0, dot), method.substr(dot + 1));
        ASSERT_NE(body, nullptr) << test.method;
        EXPECT_TRUE(ContainsRun(Opcodes(*body), test.run)) << test.method;
    }
}

// How each name a body uses is named: "qname <ns kind>" for a QName,
// "late" for a multiname over a set, by opcode and name.
std::map<std::pair<int, std::string>, std::string> NameForms(const abc_check::Abc& abc, const abc_check::Body& body) {
    std::map<std::pair<int, std::string>, std::string> forms;
    for (const auto& instruction : body.instructions) {
        // Picks the instructions whose operand 0 is a name. The rest are skipped, since their
        // operand cannot be read as a multiname index.
        switch (instruction.opcode) {
        case OP_getlex: case OP_getproperty: case OP_setproperty: case OP_initproperty: case OP_findproperty:
        case OP_findpropstrict: case OP_callproperty: case OP_callpropvoid: case OP_constructprop: break;
        default: continue;
        }
        const abc_check::Multiname& name = abc.multinames[instruction.operands[0]];
        if (name.name >= abc.strings.size()) continue;
        // Kind 0x07 is a QName and 0x09 a name looked up in a namespace set. For a QName the kind
        // of its namespace is appended in decimal, so a public one reads "qname 22". Another sort
        // shows its number, which makes a failed comparison readable.
        std::string form = name.kind == 0x07 ? "qname " + std::to_string(abc.namespaces[name.ns].kind)
                           : name.kind == 0x09 ? std::string("late")
                                               : "kind " + std::to_string(name.kind);
        std::string& slot = forms[{instruction.opcode, abc.strings[name.name]}];
        // The same name can be used twice with one opcode. Equal forms collapse into one, and
        // different ones are joined, as in "qname 22 | late", so a test that expects a single form
        // also fails on mixed use.
        slot = slot.empty() || slot == form ? form : slot + " | " + form;
    }
    return forms;
}

// One expectation: in the body `method` stands for, the uses of `name` by `opcode` have the form
// `form`. The method is usually "Class.method", and "new Class" means the constructor. The test
// body explains two further labels for function literals.
struct NameFormCase {
    const char* method;
    int opcode;
    const char* name;
    const char* form;  // "qname 24" (a QName whose namespace kind is 24) or "late"
};

// GoogleTest prints a parameter through this function; without it a failing case would be shown as
// raw bytes.
void PrintTo(const NameFormCase& c, std::ostream* out) { *out << c.method << " " << c.name; }

// Builds names such as Kid_run_shade_0. GoogleTest requires unique names, and method and member
// alone can repeat, as Kid.run uses tag by two opcodes, so the index is added at the end.
std::string NameFormCaseName(const ::testing::TestParamInfo<NameFormCase>& info) {
    std::string name = std::string(info.param.method) + "_" + info.param.name + "_" + std::to_string(info.index);
    // Only letters, digits and underscores are valid in a test name, so dots and spaces are
    // replaced. The cast is needed because isalnum is undefined for negative values, which a plain
    // char can have.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

class MemberNameForms : public ::testing::TestWithParam<NameFormCase> {};

TEST_P(MemberNameForms, NameEachMemberAsItsTraitIsNamed) {
    // The source is the same for each case, so a static local compiles it once per process, in the
    // folder of the case that comes first. The others only read the result and must not change it.
    static const Compiled compiled = Compile(kOwnMemberSource, "Main.as");
    const Compiled& c = compiled;
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    const NameFormCase& test = GetParam();
    const std::string method = test.method;
    const size_t dot = method.find('.');
    const abc_check::Body* body = nullptr;
    // These two are labels and not methods of the class. A function literal has no trait to be
    // found by, so it is recognised by a name it uses.
    if (method == "closure" || method == "hidden") {
        // A function literal: the one of Kid.later reads alpha, the one of
        // Kid.hide reads the parameter it closes over.
        const std::pair<int, std::string> marker =
            method == "closure" ? std::make_pair(int(OP_getproperty), std::string("alpha"))
                                : std::make_pair(int(OP_getlex), std::string("secret"));
        // The loop has no break, so the last body with the marker is taken. Kid.hide is ruled out
        // by address, because the literal inside it is wanted and not the method itself.
        for (const abc_check::Body& each : c.abc.bodies)
            if (NameForms(c.abc, each).count(marker) && &each != MethodOf(c.abc, "Kid", "hide")) body = &each;
    } else if (method.rfind("new ", 0) == 0) {
        // Four characters are dropped, the length of "new " with its space, which leaves the class
        // name.
        body = ConstructorOf(c.abc, method.substr(4));
    } else {
        body = MethodOf(c.abc, method.substr(0, dot), method.substr(dot + 1));
    }
    ASSERT_NE(body, nullptr);
    const auto forms = NameForms(c.abc, *body);
    // Looking it up with find separates two failures: the body does not use the name by this
    // opcode at all, or it uses it in another form.
    auto found = forms.find({test.opcode, test.name});
    ASSERT_NE(found, forms.end()) << "no use of " << test.name;
    EXPECT_EQ(found->second, test.form);
}

// Namespace kinds: 5 private, 22 package (public), 23 package internal,
// 24 protected, 26 static protected.
INSTANTIATE_TEST_SUITE_P(
    As3Code, MemberNameForms,
    ::testing::Values(
        // Plain names in a method of the class: own and inherited members.
        NameFormCase{"Kid.run", OP_getlex, "shade", "qname 24"}, NameFormCase{"Kid.run", OP_getlex, "tag", "qname 23"},
        NameFormCase{"Kid.run", OP_findproperty, "size", "qname 22"},
        NameFormCase{"Kid.run", OP_setproperty, "size", "qname 22"},
        NameFormCase{"Kid.run", OP_getlex, "count", "qname 22"}, NameFormCase{"Kid.run", OP_getlex, "LIMIT", "qname 26"},
        NameFormCase{"Kid.run", OP_getlex, "own", "qname 5"},
        // Through this: declared members by their traits, a member the
        // player's base class fixes by its public name, any other late.
        NameFormCase{"Kid.run", OP_setproperty, "tag", "qname 23"},
        NameFormCase{"Kid.run", OP_setproperty, "x", "qname 22"}, NameFormCase{"Kid.run", OP_getproperty, "y", "qname 22"},
        NameFormCase{"Kid.run", OP_getproperty, "extra", "late"},
        // Static code, and a setter and getter of the own class.
        NameFormCase{"Base.bump", OP_findproperty, "count", "qname 22"},
        NameFormCase{"Base.bump", OP_getlex, "LIMIT", "qname 26"},
        NameFormCase{"Base.size", OP_getlex, "secret", "qname 5"},
        // A member holding a class is constructed by its trait.
        NameFormCase{"Kid.spawn", OP_constructprop, "made", "qname 22"},
        // A constructor: a static variable stepped through its trait, an
        // instance variable initialised by initproperty.
        NameFormCase{"new Base", OP_findproperty, "count", "qname 22"},
        NameFormCase{"new Base", OP_initproperty, "tag", "qname 23"},
        // A closure of a method: members by their traits, its own `this` late.
        NameFormCase{"closure", OP_getlex, "shade", "qname 24"},
        NameFormCase{"closure", OP_getproperty, "alpha", "late"},
        // Locals and parameters around a closure hide members of the same name.
        NameFormCase{"hidden", OP_getlex, "tag", "late"}, NameFormCase{"hidden", OP_getlex, "secret", "late"},
        NameFormCase{"hidden", OP_getlex, "own", "qname 5"},
        // Objects typed with a class compiled here, and a class name.
        NameFormCase{"new Main", OP_callproperty, "run", "qname 22"},
        NameFormCase{"new Main", OP_getproperty, "tag", "qname 23"},
        NameFormCase{"new Main", OP_getproperty, "size", "qname 22"},
        NameFormCase{"new Main", OP_getproperty, "count", "qname 22"},
        NameFormCase{"new Main", OP_getproperty, "note", "late"},
        // A Proxy that overrides getProperty is asked at run time.
        NameFormCase{"Main.ask", OP_getproperty, "held", "late"}),
    NameFormCaseName);

}  // namespace

// A step by one on a typed member has to follow the member's type even though the member is
// reached by name and not through a register, both in a method and in a constructor.
TEST(As3Code, StepsOnMembersFollowTheMembersTypes) {
    Compiled c = Compile(kOwnMemberSource, "Main.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    // `shade += 1` on an inherited int member, `count++` on a static int
    // member: integer steps, no add (the nine of Kid.run join its return
    // value).
    for (const auto& [where, body] : {std::make_pair("Kid.run", MethodOf(c.abc, "Kid", "run")),
                                      std::make_pair("new Base", ConstructorOf(c.abc, "Base"))}) {
        SCOPED_TRACE(where);
        ASSERT_NE(body, nullptr);
        const std::vector<int> ops = Opcodes(*body);
        EXPECT_TRUE(ContainsRun(ops, {OP_convert_i, OP_increment_i}));
        // `where` is a C string, so it is turned into a std::string to compare the text and not
        // the addresses. In the constructor a single add would mean that the step did not become
        // an integer increment.
        EXPECT_EQ(std::count(ops.begin(), ops.end(), OP_add), where == std::string("Kid.run") ? 9 : 0);
    }
}

// A parameter type must name the same namespace the class was declared in, otherwise the type
// could not be resolved at run time. Bag belongs to the file alone, so the private kind 5 is
// expected.
TEST(As3Code, SignaturesNameClassesAfterThePackageInThePrivateNamespace) {
    Compiled c = Compile(kOwnMemberSource, "Main.as");
    ASSERT_TRUE(c.ok) << c.error;
    const abc_check::Body* ask = MethodOf(c.abc, "Main", "ask");
    ASSERT_NE(ask, nullptr);
    // A body holds the index of its method, which leads from the code to the signature.
    const abc_check::Method& method = c.abc.methods[ask->method];
    ASSERT_EQ(method.paramTypes.size(), 1u);
    const abc_check::Multiname& type = c.abc.multinames[method.paramTypes[0]];
    EXPECT_EQ(c.abc.strings[type.name], "Bag");
    EXPECT_EQ(c.abc.namespaces[type.ns].kind, 0x05);
}

// Gathering the names of all namespaces of kind 5 in a set shows that they share one name. A
// private namespace with an empty or different name would add a second entry.
TEST(As3Code, PrivateNamespacesKeepTheirNamesAndNameTheFilesOwnClasses) {
    Compiled c = Compile(kOwnMemberSource, "Main.as");
    ASSERT_TRUE(c.ok) << c.error;
    // The namespace of file-private classes and private members is written
    // under its name.
    std::set<std::string> names;
    for (const abc_check::Namespace& ns : c.abc.namespaces)
        if (ns.kind == 0x05) names.insert(c.abc.strings[ns.name]);
    EXPECT_EQ(names, (std::set<std::string>{"private"}));
    // A file-private class is constructed by its name in that namespace.
    const auto forms = NameForms(c.abc, *ConstructorOf(c.abc, "Main"));
    // Finding and constructing must use the same name, or the second would not find the class on
    // the object the first returned. at() throws if the body has no such use, which fails the
    // test.
    EXPECT_EQ(forms.at({OP_findpropstrict, "Bag"}), "qname 5");
    EXPECT_EQ(forms.at({OP_constructprop, "Bag"}), "qname 5");
    // So is one whose static members are read or called.
    EXPECT_EQ(forms.at({OP_getlex, "Base"}), "qname 5");
}

// A filter runs its condition with the current item as a `with` scope, and two registers hold that
// item meanwhile. Both must be killed somewhere in the body, so that neither keeps the item alive.
TEST(As3Code, AFilterKeepsItsItemInTwoRegistersAndFreesBoth) {
    const std::string source = "package {\nimport flash.display.Sprite;\npublic class Sieve extends Sprite {\n"
                               "  public function pick(x:XML):int { return x.i.(@id == \"2\").length(); }\n"
                               "}\n}\n";
    Compiled c = Compile(source, "Sieve.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    const abc_check::Body* pick = MethodOf(c.abc, "Sieve", "pick");
    ASSERT_NE(pick, nullptr);
    std::vector<int64_t> copies, killed;
    // Six instructions are looked at together. Writing the bound as i + 5 avoids size() - 5, which
    // would wrap to a huge value for a shorter body.
    for (size_t i = 0; i + 5 < pick->instructions.size(); ++i) {
        const auto& in = pick->instructions;
        // The shape is nextvalue, dup, store, dup, store, pushwith, so the item is still on the
        // stack for the scope after two copies. setlocal_0 to setlocal_3 have no operand and the
        // register follows from the opcode, so setlocal_3 gives 3; the long form carries it in
        // operand 0.
        if (in[i].opcode == OP_nextvalue && in[i + 1].opcode == OP_dup && in[i + 3].opcode == OP_dup &&
            in[i + 5].opcode == OP_pushwith)
            copies = {in[i + 2].operands.empty() ? in[i + 2].opcode - OP_setlocal_0 : in[i + 2].operands[0],
                      in[i + 4].operands.empty() ? in[i + 4].opcode - OP_setlocal_0 : in[i + 4].operands[0]};
    }
    // Kills for other temporaries of the loop are collected as well, so the check below asks
    // whether both copies are among them and not whether the lists are equal.
    for (const auto& in : pick->instructions)
        if (in.opcode == OP_kill) killed.push_back(in.operands[0]);
    ASSERT_EQ(copies.size(), 2u) << "the item is stored twice before the with scope";
    EXPECT_NE(copies[0], copies[1]);
    for (int64_t r : copies) EXPECT_NE(std::find(killed.begin(), killed.end(), r), killed.end()) << r;
}

// In a static method register 0 is the class object, so `new Maker` can construct it directly; an
// instance method has to find the class by name. Four equal arguments become push, dup, dup, push,
// and two become push, dup.
TEST(As3Code, ConstructionsPickTheirReceiverAndRepeatArgumentsWithDup) {
    const std::string source = "package {\nimport flash.display.Sprite;\npublic class Maker extends Sprite {\n"
                               "  public function Maker(a:int = 0, b:int = 0) {}\n"
                               "  public static function make():Maker { return new Maker(1, 2); }\n"
                               "  public function copy():Maker { return new Maker(1, 2); }\n"
                               "  public function nested(o:Object):Object { return new o.kind(3, 3, 3, 3); }\n"
                               "  public function pattern():Object { return new RegExpr(4, 4); }\n"
                               "}\n}\n";
    Compiled c = Compile(source, "Maker.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    ASSERT_NO_FATAL_FAILURE(ExpectRuns(c.abc, "Maker", {
        // Static code constructs through the class object it runs on.
        {"make", {OP_getlocal_0, OP_pushbyte, OP_pushbyte, OP_construct}},
        {"copy", {OP_findpropstrict, OP_pushbyte, OP_pushbyte, OP_constructprop}},
        // A repeated integer is a dup of the one before, twice at most.
        {"nested", {OP_pushbyte, OP_dup, OP_dup, OP_pushbyte, OP_constructprop}},
        {"pattern", {OP_findpropstrict, OP_pushbyte, OP_dup, OP_constructprop}},
    }));
    // The public name, found and constructed.
    const auto forms = NameForms(c.abc, *MethodOf(c.abc, "Maker", "pattern"));
    // The class is neither declared nor imported in this source and still compiles, named as a
    // public one. The instruction that finds it and the one that constructs it must agree on that
    // name.
    EXPECT_EQ(forms.at({OP_findpropstrict, "RegExpr"}), "qname 22");
    EXPECT_EQ(forms.at({OP_constructprop, "RegExpr"}), "qname 22");
}

// Registers follow the order of declaration: s, u and a take 1 to 3 and have short store
// instructions, while o lands in 4 and needs setlocal with an operand. Each starts with its type's
// default, converted to that type. In pass the two fives differ in parameter type, so no dup joins
// them.
TEST(As3Code, LocalsStartOnTheirTypesDefaultAndRepeatedArgumentsOfTwoTypesArePushedTwice) {
    const std::string source = "package {\nimport flash.display.Sprite;\npublic class Locals extends Sprite {\n"
                               "  public function kinds():void { var s:String; var u:uint; var a; var o:Object;"
                               " var n:Number = 2; if (n > 1) { var m:Number = 3; } trace(s, u, a, o, m); }\n"
                               "  public function take(a:int, c:Number):void {}\n"
                               "  public function pass():void { take(5, 5); }\n"
                               "}\n}\n";
    Compiled c = Compile(source, "Locals.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    ASSERT_NO_FATAL_FAILURE(ExpectRuns(c.abc, "Locals", {
        {"kinds", {OP_pushnull, OP_coerce_s, OP_setlocal_1}},
        {"kinds", {OP_pushbyte, OP_convert_u, OP_setlocal_2}},
        {"kinds", {OP_pushundefined, OP_coerce_a, OP_setlocal_3}},
        {"kinds", {OP_pushnull, OP_coerce, OP_setlocal}},
        // Two equal integers for parameters of two types: pushed twice.
        {"pass", {OP_pushbyte, OP_pushbyte, OP_callpropvoid}},
    }));
    // n is set by its own statement in the body; only m, inside the if,
    // starts on not-a-number.
    const std::vector<int> ops = Opcodes(*MethodOf(c.abc, "Locals", "kinds"));
    EXPECT_EQ(std::count(ops.begin(), ops.end(), OP_pushnan), 1);
}

// A declared variable cannot be deleted, so no deleteproperty is emitted when the class is known.
// The object is still evaluated and popped, which keeps any effect of that expression, and where
// the result is used it is false. Through an Object the delete is left to run time.
TEST(As3Code, DeletingAFixedMemberLeavesTheObjectUntouched) {
    const std::string source = "package {\nimport flash.display.Sprite;\npublic class Holder extends Sprite {\n"
                               "  public var kept:int;\n"
                               "  public function fixed(h:Holder):void { delete h.kept; }\n"
                               "  public function loose(o:Object):void { delete o.kept; }\n"
                               "  public function seen(h:Holder):Boolean { return delete h.kept; }\n"
                               "}\n}\n";
    Compiled c = Compile(source, "Holder.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    struct Case {
        const char* method;
        bool deletes;
        std::vector<int> run;
    };
    const Case cases[] = {
        {"fixed", false, {OP_getlocal_1, OP_pop, OP_returnvoid}},
        {"loose", true, {OP_getlocal_1, OP_deleteproperty, OP_pop}},
        {"seen", false, {OP_getlocal_1, OP_pop, OP_pushfalse}},
    };
    for (const Case& test : cases) {
        const abc_check::Body* body = MethodOf(c.abc, "Holder", test.method);
        ASSERT_NE(body, nullptr) << test.method;
        // Compares presence with the expectation, so the check works in both directions: loose
        // must delete, and the two typed cases must not.
        EXPECT_EQ(First(*body, OP_deleteproperty) != nullptr, test.deletes) << test.method;
        EXPECT_TRUE(ContainsRun(Opcodes(*body), test.run)) << test.method;
    }
}

namespace {

// The body of the static initialiser of class `className`.
const abc_check::Body* ClassInitOf(const abc_check::Abc& abc, const std::string& className) {
    // The instance gives the name and the class entry of the same index gives the static
    // initialiser. As names are matched by their ending, the first class that ends in className is
    // taken.
    for (size_t i = 0; i < abc.instances.size() && i < abc.classes.size(); ++i) {
        const std::string name = abc.NameText(abc.instances[i].name);
        if (name.size() >= className.size() &&
            name.compare(name.size() - className.size(), className.size(), className) == 0)
            return abc.BodyOf(abc.classes[i].cinit);
    }
    return nullptr;
}

// Most methods hold one kind of argument passing, and the runs in the next test refer to them by
// name. `twice` in packaged is not declared here, so a file beside must supply it, while nested
// declares a local function of that name which hides it. Parameters take registers from 1 on in
// their order.
const char* const kCallerSource =
    "package {\nimport flash.display.Sprite;\nimport flash.display.MovieClip;\nimport flash.events.EventDispatcher;\npublic class Caller extends Sprite {\n"
    "  public function Caller() {}\n"
    "  public function take(n:int, s:String, d:Number):void {}\n"
    "  public function place(t:Sprite):void {}\n"
    "  public function spread(...values):void {}\n"
    "  public function mismatched(text:String, count:int):void { take(text, count, count); }\n"
    "  public function fitting(u:uint, o:*):void { this.take(u, o, u); }\n"
    "  public function nested(v:int):String { function twice(s:String):String { return s + s; } return twice(v); }\n"
    "  public function constructed(s:String):Object { return new Pair(s, s); }\n"
    "  public function classes(sp:Sprite, o:Object):void { place(sp); place(o); }\n"
    "  public function rest(s:String):void { spread(s, s); }\n"
    "  public function typed(c:Caller, s:String):void { c.take(s, s, s); }\n"
    "  public function conversion(o:Object):Object { return Pair(o); }\n"
    "  public function packaged(s:String):int { return twice(s); }\n"
    "  public function seven():int { return 7; }\n"
    "  public function listen(d:EventDispatcher):void {}\n"
    "  public function clip(m:MovieClip, o:Object):void { listen(m); listen(o); }\n"
    "  public function results():void { take(seven(), seven(), seven()); }\n"
    "}\n}\n"
    "class Pair { public function Pair(a:int = 0, b:Number = 0) {} public function put(v:int):void {} }\n"
    "class Sub extends Pair { public function Sub() { super(1, 2); } public function again(s:String):void { super.put(s); } }\n";

}  // namespace

// An argument is converted only where its static type does not already fit. In mismatched,
// take(text, count, count) faces int, String and Number: text gets convert_i, the first count gets
// coerce_s, and the second passes unchanged.
TEST(As3Code, CallArgumentsConvertToTheDeclaredParameterTypes) {
    // This has to exist before the compile, because the method packaged calls the function and its
    // declared parameter type decides the conversion.
    std::ofstream(Folder() / "twice.as") << "package {\npublic function twice(n:int):int { return n * 2; }\n}\n";
    Compiled c = Compile(kCallerSource, "Caller.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    // The conversions are instructions too, so the limits are checked as well: one the stack count
    // missed would show up here.
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    ASSERT_NO_FATAL_FAILURE(ExpectRuns(c.abc, "Caller", {
        // String to int, int to String; an int needs nothing to be a Number.
        {"mismatched", {OP_getlocal_1, OP_convert_i, OP_getlocal_2, OP_coerce_s, OP_getlocal_2, OP_callpropvoid}},
        // uint for int, untyped values: nothing to convert.
        {"fitting", {OP_getlocal_0, OP_getlocal_1, OP_getlocal_2, OP_getlocal_1, OP_callpropvoid}},
        // A function declared in the body, called through its variable.
        {"nested", {OP_getslot, OP_coerce_s, OP_call}},
        // Constructor parameters of a class after the package.
        {"constructed", {OP_findpropstrict, OP_getlocal_1, OP_convert_i, OP_getlocal_1, OP_convert_d, OP_constructprop}},
        // A Sprite is already one; an Object is checked.
        {"classes", {OP_findpropstrict, OP_getlocal_1, OP_callpropvoid, OP_findpropstrict, OP_getlocal_2, OP_coerce,
                     OP_callpropvoid}},
        // A player class deriving from the parameter's, of another package.
        {"clip", {OP_findpropstrict, OP_getlocal_1, OP_callpropvoid, OP_findpropstrict, OP_getlocal_2, OP_coerce,
                  OP_callpropvoid}},
        // A rest parameter takes anything.
        {"rest", {OP_findpropstrict, OP_getlocal_1, OP_getlocal_1, OP_callpropvoid}},
        // A method of an object typed with the class.
        {"typed", {OP_getlocal_1, OP_getlocal_2, OP_convert_i, OP_getlocal_2, OP_getlocal_2, OP_convert_d,
                   OP_callpropvoid}},
        // A class called as a function converts its argument as it is.
        {"conversion", {OP_findpropstrict, OP_getlocal_1, OP_callproperty}},
        // A call's result by its declared type: an int is converted for the
        // String only.
        {"results", {OP_callproperty, OP_findpropstrict, OP_callproperty, OP_coerce_s, OP_findpropstrict,
                     OP_callproperty, OP_callpropvoid}},
        // A package function of a file beside.
        {"packaged", {OP_findpropstrict, OP_getlocal_1, OP_convert_i, OP_callproperty}},
        // The base class's method through super.
        {"Sub.again", {OP_getlocal_0, OP_getlocal_1, OP_convert_i, OP_callsupervoid}},
    }));
    // The run proves only that some coerce stands before the second call. This reads its operand
    // to show that the Object is checked against Sprite, the type of the parameter.
    const abc_check::Instruction* checked = First(*MethodOf(c.abc, "Caller", "classes"), OP_coerce);
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(c.abc.NameText(checked->operands[0]), "flash.display::Sprite");
}

// f(s) in the frame script passes a String for an int and is left as it is, while the same kind of
// call inside g is converted. The pair shows that the place of the call decides, not the types.
TEST(As3Code, CodeOutsideFunctionsConvertsNoArguments) {
    Compiled c = Compile("function f(n:int):int { return n; }\nvar s:String = \"4\";\ntrace(f(s));\n"
                         "function g(t:String):int { return f(t); }");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    const abc_check::Body* frame = BodyNamed(c.abc, "frame1");
    ASSERT_NE(frame, nullptr);
    // The whole frame body must be free of the integer conversion, not just the part around the
    // call.
    EXPECT_EQ(First(*frame, OP_convert_i), nullptr);
    // g is looked for by its code: parameter in register 1, conversion, call. Some body of the
    // block has to hold it.
    bool converted = false;
    for (const abc_check::Body& body : c.abc.bodies)
        converted = converted || ContainsRun(Opcodes(body), {OP_getlocal_1, OP_convert_i, OP_callproperty});
    EXPECT_TRUE(converted);
}

// The static type of the receiver chooses the namespace of the call. Core classes keep their
// methods in the built-in namespace, interfaces use one of their own, and a receiver of type
// Object or a display object's toString is left to run time.
TEST(As3Code, CallsNameTheNamespacesOfCoreAndInterfaceMethods) {
    const std::string source =
        "package {\nimport flash.display.Sprite;\nimport shapes.IArea;\nimport shapes.Box;\n"
        "public class Names extends Sprite {\n"
        "  public function Names() {}\n"
        "  public function core(a:Array, s:String, r:RegExp, n:Number, f:Function, o:Object, sp:Sprite):void {\n"
        "    a.push(1); s.toUpperCase(); r.test(s); n.toString(); f.apply(null, a);\n"
        "    o.push(2); sp.toString(); a.forEach(f);\n"
        "  }\n"
        "  public function shape(i:IArea, b:Box):Number { return i.area() + b.area(); }\n"
        "}\n}\n";
    fs::path folder = Folder();
    // The package name becomes a folder below the source file, and both types must be there before
    // the compile that imports them.
    fs::create_directories(folder / "shapes");
    std::ofstream(folder / "shapes" / "IArea.as") << "package shapes {\npublic interface IArea {\n  function area():Number;\n}\n}\n";
    std::ofstream(folder / "shapes" / "Box.as")
        << "package shapes {\npublic class Box implements IArea {\n  public function Box() {}\n"
           "  public function area():Number { return 4; }\n}\n}\n";
    Compiled c = Compile(source, "Names.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    // Each call in order: its name, and the namespace kind and name of its
    // QName ("late" for a multiname).
    std::vector<std::string> named;
    // The two methods are read in this order into one list, so the expected entries are the eight
    // calls of core followed by the two of shape.
    for (const char* method : {"core", "shape"}) {
        const abc_check::Body* body = MethodOf(c.abc, "Names", method);
        ASSERT_NE(body, nullptr) << method;
        for (const auto& instruction : body->instructions) {
            if (instruction.opcode != OP_callproperty && instruction.opcode != OP_callpropvoid) continue;
            const abc_check::Multiname& name = c.abc.multinames[instruction.operands[0]];
            named.push_back(c.abc.strings[name.name] + " " +
                            (name.kind == 0x07 ? std::to_string(c.abc.namespaces[name.ns].kind) + " " +
                                                     c.abc.strings[c.abc.namespaces[name.ns].name]
                                               : std::string("late")));
        }
    }
    // Namespace kind 8 is a plain namespace, printed in decimal between the method's name and the
    // namespace's name. Public names read "22 " with a trailing space, since their namespace name
    // is empty.
    const std::string builtin = std::string(" 8 ") + kAS3NamespaceUri;
    const std::vector<std::string> expected = {
        "push" + builtin, "toUpperCase" + builtin, "test" + builtin, "toString" + builtin, "apply" + builtin,
        // Untyped, a display object, a core method kept public.
        "push late", "toString late", "forEach 22 ",
        // Through the interface its own namespace; the class's method public.
        "area 8 shapes:IArea", "area 22 "};
    EXPECT_EQ(named, expected);
}

// Naming the class inside itself can mean three things: the class object in register 0 while the
// static initialiser runs, the receiver for a public instance variable, and otherwise a lookup by
// name.
TEST(As3Code, TheOwnClassNameIsTheReceiverWhereItStandsForIt) {
    const std::string source =
        "package {\nimport flash.display.Sprite;\npublic class Own extends Sprite {\n"
        "  public static var base:int = 5;\n"
        "  public static var next:int = Own.base + 1;\n"
        "  public var tag:String = \"t\";\n"
        "  private var hidden:String = \"h\";\n"
        "  public function Own() {}\n"
        "  public function instance():Object { return [Own.tag, Own.base, Own.hidden]; }\n"
        "  public static function statics():int { return Own.base; }\n"
        "}\n}\n";
    Compiled c = Compile(source, "Own.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    // The static initialisers run before the class is bound to its name.
    const abc_check::Body* init = ClassInitOf(c.abc, "Own");
    // Register 0 is the class object here. The step by one is accepted as an integer increment or
    // as a push and an add, but a getlex anywhere would mean that the class was looked up by name
    // too early.
    ASSERT_NE(init, nullptr);
    EXPECT_TRUE(ContainsRun(Opcodes(*init), {OP_getlocal_0, OP_getproperty, OP_increment_i}) ||
                ContainsRun(Opcodes(*init), {OP_getlocal_0, OP_getproperty, OP_pushbyte, OP_add}));
    EXPECT_EQ(First(*init, OP_getlex), nullptr);
    // A public instance variable through the class name is the receiver's;
    // a static one, or a private one, is read from the class.
    const abc_check::Body* instance = MethodOf(c.abc, "Own", "instance");
    ASSERT_NE(instance, nullptr);
    std::vector<std::string> reads;
    for (size_t i = 0; i < instance->instructions.size(); ++i) {
        const auto& instruction = instance->instructions[i];
        if (instruction.opcode != OP_getproperty) continue;
        // The instruction just before the read put the object on the stack, so getlocal_0 there
        // means the receiver and anything else is counted as the class. The value 0 stands in when
        // the read comes first and nothing precedes it.
        const int before = i > 0 ? instance->instructions[i - 1].opcode : 0;
        reads.push_back(c.abc.strings[c.abc.multinames[instruction.operands[0]].name] +
                        (before == OP_getlocal_0 ? " of this" : " of the class"));
    }
    EXPECT_EQ(reads, (std::vector<std::string>{"tag of this", "base of the class", "hidden of the class"}));
    // Elsewhere the class is named by its QName.
    const abc_check::Instruction* lex = First(*instance, OP_getlex);
    ASSERT_NE(lex, nullptr);
    // The class has no package, so its public name prints with nothing before the "::".
    EXPECT_EQ(c.abc.NameText(lex->operands[0]), "::Own");
}

// Whether a new object is checked before it is stored depends on how its class was named. A player
// class and the own class built through register 0 get a coerce; a class held in a variable and
// one declared after the package do not. In fromClass k occupies register 1, so o is in 2.
TEST(As3Code, ConstructionsStoredInLocalsConvertByTheirOwnRule) {
    const std::string source =
        "package {\nimport flash.display.Sprite;\npublic class Maker2 extends Sprite {\n"
        "  public function Maker2() {}\n"
        "  public function packaged():void { var s:Sprite; s = new Sprite(); trace(s); }\n"
        "  public function fromClass(k:Class):void { var o:Object = new k(); trace(o); }\n"
        "  public function local():void { var h:Helper = new Helper(); trace(h); }\n"
        "  public static function own():void { var m:Maker2 = new Maker2(); trace(m); }\n"
        "}\n}\n"
        "class Helper {}\n";
    Compiled c = Compile(source, "Maker2.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    ASSERT_NO_FATAL_FAILURE(ExpectRuns(c.abc, "Maker2", {
        {"packaged", {OP_constructprop, OP_coerce, OP_setlocal_1}},
        // A Class variable, a class without a package: no conversion.
        {"fromClass", {OP_construct, OP_setlocal_2}},
        {"local", {OP_constructprop, OP_setlocal_1}},
        // Static code constructs through the class object, then checks.
        {"own", {OP_getlocal_0, OP_construct, OP_coerce, OP_setlocal_1}},
    }));
}

// The two literals differ in the try block. The one with a handler must read the outer parameter
// as a QName in the package internal namespace, kind 23, and the one without it looks the name up
// in a set. Different parameter names keep the two apart in one map.
TEST(As3Code, AFunctionLiteralWithAHandlerReadsItsOuterParameterBySlot) {
    const std::string source =
        "package {\nimport flash.display.Sprite;\npublic class Outer extends Sprite {\n"
        "  public function Outer() {}\n"
        "  public function make(p:int):Function {\n"
        "    return function():int { try { return p + 1; } catch (e:Error) { return -1; } return 0; };\n"
        "  }\n"
        "  public function plain(q:int):Function { return function():int { return q; }; }\n"
        "}\n}\n";
    Compiled c = Compile(source, "Outer.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    // name -> how the literals read it: the kind of the QName's namespace,
    // or "late".
    std::map<std::string, std::string> reads;
    for (const abc_check::Body& body : c.abc.bodies)
        for (const auto& instruction : body.instructions) {
            if (instruction.opcode != OP_getlex) continue;
            const abc_check::Multiname& name = c.abc.multinames[instruction.operands[0]];
            // A later read of the same name replaces the earlier entry, so the map speaks for a
            // name with a single read, as p and q have here. A name never read would come back
            // empty and fail the comparison.
            reads[c.abc.strings[name.name]] =
                name.kind == 0x07 ? std::to_string(c.abc.namespaces[name.ns].kind) : std::string("late");
        }
    // The activation slot of a class method's parameter is package internal.
    EXPECT_EQ(reads["p"], "23");
    EXPECT_EQ(reads["q"], "late");
}

// Where list.splice is only a step towards a member of it, the built-in method is meant. The
// expected list follows the source: length, the untyped object, call, tag, count, and last the
// plain read. The compound `+=` reads splice once and so adds a single entry.
TEST(As3Code, AnArraysSpliceOnTheWayToAMemberIsTheBuiltinMethod) {
    Compiled c = Compile("function f(list:Array, o:Object):void {\n"
                         "  trace(list.splice.length, o.splice.length);\n"
                         "  list.splice.call(list, 0, 1);\n"
                         "  list.splice.tag = 1;\n"
                         "  list.splice.count += 1;\n"
                         "  var g:Function = list.splice;\n"
                         "}");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    std::vector<std::string> forms;
    for (const abc_check::Body& body : c.abc.bodies)
        for (const auto& instruction : body.instructions) {
            if (instruction.opcode != OP_getproperty) continue;
            const abc_check::Multiname& name = c.abc.multinames[instruction.operands[0]];
            // The members reached through splice are read with getproperty as well, so other names
            // are dropped to keep the list to the reads in question.
            if (c.abc.strings[name.name] != "splice") continue;
            forms.push_back(name.kind == 0x07 ? c.abc.NameText(instruction.operands[0]) : std::string("late"));
        }
    const std::string builtin = std::string(kAS3NamespaceUri) + "::splice";
    // The read of list.splice itself, last, keeps the public name.
    EXPECT_EQ(forms, (std::vector<std::string>{builtin, "late", builtin, builtin, builtin, "::splice"}));
}

// The qualified name must be used twice, to find the object and to call the function on it. A
// function the script declares under the same name wins, so getTimer stays unqualified in the last
// case.
TEST(As3Code, PlayerPackageFunctionsAreCalledByTheirQualifiedNames) {
    struct Case {
        const char* script;
        const char* name;
        std::string qualified;  // how findpropstrict and the call name it; "late" for a namespace set
    };
    const Case cases[] = {
        // Every object keeps hasOwnProperty in the built-in namespace.
        {"trace(hasOwnProperty(\"x\"));", "hasOwnProperty", std::string(kAS3NamespaceUri) + "::hasOwnProperty"},
        {"trace(getTimer() >= 0);", "getTimer", "flash.utils::getTimer"},
        {"trace(getQualifiedClassName(5));", "getQualifiedClassName", "flash.utils::getQualifiedClassName"},
        {"fscommand(\"quit\");", "fscommand", "flash.system::fscommand"},
        // A function of the script's own keeps its name.
        {"function getTimer():int { return 1; }\ntrace(getTimer());", "getTimer", "late"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.script);
        Compiled c = Compile(test.script);
        ASSERT_TRUE(c.ok) << c.error;
        ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
        const abc_check::Body* frame = BodyNamed(c.abc, "frame1");
        ASSERT_NE(frame, nullptr);
        std::vector<std::string> names;
        for (const auto& instruction : frame->instructions) {
            if (instruction.opcode != OP_findpropstrict && instruction.opcode != OP_callproperty &&
                instruction.opcode != OP_callpropvoid)
                continue;
            const abc_check::Multiname& name = c.abc.multinames[instruction.operands[0]];
            // trace is found and called with the same opcodes, so without this test its two
            // entries would join the list.
            if (c.abc.strings[name.name] != test.name) continue;
            names.push_back(name.kind == 0x07 ? c.abc.NameText(instruction.operands[0]) : std::string("late"));
        }
        // Comparing with exactly two entries fails on a missing use as well as on an additional
        // one.
        EXPECT_EQ(names, (std::vector<std::string>{test.qualified, test.qualified}));
    }
}

// Assignability has to follow base classes and base interfaces together: BigBox fits IShape by way
// of Box, IArea and IShape. The chain runs through several files, which must be in the folder
// before the first compile.
TEST(As3Code, AnObjectIsAcceptedWhereAnInterfaceItImplementsIsDeclared) {
    std::ofstream(Folder() / "IShape.as") << "package {\npublic interface IShape { function name():String; }\n}\n";
    std::ofstream(Folder() / "IArea.as")
        << "package {\npublic interface IArea extends IShape { function area():Number; }\n}\n";
    std::ofstream(Folder() / "Box.as") << "package {\npublic class Box implements IArea {\n"
                                          "public function area():Number { return 4; }\n"
                                          "public function name():String { return 'b'; } }\n}\n";
    std::ofstream(Folder() / "BigBox.as") << "package {\npublic class BigBox extends Box {}\n}\n";
    const std::string head = "package {\nimport flash.display.Sprite;\npublic class Zoo extends Sprite {\n"
                             "  public function Zoo() { ";
    const std::string tail = " }\n}\n}\n";
    // These stand after the package, so the constructor is compiled before they are read. Tag
    // implements the interface itself, Label gets it from Tag, and Plate gets it from a class in
    // another file.
    const std::string helpers = "class Tag implements IShape { public function name():String { return 't'; } }\n"
                                "class Label extends Tag {}\nclass Plate extends Box {}\n";
    // `fits` is the expected outcome of the compile. Label is an IShape but not an IArea, and a
    // Box is not a BigBox, so these two must be refused.
    struct Case {
        const char* body;
        bool fits;
    };
    const Case cases[] = {
        // Directly, through a base class, through a base interface.
        {"var i:IArea = new Box(); trace(i);", true},
        {"var i:IArea = new BigBox(); trace(i);", true},
        {"var i:IShape = new Box(); trace(i);", true},
        {"var i:IShape = new BigBox(); i = new Box(); trace(i);", true},
        // Classes after the package, on each side of the files.
        {"var i:IShape = new Label(); trace(i);", true},
        {"var i:IShape = new Plate(); trace(i);", true},
        // An interface the class does not implement, nor its bases.
        {"var i:IArea = new Label(); trace(i);", false},
        {"var b:BigBox = new Box(); trace(b);", false},
    };
    for (const Case& test : cases) {
        Compiled c = Compile(head + test.body + tail + helpers, "Zoo.as");
        // On a mismatch the test goes on, and the message holds the tried statement along with the
        // compiler's error, if there was one.
        EXPECT_EQ(c.ok, test.fits) << test.body << ": " << c.error;
    }
    // A frame script checks at once, not at the end of a class file.
    Compiled script = Compile("var i:IShape = new BigBox(); trace(i);", "frame.as");
    EXPECT_TRUE(script.ok) << script.error;
}

// The folder holds files named like variables of the scripts. A lookup that tried files before
// variables would load list.as, or take the script a.as for a class, and compile the call as a
// static one.
TEST(As3Code, ScriptsAndVariablesAreNeverLoadedAsClassFiles) {
    std::ofstream(Folder() / "list.as") << "package {\npublic class list { public static function reverse():void {} }\n}\n";
    std::ofstream(Folder() / "notes.as") << "var notes:Array = [];\n";
    struct Case {
        const char* file;
        const char* text;
        // The run of the function's body: the value is read from its register.
        std::vector<int> run;
    };
    // A run that starts with getlocal shows that the variable was used. In the last case x takes
    // register 1, so list is in 2. In the first the variable belongs to the timeline and has no
    // register, so its run is empty and a sound compile is enough.
    const Case cases[] = {
        // The script's own name as its variable.
        {"a.as", "var a:Array = [1, 2]; a.reverse(); trace(a);", {}},
        // A script beside it, named like a local.
        {"frame.as", "function f():void { var notes:Array = [1]; notes.reverse(); } f();",
         {OP_getlocal_1, OP_callpropvoid}},
        // A class file named like a parameter or a local.
        {"frame.as", "function f(list:Array):void { list.reverse(); new list(); } f([1, 2]);",
         {OP_getlocal_1, OP_callpropvoid, OP_getlocal_1, OP_construct}},
        {"frame.as", "function f(x:Array):void { var list:Array = x; list.reverse(); } f([1, 2]);",
         {OP_getlocal_2, OP_callpropvoid}},
    };
    for (const Case& test : cases) {
        Compiled c = Compile(test.text, test.file);
        ASSERT_TRUE(c.ok) << test.text << ": " << c.error;
        ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
        if (test.run.empty()) continue;
        bool found = false;
        // Walks the methods and not the bodies, so BodyOf can give null for a method without code;
        // the condition skips those.
        for (uint32_t i = 0; i < c.abc.methods.size(); ++i)
            if (const abc_check::Body* body = c.abc.BodyOf(i)) found = found || ContainsRun(Opcodes(*body), test.run);
        EXPECT_TRUE(found) << test.text;
    }
}

// The value of an assignment is needed again by the next one to its left. For members it waits in
// a temporary register, for locals in the local just written.
TEST(As3Code, AChainOfAssignmentsHandsItsValueOnThroughOneRegister) {
    Compiled c = Compile("package {\nimport flash.display.Sprite;\npublic class Chain extends Sprite {\n"
                         "  public var m:int; public var n:int; public var p:int;\n"
                         "  public function members(d:int):void { m = n = p = d; }\n"
                         "  public function locals(d:int):void { var a:int; var b:int; var c:int; a = b = c = d; }\n"
                         "}\n}\n", "Chain.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    // Each level's value is kept in the same register, freed before the
    // next level takes it again.
    const abc_check::Body* members = MethodOf(c.abc, "Chain", "members");
    ASSERT_NE(members, nullptr);
    EXPECT_TRUE(ContainsRun(Opcodes(*members),
                            {OP_getlocal_1, OP_dup, OP_setlocal_2, OP_setproperty, OP_getlocal_2, OP_kill, OP_dup,
                             OP_setlocal_2, OP_setproperty, OP_getlocal_2, OP_kill, OP_setproperty, OP_returnvoid}));
    for (const auto& instruction : members->instructions)
        if (instruction.opcode == OP_kill) {
            // A second temporary would show up here as another register number. With the receiver
            // in 0 and d in 1, the temporary is 2.
            EXPECT_EQ(instruction.operands[0], 2);
        }
    // Receiver, parameter and one shared temporary make 3, however long the chain is.
    EXPECT_EQ(members->localCount, 3u);
    // A local is its own keeper: the stored value is read back from it.
    const abc_check::Body* locals = MethodOf(c.abc, "Chain", "locals");
    ASSERT_NE(locals, nullptr);
    EXPECT_TRUE(ContainsRun(Opcodes(*locals), {OP_getlocal_1, OP_convert_i, OP_setlocal, OP_getlocal, OP_convert_i,
                                               OP_setlocal_3, OP_getlocal_3, OP_convert_i, OP_setlocal_2}));
    // Receiver, d and the three locals fill registers 0 to 4, so no temporary was added. c is in
    // register 4, which is why its store and read use the forms with an operand.
    EXPECT_EQ(locals->localCount, 5u);
}

// A proxy that answers getProperty can supply any name at run time, so a call on it must not be
// fixed to a declared method or to a built-in one.
TEST(As3Code, CallsOnAProxyThatReadsPropertiesStayLateBound) {
    const std::string proxyHead = "package {\nimport flash.utils.Proxy;\nimport flash.utils.flash_proxy;\n";
    // Three classes part the cases: Bag overrides getProperty, Deep only inherits that override,
    // and Quiet is a Proxy without one. They are written before the compile so that the parameter
    // types can be resolved.
    std::ofstream(Folder() / "Bag.as")
        << proxyHead << "public class Bag extends Proxy {\n"
        << "  override flash_proxy function getProperty(name:*):* { return name; }\n"
        << "  public function size():int { return 7; }\n}\n}\n";
    std::ofstream(Folder() / "Deep.as") << "package {\npublic class Deep extends Bag {}\n}\n";
    std::ofstream(Folder() / "Quiet.as") << proxyHead << "public class Quiet extends Proxy {\n"
                                         << "  public function size():int { return 7; }\n}\n}\n";
    Compiled c = Compile("package {\nimport flash.display.Sprite;\npublic class Calls extends Sprite {\n"
                         "  public function bag(b:Bag):void { b.size(); b.hello(1); b.push(2); }\n"
                         "  public function deep(d:Deep):void { d.size(); }\n"
                         "  public function quiet(q:Quiet):void { q.size(); }\n"
                         "}\n}\n",
                         "Calls.as");
    ASSERT_TRUE(c.ok) << c.error;
    // The record of the member name test is used again, here with the bare method name, since all
    // three methods belong to Calls.
    const NameFormCase cases[] = {
        {"bag", OP_callpropvoid, "size", "late"},
        {"bag", OP_callpropvoid, "hello", "late"},
        // No built-in method: the proxy gets the plain name.
        {"bag", OP_callpropvoid, "push", "late"},
        {"deep", OP_callpropvoid, "size", "late"},
        // A proxy that reads no properties is called like any class.
        {"quiet", OP_callpropvoid, "size", "qname 22"},
    };
    for (const NameFormCase& test : cases) {
        const abc_check::Body* body = MethodOf(c.abc, "Calls", test.method);
        ASSERT_NE(body, nullptr) << test.method;
        const auto forms = NameForms(c.abc, *body);
        auto found = forms.find({test.opcode, test.name});
        ASSERT_NE(found, forms.end()) << test.method << " " << test.name;
        EXPECT_EQ(found->second, test.form) << test.method << " " << test.name;
    }
}

// The element type must be parsed wherever a type may stand: in a parameter, before a default
// value, in a function literal and as a return type. Nested types end in ">>", which must close
// two levels and not be read as a shift.
TEST(As3Code, VectorsWithElementTypesArePlainParameterTypes) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"function f(v:Vector.<int>):int { return v.length; }\ntrace(f(new Vector.<int>()));", true},
        {"function f(a:int, v:Vector.<Vector.<String>> = null, b:String = 'x'):int { return a; }\ntrace(f(1));", true},
        {"var g:Function = function(v:Vector.<Number>):void {};\ng(null);", true},
        {"function f(n:int):Vector.<int> { var v:Vector.<int> = new Vector.<int>(); v.push(n); return v; }\n"
         "trace(f(2));", true},
        // Broken element types are reported, not skipped.
        {"function f(v:Vector.<int):int { return 0; }", false},
        {"function f(v:Vector.int):int { return 0; }", false},
        {"function f(v:Vector.<>):int { return 0; }", false},
        {"function f():Vector.<int { return null; }", false},
    };
    for (const Case& test : cases) {
        Compiled c = Compile(test.text);
        // The outcome is compared first. A text that was rightly refused has no block to inspect,
        // and a wrong outcome is already reported, so both go on to the next case.
        EXPECT_EQ(c.ok, test.ok) << test.text << ": " << c.error;
        if (!c.ok || !test.ok) continue;
        ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
        for (const std::string& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    }
    // In a class the signature takes and gives any value: the generic class
    // would refuse each typed vector.
    Compiled c = Compile("package {\nimport flash.display.Sprite;\npublic class Sums extends Sprite {\n"
                         "  public function total(v:Vector.<int>, n:int):int { return v.length + n; }\n"
                         "  public function made():Vector.<int> { return new Vector.<int>(); }\n}\n}\n",
                         "Sums.as");
    ASSERT_TRUE(c.ok) << c.error;
    bool found = false;
    // The method is recognised by its shape, two parameters with an int in second place, so no
    // name is needed. "*" is how NameText shows index 0, the type that accepts any value.
    for (const auto& method : c.abc.methods)
        if (method.paramTypes.size() == 2 && c.abc.NameText(method.paramTypes[1]) == "::int") {
            found = true;
            EXPECT_EQ(c.abc.NameText(method.paramTypes[0]), "*");
        }
    EXPECT_TRUE(found);
    const abc_check::Body* made = MethodOf(c.abc, "Sums", "made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(c.abc.NameText(c.abc.methods[made->method].returnType), "*");
}

// The text nests from the outside in, but the types are applied from the inside out. For
// Vector.<Vector.<String>> the code loads Vector, Vector and String, then applies the inner pair
// and then the outer one.
TEST(As3Code, NestedVectorTypesApplyOneParameterPerLevel) {
    struct Case {
        const char* text;
        size_t levels;
        int after;  // the opcode that takes the applied type, 0 for any
    };
    const Case cases[] = {
        {"var r:Vector.<Vector.<String>> = new Vector.<Vector.<String>>();\ntrace(r);", 2, OP_construct},
        {"var d = new Vector.<Vector.<Vector.<int>>>();\ntrace(d);", 3, OP_construct},
        {"var o:Object = null;\ntrace(o is Vector.<Vector.<String>>);", 2, OP_istypelate},
        {"var o:Object = null;\ntrace(o is Vector.<String>);", 1, OP_istypelate},
        {"var o:Object = null;\ntrace(o as Vector.<Vector.<int> >);", 2, OP_astypelate},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        Compiled c = Compile(test.text);
        ASSERT_TRUE(c.ok) << c.error;
        ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
        const abc_check::Body* body = BodyNamed(c.abc, "frame1");
        ASSERT_NE(body, nullptr);
        // Each level is its own application of one parameter: a list of
        // several would give the outer Vector too many.
        std::vector<int> run(test.levels + 1, OP_getlex);
        // The run starts with one getlex per level and one more for the innermost element type, so
        // 2 levels give three getlex, two applytype and then the instruction that uses the type.
        run.insert(run.end(), test.levels, OP_applytype);
        run.push_back(test.after);
        EXPECT_TRUE(ContainsRun(Opcodes(*body), run));
        for (const auto& instruction : body->instructions)
            if (instruction.opcode == OP_applytype) {
                EXPECT_EQ(instruction.operands.at(0), 1);
            }
    }
    // A declared nested type is a type name whose parameter is a type name.
    Compiled c = Compile("package {\nimport flash.display.Sprite;\npublic class Main extends Sprite {\n"
                         "  private var grid:Vector.<Vector.<int>>;\n}\n}\n",
                         "Main.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    bool nested = false;
    // Kind 0x1D is a type name with parameters, which are themselves indices of multinames. The
    // bound is tested before the parameter is followed, and the outer type counts only if its
    // parameter is of the same kind.
    for (const auto& name : c.abc.multinames)
        if (name.kind == 0x1D && name.params.size() == 1 && name.params[0] < c.abc.multinames.size())
            nested = nested || c.abc.multinames[name.params[0]].kind == 0x1D;
    EXPECT_TRUE(nested);
}

// Both interfaces and the class that implements them stand after the package, and IShape extends
// an interface from the same place. Main uses them before they are declared, so the names must be
// resolved once the file is read.
TEST(As3Code, AnInterfaceAfterThePackageIsPrivateToTheFile) {
    const std::string source =
        "package {\nimport flash.display.Sprite;\npublic class Main extends Sprite {\n"
        "  public function Main() { var s:IShape = new Square(); trace(s.area()); }\n}\n}\n"
        "interface IBase {\n  function name():String;\n}\n"
        "interface IShape extends IBase {\n  function area():int;\n}\n"
        "class Square implements IShape {\n"
        "  public function area():int { return 4; }\n  public function name():String { return 'sq'; }\n}\n";
    Compiled c = Compile(source, "Main.as");
    ASSERT_TRUE(c.ok) << c.error;
    ASSERT_TRUE(c.abc.ok()) << abc_check::ErrorText(c.abc);
    for (const auto& problem : abc_check::InexactLimits(c.abc)) ADD_FAILURE() << problem;
    int interfaces = 0;
    for (const auto& instance : c.abc.instances) {
        // Flag 0x04 marks an interface in the instance record. The block also holds the classes
        // Main and Square, which are passed over here.
        if (!(instance.flags & 0x04)) continue;
        ++interfaces;
        EXPECT_EQ(instance.superName, 0u) << "an interface has no base class";
    }
    EXPECT_EQ(interfaces, 2);
    // Broken forms after the package are still reported.
    for (const char* tail : {"interface {\n}\n", "interface IX extends {\n}\n", "interface IY {\n"}) {
        Compiled bad = Compile("package {\npublic class Main {\n}\n}\n" + std::string(tail), "Main.as");
        EXPECT_FALSE(bad.ok) << tail;
    }
}
