// The compile drivers: a frame script's action block, and the event handler
// records of button and movie-clip scripts.
#include "export/swf/writer/ExportSwf.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "script/avm1/Avm1Generator.h"
#include "script/avm1/Avm1Handlers.h"
#include "script/compiler/JSCompiler.h"
#include "script/tree/Statements.h"
#include "resource.h"

namespace {

void GenerateLists(CJSCompiler& compiler, Avm1Generator& generator)
{
    for (int i = 0; i < compiler.GetFunctionCount(); ++i)
        generator.Statement(compiler.GetFunction(i));
    for (int i = 0; i < compiler.GetStatementCount(); ++i) {
        Cstmt* statement = compiler.GetStatement(i);
        statement->topLevel = 1;
        generator.Statement(statement);
    }
}

}  // namespace

Avm1CompileResult GenerateFrameScript(CJSCompiler& compiler, CExportSwf& measuring, CExportSwf& writer,
                                      int swfVersion, const std::filesystem::path& includeFolder)
{
    Avm1CompileResult result;
    measuring.SetDocument(writer.GetDocument());
    writer.ResetConstantPool();
    if (!writer.m_NoConstantPool) {
        Avm1Generator first(measuring, swfVersion);
        first.includeFolder = includeFolder;
        first.scriptDocument = compiler.m_Document;
        GenerateLists(compiler, first);
        writer.WriteConstantPool();
    }
    Avm1Generator second(writer, swfVersion);
    second.includeFolder = includeFolder;
    second.scriptDocument = compiler.m_Document;
    GenerateLists(compiler, second);
    writer.ResetConstantPool();
    if (second.tooLarge) {
        // The byte code has 16-bit jump offsets and function sizes: a longer
        // body would be written corrupt.
        platform::AfxMessageBox(platform::LoadString(IDS_SCRIPT_TOO_LONG));
        result.ok = false;
    }
    result.usesFlash6Script = second.usesFlash6Script;
    result.usesFlash7Script = second.usesFlash7Script;
    return result;
}
