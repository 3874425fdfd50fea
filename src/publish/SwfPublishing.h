// Publishing a SWF movie with its web page, and playing the movie outside
// the editor: in the user's browser through the test page, or in the
// stand-alone player the settings name.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "export/swf/SwfMovieExport.h"

class CZevDoc;
class CZevMovie;

namespace publish {

// Copies the embedding script the page loads ("swfobject.js", or
// "AC_RunActiveContent.js" for method 1) from the program folder's
// "Javascripts for HTML" into `destFolder`. False with the message.
bool CopyEmbedScriptFile(int embedMethod, const std::string& destFolder, std::string& problem);

// The files a published SWF page needs on the server, one a line: the
// embedding script, the page, the movie.
std::vector<std::string> ListRequiredFiles(int embedMethod, const std::string& folderName,
                                           const std::string& pageName, const std::string& swfName);
// The same with the media files the movie loads at run time named in place
// of the reminder line, closed by a line of two blanks.
std::vector<std::string> ListRequiredFiles(CZevDoc& doc, const std::string& folderName,
                                           const std::string& pageName, const std::string& swfName);
// The files the movie and every clip nested in it load at run time, as the
// page refers to them; web addresses are left out.
void CollectMediaFileNames(const CZevMovie& movie, std::vector<std::string>& lines);

struct PagePublishResult {
    bool ok = false;
    std::string problem;
    // The sub-folder inconsistency, when there is one.
    std::string warning;
    std::vector<std::string> written;
};

// The deepest folder that holds both files' folders: where a movie and its
// page wait together until both are written.
std::filesystem::path SharedFolderOf(const std::string& swfPath, const std::string& pagePath);
// "As SWF and HTML Page" after the movie is at `swfPath`: the embedding
// script beside the page and the page itself (written whole or not at all).
PagePublishResult WriteSwfHtmlPage(CZevDoc& doc, const std::string& swfPath, const std::string& pagePath,
                                   int version);

// The folder of test movies and pages, which outlive the command that wrote
// them (the browser or player reads them later): the "PlayFolder" setting,
// else "play" in the application-data folder, made when missing. Empty
// (with `problem`) when none can be made.
std::string PlayFolder(std::string* problem = nullptr);

// The play folder of one document: the one chosen for it ("Set Play
// Directory...") or, once it has been opened or saved, its own folder; a
// document without either plays in the program's folder above. Made when
// missing; empty (with `problem`) when it cannot be.
std::string PlayFolder(const CZevDoc& doc, std::string* problem = nullptr);

// Makes `folder` the document's play folder; it is not saved with the
// document, which plays in its own folder again once reopened.
void SetPlayFolder(CZevDoc& doc, const std::filesystem::path& folder);


struct PlayResult {
    bool ok = false;
    std::string problem;
    std::string moviePath, pagePath;
    SwfExportResult exported;
    // What an HTML5 page could not show, a line each, for the command to tell.
    std::vector<std::string> leftOut;
};

// Points the result at the test movie and page of the play folder; false
// (with its problem) when there is no play folder.
bool TakePlayPaths(const CZevDoc& doc, PlayResult& result);
// The same in the program's play folder, for previews of no document.
bool TakePlayPaths(PlayResult& result);

// A written page, opened in the browser when `open`: the result is ok unless
// nothing would open it.
PlayResult OpenWrittenPage(PlayResult result, bool open);

// A preview dialog's play: the test movie and page of Play in Web Browser
// (the HTML5 page under the HTML5 styles), with the preloader, looping and
// full screen set aside meanwhile. The page's body scrolls to the offsets
// (a negative one counts as 0) so that the movie sits centred in the
// dialog's own browser; it opens in the user's browser only when
// `showPage`. A movie whose output mode is set plays its staged frames
// alone; with the overlay set, over its key frames from the frame offset.
PlayResult RunPlayCommand(CZevDoc& doc, int showPage, int scrollX, int scrollY, const SwfExportOptions& options = {});

// The user-interface style: the running window's, else the "nSkillLevel"
// setting as start-up reads it.
int StyleSetting();
// That style is one of the two HTML5 styles, whose movies play as HTML5 pages.
bool Html5StyleSetting();
// Play in Web Browser under an HTML5 style plays through the player
// installed here, PlayHtml5Page from the start (none installed: such plays
// are refused with a message).
using Html5Player = PlayResult (*)(CZevDoc&, bool open);
void SetHtml5Player(Html5Player player);
// The player installed from the start: "~test.html" in the play folder.
PlayResult PlayHtml5Page(CZevDoc& doc, bool open);
// The notice of the motion scripts an HTML5 export took out of the
// document, when there are any; the stage then shows the movie without them.
void ShowRemovedScripts(const std::vector<std::string>& lines);
// What a page had to leave out, a line a kind with its count when above
// one; empty when it left out nothing.
std::vector<std::string> LeftOutLines(const std::map<std::string, int>& skipped);
// Preview Slideshow: the slider's page "~test.html" beside the document (or
// its first slide), opened in the user's browser when `open`.
PlayResult PreviewSlideshow(CZevDoc& doc, bool open);
// The "nSkillLevel" setting is the HTML5 slideshow style.
bool SlideshowStyleSetting();

// Writes "~player.swf" and its test page "~test.html" in the play folder and
// opens the page in the user's browser (xdg-open; not waited for). With
// `open` false only the files are written. Under an HTML5 style the HTML5
// player plays instead. `ownView`: the page is for the program's own web
// view, where the movie plays through the program's SWF player.
PlayResult PlayInBrowser(CZevDoc& doc, bool open = true, const SwfExportOptions& options = {}, bool ownView = false);
// The next PlayInBrowser of `doc` plays the SWF movie whatever the style:
// Play Portion's marks are honoured (and cleared) by the SWF export alone.
void PlayNextAsSwf(const CZevDoc& doc);

// The stand-alone player: the program of the "StandAlonePlayer" setting.
std::string StandAlonePlayerSetting();
// Writes "~player.swf" and starts the player on it (not waited for); under
// an HTML5 style it refuses.
PlayResult PlayInStandAlonePlayer(CZevDoc& doc, const SwfExportOptions& options = {});

// The "don't show again" answers to the notices of the responsive examples
// (iframe, SWF code): read from the settings at first use, then changed for
// this run only, never written back.
struct ResponsiveNotices {
    int m_bDontResponsiveAgain = 0;
    int m_bDontResponsive2Again = 0;
};
ResponsiveNotices& ResponsiveNoticeAnswers();

}  // namespace publish
