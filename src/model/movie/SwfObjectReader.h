// Reading a SWF file that is placed whole as one object needs the SWF
// reader, which lives above the model: the import area installs it at
// start-up (swfimport::RegisterSwfObjectReader).
#pragma once

#include <string>

struct SwfObjectFacts {
    int version = 0;
    int width = 0, height = 0;  // pixels
    int frameCount = 0;
};

// Reads the header values of the file at `path` and adds its frame labels
// to the document's label list (none for a frame that has one already);
// false, after the reader's message, when the file cannot be read.
using SwfObjectReader = bool (*)(const std::string& path, SwfObjectFacts& facts);

void SetSwfObjectReader(SwfObjectReader reader);
SwfObjectReader GetSwfObjectReader();
