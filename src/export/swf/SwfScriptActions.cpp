/*
 * Turns the action lists of frames, buttons and clips into ActionScript 1/2 code in the movie's
 * byte writer. The list writers sort out what cannot be written and count it in m_Skipped;
 * CompileScript parses script text with the compiler for its kind and generates straight into the
 * writer. The first script failure is kept in m_Failure and m_Failed, so the list writers stop
 * there and Status answers it ahead of the writer's own state. A TimelineScope has to be open when
 * a CSwfActionWriter is built, since the constructor takes its movie from there.
 */
#include "export/swf/SwfScriptActions.h"

#include "common/Notices.h"
#include "document/ZevDoc.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/ExportSwf1stPass.h"
#include "format/swf/SwfDocument.h"
#include "model/action/ActionKinds.h"
#include "model/effect/HeldEffect.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "script/avm1/Avm1Generator.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "script/tree/Statements.h"
#include "resource.h"

namespace {

// Scopes nest: each one keeps the timeline it replaced and puts it back when it ends, so a clip
// written in the middle of another timeline leaves the outer one in force. Null outside any scope.
CZevMovie* g_Timeline = nullptr;

const CActionScripting* Script(const CAction& action) { return dynamic_cast<const CActionScripting*>(&action); }

// A parse for the export's player version; the result of `generate`, or
// false when the text does not parse (the compiler has said why).
template <class Compiler, class Generate>
bool ParseAndGenerate(const std::string& text, int version, Generate&& generate)
{
    // The document and the compiler live only for this call. Whatever `generate` needs from the
    // parsed script has to be used or copied inside the callback; a pointer kept from it would
    // dangle.
    SimpleScriptDocument document(version);
    document.exportPlayerVersion = version;
    Compiler compiler(&document);
    compiler.Parse(text);
    return !compiler.HasError() && generate(compiler);
}

}  // namespace

CSwfActionWriter::TimelineScope::TimelineScope(CZevMovie& movie) : m_Previous(g_Timeline) { g_Timeline = &movie; }

CSwfActionWriter::TimelineScope::~TimelineScope() { g_Timeline = m_Previous; }

CSwfActionWriter::CSwfActionWriter(CExportSwf& writer, int version, std::map<std::string, int>& skipped)
    : m_Writer(writer), m_Version(version), m_Skipped(skipped)
{
    // Read once: a scope opened later does not change the movie of a writer that already exists.
    m_Movie = g_Timeline;
    m_IsAS3 = writer.m_IsAS3 != 0;
    // The writer reads the document through its link, which is no CZevDoc.
    const SwfDocument* document = writer.GetDocument();
    m_VariableNames = version >= 6 && document && !document->GetTextVarNameIsObjectName();
    if (document)
        m_IncludeFolder = document->GetDocumentFolder();
}

// Null means the action has no text to compile, which is also how the tests below recognise a
// script; a click-tag action answers null. The pointer leads into the action itself, so it is good
// only while the action lives.
const std::string* CSwfActionWriter::ScriptText(const CAction& action)
{
    const CActionScripting* script = Script(action);
    return script && !dynamic_cast<const CClickTagAction*>(&action) ? &script->m_strScript : nullptr;
}

bool CSwfActionWriter::HasCompileError(const CAction& action) { return Script(action) && action.IsBad(); }

bool CSwfActionWriter::IsFrameScript(const CAction& action)
{
    return ScriptText(action) && !dynamic_cast<const CBtnActionScripting*>(&action);
}

bool CSwfActionWriter::IsButtonScript(const CAction& action)
{
    // The clip test keeps the two kinds apart: an action that passes both casts counts as a clip
    // script only.
    return ScriptText(action) && dynamic_cast<const CBtnActionScripting*>(&action) && !IsClipScript(action);
}

bool CSwfActionWriter::IsClipScript(const CAction& action)
{
    return dynamic_cast<const CSpriteActionScripting*>(&action) != nullptr;
}

// Answers 7, 6 or 0, the higher one when a script uses features of both. 0 also stands for an
// action without text, one marked bad and a text that does not parse, so it does not prove that
// the script is fine. When `button` and `clip` are both set, `button` decides.
int CSwfActionWriter::NeededPlayerVersion(const CAction& action, bool button, bool clip,
                                          const std::string& includeFolder)
{
    const std::string* script = ScriptText(action);
    if (!script || HasCompileError(action))
        return 0;
    // Compiled for the highest version of the script generation into
    // writers that only measure.
    const int version = 8;
    CExportSwf1stPass measuring, writer;
    writer.m_IsMeasuringPass = 1;
    Avm1CompileResult compiled;
    auto generate = [&](CJSCompiler& compiler) {
        int last = -1;
        compiled = button ? GenerateButtonScript(compiler, writer, version, last, includeFolder)
                   : clip ? GenerateClipScript(compiler, writer, version, includeFolder)
                          : GenerateFrameScript(compiler, measuring, writer, version, includeFolder);
        // The generator's own verdict is passed over: only the feature flags matter here, and `ok`
        // below tells just whether the text parsed.
        return true;
    };
    platform::ScopedMessageRecorder quiet;
    const bool ok = button ? ParseAndGenerate<CBtnActionScriptCompiler>(*script, version, generate)
                    : clip ? ParseAndGenerate<CSpriteActionScriptCompiler>(*script, version, generate)
                           : ParseAndGenerate<CActionScriptCompiler>(*script, version, generate);
    if (!ok)
        return 0;
    return compiled.usesFlash7Script ? 7 : compiled.usesFlash6Script ? 6 : 0;
}

// Returns 1 when the script is in `writer` and 0 when it failed, in which case `writer` is marked
// failed too. The size is added to the total of m_Writer even if `writer` is another object: a
// script that moves the position from 100 to 340 adds 240.
int CSwfActionWriter::CompileScript(const std::string& text, ScriptMode mode, CExportSwf& writer)
{
    bool generated = false;
    std::string report;
    std::vector<std::string> told;
    const int start = writer.GetFilePosition();
    {
        // The compiler's own message is shown again below with the object
        // and event it belongs to.
        platform::ScopedMessageRecorder heard;
        // The writer tells its overflow; it belongs to this report too.
        common::NoticeCollector toldHere;
        switch (mode) {
        case ScriptMode::Frame:
            generated = ParseAndGenerate<CActionScriptCompiler>(text, m_Version, [&](CJSCompiler& compiler) {
                CExportSwf1stPass measuring;
                return GenerateFrameScript(compiler, measuring, writer, m_Version, m_IncludeFolder).ok;
            });
            break;
        case ScriptMode::Button:
            generated = ParseAndGenerate<CBtnActionScriptCompiler>(text, m_Version, [&](CJSCompiler& compiler) {
                int last = -1;
                const bool ok = GenerateButtonScript(compiler, writer, m_Version, last, m_IncludeFolder).ok;
                // A script that wrote no handler leaves `last` at -1, and the value the caller set
                // beforehand stays.
                if (last >= 0)
                    m_LastButtonRecord = last;
                return ok;
            });
            break;
        case ScriptMode::Clip:
            generated = ParseAndGenerate<CSpriteActionScriptCompiler>(
                text, m_Version,
                [&](CJSCompiler& compiler) { return GenerateClipScript(compiler, writer, m_Version, m_IncludeFolder).ok; });
            break;
        }
        // Both collectors end with this block, before the Tell calls below, which would otherwise
        // be caught here instead of reaching the user. Messages and notices are joined into one
        // report, a line each.
        for (const auto& message : heard.shown) {
            report += (report.empty() ? "" : "\r\n") + message.text;
            told.push_back(message.text);
        }
        for (const common::Notice& notice : toldHere.Notices())
            report += (report.empty() ? "" : "\r\n") + notice.text;
    }
    // The generators write straight into the byte writer: a write it
    // refused (an overflow) fails the script as well.
    if (generated && !writer.Failed()) {
        m_Writer.m_ScriptBytes += writer.GetFilePosition() - start;
        // A box the compiler shows on a script it still compiles (a second
        // #initclip block) is the user's to see.
        for (const auto& message : told)
            common::Tell(message);
        return 1;
    }
    // Only the first failure is worded and told; later ones would hide the cause that Status hands
    // on.
    if (!m_Failed) {
        const std::string where = m_Where.empty() ? std::string("a script") : m_Where;
        m_Failure = "The script of " + where + " does not compile.\r\n\r\n" +
                    (report.empty() ? std::string("It cannot be written.") : report);
        common::Tell(m_Failure);
    }
    m_Failed = true;
    writer.Fail();
    return 0;
}

// False means a held action, counted under its list and class name and not written. True says only
// that the action was asked to write: it may have added no bytes or its script may have failed, so
// callers look at m_Failed or the length as well.
bool CSwfActionWriter::WriteAction(CAction& action, const char* list)
{
    if (const auto* held = dynamic_cast<const CHeldAction*>(&action)) {
        ++m_Skipped[std::string(list) + " " + held->Kind().layout.className];
        return false;
    }
    CScopedActionOutput output(*this);
    action.WriteSwfActions(m_Writer);
    return true;
}

SwfStatus CSwfActionWriter::Status() const
{
    return m_Failed && !m_Failure.empty() ? SwfStatus::Failure(m_Failure, true) : WriterStatus(m_Writer);
}

// `pending` is script text that goes in front of the first frame script not marked bad. With
// pending A and scripts B and C, A and B are compiled together and C alone. If no script takes it,
// it is compiled by itself at the end.
SwfStatus CSwfActionWriter::WriteFrameActions(const std::vector<CAction*>& actions, const std::string& pending)
{
    std::string held = pending;
    for (CAction* action : actions) {
        if (!action)
            continue;
        if (IsFrameScript(*action)) {
            if (HasCompileError(*action)) {
                ++m_Skipped["script that did not compile"];
                continue;
            }
            // The clip's own script runs first, in the same compile.
            const std::string& script = *ScriptText(*action);
            const std::string text = held.empty() ? script : held + "\r\n" + script;
            // Emptied before compiling, so neither a later script nor the step after the loop runs
            // it a second time.
            held.clear();
            if (!CompileScript(text, ScriptMode::Frame, m_Writer))
                return Status();
            continue;
        }
        WriteAction(*action, "frame action");
        if (m_Failed)
            return Status();
    }
    if (!held.empty() && !CompileScript(held, ScriptMode::Frame, m_Writer))
        return Status();
    return Status();
}

// Builds the chain of condition records in a DefineButton2. Each record starts with a 16-bit
// offset to the next one, and 0 marks the end, so `last` has to follow the start of the latest
// record, whichever kind of action wrote it.
SwfStatus CSwfActionWriter::WriteButtonActions(const std::vector<CAction*>& actions)
{
    int last = -1;
    for (CAction* action : actions) {
        if (!action)
            continue;
        if (HasCompileError(*action)) {
            ++m_Skipped["script that did not compile"];
            continue;
        }
        if (dynamic_cast<const CBtnActionScripting*>(action)) {
            // The compiler writes a record per handler and says where the
            // last one starts.
            m_LastButtonRecord = -1;
            WriteAction(*action, "button action");
            if (m_Failed)
                return Status();
            if (m_LastButtonRecord >= 0)
                last = m_LastButtonRecord;
            continue;
        }
        const int at = m_Writer.GetLength();
        m_Writer.MarkBodyStart();
        // An action that added nothing has no record to patch and must not become the last one.
        if (!WriteAction(*action, "button action") || m_Writer.GetLength() == at)
            continue;
        m_Writer.PatchBodyLength(0);
        last = at;
    }
    if (last < 0) {
        // Nothing written: the button still answers the mouse.
        CBtnMouseEvent release;
        release.WriteSwfActions(m_Writer);
    } else {
        // With records at 40 and 90, the two bytes at 90 become 0 and the one at 40 keeps its
        // offset. Popping the position returns to the end of the data, where the next write
        // belongs.
        m_Writer.PushPosition(last);
        m_Writer.WriteUI16(0);
        m_Writer.PopPosition();
    }
    return Status();
}

SwfStatus CSwfActionWriter::WriteClipActions(const std::vector<CAction*>& actions)
{
    // Only clip scripts are written. Frame scripts are passed over without being counted, while
    // other actions and bad scripts are counted in m_Skipped.
    for (CAction* action : actions) {
        if (!action || IsFrameScript(*action))
            continue;  // the clip's frame script runs with its first frame
        if (!IsClipScript(*action)) {
            ++m_Skipped[std::string("clip action ") + action->GetRuntimeClass()];
            continue;
        }
        if (HasCompileError(*action)) {
            ++m_Skipped["script that did not compile"];
            continue;
        }
        WriteAction(*action, "clip action");
        if (m_Failed)
            return Status();
    }
    return Status();
}

// Answers -2 when the text has no "#initclip" block or its order cannot be read, so callers must
// test for -2 before using the result as an order. Messages are held back because this only asks a
// question.
int CSwfActionWriter::InitClipOrderOf(const std::string& text)
{
    SimpleScriptDocument document(8);
    CActionScriptCompiler compiler(&document);
    platform::ScopedMessageRecorder quiet;
    int order = -2;
    if (!compiler.GetInitClipOrder(text, order) || compiler.GetInitClipCount() == 0)
        return -2;
    return order;
}

SwfStatus CSwfActionWriter::WriteInitClipActions(const std::string& text)
{
    bool tooLong = false;
    const bool written = ParseAndGenerate<CActionScriptCompiler>(text, m_Version, [&](CActionScriptCompiler& compiler) {
        // The functions declared inside "#initclip", then its statements;
        // the rest of the script is frame code.
        auto generate = [&](CExportSwf& into) {
            // Each run gets a fresh generator, so the measuring run leaves no generator state
            // behind for the real one.
            Avm1Generator generator(into, m_Version);
            generator.scriptDocument = compiler.m_Document;
            generator.includeFolder = m_IncludeFolder;
            for (int i = 0; i < compiler.GetInitClipFunctionCount(); ++i)
                generator.Statement(compiler.GetInitClipFunction(i));
            for (int i = 0; i < compiler.GetInitClipCount(); ++i)
                if (auto* block = dynamic_cast<Cstmt_initclip*>(compiler.GetInitClip(i)); block && block->body)
                    generator.StatementList(block->body.get());
            // Either run may find the code too large, and the flag must outlive the callback for
            // the message below.
            tooLong = tooLong || generator.tooLarge;
            return !generator.tooLarge && !generator.includeFailed;
        };
        m_Writer.ResetConstantPool();
        if (!m_Writer.m_NoConstantPool) {
            CExportSwf1stPass measuring;
            measuring.SetDocument(m_Writer.GetDocument());
            // The measuring run comes first because the constant pool has to stand ahead of the
            // code that refers to its entries by index. Its result is ignored; the run into
            // m_Writer decides.
            generate(measuring);
            m_Writer.WriteConstantPool();
        }
        const bool ok = generate(m_Writer);
        // Code written after this block starts from an empty pool and cannot refer to these
        // entries.
        m_Writer.ResetConstantPool();
        return ok && !m_Writer.Failed();
    });
    if (written)
        return {};
    // Written, such a body would be corrupt.
    if (tooLong)
        platform::AfxMessageBox(platform::LoadString(IDS_SCRIPT_TOO_LONG));
    // The compiler has told why; the body writer notes that no file was made.
    if (SwfStatus status = Status(); !status)
        return status;
    // Reached when the script failed but neither this object nor the byte writer holds a failure,
    // as after a parse error. The caller still gets a failure, with an empty text.
    return SwfStatus::Failure({});
}
