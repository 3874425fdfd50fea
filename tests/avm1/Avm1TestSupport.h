// Compiling script texts into bytes for the AVM1 generator tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "format/swf/ExportSwf0.h"
#include "format/swf/ExportSwf1stPass.h"
#include "format/swf/SimpleSwfDocument.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "script/avm1/Avm1Generator.h"
#include "script/avm1/Avm1Handlers.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"

namespace avm1_test {

inline std::string Hex(const uint8_t* data, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ' ';
        out += platform::FormatC("%02X", data[i]);
    }
    return out;
}

enum class Handlers { None, Button, Clip };

// Compiles a frame script (or the handlers of a button or movie-clip script) and gives the actions as hex bytes; strings stay inline unless
// `pool` is set. An error gives "error: " and the message.
inline std::string Compile(const std::string& script, int version = 6, SimpleSwfDocument* document = nullptr,
                           bool pool = false, Handlers handlers = Handlers::None,
                           const std::filesystem::path& includeFolder = {})
{
    // Must exist before Parse, since both error returns read their text from it.
    platform::ScopedMessageRecorder messages;
    SimpleSwfDocument own;
    // A caller's document supplies scenes and labels for gotos; otherwise the local one serves.
    SimpleSwfDocument& doc = document ? *document : own;
    SimpleScriptDocument scriptDoc(version);
    std::unique_ptr<CActionScriptCompiler> compiler;
    if (handlers == Handlers::Button)
        compiler = std::make_unique<CBtnActionScriptCompiler>(&scriptDoc);
    else if (handlers == Handlers::Clip)
        compiler = std::make_unique<CSpriteActionScriptCompiler>(&scriptDoc);
    else
        compiler = std::make_unique<CActionScriptCompiler>(&scriptDoc);
    compiler->Parse(script);
    // Returns before the writer has begun, so no Abort is due here; after Begin both ways out call
    // it.
    if (compiler->HasError())
        return "error: " + messages.LastText();
    CExportSwf0 writer;
    CExportSwf1stPass measuring;
    writer.SetDocument(&doc);
    writer.Begin(version);
    // The actions have to start at offset 0, because the hex is taken from the start of the
    // buffer.
    writer.SetPosition(0);
    std::fill(writer.MutableBuffer(), writer.MutableBuffer() + 8, 0);
    // The member switches the pool off, so its sense is the reverse of the parameter.
    writer.m_NoConstantPool = pool ? 0 : 1;
    // Handlers are written one statement at a time by a generator; includeFolder and measuring are
    // used only for frame scripts.
    if (handlers != Handlers::None) {
        Avm1Generator generator(writer, version);
        for (int i = 0; i < compiler->GetStatementCount(); ++i)
            GenerateHandler(compiler->GetStatement(i), generator);
    } else if (!GenerateFrameScript(*compiler, measuring, writer, version, includeFolder).ok) {
        writer.Abort(1);
        return "error: " + messages.LastText();
    }
    // Copied into text before Abort, so the result does not depend on the writer's buffer.
    std::string hex = Hex(writer.Buffer(), writer.m_Length);
    writer.Abort(1);
    return hex;
}

// "push string" bytes of `text` (inline, ASCII).
inline std::string PushString(const std::string& text)
{
    // The length counts the type byte and the closing zero, so "x" gives 96 03 00 00 78 00. Its
    // high byte is fixed at 0, which limits text to 253 characters.
    std::vector<uint8_t> bytes = {0x96, static_cast<uint8_t>(text.size() + 2), 0x00, 0x00};
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    return Hex(bytes.data(), static_cast<int>(bytes.size()));
}

inline std::string PushInt(int value)
{
    // Type 7 is a 32-bit integer, low byte first: 16384 gives 96 05 00 07 00 40 00 00.
    uint8_t bytes[] = {0x96, 0x05, 0x00, 0x07, static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                       static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return Hex(bytes, 8);
}

// Joins byte groups with single spaces.
inline std::string Seq(std::initializer_list<std::string> parts)
{
    std::string out;
    for (const std::string& part : parts) {
        // An empty part adds no space, so the text still compares equal to Hex output.
        if (part.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += part;
    }
    return out;
}

}  // namespace avm1_test
