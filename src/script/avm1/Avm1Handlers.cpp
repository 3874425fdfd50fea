#include "script/avm1/Avm1Handlers.h"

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

const Cstmt_handler* Handler(const Cstmt* statement, int kind)
{
    return statement && statement->kind == kind ? static_cast<const Cstmt_handler*>(statement) : nullptr;
}

}  // namespace

int ButtonEventFlags(const Cstmt* statement)
{
    const Cstmt_handler* handler = Handler(statement, SK_ON);
    int flags = 0;
    for (int i = 0; handler && handler->names && i < handler->names->GetCount(); ++i) {
        for (const EventFlag& event : kButtonEvents) {
            if (handler->names->GetAt(i)->m_Text == event.name)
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
        for (const EventFlag& event : kClipEvents) {
            if (handler->names->GetAt(i)->m_Text != event.name)
                continue;
            if (event.since == 6)
                generator.usesFlash6Script = true;
            if (event.since == 7)
                generator.usesFlash7Script = true;
            if (event.since == 0 || generator.swfVersion >= 6)
                flags |= event.flag;
        }
    }
    return flags;
}

void GenerateHandler(Cstmt* statement, Avm1Generator& g)
{
    auto* handler = static_cast<Cstmt_handler*>(statement);
    CExportSwf& w = g.writer;
    if (statement->kind == SK_ON) {
        int flags = ButtonEventFlags(statement);
        w.WriteUI16(0);
        w.WriteUI16(flags ? flags : 0x0008);
        g.StatementList(handler->body.get());
        w.WriteUI8(0);
        return;
    }
    if (statement->kind != SK_ONCLIPEVENT)
        return;
    int flags = ClipEventFlags(statement, g);
    if (!flags)
        flags = 1;
    w.m_AllEventFlags |= static_cast<uint32_t>(flags);
    if (g.swfVersion >= 6)
        w.WriteUI32(static_cast<uint32_t>(flags));
    else
        w.WriteUI16(flags);
    w.WriteUI32(0);
    int start = g.Position();
    // The record of a key-press event carries its key; the script names
    // none, so the code 0 stands there to keep the record readable.
    if (flags & 0x20000)
        w.WriteUI8(0);
    g.StatementList(handler->body.get());
    w.WriteUI8(0);
    if (!w.m_IsMeasuringPass) {
        int size = g.Position() - start;
        w.PushPosition(start - 4);
        w.WriteUI32(static_cast<uint32_t>(size));
        w.PopPosition();
    }
}
