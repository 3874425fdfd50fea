#include "export/swf/SwfScriptActions.h"

#include <cstring>

#include "format/swf/ExportSwf.h"
#include "format/swf/ExportSwf1stPass.h"
#include "model/action/Action.h"
#include "model/effect/HeldEffect.h"
#include "platform/Messages.h"
#include "script/avm1/Avm1Codes.h"
#include "script/avm1/Avm1Generator.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "script/tree/Statements.h"

using namespace avm1code;

namespace {

const CHeldAction* Held(const CAction& action) { return dynamic_cast<const CHeldAction*>(&action); }

const char* ClassOf(const CAction& action)
{
    const CHeldAction* held = Held(action);
    return held ? held->Kind().layout.className : action.GetRuntimeClass();
}

bool Is(const CAction& action, const char* name) { return std::strcmp(ClassOf(action), name) == 0; }

// The record tag of a held action: which kind of script it is.
bool Saved(const CAction& action, const char* tag)
{
    const CHeldAction* held = Held(action);
    return held && held->Kind().layout.tag && std::strcmp(held->Kind().layout.tag, tag) == 0;
}

// The button conditions a fixed button action's event flags stand for.
int ButtonConditions(const CAction& action)
{
    const CHeldAction* held = Held(action);
    if (!held)
        return 0x0008;
    struct Event {
        const char* tag;
        int flags;
    };
    static const Event kEvents[] = {{"$pr$", 0x0004}, {"$rl$", 0x0008}, {"$ro$", 0x0040}, {"$rv$", 0x0001},
                                    {"$ru$", 0x0002}, {"$dv$", 0x00A0}, {"$du$", 0x0110}};
    int flags = 0;
    for (const Event& e : kEvents)
        if (const std::string* value = held->Record().Find(e.tag); value && *value == "1")
            flags |= e.flags;
    return flags ? flags : 0x0008;
}

// The byte code of the fixed actions; false for kinds not written yet.
bool WriteFixedAction(CExportSwf& w, const CAction& action)
{
    if (Is(action, "CStopMovie") || Is(action, "CBtnStopMovie")) {
        w.WriteUI8(kStop);
        return true;
    }
    if (Is(action, "CPlayMovie") || Is(action, "CBtnPlayMovie")) {
        w.WriteUI8(kPlay);
        return true;
    }
    if (Is(action, "CStopSounds") || Is(action, "CBtnStopSounds")) {
        w.WriteUI8(kStopSounds);
        return true;
    }
    return Is(action, "CBtnMouseEvent");
}

}  // namespace

CSwfActionWriter::CSwfActionWriter(CExportSwf& writer, int version, std::map<std::string, int>& skipped)
    : m_Writer(writer), m_Version(version), m_Skipped(skipped)
{
}

const std::string* CSwfActionWriter::ScriptText(const CAction& action)
{
    const CHeldAction* held = Held(action);
    return held && Is(action, "CActionScripting") ? held->Record().Find("$cdm$") : nullptr;
}

bool CSwfActionWriter::HasCompileError(const CAction& action)
{
    const CHeldAction* held = Held(action);
    const std::string* flag = held ? held->Record().Find("$bad$") : nullptr;
    return flag && !flag->empty() && *flag != "0";
}

bool CSwfActionWriter::IsScriptAction(const CAction& action) { return ScriptText(action) != nullptr; }

bool CSwfActionWriter::IsFrameScript(const CAction& action)
{
    return ScriptText(action) && (Saved(action, "$as$") || Saved(action, "$cas$"));
}

bool CSwfActionWriter::IsButtonScript(const CAction& action) { return ScriptText(action) && Saved(action, "$bas$"); }

bool CSwfActionWriter::IsClipScript(const CAction& action) { return ScriptText(action) && Saved(action, "$sas$"); }

int CSwfActionWriter::NeededPlayerVersion(const CAction& action, bool button, bool clip)
{
    const std::string* script = ScriptText(action);
    if (!script || HasCompileError(action))
        return 0;
    // Compiled for the highest version of the script generation into
    // writers that only measure.
    const int version = 8;
    SimpleScriptDocument document(version);
    document.exportPlayerVersion = version;
    CExportSwf1stPass measuring, writer;
    writer.m_IsMeasuringPass = 1;
    Avm1CompileResult compiled;
    auto run = [&](CActionScriptCompiler& compiler) {
        compiler.Parse(*script);
        if (compiler.HasError())
            return false;
        int last = -1;
        compiled = button ? GenerateButtonScript(compiler, writer, version, last)
                   : clip ? GenerateClipScript(compiler, writer, version)
                          : GenerateFrameScript(compiler, measuring, writer, version);
        return true;
    };
    platform::ScopedMessageRecorder quiet;
    bool ok = false;
    if (button) {
        CBtnActionScriptCompiler compiler(&document);
        ok = run(compiler);
    } else if (clip) {
        CSpriteActionScriptCompiler compiler(&document);
        ok = run(compiler);
    } else {
        CActionScriptCompiler compiler(&document);
        ok = run(compiler);
    }
    if (!ok)
        return 0;
    return compiled.usesFlash7Script ? 7 : compiled.usesFlash6Script ? 6 : 0;
}

namespace {

// Frame code parsed for the export's player version, then generated; 0 when
// it does not parse (the compiler has reported why) or cannot be written.
template <class Generate>
int CompileForVersion(const std::string& text, int version, Generate&& generate)
{
    SimpleScriptDocument document(version);
    document.exportPlayerVersion = version;
    CActionScriptCompiler compiler(&document);
    compiler.Parse(text);
    if (compiler.HasError())
        return 0;
    return generate(compiler) ? 1 : 0;
}

}  // namespace

int CSwfActionWriter::CompileFrameScript(const std::string& text)
{
    return CompileForVersion(text, m_Version, [&](CActionScriptCompiler& compiler) {
        CExportSwf1stPass measuring;
        return GenerateFrameScript(compiler, measuring, m_Writer, m_Version).ok;
    });
}

int CSwfActionWriter::WriteFrameActions(const std::vector<CAction*>& actions, const std::string& pending)
{
    std::string held = pending;
    for (CAction* action : actions) {
        if (!action)
            continue;
        if (const std::string* script = IsFrameScript(*action) ? ScriptText(*action) : nullptr) {
            if (HasCompileError(*action)) {
                ++m_Skipped["script that did not compile"];
                continue;
            }
            const std::string text = held.empty() ? *script : held + "\r\n" + *script;
            held.clear();
            if (!CompileFrameScript(text))
                return 0;
        } else if (!WriteFixedAction(m_Writer, *action)) {
            ++m_Skipped[std::string("frame action ") + ClassOf(*action)];
        }
    }
    if (!held.empty() && !CompileFrameScript(held))
        return 0;
    return m_Writer.m_ErrorShown ? 0 : 1;
}

int CSwfActionWriter::WriteButtonActions(const std::vector<CAction*>& actions)
{
    int last = -1;
    for (CAction* action : actions) {
        if (!action)
            continue;
        if (const std::string* script = IsButtonScript(*action) ? ScriptText(*action) : nullptr) {
            if (HasCompileError(*action)) {
                ++m_Skipped["script that did not compile"];
                continue;
            }
            SimpleScriptDocument document(m_Version);
            document.exportPlayerVersion = m_Version;
            CBtnActionScriptCompiler compiler(&document);
            compiler.Parse(*script);
            int lastOfScript = -1;
            if (compiler.HasError() || !GenerateButtonScript(compiler, m_Writer, m_Version, lastOfScript).ok)
                return 0;
            if (lastOfScript >= 0)
                last = lastOfScript;
            continue;
        }
        const int at = m_Writer.GetLength();
        m_Writer.MarkBodyStart();
        m_Writer.WriteUI16(0);
        m_Writer.WriteUI16(ButtonConditions(*action));
        if (!WriteFixedAction(m_Writer, *action))
            ++m_Skipped[std::string("button action ") + ClassOf(*action)];
        m_Writer.WriteUI8(0);
        m_Writer.PatchBodyLength(0);
        last = at;
    }
    if (last < 0) {
        // Nothing written: the button still answers the mouse.
        m_Writer.WriteUI16(0);
        m_Writer.WriteUI16(0x0008);
        m_Writer.WriteUI8(0);
    } else {
        m_Writer.PushPosition(last);
        m_Writer.WriteUI16(0);
        m_Writer.PopPosition();
    }
    return m_Writer.m_ErrorShown ? 0 : 1;
}

int CSwfActionWriter::WriteClipActions(const std::vector<CAction*>& actions)
{
    for (CAction* action : actions) {
        const std::string* script = action && IsClipScript(*action) ? ScriptText(*action) : nullptr;
        if (!script) {
            if (action && !IsFrameScript(*action))
                ++m_Skipped[std::string("clip action ") + ClassOf(*action)];
            continue;
        }
        if (HasCompileError(*action)) {
            ++m_Skipped["script that did not compile"];
            continue;
        }
        if (!WriteClipScript(*script))
            return 0;
    }
    return m_Writer.m_ErrorShown ? 0 : 1;
}

int CSwfActionWriter::InitClipOrder(const std::string& text)
{
    SimpleScriptDocument document(8);
    CActionScriptCompiler compiler(&document);
    platform::ScopedMessageRecorder quiet;
    int order = -2;
    if (!compiler.GetInitClipOrder(text, order) || compiler.GetInitClipCount() == 0)
        return -2;
    return order;
}

int CSwfActionWriter::WriteInitClipActions(const std::string& text)
{
    return CompileForVersion(text, m_Version, [&](CActionScriptCompiler& compiler) {
        // The functions declared inside "#initclip", then its statements;
        // the rest of the script is frame code.
        auto generate = [&](CExportSwf& into) {
            Avm1Generator generator(into, m_Version);
            generator.scriptDocument = compiler.m_Document;
            for (int i = 0; i < compiler.GetInitClipFunctionCount(); ++i)
                generator.Statement(compiler.GetInitClipFunction(i));
            for (int i = 0; i < compiler.GetInitClipCount(); ++i)
                if (auto* block = dynamic_cast<Cstmt_initclip*>(compiler.GetInitClip(i)); block && block->body)
                    generator.StatementList(block->body.get());
            return !generator.tooLarge && !generator.includeFailed;
        };
        m_Writer.ResetConstantPool();
        if (!m_Writer.m_NoConstantPool) {
            CExportSwf1stPass measuring;
            measuring.SetDocument(m_Writer.GetDocument());
            generate(measuring);
            m_Writer.WriteConstantPool();
        }
        const bool ok = generate(m_Writer);
        m_Writer.ResetConstantPool();
        return ok && !m_Writer.m_ErrorShown;
    });
}

int CSwfActionWriter::WriteClipScript(const std::string& script)
{
    SimpleScriptDocument document(m_Version);
    document.exportPlayerVersion = m_Version;
    CSpriteActionScriptCompiler compiler(&document);
    compiler.Parse(script);
    if (compiler.HasError() || !GenerateClipScript(compiler, m_Writer, m_Version).ok)
        return 0;
    return m_Writer.m_ErrorShown ? 0 : 1;
}
