/*
 * Turns on() and onClipEvent() statements into the binary event records of a SWF file and
 * translates key names to key codes and back. The handler's name list is matched against the event
 * tables to form a flag word, which GenerateHandler writes ahead of the body's actions. A key
 * press travels through the name list as a prefix followed by a decimal code: KeyPressEventName
 * builds that text and EventKeyCode takes it apart, so the two must agree on the format. Computing
 * clip flags also marks on the generator which later player versions the script needs.
 */
#include "script/avm1/Avm1Handlers.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "format/swf/ExportSwf.h"
#include "script/avm1/Avm1Generator.h"
#include "script/tree/Statements.h"

namespace {

struct EventFlag {
    std::string_view name;
    int flag;
    int since;  // 0: every version; 6: SWF 6 on
};

// Drag events set two bits, because the pointer can cross the edge in two button states: 0x0110 is
// 0x0100 | 0x0010, and 0x00A0 is 0x0080 | 0x0020.
const EventFlag kButtonEvents[] = {
    {"rollover", 0x0001, 0}, {"rollout", 0x0002, 0},        {"press", 0x0004, 0},    {"release", 0x0008, 0},
    {"dragout", 0x0110, 0},  {"releaseoutside", 0x0040, 0}, {"dragover", 0x00A0, 0},
};

const EventFlag kClipEvents[] = {
    {"load", 0x1, 0},           {"enterframe", 0x2, 0},     {"unload", 0x4, 0},        {"mousemove", 0x8, 0},
    {"mousedown", 0x10, 0},     {"mouseup", 0x20, 0},       {"keydown", 0x40, 0},      {"keyup", 0x80, 0},
    {"data", 0x100, 0},         {"initialize", 0x200, 6},   {"press", 0x400, 6},       {"release", 0x800, 6},
    {"releaseoutside", 0x1000, 6}, {"rollover", 0x2000, 6}, {"rollout", 0x4000, 6},   {"dragover", 0x8000, 6},
    {"dragout", 0x10000, 6},    {"keypress", 0x20000, 6},   {"construct", 0x40000, 7},
};

const struct {
    std::string_view name;
    int code;
} kKeyNames[] = {
    {"<Left>", 1},   {"<Right>", 2},   {"<Home>", 3},      {"<End>", 4},       {"<Insert>", 5},
    {"<Delete>", 6}, {"<Backspace>", 8}, {"<Enter>", 13},  {"<Up>", 14},       {"<Down>", 15},
    {"<PageUp>", 16}, {"<PageDown>", 17}, {"<Tab>", 18},   {"<Escape>", 19},   {"<Space>", 32},
};

constexpr std::string_view kKeyPressPrefix = "keypress:";

// The key code of a name-list entry; -1 for other events.
int EventKeyCode(const std::string& name)
{
    if (name.compare(0, kKeyPressPrefix.size(), kKeyPressPrefix) != 0)
        return -1;
    // A prefix without digits gives 0, not -1. ClipEventFlags still takes that as a key press,
    // while ButtonEventFlags wants a code above 0.
    return std::atoi(name.c_str() + kKeyPressPrefix.size());
}

const Cstmt_handler* Handler(const Cstmt* statement, int kind)
{
    return statement && statement->kind == kind ? static_cast<const Cstmt_handler*>(statement) : nullptr;
}

}  // namespace

// Combines all names of the handler into one word. For a release together with key 13 the result
// is 0x0008 | (13 << 9) = 0x1A08. Names found in no table add nothing.
int ButtonEventFlags(const Cstmt* statement)
{
    const Cstmt_handler* handler = Handler(statement, SK_ON);
    int flags = 0;
    for (int i = 0; handler && handler->names && i < handler->names->GetCount(); ++i) {
        const std::string& name = handler->names->GetAt(i)->m_Text;
        // A key press is a condition of its own: the key's code in bits 9 to 15.
        if (const int key = EventKeyCode(name); key > 0)
            flags |= (key & 0x7F) << 9;
        for (const EventFlag& event : kButtonEvents) {
            if (name == event.name)
                flags |= event.flag;
        }
    }
    return flags;
}

int ClipEventFlags(const Cstmt* statement, Avm1Generator& generator)
{
    const Cstmt_handler* handler = Handler(statement, SK_ONCLIPEVENT);
    int flags = 0;
    for (int i = 0; handler && handler->names && i < handler->names->GetCount(); ++i) {
        const std::string& name = handler->names->GetAt(i)->m_Text;
        for (const EventFlag& event : kClipEvents) {
            // A key press that carries its code, such as "keypress:13", does not equal the table's
            // "keypress", so the entry with flag 0x20000 also accepts the prefixed form.
            if (name != event.name && !(event.flag == 0x20000 && EventKeyCode(name) >= 0))
                continue;
            if (event.since == 6)
                generator.usesFlash6Script = true;
            if (event.since == 7)
                generator.usesFlash7Script = true;
            // The feature notes above are set even when the flag is dropped here. Before SWF 6 the
            // flags are written as 16 bits, which could not hold values such as 0x10000.
            if (event.since == 0 || generator.swfVersion >= 6)
                flags |= event.flag;
        }
    }
    return flags;
}

void GenerateHandler(Cstmt* statement, Avm1Generator& g, const std::vector<Cstmt*>& opening)
{
    auto* handler = static_cast<Cstmt_handler*>(statement);
    CExportSwf& w = g.writer;
    if (statement->kind == SK_ON) {
        int flags = ButtonEventFlags(statement);
        // The size stays 0 here, since it counts to the next record and that start is not known
        // yet.
        w.WriteUI16(0);
        // A handler with no recognised event gets the release condition, so its code still has an
        // event to run on.
        w.WriteUI16(flags ? flags : 0x0008);
        for (Cstmt* first : opening)
            g.Statement(first);
        g.StatementList(handler->body.get());
        w.WriteUI8(0);
        return;
    }
    if (statement->kind != SK_ONCLIPEVENT)
        return;
    int flags = ClipEventFlags(statement, g);
    if (!flags)
        flags = 1;
    // The union of the flags over the clip records is gathered here, since the placement's clip
    // actions state it once for all of them.
    w.m_AllEventFlags |= static_cast<uint32_t>(flags);
    if (g.swfVersion >= 6)
        w.WriteUI32(static_cast<uint32_t>(flags));
    else
        w.WriteUI16(flags);
    // Room for the record size, filled in below at start - 4. The key byte is written after
    // `start` and therefore counts as part of the size.
    w.WriteUI32(0);
    int start = g.Position();
    // The record of a key-press event carries its key (0 when the script
    // names none).
    if (flags & 0x20000) {
        int key = 0;
        // Starting the maximum at 0 turns the -1 of events that are not key presses into "no key".
        for (int i = 0; handler->names && i < handler->names->GetCount(); ++i)
            key = std::max(key, EventKeyCode(handler->names->GetAt(i)->m_Text));
        w.WriteUI8(key);
    }
    g.StatementList(handler->body.get());
    w.WriteUI8(0);
    if (!w.m_IsMeasuringPass) {
        int size = g.Position() - start;
        w.PushPosition(start - 4);
        w.WriteUI32(static_cast<uint32_t>(size));
        w.PopPosition();
    }
}

int KeyPressCode(std::string_view key)
{
    for (const auto& k : kKeyNames)
        if (key == k.name)
            return k.code;
    // Accepts the visible ASCII characters 33 to 126, so "a" gives 97; a space has to be written
    // as "<Space>". The cast keeps bytes from 0x80 up from turning negative where char is signed.
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) > 32 && static_cast<unsigned char>(key[0]) < 127)
        return static_cast<unsigned char>(key[0]);
    return -1;
}

// The names are searched first, so 32 gives "<Space>"; codes 33 to 126 give their own character,
// which KeyPressCode maps back to the same code.
std::string KeyPressText(int code)
{
    for (const auto& k : kKeyNames)
        if (code == k.code)
            return std::string(k.name);
    if (code > 32 && code < 127)
        return std::string(1, static_cast<char>(code));
    return {};
}

std::string KeyPressEventName(int code) { return std::string(kKeyPressPrefix) + std::to_string(code); }
