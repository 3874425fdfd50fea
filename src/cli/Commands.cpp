/*
 * Keeps the table of subcommands and runs the one that the first argument names. Run offers the
 * arguments to StartsProgram first, and matches them by exact text against the table when that
 * declines. The chosen row's function gets the arguments after the name, and its return value
 * becomes the exit code. The general help and the help of a single command are both printed from
 * the same rows, so a new command needs one new row and no other change here. Results go to stdout
 * and complaints to stderr, so a caller can read the output on its own.
 */
#include "cli/Commands.h"
#include "cli/ProgramCommand.h"

#include "cli/AppCommands.h"
#include "cli/DialogCommand.h"
#include "cli/FontsCommand.h"
#include "cli/ImportCommand.h"
#include "cli/InfoCommand.h"
#include "cli/PlayCommand.h"
#include "cli/PublishCommand.h"
#include "cli/ExportCommand.h"
#include "cli/RenderCommand.h"
#include "cli/SaveCommand.h"

#include "common/VersionInfo.h"
#include "platform/Resources.h"

#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

namespace {

// One row of the table. `usage` leaves out the program's name, because the two help printers put
// their own text before it. `run` gets the arguments without the command's name.
struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    std::function<int(const std::vector<std::string>&)> run;
};

// The name and version come from the program's resources instead of constants in the code. An
// empty string counts as a failure like a missing block, so a script never reads half a line as a
// version.
int PrintVersion(const std::vector<std::string>&)
{
    CVersionInfo info;
    if (!info.Load(platform::ProgramResourcePath())) {
        std::fprintf(stderr, "pellwick: no version block in %s\n", platform::ProgramResourcePath().c_str());
        return 1;
    }
    std::string name = info.GetString("ProductName");
    std::string version = info.GetString("ProductVersion");
    if (name.empty() || version.empty()) {
        std::fprintf(stderr, "pellwick: the version block of %s names no product or version\n",
                     platform::ProgramResourcePath().c_str());
        return 1;
    }
    std::printf("%s %s\n", name.c_str(), version.c_str());
    return 0;
}

// Declared ahead because the two need each other: PrintHelp walks the table, and the table holds
// PrintHelp.
const std::vector<Command>& Commands();

int PrintHelp(const std::vector<std::string>&)
{
    std::printf("Usage: pellwick [FILE.zev]        open the main window with a new document or FILE\n"
                "       pellwick COMMAND [ARGUMENTS]\n\nCommands:\n");
    // The usage is padded to 28 columns but not cut, so a longer one pushes its summary to the
    // right.
    for (const Command& c : Commands())
        std::printf("  %-28s %s\n", c.usage, c.summary);
    return 0;
}

const std::vector<Command>& Commands()
{
    // Built on the first call and kept for the rest of the run, so the rows that Run and PrintHelp
    // refer to stay valid.
    static const std::vector<Command> commands = {
        {"--version", "--version", "print the product name and version", PrintVersion},
        {"--help", "--help", "list what the command can do", PrintHelp},
        {"info", "info [--strict] FILE.zev",
         "open a document and print its summary as JSON (--strict: refuse unknown tags)", RunInfo},
        {"render", "render FILE.zev [--frame N] [--scale S] [--movie] -o OUT.png",
         "draw a frame of the main movie as the stage shows it, or with --movie as the player shows it (frames "
         "from 1, scale S, default 1)",
         RunRender},
        {"export", "export FILE.zev --swf -o OUT.swf [--page] [--trace-prelude] | --svg -o OUT.svg [--frame N] | --html5 -o PAGE.html [--style keyframes|pages|slideshow] | --frames DIR [--format png|jpg|bmp] | --frames FIRST.png | --avi OUT.avi [--codec NAME] | --mp4 OUT.mp4 [--codec NAME] | --gif OUT.gif",
         "write the document as a SWF movie (printing the player version it needs; --page: with its web page, one folder up when the movie is in the SWF subfolder the page settings name), a key frame as SVG, an HTML5 page, one picture per frame, an AVI or MP4 video or an animated GIF", RunPublishExport},
        {"play", "play FILE.zev [--player]", "play the movie in the web browser, or in the stand-alone player the settings name", RunPlay},
        {"import", "import FILE [--into DOC.zev] [--as-object] -o OUT.zev",
         "add an SVG, EPS, EMF or WMF drawing or a SWF movie to a new document or to DOC, printing the report "
         "(--as-object: place the SWF movie whole, as one object)",
         RunImport},
        {"save", "save IN.zev -o OUT.zev [--gzip] [--preloader 'LABEL=VALUE']...",
         "open a document and save it again, plain or gzip, as File > Save As does; --preloader first changes a row "
         "of the preloader's settings as its dialog would",
         RunSave},
        {"dialog",
         "dialog ID -o OUT.png | ID|WINDOW --show [--doc FILE.zev [--select NAME]... [--save OUT.zev]] | --class ID...",
         "render a dialog to a PNG ([--dpi N] [--layout]: control rectangles), or --show it on the display as the "
         "main window's command opens it, on the document (the named objects selected), and print its class, result "
         "and controls as JSON, saving the document after; --class names the class each dialog runs",
         RunDialog},
        {"settings", "settings", "print the user's settings as start-up reads them, as JSON", RunSettings},
        {"script-library", "script-library", "print the script library's tree and keyword index as JSON",
         RunScriptLibrary},
        {"classpath", "classpath [--project DIR] PACKAGE [CLASS]",
         "find a package's folder or a class's file as the compiler would", RunClassPath},
        {"fonts", "fonts", "list the installed TrueType faces and their scripts as JSON", RunFonts},
    };
    return commands;
}

}  // namespace

int Run(int argc, char** argv)
{
    // Skips argv[0], the program's own name, so args[0] below is the command.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (StartsProgram(args))
        return RunProgram(args);
    for (const Command& c : Commands()) {
        if (args[0] != c.name)
            continue;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        // A help flag counts at any place after the command: `info a.zev -h` prints the usage and
        // returns 0 without opening a.zev. The scan therefore has to come before the command runs.
        for (const std::string& arg : rest)
            if (arg == "--help" || arg == "-h") {
                std::printf("usage: pellwick %s\n\n%s\n", c.usage, c.summary);
                return 0;
            }
        // A failed allocation unwinds: what was being written is taken back
        // on the way, and the command ends with a word instead of an abort.
        try {
            return c.run(rest);
        } catch (const std::bad_alloc&) {
            // Only a failed allocation is caught here; any other exception passes on to the caller
            // of Run.
            std::fprintf(stderr, "pellwick: there is not enough memory to finish '%s'; it stopped\n", c.name);
            return 1;
        }
    }
    std::fprintf(stderr, "pellwick: unknown command '%s' (see pellwick --help)\n", args[0].c_str());
    // An unknown command gives 2, which sets it apart from the 1 that running out of memory gives.
    return 2;
}

}  // namespace cli
