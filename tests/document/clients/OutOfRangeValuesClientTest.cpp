// Header values a movie cannot have, read by every command alike: the frame
// rate is brought into the range a movie plays at and the swatch counts into
// what a document keeps, each with a warning; what comes out (the summary,
// the saved document, the SWF as swf-parser reads it) carries the value
// used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ClientMissing.h"
#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the CRLF line ends that DocumentWith searches for. A file that can't be opened
// gives an empty text, so the comparisons that use it fail.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value line after `tag` in a document's text.
std::string ValueAfter(const std::string& text, const std::string& tag)
{
    // Works for both kinds of line end: with "$fr$\r" followed by "12\r" the result is "12". The
    // first match counts, and a tag that is not there gives an empty string.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line == tag || line == tag + "\r") {
            std::getline(lines, line);
            return line.substr(0, line.find('\r'));
        }
    return "";
}

// minimal.zev with the value line after `tag` replaced.
fs::path DocumentWith(const fs::path& folder, const std::string& tag, const std::string& value)
{
    std::string text = ReadText(fs::path(PELLWICK_TEST_DATA) / "document" / "minimal.zev");
    // The tag must stand in minimal.zev on a line of its own, ended by CRLF. The 3 counts the line
    // feed before the tag and the CRLF after it, so for "$fr$" the value starts 7 characters past
    // the match.
    const std::size_t at = text.find("\n" + tag + "\r\n") + tag.size() + 3;
    // Replaces up to the carriage return, so the line end stays and the new value may have another
    // length than the old one.
    text.replace(at, text.find('\r', at) - at, value);
    // The dollar signs are dropped: "$fr$" with "-12" gives "fr-12.zev". The warnings quote this
    // name.
    const fs::path path = folder / (tag.substr(1, tag.size() - 2) + value + ".zev");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a command reads it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

ProgramRun Pellwick(const std::vector<std::string>& args)
{
    // Points the program at the build's resources, so the result doesn't depend on a setting in
    // the caller's environment.
    return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
}

}  // namespace

TEST(OutOfRangeValues, EveryCommandBringsTheFrameRateIntoRangeWithAWarning)
{
    SKIP_WITHOUT_SWF_PARSER();
    const fs::path folder = platform::TempFolder() / "out-of-range";
    // Clears what an earlier run may have left, so an old output can't pass for one written now.
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Case {
        std::string written;
        int used;
    };
    // 0 and 256 are the nearest values outside the range, and the other two lie far out on either
    // side. The value used is the nearer end of the range.
    for (const Case& c : {Case{"0", 1}, Case{"-12", 1}, Case{"1000000", 255}, Case{"256", 255}}) {
        SCOPED_TRACE(c.written);
        const fs::path doc = DocumentWith(folder, "$fr$", c.written);
        const std::string warning = "pellwick: The frame rate of " + doc.filename().string() +
                                    " is outside 1 to 255 frames per second; " + std::to_string(c.used) + " is used.\n";
        const fs::path swf = folder / "movie.swf", page = folder / "page.html", saved = folder / "saved.zev";
        // The outputs keep their names from case to case and are overwritten, so the checks after
        // the loop read what this case's commands wrote.
        const std::vector<std::vector<std::string>> commands = {
            {"info", doc.string()},
            {"render", doc.string(), "-o", (folder / "frame.png").string()},
            {"export", doc.string(), "--swf", "-o", swf.string()},
            {"export", doc.string(), "--html5", "-o", page.string()},
            {"save", doc.string(), "-o", saved.string()}};
        for (const std::vector<std::string>& command : commands) {
            const ProgramRun run = Pellwick(command);
            EXPECT_EQ(run.exitCode, 0) << command[0] << " " << command.back() << run.err;
            // Only the first line is compared, as a command may report more after it. With no line
            // end in the output, npos + 1 wraps to 0 and the empty string fails the comparison.
            EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), warning) << command[0] << " " << command.back();
            if (command[0] == "info") {
                EXPECT_NE(run.out.find("\"frameRate\": " + std::to_string(c.used) + ","), std::string::npos) << run.out;
            }
        }
        const clients::ParseResult parsed = clients::ParseSwf(swf);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        // The SWF header holds the rate as 8.8 fixed point, in units of 1/256 frame: 255 frames a
        // second is 65280.
        EXPECT_EQ(parsed.movie["header"]["frameRate"]["epsilons"], c.used * 256);
        // The saved document must hold the corrected rate, so reading it again gives no cause for
        // the warning.
        EXPECT_EQ(ValueAfter(ReadText(saved), "$fr$"), std::to_string(c.used));
    }
    fs::remove_all(folder);
}

// Here the warning names the count as written and the range kept, but no value used.
TEST(OutOfRangeValues, SwatchCountsBeyondWhatADocumentKeepsAreTold)
{
    const fs::path folder = platform::TempFolder() / "swatch-counts";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const std::string count : {"2000000000", "-5"}) {
        const fs::path doc = DocumentWith(folder, "$nss$", count);
        for (const std::string command : {"info", "render"}) {
            std::vector<std::string> args{command, doc.string()};
            // render is given a picture to write, while info prints its summary and needs no
            // output path.
            if (command == "render")
                args.insert(args.end(), {"-o", (folder / "frame.png").string()});
            const ProgramRun run = Pellwick(args);
            EXPECT_EQ(run.exitCode, 0) << command << run.err;
            // The whole error output is compared, so this must be the only message and must appear
            // once.
            EXPECT_EQ(run.err, "pellwick: The document gives " + count + " solid swatches; a document keeps 0 to 36.\n")
                << command;
        }
    }
    fs::remove_all(folder);
}

// A stage side past what a document holds, or none at all, is brought into
// range the same way: the summary, the page and the movie (as swf-parser
// reads its frame) have the size used.
TEST(OutOfRangeValues, EveryCommandBringsTheStageSizeIntoRangeWithAWarning)
{
    SKIP_WITHOUT_SWF_PARSER();
    const fs::path folder = platform::TempFolder() / "stage-size";
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Case {
        std::string tag, written;
        int width, height;
    };
    // minimal.zev has a stage of 900 x 600.
    for (const Case& c : {Case{"$mw$", "2000000000", 8192, 600}, Case{"$mh$", "-5", 900, 1}}) {
        SCOPED_TRACE(c.tag + " " + c.written);
        const fs::path doc = DocumentWith(folder, c.tag, c.written);
        // The warning gives both sides though only one is out of range: a width of 2000000000 is
        // told as "8192 x 600", a height of -5 as "900 x 1".
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        const std::string warning =
            "pellwick: The stage size of " + doc.filename().string() + " is outside 1 to 8192 pixels a side; " + size +
            " is used.\n";
        const fs::path swf = folder / "movie.swf", page = folder / "page.html";
        const std::vector<std::vector<std::string>> commands = {
            {"info", doc.string()},
            {"export", doc.string(), "--swf", "-o", swf.string()},
            {"export", doc.string(), "--html5", "-o", page.string()}};
        for (const std::vector<std::string>& command : commands) {
            const ProgramRun run = Pellwick(command);
            EXPECT_EQ(run.exitCode, 0) << command[0] << " " << command.back() << run.err;
            EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), warning) << command[0] << " " << command.back();
            if (command[0] == "info") {
                // The two entries are searched for as one piece of text, so the height must follow
                // the width on the next line, indented by two spaces.
                EXPECT_NE(run.out.find("\"width\": " + std::to_string(c.width) + ",\n  \"height\": " +
                                       std::to_string(c.height) + ","),
                          std::string::npos)
                    << run.out;
            }
        }
        const clients::ParseResult parsed = clients::ParseSwf(swf);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        // The SWF frame is measured in twips, 20 to a pixel: 8192 pixels are 163840, and the
        // smallest side of 1 pixel is 20.
        EXPECT_EQ(parsed.movie["header"]["frameSize"]["xMax"], c.width * 20);
        EXPECT_EQ(parsed.movie["header"]["frameSize"]["yMax"], c.height * 20);
        EXPECT_NE(ReadText(page).find("width: " + std::to_string(c.width) + "px; height: " +
                                      std::to_string(c.height) + "px;"),
                  std::string::npos);
    }
    // A failed ASSERT returns before this line, and the folder then stays until the next run
    // clears it at the start.
    fs::remove_all(folder);
}
