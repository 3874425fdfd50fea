#include <utility>

#include "platform/Resources.h"
#include "script/compiler/JSCompiler.h"

namespace {

// The compiler's own texts, used while the string table lacks an entry.
const std::pair<unsigned, const char*> kMessages[] = {
    {2068, "No errors."},
    {2184, "expecting a mouse event statement"},
    {2185, "expecting a variable name"},
    {2186, "expecting a left parenthesis"},
    {2187, "expecting a right parenthesis"},
    {2188, "missing statements"},
    {2189, "expecting a statement"},
    {2190, "expecting an expression"},
    {2191, "expecting a left brace"},
    {2192, "expecting a colon"},
    {2193, "problem with switch statement"},
    {2194, "expecting one or more statements"},
    {2195, "expecting a catch or finally"},
    {2196, "expecting an assignment expression"},
    {2197, "expecting one or more variables"},
    {2198, "expecting press, release, releaseoutside, rollover, rollout, dragover, or dragout"},
    {2199, "expecting a target as a string"},
    {2200, "expecting a 'while'"},
    {2201, "expecting a ';'"},
    {2202, "expecting a variable expression"},
    {2203, "expecting a single variable"},
    {2204, "unexpected word"},
    {2206, "expecting a 'logical and' expression"},
    {2207, "expecting a 'bitwise or' expression"},
    {2208, "expecting a 'bitwise xor' expression"},
    {2209, "expecting a 'bitwise and' expression"},
    {2210, "expecting one or more arguments"},
    {2211, "miss-spelled or unknown function or incorrect number of arguments"},
    {2212, "expecting a ]"},
    {2213, "expecting a variable for the property target"},
    {2214, "expecting a comma or ]"},
    {2215, "expecting a variable, a string, or an integer"},
    {2216, "expecting a '}'"},
    {2217, "expecting an expression or )"},
    {2218, "expecting a , or )"},
    {2286, "Key Frame "},
    {2513, "expecting a clip event statement"},
    {2684, "expecting enterFrame, load, unload, data, mouseDown, mouseUp, mouseMove, keyDown, or keyUp\n"},
    {2752, "expecting a string"},
    {3339, "Expecting #endinitclip."},
    {3340, "There can only be 1 initclip block."},
    {3383, "expecting an argument to the function"},
    {3856, "ActionScript 1 doesn't support type assignment in variable declaration"},
    {3857, "variable previously declared using Var, possibly in a prior frame"},
    {3858, "nested functions are not currently allowed"},
    {3859, "compiler directive #include is not supported by AS3"},
    {3860, "compiler directive #initclip is not supported by AS3"},
    {3861, "property indicated with a colon is not supported by AS3"},
    {3862, "not proper package name"},
    {3863, "expecting a package"},
    {3864, "access modifier is not allowed"},
    {3865, "class declaration not allowed"},
    {3877, "name of function is blank or is possibly a reserved name"},
    {3879, "missing import statement"},
    {3886, "Type mismatch between variable declaration and constructor or constructor class is unknown."},
    {3888, "missing function name"},
    {3889, "Class"},
    {3927, "Problem following implements -- expecting a comma or a left brace"},
    {3928, "Missing semi-colon at end of interface function"},
    {3932, "Expecting ( or a semicolon"},
    {3933, "Interface functions must not have a body"},
    {3936, "Expecting \"namespace\" after \"use\""},
    {3937, "Unknown namespace value"},
    {3990, "Expecting types for typename"},
    {3991, "Expecting '<' before typename"},
    {3992, "Expecting '>' after typename"},
    {21187, "variable types are not supported by javascript"},
};

}  // namespace

std::string CompilerMessage(unsigned id) {
    std::string text = platform::LoadString(id);
    if (!text.empty()) return text;
    for (const auto& [key, message] : kMessages)
        if (key == id) return message;
    return {};
}
