// Hand-built ABC models for the tests and the small DoABC driver that stands
// in for the document's ABC block writer: pool reset, measuring pass,
// namespace sets, scope depths, writing pass; then a SWF around the block.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "script/abc/AbcWriter.h"
#include "script/abc/MethodInfo.h"

namespace abc_test {

// Compiles a script body as "trace(<text>)" for each line given to the
// method, then "stop()" for the methods in `stopping`.
class TraceCompiler : public CAbcBodyCompiler {
public:
    void CompileScriptMethod(CAbcWriter& writer, CMethodInfoAS3& method) override;
    void CompileFunctionMethod(CAbcWriter& writer, CScriptContainer& owner, int functionIndex) override;
    void CompileClassConstructor(CAbcWriter& writer, CMethodInfoAS3& method) override;
    void CompileClassMethod(CAbcWriter& writer, CMethodInfoAS3& method) override;

    std::map<const CMethodInfoAS3*, std::vector<std::string>> lines;
    std::set<const CMethodInfoAS3*> stopping;
    int calls = 0;
};

class TestHolder : public CAbcHolder {
public:
    std::string GetClassName() const override { return className; }
    bool IsInterface() const override { return isInterface; }
    std::string className;
    bool isInterface = false;
};

// The two sides of a class, named `name`, in `pool`.
struct ClassSides {
    CInstanceTraits* instance = nullptr;
    CClassTraits* classSide = nullptr;
};
ClassSides MakeClassSides(CAbcPool& pool, CAbcHolder* holder, const CQNameAS3& name);
// Gives the class its three initialisers and a script that publishes it,
// and makes the pool's lists hold exactly this class.
CScriptTraits* PublishClass(CAbcPool& pool, CAbcHolder* holder, const ClassSides& sides, CMethodInfoAS3* iinit,
                            CMethodInfoAS3* cinit, CMethodInfoAS3* sinit);

// A timeline class extending MovieClip whose frames trace lines.
struct TimelineModel {
    TimelineModel(const std::string& package, const std::string& className,
                  const std::map<int, std::string>& frameTraces);

    CAbcPool pool;
    TraceCompiler compiler;
    TestHolder holder;
    std::string package, className;
    CInstanceInitMethod* iinit = nullptr;
    CInstanceTraits* instance = nullptr;
    std::vector<CFrameScriptMethod*> frames;
};

// Both passes of one ABC block: version, constant pool, sections.
std::vector<uint8_t> AssembleAbc(CAbcWriter& writer);
std::vector<uint8_t> AssembleAbc(CAbcPool& pool, CAbcBodyCompiler* compiler);

// A SWF 10 movie of `frames` frames whose main timeline is `qualifiedClass`
// defined by the ABC block. Returns false when the writer failed.
bool WriteTimelineSwf(const std::vector<uint8_t>& abc, const std::string& qualifiedClass, int frames,
                      const std::filesystem::path& destination);

std::vector<uint8_t> ReadFile(const std::filesystem::path& path);
std::string Hex(const std::vector<uint8_t>& bytes);

}  // namespace abc_test
