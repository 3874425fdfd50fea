// Set a dynamic text, send and load variables, load and unload movies.
#include "format/swf/ExportSwf.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/ActionKinds.h"
#include "model/action/ActionOutput.h"
#include "model/action/ActionSupport.h"

using namespace action_support;

namespace {

// The bytes of a frame kind, as they stand or inside a button record.
template <class Write>
void WriteAsButton(CExportSwf& writer, const CAction& action, Write&& write)
{
    // When the export takes no AVM1, this leaves before the record is opened and write() is never
    // called, so not even an empty button record reaches the output.
    if (WritesNoAvm1(writer))
        return;
    // The order matters: write() appends its action bytes to the record opened here, and they must
    // all be out before the record is closed.
    OpenButtonRecord(writer, action);
    write();
    CloseButtonRecord(writer);
}

// Builds the name Flash gives a loaded level: 2 gives "_level2", and 0 gives "_level0", the level
// of the main movie itself.
std::string LevelTarget(int level) { return "_level" + std::to_string(level); }

}  // namespace

// ---- Set dynamic text ----

CSetDynamicText::CSetDynamicText()
{
    m_nKind = kSetDynamicText;
    m_strName = "Set Dynamic Text";
}

// Shared by the frame and the button kind, which differ only in the tag passed in; the button kind
// appends its events afterwards. LoadFields reads the fields in this same order, so a change here
// needs one there.
int CSetDynamicText::SaveFields(CRecordWriter& writer, const char* tag) const
{
    writer.Tag(tag);
    // LoadFields takes the text after $tx$ with a single ReadLine, so a text holding a line break
    // has to go out as a block between $txm$ and $txe$. "a\r\nb" becomes the two lines "a" and "b"
    // in that block.
    if (m_strText.find_first_of("\r\n") != std::string::npos) {
        writer.Tag("$txm$");
        // Lines separated by CR LF (a lone CR or LF also ends a line).
        std::string line;
        for (size_t i = 0; i < m_strText.size(); ++i) {
            const char c = m_strText[i];
            if (c == '\r' || c == '\n') {
                writer.Line(line);
                line.clear();
                // CR LF counts as one break. Without skipping the LF, "a\r\nb" would be saved with
                // an empty line between "a" and "b".
                if (c == '\r' && i + 1 < m_strText.size() && m_strText[i + 1] == '\n')
                    ++i;
            } else {
                line += c;
            }
        }
        // The rest after the last break is written even when it is empty. "a\r\n" is saved as "a"
        // and an empty line, and loading joins the two back to "a\r\n".
        writer.Line(line);
        writer.Tag("$txe$");
    } else {
        writer.Text("$tx$", m_strText);
    }
    // Both forms of the text are followed by the same two fields; the variable name comes last
    // because older records end after the object name.
    writer.Text("$obj$", m_strTextObject);
    writer.Text("$vn$", m_strVariableName);
    return writer.Ok() ? 1 : 0;
}

// Reads what follows the record's own tag, for both kinds. The className passed in is the one set
// on the reader and handed to Reported, so each kind is named as itself.
int CSetDynamicText::LoadFields(CRecordReader& reader, const char* className)
{
    reader.SetClass(className);
    std::string line;
    // The tag line is read raw, since either of two tags may stand here and the choice decides how
    // the text is read.
    reader.ReadLine(line);
    if (line == "$tx$") {
        reader.ReadLine(m_strText);
    } else if (line == "$txm$") {
        // The loop below only appends, so a text the object already holds must go first.
        m_strText.clear();
        bool first = true;
        // The block ends at $txe$, or when no further line can be read.
        while (reader.ReadLine(line) && line != "$txe$") {
            // A CR left at the end of a line is dropped, so that the joined text has CR LF between
            // its lines whatever break it was saved from: "a\nb" comes back as "a\r\nb".
            std::erase(line, '\r');
            // The break goes before each line but the first, so none is added at the end. A flag
            // is used rather than a test for an empty text, because a text may begin with an empty
            // line: the lines "" and "b" must give "\r\nb".
            if (!first)
                m_strText += "\r\n";
            m_strText += line;
            first = false;
        }
    } else {
        reader.SetClass("CBtnSetDynamicText");
        return Reported(reader, className, reader.Expected("$tx$ or $txm$") ? 1 : 0);
    }
    reader.SetClass(className);
    if (!reader.Text(m_strTextObject, "$obj$"))
        return 0;
    reader.SetClass("CSetDynamicText");
    // Records below version 53 hold no $vn$ field. The name is derived instead, "box" giving
    // "boxvar", and nothing is read, since the next line already belongs to whatever follows.
    if (reader.Version() < 53) {
        m_strVariableName = m_strTextObject + "var";
        return 1;
    }
    return Reported(reader, className, reader.Text(m_strVariableName, "$vn$") ? 1 : 0);
}

int CSetDynamicText::Save(CRecordWriter& writer) const { return SaveFields(writer, "$dyt$"); }

int CSetDynamicText::Load(CRecordReader& reader) { return LoadFields(reader, "CSetDynamicText"); }

// Copies the fields of this class and leaves what actions have in common to CopyTo. The button
// kind needs its own Clone so that the copy is of the button class. A new field must be added to
// both.
CAction* CSetDynamicText::Clone() const
{
    auto* copy = new CSetDynamicText;
    copy->m_strText = m_strText;
    copy->m_strTextObject = m_strTextObject;
    copy->m_strVariableName = m_strVariableName;
    return CopyTo(copy);
}

// Writes an assignment of the text to a variable. AVM1 takes the value off the stack first and the
// name after it, so the name is pushed first. The frame kind writes these bytes bare, the button
// kind inside its record.
void CSetDynamicText::WriteBytes(CExportSwf& writer) const
{
    // The output state decides which name is assigned to: with m_VariableNames set it is the
    // variable name, otherwise the name of the text object.
    const std::string& name = GetActionOutput().m_VariableNames ? m_strVariableName : m_strTextObject;
    // The CRs are removed from a copy, so "a\r\nb" is exported as "a\nb" while the stored text
    // keeps its CR LF for saving.
    std::string text = m_strText;
    std::erase(text, '\r');
    writer.PushString(name);
    writer.PushString(text);
    writer.WriteActionSetVariable();
}

void CSetDynamicText::WriteSwfActions(CExportSwf& writer)
{
    if (!WritesNoAvm1(writer))
        WriteBytes(writer);
}

// For an object "box" with the variable "boxvar" this gives "Set box [boxvar]". It replaces what
// out held, and the button kind relies on that before it adds its suffix.
void CSetDynamicText::GetListText(std::string& out) const { out = "Set " + m_strTextObject + " [" + m_strVariableName + "]"; }

// The result of SaveFields is not needed, because writer.Ok() is asked once more after the events
// are written.
int CBtnSetDynamicText::Save(CRecordWriter& writer) const
{
    SaveFields(writer, "$bdyt$");
    SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

int CBtnSetDynamicText::Load(CRecordReader& reader)
{
    // The events follow the fields in the record, so they are read only once the fields have
    // loaded.
    return LoadFields(reader, "CBtnSetDynamicText") && LoadEvents(reader);
}

CAction* CBtnSetDynamicText::Clone() const
{
    auto* copy = new CBtnSetDynamicText;
    copy->m_strText = m_strText;
    copy->m_strTextObject = m_strTextObject;
    copy->m_strVariableName = m_strVariableName;
    return CopyTo(copy);
}

void CBtnSetDynamicText::WriteSwfActions(CExportSwf& writer)
{
    WriteAsButton(writer, *this, [&] { WriteBytes(writer); });
}

void CBtnSetDynamicText::GetListText(std::string& out) const
{
    CSetDynamicText::GetListText(out);
    out += EventSuffix();
}

// ---- Send variables ----

CSendVariables::CSendVariables()
{
    m_nKind = kSendVariables;
    m_strName = "Send Variables";
}

// Address, window and method stand in this order in the record, and LoadFields depends on it. Only
// the tag differs between the frame and the button kind.
int CSendVariables::SaveFields(CRecordWriter& writer, const char* tag) const
{
    writer.Tag(tag);
    writer.Text("$url$", m_strUrl);
    writer.Text("$win$", m_strWindow);
    writer.Int("$su$", m_nSendMethod);
    return writer.Ok() ? 1 : 0;
}

int CSendVariables::LoadFields(CRecordReader& reader)
{
    reader.SetClass("CSendVariables");
    if (!reader.Text(m_strUrl, "$url$"))
        return 0;
    // Records below version 25 have no $win$ field. The window becomes "_blank" without a read, so
    // that the next read still finds $su$.
    if (reader.Version() < 25)
        m_strWindow = "_blank";
    else if (!reader.Text(m_strWindow, "$win$"))
        return 0;
    return reader.Int(m_nSendMethod, "$su$") ? 1 : 0;
}

int CSendVariables::Save(CRecordWriter& writer) const { return SaveFields(writer, "$svr$"); }

int CSendVariables::Load(CRecordReader& reader) { return LoadFields(reader); }

CAction* CSendVariables::Clone() const
{
    auto* copy = new CSendVariables;
    copy->m_nSendMethod = m_nSendMethod;
    copy->m_strWindow = m_strWindow;
    copy->m_strUrl = m_strUrl;
    return CopyTo(copy);
}

// The address and the window travel on the stack, pushed in that order, and only the method is
// stored in the action itself.
void CSendVariables::WriteBytes(CExportSwf& writer) const
{
    writer.PushString(m_strUrl);
    writer.PushString(m_strWindow);
    writer.WriteUI8(0x9A);
    // AVM1 codes of 0x80 and above are followed by a 16-bit length, which must match what comes
    // next: here the single byte of the method.
    writer.WriteUI16(1);
    // Any nonzero method writes 1, and zero writes 2. GetScriptText draws the same line, with
    // 'GET' for nonzero and 'POST' for zero, so the two must change together.
    writer.WriteUI8(m_nSendMethod ? 1 : 2);
}

void CSendVariables::WriteSwfActions(CExportSwf& writer)
{
    if (!WritesNoAvm1(writer))
        WriteBytes(writer);
}

int CBtnSendVariables::Save(CRecordWriter& writer) const
{
    SaveFields(writer, "$bsvr$");
    SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

int CBtnSendVariables::Load(CRecordReader& reader) { return Reported(reader, LoadFields(reader)) && LoadEvents(reader); }

CAction* CBtnSendVariables::Clone() const
{
    auto* copy = new CBtnSendVariables;
    copy->m_nSendMethod = m_nSendMethod;
    copy->m_strWindow = m_strWindow;
    copy->m_strUrl = m_strUrl;
    return CopyTo(copy);
}

void CBtnSendVariables::WriteSwfActions(CExportSwf& writer)
{
    WriteAsButton(writer, *this, [&] { WriteBytes(writer); });
}

// Appends one call to out. The address "a.php", the window "_self" and method 1 give
// getURL('a.php', '_self', 'GET'); both strings are escaped because a quote in them would end the
// literal early.
void CBtnSendVariables::GetScriptText(std::string& out, const CZevMovie*) const
{
    out += "getURL('" + EscapeLiteral(m_strUrl) + "', '" + EscapeLiteral(m_strWindow) +
           (m_nSendMethod ? "', 'GET'); \r\n" : "', 'POST'); \r\n");
}

void CBtnSendVariables::GetListText(std::string& out) const { out = "Send form data" + EventSuffix(); }

// ---- Load variables ----

CLoadVariables::CLoadVariables()
{
    m_nKind = kLoadVariables;
    m_strName = "Load Dynamic Text";
}

// The button kind writes its own tag and then the same address field, which is why it can use this
// class's Load.
int CLoadVariables::Save(CRecordWriter& writer) const
{
    writer.Tag("$lvr$");
    writer.Text("$url$", m_strUrl);
    return writer.Ok() ? 1 : 0;
}

int CLoadVariables::Load(CRecordReader& reader)
{
    reader.SetClass("CLoadVariables");
    return reader.Text(m_strUrl, "$url$") ? 1 : 0;
}

CAction* CLoadVariables::Clone() const
{
    auto* copy = new CLoadVariables;
    copy->m_strUrl = m_strUrl;
    return CopyTo(copy);
}

// Hands out the address and returns true whatever it holds, so a caller has to test for an empty
// address itself.
bool CLoadVariables::GetUrlOrFile(std::string& out) const
{
    out = m_strUrl;
    return true;
}

// this.loadVariables(url), with the address pushed as a string: never
// compiled from a text the address is pasted into.
void CLoadVariables::WriteBytes(CExportSwf& writer) const
{
    // Remembers where the call begins, so that its size can be added to the shared count of script
    // bytes at the end.
    const int start = writer.GetLength();
    // CallMethod takes the method name, the object, the number of arguments and then the arguments
    // from the stack. They are therefore pushed the other way round: address, count 1, object,
    // name.
    writer.PushString(m_strUrl);
    writer.PushInteger(1);
    writer.PushString("this");
    // Turns the string "this" on the stack into the object it names; the method is called on that
    // object.
    writer.WriteUI8(0x1C);  // GetVariable
    writer.PushString("loadVariables");
    writer.WriteUI8(0x52);  // CallMethod
    // The call leaves its result on the stack. Nothing uses it, so it is dropped to leave the
    // stack as it was found.
    writer.WriteUI8(0x17);  // Pop
    GetActionOutput().m_ScriptBytes += writer.GetLength() - start;
}

void CLoadVariables::WriteSwfActions(CExportSwf& writer)
{
    if (!WritesNoAvm1(writer))
        WriteBytes(writer);
}

int CBtnLoadVariables::Save(CRecordWriter& writer) const
{
    writer.Tag("$blvr$");
    writer.Text("$url$", m_strUrl);
    SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

int CBtnLoadVariables::Load(CRecordReader& reader)
{
    // The qualified name matters: it runs the base class's reading of the address, where a plain
    // Load(reader) would call this method again without end.
    return Reported(reader, CLoadVariables::Load(reader)) && LoadEvents(reader);
}

CAction* CBtnLoadVariables::Clone() const
{
    auto* copy = new CBtnLoadVariables;
    copy->m_strUrl = m_strUrl;
    return CopyTo(copy);
}

void CBtnLoadVariables::WriteSwfActions(CExportSwf& writer)
{
    WriteAsButton(writer, *this, [&] { WriteBytes(writer); });
}

void CBtnLoadVariables::GetScriptText(std::string& out, const CZevMovie*) const
{
    out += "loadVariables('" + EscapeLiteral(m_strUrl) + "'); \r\n";
}

void CBtnLoadVariables::GetListText(std::string& out) const { out = "Load text" + EventSuffix(); }

// ---- Load movie ----

CLoadMovie::CLoadMovie()
{
    m_nKind = kLoadMovie;
    m_strName = "Load Movie";
}

// The level follows the address, and Load reads them in that order. The button kind repeats both
// lines instead of calling this method, since its record begins with another tag.
int CLoadMovie::Save(CRecordWriter& writer) const
{
    writer.Tag("$lom$");
    writer.Text("$url$", m_strUrl);
    writer.Int("$lev$", m_nLevel);
    return writer.Ok() ? 1 : 0;
}

int CLoadMovie::Load(CRecordReader& reader)
{
    reader.SetClass("CLoadMovie");
    // The level is read only when the address was, so a failed address leaves m_nLevel as it was.
    return reader.Text(m_strUrl, "$url$") && reader.Int(m_nLevel, "$lev$");
}

CAction* CLoadMovie::Clone() const
{
    auto* copy = new CLoadMovie;
    copy->m_strUrl = m_strUrl;
    copy->m_nLevel = m_nLevel;
    return CopyTo(copy);
}

bool CLoadMovie::GetUrlOrFile(std::string& out) const
{
    out = m_strUrl;
    return true;
}

// Loads the address into a level: level 2 is passed as the target "_level2".
void CLoadMovie::WriteBytes(CExportSwf& writer) const { WriteGetUrl(writer, m_strUrl, LevelTarget(m_nLevel)); }

void CLoadMovie::WriteSwfActions(CExportSwf& writer)
{
    if (!WritesNoAvm1(writer))
        WriteBytes(writer);
}

// The address "a.swf" and level 2 give "Load a.swf at level 2".
void CLoadMovie::GetListText(std::string& out) const
{
    out = "Load " + m_strUrl + " at level " + std::to_string(m_nLevel);
}

int CBtnLoadMovie::Save(CRecordWriter& writer) const
{
    writer.Tag("$blom$");
    writer.Text("$url$", m_strUrl);
    writer.Int("$lev$", m_nLevel);
    SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

int CBtnLoadMovie::Load(CRecordReader& reader)
{
    // Three steps in record order: address and level through the base class, then the events,
    // which are skipped if the first part failed.
    return Reported(reader, CLoadMovie::Load(reader)) && LoadEvents(reader);
}

CAction* CBtnLoadMovie::Clone() const
{
    auto* copy = new CBtnLoadMovie;
    copy->m_strUrl = m_strUrl;
    copy->m_nLevel = m_nLevel;
    return CopyTo(copy);
}

void CBtnLoadMovie::WriteSwfActions(CExportSwf& writer)
{
    WriteAsButton(writer, *this, [&] { WriteBytes(writer); });
}

void CBtnLoadMovie::GetListText(std::string& out) const
{
    CLoadMovie::GetListText(out);
    out += EventSuffix();
}

// ---- Unload movie ----

CUnloadMovie::CUnloadMovie()
{
    m_nKind = kUnloadMovie;
    m_strName = "Unload Movie";
}

int CUnloadMovie::Save(CRecordWriter& writer) const
{
    writer.Tag("$ulm$");
    writer.Int("$lev$", m_nLevel);
    return writer.Ok() ? 1 : 0;
}

int CUnloadMovie::Load(CRecordReader& reader)
{
    reader.SetClass("CUnloadMovie");
    return reader.Int(m_nLevel, "$lev$") ? 1 : 0;
}

CAction* CUnloadMovie::Clone() const
{
    auto* copy = new CUnloadMovie;
    copy->m_nLevel = m_nLevel;
    return CopyTo(copy);
}

// Flash has no separate form for this: fetching an empty address into a level unloads the movie
// there. It is the same call CLoadMovie makes, with the address left empty.
void CUnloadMovie::WriteBytes(CExportSwf& writer) const { WriteGetUrl(writer, "", LevelTarget(m_nLevel)); }

void CUnloadMovie::WriteSwfActions(CExportSwf& writer)
{
    if (!WritesNoAvm1(writer))
        WriteBytes(writer);
}

void CUnloadMovie::GetListText(std::string& out) const { out = "Unload movie at level " + std::to_string(m_nLevel); }

int CBtnUnloadMovie::Save(CRecordWriter& writer) const
{
    writer.Tag("$bulm$");
    writer.Int("$lev$", m_nLevel);
    SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

int CBtnUnloadMovie::Load(CRecordReader& reader)
{
    // The level comes from the base class's Load and the events follow it, as Save wrote them.
    return Reported(reader, CUnloadMovie::Load(reader)) && LoadEvents(reader);
}

CAction* CBtnUnloadMovie::Clone() const
{
    auto* copy = new CBtnUnloadMovie;
    copy->m_nLevel = m_nLevel;
    return CopyTo(copy);
}

void CBtnUnloadMovie::WriteSwfActions(CExportSwf& writer)
{
    WriteAsButton(writer, *this, [&] { WriteBytes(writer); });
}

void CBtnUnloadMovie::GetListText(std::string& out) const
{
    CUnloadMovie::GetListText(out);
    out += EventSuffix();
}
