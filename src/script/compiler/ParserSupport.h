// Helpers shared by the parser sources.
#pragma once

#include "script/compiler/JSCompiler.h"

// Counts one level of parser nesting for its scope; false when the text is
// nested too deeply (the error has been reported).
class DepthGuard {
public:
    explicit DepthGuard(CJSCompiler& compiler) : compiler_(compiler), entered_(compiler.EnterNesting()) {}
    ~DepthGuard() {
        if (entered_) --compiler_.m_Depth;
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    explicit operator bool() const { return entered_; }

private:
    CJSCompiler& compiler_;
    bool entered_;
};

// Counts the links of one operator or suffix chain (a + b + c, a.b[c].d):
// each link deepens the tree by one, and a tree too deep to walk is refused.
class ChainGuard {
public:
    explicit ChainGuard(CJSCompiler& compiler) : compiler_(compiler) {}
    ~ChainGuard() { compiler_.m_ChainDepth -= links_; }
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;
    // False (the error reported) when the tree would be too deep.
    bool Extend() {
        ++links_;
        ++compiler_.m_ChainDepth;
        return compiler_.CheckTreeDepth();
    }

private:
    CJSCompiler& compiler_;
    int links_ = 0;
};

// Sets an int flag for its scope and restores the previous value.
class FlagScope {
public:
    FlagScope(int& flag, int value) : flag_(flag), previous_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    int& flag_;
    int previous_;
};

// The next character after the token read ahead that is not white space,
// without reading it; 0 at the end of the text.
char NextNonBlankChar(const CStreamString& stream);

std::string ToLowerAscii(std::string text);
// The text without white space at either end.
std::string TrimBlanks(const std::string& text);
