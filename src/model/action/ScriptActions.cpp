// Script actions: frame, component, button and clip scripts compiled by
// the ActionScript compiler, and the fixed click-tag handler.
#include "format/swf/ExportSwf.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/ActionKinds.h"
#include "model/action/ActionOutput.h"
#include "model/action/ActionSupport.h"
#include "model/shape/text/TextBlock.h"

using namespace action_support;
using Mode = CActionOutput::ScriptMode;

namespace {

// Compiles a script into the movie and adds its size to the running total. If the writer stands at
// 1200 before and 1260 after, m_ScriptBytes grows by 60, so the start has to be taken before the
// compile call.
void Compile(CExportSwf& writer, const std::string& text, Mode mode)
{
    CActionOutput& output = GetActionOutput();
    const int start = writer.GetLength();
    output.CompileScript(text, mode, writer);
    output.m_ScriptBytes += writer.GetLength() - start;
}

}  // namespace

CActionScripting::CActionScripting()
{
    m_nKind = kActionScript;
    m_strName = "Action Script";
}

CActionScripting::CActionScripting(const std::string& text) : CActionScripting() { m_strScript = text; }

// Shared by the script classes, whose records differ only in the leading tag. The bad flag goes
// before the text because Load reads them in that order.
int CActionScripting::SaveScript(CRecordWriter& writer, const char* tag) const
{
    writer.Tag(tag);
    writer.Int("$bad$", m_bBad);
    WriteTextBlock(writer, "$cdm$", "$cde$", m_strScript);
    return writer.Ok() ? 1 : 0;
}

int CActionScripting::Save(CRecordWriter& writer) const { return SaveScript(writer, "$as$"); }

// Reading starts at $bad$, so the leading tag must already have been consumed. That lets one Load
// serve records with different leading tags.
int CActionScripting::Load(CRecordReader& reader)
{
    reader.SetClass("CActionScripting");
    if (!reader.Int(m_bBad, "$bad$") || !reader.ExpectTag("$cdm$"))
        return 0;
    // The text ends at its end tag or with the file.
    ReadTextBlock(reader, "$cde$", m_strScript);
    return 1;
}

// The derived class supplies the new object, so the copy has the right type; the script fields are
// filled here and CopyTo does the rest.
CAction* CActionScripting::CloneScript(CActionScripting* copy) const
{
    copy->m_strScript = m_strScript;
    copy->m_bBad = m_bBad;
    return CopyTo(copy);
}

// The text is lowered first, so #InitClip counts as well, wherever it stands in the script.
bool CActionScripting::IsInitClipScript() const { return Lower(m_strScript).find("#initclip") != std::string::npos; }

bool CActionScripting::IsInScript(std::string_view name) const { return ContainsWord(m_strScript, name); }

// A script marked bad gives -2 without being examined; otherwise the result is whatever
// InitClipOrder finds.
int CActionScripting::CheckScript() const
{
    if (m_bBad)
        return -2;
    return GetActionOutput().InitClipOrder(m_strScript);
}

void CActionScripting::WriteSwfActions(CExportSwf& writer)
{
    // An ActionScript 3 movie takes frame scripts as statements instead.
    if (!m_bBad)
        Compile(writer, m_strScript, Mode::Frame);
}

void CActionScripting::GetScriptText(std::string& out, const CZevMovie*) const { out = m_strScript; }

int CComponentActionScripting::Save(CRecordWriter& writer) const { return SaveScript(writer, "$cas$"); }

int CBtnActionScripting::Save(CRecordWriter& writer) const { return SaveScript(writer, "$bas$"); }

// Writes nothing for a script marked bad or for a movie that takes no AVM1 code. The clip version
// differs only in its compile mode.
void CBtnActionScripting::WriteSwfActions(CExportSwf& writer)
{
    if (!m_bBad && !WritesNoAvm1(writer))
        Compile(writer, m_strScript, Mode::Button);
}

int CSpriteActionScripting::Save(CRecordWriter& writer) const { return SaveScript(writer, "$sas$"); }

void CSpriteActionScripting::WriteSwfActions(CExportSwf& writer)
{
    if (!m_bBad && !WritesNoAvm1(writer))
        Compile(writer, m_strScript, Mode::Clip);
}

// ---- Click tag ----

// Any web address, "http:" or "https:" in any case; the original test of
// "http:" alone left every secure address unopened.
const char* const CClickTagAction::kHandler =
    "on (release)\r\n"
    "{\r\n"
    "  var scheme = clickTAG.substr(0, 6);\r\n"
    "  scheme = scheme.toLowerCase();\r\n"
    "  if (scheme.substr(0, 5) == \"http:\" || scheme == \"https:\")\r\n"
    "  {\r\n"
    "   getURL(clickTAG, \"_blank\");\r\n"
    "  }\r\n"
    "}\r\n";

CClickTagAction::CClickTagAction() = default;

// The handler text is fixed, so the tag alone is the whole record and Load has no field to read.
int CClickTagAction::Save(CRecordWriter& writer) const
{
    writer.Tag("$ctg$");
    return writer.Ok() ? 1 : 0;
}

int CClickTagAction::Load(CRecordReader& reader)
{
    reader.SetClass("CClickTagAction");
    return 1;
}

void CClickTagAction::WriteSwfActions(CExportSwf& writer)
{
    if (!WritesNoAvm1(writer))
        Compile(writer, kHandler, Mode::Button);
}

void CClickTagAction::GetScriptText(std::string& out, const CZevMovie*) const { out += "getClickTagURL(); \r\n"; }

void CActionScripting::AddToOverview(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder)
{
    std::string text;
    GetText(text);
    AddScriptLinesToOverview(tree, parent, holder, *this, text);
}
