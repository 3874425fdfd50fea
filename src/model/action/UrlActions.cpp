// Get URL and the host actions that carry their command in the URL: FS
// command, JavaScript, print, e-mail and the QuickTime movie definition.
#include <ostream>

#include "format/swf/ExportSwf.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/ActionKinds.h"
#include "model/action/ActionOutput.h"
#include "model/action/ActionSupport.h"

using namespace action_support;

CGetURL::CGetURL()
{
    m_nKind = kGetUrl;
    m_strName = "Get URL";
}

// Delegates to the default constructor so that the kind and the name are set here too.
CGetURL::CGetURL(const std::string& url, const std::string& window) : CGetURL()
{
    m_strUrl = url;
    m_strWindow = window;
}

// Common record layout for the URL actions: tag, URL, window, then the events for button classes.
// The events come last because CBtnGetURL::Load reads them after LoadUrl has taken the two texts.
int CGetURL::SaveUrl(CRecordWriter& writer, const char* tag, bool events) const
{
    writer.Tag(tag);
    writer.Text("$url$", m_strUrl);
    writer.Text("$win$", m_strWindow);
    if (events)
        SaveEvents(writer);
    return writer.Ok() ? 1 : 0;
}

// The class name is set before the first read so that the reader has it if a field fails. The
// record's leading tag is not read here.
int CGetURL::LoadUrl(CRecordReader& reader, const char* className)
{
    reader.SetClass(className);
    return reader.Text(m_strUrl, "$url$") && reader.Text(m_strWindow, "$win$");
}

int CGetURL::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$gur$", false); }

int CGetURL::Load(CRecordReader& reader)
{
    // The result is held back so that the class name can be changed after the reads.
    const int ok = LoadUrl(reader, "CGetURL");
    // The tag messages say CGetURL; the parse-failure report has always said CGetUrl.
    reader.SetClass("CGetUrl");
    return ok;
}

CAction* CGetURL::Clone() const { return CloneAs<CGetURL>(); }

// There is no script text to search, so the name is looked for in the calls this action stands
// for. The URL and the window play no part.
bool CGetURL::IsInScript(std::string_view name) const
{
    return ContainsWord("navigatetourl(", name) || ContainsWord("geturl(", name);
}

void CGetURL::WriteGetUrl(CExportSwf& writer, std::string_view url, std::string_view window)
{
    // The namespace is needed: inside the class the plain name finds this member first, and the
    // call would recurse without end.
    action_support::WriteGetUrl(writer, url, window);
}

void CGetURL::WriteSwfActions(CExportSwf& writer)
{
    if (!WritesNoAvm1(writer))
        WriteGetUrl(writer, m_strUrl, m_strWindow);
}

// The first piece stops inside the quoted URL and the second closes it. URL a.html with no window
// gives navigateToURL(new URLRequest('a.html')); and with _blank it gives navigateToURL(new
// URLRequest('a.html'), '_blank');
void CGetURL::GetScriptText(std::string& out, const CZevMovie*) const
{
    out += "navigateToURL(new URLRequest('" + EscapeLiteral(m_strUrl);
    out += m_strWindow.empty() ? "')); \r\n" : "'), '" + EscapeLiteral(m_strWindow) + "'); \r\n";
}

void CGetURL::GetListText(std::string& out) const
{
    out = "Get " + m_strUrl;
    if (!m_strWindow.empty())
        out += " (" + m_strWindow + ")";
}

int CBtnGetURL::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$bgur$", true); }

int CBtnGetURL::Load(CRecordReader& reader) { return LoadUrl(reader, "CBtnGetURL") && LoadEvents(reader); }

// The test comes before the record is opened, so a movie without AVM1 code gets no empty button
// record. The URL action has to lie between the open and close calls.
void CBtnGetURL::WriteSwfActions(CExportSwf& writer)
{
    if (WritesNoAvm1(writer))
        return;
    OpenButtonRecord(writer, *this);
    WriteGetUrl(writer, m_strUrl, m_strWindow);
    CloseButtonRecord(writer);
}

void CBtnGetURL::GetScriptText(std::string& out, const CZevMovie*) const
{
    out += "getURL('" + EscapeLiteral(m_strUrl);
    out += m_strWindow.empty() ? "'); \r\n" : "', '" + EscapeLiteral(m_strWindow) + "'); \r\n";
}

// The two runtimes take different calls: the own one gets a function that sets window.location,
// the other an options object with the mouse event and the URL. QuotedLiteral brings its own
// quotes, so none are written around it.
void CBtnGetURL::WriteHtml5ButtonScript(const std::string& button, std::ostream& out)
{
    if (GetActionOutput().m_OwnHtml5Runtime)
        out << button << ".act(function(){ window.location = " << QuotedLiteral(m_strUrl) << "; });\n";
    else
        out << button << ".action({mouse:" << Html5MouseEvent(*this) << ", url:" << QuotedLiteral(m_strUrl)
            << "});\n";
}

void CBtnGetURL::GetListText(std::string& out) const
{
    // The base call assigns to out, so the event suffix can only be added after it.
    CGetURL::GetListText(out);
    out += EventSuffix();
}

// ---- Host actions ----

CFSCommand::CFSCommand()
{
    m_nKind = kFsCommand;
    m_strName = "FS Command";
}

int CFSCommand::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$fsc$", false); }

int CBtnFSCommand::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$bfsc$", true); }

CJavascript::CJavascript()
{
    m_nKind = kJavascript;
    m_strName = "Javascript Command";
}

int CJavascript::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$js$", false); }

int CBtnJavascript::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$bjs$", true); }

CBtnPrint::CBtnPrint()
{
    m_nKind = kPrint;
    m_strName = "Print Command";
    // The command itself is the URL, so SaveUrl stores it like any address.
    m_strUrl = "Print:/";
}

int CBtnPrint::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$bpr$", true); }

CBtnPrintAsBmp::CBtnPrintAsBmp()
{
    // Shares its kind with CBtnPrint; the URL and the record tag tell the two apart.
    m_nKind = kPrint;
    m_strName = "Print As Bitmap Command";
    m_strUrl = "PrintAsBitmap:/";
}

int CBtnPrintAsBmp::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$bpb$", true); }

CBtnEmail::CBtnEmail() { m_nKind = kEmail; }

int CBtnEmail::Save(CRecordWriter& writer) const { return SaveUrl(writer, "$bem$", true); }

// For an e-mail action m_strUrl holds the address and m_strWindow the subject. Address "info" with
// subject "Hello" gives mailto:info?subject=Hello, and an empty subject leaves out the query. Only
// the subject is percent-encoded.
std::string CBtnEmail::MailUrl() const
{
    std::string url = "mailto:" + m_strUrl;
    if (!m_strWindow.empty())
        url += "?subject=" + PercentEncode(m_strWindow);
    return url;
}

void CBtnEmail::WriteSwfActions(CExportSwf& writer)
{
    if (WritesNoAvm1(writer))
        return;
    OpenButtonRecord(writer, *this);
    // The stored window cannot be passed on here because it is the subject, so the target is
    // fixed.
    WriteGetUrl(writer, MailUrl(), "_self");
    CloseButtonRecord(writer);
}

void CBtnEmail::GetScriptText(std::string& out, const CZevMovie*) const
{
    // Escaping comes last, over the finished address, because the whole of it sits inside single
    // quotes.
    out += "getURL('" + EscapeLiteral(MailUrl()) + "'); \r\n";
}

CDefineMovie::CDefineMovie() { m_nKind = kDefineMovie; }

// Stores a layer where the other URL actions store a window, so it does not use SaveUrl. Load has
// to read the same two fields in this order.
int CDefineMovie::Save(CRecordWriter& writer) const
{
    writer.Tag("$dm$");
    writer.Text("$url$", m_strUrl);
    writer.Int("$la$", m_nLayer);
    return writer.Ok() ? 1 : 0;
}

int CDefineMovie::Load(CRecordReader& reader)
{
    reader.SetClass("CDefineMovie");
    return reader.Text(m_strUrl, "$url$") && reader.Bool(m_nLayer, "$la$");
}

CAction* CDefineMovie::Clone() const
{
    auto* copy = new CDefineMovie;
    copy->m_strUrl = m_strUrl;
    copy->m_strWindow = m_strWindow;
    copy->m_nLayer = m_nLayer;
    return CopyTo(copy);
}
