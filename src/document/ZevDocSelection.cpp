// Selection documents: the selected records of one timeline with everything
// they use, written as a small document that a paste reader takes into
// another timeline. The file is replaced only once it is whole, so a failed
// write leaves the previous buffer file as it was.
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "document/file/DocumentOutput.h"
#include "format/zev/RecordWriter.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "resource.h"

namespace {

template <class T>
void AddOnce(CTypedPtrArray<T>& list, T* item)
{
    if (item && list.FindRaw(static_cast<const CObject*>(item)) < 0)
        list.Add(item);
}

// The definitions a record shows: its own, its members' and its bones'.
void CollectDefinitions(CZevMovie& movie, const ShapeByFrame& record)
{
    AddOnce(movie.m_SelectedShapeParents, record.GetShape());
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (const ShapeByFrame* child = record.GetChildAt(i))
            CollectDefinitions(movie, *child);
    if (const CSkeleton* skeleton = record.GetSkeleton())
        for (int i = 0; i < skeleton->GetBoneCount(); ++i)
            if (const ShapeByFrame* bone = skeleton->GetBoneAt(i))
                AddOnce(movie.m_SelectedBonesParents, bone->GetShape());
}

void ClearSelectionLists(CZevMovie& movie)
{
    movie.m_SelectedShapeParents.RemoveAll();
    movie.m_SelectedBonesParents.RemoveAll();
    movie.m_SelectedCharGlyphParents.RemoveAll();
    movie.m_SelectedShapeFonts.RemoveAll();
    movie.m_SelectedSymbolGlyphParents.RemoveAll();
    movie.m_SelectedGlyphHolders.RemoveAll();
    movie.m_SelectedShapeBitmaps.RemoveAll();
    movie.m_SelectedSounds.RemoveAll();
}

// Every entry of `all` that a selected record uses goes into `selected`.
template <class T, class Uses>
void GatherUsed(const CTypedPtrArray<T>& all, CTypedPtrArray<T>& selected,
    const std::vector<const ShapeByFrame*>& records, Uses uses)
{
    for (int i = 0; i < all.GetSize(); ++i) {
        T* item = all.GetAt(i);
        if (!item)
            continue;
        for (const ShapeByFrame* record : records) {
            int found = 0;
            if (uses(*record, found, item) || found) {
                AddOnce(selected, item);
                break;
            }
        }
    }
}

}  // namespace

int CZevDoc::WriteSelectionText(CZevMovie& movie, const std::vector<SelectionFrame>& frames, bool merge,
    bool singleHeader, std::ostream& out)
{
    std::vector<const ShapeByFrame*> records;
    for (const SelectionFrame& frame : frames)
        records.insert(records.end(), frame.records.begin(), frame.records.end());

    // Nested timelines of the selection are written inside it.
    movie_tree::ForEachMovie(movie, [](CZevMovie& each) { each.m_SaveId = 0; });
    ClearSelectionLists(movie);
    for (const ShapeByFrame* record : records)
        CollectDefinitions(movie, *record);
    if (merge)
        movie.MergeDuplicateSounds();
    GatherUsed(movie.m_Sounds, movie.m_SelectedSounds, records,
        [](const ShapeByFrame& r, int& found, const CSwfSound* s) { return r.UsesSound(found, s); });
    if (merge)
        movie.MergeDuplicateBitmaps();
    GatherUsed(movie.m_ShapeBitmaps, movie.m_SelectedShapeBitmaps, records,
        [](const ShapeByFrame& r, int& found, const CShapeBitmap* b) { return r.UsesBitmap(found, b); });
    if (merge)
        movie.MergeDuplicateFonts();
    GatherUsed(movie.m_ShapeFonts, movie.m_SelectedShapeFonts, records,
        [](const ShapeByFrame& r, int& found, const CShapeFont* f) { return r.UsesFont(found, f); });
    for (int i = 0; i < movie.m_SelectedShapeFonts.GetSize(); ++i) {
        const CShapeFont* font = movie.m_SelectedShapeFonts.GetAt(i);
        for (int g = 0; font && g < font->GetGlyphCount(); ++g)
            if (const CCharGlyph* glyph = font->GetGlyphAt(g))
                AddOnce(movie.m_SelectedCharGlyphParents, glyph->GetShape());
    }
    GatherUsed(movie.m_GlyphHolders, movie.m_SelectedGlyphHolders, records,
        [](const ShapeByFrame& r, int& found, const CGlyphHolder* h) { return r.UsesGlyphHolder(found, h); });
    for (int i = 0; i < movie.m_SelectedGlyphHolders.GetSize(); ++i)
        if (const ShapeByFrame* outline = movie.m_SelectedGlyphHolders.GetAt(i)->GetCurrentShape())
            AddOnce(movie.m_SelectedSymbolGlyphParents, outline->GetShape());

    CWritingState state;
    CRecordWriter w(out, state);
    state.m_CurrentMovie = &movie;
    auto failed = [&] {
        ClearSelectionLists(movie);
        document::ShowDocMessage("Problem encountered. Movie cannot be saved.");
        return 0;
    };
    if (!WriteHeader(w, true))
        return failed();
    w.Tag("$sam$");
    w.Int("$nss$", 0);
    w.Int("$ngs$", 0);
    w.Tag("$esa$");
    w.Int("$nso$", movie.m_SelectedSounds.GetSize());
    w.Int("$nbi$", movie.m_SelectedShapeBitmaps.GetSize());
    w.Int("$ncp$", movie.m_SelectedCharGlyphParents.GetSize());
    w.Int("$nfo$", movie.m_SelectedShapeFonts.GetSize());
    w.Int("$ngp$", movie.m_SelectedSymbolGlyphParents.GetSize());
    w.Int("$nho$", movie.m_SelectedGlyphHolders.GetSize());
    w.Int("$nbp$", movie.m_SelectedBonesParents.GetSize());
    w.Int("$nsp$", movie.m_SelectedShapeParents.GetSize());
    w.Int("$nfr$", 0);
    for (int i = 0; i < movie.m_SelectedSounds.GetSize(); ++i)
        if (!movie.m_SelectedSounds.GetAt(i)->Save(w))
            return failed();
    for (int i = 0; i < movie.m_SelectedShapeBitmaps.GetSize(); ++i)
        if (!movie.m_SelectedShapeBitmaps.GetAt(i)->Save(w))
            return failed();
    auto saveDefinitions = [&](CTypedPtrArray<CShapeParent>& list) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (!list.GetAt(i)->Save(w, 0))
                return false;
        return true;
    };
    if (!saveDefinitions(movie.m_SelectedCharGlyphParents))
        return failed();
    for (int i = 0; i < movie.m_SelectedShapeFonts.GetSize(); ++i)
        if (!movie.m_SelectedShapeFonts.GetAt(i)->Save(w, 0))
            return failed();
    if (!saveDefinitions(movie.m_SelectedSymbolGlyphParents))
        return failed();
    for (int i = 0; i < movie.m_SelectedGlyphHolders.GetSize(); ++i)
        if (!movie.m_SelectedGlyphHolders.GetAt(i)->Save(w, 0))
            return failed();
    if (!saveDefinitions(movie.m_SelectedBonesParents) || !saveDefinitions(movie.m_SelectedShapeParents))
        return failed();

    for (const SelectionFrame& frame : frames) {
        w.Tag("$kf$");
        w.Text("$n$", singleHeader || !frame.frame ? std::string() : frame.frame->m_Name);
        w.Int("$g$", -1);
        // A frame on the default count takes today's default with it.
        w.Int("$t$", singleHeader || !frame.frame ? 0 : frame.frame->GetTweens());
        w.Int("$tu$", singleHeader || !frame.frame ? 0 : frame.frame->GetTweenUnit());
        w.Int("$sl$", 0);
        w.Int("$ss$", 0);
        w.Int("$nsh$", 0);
        for (const ShapeByFrame* record : frame.records) {
            state.m_DetachFromGroup = frame.detach ? 1 : 0;
            const int saved = const_cast<ShapeByFrame*>(record)->Save(w, 0);
            state.m_DetachFromGroup = 0;
            if (!saved)
                return failed();
        }
    }
    w.Tag("$end$");
    ClearSelectionLists(movie);
    return w.Ok() ? 1 : 0;
}

int CZevDoc::WriteSelectionToBuffer(const std::string& path, int allFrames)
{
    CZevMovie* movie = m_CurrentMovie;
    if (!movie || movie->GetShapeParentCount() == 0)
        return 0;
    std::vector<SelectionFrame> frames;
    auto take = [&](const CVKeyFrame* frame) {
        SelectionFrame selected{frame, {}};
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record && record->IsSelected())
                selected.records.push_back(record);
        // Frames without a selected record stay out.
        if (!selected.records.empty())
            frames.push_back(std::move(selected));
    };
    if (allFrames) {
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i)
            if (const CVKeyFrame* frame = movie->m_KeyFrames.GetAt(i); frame && !frame->IsGroup())
                take(frame);
    } else if (const CVKeyFrame* frame = GetCurrentKeyFrame()) {
        take(frame);
    }
    return WriteSelectionFile(*movie, frames, true, false, path);
}

int CZevDoc::WriteSelectionFile(CZevMovie& movie, const std::vector<SelectionFrame>& frames, bool merge,
    bool singleHeader, const std::string& path)
{
    CDocumentOutput output;
    if (!output.Open(platform::MapPath(path), false)) {
        document::ShowDocMessage(output.Problem());
        document::ShowDocMessage(platform::LoadString(IDS_COULD_NOT_CREATE_FILE) + " " + path);
        return 0;
    }
    std::ostream stream(&output);
    const int written = WriteSelectionText(movie, frames, merge, singleHeader, stream);
    stream.flush();
    if (!written || !stream || !output.Finish()) {
        output.Abandon();
        return 0;
    }
    return 1;
}

int CZevDoc::WriteShapeDocument(const std::string& path, const ShapeByFrame& record)
{
    CZevMovie* movie = m_CurrentMovie;
    if (!movie || movie->GetShapeParentCount() == 0)
        return 0;
    return WriteSelectionFile(*movie, {SelectionFrame{nullptr, {&record}, true}}, false, true, path);
}

std::string CZevDoc::GetWorkingFolder() const
{
    return platform::StoredFolderOf(platform::TempFolder());
}
