/*
 * Carries what the action kinds share: the eight mouse event flags with their record, text and
 * button condition forms, and helpers for writing SWF data, script literals and overview rows. The
 * kEvents table drives copying, saving, loading and the condition word, so these agree on the set
 * of events. The output context and the parameter dialogs are global pointers with built-in
 * defaults, replaced by a scoped object and by a setter.
 */
#include "model/action/Action.h"

#include <cctype>
#include <cstdlib>

#include "format/swf/ExportSwf.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionOutput.h"
#include "model/action/ActionSupport.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/tree/MovieTree.h"

namespace {

// The eight events in the order of the record's event block.
struct EventFlag {
    const char* tag;
    int CAction::*flag;
    int condition;
};
// Double click has no condition bit and must stay last: LoadEvents stops there for old files, so
// an event placed after it would not be read from them.
constexpr EventFlag kEvents[] = {
    {"$pr$", &CAction::m_bPress, 0x0004},        {"$rl$", &CAction::m_bRelease, 0x0008},
    {"$ro$", &CAction::m_bReleaseOutside, 0x0040}, {"$rv$", &CAction::m_bRollOver, 0x0001},
    {"$ru$", &CAction::m_bRollOut, 0x0002},      {"$dv$", &CAction::m_bDragOver, 0x00A0},
    {"$du$", &CAction::m_bDragOut, 0x0110},      {"$dk$", &CAction::m_bDoubleClick, 0},
};

CActionOutput g_DefaultOutput;
CActionOutput* g_Output = &g_DefaultOutput;

}  // namespace

CAction* CAction::CopyTo(CAction* to) const
{
    if (!to)
        return nullptr;
    // Only the flags are copied; name, kind number and target in `to` stay as they are.
    for (const EventFlag& e : kEvents)
        to->*e.flag = this->*e.flag;
    return to;
}

int CAction::GetButtonConditions() const
{
    int word = 0;
    // Press and release together give 0x0004 | 0x0008 = 0x000C.
    for (const EventFlag& e : kEvents)
        if (this->*e.flag)
            word |= e.condition;
    return word;
}

bool CAction::NamesReleaseClick()
{
    return GetActionOutput().m_IsAS3 || GetDocumentHost().IsAS3() || InHtml5InterfaceStyle();
}

std::string CAction::GetEventsText(bool clickName) const
{
    const struct {
        int CAction::*flag;
        const char* name;
    } names[] = {{&CAction::m_bDoubleClick, "double-click"}, {&CAction::m_bPress, "press"},
                 {&CAction::m_bRelease, clickName ? "click" : "release"},
                 {&CAction::m_bReleaseOutside, "release outside"}, {&CAction::m_bRollOver, "roll over"},
                 {&CAction::m_bRollOut, "roll out"}, {&CAction::m_bDragOver, "drag over"},
                 {&CAction::m_bDragOut, "drag out"}};
    std::string text;
    // Names follow this local order, not the record's: roll over and press give "press, roll
    // over", which EventSuffix turns into " (on press, roll over)".
    for (const auto& n : names)
        if (this->*n.flag) {
            if (!text.empty())
                text += ", ";
            text += n.name;
        }
    return text;
}

std::string CAction::EventSuffix() const
{
    const std::string events = GetEventsText(NamesReleaseClick());
    return events.empty() ? std::string() : " (on " + events + ")";
}

void CAction::SaveEvents(CRecordWriter& writer) const
{
    // Writes each flag in table order, the order in which LoadEvents expects the tags.
    for (const EventFlag& e : kEvents)
        writer.Int(e.tag, this->*e.flag);
}

int CAction::LoadEvents(CRecordReader& reader)
{
    reader.SetClass("CAction");
    for (const EventFlag& e : kEvents) {
        // Files of version 96 and older have no double click.
        if (e.flag == &CAction::m_bDoubleClick && reader.Version() <= 96)
            break;
        // A failure leaves the flags read so far in place, so the action may be partly loaded when
        // 0 is returned.
        if (!reader.ExpectTag(e.tag))
            return Reported(reader, "CAction::LoadEvents", 0);
        // The value is read as a C number: text that is no number counts 0.
        const int value = std::atoi(reader.ReadText().c_str());
        // Only 0 and 1 are accepted; a "2" is reported as a bad value and ends the load.
        if (value != 0 && value != 1) {
            reader.BadValue(e.tag);
            return Reported(reader, "CAction::LoadEvents", 0);
        }
        this->*e.flag = value;
    }
    return 1;
}

int CAction::Reported(CRecordReader& reader, const char* name, int ok)
{
    reader.SetClass(name);
    return ok;
}

// ---- The output context ----

CActionOutput& GetActionOutput() { return *g_Output; }

// The previous context is saved before the new one goes in, so nested scopes unwind in reverse
// order. `output` is not copied and must outlive the scope.
CScopedActionOutput::CScopedActionOutput(CActionOutput& output) : m_Previous(g_Output) { g_Output = &output; }

CScopedActionOutput::~CScopedActionOutput() { g_Output = m_Previous; }

// ---- Shared helpers ----

namespace action_support {

bool WritesNoAvm1(const CExportSwf& writer) { return writer.m_IsAS3 || GetActionOutput().m_IsAS3; }

void OpenButtonRecord(CExportSwf& writer, const CAction& action)
{
    const int word = action.GetButtonConditions();
    writer.WriteUI16(0);
    // An action with only double click set has condition word 0 and is written with the release
    // bit instead. The caller writes the action bytes next and ends them with CloseButtonRecord.
    writer.WriteUI16(word ? word : 0x0008);
}

void CloseButtonRecord(CExportSwf& writer) { writer.WriteUI8(0); }

void WriteGetUrl(CExportSwf& writer, std::string_view url, std::string_view window)
{
    writer.WriteUI8(0x83);
    // The length counts one extra byte per string for its terminator: 4 and 6 bytes give 5 + 7 =
    // 12, and an empty window still adds 1.
    writer.WriteUI16(writer.GetStringLength(url) + 1 + writer.GetStringLength(window) + 1);
    writer.WriteString(url);
    writer.WriteString(window);
}

std::string EscapeLiteral(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\'': out += "\\'"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        // As a hex escape, "<" cannot start a closing script tag when the literal stands inside an
        // HTML page.
        case '<': out += "\\x3C"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string QuotedLiteral(std::string_view text) { return "\"" + EscapeLiteral(text) + "\""; }

std::string PercentEncode(std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned value is needed because isalnum is undefined for negative arguments, and
        // the limit of 128 keeps locale letters out. Other bytes are encoded singly: a space,
        // 0x20, becomes "%20", and so does each byte of a multi-byte character.
        if (std::isalnum(u) && u < 128)
            out += c;
        else if (c == '-' || c == '_' || c == '.' || c == '~')
            out += c;
        else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // Only ASCII letters change, so multi-byte text stays intact and offsets match the input.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 128)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool ContainsWord(std::string_view text, std::string_view name)
{
    const std::string word = Lower(name);
    if (word.empty())
        return false;
    const std::string lower = Lower(text);
    auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128; };
    // A hit inside a longer word is passed over: for "ball" in "football ball" the hit at 4 fails
    // on the "t" before it, and the one at 9 counts. An underscore is no letter or digit, so
    // "my_ball" also contains "ball".
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        const bool before = at == 0 || !alnum(lower[at - 1]);
        const size_t end = at + word.size();
        const bool after = end >= lower.size() || !alnum(lower[end]);
        if (before && after)
            return true;
    }
    return false;
}

const char* Html5MouseEvent(const CAction& action)
{
    // "over" needs roll over without press; any other combination, even release alone, gives
    // "down".
    return action.m_bPress || !action.m_bRollOver ? "\"down\"" : "\"over\"";
}

}  // namespace action_support

void CAction::AddToOverview(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder)
{
    std::string label;
    GetOverviewText(label, holder ? holder->GetMovie() : nullptr);
    action_support::AddOverviewRow(tree, parent, holder, *this, label);
}

void action_support::AddOverviewRow(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder,
                                    CAction& action, const std::string& label)
{
    auto owned = std::make_unique<CMovieActionText>(&action, holder);
    // The raw pointer is taken first because ownership moves to the tree, while the item is still
    // needed for its row and handle.
    CMovieActionText* item = owned.get();
    item->m_Label = label;
    tree.AddItemObject(std::move(owned));
    item->SetTreeHandle(tree.InsertItem(label, item->GetImageIndex(), parent, item));
}

void action_support::AddScriptLinesToOverview(CMovieTree& tree, TreeItemHandle* parent, CZevMovieHolder* holder,
                                              CAction& action, const std::string& text)
{
    std::string shown;
    for (const char c : text)
        shown += c == '\t' ? std::string("   ") : std::string(1, c);
    // Each "\r\n" ends a row and the rest forms the last one, so "a\r\nb" gives two rows, and a
    // text ending in a line break gets an empty last row.
    std::size_t start = 0;
    for (std::size_t end; (end = shown.find("\r\n", start)) != std::string::npos; start = end + 2)
        AddOverviewRow(tree, parent, holder, action, shown.substr(start, end - start));
    AddOverviewRow(tree, parent, holder, action, shown.substr(start));
}

namespace {
CActionDialogs g_CancellingDialogs;
CActionDialogs* g_ActionDialogs = &g_CancellingDialogs;
}  // namespace

CActionDialogs& GetActionDialogs() { return *g_ActionDialogs; }

CActionDialogs* SetActionDialogs(CActionDialogs* dialogs)
{
    // The built-in dialogs are reported as null, so passing the result back later restores them.
    CActionDialogs* previous = g_ActionDialogs == &g_CancellingDialogs ? nullptr : g_ActionDialogs;
    g_ActionDialogs = dialogs ? dialogs : &g_CancellingDialogs;
    return previous;
}
