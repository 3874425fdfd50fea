// pellwick import: File > Import of a drawing, saved as a document; and the
// SVG export of a key frame.
#include "cli/ImportCommand.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "cli/CommandLine.h"
#include "cli/SwfImportCommand.h"
#include "document/ZevDoc.h"
#include "import/ImportTarget.h"
#include "import/MediaFile.h"
#include "import/VectorImport.h"
#include "import/svg/SvgExport.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace cli {

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: pellwick import FILE.svg|.eps|.emf|.wmf|.swf [--into DOC.zev] -o OUT.zev\n"
                 "       pellwick import FILE.swf --as-object [--into DOC.zev] -o OUT.zev\n");
    return 2;
}

// The bounds of the selected (imported) records.
bool SelectionBounds(CVKeyFrame& frame, float& left, float& top, float& right, float& bottom)
{
    // The edges start inside out so that the first record sets all four: a left of 10 wins over
    // 3e38 and a right of 50 over -3e38. When nothing is selected they stay that way, so the
    // caller must check the result before using them.
    bool any = false;
    left = top = 3e38f;
    right = bottom = -3e38f;
    for (ShapeByFrame* record : frame.CurrentShapes()) {
        float l, t, r, b;
        if (!record || !record->IsSelected())
            continue;
        // A record without an outline counts as a single point. A drawing that is one line of text
        // therefore measures 0 x 0, which SetStageOfDrawing raises to 1 x 1.
        if (!vector_import::CImportTarget::OutlineBounds(*record, l, t, r, b)) {
            // Text: its place, as the stage's origin of its line.
            l = r = record->GetXTranslate();
            t = b = record->GetYTranslate();
        }
        left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
        any = true;
    }
    return any;
}

// Moves the selected records by (dx, dy), their bitmap fills with them.
void MoveSelection(CVKeyFrame& frame, float dx, float dy)
{
    // The selection is the only mark that tells imported records from others, so it must not
    // change between the import and this call.
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->IsSelected()) {
            record->MoveBy(dx, dy);
        }
}

// The longest stage side a drawing gives a new document.
constexpr double kLargest = 4000;

// The stage of a new document made from a drawing of `width` x `height`:
// each side rounded and held to 1 to kLargest pixels, with a word when the
// drawing does not fit that.
void SetStageOfDrawing(CZevDoc& doc, double width, double height)
{
    // The finite test comes first because converting NaN to an integer is undefined, and clamp
    // would let NaN through. 640.5 gives 641, 0.3 gives 1, 5000 gives 4000, and infinity gives 1.
    const auto side = [](double value) {
        return std::isfinite(value) ? static_cast<uint32_t>(std::clamp(std::round(value), 1.0, kLargest)) : 1u;
    };
    doc.m_MovieWidth = side(width);
    doc.m_MovieHeight = side(height);
    // Written as a negated "fits" test so that NaN, for which each comparison is false, also
    // brings the message.
    if (!(std::round(width) >= 1 && std::round(width) <= kLargest && std::round(height) >= 1 &&
          std::round(height) <= kLargest))
        std::fprintf(stderr, "pellwick: the drawing measures %.6g x %.6g pixels; a stage side is 1 to %.0f pixels, so "
                             "the stage is %u x %u\n",
                     width, height, kLargest, doc.m_MovieWidth, doc.m_MovieHeight);
}

}  // namespace

int RunImport(const std::vector<std::string>& args)
{
    std::string input, into, output;
    bool asObject = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-o" && i + 1 < args.size())
            output = args[++i];
        else if (arg == "--as-object")
            asObject = true;
        else if (arg == "--into" && i + 1 < args.size())
            into = args[++i];
        else if (!arg.empty() && arg[0] != '-' && input.empty())
            input = arg;
        else
            return Usage();
    }
    if (input.empty() || output.empty())
        return Usage();
    // The --into document joins the inputs only when it was given, since an empty path names no
    // file.
    std::vector<std::string*> inputs = {&input};
    if (!into.empty())
        inputs.push_back(&into);
    if (!ResolveOutputOf(output, inputs))
        return 1;
    std::string extension = std::filesystem::path(input).extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    // The lowered copy serves the comparisons here, so "A.SWF" counts as swf, while FindImporter
    // gets the extension as typed. The cast to unsigned char matters because tolower is undefined
    // for negative values, which bytes above 127 can be.
    std::string lowered = extension;
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Tested before the extension, so --as-object sends a file of whatever kind to the object
    // import.
    if (asObject)
        return RunSwfObjectImport(input, into, output);
    if (lowered == "swf")
        return RunSwfImport(input, into, output);
    // An unknown kind counts as a bad argument and returns 2 before a document is created or
    // opened.
    if (!vector_import::FindImporter(extension)) {
        std::fprintf(stderr, "pellwick: %s: no importer for this kind of file\n", input.c_str());
        return 2;
    }
    const std::filesystem::path target = output;
    const std::filesystem::path source = input;

    CliMessageSink sink;
    ScopedCliSink scoped(sink);
    int status = 1;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        AnswerUnknownTags(doc);
        const bool opened = into.empty() ? doc.OnNewDocument() != 0 : OpenDocumentInPlace(doc, into) != 0;
        // A frame group holds no objects: the drawing goes into the first
        // key frame that shows.
        if (opened) {
            const CZevMovie& movie = doc.CurrentMovie();
            // A reference into the shared main frame state: assigning to it below changes which
            // key frame is current for the rest of the import.
            int& current = GetMainFrameState().m_CurrentFrame;
            // An index outside the movie gives null here, and the current frame is then left as it
            // is.
            const CVKeyFrame* shown =
                current >= 0 && current < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(current) : nullptr;
            if (shown && shown->IsGroup() && doc.GetKeyFrameIndexOfFrame(0) >= 0)
                current = doc.GetKeyFrameIndexOfFrame(0);
        }
        // Fetched only after the switch away from a frame group, so that the bounds and moves
        // below work on the frame that receives the drawing.
        CVKeyFrame* frame = opened ? doc.GetCurrentKeyFrame() : nullptr;
        if (!opened || !frame) {
            std::fprintf(stderr, "pellwick: %s\n", opened ? "the document has no key frame" : "no document to import into");
        } else {
            vector_import::ImportOptions options;
            // The path is made absolute before its parent is taken, because the parent of a bare
            // "out.zev" is empty. Made absolute first, it gives the working folder.
            options.imageFolder = std::filesystem::absolute(target).parent_path().string();
            const vector_import::ImportOutcome outcome = vector_import::ImportFile(doc, source.string(), options);
            if (!outcome.log.empty()) {
                // The importer's log under the name of the file it read.
                std::string log = outcome.log;
                // Each search resumes at the line feed just written, so the loop moves forward and
                // ends. A lone carriage return is kept.
                for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at))
                    log.replace(at, 2, "\n");
                std::fprintf(stderr, "pellwick: %s: %s\n", input.c_str(), log.c_str());
            }
            // SelectionBounds fills these as part of the test below. The values themselves are
            // used only in the last placement branch, where the file gives no canvas.
            float left = 0, top = 0, right = 0, bottom = 0;
            if (!outcome.ok) {
                std::fprintf(stderr, "pellwick: %s was not imported; %s is not written\n", input.c_str(),
                             output.c_str());
            } else if (!SelectionBounds(*frame, left, top, right, bottom)) {
                // An import can succeed and still leave nothing selected. That counts as a
                // failure, and status stays 1.
                std::fprintf(stderr, "pellwick: %s holds nothing to import; %s is not written\n", input.c_str(),
                             output.c_str());
            } else {
                float width = 0, height = 0;
                const bool svg = lowered == "svg";
                if (!into.empty()) {
                    // File > Import centres the drawing on the stage, whatever its kind.
                    frame->CenterOnStage();
                } else if (svg && vector_import::ReadSvgCanvasSize(source.string(), width, height)) {
                    // The drawing's origin at the stage's top-left corner.
                    SetStageOfDrawing(doc, width, height);
                    // The stage must be set first, since the move is worked out from its size. For
                    // 640 x 480 it is 304 - 320 = -16 and 203 - 240 = -37. The halves are cast to
                    // int because the sides are unsigned, and 304 minus a larger unsigned value
                    // would wrap around instead of going negative.
                    MoveSelection(*frame, static_cast<float>(304 - static_cast<int>(doc.m_MovieWidth / 2)),
                                  static_cast<float>(203 - static_cast<int>(doc.m_MovieHeight / 2)));
                } else if (outcome.hasCanvas) {
                    // The frame the file gives is the stage.
                    const float* c = outcome.canvas;
                    // The canvas is held as left, top, right, bottom, so the sides are
                    // differences. Widening to double before subtracting keeps float rounding out
                    // of the size.
                    SetStageOfDrawing(doc, static_cast<double>(c[2]) - c[0], static_cast<double>(c[3]) - c[1]);
                    // Subtracting the canvas corner brings it to the same place as an SVG origin.
                    // A canvas from 100 to 740 is 640 wide and moves by -16 - 100 = -116, which
                    // puts its left edge at -16.
                    MoveSelection(*frame, static_cast<float>(304 - static_cast<int>(doc.m_MovieWidth / 2)) - c[0],
                                  static_cast<float>(203 - static_cast<int>(doc.m_MovieHeight / 2)) - c[1]);
                } else {
                    // Without a canvas of its own the drawing's extent is the stage.
                    SetStageOfDrawing(doc, static_cast<double>(right) - left, static_cast<double>(bottom) - top);
                    // The same shift, taken from the drawing's own edges: a top of 50 and a bottom
                    // of 530 give a height of 480 and a move of -37 - 50 = -87.
                    MoveSelection(*frame, static_cast<float>(304 - static_cast<int>(doc.m_MovieWidth / 2)) - left,
                                  static_cast<float>(203 - static_cast<int>(doc.m_MovieHeight / 2)) - top);
                }
                // The one place where status becomes 0. A failed import, an empty drawing and a
                // failed save all leave it at 1, and the media files the import wrote are then
                // removed.
                if (doc.OnSaveDocument(target))
                    status = 0;
            }
            // A document that was not written keeps no pictures beside it.
            if (status != 0)
                import_media::RemoveFiles(outcome.mediaFiles);
        }
        SetDocumentHost(nullptr);
    }
    return status;
}

int ExportSvgFrame(const std::string& input, const std::string& output, long long frameNumber)
{
    CliMessageSink sink;
    ScopedCliSink scoped(sink);
    int status = 1;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (OpenDocumentInPlace(doc, input)) {
            CZevMovie* movie = doc.GetMovie();
            // The range is checked on the long long before it is narrowed, so 4294967297 cannot
            // turn into key frame 1. The lookup counts from 0, hence the minus one, and a negative
            // answer from it is reported like a number out of range.
            const int index = movie && frameNumber >= 1 && frameNumber <= movie->GetKeyFrameCount()
                                  ? movie->GetKeyFrameOfFrameNumber(static_cast<int>(frameNumber - 1))
                                  : -1;
            if (index < 0) {
                std::fprintf(stderr, "pellwick: %s has no key frame %lld\n", input.c_str(), frameNumber);
            } else {
                // The writer is given no frame number, so the choice reaches it through the shared
                // state and has to be made before Write.
                GetMainFrameState().m_CurrentFrame = index;
                CSvgExport writer(output, doc);
                // The problem is printed here only when the writer has not already told it, so the
                // user does not read it twice.
                if (writer.Write(1))
                    status = 0;
                else if (!writer.Told())
                    std::fprintf(stderr, "pellwick: %s: %s\n", output.c_str(), writer.Problem().c_str());
            }
        }
        SetDocumentHost(nullptr);
    }
    return status;
}

}  // namespace cli
