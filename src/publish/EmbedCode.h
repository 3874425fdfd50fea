// The markup that shows an exported SWF movie in a web page: the test page
// of previews and captures, the embedding script fragment (SWFObject or
// AC_RunActiveContent), the code for a page of the user's own, and the page
// "As SWF and HTML Page" writes. Pure text builders: nothing here writes a
// file. Every line ends with CR LF, the inserted fragment's lines with CR.
#pragma once

#include <cstdint>
#include <string>

class CZevDoc;

namespace publish {

// The document's publish settings as the pages read them.
struct PageSettings {
    bool loop = false;
    bool transparentWindow = false;
    bool allowFullScreen = false;
    bool mobileViewport = false;
    // 0 SWFObject script, 1 AC_RunActiveContent script.
    int embedMethod = 0;
    std::string flashVars;
    // The page folder's sub-folder holding the movie; empty: the same folder.
    std::string swfFolder;
    // The "saved from url" comment (application setting "bMarkOfWeb").
    bool markOfWeb = true;
};
PageSettings PageSettingsOf(const CZevDoc& doc);
// The application's "bMarkOfWeb" setting; on when never set.
bool MarkOfWebSetting();

// --- the test page "~test.html" that embeds "~player.swf"
enum class TestBody { ScrollRestoring, Plain, MarginFree, ColourFirstMarginFree };
struct TestPageOptions {
    TestBody body = TestBody::ScrollRestoring;
    bool centred = true;
    // 'A' to 'D' by the player version; 0 for the fixed text.
    char rule = 'C';
    std::string fixedVersion;
    int version = 6;
    // Loop, full-screen parameter and viewport line from the settings.
    bool loopFromSettings = false;
    bool fullScreenParameter = false;
    bool viewportLine = false;
    bool flashVars = true;
    int scrollX = 0, scrollY = 0;
    // The page is shown in the program's own web view: the head loads the
    // program's SWF player, which plays the movie object.
    bool swfPlayer = false;
};
// The variants the writers use.
TestPageOptions CaptureTestPage(int version);
TestPageOptions BrowserTestPage(int version, bool scrollRestoring, int scrollX = 0, int scrollY = 0);
TestPageOptions PreviewTestPage(bool withFlashVars = true);
TestPageOptions ClipTestPage();

std::string BuildTestPage(const TestPageOptions& options, const PageSettings& settings, int width, int height,
                          std::uint32_t background);

// --- embedding code
struct EmbedScriptArgs {
    std::string bg;        // six hexadecimal digits
    std::string swfPath;   // the movie's address for SWFObject, sub-folder included
    std::string id;        // the element replaced and the AC movie name
    std::string width, height, acWidth, acHeight;
    std::string size;      // " width=W height=H"
    std::string quotedMovie;
    std::string objectId;
    std::string base;      // the sub-folder with its "/"
    int version = 6;
};
// The arguments of the fragment for the movie at `swfPath` (its folder in
// the page is the settings' sub-folder) from the file's details.
EmbedScriptArgs MovieEmbedArgs(const std::string& swfPath, const PageSettings& settings, int width, int height,
                               std::uint32_t background, int version);
// The element the SWFObject fragment replaces by the movie.
std::string AlternativeContentDiv(const std::string& id);

// The opening lines of a test or preview page, up to the end of its title,
// with the mark of the web when asked for; the caller closes the head.
std::string TestPageStart(bool markOfWeb);
// A white page with nothing on it: what a preview shows before its movie.
std::string BlankTestPage(bool markOfWeb);
// Writes that page as "~test.html" in `folder`: its path, or empty when the
// file cannot be made.
std::string WriteBlankTestPage(const std::string& folder, bool markOfWeb);
// The fragment inserted into a page (lines end with a lone CR).
std::string MakeEmbedScript(const EmbedScriptArgs& args, const PageSettings& settings);

// What a SWF file's header says: size in pixels, background, version.
struct SwfFileDetails {
    int width = 0, height = 0;
    std::uint32_t background = 0;  // red in the low byte
    int version = 4;
    int frameRate = 0;
    int frameCount = 0;
    bool read = false;
    // Why the file could not be read; empty when it was.
    std::string problem;
};
SwfFileDetails ReadSwfFileDetails(const std::string& path);

// The same facts for a caller that shows why a file cannot be read: after a
// failure the message has been shown and the members keep their initial
// values. The colour is taken from a SetBackgroundColor tag that only
// ShowFrame and control tags without content (FileAttributes, Metadata and
// the like) come before; else it is 0.
class CSwfFileDetails {
public:
    // 1 when the file was read, else 0.
    int ImportFile(const std::string& path);

    int m_nMovieWidth = 0;
    int m_nMovieHeight = 0;
    int m_nFrameRate = 0;
    int m_nFrameCount = 0;
    int m_nSwfVersion = 4;
    std::uint32_t m_nBackgroundColor = 0;  // red in the low byte
};

// A whole page or the code to paste into one, from a SWF file on disk.
// `warning` receives the sub-folder inconsistency message when there is one.
std::string MakeSwfEmbedCode(const std::string& swfPath, bool wholePage, bool headPart, bool responsive,
                             const PageSettings& settings, std::string* warning = nullptr);

// The page of "As SWF and HTML Page" for a movie saved at `swfPath`.
std::string BuildSwfHtmlPage(const std::string& swfPath, const PageSettings& settings, int width, int height,
                             std::uint32_t background, int version);

}  // namespace publish
