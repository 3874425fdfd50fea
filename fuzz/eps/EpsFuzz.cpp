// EPS files come from outside: the line reader must take any bytes.
#include <cstdint>
#include <string>

#include "../DrawFrames.h"
#include "../ImportFuzzDocument.h"
#include "import/eps/ImportEps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CZevDoc& doc = ImportFuzzDocument();
    vector_import::CImportSnapshot snapshot(doc);
    {
        CImportEps importer("", doc);
        importer.SetShapeLimit(500);
        importer.ImportLines(std::string(reinterpret_cast<const char*>(data), size));
    }
    DrawFirstFrames(doc, static_cast<int>(size % 3));
    snapshot.Rollback();
    return 0;
}
