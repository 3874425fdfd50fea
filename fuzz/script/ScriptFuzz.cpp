// Feeds arbitrary text to the script front end in every dialect and mode.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Messages.h"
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
    return 0;
}
