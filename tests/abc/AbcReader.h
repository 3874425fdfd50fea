// A reader of ABC blocks for the tests, written from the published AVM2 file
// layout and sharing nothing with the writer. It walks the constant pool,
// methods, metadata, classes, scripts, traits and bodies, and checks that
// every index is in range, every branch and handler lands on an instruction,
// and the operand stack stays within 0 .. max_stack on every path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace abc_check {

struct Namespace {
    int kind = 0;
    uint32_t name = 0;
};

struct Multiname {
    int kind = 0;
    uint32_t ns = 0, name = 0, nsset = 0, generic = 0;
    std::vector<uint32_t> params;
};

struct Trait {
    uint32_t name = 0;
    int kind = 0;  // low nibble
    int attributes = 0;
    uint32_t id = 0;
    uint32_t index = 0;  // method, class or type name
    uint32_t vindex = 0;
    int vkind = 0;
};

struct Method {
    uint32_t paramCount = 0, returnType = 0, name = 0;
    std::vector<uint32_t> paramTypes;
    int flags = 0;
    std::vector<std::pair<uint32_t, int>> optionals;
};

struct Instance {
    uint32_t name = 0, superName = 0, protectedNs = 0, iinit = 0;
    int flags = 0;
    std::vector<uint32_t> interfaces;
    std::vector<Trait> traits;
};

struct ClassInfo {
    uint32_t cinit = 0;
    std::vector<Trait> traits;
};

struct Script {
    uint32_t init = 0;
    std::vector<Trait> traits;
};

struct Exception {
    uint32_t from = 0, to = 0, target = 0, type = 0, var = 0;
};

struct Instruction {
    uint32_t offset = 0;
    int opcode = 0;
    std::vector<int64_t> operands;
};

struct Body {
    uint32_t method = 0, maxStack = 0, localCount = 0, initScope = 0, maxScope = 0;
    std::vector<uint8_t> code;
    uint32_t codeLengthBytes = 0;  // bytes the code length took
    std::vector<Exception> exceptions;
    std::vector<Trait> traits;
    std::vector<Instruction> instructions;
    int deepestStack = 0;  // the deepest operand stack any path reaches
    int deepestScope = 0;  // the deepest scope stack of the body's own pushes
    int highestRegister = -1;
};

struct Abc {
    int minor = 0, major = 0;
    std::vector<int32_t> ints{0};
    std::vector<uint32_t> uints{0};
    std::vector<double> doubles{0};
    std::vector<uint64_t> doubleBits{0};
    std::vector<std::string> strings{""};
    std::vector<Namespace> namespaces{{}};
    std::vector<std::vector<uint32_t>> nssets{{}};
    std::vector<Multiname> multinames{{}};
    std::vector<Method> methods;
    std::vector<Instance> instances;
    std::vector<ClassInfo> classes;
    std::vector<Script> scripts;
    std::vector<Body> bodies;

    // Each problem found, empty when the block is sound.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }

    // "ns::name" of a QName ("" namespace shown as empty), "*" for 0.
    std::string NameText(uint32_t multiname) const;
    const Body* BodyOf(uint32_t method) const;
};

Abc ReadAbc(const std::vector<uint8_t>& data);
// Finds the DoABC tags of an uncompressed or zlib-compressed SWF and returns
// their ABC blocks.
std::vector<std::vector<uint8_t>> AbcBlocksOfSwf(const std::vector<uint8_t>& swf);
// Errors joined for a failure message.
std::string ErrorText(const Abc& abc);
// Bodies whose max_stack, max_scope_depth - init_scope_depth or local_count
// is not exactly what their code needs (local_count at least the
// parameters, the receiver and the arguments or rest array).
std::vector<std::string> InexactLimits(const Abc& abc);

}  // namespace abc_check
