/*
 * Carries out document commands on the movie that is current at the moment, reached through
 * CurrentMovie(), which throws when there is none. Many methods simply pass the call on, while
 * others loop over the movie's key frames or definition lists themselves. Work that covers nested
 * clips walks the tree with a set of movies already seen, since clips can share a movie or form a
 * cycle. Steps that depend on which movie is current switch it through a CCurrentMovieGuard and
 * restore it afterwards. The two export methods write a bitmap or a sprite and keep the resulting
 * id in the document.
 */
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "model/movie/MovieTree.h"
#include "model/MainFrameState.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "platform/Folders.h"

CShapeBitmap* CZevDoc::FindBitmapForFile(const std::string& path)
{
    return CurrentMovie().GetBitmapForFile(path);
}

// Gives out a modifiable movie even from a const document, so const methods that use it can still
// reach mutable state. The exception spares callers a null test, but a command that may run
// without a movie has to check before it gets here.
CZevMovie& CZevDoc::CurrentMovie() const
{
    if (!m_CurrentMovie)
        throw std::invalid_argument("no current movie");
    return *m_CurrentMovie;
}

void CZevDoc::CenterInsertedFrames()
{
    // The shift is relative and nothing records that it was done, so a second call would move the
    // same records again. In a clip, content at (304.5, 203) lands on (0, 0); in the main movie
    // both offsets are 0 and positions stay as they are.
    CZevMovie& movie = CurrentMovie();
    // Loaded content is laid out for the stage; a clip's origin is its centre.
    const float dx = movie.m_IsMainMovie ? 0.0f : -304.5f;
    const float dy = movie.m_IsMainMovie ? 0.0f : -203.0f;
    for (int i = 0; i < movie.GetOutputFrameCount(); ++i)
        if (CVKeyFrame* frame = movie.GetOutputFrame(i))
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    record->MoveBy(dx, dy);
}

void CZevDoc::MoveShapeLevel(CShapeParent* a, CShapeParent* b)
{
    CurrentMovie().MoveShapeLevel(a, b);
}

namespace {

// The movies of a movie's clips (and of its symbol glyphs), never the movie
// itself.
std::vector<const CZevMovie*> NestedMovies(const CZevMovie& movie, bool withGlyphs)
{
    // The result can hold the same movie twice when two definitions show it. Callers have to
    // filter repeats, as WalkMovies does with its set.
    std::vector<const CZevMovie*> nested;
    for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents}) {
        // The lists are told apart by address: without glyphs, the list that isn't m_ShapeParents
        // is passed over.
        if (list != &movie.m_ShapeParents && !withGlyphs)
            continue;
        for (int i = 0; i < list->GetSize(); ++i)
            if (const CShapeParent* definition = list->GetAt(i))
                if (const CZevMovie* inner = definition->GetMovie(); inner && inner != &movie)
                    nested.push_back(inner);
    }
    return nested;
}

// Depth first over the tree under `movie`; a movie reached twice (or
// through a cycle) is visited once. Stops when `visit` answers false.
bool WalkMovies(const CZevMovie* movie, bool withGlyphs, std::set<const CZevMovie*>& seen,
    const std::function<bool(const CZevMovie&)>& visit)
{
    // The movie enters the set before its clips are visited, which is what ends a cycle: if A
    // holds B and B holds A, the second arrival at A returns here. A null or repeated movie
    // answers true, meaning carry on, so it can't be mistaken for a stop.
    if (!movie || !seen.insert(movie).second)
        return true;
    if (!visit(*movie))
        return false;
    // A false from any depth is passed straight up, so no sibling is visited after a stop.
    for (const CZevMovie* inner : NestedMovies(*movie, withGlyphs))
        if (!WalkMovies(inner, withGlyphs, seen, visit))
            return false;
    return true;
}

}  // namespace

// Writes to result only to set it to 0, at the first movie in the tree that lacks the key frame.
// The caller must therefore set it to 1 beforehand. The frame has to be found in every movie
// visited: if the main movie has it but one nested clip doesn't, the answer is 0.
void CZevDoc::IsKeyFrameInTree(const CZevMovie* movie, int& result, const CVKeyFrame* keyFrame) const
{
    std::set<const CZevMovie*> seen;
    WalkMovies(movie, true, seen, [&](const CZevMovie& m) {
        if (m.FindKeyFrame(keyFrame) >= 0)
            return true;
        result = 0;
        return false;
    });
}

int CZevDoc::IsKeyFrameInAllMovies(const CVKeyFrame* keyFrame) const
{
    // Stays 1 if there is no main movie, because the walk then visits nothing.
    int result = 1;
    IsKeyFrameInTree(m_MainMovie, result, keyFrame);
    return result;
}

void CZevDoc::UpdateHolderTree()
{
    // Old buttons become button symbols in the current timeline and in every
    // clip's timeline below it, each timeline once.
    std::set<const CZevMovie*> seen;
    // Starts at the open timeline, or at the main movie's holder when none is open, so timelines
    // above the open one are not converted.
    std::vector<CZevMovieHolder*> pending{m_CurrentHolder ? m_CurrentHolder : m_MainMovieHolder};
    while (!pending.empty()) {
        CZevMovieHolder* holder = pending.back();
        pending.pop_back();
        CZevMovie* movie = holder ? holder->GetMovie() : nullptr;
        if (!movie || !seen.insert(movie).second)
            continue;
        // The conversion runs with this holder's movie current. The guard belongs to one pass of
        // the loop, so the former movie is back before the next holder is taken.
        CCurrentMovieGuard guard(*this);
        guard.SwitchTo(holder);
        movie->ConvertLegacyButtons(holder);
        guard.Restore();
        // Both lists are read after the conversion, so sprites it may have added are included.
        // Pushing from the end makes the stack yield each list in its own order: for clips A and
        // B, B is pushed first and A is popped first. Glyph clips lie on top and so come before
        // shape clips.
        for (const auto* list : {&movie->m_ShapeParents, &movie->m_SymbolGlyphParents})
            for (int i = list->GetSize(); i-- > 0;)
                if (const CShapeParent* d = list->GetAt(i); d && d->IsSprite() && d->GetSpriteGlyphValue() == 0)
                    if (CZevMovieHolder* inner = d->GetMovieHolder())
                        pending.push_back(inner);
    }
}

bool CZevDoc::ContainsButtons(const CZevMovie* movie) const
{
    std::set<const CZevMovie*> seen;
    // The visitor answers false at the first movie with a button, which ends the walk, so a false
    // result means found and is negated. Movies of symbol glyphs are not searched, and a null
    // movie gives false.
    return !WalkMovies(movie, false, seen, [](const CZevMovie& m) { return !m.HasButton(); });
}

bool CZevDoc::UsesTransitionImage(const CZevMovie& movie) const
{
    bool uses = false;
    // The visitor can't end the walk, but once uses is true the loop for each later movie stops
    // before its first definition. A definition that no longer has a reference in its movie
    // doesn't count.
    movie_tree::ForEachMovie(movie, [&](CZevMovie& m) {
        for (int i = 0; !uses && i < m.GetShapeParentCount(); ++i)
            if (const CShapeParent* p = m.GetShapeParent(i);
                p && p->IsMediaComponent() && p->IsAttachedAS3Component() && m.IsShapeReferenced(p))
                uses = true;
    }, false);
    return uses;
}

int CZevDoc::WriteTransitionsBitmap(int& idCounter, CSwfBitmapSink& exporter)
{
    const std::filesystem::path path = platform::ProgramFolder() / "Bin" / "transitions.gif";
    // With the error_code overload a file system failure doesn't throw; it is handled like a
    // missing file. In that case idCounter is left untouched, so no id is used up.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        common::Tell("can't find transitions.gif in Bin folder");
        return 0;
    }
    ++idCounter;
    // Character ids in an SWF file have 16 bits, so only the low half of the counter is kept:
    // 0x10005 gives id 5. The id is stored before writing and remains set even if the write fails.
    m_TransitionsBitmapId = idCounter & 0xFFFF;
    return exporter.WriteBitmapFile(path, m_TransitionsBitmapId) ? 1 : 0;
}

int CZevDoc::WriteVideoHolder(int a, int b, int c, int d, CSpriteExportSink& exporter)
{
    CShapeFlvSprite sprite("_video");
    sprite.InitMovie(*this);
    CZevMovie& movie = *sprite.GetMovie();
    // The record is added to key frame 0 further down, so the empty frame has to exist first.
    movie.AddKeyFrame(CVKeyFrame::CreateEmpty());
    movie.m_Description = "VC8 VideoHolder";
    movie.m_Linkage = "VC8_VideoHolder";
    // A player scales its videos into the holder's own 160 by 120.
    auto* video = new CShapeFlv("_video", "", 160, 120);
    movie.AddShapeParent(video);
    movie.m_IsComponentTimeline = 1;
    auto* record = new CFlvByFrame;
    record->SetShape(video);
    movie.GetKeyFrame(0)->AddShape(record);
    const int result = exporter.ExportAsSprite(movie, a, b, c, d);
    // The movie belongs to a local sprite, so its id has to be copied before returning. It is
    // stored whatever the export answered.
    m_VideoHolderId = movie.GetSwfCharacterId();
    return result;
}

// ---- Selection across frames ----

void CZevDoc::DeselectShapesAllFrames() { CurrentMovie().DeselectAllFrames(); }
void CZevDoc::DeselectShapesInFrame(int index) { CurrentMovie().DeselectFrameAt(index); }
void CZevDoc::DeselectShapesOtherFrames(const CVKeyFrame* keep) { CurrentMovie().DeselectOtherFrames(keep); }
void CZevDoc::DeselectPointsAllFrames() { CurrentMovie().DeselectAllPoints(); }
void CZevDoc::DeselectBonesPointsAllFrames() { CurrentMovie().DeselectAllBonePoints(); }
void CZevDoc::DeselectBonesPointsOtherFrames(const CVKeyFrame* keep) { CurrentMovie().DeselectOtherBonePoints(keep); }
void CZevDoc::DeselectAllFrames() { CurrentMovie().DeselectAllFrameItems(); }
void CZevDoc::ReselectCurrentFrameShapes() { CurrentMovie().KeepShapeSelectionInCurrentFrame(); }
void CZevDoc::ReselectCurrentFramePoints() { CurrentMovie().KeepPointSelectionInCurrentFrame(); }
void CZevDoc::MarkSelectedVertices() { CurrentMovie().MarkSelectedPoints(); }
void CZevDoc::MarkSelectedControlPoints() { CurrentMovie().MarkSelectedControlPoints(); }
void CZevDoc::ReselectCurrentFrameBonesPoints() { CurrentMovie().KeepBonePointSelectionInCurrentFrame(); }

namespace {

// Applies one ShapeByFrame method to the current shapes of the movie's own key frames; nested
// clips aren't entered. Passing null as skip leaves no frame out, since null frames are dropped
// anyway.
void ForEachRecord(const CZevMovie& movie, const CVKeyFrame* skip, void (ShapeByFrame::*apply)())
{
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame || frame == skip)
            continue;
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record)
                (record->*apply)();
    }
}

}  // namespace

void CZevDoc::DeselectPointsOtherFrames(const CVKeyFrame* keep)
{
    ForEachRecord(CurrentMovie(), keep, &ShapeByFrame::DeselectAllPoints);
}

void CZevDoc::DeselectVerticesAllFrames()
{
    // Calls DeselectPoints, whereas DeselectPointsOtherFrames above uses DeselectAllPoints; the
    // two are separate methods of the record and not interchangeable.
    ForEachRecord(CurrentMovie(), nullptr, &ShapeByFrame::DeselectPoints);
}

void CZevDoc::DeselectControlPointsAllFrames()
{
    ForEachRecord(CurrentMovie(), nullptr, &ShapeByFrame::DeselectControlPoints);
}

// ---- Frame commands ----

int CZevDoc::AddCopyOfFrame(int index, bool sceneAware) { return CurrentMovie().InsertDuplicateKeyFrame(index, sceneAware); }
int CZevDoc::AddBlankFrame(int index, bool sceneAware) { return CurrentMovie().InsertEmptyKeyFrame(index, sceneAware); }

int CZevDoc::AddCopyOfCurrentFrame()
{
    return CurrentMovie().InsertDuplicateKeyFrame(GetMainFrameState().m_CurrentFrame, false);
}

namespace {

// A negative index means the first key frame, so -1 gives frame 0. A movie without key frames
// gives null, which callers must test; the upper limit is not checked here.
CVKeyFrame* FrameToStep(const CZevMovie& movie, int index)
{
    return movie.GetKeyFrameCount() == 0 ? nullptr : movie.GetKeyFrame(index < 0 ? 0 : index);
}

}  // namespace

bool CZevDoc::UndoFrame(int index)
{
    CVKeyFrame* frame = FrameToStep(CurrentMovie(), index);
    if (!frame)
        return false;
    // The audit entry is made before the step, so it is there even when Undo answers false.
    // Without a frame, nothing is logged.
    AddAuditAction("Undo");
    return frame->Undo(1);
}

bool CZevDoc::RedoFrame(int index)
{
    CVKeyFrame* frame = FrameToStep(CurrentMovie(), index);
    if (!frame)
        return false;
    AddAuditAction("Redo");
    return frame->Redo(1);
}

int CZevDoc::CanUndoFrame(int index) const { return CurrentMovie().CanUndoInKeyFrame(index); }
int CZevDoc::CanRedoFrame(int index) const { return CurrentMovie().CanRedoInKeyFrame(index); }

// Takes several steps at once on the current frame and, unlike UndoFrame, adds no audit entry.
// Zero or negative steps answer false.
bool CZevDoc::UndoToHistoryPoint(int steps)
{
    CVKeyFrame* frame = FrameToStep(CurrentMovie(), GetMainFrameState().m_CurrentFrame);
    return frame && steps > 0 && frame->Undo(steps);
}

bool CZevDoc::RedoToHistoryPoint(int steps)
{
    // The step count is tested first, so a call with zero steps answers false without asking for
    // the current movie.
    CVKeyFrame* frame = steps > 0 ? FrameToStep(CurrentMovie(), GetMainFrameState().m_CurrentFrame) : nullptr;
    return frame && frame->Redo(steps);
}

int CZevDoc::IsButtonTimeline() const { return CurrentMovie().m_ExportsInline; }

int CZevDoc::CanUndoFrameEdit() const
{
    const CMainFrameState& main = GetMainFrameState();
    // With undo disabled, the test ends before CurrentMovie() is called, so a missing movie
    // doesn't throw in that state.
    return main.m_UndoEnabled && CurrentMovie().GetBufferKeyFrameCount() > 0 && !main.m_Busy &&
                   !main.m_CreatingBones && !IsButtonTimeline()
               ? 1
               : 0;
}

// ---- Copy buffer ----

int CZevDoc::AddBufferShapeParent(CShapeParent* d) { return CurrentMovie().AddSelectedShapeParent(d); }
// What this class calls the buffer is the movie's set of selected lists: the buffer methods work
// on those, not on the lists the timeline draws its definitions from.
int CZevDoc::AddBufferBonesParent(CShapeParent* d) { return CurrentMovie().AddSelectedBonesParent(d); }
int CZevDoc::GetBufferShapeParentCount() const { return CurrentMovie().GetSelShapeParentCount(); }
int CZevDoc::GetBufferBonesParentCount() const { return CurrentMovie().GetSelBonesParentCount(); }
int CZevDoc::GetShapeOrderCount() const { return CurrentMovie().GetLevelOrderCount(); }
int CZevDoc::IndexOfBufferShapeParent(const CShapeParent* d) const { return CurrentMovie().FindSelectedShapeParent(d); }
int CZevDoc::IndexOfBufferBonesParent(const CShapeParent* d) const { return CurrentMovie().FindSelectedBonesParent(d); }
int CZevDoc::IndexOfBufferCharGlyphParent(const CShapeParent* d) const
{
    return CurrentMovie().FindSelectedCharGlyphParent(d);
}
int CZevDoc::IndexOfBufferSymbolGlyphParent(const CShapeParent* d) const
{
    return CurrentMovie().FindSelectedSymbolGlyphParent(d);
}
int CZevDoc::AddShapeFont(CShapeFont* font) { return CurrentMovie().AddShapeFont(font); }
int CZevDoc::AddGlyphHolder(CGlyphHolder* holder) { return CurrentMovie().AddGlyphHolder(holder); }
CShapeFont* CZevDoc::GetShapeFont(int index) const { return CurrentMovie().m_ShapeFonts.GetAt(index); }
CGlyphHolder* CZevDoc::GetGlyphHolder(int index) const { return CurrentMovie().m_GlyphHolders.GetAt(index); }

// Returns the first font in list order that matches in all seven properties, or null. Only the low
// byte of charSet is compared, so -1 looks for 255 and 0x101 looks for 1.
CShapeFont* CZevDoc::FindShapeFont(const std::string& name, int weight, int smallText, int defineFont2, int italic,
                                   int charSet, int sizeUnits) const
{
    const CZevMovie& movie = CurrentMovie();
    for (int i = 0; i < movie.m_ShapeFonts.GetSize(); ++i) {
        CShapeFont* font = movie.m_ShapeFonts.GetAt(i);
        if (font && font->GetName() == name && font->GetWeight() == weight && font->GetSmallText() == smallText &&
            font->GetDefineFont2() == defineFont2 && font->IsItalic() == italic &&
            font->GetCharSet() == (charSet & 0xff) && font->GetSizeUnits() == sizeUnits)
            return font;
    }
    return nullptr;
}

// Positions from these lookups refer to the movie's main lists, while the IndexOfBuffer ones refer
// to the selected lists. An index from IndexOfShapeFont suits GetShapeFont; one from
// IndexOfBufferShapeFont doesn't.
int CZevDoc::IndexOfGlyphHolder(const CObject* h) const { return CurrentMovie().m_GlyphHolders.FindRaw(h); }
int CZevDoc::IndexOfShapeFont(const CObject* f) const { return CurrentMovie().m_ShapeFonts.FindRaw(f); }
int CZevDoc::IndexOfShapeBitmap(const CObject* b) const { return CurrentMovie().m_ShapeBitmaps.FindRaw(b); }
int CZevDoc::IndexOfSound(const CObject* s) const { return CurrentMovie().m_Sounds.FindRaw(s); }
int CZevDoc::IndexOfBufferGlyphHolder(const CObject* h) const { return CurrentMovie().m_SelectedGlyphHolders.FindRaw(h); }
int CZevDoc::IndexOfBufferShapeFont(const CObject* f) const { return CurrentMovie().m_SelectedShapeFonts.FindRaw(f); }
int CZevDoc::IndexOfBufferShapeBitmap(const CObject* b) const
{
    return CurrentMovie().m_SelectedShapeBitmaps.FindRaw(b);
}
int CZevDoc::IndexOfBufferSound(const CObject* s) const { return CurrentMovie().m_SelectedSounds.FindRaw(s); }

bool CZevDoc::IsInstanceNameUsed(const std::string& name) const
{
    const CZevMovie& movie = CurrentMovie();
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = movie.GetShapeParent(i);
        // Several definitions can share a name, so a match that fails the next test doesn't end
        // the search.
        if (!d || d->Name() != name)
            continue;
        // A name is taken only if its definition is a symbol or carries a motion script or 3D
        // effect, and is still referenced in this movie. A plain shape with the same name leaves
        // it free. Nested clips are not searched.
        if ((d->IsSymbolKind() || d->GetMotionScriptEffectCount() > 0 || d->Get3dEffectCount() > 0) &&
            movie.IsShapeReferenced(d))
            return true;
    }
    return false;
}

void CZevDoc::ResetShapeTransforms(const CShapeParent* definition)
{
    CurrentMovie().PropagateDefinitionChange(definition);
}

namespace {

// The clips a timeline defines, shape definitions first, then symbol glyph
// definitions; a clip that shows the timeline itself is left out.
std::vector<CShapeParent*> NestedClips(const CZevMovie& timeline)
{
    // Clips without a movie are left out, so callers may dereference GetMovie(). The pointers are
    // gathered in a separate vector, so a caller's loop isn't disturbed if the movie's lists grow
    // during the descent.
    std::vector<CShapeParent*> nested;
    for (const auto* list : {&timeline.m_ShapeParents, &timeline.m_SymbolGlyphParents})
        for (int i = 0; i < list->GetSize(); ++i)
            if (CShapeParent* d = list->GetAt(i); d && d->IsSprite() && d->GetMovie() && d->GetMovie() != &timeline)
                nested.push_back(d);
    return nested;
}

}  // namespace

void CZevDoc::RefreshTextGlyphs(CZevMovie& timeline)
{
    // Glyphs join the lists of the host's current movie: this document is
    // the host meanwhile (it opens before any window makes it the host), and
    // each timeline is made current while its texts are checked.
    struct HostRestorer {
        // SetDocumentHost hands back the former host, which the destructor reinstates even if a
        // refresh throws. The guard is declared later and so is destroyed first, while this
        // document is still the host.
        CDocumentHost* previous;
        ~HostRestorer() { SetDocumentHost(previous); }
    } restorer{SetDocumentHost(this)};
    CCurrentMovieGuard guard(*this);
    std::set<CZevMovie*> seen;
    std::function<void(CZevMovie&, CZevMovieHolder*)> refresh = [&](CZevMovie& movie, CZevMovieHolder* holder) {
        if (!seen.insert(&movie).second)
            return;
        // A null holder means no switch: the movie that is current stays current.
        if (holder)
            guard.SwitchTo(holder);
        // Must come before the clips are listed, so that glyph definitions it adds are among them.
        // As a movie's own texts are finished before the descent, there is no need to switch back
        // to it after a clip.
        movie.RefreshTextGlyphs();
        for (CShapeParent* clip : NestedClips(movie))
            refresh(*clip->GetMovie(), clip->GetMovieHolder());
    };
    // The main movie's holder is passed only when the main movie is to be refreshed while another
    // one is open. If the main movie is already current, or another timeline is given, the holder
    // is null and the first refresh makes no switch.
    refresh(timeline, &timeline == m_MainMovie && m_CurrentMovie != m_MainMovie ? m_MainMovieHolder.Get() : nullptr);
    guard.Restore();
}

CZevMovie* CZevDoc::FindTimelineOfShape(CZevMovie& timeline, const CShapeParent* definition)
{
    std::set<const CZevMovie*> seen;
    std::function<CZevMovie*(CZevMovie&)> find = [&](CZevMovie& movie) -> CZevMovie* {
        if (!seen.insert(&movie).second)
            return nullptr;
        // Only the timeline's shape definitions are compared, though the search also descends into
        // glyph clips. The outer timeline is tested before its clips, so it wins if both list the
        // definition. A null definition matches nowhere and the result is null.
        if (definition && movie.m_ShapeParents.Find(definition) >= 0)
            return &movie;
        for (CShapeParent* clip : NestedClips(movie))
            if (CZevMovie* found = find(*clip->GetMovie()))
                return found;
        return nullptr;
    };
    return find(timeline);
}

void CZevDoc::CollectAS3ComponentSkins(CZevMovie& timeline, std::vector<std::string>& types,
                                       std::vector<std::string>& skins, std::vector<CShapeComponent*>& definitions)
{
    std::set<const CZevMovie*> seen;
    std::function<void(CZevMovie&)> collect = [&](CZevMovie& movie) {
        if (!seen.insert(&movie).second)
            return;
        // The same three vectors go through the whole walk and are not cleared here, so the caller
        // decides what they hold at the start. A timeline adds its entries before its clips do.
        movie.CollectComponentSkins(types, skins, definitions);
        for (CShapeParent* clip : NestedClips(movie))
            collect(*clip->GetMovie());
    };
    collect(timeline);
}
