// AVM1 action records turned back into ActionScript 1 source: an expression
// stack stands where the player keeps its value stack, each statement
// becomes one line, and if, else, while, with and function blocks are
// recognised from the jump offsets. The output is readable source; it need
// not behave exactly like the byte code it came from.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "import/swf/SwfBytes.h"

namespace swfimport {

class CActionTranslator {
public:
    // Reads at the position of `bytes`, never past its limit.
    explicit CActionTranslator(SwfBytes& bytes) : m_Bytes(bytes) {}

    // Decodes records up to an End action or the limit, whichever comes
    // first; the text goes to the script.
    void TranslateActionList();

    // Appends one statement line at the current indentation.
    void AddScriptLine(const std::string& text, bool semicolon = true);
    // Starts a new script (the value stack, constant pool and open blocks
    // carry over, as they do between the lists of one movie).
    void ResetScript()
    {
        m_Script.clear();
        m_LastLine.clear();
    }
    // The start of a timeline: nothing carries over into it.
    void ResetTimeline()
    {
        ResetScript();
        m_Indent = 0;
        m_LastActionCode = 0;
    }

    std::string m_Script;
    std::string m_LastLine;
    int m_Indent = 0;
    int m_LastActionCode = 0;
    // Called for every decoded action (the frame being built changed).
    std::function<void()> m_OnAction;
    // Problems met (a jump outside its list, a constant index outside the
    // pool, nesting too deep).
    std::function<void(const std::string&)> m_OnWarning;

    // Blocks and functions nest at most this deep; a deeper body is passed
    // over with a warning.
    static constexpr int kMaxNesting = 64;

private:
    struct EndBrace {
        size_t end;
        long textOffset;
    };

    bool TranslateNextAction();
    void TranslateBlock(size_t size);
    bool TranslateAction(int code, size_t length);
    void PushActionValues(size_t end);
    void Push(std::string text) { m_Stack.push_back(std::move(text)); }
    std::string Pop();
    std::string ArgumentList();
    void OpenBlock(size_t end, long textOffset) { m_Blocks.push_back({end, textOffset}); }
    void CloseBlock();
    void CloseEndedBlocks();
    size_t InnermostEnd() const { return m_Blocks.empty() ? 0 : m_Blocks.back().end; }
    size_t EnclosingEnd() const { return m_Blocks.size() < 2 ? 0 : m_Blocks[m_Blocks.size() - 2].end; }
    long FindBlockTextOffset(size_t end) const;
    void Warn(const std::string& text)
    {
        if (m_OnWarning)
            m_OnWarning(text);
    }
    // The end of a block that starts at `pos` and runs `size` bytes, when it
    // lies within the list; otherwise 0 after a warning.
    bool BlockFits(size_t pos, long long size, const char* what);

    // A function body or with block announced by the record just read.
    struct Pending {
        enum Kind { None, Function, With } kind = None;
        size_t size = 0;
        std::string header;
    };

    void DoIf(int16_t offset);
    void FinishFunction(size_t size, std::string header);
    void FinishWith(size_t size, const std::string& header);
    void DoJump(int16_t offset);
    void DoDefineFunction(bool second);
    void DoWith();

    SwfBytes& m_Bytes;
    std::vector<std::string> m_Stack;
    std::vector<std::string> m_ConstantPool;
    std::vector<EndBrace> m_Blocks;
    int m_Depth = 0;
    size_t m_ListEnd = 0;  // the limit around the record being decoded
    Pending m_Pending;
};

// Helpers on expression texts (also used by the clip and button actions).
std::string Unquote(const std::string& text);
std::string Unparenthesise(const std::string& text);
// A quoted ActionScript string literal of raw bytes.
std::string QuoteString(const std::string& bytes);
// A number as source text that reads back as the same value.
std::string FormatNumber(double value);

}  // namespace swfimport
