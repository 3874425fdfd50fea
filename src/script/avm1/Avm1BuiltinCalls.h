// Call nodes of the player's built-in functions in ActionScript 1/2: the
// player commands, the Math and Mouse methods and the method calls of the
// player's objects. MakeAvm1BuiltinCall chooses the node for a call.
#pragma once

#include <memory>

#include "script/tree/Expressions.h"

class Avm1Generator;
class CStreamString;

class CAvm1BuiltinCall : public Cexpr_call {
public:
    CAvm1BuiltinCall(int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)
        : Cexpr_call(line, std::move(callee), std::move(arguments)) {}
    // Writes the call; with `want` its value (undefined for commands that
    // have none) stays on the stack.
    virtual void Emit(Avm1Generator& generator, bool want) = 0;

protected:
    int ArgumentCount() const { return arguments ? arguments->GetCount() : 0; }
    Cexpr* Argument(int index) const { return arguments ? arguments->GetAt(index) : nullptr; }
};

// A method of a player object: `CFlashNoPopCall` returns a value,
// `CFlashPopCall` is one whose result scripts do not use.
class CFlashObjectCall : public CAvm1BuiltinCall {
public:
    using CAvm1BuiltinCall::CAvm1BuiltinCall;
    void Emit(Avm1Generator& generator, bool want) override;

protected:
    virtual bool LowercaseFirstArgument(const std::string& method) const = 0;
    virtual void NoteFeatures(Avm1Generator& generator, const std::string& method) const = 0;
};

class CFlashNoPopCall : public CFlashObjectCall {
public:
    using CFlashObjectCall::CFlashObjectCall;
    int ProducesValue() const override { return 1; }
    void SetValueUnused() override { valueWanted = 0; }
    void GetStaticType(std::string& out) const override {
        if (!resultType.empty()) out = resultType;
    }
    int valueWanted = 1;
    // Static type of the value; empty when unknown.
    std::string resultType;

protected:
    bool LowercaseFirstArgument(const std::string& method) const override;
    void NoteFeatures(Avm1Generator& generator, const std::string& method) const override;
};

class CFlashPopCall : public CFlashObjectCall {
public:
    using CFlashObjectCall::CFlashObjectCall;

protected:
    bool LowercaseFirstArgument(const std::string& method) const override;
    void NoteFeatures(Avm1Generator& generator, const std::string& method) const override;
};

class CMouseHide : public CFlashPopCall {
public:
    using CFlashPopCall::CFlashPopCall;
};
class CMouseShow : public CFlashPopCall {
public:
    using CFlashPopCall::CFlashPopCall;
};

class CScriptUpdateAfterEvent : public CFlashPopCall {
public:
    using CFlashPopCall::CFlashPopCall;
    void Emit(Avm1Generator& generator, bool want) override;
};

// Math methods compile as method calls of Math and evaluate in 3D effect
// scripts.
class CMathCall : public CFlashNoPopCall {
public:
    enum Method { Random, Abs, Acos, Asin, Atan, Atan2, Ceil, Exp, Floor, Log, Max, Min, Pow, Round, Sin, Tan, Cos, Sqrt };
    CMathCall(Method method, int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)
        : CFlashNoPopCall(line, std::move(callee), std::move(arguments)), method(method) {}
    float GetConstantValue(ScriptEvaluationContext& context) override;
    Method method;
};

#define PELLWICK_MATH_KIND(Name, Method)                                                     \
    class Name : public CMathCall {                                                          \
    public:                                                                                  \
        Name(int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)     \
            : CMathCall(Method, line, std::move(callee), std::move(arguments)) {}            \
    };
PELLWICK_MATH_KIND(CMathRandom, Random)
PELLWICK_MATH_KIND(CMathAbs, Abs)
PELLWICK_MATH_KIND(CMathAcos, Acos)
PELLWICK_MATH_KIND(CMathAsin, Asin)
PELLWICK_MATH_KIND(CMathAtan, Atan)
PELLWICK_MATH_KIND(CMathAtan2, Atan2)
PELLWICK_MATH_KIND(CMathCeil, Ceil)
PELLWICK_MATH_KIND(CMathExp, Exp)
PELLWICK_MATH_KIND(CMathFloor, Floor)
PELLWICK_MATH_KIND(CMathLog, Log)
PELLWICK_MATH_KIND(CMathMax, Max)
PELLWICK_MATH_KIND(CMathMin, Min)
PELLWICK_MATH_KIND(CMathPow, Pow)
PELLWICK_MATH_KIND(CMathRound, Round)
PELLWICK_MATH_KIND(CMathSin, Sin)
PELLWICK_MATH_KIND(CMathTan, Tan)
PELLWICK_MATH_KIND(CMathCos, Cos)
PELLWICK_MATH_KIND(CMathSqrt, Sqrt)
#undef PELLWICK_MATH_KIND

// Player commands: each writes its own actions.
#define PELLWICK_COMMAND(Name)                                                               \
    class Name : public CAvm1BuiltinCall {                                                   \
    public:                                                                                  \
        using CAvm1BuiltinCall::CAvm1BuiltinCall;                                            \
        void Emit(Avm1Generator& generator, bool want) override;                             \
    };
PELLWICK_COMMAND(CScriptGetProperty)
PELLWICK_COMMAND(CScriptSetProperty)
PELLWICK_COMMAND(CScriptGetTimer)
PELLWICK_COMMAND(CScriptNextFrame)
PELLWICK_COMMAND(CScriptPrevFrame)
PELLWICK_COMMAND(CScriptPlayMovie)
PELLWICK_COMMAND(CScriptStopMovie)
PELLWICK_COMMAND(CScriptToggleQuality)
PELLWICK_COMMAND(CScriptStopSounds)
PELLWICK_COMMAND(CScriptStopDrag)
PELLWICK_COMMAND(CScriptDuplicateMovieClip)
PELLWICK_COMMAND(CScriptGetUrl)
PELLWICK_COMMAND(CScriptFSCommand)
PELLWICK_COMMAND(CScriptLoadMovie)
PELLWICK_COMMAND(CScriptUnloadMovie)
PELLWICK_COMMAND(CScriptPrint)
PELLWICK_COMMAND(CScriptLoadVariables)
PELLWICK_COMMAND(CScriptLoadVariablesNum)
PELLWICK_COMMAND(CScriptStartDrag)
PELLWICK_COMMAND(CScriptEval)
#undef PELLWICK_COMMAND

// int(x), Number(x), String(x) and Boolean(x): the player's conversions,
// written as the actions that make them (the names are no functions a
// player below version 7 finds, and `int` is none at all).
class CScriptConvert : public CAvm1BuiltinCall {
public:
    enum Kind { Integer, Number, String, Boolean };
    CScriptConvert(Kind kind, int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)
        : CAvm1BuiltinCall(line, std::move(callee), std::move(arguments)), kind(kind) {}
    void Emit(Avm1Generator& generator, bool want) override;
    int ProducesValue() const override { return 1; }
    Kind kind;
};

// The string, character and timeline functions of the first players,
// each one action of its own: length, substring, chr, ord and their
// multi-byte forms, random, targetPath, call and set.
class CScriptPlayerFunction : public CAvm1BuiltinCall {
public:
    CScriptPlayerFunction(int action, bool value, int line, std::unique_ptr<Cexpr> callee,
                          std::unique_ptr<Citems> arguments)
        : CAvm1BuiltinCall(line, std::move(callee), std::move(arguments)), action(action), value(value) {}
    void Emit(Avm1Generator& generator, bool want) override;
    int ProducesValue() const override { return value ? 1 : 0; }
    int action;
    bool value;  // the action leaves a result
};

// gotoAndPlay and gotoAndStop: frame labels and scene names resolve to
// frame numbers from the document.
class CScriptGoTo : public CAvm1BuiltinCall {
public:
    CScriptGoTo(bool play, int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)
        : CAvm1BuiltinCall(line, std::move(callee), std::move(arguments)), play(play) {}
    void Emit(Avm1Generator& generator, bool want) override;
    bool play;
};
class CScriptGoToAndPlay : public CScriptGoTo {
public:
    CScriptGoToAndPlay(int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)
        : CScriptGoTo(true, line, std::move(callee), std::move(arguments)) {}
};
class CScriptGoToAndStop : public CScriptGoTo {
public:
    CScriptGoToAndStop(int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)
        : CScriptGoTo(false, line, std::move(callee), std::move(arguments)) {}
};

class CJSCompiler;
// The call node for a call of an ActionScript 1/2 script; null when the
// callee form or the argument count is not one the language allows (the
// callee and the arguments then stay with the caller).
std::unique_ptr<Cexpr> MakeAvm1BuiltinCall(CJSCompiler& compiler, int line, std::unique_ptr<Cexpr>& callee,
                                           std::unique_ptr<Citems>& arguments);

// How the compiler takes a call written `name(...)` (no `object`), or
// `object.name(...)` with `object` a name, or `(...).name(...)` with an empty
// `object` for an object that is no name: refused (2211), or a call whose
// value a member access may follow, or one whose value it may not.
enum class Avm1CallForm { Refused, Value, NoValue };
Avm1CallForm ClassifyAvm1Call(const std::string* object, const std::string& name, int arguments);
