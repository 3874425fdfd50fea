// Metafiles come from outside: both record readers must take any bytes,
// whatever sizes, counts and object indices they claim.
#include <cstdint>
#include <filesystem>
#include <string>

#include "../DrawFrames.h"
#include "../ImportFuzzDocument.h"
#include "import/metafile/ImportEmf.h"
#include "import/metafile/ImportWmf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CZevDoc& doc = ImportFuzzDocument();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Bitmap records are written out and read back as BMP files.
    static const std::string images = [] {
        const auto folder = std::filesystem::temp_directory_path() / "pellwick-metafile-fuzz";
        std::filesystem::create_directories(folder);
        return folder.string();
    }();
    for (int level = 0; level < 2; ++level) {
        vector_import::CImportSnapshot snapshot(doc);
        {
            CImportEmf emf("", images, level * 2, doc);
            emf.SetShapeLimit(500);
            emf.ImportBytes(bytes);
        }
        {
            CImportWmf wmf("", level * 3, doc);
            wmf.SetShapeLimit(500);
            wmf.ImportBytes(bytes);
        }
        DrawFirstFrames(doc, static_cast<int>(size % 3));
        snapshot.Rollback();
    }
    return 0;
}
