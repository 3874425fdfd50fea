/*
 * Turns a list of player actions back into script text. TranslateActionList decodes the records
 * into an array with jump targets and constants already resolved, then Block walks it and Step
 * replays each action on a stack that holds expression trees in place of values. Actions with an
 * effect render those trees into lines of m_Script, while loops, conditions, switches and
 * functions are recognised from jump patterns and translated by nested calls of Block. Some
 * patterns are guesses: Save, Evaluate and Restore try one and roll the stack, registers and text
 * back when it fails. Each list starts from a fresh stack and registers, but the constant pool and
 * the script text carry over.
 */
#include "import/swf/ActionTranslator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <tuple>

#include "common/TextUtils.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "script/avm1/Avm1BuiltinCalls.h"
#include "script/avm1/Avm1Handlers.h"
#include "script/compiler/JSCompiler.h"

namespace swfimport {

// Precedences, loosest first: what decides the parentheses of the text.
enum Precedence {
    // The order of the values carries the meaning, not their size. Render puts parentheses around
    // a node whose precedence is below the least one its place accepts, so a new entry must stand
    // between its looser and tighter neighbours.
    kComma = 1,
    kAssign,
    kConditional,
    kOr,
    kAnd,
    kBitOr,
    kBitXor,
    kBitAnd,
    kEquality,
    kRelation,
    kShift,
    kAdditive,
    kMultiplicative,
    kPrefix,
    kPostfix,
    // It ranks below kCall, so a number used as the object of a member, which is rendered with
    // kCall as the least precedence, comes out as (5).x; in arithmetic it stays bare.
    kNumber = 18,  // a number literal takes parentheses before a dot
    kCall,
    kPrimary,
};

// One node of the tree Step builds. The kind fixes the layout of kids: a Call or New has the
// callee first and the arguments after it, a Member its object and key, an Assign its target and
// value, a Conditional the condition and the two results. Nodes are shared between stack and
// registers, and Store compares them by identity, so copying a node where the same one is expected
// breaks the recognition of x++ and of chained assignments.
struct ActionExpr {
    enum Kind { Literal, Name, Binary, Unary, Postfix, Call, New, Member, Assign, Conditional, ArrayLit, ObjectLit, Raw };
    enum Special { None, ToNumber, Increment, Decrement, Not, Less, Greater, TracePrelude, LegacyAdd };
    Kind kind = Raw;
    // Marks a node built from a particular action, so that a later action can recognise it and
    // write a shorter form. The text of the node is complete without it.
    Special special = None;
    std::string text;  // literal, name, operator or raw text
    int prec = kPrimary;
    std::vector<ExprRef> kids;
    std::vector<std::string> keys;  // object literal keys
    // For LegacyAdd this is the left operand as it was before its conversion to a number; for Not,
    // the expression that was negated.
    ExprRef origin;                 // the operand of a special
    bool isString = false;          // a string literal of `value`
    bool isNumber = false;          // a number literal of `number`
    std::string value;
    double number = 0;
    int depth = 1;
    // An estimate of the rendered length, which Check compares with its limit. A shared child
    // counts once for every place it appears in, so an expression that doubles itself by repeated
    // duplication is caught by size although it takes few nodes.
    size_t size = 0;
};

namespace {

using Expr = ActionExpr;

// The position in the table is the property number the player uses, from 0 for _x to 21 for
// _ymouse. The order must stay as it is, since Step indexes the table with the number taken from
// the stack.
const char* const kProperties[] = {"_x",           "_y",          "_xscale",     "_yscale",   "_currentframe",
                                   "_totalframes", "_alpha",      "_visible",    "_width",    "_height",
                                   "_rotation",    "_target",     "_framesloaded", "_name",   "_droptarget",
                                   "_url",         "_highquality", "_focusrect", "_soundbuftime", "_quality",
                                   "_xmouse",      "_ymouse"};

// What the script compiler reads as a name of its own, as a member after a
// dot and in a declaration: its lexer decides (its keywords, the handler
// and event words, NaN and newline take other meanings).
CJSCompiler::As1NameUses NameUses(const std::string& text)
{
    // Words the expression grammar takes for operators.
    if (text == "instanceof")
        return {};
    return CJSCompiler::ClassifyAs1Name(text);
}

// The compiler reads a level (_levelN) in lower case whatever its case,
// where from player 7 on the player takes every name as written.
bool FoldedByCompiler(const std::string& name, int version)
{
    const std::string lowered = platform::AsciiLower(name);
    // With version 7, "_Level0" gives true because lower-casing changes it, and "_level0" gives
    // false. Variable then writes the first one through eval, where the spelling sits in a string
    // and survives.
    return version >= 7 && lowered != name && lowered.compare(0, 6, "_level") == 0;
}

bool IsVariableName(const std::string& text) { return NameUses(text).variable; }
bool IsMemberName(const std::string& text) { return NameUses(text).member; }
bool IsDeclarableName(const std::string& text) { return NameUses(text).declared; }

// A name and members joined by dots: a path the compiler reads back as the
// same variable.
bool IsPath(const std::string& text)
{
    // The first part must pass as a variable and the later ones as members, since a word may be
    // allowed in one place and not in the other. For "_root.list.x" the parts tested are _root,
    // list and x.
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!(start == 0 ? IsVariableName(part) : IsMemberName(part)))
            return false;
        if (dot == std::string::npos)
            return true;
        start = dot + 1;
    }
}

// Fills depth and size from the finished node, so it must run last, after the text, kids and keys
// are set; a child added later would escape the limits in Check. For a + b each name has size 3,
// and the sum has 3 + (3 + 2) + (3 + 2) = 13 and depth 2.
ExprRef Finish(std::shared_ptr<Expr> e)
{
    e->size = e->text.size() + 2;
    for (const ExprRef& k : e->kids) {
        if (!k)
            continue;
        e->depth = std::max(e->depth, k->depth + 1);
        e->size += k->size + 2;
    }
    for (const std::string& k : e->keys)
        e->size += k.size() + 2;
    return e;
}

ExprRef Literal(std::string text, int prec = kPrimary)
{
    auto e = std::make_shared<Expr>();
    e->kind = Expr::Literal;
    e->text = std::move(text);
    e->prec = prec;
    return Finish(e);
}

ExprRef NumberLiteral(double value)
{
    auto e = std::make_shared<Expr>();
    e->kind = Expr::Literal;
    e->text = FormatNumber(value);
    // A negative number reads as a minus sign applied to a number, so it takes the precedence of a
    // prefix operator and gets parentheses wherever a call or a postfix operator would demand
    // them. The test looks at the text, so -0, printed as "-0", is covered too.
    e->prec = e->text[0] == '-' ? kPrefix : kNumber;
    e->isNumber = true;
    e->number = value;
    return Finish(e);
}

ExprRef StringLiteral(std::string value)
{
    auto e = std::make_shared<Expr>();
    e->kind = Expr::Literal;
    // The quoted form goes to the text and the raw bytes to value. Tests on names and empty
    // strings read value; the renderer reads text. The quoting has to come before the move two
    // lines down, which empties the argument.
    e->text = QuoteString(value);
    e->isString = true;
    e->value = std::move(value);
    return Finish(e);
}

ExprRef Name(std::string name)
{
    auto e = std::make_shared<Expr>();
    e->kind = Expr::Name;
    e->text = std::move(name);
    return Finish(e);
}

ExprRef Make(Expr::Kind kind, std::string text, int prec, std::vector<ExprRef> kids,
             Expr::Special special = Expr::None, ExprRef origin = nullptr)
{
    auto e = std::make_shared<Expr>();
    e->kind = kind;
    e->text = std::move(text);
    e->prec = prec;
    e->kids = std::move(kids);
    e->special = special;
    e->origin = std::move(origin);
    return Finish(e);
}

ExprRef Binary(const std::string& op, int prec, ExprRef a, ExprRef b, Expr::Special special = Expr::None)
{
    return Make(Expr::Binary, op, prec, {std::move(a), std::move(b)}, special);
}

ExprRef CallOf(ExprRef callee, std::vector<ExprRef> args)
{
    // The callee takes slot 0, which is why the renderer lists arguments from index 1 and counts
    // them as the number of kids less one.
    args.insert(args.begin(), std::move(callee));
    return Make(Expr::Call, "", kCall, std::move(args));
}

ExprRef CallNamed(const std::string& name, std::vector<ExprRef> args) { return CallOf(Name(name), std::move(args)); }

// A member read; a string key that is an identifier reads with a dot.
ExprRef MemberOf(ExprRef object, ExprRef key) { return Make(Expr::Member, "", kCall, {std::move(object), std::move(key)}); }

// The operand as a number: ToNumber's text already is one.
ExprRef AsNumber(const ExprRef& e)
{
    if (e->special == Expr::ToNumber || e->isNumber)
        return e;
    return CallNamed("Number", {e});
}

// The operand as a string: a string literal already is one.
ExprRef AsString(const ExprRef& e)
{
    if (e->isString)
        return e;
    return CallNamed("String", {e});
}

ExprRef AsBoolean(const ExprRef& e) { return CallNamed("Boolean", {e}); }

// The first players' comparisons convert their second operand first. Two
// names read in either order give the same values, so the operands trade
// places (true when they did) and their conversions keep the player's order;
// anything else keeps the order it was read in.
bool TakeInConversionOrder(ExprRef& a, ExprRef& b)
{
    // Only plain names qualify. A call or member read could run code, and trading places would
    // change the order of its effects. A caller whose operator is not symmetric must turn the
    // operator round when this returns true.
    if (a->kind != Expr::Name || b->kind != Expr::Name)
        return false;
    std::swap(a, b);
    return true;
}

// Builds the negation but keeps the original in origin, so Negate can hand it back. For x < 5 the
// result is the node x >= 5 whose origin is x < 5, and negating that again through Negate gives x
// < 5 and not a double negation.
ExprRef Not(const ExprRef& a)
{
    // The compiler writes a <= b as !(a > b) and a >= b as !(a < b).
    if (a->special == Expr::Less)
        return Make(Expr::Binary, ">=", kRelation, a->kids, Expr::Not, a);
    if (a->special == Expr::Greater)
        return Make(Expr::Binary, "<=", kRelation, a->kids, Expr::Not, a);
    return Make(Expr::Unary, "!", kPrefix, {a}, Expr::Not, a);
}

// The condition under which an If does not jump.
ExprRef Negate(const ExprRef& a)
{
    // An If jumps over its block when its condition holds, so the text needs the opposite. Where
    // the list has [x < 5] Not If, the origin x < 5 is returned and no "!" appears in the text.
    if (a->special == Expr::Not && a->origin)
        return a->origin;
    return Not(a);
}

// Declared ahead because keys and argument lists are rendered by functions that Render itself
// calls.
void Render(const Expr& e, int minPrec, std::string& out);

// A member key written after a dot.
bool IsDotKey(const Expr& key) { return key.isString && IsMemberName(key.value); }

// How the compiler takes a call of `callee` with `count` arguments: callees
// by name and methods by name ask it (once per form); calls of other values
// are the script's own.
Avm1CallForm CallForm(const Expr& callee, size_t count)
{
    // The answer decides how a call is written, and whether a member may follow it with a dot. A
    // callee that is neither a name nor a member with a plain key is Value at once, without asking
    // the compiler.
    std::string object, name;
    bool method = false;
    if (callee.kind == Expr::Name) {
        // A dotted name is a method of the path before its last dot.
        const size_t dot = callee.text.rfind('.');
        name = callee.text.substr(dot == std::string::npos ? 0 : dot + 1);
        if (dot != std::string::npos) {
            method = true;
            object = callee.text.substr(0, dot);
            // An object that is itself a path is passed as empty: for a.b.c() the name is c, the
            // call counts as a method and the object is unknown. For Math.abs() the object is
            // Math.
            if (object.find('.') != std::string::npos)
                object.clear();
        }
    } else if (callee.kind == Expr::Member && IsDotKey(*callee.kids[1])) {
        method = true;
        name = callee.kids[1]->value;
        if (callee.kids[0]->kind == Expr::Name && callee.kids[0]->text.find('.') == std::string::npos)
            object = callee.kids[0]->text;
    } else {
        return Avm1CallForm::Value;
    }
    static std::mutex guard;
    static std::map<std::tuple<bool, std::string, std::string, size_t>, Avm1CallForm> known;
    const auto key = std::make_tuple(method, platform::AsciiLower(object), platform::AsciiLower(name), count);
    // The table is static and so shared by every translator in the process, hence the lock. It
    // stays held while the compiler is asked, so that call must not lead back here: a std::mutex
    // cannot be locked twice by one thread.
    const std::lock_guard<std::mutex> lock(guard);
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    // A null object stands for a plain function, while an empty string stands for a method whose
    // object is not a simple name. The two must stay distinct, and method is part of the key for
    // the same reason.
    const Avm1CallForm form = ClassifyAvm1Call(method ? &object : nullptr, name, static_cast<int>(count));
    known.emplace(key, form);
    return form;
}

// The compiler reads ".name" after these values only (after a number that
// is no negative one, a string, a name, a member, a call that gives a
// value...); after any other the member goes in brackets, which read the
// same member.
bool TakesDotMember(const Expr& object)
{
    switch (object.kind) {
    case Expr::Name:
    case Expr::Member:
    case Expr::ArrayLit:
    case Expr::New:
    case Expr::Assign:
    case Expr::Conditional:
    case Expr::Raw: return true;
    // The literals true, null and undefined carry neither flag and so get brackets. An infinite
    // number, written 1e999, gets them too, as does any number whose text starts with a minus
    // sign.
    case Expr::Literal: return object.isString || (object.isNumber && std::isfinite(object.number) && object.text[0] != '-');
    case Expr::Binary: {
        static const char* const kOperators[] = {"+", "-", "*", "/", "%", "<<", ">>", ">>>", "&", "|", "^", "&&", "||"};
        return std::any_of(std::begin(kOperators), std::end(kOperators),
                           [&](const char* op) { return object.text == op; });
    }
    case Expr::Call: return CallForm(*object.kids[0], object.kids.size() - 1) != Avm1CallForm::NoValue;
    default: return false;
    }
}

// With dot set, writes what follows an object, either .name or [key]; without it, writes the key
// of an object literal. The two ask different questions of the same name, IsMemberName and
// IsDeclarableName. The bracket flag forces the long form even for a plain name.
void RenderKey(const ExprRef& key, std::string& out, bool dot, bool bracket = false)
{
    if (!bracket && key->isString && (dot ? IsMemberName(key->value) : IsDeclarableName(key->value))) {
        if (dot)
            out += '.';
        out += key->value;
        return;
    }
    if (!dot) {
        // An object literal key: a quoted name or a number.
        out += key->isString || key->isNumber ? key->text : QuoteString(key->text);
        return;
    }
    out += '[';
    Render(*key, kAssign, out);
    out += ']';
}

// Items are rendered with kAssign as the least precedence, so an item that held a comma expression
// would get parentheses and not split into two items.
void RenderList(const std::vector<ExprRef>& list, size_t from, std::string& out)
{
    for (size_t i = from; i < list.size(); ++i) {
        if (i > from)
            out += ", ";
        Render(*list[i], kAssign, out);
    }
}

// Appends the text of a node to out. The caller passes the loosest precedence its place accepts;
// passing kPrimary + 1 is the way to force parentheses, since no node has a precedence that high.
void Render(const Expr& e, int minPrec, std::string& out)
{
    const bool paren = e.prec < minPrec;
    if (paren)
        out += '(';
    switch (e.kind) {
    case Expr::Literal:
    case Expr::Name:
    case Expr::Raw: out += e.text; break;
    case Expr::Binary:
        Render(*e.kids[0], e.prec, out);
        out += ' ';
        out += e.text;
        out += ' ';
        // The right operand must bind tighter than the operator itself, because equal operators
        // group to the left. The tree a - (b - c) keeps its parentheses, while (a - b) - c is
        // written a - b - c.
        Render(*e.kids[1], e.prec + 1, out);
        break;
    case Expr::Unary:
        out += e.text;
        Render(*e.kids[0], kPrefix, out);
        break;
    case Expr::Postfix:
        Render(*e.kids[0], kCall, out);
        out += e.text;
        break;
    case Expr::Call:
        // The bracket form hides the method name from the compiler's own argument check. A Refused
        // member always has a string key here, as CallForm answers Value for the other members; a
        // name without a dot has nothing to put in brackets and is written as it is.
        if (CallForm(*e.kids[0], e.kids.size() - 1) == Avm1CallForm::Refused) {
            // A method the compiler refuses with this many arguments
            // (Math.abs()) is the same call with its name in brackets.
            const Expr& callee = *e.kids[0];
            if (callee.kind == Expr::Member) {
                Render(*callee.kids[0], kCall, out);
                RenderKey(callee.kids[1], out, true, true);
            } else if (const size_t dot = callee.text.rfind('.'); dot != std::string::npos) {
                out += callee.text.substr(0, dot) + "[" + QuoteString(callee.text.substr(dot + 1)) + "]";
            } else {
                out += callee.text;
            }
        } else {
            // A function body called on the spot is Raw text of primary precedence and would get
            // no parentheses by itself, so they are forced: (function () {...})().
            Render(*e.kids[0], e.kids[0]->kind == Expr::Raw ? kPrimary + 1 : kCall, out);
        }
        out += '(';
        RenderList(e.kids, 1, out);
        out += ')';
        break;
    case Expr::New:
        out += "new ";
        // Without the forced parentheses, new f()() would take the first pair as the arguments of
        // new; new (f())() makes the result of the call the class.
        Render(*e.kids[0], e.kids[0]->kind == Expr::Call ? kPrimary + 1 : kCall, out);
        out += '(';
        RenderList(e.kids, 1, out);
        out += ')';
        break;
    case Expr::Member:
        Render(*e.kids[0], e.kids[0]->kind == Expr::Raw || e.kids[0]->kind == Expr::ObjectLit ? kPrimary + 1 : kCall,
               out);
        // A key that could follow a dot still goes in brackets when TakesDotMember refuses the
        // object. A key that is no plain name ends up in brackets anyway, inside RenderKey.
        RenderKey(e.kids[1], out, true, IsDotKey(*e.kids[1]) && !TakesDotMember(*e.kids[0]));
        break;
    case Expr::Assign:
        Render(*e.kids[0], kCall, out);
        out += ' ';
        out += e.text;
        out += ' ';
        // The value may be another assignment without parentheses, which gives y = x = 5 for a
        // chain. The target is rendered with kCall, so names and members stay bare.
        Render(*e.kids[1], kAssign, out);
        break;
    case Expr::Conditional:
        // The condition takes nothing looser than ||, so a conditional or an assignment used as
        // the condition is put in parentheses; the two results accept both bare.
        Render(*e.kids[0], kOr, out);
        out += " ? ";
        Render(*e.kids[1], kAssign, out);
        out += " : ";
        Render(*e.kids[2], kAssign, out);
        break;
    case Expr::ArrayLit:
        out += '[';
        RenderList(e.kids, 0, out);
        out += ']';
        break;
    case Expr::ObjectLit:
        out += '{';
        for (size_t i = 0; i < e.kids.size(); ++i) {
            if (i)
                out += ", ";
            out += e.keys[i];
            out += ": ";
            Render(*e.kids[i], kAssign, out);
        }
        out += '}';
        break;
    }
    if (paren)
        out += ')';
}

// Renders a whole expression. A null reference gives an empty string.
std::string Text(const ExprRef& e, int minPrec = kComma)
{
    std::string out;
    if (e)
        Render(*e, minPrec, out);
    return out;
}

constexpr std::string_view kFsCommand = "FSCommand:";

bool IsFsCommand(const std::string& url) { return url.compare(0, kFsCommand.size(), kFsCommand) == 0; }

// fscommand("command", arguments), with no arguments when they are empty.
ExprRef FsCommand(const std::string& url, const ExprRef& arguments)
{
    // What follows the prefix becomes the command: "FSCommand:quit" with an empty target gives
    // fscommand("quit"). The caller must have checked the prefix, or the cut would take other
    // text.
    std::vector<ExprRef> args = {StringLiteral(url.substr(kFsCommand.size()))};
    if (!(arguments->isString && arguments->value.empty()))
        args.push_back(arguments);
    return CallNamed("fscommand", args);
}

bool Pure(const ExprRef& e)
{
    return e->kind == Expr::Literal || e->kind == Expr::Name ||
           (e->kind == Expr::Raw && e->text.find('\n') == std::string::npos);
}

// A value read again gives the same: a literal, a variable or a member of
// one by a literal key.
bool IsPlace(const ExprRef& e)
{
    if (e->kind == Expr::Literal || e->kind == Expr::Name)
        return true;
    // The test descends through the objects, so a.b.c with literal keys passes, while f().b fails
    // at its call and a[i] fails at its key.
    return e->kind == Expr::Member && e->kids[1]->kind == Expr::Literal && IsPlace(e->kids[0]);
}

// The same place: one node, or equal names, or members of the same object
// with equal literal keys.
bool SamePlace(const ExprRef& a, const ExprRef& b)
{
    if (!a || !b)
        return false;
    if (a == b)
        return true;
    if (a->kind == Expr::Name && b->kind == Expr::Name)
        return a->text == b->text;
    if (a->kind == Expr::Member && b->kind == Expr::Member) {
        const ExprRef &ka = a->kids[1], &kb = b->kids[1];
        const bool sameKey = ka == kb || (ka->kind == Expr::Literal && kb->kind == Expr::Literal && ka->text == kb->text);
        const ExprRef &oa = a->kids[0], &ob = b->kids[0];
        // Objects that are different nodes match only when both are plain names. Two separate
        // reads of x.y.z built as nested members do not match, since x.y is a member and not Pure,
        // and such an update is then written out in full.
        return sameKey && (oa == ob || (Pure(oa) && Pure(ob) && SamePlace(oa, ob)));
    }
    return false;
}

// What an expression that assigns gives when it is read again after it
// ran: each assignment is the place it assigned. Null when a second reading
// could give another value (a call, a step).
ExprRef Settled(const ExprRef& e, bool& assigned)
{
    // The flag is set when an assignment is found and never cleared here, so the caller starts it
    // at false. For (x = 5).y the result is x.y with the flag set, and for a plain x it is the
    // same node with the flag untouched.
    switch (e->kind) {
    case Expr::Literal:
    case Expr::Name: return e;
    case Expr::Assign:
        if (e->text != "=" || !IsPlace(e->kids[0]))
            return nullptr;
        assigned = true;
        return e->kids[0];
    case Expr::Member: {
        const ExprRef object = Settled(e->kids[0], assigned);
        if (!object || e->kids[1]->kind != Expr::Literal)
            return nullptr;
        // The same node is returned when nothing changed, which keeps comparisons by identity
        // working.
        return object == e->kids[0] ? e : MemberOf(object, e->kids[1]);
    }
    default: return nullptr;
    }
}

// The property a getProperty or setProperty index names, or -1: a number
// truncated, as the player takes it, only when it falls in the table.
int PropertyIndex(const ExprRef& index)
{
    constexpr int kCount = static_cast<int>(std::size(kProperties));
    // The range is tested before the cast because converting a double outside the range of int is
    // undefined. So 21.9 gives 21, -0.5 gives 0, and 22 or NaN gives -1.
    if (index->isNumber)
        return index->number > -1 && index->number < kCount ? static_cast<int>(index->number) : -1;
    // A string goes through atoi with no range test, so "30" comes back as 30 and text without
    // leading digits as 0; callers check for 0 to 21 before using the table. An index computed at
    // run time gives -1.
    return index->isString ? std::atoi(index->value.c_str()) : -1;
}

}  // namespace

std::string Unquote(const std::string& text)
{
    if (text.empty() || text.front() != '"' || text.back() != '"')
        return text;
    // A single quotation mark is both front and back, so the length is tested to give an empty
    // string. Escapes inside the quotes are left as they are.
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
        // Other bytes, control characters and those above 0x7F included, pass through unchanged,
        // so the literal stays in the encoding of its input.
        default: out += c;
        }
    }
    return out + "\"";
}

// Gives text that reads back as the same double. Whole numbers below 1e21 print without an
// exponent; the rest use the fewest digits that survive the round trip.
std::string FormatNumber(double value)
{
    if (std::isnan(value))
        return "NaN";
    // A number too large to hold: the same pushed number in every player
    // version (Infinity is a variable, which the first players lack).
    if (std::isinf(value))
        return value > 0 ? "1e999" : "-1e999";
    char text[40];
    if (value == std::floor(value) && std::fabs(value) < 1e21) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    // Tries 1 digit, then 2, and stops at the first text strtod turns back into the same value; 17
    // digits are enough for any double. So 0.1 prints as 0.1, but a pushed float 0.1 has become a
    // slightly different double and prints as 0.10000000149011612.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

// One decoded record. Positions are absolute offsets in the byte stream, not indices into m_Code;
// IndexAt converts them. Which of the other fields are filled depends on the code, and a and b
// hold different things for different actions.
struct CActionTranslator::Instr {
    long pos = 0, next = 0;
    int code = 0;
    // Runs parallel to registers: for each pushed item one of the two applies, either a value with
    // register -1 or a null value with a register number.
    std::vector<ExprRef> values;  // Push: null where a register is read
    std::vector<int> registers;
    long target = -1;  // If and Jump
    std::string s1, s2;
    int a = 0, b = 0;
    std::vector<std::pair<int, std::string>> params;
    long bodyEnd = -1;  // functions and with
    int flags = 0;
    // The three parts of a try lie one after the other behind the record, so each end is also the
    // start of the next part.
    long tryEnd = 0, catchEnd = 0, finallyEnd = 0;
    std::string catchName;
    int catchRegister = -1;
};

CActionTranslator::CActionTranslator(SwfBytes& bytes) : m_Bytes(bytes) {}
CActionTranslator::~CActionTranslator() = default;

// Writes a line at once, without looking at a pending assignment. Code that opens or closes a
// block flushes first and then calls this; other statements go through Statement. Lines are joined
// by CR LF with none at the end, which TryLoop relies on when it splits the steps of a for loop.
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

void CActionTranslator::Statement(const std::string& text, bool semicolon)
{
    // A held assignment ran before this statement in the player, so its line has to come first.
    FlushPending();
    AddScriptLine(text, semicolon);
}

// Store holds back an assignment whose value also sits in a register, because the next read of
// that register may use it as an expression. When something else comes first, this writes it as a
// statement and makes the register read the assigned place, so the value is not computed twice.
void CActionTranslator::FlushPending()
{
    if (m_Pending.reg < 0)
        return;
    Pending p = std::move(m_Pending);
    // Cleared before anything is written, so the held assignment cannot be written again; a
    // negative register means that none is held.
    m_Pending = {};
    AddScriptLine(p.statement);
    if (p.reg < static_cast<int>(m_Regs.size()))
        m_Regs[static_cast<size_t>(p.reg)] = p.after;
}

void CActionTranslator::KeepLeftCalls(size_t base)
{
    // A call whose value a list leaves on the stack, never taken, still ran
    // (a compiler's addProperty(...) before the end of a block); one a
    // register still holds is read later and runs there.
    for (size_t k = base; k < m_Stack.size(); ++k) {
        const ExprRef& value = m_Stack[k];
        if ((value->kind == ActionExpr::Call || value->kind == ActionExpr::New) &&
            std::find(m_Regs.begin(), m_Regs.end(), value) == m_Regs.end())
            Statement(Text(value, kComma));
    }
}

// Keeps every pushed expression within the limits, which also bounds the recursion of Render. On a
// breach it warns once, sets m_Aborted so that Block stops before its next step, and gives a
// harmless literal so that the running step can finish.
ExprRef CActionTranslator::Check(ExprRef e)
{
    if (e->depth <= kMaxExpressionDepth && e->size <= kMaxExpressionSize)
        return e;
    if (!m_Aborted)
        Warn("an expression nested more than " + std::to_string(kMaxExpressionDepth) +
             " levels deep or too long to write: the rest of its action list was left out");
    m_Aborted = true;
    return Literal("undefined");
}

void CActionTranslator::Push(ExprRef e) { m_Stack.push_back(Check(std::move(e))); }

// Never returns null. Below m_Floor lie values of the enclosing block, which this block may not
// take; an attempt gives the literal undefined and sets m_Underflow, and Evaluate reads that flag
// to reject a guess.
ExprRef CActionTranslator::Pop()
{
    if (m_Stack.size() <= m_Floor) {
        m_Underflow = true;
        return Literal("undefined");
    }
    ExprRef top = std::move(m_Stack.back());
    m_Stack.pop_back();
    return top;
}

// Takes a count and then that many values. The first value popped is the first argument, so the
// list needs no reversal. The helper call in Step is different: there the last argument lies on
// top.
std::vector<ExprRef> CActionTranslator::Arguments()
{
    const ExprRef count = Pop();
    long n = 0;
    if (count->isNumber && count->number >= 0 && count->number == std::floor(count->number))
        n = static_cast<long>(std::min(count->number, 1e6));
    else
        Warn("an argument count that is no number");
    // The count is cut to what lies above the floor, so a claimed 5 with 2 values present gives 2
    // arguments. The inner min keeps the unsigned subtraction from wrapping when the stack is
    // shorter than the floor.
    n = std::min<long>(n, static_cast<long>(m_Stack.size() - std::min(m_Stack.size(), m_Floor)));
    std::vector<ExprRef> args;
    for (long i = 0; i < n; ++i)
        args.push_back(Pop());
    return args;
}

namespace {

// The characters of UTF-8 text as a player reads it: each byte that starts
// no character, or the part of a character cut short, is one U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text)
{
    std::vector<uint32_t> codes;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    for (size_t i = 0; i < text.size();) {
        const unsigned b = byte(i++);
        int need = 0;
        // The second byte has a narrower range after some lead bytes: 0xE0 and 0xF0 exclude
        // overlong forms, 0xED the surrogates, and 0xF4 codes above U+10FFFF. Once one
        // continuation byte is read, the full range 0x80 to 0xBF applies again.
        unsigned lower = 0x80, upper = 0xBF;
        uint32_t code = b;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            code = b & 0x0F;
            lower = b == 0xE0 ? 0xA0 : 0x80;
            upper = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            code = b & 0x07;
            lower = b == 0xF0 ? 0x90 : 0x80;
            upper = b == 0xF4 ? 0x8F : 0xBF;
        } else if (b >= 0x80) {
            codes.push_back(0xFFFD);
            continue;
        }
        bool whole = true;
        for (int k = 0; k < need; ++k) {
            // The byte that breaks a sequence is not consumed and is decoded afresh on the next
            // round. E2 82 41 gives U+FFFD followed by the letter A, while E2 82 AC gives U+20AC.
            if (i >= text.size() || byte(i) < lower || byte(i) > upper) {
                whole = false;
                break;
            }
            code = (code << 6) | (byte(i++) & 0x3F);
            lower = 0x80;
            upper = 0xBF;
        }
        codes.push_back(whole ? code : 0xFFFD);
    }
    return codes;
}

std::string EncodeUtf8(uint32_t code)
{
    std::string out;
    AppendUtf8(out, code);
    return out;
}

}  // namespace

// Gives an expression for a string of the movie: mostly a literal, or a sum of literals and
// String.fromCharCode calls when UTF-8 text holds characters the code page lacks. The result may
// therefore lack isString, and tests for a literal name then fail.
ExprRef CActionTranslator::MovieString(const std::string& bytes)
{
    if (!m_Bytes.Utf8() ||
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return StringLiteral(bytes);
    // The characters the document's code page holds stay text; the others
    // are String.fromCharCode of their UTF-16 units, joined to the text.
    std::vector<ExprRef> parts;
    std::string text;
    std::vector<ExprRef> units;
    const auto endUnits = [&]() {
        if (units.empty())
            return;
        parts.push_back(CallOf(MemberOf(Name("String"), StringLiteral("fromCharCode")), std::move(units)));
        // The vector was moved from above; clear puts it into a known empty state before it is
        // filled again.
        units.clear();
    };
    for (const uint32_t code : DecodeUtf8(bytes)) {
        const std::string utf8 = EncodeUtf8(code);
        const std::string local = code < 0x80 ? utf8 : platform::FromUtf8(utf8);
        // A conversion that yields something is not enough, because the code page may substitute a
        // similar character. The result must convert back to the same UTF-8 bytes to count as
        // held.
        if (code < 0x80 || (code != 0xFFFD && !local.empty() && platform::ToUtf8(local) == utf8)) {
            endUnits();
            text += local;
            continue;
        }
        if (!text.empty()) {
            parts.push_back(StringLiteral(text));
            text.clear();
        }
        if (code >= 0x10000) {
            // Characters above U+FFFF need two units. For U+1F600 the remainder is 0xF600, giving
            // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00, written as the numbers 55357 and
            // 56832.
            units.push_back(NumberLiteral(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(NumberLiteral(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(NumberLiteral(code));
        }
    }
    // Of units and text at most one is filled here, since starting either ends the other, so the
    // order of these two last steps cannot swap parts.
    endUnits();
    if (!text.empty())
        parts.push_back(StringLiteral(text));
    if (parts.size() == 1 && parts[0]->isString)
        return parts[0];
    // String.fromCharCode gives a string: "" + keeps a lone call one too.
    ExprRef joined = parts.size() == 1 ? Binary("+", kAdditive, StringLiteral(""), parts[0]) : parts[0];
    for (size_t i = 1; i < parts.size(); ++i)
        joined = Binary("+", kAdditive, joined, parts[i]);
    return joined;
}

ExprRef CActionTranslator::LegacyTruth(const ExprRef& truth) const
{
    // Player 4 answers 1 or 0 where later players answer true or false; the
    // compiler writes the later players' comparisons.
    return m_Version < 5 ? CallNamed("Number", {truth}) : truth;
}

// Gives a Name when the script can write the variable directly, otherwise a call of eval with the
// name as a string. Callers test for the kind Name before assigning or deleting, because a call of
// eval is no target for either.
ExprRef CActionTranslator::Variable(const ExprRef& name) const
{
    if (name->isString && FoldedByCompiler(name->value, m_Version))
        return CallNamed("eval", {name});
    if (name->isString)
        for (auto renamed = m_Renames.rbegin(); renamed != m_Renames.rend(); ++renamed)
            // Names before player 7 are the same whatever their case.
            if (renamed->first == name->value ||
                (m_Version < 7 && platform::AsciiLower(renamed->first) == platform::AsciiLower(name->value)))
                return Name(renamed->second);
    // The compiler reads a property's name (_x) as the current clip's
    // property; the player looks the variable up in the with block's
    // object first.
    // A dotted name is one path the player resolves as a whole (falling
    // back on _global), not a chain of members.
    const bool property = name->isString && IsVariableName(name->value) && !IsDeclarableName(name->value);
    if (name->isString && IsVariableName(name->value) && !(property && m_WithDepth > 0))
        return Name(name->value);
    return CallNamed("eval", {name});
}

// ---------------------------------------------------------------- decoding

bool CActionTranslator::Decode(size_t limit)
{
    (void)limit;
    // Reads records into m_Code up to a zero byte or the end of the bytes, and returns true only
    // for the zero byte. Function, with and try bodies are not nested: their records follow in the
    // same array and are bounded by the end positions stored in the opening record.
    while (!m_Bytes.AtEnd()) {
        Instr in;
        in.pos = static_cast<long>(m_Bytes.Position());
        const int code = m_Bytes.ReadByte();
        // The closing byte is not stored. Its position equals next of the last record, which PosOf
        // returns for the index past the end, so jumps to the end of the list still resolve.
        if (code == 0)
            return true;
        // Codes below 0x80 have no length word and no fields; their record is the one byte.
        const size_t length = code >= 0x80 ? m_Bytes.ReadWord() : 0;
        if (m_Bytes.Overrun())
            return false;
        if (length > m_Bytes.Remaining()) {
            Warn("an action record runs past the end of its list");
            m_Bytes.Skip(m_Bytes.Remaining());
            return false;
        }
        const size_t end = m_Bytes.Position() + length;
        in.code = code;
        in.next = static_cast<long>(end);
        if (m_OnAction)
            m_OnAction();
        {
            // Reads inside the scope stop at the end of this record, so a bad count or an
            // unterminated string cannot eat into the next one.
            SwfLimitScope scope(m_Bytes, end);
            switch (code) {
            case 0x96:
                while (m_Bytes.Position() < end && !m_Bytes.Overrun()) {
                    const int type = m_Bytes.ReadByte();
                    ExprRef value;
                    int reg = -1;
                    switch (type) {
                    case 0: value = MovieString(m_Bytes.ReadStringBytes()); break;
                    case 1: {
                        const uint32_t bits = m_Bytes.ReadDWord();
                        float f;
                        std::memcpy(&f, &bits, sizeof f);
                        value = NumberLiteral(f);
                        break;
                    }
                    case 2: value = Literal("null"); break;
                    case 3: value = Literal("undefined"); break;
                    case 4: reg = m_Bytes.ReadByte(); break;
                    case 5: value = Literal(m_Bytes.ReadByte() ? "true" : "false"); break;
                    case 6: {
                        const uint64_t high = m_Bytes.ReadDWord();
                        // The half with the sign and exponent is stored first, so it is read in a
                        // statement of its own before the low half; in one expression the order of
                        // the two reads would not be fixed.
                        const uint64_t bits = (high << 32) | m_Bytes.ReadDWord();
                        double d;
                        std::memcpy(&d, &bits, sizeof d);
                        value = NumberLiteral(d);
                        break;
                    }
                    case 7: value = NumberLiteral(static_cast<int32_t>(m_Bytes.ReadDWord())); break;
                    case 8:
                    case 9: {
                        const size_t index = type == 8 ? m_Bytes.ReadByte() : m_Bytes.ReadWord();
                        // Constants are replaced by their strings while decoding, so a push uses
                        // the pool that stands before it in the byte order, whatever path the
                        // jumps take at run time.
                        if (index < m_ConstantPool.size()) {
                            value = MovieString(m_ConstantPool[index]);
                        } else {
                            Warn("a constant index outside the constant pool");
                            value = StringLiteral("");
                        }
                        break;
                    }
                    // An unknown type gives no length to skip by. The rest of the record is
                    // dropped, the loop then ends at its own condition, and the items read before
                    // it stay.
                    default: m_Bytes.Skip(m_Bytes.Remaining()); continue;  // the rest cannot be sized
                    }
                    // Leaves the item loop before the cut item is stored, so values and registers
                    // keep the same length.
                    if (m_Bytes.Overrun())
                        break;
                    in.values.push_back(value);
                    in.registers.push_back(reg);
                }
                break;
            case 0x99:
            // The offset is signed and counts from the end of the record: 0 means the next record,
            // and a negative value makes a backward jump, from which loops are recognised.
            case 0x9D: in.target = static_cast<long>(end) + static_cast<int16_t>(m_Bytes.ReadWord()); break;
            case 0x81: in.a = m_Bytes.ReadWord(); break;
            case 0x83:
                in.s1 = m_Bytes.ReadString();
                in.s2 = m_Bytes.ReadString();
                break;
            case 0x87: in.a = m_Bytes.ReadByte(); break;
            case 0x88: {
                const int count = m_Bytes.ReadWord();
                // The new pool replaces the old one entirely. The member is not cleared between
                // lists, so a list without a pool record goes on using the last one read.
                m_ConstantPool.clear();
                for (int i = 0; i < count && !m_Bytes.AtEnd(); ++i)
                    m_ConstantPool.push_back(m_Bytes.ReadStringBytes());
                break;
            }
            case 0x8A:
                in.a = m_Bytes.ReadWord();
                in.b = m_Bytes.ReadByte();
                break;
            case 0x8D: in.b = m_Bytes.ReadByte(); break;
            case 0x8B:
            case 0x8C: in.s1 = m_Bytes.ReadString(); break;
            case 0x8E:
            case 0x9B: {
                const bool second = code == 0x8E;
                in.s1 = m_Bytes.ReadString();
                const int count = m_Bytes.ReadWord();
                if (second) {
                    in.a = m_Bytes.ReadByte();
                    in.flags = m_Bytes.ReadWord();
                }
                for (int i = 0; i < count && !m_Bytes.Overrun(); ++i) {
                    // A parameter with register 0 lives in a variable and is read by name;
                    // DoFunction names a register for the others.
                    const int reg = second ? m_Bytes.ReadByte() : 0;
                    in.params.push_back({reg, m_Bytes.ReadString()});
                }
                in.bodyEnd = static_cast<long>(end) + m_Bytes.ReadWord();
                break;
            }
            case 0x8F: {
                in.flags = m_Bytes.ReadByte();
                const long trySize = m_Bytes.ReadWord(), catchSize = m_Bytes.ReadWord(),
                           finallySize = m_Bytes.ReadWord();
                if (in.flags & 4)
                    in.catchRegister = m_Bytes.ReadByte();
                else
                    in.catchName = m_Bytes.ReadString();
                // With the record ending at 100 and sizes 10, 20 and 5, the ends are 110, 130 and
                // 135.
                in.tryEnd = static_cast<long>(end) + trySize;
                in.catchEnd = in.tryEnd + catchSize;
                in.finallyEnd = in.catchEnd + finallySize;
                break;
            }
            case 0x94: in.bodyEnd = static_cast<long>(end) + m_Bytes.ReadWord(); break;
            case 0x9A: in.a = m_Bytes.ReadByte(); break;
            case 0x9F:
                in.a = m_Bytes.ReadByte();
                if (in.a & 2)
                    in.b = m_Bytes.ReadWord();
                break;
            default: break;
            }
            // A push keeps the items that were read whole. Other records become code -1, which
            // Step passes over; they stay in the array so that jumps to their position still
            // resolve.
            if (m_Bytes.Overrun() && code != 0x96) {
                // A record too short for its fields does nothing.
                in.code = -1;
            }
        }
        m_Bytes.ClearOverrun();
        // Moves to the declared end whether the fields took fewer bytes or ran short, so one odd
        // record does not shift those after it.
        m_Bytes.Seek(end);
        m_LastActionCode = code;
        m_Code.push_back(std::move(in));
    }
    return false;
}

// Gives npos for a position that starts no record, such as one in the middle of another. The end
// of the list is a valid position and gives m_Code.size(), so a caller must not read m_Code with
// the result unchecked.
size_t CActionTranslator::IndexAt(long pos) const
{
    const auto it = m_Index.find(pos);
    return it == m_Index.end() ? std::string::npos : it->second;
}

long CActionTranslator::PosOf(size_t index) const
{
    if (index < m_Code.size())
        return m_Code[index].pos;
    return m_Code.empty() ? 0 : m_Code.back().next;
}

// Appends the text of one action list to m_Script, which is not cleared here. Decoding comes first
// because the jump tables need every record, and the tables must be complete before Block runs,
// since Step asks them for loops at the start of each statement.
void CActionTranslator::TranslateActionList()
{
    m_Code.clear();
    m_Index.clear();
    m_Stack.clear();
    m_Loops.clear();
    m_Pending = {};
    m_Regs.assign(256, nullptr);
    m_RegNames.assign(256, std::string());
    m_Aborted = false;
    m_Underflow = false;
    m_Unknown.clear();
    m_Floor = 0;
    m_Base = 0;
    m_Depth = 0;
    m_WithDepth = 0;
    Decode(m_Bytes.Limit());
    m_Steps = 0;
    // A list of 100 records may take 7296 steps, which leaves room for repeated guesses and still
    // ends on input built to make them fail.
    m_StepLimit = 32 * m_Code.size() + 4096;
    for (size_t i = 0; i < m_Code.size(); ++i)
        m_Index.emplace(m_Code[i].pos, i);
    m_Index.emplace(PosOf(m_Code.size()), m_Code.size());
    m_IfTargets.clear();
    m_BackJumps.clear();
    m_BackIfs.clear();
    for (size_t i = 0; i < m_Code.size(); ++i) {
        const Instr& in = m_Code[i];
        if (in.code == 0x9D)
            m_IfTargets.push_back(in.target);
        // Grouped by target, so TryLoop and TryDoWhile can ask whether a loop starts at a record.
        // Unconditional jumps close a while or for loop, conditional ones a do loop. A jump to
        // itself counts as backward.
        if ((in.code == 0x99 || in.code == 0x9D) && in.target <= in.pos && IndexAt(in.target) != std::string::npos)
            (in.code == 0x99 ? m_BackJumps : m_BackIfs)[in.target].push_back(i);
    }
    // The other functions use binary_search on it, which needs sorted data. An If whose target
    // directly follows a Jump shows that the Jump closes a then part and leads over an else.
    std::sort(m_IfTargets.begin(), m_IfTargets.end());
    m_Opened = 0;
    Block(0, m_Code.size());
    FlushPending();
    KeepLeftCalls(0);
    // A target the list set and never reset ends with it.
    while (m_Opened > 0) {
        --m_Opened;
        m_Indent -= 3;
        AddScriptLine("}", false);
    }
    m_Code.clear();
    m_Index.clear();
    m_BackJumps.clear();
    m_BackIfs.clear();
    m_Stack.clear();
}

// ---------------------------------------------------------------- structure

CActionTranslator::Snapshot CActionTranslator::Save(size_t keep) const
{
    const size_t base = m_Stack.size() - std::min(keep, m_Stack.size());
    return {base,
            std::vector<ExprRef>(m_Stack.begin() + static_cast<std::ptrdiff_t>(base), m_Stack.end()),
            m_Script.size(),
            m_LastLine,
            m_Pending,
            m_Regs,
            m_Indent,
            m_Aborted};
}

void CActionTranslator::Restore(Snapshot& s)
{
    // Values below the base were out of reach of what ran since.
    while (m_Stack.size() < s.base)
        m_Stack.push_back(Literal("undefined"));
    m_Stack.resize(s.base);
    m_Stack.insert(m_Stack.end(), s.top.begin(), s.top.end());
    // Truncation undoes the lines written since the snapshot. Pending and registers are moved out
    // of it next, so a snapshot serves for one Restore.
    m_Script.resize(s.scriptSize);
    m_LastLine = s.lastLine;
    m_Pending = std::move(s.pending);
    m_Regs = std::move(s.regs);
    m_Indent = s.indent;
    m_Aborted = s.aborted;
}

// Runs the records from lo up to but not including hi. A step may consume many records and returns
// the next index; a result that does not advance is replaced by i + 1, so the loop always ends.
void CActionTranslator::Block(size_t lo, size_t hi)
{
    hi = std::min(hi, m_Code.size());
    size_t i = lo;
    while (i < hi && !m_Aborted) {
        // Failed guesses (a ternary, a switch) run parts again: the work a
        // list may take stays a fixed multiple of its length.
        if (++m_Steps > m_StepLimit) {
            Warn("an action list too intricate to translate: the rest of it was left out");
            m_Aborted = true;
            break;
        }
        const size_t next = Step(i, hi);
        i = next > i ? next : i + 1;
    }
}

// Translates a nested block three columns deeper. Raising base and floor to the current stack size
// makes the block start with an empty stack of its own and keeps it from popping values of the
// outer one; both are put back afterwards. A given loop becomes the target of break and continue
// inside the block.
void CActionTranslator::SubBlock(size_t lo, size_t hi, const Loop* loop)
{
    if (m_Depth >= kMaxNesting) {
        Warn("actions nested too deep; a block was left out");
        return;
    }
    ++m_Depth;
    const size_t savedBase = m_Base, savedFloor = m_Floor;
    m_Base = m_Stack.size();
    m_Floor = m_Base;
    if (loop)
        m_Loops.push_back(*loop);
    m_Indent += 3;
    Block(lo, hi);
    // Done while the block's indentation and loop are still in force, so that a held assignment is
    // written inside the braces.
    FlushPending();
    KeepLeftCalls(m_Base);
    m_Indent -= 3;
    if (loop)
        m_Loops.pop_back();
    // Values a block leaves (a completion code) go with it.
    m_Stack.resize(std::min(m_Stack.size(), m_Base));
    m_Base = savedBase;
    m_Floor = savedFloor;
    --m_Depth;
}

// Tries a range as a pure expression. It succeeds when the range writes no line, takes nothing
// from below, and leaves exactly the wanted number of values, which then wait on the stack for the
// caller to pop. Otherwise the state is put back, and the caller can translate the range as
// statements.
bool CActionTranslator::Evaluate(size_t lo, size_t hi, size_t values)
{
    if (lo > hi || hi > m_Code.size() || m_Depth >= kMaxNesting)
        return false;
    ++m_Depth;
    Snapshot saved = Save(0);
    const size_t savedBase = m_Base, savedFloor = m_Floor;
    const bool savedUnderflow = m_Underflow;
    const size_t start = m_Stack.size();
    // Step compares the stack size with m_Base to find the start of a statement, and no stack has
    // this size, so loops are not looked for. The test for a switch adds 1, which wraps to 0 and
    // cannot match a stack that holds a value.
    m_Base = std::string::npos;  // no statement structure inside an expression
    m_Floor = start;
    m_Underflow = false;
    Block(lo, hi);
    const bool ok = !m_Underflow && !m_Aborted && m_Script.size() == saved.scriptSize &&
                    m_Stack.size() == start + values;
    m_Base = savedBase;
    m_Floor = savedFloor;
    m_Underflow = savedUnderflow;
    --m_Depth;
    if (!ok) {
        const bool aborted = m_Aborted;
        Restore(saved);
        // Restore sets the old flag again; a limit hit during the attempt must still count.
        m_Aborted = m_Aborted || aborted;
    }
    return ok;
}

// Looks for the step part of a for loop: the furthest forward jump inside the body that is no else
// jump marks where it begins. The part is accepted when the records from there to the closing jump
// hold no jump, block, function, declaration or enumeration and no If lands in their middle.
long CActionTranslator::ContinueTarget(size_t bodyLo, size_t bodyHi, bool& increment) const
{
    increment = false;
    long best = -1;
    const long lo = PosOf(bodyLo), hi = PosOf(bodyHi);
    for (size_t m = bodyLo; m < bodyHi; ++m) {
        const Instr& in = m_Code[m];
        if (in.code != 0x99 || in.target <= in.pos || in.target <= lo || in.target >= hi)
            continue;
        // A jump over an else part is no continue; the exit of a finally or
        // with block's dispatch (If next; Pop; Jump) may be.
        const bool dispatch = m >= 2 && IsCode(m - 1, 0x17) && IsCode(m - 2, 0x9D) && m_Code[m - 2].target == in.next;
        if (!dispatch && std::binary_search(m_IfTargets.begin(), m_IfTargets.end(), in.next))
            continue;
        best = std::max(best, in.target);
    }
    if (best < 0)
        return -1;
    const size_t from = IndexAt(best);
    if (from == std::string::npos)
        return -1;
    for (size_t k = from; k < bodyHi; ++k) {
        const int code = m_Code[k].code;
        if (code == 0x99 || code == 0x9D || code == 0x94 || code == 0x8F || code == 0x9B || code == 0x8E ||
            code == 0x3C || code == 0x41 || code == 0x46 || code == 0x55)
            return -1;
        if (std::binary_search(m_IfTargets.begin(), m_IfTargets.end(), m_Code[k].pos) && k != from)
            return -1;
    }
    increment = true;
    return best;
}

// Recognises a while or for loop that starts at i and returns the index behind it, or npos with
// nothing written. The last backward jump to i within the block closes the loop; earlier ones to
// the same place are continues.
size_t CActionTranslator::TryLoop(size_t i, size_t hi)
{
    const auto found = m_BackJumps.find(m_Code[i].pos);
    if (found == m_BackJumps.end())
        return std::string::npos;
    size_t j = std::string::npos;
    for (size_t k : found->second)
        if (k > i && k < hi && (j == std::string::npos || k > j))
            j = k;
    if (j == std::string::npos)
        return std::string::npos;
    FlushPending();
    const long exit = m_Code[j].next;
    // The condition: the expression before the first If that leaves the loop.
    size_t k = std::string::npos;
    // Only an If that goes exactly to the loop's exit can be its condition. When the code before
    // it has effects of its own, Evaluate fails, the loop becomes while (true), and that If is met
    // again in the body as a conditional break.
    for (size_t m = i; m < j; ++m)
        if (m_Code[m].code == 0x9D && m_Code[m].target == exit) {
            k = m;
            break;
        }
    ExprRef condition;
    size_t bodyLo = i;
    if (k != std::string::npos && Evaluate(i, k, 1)) {
        condition = Negate(Pop());
        bodyLo = k + 1;
    }
    Loop loop;
    loop.breakPos = exit;
    loop.headPos = m_Code[i].pos;
    bool increment = false;
    const long cont = condition ? ContinueTarget(bodyLo, j, increment) : -1;
    std::string incrementText;
    size_t bodyHi = j;
    if (increment) {
        // The steps of a for loop: expression statements joined by commas.
        Snapshot saved = Save(0);
        // The step records stand after the body but are written in the header, so they are
        // translated first, into an emptied script without indentation, and the lines are picked
        // apart below. The lines i++; and j--; become "i++, j--".
        std::string before;
        before.swap(m_Script);
        const int indent = m_Indent;
        m_Indent = 0;
        std::string lines;
        {
            const size_t savedBase = m_Base, savedFloor = m_Floor;
            m_Base = m_Stack.size();
            m_Floor = m_Base;
            Block(IndexAt(cont), j);
            FlushPending();
            lines.swap(m_Script);
            m_Base = savedBase;
            m_Floor = savedFloor;
        }
        m_Script.swap(before);
        m_Indent = indent;
        bool simple = !lines.empty();
        for (size_t at = 0; simple && at < lines.size();) {
            size_t end = lines.find("\r\n", at);
            std::string line = lines.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? lines.size() : end + 2;
            // A line fits in the header when it is a finished statement without a block and
            // without var; one that does not fit sends the records back to be the tail of a while
            // body.
            if (line.empty() || line.back() != ';' || line.find('{') != std::string::npos ||
                line.compare(0, 4, "var ") == 0) {
                simple = false;
                break;
            }
            line.pop_back();
            incrementText += (incrementText.empty() ? "" : ", ") + line;
        }
        if (simple) {
            // Jumps to the step part now read as continue, and the body ends before it so that the
            // steps are not written twice.
            loop.continuePos = cont;
            bodyHi = IndexAt(cont);
        } else {
            Restore(saved);
            incrementText.clear();
        }
    }
    if (!incrementText.empty())
        AddScriptLine("for (; " + Text(condition) + "; " + incrementText + ") {", false);
    else
        AddScriptLine("while (" + (condition ? Text(condition) : std::string("true")) + ") {", false);
    // The body stops before the closing jump. When it starts at i again, the same loop is
    // therefore not found a second time, which would recurse without end.
    SubBlock(bodyLo, bodyHi, &loop);
    AddScriptLine("}", false);
    return j + 1;
}

// Recognises a loop closed by a conditional jump back to i. That jump is taken when the condition
// holds, so the condition goes into the text as it is, without the negation TryLoop needs.
size_t CActionTranslator::TryDoWhile(size_t i, size_t hi)
{
    const auto found = m_BackIfs.find(m_Code[i].pos);
    if (found == m_BackIfs.end())
        return std::string::npos;
    size_t k = std::string::npos;
    for (size_t m : found->second)
        if (m >= i && m < hi && (k == std::string::npos || m > k))
            k = m;
    if (k == std::string::npos)
        return std::string::npos;
    FlushPending();
    Loop loop;
    loop.breakPos = m_Code[k].next;
    // A continue goes to the test: the last forward jump target in the body
    // that is no else part's end.
    for (size_t m = i; m < k; ++m) {
        const Instr& in = m_Code[m];
        if (in.code == 0x99 && in.target > in.pos && in.target <= m_Code[k].pos &&
            !std::binary_search(m_IfTargets.begin(), m_IfTargets.end(), in.next))
            loop.continuePos = std::max(loop.continuePos, in.target);
    }
    AddScriptLine("do {", false);
    // The body leaves the condition on the stack.
    if (m_Depth >= kMaxNesting) {
        Warn("actions nested too deep; a block was left out");
        AddScriptLine("} while (false);", false);
        return k + 1;
    }
    // The steps of SubBlock are repeated here because SubBlock drops the values a block leaves,
    // and the condition is one of them: it has to be popped before the stack is cut.
    ++m_Depth;
    const size_t savedBase = m_Base, savedFloor = m_Floor;
    m_Base = m_Stack.size();
    m_Floor = m_Base;
    m_Loops.push_back(loop);
    m_Indent += 3;
    Block(i, k);
    // With nothing left on the stack the body is written to run once.
    ExprRef condition = m_Stack.size() > m_Base ? Pop() : Literal("false");
    FlushPending();
    m_Indent -= 3;
    m_Loops.pop_back();
    m_Stack.resize(std::min(m_Stack.size(), m_Base));
    m_Base = savedBase;
    m_Floor = savedFloor;
    --m_Depth;
    AddScriptLine("} while (" + Text(condition) + ");", false);
    return k + 1;
}

// Handles a forward conditional jump, trying the closest readings first: && or ||, then a
// conditional expression, then an if statement with or without else. The first two are attempts
// that leave the state as it was when they fail.
size_t CActionTranslator::DoIf(size_t i, size_t hi)
{
    const Instr& in = m_Code[i];
    const size_t t = IndexAt(in.target);
    if (in.target <= in.pos || t == std::string::npos) {
        Pop();
        Warn("a conditional jump outside its block was left out");
        return i + 1;
    }
    // a && b, a || b: [a] PushDuplicate (Not) If end; Pop [b] end:
    if (i + 1 < hi && m_Code[i + 1].code == 0x17 && i >= 1 && t <= hi && m_Stack.size() >= m_Floor + 2) {
        // The two operators differ in the Not: a && b jumps over b when a is false, so the copy is
        // negated before the test, while a || b jumps when a is true. In both cases a itself stays
        // under the copy as the result.
        const bool isAnd = m_Code[i - 1].code == 0x12 && i >= 2 && m_Code[i - 2].code == 0x4C;
        const bool isOr = m_Code[i - 1].code == 0x4C;
        if (isAnd || isOr) {
            Snapshot saved = Save(2);
            // Drops the copy that was tested; the next value is a. The Pop record at i + 1 is
            // passed over by evaluating from i + 2.
            Pop();
            const ExprRef a = Pop();
            if (Evaluate(i + 2, t, 1)) {
                const ExprRef b = Pop();
                Push(Binary(isAnd ? "&&" : "||", isAnd ? kAnd : kOr, a, b));
                return t;
            }
            Restore(saved);
        }
    }
    // c ? a : b: If else; [a] Jump end; else: [b] end:
    if (t > i + 1 && t <= hi && m_Code[t - 1].code == 0x99 && m_Code[t - 1].target > m_Code[t - 1].pos &&
        !IsCompletionJump(t - 1)) {
        const size_t e = IndexAt(m_Code[t - 1].target);
        if (e != std::string::npos && e <= hi && m_Stack.size() > m_Floor) {
            Snapshot saved = Save(1);
            const ExprRef c = Pop();
            if (Evaluate(i + 1, t - 1, 1)) {
                const ExprRef a = Pop();
                if (Evaluate(t, e, 1)) {
                    const ExprRef b = Pop();
                    // The jump leads to the second result, so its condition is negated to select
                    // the first. Both ranges had to give exactly one value, or the whole is put
                    // back and read as an if statement.
                    Push(Make(ActionExpr::Conditional, "", kConditional, {Negate(c), a, b}));
                    return e;
                }
            }
            Restore(saved);
        }
    }
    const ExprRef c = Pop();
    FlushPending();
    if (t > hi) {
        // A jump past the block: a break or continue under a condition.
        const Loop* loop = m_Loops.empty() ? nullptr : &m_Loops.back();
        if (loop && in.target == loop->breakPos)
            AddScriptLine("if (" + Text(c) + ") {\r\n" + std::string(static_cast<size_t>(m_Indent + 3), ' ') +
                              "break;\r\n" + std::string(static_cast<size_t>(m_Indent), ' ') + "}",
                          false);
        else
            Warn("a conditional jump outside its block was left out");
        return i + 1;
    }
    size_t thenHi = t, elseHi = std::string::npos;
    if (t > i + 1 && m_Code[t - 1].code == 0x99) {
        const Instr& jump = m_Code[t - 1];
        const size_t e = IndexAt(jump.target);
        const Loop* loop = m_Loops.empty() ? nullptr : &m_Loops.back();
        // A jump at the end of the then part may be a break or continue of the loop around it. It
        // must stay in the block as a statement and not be taken for the jump over an else part.
        const bool loopJump =
            loop && (jump.target == loop->breakPos || jump.target == loop->continuePos || jump.target == loop->headPos);
        if (jump.target > jump.pos && e != std::string::npos && e <= hi && e > t && !loopJump &&
            !IsCompletionJump(t - 1)) {
            // The jump over the else part is left out of the then block, where JumpStatement would
            // warn about it.
            thenHi = t - 1;
            elseHi = e;
        }
    }
    AddScriptLine("if (" + Text(Negate(c)) + ") {", false);
    SubBlock(i + 1, thenHi, nullptr);
    AddScriptLine("}", false);
    if (elseHi != std::string::npos) {
        AddScriptLine("else {", false);
        SubBlock(t, elseHi, nullptr);
        AddScriptLine("}", false);
        return elseHi;
    }
    return t;
}

// Tries to read a switch from a duplicated value at i, and returns the index behind it or npos
// with the state put back. The whole chain of tests and label stubs is checked before a line is
// written, so a mismatch anywhere costs nothing but steps.
size_t CActionTranslator::TrySwitch(size_t i, size_t hi)
{
    // [d] (PushDuplicate [case] StrictEquals If label)... Pop Jump default;
    // each label: Pop Jump body.
    struct Case {
        ExprRef value;
        long label;
        long body = -1;
    };
    Snapshot saved = Save(1);
    const size_t savedMark = i;
    std::vector<Case> cases;
    size_t m = i;
    const ExprRef d = m_Stack.back();
    while (m < hi && m_Code[m].code == 0x4C) {
        size_t s = m + 1;
        // Before player 6 there is no strict equality: cases compare loosely.
        const int compare = m_Version < 6 ? 0x49 : 0x66;
        while (s + 1 < hi && !(m_Code[s].code == compare && m_Code[s + 1].code == 0x9D))
            ++s;
        // The case value is whatever stands between the copy and the comparison, and has to be a
        // single expression. The copy itself is never pushed; the value switched on stays on the
        // stack until the pattern is certain.
        if (s + 1 >= hi || !Evaluate(m + 1, s, 1)) {
            Restore(saved);
            return std::string::npos;
        }
        cases.push_back({Pop(), m_Code[s + 1].target});
        m = s + 2;
    }
    if (cases.empty() || m + 1 >= hi || m_Code[m].code != 0x17 || m_Code[m + 1].code != 0x99) {
        Restore(saved);
        return std::string::npos;
    }
    const long defaultPos = m_Code[m + 1].target;
    size_t bodiesLo = m + 2;
    long lastBody = -1;
    for (Case& c : cases) {
        const size_t l = IndexAt(c.label);
        if (l == std::string::npos || l + 1 >= hi || m_Code[l].code != 0x17 || m_Code[l + 1].code != 0x99) {
            Restore(saved);
            return std::string::npos;
        }
        c.body = m_Code[l + 1].target;
        lastBody = std::max(lastBody, c.body);
        // Bodies start behind the last of the stubs, so the search for breaks below does not
        // mistake the stubs' own jumps for them.
        bodiesLo = std::max(bodiesLo, l + 2);
    }
    (void)savedMark;
    const Loop* outer = m_Loops.empty() ? nullptr : &m_Loops.back();
    long end = -1;
    // The end of the switch is not recorded, so it is inferred from the breaks: the furthest
    // forward jump that lands at or behind the last body and is neither an outer loop's jump nor a
    // jump over an else part.
    for (size_t k = bodiesLo; k < hi; ++k) {
        const Instr& in = m_Code[k];
        if (in.code != 0x99 || in.target <= in.pos || in.target > PosOf(hi) || in.target < lastBody)
            continue;
        if (outer && (in.target == outer->breakPos || in.target == outer->continuePos || in.target == outer->headPos))
            continue;
        if (std::binary_search(m_IfTargets.begin(), m_IfTargets.end(), in.next) && in.target < PosOf(hi))
            continue;
        end = std::max(end, in.target);
    }
    bool hasDefault;
    // When the default jump lands before the end, or before the last case body, there is code at
    // its target and a default label is written. Otherwise it leads to the end itself and the
    // switch has none.
    if (end > defaultPos || (defaultPos < lastBody)) {
        hasDefault = true;
        if (end < 0)
            end = PosOf(hi);
    } else {
        hasDefault = false;
        end = std::max(end, defaultPos);
    }
    end = std::min(end, PosOf(hi));
    const size_t e = IndexAt(end);
    if (e == std::string::npos) {
        Restore(saved);
        return std::string::npos;
    }
    Pop();  // the discriminant
    FlushPending();
    std::vector<std::pair<long, std::string>> labels;
    for (const Case& c : cases)
        labels.push_back({c.body, "case " + Text(c.value) + ":"});
    if (hasDefault)
        labels.push_back({defaultPos, "default:"});
    // Bodies are written in the order they lie in the list, which keeps falling through from one
    // to the next. The stable sort leaves cases that share a body in the order they were tested.
    std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    AddScriptLine("switch (" + Text(d) + ") {", false);
    Loop loop;
    loop.breakPos = end;
    if (outer) {
        // A break inside belongs to the switch, but a continue still belongs to the loop around
        // it, so those positions are taken over.
        loop.continuePos = outer->continuePos;
        loop.headPos = outer->headPos;
    }
    for (size_t n = 0; n < labels.size();) {
        const long at = labels[n].first;
        m_Indent += 3;
        while (n < labels.size() && labels[n].first == at)
            AddScriptLine(labels[n++].second, false);
        // Each body runs up to the next label's body, and the last one up to the end. Labels with
        // the same position were written together just above and share this one block.
        const long until = n < labels.size() ? labels[n].first : end;
        const size_t a = IndexAt(at), b = IndexAt(until);
        if (a != std::string::npos && b != std::string::npos && a <= b)
            SubBlock(a, b, &loop);
        m_Indent -= 3;
    }
    AddScriptLine("}", false);
    return e;
}

// Reads an enumeration as for (name in object). The shape is matched record by record before the
// object is popped; on a mismatch the object is dropped, a warning is given, and translation goes
// on with the next record.
size_t CActionTranslator::DoForIn(size_t i, size_t hi)
{
    const Instr& in = m_Code[i];
    // Enumerate; head: StoreRegister r; Push null; Equals2; If exit;
    // Push name; Push r (or one Push of both); DefineLocal or SetVariable;
    // body; Jump head. A function's register variable takes the name as
    // Push r; StoreRegister k; Pop.
    const auto fail = [&]() {
        Pop();
        Warn("an enumeration the translator does not know was left out");
        return i + 1;
    };
    if (i + 7 >= hi)
        return fail();
    const Instr& store = m_Code[i + 1];
    const Instr& test = m_Code[i + 4];
    const Instr& name = m_Code[i + 5];
    const Instr& read = m_Code[i + 6];
    const int define = m_Code[i + 7].code;
    if (store.code != 0x87 || m_Code[i + 2].code != 0x96 || m_Code[i + 3].code != 0x49 || test.code != 0x9D)
        return fail();
    std::string target;
    size_t body = i + 8;
    if (name.code == 0x96 && name.values.size() == 2 && name.values[0] && name.values[0]->isString &&
        name.registers[0] < 0 && name.registers[1] == store.a && (read.code == 0x3C || read.code == 0x1D)) {
        target = (read.code == 0x3C ? "var " : "") + name.values[0]->value;
        body = i + 7;
    } else if (name.code == 0x96 && name.values.size() == 1 && name.values[0] && name.values[0]->isString &&
        read.code == 0x96 && read.registers.size() == 1 && read.registers[0] == store.a &&
        (define == 0x3C || define == 0x1D))
        target = (define == 0x3C ? "var " : "") + name.values[0]->value;
    else if (name.code == 0x96 && name.registers.size() == 1 && name.registers[0] == store.a && read.code == 0x87 &&
             define == 0x17 && read.a > 0 && read.a < 256 && !m_RegNames[static_cast<size_t>(read.a)].empty()) {
        target = m_RegNames[static_cast<size_t>(read.a)];
        // Emptied so that reads in the body find the register's name and not a value stored before
        // the loop.
        m_Regs[static_cast<size_t>(read.a)] = nullptr;
    } else
        return fail();
    const auto found = m_BackJumps.find(store.pos);
    size_t j = std::string::npos;
    if (found != m_BackJumps.end())
        for (size_t k : found->second)
            if (k >= body && k < hi && (j == std::string::npos || k > j))
                j = k;
    // The exit of the test must be the record behind the closing jump, or the range is no loop of
    // this kind.
    if (j == std::string::npos || m_Code[j].next != test.target)
        return fail();
    const ExprRef object = Pop();
    FlushPending();
    Loop loop;
    loop.headPos = store.pos;
    loop.breakPos = test.target;
    size_t after = j + 1;
    // A loop left by break drops the names still enumerated: Jump over
    // [Push null; Equals2; Not; If back].
    if (after + 4 < hi + 1 && after < m_Code.size() && m_Code[after].code == 0x99) {
        const size_t e = IndexAt(m_Code[after].target);
        const size_t c = after + 1;
        // The test of e comes first: it proves that four records stand between, so reading them
        // stays within the array.
        if (e == c + 4 && e <= hi && m_Code[c].code == 0x96 && m_Code[c + 1].code == 0x49 &&
            m_Code[c + 2].code == 0x12 && m_Code[c + 3].code == 0x9D && m_Code[c + 3].target == m_Code[c].pos) {
            loop.breakPos = m_Code[c].pos;
            after = e;
        }
    }
    // One of the two actions takes the name of a variable, so a string that is a path is written
    // bare, as in for (x in _root.list). The other takes the object itself, and there a string
    // stays a string.
    std::string objectText = in.code == 0x46 && object->isString && IsPath(object->value) ? object->value : Text(object);
    AddScriptLine("for (" + target + " in " + objectText + ") {", false);
    SubBlock(body, j, &loop);
    AddScriptLine("}", false);
    return after;
}

// Translates a function body in a fresh state and returns the index behind it. The stack,
// registers, loops, held assignment and script of the caller are set aside and put back, since the
// body runs at another time and can use none of them. An unnamed function becomes a Raw expression
// on the stack, a named one a statement.
size_t CActionTranslator::DoFunction(size_t i, size_t hi)
{
    const Instr& in = m_Code[i];
    size_t end = IndexAt(in.bodyEnd);
    if (end == std::string::npos || end > hi) {
        Warn("a block runs outside its action list");
        end = hi;
    }
    std::vector<std::string> locals;
    // A parameter the language cannot declare ("enum", "data") gets a name
    // it can; the body reads it by that name.
    std::vector<std::pair<std::string, std::string>> savedRenames = m_Renames;
    std::vector<std::string> params;
    for (const auto& [reg, name] : in.params) {
        std::string own = name;
        if (!IsDeclarableName(own)) {
            // A word the language keeps takes a "_"; a name no "_" mends (a
            // space, a digit first, nothing) takes one of its place.
            own += '_';
            // "my var" stays unusable with an underscore and, as the first parameter, becomes
            // param1. The loop below adds underscores until the name differs from the original
            // parameters and from the names already given.
            if (!IsDeclarableName(own))
                own = "param" + std::to_string(params.size() + 1);
            const auto taken = [&](const std::string& text) {
                return std::any_of(in.params.begin(), in.params.end(), [&](const auto& p) { return p.second == text; }) ||
                       std::find(params.begin(), params.end(), text) != params.end();
            };
            while (taken(own))
                own += '_';
            // Variable looks names up here while the body is translated, nested functions
            // included; the list is put back at the end so that the rename does not reach the code
            // behind the function.
            m_Renames.push_back({name, own});
        }
        params.push_back(own);
    }
    std::string header = "function (";
    for (size_t p = 0; p < params.size(); ++p)
        header += (p ? ", " : "") + params[p];
    header += ") {";
    // The body is a script of its own.
    std::string savedScript = std::move(m_Script), savedLast = std::move(m_LastLine);
    std::vector<ExprRef> savedStack = std::move(m_Stack), savedRegs = m_Regs;
    std::vector<std::string> savedNames = m_RegNames;
    std::vector<Loop> savedLoops = std::move(m_Loops);
    Pending savedPending = std::move(m_Pending);
    const size_t savedBase = m_Base, savedFloor = m_Floor;
    m_Script.clear();
    m_LastLine.clear();
    m_Stack.clear();
    m_Loops.clear();
    m_Pending = {};
    m_Regs.assign(256, nullptr);
    m_RegNames.assign(256, std::string());
    if (in.code == 0x8E) {
        // Registers the function fills before it runs.
        int reg = 1;
        const struct {
            int preload, suppress;
            const char* name;
        } kPreloads[] = {{0x01, 0x02, "this"},   {0x04, 0x08, "arguments"}, {0x10, 0x20, "super"},
                         {0x40, 0, "_root"},     {0x80, 0, "_parent"},      {0x100, 0, "_global"}};
        // The registers are filled from 1 upward in the order of the table, and just for the flags
        // that are set: with 0x01 and 0x04, register 1 is this and register 2 is arguments; with
        // 0x04 alone, arguments is in register 1.
        for (const auto& p : kPreloads)
            if (in.flags & p.preload)
                m_RegNames[static_cast<size_t>(reg++)] = p.name;
        // Done after the preloads, so a parameter's register takes the parameter's name. The new
        // name is used, to agree with the header.
        for (size_t p = 0; p < in.params.size(); ++p)
            if (const int r = in.params[p].first; r > 0 && r < 256)
                m_RegNames[static_cast<size_t>(r)] = params[p];
        // The function's other registers hold its local variables: they get
        // names of their own, declared at the top of its body.
        for (int r = 1; r < std::min(in.a, 256); ++r)
            if (m_RegNames[static_cast<size_t>(r)].empty()) {
                m_RegNames[static_cast<size_t>(r)] = "register" + std::to_string(r);
                locals.push_back(m_RegNames[static_cast<size_t>(r)]);
            }
    }
    m_Base = 0;
    m_Floor = 0;
    m_Indent += 3;
    if (m_Depth < kMaxNesting) {
        ++m_Depth;
        Block(i + 1, end);
        FlushPending();
        KeepLeftCalls(0);
        --m_Depth;
    } else {
        Warn("actions nested too deep; a block was left out");
    }
    m_Indent -= 3;
    std::string body = std::move(m_Script);
    std::string declarations;
    for (const std::string& name : locals)
        if (body.find(name) != std::string::npos)
            declarations += std::string(static_cast<size_t>(std::max(m_Indent, 0) + 3), ' ') + "var " + name + ";\r\n";
    if (!declarations.empty())
        body = declarations + body;
    m_Script = std::move(savedScript);
    m_LastLine = std::move(savedLast);
    m_Stack = std::move(savedStack);
    m_Regs = std::move(savedRegs);
    m_RegNames = std::move(savedNames);
    m_Loops = std::move(savedLoops);
    m_Pending = std::move(savedPending);
    m_Base = savedBase;
    m_Floor = savedFloor;
    m_Renames = std::move(savedRenames);
    // function (m) { trace(m); }: the movie's own trace, which every export
    // writes again; kept, it would call itself.
    const bool tracePrelude = in.params.size() == 1 &&
                              body == std::string(static_cast<size_t>(std::max(m_Indent, 0) + 3), ' ') + "trace(" +
                                          params[0] + ");";
    const std::string text =
        header + "\r\n" + body + (body.empty() ? "" : "\r\n") + std::string(static_cast<size_t>(std::max(m_Indent, 0)), ' ') + "}";
    // A named function is a declaration, even where values wait on the stack.
    if (!in.s1.empty()) {
        if (tracePrelude && in.s1 == "trace")
            return end;
        // "function get" starts a getter; a name no declaration takes is set
        // as a local variable would be.
        if (in.s1 == "get" || in.s1 == "set")
            Statement("var " + in.s1 + " = " + text);
        else if (IsDeclarableName(in.s1))
            Statement("function " + in.s1 + text.substr(std::string_view("function ").size()), false);
        else {
            Warn("a function " + in.s1 + " the script language cannot declare was set as a variable");
            Statement("set(" + QuoteString(in.s1) + ", " + text + ")");
        }
    } else {
        // The mark lets Store drop the function when it is assigned to a variable or member called
        // trace. The text holds line breaks, so Pure does not count it as simple.
        Push(Make(ActionExpr::Raw, text, kPrimary, {}, tracePrelude ? ActionExpr::TracePrelude : ActionExpr::None));
    }
    return end;
}

bool CActionTranslator::IsCode(size_t m, int code) const { return m < m_Code.size() && m_Code[m].code == code; }

bool CActionTranslator::IsNumberPush(size_t m) const
{
    return IsCode(m, 0x96) && m_Code[m].values.size() == 1 && m_Code[m].values[0] && m_Code[m].values[0]->isNumber;
}

// Reads the code behind a finally or with block that sends a break or continue onward, and returns
// the index past its last Pop. Without a match it gives npos and an empty list. The pair stored is
// the number that means a normal end and the place any other number leads to.
size_t CActionTranslator::ParseDispatch(size_t m, size_t hi, std::vector<std::pair<double, long>>& exits) const
{
    // PushDuplicate; Push n; Equals2; If next; Pop; [[Pop;] Push k;] Jump target; next: Pop
    exits.clear();
    if (m + 5 < hi && IsCode(m, 0x4C) && IsNumberPush(m + 1) && IsCode(m + 2, 0x49) && IsCode(m + 3, 0x9D) &&
           IsCode(m + 4, 0x17)) {
        const double n = m_Code[m + 1].values[0]->number;
        if (IsCode(m + 5, 0x99) && m_Code[m + 3].target == m_Code[m + 5].next) {
            exits.push_back({n, m_Code[m + 5].target});
            m += 6;
        } else if (IsNumberPush(m + 5) && IsCode(m + 6, 0x99) && m + 6 < hi &&
                   m_Code[m + 3].target == m_Code[m + 6].next) {
            // Through an enclosing finally block: its own code, then its dispatch.
            exits.push_back({n, m_Code[m + 5].pos});
            m += 7;
        } else if (IsCode(m + 5, 0x17) && IsNumberPush(m + 6) && IsCode(m + 7, 0x99) && m + 7 < hi &&
                   m_Code[m + 3].target == m_Code[m + 7].next) {
            // Inside an enclosing finally block: its code dropped as well.
            exits.push_back({n, m_Code[m + 6].pos});
            m += 8;
        }
    }
    if (exits.empty() || m >= hi || !IsCode(m, 0x17)) {
        exits.clear();
        return std::string::npos;
    }
    return m + 1;
}

// Follows an exit through enclosing blocks to where it finally lands, so that JumpStatement can
// compare it with the loop's positions. Each round needs a number push and a jump to a known
// finally block; the bound of 16 stops lists whose exits lead in a circle.
long CActionTranslator::ResolveExit(long target) const
{
    for (int guard = 0; guard < 16; ++guard) {
        const size_t at = IndexAt(target);
        if (at == std::string::npos || !IsNumberPush(at) || !IsCode(at + 1, 0x99))
            return target;
        const double code = m_Code[at].values[0]->number;
        bool found = false;
        for (auto c = m_Completions.rbegin(); c != m_Completions.rend() && !found; ++c)
            if (c->finallyPos == m_Code[at + 1].target)
                for (const auto& [n, t] : c->exits)
                    if (n != code) {
                        target = t;
                        found = true;
                        break;
                    }
        if (!found)
            return target;
    }
    return target;
}

// True for a jump that follows the push of a number and leads to the innermost finally block. DoIf
// must not take such a jump for the one over an else part.
bool CActionTranslator::IsCompletionJump(size_t m) const
{
    return !m_Completions.empty() && m >= 1 && IsCode(m, 0x99) && IsNumberPush(m - 1) &&
           m_Code[m].target == m_Completions.back().finallyPos;
}

size_t CActionTranslator::DoWith(size_t i, size_t hi)
{
    const Instr& in = m_Code[i];
    size_t end = IndexAt(in.bodyEnd);
    if (end == std::string::npos || end > hi) {
        Warn("a block runs outside its action list");
        end = hi;
    }
    const ExprRef object = Pop();
    FlushPending();
    // Break and continue leave the block as they leave a try block.
    std::vector<std::pair<double, long>> exits;
    const size_t after = ParseDispatch(end, hi, exits);
    // Registered before the body is translated, since Step looks for the number pushes inside it,
    // and removed again after it.
    if (!exits.empty())
        m_Completions.push_back({in.bodyEnd, exits});
    AddScriptLine("with (" + Text(object) + ") {", false);
    Loop* loop = m_Loops.empty() ? nullptr : &m_Loops.back();
    Loop copy = loop ? *loop : Loop();
    // Variable reads this depth to write property names through eval inside the block.
    ++m_WithDepth;
    SubBlock(i + 1, end, loop ? &copy : nullptr);
    --m_WithDepth;
    AddScriptLine("}", false);
    if (!exits.empty()) {
        m_Completions.pop_back();
        // Skips the dispatch code as well, which has no counterpart in the script.
        return after;
    }
    return end;
}

// Writes try, catch and finally from the three ranges of the record. The flags say which parts
// exist: 1 a catch, 2 a finally, 4 that the caught value goes to a register and not to a named
// variable. If an end does not resolve, the rest of the enclosing block is skipped.
size_t CActionTranslator::DoTry(size_t i, size_t hi)
{
    const Instr& in = m_Code[i];
    size_t tryHi = IndexAt(in.tryEnd), catchHi = IndexAt(in.catchEnd), finallyHi = IndexAt(in.finallyEnd);
    if (tryHi == std::string::npos || catchHi == std::string::npos || finallyHi == std::string::npos ||
        finallyHi > hi) {
        Warn("a block runs outside its action list");
        return hi;
    }
    FlushPending();
    // With a finally block, break and continue inside leave through it: the
    // code pushes a number and jumps to the finally block, which then
    // dispatches on that number: (PushDuplicate Push n Equals2 If next;
    // Pop Jump target;)... next: Pop.
    size_t after = finallyHi;
    std::vector<std::pair<double, long>> exits;
    if (in.flags & 2) {
        const size_t end = ParseDispatch(finallyHi, hi, exits);
        if (end != std::string::npos)
            after = end;
    }
    // A leaving jump inside the try or catch part goes to the start of the finally part, which is
    // where the catch part ends.
    Completion completion{in.catchEnd, exits};
    if (!exits.empty())
        m_Completions.push_back(completion);
    AddScriptLine("try {", false);
    SubBlock(i + 1, tryHi, m_Loops.empty() ? nullptr : &m_Loops.back());
    AddScriptLine("}", false);
    if (in.flags & 1) {
        std::string name = in.catchName;
        if (in.flags & 4) {
            name = "error" + std::to_string(in.catchRegister);
            // Reads of the register in the catch block then give this name: register 3 is written
            // error3, the same as in the catch header.
            if (in.catchRegister >= 0 && in.catchRegister < 256)
                m_RegNames[static_cast<size_t>(in.catchRegister)] = name;
        }
        AddScriptLine("catch (" + name + ") {", false);
        SubBlock(tryHi, catchHi, m_Loops.empty() ? nullptr : &m_Loops.back());
        AddScriptLine("}", false);
    }
    if (!exits.empty())
        m_Completions.pop_back();
    if (in.flags & 2) {
        AddScriptLine("finally {", false);
        // The completion code on the stack stays out of the text.
        // A break inside it drops the code and jumps to the dispatch with its own.
        if (!exits.empty()) {
            // Stands for the number the player has on the stack at this point. SubBlock puts its
            // floor above it, so the block cannot pop it into the text, and it is removed
            // afterwards.
            m_Stack.push_back(Literal("0"));
            m_Completions.push_back({in.finallyEnd, exits});
        }
        SubBlock(catchHi, finallyHi, m_Loops.empty() ? nullptr : &m_Loops.back());
        if (!exits.empty()) {
            m_Completions.pop_back();
            m_Stack.pop_back();
        }
        AddScriptLine("}", false);
    }
    return after;
}

// Turns a jump into break or continue of the innermost loop. The exit is tested first, so it wins
// where the positions coincide. Any other jump cannot be written and gives a warning.
void CActionTranslator::JumpStatement(long target)
{
    const Loop* loop = m_Loops.empty() ? nullptr : &m_Loops.back();
    if (loop && target == loop->breakPos)
        Statement("break");
    else if (loop && (target == loop->continuePos || target == loop->headPos))
        Statement("continue");
    else
        Warn("a jump outside its block was left out");
}

// Writes an assignment in its shortest form: x++, x += 2 or x = value. When a register holds the
// same value node, the value is still to be used, so the assignment is kept in m_Pending and
// becomes either part of a later expression or a statement of its own.
void CActionTranslator::Store(ExprRef target, ExprRef value)
{
    if (value->special == ActionExpr::TracePrelude && (target->kind == ActionExpr::Name || target->kind == ActionExpr::Member)) {
        const std::string name = target->kind == ActionExpr::Name ? target->text : target->kids[1]->value;
        if (name == "trace")
            return;
    }
    int reg = -1;
    for (size_t r = 0; r < m_Regs.size(); ++r)
        if (m_Regs[r] && m_Regs[r] == value) {
            reg = static_cast<int>(r);
            break;
        }
    ExprRef expression, statement;
    const bool stepped = value->special == ActionExpr::Increment || value->special == ActionExpr::Decrement;
    const char* step = value->special == ActionExpr::Increment ? "++" : "--";
    // The list converts x to a number, keeps that in a register, adds 1 and stores the sum. The
    // value's origin is then the conversion, whose own origin is x, and reading the register later
    // gives x++.
    if (stepped && value->origin && value->origin->special == ActionExpr::ToNumber &&
        SamePlace(value->origin->origin, target)) {
        // x++ as a value: the old value, as a number, kept in a register.
        int old = -1;
        for (size_t r = 0; r < m_Regs.size(); ++r)
            if (m_Regs[r] && m_Regs[r] == value->origin) {
                old = static_cast<int>(r);
                break;
            }
        expression = Make(ActionExpr::Postfix, step, kPostfix, {target});
        if (old >= 0) {
            FlushPending();
            m_Pending = {old, expression, target, Text(expression)};
            return;
        }
        Statement(Text(expression));
        return;
    }
    if (stepped && SamePlace(value->origin, target)) {
        // As a statement of its own the step is written x++; used as a value it has to be ++x,
        // since the register holds the new number.
        statement = Make(ActionExpr::Postfix, step, kPostfix, {target});
        expression = Make(ActionExpr::Unary, step, kPrefix, {target});
    } else if (value->kind == ActionExpr::Binary && value->special == ActionExpr::None && value->text != "&&" &&
               value->text != "||" && value->prec >= kShift - 0 && value->prec <= kMultiplicative &&
               SamePlace(value->kids[0], target)) {
        expression = Make(ActionExpr::Assign, value->text + "=", kAssign, {target, value->kids[1]});
    } else if (value->kind == ActionExpr::Binary && value->special == ActionExpr::None &&
               (value->text == "&" || value->text == "|" || value->text == "^") && SamePlace(value->kids[0], target)) {
        expression = Make(ActionExpr::Assign, value->text + "=", kAssign, {target, value->kids[1]});
    } else {
        expression = Make(ActionExpr::Assign, "=", kAssign, {target, value});
    }
    if (!statement)
        statement = expression;
    if (reg >= 0) {
        // An earlier held assignment ran first and is written before this one takes its place.
        FlushPending();
        m_Pending = {reg, expression, target, Text(statement)};
        return;
    }
    Statement(Text(statement));
}

// ---------------------------------------------------------------- actions

// Kept long: one case per action opcode, each a few lines on the one stack,
// read side by side; split up they would only pass the stack around.
size_t CActionTranslator::Step(size_t i, size_t hi)
{
    const Instr& in = m_Code[i];
    // Loops are looked for only when the block's own stack is empty, since a loop cannot begin in
    // the middle of an expression.
    const bool atStatement = m_Base != std::string::npos && m_Stack.size() == m_Base;
    if (atStatement) {
        size_t next = TryLoop(i, hi);
        if (next == std::string::npos)
            next = TryDoWhile(i, hi);
        if (next != std::string::npos)
            return next;
    }
    const auto binary = [&](const char* op, int prec, ActionExpr::Special special = ActionExpr::None) {
        // The right operand was pushed last and so comes off first.
        const ExprRef b = Pop();
        const ExprRef a = Pop();
        Push(Binary(op, prec, a, b, special));
    };
    const auto call = [&](const char* name, int count) {
        std::vector<ExprRef> args(static_cast<size_t>(count));
        // Filled from the back, because the last argument lies on top of the stack.
        for (int k = count - 1; k >= 0; --k)
            args[static_cast<size_t>(k)] = Pop();
        return CallNamed(name, args);
    };
    switch (in.code) {
    case 0x47: binary("+", kAdditive); break;
    case 0x0B: binary("-", kAdditive); break;
    case 0x0C: binary("*", kMultiplicative); break;
    case 0x0D: binary("/", kMultiplicative); break;
    case 0x49: binary("==", kEquality); break;
    case 0x48: binary("<", kRelation, ActionExpr::Less); break;
    case 0x67: binary(">", kRelation, ActionExpr::Greater); break;
    case 0x66: binary("===", kEquality); break;
    // The first players' operators convert their operands first (to
    // numbers, strings or booleans) and always evaluate both: written as the
    // conversions and the operators that do the same.
    case 0x0A: {
        const ExprRef b = Pop(), a = Pop();
        // The left operand is kept as origin so that the clip depth below can undo the sum; the
        // mark also keeps Store from writing it as +=.
        Push(Make(ActionExpr::Binary, "+", kAdditive, {AsNumber(a), AsNumber(b)}, ActionExpr::LegacyAdd, a));
        break;
    }
    case 0x0E: {
        // Never true where a value is no number (== takes NaN as equal to
        // itself); equal infinities are the one pair this gives false.
        ExprRef b = Pop(), a = Pop();
        TakeInConversionOrder(a, b);
        Push(LegacyTruth(Binary("==", kEquality, Binary("-", kAdditive, AsNumber(a), AsNumber(b)), NumberLiteral(0))));
        break;
    }
    case 0x0F: {
        // false, never undefined, where a value is no number.
        const ExprRef b = Pop(), a = Pop();
        // The inner Not folds < into >=, so the text is !(Number(a) >= Number(b)). The compiler
        // turns >= into a negated <, which makes two negations and a plain true or false.
        Push(LegacyTruth(Not(Not(Binary("<", kRelation, AsNumber(a), AsNumber(b), ActionExpr::Less)))));
        break;
    }
    case 0x10:
    case 0x11: {
        const ExprRef b = Pop(), a = Pop();
        const bool isAnd = in.code == 0x10;
        // && and || could skip the second operand, so the bit operators are used on the two
        // booleans, and the double negation turns the number they give back into true or false.
        Push(LegacyTruth(Not(Not(Binary(isAnd ? "&" : "|", isAnd ? kBitAnd : kBitOr, AsBoolean(a), AsBoolean(b))))));
        break;
    }
    case 0x13: {
        ExprRef b = Pop(), a = Pop();
        TakeInConversionOrder(a, b);
        Push(LegacyTruth(Binary("==", kEquality, AsString(a), AsString(b))));
        break;
    }
    case 0x29:
    case 0x68: {
        ExprRef b = Pop(), a = Pop();
        bool less = in.code == 0x29;
        // For two names, a < b becomes String(b) > String(a): the operands have traded places, so
        // the operator turns round with them.
        if (TakeInConversionOrder(a, b))
            less = !less;
        Push(LegacyTruth(Binary(less ? "<" : ">", kRelation, AsString(a), AsString(b))));
        break;
    }
    case 0x21: {
        const ExprRef b = Pop(), a = Pop();
        Push(Binary("+", kAdditive, AsString(a), AsString(b)));
        break;
    }
    case 0x3F: binary("%", kMultiplicative); break;
    case 0x60: binary("&", kBitAnd); break;
    case 0x61: binary("|", kBitOr); break;
    case 0x62: binary("^", kBitXor); break;
    case 0x63: binary("<<", kShift); break;
    case 0x64: binary(">>", kShift); break;
    case 0x65: binary(">>>", kShift); break;
    case 0x54: binary("instanceof", kRelation); break;
    case 0x04: Statement("nextFrame()"); break;
    case 0x05: Statement("prevFrame()"); break;
    case 0x06: Statement("play()"); break;
    case 0x07: Statement("stop()"); break;
    case 0x08: Statement("toggleHighQuality()"); break;
    case 0x09: Statement("stopAllSounds()"); break;
    case 0x12: Push(LegacyTruth(Not(Pop()))); break;
    case 0x14: Push(call("length", 1)); break;
    case 0x15: Push(call("substring", 3)); break;
    case 0x17: {
        // A literal dropped has no effect; a variable read may (a getter).
        const ExprRef value = Pop();
        // A value a register keeps ran here once: the register reads what
        // its assignments left, not the assignments again.
        bool assigned = false;
        if (const ExprRef settled = Settled(value, assigned); settled && assigned)
            for (ExprRef& reg : m_Regs)
                if (reg == value)
                    reg = settled;
        // In parentheses because a statement that starts with function or with a brace would read
        // as a declaration or a block.
        if (value->kind != ActionExpr::Literal)
            Statement(Text(value, value->kind == ActionExpr::Raw || value->kind == ActionExpr::ObjectLit
                                      ? kPrimary + 1
                                      : kComma));
        break;
    }
    case 0x18: Push(call("int", 1)); break;
    case 0x1C: Push(Variable(Pop())); break;
    case 0x1D: {
        const ExprRef value = Pop();
        const ExprRef name = Pop();
        // A name the script cannot write as a target goes to set(), which takes the name as an
        // expression.
        if (const ExprRef variable = Variable(name); variable->kind == ActionExpr::Name)
            Store(variable, value);
        else
            Statement("set(" + Text(name, kAssign) + ", " + Text(value, kAssign) + ")");
        break;
    }
    case 0x20: {
        const ExprRef target = Pop();
        // An empty target ends the block opened before it. Without an open block nothing is
        // written, so braces stay paired; blocks still open at the end are closed by
        // TranslateActionList.
        if (target->isString && target->value.empty()) {
            if (m_Opened > 0) {
                --m_Opened;
                m_Indent -= 3;
                Statement("}", false);
            }
        } else {
            Statement("tellTarget (" + Text(target, kAssign) + ") {", false);
            m_Indent += 3;
            ++m_Opened;
        }
        break;
    }
    case 0x22: {
        const ExprRef index = Pop();
        const ExprRef target = Pop();
        const int n = PropertyIndex(index);
        if (n >= 0 && n <= 21)
            Push(CallNamed("getProperty", {target, Name(kProperties[n])}));
        else
            Push(Literal("undefined"));
        break;
    }
    case 0x23: {
        const ExprRef value = Pop();
        const ExprRef index = Pop();
        const ExprRef target = Pop();
        // The three values are popped before the index is judged, so an unknown property writes
        // nothing but leaves the stack balanced.
        const int n = PropertyIndex(index);
        if (n >= 0 && n <= 21)
            Statement(Text(CallNamed("setProperty", {target, Name(kProperties[n]), value})));
        break;
    }
    case 0x24: {
        ExprRef depth = Pop();
        const ExprRef name = Pop(), source = Pop();
        // The player's clip depths start at 16384; the source gives the
        // depth above that.
        if (depth->special == ActionExpr::LegacyAdd && depth->kids[1]->isNumber && depth->kids[1]->number == 16384)
            depth = depth->origin;
        else
            depth = Binary("-", kAdditive, depth, NumberLiteral(16384));
        Statement(Text(CallNamed("duplicateMovieClip", {source, name, depth})));
        break;
    }
    case 0x25: Statement(Text(call("removeMovieClip", 1))); break;
    case 0x26: Statement(Text(call("trace", 1))); break;
    case 0x27: {
        const ExprRef target = Pop(), lock = Pop(), constrain = Pop();
        std::vector<ExprRef> args = {target, lock};
        const bool bounded = (constrain->isNumber && constrain->number != 0) || constrain->text == "true";
        if (bounded) {
            // The four limits are on the stack only when the flag says so; popping them otherwise
            // would take values of other expressions. They come off in reverse and are listed as
            // left, top, right, bottom.
            const ExprRef y2 = Pop(), x2 = Pop(), y1 = Pop(), x1 = Pop();
            args.insert(args.end(), {x1, y1, x2, y2});
        }
        Statement(Text(CallNamed("startDrag", args)));
        break;
    }
    case 0x28: Statement("stopDrag()"); break;
    case 0x2A: Statement("throw " + Text(Pop())); break;
    case 0x2B: {
        // A cast: the object when it is an instance of the class, else null.
        const ExprRef object = Pop(), type = Pop();
        if (!IsPlace(object) || !IsPlace(type))
            Warn("a cast of a value with effects reads the value twice");
        Push(Make(ActionExpr::Conditional, "", kConditional,
                  {Binary("instanceof", kRelation, object, type), object, Literal("null")}));
        break;
    }
    case 0x30: Push(call("random", 1)); break;
    case 0x31: Push(call("mblength", 1)); break;
    case 0x32: Push(call("ord", 1)); break;
    case 0x33: Push(call("chr", 1)); break;
    case 0x35: Push(call("mbsubstring", 3)); break;
    case 0x36: Push(call("mbord", 1)); break;
    case 0x37: Push(call("mbchr", 1)); break;
    case 0x34: Push(CallNamed("getTimer", {})); break;
    case 0x3A: {
        const ExprRef name = Pop(), object = Pop();
        Push(Make(ActionExpr::Unary, "delete ", kPrefix, {MemberOf(object, name)}));
        break;
    }
    case 0x3B: {
        const ExprRef name = Pop();
        // The compiler deletes a name by its source text, and eval(...) is
        // no name: a dotted path is deleted as the member it ends in.
        ExprRef variable = Variable(name);
        if (variable->kind != ActionExpr::Name && name->isString && IsPath(name->value))
            variable = Name(name->value);
        Push(Make(ActionExpr::Unary, "delete ", kPrefix, {variable}));
        break;
    }
    case 0x3C: {
        const ExprRef value = Pop();
        const ExprRef name = Pop();
        if (name->isString && IsDeclarableName(name->value)) {
            Statement("var " + name->value + " = " + Text(value, kAssign));
            break;
        }
        // No declaration takes the name: the variable is set where the
        // script runs instead.
        Warn("a local variable " + Text(name) + " the script language cannot declare was set as a variable");
        Statement("set(" + Text(name, kAssign) + ", " + Text(value, kAssign) + ")");
        break;
    }
    case 0x3D: {
        const ExprRef name = Pop();
        std::vector<ExprRef> args = Arguments();
        Push(CallOf(Variable(name), args));
        break;
    }
    case 0x3E:
        // A value is returned only if this block has one of its own; a value waiting in an outer
        // block is not taken.
        if (m_Stack.size() > m_Floor && m_Stack.size() > m_Base)
            Statement("return " + Text(Pop()));
        else
            Statement("return");
        break;
    case 0x40: {
        const ExprRef name = Pop();
        std::vector<ExprRef> args = Arguments();
        args.insert(args.begin(), Variable(name));
        Push(Make(ActionExpr::New, "", kCall, args));
        break;
    }
    case 0x41: {
        const ExprRef name = Pop();
        if (name->isString && IsDeclarableName(name->value))
            Statement("var " + name->value);
        else
            Warn("a local variable " + Text(name) + " the script language cannot declare was left out");
        break;
    }
    case 0x42: {
        std::vector<ExprRef> items = Arguments();
        Push(Make(ActionExpr::ArrayLit, "", kPrimary, items));
        break;
    }
    case 0x43: {
        const ExprRef count = Pop();
        long n = count->isNumber && count->number >= 0 ? static_cast<long>(std::min(count->number, 1e6)) : 0;
        // Halved because an entry takes two values, its key and its value.
        n = std::min<long>(n, static_cast<long>((m_Stack.size() - std::min(m_Stack.size(), m_Floor)) / 2));
        std::vector<ExprRef> values;
        std::vector<std::string> keys;
        for (long k = 0; k < n; ++k) {
            values.push_back(Pop());
            const ExprRef key = Pop();
            std::string text;
            if (key->isString && IsDeclarableName(key->value))
                text = key->value;
            else
                RenderKey(key, text, false);
            keys.push_back(text);
        }
        // Entries come off the stack last first, so both lists are reversed, and by the same rule,
        // to keep key and value paired.
        std::reverse(values.begin(), values.end());
        std::reverse(keys.begin(), keys.end());
        auto e = std::make_shared<ActionExpr>();
        e->kind = ActionExpr::ObjectLit;
        e->kids = std::move(values);
        e->keys = std::move(keys);
        Push(Finish(e));
        break;
    }
    case 0x44: Push(Make(ActionExpr::Unary, "typeof ", kPrefix, {Pop()})); break;
    case 0x45: Push(call("targetPath", 1)); break;
    case 0x46:
    case 0x55: return DoForIn(i, hi);
    case 0x4A: {
        const ExprRef value = Pop();
        // The mark and the origin let Store recognise x++ and keep AsNumber from wrapping the
        // value in a second Number().
        Push(Make(ActionExpr::Call, "", kCall, {Name("Number"), value}, ActionExpr::ToNumber, value));
        break;
    }
    case 0x4B: Push(call("String", 1)); break;
    case 0x4C:
        if (m_Stack.size() > m_Floor) {
            if (atStatement || m_Stack.size() == m_Base + 1) {
                const size_t next = TrySwitch(i, hi);
                if (next != std::string::npos)
                    return next;
            }
            // Pushes the same node and not a copy of it; the comparisons by identity in Store and
            // SamePlace depend on that. It passed the limits when it was first pushed.
            m_Stack.push_back(m_Stack.back());
        } else {
            m_Underflow = true;
        }
        break;
    case 0x4D:
        if (m_Stack.size() >= m_Floor + 2)
            std::swap(m_Stack[m_Stack.size() - 1], m_Stack[m_Stack.size() - 2]);
        else
            m_Underflow = true;
        break;
    case 0x4E: {
        const ExprRef key = Pop();
        const ExprRef object = Pop();
        Push(MemberOf(object, key));
        break;
    }
    case 0x4F: {
        const ExprRef value = Pop();
        const ExprRef key = Pop();
        const ExprRef object = Pop();
        Store(MemberOf(object, key), value);
        break;
    }
    case 0x50:
    case 0x51: {
        const ExprRef value = Pop();
        const bool up = in.code == 0x50;
        // The text Number(x) + 1 is correct by itself. The origin x allows Store to write x++ when
        // the result goes back to x.
        Push(Make(ActionExpr::Binary, up ? "+" : "-", kAdditive, {AsNumber(value), NumberLiteral(1)},
                  up ? ActionExpr::Increment : ActionExpr::Decrement, value));
        break;
    }
    case 0x52: {
        const ExprRef method = Pop();
        const ExprRef object = Pop();
        std::vector<ExprRef> args = Arguments();
        // Without a method name the object itself is what gets called, so no member is written.
        const bool plain = method->text == "undefined" || (method->isString && method->value.empty());
        Push(CallOf(plain ? object : MemberOf(object, method), args));
        break;
    }
    case 0x53: {
        const ExprRef method = Pop();
        const ExprRef object = Pop();
        std::vector<ExprRef> args = Arguments();
        const bool plain = method->text == "undefined" || (method->isString && method->value.empty());
        args.insert(args.begin(), plain ? object : MemberOf(object, method));
        Push(Make(ActionExpr::New, "", kCall, args));
        break;
    }
    case 0x69: {
        // Each class is named twice: an assignment that gives one its
        // value runs in the first statement only.
        const ExprRef base = Pop(), derived = Pop();
        bool assigned = false;
        const ExprRef derivedAfter = Settled(derived, assigned), baseAfter = Settled(base, assigned);
        Statement(Text(derived, kCall) + ".prototype.__proto__ = " + Text(base, kCall) + ".prototype");
        Statement(Text(derivedAfter ? derivedAfter : derived, kCall) + ".prototype.__constructor__ = " +
                  Text(baseAfter ? baseAfter : base, kAssign));
        break;
    }
    case 0x81:
        // Records count frames from 0 and the script from 1, so frame 0 gives 1. A play that
        // follows directly belongs to the same statement, and both records are consumed.
        if (i + 1 < hi && m_Code[i + 1].code == 0x06) {
            Statement("gotoAndPlay(" + std::to_string(in.a + 1) + ")");
            return i + 2;
        }
        Statement("gotoAndStop(" + std::to_string(in.a + 1) + ")");
        break;
    case 0x83:
        if (IsFsCommand(in.s1))
            Statement(Text(FsCommand(in.s1, StringLiteral(in.s2))));
        else if (in.s1.empty() && !in.s2.empty())
            // The compiler writes getURL("", target) from the stack, which
            // loads an empty movie where this record unloads one.
            Statement("unloadMovie(" + QuoteString(in.s2) + ")");
        else
            Statement("getURL(" + QuoteString(in.s1) + ", " + QuoteString(in.s2) + ")");
        break;
    case 0x87:
        if (m_Stack.size() > m_Floor && in.a < 256) {
            // The register is about to be overwritten, so an assignment waiting for a read of its
            // old value has to be written now.
            if (m_Pending.reg == in.a)
                FlushPending();
            if (!m_RegNames[static_cast<size_t>(in.a)].empty()) {
                // A named register (a parameter or this): a store to it.
                const ExprRef value = Pop();
                const ExprRef name = Name(m_RegNames[static_cast<size_t>(in.a)]);
                // The stored value also stays on the stack in the player, so the assignment takes
                // its place as an expression. The Pop that usually follows writes it as a
                // statement, and any other use nests it.
                Push(Make(ActionExpr::Assign, "=", kAssign, {name, value}));
                m_Regs[static_cast<size_t>(in.a)] = nullptr;
            } else {
                m_Regs[static_cast<size_t>(in.a)] = m_Stack.back();
            }
        }
        break;
    case 0x8A:
    case 0x8D: {
        const std::string frame = in.code == 0x8A ? std::to_string(in.a + 1) : Text(Pop());
        // The record gives the size of its block as a number of actions, not bytes, so the end is
        // counted in indices and cut at the enclosing block.
        const size_t end = std::min(hi, i + 1 + static_cast<size_t>(in.b));
        Statement("ifFrameLoaded (" + frame + ") {", false);
        SubBlock(i + 1, end, m_Loops.empty() ? nullptr : &m_Loops.back());
        AddScriptLine("}", false);
        return end;
    }
    case 0x8B:
        if (in.s1.empty()) {
            if (m_Opened > 0) {
                --m_Opened;
                m_Indent -= 3;
                Statement("}", false);
            }
        } else {
            Statement("tellTarget (" + QuoteString(in.s1) + ") {", false);
            m_Indent += 3;
            ++m_Opened;
        }
        break;
    case 0x8C:
        if (i + 1 < hi && m_Code[i + 1].code == 0x06) {
            Statement("gotoAndPlay(" + QuoteString(in.s1) + ")");
            return i + 2;
        }
        Statement("gotoAndStop(" + QuoteString(in.s1) + ")");
        break;
    case 0x8E:
    case 0x9B: return DoFunction(i, hi);
    case 0x8F: return DoTry(i, hi);
    case 0x94: return DoWith(i, hi);
    case 0x96:
        // A completion code that leaves a try block through its finally.
        if (!m_Completions.empty() && in.values.size() == 1 && in.values[0] && in.values[0]->isNumber &&
            i + 1 < hi && m_Code[i + 1].code == 0x99 && m_Code[i + 1].target == m_Completions.back().finallyPos) {
            // The dispatch sends every code but its own (0, the normal end) out.
            for (const auto& [code, target] : m_Completions.back().exits)
                if (code != in.values[0]->number) {
                    JumpStatement(ResolveExit(target));
                    return i + 2;
                }
        }
        for (size_t k = 0; k < in.values.size(); ++k) {
            const int reg = in.registers[k];
            if (reg < 0) {
                Push(in.values[k]);
            } else if (m_Pending.reg == reg) {
                Pending p = std::move(m_Pending);
                m_Pending = {};
                m_Regs[static_cast<size_t>(reg)] = p.after;
                Push(p.expression);
            } else if (m_Regs[static_cast<size_t>(reg)]) {
                Push(m_Regs[static_cast<size_t>(reg)]);
            } else if (!m_RegNames[static_cast<size_t>(reg)].empty()) {
                // Reached when the register holds no remembered expression, as with parameters,
                // preloaded values and registers that were assigned by name.
                Push(Name(m_RegNames[static_cast<size_t>(reg)]));
            } else {
                Warn("a register read before any store");
                Push(Literal("undefined"));
            }
        }
        break;
    case 0x99: JumpStatement(in.target); break;
    case 0x9A: {
        const ExprRef target = Pop();
        const ExprRef url = Pop();
        std::vector<ExprRef> args = {url, target};
        // The lower bits choose how variables are sent, with POST taking precedence, and the upper
        // ones which function is written, with loadVariables tested before loadMovie.
        if (in.a & 2)
            args.push_back(StringLiteral("POST"));
        else if (in.a & 1)
            args.push_back(StringLiteral("GET"));
        const char* name = (in.a & 0x80) ? "loadVariables" : (in.a & 0x40) ? "loadMovie" : "getURL";
        if (in.a == 0 && url->isString && IsFsCommand(url->value))
            Statement(Text(FsCommand(url->value, target)));
        else
            Statement(Text(CallNamed(name, args)));
        break;
    }
    case 0x9D: return DoIf(i, hi);
    case 0x9E: Statement(Text(call("call", 1))); break;
    case 0x9F: {
        ExprRef frame = Pop();
        // The player reads a string here as a frame number or label with an
        // optional path ("/:3"); the compiler takes a string literal for a
        // label of the timeline: a string kept an expression comes back as
        // this action.
        if (frame->isString)
            frame = CallNamed("String", {frame});
        Statement(Text(CallNamed((in.a & 1) ? "gotoAndPlay" : "gotoAndStop", {frame})));
        break;
    }
    case 0x88:  // the constant pool, read with the list
    case -1:    // a record too short for its fields
        break;
    default:
        // The set is cleared for each list, so an unknown code is reported once per list however
        // often it occurs. It is passed over without touching the stack.
        if (m_Unknown.insert(in.code).second) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", in.code);
            Warn(std::string("an action the translator does not know (") + code + ") was left out");
        }
        break;
    }
    return i + 1;
}

}  // namespace swfimport
