/*
 * Writes each used object that has a letter-by-letter effect into a small SWF of its own, and
 * leaves a record of the file and its class names. The walk handles a timeline's own objects
 * first, then goes into the nested clips, sharing one counter, one record list and one set of
 * visited timelines. Each object travels as text: the document writes its first record, a
 * temporary document reads that text back, and the SWF export runs on the temporary document. The
 * current movie, the modified mark and the process-wide document are switched or saved on the way
 * and put back afterwards.
 */
#include "export/swf/as3/As3EffectMovies.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "document/ZevDoc.h"
#include "export/swf/SwfMovieExport.h"
#include "model/DocumentHost.h"
#include "model/effect/Effect.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/SelectionDocument.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

bool HasByCharEffect(const CShapeParent& shape)
{
    for (int i = 0; i < shape.GetMotionScriptEffectCount(); ++i)
        if (const CEffect* effect = shape.GetMotionScriptEffectAt(i); effect && effect->IsByCharAS())
            return true;
    return false;
}

// The object's first record in key-frame order.
const ShapeByFrame* FirstRecord(CZevMovie& timeline, const CShapeParent& object)
{
    // Objects are matched by address, and the earliest key frame with the lowest slot wins. Null
    // means that no key frame places the object, which the caller reports as "placed nowhere".
    for (int k = 0; k < timeline.GetKeyFrameCount(); ++k)
        if (const CVKeyFrame* frame = timeline.GetKeyFrame(k))
            for (int slot = 0; slot < frame->GetShapeCount(); ++slot)
                if (const ShapeByFrame* record = frame->GetShapeAt(slot); record && record->GetShape() == &object)
                    return record;
    return nullptr;
}

// The process-wide document is the one being read or written: the movie's
// own document while it is made, the user's again afterwards.
class DocumentHostRestorer {
public:
    DocumentHostRestorer() = default;
    ~DocumentHostRestorer() { SetDocumentHost(m_Previous); }
    DocumentHostRestorer(const DocumentHostRestorer&) = delete;
    DocumentHostRestorer& operator=(const DocumentHostRestorer&) = delete;
    // Call this once per object: a second call would overwrite the remembered host, and without
    // any call the destructor would set a null one.
    void Switch(CDocumentHost* host) { m_Previous = SetDocumentHost(host); }

private:
    CDocumentHost* m_Previous = nullptr;
};

void Walk(CZevDoc& doc, CZevMovie& timeline, int& counter, std::vector<As3CarriedSwf>& records,
          std::set<const CZevMovie*>& seen, std::vector<std::string>& notices)
{
    // A timeline reached through several clips is handled once, so its objects get one record
    // each, and clips that contain one another cannot make the recursion endless.
    if (!seen.insert(&timeline).second)
        return;
    for (int i = 0; i < timeline.GetShapeParentCount(); ++i) {
        CShapeParent* object = timeline.GetShapeParent(i);
        if (!object || !HasByCharEffect(*object) || !timeline.IsShapeReferenced(object))
            continue;
        As3CarriedSwf record;
        std::string problem;
        // A failed object ends in a notice and not in an error, so the rest of the timeline is
        // still written.
        if (ExportCharacterEffectSwf(doc, timeline, *object, counter, record, problem))
            records.push_back(std::move(record));
        else
            notices.push_back("the letter effect of \"" + object->Name() + "\" goes out without its letters moving: " +
                              problem);
    }
    // A clip with a motion script of its own runs it on the clip's letters
    // as they are; a component's timeline is its own.
    for (int i = 0; i < timeline.GetShapeParentCount(); ++i) {
        CShapeParent* clip = timeline.GetShapeParent(i);
        CZevMovie* nested = clip && clip->IsSprite() ? clip->GetMovie() : nullptr;
        if (!nested || nested == &timeline || clip->IsComponent() || clip->GetMotionScriptEffectCount() > 0 ||
            !timeline.IsShapeReferenced(clip))
            continue;
        Walk(doc, *nested, counter, records, seen, notices);
    }
}

}  // namespace

std::vector<As3CarriedSwf> ExportCharacterEffectSwfs(CZevDoc& doc, CZevMovie& timeline, int& counter,
                                                     std::vector<std::string>& notices)
{
    std::vector<As3CarriedSwf> records;
    std::set<const CZevMovie*> seen;
    Walk(doc, timeline, counter, records, seen, notices);
    return records;
}

bool ExportCharacterEffectSwf(CZevDoc& doc, CZevMovie& timeline, CShapeParent& object, int& counter,
                              As3CarriedSwf& record, std::string& problem)
{
    const ShapeByFrame* first = FirstRecord(timeline, object);
    const fs::path folder = platform::TempFolder();
    if (!first || folder.empty()) {
        problem = first ? "there is no working folder" : "it is placed nowhere";
        return false;
    }
    // The object goes into a document of its own through the form the edit
    // buffer uses: the definitions, fonts and media it needs, its effects.
    CSelectionDocument request;
    request.merge = false;
    request.countRecords = true;
    request.quietRecordFailure = true;
    request.frames.push_back({nullptr, {first}});
    std::ostringstream text;
    {
        CCurrentMovieGuard guard(doc);
        doc.m_CurrentMovie = &timeline;
        // The modified mark is saved around the writing, so exporting does not change whether the
        // document counts as edited.
        const int modified = doc.m_Modified;
        const int written = doc.WriteSelectionText(timeline, request, text);
        doc.m_Modified = modified;
        guard.Restore();
        if (!written) {
            problem = "it could not be written into a movie of its own";
            return false;
        }
    }
    const std::string number = std::to_string(counter);
    const fs::path file = folder / ("ms_" + number + ".swf");
    bool ok = false;
    {
        // Declared before the temporary document and so destroyed after it: the user's document
        // becomes the host again only when the temporary one is completely gone.
        DocumentHostRestorer host;
        CZevDoc movie;
        host.Switch(&movie);
        // The object alone places no component and needs no object library;
        // an unknown record in it is decided as in the document itself.
        movie.m_Defaults.m_ObjectLibrary = 0;
        movie.m_ComponentsLoaded = 1;
        movie.m_UnknownTagAnswer = doc.m_UnknownTagAnswer;
        if (movie.OpenDocumentText(std::move(text).str())) {
            // Copied after the text is read, so these values win over whatever the reading left in
            // the fields.
            movie.m_MovieWidth = doc.m_MovieWidth;
            movie.m_MovieHeight = doc.m_MovieHeight;
            movie.m_FrameRate = doc.m_FrameRate;
            movie.m_BackgroundColor = doc.m_BackgroundColor;
            movie.m_SwfVersion = 8;
            movie.m_CompressSwf = 0;
            const SwfExportResult result = ExportSwfMovie(movie, file.string(), {});
            ok = result.ok;
            if (!ok)
                problem = result.problem;
        } else {
            problem = "its movie could not be read back";
        }
    }
    // The counter stays where it is on failure, so the next object takes the same number and the
    // same file name.
    if (!ok)
        return false;
    record.object = &object;
    record.filePath = file.string();
    // With the counter at 3 the file is "ms_3.swf", its bytes class "zq.swfbytes.ms_3_swf" and its
    // instance class "zq.swfinstances.ms_3_mc". The record's `placed` stays null until a clip
    // takes the object's place.
    record.bytesClass = "zq.swfbytes.ms_" + number + "_swf";
    record.instanceClass = "zq.swfinstances.ms_" + number + "_mc";
    ++counter;
    return true;
}
