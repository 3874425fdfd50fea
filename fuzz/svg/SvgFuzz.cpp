// SVG files come from outside: the importer must take any bytes, end on
// every input, and leave only finite outlines behind, which draw.
#include <cmath>
#include <cstdint>
#include <string>

#include "../DrawFrames.h"
#include "../ImportFuzzDocument.h"
#include "import/svg/ImportSvg.h"
#include "model/movie/VKeyFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CZevDoc& doc = ImportFuzzDocument();
    vector_import::CImportSnapshot snapshot(doc);
    {
        CImportSvg importer("", doc);
        importer.SetShapeLimit(500);
        std::string text(reinterpret_cast<const char*>(data), size);
        if (const std::size_t zero = text.find('\0'); zero != std::string::npos)
            text.resize(zero);
        importer.ImportText(text);
        for (ShapeByFrame* record : doc.GetCurrentKeyFrame()->CurrentShapes()) {
            float l, t, r, b;
            if (record && vector_import::CImportTarget::OutlineBounds(*record, l, t, r, b) &&
                !(std::isfinite(l) && std::isfinite(t) && std::isfinite(r) && std::isfinite(b)))
                __builtin_trap();
        }
        DrawFirstFrames(doc, static_cast<int>(size % 3));
    }
    snapshot.Rollback();
    return 0;
}
