// swfscript: compiles one ActionScript 1/2 frame script into a one-frame
// SWF movie, to try the compiler by hand.
//
//   swfscript [--trace-prelude] [--swf-version N] IN.as -o OUT.swf
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "script/avm1/Avm1Generator.h"
#include "script/avm1/Avm1ScriptMovie.h"

namespace {

int Usage(const char* message)
{
    if (message)
        std::cerr << "swfscript: " << message << '\n';
    std::cerr << "usage: swfscript [--trace-prelude] [--swf-version N] IN.as -o OUT.swf\n";
    return 2;
}

int Compile(const std::string& input, const std::string& output, ScriptMovieOptions& options)
{
    std::string text;
    std::string problem;
    if (!platform::ReadRegularFile(input, text, kMaxScriptFile, problem)) {
        std::cerr << "swfscript: cannot read " << input << ": " << problem << '\n';
        return 1;
    }
    if (platform::TempFolder().empty()) {
        std::cerr << "swfscript: no temporary folder: " << platform::TempFolderProblem() << '\n';
        return 1;
    }
    platform::RemoveTempFolderOnSignals();
    options.includeFolder = std::filesystem::absolute(input).parent_path();
    ScriptMovieResult result = WriteScriptMovie({text}, options, output);
    if (result.failedScript >= 0) {
        std::cerr << "swfscript: " << input << " could not be compiled; nothing written\n";
        return 1;
    }
    if (!result.ok) {
        std::cerr << "swfscript: could not write " << output << '\n';
        return 1;
    }
    if (result.usesFlash7Script && options.swfVersion < 7)
        std::cerr << "swfscript: note: the script uses features of player 7\n";
    else if (result.usesFlash6Script && options.swfVersion < 6)
        std::cerr << "swfscript: note: the script uses features of player 6\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    ScriptMovieOptions options;
    std::string input, output;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--trace-prelude") {
            options.tracePrelude = true;
        } else if (arg == "--swf-version") {
            if (++i >= argc)
                return Usage("--swf-version needs a number");
            std::string text = argv[i];
            int version = platform::AtoiC(text);
            if (version < 5 || version > 8 || std::to_string(version) != text)
                return Usage("the SWF version must be 5 to 8");
            options.swfVersion = version;
        } else if (arg == "-o") {
            if (++i >= argc)
                return Usage("-o needs a file name");
            output = argv[i];
        } else if (arg == "-h" || arg == "--help") {
            return Usage(nullptr), 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage(("unknown option " + arg).c_str());
        } else if (input.empty()) {
            input = arg;
        } else {
            return Usage("only one script can be compiled");
        }
    }
    if (input.empty() || output.empty())
        return Usage(input.empty() ? "no script given" : "no output given (-o)");
    try {
        return Compile(input, output, options);
    } catch (const std::exception& error) {
        // Returning from main still removes the temporary folder.
        std::cerr << "swfscript: " << error.what() << "; nothing written\n";
        return 1;
    }
}
