#include "import/swf/ActionTranslator.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>

namespace swfimport {

namespace {

const char* const kProperties[] = {"_x",           "_y",          "_xscale",     "_yscale",   "_currentframe",
                                   "_totalframes", "_alpha",      "_visible",    "_width",    "_height",
                                   "_rotation",    "_target",     "_framesloaded", "_name",   "_droptarget",
                                   "_url",         "_highquality", "_focusrect", "_soundbuftime", "_quality",
                                   "_xmouse",      "_ymouse"};

std::string PropertyName(const std::string& index)
{
    char* end = nullptr;
    const double value = std::strtod(index.c_str(), &end);
    if (index.empty() || !end || *end != '\0' || value != std::floor(value) || value < 0 || value > 21)
        return {};
    return kProperties[static_cast<int>(value)];
}

// The leading decimal integer of a text (0 when it has none).
long LeadingInteger(const std::string& text)
{
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 1000000)
            break;
    }
    return value;
}

std::string TrimLeft(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return text.substr(i);
}

bool Quoted(const std::string& text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

}  // namespace

std::string Unquote(const std::string& text)
{
    if (text.empty() || text.front() != '"' || text.back() != '"')
        return text;
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::string Unparenthesise(const std::string& text)
{
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        return text.substr(1, text.size() - 2);
    return text;
}

std::string QuoteString(const std::string& bytes)
{
    std::string out = "\"";
    for (char c : bytes) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

std::string FormatNumber(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char text[40];
    if (value == std::floor(value) && std::fabs(value) < 1e21) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

std::string CActionTranslator::Pop()
{
    if (m_Stack.empty())
        return {};
    std::string top = std::move(m_Stack.back());
    m_Stack.pop_back();
    return top;
}

void CActionTranslator::AddScriptLine(const std::string& text, bool semicolon)
{
    if (m_Indent < 0)
        m_Indent = 0;
    if (!m_Script.empty())
        m_Script += "\r\n";
    m_Script.append(static_cast<size_t>(m_Indent), ' ');
    m_Script += text;
    if (semicolon)
        m_Script += ';';
    m_LastLine = text;
}

void CActionTranslator::CloseBlock()
{
    m_Indent -= 3;
    AddScriptLine("}", false);
    m_Blocks.pop_back();
}

void CActionTranslator::CloseEndedBlocks()
{
    while (!m_Blocks.empty() && m_Bytes.Position() >= m_Blocks.back().end)
        CloseBlock();
}

long CActionTranslator::FindBlockTextOffset(size_t end) const
{
    for (const EndBrace& b : m_Blocks)
        if (b.end == end)
            return b.textOffset;
    return -1;
}

bool CActionTranslator::BlockFits(size_t pos, long long size, const char* what)
{
    if (size >= 0 && static_cast<unsigned long long>(size) <= m_Bytes.Limit() - pos)
        return true;
    Warn(std::string(what) + " runs outside its action list");
    return false;
}

void CActionTranslator::TranslateActionList()
{
    while (TranslateNextAction()) {
    }
}

bool CActionTranslator::TranslateNextAction()
{
    CloseEndedBlocks();
    if (m_Bytes.AtEnd())
        return false;
    const int code = m_Bytes.ReadByte();
    if (code == 0)
        return false;
    size_t length = code >= 0x80 ? m_Bytes.ReadWord() : 0;
    if (m_Bytes.Overrun())
        return false;
    if (length > m_Bytes.Remaining()) {
        Warn("an action record runs past the end of its list");
        m_Bytes.Skip(m_Bytes.Remaining());
        return false;
    }
    const size_t end = m_Bytes.Position() + length;
    m_ListEnd = m_Bytes.Limit();
    {
        SwfLimitScope scope(m_Bytes, end);
        TranslateAction(code, length);
    }
    // Whatever the rule read, the next record starts after this one's payload.
    m_Bytes.Seek(end);
    // A function body or with block follows its record; it must lie within
    // the list.
    if (m_Pending.kind != Pending::None) {
        Pending pending = std::move(m_Pending);
        m_Pending = {};
        if (!BlockFits(m_Bytes.Position(), static_cast<long long>(pending.size), "a block")) {
            m_Bytes.Skip(m_Bytes.Remaining());
            return false;
        }
        if (pending.kind == Pending::Function)
            FinishFunction(pending.size, std::move(pending.header));
        else
            FinishWith(pending.size, pending.header);
    }
    return true;
}

void CActionTranslator::TranslateBlock(size_t size)
{
    const size_t end = m_Bytes.Position() + size;
    if (m_Depth >= kMaxNesting) {
        Warn("actions nested too deep; a block was left out");
        m_Bytes.Skip(size);
        return;
    }
    ++m_Depth;
    {
        SwfLimitScope scope(m_Bytes, end);
        while (m_Bytes.Position() < end && TranslateNextAction()) {
        }
    }
    --m_Depth;
}

void CActionTranslator::PushActionValues(size_t end)
{
    while (m_Bytes.Position() < end && !m_Bytes.Overrun()) {
        const int type = m_Bytes.ReadByte();
        switch (type) {
        case 0: Push(QuoteString(m_Bytes.ReadString())); break;
        case 1: {
            const uint32_t bits = m_Bytes.ReadDWord();
            float value;
            std::memcpy(&value, &bits, sizeof value);
            Push(FormatNumber(value));
            break;
        }
        case 2: Push("null"); break;
        case 3: Push("undefined"); break;
        case 4: m_Bytes.ReadByte(); break;
        case 5: Push(m_Bytes.ReadByte() ? "true" : "false"); break;
        case 6: {
            const uint64_t high = m_Bytes.ReadDWord();
            const uint64_t bits = (high << 32) | m_Bytes.ReadDWord();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            Push(FormatNumber(value));
            break;
        }
        case 7: Push(std::to_string(static_cast<int32_t>(m_Bytes.ReadDWord()))); break;
        case 8:
        case 9: {
            const size_t index = type == 8 ? m_Bytes.ReadByte() : m_Bytes.ReadWord();
            if (index < m_ConstantPool.size()) {
                Push(QuoteString(m_ConstantPool[index]));
            } else {
                Warn("a constant index outside the constant pool");
                Push("\"\"");
            }
            break;
        }
        default: return;  // the rest of the record cannot be sized
        }
    }
}

std::string CActionTranslator::ArgumentList()
{
    const std::string countText = Pop();
    long count = countText.find('.') == std::string::npos ? LeadingInteger(countText) : 0;
    // No more arguments than values there are.
    if (count > static_cast<long>(m_Stack.size()))
        count = static_cast<long>(m_Stack.size());
    std::string list = "(";
    for (long i = 0; i < count; ++i) {
        if (i)
            list += ", ";
        list += Unparenthesise(Pop());
    }
    return list + ")";
}

void CActionTranslator::DoIf(int16_t offset)
{
    const size_t pos = m_Bytes.Limit();  // the record's end: the next record
    std::string condition = Pop();
    if (!condition.empty() && condition[0] == '!')
        condition.erase(0, 1);
    condition = Unparenthesise(condition);
    if (offset == 0) {
        AddScriptLine("if (" + condition + ") {", false);
        AddScriptLine("}", false);
        return;
    }
    const size_t listEnd = m_Blocks.empty() ? m_ListEnd : std::min(m_ListEnd, m_Blocks.back().end);
    const long long target = static_cast<long long>(pos) + offset;
    if (offset < 0 || static_cast<unsigned long long>(target) > listEnd || m_Blocks.size() >= kMaxNesting) {
        Warn("a conditional jump outside its block was left out");
        AddScriptLine("if (" + condition + ") {", false);
        AddScriptLine("}", false);
        return;
    }
    const long textOffset =
        static_cast<long>(m_Script.size() + (m_Script.empty() ? 0 : 2) + static_cast<size_t>(std::max(m_Indent, 0)));
    AddScriptLine("if (" + condition + ") {", false);
    m_Indent += 3;
    OpenBlock(static_cast<size_t>(target), textOffset);
}

void CActionTranslator::DoJump(int16_t offset)
{
    if (m_Blocks.empty())
        return;
    const size_t pos = m_Bytes.Limit();
    if (pos != InnermostEnd())
        return;
    const long long target = static_cast<long long>(pos) + offset;
    if (offset > 0) {
        const size_t enclosing = EnclosingEnd();
        if (enclosing && static_cast<size_t>(target) == enclosing) {
            AddScriptLine("break");
            return;
        }
        const size_t limit = m_Blocks.size() >= 2 ? std::min(enclosing, m_ListEnd) : m_ListEnd;
        if (static_cast<unsigned long long>(target) > limit) {
            Warn("a jump outside its block was left out");
            return;
        }
        CloseBlock();
        AddScriptLine("else {", false);
        m_Indent += 3;
        OpenBlock(static_cast<size_t>(target), 0);
    } else if (offset < 0) {
        const long t = FindBlockTextOffset(pos);
        if (t >= 0 && static_cast<size_t>(t) + 1 < m_Script.size() &&
            std::tolower(static_cast<unsigned char>(m_Script[t])) == 'i' &&
            std::tolower(static_cast<unsigned char>(m_Script[t + 1])) == 'f')
            m_Script.replace(static_cast<size_t>(t), 2, "while");
    }
}

void CActionTranslator::DoDefineFunction(bool second)
{
    const std::string name = m_Bytes.ReadString();
    const int count = m_Bytes.ReadWord();
    std::string header = "function " + name + "(";
    if (second) {
        m_Bytes.ReadByte();  // registers
        m_Bytes.ReadWord();  // flags
    }
    for (int i = 0; i < count && !m_Bytes.Overrun(); ++i) {
        if (second)
            m_Bytes.ReadByte();
        if (i)
            header += ", ";
        header += Unparenthesise(m_Bytes.ReadString());
    }
    header += ") {";
    const size_t size = m_Bytes.ReadWord();
    if (m_Bytes.Overrun())
        return;
    m_Pending = {Pending::Function, size, std::move(header)};
}

void CActionTranslator::FinishFunction(size_t size, std::string header)
{
    std::string saved = std::move(m_Script);
    std::string savedLast = std::move(m_LastLine);
    std::vector<EndBrace> savedBlocks = std::move(m_Blocks);
    m_Script.clear();
    m_LastLine.clear();
    m_Blocks.clear();
    m_Indent += 3;
    TranslateBlock(size);
    CloseEndedBlocks();
    // Blocks the body left open end with it.
    while (!m_Blocks.empty())
        CloseBlock();
    std::string body = std::move(m_Script);
    m_Indent -= 3;
    m_Blocks = std::move(savedBlocks);
    m_Script = std::move(saved);
    m_LastLine = std::move(savedLast);
    header += "\r\n" + body + "\r\n" + std::string(static_cast<size_t>(std::max(m_Indent, 0)), ' ') + "}";
    if (m_Stack.empty())
        AddScriptLine(header, false);
    else
        Push(header);
}

void CActionTranslator::DoWith()
{
    const size_t size = m_Bytes.ReadWord();
    if (m_Bytes.Overrun())
        return;
    m_Pending = {Pending::With, size, "with (" + Unparenthesise(Pop()) + ") {"};
}

void CActionTranslator::FinishWith(size_t size, const std::string& header)
{
    AddScriptLine(header, false);
    m_Indent += 3;
    OpenBlock(m_Bytes.Position() + size, 0);
    TranslateBlock(size);
}

bool CActionTranslator::TranslateAction(int code, size_t length)
{
    if (m_OnAction)
        m_OnAction();
    auto binary = [this](const char* op) {
        const std::string a = Pop();
        const std::string b = Pop();
        Push("(" + b + op + a + ")");
    };
    switch (code) {
    case 0x0A: case 0x47: binary(" + "); break;
    case 0x0B: binary(" - "); break;
    case 0x0C: binary(" * "); break;
    case 0x0D: binary(" / "); break;
    case 0x0E: case 0x13: case 0x49: binary(" == "); break;
    case 0x0F: case 0x48: binary(" < "); break;
    case 0x67: binary(" > "); break;
    case 0x10: binary(" && "); break;
    case 0x11: binary(" || "); break;
    case 0x3F: binary(" % "); break;
    case 0x60: binary(" & "); break;
    case 0x61: binary(" | "); break;
    case 0x62: binary(" ^ "); break;
    case 0x63: binary(" << "); break;
    case 0x64: binary(" >> "); break;
    case 0x65: binary(" >>> "); break;
    case 0x21: binary(" add "); break;
    case 0x04: AddScriptLine("nextFrame()"); break;
    case 0x05: AddScriptLine("prevFrame()"); break;
    case 0x06:
        if (m_LastLine.compare(0, 12, "gotoAndStop(") == 0) {
            const size_t at = m_Script.rfind("gotoAndStop(");
            if (at != std::string::npos)
                m_Script.replace(at + 7, 4, "Play");
            m_LastLine.replace(7, 4, "Play");
        } else {
            AddScriptLine("play()");
        }
        break;
    case 0x07: AddScriptLine("stop()"); break;
    case 0x08: AddScriptLine("toggleHighQuality()"); break;
    case 0x09: AddScriptLine("stopAllSounds()"); break;
    case 0x12: {
        const std::string a = Pop();
        Push(a.empty() ? "!" : "!(" + Unparenthesise(a) + ")");
        break;
    }
    case 0x14: Push("length(" + Pop() + ")"); break;
    case 0x15: {
        const std::string a = Pop(), b = Pop(), c = Pop();
        Push("substring(" + c + ", " + b + ", " + a + ")");
        break;
    }
    case 0x17: AddScriptLine(Pop()); break;
    case 0x18: Push("int(" + Pop() + ")"); break;
    case 0x1C: {
        const std::string a = Pop();
        Push(a.empty() ? a : Quoted(a) ? Unquote(a) : "eval(" + Unparenthesise(a) + ")");
        break;
    }
    case 0x1D: {
        std::string a = Pop();
        const std::string b = Unquote(Pop());
        if (m_LastActionCode == 0x87) {
            Push(a);
        } else if (a == b + "++" || a == "++" + b || a == b + "--" || a == "--" + b) {
            AddScriptLine(a);
        } else {
            AddScriptLine(b + " = " + Unparenthesise(a));
        }
        break;
    }
    case 0x20: {
        const std::string target = Unparenthesise(Pop());
        if (target == "\"\"" || target.empty()) {
            m_Indent -= 3;
            AddScriptLine("}", false);
        } else {
            AddScriptLine("tellTarget (" + target + ") {", false);
            m_Indent += 3;
        }
        break;
    }
    case 0x22: {
        const std::string index = Unquote(Pop());
        const std::string target = Unquote(Pop());
        Push("getProperty(" + (target.empty() ? std::string("\"\"") : QuoteString(target)) + ", " +
             PropertyName(index) + ")");
        break;
    }
    case 0x23: {
        const std::string value = Unparenthesise(Pop());
        const std::string index = Unquote(Pop());
        const std::string target = Unquote(Pop());
        AddScriptLine("setProperty(" + (target.empty() ? std::string("\"\"") : QuoteString(target)) + ", " +
                      PropertyName(index) + ", " + value + ")");
        break;
    }
    case 0x24: {
        std::string a = Pop();
        const std::string b = Pop(), c = Pop();
        // The player's clip depths start at 16384; the source gives the
        // depth above that.
        static const std::string kBase = " + 16384)";
        if (a.size() > kBase.size() + 1 && a.front() == '(' &&
            a.compare(a.size() - kBase.size(), kBase.size(), kBase) == 0)
            a = a.substr(1, a.size() - kBase.size() - 1);
        AddScriptLine("duplicateMovieClip(" + c + ", " + b + ", " + a + ")");
        break;
    }
    case 0x25: AddScriptLine("removeMovieClip(" + Pop() + ")"); break;
    case 0x26: AddScriptLine("trace(" + Unparenthesise(Pop()) + ")"); break;
    case 0x27: {
        const std::string a = Pop(), b = Pop(), c = Pop();
        std::string text = "startDrag(" + a + ", " + b;
        if (LeadingInteger(c) > 0)
            for (int i = 0; i < 4; ++i)
                text += ", " + Pop();
        AddScriptLine(text + ")");
        break;
    }
    case 0x28: AddScriptLine("stopDrag()"); break;
    case 0x30: Push("random(" + Pop() + ")"); break;
    case 0x34: Push("getTimer()"); break;
    case 0x3A: {
        const std::string a = Unquote(Pop());
        const std::string b = Unquote(Pop());
        Push("delete " + (b.empty() ? a : b + "." + a));
        break;
    }
    case 0x3B: Push("delete " + Unquote(Pop())); break;
    case 0x3C: {
        const std::string a = Pop();
        AddScriptLine("var " + Unquote(Pop()) + " = " + Unparenthesise(a));
        break;
    }
    case 0x3D: {
        const std::string name = Unquote(Pop());
        Push(name + ArgumentList());
        break;
    }
    case 0x3E: {
        if (m_Stack.empty())
            AddScriptLine("return");
        else
            AddScriptLine("return " + Unparenthesise(Pop()));
        break;
    }
    case 0x40: {
        const std::string name = Unquote(Pop());
        Push("new " + name + ArgumentList());
        break;
    }
    case 0x41: AddScriptLine("var " + Unquote(Pop())); break;
    case 0x42: {
        std::string list = ArgumentList();
        Push("[" + list.substr(1, list.size() - 2) + "]");
        break;
    }
    case 0x43: Push("new Object" + ArgumentList()); break;
    case 0x44: Push("typeof(" + Unparenthesise(Pop()) + ")"); break;
    case 0x45: case 0x46: case 0x55: Pop(); break;
    case 0x4E: case 0x4F: {
        const std::string value = code == 0x4F ? Unparenthesise(Pop()) : std::string();
        std::string name = Pop();
        const bool quoted = Quoted(name);
        name = TrimLeft(Unquote(name));
        bool numeric = true;
        for (char c : name)
            numeric = numeric && ((c >= '0' && c <= '9') || c == '.');
        const std::string object = Unquote(Pop());
        std::string access;
        if (numeric)
            access = object + "[" + name + "]";
        else if (quoted)
            access = object.empty() ? name : object + "." + name;
        else
            access = object + "[" + name + "]";
        if (code == 0x4E)
            Push(access);
        else
            AddScriptLine(access + " = " + value);
        break;
    }
    case 0x50: Push(Pop() + "++"); break;
    case 0x51: Push(Pop() + "--"); break;
    case 0x52: {
        const std::string method = Unquote(Pop());
        const std::string object = Unquote(Pop());
        Push((method.empty() ? object : object + "." + method) + ArgumentList());
        break;
    }
    case 0x53: {
        const std::string name = Unquote(Pop());
        Push("new " + name + ArgumentList());
        break;
    }
    case 0x81: AddScriptLine("gotoAndStop(" + std::to_string(m_Bytes.ReadWord() + 1) + ")"); break;
    case 0x83: {
        const std::string url = m_Bytes.ReadString();
        const std::string target = m_Bytes.ReadString();
        AddScriptLine("getURL(" + QuoteString(url) + ", " + QuoteString(target) + ")");
        break;
    }
    case 0x87: m_Bytes.ReadByte(); break;
    case 0x88: {
        const int count = m_Bytes.ReadWord();
        m_ConstantPool.clear();
        for (int i = 0; i < count && !m_Bytes.AtEnd(); ++i)
            m_ConstantPool.push_back(m_Bytes.ReadString());
        break;
    }
    case 0x8A: {
        const int frame = m_Bytes.ReadWord();
        const int skip = m_Bytes.ReadByte();
        AddScriptLine("waitForFrame(" + std::to_string(frame) + ", " + std::to_string(skip) + ")");
        break;
    }
    case 0x8B: {
        const std::string target = m_Bytes.ReadString();
        if (target.empty()) {
            m_Indent -= 3;
            AddScriptLine("}", false);
        } else {
            AddScriptLine("tellTarget (" + QuoteString(target) + ") {", false);
            m_Indent += 3;
        }
        break;
    }
    case 0x8C: AddScriptLine("gotoAndStop(" + QuoteString(m_Bytes.ReadString()) + ")"); break;
    case 0x8E: DoDefineFunction(true); break;
    case 0x94: DoWith(); break;
    case 0x96: PushActionValues(m_Bytes.Position() + length); break;
    case 0x99: DoJump(static_cast<int16_t>(m_Bytes.ReadWord())); break;
    case 0x9A: {
        const int method = m_Bytes.ReadByte();
        const std::string target = Pop();
        const std::string url = Pop();
        std::string text = "getURL(" + url + ", " + target;
        if (method & 2)
            text += ", \"POST\"";
        else if (method & 1)
            text += ", \"GET\"";
        AddScriptLine(text + ")");
        break;
    }
    case 0x9B: DoDefineFunction(false); break;
    case 0x9D: DoIf(static_cast<int16_t>(m_Bytes.ReadWord())); break;
    case 0x9F: {
        const int flags = m_Bytes.ReadByte();
        if (flags > 1)
            m_Bytes.ReadWord();
        const std::string frame = Unparenthesise(Pop());
        AddScriptLine(((flags & 1) ? "gotoAndPlay(" : "gotoAndStop(") + frame + ")");
        break;
    }
    default: break;
    }
    m_LastActionCode = code;
    return true;
}

}  // namespace swfimport
