#include "script/abc/AbcWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/CodePage.h"
#include "script/abc/AbcTraits.h"
#include "script/abc/MethodInfo.h"

using namespace abc;

namespace {

int TruncateOperand(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string PointerKey(const void* p) { return std::to_string(reinterpret_cast<uintptr_t>(p)); }

bool IsConditionalBranch(int op) { return (op >= OP_ifnlt && op <= OP_ifstrictne && op != OP_jump); }

}  // namespace

CAbcWriter::CAbcWriter(CAbcPool& pool, const CAbcDocument* document, CAbcBodyCompiler* compiler)
    : m_Pool(pool), m_pDocument(document), m_pCompiler(compiler) {}

CAbcWriter::~CAbcWriter() = default;

CExportSwf& CAbcWriter::GetExportSwf() const {
    if (!m_pExportSwf) throw CAbcError("no SWF writer for the syntax tree's code");
    return *m_pExportSwf;
}

// ---------------------------------------------------------------- passes

void CAbcWriter::BeginMeasuringPass() {
    m_bFirstPass = true;
    m_Bytes.clear();
    m_Position = 0;
    m_SavedPosition = -1;
    m_RefLog.clear();
    m_RefCursor = 0;
    ResetAbcMethodState();
}

void CAbcWriter::BeginWritingPass() {
    m_bFirstPass = false;
    m_Bytes.clear();
    m_Position = 0;
    m_SavedPosition = -1;
    m_RefCursor = 0;
    ResetAbcMethodState();
}

void CAbcWriter::EndWritingPass() {
    if (m_RefCursor != m_RefLog.size())
        PassMismatch("the writing pass made " + std::to_string(m_RefCursor) + " of " +
                     std::to_string(m_RefLog.size()) + " pool references");
}

void CAbcWriter::PassMismatch(const std::string& detail) const {
    throw CAbcError("ActionScript 3 byte code differs between its two passes: " + detail);
}

void CAbcWriter::Track(Ref kind, const std::string& key) {
    if (m_bFirstPass) {
        m_RefLog.push_back({kind, key});
        return;
    }
    if (m_RefCursor >= m_RefLog.size()) PassMismatch("an extra pool reference in the writing pass");
    const LoggedRef& expected = m_RefLog[m_RefCursor];
    if (expected.kind != kind || expected.key != key)
        PassMismatch("pool reference " + std::to_string(m_RefCursor) + " is not the one measured");
    ++m_RefCursor;
}

void CAbcWriter::WriteIndex(int index, Ref kind, const std::string& key) {
    (void)kind;
    if (index < 0) PassMismatch("a constant missing from the pool: " + key);
    WriteU30(index);
}

// ---------------------------------------------------------------- output

void CAbcWriter::WriteUI8(int value) {
    uint8_t byte = static_cast<uint8_t>(value & 0xFF);
    if (static_cast<size_t>(m_Position) < m_Bytes.size())
        m_Bytes[m_Position] = byte;
    else
        m_Bytes.push_back(byte);
    ++m_Position;
}

void CAbcWriter::WriteUI16(int value) {
    WriteUI8(value);
    WriteUI8(value >> 8);
}

void CAbcWriter::WriteUI32(uint32_t value) {
    for (int i = 0; i < 4; ++i) WriteUI8(static_cast<int>(value >> (8 * i)));
}

void CAbcWriter::WriteU30(int64_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    do {
        uint32_t group = u & 0x7F;
        u >>= 7;
        WriteUI8(static_cast<int>(u ? (group | 0x80) : group));
    } while (u);
}

void CAbcWriter::WriteS24(int value) {
    WriteUI8(value);
    WriteUI8(value >> 8);
    WriteUI8(value >> 16);
}

void CAbcWriter::WriteDouble(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) WriteUI8(static_cast<int>(bits >> (8 * i)));
}

void CAbcWriter::WriteBytes(const uint8_t* data, size_t count) {
    for (size_t i = 0; i < count; ++i) WriteUI8(data[i]);
}

int CAbcWriter::GetUtf8Length(const std::string& text) const {
    return static_cast<int>(platform::ToUtf8(text).size());
}

void CAbcWriter::WriteString(const std::string& text, bool terminate) {
    std::string utf8 = platform::ToUtf8(text);
    WriteBytes(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size());
    if (terminate) WriteUI8(0);
}

void CAbcWriter::SeekTo(int position) {
    m_SavedPosition = m_Position;
    m_Position = position;
}

void CAbcWriter::SeekBack() {
    if (m_SavedPosition >= 0) m_Position = m_SavedPosition;
    m_SavedPosition = -1;
}

void CAbcWriter::MoveBytes(int destination, int source, int count) {
    if (count > 0) std::memmove(m_Bytes.data() + destination, m_Bytes.data() + source, count);
    if (static_cast<size_t>(source + count) >= m_Bytes.size()) m_Bytes.resize(destination + count);
    m_Position = destination + count;
}

// ---------------------------------------------------------------- pool

void CAbcWriter::WriteAbcInt(int32_t value, int force) {
    std::string key = std::to_string(value) + (force ? "!" : "");
    Track(Ref::Int, key);
    int index = m_Pool.FindAbcInt(value, force);
    if (index < 0 && m_bFirstPass) index = m_Pool.AddAbcInt(value);
    WriteIndex(index, Ref::Int, key);
}

void CAbcWriter::WriteAbcUint(uint32_t value, int force) {
    std::string key = std::to_string(value) + (force ? "!" : "");
    Track(Ref::Uint, key);
    int index = m_Pool.FindAbcUint(value, force);
    if (index < 0 && m_bFirstPass) index = m_Pool.AddAbcUint(value);
    WriteIndex(index, Ref::Uint, key);
}

void CAbcWriter::WriteAbcDouble(double value, int force) {
    std::string key = std::to_string(CAbcPool::DoubleKey(value)) + (force ? "!" : "");
    Track(Ref::Double, key);
    // Entry 0 of the double pool is NaN.
    if (std::isnan(value) && !force) {
        WriteU30(0);
        return;
    }
    int index = m_Pool.FindAbcDouble(value);
    if (index < 0 && m_bFirstPass) index = m_Pool.AddAbcDouble(value);
    WriteIndex(index, Ref::Double, key);
}

void CAbcWriter::WriteAbcNaN() {
    Track(Ref::NaN, "");
    double nan = CAbcPool::CanonicalNaN();
    int index = m_Pool.FindAbcDouble(nan);
    if (index < 0 && m_bFirstPass) index = m_Pool.AddAbcDouble(nan);
    WriteIndex(index, Ref::NaN, "NaN");
}

void CAbcWriter::WriteAbcInfinity() {
    Track(Ref::Infinity, "");
    double inf = std::numeric_limits<double>::infinity();
    int index = m_Pool.FindAbcDouble(inf);
    if (index < 0 && m_bFirstPass) index = m_Pool.AddAbcDouble(inf);
    WriteIndex(index, Ref::Infinity, "Infinity");
}

void CAbcWriter::WriteAbcString(const std::string& text, int force) {
    Track(Ref::String, (force ? "!" : "") + text);
    int index = m_bFirstPass ? m_Pool.InternString(text, force) : m_Pool.FindAbcString(text, force);
    WriteIndex(index, Ref::String, text);
}

void CAbcWriter::WriteAbcNamespace(const std::string& name, int kind) {
    std::string key = CAbcPool::NamespaceKey(name, kind);
    Track(Ref::Namespace, key);
    int index = m_bFirstPass ? m_Pool.InternNamespace(name, kind) : m_Pool.FindAbcNamespace(name, kind);
    WriteIndex(index, Ref::Namespace, key);
}

void CAbcWriter::WriteAbcMultiname(const std::string& nsName, int nsKind, const std::string& name, int kind,
                                   int nsset) {
    std::string key = kind == 0 ? std::string("*")
                      : nsset   ? CAbcPool::MultinameKey(name, kind, nsset)
                                : CAbcPool::QNameKey(nsName, nsKind, name, kind);
    Track(Ref::Multiname, key);
    int index = kind == 0 ? 0 : m_bFirstPass ? m_Pool.InternMultiname(nsName, nsKind, name, kind, nsset) : m_Pool.FindAbcName(key);
    WriteIndex(index, Ref::Multiname, key);
}

void CAbcWriter::PrivateClassNamespace(std::string& nsName, int& nsKind, const std::string& name) const {
    if (nsKind != NS_PACKAGE || !nsName.empty() || !m_pDocument) return;
    if (m_pDocument->HasHolder("", name) || !m_pDocument->HasHolder("private", name)) return;
    nsName = "private";
    nsKind = NS_PRIVATE;
}

void CAbcWriter::WriteAbcTypeName(const std::string& typeNsName, int typeNsKind, const std::string& name, int kind,
                                  const std::vector<std::string>& typeParamPackages,
                                  const std::vector<std::string>& paramNames) {
    std::string nsName = typeNsName;
    int nsKind = typeNsKind;
    PrivateClassNamespace(nsName, nsKind, name);
    std::vector<std::string> paramPackages = typeParamPackages;
    paramPackages.resize(paramNames.size());
    for (size_t i = 0; i < paramNames.size(); ++i) {
        int paramKind = NS_PACKAGE;
        PrivateClassNamespace(paramPackages[i], paramKind, paramNames[i]);
    }
    std::string key = kind == 0 ? std::string("*")
                      : paramNames.empty()
                          ? CAbcPool::QNameKey(nsName, nsKind, name, kind)
                          : CAbcPool::TypeNameKey(nsName, nsKind, name, kind, paramPackages, paramNames);
    Track(Ref::TypeName, key);
    int index = kind == 0       ? 0
                : m_bFirstPass ? m_Pool.InternTypeName(nsName, nsKind, name, kind, paramPackages, paramNames, 0)
                               : m_Pool.FindAbcName(key);
    WriteIndex(index, Ref::TypeName, key);
}

void CAbcWriter::WriteAbcClassIndex(const CClassTraits* traits) {
    Track(Ref::Class, PointerKey(traits));
    int index = m_Pool.FindClass(traits);
    if (index < 0 && m_bFirstPass && traits) {
        m_Pool.m_ClassesAS3.push_back(const_cast<CClassTraits*>(traits));
        index = m_Pool.FindClass(traits);
    }
    WriteIndex(index, Ref::Class, "class");
}

void CAbcWriter::WriteAbcInstanceIndex(const CInstanceTraits* traits) {
    Track(Ref::Instance, PointerKey(traits));
    int index = m_Pool.FindInstance(traits);
    if (index < 0 && m_bFirstPass && traits) {
        m_Pool.m_InstancesAS3.push_back(const_cast<CInstanceTraits*>(traits));
        index = m_Pool.FindInstance(traits);
    }
    WriteIndex(index, Ref::Instance, "instance");
}

void CAbcWriter::WriteAbcMethodIndex(const CMethodInfoAS3* method) {
    Track(Ref::Method, PointerKey(method));
    int index = m_Pool.FindMethod(method);
    if (index < 0 && m_bFirstPass && method) {
        m_Pool.m_MethodsAS3.push_back(const_cast<CMethodInfoAS3*>(method));
        index = m_Pool.FindMethod(method);
    }
    WriteIndex(index, Ref::Method, "method");
}

void CAbcWriter::WriteAbcConstantPool() {
    auto writeCount = [this](size_t n) { WriteU30(n <= 1 ? 0 : static_cast<int64_t>(n)); };

    writeCount(m_Pool.m_IntsAS3.size());
    for (size_t i = 1; i < m_Pool.m_IntsAS3.size(); ++i) WriteU30(m_Pool.m_IntsAS3[i]);
    writeCount(m_Pool.m_UintsAS3.size());
    for (size_t i = 1; i < m_Pool.m_UintsAS3.size(); ++i) WriteU30(m_Pool.m_UintsAS3[i]);
    writeCount(m_Pool.m_DoublesAS3.size());
    for (size_t i = 1; i < m_Pool.m_DoublesAS3.size(); ++i) WriteDouble(m_Pool.m_DoublesAS3[i]);
    writeCount(m_Pool.m_StringsAS3.size());
    for (size_t i = 1; i < m_Pool.m_StringsAS3.size(); ++i) {
        WriteU30(GetUtf8Length(m_Pool.m_StringsAS3[i]));
        WriteString(m_Pool.m_StringsAS3[i], false);
    }
    writeCount(m_Pool.m_NamespacesAS3.size());
    for (size_t i = 1; i < m_Pool.m_NamespacesAS3.size(); ++i) {
        const CNamespaceAS3& ns = *m_Pool.m_NamespacesAS3[i];
        WriteUI8(ns.m_nKind);
        // The any-name "*" is string entry 0; an unnamed private namespace
        // is written with it too.
        int name = ns.m_nKind == NS_PRIVATE && ns.m_strName.empty() ? 0 : m_Pool.FindAbcString(ns.m_strName, 0);
        if (name < 0) throw CAbcError("namespace name not in the string pool: " + ns.m_strName);
        WriteU30(name);
    }
    writeCount(m_Pool.m_NssetsAS3.size());
    for (size_t i = 1; i < m_Pool.m_NssetsAS3.size(); ++i) {
        const CNssetAS3* set = m_Pool.m_NssetsAS3[i].get();
        if (!set) throw CAbcError("namespace set " + std::to_string(i) + " was never built");
        WriteU30(static_cast<int64_t>(set->m_Namespaces.size()));
        for (const auto& ns : set->m_Namespaces) {
            int index = m_Pool.FindAbcNamespace(ns->m_strName, ns->m_nKind);
            if (index < 0) throw CAbcError("namespace of a set not in the pool: " + ns->m_strName);
            WriteU30(index);
        }
    }
    writeCount(m_Pool.m_NamesAS3.size());
    for (size_t i = 1; i < m_Pool.m_NamesAS3.size(); ++i) {
        const CQNameAS3& name = *m_Pool.m_NamesAS3[i];
        WriteUI8(name.m_nKind);
        auto stringIndex = [&](const std::string& text) {
            int index = m_Pool.FindAbcString(text, 0);
            if (index < 0) throw CAbcError("name not in the string pool: " + text);
            return index;
        };
        switch (name.m_nKind) {
            case MN_QNAME:
            case MN_QNAMEA: {
                int ns = m_Pool.FindAbcNamespace(name.m_Namespace.m_strName, name.m_Namespace.m_nKind);
                if (ns < 0) throw CAbcError("namespace not in the pool: " + name.m_Namespace.m_strName);
                WriteU30(ns);
                WriteU30(stringIndex(name.m_strName));
                break;
            }
            case MN_MULTINAME:
            case MN_MULTINAMEA:
                WriteU30(stringIndex(name.m_strName));
                WriteU30(name.GetNssetIndex());
                break;
            case MN_RTQNAME:
            case MN_RTQNAMEA:
                WriteU30(stringIndex(name.m_strName));
                break;
            case MN_MULTINAMEL:
            case MN_MULTINAMELA:
                WriteU30(name.GetNssetIndex());
                break;
            case MN_TYPENAME: {
                int generic = m_Pool.FindAbcName(CAbcPool::QNameKey(name.m_Namespace.m_strName,
                                                                    name.m_Namespace.m_nKind, name.m_strName, MN_QNAME));
                int param = -1;
                for (size_t j = 1; j < m_Pool.m_NamesAS3.size(); ++j)
                    if (m_Pool.m_NamesAS3[j].get() == name.m_pTypeParam) param = static_cast<int>(j);
                if (generic < 0 || param < 0) throw CAbcError("type name without its generic or parameter");
                WriteU30(generic);
                WriteU30(1);
                WriteU30(param);
                break;
            }
            default:
                break;
        }
    }
}

// ---------------------------------------------------------------- emitter

void CAbcWriter::ResetAbcMethodState() {
    std::memset(m_RegisterUsed, 0, sizeof m_RegisterUsed);
    m_MaxRegister = 0;
    m_nParamCount = 0;
    m_nHandlerCount = 0;
    m_nScopePushes = 0;
    m_StackDepth = 0;
    m_MaxStack = 0;
    m_LastOpcode = m_PrevOpcode = 0;
    m_LastOperand = m_PrevOperand = 0;
    m_LastLength = 0;
    m_KeepCoercePosition = 0;
    m_ConditionalCoerce = 0;
    m_FixupPosition = 0;
    m_FixupOffset = 0;
    m_PatchedBranches.clear();
    ClearAbcCatches();
    m_pPendingFinally.reset();
}

bool CAbcWriter::IsRedundant(int op) const {
    int last = m_LastOpcode;
    switch (op) {
        case OP_convert_i:
            switch (last) {
                case OP_pushbyte: case OP_pushshort: case OP_pushint: case OP_convert_i: case OP_bitnot:
                case OP_lshift: case OP_rshift: case OP_bitand: case OP_bitor: case OP_bitxor:
                case OP_increment_i: case OP_decrement_i:
                    return true;
                default:
                    return false;
            }
        case OP_convert_u:
            return last == OP_convert_u || last == OP_urshift;
        case OP_convert_d:
            return last == OP_convert_d || last == OP_inclocal || last == OP_declocal || last == OP_modulo;
        case OP_convert_b:
            return last == OP_pushtrue || last == OP_pushfalse || last == OP_deleteproperty || last == OP_convert_b ||
                   last == OP_not || (last >= OP_equals && last <= OP_in);
        case OP_coerce:
            return last == OP_coerce;
        case OP_coerce_a:
            return last == OP_coerce_a;
        case OP_coerce_s:
            return last == OP_pushstring || last == OP_coerce_s || last == OP_typeof ||
                   (last == OP_add && m_PrevOpcode == OP_pushstring);
        default:
            return false;
    }
}

void CAbcWriter::ForgetLastInstruction() {
    m_LastOpcode = m_PrevOpcode;
    m_LastOperand = m_PrevOperand;
    m_PrevOpcode = 0;
    m_PrevOperand = 0;
    m_LastLength = 0;
}

void CAbcWriter::DropLastAbcInstruction() {
    int end = m_Position;
    int start = end - m_LastLength;
    if (start < m_CodeStart || m_LastLength <= 0) return;
    m_Position = start;
    if (static_cast<size_t>(end) == m_Bytes.size()) m_Bytes.resize(start);
    // Branches that landed after the dropped instruction now land where it was.
    for (PatchedBranch& branch : m_PatchedBranches) {
        if (branch.target != end) continue;
        branch.target = start;
        SeekTo(branch.operandPosition);
        WriteS24(start - branch.end);
        SeekBack();
    }
}

void CAbcWriter::DropTrailingCoerceA(bool applyFixup) {
    DropLastAbcInstruction();
    if (applyFixup && m_FixupPosition > 0 && m_FixupOffset > 0) {
        bool retargeted = false;
        for (const PatchedBranch& branch : m_PatchedBranches)
            if (branch.operandPosition == m_FixupPosition) retargeted = true;
        if (!retargeted) {
            SeekTo(m_FixupPosition);
            WriteS24(m_FixupOffset - 1);
            SeekBack();
        }
    }
    ForgetLastInstruction();
}

void CAbcWriter::AdjustAbcStack(int delta) {
    m_StackDepth += delta;
    if (m_StackDepth < 0) m_StackDepth = 0;
    if (m_StackDepth > m_MaxStack) m_MaxStack = m_StackDepth;
}

namespace {

// Stack change of an instruction as the emitter counts it. L is 1 for a
// MultinameL operand (its name comes from the stack).
int StackEffect(int op, int L, int n) {
    switch (op) {
        case OP_getsuper: case OP_getproperty: case OP_deleteproperty: case OP_getdescendants:
            return -L;
        case OP_setsuper: case OP_setproperty: case OP_initproperty:
            return -2 - L;
        case OP_findpropstrict: case OP_findproperty:
            return 1 - L;
        case OP_getlex:
            return 1;
        case OP_coerce: case OP_astype:
            return 0;
        case OP_callsuper: case OP_callproperty: case OP_constructprop: case OP_callproplex:
            return -n - L;
        case OP_callsupervoid: case OP_callpropvoid:
            return -n - 1 - L;
        case OP_call:
            return -n - 1;
        case OP_construct: case OP_applytype:
            return -n;
        case OP_constructsuper:
            return -n - 1;
        case OP_newobject:
            return 1 - 2 * n;
        case OP_newarray:
            return 1 - n;
        case OP_newfunction:
            return 1;
        case OP_newclass:
            return 0;
        case OP_jump:
            return 0;
        case OP_iftrue: case OP_iffalse:
            return -1;
        case OP_pushbyte: case OP_getscopeobject: case OP_pushshort: case OP_newcatch: case OP_getlocal:
        case OP_pushstring: case OP_pushint: case OP_pushuint: case OP_pushdouble: case OP_hasnext2:
        case OP_pushnull: case OP_pushundefined: case OP_pushtrue: case OP_pushfalse: case OP_pushnan:
        case OP_dup: case OP_newactivation: case OP_getglobalscope: case OP_getlocal_0: case OP_getlocal_1:
        case OP_getlocal_2: case OP_getlocal_3: case OP_getglobalslot: case OP_pushnamespace:
            return 1;
        case OP_setlocal:
            return -1;
        case OP_getslot: case OP_inclocal_i: case OP_declocal_i: case OP_inclocal: case OP_declocal:
            return 0;
        case OP_setslot:
            return -2;
        case OP_kill:
            return 0;
        case OP_throw: case OP_pushwith: case OP_nextname: case OP_nextvalue: case OP_pop: case OP_pushscope:
        case OP_returnvalue: case OP_astypelate: case OP_istypelate: case OP_in: case OP_add_i:
        case OP_subtract_i: case OP_multiply_i: case OP_setlocal_0: case OP_setlocal_1: case OP_setlocal_2:
        case OP_setlocal_3: case OP_setglobalslot: case OP_hasnext: case OP_istype:
            return -1;
        default:
            if (IsConditionalBranch(op)) return -2;
            if (op >= OP_add && op <= OP_instanceof) return -1;
            return 0;
    }
}

}  // namespace

void CAbcWriter::EmitAbc(int op, const std::string& nsName, int nsKind, const std::string& name, int multinameKind,
                         int nssetIndex, double value, const CMethodInfoAS3* method, const CTraitsAS3* classInfo) {
    if (nsKind == NS_PACKAGE && nsName == "private") nsKind = NS_PRIVATE;
    std::string typeNsName;
    if ((op == OP_coerce || op == OP_astype || op == OP_istype || op == OP_getlex) && multinameKind == MN_QNAME &&
        nsKind == NS_PACKAGE && nsName.empty()) {
        PrivateClassNamespace(typeNsName, nsKind, name);
        if (nsKind == NS_PRIVATE) return EmitAbc(op, typeNsName, nsKind, name, multinameKind, nssetIndex, value, method,
                                                 classInfo);
    }
    if (IsRedundant(op)) return;
    int n = TruncateOperand(value);

    if (op == OP_newobject && n >= 1 && m_LastOpcode == OP_coerce_a) DropTrailingCoerceA(true);
    switch (op) {
        case OP_callproperty:
        case OP_setproperty:
        case OP_initproperty:
        case OP_setglobalslot:
        case OP_newobject: {
            int p = GetLength();
            if (multinameKind == MN_MULTINAMEL || (multinameKind == MN_MULTINAME && m_ConditionalCoerce > 0))
                m_KeepCoercePosition = p;
            if (m_LastOpcode == OP_coerce_a && m_KeepCoercePosition != p) DropTrailingCoerceA(true);
            m_KeepCoercePosition = 0;
            m_ConditionalCoerce = 0;
            m_FixupPosition = 0;
            m_FixupOffset = 0;
            break;
        }
        case OP_convert_i:
        case OP_convert_u:
        case OP_convert_d:
        case OP_convert_b:
        case OP_coerce_s:
            if (m_LastOpcode == OP_coerce_a) DropTrailingCoerceA(false);
            break;
        default:
            break;
    }

    if (op == OP_pushscope || op == OP_pushwith) ++m_nScopePushes;
    // Run-time parts of the name come off the stack too.
    int L = 0;
    if (multinameKind == MN_MULTINAMEL || multinameKind == MN_MULTINAMELA || multinameKind == MN_RTQNAME ||
        multinameKind == MN_RTQNAMEA)
        L = 1;
    else if (multinameKind == MN_RTQNAMEL || multinameKind == MN_RTQNAMELA)
        L = 2;
    AdjustAbcStack(StackEffect(op, L, n));

    int start = GetLength();
    WriteUI8(op);
    switch (op) {
        case OP_getsuper: case OP_getproperty: case OP_deleteproperty: case OP_getdescendants:
        case OP_setsuper: case OP_setproperty: case OP_initproperty: case OP_findpropstrict:
        case OP_findproperty: case OP_getlex: case OP_coerce: case OP_astype: case OP_istype:
            WriteAbcMultiname(nsName, nsKind, name, multinameKind, nssetIndex);
            break;
        case OP_callsuper: case OP_callproperty: case OP_constructprop: case OP_callsupervoid:
        case OP_callpropvoid: case OP_callproplex:
            WriteAbcMultiname(nsName, nsKind, name, multinameKind, nssetIndex);
            WriteU30(n);
            break;
        case OP_call: case OP_construct: case OP_constructsuper: case OP_newobject: case OP_newarray: case OP_applytype:
        case OP_pushshort: case OP_newcatch: case OP_getlocal: case OP_setlocal: case OP_getslot:
        case OP_setslot: case OP_kill: case OP_inclocal_i: case OP_declocal_i: case OP_inclocal:
        case OP_declocal: case OP_getglobalslot: case OP_setglobalslot:
            WriteU30(n);
            break;
        case OP_newfunction:
            WriteAbcMethodIndex(method);
            break;
        case OP_newclass:
            WriteAbcInstanceIndex(dynamic_cast<const CInstanceTraits*>(classInfo));
            break;
        case OP_pushbyte: case OP_getscopeobject:
            WriteUI8(n & 0xFF);
            break;
        case OP_pushstring:
            WriteAbcString(name, 1);
            break;
        case OP_pushint:
            WriteAbcInt(n, 0);
            break;
        case OP_pushuint:
            WriteAbcUint(static_cast<uint32_t>(value < 0 ? n : static_cast<int64_t>(value)), 0);
            break;
        case OP_pushdouble:
            WriteAbcDouble(value, 0);
            break;
        case OP_hasnext2:
            WriteU30(nssetIndex);
            WriteU30(n);
            break;
        default:
            if (op == OP_jump || IsConditionalBranch(op)) WriteS24(n);
            break;
    }
    m_LastLength = GetLength() - start;
    m_PrevOpcode = m_LastOpcode;
    m_LastOpcode = op;
    m_PrevOperand = m_LastOperand;
    m_LastOperand = n;
}

void CAbcWriter::EmitAbcPushInteger(int value) {
    if (value >= 0 && value <= 127)
        EmitAbcOpInt(OP_pushbyte, value);
    else if (value >= -32763 && value <= 32763)
        EmitAbcOpInt(OP_pushshort, value);
    else if (value >= -1073760808 && value <= 1073760808)
        EmitAbcOpInt(OP_pushint, value);
    else
        EmitAbcOpDouble(OP_pushdouble, value);
}

int CAbcWriter::EmitForwardBranch(int opcode) {
    EmitAbcOpInt(opcode, 0);
    return GetLength();
}

void CAbcWriter::PatchForwardBranch(int branchEnd) {
    int target = GetLength();
    SeekTo(branchEnd - 3);
    WriteS24(target - branchEnd);
    SeekBack();
    m_PatchedBranches.push_back({branchEnd - 3, branchEnd, target});
}

void CAbcWriter::EmitBackwardBranch(int opcode, int target) { EmitAbcOpInt(opcode, target - GetLength() - 4); }

void CAbcWriter::EmitLookupSwitch(int otherwise, const std::vector<int>& cases) {
    if (cases.empty()) throw CAbcError("lookupswitch without cases");
    AdjustAbcStack(-1);
    const int start = GetLength();
    WriteUI8(OP_lookupswitch);
    WriteS24(otherwise - start);
    WriteU30(static_cast<int64_t>(cases.size() - 1));
    for (int target : cases) WriteS24(target - start);
    m_LastLength = GetLength() - start;
    m_PrevOpcode = m_LastOpcode;
    m_LastOpcode = OP_lookupswitch;
    m_PrevOperand = m_LastOperand;
    m_LastOperand = 0;
}

void CAbcWriter::SetConditionalCoerce(int position, bool keepCoerce) {
    m_ConditionalCoerce = position > 0 ? position : 1;
    if (keepCoerce) m_KeepCoercePosition = position;
}

void CAbcWriter::SetConditionalFixup(int operandPosition, int offset) {
    m_FixupPosition = operandPosition;
    m_FixupOffset = offset;
}

int CAbcWriter::UseLocal(int n) {
    if (n < 0 || n > 255) throw CAbcError("a method body needs more than 256 registers");
    m_RegisterUsed[n] = 1;
    if (n > m_MaxRegister) m_MaxRegister = n;
    return n;
}

void CAbcWriter::EmitGetLocal(int n) {
    if (n >= 0 && n <= 3)
        EmitAbcOp(OP_getlocal_0 + n);
    else
        EmitAbcOpInt(OP_getlocal, n);
}

void CAbcWriter::EmitSetLocal(int n) {
    if (n >= 0 && n <= 3)
        EmitAbcOp(OP_setlocal_0 + n);
    else
        EmitAbcOpInt(OP_setlocal, n);
}

void CAbcWriter::EmitKill(int n) {
    if (n < 0 || n > 255) throw CAbcError("kill of a register outside the 256 a body has");
    EmitAbcOpInt(OP_kill, n);
    m_RegisterUsed[n] = 0;
}

void CAbcWriter::InitAbcLocals(int count) {
    if (count > 256) throw CAbcError("a method body needs more than 256 registers");
    for (int i = 0; i < count; ++i) m_RegisterUsed[i] = 1;
    m_MaxRegister = count - 1 > 0 ? count - 1 : 0;
}

void CAbcWriter::ClearAbcCatches() {
    while (!m_PendingCatches.empty()) m_PendingCatches.pop_back();
}

void CAbcWriter::MoveAbcCatchesTo(CScriptContainer* container, const Cfunction_general* functionNode) {
    if (!container) return;
    for (auto& record : m_PendingCatches) {
        auto copy = std::make_unique<CCatchAS3>(*record);
        copy->m_pMethod = functionNode;
        container->AddCatch(std::move(copy));
    }
    ClearAbcCatches();
}

void CAbcWriter::MoveAbcFinallyTo(CScriptContainer* container, const Cfunction_general* functionNode) {
    if (!container || !m_pPendingFinally) return;
    container->m_pFinally = std::make_unique<CFinallyAS3>(*m_pPendingFinally);
    container->m_pFinally->m_pMethod = functionNode;
    m_pPendingFinally.reset();
}

// ---------------------------------------------------------------- compiler services

int CAbcWriter::FindFreeRegister() const {
    for (int i = 0; i < 256; ++i)
        if (!m_RegisterUsed[i]) return i;
    return 0;
}

int CAbcWriter::TakeFreeRegister() {
    for (int i = 0; i < 256; ++i) {
        if (m_RegisterUsed[i]) continue;
        UseLocal(i);
        return i;
    }
    return -1;
}

int CAbcWriter::AllocateRegister() {
    int n = TakeFreeRegister();
    return n < 0 ? 0 : n;
}

int CAbcWriter::AllocateRegisterAndStore() {
    int n = TakeFreeRegister();
    if (n < 0) return 0;
    EmitSetLocal(n);
    return n;
}

void CAbcWriter::EmitAbcCoerce(const std::string& name, const std::string& package,
                               const std::vector<std::string>& typeArgNames,
                               const std::vector<std::string>& typeArgPackages) {
    if (m_LastOpcode == OP_coerce) return;
    int start = GetLength();
    WriteUI8(OP_coerce);
    WriteAbcTypeName(package, NS_PACKAGE, name, MN_QNAME, typeArgPackages, typeArgNames);
    AdjustAbcStack(0);
    m_LastLength = GetLength() - start;
    m_PrevOpcode = m_LastOpcode;
    m_LastOpcode = OP_coerce;
    m_PrevOperand = m_LastOperand;
    m_LastOperand = 0;
}

int CAbcWriter::NextMappingIndex() const {
    int highest = 0;
    for (const CNssetMapping* mapping : m_Pool.m_NssetMappings)
        if (mapping->m_nIndex > highest) highest = mapping->m_nIndex;
    return highest + 1;
}

int CAbcWriter::GetNamespaceSetIndex(const std::string& className, const std::string& unitName,
                                     const std::string& unitPackage, int kind) const {
    if (!unitName.empty() && kind == NSSET_ARRAY) kind = NSSET_INSTANCE;
    for (const CNssetMapping* mapping : m_Pool.m_NssetMappings) {
        bool found = false;
        switch (kind) {
            case NSSET_INSTANCE:
            case NSSET_ARRAY:
                found = (kind == NSSET_INSTANCE ? mapping->IsInstanceNsset() : mapping->IsArrayNsset()) &&
                        mapping->GetClassName() == className && mapping->GetScopeClassName() == unitName &&
                        mapping->GetScopePackage() == unitPackage && mapping->GetOpenNamespace().empty();
                break;
            case NSSET_SYMBOL:
                found = mapping->IsSymbolNsset();
                break;
            case NSSET_PACKAGE:
                found = mapping->IsPackageNsset() && mapping->GetScopePackage() == unitPackage;
                break;
            case NSSET_DOCUMENT:
                found = mapping->IsDocumentNsset();
                break;
            default:
                break;
        }
        if (found) return mapping->m_nIndex;
    }
    return NextMappingIndex();
}

CNssetMapping* CAbcWriter::FindMappingByIndex(int index) const {
    for (CNssetMapping* mapping : m_Pool.m_NssetMappings)
        if (mapping->m_nIndex == index) return mapping;
    return nullptr;
}

int CAbcWriter::GetPackageNamespaceSetIndex(const std::string& package) {
    int index = GetNamespaceSetIndex("", "", package, NSSET_PACKAGE);
    if (!FindMappingByIndex(index)) m_Pool.m_NssetMappings.push_back(m_Pool.Make<CPackageNsset>(package, index));
    return index;
}

int CAbcWriter::GetSymbolNamespaceSetIndex() {
    int index = GetNamespaceSetIndex("", "", "", NSSET_SYMBOL);
    if (!FindMappingByIndex(index)) m_Pool.m_NssetMappings.push_back(m_Pool.Make<CSymbolNsset>(index));
    return index;
}

int CAbcWriter::GetDocumentNamespaceSetIndex() {
    int index = GetNamespaceSetIndex("", "", "", NSSET_DOCUMENT);
    if (!FindMappingByIndex(index)) m_Pool.m_NssetMappings.push_back(m_Pool.Make<CDocumentNsset>(index));
    return index;
}

void CAbcWriter::BuildNamespaceSets() {
    std::vector<CNssetMapping*> byIndex(m_Pool.m_NssetMappings);
    std::sort(byIndex.begin(), byIndex.end(),
              [](const CNssetMapping* a, const CNssetMapping* b) { return a->m_nIndex < b->m_nIndex; });
    for (CNssetMapping* mapping : byIndex) mapping->Build(m_Pool, m_pDocument);
    for (int i = 1; i < m_Pool.GetNssetCount(); ++i) {
        const CNssetAS3* set = m_Pool.GetNsset(i);
        if (!set) continue;
        for (const auto& ns : set->m_Namespaces) m_Pool.InternNamespace(ns->m_strName, ns->m_nKind);
    }
}

// ---------------------------------------------------------------- namespace-set mappings

void CNssetMapping::Build(CAbcPool& pool, const CAbcDocument* document) {
    if (m_bBuilt) return;
    m_bBuilt = 1;
    auto set = std::make_unique<CNssetAS3>(GetKind());
    AddNamespaces(*set, document);
    pool.SetNsset(m_nIndex, std::move(set));
}

void CPackageNsset::AddNamespaces(CNssetAS3& set, const CAbcDocument*) const {
    if (m_strPackage == "private")
        set.Add("private", NS_PRIVATE);
    else
        set.Add(m_strPackage, NS_PACKAGE);
}

void CSymbolNsset::AddNamespaces(CNssetAS3& set, const CAbcDocument*) const { set.Add("", NS_PACKAGE); }

void CDocumentNsset::AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const {
    set.Add(document ? document->GetDocumentPackage() : std::string(), NS_PACKAGE_INTERNAL);
}
