// Parses scripts for the tests and renders what came out.
#pragma once

#include <string>
#include <vector>

#include "platform/Messages.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ClassHolder.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"

struct Token {
    int code;
    std::string text;
    int line;
};

// Every token of `text` up to the end, read through the look-ahead.
inline std::vector<Token> LexAll(const std::string& text, int playerVersion, int classFileMode = 0) {
    SimpleScriptDocument document(playerVersion);
    CActionScriptCompiler compiler(&document);
    compiler.m_ClassFileMode = classFileMode;
    CStreamString stream(text, &document);
    std::vector<Token> tokens;
    for (int guard = 0; guard < 1000; ++guard) {
        CTokenValue value;
        int line = 0;
        int code = compiler.NextToken(stream, value, line);
        if (code == tok::End) break;
        tokens.push_back({code, value.m_Text, line});
    }
    return tokens;
}

// The result of one parse: the tree display and the messages shown.
struct ParseResult {
    std::string tree;
    std::vector<std::string> messages;
    bool error = false;
};

template <class Compiler = CActionScriptCompiler>
ParseResult ParseScript(const std::string& text, int playerVersion = 8, bool showSuccess = false,
                        CSymbolHolder* holder = nullptr, ScriptDocument* document = nullptr) {
    SimpleScriptDocument defaultDocument(playerVersion);
    platform::ScopedMessageRecorder recorder;
    Compiler compiler(document ? document : &defaultDocument);
    compiler.Parse(text, showSuccess, nullptr, holder);
    ParseResult result;
    TextTreeView view;
    compiler.AddToTree(view);
    result.tree = view.ToString();
    for (const auto& request : recorder.shown) result.messages.push_back(request.text);
    result.error = compiler.HasError();
    return result;
}
