// What the document asks of the SWF writer when it adds a picture of its own
// to the output: load the file and write it as a bitmap with the given id.
#pragma once

#include <filesystem>

class CSwfBitmapSink {
public:
    virtual ~CSwfBitmapSink() = default;
    // False when the file cannot be read or the bitmap cannot be written.
    virtual bool WriteBitmapFile(const std::filesystem::path& path, int id) = 0;
};
