// The compile drivers: a frame script's action block, and the event handler
// records of button and movie-clip scripts.
#include "format/swf/ExportSwf.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "script/avm1/Avm1Generator.h"
#include "script/avm1/Avm1Handlers.h"
#include "script/compiler/JSCompiler.h"
#include "script/tree/Statements.h"
#include "resource.h"

namespace {

// Generation stops at the first statement after the output overflowed or an
// include failed: what follows could not be written anyway.
bool Stopped(const Avm1Generator& generator)
{
    return generator.writer.Failed() || generator.includeFailed;
}

void GenerateLists(CJSCompiler& compiler, Avm1Generator& generator)
{
    for (int i = 0; i < compiler.GetFunctionCount() && !Stopped(generator); ++i)
        generator.Statement(compiler.GetFunction(i));
    for (int i = 0; i < compiler.GetStatementCount() && !Stopped(generator); ++i) {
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
    // An overflow here comes from the script's own code.
    const std::string overflowText = writer.m_OverflowText;
    writer.m_OverflowText = platform::LoadString(IDS_SCRIPT_OUTPUT_FULL);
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
    writer.m_OverflowText = overflowText;
    if (second.includeFailed || writer.Failed()) {
        result.ok = false;
    } else if (second.tooLarge) {
        // The byte code has 16-bit jump offsets and function sizes: a longer
        // body would be written corrupt.
        platform::AfxMessageBox(platform::LoadString(IDS_SCRIPT_TOO_LONG));
        result.ok = false;
    }
    result.usesFlash6Script = second.usesFlash6Script;
    result.usesFlash7Script = second.usesFlash7Script;
    // The "#initclip" block is written apart, as the init actions of its
    // clip: a tag of player 6.
    if (compiler.GetInitClipCount() > 0)
        result.usesFlash6Script = true;
    return result;
}

namespace {

Avm1CompileResult GenerateHandlers(CJSCompiler& compiler, CExportSwf& writer, int swfVersion, int kind,
                                   int* lastRecordAt, const std::filesystem::path& includeFolder)
{
    Avm1CompileResult result;
    // Each handler is an action list of its own: strings are pushed as
    // they are, with no pool to refer to.
    writer.ResetConstantPool();
    const std::string overflowText = writer.m_OverflowText;
    writer.m_OverflowText = platform::LoadString(IDS_SCRIPT_OUTPUT_FULL);
    Avm1Generator generator(writer, swfVersion);
    generator.includeFolder = includeFolder;
    generator.scriptDocument = compiler.m_Document;
    // A button script's own functions open its first record, so that its
    // handlers find them defined; a clip script's are not written.
    std::vector<Cstmt*> opening;
    for (int f = 0; lastRecordAt && f < compiler.GetFunctionCount(); ++f)
        opening.push_back(compiler.GetFunction(f));
    for (int i = 0; i < compiler.GetStatementCount() && !Stopped(generator); ++i) {
        Cstmt* statement = compiler.GetStatement(i);
        if (!statement || statement->kind != kind)
            continue;
        statement->topLevel = 1;
        if (lastRecordAt) {
            writer.MarkBodyStart();
            *lastRecordAt = writer.GetLength();
        }
        GenerateHandler(statement, generator, opening);
        opening.clear();
        if (lastRecordAt)
            writer.PatchBodyLength(0);
    }
    writer.m_OverflowText = overflowText;
    if (generator.includeFailed || writer.Failed()) {
        result.ok = false;
    } else if (generator.tooLarge) {
        platform::AfxMessageBox(platform::LoadString(IDS_SCRIPT_TOO_LONG));
        result.ok = false;
    }
    result.usesFlash6Script = generator.usesFlash6Script;
    result.usesFlash7Script = generator.usesFlash7Script;
    return result;
}

}  // namespace

Avm1CompileResult GenerateButtonScript(CJSCompiler& compiler, CExportSwf& writer, int swfVersion, int& lastRecordAt,
                                       const std::filesystem::path& includeFolder)
{
    lastRecordAt = -1;
    return GenerateHandlers(compiler, writer, swfVersion, SK_ON, &lastRecordAt, includeFolder);
}

Avm1CompileResult GenerateClipScript(CJSCompiler& compiler, CExportSwf& writer, int swfVersion,
                                     const std::filesystem::path& includeFolder)
{
    return GenerateHandlers(compiler, writer, swfVersion, SK_ONCLIPEVENT, nullptr, includeFolder);
}
