// AVM1 code of literals, names, operators, member access, stores,
// constructions and calls.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "format/swf/ExportSwf.h"
#include "platform/Numbers.h"
#include "script/avm1/Avm1BuiltinCalls.h"
#include "script/avm1/Avm1Codes.h"
#include "script/avm1/Avm1Generator.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"

using namespace avm1code;

namespace {

// Turns expression trees into AVM1 stack code. Expression picks a generator by node kind and
// passes on whether the result is wanted; the generators call Value and Effect again for their
// operands, so code comes out in postfix order, operands before their action. Stores leave nothing
// on the stack, so a wanted result passes through a register with KeepValue and PushKept. Shared
// state on the generator (registerLevel, lowercaseStrings) is changed around a nested operand and
// put back afterwards, while the usesFlash6Script and usesFlash7Script flags are only ever
// switched on here.
bool IsMember(const Cexpr* e) { return e && e->IsObjectProperty() && !e->IsXmlAccess(); }
bool IsIndex(const Cexpr* e) { return e && e->IsObjectArray(); }

// The action of a compound assignment; 0 for plain "=".
int CompoundAction(int op)
{
    // Zero can mean "no action" because none of the codes returned here is 0. "+=" maps to Add2,
    // as "+" does in Binary: it joins strings or adds numbers by operand type, where kAdd is
    // numeric only.
    switch (op) {
    case tok::StarAssign: return kMultiply;
    case tok::SlashAssign: return kDivide;
    case tok::PercentAssign: return kModulo;
    case tok::PlusAssign: return kAdd2;
    case tok::MinusAssign: return kSubtract;
    case tok::AndAssign: return kBitAnd;
    case tok::XorAssign: return kBitXor;
    case tok::OrAssign: return kBitOr;
    case tok::ShiftLeftAssign: return kBitLShift;
    case tok::ShiftRightAssign: return kBitRShift;
    case tok::ShiftRightUnsignedAssign: return kBitURShift;
    default: return 0;
    }
}

// Entries must be in lower case: Flash6Name lowers the script's name but compares these as they
// stand, so an entry with a capital would never match.
constexpr std::string_view kFlash6Names[] = {
    "enabled", "focusenabled", "hitarea", "tabchildren", "tabenabled", "tabindex", "trackasmenu",
    "usehandcursor", "ondata", "ondragout", "ondragover", "onenterframe", "onkeydown", "onkeyup",
    "onkillfocus", "onload", "onmousedown", "onmousemove", "onmouseup", "onpress", "onrelease",
    "onreleaseoutside", "onrollout", "onrollover", "onsetfocus", "onunload",
};

}  // namespace

// Turns on usesFlash6Script when the name is in kFlash6Names, ignoring ASCII case: "onEnterFrame"
// matches "onenterframe". It generates no code.
void Avm1Generator::Flash6Name(std::string_view name)
{
    // Runs for every name the code reads: compared in place, without a copy,
    // and not at all once the flag is on.
    if (usesFlash6Script)
        return;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::string_view known : kFlash6Names) {
        // The size test must come first: this form of std::equal reads as many characters of the
        // second range as the first one has, and would run past the end of a shorter known name.
        if (known.size() == name.size() &&
            std::equal(name.begin(), name.end(), known.begin(), [&](char a, char b) { return lower(a) == b; })) {
            usesFlash6Script = true;
            return;
        }
    }
}

// For operands: the code generated leaves the result on the stack for the action that follows.
void Avm1Generator::Value(Cexpr* expression) { Expression(expression, true); }

// For expressions run only for what they do, such as the left side of a comma: the result is
// popped or never pushed.
void Avm1Generator::Effect(Cexpr* expression) { Expression(expression, false); }

// Raises registerLevel while an operand is generated whose siblings may already lie on the stack.
// The level is restored by hand, so an early return added between the two steps would leave it
// raised for all later code.
void Avm1Generator::ArgumentValue(Cexpr* expression)
{
    ++registerLevel;
    Value(expression);
    --registerLevel;
}

// Pushes the last argument first and the count last, since the call actions pop the count and then
// the arguments from the first on. For f(1, 2) the stack gets 2, 1, then the count 2. With
// lowercaseFirst, string literals within the first argument may be lowered; see Literal.
void Avm1Generator::Arguments(const Citems* arguments, bool lowercaseFirst)
{
    if (!arguments || arguments->GetCount() == 0) {
        PushZero();
        return;
    }
    int count = arguments->GetCount();
    for (int i = count - 1; i >= 0; --i) {
        // Saved rather than cleared afterwards, since this call may itself sit inside an operand
        // for which the flag is already set.
        int lowercase = lowercaseStrings;
        if (i == 0 && lowercaseFirst)
            lowercaseStrings = 1;
        ArgumentValue(arguments->GetAt(i));
        lowercaseStrings = lowercase;
    }
    PushInteger(count);
}

// Copies the top of the stack to a register and leaves it in place, so the store action that
// follows still finds its value.
void Avm1Generator::KeepValue(bool want)
{
    if (want)
        StoreRegister(KeptRegister());
}

// Counterpart of KeepValue, to be called with the same want after the store. Both ask KeptRegister
// anew, so nothing between them may leave registerLevel or other generator state changed.
void Avm1Generator::PushKept(bool want)
{
    if (want)
        PushRegister(KeptRegister());
}

// Central dispatch. Kinds that break out of the switch have pushed their value regardless of want,
// and the pop at the end removes an unwanted one. Kinds that return have dealt with want
// themselves; letting one of them break instead would pop twice. A missing expression counts as
// undefined.
void Avm1Generator::Expression(Cexpr* e, bool want)
{
    if (!e) {
        if (want)
            writer.WriteActionPushUndefined();
        return;
    }
    // Built-in calls are calls; other kinds skip the costly class test.
    if (auto* builtin = e->kind == EK_CALL ? dynamic_cast<CAvm1BuiltinCall*>(e) : nullptr) {
        builtin->Emit(*this, want);
        return;
    }
    bool leavesValue = true;
    switch (e->kind) {
    case EK_IDENTIFIER: Identifier(e); break;
    case EK_THIS:
        PushString("this");
        Action(kGetVariable);
        break;
    case EK_NULL: case EK_TRUE: case EK_FALSE: case EK_FLOAT: case EK_INTEGER: case EK_STRING:
    case EK_UNDEFINED: case EK_NAN: case EK_INFINITY: case EK_REGEXP: case EK_XML:
        Literal(e);
        break;
    case EK_COMMA:
        // An object literal's name and value pair shares the comma kind, so the class decides. A
        // pair pushes two entries and disregards want, which is why it must return before the
        // final pop.
        if (auto* pair = dynamic_cast<Cexpr_pair*>(e)) {
            PushString(pair->name);
            ArgumentValue(pair->value.get());
            return;  // pairs are only read inside an object literal
        }
        Effect(e->GetLeftOperand());
        Expression(e->GetRightOperand(), want);
        return;
    case EK_LOGICAL: Logical(e, e->IsLogicalOr() == 0); break;
    case EK_BITWISE: case EK_EQUALITY: case EK_RELATIONAL: case EK_SHIFT: case EK_MULTIPLICATIVE:
    case EK_ADDITIVE:
        Binary(e);
        break;
    case EK_QUEST_COLON: Conditional(e, want); return;
    case EK_ASSIGNMENT: Assignment(e, want); return;
    case EK_UNARY: Unary(e, want); return;
    case EK_POSTFIX: {
        auto* postfix = static_cast<Cexpr_postfix*>(e);
        Update(postfix->operand.get(), postfix->op == tok::PlusPlus, true, want);
        return;
    }
    case EK_OBJECT_PROPERTY: MemberRead(e); break;
    case EK_OBJECT_ARRAY: IndexRead(e); break;
    case EK_OBJECT_VARIABLE:
        PathString(e);
        Action(kGetVariable);
        break;
    case EK_ARRAY_INITIALIZER: ArrayLiteral(e); break;
    case EK_OBJECT_INITIALIZER: ObjectLiteral(e); break;
    case EK_LITERAL_FUNCTION: {
        auto* literal = static_cast<Cexpr_literalfunction*>(e);
        Function(literal->name, literal->parameters.get(), literal->body.get(), true);
        break;
    }
    case EK_NEW: Construction(e, want); return;
    case EK_CALL: case EK_USER_CALL: Call(e, want); return;
    default:
        // ActionScript 3 forms (is, as, in, XML access) have no AVM1 meaning.
        writer.WriteActionPushUndefined();
        break;
    }
    // Keeps the stack level: without this, an expression statement in a loop would leave one more
    // value behind on every pass.
    if (leavesValue && !want)
        Action(kPop);
}

// Reads a name that PropertyIndex knows with GetProperty and any other with GetVariable. The
// property test has to come first, as both would otherwise end up as variable reads.
void Avm1Generator::Identifier(Cexpr* e)
{
    // A name node's text is read where it is (nearly every expression has one).
    std::string copied;
    // A view of either the node's own text or the copy above, which is therefore declared outside
    // the branch: it must live until the name has been pushed.
    std::string_view name;
    if (e->IsIdentifier()) {
        name = static_cast<const Cexpr_identifier*>(e)->value.m_Text;
    } else {
        copied = Avm1SourceText(e);
        name = copied;
    }
    Flash6Name(name);
    int index = PropertyIndex(name);
    if (index >= 0) {
        PushString("");
        PushPropertyIndex(index);
        Action(kGetProperty);
        return;
    }
    PushString(name);
    Action(kGetVariable);
}

void Avm1Generator::Literal(Cexpr* e)
{
    // Literals are generated from their text as the node gives it. Undefined, regular expression
    // and XML literals have no case of their own and fall to the default, which pushes undefined.
    std::string text = Avm1SourceText(e);
    switch (e->kind) {
    case EK_INTEGER: {
        // Numbers beyond 32 bits keep their value as a double.
        errno = 0;
        // strtoll sets errno on overflow but does not clear it on success, hence the reset before
        // the call. 2147483647 is pushed as an integer, 2147483648 as a double; so is a number too
        // long even for 64 bits.
        char* end = nullptr;
        long long value = std::strtoll(text.c_str(), &end, 10);
        if (errno == 0 && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            PushInteger(static_cast<int>(value));
        else
            PushDouble(platform::ParseDoubleC(text));
        break;
    }
    case EK_FLOAT: PushDouble(platform::ParseDoubleC(text)); break;
    case EK_STRING:
        // Names are case-insensitive in players up to version 6, so there a literal used as a name
        // can be lowered; from version 7 case matters and the text must stay as written.
        if (lowercaseStrings && swfVersion < 7)
            text = ToLowerAscii(text);
        PushString(text);
        break;
    case EK_TRUE: writer.PushBoolean(1); break;
    case EK_FALSE: writer.PushBoolean(0); break;
    case EK_NULL: writer.WriteActionPushNull(); break;
    case EK_NAN: PushDouble(std::numeric_limits<double>::quiet_NaN()); break;
    case EK_INFINITY: PushDouble(std::numeric_limits<double>::infinity()); break;
    default: writer.WriteActionPushUndefined(); break;
    }
}

// Pushes both operands, then the operator's action, which takes the right operand from the top and
// the left from beneath it. Operators without an action of their own combine two: "a >= b" is
// Less2 followed by Not.
void Avm1Generator::Binary(Cexpr* e)
{
    auto* binary = static_cast<Cexpr_binary*>(e);
    Cexpr* left = binary->left.get();
    Cexpr* right = binary->right.get();
    int op = binary->op;
    bool keeps = e->kind == EK_RELATIONAL || (e->kind == EK_EQUALITY && !e->IsNonEquality());
    if (keeps)
        ++registerLevel;
    bool strict = op == tok::StrictEqual || op == tok::StrictNotEqual;
    // Greater exists from version 6 on. There 3 <= 5 pushes 3, 5 and negates 3 > 5. Below that it
    // pushes 5, 3 and negates 5 < 3; both give true.
    bool greaterForm = swfVersion >= 6 && (op == '>' || op == tok::LessEqual);
    if (!greaterForm && (op == '>' || op == tok::LessEqual)) {
        // Without a Greater action the operands swap around Less2.
        Value(right);
        Value(left);
    } else {
        Value(left);
        Value(right);
    }
    switch (op) {
    case '*': Action(kMultiply); break;
    case '/': Action(kDivide); break;
    case '%': Action(kModulo); break;
    case '+': Action(kAdd2); break;
    case '-': Action(kSubtract); break;
    case tok::ShiftLeft: Action(kBitLShift); break;
    case tok::ShiftRight: Action(kBitRShift); break;
    case tok::ShiftRightUnsigned: Action(kBitURShift); break;
    case '<': Action(kLess2); break;
    case '>': Action(greaterForm ? kGreater : kLess2); break;
    case tok::LessEqual:
        Action(greaterForm ? kGreater : kLess2);
        Action(kNot);
        break;
    case tok::GreaterEqual:
        Action(kLess2);
        Action(kNot);
        break;
    case tok::InstanceOf:
        Action(kInstanceOf);
        usesFlash6Script = true;
        break;
    case tok::Equal: case tok::StrictEqual: case tok::NotEqual: case tok::StrictNotEqual:
        // StrictEquals is an action of version 6; below that, strict comparisons are written with
        // Equals2.
        Action(strict && swfVersion >= 6 ? kStrictEquals : kEquals2);
        if (e->IsNonEquality())
            Action(kNot);
        break;
    case '&': Action(kBitAnd); break;
    case '|': Action(kBitOr); break;
    case '^': Action(kBitXor); break;
    default: Action(kPop); writer.WriteActionPushUndefined(); break;
    }
    if (keeps)
        --registerLevel;
}

void Avm1Generator::Logical(Cexpr* e, bool isAnd)
{
    // The deciding operand is the value: the right one runs only when the
    // left one does not decide.
    Value(e->GetLeftOperand());
    // The test action consumes its operand, so a copy is tested. For 0 && b, Not turns the copy of
    // 0 into true, If jumps, and the 0 beneath remains as the result.
    Action(kPushDuplicate);
    if (isAnd)
        Action(kNot);
    int skip = ForwardBranch(kIf);
    // Reached only if the left operand did not decide: its value goes, so that both paths arrive
    // at the end with one value.
    Action(kPop);
    Value(e->GetRightOperand());
    PatchBranch(skip, Position());
}

// Both branches get the same want, so the stack is equally deep where they meet. The condition is
// negated because If jumps when true, and the jump here leads to the else value.
void Avm1Generator::Conditional(Cexpr* e, bool want)
{
    auto* conditional = static_cast<Cexpr_quest_colon*>(e);
    Value(conditional->condition.get());
    Action(kNot);
    int toElse = ForwardBranch(kIf);
    Expression(conditional->thenValue.get(), want);
    int toEnd = ForwardBranch(kJump);
    // Patched after the closing jump of the first branch has been written, so the target is the
    // first action of the else value and not that jump.
    PatchBranch(toElse, Position());
    Expression(conditional->elseValue.get(), want);
    PatchBranch(toEnd, Position());
}

// Pushes the name under which a member is looked up. An identifier or string becomes a constant,
// so in a.b the b is not read as a variable; any other node is evaluated for its name.
void Avm1Generator::MemberName(Cexpr* member)
{
    std::string name = Avm1SourceText(member);
    if (member && !member->IsIdentifier() && !member->IsString()) {
        Value(member);
        return;
    }
    PushString(name);
    Flash6Name(name);
}

// Sets the version 6 flag from the object's name, without generating code. Only a plain identifier
// counts as object; "stage" needs one of the listed members as well, the other three names match
// with any member.
void Avm1Generator::NoteMemberFeatures(Cexpr* e)
{
    Cexpr* object = e->GetObjectPart();
    if (!object || !object->IsIdentifier())
        return;
    std::string objectName = ToLowerAscii(Avm1SourceText(object));
    std::string memberName = ToLowerAscii(Avm1SourceText(e->GetMemberPart()));
    if (objectName == "stage" && (memberName == "align" || memberName == "height" || memberName == "width" ||
                                  memberName == "scalemode" || memberName == "showmenu" || memberName == "onresize"))
        usesFlash6Script = true;
    if (objectName == "system" || objectName == "sharedobject" || objectName == "_global")
        usesFlash6Script = true;
}

void Avm1Generator::MemberRead(Cexpr* e)
{
    NoteMemberFeatures(e);
    Value(e->GetObjectPart());
    MemberName(e->GetMemberPart());
    Action(kGetMember);
}

// Prepares a read-modify-write: the stack ends as object, name, current value. For o.n with n at 5
// it runs o o, o o "n", o 5, o 5 "n", and the swap gives o "n" 5. A caller then changes the top
// value and finishes with SetMember.
void Avm1Generator::TargetAndValue(Cexpr* target)
{
    // Object, name and the current value, the object and the name evaluated
    // once: a constant name is pushed again, a computed one kept in a register.
    Value(target->GetObjectPart());
    Action(kPushDuplicate);
    Cexpr* member = target->GetMemberPart();
    if (IsMember(target) && member && (member->IsIdentifier() || member->IsString())) {
        NoteMemberFeatures(target);
        MemberName(member);
        Action(kGetMember);
        MemberName(member);
    } else {
        int lowercase = lowercaseStrings;
        lowercaseStrings = IsIndex(target) ? 1 : lowercaseStrings;
        if (IsIndex(target))
            Value(member);
        else
            MemberName(member);
        lowercaseStrings = lowercase;
        // Storing leaves the key on the stack for GetMember. It is read back before the caller
        // generates its own value, so the register may be used again by then.
        int kept = KeptRegister();
        StoreRegister(kept);
        Action(kGetMember);
        PushRegister(kept);
    }
    Action(kStackSwap);
}

void Avm1Generator::IndexRead(Cexpr* e)
{
    // Object beneath, key on top, as GetMember expects. The key is generated through ArgumentValue
    // because the object is already waiting on the stack.
    Value(e->GetObjectPart());
    ArgumentValue(e->GetMemberPart());
    Action(kGetMember);
}

// Builds a variable path as a string at run time, without reading any of its parts as variables.
// For a.b:c the string grows as "a", "a.", "a.b", "a.b:", "a.b:c", with a StringAdd after each
// added piece.
void Avm1Generator::PathString(Cexpr* e)
{
    if (e && e->kind == EK_OBJECT_VARIABLE) {
        PathString(e->GetObjectPart());
        PushString(":");
        Action(kStringAdd);
        PathString(e->GetMemberPart());
        Action(kStringAdd);
        return;
    }
    // Only chains of plain names are taken apart; a member of anything else, such as a call's
    // result, is pushed as its source text in one piece.
    if (IsMember(e) && e->GetObjectPart() &&
        (e->GetObjectPart()->IsIdentifier() || IsMember(e->GetObjectPart()))) {
        PathString(e->GetObjectPart());
        PushString(".");
        Action(kStringAdd);
        PathString(e->GetMemberPart());
        Action(kStringAdd);
        return;
    }
    std::string name = Avm1SourceText(e);
    PushString(name);
    Flash6Name(name);
}

// Chooses the store by target: SetMember for members and indexes, SetVariable for names and paths,
// SetProperty for built-in properties. In every form the target is pushed first, then the value,
// and the store consumes them all.
void Avm1Generator::Assignment(Cexpr* e, bool want)
{
    auto* assignment = static_cast<Cexpr_assignment*>(e);
    Cexpr* target = assignment->target.get();
    Cexpr* value = assignment->value.get();
    int operation = CompoundAction(assignment->op);
    // Generates the right side and, for a compound operator, joins it with the current value
    // already beneath it. With x at 5, x -= 2 has 5 and 2 on the stack, and Subtract leaves 3.
    auto writeValue = [&] {
        int level = registerLevel;
        // In a chain such as a = b = 3 the inner assignment is generated at register level 0; the
        // outer level returns once its value is on the stack.
        if (value && value->IsAssignment())
            registerLevel = 0;
        Value(value);
        registerLevel = level;
        if (operation)
            Action(operation);
    };
    if (IsMember(target)) {
        Cexpr* object = target->GetObjectPart();
        if (object && object->IsIdentifier()) {
            std::string name = ToLowerAscii(Avm1SourceText(object));
            if (name == "stage" || name == "sharedobject" || name == "_global")
                usesFlash6Script = true;
        }
        if (operation) {
            TargetAndValue(target);
        } else {
            Value(object);
            MemberName(target->GetMemberPart());
        }
        writeValue();
        // Must stand between the value and the store, since SetMember takes the value off the
        // stack and returns nothing.
        KeepValue(want);
        Action(kSetMember);
        PushKept(want);
        return;
    }
    if (IsIndex(target)) {
        if (operation) {
            TargetAndValue(target);
        } else {
            Value(target->GetObjectPart());
            // Covers the key alone: the flag is back to its former state before the right side is
            // generated, so the key's setting does not reach strings being assigned.
            int lowercase = lowercaseStrings;
            lowercaseStrings = 1;
            Value(target->GetMemberPart());
            lowercaseStrings = lowercase;
        }
        writeValue();
        KeepValue(want);
        Action(kSetMember);
        PushKept(want);
        return;
    }
    std::string text = Avm1SourceText(target);
    int property = target && target->IsIdentifier() ? PropertyIndex(text) : -1;
    // Inside a with block even a property name goes through SetVariable, which looks it up in the
    // scope chain; SetProperty addresses a clip and would pass over the with object.
    if (property < 0 || inWith) {
        auto pushName = [&] {
            if (inWith || !target || target->kind != EK_OBJECT_VARIABLE)
                PushString(text);
            else
                PathString(target);
        };
        pushName();
        // The name is needed twice: GetVariable consumes the upper copy, and the lower one waits
        // for SetVariable.
        if (operation) {
            pushName();
            Action(kGetVariable);
        }
        writeValue();
        KeepValue(want);
        Action(kSetVariable);
        PushKept(want);
        return;
    }
    PushString("");
    PushPropertyIndex(property);
    if (operation)
        Identifier(target);
    writeValue();
    KeepValue(want);
    Action(kSetProperty);
    PushKept(want);
}

// Shared by prefix and postfix "++" and "--". All branches bring the stack to target, then current
// value, apply the same change and store it; the final PushKept serves them all.
void Avm1Generator::Update(Cexpr* operand, bool increment, bool postfix, bool want)
{
    int step = increment ? kIncrement : kDecrement;
    // A postfix value is the old number; a prefix value the new one.
    auto change = [&] {
        if (postfix && want) {
            // Without ToNumber, i++ on the string "5" would yield the string. With it, 5 is kept
            // as a number, Increment makes 6 for the store, and 5 is the result. When the result
            // is unwanted, both steps are left out.
            Action(kToNumber);
            KeepValue(true);
        }
        Action(step);
        if (!postfix)
            KeepValue(want);
    };
    if (IsMember(operand) || IsIndex(operand)) {
        TargetAndValue(operand);
        change();
        Action(kSetMember);
    } else {
        std::string name = Avm1SourceText(operand);
        int property = operand && operand->IsIdentifier() ? PropertyIndex(name) : -1;
        if (property >= 0) {
            PushString("");
            PushPropertyIndex(property);
            Identifier(operand);
            change();
            Action(kSetProperty);
        } else {
            if (operand && operand->kind == EK_OBJECT_VARIABLE)
                PathString(operand);
            else
                PushString(name);
            // Reads the variable on top of its name, so that after the change SetVariable finds
            // the name beneath the new value.
            Value(operand);
            change();
            Action(kSetVariable);
        }
    }
    PushKept(want);
}

// Operators that break leave one value, popped at the end if unwanted. "++" and "--" return
// instead, because Update has already honoured want.
void Avm1Generator::Unary(Cexpr* e, bool want)
{
    auto* unary = static_cast<Cexpr_unary*>(e);
    Cexpr* operand = unary->operand.get();
    switch (unary->op) {
    case tok::PlusPlus: case tok::MinusMinus:
        Update(operand, unary->op == tok::PlusPlus, false, want);
        return;
    case tok::Delete:
        // Delete takes an object and a name, Delete2 a name alone. Both push a result, so the
        // common pop applies to either.
        if (IsMember(operand) || IsIndex(operand)) {
            Value(operand->GetObjectPart());
            if (IsIndex(operand))
                Value(operand->GetMemberPart());
            else
                MemberName(operand->GetMemberPart());
            Action(kDelete);
        } else {
            PushString(Avm1SourceText(operand));
            Action(kDelete2);
        }
        break;
    case tok::Typeof:
        Value(operand);
        Action(kTypeOf);
        break;
    case '-':
        // Negation is written as 0 - x, so the zero has to lie beneath the operand.
        PushInteger(0);
        Value(operand);
        Action(kSubtract);
        break;
    case '+':
        Value(operand);
        Action(kToNumber);
        break;
    case '!':
        Value(operand);
        Action(kNot);
        break;
    case '~':
        Value(operand);
        // Complement as an exclusive or with all bits set: ~5 becomes 5 ^ -1, which is -6.
        PushInteger(-1);
        Action(kBitXor);
        break;
    case tok::Void:
        Effect(operand);
        writer.WriteActionPushUndefined();
        break;
    default:
        Effect(operand);
        writer.WriteActionPushUndefined();
        break;
    }
    if (!want)
        Action(kPop);
}

// Elements go on the stack last first, so that InitArray pops them in index order: [7, 8] pushes
// 8, 7, then the count 2.
void Avm1Generator::ArrayLiteral(Cexpr* e)
{
    auto* literal = static_cast<Cexpr_array_initializer*>(e);
    const Citems* items = literal->items.get();
    if (!items || items->GetCount() == 0) {
        PushZero();
        Action(kInitArray);
        return;
    }
    for (int i = items->GetCount() - 1; i >= 0; --i)
        ArgumentValue(items->GetAt(i));
    PushInteger(items->GetCount());
    Action(kInitArray);
}

// The count is of pairs, not of stack entries: {a: 1, b: 2} pushes "a", 1, "b", 2 and then 2.
// InitObject takes a value and the name beneath it for each pair.
void Avm1Generator::ObjectLiteral(Cexpr* e)
{
    auto* literal = static_cast<Cexpr_object_initializer*>(e);
    const Citems* items = literal->items.get();
    if (!items || items->GetCount() == 0) {
        PushZero();
        Action(kInitObject);
        return;
    }
    for (int i = 0; i < items->GetCount(); ++i)
        Value(items->GetAt(i));  // a pair pushes its name and its value
    PushInteger(items->GetCount());
    Action(kInitObject);
}

void Avm1Generator::Construction(Cexpr* e, bool want)
{
    auto* construction = static_cast<Cexpr_new*>(e);
    Cexpr* classExpr = construction->classExpr.get();
    // Generates nothing for this node class, not even its arguments, so it has to be tested before
    // they are pushed.
    if (dynamic_cast<Cexpr_newIntrinsicClass*>(e)) {
        if (want)
            writer.WriteActionPushUndefined();
        return;
    }
    // Arguments go beneath the class for all forms below, since NewObject and NewMethod pop the
    // name first and then the count and arguments.
    Arguments(construction->arguments.get());
    if (IsMember(classExpr)) {
        Value(classExpr->GetObjectPart());
        MemberName(classExpr->GetMemberPart());
        Action(kNewMethod);
        usesFlash6Script = true;
        if (ToLowerAscii(Avm1SourceText(classExpr->GetObjectPart())) == "textfield" &&
            ToLowerAscii(Avm1SourceText(classExpr->GetMemberPart())) == "stylesheet")
            usesFlash7Script = true;
    } else if (IsIndex(classExpr)) {
        Value(classExpr->GetObjectPart());
        Value(classExpr->GetMemberPart());
        Action(kNewMethod);
    } else if (classExpr && classExpr->IsIdentifier()) {
        std::string name = Avm1SourceText(classExpr);
        PushString(name);
        Action(kNewObject);
        std::string lower = ToLowerAscii(name);
        if (lower == "textformat" || lower == "loadvars")
            usesFlash6Script = true;
        if (lower == "contextmenu" || lower == "contextmenuitem" || lower == "moviecliploader" ||
            lower == "printjob" || lower == "error" || lower == "netstream" || lower == "netconnection")
            usesFlash7Script = true;
    } else {
        // A constructor that is itself a value: called as a method without name.
        Value(classExpr);
        writer.WriteActionPushUndefined();
        Action(kNewMethod);
    }
    if (!want)
        Action(kPop);
}

// Pushes arguments, then the callee, then the call action for its form. The action always returns
// a value, popped at the end if unwanted. In super.f() the callee is a member and takes the first
// branch; a bare super() is kept from CallFunction and called as a value.
void Avm1Generator::Call(Cexpr* e, bool want)
{
    Cexpr* callee = e->GetCallee();
    std::string text;
    if (IsMember(callee))
        text = Avm1SourceText(callee->GetObjectPart()) + "." + Avm1SourceText(callee->GetMemberPart());
    else
        text = Avm1SourceText(callee);
    std::string lower = ToLowerAscii(text);
    bool lowercaseFirst = lower == "createtextfield" || lower == "createemptymovieclip";
    Arguments(e->GetArguments(), lowercaseFirst);
    if (IsMember(callee)) {
        Value(callee->GetObjectPart());
        MemberName(callee->GetMemberPart());
        Action(kCallMethod);
    } else if (IsIndex(callee)) {
        Value(callee->GetObjectPart());
        Value(callee->GetMemberPart());
        Action(kCallMethod);
    } else if (callee && callee->IsIdentifier() && text != "super") {
        PushString(text);
        Action(kCallFunction);
        static const char* const flash6[] = {
            "clear", "beginfill", "begingradientfill", "endfill", "linestyle", "lineto", "curveto", "moveto",
            "setmask", "createtextfield", "createemptymovieclip", "load", "send", "sendandload", "sorton",
            "addlistener", "removelistener", "attachaudio", "globaltolocal", "localtoglobal", "getdepth",
            "getlocal", "registerclass", "watch", "unwatch",
        };
        for (const char* name : flash6) {
            if (lower == name)
                usesFlash6Script = true;
        }
    } else {
        // A function value (a call's result, a literal, super): a method
        // call without a name calls the object itself.
        Value(callee);
        writer.WriteActionPushUndefined();
        Action(kCallMethod);
    }
    if (!want)
        Action(kPop);
}
