/*
 * Builds a complete SWF movie from a list of script texts. WriteScriptMovie writes the header
 * tags, then parses each script and generates it into an action tag of its own, and ends with a
 * Stop, the last frame and the patched frame count. One measuring writer serves all scripts beside
 * the real one, and both share the same document. The first script that fails to parse or generate
 * ends the work, with its index in the result.
 */
#include "script/avm1/Avm1ScriptMovie.h"

#include "format/swf/ExportSwf0.h"
#include "format/swf/ExportSwf1stPass.h"
#include "format/swf/SimpleSwfDocument.h"
#include "script/avm1/Avm1Codes.h"
#include "script/avm1/Avm1Generator.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"

using namespace avm1code;

void WriteTraceFunction(CExportSwf& w, std::string_view name)
{
    w.WriteUI8(kDefineFunction);
    // The record length covers the name and its terminator, the parameter count, "message" with
    // its terminator and the code size, but not the body. For "trace" that is 5 + 1 + 2 + 8 + 2 =
    // 18.
    w.WriteUI16(static_cast<int>(name.size()) + 1 + 2 + 8 + 2);
    w.WriteString(name, 1);
    w.WriteUI16(1);
    w.WriteString("message", 1);
    // The 12 bytes of the push are opcode, 16-bit length, type byte and "message" with its
    // terminator, so this sum holds for a string written inline and not as a pool index.
    w.WriteUI16(12 + 1 + 1);  // Push "message", GetVariable, Trace
    w.PushString("message");
    w.WriteUI8(kGetVariable);
    w.WriteUI8(kTrace);
}

void WriteTracePrelude(CExportSwf& w)
{
    // function trace(message) { Trace(message); }
    WriteTraceFunction(w, "trace");
}

ScriptMovieResult WriteScriptMovie(const std::vector<std::string>& scripts, const ScriptMovieOptions& options,
                                   const std::filesystem::path& destination)
{
    ScriptMovieResult result;
    SimpleSwfDocument doc;
    doc.frameRate = 24;
    doc.compress = false;
    SimpleScriptDocument scriptDoc(options.swfVersion);
    CExportSwf0 writer;
    CExportSwf1stPass measuring;
    writer.SetDocument(&doc);
    measuring.SetDocument(&doc);
    int version = options.swfVersion;
    // A failure here leaves failedScript at -1, which tells it apart from a script that did not
    // compile.
    if (!writer.Begin(version))
        return result;
    writer.WriteFrameSize(doc.GetMovieWidth(), doc.GetMovieHeight());
    writer.WriteFrameRate(doc.GetFrameRate());
    writer.WriteFrameCount(1);
    if (version >= 8)
        writer.WriteFileAttributesAndMetadata(0, "", "", false);
    writer.WriteSetBackgroundColor(doc.GetBackgroundColor());
    if (options.tracePrelude) {
        writer.BeginDoAction();
        WriteTracePrelude(writer);
        writer.EndActionTag();
    }
    for (size_t i = 0; i < scripts.size(); ++i) {
        if (options.markScripts) {
            writer.BeginDoAction();
            writer.PushString("#" + std::to_string(i));
            writer.WriteUI8(kTrace);
            writer.EndActionTag();
        }
        CActionScriptCompiler compiler(&scriptDoc);
        compiler.Parse(scripts[i]);
        if (compiler.HasError()) {
            result.failedScript = static_cast<int>(i);
            writer.Abort(1);
            return result;
        }
        writer.BeginDoAction();
        Avm1CompileResult compiled = GenerateFrameScript(compiler, measuring, writer, version, options.includeFolder);
        writer.EndActionTag();
        if (!compiled.ok) {
            result.failedScript = static_cast<int>(i);
            writer.Abort(1);
            return result;
        }
        result.usesFlash6Script |= compiled.usesFlash6Script;
        result.usesFlash7Script |= compiled.usesFlash7Script;
        // The last script gets no frame end here because the Stop below belongs to its frame.
        // Three scripts give two frame ends in the loop and one after it, matching the count of 3
        // patched in below.
        if (options.framePerScript && i + 1 < scripts.size())
            writer.WriteShowFrame();
    }
    writer.BeginDoAction();
    writer.WriteUI8(kStop);
    writer.EndActionTag();
    writer.WriteShowFrame();
    if (writer.Failed())
        return result;
    // The header was written with a count of 1; an empty script list still makes one frame.
    writer.PatchFrameCount(options.framePerScript && !scripts.empty() ? static_cast<int>(scripts.size()) : 1);
    writer.WriteEndTag();
    result.ok = writer.Finish(destination.string()) == 1;
    return result;
}
