// Importing a SWF movie into a document: its shapes and morph shapes become
// vector shapes, its sprites movie clips, its frames key frames of the
// document's main movie from a start frame on, and its ActionScript 1/2
// byte code frame and clip scripts. What the import cannot carry over is
// listed in the report, one line per occurrence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CZevDoc;

namespace swfimport {

struct SwfImportOptions {
    // Key frame of the main movie where the movie's first frame goes.
    int startFrame = 0;
    // The document takes the movie's stage size, frame rate and background.
    bool adoptMovieProperties = true;
    // The largest uncompressed movie the import takes; a header declaring
    // more is refused before anything is allocated or inflated.
    size_t maxMovieBytes = size_t{128} << 20;
    // Where pictures and MP3 sounds are written, as <title>_Img<n>.<ext> and
    // <title>_Aud<n>.mp3 with the first n whose name is free; empty: they are
    // not extracted. The title is the movie file's name without extension.
    std::string mediaFolder;
    std::string mediaTitle;
    // Told the bytes of the main timeline read so far and their total after
    // each of its tags; answering false stops the import there, keeping
    // what came in.
    std::function<bool(size_t done, size_t total)> progress;
    // Told each line of the report's warnings as it is added.
    std::function<void(const std::string& line)> warned;
};

struct SwfImportReport {
    bool ok = false;          // the file was read and its tags walked
    std::string error;        // why not, when not
    bool stopped = false;     // the user stopped it before the movie's end
    std::vector<std::string> warnings;
    int version = 0;
    int width = 0, height = 0, frameRate = 0, frameCount = 0;
    uint32_t background = 0xFFFFFF;  // 0x00BBGGRR
    int keyFrames = 0;   // key frames written into the main movie
    int shapes = 0;      // shape definitions made
    int clips = 0;       // movie clips made
    int scripts = 0;     // frame, clip and button scripts made
    int sounds = 0;      // sounds extracted
    int texts = 0;       // texts and text fields placed
    // The pictures and sounds written beside the document; a failed import
    // removes them again.
    std::vector<std::string> mediaFiles;

    // The report as the command prints it.
    std::string Text() const;
};

SwfImportReport ImportSwfFile(CZevDoc& doc, const std::string& path, const SwfImportOptions& options = {});
// The same for a movie already in memory (the whole file, header included).
SwfImportReport ImportSwfData(CZevDoc& doc, const uint8_t* data, size_t size, const SwfImportOptions& options = {});

}  // namespace swfimport
