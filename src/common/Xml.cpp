/*
 * Scans XML text into a tree of elements, lets callers walk and extend that tree, and writes it
 * back as text. Load reads a file, joins its lines and hands it to Parse, which hangs new elements
 * under a current element that moves down at an opening tag and up at a closing one. Values and
 * attributes stay in raw markup form, entities included, so the writer escapes only what would
 * break the markup. Save goes through GetXml, which relies on the recursive WriteElement. The
 * child-walking calls keep their position and search name in the parent element, so two walks over
 * the same parent disturb each other.
 */
#include "common/Xml.h"

#include "common/TextUtils.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Backend.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text with & < > escaped, and with `quotes` the double quote too.
std::string Escaped(std::string_view text, bool quotes)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            // Element text may hold a plain double quote, but inside a quoted attribute value it
            // would end the value.
            out += quotes ? "&quot;" : "\"";
            break;
        default: out += c; break;
        }
    }
    return out;
}

// Whether an entity reference an XML reader knows without a DTD starts at `at`.
bool IsEntityAt(const std::string& text, std::size_t at)
{
    // The ";" must come within 12 characters of the "&", so a stray "&" does not pair with a
    // distant ";". "&#65;" and "&#x41;" count as entities; "&copy;" does not, since only a DTD
    // would define it.
    std::size_t end = text.find(';', at);
    if (end == std::string::npos || end - at > 12)
        return false;
    std::string name = text.substr(at + 1, end - at - 1);
    if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos")
        return true;
    if (name.size() >= 2 && name[0] == '#') {
        bool hex = name[1] == 'x';
        std::size_t from = hex ? 2 : 1;
        if (from >= name.size())
            return false;
        for (std::size_t i = from; i < name.size(); ++i)
            if (!(std::isdigit(static_cast<unsigned char>(name[i])) ||
                  (hex && std::isxdigit(static_cast<unsigned char>(name[i])))))
                return false;
        return true;
    }
    return false;
}

// Text that must stand in markup as it is: a "&" that starts no entity and
// every "<" become entities; with `quote`, that quote character too.
void AppendMarkupSafe(std::string& out, const std::string& text, char quote = '\0')
{
    // Stored text may already be escaped, so this must not escape twice: "A & B" becomes "A
    // &amp;amp; B" only if "&amp;" were treated as plain, while here "A &amp; B" passes through
    // unchanged.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '&' && !IsEntityAt(text, i))
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (quote && c == quote)
            out += quote == '"' ? "&quot;" : "&apos;";
        else
            out += c;
    }
}

// The raw attribute text made well-formed: values in quotes, and within them
// no "<", no "&" that starts no entity. Text that already is stays as it is.
std::string SafeAttributes(const std::string& raw)
{
    // Walks name by name. For example, width=10 checked comes out as width="10" checked="".
    std::string out;
    std::size_t i = 0, n = raw.size();
    while (i < n) {
        if (IsBlank(raw[i])) {
            out += raw[i++];
            continue;
        }
        std::size_t nameStart = i;
        while (i < n && raw[i] != '=' && !IsBlank(raw[i]))
            ++i;
        out.append(raw, nameStart, i - nameStart);
        std::size_t afterName = i;
        while (i < n && IsBlank(raw[i]))
            ++i;
        if (i >= n || raw[i] != '=') {
            // A name without a value.
            out += "=\"\"";
            // Go back to just after the name, so that the blanks skipped while looking for "=" are
            // still copied and separate it from the next name.
            i = afterName;
            continue;
        }
        out += '=';
        ++i;
        while (i < n && IsBlank(raw[i]))
            ++i;
        if (i < n && (raw[i] == '"' || raw[i] == '\'')) {
            char quote = raw[i++];
            std::size_t close = raw.find(quote, i);
            // With no closing quote the value runs to the end of the text, and the quote written
            // below closes it.
            std::size_t end = close == std::string::npos ? n : close;
            out += quote;
            AppendMarkupSafe(out, raw.substr(i, end - i));
            out += quote;
            i = close == std::string::npos ? n : close + 1;
        } else {
            std::size_t start = i;
            while (i < n && !IsBlank(raw[i]))
                ++i;
            out += '"';
            // An unquoted value can contain a double quote of its own, which must be escaped now
            // that double quotes enclose it.
            AppendMarkupSafe(out, raw.substr(start, i - start), '"');
            out += '"';
        }
    }
    return out;
}

enum class TagKind { Skip, Open, Close, Empty };

// Classifies the tag text from "<" to ">" and gives its body (the text
// between the marks).
TagKind Classify(const std::string& tag, std::string& body)
{
    body.clear();
    if (tag.empty())
        return TagKind::Skip;
    TagKind kind = TagKind::Open;
    char previous = '\0';
    for (char c : tag) {
        if ((c == '!' || c == '?') && previous == '<')
            return TagKind::Skip;
        if (c == '/' && previous == '<') {
            kind = TagKind::Close;
        } else if (c == '>' && previous == '/') {
            // The "/" was added to the body before the ">" showed that it closes the element. For
            // "<br/>" the body "br/" is cut back to "br".
            if (!body.empty() && body.back() == '/')
                body.pop_back();
            kind = TagKind::Empty;
        } else if (c != '<' && c != '>') {
            body += c;
        }
        previous = c;
    }
    return kind;
}

}  // namespace

std::string XmlEscape(const std::string& text, bool quotes) { return Escaped(text, quotes); }

// ---- CXmlElement ----

std::string CXmlElement::GetAttribute(const std::string& name) const
{
    std::size_t at = m_strAttributes.find(name + "=");
    if (at == std::string::npos)
        return {};
    // For the text id="7" and the name "id", the match is at 0, so the value starts at 0 + 2 + 2 =
    // 4. The value is returned as stored, with its entities not decoded.
    std::size_t start = at + name.size() + 2;  // past "=" and the opening quote
    if (start >= m_strAttributes.size())
        return {};
    std::size_t end = m_strAttributes.find('"', start);
    return m_strAttributes.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void CXmlElement::SetAttribute(const std::string& name, const std::string& value)
{
    if (!m_strAttributes.empty())
        m_strAttributes += ' ';
    // An attribute of the same name is not replaced. GetAttribute takes the first match, so it
    // goes on answering the earlier value.
    m_strAttributes += name + "=\"" + XmlEscape(value) + "\"";
}

// ---- CXmlDocument ----

// The name is the body up to its first blank; the rest, trimmed, is the raw
// attribute text.
void CXmlDocument::NameFromBody(const std::string& body, CXmlElement& element)
{
    std::string& name = element.m_strName;
    std::string& attributes = element.m_strAttributes;
    std::size_t blank = body.find(' ');
    name = body.substr(0, blank);
    attributes = blank == std::string::npos ? std::string() : TrimWhiteSpace(body.substr(blank + 1));
}

bool CXmlDocument::Load(const std::string& path)
{
    platform::WaitCursor wait;
    std::string bytes;
    if (!platform::ReadWholeFile(platform::MapPath(path), bytes)) {
        // Every menu file the program reads is told by the one message.
        platform::AfxMessageBox("can't find language.xml");
        // Parse has not run yet, so after a failed read the tree is still the previous one.
        return false;
    }
    // Cuts the text at its first zero byte, if it has one.
    bytes.resize(std::strlen(bytes.c_str()));
    // Parse counts what follows a declaration as part of the next tag. Without this step the CR LF
    // that GetXml writes after its declaration would end up in the root's name.
    bytes.erase(std::remove_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }),
                bytes.end());
    return Parse(bytes);
}

void CXmlDocument::Clear()
{
    // Frees every element below the root, so pointers to them that callers still hold become
    // invalid. The root is a member and keeps its address. m_pCurrent may point at a freed element
    // until the next line resets it.
    m_Root.m_Children.clear();
    m_pCurrent = &m_Root;
    m_Root.m_pParent = nullptr;
    m_Root.m_strName.clear();
    m_Root.m_strValue.clear();
    m_Root.m_strAttributes.clear();
    m_Root.m_strFind.clear();
    m_Root.m_Pos = CXmlElement::kNoPosition;
}

bool CXmlDocument::Parse(const std::string& text)
{
    Clear();
    m_strText = text;
    std::string tag, content, body;
    bool insideTag = false;
    for (char c : text) {
        if (c == '<') {
            tag += c;
            // Each run of text replaces the one before, so an element ends up with what stands
            // directly before its closing tag. In <a>x<b>y</b></a>, b gets "y", while a first gets
            // "x" and then an empty value at </a>.
            m_pCurrent->m_strValue = TrimWhiteSpace(content);
            content.clear();
            insideTag = true;
        } else if (c == '>') {
            // A ">" ends a tag even where none began: it is never text.
            tag += c;
            TagKind kind = Classify(tag, body);
            tag.clear();
            if (kind == TagKind::Skip)
                continue;  // the scanner stays inside the tag
            // "<>" names nothing: no element could be written back for it.
            if ((kind == TagKind::Open || kind == TagKind::Empty) && TrimWhiteSpace(body).empty()) {
                insideTag = false;
                continue;
            }
            if (kind == TagKind::Open || kind == TagKind::Empty) {
                // An empty root name means that no element has been read yet. The first one fills
                // m_Root itself; an element that follows the closed root becomes its child.
                if (m_Root.m_strName.empty()) {
                    NameFromBody(body, m_Root);
                } else {
                    auto element = std::make_unique<CXmlElement>();
                    NameFromBody(body, *element);
                    element->m_pParent = m_pCurrent;
                    // The element lives on the heap, so this pointer stays valid after ownership
                    // moves into the vector and when the vector grows.
                    CXmlElement* added = element.get();
                    m_pCurrent->m_Children.push_back(std::move(element));
                    m_pCurrent = added;
                }
            }
            // The closing tag's name is not compared: any closing tag goes up one level. The root
            // has no parent, so surplus closing tags leave the position there. An empty element
            // was entered just above and is left again here.
            if ((kind == TagKind::Close || kind == TagKind::Empty) && m_pCurrent->m_pParent)
                m_pCurrent = m_pCurrent->m_pParent;
            insideTag = false;
        } else if (insideTag) {
            tag += c;
        } else {
            content += c;
        }
    }
    return true;
}

std::string CXmlDocument::GetXml()
{
    std::string out = "<?xml version=\"1.0\"?>\r\n";
    // WriteElement raises the depth before it indents, so the root is written at depth 0 and its
    // children at depth 1.
    m_nDepth = -1;
    WriteElement(m_Root, out);
    return out;
}

void CXmlDocument::WriteElement(const CXmlElement& element, std::string& out)
{
    ++m_nDepth;
    out.append(static_cast<std::size_t>(m_nDepth), ' ');
    out += '<';
    out += element.m_strName;
    if (!element.m_strAttributes.empty()) {
        out += ' ';
        out += SafeAttributes(element.m_strAttributes);
    }
    out += '>';
    // An element with a value keeps its text and closing tag on one line, as in <i>x</i>. Without
    // a value, the closing tag goes on a line of its own, indented like the opening one.
    if (!element.m_strValue.empty())
        AppendMarkupSafe(out, element.m_strValue);
    else
        out += "\r\n";
    for (const auto& child : element.m_Children)
        WriteElement(*child, out);
    if (element.m_strValue.empty())
        out.append(static_cast<std::size_t>(m_nDepth), ' ');
    out += "</";
    out += element.m_strName;
    out += ">\r\n";
    --m_nDepth;
}

bool CXmlDocument::Save(const std::string& path)
{
    platform::WaitCursor wait;
    return platform::WriteWholeFile(platform::MapPath(path), GetXml()) == platform::WriteFailure::None;
}

CXmlElement* CXmlDocument::AddElement(CXmlElement* parent, const std::string& name, const char* value,
                                      const char* attributes)
{
    // A null parent means the root. The scanner's m_pCurrent plays no part here.
    if (!parent)
        parent = &m_Root;
    auto element = std::make_unique<CXmlElement>();
    element->m_strName = TrimWhiteSpace(name);
    if (value) {
        // Stored in the same raw form that Parse leaves: "A & B" is kept as "A &amp; B", which
        // GetValue returns and WriteElement writes unchanged.
        element->m_strValue = Escaped(value, false);
    }
    if (attributes)
        element->m_strAttributes = attributes;
    element->m_pParent = parent;
    CXmlElement* added = element.get();
    parent->m_Children.push_back(std::move(element));
    return added;
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* element)
{
    if (!element || element->m_Children.empty()) {
        if (element)
            element->m_Pos = CXmlElement::kNoPosition;
        return nullptr;
    }
    // Child 0 is returned now, so GetNextChild goes on with index 1.
    element->m_Pos = 1;
    return element->m_Children[0].get();
}

CXmlElement* CXmlDocument::GetNextChild(CXmlElement* element)
{
    // kNoPosition is the largest size_t, so this one comparison covers both the end of the list
    // and a walk that was never started.
    if (!element || element->m_Pos >= element->m_Children.size()) {
        if (element)
            element->m_Pos = CXmlElement::kNoPosition;
        return nullptr;
    }
    return element->m_Children[element->m_Pos++].get();
}

CXmlElement* CXmlDocument::FindFirstChild(CXmlElement* element, const std::string& name)
{
    if (!element)
        return nullptr;
    element->m_strFind = name;
    // The search name is copied into the element because FindNextChild takes no name. Starting a
    // new search on the same element replaces both name and position.
    element->m_Pos = 0;
    return FindNextChild(element);
}

CXmlElement* CXmlDocument::FindNextChild(CXmlElement* element)
{
    if (!element)
        return nullptr;
    // From kNoPosition the loop does not run at all, so a finished search keeps returning null
    // until FindFirstChild starts another.
    for (std::size_t i = element->m_Pos; i < element->m_Children.size(); ++i) {
        if (EqualsIgnoringCase(element->m_Children[i]->m_strName, element->m_strFind)) {
            element->m_Pos = i + 1;
            return element->m_Children[i].get();
        }
    }
    element->m_Pos = CXmlElement::kNoPosition;
    return nullptr;
}
