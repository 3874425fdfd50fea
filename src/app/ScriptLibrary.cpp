/*
 * Reads a folder tree of XML scripts into nodes owned by their parent folder or by the
 * application's root list, and fills a script's placeholders with the user's values.
 * LoadScriptLibrary starts the walk once; LoadScriptLibraryFolder calls itself for subfolders,
 * parses each file with ParseScriptLibraryText and adds its keywords to an index that points at
 * the nodes. For the dialog, InsertIntoTree must come first, because the selection methods work
 * through the tree handles it stores. ScriptPreviewRtf builds on FillScriptPlaceholders and uses
 * the ranges it reports to colour the values.
 */
#include "app/ScriptLibrary.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "app/ZevApp.h"
#include "common/TextFile.h"
#include "common/XmlNodes.h"
#include "model/tree/TreeCtrlEx.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"

namespace {

constexpr size_t kMostKeywords = 100;

// The folders of the walk under way, by device and inode: a folder reached
// again through a link (or a loop of links) is listed once.
std::set<std::pair<dev_t, ino_t>>* g_WalkedFolders = nullptr;

using xml_nodes::Attribute;
using xml_nodes::Content;
using xml_nodes::FindChild;
using xml_nodes::Named;

// Cuts blanks at both ends; a text of blanks alone gives an empty string, which also keeps npos
// out of the length computed at the end.
std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

CScriptLibraryTreeItem::CScriptLibraryTreeItem(std::string path, std::string name, std::string title)
    : m_Path(std::move(path)), m_Name(std::move(name)), m_Title(std::move(title))
{
}

CScriptLibraryTreeItem* CScriptLibraryFolder::GetChildAt(int index) const
{
    return index >= 0 && index < GetChildCount() ? m_Children[static_cast<size_t>(index)].get() : nullptr;
}

// Parameters are appended to the entry, not replaced, so callers pass a fresh one. On failure only
// the error text is set.
bool ParseScriptLibraryText(const std::string& text, ScriptLibraryEntry& entry, std::string& error)
{
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context) {
        error = "out of memory";
        return false;
    }
    // No network, no external entities or DTDs: a library file is read as
    // it stands.
    xmlDocPtr doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), "script.xml", nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        // The error belongs to the parser context, so its text is copied before the context is
        // freed.
        const xmlError* last = xmlCtxtGetLastError(context);
        error = last && last->message ? Trimmed(last->message) : "not well-formed";
        if (last)
            error = "line " + std::to_string(last->line) + ": " + error;
        xmlFreeParserCtxt(context);
        return false;
    }
    const xmlNode* root = xmlDocGetRootElement(doc);
    entry.description = Attribute(root, "description");
    entry.author = Attribute(root, "author");
    entry.keywords = Attribute(root, "keywords");
    const xmlNode* parameters = FindChild(root, "parameters");
    for (const xmlNode* child = parameters ? parameters->children : nullptr; child; child = child->next)
        if (Named(child, "parameter")) {
            // Both lists grow together, a missing description included, so one index serves for a
            // placeholder and its description.
            entry.placeholders.push_back(Content(child));
            entry.parameterDescriptions.push_back(Attribute(child, "description"));
        }
    // The code follows the parameters when both are there.
    const xmlNode* code = nullptr;
    // Without a parameters element the search covers all children of the root. The first code
    // element found ends it.
    for (const xmlNode* child = parameters ? parameters->next : root->children; child && !code; child = child->next)
        if (Named(child, "code"))
            code = child;
    // Reached when no code element follows the parameters; one standing before them is found here.
    if (!code)
        code = FindChild(root, "code");
    // The XML reader turns line ends into LF; the script view's lines end
    // in CR LF, as the file was read.
    entry.code.clear();
    for (const char c : Content(code)) {
        if (c == '\n')
            entry.code += '\r';
        entry.code += c;
    }
    // The text after "<code>" usually starts on the next line.
    if (entry.code.size() > 2 && entry.code.compare(0, 2, "\r\n") == 0)
        entry.code.erase(0, 2);
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(context);
    return true;
}

// Empty pieces are kept: "a, b,,c" gives "a", "b", "" and "c", and an empty text gives one empty
// piece. What follows the hundredth piece is dropped.
std::vector<std::string> SplitScriptKeywords(const std::string& keywords)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (pieces.size() < kMostKeywords) {
        const size_t comma = keywords.find(',', start);
        pieces.push_back(Trimmed(keywords.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return pieces;
}

void CZevApp::LoadScriptLibrary()
{
    if (m_bTableLoaded[kScriptLibraryTable])
        return;
    // Set before the reading, so a missing or unreadable folder is not tried again in this run.
    m_bTableLoaded[kScriptLibraryTable] = 1;
    LoadScriptLibraryFolder(m_ProgramFolder + "\\Bin\\AS3\\Script library", nullptr);
}

CScriptLibraryTreeItem* CZevApp::GetScriptLibraryRootAt(int index) const
{
    return index >= 0 && index < GetScriptLibraryRootCount() ? m_ScriptLibraryRoots[static_cast<size_t>(index)].get()
                                                               : nullptr;
}

void CZevApp::LoadScriptLibraryFolder(const std::string& folder, CScriptLibraryTreeItem* parent)
{
    // Sorted by name, ignoring case, so that every machine lists the same tree.
    struct Entry {
        std::string name;
        bool folder;
    };
    // This set is used only by the outermost call, whose frame outlives all nested ones; they find
    // g_WalkedFolders already set and share it. The scope object clears the pointer on every
    // return path, so it never outlasts the set.
    std::set<std::pair<dev_t, ino_t>> walked;
    struct WalkScope {
        bool outermost;
        ~WalkScope()
        {
            if (outermost)
                g_WalkedFolders = nullptr;
        }
    } scope{g_WalkedFolders == nullptr};
    if (scope.outermost)
        g_WalkedFolders = &walked;
    const std::filesystem::path place = platform::MapPath(folder);
    struct stat info {};
    // stat follows links, so a link and its target give the same device and inode. A folder met a
    // second time returns here; its node was already attached by the calling level and stays
    // without children.
    if (::stat(place.c_str(), &info) != 0 || !g_WalkedFolders->emplace(info.st_dev, info.st_ino).second)
        return;

    std::vector<Entry> entries;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing.
    for (const auto& item : std::filesystem::directory_iterator(place, error)) {
        const bool isFolder = item.is_directory(error);
        // Whatever is neither a folder nor a regular file, such as a pipe or a broken link, is
        // left out.
        if (!isFolder && !item.is_regular_file(error))
            continue;
        entries.push_back({platform::FromUtf8(item.path().filename().string()), isFolder});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return platform::AsciiLower(a.name) < platform::AsciiLower(b.name);
    });

    // Hands the node to its owner, which is the parent folder or, at the top level, the list of
    // roots.
    auto attach = [&](std::unique_ptr<CScriptLibraryTreeItem> node) {
        if (parent)
            parent->AddChild(std::move(node));
        else
            m_ScriptLibraryRoots.push_back(std::move(node));
    };
    for (const Entry& entry : entries) {
        const std::string path = folder + "\\" + entry.name;
        const size_t dot = entry.name.rfind('.');
        // Only the last extension is cut: "draw.line.xml" becomes "draw.line". A name whose only
        // dot comes first, such as ".xml", stays whole, since the title would otherwise be empty.
        const std::string title = dot == std::string::npos || dot == 0 ? entry.name : entry.name.substr(0, dot);
        if (entry.folder) {
            auto node = std::make_unique<CScriptLibraryFolder>(path, entry.name, title);
            // Taken before the node is moved away. The object itself stays where it is on the
            // heap, so the pointer holds even when the owner's vector grows.
            CScriptLibraryTreeItem* added = node.get();
            attach(std::move(node));
            LoadScriptLibraryFolder(path, added);
            continue;
        }
        std::string text;
        if (!ReadTextFile(path, text))
            continue;
        ScriptLibraryEntry parsed;
        std::string problem;
        if (!ParseScriptLibraryText(text, parsed, problem)) {
            // A malformed file is reported and skipped; the rest of the folder is still read.
            platform::AfxMessageBox(entry.name + " " + platform::LoadString(IDS_XML_ERROR) + " " + problem);
            continue;
        }
        if (parsed.code.empty())
            continue;
        auto node = std::make_unique<CScriptLibraryFile>(path, entry.name, title);
        node->m_Description = parsed.description;
        node->m_Author = parsed.author;
        node->m_Code = parsed.code;
        node->m_Placeholders = parsed.placeholders;
        // Each value starts as its own placeholder, so filling in a parameter the user has not
        // touched leaves the code unchanged.
        node->m_Values = parsed.placeholders;
        node->m_Descriptions = parsed.parameterDescriptions;
        CScriptLibraryFile* file = node.get();
        attach(std::move(node));
        // The test avoids an index entry with an empty keyword, which splitting an empty text
        // would produce. The index keeps a plain pointer; the parents passed in this walk are
        // folders, so the node stays owned by the tree.
        if (!parsed.keywords.empty())
            for (std::string& keyword : SplitScriptKeywords(parsed.keywords))
                m_ScriptLibraryIndex.emplace_back(std::move(keyword), file);
    }
}

// ---- the dialog's tree

void CScriptLibraryFolder::InsertIntoTree(::CTreeCtrlEx& tree, HTREEITEM parent)
{
    // The node is passed along with its row, and RowIsItem later compares the row's data with it.
    // The folder's own row must exist first, because its handle is the parent of the children's
    // rows.
    SetTreeHandle(tree.InsertItem(m_Name, 0, 0, parent, this));
    for (const auto& child : m_Children)
        child->InsertIntoTree(tree, GetTreeHandle());
}

void CScriptLibraryFile::InsertIntoTree(::CTreeCtrlEx& tree, HTREEITEM parent)
{
    SetTreeHandle(tree.InsertItem(m_Title, 0, 0, parent, this));
}

namespace {

// A node asked to show its selection before it is in the tree: a fault of
// the caller, told and tried anyway.
void CheckInTree(const CTreeItem& item)
{
    if (!item.GetTreeHandle())
        platform::AfxMessageBox("hItem is NULL(1) -- write this down");
}

// A row whose data is not its node: the tree was changed behind the library.
bool RowIsItem(::CTreeCtrlEx& tree, CTreeItem& item)
{
    if (tree.GetItemData(item.GetTreeHandle()) == &item)
        return true;
    platform::AfxMessageBox("Bad shape pointer -- what operation occurred before select?");
    return false;
}

}  // namespace

void CScriptLibraryFolder::RestoreSelection(::CTreeCtrlEx& tree)
{
    if (m_bSelected) {
        CheckInTree(*this);
        tree.SelectItem(GetTreeHandle(), true);
    }
    bool childSelected = false;
    for (const auto& child : m_Children) {
        // Only direct children count here. With a selected file two levels down, this line lets
        // the inner folder expand, not the outer one.
        childSelected = childSelected || child->m_bSelected;
        child->RestoreSelection(tree);
    }
    if (childSelected && GetTreeHandle())
        tree.Expand(GetTreeHandle());
}

void CScriptLibraryFile::RestoreSelection(::CTreeCtrlEx& tree)
{
    if (!m_bSelected)
        return;
    CheckInTree(*this);
    tree.SelectItem(GetTreeHandle(), true);
}

void CScriptLibraryFile::ClearTreeSelection(::CTreeCtrlEx& tree)
{
    if (GetTreeHandle())
        tree.ClearSelected(GetTreeHandle());
}

// `first` is shared by all nodes of one pass: the first selected node hands the caller's value to
// SelectItem, and each later one hands over true.
void CScriptLibraryFile::ReselectInTree(::CTreeCtrlEx& tree, bool& first)
{
    if (!m_bSelected || !GetTreeHandle())
        return;
    tree.SelectItem(GetTreeHandle(), first);
    first = true;
}

// A folder without a row, or whose row carries other data, keeps its remembered flag, but its
// children are still asked.
void CScriptLibraryFolder::UpdateSelection(::CTreeCtrlEx& tree)
{
    if (GetTreeHandle() && RowIsItem(tree, *this))
        m_bSelected = tree.IsSelected(GetTreeHandle());
    for (const auto& child : m_Children)
        child->UpdateSelection(tree);
}

void CScriptLibraryFile::UpdateSelection(::CTreeCtrlEx& tree)
{
    if (GetTreeHandle() && RowIsItem(tree, *this))
        m_bSelected = tree.IsSelected(GetTreeHandle());
}

void CScriptLibraryFile::LoadDetails()
{
    // A node the loader made already has its code and returns here, which also protects the values
    // the user typed: reading again would reset them to the placeholders.
    if (!m_Code.empty())
        return;
    std::string text;
    if (!ReadTextFile(m_Path, text))
        return;
    ScriptLibraryEntry parsed;
    std::string problem;
    if (!ParseScriptLibraryText(text, parsed, problem))
        return;
    m_Description = parsed.description;
    m_Code = parsed.code;
    m_Placeholders = parsed.placeholders;
    m_Values = parsed.placeholders;
    m_Descriptions = parsed.parameterDescriptions;
}

void CScriptLibraryFile::SetParameterValue(int index, const std::string& text)
{
    if (index >= 0 && index < GetParameterCount())
        m_Values[static_cast<size_t>(index)] = text;
}

// An index out of range leaves `out` as the caller set it, so callers give it a starting value if
// they need one.
void CScriptLibraryFile::GetParameterValue(int index, std::string& out) const
{
    if (index >= 0 && index < GetParameterCount())
        out = m_Values[static_cast<size_t>(index)];
}

void CScriptLibraryFile::GetParameterDescription(int index, std::string& out) const
{
    if (index >= 0 && index < static_cast<int>(m_Descriptions.size()))
        out = m_Descriptions[static_cast<size_t>(index)];
}

// Cuts the code into pieces, fixed text or inserted value, and searches only the text pieces, once
// per placeholder and follower. With "f(%x, %x)", placeholder "%x" and value "3", the pass for ","
// gives "f(", 3, ", %x)" and the pass for ")" splits the last piece into ", ", 3, ")". The result
// is "f(3, 3)" with the ranges (2, 1) and (5, 1).
std::string FillScriptPlaceholders(const std::string& code, const std::vector<std::string>& placeholders,
                                   const std::vector<std::string>& values,
                                   std::vector<std::pair<size_t, size_t>>* valueRanges)
{
    // Values are found again by where they went, so a value that holds a
    // later placeholder is not replaced inside.
    struct Piece {
        bool value;
        std::string text;
    };
    std::vector<Piece> pieces{{false, code}};
    // Lists of unequal length are used up to the shorter one; placeholders beyond it stay in the
    // code.
    const size_t count = std::min(placeholders.size(), values.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string& placeholder = placeholders[i];
        // An empty placeholder would match at the same position for ever, since `start` moves on
        // by the placeholder's length.
        if (placeholder.empty())
            continue;
        for (const char follower : {' ', '.', ',', '(', ')', '"', ':'}) {
            const std::string sought = placeholder + follower;
            std::vector<Piece> next;
            for (Piece& piece : pieces) {
                if (piece.value) {
                    next.push_back(std::move(piece));
                    continue;
                }
                size_t start = 0;
                // The search moves on by the placeholder alone, so the follower stays in the text
                // and opens the next piece.
                for (size_t at; (at = piece.text.find(sought, start)) != std::string::npos; start = at + placeholder.size()) {
                    next.push_back({false, piece.text.substr(start, at - start)});
                    next.push_back({true, values[i]});
                }
                // The rest after the last match, or the whole piece when nothing matched.
                next.push_back({false, piece.text.substr(start)});
            }
            pieces = std::move(next);
        }
    }
    std::string out;
    for (const Piece& piece : pieces) {
        // Measured in the output built so far, which makes the ranges ascending and free of
        // overlap. An empty value still gets a range, of length 0.
        if (piece.value && valueRanges)
            valueRanges->emplace_back(out.size(), piece.text.size());
        out += piece.text;
    }
    return out;
}

std::string ScriptPreviewRtf(const std::string& code, const std::vector<std::string>& placeholders,
                             const std::vector<std::string>& values)
{
    std::vector<std::pair<size_t, size_t>> ranges;
    const std::string filled = FillScriptPlaceholders(code, placeholders, values, &ranges);
    // Values are escaped as the code is: a brace or backslash typed in a
    // value must show, not be read as RTF.
    auto escaped = [](std::string_view text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += c;
            } else if (c == '\r' || c == '\n') {
                // RTF drops raw line ends: a lone one would vanish from the text inserted.
                out += "\\par ";
                // CR LF counts as one line end, so "a\r\nb" becomes "a\par b" with a single
                // paragraph break.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else {
                out += c;
            }
        }
        return out;
    };
    std::string body;
    size_t at = 0;
    // The ranges count characters of the unescaped text, and escaping lengthens it, so each
    // stretch is cut from `filled` first and escaped afterwards.
    for (const auto& [start, length] : ranges) {
        body += escaped(std::string_view(filled).substr(at, start - at));
        // The blank after a control word ends it and is not shown, so the value starts right
        // behind it even when it begins with a digit.
        body += "\\cf1 " + escaped(std::string_view(filled).substr(start, length)) + "\\cf0 ";
        at = start + length;
    }
    body += escaped(std::string_view(filled).substr(at));
    // The colour table's first entry is empty and stands for the default colour 0, to which \cf0
    // returns; the dark red after it is therefore colour 1.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Shell Dlg;}}"
           "{\\colortbl ;\\red128\\green0\\blue0;}{\\*\\generator Msftedit 5.41.15.1507;}"
           "\\viewkind4\\uc1\\pard\\f0\\fs16 " +
           body + "}";
}
