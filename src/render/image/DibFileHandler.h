// Readers of image files straight into a surface, chosen by the surface's
// file loading for the extensions they know.
#pragma once

#include <string>

class CDibSurface;

class CDibFileHandler {
public:
    virtual ~CDibFileHandler() = default;
    // 1 on success with the surface holding the picture; 0 otherwise.
    virtual int Read(CDibSurface& /*surface*/, const std::string& /*path*/) { return 0; }
    virtual int Write(CDibSurface& /*surface*/, const std::string& /*path*/) { return 0; }
};

// Uncompressed true-colour Targa files (24 and 32 bits). The ID field and any
// colour map are skipped and bottom-origin files are turned upright; every
// failure shows its message.
class CDibFileHandlerTarga : public CDibFileHandler {
public:
    int Read(CDibSurface& surface, const std::string& path) override;
};
