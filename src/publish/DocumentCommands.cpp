/*
 * Carries out the document-level menu commands of the editor: exporting a movie, playing it,
 * capturing its pictures, putting it on a web page, and changing document-wide settings. Map ties
 * command ids to methods of one class and gives them enable rules that Enabled evaluates when the
 * window updates its entries. A typical command calls Guard, which refuses while a play runs and
 * ends the on-stage operation, then runs a dialog or asks for a path, and hands the document to a
 * function of the publish namespace. Failures come back as result values and reach the user
 * through ShowProblem. The methods share the host, the window stored by Map, and optional
 * callbacks for asking paths and names; an empty answer counts as a cancel.
 */
#include "publish/DocumentCommands.h"

#include "publish/AddMovieToPage.h"
#include "publish/IframeCode.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/EditingHost.h"
#include "editing/commands/SymbolContexts.h"
#include "format/zev/RecordWriter.h"
#include "model/effect/Effect.h"
#include "import/svg/SvgExport.h"
#include "platform/FileSystem.h"
#include "media/VideoWriter.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "common/Registry.h"
#include "publish/AddMovieToPage.h"
#include "publish/AviExport.h"
#include "publish/ExportSettings.h"
#include "publish/PasteToPage.h"
#include "publish/ImagePosition.h"
#include "publish/FrameCapture.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "publish/MovieSettings.h"
#include "publish/PageText.h"
#include "publish/ScriptVersion.h"
#include "publish/SoundPlay.h"
#include "publish/SwfExportDriver.h"
#include "publish/PreloaderChooser.h"
#include "publish/ServerSymptoms.h"
#include "publish/UploadDialogs.h"
#include "publish/WebPageWizard.h"
#include "publish/Html5WebWizard.h"
#include "publish/Html5Code.h"
#include "publish/MobileApp.h"
#include "ui/UiHost.h"
#include "publish/SwfStatistics.h"
#include "resource.h"
#include "publish/SwfPreviewPage.h"
#include "publish/SwfPublishing.h"
#include "export/html5/script/Text3d.h"
#include "platform/ui/Window.h"
#include "ui/Wnd.h"
#include "ui/dialogs/CaptureDialogs.h"
#include "capture.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/ImportDialogs.h"
#include "ui/dialogs/SmallDialogs.h"
#include "filenotices.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

// "Context Help\Html5problems.htm"
constexpr int kHtml5ProblemsHelp = 6202;
// "Context Help\mobileapphtml5.htm", "Context Help\wordpresshtml5.htm" and "Context Help\faq.htm".
constexpr int kMobileAppHelp = 6227, kWordPressHelp = 6254, kFaqHelp = 929;

// Empty text shows nothing, so callers can pass a warning or problem string straight in without
// testing it first.
void ShowProblem(const std::string& text)
{
    if (!text.empty())
        platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// Speaks on failure alone; a caller that wants to confirm success has to do so itself. The path is
// put in the message as given, which for a numbered run is the name the user chose and for a GIF
// capture may be the capture folder.
void ShowCapture(const CaptureResult& result, const std::string& path)
{
    if (!result.ok)
        ShowProblem("Could not write " + path + ":\n" + result.problem);
}

// A capture photographs the whole movie on the screen: false, after the
// message, when the movie is not smaller than the screen allows.
bool MovieFitsTheScreen(const CZevDoc& doc)
{
    // The limits are a little below the full-screen client area and the comparison is strict. With
    // a client area of 1920 by 1017 they become 1918 and 962, so a movie 1917 wide and 961 high
    // passes while one 1918 wide is refused.
    const int widthLimit = platform::GetSystemMetrics(platform::SM_CXFULLSCREEN) - 2;
    const int heightLimit = platform::GetSystemMetrics(platform::SM_CYFULLSCREEN) - 55;
    if (static_cast<int>(doc.m_MovieWidth) < widthLimit && static_cast<int>(doc.m_MovieHeight) < heightLimit)
        return true;
    platform::AfxMessageBox("Cannot perform screen captures because the movie size exceeds the screen size. Either "
                            "decrease the movie frame size or increase your monitor's screen resolution. It is not "
                            "possible to perform a screen capture if part of the movie is off screen.",
                            platform::MB_OK);
    return false;
}

}  // namespace

// Gives the name that export prompts start from: the document's file name without folder or last
// extension. A document saved as intro.v2.zev yields intro.v2, and one without a save path yields
// an empty string, which leaves the prompt blank.
std::string CDocumentCommands::DefaultFileTitle(const CZevDoc& doc)
{
    if (doc.m_SavePath.empty())
        return {};
    return fs::path(doc.m_SavePath).stem().string();
}

// Null when the host edits no document. Methods that begin with Guard may dereference the result
// without a further test, because Guard has already refused the null case.
CZevDoc* CDocumentCommands::Document() const { return m_Host.EditedDocument(); }

// The common entry check of the commands. It tests before it acts, so a refused command leaves the
// on-stage operation untouched; once it returns true that operation has been ended, even if the
// user then cancels the dialog that follows. It does not look at bones mode or symbol editing:
// those limits live in Enabled, so code that calls a command directly has to respect them itself.
bool CDocumentCommands::Guard(bool dropOverlay, bool dropToolState)
{
    if (m_Host.IsPlaying() || !Document())
        return false;
    m_Host.EndOperation(dropOverlay, dropToolState);
    return true;
}

// Works down from the loosest rule to the strictest, and the order carries meaning. Always is
// answered before the play test, so it holds during a play; the later rules can rely on a document
// being present and no play running.
bool CDocumentCommands::Enabled(EnableRule rule) const
{
    const CZevDoc* doc = Document();
    if (rule == EnableRule::Always)
        return doc != nullptr;
    if (!doc || m_Host.IsPlaying())
        return false;
    if (rule == EnableRule::NotPlaying)
        return true;
    if (rule == EnableRule::NoSymbolNotPlaying)
        return !editing::EditsSymbolTimeline(*doc);
    if (rule == EnableRule::NoBonesIdle)
        return !m_Host.IsBonesMode();
    if (rule == EnableRule::NoSymbolIdle)
        return !m_Host.IsBonesMode() && !editing::EditsSymbolTimeline(*doc);
    // Clearing the buffer is allowed while a symbol's timeline is edited, hence this rule is
    // settled before the symbol test below. Either buffered shapes or buffered key frames are
    // enough to enable it.
    if (rule == EnableRule::EditBufferFull) {
        if (m_Host.IsBonesMode())
            return false;
        const CZevMovie& movie = doc->CurrentMovie();
        return movie.m_BufferShapes.GetSize() > 0 || movie.m_BufferKeyFrames.GetSize() > 0;
    }
    // MainTimelineIdle and PlayIdle fall through to here. Both need bones mode off and no symbol
    // timeline under edit.
    if (m_Host.IsBonesMode() || editing::EditsSymbolTimeline(*doc))
        return false;
    // The two remaining rules part here: MainTimelineIdle also needs the current movie to be the
    // main one, while PlayIdle accepts another current movie, which lets PlayInBrowser try out a
    // clip on its own.
    return doc->CurrentMovie().m_IsMainMovie != 0 || rule == EnableRule::PlayIdle;
}

// Advice alone: the export goes on whatever the user thinks of it. It needs both a preloader and
// exactly one key frame.
void CDocumentCommands::WarnSingleFramePreloader(const CZevDoc& doc) const
{
    if (doc.m_HasPreloader && doc.GetKeyFrameCount() == 1)
        platform::AfxMessageBox("It is generally not a good idea to have a one key frame movie with a preloader. It "
                                "is suggested that you increase the number of key frames to two.",
                                platform::MB_OK | platform::MB_ICONINFORMATION);
}

// Asks for an output path through the m_Ask callback and completes what the user typed. For a
// document named intro, extension svg and save folder D:\out, the prompt proposes
// D:\out\intro.svg; the answer logo comes back as D:\out\logo.svg. An empty return means a cancel
// or that no callback is set, and callers stop there.
std::string CDocumentCommands::AskOutput(const std::string& title, const std::string& extension,
                                         const std::string& proposed) const
{
    const CZevDoc* doc = Document();
    // A proposed name wins over the document's title. Either is taken without its extension, which
    // the next step appends.
    std::string initial = !proposed.empty() ? proposed : doc ? DefaultFileTitle(*doc) : std::string();
    if (!initial.empty() && !extension.empty())
        initial += "." + extension;
    // Beside the document unless the user names another folder.
    const std::string folder = ui::SaveFolder();
    // The save folder is put in front of a bare name only; a proposal that already carries a
    // folder keeps it.
    if (!initial.empty() && !folder.empty() && !fs::path(initial).has_parent_path())
        initial = platform::PathText(fs::path(folder) / initial);
    std::string path = m_Ask ? m_Ask(title, initial) : std::string();
    if (!path.empty() && !folder.empty()) {
        // A relative answer is placed under the save folder rather than the process's current
        // directory, and an absolute one is kept. With no save folder the text is left as typed.
        fs::path chosen = platform::PathFromText(path);
        path = (chosen.is_relative() ? fs::path(folder) / chosen : chosen).string();
    }
    // An extension the user typed is respected even when it differs from the one asked for:
    // shot.png stays shot.png under a bmp proposal. A bare shot becomes shot.bmp.
    if (!path.empty() && !extension.empty() && !fs::path(path).has_extension())
        path += "." + extension;
    return path;
}

// The counterpart of AskOutput that uses the file chooser, which asks before overwriting. The
// proposal is handed over unchanged, so a caller that wants an extension shown in it must include
// it. It works before Map has stored a window, as the owner handle is then null.
std::string CDocumentCommands::AskSavePath(const std::string& filter, const std::string& extension,
                                           const std::string& proposed) const
{
    ui::CFileDialog chooser(false, extension, proposed, ui::CFileDialog::OFN_OVERWRITEPROMPT, filter,
                            m_Window ? m_Window->m_hWnd : nullptr);
    return chooser.DoModal() == platform::IDOK ? chooser.GetPathName() : std::string();
}

void CDocumentCommands::ExportSwfFile()
{
    if (!Guard(true, true))
        return;
    CZevDoc& doc = *Document();
    WarnSingleFramePreloader(doc);
    const std::string path = AskSavePath("Flash Movie (*.swf)|*.swf||", "swf", DefaultFileTitle(doc));
    if (path.empty())
        return;
    // Stored before the export runs, so the document remembers the chosen path even if writing the
    // file fails.
    doc.m_SwfExportPath = path;
    const SwfExportResult result = ExportSwf(doc, path, 1, 1, ExportOptions());
    if (!result.ok)
        ShowProblem(UntoldProblem(result));
}

// Exports the movie first and the page second, because the page needs the script version that the
// export settled on. Both must succeed before the staged files are committed.
void CDocumentCommands::ExportSwfAndPage()
{
    if (!Guard(true, true))
        return;
    CZevDoc& doc = *Document();
    WarnSingleFramePreloader(doc);
    CExportSwfHtmlDlg dialog(doc, DefaultFileTitle(doc));
    if (dialog.DoModal() != platform::IDOK)
        return;
    // The paths are copied out once and used for staging, for writing and for the closing message.
    // The staging object has to be told the very paths that are written later.
    const std::string swfPath = dialog.m_sSwfPath, pagePath = dialog.m_sPagePath;
    doc.m_SwfSubfolder = dialog.m_sSubfolder;
    // The movie, the page and its script appear together or not at all:
    // they wait in a private folder of the folder that holds them both.
    platform::StagedFiles staged(SharedFolderOf(swfPath, pagePath), {swfPath, pagePath});
    const SwfExportResult result = ExportSwf(doc, swfPath, 1, 1, ExportOptions());
    // This return, like the ones below it, leaves the staged files uncommitted, which is what
    // keeps a movie without its page from turning up in the user's folder.
    if (!result.ok) {
        ShowProblem(UntoldProblem(result));
        return;
    }
    const PagePublishResult page = WriteSwfHtmlPage(doc, swfPath, pagePath, result.version);
    // Shown before the success test, so a warning reaches the user whether or not the page could
    // be written. An empty warning stays silent.
    ShowProblem(page.warning);
    if (!page.ok) {
        ShowProblem(platform::PathText(pagePath) + ": " + page.problem);
        return;
    }
    // Commit is the last step that can fail, and the message that the files are saved must stay
    // behind it.
    if (staged.Ok() && !staged.Commit()) {
        ShowProblem(staged.Problem());
        return;
    }
    // As the HTML5 export does, the user learns where the files went.
    platform::AfxMessageBox("The swf file and the web page that shows it have been saved:\r\n" +
                                platform::PathText(swfPath) + "\r\n" + platform::PathText(pagePath),
                            platform::MB_OK | platform::MB_ICONINFORMATION);
}

// Does not go through Guard: the on-stage operation goes on, and a running play is kept out by the
// enable rule rather than by this method.
void CDocumentCommands::SaveGeneratorTemplate()
{
    CZevDoc* doc = Document();
    if (!doc)
        return;
    // The prompt starts from no name.
    std::string path = m_Ask ? m_Ask("Shockwave Flash Template (*.swt)", "") : std::string();
    if (path.empty())
        return;
    if (!fs::path(path).has_extension())
        path += ".swt";
    // The namespace is spelled out because the method has the same name as the free function;
    // without it the call would resolve to the member. The play, preview and play-folder methods
    // below do the same.
    const SwfExportResult result = publish::SaveGeneratorTemplate(*doc, path, ExportOptions());
    if (!result.ok)
        ShowProblem(UntoldProblem(result));
    // Reached after a failed save too, so the stage is refreshed in both cases.
    m_Host.StageChanged();
}

void CDocumentCommands::ExportSvg()
{
    if (!Guard(true, true))
        return;
    CSvgOptionsDlg options(m_Window);
    if (options.DoModal() != platform::IDOK)
        return;
    const std::string path = AskOutput("Scalable Vector Graphics (*.svg)", "svg");
    if (path.empty())
        return;
    // The enable rule keeps this to the main timeline, which is current.
    CSvgExport writer(path, *Document());
    // Told means that the writer has already shown its own message, which spares the user a second
    // one for the same failure.
    if (!writer.Write(options.m_nScope) && !writer.Told())
        ShowProblem(writer.Problem());
}

// Two ways of taking pictures start here: method 0 hands over to CaptureFramesFromBrowser, and the
// other writes frames directly from the document. The opening test is made without Guard, so the
// direct way leaves the on-stage operation running.
void CDocumentCommands::ExportFrameCaptures()
{
    CZevDoc* doc = Document();
    if (!doc || m_Host.IsPlaying())
        return;
    CScreenCaptureMethods methods(m_Window);
    if (methods.DoModal() != platform::IDOK)
        return;
    // The browser way calls Guard itself and asks for its own options and path, so nothing else
    // may be asked before branching.
    if (methods.m_nMethod == 0) {
        CaptureFramesFromBrowser();
        return;
    }
    // A cancelled run still counts.
    const std::string proposed = m_CaptureDefaultName + std::to_string(++m_nCaptureRun);
    CCaptureOptions options(m_Window);
    if (options.DoModal() != platform::IDOK)
        return;
    // The order of this table must match the format choices of the dialog. The clamp keeps an
    // out-of-range choice inside it: -1 picks bmp and 3 picks png.
    static const char* const kFormats[] = {"bmp", "jpg", "png"};
    const std::string path = AskOutput("First picture (.png, .jpg or .bmp; numbered on from its digits)",
                                       kFormats[std::clamp(options.m_nFormat, 0, 2)], proposed);
    if (path.empty())
        return;
    CaptureNaming naming;
    std::string problem;
    // Splits the chosen name into prefix, number and extension for the run. A name that cannot be
    // split ends the command before a picture is written.
    if (!CaptureNamingFromPath(path, naming, problem)) {
        ShowProblem(problem);
        return;
    }
    // Choice 0 is the current frame and 1 the key frames; the remaining choices mean all frames.
    const CaptureScope scope = options.m_nScope == 0   ? CaptureScope::CurrentFrame
                               : options.m_nScope == 1 ? CaptureScope::KeyFrames
                                                       : CaptureScope::AllFrames;
    // The current frame is written to the file named, not numbered.
    if (scope == CaptureScope::CurrentFrame)
        naming.single = path;
    ShowCapture(WriteFrameCaptures(*doc, naming, {}, scope), path);
}

// Builds what the browser captures need: a test movie and a page in the play folder, plus the
// size, duration and slow-down stored in run. Callers must have passed Guard, since the document
// is dereferenced at once. False means that the user was told of a problem or cancelled, so
// callers return without a message; run may then be partly filled.
bool CDocumentCommands::PrepareBrowserCapture(BrowserCapture& run)
{
    CZevDoc& doc = *Document();
    if (!MovieFitsTheScreen(doc))
        return false;
    doc.AddAuditAction("Play in Browser");
    m_Host.EndOperation(false, false);
    std::string problem;
    // An empty folder name is the sign of failure, with the reason in problem. The files written
    // here have fixed names, so the next capture in the same folder reuses them.
    const std::string play = PlayFolder(doc, &problem);
    if (play.empty()) {
        ShowProblem(platform::PathText(problem));
        return false;
    }
    const std::string movie = (fs::path(play) / "~player.swf").string();
    run.page = (fs::path(play) / "~test.html").string();
    // The test movie plays at 4 frames a second, slow enough for each
    // picture to be taken in time.
    const unsigned rate = doc.m_FrameRate;
    doc.m_FrameRate = 4;
    const SwfExportResult exported = ExportSwf(doc, movie, 0, 1, ExportOptions());
    // Put back before the result is examined, so a failed export also leaves the document at its
    // own rate. The saved value is needed again below to work out the real duration.
    doc.m_FrameRate = rate;
    if (!exported.ok) {
        ShowProblem(UntoldProblem(exported));
        return false;
    }
    PreviewPageLook look;
    look.background = doc.GetBackgroundColor();
    // The page places the movie where CSwfCapture expects the picture to begin. Changing a margin
    // here without those constants would shift the movie in the captured area.
    look.marginLeft = CSwfCapture::kPictureLeft;
    look.marginTop = CSwfCapture::kPictureTop;
    if (!WriteSwfPreviewPage(run.page, movie, static_cast<int>(doc.m_MovieWidth), static_cast<int>(doc.m_MovieHeight),
                             look, &problem)) {
        ShowProblem(problem + "\n" + platform::LoadString(IDS_COULD_NOT_CREATE_FILE));
        return false;
    }
    // Read from the file just exported, so this must follow a successful export. The frame count
    // then is that of the exported movie, not a count of the document's key frames.
    const SwfFileDetails details = ReadSwfFileDetails(movie);
    run.width = details.width;
    run.height = details.height;
    // Duration is reckoned at the document's own rate, not the slowed one. A movie of 60 frames at
    // 12 a second gives 60 / 12 = 5 seconds and a slow-down of 12 / 4 = 3, so the test page takes
    // 15 seconds to play. A rate of zero gives a duration of zero instead of a division by zero.
    run.duration = rate ? static_cast<float>(details.frameCount) / static_cast<float>(rate) : 0.0f;
    run.slowDown = static_cast<float>(rate) / 4.0f;
    // Frames that nearly all belong to the first key frame leave the time
    // to its effects: the user times the movie.
    const CZevMovie* main = doc.GetMovie();
    // Stays null without a main movie or key frames, in which case the reckoned duration stands
    // and the user is not asked.
    const CVKeyFrame* first = main && main->GetKeyFrameCount() > 0 ? main->m_KeyFrames.GetAt(0) : nullptr;
    // The margin is three frames: with 20 in-betweens in the first key frame, an export of 23
    // frames asks for the time and one of 24 does not.
    if (first && first->GetTweens() + 3 >= details.frameCount) {
        CMovieTime time(run.duration, m_Window);
        if (time.DoModal() != platform::IDOK)
            return false;
        // Replaces the reckoned duration, so the option dialogs that callers open afterwards start
        // from the user's figure.
        run.duration = static_cast<float>(time.m_Seconds);
    }
    return true;
}

// Captures the playing test page into numbered pictures. The page is prepared before the options
// are asked, because the options dialog needs the duration that the preparation finds.
void CDocumentCommands::CaptureFramesFromBrowser()
{
    if (!Guard(true, true))
        return;
    BrowserCapture run;
    if (!PrepareBrowserCapture(run))
        return;
    CSwfCaptureOptions options(run.duration, m_Window);
    if (options.DoModal() != platform::IDOK)
        return;
    static const char* const kFormats[] = {"bmp", "jpg", "png"};
    const std::string format = kFormats[std::clamp(options.m_nFormat, 0, 2)];
    // The proposal ends in 1 so that CaptureNamingFromPath finds a number to count on from: with
    // png chosen it is the default name followed by 1.png.
    const std::string path =
        AskSavePath("*." + format + "|*." + format + "||", format, m_CaptureDefaultName + "1." + format);
    if (path.empty())
        return;
    CaptureNaming naming;
    std::string problem;
    if (!CaptureNamingFromPath(path, naming, problem)) {
        ShowProblem(problem);
        return;
    }
    // Prefix, extension and first number come from the path the user chose; the digit count is
    // fixed at five.
    CaptureSeries series;
    series.prefix = naming.prefix;
    series.extension = naming.extension;
    series.firstNumber = naming.firstNumber;
    series.digits = 5;
    // A run that took no picture has said why.
    if (!RunBrowserCapture(run, series, options.IntervalMs(), options.m_nCaptureCount, m_Window).empty())
        platform::AfxMessageBox("Finished captures.", platform::MB_OK);
}

// Prepares the same browser page as the picture capture and leaves the rest to CaptureForAvi. The
// advice for a single key frame comes first because the preparation may ask the user for the
// movie's time.
void CDocumentCommands::ExportVideo()
{
    if (!Guard(true, true))
        return;
    if (Document()->GetKeyFrameCount() == 1)
        platform::AfxMessageBox("It appears that most or all of the animation is occurring within effects. The "
                                "duration of the movie is required for the next step. It is suggested that you play "
                                "the animation using Play > Play in Web Browser and note the time it takes for the "
                                "animation to complete. Make a note of this.",
                                platform::MB_OK);
    BrowserCapture run;
    if (!PrepareBrowserCapture(run))
        return;
    // The path prompt is passed as a callback instead of a ready path, so CaptureForAvi decides
    // when to ask. An empty string from it is a cancel.
    CaptureForAvi(*Document(), run, [this] { return AskSavePath("AVI files (*.avi)|*.avi||", "avi", {}); }, m_Window);
}

// Makes an animated GIF from the HTML5 form of the movie: timed captures go into a folder first
// and are then joined. ExportAnimatedGif calls it after Guard, and that is what makes the
// unchecked dereference below valid.
void CDocumentCommands::CaptureHtml5ToGif()
{
    CZevDoc& doc = *Document();
    // The preview is photographed whole on a maximised window.
    if (!MovieFitsTheScreen(doc))
        return;
    doc.AddAuditAction("Play in Browser");
    m_Host.EndOperation(false, false);
    // The page plays the last key frame without its in-between frames,
    // also when it is the only one (the stage alone steps through them).
    int frames = MovieFrames(doc).Count();
    // Frame numbers run from 1 to frames. If the first and the last lie in the same key frame, the
    // count drops to 1: a lone key frame with 30 frames counts as one. Two or more key frames
    // leave the count alone, as do a missing movie or a frame that cannot be located.
    int firstKey = 0, lastKey = 0, step = 0;
    if (const CZevMovie* movie = doc.GetMovie();
        movie && frames > 1 && LocateFrame(*movie, 1, firstKey, step) && LocateFrame(*movie, frames, lastKey, step) &&
        firstKey == lastKey)
        frames = 1;
    // At least 1, so that the timing work below has a usable rate even when the document holds
    // zero.
    const unsigned rate = std::max(1u, doc.m_FrameRate);
    const double duration = CapturedSeconds(frames, rate, m_Window);
    // A negative duration means stop. Zero is let through.
    if (duration < 0)
        return;
    CExportAVI settings(IDD_EXPORT_GIF_CAPTURE, static_cast<float>(duration), m_Window);
    if (settings.DoModal() != platform::IDOK)
        return;
    const int interval = settings.IntervalMs();
    // At least two pictures are taken, so a count of 0 or 1 from the dialog becomes 2.
    const int count = std::max(2, settings.m_nCaptureCount);
    // The same list serves the capture and the writing of the GIF, which is how the second finds
    // the pictures of the first. It must not be recomputed or reordered between the two.
    const std::vector<int> numbers = TimedFrameNumbers(frames, rate, interval, count);
    std::string problem;
    const CaptureResult captured = TakeTimedCaptures(doc, settings.m_strCaptureFolder, numbers, interval, rate, problem);
    // Failure is reported in two places: problem holds text to show as it is, while a result that
    // is not ok is worded by ShowCapture together with the folder. The first is looked at first,
    // and either one ends the command.
    if (!problem.empty()) {
        ShowProblem(problem);
        return;
    }
    if (!captured.ok) {
        ShowCapture(captured, settings.m_strCaptureFolder);
        return;
    }
    // The proposed delay comes from the movie's duration spread over the count, so left unchanged
    // it keeps the GIF near the movie's own pace. The user may still alter it.
    CGifExportOptions options(static_cast<unsigned>(Html5CaptureDelayMs(duration, count)), m_Window);
    // No conversion while a program started from here still runs.
    if (options.DoModal() != platform::IDOK || ui::UiHost().OutsideProgramRunning())
        return;
    const std::string path = AskOutput("Animated GIF (*.gif)", "gif");
    if (path.empty())
        return;
    GifOptions gif;
    gif.delayMs = static_cast<int>(options.m_nDelay);
    gif.loops = options.m_nLoopsIndex;
    ShowCapture(WriteAnimatedGif(doc, path, gif, numbers), path);
}

// Chooses the way of capture by the export style. HTML5 key frames go to CaptureHtml5ToGif, the
// page style is turned down with a message, and what remains is captured from the SWF test page.
void CDocumentCommands::ExportAnimatedGif()
{
    if (!Guard(true, true))
        return;
    const int style = StyleSetting();
    if (style == kStyleHtml5KeyFrames) {
        // Checked before a folder, a time or a setting is asked, so that the user does not fill in
        // dialogs for a capture that cannot be made.
        if (html5::CountHtml53dEffects(Document()->CurrentMovie()) > 0) {
            platform::AfxMessageBox("It is not possible at this time to do screen captures if a 3d effect is "
                                    "present, because the IE internal browser is incompatible with three.js.",
                                    platform::MB_OK);
            return;
        }
        CaptureHtml5ToGif();
        return;
    }
    if (style == kStyleHtml5Pages) {
        platform::AfxMessageBox("Not supported for JQuery export", platform::MB_OK);
        return;
    }
    BrowserCapture run;
    if (!PrepareBrowserCapture(run))
        return;
    CaptureForGif(run, m_Window);
}

void CDocumentCommands::EditExportSettings()
{
    if (!Guard(false, true))
        return;
    CZevDoc& doc = *Document();
    // The dialog gets settings read from the document and edits its own set; the document changes
    // only through ApplyExportSettings after OK.
    CExportSettingsDlg dialog(ReadMeasuredExportSettings(doc, ExportOptions()), m_Window);
    if (dialog.DoModal() != platform::IDOK)
        return;
    std::string removed;
    // Applying the settings may take code out of the movie, and removed collects it so that the
    // user can be shown what went. The order matters, as the text is empty until the settings are
    // applied.
    ApplyExportSettings(doc, dialog.m_Settings, &removed);
    ShowRemovedAS1Code(removed, m_Window);
    m_Host.StageChanged();
}

// Resizes the movie and, if the host must follow, tells it the old size and how far the view
// shifts. The dialog edits copies, so a cancel changes nothing.
void CDocumentCommands::ChangeMovieSize()
{
    if (!Guard(false, true))
        return;
    CZevDoc& doc = *Document();
    CMovieSizeDlg dialog(static_cast<int>(doc.m_MovieWidth), static_cast<int>(doc.m_MovieHeight), m_Window);
    if (dialog.DoModal() != platform::IDOK)
        return;
    // Taken before ApplyMovieSize overwrites the document's values; read afterwards, the
    // differences below would come out as zero.
    const int oldWidth = static_cast<int>(doc.m_MovieWidth), oldHeight = static_cast<int>(doc.m_MovieHeight);
    const bool shift = dialog.m_AddToRightAndBottom != 0;
    // With the shift chosen, the offset is half the growth with its sign turned. Going from 550 by
    // 400 to 650 by 300 gives -((650 - 550) / 2) = -50 across and -((300 - 400) / 2) = 50 down.
    // The division drops a half, so a growth of 5 gives -2. Without the shift both offsets are
    // zero.
    if (ApplyMovieSize(doc, dialog.m_Width, dialog.m_Height, shift))
        m_Host.MovieSizeChanged(oldWidth, oldHeight, shift ? -((dialog.m_Width - oldWidth) / 2) : 0,
                                shift ? -((dialog.m_Height - oldHeight) / 2) : 0);
    // The three values are width, height and rate. The rate is passed as 0 here, and
    // ChangeMovieSpeed in turn passes 0 for the two sizes.
    if (m_StoreMovieDefaults)
        m_StoreMovieDefaults(dialog.m_Width, dialog.m_Height, 0);
    m_Host.StageChanged();
}

// Changes the frame rate, which also rescales the in-between counts of the main movie. Undo
// therefore has to restore both, and the counts are recorded on either side of the change.
void CDocumentCommands::ChangeMovieSpeed()
{
    if (!Guard(false, true))
        return;
    CZevDoc& doc = *Document();
    CMovieSpeedDlg dialog(static_cast<int>(doc.m_FrameRate), m_Window);
    if (dialog.DoModal() != platform::IDOK)
        return;
    const int oldRate = static_cast<int>(doc.m_FrameRate);
    CZevMovie* main = doc.GetMovie();
    // Must be taken before ApplyMovieSpeed rescales the counts, since undo puts back these exact
    // numbers and rounding could keep a reverse scaling from finding them.
    const TweenCounts before = main ? TweenCountsOf(*main) : TweenCounts();
    if (ApplyMovieSpeed(doc, dialog.m_Rate) && main) {
        // One undo step: the rate and the in-betweens it rescaled.
        const int newRate = dialog.m_Rate;
        const TweenCounts after = TweenCountsOf(*main);
        // Without an edit-command object the new speed still stands; there is just no undo step
        // for it.
        if (editing::CEditCommands* edits = editing::CEditCommands::Of(m_Host))
            edits->SettingChanged([this, edited = &doc, main, before, after, oldRate, newRate](bool redo) {
                // The step keeps plain pointers, so it first compares the document with the one
                // being edited and looks inside it only if they match. A replaced document or main
                // movie, or counts that cannot be put back, make the step fail by returning false.
                if (m_Host.EditedDocument() != edited || edited->GetMovie() != main ||
                    !PutTweenCounts(*main, redo ? after : before))
                    return false;
                // Set after the counts went in, so a failed step does not leave the new rate
                // beside the old in-betweens.
                edited->m_FrameRate = static_cast<uint32_t>(redo ? newRate : oldRate);
                return true;
            });
    }
    if (m_StoreMovieDefaults)
        m_StoreMovieDefaults(0, 0, dialog.m_Rate);
    // The navigation bar shows the current key frame's in-betweens.
    m_Host.TimelineChanged();
}

void CDocumentCommands::DisplayTraceImage()
{
    if (!Guard(true, true))
        return;
    CZevDoc& doc = *Document();
    // The prompt opens in the document's folder. For an unsaved document the text is empty.
    const std::string start = fs::path(doc.m_SavePath).parent_path().string();
    const std::string path = m_Ask ? m_Ask("Import Image for Tracing", start) : std::string();
    if (path.empty())
        return;
    // An unreadable picture is reported by the load; the earlier one is gone
    // either way.
    doc.LoadTraceImage(path);
    m_Host.StageChanged();
}

void CDocumentCommands::ClearTraceImage()
{
    if (!Guard(true, true))
        return;
    Document()->ClearTraceImage();
    m_Host.StageChanged();
}

void CDocumentCommands::AddMovieToPage()
{
    if (!Guard(true, true))
        return;
    CAddMovieToHTML(*Document(), nullptr).DoModal();
}

// Shows a chooser and then posts the matching command, instead of calling the method from here.
// The posted command goes through the window's own handling and passes Guard again.
void CDocumentCommands::ChooseAddToPageMethod()
{
    if (!Guard(true, true))
        return;
    CAddToPageMethods chooser(nullptr);
    // Without a window there is nowhere to post the choice, so the command ends quietly.
    if (chooser.DoModal() != platform::IDOK || !m_Window)
        return;
    // The chosen window opens once the chooser is gone.
    m_Window->PostMessage(platform::WM_COMMAND, chooser.m_nMethod == 0 ? kCmdAddMovieToPage : kCmdPasteToPage, 0);
}

void CDocumentCommands::PasteToPage()
{
    if (!Guard(true, true))
        return;
    CPasteToHtmlDlg(*Document(), nullptr).DoModal();
}

void CDocumentCommands::RunAddToWebPageWizard()
{
    // The stage's operation goes on under the wizard.
    if (m_Host.IsPlaying() || !Document())
        return;
    CAddToWebPageWizard(*Document(), nullptr).DoModal();
}

void CDocumentCommands::RunAddToWebPageHtml5Wizard()
{
    if (!Guard(true, true))
        return;
    CAddToWebPageHtml5Wizard(*Document(), nullptr).DoModal();
}

void CDocumentCommands::ShowHtml5Code()
{
    if (!Guard(true, true))
        return;
    // In the slideshow style the library dialogs are refreshed before the code dialog is made from
    // the document. PreviewSlideshow takes the same step before its play.
    if (SlideshowStyleSetting())
        m_Host.RefreshLibraryDialogs();
    CAddHtml5Code dialog(*Document(), nullptr);
    // Set only when a callback exists, so that the dialog otherwise keeps whatever it has of its
    // own.
    if (m_AskPlayFolder)
        dialog.m_AskBaseFolder = m_AskPlayFolder;
    dialog.DoModal();
}

void CDocumentCommands::DownloadAirSdk()
{
    if (!Guard(true, true))
        return;
    CMobileApp1().DoModal();
}

void CDocumentCommands::PreviewMobileApp()
{
    if (!Guard(true, true))
        return;
    CPreviewMobileApp(*Document(), ExportOptions()).DoModal();
}

void CDocumentCommands::CreateAndroidApp()
{
    if (!Guard(true, true))
        return;
    CMobileApp2(*Document(), ExportOptions()).DoModal();
}

void CDocumentCommands::CreateIframeCode()
{
    if (!Guard(true, true))
        return;
    CIframeCode(*Document(), nullptr).DoModal();
}

void CDocumentCommands::CreateIframeCodeHtml5()
{
    if (!Guard(true, true))
        return;
    CIframeCodeHtml5(*Document(), nullptr).DoModal();
}

// Runs an export to measure the movie and shows the figures gathered in measure. A failed export
// shows its problem instead, as the figures could then be incomplete.
void CDocumentCommands::ShowSwfStatistics()
{
    if (!Guard(true, true))
        return;
    SwfMeasure measure;
    const SwfExportResult result = MeasureSwfExport(*Document(), ExportOptions(), measure);
    if (!result.ok) {
        ShowProblem(UntoldProblem(result));
        return;
    }
    CSwfStatisticsDlg(*Document(), measure, m_Window).DoModal();
}

// Lets the dialog change the document's preloader directly, then records an undo step if something
// differs. Old and new states are both held as copies, so neither follows later edits of the live
// effect.
void CDocumentCommands::ChoosePreloader()
{
    // Like the plays, it keeps the on-stage operation and the tool's state.
    if (!Guard(false, false))
        return;
    CZevDoc& doc = *Document();
    // The dialog edits the preloader in place: a copy keeps it as it was.
    struct Kept {
        // Shared so that the step's function object can be copied, as std::function requires; a
        // unique pointer would prevent that. Const because the copies share this one effect.
        std::shared_ptr<const CEffect> effect;
        int has;
    };
    const auto keep = [](const CZevDoc& from) {
        return Kept{std::shared_ptr<const CEffect>(from.m_PreloaderEffect ? from.m_PreloaderEffect->Clone() : nullptr),
                    from.m_HasPreloader};
    };
    // Two effects are compared by writing each out as a record and comparing the text, with the
    // preloader flag in front. States that write the same text count as unchanged.
    const auto text = [](const Kept& kept) {
        std::ostringstream out;
        CWritingState writing;
        CRecordWriter writer(out, writing);
        if (kept.effect)
            kept.effect->Save(writer);
        // The writer may still hold data, so it is flushed before the stream's text is taken.
        // Otherwise two different effects could look alike.
        writer.Flush();
        return std::to_string(kept.has) + out.str();
    };
    const Kept old = keep(doc);
    // False when the document has an effect but cloning it gave nothing. The dialog still runs in
    // that case, but no undo step is recorded, since undo would then remove the preloader instead
    // of restoring it.
    const bool copied = old.effect || !doc.m_PreloaderEffect;
    if (CPreloaderDlg(doc, m_Window).DoModal() != ui::IDOK || !copied)
        return;
    const Kept chosen = keep(doc);
    // The same care for the new state: an effect that could not be cloned, or a state equal to the
    // old one, records no step.
    if ((doc.m_PreloaderEffect && !chosen.effect) || text(old) == text(chosen))
        return;
    // One undo step: the preloader as it was.
    if (editing::CEditCommands* edits = editing::CEditCommands::Of(m_Host))
        edits->SettingChanged([this, edited = &doc, old, chosen](bool redo) {
            if (m_Host.EditedDocument() != edited)
                return false;
            const Kept& put = redo ? chosen : old;
            // A fresh clone goes into the document, so the kept copy stays intact and the step can
            // be undone and redone repeatedly.
            edited->m_PreloaderEffect.reset(put.effect ? put.effect->Clone() : nullptr);
            edited->m_HasPreloader = put.has;
            return true;
        });
}

// Shared by the help commands below; the page number is an id in the context help. Like an export
// it is refused during a play and ends the on-stage operation.
void CDocumentCommands::ShowHelpPage(int page)
{
    if (Guard(true, true))
        ui::UiHost().ShowContextHelp(page);
}

void CDocumentCommands::ShowMobileAppHelp() { ShowHelpPage(kMobileAppHelp); }
void CDocumentCommands::ShowWordPressHelp() { ShowHelpPage(kWordPressHelp); }
void CDocumentCommands::ShowFaq() { ShowHelpPage(kFaqHelp); }

// Chooses by style: the HTML5 styles get a help page and the others the symptoms wizard. Neither
// way uses the document here, so Guard is not called and the on-stage operation goes on.
void CDocumentCommands::DiagnoseWebPage()
{
    if (Html5StyleSetting()) {
        ui::UiHost().ShowContextHelp(kHtml5ProblemsHelp);
        return;
    }
    CServerSymptomsWizard(m_Window).DoModal();
}

void CDocumentCommands::CopySwfToInternet()
{
    if (!Guard(false, true))
        return;
    CHostSwfFile(*Document(), nullptr).DoModal();
}

void CDocumentCommands::ConfirmRequiredFiles()
{
    if (!Guard(false, true))
        return;
    CConfirmFiles(*Document(), m_Window).DoModal();
}

void CDocumentCommands::ShowImageMagickInstall()
{
    if (!Guard(true, true))
        return;
    CDownloadImageMagick(m_Window).DoModal();
}

// Starts from the default options and adds the class search if a callback supplies one. The SWF
// exports and plays of this class take their options from here, so a setting they should share
// belongs in this method.
SwfExportOptions CDocumentCommands::ExportOptions() const
{
    SwfExportOptions options;
    if (m_ClassSearch)
        options.classSearch = m_ClassSearch();
    return options;
}

// The frame around the play commands: it guards, runs the given function on the document and shows
// the problem if it fails. The function needs no null check, because it is called only after
// Guard.
void CDocumentCommands::Play(const std::function<PlayResult(CZevDoc&)>& play)
{
    // Plays keep the on-stage operation and the tool's state.
    if (!Guard(false, false))
        return;
    const PlayResult result = play(*Document());
    if (!result.ok)
        ShowProblem(result.problem);
}

void CDocumentCommands::PlayInStandAlonePlayer()
{
    Play([this](CZevDoc& doc) {
        SwfExportOptions options = ExportOptions();
        // Changes this play's own copy of the options, not those that later exports get.
        options.absoluteMediaPaths = true;
        return publish::PlayInStandAlonePlayer(doc, options);
    });
}

// Plays in the program's own window or in the user's browser. The choice is made once, before the
// page is written, because both the writing and the showing depend on it.
void CDocumentCommands::PlayInBrowser()
{
    Play([this](CZevDoc& doc) {
        const SwfExportOptions options = PlayOptions(doc);
        // A clip tried out alone is not the movie's play.
        if (!options.testedClip)
            doc.AddAuditAction("Play in Browser");
        const bool own = PlaysInOwnWindow(doc);
        PlayResult played = publish::PlayInBrowser(doc, !own, options, own);
        TellLeftOut(played);
        // The callback needs no test here: own can be true only if PlaysInOwnWindow found it set.
        // A failed play opens no window, and Play reports the problem.
        if (own && played.ok)
            m_ShowPlayWindow(doc, played.pagePath);
        return played;
    });
}

// True needs both callbacks set, the user's wish for the window, and no 3D effect under an HTML5
// style. The callbacks are tested before m_PlayWindowWanted is called, since calling an empty
// std::function throws.
bool CDocumentCommands::PlaysInOwnWindow(CZevDoc& doc) const
{
    // A 3D effect's page needs the user's browser.
    return m_PlayWindowWanted && m_ShowPlayWindow && m_PlayWindowWanted() &&
           !(Html5StyleSetting() && html5::CountHtml53dEffects(doc.CurrentMovie()) > 0);
}

SwfExportOptions CDocumentCommands::PlayOptions(CZevDoc& doc) const
{
    SwfExportOptions options = ExportOptions();
    // While a clip is edited, the play shows that clip alone.
    CZevMovie* current = doc.GetCurrentMovie();
    // A current movie other than the main one is a clip under edit. On the main timeline
    // testedClip keeps its default, which PlayInBrowser reads as a play of the whole movie.
    if (current && current != doc.GetMovie())
        options.testedClip = current;
    // The movie plays from the play folder, away from the document's media.
    options.absoluteMediaPaths = true;
    return options;
}

// A slider without slides has nothing to show.
void CDocumentCommands::PreviewSlideshow()
{
    CZevDoc* doc = Document();
    // Tested ahead of Play, so an empty slider leaves the library dialogs alone and shows no
    // message.
    if (!doc || !doc->m_JssorSlider || doc->m_JssorSlider->GetItemCount() == 0)
        return;
    m_Host.RefreshLibraryDialogs();
    Play([](CZevDoc& d) { return publish::PreviewSlideshow(d, true); });
}

// Asks for the folder that plays are written to, makes it if needed and stores it for the
// document. The setting changes last, so a folder that cannot be made leaves the old one in force.
void CDocumentCommands::SetPlayFolder()
{
    if (!Guard(true, true))
        return;
    CZevDoc* doc = Document();
    if (!doc)
        return;
    std::string problem;
    const std::string current = PlayFolder(*doc, &problem);
    // The folder prompt is preferred and the general prompt stands in for it; with neither set the
    // answer is empty, which ends the command.
    const std::string folder = m_AskPlayFolder ? m_AskPlayFolder(current, std::string())
                               : m_Ask         ? m_Ask("Select Directory for Playing the Animation", current)
                                               : std::string();
    if (folder.empty())
        return;
    std::error_code ec;
    // The first test is needed because create_directories returns false for a folder that already
    // exists, which would look like a failure. Missing parent folders are made as well.
    if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec)) {
        ShowProblem("Cannot make the folder " + folder + ": " + ec.message());
        return;
    }
    // The folder belongs to this document; the next one plays in its own.
    publish::SetPlayFolder(*doc, folder);
}

// Needs a document but no Guard, so looping can be switched during a play, in line with the
// entry's enabling in Map.
void CDocumentCommands::ToggleLoop()
{
    CZevDoc* doc = Document();
    if (!doc)
        return;
    // Stores 0 or 1: a nonzero value counts as on and becomes 0.
    doc->m_Loop = doc->m_Loop ? 0 : 1;
    doc->SetModifiedFlag(1);
    // One undo step, as every change of the document.
    if (editing::CEditCommands* edits = editing::CEditCommands::Of(m_Host))
        edits->LoopSwitched();
}

// Asks, then deletes the current scene. Guard has run by then, so the on-stage operation is over
// even if the user answers no.
void CDocumentCommands::DeleteScene()
{
    if (!Guard(true, true))
        return;
    CZevDoc& doc = *Document();
    // The last scene holds the movie's last key frames; a movie keeps one.
    if (doc.GetSceneCount() < 2)
        return;
    const int answer = platform::AfxMessageBox("Are you sure you want to delete scene(s)?",
                                               platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer == platform::IDNO || answer == platform::IDCANCEL)
        return;
    // Emptied after the user agreed and before the key frames go, so a refusal keeps the paste
    // buffer.
    m_Host.ClearPasteBuffer();
    doc.DeleteCurrentScene();
    m_Host.TimelineChanged();
}

// Renames the current scene and tells the host, then the callback. An empty or unchanged name
// counts as a cancel and does not mark the document as modified.
void CDocumentCommands::RenameScene()
{
    if (!Guard(true, true))
        return;
    CZevDoc& doc = *Document();
    // The index is checked on both sides before GetScene, so the scene pointer can be used without
    // a further test.
    if (doc.m_CurrentScene < 0 || doc.m_CurrentScene >= doc.GetSceneCount())
        return;
    CScene* scene = doc.GetScene(doc.m_CurrentScene);
    std::string old;
    scene->GetName(old);
    const AskText& ask = m_AskSceneName ? m_AskSceneName : m_Ask;
    const std::string name = ask ? ask("Rename Scene", old) : std::string();
    if (name.empty() || name == old)
        return;
    scene->SetName(name);
    doc.SetModifiedFlag(1);
    m_Host.StageChanged();
    // Called last, with the index and both names, when the scene already carries the new one.
    if (m_SceneRenamed)
        m_SceneRenamed(doc.m_CurrentScene, old, name);
}

// Drops what the edit buffer and the histories hold. The first steps work on the movie being
// edited and on the document's lists, while the closing purge starts from the main movie and so
// covers its tree even when a clip is current. The enable rule offers the command only while the
// current movie has something buffered.
void CDocumentCommands::ClearEditBuffer()
{
    CZevDoc* doc = Document();
    if (!doc)
        return;
    CZevMovie& movie = doc->CurrentMovie();
    movie.UnshareAllSnapshots();
    movie.TrimGlyphHolderHistories();
    doc->ClearModificationLists();
    editing::CEditCommands::ForgetPublishedBuffer();
    if (CZevMovie* main = doc->GetMovie())
        PurgeMovieTree(*doc, *main);
}

void CDocumentCommands::EditBackgroundImage()
{
    if (!Guard(true, true))
        return;
    CZevDoc& doc = *Document();
    // The positions are shown from the stage's top-left corner, a line lower.
    constexpr int kOffsetX = 0, kOffsetY = 1;
    // The offset is added for display and taken off again when the dialog's values are read: a
    // stored top of 10 appears as 11, and 11 comes back as 10. The two places have to change
    // together, or the picture would move at each OK.
    CImagePosition dialog(
        doc, doc.m_BackgroundImagePath, doc.m_BackgroundImageX + kOffsetX, doc.m_BackgroundImageY + kOffsetY,
        doc.m_Quality, kOffsetX, kOffsetY,
        [this] {
            const std::string title = "Import Image Graphic";
            // The file prompt gets the filter for image files; the plain prompt that stands in for
            // it takes none.
            if (m_AskFile)
                return m_AskFile(title, std::string(), platform::LoadString(IDS_IMAGE_FILE_FILTER));
            return m_Ask ? m_Ask(title, std::string()) : std::string();
        },
        m_Window);
    if (dialog.DoModal() != ui::IDOK)
        return;
    // Holds what undo must restore as plain values, so a step does not depend on the dialog, which
    // is gone by then.
    struct Place {
        std::string path;
        int x, y, quality;
    };
    // Used for the first change as well as for undo and redo, so the three cannot drift apart. It
    // captures nothing and can therefore be copied into the undo step.
    const auto put = [](CZevDoc& edited, const Place& place) {
        // Remembered so that the picture is loaded again only if its path differs. A new position
        // or quality leaves the loaded picture alone, and an empty path releases it.
        const std::string before = edited.m_BackgroundImagePath;
        edited.m_BackgroundImagePath = place.path;
        edited.m_BackgroundImageX = place.x;
        edited.m_BackgroundImageY = place.y;
        edited.m_Quality = place.quality;
        if (edited.m_BackgroundImagePath.empty())
            edited.ReleaseBackgroundImage();
        else if (edited.m_BackgroundImagePath != before)
            edited.LoadBackgroundImage();
    };
    const Place old{doc.m_BackgroundImagePath, doc.m_BackgroundImageX, doc.m_BackgroundImageY, doc.m_Quality};
    // The quality is typed as text and capped at 95: 80 stays 80, 120 becomes 95, and text that
    // does not begin with a number reads as 0.
    const Place chosen{dialog.m_strPath, dialog.m_nLeft - kOffsetX, dialog.m_nTop - kOffsetY,
                       std::min(95, std::atoi(dialog.m_strQuality.c_str()))};
    doc.SetModifiedFlag(1);
    put(doc, chosen);
    // Pressing OK without a change records no undo step, which would otherwise seem to do nothing
    // when undone.
    const bool same = old.path == chosen.path && old.x == chosen.x && old.y == chosen.y && old.quality == chosen.quality;
    // One undo step: the picture, its place and quality as they were.
    if (editing::CEditCommands* edits = same ? nullptr : editing::CEditCommands::Of(m_Host))
        edits->SettingChanged([this, edited = &doc, put, old, chosen](bool redo) {
            if (m_Host.EditedDocument() != edited)
                return false;
            // The stage is told inside the step because undo and redo run long after this method
            // has returned.
            put(*edited, redo ? chosen : old);
            m_Host.StageChanged();
            return true;
        });
    m_Host.StageChanged();
}

// The callback changes local copies, which reach the document only when it returns true, so a
// cancel leaves the three settings as they were. No undo step is recorded.
void CDocumentCommands::EditOnionSkinning()
{
    if (!Guard(true, true) || !m_AskOnionSkinning)
        return;
    CZevDoc& doc = *Document();
    int on = doc.m_OnionSkin, before = doc.m_OnionBefore, after = doc.m_OnionAfter;
    if (!m_AskOnionSkinning(on, before, after))
        return;
    doc.m_OnionSkin = on;
    doc.m_OnionBefore = before;
    doc.m_OnionAfter = after;
    m_Host.StageChanged();
}

// Stores the window and registers the commands on it. The handlers hold this object and the stored
// pointer refers to the window, so both must live as long as commands can arrive. Commands that
// need more than a method and a plain rule are registered one by one after the table.
void CDocumentCommands::Map(ui::CWnd& window)
{
    m_Window = &window;
    // The sound pages' Play buttons hand MP3 sounds to the browser.
    InstallSoundBrowserPlayer();
    struct Entry {
        unsigned id;
        void (CDocumentCommands::*run)();
        EnableRule rule;
    };
    // One row gives a command its id, method and enable rule. Enabling affects the menu entry,
    // while Guard protects the method, so a new row should go with a method that makes its own
    // checks.
    static const Entry kEntries[] = {
        {kCmdExportSwf, &CDocumentCommands::ExportSwfFile, EnableRule::MainTimelineIdle},
        {kCmdExportSwfHtml, &CDocumentCommands::ExportSwfAndPage, EnableRule::MainTimelineIdle},
        {kCmdExportSvg, &CDocumentCommands::ExportSvg, EnableRule::MainTimelineIdle},
        {kCmdSaveGeneratorTemplate, &CDocumentCommands::SaveGeneratorTemplate, EnableRule::MainTimelineIdle},
        {kCmdExportFrameCaptures, &CDocumentCommands::ExportFrameCaptures, EnableRule::MainTimelineIdle},
        {kCmdExportVideo, &CDocumentCommands::ExportVideo, EnableRule::MainTimelineIdle},
        {kCmdExportGif, &CDocumentCommands::ExportAnimatedGif, EnableRule::MainTimelineIdle},
        {kCmdInstallImageMagick, &CDocumentCommands::ShowImageMagickInstall, EnableRule::MainTimelineIdle},
        {kCmdSwfStatistics, &CDocumentCommands::ShowSwfStatistics, EnableRule::MainTimelineIdle},
        {kCmdAddMovieToPage, &CDocumentCommands::AddMovieToPage, EnableRule::MainTimelineIdle},
        {kCmdAddToPageMethods, &CDocumentCommands::ChooseAddToPageMethod, EnableRule::MainTimelineIdle},
        {kCmdPasteToPage, &CDocumentCommands::PasteToPage, EnableRule::NoSymbolIdle},
        {kCmdAddToWebPageWizard, &CDocumentCommands::RunAddToWebPageWizard, EnableRule::NoSymbolNotPlaying},
        {kCmdAddToWebPageHtml5Wizard, &CDocumentCommands::RunAddToWebPageHtml5Wizard, EnableRule::NoSymbolNotPlaying},
        {kCmdHtml5Code, &CDocumentCommands::ShowHtml5Code, EnableRule::MainTimelineIdle},
        {kCmdDownloadAirSdk, &CDocumentCommands::DownloadAirSdk, EnableRule::MainTimelineIdle},
        {kCmdPreviewMobileApp, &CDocumentCommands::PreviewMobileApp, EnableRule::MainTimelineIdle},
        {kCmdCreateAndroidApp, &CDocumentCommands::CreateAndroidApp, EnableRule::MainTimelineIdle},
        {kCmdIframeCode, &CDocumentCommands::CreateIframeCode, EnableRule::NoBonesIdle},
        {kCmdIframeCodeHtml5, &CDocumentCommands::CreateIframeCodeHtml5, EnableRule::NoBonesIdle},
        {kCmdIframeHtml5Files, &CDocumentCommands::ExportHtml5ForIframe, EnableRule::NoBonesIdle},
        {kCmdPreloader, &CDocumentCommands::ChoosePreloader, EnableRule::MainTimelineIdle},
        {kCmdDiagnoseWebPage, &CDocumentCommands::DiagnoseWebPage, EnableRule::NoSymbolNotPlaying},
        {kCmdHostSwfFile, &CDocumentCommands::CopySwfToInternet, EnableRule::NoBonesIdle},
        {kCmdConfirmFiles, &CDocumentCommands::ConfirmRequiredFiles, EnableRule::NoBonesIdle},
        {kCmdExportSettings, &CDocumentCommands::EditExportSettings, EnableRule::MainTimelineIdle},
        {kCmdPlayStandAlone, &CDocumentCommands::PlayInStandAlonePlayer, EnableRule::MainTimelineIdle},
        {kCmdPlayInBrowser, &CDocumentCommands::PlayInBrowser, EnableRule::PlayIdle},
        {kCmdPreviewSlideshow, &CDocumentCommands::PreviewSlideshow, EnableRule::NotPlaying},
        {kCmdExportSlideshow, &CDocumentCommands::ExportSlideshow, EnableRule::MainTimelineIdle},
        {kCmdPlayHtml5, &CDocumentCommands::PlayHtml5, EnableRule::MainTimelineIdle},
        {kCmdExportAsFlash, &CDocumentCommands::ExportAsFlashAnimation, EnableRule::MainTimelineIdle},
        {kCmdExportAsHtml5Animation, &CDocumentCommands::ExportAsHtml5Animation, EnableRule::MainTimelineIdle},
        {kCmdExportHtml5Page, &CDocumentCommands::ExportHtml5Page, EnableRule::MainTimelineIdle},
        {kCmdHtml5ExportSettings, &CDocumentCommands::EditHtml5ExportSettings, EnableRule::MainTimelineIdle},
        {kCmdListUploadFiles, &CDocumentCommands::ListFilesToUpload, EnableRule::MainTimelineIdle},
        {kCmdSetPlayFolder, &CDocumentCommands::SetPlayFolder, EnableRule::MainTimelineIdle},
        {kCmdDeleteScene, &CDocumentCommands::DeleteScene, EnableRule::MainTimelineIdle},
        {kCmdRenameScene, &CDocumentCommands::RenameScene, EnableRule::MainTimelineIdle},
        {kCmdMovieSize, &CDocumentCommands::ChangeMovieSize, EnableRule::MainTimelineIdle},
        {kCmdMovieSpeed, &CDocumentCommands::ChangeMovieSpeed, EnableRule::MainTimelineIdle},
        {kCmdClearEditBuffer, &CDocumentCommands::ClearEditBuffer, EnableRule::EditBufferFull},
        {kCmdBackgroundImage, &CDocumentCommands::EditBackgroundImage, EnableRule::MainTimelineIdle},
        {kCmdInsertCustomJavascript, &CDocumentCommands::InsertCustomJavascript, EnableRule::NoBonesIdle},
        {kCmdMobileAppHelp, &CDocumentCommands::ShowMobileAppHelp, EnableRule::NoBonesIdle},
        {kCmdWordPressHelp, &CDocumentCommands::ShowWordPressHelp, EnableRule::NoBonesIdle},
        {kCmdFaq, &CDocumentCommands::ShowFaq, EnableRule::Always},
    };
    // The handlers take the method pointer and the rule by value, so they do not depend on the
    // loop variable, which ends with each turn.
    for (const Entry& e : kEntries) {
        window.OnCommandId(e.id, [this, run = e.run] { (this->*run)(); });
        window.OnUpdateId(e.id, [this, rule = e.rule](ui::CCmdUI* ui) { ui->Enable(Enabled(rule)); });
    }
    // A movie keeps one scene: with only one the entry shows disabled.
    window.OnUpdateId(kCmdDeleteScene, [this](ui::CCmdUI* ui) {
        // The loop has already registered this id with the plain rule, so the stricter handler has
        // to come after it. DeleteScene makes the same count test itself.
        ui->Enable(Enabled(EnableRule::MainTimelineIdle) && Document() && Document()->GetSceneCount() > 1);
    });
    // The key posts the play command, which plays an HTML5 page under the
    // HTML5 styles; in the slideshow style it previews the slider.
    window.OnCommandId(kCmdPlayInBrowserKey, [this] {
        // Posted rather than called, so the key takes the same way as the menu entry. The style is
        // read when the key is pressed, not when Map runs.
        if (m_Window)
            m_Window->PostMessage(platform::WM_COMMAND,
                                  SlideshowStyleSetting() ? kCmdPreviewSlideshow : kCmdPlayInBrowser, 0);
    });
    window.OnUpdateId(kCmdPlayInBrowserKey,
                      [this](ui::CCmdUI* ui) { ui->Enable(Enabled(EnableRule::PlayIdle)); });
    window.OnCommandId(kCmdTraceImage, [this] { DisplayTraceImage(); });
    window.OnUpdateId(kCmdTraceImage, [this](ui::CCmdUI* ui) {
        const CZevDoc* doc = Document();
        // Enabling and the check mark are separate: the entry can show its mark while it is
        // disabled, for instance during a play.
        ui->Enable(Enabled(EnableRule::NoSymbolIdle));
        ui->SetCheck(doc && doc->m_TraceImageShown ? 1 : 0);
    });
    window.OnCommandId(kCmdClearTraceImage, [this] { ClearTraceImage(); });
    // Without a trace image there is nothing to clear: the entry shows it.
    window.OnUpdateId(kCmdClearTraceImage, [this](ui::CCmdUI* ui) {
        // Document can be dereferenced here because Enabled returns false without one, and the
        // second half is then not evaluated.
        ui->Enable(Enabled(EnableRule::NoSymbolIdle) && Document()->m_TraceImageShown);
    });
    window.OnCommandId(kCmdOnionSkinning, [this] { EditOnionSkinning(); });
    window.OnUpdateId(kCmdOnionSkinning, [this](ui::CCmdUI* ui) {
        ui->Enable(Enabled(EnableRule::NoSymbolIdle));
        ui->SetCheck(Document() && Document()->m_OnionSkin ? 1 : 0);
    });
    window.OnCommandId(kCmdUsePageTheme, [this] { UsePageTheme(); });
    window.OnUpdateId(kCmdUsePageTheme, [this](ui::CCmdUI* ui) {
        const CZevDoc* doc = Document();
        // Needs just a document, so the entry stays usable during a play and while a symbol is
        // edited. The loop entry below follows the same rule.
        ui->Enable(doc != nullptr);
        ui->SetCheck(doc && doc->m_UpSetting ? 1 : 0);
    });
    window.OnCommandId(kCmdLoopMovie, [this] { ToggleLoop(); });
    window.OnUpdateId(kCmdLoopMovie, [this](ui::CCmdUI* ui) {
        const CZevDoc* doc = Document();
        ui->Enable(doc != nullptr);
        ui->SetCheck(doc && doc->m_Loop ? 1 : 0);
    });
}

}  // namespace publish
