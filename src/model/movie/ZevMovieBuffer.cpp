// Selection documents and the edit buffer: which records each writer takes,
// reading the buffer file back and carrying the buffer between timelines.
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/SelectionDocument.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"

namespace {

// The records of `frame` a writer takes; a selection writer skips a frame
// without a selected record.
void TakeFrame(std::vector<CSelectionFrame>& frames, const CVKeyFrame* frame, bool selectedOnly)
{
    // A null entry or a frame group adds nothing, so callers can pass list entries unchecked.
    if (!frame || frame->IsGroup())
        return;
    // The frame and its records are held as plain pointers, not clones, so the request has to be
    // used while the key frame is alive.
    CSelectionFrame taken{frame, {}};
    for (const ShapeByFrame* record : frame->CurrentShapes())
        if (record && (!selectedOnly || record->IsSelected()))
            taken.records.push_back(record);
    // With selectedOnly off, an empty key frame still goes into the list.
    if (selectedOnly && taken.records.empty())
        return;
    frames.push_back(std::move(taken));
}

int WriteFrames(CZevMovie& movie, const CTypedPtrArray<CVKeyFrame>& list, int selectedOnly, int merge)
{
    // A movie without shape parents returns 0 before messages are pumped or a request is built.
    if (movie.GetShapeParentCount() == 0)
        return 0;
    // Messages are pumped before the list is walked, so no pointer taken from it is held across
    // the pump.
    GetMainFrameState().PumpMessages();
    CDocumentHost& document = GetDocumentHost();
    CSelectionDocument request;
    request.path = CZevMovie::BufferFilePath(document);
    request.merge = merge != 0;
    for (int i = 0; i < list.GetSize(); ++i)
        TakeFrame(request.frames, list.GetAt(i), selectedOnly != 0);
    // When no frame qualifies, the host still gets the request with an empty frame list, and its
    // answer is returned.
    return document.WriteSelectionDocument(movie, request);
}

}  // namespace

std::string CZevMovie::BufferFilePath(const CDocumentHost& document)
{
    // Both "C:\work" and "C:\work\" give "C:\work\~tempbuf.zev"; an empty folder gives the bare
    // file name. ReadSelectionDocument reads from this same path, so a writer and the reader meet
    // there without passing a name.
    std::string folder = document.GetWorkingFolder();
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return folder + "~tempbuf.zev";
}

int CZevMovie::WriteShapeDocument(const ShapeByFrame* record)
{
    if (!record || GetShapeParentCount() == 0)
        return 0;
    CDocumentHost& document = GetDocumentHost();
    CSelectionDocument request;
    request.path = BufferFilePath(document);
    request.merge = false;
    request.detachFromGroup = true;
    // The single record travels under a null frame, as it is written without any key frame.
    request.frames.push_back({nullptr, {record}});
    return document.WriteSelectionDocument(*this, request);
}

int CZevMovie::WriteFramesDocument(int selectedOnly, int merge)
{
    return WriteFrames(*this, m_KeyFrames, selectedOnly, merge);
}

int CZevMovie::WriteKeyFrameDocument(const CVKeyFrame* keyFrame, int selectedOnly, int merge)
{
    if (!keyFrame || GetShapeParentCount() == 0)
        return 0;
    GetMainFrameState().PumpMessages();
    CDocumentHost& document = GetDocumentHost();
    CSelectionDocument request;
    request.path = BufferFilePath(document);
    request.merge = merge != 0;
    // A selectedOnly call on a frame with nothing selected leaves the request empty but still
    // reaches the host.
    TakeFrame(request.frames, keyFrame, selectedOnly != 0);
    return document.WriteSelectionDocument(*this, request);
}

int CZevMovie::WriteStashedFramesDocument(int selectedOnly, int merge)
{
    return WriteFrames(*this, m_BonesModeKeyFrames, selectedOnly, merge);
}

int CZevMovie::WriteSelectionDocument(const std::string& path, int /*renumber*/)
{
    if (GetShapeParentCount() == 0 || (m_BufferShapes.IsEmpty() && m_BufferKeyFrames.IsEmpty()))
        return 0;
    CSelectionDocument request;
    request.path = path;
    // Key frames take precedence: with one key frame and three loose shapes in the buffer, only
    // the key frame is written.
    if (!m_BufferKeyFrames.IsEmpty()) {
        request.body = CSelectionDocument::Body::WholeKeyFrames;
        request.framesPlaySounds = true;
        request.success = 2;
        // Every record is taken whether selected or not, but TakeFrame still drops groups.
        for (int i = 0; i < m_BufferKeyFrames.GetSize(); ++i)
            if (const CVKeyFrame* frame = m_BufferKeyFrames.GetAt(i))
                TakeFrame(request.frames, frame, false);
    } else {
        request.countRecords = true;
        request.quietRecordFailure = true;
        CSelectionFrame only;
        for (int i = 0; i < m_BufferShapes.GetSize(); ++i)
            if (const ShapeByFrame* record = m_BufferShapes.GetAt(i))
                only.records.push_back(record);
        request.frames.push_back(std::move(only));
    }
    return GetDocumentHost().WriteSelectionDocument(*this, request);
}

int CZevMovie::ReadSelectionDocument(int kind, int dx, int dy)
{
    CDocumentHost& document = GetDocumentHost();
    // The sizes before the read mark where new entries start: with 2 shapes before and 5 after,
    // only indexes 2 to 4 are moved.
    const int shapesBefore = m_BufferShapes.GetSize();
    const int framesBefore = m_BufferKeyFrames.GetSize();
    // These sizes must be taken before the read adds to the lists. The array carries no names, so
    // the order of its eight entries matters.
    const int bases[8] = {m_ShapeParents.GetSize(), m_BonesParents.GetSize(), m_ShapeFonts.GetSize(),
        m_GlyphHolders.GetSize(), m_CharGlyphParents.GetSize(), m_SymbolGlyphParents.GetSize(), m_Sounds.GetSize(),
        m_ShapeBitmaps.GetSize()};
    document.SetReadBases(bases);
    if (!document.ReadEditBufferFile(BufferFilePath(document), kind == 1 ? 0 : 1))
        return 0;
    if (dx != 0 || dy != 0) {
        const float x = static_cast<float>(dx);
        const float y = static_cast<float>(dy);
        for (int i = shapesBefore; i < m_BufferShapes.GetSize(); ++i)
            if (ShapeByFrame* record = m_BufferShapes.GetAt(i))
                record->MoveBy(x, y);
        for (int i = framesBefore; i < m_BufferKeyFrames.GetSize(); ++i)
            if (const CVKeyFrame* frame = m_BufferKeyFrames.GetAt(i))
                for (ShapeByFrame* record : frame->CurrentShapes())
                    if (record)
                        record->MoveBy(x, y);
    }
    MergeDuplicateSounds();
    MergeDuplicateFonts(true);
    MergeDuplicateBitmaps();
    // If the first sort fails, levels are recomputed and the sort is run once more; that second
    // result does not affect the return value.
    if (!SortShapeParentsByLevel()) {
        RecomputeLevels();
        SortShapeParentsByLevel();
    }
    return 1;
}

int CZevMovie::BufferShowsMovie(const CZevMovie* movie) const
{
    if (!movie)
        return 0;
    for (int i = 0; i < m_BufferShapes.GetSize(); ++i)
        if (const ShapeByFrame* record = m_BufferShapes.GetAt(i); record && record->IsInstanceOfMovie(movie))
            return 1;
    for (int i = 0; i < m_BufferKeyFrames.GetSize(); ++i)
        if (const CVKeyFrame* frame = m_BufferKeyFrames.GetAt(i))
            for (const ShapeByFrame* record : frame->CurrentShapes())
                if (record && record->IsInstanceOfMovie(movie))
                    return 1;
    return 0;
}

int CZevMovie::CanPasteFramesToFile() const
{
    // Loose shapes in the buffer do not count here; at least one key frame entry is needed.
    if (m_BufferKeyFrames.IsEmpty())
        return 0;
    const CMainFrameState& main = GetMainFrameState();
    const CDocumentHost& document = GetDocumentHost();
    if (main.m_PlaybackState == 1 || main.m_CreatingBones)
        return 0;
    if (document.m_CurrentHolder && document.m_CurrentHolder->m_IsStateTimeline)
        return 0;
    return 1;
}

int CZevMovie::CarryBufferOut(const CZevMovie* next)
{
    // Carrying an instance of the next movie into that movie would place it inside itself, so the
    // whole buffer is dropped. The write below then finds nothing and returns 0.
    if (BufferShowsMovie(next))
        DeleteBufferObjects();
    // The write comes before the deletion because the request points at the buffer's own objects.
    // The result is the kind CarryBufferIn expects.
    const int kind = WriteSelectionDocument(BufferFilePath(GetDocumentHost()), 1);
    DeleteBufferObjects();
    return kind;
}

int CZevMovie::CarryBufferIn(int kind, int dx, int dy)
{
    // The old buffer is cleared even when kind is 0, so a carry that wrote nothing leaves no
    // earlier content behind.
    DeleteBufferObjects();
    return kind ? ReadSelectionDocument(kind, dx, dy) : 0;
}
