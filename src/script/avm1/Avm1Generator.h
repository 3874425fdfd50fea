// AVM1 code generation for the ActionScript 1/2 syntax tree. One generator
// writes one action block (or one handler record) through a SWF writer; the
// measuring and the writing pass run the same generation. Every operation
// that asks for a value leaves exactly one value on the stack; statements
// leave the stack as they found it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/compiler/ScriptLimits.h"

class CExportSwf;
class SwfDocument;
class Cjs_element;
class Cstmt;
class Cexpr;
class Citems;
class Cstmt_list;
class Cfunction_args;
class Cvar_declaration;
class ScriptDocument;

class Avm1Generator {
public:
    // `swfVersion` decides the string encoding rules and which actions exist.
    Avm1Generator(CExportSwf& writer, int swfVersion);

    // --- Statements ------------------------------------------------------
    void Statement(Cstmt* statement);
    void StatementList(const Cstmt_list* list);
    // An expression whose value nothing uses.
    void Effect(Cexpr* expression);
    void Declaration(Cvar_declaration* declaration);

    // --- Expressions -----------------------------------------------------
    // The expression's value, as an operand or argument.
    void Value(Cexpr* expression);
    // The value of an argument, array item or index: a store inside keeps
    // its value in the register of the raised level.
    void ArgumentValue(Cexpr* expression);
    // Arguments last first, then their count (0.0 for empty parentheses).
    void Arguments(const Citems* arguments, bool lowercaseFirst = false);
    // A DefineFunction record; `asValue` leaves the function on the stack.
    void Function(const std::string& name, const Cfunction_args* parameters, const Cstmt_list* body, bool asValue);

    // --- Single actions and pushes ----------------------------------------
    void Action(int code);
    void PushString(std::string_view text);  // through the constant pool
    void PushInteger(int value);
    void PushNumber(double value);  // an integer push when exact, else a double
    void PushDouble(double value);
    void PushZero();
    void PushRegister(int number);
    void StoreRegister(int number);
    // Writes a branch (If or Jump) with an offset to patch; returns the
    // position after it.
    int ForwardBranch(int code);
    // Points the branch that ends at `after` to `target`.
    void PatchBranch(int after, int target);
    void BackwardBranch(int code, int target);
    int Position() const;

    // --- Names --------------------------------------------------------------
    // Index of a movie-clip property name (exact case), -1 when none.
    static int PropertyIndex(std::string_view name);
    void PushPropertyIndex(int index);

    CExportSwf& writer;
    SwfDocument* document;
    int swfVersion;

    // State shared by nested nodes. The register level rises around the
    // arguments, items, indexes and comparisons whose stores keep a value.
    int registerLevel = -1;
    int inWith = 0;
    int lowercaseStrings = 0;
    // What "#include" needs: the folder relative names are read from, and
    // the document its texts compile for.
    std::filesystem::path includeFolder;
    const ScriptDocument* scriptDocument = nullptr;
    // Features of later players the script used.
    bool usesFlash6Script = false;
    bool usesFlash7Script = false;
    // A jump or a block beyond what its 16-bit field can hold.
    bool tooLarge = false;
    // An "#include" that could not be read or compiled (its message shown).
    bool includeFailed = false;
    void NoteBlockSize(int size)
    {
        if (size > 0xFFFF)
            tooLarge = true;
    }

    // The register a kept value goes through: the level, within the four
    // registers every player has.
    int KeptRegister() const;

private:
    struct JumpTargets {
        bool loop = false;
        size_t blocks = 0;  // protected blocks open around the loop or switch
        std::vector<int> breaks, continues;
    };
    // A with or try block. The player ends such a block at its last byte and
    // goes on behind it, so a jump out of it has to go through that end: it
    // leaves a marker on the stack (0 for the normal way out, i + 1 for exit
    // i) and the code behind the block jumps on from there.
    struct ProtectedBlock {
        bool hasExits = false;
        bool inFinally = false;  // the marker of the protected part is on the stack
        std::vector<int> toRegionEnd;
        std::vector<std::pair<JumpTargets*, bool>> exits;  // target, is break
    };
    void PatchAll(const std::vector<int>& branches, int target);
    void EnterTargets(JumpTargets& targets);
    void Leave(JumpTargets* target, bool isBreak);
    // Whether a break or continue in `statement` leaves it for a target open now.
    bool JumpsOutOf(const Cstmt* statement) const;
    void EndRegion(ProtectedBlock& block, bool pushNormalMarker);
    void LeaveBlock(ProtectedBlock& block);

    // Statements (Avm1Statements.cpp).
    void If(Cstmt* statement);
    void While(Cstmt* statement);
    void DoWhile(Cstmt* statement);
    void For(Cstmt* statement);
    void ForIn(Cstmt* statement);
    void Switch(Cstmt* statement);
    void Try(Cstmt* statement);
    void With(Cstmt* statement);
    void TellTarget(Cstmt* statement);
    void IfFrameLoaded(Cstmt* statement);
    void Include(Cstmt* statement);
    void BreakOrContinue(bool isBreak);

    // Expressions (Avm1Expressions.cpp). `want` tells whether the value is
    // used; stores and calls drop theirs when it is not.
    void Expression(Cexpr* expression, bool want);
    void Identifier(Cexpr* expression);
    void Literal(Cexpr* expression);
    void Binary(Cexpr* expression);
    void Logical(Cexpr* expression, bool isAnd);
    void Conditional(Cexpr* expression, bool want);
    void Assignment(Cexpr* expression, bool want);
    void Unary(Cexpr* expression, bool want);
    void Update(Cexpr* operand, bool increment, bool postfix, bool want);
    void MemberRead(Cexpr* expression);
    void NoteMemberFeatures(Cexpr* expression);
    // Object, member name or index, and the member's value, for a store
    // that reads the member first.
    void TargetAndValue(Cexpr* target);
    void IndexRead(Cexpr* expression);
    void PathString(Cexpr* expression);
    void MemberName(Cexpr* member);
    void ArrayLiteral(Cexpr* expression);
    void ObjectLiteral(Cexpr* expression);
    void Construction(Cexpr* expression, bool want);
    void Call(Cexpr* expression, bool want);
    void KeepValue(bool want);
    void PushKept(bool want);
    void Flash6Name(std::string_view name);

    std::vector<JumpTargets*> m_Targets;
    std::vector<ProtectedBlock*> m_Blocks;
    std::vector<std::filesystem::path> m_Including;  // files being included, outermost first
    // Includes expanded so far and their text: a file included twice by
    // each of a chain of files would expand without end.
    size_t m_IncludeCount = 0;
    size_t m_IncludedBytes = 0;
};

// The source text of a literal or name (see Cexpr::GetSourceText); empty
// for none.
std::string Avm1SourceText(const Cexpr* expression);

// Compiles parsed frame-script lists into the writer: the constant pool from
// a measuring pass, then every top-level function and statement.
class CJSCompiler;

// The most includes one script expands, counting each time a file is
// included again.
inline constexpr size_t kMaxIncludes = 4096;

struct Avm1CompileResult {
    bool ok = true;  // false when the code could not be written (too large, an include missing)
    bool usesFlash6Script = false;
    bool usesFlash7Script = false;
};
// "#include" reads relative names from `includeFolder`.
Avm1CompileResult GenerateFrameScript(CJSCompiler& compiler, CExportSwf& measuring, CExportSwf& writer,
                                      int swfVersion, const std::filesystem::path& includeFolder = {});

// The event handler records of a button's or a movie clip's script, one per
// on() (button) or onClipEvent() (clip) handler at the top level, written
// without a constant pool. A button record's size counts to the next
// record; `lastRecordAt` is where the last one starts (-1 when none was
// written), so that the caller can mark it as the last. Clip records are
// framed by the placement's clip actions.
Avm1CompileResult GenerateButtonScript(CJSCompiler& compiler, CExportSwf& writer, int swfVersion,
                                       int& lastRecordAt, const std::filesystem::path& includeFolder = {});
Avm1CompileResult GenerateClipScript(CJSCompiler& compiler, CExportSwf& writer, int swfVersion,
                                     const std::filesystem::path& includeFolder = {});
