// Exporting a document as a SWF movie: the version choice, the header, the
// document-level tags, the nested clips, the main timeline's body and the
// file's completion. A failure leaves the destination as it was.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "export/swf/Preloaders.h"
#include "platform/Messages.h"
#include "script/as3/ClassPaths.h"

class CEffect;
class CExportSwf;
class CShapeParent;
class CZevDoc;
class CZevMovie;

struct SwfExportOptions {
    // Frame 1 defines a function "trace" on _global that shows its argument.
    bool tracePrelude = false;
    // Main-movie frame f of n written.
    std::function<void(int, int)> progress;
    // The document's preloader as its kind (null: none, or one this output
    // does not draw).
    const CEffect* preloader = nullptr;
    // getBytesLoaded replaced by a simulated download: none, dial-up, DSL.
    DownloadSimulation simulateDownload = DownloadSimulation::None;
    // A generator template: the header carries the template marker.
    bool templateMarker = false;
    // Where class files are looked for: the application's shared class
    // paths, its class folder and their order. The document's own folder is
    // searched whatever this holds.
    CClassPathSearch classSearch;
    // An ActionScript 3 test movie of this clip alone: one frame that shows
    // the clip at the stage's centre, named "test".
    CZevMovie* testedClip = nullptr;
    // The movie plays away from the document (a play of it): scripts name
    // media files by full path.
    bool absoluteMediaPaths = false;
    // Every text and text field definition of the movie and its clips is
    // followed by its text description (tag 42).
    bool textDescriptions = false;
    // A media player's preview: the used styles' skin images and the video
    // holder are written, and the ExportAssets names only the component
    // clips, the skins and the holder.
    bool mediaPlayerPreview = false;
    // The frame is at least this high (the stage keeps its place at the top).
    int minFrameHeight = 0;
    // An ActionScript 3 skin preview of this component of the main movie:
    // two frames that show it alone, 10 pixels in from the stage's corner.
    const CShapeParent* previewedComponent = nullptr;
};

// What an export tells the user, for the caller to show. An empty title
// means the program's own caption.
struct SwfExportMessage {
    std::string title;
    std::string text;
    unsigned flags = platform::MB_OK | platform::MB_ICONINFORMATION;
};

struct SwfExportResult {
    bool ok = false;
    int version = 0;
    // The feature that decided the version; empty when none did.
    std::string reason;
    // SWF frames of the main movie (the header's frame count).
    int frameCount = 0;
    // What this export cannot write yet, by kind, with counts.
    std::map<std::string, int> skipped;
    // Why the export failed, when it did.
    std::string problem;
    // It failed once the movie's frames were under way (the frame limit, a
    // preloader movie, the library's media, the main timeline): the user is
    // also told that no SWF file was made.
    bool timelineFailed = false;
    // The problem has been shown already, with that notice.
    bool problemTold = false;
    // What a written movie lacks that the user can mend.
    std::vector<std::string> notices;
    // Told when the export is over (the window shows each in a box).
    std::vector<SwfExportMessage> messages;
    // The GIF player classes are missing: the window offers to fetch them,
    // once per document.
    bool gifPlayerMissing = false;
    // What the file is made of, in bytes before compression.
    long long soundBytes = 0;
    long long imageBytes = 0;
    long long scriptBytes = 0;
    long long uncompressedLength = 0;
};

// A skin style of the media players: its name, its skin image files and
// whether the movie uses it.
struct SwfSkinStyle {
    std::string name;
    std::vector<std::string> files;
    bool used = false;
};

SwfExportResult ExportSwfMovie(CZevDoc& doc, const std::string& destination, const SwfExportOptions& options);

// Lets the document's version checks ask what the compiled actions need.
void InstallVersionProbes(CZevDoc& doc);

// The first id of the skin images, and the script name of one skin file:
// the style name without spaces, "_", the file's title.
inline constexpr int kFirstSkinId = 17000;
std::string SkinExportName(const std::string& styleName, const std::string& file);

// The ExportAssets tag of the movie: the exported library clips and bitmaps
// that were written, the skin images of the used styles and the video
// holder. Nothing when there is no entry.
void WriteExportAssets(CExportSwf& writer, CZevDoc& doc, const std::vector<SwfSkinStyle>& styles);
// The ExportAssets tag of these (id, name) entries; none when there is none.
void WriteExportAssetsTag(CExportSwf& writer, const std::vector<std::pair<int, std::string>>& entries);
