#include "AppTestSupport.h"

#include <sys/stat.h>

#include "platform/process/Process.h"
#include "platform/Resources.h"
#include "resource.h"

namespace {

class ProgramsTest : public AppTest {
protected:
    // A shell script that writes its arguments, one a line, beside itself.
    std::filesystem::path Script(const std::string& name, const std::string& body)
    {
        // The first line names the interpreter and the mode makes the file executable; the app
        // starts the path directly, so it needs both.
        const std::filesystem::path path = scratch.Write(name, "#!/bin/sh\n" + body + "\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }
};

TEST_F(ProgramsTest, EditorGetsTheFileAsOneArgumentAndRunsOnce)
{
    // The printf format repeats per argument, so an argument split in two would leave two lines.
    // The space in the script's name tests the program path the same way.
    const auto editor = Script("my editor.sh", "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"");
    const std::string sound = (scratch.Path() / "my sound; $(touch hacked).wav").string();
    app.AddAudioEditor(std::make_unique<CAudioEditor>("Editor", editor.string()));
    ProcessRecord first, second;
    ASSERT_TRUE(app.LaunchAudioEditor(0, first, &sound));
    EXPECT_EQ(app.m_bEditorRunning, 1);
    EXPECT_EQ(app.m_bNotifyEditorEnd.load(), 1);
    // The first editor has not been reported as ended, so this start is refused, and the next line
    // checks that no message appears.
    EXPECT_FALSE(app.LaunchAudioEditor(0, second, &sound));
    EXPECT_TRUE(messages.shown.empty());
    // Waiting comes first: args.txt is complete only once the script has exited.
    EXPECT_EQ(platform::WaitForProcess(first.pid), 0);
    app.EditorEnded();
    EXPECT_EQ(ScratchFolder::Read(scratch.Path() / "args.txt"), sound + "\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "hacked"));
}

TEST_F(ProgramsTest, FailedStartsSayWhy)
{
    app.AddImageEditor(std::make_unique<CImageEditor>("Missing", "/nonexistent/editor"));
    // The line break inside the path must get the command refused, although both halves name
    // programs.
    app.AddImageEditor(std::make_unique<CImageEditor>("Hidden", "/bin/true\n/bin/sh"));
    ProcessRecord process;
    EXPECT_FALSE(app.LaunchImageEditor(0, process, ""));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find(platform::LoadString(IDS_CANT_LAUNCH_IMAGE_EDITOR)), std::string::npos);
    EXPECT_NE(messages.LastText().find("No such file"), std::string::npos);
    EXPECT_FALSE(app.LaunchImageEditor(1, process, ""));
    EXPECT_NE(messages.LastText().find("control characters"), std::string::npos);
    EXPECT_EQ(app.m_bEditorRunning, 0);
}

// One run of a tool: the status its script exits with, and the result and text expected. An empty
// message means nothing may be shown.
struct StatusCase {
    const char* name;
    bool packager;
    int status;
    bool success;
    const char* message;
};

class ToolStatusTest : public ProgramsTest, public ::testing::WithParamInterface<StatusCase> {};

// Status 1 from the launcher counts as success, while 42, which has no text of its own, gives the
// general one.
TEST_P(ToolStatusTest, ExitStatusesMapToTheirMessages)
{
    const StatusCase& c = GetParam();
    const auto tool = Script("tool.sh", "exit " + std::to_string(c.status));
    ProcessRecord process;
    const std::vector<std::string> argv{tool.string(), "-storepass", "secret"};
    const bool ok = c.packager ? app.RunAirPackager(process, argv) : app.RunAirLauncher(process, argv);
    EXPECT_EQ(ok, c.success);
    EXPECT_EQ(process.exitStatus, c.status);
    EXPECT_EQ(app.m_bEditorRunning, 0);
    if (c.message[0]) {
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.LastText(), c.message);
    } else {
        EXPECT_TRUE(messages.shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolStatusTest,
    ::testing::Values(StatusCase{"LauncherDone", false, 0, true, ""},
                      StatusCase{"LauncherAlreadyRunning", false, 1, true, ""},
                      StatusCase{"LauncherNoDescriptor", false, 6, false,
                                 "The application descriptor file cannot be found."},
                      StatusCase{"LauncherUnknown", false, 42, false, "error code not specified"},
                      StatusCase{"PackagerDone", true, 0, true, ""},
                      StatusCase{"PackagerCertificate", true, 7, false, "Could not access certificate"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramsTest, MissingToolShowsTheSystemsText)
{
    ProcessRecord process;
    EXPECT_FALSE(app.RunAirLauncher(process, {"/nonexistent/adl"}));
    EXPECT_NE(messages.LastText().find("No such file or directory"), std::string::npos);
    EXPECT_EQ(app.m_bEditorRunning, 0);
}

// The SDK's tools run in the app's folder through the host's seam; none
// starts while another outside program runs, and a folder that is gone
// says so.
TEST_F(ProgramsTest, AirToolsRunInTheAppFolder)
{
    // The script writes beside itself, not into its working folder, so cwd.txt lies in the scratch
    // folder while its content names "app folder".
    const auto tool = Script("adt", "pwd > \"$(dirname \"$0\")/cwd.txt\"");
    const std::filesystem::path folder = scratch.Path() / "app folder";
    std::filesystem::create_directories(folder);
    ui::CUiHost& host = app;
    EXPECT_TRUE(host.RunAirTool(true, {tool.string()}, folder.string()));
    EXPECT_EQ(ScratchFolder::Read(scratch.Path() / "cwd.txt"), folder.string() + "\n");
    EXPECT_FALSE(host.OutsideProgramRunning());
    EXPECT_FALSE(host.RunAirTool(false, {tool.string()}, (scratch.Path() / "gone").string()));
    EXPECT_NE(messages.LastText().find("gone: no such folder"), std::string::npos) << messages.LastText();
    app.m_bEditorRunning = 1;
    EXPECT_TRUE(host.OutsideProgramRunning());
    // The count is taken before the refused start to show that it adds no message.
    const std::size_t shown = messages.shown.size();
    EXPECT_FALSE(host.RunAirTool(true, {tool.string()}, folder.string()));
    EXPECT_EQ(messages.shown.size(), shown);
    app.m_bEditorRunning = 0;
}

TEST_F(ProgramsTest, OpenUrlOpensOnlyAddressesAndFiles)
{
    platform::ShellOpenRecorder opened;
    app.OpenUrl("https://example.org/page");
    ASSERT_EQ(opened.opened.size(), 1u);
    EXPECT_EQ(opened.opened[0], (std::vector<std::string>{"xdg-open", "https://example.org/page"}));
    EXPECT_TRUE(messages.shown.empty());

    // The count stays at 1, so nothing was opened, and the message quotes the refused address.
    app.OpenUrl("javascript:alert(1)");
    EXPECT_EQ(opened.opened.size(), 1u);
    EXPECT_NE(messages.LastText().find("javascript:alert(1)"), std::string::npos);

    // With the player marked as running, even a good address is not opened.
    app.MainFrame().m_bPlayerRunning = true;
    app.OpenUrl("https://example.org/other");
    EXPECT_EQ(opened.opened.size(), 1u);
}

TEST_F(ProgramsTest, TemporaryFolderIsNeverEmptyAndDpiIsTheScreens)
{
    app.InitTempFolder();
    EXPECT_FALSE(app.m_TempFolder.empty());
    EXPECT_NE(app.m_TempFolder.back(), '\\');
    platform::SetScreenDpi(120);
    EXPECT_EQ(app.GetScreenDpi(), 120);
    // The DPI is set outside the app object, so it is put back for later tests.
    platform::SetScreenDpi(96);
}

}  // namespace
