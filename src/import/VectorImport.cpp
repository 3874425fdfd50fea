/*
 * Picks an importer by file extension, runs it on the current key frame and undoes its work when
 * it fails. Small adapter functions, one per format, build the importer object and turn its own
 * result code and log into a common ImportOutcome. ImportFile takes a snapshot before the adapter
 * runs and, on failure, rolls the document back and removes the extracted files. A second,
 * independent part reads the size of an SVG drawing from its root tag by plain text search,
 * without running the importer.
 */
#include "import/VectorImport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "document/ZevDoc.h"
#include "import/ImportTarget.h"
#include "import/MediaFile.h"
#include "import/eps/ImportEps.h"
#include "import/metafile/ImportEmf.h"
#include "import/metafile/ImportWmf.h"
#include "import/svg/ImportSvg.h"
#include "model/movie/VKeyFrame.h"

namespace vector_import {

namespace {

// GetCanvas leaves its arguments alone when the file gave no frame, so canvas keeps its zeros and
// hasCanvas tells the two cases apart.
ImportOutcome Outcome(const CImportTarget& importer, bool ok, const std::string& log)
{
    ImportOutcome outcome{ok, log};
    outcome.hasCanvas = importer.GetCanvas(outcome.canvas[0], outcome.canvas[1], outcome.canvas[2], outcome.canvas[3]);
    return outcome;
}

ImportOutcome ImportSvgFile(CZevDoc& doc, const std::string& path, const ImportOptions&)
{
    CImportSvg importer(path, doc);
    const int result = importer.Import();
    return {result == 1 && !importer.Failed(), importer.Errors()};
}

ImportOutcome ImportEpsFile(CZevDoc& doc, const std::string& path, const ImportOptions&)
{
    CImportEps importer(path, doc);
    const int result = importer.Import();
    return Outcome(importer, result == 1 && !importer.Failed(), importer.Errors());
}

ImportOutcome ImportEmfFile(CZevDoc& doc, const std::string& path, const ImportOptions& options)
{
    CImportEmf importer(path, options.imageFolder, options.reductionLevel, doc);
    const int result = importer.Import();
    ImportOutcome outcome = Outcome(importer, result == 1, importer.Messages());
    outcome.mediaFiles = importer.m_MediaFiles;
    return outcome;
}

ImportOutcome ImportWmfFile(CZevDoc& doc, const std::string& path, const ImportOptions& options)
{
    CImportWmf importer(path, options.reductionLevel, doc);
    const int result = importer.Import();
    // Unlike the other three importers, this one reports success as 0.
    return Outcome(importer, result == 0, importer.Messages());
}

// One line per format.
const std::map<std::string, Importer>& Importers()
{
    // Keys are lower case, because FindImporter lowers the extension before it looks here.
    static const std::map<std::string, Importer> table = {
        {"svg", ImportSvgFile},
        {"eps", ImportEpsFile},
        {"emf", ImportEmfFile},
        {"wmf", ImportWmfFile},
    };
    return table;
}

}  // namespace

Importer FindImporter(const std::string& extension)
{
    std::string lower = extension;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = Importers().find(lower);
    return it == Importers().end() ? nullptr : it->second;
}

ImportOutcome ImportFile(CZevDoc& doc, const std::string& path, const ImportOptions& options)
{
    std::string extension = std::filesystem::path(path).extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    Importer importer = FindImporter(extension);
    if (!importer)
        return {false, "There is no importer for files of the kind \"" + extension + "\"."};
    CVKeyFrame* frame = doc.GetCurrentKeyFrame();
    if (!frame)
        return {false, "The document has no key frame to import into."};
    frame->DeselectShapes();
    // Must come before the importer runs: Rollback takes away what was added after this point.
    CImportSnapshot snapshot(doc);
    ImportOutcome outcome = importer(doc, path, options);
    // Only an SVG import can be kept after a failure. The rollback is then skipped, and the caller
    // sees ok false with shapes still in the frame.
    outcome.kept = !outcome.ok && options.keepSvgShapesBeforeAFailure && importer == ImportSvgFile;
    if (!outcome.ok && !outcome.kept) {
        snapshot.Rollback();
        import_media::RemoveFiles(outcome.mediaFiles);
        outcome.mediaFiles.clear();
    }
    return outcome;
}

bool ReadSvgCanvasSize(const std::string& path, float& width, float& height)
{
    std::string bytes, problem;
    if (!ReadInputFile(path, kMaxInputBytes, bytes, problem))
        return false;
    return SvgRootSize(bytes, width, height, false);
}

std::string SvgRootTag(const std::string& bytes)
{
    std::size_t at = bytes.find("<svg");
    // Skips elements whose longer name merely begins with svg; a blank or a closing bracket must
    // follow the name, unless the text ends there.
    while (at != std::string::npos && at + 4 < bytes.size() &&
           !std::isspace(static_cast<unsigned char>(bytes[at + 4])) && bytes[at + 4] != '>')
        at = bytes.find("<svg", at + 1);
    if (at == std::string::npos)
        return {};
    const std::size_t close = bytes.find('>', at);
    return bytes.substr(at, close == std::string::npos ? std::string::npos : close - at);
}

bool SvgRootSize(const std::string& bytes, float& width, float& height, bool viewBoxFirst)
{
    const std::string tag = SvgRootTag(bytes);
    if (tag.empty())
        return false;
    auto attribute = [&](const std::string& name, std::string& value) {
        for (std::size_t p = tag.find(name); p != std::string::npos; p = tag.find(name, p + 1)) {
            // The blank before the name keeps width from matching inside stroke-width.
            if (p == 0 || !std::isspace(static_cast<unsigned char>(tag[p - 1])))
                continue;
            std::size_t q = p + name.size();
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])))
                ++q;
            if (q >= tag.size() || tag[q] != '=')
                continue;
            ++q;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])))
                ++q;
            if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\''))
                continue;
            const std::size_t end = tag.find(tag[q], q + 1);
            if (end == std::string::npos)
                return false;
            value = tag.substr(q + 1, end - q - 1);
            return true;
        }
        return false;
    };
    std::string w, h, box;
    float bw = 0, bh = 0;
    if (attribute("viewBox", box)) {
        // View box numbers may be separated by commas, blanks or both; fewer than four numbers
        // discard the box.
        std::replace(box.begin(), box.end(), ',', ' ');
        float x = 0, y = 0;
        if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &bw, &bh) != 4)
            bw = bh = 0;
    }
    // A percentage has no size of its own and counts as absent. Each dimension is chosen
    // separately: width 200, height 100% and a view box of 0 0 640 480 give 200 by 480, or 640 by
    // 480 with viewBoxFirst.
    const bool hasWidth = attribute("width", w) && w.find('%') == std::string::npos;
    const bool hasHeight = attribute("height", h) && h.find('%') == std::string::npos;
    width = hasWidth && !(viewBoxFirst && bw > 0) ? CImportSvg::ParseLength(w) : bw;
    height = hasHeight && !(viewBoxFirst && bh > 0) ? CImportSvg::ParseLength(h) : bh;
    // width and height are already overwritten when this answers false, so callers must not use
    // them then.
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

}  // namespace vector_import
