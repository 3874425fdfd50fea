/*
 * Hands a call of a built-in function to MakeAvm1BuiltinCall, passing this compiler along; the
 * stream is not used.
 */
#include "script/compiler/ActionScriptCompiler.h"

#include "script/avm1/Avm1BuiltinCalls.h"
#include "script/tree/Expressions.h"

std::unique_ptr<Cexpr> CActionScriptCompiler::MakeBuiltinCall(CStreamString&, int line, std::unique_ptr<Cexpr>& callee,
                                                              std::unique_ptr<Citems>& arguments) {
    return MakeAvm1BuiltinCall(*this, line, callee, arguments);
}
