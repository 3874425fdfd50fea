/*
 * Decides whether the arguments mean the windowed program, and runs it. RunProgram opens the
 * screen first, then sets up message boxes and sound, then the application and its main frame,
 * which hold pointers or references to each other. The message loop runs only after the instance
 * has started and the frame has its timers, title and recovery in place. Teardown follows in
 * reverse through scope, with the frame pointer cleared by hand.
 */
#include "cli/ProgramCommand.h"

#include <cstdio>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "display/SdlDisplay.h"
#include "document/ZevDoc.h"
#include "media/AudioOut.h"
#include "platform/Audio.h"
#include "platform/Ascii.h"
#include "platform/ui/Window.h"
#include "ui/ScreenPrompts.h"

namespace cli {

namespace {

// Only text is lowered, so end must be given in lower case: "Logo.ZEV" matches ".zev". The size
// test comes first because substr would throw on a text shorter than end.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           platform::AsciiLower(std::string_view(text).substr(text.size() - end.size())) == end;
}

// The program's loop: the main window's keys first, its idle work between messages.
class ProgramLoop : public platform::MessageLoop {
public:
    explicit ProgramLoop(CMainFrame& frame) : frame_(frame) {}
    bool PreTranslateMessage(platform::MSG& msg) override
    {
        // A message the frame handles goes no further; the base loop sees just the rest.
        return frame_.PreTranslateMessage(&msg) || platform::MessageLoop::PreTranslateMessage(msg);
    }
    bool OnIdle(long count) override
    {
        // Called before the return and kept in a variable, so that neither idle handler is skipped
        // by the short circuit; either one can ask for more idle time.
        const bool more = platform::MessageLoop::OnIdle(count);
        return frame_.OnIdle(count) || more;
    }

private:
    CMainFrame& frame_;
};

// The machine's audio device plays the program's sounds while it runs.
class ScopedSpeakers {
public:
    // out_ is already constructed when this body runs, and the destructor's body unregisters it
    // before out_ is destroyed, so the registered pointer never outlives the device.
    ScopedSpeakers() { platform::SetAudioSink(&out_); }
    ~ScopedSpeakers() { platform::SetAudioSink(nullptr); }
    ScopedSpeakers(const ScopedSpeakers&) = delete;
    ScopedSpeakers& operator=(const ScopedSpeakers&) = delete;

private:
    media::AudioOut out_;
};

}  // namespace

bool StartsProgram(const std::vector<std::string>& args)
{
    if (args.empty())
        return true;
    const std::string& first = args[0];
    const std::string lower = platform::AsciiLower(first);
    return EndsWith(first, ".zev") || lower == "/embedding" || lower == "/automation" || lower == "-embedding" ||
           lower == "-automation";
}

int RunProgram(const std::vector<std::string>& args)
{
    std::string error;
    auto screen = display::SdlDisplay::Open(&error);
    if (!screen) {
        std::fprintf(stderr, "pellwick: %s\n", error.c_str());
        return 1;
    }
    ui::CScreenMessageSink messages;
    ScopedSpeakers speakers;
    // Remains 1 when InitInstance refuses to start.
    int exitCode = 1;
    {
        CZevApp app;
        app.m_CommandLine = args;
        CMainFrame frame(app);
        app.SetMainFrame(&frame);
        if (!frame.Create()) {
            std::fprintf(stderr, "pellwick: the main window cannot be made\n");
            // This early return skips the clearing at the end of the block, so it has to be done
            // here, before frame is destroyed.
            app.SetMainFrame(nullptr);
            return 1;
        }
        const CommandLineInfo info = ParseCommandLine(args);
        if (app.InitInstance(info.m_FileName)) {
            frame.StartAutoSaveTimer();
            frame.GoToTimelineFrame(1);
            if (!info.m_FileName.empty() && app.GetDocument() && !app.GetDocument()->m_SavePath.empty())
                frame.OpenedFromCommandLine(app.GetDocument()->m_SavePath);
            frame.UpdateTitle();
            frame.StartRecovery();
            frame.OfferRecoveredCopy();
            ProgramLoop running(frame);
            const int code = running.Run();
            // A clean exit: whatever the user chose to keep has been saved.
            frame.EndRecovery();
            // A negative code from the loop is reported as success; other codes pass through.
            exitCode = code < 0 ? 0 : code;
            app.ExitInstance();
        }
        app.SetMainFrame(nullptr);
    }
    return exitCode;
}

}  // namespace cli
