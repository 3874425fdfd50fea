// The library's binary data items as DefineBinaryData tags.
#pragma once

#include <string>
#include <vector>

class CDocumentHost;
class CExportSwf;
class CSwfBinary;

// A binary item written into the movie: its character id and the name
// scripts know it by.
struct SwfBinaryClass {
    int id;
    std::string name;
};

// Writes, in the order given, a DefineBinaryData tag for each item that is
// exported for script: the next character id after `lastId` (which follows)
// and the bytes of its file, found from the document's folder. Every item's
// export id is reset first, then set to the id it was written under. An
// item whose file is not a readable file is reported and left out, and
// takes no id.
std::vector<SwfBinaryClass> WriteLibraryBinaryData(CExportSwf& writer, const CDocumentHost& document,
                                                   const std::vector<CSwfBinary*>& items, int& lastId);
