// swfscript: compiles one ActionScript 1/2 frame script into a one-frame
// SWF movie, to try the compiler by hand; with --as3 an ActionScript 3 class
// file or frame script.
//
//   swfscript [--trace-prelude] [--swf-version N] IN.as -o OUT.swf
//   swfscript --as3 [--swf-version 9|10] [--class-path DIR]... IN.as -o OUT.swf
#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "script/avm1/Avm1Generator.h"
#include "script/as3/As3Movie.h"
#include "script/avm1/Avm1ScriptMovie.h"

namespace {

// Compiles one script file into an SWF movie, as ActionScript 1/2 or, with --as3, as ActionScript
// 3. main reads the command line, checks the output path and the version, then hands over to
// Compile or CompileAs3, each with its own options structure. Messages from the compilers go
// through the sink main installs before anything else. The exit status is 2 for a wrong command
// line, 1 when no movie could be made and 0 otherwise.
int Usage(const char* message)
{
    if (message)
        std::cerr << "swfscript: " << message << '\n';
    std::cerr << "usage: swfscript [--trace-prelude] [--swf-version N] IN.as -o OUT.swf\n"
                 "       swfscript --as3 [--swf-version 9|10] [--class-path DIR]... IN.as -o OUT.swf\n";
    // Returned so that a caller can report and leave in one statement; --help drops it for 0.
    return 2;
}

int Compile(const std::string& input, const std::string& output, ScriptMovieOptions& options)
{
    std::string text;
    std::string problem;
    if (!platform::ReadRegularFile(input, text, kMaxScriptSource, problem)) {
        std::cerr << "swfscript: cannot read " << input << ": " << problem << '\n';
        return 1;
    }
    // An empty name means there is no temporary folder, and TempFolderProblem has the reason.
    if (platform::TempFolder().empty()) {
        std::cerr << "swfscript: no temporary folder: " << platform::TempFolderProblem() << '\n';
        return 1;
    }
    // A signal that ends the program would skip the cleanup done on return from main.
    platform::RemoveTempFolderOnSignals();
    // Made absolute first: the parent path of a bare "a.as" would be empty, while this gives the
    // current folder.
    options.includeFolder = std::filesystem::absolute(input).parent_path();
    // The script moves into the list: a copy of a large script costs its
    // pages twice over.
    std::vector<std::string> scripts;
    scripts.push_back(std::move(text));
    ScriptMovieResult result = WriteScriptMovie(scripts, options, output);
    // An index into scripts, negative when none failed. It is tested before ok so that a script
    // error is not reported as a write error.
    if (result.failedScript >= 0) {
        std::cerr << "swfscript: " << input << " could not be compiled; nothing written\n";
        return 1;
    }
    if (!result.ok) {
        std::cerr << "swfscript: could not write " << output << '\n';
        return 1;
    }
    // Only a note: the movie is written and the status stays 0. The higher player is tested first,
    // so a version 5 movie whose script uses features of both gets the one note about player 7.
    if (result.usesFlash7Script && options.swfVersion < 7)
        std::cerr << "swfscript: note: the script uses features of player 7\n";
    else if (result.usesFlash6Script && options.swfVersion < 6)
        std::cerr << "swfscript: note: the script uses features of player 6\n";
    return 0;
}

int CompileAs3(const std::string& input, const std::string& output, const As3MovieOptions& options)
{
    // A movie written before an error was found goes; a file that was there
    // before stays.
    struct stat before {};
    // Taken before compiling, since afterwards a file at this path could be either the old one or
    // a new one.
    const bool existed = ::stat(output.c_str(), &before) == 0;
    std::string error;
    if (!CompileAs3Movie(input, options, output, error)) {
        struct stat after {};
        // The file goes if none was there before, or if its inode or device differs, which means
        // another file has taken the old one's place. The same file as before is kept.
        if (::stat(output.c_str(), &after) == 0 &&
            (!existed || after.st_ino != before.st_ino || after.st_dev != before.st_dev)) {
            // canonical follows a symbolic link, so the file it leads to is removed and not the
            // link. Errors are ignored here, as the compile error is the one to report.
            std::error_code ignored;
            std::filesystem::remove(std::filesystem::canonical(output, ignored), ignored);
        }
        std::cerr << "swfscript: " << error << "; nothing written\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The compilers report through message boxes: in the tool's own name.
    platform::StderrMessageSink sink("swfscript");
    platform::SetMessageSink(&sink);
    ScriptMovieOptions options;
    As3MovieOptions as3Options;
    bool as3 = false;
    std::string versionText;
    std::string input, output;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--trace-prelude") {
            options.tracePrelude = true;
        } else if (arg == "--as3") {
            as3 = true;
        } else if (arg == "--class-path") {
            // Options with a value step over the next argument whatever it looks like, so "-o
            // --as3" names an output file called --as3.
            if (++i >= argc)
                return Usage("--class-path needs a folder");
            as3Options.classPaths.push_back(argv[i]);
        } else if (arg == "--swf-version") {
            if (++i >= argc)
                return Usage("--swf-version needs a number");
            versionText = argv[i];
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
    // An empty string means the output can be used. The input is passed along for the check, which
    // comes before any compiling.
    if (const std::string problem = platform::OutputProblem(output, {input}); !problem.empty()) {
        std::cerr << "swfscript: cannot write " << output << ": " << problem << '\n';
        return 1;
    }
    // The version is kept as text until all arguments are read, because the allowed range depends
    // on --as3, which may come after it. Without a version both option structures keep their
    // defaults.
    if (!versionText.empty()) {
        int version = platform::AtoiC(versionText);
        // Turning the number back into text accepts plain decimals only: "8" comes back the same,
        // while "08" and "8x" do not.
        if (std::to_string(version) != versionText)
            return Usage("the SWF version must be a number");
        if (as3 && version != 9 && version != 10)
            return Usage("the SWF version of ActionScript 3 must be 9 or 10");
        if (!as3 && (version < 5 || version > 8))
            return Usage("the SWF version must be 5 to 8");
        options.swfVersion = version;
        as3Options.swfVersion = version;
    }
    // Calls such as std::filesystem::absolute in Compile report failure by throwing; here that
    // becomes a message and status 1.
    try {
        if (as3)
            return CompileAs3(input, output, as3Options);
        return Compile(input, output, options);
    } catch (const std::exception& error) {
        // Returning from main still removes the temporary folder.
        std::cerr << "swfscript: " << error.what() << "; nothing written\n";
        return 1;
    }
}
