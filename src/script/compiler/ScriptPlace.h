// Where the script being compiled comes from, so that a caller who collects
// the compiler's messages can say where each error is: a class file, or one
// frame of a class's timeline. Compiles nest (a frame script's import
// compiles a class file), and a message belongs to the innermost place.
#pragma once

#include <string>

struct ScriptPlace {
    // The class file read; empty for a frame script or a generated class.
    std::string file;
    // Package-qualified class the source belongs to.
    std::string className;
    // SWF frame (from 0) of the class's timeline; -1 outside frame scripts.
    int frame = -1;
};

class ScopedScriptPlace {
public:
    explicit ScopedScriptPlace(ScriptPlace place);
    ~ScopedScriptPlace();
    ScopedScriptPlace(const ScopedScriptPlace&) = delete;
    ScopedScriptPlace& operator=(const ScopedScriptPlace&) = delete;

    // The innermost place of this thread's compiles; none outside them.
    static const ScriptPlace* Current();

private:
    ScriptPlace m_Place;
    const ScopedScriptPlace* m_pOuter;
};
