/*
 * Parses an ABC block into an Abc structure and verifies it on the way, so that tests can inspect
 * what the writer produced. Reader walks the sections in file order, checks each index against the
 * tables read so far and decodes each method body into instructions; once everything is read, it
 * follows all paths through the code to measure stack and scope depth. Problems are collected as
 * text in Abc::errors and parsing goes on where the layout is still known; a Truncated exception
 * ends it where it is not. AbcBlocksOfSwf extracts such blocks from a SWF file, and InexactLimits
 * compares the limits declared by each body with the measured ones, so it needs an Abc whose
 * reading ran to the end.
 */
#include "AbcReader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

namespace abc_check {
namespace {

// Thrown when a read would pass the end of the data, and also when an unknown kind makes the
// length of an entry unknowable. ReadAbc and Reader::Decode turn it into an error text.
struct Truncated : std::runtime_error {
    Truncated() : std::runtime_error("truncated") {}
};

// Cursor over bytes it does not own; the buffer must outlive it. pos_ moves only after a bounds
// check, so it never exceeds size_.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t pos() const { return pos_; }
    bool atEnd() const { return pos_ >= size_; }
    uint8_t u8() {
        if (pos_ >= size_) throw Truncated();
        return data_[pos_++];
    }
    uint16_t u16() { return static_cast<uint16_t>(u8() | (u8() << 8)); }
    uint32_t u32fixed() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(u8()) << (8 * i);
        return v;
    }
    // Variable-length 32-bit value: up to five bytes of seven bits.
    uint32_t u32() {
        // The lowest seven bits come first and a set high bit means that another byte follows. AC
        // 02 gives 0x2C | (2 << 7) = 44 + 256 = 300.
        uint32_t result = 0;
        for (int i = 0; i < 5; ++i) {
            uint8_t b = u8();
            result |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) return result;
        }
        // The fifth byte ends the value even if its high bit is set. Its shift is 28, so only its
        // low four bits fit into the result.
        return result;
    }
    uint32_t u30() { return u32(); }
    // The sign comes from bit 31 of the full pattern, with no extension from a shorter form: -1
    // has to be stored in five bytes, FF FF FF FF 0F.
    int32_t s32() { return static_cast<int32_t>(u32()); }
    int32_t s24() {
        int32_t v = u8() | (u8() << 8) | (u8() << 16);
        // Bit 23 is the sign. 0xFFFFFE is 16777214, and subtracting 16777216 gives -2.
        if (v & 0x800000) v -= 0x1000000;
        return v;
    }
    uint64_t u64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(u8()) << (8 * i);
        return v;
    }
    std::string bytes(uint32_t n) {
        // Compared with the bytes that remain instead of adding n to pos_, so a huge length cannot
        // wrap around.
        if (n > size_ - pos_) throw Truncated();
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Operand layout of an instruction. MN is one multiname index and MNARGS a multiname index plus an
// argument count; both may pop more than the table says, depending on the kind of the multiname.
// SWITCH has a variable number of offsets, and BAD is what an entry holds until it is set.
enum Format { NONE, U30, U30x2, BYTE, S24, MN, MNARGS, SWITCH, DEBUG, BAD };

// Describes how to step over an opcode and its fixed effect on the stack. The parts that depend on
// operands are added in CheckCode.
struct OpInfo {
    Format format = BAD;
    int pop = 0;   // fixed pops (argument counts and run-time names added)
    int push = 0;
    bool terminal = false;  // control does not fall through
};

// Builds the opcode table. A later set() for the same opcode replaces the earlier one, so the
// order matters where a loop covers a range with exceptions. Opcodes left out count as unknown.
std::map<int, OpInfo> MakeTable() {
    std::map<int, OpInfo> t;
    auto set = [&](int op, Format f, int pop, int push, bool terminal = false) { t[op] = {f, pop, push, terminal}; };
    set(0x01, NONE, 0, 0);  // bkpt
    set(0x02, NONE, 0, 0);  // nop
    set(0x03, NONE, 1, 0, true);  // throw
    set(0x04, MN, 1, 1);    // getsuper
    set(0x05, MN, 2, 0);    // setsuper
    set(0x06, U30, 0, 0);   // dxns
    set(0x07, NONE, 1, 0);  // dxnslate
    set(0x08, U30, 0, 0);   // kill
    set(0x09, NONE, 0, 0);  // label
    // The conditional branches compare two values and pop both. The range also takes in 0x10 to
    // 0x12, which pop none or one, so the three lines after this loop must stay behind it.
    for (int op = 0x0C; op <= 0x1A; ++op) set(op, S24, 2, 0);
    set(0x10, S24, 0, 0, true);  // jump
    set(0x11, S24, 1, 0);
    set(0x12, S24, 1, 0);
    set(0x1B, SWITCH, 1, 0, true);
    set(0x1C, NONE, 1, 0);  // pushwith
    set(0x1D, NONE, 0, 0);  // popscope
    set(0x1E, NONE, 2, 1);  // nextname
    set(0x1F, NONE, 2, 1);  // hasnext
    set(0x20, NONE, 0, 1);
    set(0x21, NONE, 0, 1);
    set(0x23, NONE, 2, 1);  // nextvalue
    set(0x24, BYTE, 0, 1);
    set(0x25, U30, 0, 1);
    set(0x26, NONE, 0, 1);
    set(0x27, NONE, 0, 1);
    set(0x28, NONE, 0, 1);
    set(0x29, NONE, 1, 0);
    set(0x2A, NONE, 1, 2);
    set(0x2B, NONE, 2, 2);
    set(0x2C, U30, 0, 1);
    set(0x2D, U30, 0, 1);
    set(0x2E, U30, 0, 1);
    set(0x2F, U30, 0, 1);
    set(0x30, NONE, 1, 0);  // pushscope
    set(0x31, U30, 0, 1);
    set(0x32, U30x2, 0, 1);  // hasnext2
    set(0x40, U30, 0, 1);    // newfunction
    set(0x41, U30, 2, 1);    // call: function, receiver, args
    set(0x42, U30, 1, 1);    // construct
    set(0x43, U30x2, 1, 1);  // callmethod
    set(0x44, U30x2, 1, 1);  // callstatic
    set(0x45, MNARGS, 1, 1);
    set(0x46, MNARGS, 1, 1);
    set(0x47, NONE, 0, 0, true);
    set(0x48, NONE, 1, 0, true);
    set(0x49, U30, 1, 0);    // constructsuper
    set(0x4A, MNARGS, 1, 1);
    set(0x4C, MNARGS, 1, 1);
    set(0x4E, MNARGS, 1, 0);
    set(0x4F, MNARGS, 1, 0);
    set(0x53, U30, 1, 1);    // applytype
    set(0x55, U30, 0, 1);    // newobject (2 per pair)
    set(0x56, U30, 0, 1);    // newarray
    set(0x57, NONE, 0, 1);
    set(0x58, U30, 1, 1);    // newclass
    set(0x59, MN, 1, 1);
    set(0x5A, U30, 0, 1);
    set(0x5D, MN, 0, 1);
    set(0x5E, MN, 0, 1);
    set(0x60, MN, 0, 1);
    set(0x61, MN, 2, 0);
    set(0x62, U30, 0, 1);
    set(0x63, U30, 1, 0);
    set(0x64, NONE, 0, 1);
    set(0x65, BYTE, 0, 1);
    set(0x66, MN, 1, 1);
    set(0x68, MN, 2, 0);
    set(0x6A, MN, 1, 1);
    set(0x6C, U30, 1, 1);
    set(0x6D, U30, 2, 0);
    set(0x6E, U30, 0, 1);
    set(0x6F, U30, 1, 0);
    // Conversions: one value in, one value out.
    for (int op = 0x70; op <= 0x78; ++op) set(op, NONE, 1, 1);
    set(0x80, MN, 1, 1);
    set(0x82, NONE, 1, 1);
    set(0x85, NONE, 1, 1);
    set(0x86, MN, 1, 1);
    set(0x87, NONE, 2, 1);
    set(0x90, NONE, 1, 1);
    set(0x91, NONE, 1, 1);
    set(0x92, U30, 0, 0);
    set(0x93, NONE, 1, 1);
    set(0x94, U30, 0, 0);
    set(0x95, NONE, 1, 1);
    set(0x96, NONE, 1, 1);
    set(0x97, NONE, 1, 1);
    for (int op = 0xA0; op <= 0xB1; ++op) set(op, NONE, 2, 1);
    set(0xB2, MN, 1, 1);
    set(0xB3, NONE, 2, 1);
    set(0xB4, NONE, 2, 1);
    set(0xC0, NONE, 1, 1);
    set(0xC1, NONE, 1, 1);
    set(0xC2, U30, 0, 0);
    set(0xC3, U30, 0, 0);
    set(0xC4, NONE, 1, 1);
    for (int op = 0xC5; op <= 0xC7; ++op) set(op, NONE, 2, 1);
    // The short forms that read and write registers 0 to 3. They have no operand; the register is
    // in the low two bits of the opcode.
    for (int op = 0xD0; op <= 0xD3; ++op) set(op, NONE, 0, 1);
    for (int op = 0xD4; op <= 0xD7; ++op) set(op, NONE, 1, 0);
    set(0xEF, DEBUG, 0, 0);
    set(0xF0, U30, 0, 0);
    set(0xF1, U30, 0, 0);
    return t;
}

// Built once, on first use. Decode looks opcodes up with find and keeps only known ones, so the
// later lookups with at() cannot fail.
const std::map<int, OpInfo>& Table() {
    static const std::map<int, OpInfo> table = MakeTable();
    return table;
}

// Values a multiname takes from the stack at run time.
int RuntimeParts(int kind) {
    // These kinds leave their namespace, their name or both out of the pool entry, and the code
    // pushes them instead. Getting a property through kind 0x1B therefore pops two values, the
    // object and the name.
    switch (kind) {
        case 0x0F: case 0x10: case 0x1B: case 0x1C: return 1;
        case 0x11: case 0x12: return 2;
        default: return 0;
    }
}

// Fills the Abc passed in, section by section. It keeps a reference to that object and a pointer
// into the data, so both must outlive it.
class Reader {
public:
    Reader(const std::vector<uint8_t>& data, Abc& abc) : in_(data.data(), data.size()), abc_(abc) {}

    void Run() {
        abc_.minor = in_.u16();
        abc_.major = in_.u16();
        ReadPool();
        ReadMethods();
        ReadMetadata();
        uint32_t classCount = in_.u30();
        // One count serves two arrays: all instances come first, then all class parts, and entry i
        // of both describes the same class.
        for (uint32_t i = 0; i < classCount; ++i) abc_.instances.push_back(ReadInstance());
        for (uint32_t i = 0; i < classCount; ++i) {
            ClassInfo c;
            // Method indices start at 0 with a real method, so 0 is allowed here, unlike in many
            // of the pool references.
            c.cinit = MethodRef(in_.u30(), "cinit");
            c.traits = ReadTraits("class");
            abc_.classes.push_back(std::move(c));
        }
        uint32_t scriptCount = in_.u30();
        for (uint32_t i = 0; i < scriptCount; ++i) {
            Script s;
            s.init = MethodRef(in_.u30(), "script init");
            s.traits = ReadTraits("script");
            abc_.scripts.push_back(std::move(s));
        }
        uint32_t bodyCount = in_.u30();
        for (uint32_t i = 0; i < bodyCount; ++i) abc_.bodies.push_back(ReadBody());
        // A wrong count or length earlier in the block often shows up only here, as bytes that
        // nothing claimed.
        if (!in_.atEnd()) Error("bytes left after the method bodies");
        if (abc_.scripts.empty()) Error("no script");
        // Deferred checks that need later sections.
        for (uint32_t index : pendingClassRefs_)
            if (index >= abc_.classes.size()) Error("class index " + std::to_string(index) + " out of range");
        // Reached only if every section could be read. After an early end the bodies keep their
        // decoded instructions, but no depths are measured for them.
        for (const Body& body : abc_.bodies) CheckCode(body);
    }

private:
    void Error(const std::string& text) { abc_.errors.push_back(text); }

    // Records an index that is out of range but still returns it, so that reading goes on in step
    // with the data. Whoever uses a stored index must test it against the table again. Valid
    // indices run from 0, or from 1 without allowZero, to count - 1.
    uint32_t Ref(uint32_t index, size_t count, const char* what, bool allowZero = true) {
        if (index >= count || (!allowZero && index == 0))
            Error(std::string(what) + " index " + std::to_string(index) + " out of range (" + std::to_string(count) + ")");
        return index;
    }
    uint32_t StringRef(uint32_t i, bool allowZero = true) { return Ref(i, abc_.strings.size(), "string", allowZero); }
    uint32_t NsRef(uint32_t i) { return Ref(i, abc_.namespaces.size(), "namespace"); }
    uint32_t NameRef(uint32_t i) { return Ref(i, abc_.multinames.size(), "multiname"); }
    uint32_t MethodRef(uint32_t i, const char* what) { return Ref(i, abc_.methods.size(), what); }

    void ReadPool() {
        uint32_t n = in_.u30();
        // The stored count includes the reserved entry 0, which has no bytes in the block. Counts
        // 0 and 1 thus both mean that nothing follows, and 3 means two values.
        for (uint32_t i = 1; i < n; ++i) abc_.ints.push_back(in_.s32());
        n = in_.u30();
        for (uint32_t i = 1; i < n; ++i) abc_.uints.push_back(in_.u32());
        n = in_.u30();
        for (uint32_t i = 1; i < n; ++i) {
            uint64_t bits = in_.u64();
            double d;
            // Copies the bits unchanged. They are kept beside the value because a comparison of
            // doubles cannot tell one NaN pattern from another.
            std::memcpy(&d, &bits, 8);
            abc_.doubles.push_back(d);
            abc_.doubleBits.push_back(bits);
        }
        n = in_.u30();
        for (uint32_t i = 1; i < n; ++i) abc_.strings.push_back(in_.bytes(in_.u30()));
        n = in_.u30();
        for (uint32_t i = 1; i < n; ++i) {
            Namespace ns;
            ns.kind = in_.u8();
            ns.name = StringRef(in_.u30());
            static const int kinds[] = {0x05, 0x08, 0x16, 0x17, 0x18, 0x19, 0x1A};
            // An unknown kind is only noted here: a namespace is a kind byte and a name whatever
            // the kind, so the next entry can still be found.
            if (std::find(std::begin(kinds), std::end(kinds), ns.kind) == std::end(kinds))
                Error("namespace kind " + std::to_string(ns.kind));
            abc_.namespaces.push_back(ns);
        }
        n = in_.u30();
        for (uint32_t i = 1; i < n; ++i) {
            std::vector<uint32_t> set(in_.u30());
            // The reserved namespace 0 may not be a member. The same namespace listed twice is
            // accepted.
            for (uint32_t& ns : set) ns = Ref(in_.u30(), abc_.namespaces.size(), "namespace of a set", false);
            abc_.nssets.push_back(std::move(set));
        }
        n = in_.u30();
        for (uint32_t i = 1; i < n; ++i) {
            Multiname m;
            m.kind = in_.u8();
            // The kind decides which fields follow and in what order: a QName has its namespace
            // before its name, while a multiname has its name before its set.
            switch (m.kind) {
                case 0x07: case 0x0D:
                    m.ns = NsRef(in_.u30());
                    m.name = StringRef(in_.u30());
                    break;
                case 0x0F: case 0x10:
                    m.name = StringRef(in_.u30());
                    break;
                case 0x11: case 0x12:
                    break;
                case 0x09: case 0x0E:
                    m.name = StringRef(in_.u30());
                    m.nsset = Ref(in_.u30(), abc_.nssets.size(), "namespace set", false);
                    break;
                case 0x1B: case 0x1C:
                    m.nsset = Ref(in_.u30(), abc_.nssets.size(), "namespace set", false);
                    break;
                case 0x1D: {
                    // The bound is i and not the final table size, so a type name may refer only
                    // to entries before it. Vector.<int> at index 3 can use 1 and 2, but not
                    // itself.
                    m.generic = Ref(in_.u30(), i, "generic of a type name", false);
                    uint32_t count = in_.u30();
                    for (uint32_t p = 0; p < count; ++p) m.params.push_back(Ref(in_.u30(), i, "type parameter", false));
                    break;
                }
                default:
                    Error("multiname kind " + std::to_string(m.kind));
                    // The size of an unknown entry cannot be known, so nothing after it could be
                    // read in step. ReadAbc adds its own message about the early end to the one
                    // recorded here.
                    throw Truncated();
            }
            abc_.multinames.push_back(std::move(m));
        }
    }

    void ReadMethods() {
        uint32_t n = in_.u30();
        for (uint32_t i = 0; i < n; ++i) {
            Method m;
            m.paramCount = in_.u30();
            m.returnType = NameRef(in_.u30());
            for (uint32_t p = 0; p < m.paramCount; ++p) m.paramTypes.push_back(NameRef(in_.u30()));
            m.name = StringRef(in_.u30());
            m.flags = in_.u8();
            // The optional values are present only with this flag. Reading them without it would
            // take the bytes of the next method.
            if (m.flags & 0x08) {
                uint32_t count = in_.u30();
                if (count > m.paramCount) Error("more optional values than parameters");
                for (uint32_t o = 0; o < count; ++o) {
                    uint32_t value = in_.u30();
                    int kind = in_.u8();
                    CheckConstant(value, kind);
                    m.optionals.push_back({value, kind});
                }
            }
            // Parameter names are checked and dropped; they have to be read to reach the next
            // method.
            if (m.flags & 0x80)
                for (uint32_t p = 0; p < m.paramCount; ++p) StringRef(in_.u30());
            abc_.methods.push_back(std::move(m));
        }
    }

    // Checks a default value or a trait's initial value, whose kind says which table the index
    // belongs to. Index 0 is refused for the pooled kinds, which is why the writer has a way to
    // force real entries for values such as 0 or "*".
    void CheckConstant(uint32_t value, int kind) {
        switch (kind) {
            case 0x01: Ref(value, abc_.strings.size(), "string constant", false); break;
            case 0x03: Ref(value, abc_.ints.size(), "int constant", false); break;
            case 0x04: Ref(value, abc_.uints.size(), "uint constant", false); break;
            case 0x06: Ref(value, abc_.doubles.size(), "double constant", false); break;
            // These kinds carry the whole value themselves, so there is no index to check.
            case 0x0A: case 0x0B: case 0x0C: case 0x00: break;
            case 0x08: case 0x05: case 0x16: case 0x17: case 0x18: case 0x19: case 0x1A:
                Ref(value, abc_.namespaces.size(), "namespace constant", false);
                break;
            default: Error("constant kind " + std::to_string(kind));
        }
    }

    void ReadMetadata() {
        uint32_t n = in_.u30();
        for (uint32_t i = 0; i < n; ++i) {
            StringRef(in_.u30());
            uint32_t items = in_.u30();
            // Each item is a pair of strings, hence twice the count. Nothing is stored.
            for (uint32_t k = 0; k < 2 * items; ++k) StringRef(in_.u30());
        }
    }

    Instance ReadInstance() {
        Instance c;
        c.name = Ref(in_.u30(), abc_.multinames.size(), "class name", false);
        // 0 is allowed, as a class may have no superclass; the name of the class itself must be a
        // real entry.
        c.superName = NameRef(in_.u30());
        c.flags = in_.u8();
        // The protected namespace is in the data only when this flag is set.
        if (c.flags & 0x08) c.protectedNs = Ref(in_.u30(), abc_.namespaces.size(), "protected namespace", false);
        uint32_t count = in_.u30();
        for (uint32_t i = 0; i < count; ++i) c.interfaces.push_back(Ref(in_.u30(), abc_.multinames.size(), "interface", false));
        c.iinit = MethodRef(in_.u30(), "iinit");
        c.traits = ReadTraits("instance");
        return c;
    }

    // Shared by instances, classes, scripts and method bodies; `where` serves only the error text.
    std::vector<Trait> ReadTraits(const char* where) {
        std::vector<Trait> traits(in_.u30());
        for (Trait& t : traits) {
            t.name = Ref(in_.u30(), abc_.multinames.size(), "trait name", false);
            // The size is tested again because Ref returns a bad index unchanged.
            if (t.name < abc_.multinames.size() && abc_.multinames[t.name].kind != 0x07)
                Error(std::string("a ") + where + " trait name that is no QName");
            int kindByte = in_.u8();
            // The low four bits are the kind and the high four the attributes: 0x61 is kind 1 with
            // attributes 6. Its bit 0x40 is set as well, so a metadata list follows the trait.
            t.kind = kindByte & 0x0F;
            t.attributes = kindByte >> 4;
            switch (t.kind) {
                case 0: case 6:
                    t.id = in_.u30();
                    t.index = NameRef(in_.u30());
                    t.vindex = in_.u30();
                    // The kind byte follows only a nonzero value index. Reading it after a 0 would
                    // swallow the first byte of whatever comes next.
                    if (t.vindex) {
                        t.vkind = in_.u8();
                        CheckConstant(t.vindex, t.vkind);
                    }
                    break;
                case 1: case 2: case 3:
                    t.id = in_.u30();
                    t.index = MethodRef(in_.u30(), "trait method");
                    break;
                case 4:
                    t.id = in_.u30();
                    t.index = in_.u30();
                    // Instance traits are read before the class array is filled, so the index can
                    // be tested only at the end of Run.
                    pendingClassRefs_.push_back(t.index);
                    break;
                case 5:
                    t.id = in_.u30();
                    t.index = MethodRef(in_.u30(), "trait function");
                    break;
                default:
                    Error("trait kind " + std::to_string(t.kind));
                    throw Truncated();
            }
            if (kindByte & 0x40) {
                uint32_t count = in_.u30();
                // The metadata indices are read only to get past them.
                for (uint32_t i = 0; i < count; ++i) in_.u30();
            }
        }
        return traits;
    }

    Body ReadBody() {
        Body b;
        b.method = MethodRef(in_.u30(), "body method");
        b.maxStack = in_.u30();
        b.localCount = in_.u30();
        b.initScope = in_.u30();
        b.maxScope = in_.u30();
        if (b.maxScope < b.initScope) Error("max_scope_depth below init_scope_depth");
        size_t before = in_.pos();
        uint32_t length = in_.u30();
        // Size of the length field itself, not of the code. A length of 300 takes two bytes in its
        // shortest form, so a larger number here means that the field was padded.
        b.codeLengthBytes = static_cast<uint32_t>(in_.pos() - before);
        std::string code = in_.bytes(length);
        b.code.assign(code.begin(), code.end());
        uint32_t exceptions = in_.u30();
        for (uint32_t i = 0; i < exceptions; ++i) {
            Exception e;
            e.from = in_.u30();
            e.to = in_.u30();
            e.target = in_.u30();
            e.type = NameRef(in_.u30());
            e.var = NameRef(in_.u30());
            b.exceptions.push_back(e);
        }
        b.traits = ReadTraits("activation");
        // Works on the body's own copy of the code and does not move in_, so broken code leaves
        // the sections after it readable.
        Decode(b);
        return b;
    }

    // Splits the code into instructions from start to end, without following branches. An error
    // ends the decoding of this body only, and the instructions found before it are kept.
    void Decode(Body& b) {
        Input code(b.code.data(), b.code.size());
        const std::string where = "method " + std::to_string(b.method) + ": ";
        try {
            while (!code.atEnd()) {
                Instruction ins;
                ins.offset = static_cast<uint32_t>(code.pos());
                ins.opcode = code.u8();
                auto it = Table().find(ins.opcode);
                if (it == Table().end()) {
                    Error(where + "unknown opcode " + std::to_string(ins.opcode) + " at " + std::to_string(ins.offset));
                    // Without a table entry the operand length is unknown, so every later offset
                    // would be a guess.
                    return;
                }
                switch (it->second.format) {
                    case NONE: break;
                    case U30: ins.operands.push_back(code.u30()); break;
                    case U30x2: ins.operands.push_back(code.u30()); ins.operands.push_back(code.u30()); break;
                    case BYTE: ins.operands.push_back(static_cast<int8_t>(code.u8())); break;
                    case S24: ins.operands.push_back(code.s24()); break;
                    case MN: ins.operands.push_back(code.u30()); break;
                    case MNARGS: ins.operands.push_back(code.u30()); ins.operands.push_back(code.u30()); break;
                    case SWITCH: {
                        ins.operands.push_back(code.s24());
                        uint32_t cases = code.u30();
                        // The count is one less than the number of cases. With a count of 2 there
                        // are four offsets in operands: the default one read above, then three
                        // cases.
                        for (uint32_t c = 0; c <= cases; ++c) ins.operands.push_back(code.s24());
                        break;
                    }
                    case DEBUG:
                        // The operands are skipped, so this instruction is stored with an empty
                        // list.
                        code.u8(); code.u30(); code.u8(); code.u30();
                        break;
                    case BAD: break;
                }
                // Stored only once its operands are complete, so later code can use operands[0]
                // and operands[1] without a size check.
                b.instructions.push_back(std::move(ins));
            }
        } catch (const Truncated&) {
            Error(where + "an instruction runs past the end of the code");
        }
    }

    // Checks the indices in one instruction against the pool and the body's own limits. Branch
    // offsets are left to CheckCode, which knows where the instructions start.
    void CheckOperands(const Body& b, const Instruction& ins, const std::string& where) {
        auto name = [&](int64_t i) { Ref(static_cast<uint32_t>(i), abc_.multinames.size(), "instruction multiname", false); };
        switch (ins.opcode) {
            case 0x2C: Ref(static_cast<uint32_t>(ins.operands[0]), abc_.strings.size(), "pushstring", false); break;
            case 0x2D: Ref(static_cast<uint32_t>(ins.operands[0]), abc_.ints.size(), "pushint", false); break;
            case 0x2E: Ref(static_cast<uint32_t>(ins.operands[0]), abc_.uints.size(), "pushuint", false); break;
            case 0x2F: Ref(static_cast<uint32_t>(ins.operands[0]), abc_.doubles.size(), "pushdouble", false); break;
            case 0x40: Ref(static_cast<uint32_t>(ins.operands[0]), abc_.methods.size(), "newfunction"); break;
            case 0x58: pendingClassRefs_.push_back(static_cast<uint32_t>(ins.operands[0])); break;
            case 0x62: case 0x63: case 0x08: case 0x92: case 0x94: case 0xC2: case 0xC3:
                if (ins.operands[0] >= b.localCount) Error(where + "register " + std::to_string(ins.operands[0]) + " beyond local_count");
                break;
            case 0x5A: Ref(static_cast<uint32_t>(ins.operands[0]), b.exceptions.size(), "newcatch"); break;
            default: break;
        }
        // 0xD6 & 3 is 2, so that opcode needs a local_count of at least 3.
        if (ins.opcode >= 0xD0 && ins.opcode <= 0xD7 && static_cast<uint32_t>(ins.opcode & 3) >= b.localCount)
            Error(where + "register " + std::to_string(ins.opcode & 3) + " beyond local_count");
        auto info = Table().at(ins.opcode);
        if (info.format == MN || info.format == MNARGS) name(ins.operands[0]);
    }

    // Checks a body in three steps: operands and registers, then exception handlers, then a walk
    // over all paths that tracks stack and scope depth. The measured values go back into the body
    // for InexactLimits.
    void CheckCode(const Body& b) {
        const std::string where = "method " + std::to_string(b.method) + ": ";
        std::map<uint32_t, size_t> at;  // offset -> instruction
        for (size_t i = 0; i < b.instructions.size(); ++i) at[b.instructions[i].offset] = i;
        uint32_t end = static_cast<uint32_t>(b.code.size());
        // A target must be the first byte of an instruction. The range is tested before the cast,
        // so a negative target cannot turn into a valid offset.
        auto landsOn = [&](int64_t target) { return target >= 0 && target < end && at.count(static_cast<uint32_t>(target)); };
        // -1 means that no register is used, so highest + 1 is the number of registers needed even
        // then.
        int highest = -1;
        for (const Instruction& ins : b.instructions) {
            CheckOperands(b, ins, where);
            switch (ins.opcode) {
                case 0x62: case 0x63: case 0x08: case 0x92: case 0x94: case 0xC2: case 0xC3:
                    highest = std::max(highest, static_cast<int>(ins.operands[0]));
                    break;
                case 0x32:
                    highest = std::max({highest, static_cast<int>(ins.operands[0]), static_cast<int>(ins.operands[1])});
                    break;
                default:
                    if (ins.opcode >= 0xD0 && ins.opcode <= 0xD7) highest = std::max(highest, ins.opcode & 3);
                    break;
            }
        }
        // The cast is valid because the bodies are elements of abc_.bodies, which are not const
        // themselves.
        const_cast<Body&>(b).highestRegister = highest;
        for (const Exception& e : b.exceptions) {
            // The range excludes its end, so `to` may equal the code length.
            if (e.from > e.to || e.to > end) Error(where + "a handler's range lies outside the code");
            if (!landsOn(e.target)) Error(where + "a handler's target is not an instruction");
        }
        if (b.instructions.empty()) {
            Error(where + "empty code");
            // The walk below starts at instruction 0, which does not exist here.
            return;
        }
        // Depth of stack and scope at each instruction, over every path.
        std::vector<int> stackAt(b.instructions.size(), -1), scopeAt(b.instructions.size(), -1);
        // Instructions whose depth is known but whose successors have not been followed yet. A
        // depth of -1 in stackAt marks one that has not been reached.
        std::vector<size_t> work;
        // The first arrival fixes the depths and queues the instruction; each later one must bring
        // the same depths and queues nothing. So an instruction is worked on at most once, and the
        // walk ends in spite of loops in the code.
        auto reach = [&](int64_t target, int stack, int scope, const Instruction& from) {
            if (!landsOn(target)) {
                Error(where + "branch at " + std::to_string(from.offset) + " to " + std::to_string(target) +
                      " does not land on an instruction");
                return;
            }
            size_t index = at[static_cast<uint32_t>(target)];
            if (stackAt[index] < 0) {
                stackAt[index] = stack;
                scopeAt[index] = scope;
                work.push_back(index);
            } else if (stackAt[index] != stack || scopeAt[index] != scope) {
                Error(where + "paths meet at " + std::to_string(target) + " with different stack or scope depths");
            }
        };
        // Scope depth is counted from 0 at method entry, so the room is what max_scope_depth
        // leaves above init_scope_depth.
        const int scopeRoom = static_cast<int>(b.maxScope) - static_cast<int>(b.initScope);
        stackAt[0] = 0;
        scopeAt[0] = 0;
        work.push_back(0);
        // A handler starts with the exception as the only value on the stack and an empty scope
        // stack. Handlers are entered from the start, whether or not the walk reaches the range
        // they guard.
        for (const Exception& e : b.exceptions)
            if (landsOn(e.target)) reach(e.target, 1, 0, b.instructions[0]);
        int deepest = 0, deepestScope = 0;
        int guard = 0;
        while (!work.empty() && ++guard < 1000000) {
            size_t index = work.back();
            work.pop_back();
            const Instruction& ins = b.instructions[index];
            const OpInfo& info = Table().at(ins.opcode);
            int stack = stackAt[index], scope = scopeAt[index];
            int pop = info.pop, push = info.push;
            if (info.format == MN || info.format == MNARGS) {
                uint32_t mn = static_cast<uint32_t>(ins.operands[0]);
                // The values that a run-time multiname takes come on top of the fixed pops. A call
                // by name with two arguments pops 1 + 2 = 3 for a plain QName and 4 for kind 0x1B.
                if (mn < abc_.multinames.size()) pop += RuntimeParts(abc_.multinames[mn].kind);
            }
            switch (ins.opcode) {
                case 0x41: case 0x42: case 0x49: case 0x53: pop += static_cast<int>(ins.operands[0]); break;
                case 0x43: case 0x44: pop += static_cast<int>(ins.operands[1]); break;
                case 0x45: case 0x46: case 0x4A: case 0x4C: case 0x4E: case 0x4F: pop += static_cast<int>(ins.operands[1]); break;
                // Each property of a new object takes two values from the stack, a name and a
                // value.
                case 0x55: pop += 2 * static_cast<int>(ins.operands[0]); break;
                case 0x56: pop += static_cast<int>(ins.operands[0]); break;
                default: break;
            }
            // The pops are tested before the pushes. An instruction that pops two and pushes one
            // at depth 1 is an error, although the depth would end at 0.
            if (stack - pop < 0) {
                Error(where + "stack below zero at " + std::to_string(ins.offset));
                // Dropping the path here avoids a trail of further messages caused by the same
                // mistake.
                continue;
            }
            stack = stack - pop + push;
            // Noted before the comparison with max_stack, so the measured depth also shows by how
            // much a limit that is too small was exceeded.
            if (stack > deepest) deepest = stack;
            if (stack > static_cast<int>(b.maxStack)) {
                Error(where + "stack depth " + std::to_string(stack) + " above max_stack " +
                      std::to_string(b.maxStack) + " at " + std::to_string(ins.offset));
                continue;
            }
            // The scope instructions also pop the stack where the table says so; this part tracks
            // only the scope stack.
            if (ins.opcode == 0x30 || ins.opcode == 0x1C) ++scope;
            if (ins.opcode == 0x1D) --scope;
            deepestScope = std::max(deepestScope, scope);
            if (scope < 0 || scope > scopeRoom) {
                Error(where + "scope depth " + std::to_string(scope) + " outside 0.." + std::to_string(scopeRoom) +
                      " at " + std::to_string(ins.offset));
                continue;
            }
            uint32_t next = index + 1 < b.instructions.size() ? b.instructions[index + 1].offset : end;
            // Branch offsets count from the end of the branch instruction. A jump at 10 is four
            // bytes long, so an offset of 6 leads to 14 + 6 = 20.
            if (info.format == S24) reach(static_cast<int64_t>(next) + ins.operands[0], stack, scope, ins);
            // A switch counts from its own first byte instead: at 10, an offset of 8 leads to 18.
            // The operands are all offsets, the default one included.
            if (ins.opcode == 0x1B)
                for (int64_t offset : ins.operands) reach(static_cast<int64_t>(ins.offset) + offset, stack, scope, ins);
            // Returns, throws, jumps and switches do not run on into the next instruction, so what
            // follows them must be reached in some other way or it stays unvisited.
            if (!info.terminal) {
                if (next >= end)
                    Error(where + "control runs off the end of the code");
                else
                    reach(next, stack, scope, ins);
            }
        }
        const_cast<Body&>(b).deepestStack = deepest;
        const_cast<Body&>(b).deepestScope = deepestScope;
    }

    Input in_;
    Abc& abc_;
    std::vector<uint32_t> pendingClassRefs_;
};

}  // namespace

std::string Abc::NameText(uint32_t index) const {
    // Index 0 stands for any name. An index outside the table gives the same text, so "*" alone
    // does not prove that the index was 0.
    if (index == 0 || index >= multinames.size()) return "*";
    const Multiname& m = multinames[index];
    std::string name = m.name < strings.size() ? strings[m.name] : "?";
    if (m.kind == 0x07 || m.kind == 0x0D) {
        // Both indices are tested because errors found while reading leave bad ones in place. An
        // empty namespace name still gives the separator, as in "::x".
        std::string ns = m.ns < namespaces.size() && namespaces[m.ns].name < strings.size() ? strings[namespaces[m.ns].name] : "";
        return ns + "::" + name;
    }
    if (m.kind == 0x1D) {
        // Builds the parts by calling itself, so Vector.<int> comes out as
        // "__AS3__.vec::Vector.<::int>".
        std::string text = NameText(m.generic) + ".<";
        for (size_t i = 0; i < m.params.size(); ++i) text += (i ? "," : "") + NameText(m.params[i]);
        return text + ">";
    }
    return name;
}

// Returns the first body for the method, or null if it has none. The pointer goes into bodies and
// lasts only as long as that vector is unchanged.
const Body* Abc::BodyOf(uint32_t method) const {
    for (const Body& b : bodies)
        if (b.method == method) return &b;
    return nullptr;
}

// Returns whatever was read, even from a broken block, so callers should look at errors before
// they rely on the contents.
Abc ReadAbc(const std::vector<uint8_t>& data) {
    Abc abc;
    Reader reader(data, abc);
    try {
        reader.Run();
    } catch (const Truncated&) {
        abc.errors.push_back("the block ends early");
    }
    return abc;
}

// Returns the ABC blocks in file order. A header that cannot be used gives an empty list, while a
// tag that is cut short ends the search and keeps the blocks found so far.
std::vector<std::vector<uint8_t>> AbcBlocksOfSwf(const std::vector<uint8_t>& swf) {
    std::vector<std::vector<uint8_t>> blocks;
    if (swf.size() < 8) return blocks;
    std::vector<uint8_t> body;
    uint32_t fileLength = swf[4] | (swf[5] << 8) | (swf[6] << 16) | (static_cast<uint32_t>(swf[7]) << 24);
    if (swf[0] == 'C') {
        // The header gives the uncompressed file length including its own eight bytes. It is
        // bounded to 256 MiB before the buffer is allocated from it.
        if (fileLength < 8 || fileLength > (256u << 20)) return blocks;
        body.resize(fileLength - 8);
        // zlib takes the buffer size in this variable and returns the number of bytes written, so
        // the body shrinks if the file was shorter than its header says.
        uLongf size = body.size();
        if (uncompress(body.data(), &size, swf.data() + 8, swf.size() - 8) != Z_OK) return blocks;
        body.resize(size);
    } else if (swf[0] == 'F') {
        body.assign(swf.begin() + 8, swf.end());
    } else {
        return blocks;
    }
    if (body.empty()) return blocks;
    int rectBits = body[0] >> 3;
    // The rectangle has a 5-bit field width and four fields of that width, rounded up to whole
    // bytes. With a width of 15 that is 65 bits, so 9 bytes, and the rate and count add 4, which
    // makes 13.
    size_t pos = (5 + 4 * rectBits + 7) / 8 + 4;  // rect, rate, count
    while (pos + 2 <= body.size()) {
        uint16_t header = body[pos] | (body[pos + 1] << 8);
        pos += 2;
        // Ten bits of tag code above six bits of length. 0x14BF is code 82 with length 0x3F, the
        // value that says the real length follows in four bytes.
        uint32_t code = header >> 6, length = header & 0x3F;
        if (length == 0x3F) {
            if (pos + 4 > body.size()) break;
            length = body[pos] | (body[pos + 1] << 8) | (body[pos + 2] << 16) | (static_cast<uint32_t>(body[pos + 3]) << 24);
            pos += 4;
        }
        if (length > body.size() - pos) break;
        if (code == 82) {
            size_t p = pos + 4;
            while (p < pos + length && body[p]) ++p;  // name
            // Steps over the zero that ends the name. If the name has no end or the tag is shorter
            // than its four leading bytes, p is now past the tag and no block is added.
            ++p;
            if (p <= pos + length) blocks.emplace_back(body.begin() + p, body.begin() + pos + length);
        } else if (code == 72) {
            blocks.emplace_back(body.begin() + pos, body.begin() + pos + length);
        }
        pos += length;
        // Code 0 is the end tag; bytes after it are ignored.
        if (code == 0) break;
    }
    return blocks;
}

// One error per line, and an empty string if there are none.
std::string ErrorText(const Abc& abc) {
    std::string text;
    for (const std::string& e : abc.errors) text += e + "\n";
    return text;
}

}  // namespace abc_check

namespace abc_check {

// Reports limits that are too large as well as too small, up to three problems per body. It relies
// on the values that CheckCode measured.
std::vector<std::string> InexactLimits(const Abc& abc) {
    std::vector<std::string> problems;
    for (const Body& body : abc.bodies) {
        std::string where = "method " + std::to_string(body.method);
        if (body.method < abc.methods.size() && abc.methods[body.method].name < abc.strings.size())
            where += " (" + abc.strings[abc.methods[body.method].name] + ")";
        if (static_cast<int>(body.maxStack) != body.deepestStack)
            problems.push_back(where + ": max_stack " + std::to_string(body.maxStack) + ", code needs " +
                               std::to_string(body.deepestStack));
        if (static_cast<int>(body.maxScope - body.initScope) != body.deepestScope)
            problems.push_back(where + ": scope room " + std::to_string(body.maxScope - body.initScope) +
                               ", code needs " + std::to_string(body.deepestScope));
        int least = body.highestRegister + 1;
        if (body.method < abc.methods.size()) {
            const Method& method = abc.methods[body.method];
            // Parameters occupy registers even if the code never touches them, and so do `this`
            // and the extra array that either flag in 0x05 asks for. Two parameters with flag 0x04
            // need 2 + 1 + 1 = 4, even if the highest register used is 2.
            least = std::max(least, static_cast<int>(method.paramCount) + 1 + ((method.flags & 0x05) ? 1 : 0));
        }
        if (static_cast<int>(body.localCount) != least)
            problems.push_back(where + ": local_count " + std::to_string(body.localCount) + ", code needs " +
                               std::to_string(least));
    }
    return problems;
}

}  // namespace abc_check
