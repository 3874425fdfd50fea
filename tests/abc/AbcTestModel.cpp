/*
 * Builds small ABC models by hand, compiles their bodies with a stub compiler and wraps the result
 * in a movie. A TimelineModel fills its pool in a fixed order: MakeClassSides creates the two
 * linked halves of the class, PublishClass replaces the pool's lists with that class and its
 * script, and the frame methods are appended afterwards. TraceCompiler later looks up a body's
 * text in `lines` by the address of its method, so the compiler, holder and pool of one model
 * belong together. AssembleAbc runs a writer over the pool and returns the block, which
 * WriteTimelineSwf passes on to the movie writer.
 */
#include "AbcTestModel.h"

#include <fstream>
#include <iterator>

#include "script/as3/As3Movie.h"
#include "platform/Numbers.h"

using namespace abc;

namespace abc_test {

void TraceCompiler::CompileScriptMethod(CAbcWriter& writer, CMethodInfoAS3& method) {
    ++calls;
    writer.ResetAbcMethodState();
    writer.InitAbcLocals(1);
    writer.EmitAbcOp(OP_getlocal_0);
    writer.EmitAbcOp(OP_pushscope);
    // operator[] adds an empty entry for a method nobody gave text to, such as an initialiser, so
    // its body is just the prologue and returnvoid.
    for (const std::string& line : lines[&method]) {
        writer.EmitAbcOpName(OP_findpropstrict, "trace");
        writer.EmitAbcPushString(line);
        writer.EmitAbcOpNameCount(OP_callpropvoid, "trace", 1);
    }
    if (stopping.count(&method)) {
        writer.EmitAbcOp(OP_getlocal_0);
        writer.EmitAbcOpNameCount(OP_callpropvoid, "stop", 0);
    }
    writer.EmitAbcOp(OP_returnvoid);
    // The limits are stored while measuring and left alone in the writing pass. m_MaxRegister is
    // an index and the count is one more: a highest register of 0 gives 1 local.
    if (writer.IsFirstPass()) {
        method.m_nLocalCount = writer.m_MaxRegister + 1;
        method.m_nScopeDepth = writer.m_nScopePushes;
        method.m_nMaxStack = writer.GetMaxStack();
    }
}

void TraceCompiler::CompileFunctionMethod(CAbcWriter&, CScriptContainer&, int) {}
void TraceCompiler::CompileClassConstructor(CAbcWriter& writer, CMethodInfoAS3& method) {
    CompileScriptMethod(writer, method);
}
void TraceCompiler::CompileClassMethod(CAbcWriter& writer, CMethodInfoAS3& method) {
    CompileScriptMethod(writer, method);
}

TimelineModel::TimelineModel(const std::string& package_, const std::string& className_,
                             const std::map<int, std::string>& frameTraces)
    : package(package_), className(className_) {
    holder.className = className;
    pool.Reset();

    ClassSides sides = MakeClassSides(pool, &holder, CQNameAS3(package, NS_PACKAGE, className, MN_QNAME));
    instance = sides.instance;
    instance->m_SuperName = CQNameAS3("flash.display", NS_PACKAGE, "MovieClip", MN_QNAME);
    instance->m_nInstanceFlags = CLASS_SEALED | CLASS_PROTECTED_NS;
    instance->m_ProtectedNamespace = CNamespaceAS3(ProtectedNamespaceName(package, className), NS_PROTECTED);
    iinit = pool.Make<CInstanceInitMethod>(&holder, nullptr);
    // This must come before the frames are added: PublishClass assigns the pool's method list
    // instead of appending to it, so frame methods pushed earlier would be lost.
    PublishClass(pool, &holder, sides, iinit, pool.Make<CSymbolInitMethod>(&holder),
                 pool.Make<CFrameScriptInitMethod>(&holder, instance, 0));
    for (const auto& [frame, text] : frameTraces) {
        auto* method = pool.Make<CFrameScriptMethod>(&holder);
        method->m_Name = CQNameAS3(package, NS_PACKAGE_INTERNAL, "frame" + std::to_string(frame), MN_QNAME);
        method->m_nTraitKind = TRAIT_METHOD;
        method->m_strMethodName = "*";
        // The map counts frames from 1 and the stored index from 0, so key 1 gives the method name
        // "frame1" with index 0.
        method->m_nFrameIndex = frame - 1;
        method->m_pOwner = method;
        iinit->AddFrameScript(method);
        instance->m_Traits.push_back(method);
        pool.m_MethodsAS3.push_back(method);
        compiler.lines[method] = {text};
        frames.push_back(method);
    }
}

ClassSides MakeClassSides(CAbcPool& pool, CAbcHolder* holder, const CQNameAS3& name) {
    ClassSides sides;
    sides.instance = pool.Make<CInstanceTraits>(holder);
    sides.classSide = pool.Make<CClassTraits>(holder);
    sides.instance->m_Name = name;
    sides.instance->m_pClassTraits = sides.classSide;
    sides.classSide->m_Name = name;
    sides.classSide->m_strClassName = name.m_strName;
    sides.classSide->m_pPartner = sides.instance;
    return sides;
}

CScriptTraits* PublishClass(CAbcPool& pool, CAbcHolder* holder, const ClassSides& sides, CMethodInfoAS3* iinit,
                            CMethodInfoAS3* cinit, CMethodInfoAS3* sinit) {
    for (CMethodInfoAS3* method : {iinit, cinit, sinit}) method->m_strMethodName = "*";
    sides.instance->m_pInitMethod = iinit;
    sides.classSide->m_pInitMethod = cinit;
    auto* script = pool.Make<CScriptTraits>(holder, 0);
    script->m_Name = CQNameAS3("script0", MN_QNAME);
    script->m_pInitMethod = sinit;
    CSlotInfoAS3* trait = script->AddSlot();
    trait->m_Name = sides.instance->m_Name;
    trait->m_nTraitKind = TRAIT_CLASS;
    trait->m_pClass = sides.classSide;
    pool.m_MethodsAS3 = {iinit, cinit, sinit};
    pool.m_InstancesAS3 = {sides.instance};
    pool.m_ClassesAS3 = {sides.classSide};
    pool.m_ScriptsAS3 = {script};
    return script;
}

std::vector<uint8_t> AssembleAbc(CAbcWriter& writer) { return AssembleAbcBlock(writer); }

std::vector<uint8_t> AssembleAbc(CAbcPool& pool, CAbcBodyCompiler* compiler) {
    CAbcWriter writer(pool, nullptr, compiler);
    return AssembleAbc(writer);
}

bool WriteTimelineSwf(const std::vector<uint8_t>& abc, const std::string& qualifiedClass, int frames,
                      const std::filesystem::path& destination) {
    return WriteAbcMovie(abc, qualifiedClass, frames, 10, destination);
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened yields no characters, so the caller gets an empty vector and no
    // error.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        // The separator goes before each byte but the first: 0x0A, 0xFF becomes "0A FF", and no
        // bytes give an empty text.
        if (!out.empty()) out += ' ';
        out += platform::FormatC("%02X", b);
    }
    return out;
}

}  // namespace abc_test
