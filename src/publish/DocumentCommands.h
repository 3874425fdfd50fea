// The document's commands on the movie as a whole: export and publish (SWF,
// SWF with its page, SVG, frame captures, video, animated GIF), test plays
// and the loop switch. Each command runs the common guard first (nothing
// while the internal player plays; otherwise the on-stage operation ends),
// and each has an enable rule over the window's state.
#pragma once

#include <functional>
#include <string>

#include "export/swf/SwfMovieExport.h"

#include "platform/ui/WinTypes.h"

class CEditingHost;
class CZevDoc;

namespace ui {
class CWnd;
class CCmdUI;
}  // namespace ui

namespace publish {

struct PlayResult;
struct BrowserCapture;

enum : unsigned {
    kCmdExportSwf = 4000,
    kCmdExportFrameCaptures = 32872,
    kCmdPlayStandAlone = 4241,
    kCmdPlayInBrowserKey = 6203,
    kCmdPlayInBrowser = 32928,
    kCmdPlayHtml5 = 33269,
    kCmdPreviewSlideshow = 33379,
    kCmdExportSlideshow = 33376,
    kCmdExportSwfHtml = 32948,
    kCmdExportVideo = 33303,
    kCmdExportGif = 33337,
    kCmdInstallImageMagick = 33339,
    kCmdSwfStatistics = 32977,
    kCmdAddMovieToPage = 32990,
    kCmdPasteToPage = 33148,
    kCmdAddToPageMethods = 33149,
    kCmdAddToWebPageWizard = 33216,
    kCmdAddToWebPageHtml5Wizard = 33294,
    kCmdHtml5Code = 33270,
    kCmdIframeCode = 33342,
    kCmdIframeCodeHtml5 = 33368,
    kCmdIframeHtml5Files = 33369,
    kCmdPreloader = 32933,
    kCmdDiagnoseWebPage = 33217,
    kCmdHostSwfFile = 33345,
    kCmdConfirmFiles = 33366,
    kCmdExportSvg = 33184,
    kCmdSetPlayFolder = 33226,
    kCmdLoopMovie = 33102,
    kCmdDeleteScene = 33201,
    kCmdRenameScene = 33202,
    kCmdSaveGeneratorTemplate = 32953,
    kCmdExportSettings = 33181,
    kCmdMovieSpeed = 268,
    kCmdMovieSize = 269,
    kCmdTraceImage = 32866,
    kCmdClearTraceImage = 32870,
    kCmdClearEditBuffer = 33255,
    kCmdOnionSkinning = 32961,
    kCmdBackgroundImage = 32896,
    kCmdExportAsFlash = 33373,
    kCmdExportAsHtml5Animation = 33273,
    kCmdExportHtml5Page = 33268,
    kCmdHtml5ExportSettings = 33289,
    kCmdUsePageTheme = 33364,
    kCmdInsertCustomJavascript = 33329,
    kCmdListUploadFiles = 33293,
    kCmdDownloadAirSdk = 33278,
    kCmdPreviewMobileApp = 33284,
    kCmdCreateAndroidApp = 33286,
    kCmdMobileAppHelp = 33330,
    kCmdWordPressHelp = 33343,
    kCmdFaq = 33209,
};

// When a command is offered, over the window's state.
enum class EnableRule {
    // Not playing, no symbol edited, no bone mode, the main timeline shown.
    MainTimelineIdle,
    Always,
    // As MainTimelineIdle, and also while a clip is edited, which then
    // plays alone.
    PlayIdle,
    // Something cut or copied, not playing, no bone mode.
    EditBufferFull,
    // Not playing, no symbol edited in place, no bone mode.
    NoSymbolIdle,
    // Not playing, no symbol edited in place (bone mode allowed).
    NoSymbolNotPlaying,
    // Not playing, no bone mode: on in a symbol or a clip too.
    NoBonesIdle,
    // Not playing.
    NotPlaying,
};

class CDocumentCommands {
public:
    // Asks for a file, folder or scene name: the prompt's title and the text
    // to start from; empty when the user cancels.
    using AskText = std::function<std::string(const std::string& title, const std::string& initial)>;

    CDocumentCommands(CEditingHost& host, AskText ask) : m_Host(host), m_Ask(std::move(ask)) {}

    // Registers every command and its enable rule with the window; commands
    // that hand on to another command post it to the window.
    void Map(ui::CWnd& window);

    // False when the internal player plays (the command is then ignored);
    // otherwise the on-stage operation ends as asked.
    bool Guard(bool dropOverlay, bool dropToolState);
    bool Enabled(EnableRule rule) const;

    // Where the exports look for class files: the program's class paths,
    // read when an export starts so a changed setting counts.
    void SetClassSearch(std::function<CClassPathSearch()> search) { m_ClassSearch = std::move(search); }
    // Keeps a movie's size or rate as the defaults of new movies (0: that
    // value is left as it was).
    // The name Rename Scene asks for; the text prompt when unset.
    void SetAskSceneName(AskText ask) { m_AskSceneName = std::move(ask); }
    // Asks for an existing file of the kinds a filter names.
    using AskFile =
        std::function<std::string(const std::string& title, const std::string& initial, const std::string& filter)>;
    void SetAskFile(AskFile ask) { m_AskFile = std::move(ask); }
    // Told after Rename Scene changed the name of the scene at `index`.
    using SceneRenamed = std::function<void(int index, const std::string& oldName, const std::string& newName)>;
    void SetSceneRenamed(SceneRenamed told) { m_SceneRenamed = std::move(told); }
    // The program's own "Play" window for Play in Web Browser, used while
    // `wanted` says so (the user's choice of browser); otherwise the page
    // opens in the user's browser.
    using PlayWindowWanted = std::function<bool()>;
    using ShowPlayWindow = std::function<void(CZevDoc& doc, const std::string& page)>;
    void SetPlayWindow(PlayWindowWanted wanted, ShowPlayWindow show)
    {
        m_PlayWindowWanted = std::move(wanted);
        m_ShowPlayWindow = std::move(show);
    }
    using StoreMovieDefaults = std::function<void(int width, int height, int rate)>;
    void SetStoreMovieDefaults(StoreMovieDefaults store) { m_StoreMovieDefaults = std::move(store); }

    // "As SWF (Flash Movie)...": the file name prompt, then the final export.
    void ExportSwfFile();
    // "As SWF (Flash Movie) and HTML Page...": the movie, its page and the
    // embedding script, named in the export dialog.
    void ExportSwfAndPage();
    // The three steps of a mobile app through the user's AIR SDK: where to
    // get it, a preview on a simulated device, the Android package.
    void DownloadAirSdk();
    void PreviewMobileApp();
    void CreateAndroidApp();
    // A ".swt" generator template of the document; runs even while playing.
    void SaveGeneratorTemplate();
    // The current key frame of the main timeline as an SVG drawing.
    void ExportSvg();
    // One picture per frame, named from the first picture's name.
    void ExportFrameCaptures();
    // The movie played in the web view and photographed at an interval.
    void CaptureFramesFromBrowser();
    // The movie played in the web view and photographed into a folder,
    // then built into AVI (or MP4) files as often as the user asks.
    void ExportVideo();
    void ExportAnimatedGif();
    // The HTML5 key-frame style's GIF: timed captures of the playing movie
    // into a folder, then the GIF of them.
    void CaptureHtml5ToGif();
    // "Export Settings...": a measuring export, then the settings window
    // with the lowest version the movie needs; OK stores the choices.
    void EditExportSettings();
    // A measuring export whose size is shown.
    void ShowSwfStatistics();
    void AddMovieToPage();
    // Asks how, then posts the page editor or the paste-code window.
    void ChooseAddToPageMethod();
    void PasteToPage();
    void RunAddToWebPageWizard();
    void RunAddToWebPageHtml5Wizard();
    void ShowHtml5Code();
    void CreateIframeCode();
    void CreateIframeCodeHtml5();
    // The preloader chooser.
    void ChoosePreloader();
    // The web-server problem wizard; the help page in the HTML5 styles.
    void DiagnoseWebPage();
    // Help pages of their own: making a mobile app, a WordPress page, the FAQ.
    void ShowMobileAppHelp();
    void ShowWordPressHelp();
    void ShowFaq();
    // A help page, while the player is still.
    void ShowHelpPage(int page);
    // Step 1 of the iframe: the SWF and the files to put on the server.
    void CopySwfToInternet();
    // The HTML5 files checked by hand in the browser.
    void ConfirmRequiredFiles();
    // Where ImageMagick, which builds the animated GIFs, comes from.
    void ShowImageMagickInstall();
    void PlayInStandAlonePlayer();
    void PlayInBrowser();
    void PreviewSlideshow();
    // The HTML5 styles' "Play in Web Browser": the movie's HTML5 page, shown
    // in the user's browser whatever the style setting says.
    void PlayHtml5();
    // "As Html5 Web Page..." of the key-frame and jQuery Mobile styles: the
    // export window asks for the page and lists what to upload, then the
    // page, its script, the runtime and the media are written beside it,
    // all or none.
    void ExportHtml5Page();
    void ExportHtml5PageTo(const std::string& path);
    // "As Html5 Web Page..." of the slideshow style: an ad banner's slides
    // checked against the ad network's sizes and image kinds, then the
    // export window, whose OK writes the slider page.
    void ExportSlideshow();
    void ExportSlideshowTo(const std::string& path);
    // The iframe's first step: the page exported as above, responsive for
    // this once when the user says so.
    void ExportHtml5ForIframe();
    // The HTML5 styles' "Export Settings...".
    void EditHtml5ExportSettings();
    // "As Flash Animation" from an HTML5 style: what such an export loses,
    // then "As SWF (Flash Movie) and HTML Page...". The style stays.
    void ExportAsFlashAnimation();
    // A Flash document switches to the HTML5 style, then exports its page.
    void ExportAsHtml5Animation();
    // jQuery Mobile pages take their theme's background again.
    void UsePageTheme();
    // "Movie > Insert Custom Javascript...": the page's own script, placed
    // after the runtime script; an emptied script is dropped.
    void InsertCustomJavascript();
    // "List Files to Upload...": what the HTML5 page needs on the server.
    void ListFilesToUpload();
    // The folder test movies are written to.
    void SetPlayFolder();
    void ToggleLoop();
    // "Movie Width/Height..." and "Movie Speed...": the size or rate window,
    // then the document and the defaults of new movies take the values.
    void ChangeMovieSize();
    void ChangeMovieSpeed();
    // "Trace Image > Display Image...": a picture shown over the stage to
    // trace, centred on the canvas; "Clear Image" removes it.
    void DisplayTraceImage();
    void ClearTraceImage();
    // "Clear Edit Buffer": the current timeline's cut and copied frames and
    // objects go, with the undo states that only they kept alive, and
    // definitions nothing uses any more are purged over the whole movie.
    void ClearEditBuffer();
    // "Background Image...": the picture behind the movie, its place and
    // JPEG quality; an emptied path drops the picture, a new one loads.
    void EditBackgroundImage();
    // "Onion Skinning...": the settings window; OK keeps them and redraws.
    void EditOnionSkinning();
    // Shows the onion-skinning window; false when cancelled.
    using AskOnionSkinning = std::function<bool(int& on, int& before, int& after)>;
    void SetAskOnionSkinning(AskOnionSkinning ask) { m_AskOnionSkinning = std::move(ask); }
    // The page's path for the HTML5 export window's "..." (the file dialog
    // unless set), starting from a file name; empty when cancelled.
    using AskHtml5Page = std::function<std::string(const std::string& name)>;
    void SetAskHtml5Page(AskHtml5Page ask) { m_AskHtml5Page = std::move(ask); }
    // Play > Set Play Directory...: the folder chosen from the current one, empty when cancelled.
    // The play folder's window from `current`, titled `caption` unless empty.
    using AskPlayFolder = std::function<std::string(const std::string& current, const std::string& caption)>;
    void SetAskPlayFolder(AskPlayFolder ask) { m_AskPlayFolder = std::move(ask); }

    // Scenes of the main timeline: a new one after the last (made current,
    // with one blank key frame), the current one deleted with its key
    // frames after the user confirms, the current one renamed.
    void DeleteScene();
    void RenameScene();

    // The name the save prompts start from: the document's file name
    // without its extension; empty for a document never saved.
    static std::string DefaultFileTitle(const CZevDoc& doc);

private:
    CZevDoc* Document() const;
    // The HTML5 export window on the document; OK exports the page chosen.
    void RunHtml5ExportWindow();
    void Play(const std::function<PlayResult(CZevDoc&)>& play);
    SwfExportOptions ExportOptions() const;
    // The export options of a play: those of an export, with the clip being
    // edited when it plays alone.
    SwfExportOptions PlayOptions(CZevDoc& doc) const;
    // Play in Web Browser shows its page in the program's "Play" window.
    bool PlaysInOwnWindow(CZevDoc& doc) const;
    // What a played HTML5 page left out, said before the page shows.
    static void TellLeftOut(const PlayResult& played);
    // The one-key-frame warning of a movie with a preloader.
    void WarnSingleFramePreloader(const CZevDoc& doc) const;
    // The save dialog on `proposed`: an existing file is replaced only once
    // the user agrees. Empty when cancelled.
    std::string AskSavePath(const std::string& filter, const std::string& extension,
                            const std::string& proposed) const;
    // The name to save under, with `extension` added when none was typed;
    // `proposed` (without extension) in place of the document's title.
    std::string AskOutput(const std::string& title, const std::string& extension,
                          const std::string& proposed = {}) const;
    // What the captures through the web view share: the screen check, the
    // test movie at 4 frames a second and its page in the play folder, and
    // the movie's duration, asked for when its frames cannot tell. False
    // when the run stops (its message shown).
    bool PrepareBrowserCapture(BrowserCapture& run);

    CEditingHost& m_Host;
    AskText m_Ask;
    // Frame captures by the internal player propose the default name and
    // the number of the run: capture1, capture2...
    int m_nCaptureRun = 0;
    std::string m_CaptureDefaultName = "capture";
    AskText m_AskSceneName;
    AskFile m_AskFile;
    SceneRenamed m_SceneRenamed;
    AskOnionSkinning m_AskOnionSkinning;
    AskPlayFolder m_AskPlayFolder;
    AskHtml5Page m_AskHtml5Page;
    std::function<CClassPathSearch()> m_ClassSearch;
    StoreMovieDefaults m_StoreMovieDefaults;
    PlayWindowWanted m_PlayWindowWanted;
    ShowPlayWindow m_ShowPlayWindow;
    ui::CWnd* m_Window = nullptr;
};

}  // namespace publish
