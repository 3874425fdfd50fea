// The application's outside programs for real: ImageMagick makes the three
// animated GIFs; xmllint and the script-library reader agree on what is
// well-formed.
#include "../AppTestSupport.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/PngFile.h"
#include "../../support/ClientMissing.h"
#include "../../support/RunProgram.h"

namespace {

bool HasProgram(const char* name)
{
    // The shell's "command -v" ends with 0 when it finds the name; both output streams are thrown
    // away to keep the test log quiet.
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Output(const std::string& command)
{
    // Collects what the command prints on its standard output. The text stays empty when the pipe
    // can't be opened, and the exit status is not passed on, so callers judge by the text.
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        ::pclose(pipe);
    }
    return text;
}

using AppClientTest = AppTest;

TEST_F(AppClientTest, ConverterMakesThreeAnimatedGifs)
{
    // The converter is looked for at a fixed place because the test passes "/usr/bin" as its
    // folder below; identify is started through the shell, so being on the path is enough.
    if (!std::filesystem::exists("/usr/bin/convert") || !HasProgram("identify"))
        PELLWICK_CLIENT_MISSING("ImageMagick (Debian imagemagick) is not installed");
    for (int i = 0; i < 3; ++i) {
        // The shift moves 0x40 to another colour byte for each frame, giving 0xFF000040,
        // 0xFF004000 and 0xFF400000, so no two frames are alike.
        std::vector<std::uint32_t> pixels(16 * 16, 0xFF000000u | (0x40u << (8 * i)));
        ASSERT_TRUE(platform::WritePngFile(scratch.Path() / ("frame " + std::to_string(i) + ".png"), 16, 16,
                                           pixels.data(), 16));
    }
    // The frames are found through the current folder, which belongs to the whole process. It is
    // put back before the first ASSERT, which could leave the test early and strand later tests in
    // the scratch folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.Path());
    ProcessRecord process;
    const bool made = app.MakeAnimatedGif(process, "/usr/bin", 10, 0);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(made) << messages.LastText();
    for (const char* name : {"animate_using_optimize.gif", "animate_using_optimizeplus.gif", "animate_bestquality.gif"}) {
        // The format prints one delay per frame on its own line, so three lines of "10" prove both
        // the number of frames and the delay passed to MakeAnimatedGif.
        const std::string delays =
            Output("identify -format '%T\\n' '" + (scratch.Path() / name).string() + "'");
        EXPECT_EQ(delays, "10\n10\n10\n") << name;
    }
}

TEST_F(AppClientTest, ConverterWithoutFramesSaysSo)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.Path());
    ProcessRecord process;
    // No frame pictures were written here, so the call has to fail and explain itself with a
    // single message.
    const bool made = app.MakeAnimatedGif(process, "/usr/bin", 10, 0);
    std::filesystem::current_path(previous);
    EXPECT_FALSE(made);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// No folder can be made in /proc, whoever runs: the start-up tells it has
// no temporary folder and goes on with its own in the data folder.
TEST_F(AppClientTest, AStartWithoutATemporaryFolderSaysSo)
{
    const std::filesystem::path data = scratch.Path() / "data";
    // The settings reach the child through its environment, so the folders it creates land under
    // the scratch folder and this process keeps its own TMPDIR.
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"settings"},
                                      {{"TMPDIR", "/proc"},
                                       {"XDG_DATA_HOME", data.string()},
                                       {"XDG_CONFIG_HOME", (scratch.Path() / "config").string()}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("GetTempPath is not returning a path"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::is_directory(data / "pellwick" / "temp"));
}

TEST_F(AppClientTest, ReaderAndXmllintAgree)
{
    if (!HasProgram("xmllint"))
        PELLWICK_CLIENT_MISSING("xmllint (Debian libxml2-utils) is not installed");
    const char* fixtures[] = {
        "<script keywords=\"a\"><code>x</code></script>",
        "<script><code>x</script>",
        "<script><code><![CDATA[if (a < b) trace(1);]]></code></script>",
        "<script><code>a < b</code></script>",
        "<script a=\"1\" a=\"2\"><code>x</code></script>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><script><code>caf\xc3\xa9</code></script>",
        "",
    };
    int index = 0;
    for (const char* text : fixtures) {
        const auto file = scratch.Write("fixture" + std::to_string(index++) + ".xml", text);
        // xmllint's exit status is the yardstick: 0 means well-formed. The reader has to give the
        // same verdict on each text, including the refusals for an unclosed tag, a bare "<", a
        // repeated attribute and an empty file.
        const bool lint = std::system(("xmllint --noout '" + file.string() + "' >/dev/null 2>&1").c_str()) == 0;
        ScriptLibraryEntry entry;
        std::string error;
        EXPECT_EQ(ParseScriptLibraryText(text, entry, error), lint) << text;
    }
}

}  // namespace
