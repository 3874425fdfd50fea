// Actions of the HTML5 page: custom JavaScript, the text-file loader, the
// jQuery page's script and its go-to-page buttons.
#include <ostream>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/ActionKinds.h"
#include "model/action/ActionOutput.h"
#include "model/action/ActionSupport.h"
#include "model/DocumentHost.h"
#include "model/shape/text/TextBlock.h"

using namespace action_support;

namespace {

// Writes the record of all the script kinds here: the tag, an optional $bad$ number and the code
// as a block from $cdm$ to $cde$. A null bad leaves the number out, which the jQuery kind needs
// because its Load goes straight to $cdm$.
int SaveCode(CRecordWriter& writer, const char* tag, const int* bad, const std::string& code)
{
    writer.Tag(tag);
    if (bad)
        writer.Int("$bad$", *bad);
    WriteTextBlock(writer, "$cdm$", "$cde$", code);
    return writer.Ok() ? 1 : 0;
}

}  // namespace

CJavascriptHtml5::CJavascriptHtml5()
{
    m_nKind = kJavascript;
    m_strName = "Action Script";
}

int CJavascriptHtml5::Save(CRecordWriter& writer) const { return SaveCode(writer, "$js5$", &m_bBad, m_strScript); }

int CJavascriptHtml5::Load(CRecordReader& reader)
{
    reader.SetClass("CJavascriptHtml5");
    // The opening tag is consumed here, so ReadTextBlock is given only the closing one. A missing
    // $bad$ or $cdm$ fails the load before the script is touched.
    if (!reader.Int(m_bBad, "$bad$") || !reader.ExpectTag("$cdm$"))
        return 0;
    ReadTextBlock(reader, "$cde$", m_strScript);
    return 1;
}

CAction* CJavascriptHtml5::Clone() const
{
    auto* copy = new CJavascriptHtml5;
    copy->m_strScript = m_strScript;
    copy->m_bBad = m_bBad;
    return CopyTo(copy);
}

// Searches the text GetText hands back rather than the member itself, starting from an empty
// string so that nothing else is in it.
bool CJavascriptHtml5::IsInScript(std::string_view name) const
{
    std::string code;
    GetText(code);
    return ContainsWord(code, name);
}

void CJavascriptHtml5::WriteHtml5FrameScript(const std::string& timeline, int frame, std::ostream& out,
                                             const CZevMovie*)
{
    // Only a call by name is written, not the code. It works if the page holds the script as a
    // function under m_strHtml5FunctionName, so that name must be set before this runs.
    out << timeline << ".action({at:" << frame << ", js:" << QuotedLiteral(m_strHtml5FunctionName) << "});\n";
}

void CJavascriptHtml5::WriteButtonCall(const std::string& button, std::ostream& out)
{
    // The page's function of the script, by the name it was written under.
    if (GetActionOutput().m_OwnHtml5Runtime) {
        // The function is looked up on window at the moment of the click and called only if it is
        // one, so a page without it does nothing instead of raising an error.
        out << button << ".act(function(){ var f = window[" << QuotedLiteral(m_strHtml5FunctionName)
            << "]; if (typeof f === \"function\") f(); });\n";
        return;
    }
    // A page script has no other form: the press it goes on stays with it.
    if (!m_bPress && !m_bRollOver)
        m_bPress = 1;
    out << button << ".action({mouse:" << Html5MouseEvent(*this) << ", js:" << QuotedLiteral(m_strHtml5FunctionName)
        << "});\n";
}

// Holds the same fields as the frame record under another tag; no mouse events are written with
// them.
int CBtnJavascriptHtml5::Save(CRecordWriter& writer) const { return SaveCode(writer, "$bjs5$", &m_bBad, m_strScript); }

CAction* CBtnJavascriptHtml5::Clone() const
{
    auto* copy = new CBtnJavascriptHtml5;
    copy->m_strScript = m_strScript;
    copy->m_bBad = m_bBad;
    return CopyTo(copy);
}

// ---- Load a text file into a page element ----

CLoadTextAreaHtml5::CLoadTextAreaHtml5() { m_nKind = kLoadVariables; }

// The element id goes before the address, and Load reads them in that order. The frame and the
// button kind pass in their own tags.
int CLoadTextAreaHtml5::SaveAs(CRecordWriter& writer, const char* tag) const
{
    writer.Tag(tag);
    writer.Text("$obj$", m_strElementId);
    writer.Text("$url$", m_strTextUrl);
    return writer.Ok() ? 1 : 0;
}

int CLoadTextAreaHtml5::Save(CRecordWriter& writer) const { return SaveAs(writer, "$lt5$"); }

int CLoadTextAreaHtml5::Load(CRecordReader& reader)
{
    reader.SetClass("CLoadTextAreaHtml5");
    return reader.Text(m_strElementId, "$obj$") && reader.Text(m_strTextUrl, "$url$");
}

// Fills an object the caller has just made. Each kind creates its own class and passes it in, so
// the copy keeps its type while the fields are listed once.
CAction* CLoadTextAreaHtml5::CloneInto(CLoadTextAreaHtml5* copy) const
{
    copy->m_strElementId = m_strElementId;
    copy->m_strTextUrl = m_strTextUrl;
    return CopyTo(copy);
}

CAction* CLoadTextAreaHtml5::Clone() const { return CloneInto(new CLoadTextAreaHtml5); }

bool CLoadTextAreaHtml5::IsInScript(std::string_view name) const
{
    // Looks only at a script stored in the member, not at the code GetText generates. With no
    // stored script nothing matches, whatever the name.
    return !m_strScript.empty() && ContainsWord(m_strScript, name);
}

// Appends the loader to out. The first part gives old browsers an XMLHttpRequest built on ActiveX,
// trying one version after the other; each empty catch lets the next be tried, and the error comes
// only when all have failed. The rest requests the address without blocking the page and puts the
// answer into the element.
void CLoadTextAreaHtml5::GetText(std::string& out) const
{
    // The element id and the address go in as string literals.
    out += "if (typeof XMLHttpRequest === \"undefined\") {\r\n"
           "XMLHttpRequest = function(){\r\n"
           "  try { return new ActiveXObject(\"Msxml2.XMLHTTP.6.0\"); }\r\n"
           "  catch (e) {}\r\n"
           "  try { return new ActiveXObject(\"Msxml2.XMLHTTP.3.0\"); }\r\n"
           "  catch (e) {}\r\n"
           "  try { return new ActiveXObject(\"Microsoft.XMLHTTP\"); }\r\n"
           "  catch (e) {}\r\n"
           "  throw new Error(\"This browser does not support XMLHttpRequest.\");\r\n"
           "};\r\n"
           "};\r\n"
           "function reqListener(){\r\n"
           "  document.getElementById('";
    // The single quotes around the id are part of the fixed text before and after it, so only the
    // escaped content is added here.
    out += EscapeLiteral(m_strElementId);
    // Within the listener, this is the request, because the function is set as its onload. The
    // answer goes to the element's value, so the id should name a form field such as a text area.
    out += "').value =this.responseText;\r\n"
           "};\r\n"
           "var oReq = new XMLHttpRequest();\r\n"
           "oReq.onload = reqListener;\r\n"
           "oReq.open(\"get\",";
    // Unlike the id above, the address comes with its own quotes; the fixed text around it has
    // none.
    out += QuotedLiteral(m_strTextUrl);
    out += ", true);\r\n"
           "oReq.send();";
}

int CBtnLoadTextAreaHtml5::Save(CRecordWriter& writer) const { return SaveAs(writer, "$blt5$"); }

CAction* CBtnLoadTextAreaHtml5::Clone() const { return CloneInto(new CBtnLoadTextAreaHtml5); }

// ---- The jQuery page ----

CJavascriptJQuery::CJavascriptJQuery() { m_nKind = kJavascript; }

// This record has no $bad$ number, hence the null pointer.
int CJavascriptJQuery::Save(CRecordWriter& writer) const { return SaveCode(writer, "$jq5$", nullptr, m_strScript); }

int CJavascriptJQuery::Load(CRecordReader& reader)
{
    reader.SetClass("CJavascriptJQuery");
    // The code block is the whole content of the record. If its opening tag is missing, the load
    // fails and the old script stays.
    if (!reader.ExpectTag("$cdm$"))
        return 0;
    ReadTextBlock(reader, "$cde$", m_strScript);
    return 1;
}

CAction* CJavascriptJQuery::Clone() const
{
    auto* copy = new CJavascriptJQuery;
    copy->m_strScript = m_strScript;
    return CopyTo(copy);
}

bool CJavascriptJQuery::IsInScript(std::string_view name) const { return ContainsWord(m_strScript, name); }

void CJavascriptJQuery::WriteJQueryScript(std::ostream& out) const
{
    // Works on a copy, so the stored script keeps its CR LF while the page gets LF alone. The
    // newline added after it keeps the next output from joining the last line.
    std::string code = m_strScript;
    std::erase(code, '\r');
    out << code << "\n";
}

CJQueryGoToPage::CJQueryGoToPage()
{
    m_nKind = kJQueryGoToPage;
    m_strName = "Go to page";
}

int CJQueryGoToPage::Save(CRecordWriter& writer) const
{
    writer.Tag("$jgp$");
    writer.Int("$p$", m_nPage);
    return writer.Ok() ? 1 : 0;
}

// The number is taken as it stands, with no check against the pages; Page() brings it into range
// each time it is used.
int CJQueryGoToPage::Load(CRecordReader& reader)
{
    reader.SetClass("CJQueryGoToPage");
    return reader.Int(m_nPage, "$p$") ? 1 : 0;
}

CAction* CJQueryGoToPage::Clone() const
{
    auto* copy = new CJQueryGoToPage;
    copy->m_nPage = m_nPage;
    return CopyTo(copy);
}

// The stored page stays as it is: the page hooks keep it right.
int CJQueryGoToPage::Page() const
{
    // Brings the stored number into range without changing it. With 3 pages, 5 gives 2 and -1
    // gives 0; with no pages the result is -1, which the three texts below test for.
    const int count = GetDocumentHost().GetSceneCount();
    if (count <= 0)
        return -1;
    return m_nPage >= count ? count - 1 : (m_nPage < 0 ? 0 : m_nPage);
}

// Makes a link within the page from the page's name: "Home" gives "#Home". With no pages the link
// is empty.
void CJQueryGoToPage::GetLinkUrl(std::string& out) const
{
    const int page = Page();
    out = page < 0 ? std::string() : "#" + GetDocumentHost().GetSceneName(page);
}

void CJQueryGoToPage::GetListText(std::string& out) const
{
    const int page = Page();
    out = page < 0 ? "problem - no pages" : "Go to " + GetDocumentHost().GetSceneName(page);
}

void CJQueryGoToPage::GetShortName(std::string& out) const
{
    const int page = Page();
    out = page < 0 ? "problem - no pages" : "go to " + GetDocumentHost().GetSceneName(page);
}

// Pages behind the removed one move up by one, so a target of 3 becomes 2 when page 1 goes. If the
// target itself is removed, the page before it takes over, and 0 stays 0.
void CJQueryGoToPage::OnPageRemoved(int index)
{
    if (m_nPage >= index)
        m_nPage = m_nPage > 0 ? m_nPage - 1 : 0;
}

// The count must already include the new page. With 3 pages and a target of 2, inserting at 0
// gives 3, which is right for a count of 4; a count of 3 would pull it back to 2.
void CJQueryGoToPage::OnPageInserted(int index, int count)
{
    if (m_nPage >= index)
        ++m_nPage;
    if (m_nPage > count - 1)
        m_nPage = count - 1;
}

void CJavascriptHtml5::AddToOverview(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder)
{
    // Passes the action along with its script, so the lines added to the tree can be tied to the
    // action they come from.
    AddScriptLinesToOverview(tree, parent, holder, *this, m_strScript);
}
