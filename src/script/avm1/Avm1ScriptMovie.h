// A one-frame movie made of compiled frame scripts: what the developer tool
// swfscript writes and what the tests play.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CExportSwf;
class ScriptDocument;

struct ScriptMovieOptions {
    int swfVersion = 6;
    // A function "trace" that shows its argument, defined before the scripts.
    bool tracePrelude = false;
    // Each script is preceded by a trace of "#<number>" (with the prelude's
    // Trace action), so that one playing can report the scripts apart.
    bool markScripts = false;
    // Each script in a frame of its own (the Stop in the last), so that an
    // import keeps them apart.
    bool framePerScript = false;
    // Where "#include" reads relative file names.
    std::filesystem::path includeFolder;
};

struct ScriptMovieResult {
    bool ok = false;       // every script compiled and the file was written
    int failedScript = -1; // index of the script that did not compile
    bool usesFlash6Script = false;
    bool usesFlash7Script = false;
};

// Compiles each script into a DoAction tag of frame 1 (550 x 400, 24 fps)
// followed by Stop, and writes the movie to `destination`. Compiler
// messages go to the installed message sink.
ScriptMovieResult WriteScriptMovie(const std::vector<std::string>& scripts, const ScriptMovieOptions& options,
                                   const std::filesystem::path& destination);

// The hand-assembled actions of the trace function.
void WriteTracePrelude(CExportSwf& writer);
// DefineFunction of function (message) { Trace(message); } under `name`;
// an empty name leaves the function on the stack.
void WriteTraceFunction(CExportSwf& writer, std::string_view name);
