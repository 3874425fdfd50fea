// The compiler variants the rest of the program creates: frame scripts,
// button scripts, movie-clip scripts, ActionScript 3 code, the HTML5 export's
// JavaScript and 3D effect templates.
#pragma once

#include "script/compiler/JSCompiler.h"

class CActionScriptCompiler : public CJSCompiler {
public:
    explicit CActionScriptCompiler(const ScriptDocument* document) : CJSCompiler(document) {}

    // Calls of the player's built-in functions become their own call nodes
    // (script/avm1/Avm1BuiltinCalls.h).
    std::unique_ptr<Cexpr> MakeBuiltinCall(CStreamString& stream, int line, std::unique_ptr<Cexpr>& callee,
                                           std::unique_ptr<Citems>& arguments) override;
    std::unique_ptr<Cexpr> MakeBuiltinStaticCall(CStreamString& stream, int line, std::unique_ptr<Cexpr>& callee,
                                                 std::unique_ptr<Citems>& arguments) override;
};

class CBtnActionScriptCompiler : public CActionScriptCompiler {
public:
    explicit CBtnActionScriptCompiler(const ScriptDocument* document) : CActionScriptCompiler(document) {
        m_ButtonMode = 1;
    }
};

class CSpriteActionScriptCompiler : public CActionScriptCompiler {
public:
    explicit CSpriteActionScriptCompiler(const ScriptDocument* document) : CActionScriptCompiler(document) {
        m_ClipMode = 1;
    }
};

class C3dScriptCompiler : public CActionScriptCompiler {
public:
    explicit C3dScriptCompiler(const ScriptDocument* document) : CActionScriptCompiler(document) {}
    void ParseTemplate(std::string_view text) { Parse(text); }
};

class ScriptMethod;
class CSymbolHolder;

class CAS3Compiler : public CActionScriptCompiler {
public:
    CAS3Compiler(const ScriptDocument* document, int mode, ScriptMethod* scriptMethod, CSymbolHolder* classHolder)
        : CActionScriptCompiler(document), m_Mode(mode), m_ScriptMethod(scriptMethod), m_ClassHolder(classHolder) {}

    // Parses `text` into this compiler's container and class holder; the
    // front end reports any error itself, and with `showNoErrors` a clean
    // text shows "No errors.". True when the text compiled.
    bool CheckScript(std::string_view text, bool showNoErrors) {
        Parse(text, showNoErrors, m_ScriptMethod, m_ClassHolder);
        return !HasError();
    }

    int m_Mode;
    ScriptMethod* m_ScriptMethod;
    CSymbolHolder* m_ClassHolder;
};

class CJavascriptHtml5Compiler : public CAS3Compiler {
public:
    explicit CJavascriptHtml5Compiler(const ScriptDocument* document) : CAS3Compiler(document, 0, nullptr, nullptr) {
        m_JavaScriptMode = 1;
    }
};
