// Programs that run beside the editor: the desktop's opener for pages, mail
// links and documents, the user's audio and image editors, the AIR tools and
// the animated-GIF converter. Every program starts from an argument vector;
// no text of a document or a setting passes through a shell.
#include "app/ZevApp.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "document/ZevDoc.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/process/Process.h"
#include "platform/ui/Window.h"
#include "resource.h"

namespace {

// A program path from the settings: stored form or native, never a control
// character (it would hide what is started).
bool ToolPath(const std::string& stored, std::string& native)
{
    // The cast to unsigned char matters where char is signed: a byte such as 0xE9 would compare as
    // a negative number, fall below 0x20 and make an accented path look like one with control
    // characters.
    if (stored.empty() ||
        std::any_of(stored.begin(), stored.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return false;
    // This is written only when the path is accepted, after the check has read the stored text.
    // That lets RunAndWait pass argv[0] as both arguments.
    native = platform::MapPath(stored).string();
    return true;
}

// Turns an exit status of ADL into the text RunAirLauncher shows. Statuses 0 and 1 have a text
// too, but RunAirLauncher returns success for both before it gets here.
const char* LauncherMessage(int status)
{
    switch (status) {
    case 0: return "Successful launch. ADL exits after the AIR application exits.";
    case 1: return "Successful invocation of an already running AIR application.\r\nADL exits immediately.";
    case 2: return "Usage error. The arguments supplied to ADL are incorrect.";
    case 3: return "The runtime cannot be found.";
    case 4:
        return "The runtime cannot be started. Often, this occurs\r\nbecause the version specified in the "
               "application\r\ndoes not match the version of the runtime.";
    case 5: return "An error of unknown cause occurred.";
    case 6: return "The application descriptor file cannot be found.";
    case 7:
        return "The contents of the application descriptor are not valid.\r\nThis error usually indicates that the "
               "XML is not well formed.";
    case 8:
        return "The main application content file (specified in\r\nthe <content> element of the application "
               "descriptor file)\r\ncannot be found.";
    case 9: return "The main application content file is not a valid SWF or HTML file.";
    case 10:
        // The hex escape ends at the letter t, which is no hex digit. A letter from a to f in that
        // place would be taken into the escape.
        return "The application doesn\x92t support the profile specified\r\nwith the -profile option.";
    case 11: return "The -screensize argument is not supported in the current profile.";
    default: return "error code not specified";
    }
}

// The numbering has gaps: 1, 3, 4 and 13 to 99, for example, have no text of their own and end in
// the default.
const char* PackagerMessage(int status)
{
    switch (status) {
    case 2: return "Usage error (incorrect arguments)";
    case 5: return "Unknown error";
    case 6: return "Could not write to output directory";
    case 7: return "Could not access certificate";
    case 8: return "Invalid certificate";
    case 9: return "Could not sign AIR file";
    case 10: return "Could not create timestamp";
    case 11: return "Certificate creation error";
    case 12: return "Invalid input";
    case 100: return "Application descriptor cannot be parsed";
    case 101: return "Namespace is missing";
    case 102: return "Invalid namespace";
    case 103: return "%1 is an unexpected -- element/attribute";
    case 104: return "%1 is required -- element/attribute";
    case 105: return "%1 contains an invalid value -- element/attribute";
    case 106: return "Illegal window attribute combination";
    case 107: return "application.initialWindow.minSize is greater than application.initialWindow.maxSize";
    case 200: return "Icon %1 cannot be opened --\ticon path";
    case 201: return "Icon %1 is wrong size -- icon path";
    case 202: return "Icon %1 is unsupported format -- icon path";
    case 300: return "File missing/cannot be opened";
    case 301: return "Application descriptor missing/cannot be opened";
    case 302: return "Root content %1 is missing from package -- root content path";
    case 303: return "Icon %1 is missing from package -- icon path";
    default: return "error code not specified";
    }
}

// The current folder's "*.png" files, sorted by name, as the converter's
// inputs (the shell would have expanded the pattern the same way).
std::vector<std::string> PngFilesOfCurrentFolder()
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that can't be opened gives an empty loop instead of
    // an exception, and MakeAnimatedGif then reports that there are no frames.
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        if (!entry.is_regular_file(error))
            continue;
        const std::string name = entry.path().filename().string();
        // The length test keeps substr from starting before the text and leaves out a file named
        // just ".png". For "A1.PNG" the last four characters are ".PNG", which match once lowered.
        if (name.size() > 4 && platform::AsciiLower(std::string_view(name).substr(name.size() - 4)) == ".png")
            names.push_back(name);
    }
    // Directory iteration has no promised order, and this order becomes the order of the frames.
    // It compares characters, not numbers, so "frame10.png" comes before "frame2.png" unless the
    // numbers are padded with zeros.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Refuses without a message while the player is running. Otherwise it waits for the opener and
// returns true for status 0 alone, so with tellFailure off the return value is the caller's one
// sign of trouble.
bool CZevApp::OpenUrl(const std::string& address, bool tellFailure)
{
    if (MainFrame().IsPlayerRunning())
        return false;
    std::string error;
    const int status = platform::ShellOpenAndWait(address, &error);
    if (!tellFailure)
        return status == 0;
    switch (status) {
    // This is the one case that adds the error text filled in by the call. A status without a case
    // of its own shows nothing, yet still returns false below.
    case -1:
        platform::AfxMessageBox(platform::LoadString(IDS_CANT_OPEN_ADDRESS) + address + "\r\n" + error);
        break;
    case 2:
        platform::AfxMessageBox(platform::LoadString(IDS_FILE_NOT_FOUND) + ": " + address);
        break;
    case 3:
        platform::AfxMessageBox(IDS_NO_ASSOCIATION);
        break;
    case 1:
    case 4:
        platform::AfxMessageBox(IDS_ASSOCIATION_INCOMPLETE);
        break;
    default:
        break;
    }
    return status == 0;
}

// Starts the program and returns without waiting, unlike RunAndWait. On success m_bEditorRunning
// stays set, and further editors, AIR tools and GIF runs are refused until other code clears it.
bool CZevApp::StartEditor(const std::string& program, const std::string* file, unsigned failureMessage,
                          ProcessRecord& process)
{
    if (m_bEditorRunning)
        return false;
    std::vector<std::string> argv(1);
    // Preset for the case where ToolPath refuses the path and SpawnProcess is never reached; the
    // message box below shows whichever text is here by then.
    std::string error = "the program path is empty or holds control characters";
    pid_t pid = -1;
    if (ToolPath(program, argv[0])) {
        if (file) {
            // With a document open, the file name is resolved through it; without one it is taken
            // as given. A name that resolves to nothing is still passed, as an empty argument,
            // while a null file adds no argument at all.
            const std::string resolved = m_pDocument ? m_pDocument->ResolvePath(*file) : *file;
            argv.push_back(resolved.empty() ? std::string() : platform::MapPath(resolved).string());
        }
        pid = platform::SpawnProcess(argv, &error);
    }
    // The pid starts at -1, so a refused path and a failed start both end here and the user gets
    // one message for either.
    if (pid < 0) {
        m_bEditorRunning = 0;
        platform::AfxMessageBox(platform::LoadString(failureMessage) + "\r\n" + error);
        return false;
    }
    process.pid = pid;
    process.exitStatus = -1;
    m_bEditorRunning = 1;
    m_bNotifyEditorEnd = 1;
    return true;
}

bool CZevApp::LaunchAudioEditor(int index, ProcessRecord& process, const std::string* soundFile)
{
    // A null editor ends the call without a message. The flag is tested here as well as in
    // StartEditor, so a second launch is turned down before the path is looked at.
    const CAudioEditor* editor = GetAudioEditorAt(index);
    if (m_bEditorRunning || !editor)
        return false;
    return StartEditor(editor->m_Path, soundFile, IDS_CANT_LAUNCH_AUDIO_EDITOR, process);
}

bool CZevApp::LaunchImageEditor(int index, ProcessRecord& process, const std::string& file)
{
    const CImageEditor* editor = GetImageEditorAt(index);
    if (m_bEditorRunning || !editor)
        return false;
    // An empty name becomes a null pointer, which makes StartEditor run the editor with no file
    // argument rather than with an empty one.
    return StartEditor(editor->m_Path, file.empty() ? nullptr : &file, IDS_CANT_LAUNCH_IMAGE_EDITOR, process);
}

// Runs a program to its end and returns its exit status, or -1 with a message already shown when
// it could not be started. The vector is taken by value because argv[0] is replaced by its native
// form, which must not reach the caller's copy.
int CZevApp::RunAndWait(std::vector<std::string> argv, ProcessRecord& process, const std::string& folder)
{
    // The reset has to come first: the pid test below reads the record even when nothing was
    // spawned, and a pid left from an earlier run would pass for a successful start.
    process = ProcessRecord();
    std::string error = "the program path is empty or holds control characters";
    if (!argv.empty() && ToolPath(argv[0], argv[0]))
        process.pid = platform::SpawnProcessIn(argv, folder, &error);
    if (process.pid < 0) {
        m_bEditorRunning = 0;
        platform::AfxMessageBox(error);
        return -1;
    }
    // The flag covers just the wait, so the other launchers refuse while the tool runs and are
    // free again afterwards. m_bNotifyEditorEnd is left alone, unlike in StartEditor.
    m_bEditorRunning = 1;
    process.exitStatus = platform::WaitForProcess(process.pid);
    m_bEditorRunning = 0;
    return process.exitStatus;
}

bool CZevApp::RunAirLauncher(ProcessRecord& process, const std::vector<std::string>& arguments,
                             const std::string& folder)
{
    if (m_bEditorRunning)
        return false;
    const int status = RunAndWait(arguments, process, folder);
    // When the start failed, RunAndWait has already told the user why, so no second message
    // follows.
    if (status < 0)
        return false;
    // 1: the application was running already, which is a success too.
    if (status == 0 || status == 1)
        return true;
    platform::AfxMessageBox(LauncherMessage(status));
    return false;
}

bool CZevApp::RunAirPackager(ProcessRecord& process, const std::vector<std::string>& arguments,
                             const std::string& folder)
{
    if (m_bEditorRunning)
        return false;
    // The packager asks for the certificate's password itself: it is never
    // in the arguments.
    const int status = RunAndWait(arguments, process, folder);
    if (status < 0)
        return false;
    // Unlike the launcher, the packager has one success status. A 1 counts as a failure here and
    // shows the default text.
    if (status == 0)
        return true;
    platform::AfxMessageBox(PackagerMessage(status));
    return false;
}

bool CZevApp::RunAirTool(bool packager, const std::vector<std::string>& arguments, const std::string& folder)
{
    ProcessRecord process;
    return packager ? RunAirPackager(process, arguments, folder) : RunAirLauncher(process, arguments, folder);
}

// Builds three GIFs from the same frames, one converter run after the other. The first failure
// ends the method, and GIFs finished before it stay in the folder.
bool CZevApp::MakeAnimatedGif(ProcessRecord& process, const std::string& converterFolder, int delay, int loop)
{
    if (m_bEditorRunning)
        return false;
    const std::vector<std::string> frames = PngFilesOfCurrentFolder();
    if (frames.empty()) {
        platform::AfxMessageBox(platform::LoadString(IDS_NO_PNG_FRAMES));
        return false;
    }
    struct Run {
        std::vector<std::string> layers;
        const char* output;
    };
    const Run runs[] = {{{"-layers", "Optimize"}, "animate_using_optimize.gif"},
                        {{"-layers", "OptimizePlus"}, "animate_using_optimizeplus.gif"},
                        {{}, "animate_bestquality.gif"}};
    for (const Run& run : runs) {
        // With delay 10, loop 0 and frames a.png and b.png, the first run gets "-layers Optimize
        // -delay 10x100 a.png b.png -loop 0 animate_using_optimize.gif", that is 10 hundredths of
        // a second a frame. The third run has no layers, so its arguments begin at "-delay".
        std::vector<std::string> argv{converterFolder + "\\convert"};
        argv.insert(argv.end(), run.layers.begin(), run.layers.end());
        argv.push_back("-delay");
        argv.push_back(std::to_string(delay) + "x100");
        argv.insert(argv.end(), frames.begin(), frames.end());
        argv.push_back("-loop");
        argv.push_back(std::to_string(loop));
        argv.push_back(run.output);
        std::error_code error;
        // An output left from an earlier run would satisfy the size test below even if the
        // converter wrote nothing this time.
        std::filesystem::remove(run.output, error);
        const int status = RunAndWait(argv, process);
        if (status < 0)
            return false;
        if (status != 0) {
            platform::AfxMessageBox(platform::FormatC(platform::LoadString(IDS_CONVERTER_FAILED).c_str(), status));
            return false;
        }
        // For a missing file file_size returns the largest value, not 0, and sets the error. The
        // error therefore has to be tested too, and after the call.
        if (std::filesystem::file_size(run.output, error) == 0 || error) {
            platform::AfxMessageBox(platform::LoadString(IDS_COULD_NOT_CREATE_FILE) + " " + run.output);
            return false;
        }
    }
    return true;
}

void CZevApp::InitTempFolder()
{
    // The process's private folder. Without one the user is told, and the
    // files go to a folder of the program's own in the data folder, else
    // to the working folder.
    std::filesystem::path folder = platform::TempFolder();
    if (folder.empty()) {
        platform::AfxMessageBox("GetTempPath is not returning a path");
        std::error_code error;
        // Each step runs only if the one before it worked. Any error empties the path again, so a
        // folder that could not be restricted to its owner is not used and the working folder
        // takes its place.
        if (m_bAppDataUsable) {
            folder = platform::AppDataFolder() / "temp";
            std::filesystem::create_directories(folder, error);
            if (!error)
                std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
            if (error)
                folder.clear();
        }
        if (folder.empty())
            folder = std::filesystem::current_path(error);
    }
    std::string text = platform::StoredFolderOf(folder);
    // One trailing backslash is dropped, so that a name can be added with a separator of its own.
    if (!text.empty() && text.back() == '\\')
        text.pop_back();
    m_TempFolder = text;
}

int CZevApp::GetScreenDpi() const
{
    const int dpi = platform::GetScreenDpi();
    return (dpi + dpi) / 2;
}
