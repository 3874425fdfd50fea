// AVM1 code of statements: declarations, functions, blocks, control flow,
// with and tellTarget.
#include <algorithm>

#include "format/swf/ExportSwf.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "script/avm1/Avm1Codes.h"
#include "script/avm1/Avm1Generator.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "script/tree/Expressions.h"
#include "resource.h"

using namespace avm1code;

void Avm1Generator::StatementList(const Cstmt_list* list)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        Statement(list->GetAt(i));
}

// The name is pushed before the value because DefineLocal takes the value from the top of the
// stack and the name from beneath it. Without an initializer DefineLocal2 needs the name alone.
void Avm1Generator::Declaration(Cvar_declaration* declaration)
{
    PushString(declaration->name);
    if (declaration->initializer) {
        Value(declaration->initializer.get());
        Action(kDefineLocal);
    } else {
        Action(kDefineLocal2);
    }
}

// Writes the function header with a code size of 0, generates the body straight behind it and then
// patches the size. A function with an empty name is left on the stack by the player, so `asValue`
// needs extra code just for named ones.
void Avm1Generator::Function(const std::string& name, const Cfunction_args* parameters, const Cstmt_list* body,
                             bool asValue)
{
    int count = parameters ? parameters->GetCount() : 0;
    // The 4 bytes are the 16-bit parameter count and code size, and each string adds its
    // terminator. For f(a, b) the length is 4 + 2 + 2 + 2 = 10; the body is not part of it.
    int length = 4 + writer.GetStringLength(name) + 1;
    for (int i = 0; i < count; ++i)
        length += writer.GetStringLength(parameters->GetAt(i)->m_Text) + 1;
    Action(kDefineFunction);
    writer.WriteUI16(length);
    writer.WriteString(name, 1);
    writer.WriteUI16(count);
    for (int i = 0; i < count; ++i)
        writer.WriteString(parameters->GetAt(i)->m_Text, 1);
    writer.WriteUI16(0);
    int start = Position();

    // The body is a scope of its own: no loop, with block or kept value of
    // the enclosing code reaches into it.
    std::vector<JumpTargets*> targets;
    // Swapping with empty lists hides the enclosing loops and blocks, so a break in the body
    // cannot be tied to a loop outside the function. The lists are swapped back once the body is
    // generated.
    targets.swap(m_Targets);
    std::vector<ProtectedBlock*> blocks;
    blocks.swap(m_Blocks);
    int level = registerLevel, with = inWith, lowercase = lowercaseStrings;
    registerLevel = -1;
    inWith = 0;
    lowercaseStrings = 0;
    if (body) {
        // Inner function declarations are defined before the code that may call them.
        for (int i = 0; i < body->GetCount(); ++i) {
            if (body->GetAt(i) && body->GetAt(i)->IsFunctionDeclaration())
                Statement(body->GetAt(i));
        }
        for (int i = 0; i < body->GetCount(); ++i) {
            if (body->GetAt(i) && !body->GetAt(i)->IsFunctionDeclaration())
                Statement(body->GetAt(i));
        }
    }
    registerLevel = level;
    inWith = with;
    lowercaseStrings = lowercase;
    m_Targets.swap(targets);
    m_Blocks.swap(blocks);

    int size = Position() - start;
    // Checked in both passes, and before the size goes into a 16-bit field that would cut it off.
    NoteBlockSize(size);
    if (!writer.m_IsMeasuringPass) {
        writer.PushPosition(start - 2);
        writer.WriteUI16(size);
        writer.PopPosition();
    }
    if (asValue && !name.empty()) {
        // A named function expression defines its name; the value is read back.
        PushString(name);
        Action(kGetVariable);
    }
}

void Avm1Generator::Statement(Cstmt* statement)
{
    if (!statement)
        return;
    switch (statement->kind) {
    case SK_BLOCK: StatementList(static_cast<Cstmt_block*>(statement)->body.get()); return;
    case SK_VARIABLE: {
        auto* variable = static_cast<Cstmt_variable*>(statement);
        if (variable->declarations) {
            for (int i = 0; i < variable->declarations->GetCount(); ++i)
                Declaration(variable->declarations->GetAt(i));
        }
        return;
    }
    case SK_EMPTY: return;
    case SK_EXPR: Effect(statement->GetExpression()); return;
    case SK_IF: If(statement); return;
    case SK_WHILE: While(statement); return;
    case SK_DO_WHILE: DoWhile(statement); return;
    case SK_FOR: For(statement); return;
    case SK_FOR_IN: case SK_FOR_EACH: ForIn(statement); return;
    case SK_CONTINUE: BreakOrContinue(false); return;
    case SK_BREAK: BreakOrContinue(true); return;
    case SK_RETURN: {
        Cexpr* value = statement->GetExpression();
        // Return takes one value off the stack, so a bare return has to supply undefined.
        if (value)
            Value(value);
        else
            writer.WriteActionPushUndefined();
        Action(kReturn);
        return;
    }
    case SK_THROW:
        Value(static_cast<Cstmt_throw*>(statement)->value.get());
        Action(kThrow);
        usesFlash7Script = true;
        return;
    case SK_SWITCH: Switch(statement); return;
    case SK_TRY: Try(statement); return;
    case SK_WITH: With(statement); return;
    case SK_TELLTARGET: TellTarget(statement); return;
    case SK_IFFRAMELOADED: IfFrameLoaded(statement); return;
    case SK_INCLUDE: Include(statement); return;
    case SK_INITCLIP:
        usesFlash6Script = true;
        StatementList(static_cast<Cstmt_initclip*>(statement)->body.get());
        return;
    case SK_FUNCTION_DECLARATION: {
        auto* function = static_cast<Cfunction_declaration*>(statement);
        Function(function->name, function->parameters.get(), function->body.get(), false);
        return;
    }
    default:
        // Event handlers are records of their own (Avm1Handlers.cpp); the
        // ActionScript 3 declarations have no AVM1 code.
        return;
    }
}

// The condition is negated because the If action jumps when its operand is true, and the jump here
// has to skip the then part.
void Avm1Generator::If(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_if*>(statement);
    Value(node->condition.get());
    Action(kNot);
    int toElse = ForwardBranch(kIf);
    Statement(node->thenStatement.get());
    if (!node->elseStatement) {
        PatchBranch(toElse, Position());
        return;
    }
    // The jump over the else part is not written yet, so its 5 bytes (opcode, 16-bit length,
    // 16-bit offset) are added. If the then part ends at 140, the else part starts at 145.
    PatchBranch(toElse, Position() + 5);
    int toEnd = ForwardBranch(kJump);
    Statement(node->elseStatement.get());
    PatchBranch(toEnd, Position());
}

void Avm1Generator::BreakOrContinue(bool isBreak)
{
    // The innermost switch or loop takes a break; the innermost loop a
    // continue. Outside them the jump goes to the next action.
    for (auto it = m_Targets.rbegin(); it != m_Targets.rend(); ++it) {
        if (isBreak || (*it)->loop) {
            Leave(*it, isBreak);
            return;
        }
    }
    ForwardBranch(kJump);
}

// Notes how many protected blocks are open around the target; Leave compares this with the current
// number to see whether a jump crosses a block. The list keeps a pointer to the caller's variable,
// so the caller must pop it before returning.
void Avm1Generator::EnterTargets(JumpTargets& targets)
{
    targets.blocks = m_Blocks.size();
    m_Targets.push_back(&targets);
}

// Sends a break or continue to its target. If no protected block lies between, this is a plain
// jump collected for patching. Otherwise the jump is registered with the innermost block and goes
// to the end of that block's region. LeaveBlock later calls this again from behind the block, so
// nested blocks are left one at a time.
void Avm1Generator::Leave(JumpTargets* target, bool isBreak)
{
    // With no block open both sides are 0, so the first test keeps back() from being called on an
    // empty list.
    if (target->blocks == m_Blocks.size() || !m_Blocks.back()->hasExits) {
        int after = ForwardBranch(kJump);
        (isBreak ? target->breaks : target->continues).push_back(after);
        return;
    }
    ProtectedBlock& block = *m_Blocks.back();
    auto exit = std::make_pair(target, isBreak);
    // Several breaks to the same target share one exit, and so one marker and one test behind the
    // block.
    auto found = std::find(block.exits.begin(), block.exits.end(), exit);
    if (found == block.exits.end())
        found = block.exits.insert(block.exits.end(), exit);
    if (block.inFinally)
        Action(kPop);  // the way the protected part went gives way to this one
    // Markers count from 1 because 0 stands for the normal way out: the first exit pushes 1, the
    // second 2.
    PushInteger(static_cast<int>(found - block.exits.begin()) + 1);
    block.toRegionEnd.push_back(ForwardBranch(kJump));
}

namespace {

// Bit 1: a break in the statement leaves it; bit 2: a continue does.
int Exits(const Cstmt* statement);

// Joins the bits of the statements in the list; a missing list has no exits.
int ListExits(const Cstmt_list* list)
{
    int exits = 0;
    for (int i = 0; list && i < list->GetCount(); ++i)
        exits |= Exits(list->GetAt(i));
    return exits;
}

int Exits(const Cstmt* statement)
{
    if (!statement)
        return 0;
    switch (statement->kind) {
    case SK_BREAK: return 1;
    case SK_CONTINUE: return 2;
    case SK_INCLUDE: return 3;  // the included text is not parsed yet
    case SK_BLOCK: return ListExits(static_cast<const Cstmt_block*>(statement)->body.get());
    case SK_IF: {
        auto* node = static_cast<const Cstmt_if*>(statement);
        return Exits(node->thenStatement.get()) | Exits(node->elseStatement.get());
    }
    case SK_SWITCH: {
        // A switch takes the breaks of its clauses.
        auto* node = static_cast<const Cstmt_switch*>(statement);
        int exits = 0;
        for (int i = 0; node->clauses && i < node->clauses->GetCount(); ++i)
            exits |= ListExits(node->clauses->GetAt(i));
        // Only the continue bit passes through. A clause list with both a break and a continue
        // gives 3 & 2 = 2.
        return exits & 2;
    }
    case SK_TRY: {
        auto* node = static_cast<const Cstmt_try*>(statement);
        int exits = Exits(node->protectedStatement.get()) | Exits(node->finallyStatement.get());
        for (int i = 0; node->catches && i < node->catches->GetCount(); ++i) {
            if (auto* clause = dynamic_cast<const Cstmt_catch*>(node->catches->GetAt(i)))
                exits |= Exits(clause->body.get());
        }
        return exits;
    }
    case SK_WITH: return ListExits(static_cast<const Cstmt_with*>(statement)->body.get());
    case SK_TELLTARGET: return ListExits(static_cast<const Cstmt_telltarget*>(statement)->body.get());
    case SK_IFFRAMELOADED: return ListExits(static_cast<const Cstmt_ifframeloaded*>(statement)->body.get());
    case SK_INITCLIP: return ListExits(static_cast<const Cstmt_initclip*>(statement)->body.get());
    default: return 0;  // loops take both; functions are scopes of their own
    }
}

}  // namespace

// Has to be asked before the block's body is generated, since the answer decides whether the
// body's jumps use markers. A break counts when some target is open, a continue only when one of
// the targets is a loop: a continue in a with block inside a lone switch gives false.
bool Avm1Generator::JumpsOutOf(const Cstmt* statement) const
{
    int exits = Exits(statement);
    bool loop = std::any_of(m_Targets.begin(), m_Targets.end(), [](const JumpTargets* t) { return t->loop; });
    return ((exits & 1) && !m_Targets.empty()) || ((exits & 2) && loop);
}

// Ends one part of a protected block so that its normal way and its exits meet at the last byte
// with one marker on the stack. The order matters: the 0 is pushed first and the exits are patched
// to behind that push, since they bring their own marker.
void Avm1Generator::EndRegion(ProtectedBlock& block, bool pushNormalMarker)
{
    if (!block.hasExits)
        return;
    if (pushNormalMarker)
        PushInteger(0);
    PatchAll(block.toRegionEnd, Position());
    // The next part of a try statement collects jumps of its own. The exits themselves stay,
    // because their numbers hold for the whole statement.
    block.toRegionEnd.clear();
}

// Reads the marker behind a with or try block and continues the way it names. The block must
// already be off m_Blocks, because Leave looks at the innermost open block and should find the
// enclosing one. The exits list can be empty even when exits were expected, for example after an
// include without a break; then just the normal marker is dropped.
void Avm1Generator::LeaveBlock(ProtectedBlock& block)
{
    if (!block.hasExits)
        return;
    Action(kPushDuplicate);
    PushInteger(0);
    Action(kEquals2);
    int normal = ForwardBranch(kIf);
    for (size_t i = 0; i < block.exits.size(); ++i) {
        int next = -1;
        // The last exit needs no test: a marker that is neither 0 nor one of the earlier numbers
        // must be its own. With two exits only marker 1 is compared, and 2 is what remains.
        if (i + 1 < block.exits.size()) {
            Action(kPushDuplicate);
            PushInteger(static_cast<int>(i) + 1);
            Action(kEquals2);
            Action(kNot);
            next = ForwardBranch(kIf);
        }
        // The marker is dropped before the jump, so the target finds the stack as it was before
        // the block. The normal way has its own pop at the end.
        Action(kPop);
        Leave(block.exits[i].first, block.exits[i].second);
        if (next >= 0)
            PatchBranch(next, Position());
    }
    PatchBranch(normal, Position());
    Action(kPop);
}

// The condition is tested at the top and a jump at the bottom returns to it. Breaks land behind
// that jump, continues at the top, where the condition is evaluated again.
void Avm1Generator::While(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_while*>(statement);
    JumpTargets targets;
    targets.loop = true;
    int top = Position();
    Value(node->condition.get());
    Action(kNot);
    int exit = ForwardBranch(kIf);
    EnterTargets(targets);
    Statement(node->body.get());
    m_Targets.pop_back();
    // The exit has to pass the 5-byte jump back that is written next; without the 5 it would land
    // on that jump and never leave the loop.
    PatchBranch(exit, Position() + 5);
    BackwardBranch(kJump, top);
    PatchAll(targets.breaks, Position());
    PatchAll(targets.continues, top);
}

// The condition needs no Not here, since the closing If jumps back while it is true. Continues go
// to the test, whose position is known only after the body, so they are patched last.
void Avm1Generator::DoWhile(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_do_while*>(statement);
    JumpTargets targets;
    targets.loop = true;
    int top = Position();
    EnterTargets(targets);
    Statement(node->body.get());
    m_Targets.pop_back();
    int test = Position();
    Value(node->condition.get());
    BackwardBranch(kIf, top);
    PatchAll(targets.breaks, Position());
    PatchAll(targets.continues, test);
}

void Avm1Generator::For(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_for*>(statement);
    JumpTargets targets;
    targets.loop = true;
    if (node->vars) {
        for (int i = 0; i < node->vars->GetCount(); ++i)
            Declaration(node->vars->GetAt(i));
    } else if (node->initializer) {
        Effect(node->initializer.get());
    }
    int top = Position();
    // Stays -1 for a loop without a test, which then has no conditional exit to patch.
    int exit = -1;
    if (node->test) {
        Value(node->test.get());
        Action(kNot);
        exit = ForwardBranch(kIf);
    }
    EnterTargets(targets);
    Statement(node->body.get());
    m_Targets.pop_back();
    // Continues come here and not to the top, so that the update still runs before the next test.
    int update = Position();
    if (node->update)
        Effect(node->update.get());
    if (exit >= 0)
        PatchBranch(exit, Position() + 5);
    BackwardBranch(kJump, top);
    PatchAll(targets.breaks, Position());
    PatchAll(targets.continues, update);
}

// Enumerating leaves a null on the stack with the names above it, and each round takes one name
// off. When the null is reached the loop ends with the stack as it was before.
void Avm1Generator::ForIn(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_for_in*>(statement);
    JumpTargets targets;
    targets.loop = true;
    Cexpr* object = node->object.get();
    // Enumerate takes the name of a variable as a string, while Enumerate2, which exists from SWF
    // 6, takes the object itself. In older versions any other expression therefore has to be given
    // as a path string.
    if (object && object->IsIdentifier()) {
        PushString([&] { std::string t; object->GetSourceText(t); return t; }());
        Action(kEnumerate);
    } else if (swfVersion >= 6) {
        Value(object);
        Action(kEnumerate2);
    } else {
        PathString(object);
        Action(kEnumerate);
    }
    int top = Position();
    // StoreRegister leaves the value on the stack. The comparison with null uses up that copy, and
    // the body's variable is set from register 0 afterwards.
    StoreRegister(0);
    writer.WriteActionPushNull();
    Action(kEquals2);
    int exit = ForwardBranch(kIf);
    Cvar_declaration* declared = node->vars ? node->vars->GetAt(0) : nullptr;
    if (declared)
        PushString(declared->name);
    else
        PathString(node->variable.get());
    // The name is already on the stack, because both DefineLocal and SetVariable expect the value
    // on top of it.
    PushRegister(0);
    // A declared loop variable belongs to the enclosing function.
    Action(declared ? kDefineLocal : kSetVariable);
    EnterTargets(targets);
    Statement(node->body.get());
    m_Targets.pop_back();
    PatchBranch(exit, Position() + 5);
    BackwardBranch(kJump, top);
    PatchAll(targets.continues, top);
    if (!targets.breaks.empty()) {
        // A break leaves the names not yet visited on the stack: drop them
        // up to the terminating null.
        int skip = ForwardBranch(kJump);
        PatchAll(targets.breaks, Position());
        int drain = Position();
        // Each round compares one stack entry with a fresh null and so consumes both. With two
        // names left, the loop runs three times, and the last round removes the terminating null
        // too.
        writer.WriteActionPushNull();
        Action(kEquals2);
        Action(kNot);
        BackwardBranch(kIf, drain);
        PatchBranch(skip, Position());
    }
}

void Avm1Generator::Switch(Cstmt* statement)
{
    // The selector stays on the stack while the cases are tested; each match
    // goes through a stub that drops it before entering its clause.
    auto* node = static_cast<Cstmt_switch*>(statement);
    // `loop` stays false, so a continue inside a clause passes the switch by and goes to the
    // enclosing loop.
    JumpTargets targets;
    Value(node->selector.get());
    int count = node->clauses ? node->clauses->GetCount() : 0;
    // A -1 marks a clause without a test, which is the default; the loop that writes the stubs
    // skips it.
    std::vector<int> toStub(static_cast<size_t>(count), -1);
    int defaultClause = -1;
    for (int i = 0; i < count; ++i) {
        Cstmt_list* clause = node->clauses->GetAt(i);
        if (!clause->clauseExpr) {
            // The default is only remembered here, so it is taken after every case has failed,
            // wherever it stands. It keeps its place among the clauses, and falling into and out
            // of it still works.
            defaultClause = i;
            continue;
        }
        Action(kPushDuplicate);
        Value(clause->clauseExpr.get());
        // From SWF 6 on, the types must match as well: the number 1 does not enter case "1", while
        // Equals2 converts the operands and would let it in.
        Action(swfVersion >= 6 ? kStrictEquals : kEquals2);
        toStub[static_cast<size_t>(i)] = ForwardBranch(kIf);
    }
    Action(kPop);
    int noMatch = ForwardBranch(kJump);
    std::vector<int> toClause(static_cast<size_t>(count), -1);
    for (int i = 0; i < count; ++i) {
        if (toStub[static_cast<size_t>(i)] < 0)
            continue;
        PatchBranch(toStub[static_cast<size_t>(i)], Position());
        // The pop is in the stub and not at the start of the clause, because a clause can also be
        // reached by falling through from the one before, when the selector is already gone.
        Action(kPop);
        toClause[static_cast<size_t>(i)] = ForwardBranch(kJump);
    }
    EnterTargets(targets);
    for (int i = 0; i < count; ++i) {
        if (toClause[static_cast<size_t>(i)] >= 0)
            PatchBranch(toClause[static_cast<size_t>(i)], Position());
        if (i == defaultClause)
            PatchBranch(noMatch, Position());
        StatementList(node->clauses->GetAt(i));
    }
    m_Targets.pop_back();
    // Without a default clause a selector that matched nothing goes to the end of the switch.
    if (defaultClause < 0)
        PatchBranch(noMatch, Position());
    PatchAll(targets.breaks, Position());
}

// Writes the Try record with three empty sizes, then the protected, catch and finally parts one
// after the other, and patches the sizes at the end. The parts share one ProtectedBlock, so an
// exit keeps its number whichever part it is taken from.
void Avm1Generator::Try(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_try*>(statement);
    usesFlash7Script = true;
    Cstmt_list* catches = node->catches.get();
    // The record has room for one variable name, so the first clause supplies it; a later clause
    // with another name copies the caught value into its own variable.
    auto* first = catches && catches->GetCount() > 0 ? dynamic_cast<Cstmt_catch*>(catches->GetAt(0)) : nullptr;
    std::string name = first ? first->variable : std::string();
    // Bit 1 says that a catch part follows, bit 2 that a finally part does.
    int flags = (first ? 1 : 0) | (node->finallyStatement ? 2 : 0);
    Action(kTry);
    // The 7 bytes are the flags and three 16-bit sizes. For a variable named "e" the length is 7 +
    // 1 + 1 = 9.
    writer.WriteUI16(7 + writer.GetStringLength(name) + 1);
    writer.WriteUI8(flags);
    int sizes = Position();
    writer.WriteUI16(0);
    writer.WriteUI16(0);
    writer.WriteUI16(0);
    writer.WriteString(name, 1);

    ProtectedBlock block;
    // Worked out before the first part is generated, and before the block is pushed, so that every
    // jump in the statement follows the same scheme.
    block.hasExits = JumpsOutOf(statement);
    m_Blocks.push_back(&block);
    int tryStart = Position();
    Statement(node->protectedStatement.get());
    // Called before catchStart is taken, so that the marker push counts as part of the protected
    // code and the exits end at its last byte.
    EndRegion(block, true);
    int catchStart = Position();
    if (first) {
        // Typed clauses test the caught value in turn; one that matches
        // nothing throws it on.
        std::vector<int> toEnd;
        bool untyped = false;
        // An untyped clause takes everything, so the clauses after it could not be reached and are
        // not generated.
        for (int i = 0; i < catches->GetCount() && !untyped; ++i) {
            auto* clause = dynamic_cast<Cstmt_catch*>(catches->GetAt(i));
            if (!clause)
                continue;
            if (clause->variable != name) {
                PushString(clause->variable);
                PushString(name);
                Action(kGetVariable);
                Action(kDefineLocal);
            }
            int next = -1;
            if (!clause->type.empty()) {
                PushString(name);
                Action(kGetVariable);
                PushString(clause->type);
                Action(kGetVariable);
                Action(kInstanceOf);
                Action(kNot);
                // A value of another type goes on to the next clause, or to the throw behind the
                // last one.
                next = ForwardBranch(kIf);
            } else {
                untyped = true;
            }
            Statement(clause->body.get());
            if (next >= 0) {
                toEnd.push_back(ForwardBranch(kJump));
                PatchBranch(next, Position());
            }
        }
        if (!untyped) {
            PushString(name);
            Action(kGetVariable);
            Action(kThrow);
        }
        // Clauses that handled the value join the end of the catch part before EndRegion, so they
        // pass the push of the normal marker like code that falls through.
        PatchAll(toEnd, Position());
        EndRegion(block, true);
    }
    int finallyStart = Position();
    // From here on the marker left by the protected or catch part is on the stack, and a jump out
    // of the finally part has to replace it.
    block.inFinally = true;
    Statement(node->finallyStatement.get());
    // No marker is pushed here: the one from the earlier part stays in force when the finally code
    // runs to its end.
    EndRegion(block, false);
    // The block is closed and `end` is taken before LeaveBlock, so the code that reads the marker
    // lies outside all three sizes.
    m_Blocks.pop_back();
    int end = Position();
    NoteBlockSize(catchStart - tryStart);
    NoteBlockSize(finallyStart - catchStart);
    NoteBlockSize(end - finallyStart);
    if (!writer.m_IsMeasuringPass) {
        writer.PushPosition(sizes);
        writer.WriteUI16(catchStart - tryStart);
        writer.WriteUI16(finallyStart - catchStart);
        writer.WriteUI16(end - finallyStart);
        writer.PopPosition();
    }
    LeaveBlock(block);
}

// The With record holds only the 16-bit size of the block, which is written as 0 and patched at
// start - 2. The marker push of EndRegion counts towards that size, while the code of LeaveBlock
// comes behind it.
void Avm1Generator::With(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_with*>(statement);
    if (!node->object) {
        // "with ()" names no object: the block runs in the current scope.
        StatementList(node->body.get());
        return;
    }
    Value(node->object.get());
    Action(kWith);
    writer.WriteUI16(2);
    writer.WriteUI16(0);
    int start = Position();
    int with = inWith;
    // The old value is kept and restored, so leaving an inner with block does not clear the state
    // of an outer one.
    inWith = 1;
    ProtectedBlock block;
    block.hasExits = JumpsOutOf(statement);
    m_Blocks.push_back(&block);
    StatementList(node->body.get());
    EndRegion(block, true);
    m_Blocks.pop_back();
    inWith = with;
    int size = Position() - start;
    NoteBlockSize(size);
    if (!writer.m_IsMeasuringPass) {
        writer.PushPosition(start - 2);
        writer.WriteUI16(size);
        writer.PopPosition();
    }
    LeaveBlock(block);
}

void Avm1Generator::TellTarget(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_telltarget*>(statement);
    // The block runs with the target as the current clip, then the script's
    // own clip is the target again.
    if (node->target) {
        Value(node->target.get());
        Action(kSetTarget2);
    } else {
        writer.WriteActionSetTarget(node->names && node->names->GetCount() > 0 ? node->names->GetAt(0)->m_Text
                                                                                : std::string());
    }
    StatementList(node->body.get());
    writer.WriteActionSetTarget("");
}

void Avm1Generator::IfFrameLoaded(Cstmt* statement)
{
    auto* node = static_cast<Cstmt_ifframeloaded*>(statement);
    // The player passes over as many actions as the count says while the
    // frame is not loaded: the count of the block's actions goes in last.
    Cexpr* frame = node->frame.get();
    if (frame->IsInteger()) {
        Action(kWaitForFrame);
        writer.WriteUI16(3);
        // The record counts frames from 0 and the script from 1, so frame 5 is written as 4. The
        // lower bound keeps frame 0 from becoming -1.
        writer.WriteUI16(std::max(platform::AtoiC(Avm1SourceText(frame)) - 1, 0) & 0xFFFF);
    } else {
        Value(frame);
        Action(kWaitForFrame2);
        writer.WriteUI16(1);
    }
    // The number of actions to skip is unknown until the block is generated; this byte is patched
    // at start - 1.
    writer.WriteUI8(0);
    const int start = Position();
    StatementList(node->body.get());
    // The count fills a byte that is already there, so the measured length does not depend on it.
    if (writer.m_IsMeasuringPass)
        return;
    const int end = Position();
    int actions = 0;
    for (int at = start; at < end; ++actions) {
        const int code = writer.ByteAt(at);
        if (code < 0)
            return;
        // Codes from 0x80 up carry a 16-bit length, low byte first, after the opcode; the others
        // are a single byte. An action with a length of 2 therefore moves the position on by 5.
        at += code >= 0x80 ? 3 + (writer.ByteAt(at + 1) | (writer.ByteAt(at + 2) << 8)) : 1;
    }
    if (actions > 0xFF)
        tooLarge = true;
    writer.PushPosition(start - 1);
    writer.WriteUI8(std::min(actions, 0xFF));
    writer.PopPosition();
}

// Reads, parses and generates another script at this place in the action block, so its breaks and
// continues act on the loops open here; Exits assumes both for that reason. The included code
// shares this generator, and nested includes come back through Statement with the same
// includeFolder.
void Avm1Generator::Include(Cstmt* statement)
{
    namespace fs = std::filesystem;
    auto* node = static_cast<Cstmt_include*>(statement);
    fs::path file = platform::MapPath(node->fileName);
    if (file.is_relative() && !includeFolder.empty())
        file = includeFolder / file;
    std::string bytes;
    std::string problem;
    // Both passes read the file; only the writing pass tells what failed.
    // Either way the compile fails: a script without its include is not the
    // script that was written.
    bool tell = !writer.m_IsMeasuringPass;
    if (!platform::ReadRegularFile(file, bytes, kMaxScriptSource, problem)) {
        includeFailed = true;
        if (tell)
            platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_OPEN_FILE) + " " + file.string() + ": " +
                                    problem);
        return;
    }
    // The canonical path makes different spellings of one file compare equal. The list holds just
    // the files open now, so a file may be included twice in a row but not from within itself.
    fs::path key = fs::weakly_canonical(file);
    if (std::find(m_Including.begin(), m_Including.end(), key) != m_Including.end()) {
        // A script that includes itself has no end: it cannot be compiled.
        includeFailed = true;
        if (tell)
            platform::AfxMessageBox(platform::LoadString(IDS_INCLUDE_INCLUDES_ITSELF) + " " + file.string());
        return;
    }
    // Both totals only grow within one generator, so they limit the whole expansion and not the
    // nesting depth. The bytes are not added once the file count is exceeded.
    if (++m_IncludeCount > kMaxIncludes || (m_IncludedBytes += bytes.size()) > kMaxScriptSource) {
        includeFailed = true;
        if (tell)
            platform::AfxMessageBox("The includes expand to more than " + std::to_string(kMaxIncludes) +
                                    " files or " + std::to_string(kMaxScriptSource >> 20) + " MB of script: " +
                                    file.string());
        return;
    }
    // Lines end in "\r\n" between them; empty lines before the first text
    // add nothing.
    std::string text;
    size_t start = 0;
    // The condition allows start == size, so a line break at the end yields one more empty line:
    // "a\nb\n" becomes "a\r\nb\r\n".
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        if (!text.empty())
            text += "\r\n";
        text += line;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Declared before the compiler, which is given its address and must not outlive it.
    SimpleScriptDocument fallback(swfVersion);
    CActionScriptCompiler compiler(scriptDocument ? scriptDocument : &fallback);
    compiler.Parse(text);
    if (compiler.HasError()) {
        includeFailed = true;
        if (tell)
            platform::AfxMessageBox(platform::FormatString(IDS_INCLUDE_HAS_ERRORS, file.string()));
        return;
    }
    m_Including.push_back(key);
    // Functions come first, so that statements of the included text can call ones declared further
    // down.
    for (int i = 0; i < compiler.GetFunctionCount(); ++i)
        Statement(compiler.GetFunction(i));
    for (int i = 0; i < compiler.GetStatementCount(); ++i)
        Statement(compiler.GetStatement(i));
    m_Including.pop_back();
}
