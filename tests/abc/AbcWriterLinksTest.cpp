// What the SWF writer does for the ActionScript 3 generation: class variables
// declared in the measuring pass, method bodies compiled in the writer's
// pass, and the exception records it holds while a body is built.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AbcTestModel.h"
#include "export/swf/ExportSwfAbc.h"
#include "export/swf/writer/ExportSwf0.h"
#include "export/swf/writer/ExportSwf1stPass.h"
#include "script/abc/AbcPool.h"

using namespace abc;

namespace {

// One call as the compiler received it. The target is compared by address and never dereferenced,
// so methods and script containers can share the field. The number is the function index, or -1
// for the routines that have none.
struct BodyCall {
    std::string routine;
    const void* target;
    int number;
    bool measuring;
    bool operator==(const BodyCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BodyCall& call)
{
    return out << call.routine << "(" << call.number << (call.measuring ? ", measuring)" : ", writing)");
}

// Emits no code and only notes which routine ran, on what and in which pass. The order of `calls`
// is therefore the order in which the writers asked for bodies.
class RecordingCompiler : public CAbcBodyCompiler {
public:
    void CompileScriptMethod(CAbcWriter& writer, CMethodInfoAS3& method) override
    {
        calls.push_back({"script", &method, -1, writer.IsFirstPass()});
    }
    void CompileFunctionMethod(CAbcWriter& writer, CScriptContainer& owner, int functionIndex) override
    {
        calls.push_back({"function", &owner, functionIndex, writer.IsFirstPass()});
    }
    void CompileClassConstructor(CAbcWriter& writer, CMethodInfoAS3& method) override
    {
        calls.push_back({"constructor", &method, -1, writer.IsFirstPass()});
    }
    void CompileClassMethod(CAbcWriter& writer, CMethodInfoAS3& method) override
    {
        calls.push_back({"method", &method, -1, writer.IsFirstPass()});
    }
    std::vector<BodyCall> calls;
};

TEST(AbcWriterLinks, MethodBodiesCompileInThePassOfTheWriter)
{
    CAbcPool pool;
    RecordingCompiler compiler;
    CAbcWriter abc(pool, nullptr, &compiler);
    abc_test::TestHolder holder;
    CClassInitMethod cinit(&holder, "a.b", "C");
    CClassConstructor constructor(&holder, "a.b", "C");
    CClassFunction method(&holder, "a.b", "C", nullptr);
    CMethodInfoAS3 owner(&holder);
    CExportSwf1stPass measuring;
    CExportSwf0 writing;

    // Asks for one body of each sort. The class initialiser arrives at the compiler as "script",
    // the others as "function", "constructor" and "method", in the order the expected list is
    // built in.
    auto generateAll = [&](CExportSwf& writer) {
        writer.GenerateClassInitBody(&cinit);
        writer.GenerateFunctionBody(&owner, 2);
        writer.GenerateConstructorBody(&constructor);
        writer.GenerateMethodBody(&method);
    };
    abc.BeginMeasuringPass();
    {
        // Each link lives in a block of its own, so a writer is unlinked again before the next one
        // is linked. The pass of `abc` has to suit the writer: the first-pass writer while
        // measuring, the other while writing.
        CAbcWriterLink link(measuring, abc);
        generateAll(measuring);
    }
    {
        // The writing writer cannot run a body while the block is measured.
        CAbcWriterLink link(writing, abc);
        EXPECT_THROW(writing.GenerateMethodBody(&method), CAbcError);
    }
    abc.BeginWritingPass();
    {
        CAbcWriterLink link(writing, abc);
        generateAll(writing);
    }
    {
        CAbcWriterLink link(measuring, abc);
        EXPECT_THROW(measuring.GenerateClassInitBody(&cinit), CAbcError);
    }
    std::vector<BodyCall> expected;
    // True stands for the measuring pass, which ran first, so the expected list holds its four
    // calls ahead of the writing ones.
    for (bool pass : {true, false}) {
        expected.push_back({"script", &cinit, -1, pass});
        expected.push_back({"function", &owner, 2, pass});
        expected.push_back({"constructor", &constructor, -1, pass});
        expected.push_back({"method", &method, -1, pass});
    }
    // Comparing the whole list also shows that the two calls that threw never reached the
    // compiler, since they would add entries.
    EXPECT_EQ(compiler.calls, expected);

    // Unlinked writers and the plain writer compile nothing.
    EXPECT_EQ(writing.m_MethodBodies, nullptr);
    generateAll(measuring);
    generateAll(writing);
    CExportSwf plain;
    // Setting the bodies by hand shows that the plain writer ignores them by its own nature and
    // not merely because no link was made.
    CAbcMethodBodies bodies;
    plain.m_MethodBodies = &bodies;
    generateAll(plain);
    EXPECT_EQ(compiler.calls.size(), expected.size());
}

struct SlotView {
    std::string name, typeName, typePackage;
    int typeKind, typeNamespaceKind;
    std::vector<std::string> parameterNames, parameterPackages;
    bool operator==(const SlotView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SlotView& slot)
{
    return out << slot.name << ":" << slot.typePackage << "." << slot.typeName;
}

// Flattens the declared members into values that can be compared and printed, in declaration
// order. The checks inside require that a variable's own name is a QName in a package namespace,
// whatever its type.
std::vector<SlotView> Slots(const CTraitsAS3& traits)
{
    std::vector<SlotView> slots;
    for (const auto& slot : traits.m_Members) {
        EXPECT_EQ(slot->m_Name.m_nKind, MN_QNAME);
        EXPECT_EQ(slot->m_Name.m_Namespace.m_nKind, NS_PACKAGE);
        const CQNameAS3& type = slot->m_Type;
        slots.push_back({slot->m_Name.m_strName, type.m_strName, type.m_Namespace.m_strName, type.m_nKind,
                         type.m_Namespace.m_nKind, type.m_TypeParamNames, type.m_TypeParamPackages});
    }
    return slots;
}

TEST(AbcWriterLinks, ClassVariablesAreDeclaredOnceInTheMeasuringPass)
{
    abc_test::TestHolder holder;
    CInstanceTraits traits(&holder);
    CMethodInfoAS3 draw(&holder);
    // The method stands in m_Traits while declared variables appear in m_Members, so a clash with
    // "draw" has to be found across both lists.
    draw.m_Name = CQNameAS3("", NS_PACKAGE, "draw", MN_QNAME);
    traits.m_Traits.push_back(&draw);
    CAbcClassSlots slots(traits);

    CExportSwf1stPass measuring;
    measuring.m_ClassHolder = &slots;
    // Entry 2 is the class name, and a variable is declared only while it is filled; the second
    // half of the test clears it to switch declaring off.
    measuring.m_ClassContext[2] = "Gallery";
    measuring.DeclareClassSlot("count", "int", "", {}, {});
    measuring.DeclareClassSlot("count", "Number", "", {}, {});  // already a member
    measuring.DeclareClassSlot("draw", "Function", "", {}, {});  // a method of that name
    measuring.DeclareClassSlot("anything", "", "", {}, {});
    measuring.DeclareClassSlot("star", "*", "", {}, {});
    // The last two arguments are the packages and then the names of the type parameters, while
    // SlotView holds names first, so the two lists appear swapped in the expected row.
    measuring.DeclareClassSlot("sprites", "Vector", "__AS3__.vec", {"flash.display"}, {"Sprite"});
    std::vector<SlotView> expected = {
        {"count", "int", "", MN_QNAME, NS_PACKAGE, {}, {}},
        {"anything", "*", "", 0, 0, {}, {}},
        {"star", "*", "", 0, 0, {}, {}},
        {"sprites", "Vector", "__AS3__.vec", MN_QNAME, NS_PACKAGE, {"Sprite"}, {"flash.display"}},
    };
    EXPECT_EQ(Slots(traits), expected);

    // A class initialiser (no class name in the context), the writing writer
    // and the plain writer declare nothing.
    measuring.m_ClassContext[2].clear();
    measuring.DeclareClassSlot("late", "int", "", {}, {});
    CExportSwf0 writing;
    writing.m_ClassHolder = &slots;
    writing.m_ClassContext[2] = "Gallery";
    writing.DeclareClassSlot("written", "int", "", {}, {});
    CExportSwf plain;
    plain.m_ClassHolder = &slots;
    plain.m_ClassContext[2] = "Gallery";
    plain.DeclareClassSlot("plain", "int", "", {}, {});
    EXPECT_EQ(Slots(traits), expected);
}

TEST(AbcWriterLinks, TheWriterOwnsTheExceptionRecordsOfTheBodyBeingBuilt)
{
    // The writer deletes what it holds (the sanitizer build reports a leak
    // or a double delete).
    auto writer = std::make_unique<CExportSwf0>();
    writer->m_CatchRecords.push_back(std::make_unique<CCatchAS3>(nullptr, 4, 0, 9, "Error", "", "e"));
    writer->m_CatchRecords.push_back(std::make_unique<CCatchAS3>(nullptr, 4, 0, 20, "*", "", "x"));
    writer->m_PendingFinally = std::make_unique<CFinallyAS3>(nullptr, 4, 0, 30);
    // The cast gives null for a record of another class, so it is asserted before the fields are
    // read.
    auto* first = dynamic_cast<CCatchAS3*>(writer->m_CatchRecords[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nTarget, 9);
    EXPECT_EQ(first->m_strTypeName, "Error");
    EXPECT_EQ(dynamic_cast<CFinallyAS3*>(writer->m_PendingFinally.get())->m_nTarget, 30);
    // The records die with the writer here, so `first` points at nothing from now on.
    writer.reset();
}

}  // namespace
