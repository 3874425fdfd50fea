/*
 * Brings a SWF movie into a new or an existing document and saves the result, either converted by
 * the importer or placed whole as one object. Both commands set up the message sink and the main
 * frame state, make a local document the current host, and get it ready through ReadyDocument.
 * They then import, save, and put the previous host back before the document is destroyed. The
 * status starts as 1 and becomes 0 only after a successful save.
 */
#include "cli/SwfImportCommand.h"

#include "cli/CommandLine.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "document/ZevDoc.h"
#include "import/MediaFile.h"
#include "import/swf/SwfImport.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "platform/Messages.h"

namespace cli {

namespace {

// A new document, or DOC.zev opened; false after a message when neither
// could be made.
bool ReadyDocument(CZevDoc& doc, const std::string& into)
{
    bool ready;
    if (into.empty()) {
        // Both values are set before OnNewDocument, so they are in place while it runs. The branch
        // for an existing document leaves them alone.
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        ready = doc.OnNewDocument() == 1;
    } else {
        ready = OpenDocumentInPlace(doc, into) == 1;
    }
    if (!ready)
        std::fprintf(stderr, "pellwick: the document to import into could not be made\n");
    return ready;
}

}  // namespace

int RunSwfImport(const std::string& input, const std::string& into, const std::string& output)
{
    const std::filesystem::path source = input;
    const std::filesystem::path target = output;

    CliMessageSink sink;
    ScopedCliSink scoped(sink);
    CScopedMainFrameState frame;
    int status = 1;
    {
        CZevDoc doc;
        CDocumentHost* previousHost = SetDocumentHost(&doc);
        // The output path is made absolute before its parent is taken: a bare "out.zev" has an
        // empty parent path, which would name no folder.
        swfimport::SwfImportOptions options;
        // Extracted sounds go beside the document.
        options.mediaFolder = std::filesystem::absolute(target).parent_path().string();
        // A new document takes over the movie's properties; an existing one keeps its own.
        options.adoptMovieProperties = into.empty();
        if (ReadyDocument(doc, into)) {
            const swfimport::SwfImportReport report = swfimport::ImportSwfFile(doc, source.string(), options);
            // The report is printed for a failed import too, then on stderr, so stdout carries
            // successful reports only.
            std::fputs(report.Text().c_str(), report.ok ? stdout : stderr);
            if (report.ok)
                status = doc.OnSaveDocument(target) ? 0 : 1;
            // A document that was not written keeps no media beside it.
            if (status != 0)
                import_media::RemoveFiles(report.mediaFiles);
        }
        // Restores the host found on entry rather than null, while doc is still alive.
        SetDocumentHost(previousHost);
    }
    return status;
}

namespace {

// The last dot of the name is followed by exactly these three letters, in
// any case (".swf" and ".SWF", not ".swff").
bool HasExtension(const std::string& path, const char* extension)
{
    // Taking the file name first keeps a dot in a folder name from counting. For "movie.SWF" the
    // dot is at 5 and the size is 9, so 9 - 5 - 1 = 3 letters follow.
    const std::string name = std::filesystem::path(path).filename().string();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.size() - dot - 1 != 3)
        return false;
    // Only the letters of the name are lowered, so the extension must be passed in lower case and
    // have at least three letters.
    for (size_t i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(name[dot + 1 + i])) != extension[i])
            return false;
    return true;
}

}  // namespace

int RunSwfObjectImport(const std::string& input, const std::string& into, const std::string& output)
{
    if (!HasExtension(input, "swf")) {
        std::fprintf(stderr, "pellwick: %s: Not a swf file.\n", input.c_str());
        return 1;
    }
    CliMessageSink sink;
    ScopedCliSink scoped(sink);
    CScopedMainFrameState frame;
    int status = 1;
    {
        CZevDoc doc;
        CDocumentHost* previousHost = SetDocumentHost(&doc);
        CZevMovie* movie = ReadyDocument(doc, into) ? doc.GetMovie() : nullptr;
        // ReadyDocument prints its own message when it fails, so this branch speaks up only for a
        // movie that lacks a first key frame.
        if (!movie || !movie->GetKeyFrame(0)) {
            if (movie)
                std::fprintf(stderr, "pellwick: the document has no key frame\n");
        } else if (doc.ImportSwfAsObject(input)) {
            // The new object is the one selected afterwards.
            const CShapeSwf* placed = nullptr;
            // Null records are passed over. If several selected SWF objects are found, the last
            // one decides.
            for (ShapeByFrame* record : movie->GetKeyFrame(0)->CurrentShapes())
                if (record && record->IsSelected() && record->IsSwf())
                    placed = dynamic_cast<const CShapeSwf*>(record->GetShape());
            if (placed) {
                const CRect& box = placed->m_rcFrame;
                std::printf("placed %s as the object \"%s\" (%d x %d) in key frame 1\n", input.c_str(),
                            placed->m_Name.c_str(), box.right - box.left, box.bottom - box.top);
                // Only a new document takes the object's size; a box from 10 to 560 gives a width
                // of 550. The sides must be positive, as a negative difference would turn into a
                // huge unsigned size.
                if (into.empty() && box.right > box.left && box.bottom > box.top) {
                    doc.m_MovieWidth = static_cast<uint32_t>(box.right - box.left);
                    doc.m_MovieHeight = static_cast<uint32_t>(box.bottom - box.top);
                }
            }
            // The flag and the notes are read from the frame state declared above, so that object
            // has to exist before the import starts.
            if (frame.m_ConvertedToAs3)
                std::printf("the movie is for player 9 or later: the document now exports ActionScript 3\n");
            for (const std::string& note : frame.m_InfoNotes)
                std::printf("note: %s\n", note.c_str());
            status = doc.OnSaveDocument(std::filesystem::path(output)) ? 0 : 1;
        } else {
            std::fprintf(stderr, "pellwick: %s was not imported; %s is not written\n", input.c_str(), output.c_str());
        }
        SetDocumentHost(previousHost);
    }
    return status;
}

}  // namespace cli
