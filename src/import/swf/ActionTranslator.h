// AVM1 action records turned back into ActionScript 1 source. A list is
// decoded whole first; then its control flow is rebuilt from the jump
// offsets (if and else, while, for, do while, for in, switch, with, try and
// function bodies, break and continue) while a stack of expression trees
// stands where the player keeps its value stack. The text is meant to
// compile again into code that behaves as the records did: registers that
// carry a stored value, stores whose value is used (x = y = 1, i++ inside an
// expression) and compound stores (o[k()] += 1) come back as one expression.
// The work is linear in the list: an expression deeper or larger than the
// bounds below ends the list with a warning.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/swf/SwfBytes.h"

namespace swfimport {

struct ActionExpr;
using ExprRef = std::shared_ptr<const ActionExpr>;

class CActionTranslator {
public:
    // Reads at the position of `bytes`, never past its limit.
    explicit CActionTranslator(SwfBytes& bytes);
    ~CActionTranslator();

    // Decodes records up to an End action or the limit, whichever comes
    // first; the text goes to the script.
    void TranslateActionList();

    // Appends one statement line at the current indentation.
    void AddScriptLine(const std::string& text, bool semicolon = true);
    // Starts a new script (the constant pool carries over, as it does
    // between the lists of one movie).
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
    // The movie's player version: what the compiler writes for the same
    // source at that version decides some forms.
    int m_Version = 7;
    // Called for every decoded action (the frame being built changed).
    std::function<void()> m_OnAction;
    // Problems met (a jump outside its list, a constant index outside the
    // pool, nesting too deep).
    std::function<void(const std::string&)> m_OnWarning;

    // Blocks and functions nest at most this deep; a deeper body is passed
    // over with a warning.
    static constexpr int kMaxNesting = 64;
    // An expression nests at most this deep (what the compiler reads back)
    // and renders to at most this many bytes; past either the rest of the
    // list is left out with a warning.
    static constexpr int kMaxExpressionDepth = 300;
    static constexpr size_t kMaxExpressionSize = 4u << 20;

    struct Instr;

private:
    struct Loop {
        long breakPos = -1;
        long continuePos = -1;
        long headPos = -1;
    };
    // Break and continue out of a try block with a finally block: a number
    // pushed, a jump to the finally block, and the dispatch after it.
    struct Completion {
        long finallyPos;
        std::vector<std::pair<double, long>> exits;
    };
    struct Pending {
        int reg = -1;
        ExprRef expression;  // what a read of the register stands for
        ExprRef after;       // the register's value once the store is a statement
        std::string statement;
    };
    // What a guess may change, to put back when it fails: the values above
    // `base` (those below are out of its reach), the text and the registers.
    struct Snapshot {
        size_t base;
        std::vector<ExprRef> top;
        size_t scriptSize;
        std::string lastLine;
        Pending pending;
        std::vector<ExprRef> regs;
        int indent;
        bool aborted;
    };

    bool Decode(size_t limit);
    size_t IndexAt(long pos) const;
    long PosOf(size_t index) const;
    // Decompiles the instructions [lo, hi) as statements.
    void Block(size_t lo, size_t hi);
    // One instruction (or the structure it starts) at `i`; the index of the
    // next one to look at.
    size_t Step(size_t i, size_t hi);
    // Runs [lo, hi) as an expression: true when it left exactly `values`
    // more values and wrote no statement (else everything is put back).
    bool Evaluate(size_t lo, size_t hi, size_t values);
    Snapshot Save(size_t keep) const;
    void Restore(Snapshot& s);

    size_t TryLoop(size_t i, size_t hi);
    size_t TryDoWhile(size_t i, size_t hi);
    size_t DoIf(size_t i, size_t hi);
    size_t TrySwitch(size_t i, size_t hi);
    size_t DoForIn(size_t i, size_t hi);
    size_t DoFunction(size_t i, size_t hi);
    size_t DoWith(size_t i, size_t hi);
    size_t DoTry(size_t i, size_t hi);
    void SubBlock(size_t lo, size_t hi, const Loop* loop);
    long ContinueTarget(size_t bodyLo, size_t bodyHi, bool& increment) const;

    void Push(ExprRef e);
    ExprRef Pop();
    ExprRef Check(ExprRef e);
    void Statement(const std::string& text, bool semicolon = true);
    void FlushPending();
    void KeepLeftCalls(size_t base);
    void Store(ExprRef target, ExprRef value);
    void JumpStatement(long target);
    bool IsCode(size_t m, int code) const;
    bool IsNumberPush(size_t m) const;
    // The dispatch after a finally or with block: the index after it, npos
    // when there is none.
    size_t ParseDispatch(size_t m, size_t hi, std::vector<std::pair<double, long>>& exits) const;
    long ResolveExit(long target) const;
    bool IsCompletionJump(size_t m) const;
    std::vector<ExprRef> Arguments();
    // A variable named by a value: the name a renamed parameter got, the
    // path as it stands, else eval of the value.
    ExprRef Variable(const ExprRef& name) const;
    // The result of a comparison or logical operator of the first players.
    ExprRef LegacyTruth(const ExprRef& truth) const;
    // A string the movie pushes, as source: the literal, or for text of
    // player 6 and later with characters the document's code page lacks (or
    // bytes that are no UTF-8) an expression that gives the same string.
    ExprRef MovieString(const std::string& bytes);
    void Warn(const std::string& text)
    {
        if (m_OnWarning)
            m_OnWarning(text);
    }

    SwfBytes& m_Bytes;
    std::vector<Instr> m_Code;
    std::unordered_map<long, size_t> m_Index;
    std::vector<long> m_IfTargets;  // sorted
    std::unordered_map<long, std::vector<size_t>> m_BackJumps, m_BackIfs;
    std::vector<Completion> m_Completions;
    // Statements start where the stack is back at m_Base; values below
    // m_Floor belong to an enclosing expression.
    size_t m_Base = 0;
    size_t m_Floor = 0;
    bool m_Underflow = false;
    size_t m_Steps = 0, m_StepLimit = 0;
    std::vector<ExprRef> m_Stack;
    std::vector<std::string> m_ConstantPool;
    std::vector<ExprRef> m_Regs;
    std::vector<std::string> m_RegNames;
    // Parameters of the functions being decompiled that got names of their
    // own: (the movie's name, the name written), innermost last.
    std::vector<std::pair<std::string, std::string>> m_Renames;
    std::vector<Loop> m_Loops;
    Pending m_Pending;
    int m_Depth = 0;
    int m_Opened = 0;  // tellTarget blocks open
    int m_WithDepth = 0;  // with blocks the statements stand in
    bool m_Aborted = false;
    std::set<int> m_Unknown;  // actions without a translation met in the list
};

// Helpers on expression texts (also used by the clip and button actions).
std::string Unquote(const std::string& text);
std::string Unparenthesise(const std::string& text);
// A quoted ActionScript string literal of raw bytes.
std::string QuoteString(const std::string& bytes);
// A number as source text that reads back as the same value.
std::string FormatNumber(double value);

}  // namespace swfimport
