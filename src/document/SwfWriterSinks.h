// What the document asks of the SWF writer when it adds content of its own
// to the output.
#pragma once

#include <filesystem>

class CZevMovie;

class CSwfBitmapSink {
public:
    virtual ~CSwfBitmapSink() = default;
    // Loads the picture and writes it as a bitmap with the id; false when
    // the file cannot be read or the bitmap cannot be written.
    virtual bool WriteBitmapFile(const std::filesystem::path& path, int id) = 0;
};

class CSpriteExportSink {
public:
    virtual ~CSpriteExportSink() = default;
    // Writes the timeline as a sprite definition; the movie keeps the
    // character id it got. Answers the writer's result.
    virtual int ExportAsSprite(CZevMovie& movie, int a, int b, int c, int d) = 0;
};
