// Parses scripts for the tests and renders what came out.
#pragma once

#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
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

// The result of one parse: the tree display (unless not asked for) and the
// messages shown.
struct ParseResult {
    std::string tree;
    std::vector<std::string> messages;
    bool error = false;
};

template <class Compiler = CActionScriptCompiler>
ParseResult ParseScript(const std::string& text, int playerVersion = 8, bool showSuccess = false,
                        CSymbolHolder* holder = nullptr, ScriptDocument* document = nullptr,
                        bool showTree = true) {
    SimpleScriptDocument defaultDocument(playerVersion);
    platform::ScopedMessageRecorder recorder;
    Compiler compiler(document ? document : &defaultDocument);
    compiler.Parse(text, showSuccess, nullptr, holder);
    ParseResult result;
    TextTreeView view;
    compiler.AddToTree(view);
    // The display indents each level, so a tree thousands of levels deep
    // prints hundreds of megabytes.
    if (showTree) result.tree = view.ToString();
    for (const auto& request : recorder.shown) result.messages.push_back(request.text);
    result.error = compiler.HasError();
    return result;
}

// A readable, unique name for a case of a script table: its position and
// the script's words, so that a failing case names itself in ctest.
inline std::string ScriptCaseName(std::string_view source, std::size_t index) {
    std::string name = (index < 10 ? "0" : "") + std::to_string(index);
    for (char c : source) {
        if (name.size() >= 48) break;
        bool word = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (word)
            name += c;
        else if (name.back() != '_')
            name += '_';
    }
    while (name.back() == '_') name.pop_back();
    return name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P over cases with a `source`.
struct ScriptCaseNamer {
    template <typename Info>
    std::string operator()(const Info& info) const { return ScriptCaseName(info.param.source, info.index); }
};

// How a case with a `source` shows in test listings and failures.
inline void PrintScriptCase(const char* source, std::ostream* os) { *os << '"' << source << '"'; }
