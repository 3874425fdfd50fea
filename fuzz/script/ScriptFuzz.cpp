// Feeds arbitrary text to the script front end in every dialect and mode;
// an ActionScript 3 frame script that parses is compiled too, and its block
// must pass the test ABC reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AbcReader.h"
#include "platform/Messages.h"
#include "script/as3/As3Movie.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ClassHolder.h"
#include "script/compiler/ScriptDocument.h"
#include "script/tree/TreeView.h"

namespace {

// Swallows the error boxes.
class SilentSink : public platform::MessageSink {
public:
    int Show(const platform::MessageRequest&) override { return platform::IDOK; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SilentSink sink;
    platform::SetMessageSink(&sink);
    if (size < 1) return 0;
    // The first byte picks the target player and the compiler's mode.
    const uint8_t selector = data[0];
    static const int kVersions[] = {5, 6, 7, 8, 9, 10};
    SimpleScriptDocument document(kVersions[selector % 6]);
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    CSymbolHolder holder;
    SimpleScriptMethod method;
    const int mode = (selector / 6) % 6;
    std::unique_ptr<CJSCompiler> compiler;
    switch (mode) {
    case 1: compiler = std::make_unique<CBtnActionScriptCompiler>(&document); break;
    case 2: compiler = std::make_unique<CSpriteActionScriptCompiler>(&document); break;
    case 3: compiler = std::make_unique<CJavascriptHtml5Compiler>(&document); break;
    default: compiler = std::make_unique<CActionScriptCompiler>(&document); break;
    }
    if (mode == 4) compiler->m_ClassFileMode = 1;
    const bool withModel = mode >= 4;
    compiler->Parse(text, false, withModel && mode == 5 ? &method : nullptr, withModel ? &holder : nullptr);
    TextTreeView view;
    compiler->AddToTree(view);
    (void)view.ToString();
    if (mode == 0 && document.GetPlayerVersion() >= 9 && !compiler->HasError()) {
        std::vector<uint8_t> abc;
        std::string error;
        if (CompileAs3ScriptBlock(text, document.GetPlayerVersion(), abc, error)) {
            abc_check::Abc read = abc_check::ReadAbc(abc);
            if (!read.ok()) {
                std::fprintf(stderr, "%s\n", abc_check::ErrorText(read).c_str());
                std::abort();
            }
        }
    }
    return 0;
}
