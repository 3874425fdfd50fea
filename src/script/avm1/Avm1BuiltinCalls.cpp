// Recognition and AVM1 code of the built-in functions of ActionScript 1/2.
#include "script/avm1/Avm1BuiltinCalls.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfDocument.h"
#include "script/avm1/Avm1Codes.h"
#include "script/avm1/Avm1Generator.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/JSCompiler.h"
#include "resource.h"

using namespace avm1code;

namespace {

// Compares exactly, so a caller lowers the name first and the lists hold lower-case names only.
bool In(std::string_view name, std::initializer_list<std::string_view> names)
{
    for (std::string_view known : names) {
        if (name == known)
            return true;
    }
    return false;
}

// The leading decimal digits of a literal's text; 0 without any.
int LeadingNumber(const std::string& text)
{
    long long value = 0;
    // Reading stops at the first character that is no digit: "12.7" gives 12, and a leading sign
    // or letter gives 0.
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 0x7FFFFFFF)
            break;
    }
    return static_cast<int>(value);
}

// Depth 0 of the clips scripts create.
constexpr int kScriptDepthBase = 16384;

// Keeps the stack even for commands whose actions leave nothing: a caller that asked for a value
// finds undefined there, and one that did not finds no extra entry.
void NoValue(Avm1Generator& g, bool want)
{
    if (want)
        g.writer.WriteActionPushUndefined();
}

// The caller has already pushed the URL and then the target, which the action takes from the
// stack. Only the flags byte is written with the action, hence the length of 1.
void GetUrl2(Avm1Generator& g, int flags)
{
    g.Action(kGetUrl2);
    g.writer.WriteUI16(1);
    g.writer.WriteUI8(flags);
}

// The method bits of a literal "get" or "post"; 0 for anything else.
int MethodBits(const Cexpr* argument)
{
    // Only a literal can be read while compiling; an expression for the method yields 0, the same
    // as no method.
    if (!argument || !argument->IsString())
        return 0;
    std::string method = ToLowerAscii(Avm1SourceText(argument));
    return method == "post" ? 2 : method == "get" ? 1 : 0;
}

// `this.<method>(arguments)` with its result dropped.
void MethodOfThis(Avm1Generator& g, const Citems* arguments, const char* method)
{
    // The order is fixed by the call action, which takes the method name from the top, then the
    // object, then the argument count and the arguments. The result is popped here, so callers
    // finish with NoValue to honour their own `want`.
    g.Arguments(arguments);
    g.PushString("this");
    g.Action(kGetVariable);
    g.PushString(method);
    g.Action(kCallMethod);
    g.Action(kPop);
}

}  // namespace

// --- Object methods ------------------------------------------------------------

void CFlashObjectCall::Emit(Avm1Generator& g, bool want)
{
    // The lower-case copy serves only the two hooks below. The name that goes into the script is
    // the callee's own text, with its case unchanged.
    std::string method = ToLowerAscii(Avm1SourceText(callee->GetMemberPart()));
    g.Arguments(arguments.get(), LowercaseFirstArgument(method));
    g.Value(callee->GetObjectPart());
    g.PushString(Avm1SourceText(callee->GetMemberPart()));
    g.Action(kCallMethod);
    // A method call action leaves a result even when the method has none, so an unwanted one must
    // be popped or the stack would grow with each call.
    if (!want)
        g.Action(kPop);
    NoteFeatures(g, method);
}

bool CFlashNoPopCall::LowercaseFirstArgument(const std::string& method) const
{
    // A true result makes Emit ask the generator to write the first argument in lower case; here
    // that argument is a name, not data.
    return method == "getlocal" || method == "createemptymovieclip";
}

void CFlashNoPopCall::NoteFeatures(Avm1Generator& g, const std::string& method) const
{
    // The flag is only ever set, never cleared, so a single such call is enough to mark the whole
    // output of the generator.
    if (In(method, {"getdepth", "getlocal", "registerclass", "createemptymovieclip"}))
        g.usesFlash6Script = true;
}

bool CFlashPopCall::LowercaseFirstArgument(const std::string& method) const
{
    return method == "watch" || method == "unwatch" || method == "createemptymovieclip";
}

void CFlashPopCall::NoteFeatures(Avm1Generator& g, const std::string& method) const
{
    // Matches the method name alone, whatever the object is, so a script's own method called
    // "load" or "send" sets the flag too.
    if (In(method, {"clear", "beginfill", "begingradientfill", "endfill", "linestyle", "lineto", "curveto", "moveto",
                    "setmask", "createtextfield", "createemptymovieclip", "sorton", "addlistener", "removelistener",
                    "attachaudio", "globaltolocal", "localtoglobal", "load", "send", "sendandload", "loadsound",
                    "setinterval", "clearinterval", "watch", "unwatch", "getnewtextformat", "removetextfield",
                    "setnewtextformat", "replacesel", "settextformat"}))
        g.usesFlash6Script = true;
}

void CScriptUpdateAfterEvent::Emit(Avm1Generator& g, bool want)
{
    // Called by plain name, so there is no object part for the inherited Emit to push. The zero is
    // the argument count that the function call action expects beneath the name.
    g.PushZero();
    g.PushString(Avm1SourceText(callee.get()));
    g.Action(kCallFunction);
    g.Action(kPop);
    NoValue(g, want);
}

float CMathCall::GetConstantValue(ScriptEvaluationContext& context)
{
    // Missing arguments count as 0, so the one-argument methods can share this code and simply
    // ignore `b`.
    float a = ArgumentCount() > 0 ? Argument(0)->GetConstantValue(context) : 0.0f;
    float b = ArgumentCount() > 1 ? Argument(1)->GetConstantValue(context) : 0.0f;
    switch (method) {
    case Random:
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        // The remainder lies in 0 to 32767, so the result runs from 0 to 1 with both ends
        // possible.
        return static_cast<float>(std::rand() % 32768) / 32767.0f;
    case Abs: return std::fabs(a);
    case Acos: return std::acos(a);
    case Asin: return std::asin(a);
    case Atan: return std::atan(a);
    case Atan2: return std::atan2(a, b);
    case Ceil: return std::ceil(a);
    case Exp: return std::exp(a);
    case Floor: return std::floor(a);
    case Log: return std::log(a);
    case Max: return a > b ? a : b;
    case Min: return b > a ? a : b;
    case Pow: return std::pow(a, b);
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2. The sum is made in double
    // because in float the largest number below 0.5 plus 0.5 would round to 1, and the result
    // would be 1 instead of 0.
    case Round: return static_cast<float>(std::floor(static_cast<double>(a) + 0.5));
    case Sin: return std::sin(a);
    case Tan: return std::tan(a);
    case Cos: return std::cos(a);
    case Sqrt: return std::sqrt(a);
    }
    return 0.0f;
}

// --- Player commands -------------------------------------------------------------

void CScriptNextFrame::Emit(Avm1Generator& g, bool want) { g.Action(kNextFrame); NoValue(g, want); }
// These commands are single action codes without operands; they neither read nor change the stack,
// so NoValue alone settles the value.
void CScriptPrevFrame::Emit(Avm1Generator& g, bool want) { g.Action(kPrevFrame); NoValue(g, want); }
void CScriptPlayMovie::Emit(Avm1Generator& g, bool want) { g.Action(kPlay); NoValue(g, want); }
void CScriptStopMovie::Emit(Avm1Generator& g, bool want) { g.Action(kStop); NoValue(g, want); }
void CScriptToggleQuality::Emit(Avm1Generator& g, bool want) { g.Action(kToggleQuality); NoValue(g, want); }
void CScriptStopSounds::Emit(Avm1Generator& g, bool want) { g.Action(kStopSounds); NoValue(g, want); }
void CScriptStopDrag::Emit(Avm1Generator& g, bool want) { g.Action(kEndDrag); NoValue(g, want); }

void CScriptGetTimer::Emit(Avm1Generator& g, bool want)
{
    // This action always pushes the time, so the unwanted case needs a pop where the commands
    // above need nothing.
    g.Action(kGetTime);
    if (!want)
        g.Action(kPop);
}

void CScriptEval::Emit(Avm1Generator& g, bool want)
{
    g.ArgumentValue(Argument(0));
    // The argument is evaluated to a string first, and that string is then looked up as a variable
    // name; no code is compiled from it.
    g.Action(kGetVariable);
    if (!want)
        g.Action(kPop);
}

void CScriptConvert::Emit(Avm1Generator& g, bool want)
{
    g.ArgumentValue(Argument(0));
    switch (kind) {
    case Integer: g.Action(kToInteger); break;
    case Number: g.Action(kToNumber); break;
    case String: g.Action(kToString); break;
    case Boolean:
        // There is no action for a conversion to Boolean, so two negations do it: 5 becomes false
        // and then true, 0 becomes true and then false.
        g.Action(kNot);
        g.Action(kNot);
        break;
    }
    if (!want)
        g.Action(kPop);
}

void CScriptPlayerFunction::Emit(Avm1Generator& g, bool want)
{
    // Arguments are pushed in source order, so the last lies on top, as these actions expect:
    // substring("abc", 1, 2) leaves the count 2 above the index 1 above the string. Their number
    // already matches the action, since MakeAvm1BuiltinCall compares it exactly.
    for (int i = 0; i < ArgumentCount(); ++i)
        g.ArgumentValue(Argument(i));
    g.Action(action);
    if (action >= 0x80)
        g.writer.WriteUI16(0);  // a long action's length: nothing follows
    // An action without a result must not be followed by a pop, which would remove an entry
    // belonging to the surrounding expression.
    if (!value)
        NoValue(g, want);
    else if (!want)
        g.Action(kPop);
}

void CScriptGetProperty::Emit(Avm1Generator& g, bool want)
{
    g.ArgumentValue(Argument(0));
    // The property is settled while compiling, from the text of the second argument; only its
    // number reaches the script.
    int index = Avm1Generator::PropertyIndex(ToLowerAscii(Avm1SourceText(Argument(1))));
    if (index == 0)
        g.PushZero();
    else
        g.PushInteger(index < 0 ? 0 : index);
    g.Action(kGetProperty);
    if (!want)
        g.Action(kPop);
}

void CScriptSetProperty::Emit(Avm1Generator& g, bool want)
{
    g.ArgumentValue(Argument(0));
    const int index = Avm1Generator::PropertyIndex(ToLowerAscii(Avm1SourceText(Argument(1))));
    // Every property by its own number: the player ignores the ones it
    // cannot set, where number 0 would move the clip. A name it does not
    // know still sets _x.
    const float number = static_cast<float>(index < 0 ? 0 : index);
    uint32_t bits = 0;
    // Copying the bytes gives the bit pattern of the float without reading it through a pointer of
    // another type.
    std::memcpy(&bits, &number, sizeof bits);
    // Only the upper half of the float is handed over. This loses nothing for whole numbers up to
    // 255, whose lower 16 bits are zero: 13 is 0x41500000, so 0x4150 is passed.
    g.writer.PushFloat(static_cast<int>(bits >> 16));
    // The value comes last because the action takes value, property number and target in that
    // order from the top.
    g.ArgumentValue(Argument(2));
    g.Action(kSetProperty);
    NoValue(g, want);
}

void CScriptGoTo::Emit(Avm1Generator& g, bool want)
{
    SwfDocument* doc = g.document;
    int count = ArgumentCount();
    // Takes a frame number counted from 0 over the whole movie. The operand has 16 bits, so higher
    // bits are cut off. The jump itself does not start playback, which is why gotoAndPlay adds a
    // play action.
    auto gotoFrame = [&](int frame) {
        g.Action(kGotoFrame);
        g.writer.WriteUI16(2);
        g.writer.WriteUI16(frame & 0xFFFF);
        if (play)
            g.Action(kPlay);
    };
    // For a frame known only at run time. The player takes the value from the stack, and the
    // operand byte says whether to play on, so no separate play action follows.
    auto gotoExpression = [&](Cexpr* frame) {
        g.ArgumentValue(frame);
        g.Action(kGotoFrame2);
        g.writer.WriteUI16(1);
        g.writer.WriteUI8(play ? 1 : 0);
    };
    int keyFrames = 0;
    // Without a document the count stays 0; the label search below then finds nothing and leaves
    // the label to the player.
    if (doc) {
        for (int s = 0; s < doc->GetSceneCount(); ++s)
            keyFrames += doc->GetSceneFrameCount(s);
    }
    // A key frame covers its own frame and its tween frames: with a tween count of 4 it takes 5
    // frames.
    auto framesOf = [&](int k) { return doc ? doc->GetKeyFrameTweenCount(k) + 1 : 1; };
    // The frame of the first key frame from `first` on that carries `label`.
    // A label the main timeline lacks is one of the timeline the script
    // runs in (a clip's, or a target's): the player finds it there.
    auto gotoLabel = [&](const std::string& label, int first) {
        // `sum` is the first movie frame of key frame `k`. It also grows over key frames before
        // `first`, since frame numbers count from the start of the movie. With tween counts 0 and
        // 9, key frame 2 begins at frame 1 + 10 = 11.
        int sum = 0;
        for (int k = 0; k < keyFrames; ++k) {
            if (k >= first && doc->GetKeyFrameLabel(k) == label) {
                gotoFrame(sum);
                return;
            }
            sum += framesOf(k);
        }
        g.Action(kGotoLabel);
        // The extra 1 is the zero byte that ends the string; a length without it would make the
        // player read the next action from the wrong place.
        g.writer.WriteUI16(g.writer.GetStringLength(label) + 1);
        g.writer.WriteString(label, 1);
        if (play)
            g.Action(kPlay);
    };
    if (count == 1) {
        Cexpr* frame = Argument(0);
        // Scripts count frames from 1 and the action counts from 0, so 5 becomes 4. The lower
        // bound keeps frame 0 from turning into -1, which the 16-bit operand would store as 65535.
        if (frame->IsInteger())
            gotoFrame(std::max(LeadingNumber(Avm1SourceText(frame)) - 1, 0));
        else if (frame->IsString())
            gotoLabel(Avm1SourceText(frame), 0);
        else
            gotoExpression(frame);
    } else if (count == 2 && Argument(0)->IsString()) {
        Cexpr* frame = Argument(1);
        // Scene names are compared without regard to case, while gotoLabel compares labels
        // exactly.
        std::string scene = ToLowerAscii(Avm1SourceText(Argument(0)));
        int start = -1, first = 0;
        for (int s = 0; doc && s < doc->GetSceneCount(); ++s) {
            if (ToLowerAscii(doc->GetSceneName(s)) == scene) {
                // `start` is the index of the scene's first key frame, not a movie frame. With two
                // scenes of the same name the earlier one is used.
                start = first;
                break;
            }
            first += doc->GetSceneFrameCount(s);
        }
        // For an unknown scene no jump is written, and only NoValue below still runs.
        if (start >= 0) {
            int offset = 0;
            // Turns the key frame index into movie frames. If two key frames with tween counts 0
            // and 9 precede the scene, the offset is 11, and frame 3 of the scene becomes 3 - 1 +
            // 11 = 13. A label search begins at `start` but may run on into later scenes.
            for (int k = 0; k < start; ++k)
                offset += framesOf(k);
            if (frame->IsInteger())
                gotoFrame(std::max(LeadingNumber(Avm1SourceText(frame)) - 1 + offset, 0));
            else if (frame->IsString())
                gotoLabel(Avm1SourceText(frame), start);
            else
                gotoExpression(frame);
        }
    }
    NoValue(g, want);
}

void CScriptDuplicateMovieClip::Emit(Avm1Generator& g, bool want)
{
    // The clone action takes a clip or a path and works in every player;
    // its depth counts from the first depth scripts may use.
    g.ArgumentValue(Argument(0));
    g.ArgumentValue(Argument(1));
    g.ArgumentValue(Argument(2));
    // The base is added by the script itself, so the depth may be any expression: depth 3 ends up
    // as 16387. The clone action then takes the depth, the new name and the source clip from the
    // top down.
    g.PushInteger(kScriptDepthBase);
    g.Action(kAdd);
    g.Action(kCloneSprite);
    NoValue(g, want);
}

void CScriptGetUrl::Emit(Avm1Generator& g, bool want)
{
    if (ArgumentCount() > 0) {
        g.ArgumentValue(Argument(0));
        // The action takes a target in every case, so an absent window still has to be pushed as
        // an empty string.
        if (ArgumentCount() > 1)
            g.ArgumentValue(Argument(1));
        else
            g.PushString("");
        GetUrl2(g, ArgumentCount() > 2 ? MethodBits(Argument(2)) : 0);
    }
    NoValue(g, want);
}

void CScriptFSCommand::Emit(Avm1Generator& g, bool want)
{
    // The command travels as a URL and its parameter in the place of the target: fscommand("quit",
    // "x") pushes "FSCommand:quit" and then "x".
    if (ArgumentCount() > 0) {
        std::string url = "FSCommand:";
        if (Argument(0)->IsString())
            url += Avm1SourceText(Argument(0));
        g.PushString(url);
        if (ArgumentCount() > 1)
            g.ArgumentValue(Argument(1));
        else
            g.PushString("");
        GetUrl2(g, 0);
    }
    NoValue(g, want);
}

void CScriptLoadMovie::Emit(Avm1Generator& g, bool want)
{
    int count = ArgumentCount();
    if (count > 0) {
        g.ArgumentValue(Argument(0));
        // The null test covers a call without a target. A literal number names a level, so 2
        // becomes "_level2"; this also lets loadMovie and loadMovieNum share one node.
        Cexpr* target = Argument(1);
        if (!target)
            g.PushString("");
        else if (target->IsString())
            g.Value(target);
        else if (target->IsInteger())
            g.PushString("_level" + Avm1SourceText(target));
        else
            g.ArgumentValue(target);
        int flags = count == 1 ? 0 : 0x40;
        if (count > 2 && MethodBits(Argument(2)))
            flags = MethodBits(Argument(2));
        GetUrl2(g, flags);
    }
    NoValue(g, want);
}

void CScriptUnloadMovie::Emit(Avm1Generator& g, bool want)
{
    if (ArgumentCount() == 0) {
        // Without arguments the clip that runs the script is meant, so this becomes a method call
        // on `this`.
        MethodOfThis(g, nullptr, "unloadmovie");
    } else {
        Cexpr* target = Argument(0);
        std::string path;
        if (target->IsString())
            path = Avm1SourceText(target);
        else if (target->IsInteger())
            path = "_level" + Avm1SourceText(target);
        // Loading an empty URL into a target unloads what is there. This form keeps both strings
        // inside the action, so nothing goes through the stack.
        g.Action(kGetUrl);
        // The 2 counts the zero bytes that end the two strings.
        g.writer.WriteUI16(g.writer.GetStringLength("") + g.writer.GetStringLength(path) + 2);
        g.writer.WriteString("", 1);
        g.writer.WriteString(path, 1);
    }
    NoValue(g, want);
}

void CScriptPrint::Emit(Avm1Generator& g, bool want)
{
    if (ArgumentCount() > 0) {
        std::string url = "print:";
        // The optional second argument becomes a fragment of the URL: print(clip, "bframe") gives
        // "print:#bframe", with the clip as the target.
        if (ArgumentCount() > 1 && Argument(1)->IsString())
            url += "#" + ToLowerAscii(Avm1SourceText(Argument(1)));
        g.PushString(url);
        g.ArgumentValue(Argument(0));
        GetUrl2(g, 0);
    }
    NoValue(g, want);
}

void CScriptLoadVariables::Emit(Avm1Generator& g, bool want)
{
    if (ArgumentCount() >= 2) {
        g.ArgumentValue(Argument(0));
        g.ArgumentValue(Argument(1));
        int bits = ArgumentCount() > 2 ? MethodBits(Argument(2)) : 0;
        // With a method its bits join 0x80, so "post" gives 0x82 and "get" 0x81; with no method,
        // or one that is no literal, the flags are 0xC0.
        GetUrl2(g, bits ? 0x80 | bits : 0xC0);
    }
    NoValue(g, want);
}

void CScriptLoadVariablesNum::Emit(Avm1Generator& g, bool want)
{
    if (ArgumentCount() >= 2) {
        g.ArgumentValue(Argument(0));
        // A literal number is turned into a level name here, 1 into "_level1"; other expressions
        // are passed on as they are. The rest matches CScriptLoadVariables.
        if (Argument(1)->IsInteger())
            g.PushString("_level" + Avm1SourceText(Argument(1)));
        else
            g.ArgumentValue(Argument(1));
        int bits = ArgumentCount() > 2 ? MethodBits(Argument(2)) : 0;
        GetUrl2(g, bits ? 0x80 | bits : 0xC0);
    }
    NoValue(g, want);
}

void CScriptStartDrag::Emit(Avm1Generator& g, bool want)
{
    int count = ArgumentCount();
    if (count == 0) {
        // With no target given, the clip that runs the script is dragged.
        MethodOfThis(g, nullptr, "startdrag");
    } else if ((count == 1 || count == 5) && Argument(0)->literalType == VT_BOOLEAN) {
        // A leading boolean literal in a call of one or five arguments is the lock flag of the
        // method form, which has no target: startDrag(true) or startDrag(true, 0, 0, 100, 50). The
        // arguments then go unchanged to the method of `this`.
        MethodOfThis(g, arguments.get(), "startdrag");
    } else {
        // StartDrag takes the target, the lock flag and the constrain flag
        // from the top, then the bounds: left, top, right and bottom are
        // pushed first, the target last.
        const bool bounded = count == 6;
        // startDrag("ball", true, 0, 0, 100, 50) pushes 0, 0, 100, 50, then 1, true and "ball".
        // The bounds may be pushed only together with a constrain flag of 1, because the player
        // takes them from the stack only then.
        if (bounded)
            for (int i = 2; i < 6; ++i)
                g.ArgumentValue(Argument(i));
        g.PushInteger(bounded ? 1 : 0);
        if (count >= 2)
            g.ArgumentValue(Argument(1));
        else
            g.PushInteger(0);
        // The target goes in as its text and is not evaluated, so a clip's name written without
        // quotes works like a quoted one.
        g.PushString(Avm1SourceText(Argument(0)));
        g.Action(kStartDrag);
    }
    NoValue(g, want);
}

// --- Recognition ------------------------------------------------------------------

namespace {

using Owned = std::unique_ptr<Cexpr>;
using Items = std::unique_ptr<Citems>;

// Gives every node class the same function signature, so the tables can hold plain pointers to it.
// It works for any class with a constructor of line, callee and arguments. Both operands are moved
// out of the caller's pointers, so it may run only once the call is accepted.
template <class Node>
Owned Make(int line, Owned& callee, Items& arguments)
{
    return std::make_unique<Node>(line, std::move(callee), std::move(arguments));
}

struct GlobalFunction {
    std::string_view name;  // compared by length first
    // Both limits are inclusive; a negative minimum makes CountAllowed skip the check.
    int minArguments, maxArguments;  // -1: any
    Owned (*make)(int, Owned&, Items&);
};

// Names that the script may not reuse with another argument count: a match here with a wrong count
// is refused. Two names may share a node, as loadmovie and loadmovienum do.
const GlobalFunction kGlobals[] = {
    {"gotoandplay", 1, 2, Make<CScriptGoToAndPlay>},
    {"gotoandstop", 1, 2, Make<CScriptGoToAndStop>},
    {"duplicatemovieclip", 3, 3, Make<CScriptDuplicateMovieClip>},
    {"geturl", 1, 3, Make<CScriptGetUrl>},
    {"getproperty", 2, 2, Make<CScriptGetProperty>},
    {"setproperty", 3, 3, Make<CScriptSetProperty>},
    {"togglehighquality", 0, 0, Make<CScriptToggleQuality>},
    {"play", 0, 0, Make<CScriptPlayMovie>},
    {"stop", 0, 0, Make<CScriptStopMovie>},
    {"stopallsounds", 0, 0, Make<CScriptStopSounds>},
    {"fscommand", 1, 2, Make<CScriptFSCommand>},
    {"loadmovie", 1, 3, Make<CScriptLoadMovie>},
    {"loadmovienum", 1, 3, Make<CScriptLoadMovie>},
    {"unloadmovie", -1, -1, Make<CScriptUnloadMovie>},
    {"print", 1, 2, Make<CScriptPrint>},
    {"unloadmovienum", -1, -1, Make<CScriptUnloadMovie>},
    {"loadvariables", 2, 3, Make<CScriptLoadVariables>},
    {"loadvariablesnum", 2, 3, Make<CScriptLoadVariablesNum>},
    {"startdrag", -1, -1, Make<CScriptStartDrag>},
    {"stopdrag", 0, 0, Make<CScriptStopDrag>},
    {"updateafterevent", 0, 0, Make<CScriptUpdateAfterEvent>},
    {"nextframe", 0, 0, Make<CScriptNextFrame>},
    {"prevframe", 0, 0, Make<CScriptPrevFrame>},
    {"eval", 1, 1, Make<CScriptEval>},
    {"gettimer", 0, 0, Make<CScriptGetTimer>},
};

// This is the complete set of Math methods accepted; a member not listed here is refused.
const GlobalFunction kMath[] = {
    {"random", 0, 0, Make<CMathRandom>}, {"abs", 1, 1, Make<CMathAbs>},     {"acos", 1, 1, Make<CMathAcos>},
    {"asin", 1, 1, Make<CMathAsin>},     {"atan", 1, 1, Make<CMathAtan>},   {"atan2", 2, 2, Make<CMathAtan2>},
    {"ceil", 1, 1, Make<CMathCeil>},     {"exp", 1, 1, Make<CMathExp>},     {"floor", 1, 1, Make<CMathFloor>},
    {"log", 1, 1, Make<CMathLog>},       {"max", 2, 2, Make<CMathMax>},     {"min", 2, 2, Make<CMathMin>},
    {"pow", 2, 2, Make<CMathPow>},       {"round", 1, 1, Make<CMathRound>}, {"sin", 1, 1, Make<CMathSin>},
    {"tan", 1, 1, Make<CMathTan>},       {"cos", 1, 1, Make<CMathCos>},     {"sqrt", 1, 1, Make<CMathSqrt>},
};

// Methods whose call yields a value that the surrounding expression can go on using. This list is
// searched before kPopMethods, so a name in both would count as one with a value.
const std::initializer_list<std::string_view> kValueMethods = {
    "charat", "charcodeat", "concat", "fromcharcode", "getascii", "getbounds", "getbytesloaded", "getbytestotal",
    "getcode", "getdate", "getday", "getfullyear", "gethours", "getmilliseconds", "getminutes", "getmonth",
    "getpan", "getrgb", "getseconds", "gettime", "gettimezoneoffset", "gettransform", "getutcdate", "getutcday",
    "getutcfullyear", "getutchours", "getutcmilliseconds", "getutcminutes", "getutcmonth", "getutcseconds",
    "getvolume", "getyear", "hittest", "indexof", "isdown", "istoggled", "join", "lastindexof", "length", "pop",
    "shift", "slice", "split", "substr", "substring", "tolowercase", "tostring", "touppercase", "unshift",
    "valueof", "haschildnodes", "clonenode", "createelement", "getdepth", "getlocal", "flush", "getsize",
    "setinterval", "addproperty", "attachmovie", "duplicatemovieclip", "createemptymovieclip",
};

// Methods whose result scripts do not use. Both lists are matched against lower-case names, so an
// entry with a capital letter would never be found.
const std::initializer_list<std::string_view> kPopMethods = {
    "attachsound", "geturl", "globaltolocal", "gotoandplay", "gotoandstop", "loadmovie", "localtoglobal",
    "loadvariables", "nextframe", "play", "prevframe", "push", "removemovieclip", "reverse", "setdate",
    "setfullyear", "sethours", "setmilliseconds", "setminutes", "setmonth", "setpan", "setrgb", "setseconds",
    "settime", "settransform", "setutcdate", "setutcfullyear", "setutchours", "setutcmilliseconds",
    "setutcminutes", "setutcmonth", "setutcseconds", "setvolume", "setyear", "sort", "splice", "start",
    "startdrag", "stop", "stopdrag", "swapdepths", "unloadmovie", "clear", "beginfill", "begingradientfill",
    "endfill", "linestyle", "lineto", "curveto", "moveto", "setmask", "createtextfield", "sorton", "addlistener",
    "removelistener", "attachaudio", "load", "send", "sendandload", "appendchild", "createtextnode",
    "insertbefore", "parsexml", "removenode", "loadsound", "clearinterval", "registerclass", "unwatch", "watch",
    "getnewtextformat", "removetextfield", "setnewtextformat", "replacesel", "settextformat",
};

// Taken only with their own number of arguments: with another, the name is
// a function of the script's.
const struct {
    std::string_view name;
    int arguments;
    int action;
    // Must agree with what the action does: Emit pops a result when this is true and pushes
    // undefined when it is false.
    bool value;
} kPlayerFunctions[] = {
    {"length", 1, kStringLength, true},       {"substring", 3, kStringExtract, true},
    {"chr", 1, kAsciiToChar, true},           {"ord", 1, kCharToAscii, true},
    {"mblength", 1, kMbStringLength, true},   {"mbsubstring", 3, kMbStringExtract, true},
    {"mbchr", 1, kMbAsciiToChar, true},       {"mbord", 1, kMbCharToAscii, true},
    {"random", 1, kRandomNumber, true},       {"targetpath", 1, kTargetPath, true},
    {"call", 1, kCall, false},                {"set", 2, kSetVariable, false},
    {"removemovieclip", 1, kRemoveSprite, false},
};

bool CountAllowed(const GlobalFunction& f, int count)
{
    return f.minArguments < 0 || (count >= f.minArguments && count <= f.maxArguments);
}

}  // namespace

// Tells apart three forms of callee: an index expression, a member of an object and a plain name.
// The operands come in by reference and are moved only when a node is made, so after a null result
// the caller still owns both.
std::unique_ptr<Cexpr> MakeAvm1BuiltinCall(CJSCompiler& compiler, int line, Owned& callee, Items& arguments)
{
    if (!callee)
        return nullptr;
    int count = arguments ? arguments->GetCount() : 0;
    // Empties `callee` and `arguments`, so its result has to be returned at once; a look at the
    // callee after it would meet a null pointer.
    auto userCall = [&] { return std::make_unique<CUserDefinedCall>(&compiler, line, std::move(callee), std::move(arguments)); };
    // In a call such as a[i]() the name is known only at run time, so no built-in can be
    // recognised.
    if (callee->IsObjectArray())
        return userCall();
    if (callee->IsObjectProperty()) {
        Cexpr* object = callee->GetObjectPart();
        // Math and Mouse are recognised only by a plain name; with any other object expression the
        // method name alone decides below.
        if (object && object->IsIdentifier()) {
            std::string objectName = ToLowerAscii(Avm1SourceText(object));
            std::string member = Avm1SourceText(callee->GetMemberPart());
            if (member.empty()) {
                compiler.ReportError(IDS_BLANK_FUNCTION_NAME);
                return nullptr;
            }
            member = ToLowerAscii(member);
            if (objectName == "math") {
                for (const GlobalFunction& f : kMath) {
                    if (member == f.name)
                        return CountAllowed(f, count) ? f.make(line, callee, arguments) : nullptr;
                }
                // Math has no user methods here: an unknown member is refused instead of becoming
                // a user call.
                return nullptr;
            }
            // Only these two Mouse methods are handled here. Others, such as Mouse.addListener, go
            // on to the method lists below.
            if (objectName == "mouse" && (member == "hide" || member == "show")) {
                if (count != 0)
                    return nullptr;
                return member == "hide" ? Make<CMouseHide>(line, callee, arguments)
                                        : Make<CMouseShow>(line, callee, arguments);
            }
        }
        std::string member = Avm1SourceText(callee->GetMemberPart());
        if (member.empty()) {
            compiler.ReportError(IDS_BLANK_FUNCTION_NAME);
            return nullptr;
        }
        member = ToLowerAscii(member);
        // The type of the object is unknown, so the name alone selects the node and the argument
        // count is not checked. A script's own method with a listed name gets the same node; its
        // emitted call still goes to that object.
        if (In(member, kValueMethods))
            return Make<CFlashNoPopCall>(line, callee, arguments);
        if (In(member, kPopMethods))
            return Make<CFlashPopCall>(line, callee, arguments);
        return userCall();
    }
    if (callee->IsIdentifier()) {
        std::string name = Avm1SourceText(callee.get());
        if (name.empty()) {
            compiler.ReportError(IDS_BLANK_FUNCTION_NAME);
            return nullptr;
        }
        name = ToLowerAscii(name);
        // With any other number of arguments these names are left to the checks below and end as
        // user calls, so Number() does not become a conversion.
        if (count == 1) {
            static const std::pair<std::string_view, CScriptConvert::Kind> kConversions[] = {
                {"int", CScriptConvert::Integer}, {"number", CScriptConvert::Number},
                {"string", CScriptConvert::String}, {"boolean", CScriptConvert::Boolean}};
            for (const auto& [conversion, kind] : kConversions)
                if (name == conversion)
                    return std::make_unique<CScriptConvert>(kind, line, std::move(callee), std::move(arguments));
        }
        // The name decides first and the count second: play(1) is refused and does not become a
        // call of a function of the script.
        for (const GlobalFunction& f : kGlobals) {
            if (name == f.name)
                return CountAllowed(f, count) ? f.make(line, callee, arguments) : nullptr;
        }
        // Here name and count must match together: random(10) becomes the action, while random(1,
        // 2) falls through to a user call.
        for (const auto& f : kPlayerFunctions)
            if (name == f.name && count == f.arguments)
                return std::make_unique<CScriptPlayerFunction>(f.action, f.value, line, std::move(callee),
                                                               std::move(arguments));
        return userCall();
    }
    // A function value called directly, as in (function () {...})().
    return userCall();
}

Avm1CallForm ClassifyAvm1Call(const std::string* object, const std::string& name, int arguments)
{
    // The node the compiler would make, over stand-ins for the operands.
    CJSCompiler compiler(nullptr);
    // With an object, this identifier becomes the member part of the property node built below;
    // without one it is the callee itself.
    std::unique_ptr<Cexpr> callee = std::make_unique<Cexpr_identifier>(0, name);
    if (object) {
        std::unique_ptr<Cexpr> owner;
        // An undefined node is no identifier, so the Math and Mouse checks are passed over, as
        // they are for a real object expression.
        if (object->empty())
            owner = std::make_unique<Cexpr_undefined>(0);
        else
            owner = std::make_unique<Cexpr_identifier>(0, *object);
        callee = std::make_unique<Cexpr_object_property>(0, std::move(owner), std::move(callee));
    }
    std::unique_ptr<Citems> list;
    // Only the number of arguments matters, so placeholders are enough. With none the list stays
    // null, which MakeAvm1BuiltinCall counts as 0.
    for (int i = 0; i < arguments; ++i) {
        if (!list)
            list = std::make_unique<Citems>();
        list->Add(std::make_unique<Cexpr_undefined>(0));
    }
    // Using the real chooser keeps this answer in step with the compiler: "set" with 2 arguments
    // gives NoValue, "length" with 1 gives Value and "play" with 1 gives Refused.
    const std::unique_ptr<Cexpr> call = MakeAvm1BuiltinCall(compiler, 0, callee, list);
    if (!call)
        return Avm1CallForm::Refused;
    return call->ProducesValue() ? Avm1CallForm::Value : Avm1CallForm::NoValue;
}
