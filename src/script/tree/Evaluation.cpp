// Evaluation of 3D effect template scripts: statements run, expressions give
// single-precision numbers, and names read and store the effect's variables.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/Numbers.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"

namespace {

// The sign follows the left operand, as with the C++ % operator: -7.9 and 3.2 truncate to -7 and
// 3, which gives -1.
float Remainder(float left, float right)
{
    // Both truncate to 32-bit integers; a zero divisor has no integer
    // remainder and gives not-a-number, as in the compiled scripts.
    double l = std::trunc(static_cast<double>(left)), r = std::trunc(static_cast<double>(right));
    // The range test must come before the casts, because converting an out-of-range floating value
    // to an integer is undefined. It compares magnitudes, so -2147483648 is refused too.
    if (!std::isfinite(l) || !std::isfinite(r) || r == 0.0 || std::fabs(l) > 2147483647.0 || std::fabs(r) > 2147483647.0)
        return std::numeric_limits<float>::quiet_NaN();
    int64_t a = static_cast<int64_t>(l), b = static_cast<int64_t>(r);
    return static_cast<float>(a % b);
}

}  // namespace

// ---- Statements ------------------------------------------------------------------

float Cstmt_block::GetConstantValue(ScriptEvaluationContext& context)
{
    // An absent body ends the loop at once and null entries are skipped. The numbers the
    // statements return are dropped; they act through the variables in the context.
    for (int i = 0; body && i < body->GetCount(); ++i) {
        if (Cstmt* statement = body->GetAt(i))
            statement->GetConstantValue(context);
    }
    return 0.0f;
}

float Cstmt_expr::GetConstantValue(ScriptEvaluationContext& context)
{
    return expression ? expression->GetConstantValue(context) : 0.0f;
}

float Cstmt_if::GetConstantValue(ScriptEvaluationContext& context)
{
    // A missing condition counts as 0 and so selects the else branch.
    float test = condition ? condition->GetConstantValue(context) : 0.0f;
    // Truth means strictly above zero: 0.5 takes the then branch, while 0, -1 and not-a-number go
    // to the else branch.
    if (test > 0.0f) {
        if (thenStatement)
            thenStatement->GetConstantValue(context);
    } else if (elseStatement) {
        elseStatement->GetConstantValue(context);
    }
    return 0.0f;
}

// ---- Literals and names --------------------------------------------------------------

float Cexpr_float::GetConstantValue(ScriptEvaluationContext&)
{
    return static_cast<float>(platform::ParseDoubleC(value.m_Text));
}

float Cexpr_integer::GetConstantValue(ScriptEvaluationContext&)
{
    errno = 0;
    // The text is read in base 10, and values past the range clamp to the long long limits.
    // Narrowing to float then rounds large numbers: 16777217 becomes 16777216.
    long long number = std::strtoll(value.m_Text.c_str(), nullptr, 10);
    return static_cast<float>(static_cast<double>(number));
}

float Cexpr_identifier::GetConstantValue(ScriptEvaluationContext& context)
{
    // The node holds just the name; the number lives in the context, so a read sees the latest
    // store made through the same context.
    return context.GetVariable(value.m_Text);
}

void Cexpr_identifier::StoreEvaluatedValue(ScriptEvaluationContext& context, float number)
{
    context.SetVariable(value.m_Text, number);
}

// ---- Operators -------------------------------------------------------------------------

float Cexpr_binary::GetConstantValue(ScriptEvaluationContext& context)
{
    bool evaluated = kind == EK_MULTIPLICATIVE || kind == EK_ADDITIVE || kind == EK_RELATIONAL ||
                     kind == EK_EQUALITY || kind == EK_LOGICAL;
    // Any other kind gives 0 before its operands are touched, so an assignment or ++ inside them
    // doesn't take place.
    if (!evaluated)
        return 0.0f;
    // Both sides are evaluated, left first, before the operator is looked at. Logical operators
    // therefore don't short-circuit: in a && b++ the variable b is stepped even when a is 0.
    float l = left ? left->GetConstantValue(context) : 0.0f;
    float r = right ? right->GetConstantValue(context) : 0.0f;
    switch (kind) {
    case EK_MULTIPLICATIVE:
        if (op == '*')
            return l * r;
        if (op == '/')
            return l / r;
        return Remainder(l, r);
    case EK_ADDITIVE: return op == '+' ? l + r : l - r;
    case EK_RELATIONAL:
        switch (op) {
        case '<': return l < r ? 1.0f : 0.0f;
        case '>': return l > r ? 1.0f : 0.0f;
        case tok::LessEqual: return l <= r ? 1.0f : 0.0f;
        case tok::InstanceOf: return 0.0f;  // numbers are instances of no class
        default: return l >= r ? 1.0f : 0.0f;
        }
    // Comparing the two truth values flips the answer for the negated operators: 2 and 3 are
    // unequal, so with IsNonEquality set, false != true gives 1.
    case EK_EQUALITY: return (l == r) != (IsNonEquality() != 0) ? 1.0f : 0.0f;
    default:
        if (IsLogicalOr())
            return l > 0.0f || r > 0.0f ? 1.0f : 0.0f;
        return l > 0.0f && r > 0.0f ? 1.0f : 0.0f;
    }
}

float Cexpr_object_property::GetConstantValue(ScriptEvaluationContext&)
{
    std::string objectText, memberText;
    if (!object || !member || !object->IsIdentifier() || !member->IsIdentifier())
        return 0.0f;
    object->GetSourceText(objectText);
    member->GetSourceText(memberText);
    // The names match in any letter case. Every other member access evaluates to 0.
    return ToLowerAscii(objectText) == "math" && ToLowerAscii(memberText) == "pi" ? 3.141593f : 0.0f;
}

float Cexpr_assignment::GetConstantValue(ScriptEvaluationContext& context)
{
    if (!target)
        return 0.0f;
    float result;
    if (op == '=') {
        result = value ? value->GetConstantValue(context) : 0.0f;
    } else if (op == tok::StarAssign || op == tok::SlashAssign || op == tok::PlusAssign || op == tok::MinusAssign) {
        // The old value is read before the right side runs. With x at 2, x += x++ takes 2 and 2,
        // and the final store of 4 replaces the 3 left by x++.
        float current = target->GetConstantValue(context);
        float operand = value ? value->GetConstantValue(context) : 0.0f;
        result = op == tok::StarAssign    ? current * operand
                 : op == tok::SlashAssign ? current / operand
                 : op == tok::PlusAssign  ? current + operand
                                          : current - operand;
    } else {
        return 0.0f;
    }
    // Storing and also returning the result lets a = b = 3 set both variables.
    target->StoreEvaluatedValue(context, result);
    return result;
}

float Cexpr_unary::GetConstantValue(ScriptEvaluationContext& context)
{
    if (!operand)
        return 0.0f;
    switch (op) {
    case tok::PlusPlus: case tok::MinusMinus: {
        float updated = operand->GetConstantValue(context) + (op == tok::PlusPlus ? 1.0f : -1.0f);
        operand->StoreEvaluatedValue(context, updated);
        return updated;
    }
    case '-': return -operand->GetConstantValue(context);
    case '+': return operand->GetConstantValue(context);
    // Only an exact zero is negated to 1, so !-1 is 0 although an if statement treats -1 as false.
    case '!': return operand->GetConstantValue(context) == 0.0f ? 1.0f : 0.0f;
    default: return 0.0f;
    }
}

float Cexpr_postfix::GetConstantValue(ScriptEvaluationContext& context)
{
    if (!operand || (op != tok::PlusPlus && op != tok::MinusMinus))
        return 0.0f;
    // The value of a postfix step is the value before it.
    float old = operand->GetConstantValue(context);
    operand->StoreEvaluatedValue(context, old + (op == tok::PlusPlus ? 1.0f : -1.0f));
    return old;
}
