// A SWF movie shown inside the program's own web view: a page beside the
// movie that plays it through the Ruffle web build of the program folder.
#pragma once

#include <string>

class CClassPathSearch;
class CShapeParent;
class CZevDoc;

namespace publish {

// The script lines of a page's head that load the program's SWF player,
// which then plays the page's movie object and embed markup as a browser
// with the player installed would; empty when the player is missing. The
// page's title becomes common::kMoviePlayingTitle once a movie plays.
std::string SwfPlayerLoader();

// Writes `page` (a full path) that plays `movie` (a full path) at its size
// in pixels. False with the reason in `problem`; the Ruffle folder of the
// program folder must be there. A movie the player refuses turns the title
// into common::kMovieFailedTitle and the reason.
bool WriteSwfPreviewPage(const std::string& page, const std::string& movie, int width, int height,
                         std::string* problem);

// Writes `page`: in place of a preview that cannot be made, why, in the
// page and in its title (common::kMovieFailedTitle and the reason). False
// when the page cannot be written.
bool WritePreviewProblemPage(const std::string& page, const std::string& problem);

// How a preview page looks around its movie.
struct PreviewPageLook {
    // The page's colour, red in the low byte.
    unsigned background = 0xFFFFFF;
    // Where the page scrolls once loaded, in pixels; nowhere unless one is positive.
    int scrollLeft = 0;
    int scrollTop = 0;
    // The movie's distance from the page's left and top edges, in pixels.
    int marginLeft = 0;
    int marginTop = 0;
};
bool WriteSwfPreviewPage(const std::string& page, const std::string& movie, int width, int height,
                         const PreviewPageLook& look, std::string* problem);

// The preview of one object: "~player.swf", the document's movie with that
// definition alone on the main timeline (what it holds comes along), and its
// page "~test.html" on the movie's background colour, scrolled to
// (scrollLeft, scrollTop) when either is positive, in the play folder.
// `playerVersion` is the player the page asks for (ours plays every
// version); `open` shows the page in the browser as well; a `folder` given
// takes the two files in place of the play folder. The page's path, or
// empty after the message "Could not create the file" (or the export's).
// `mediaPlayer`: the movie of a media player's skin preview, with the used
// styles' skin images and the video holder the player attaches by name.
// `componentAlone`: in an ActionScript 3 movie, a component's skin preview:
// two frames showing the component alone, 10 pixels in from the corner of
// a stage at least 350 high. `classSearch`: where an ActionScript 3 movie's
// classes (the components' among them) are found.
std::string WriteShapePreviewPage(CZevDoc& doc, CShapeParent& definition, int playerVersion, bool open,
                                  int scrollLeft, int scrollTop, const std::string& folder = {},
                                  bool mediaPlayer = false, bool componentAlone = false,
                                  const CClassPathSearch* classSearch = nullptr);

}  // namespace publish
