/*
 * Keeps the main movie, the clip, sound, bitmap, binary and font libraries and the colour samples
 * of an open document, and passes timeline requests to the movie that is current. The main movie
 * is made once, then emptied and refilled for each new document. Library clips count as a use of
 * their movie, so that use is given back before the movie is tested for deletion; the main movie
 * is exempt. Work on the current movie goes through CURRENT_MOVIE, which throws when there is
 * none.
 */
#include "document/ZevDoc.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "document/DocumentMessages.h"
#include "document/JssorSlider.h"
#include "model/MainFrameState.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/sound/SwfSound.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/binary/SwfBinary.h"
#include "model/shape/ShapeParent.h"

namespace {

// Empties and deletes a movie nobody uses any more.
void DeleteUnusedMovie(CZevMovie* movie)
{
    if (movie && movie->GetUseCount() < 1) {
        DeleteMovieTree(movie);
    }
}

template <class T>
void DeleteEntries(CTypedPtrArray<T>& list)
{
    list.DeleteAll();
}

// Clip entries of a library set aside or replaced go without giving their
// uses back: the timelines they name may be gone already.
void DeleteEntriesKeepingUses(CTypedPtrArray<CLibMovieClip>& list)
{
    // Forgetting comes before DeleteAll, so that by the time an entry is destroyed its use no
    // longer names a movie.
    for (int i = 0; i < list.GetSize(); ++i)
        if (CLibMovieClip* entry = list.GetAt(i))
            entry->m_LibraryUse.Forget();
    list.DeleteAll();
}

}  // namespace

CZevDoc::CZevDoc()
{
    m_DefaultTweens = 10;
    BuildPlayerClassCatalogue();
}

// The contents go first, while the main movie still exists to be emptied; then the libraries set
// aside and the shared tables, and the main movie's holder last.
CZevDoc::~CZevDoc()
{
    // A first open that failed leaves what it read: it goes too.
    if (m_MainMovie || !m_NeedsMainMovie)
        ClearContents();
    m_HolderList.clear();
    SetPreloaderEffect(nullptr);
    DeleteEntriesKeepingUses(m_AsideLibMovieClips);
    m_AsideLibSounds.DeleteAll();
    m_AsideLibBitmaps.DeleteAll();
    m_AsideLibBinaries.DeleteAll();
    m_AsideLibFonts.DeleteAll();
    m_EasingEqns.DeleteAll();
    m_MediaPlayerStyles.DeleteAll();
    m_ComponentSkins.clear();
    m_LabelFrames.DeleteAll();
    DeleteComponentSkinHtml5Parameters();
    DeleteMotionScriptHtml5Parameters();
    DeleteTransitionHtml5Parameters();
    DeleteMotionScriptHtml5TextParameters();
    Delete3DHtml5Parameters();
    m_UniqueFonts.DeleteAll();
    m_UniqueSounds.DeleteAll();
    m_UniqueBitmaps.DeleteAll();
    if (m_MainMovieHolder) {
        // The current pointers are plain ones, so they are cleared before the holder is reset and
        // cannot be left pointing at a movie that went with it.
        if (m_CurrentHolder == m_MainMovieHolder || m_CurrentMovie == m_MainMovie) {
            m_CurrentHolder = nullptr;
            m_CurrentMovie = nullptr;
        }
        m_MainMovieHolder.Reset(nullptr);
        m_MainMovie = nullptr;
    }
}

// Clearing the flag always works; setting it is ignored while m_SuppressModified is on, as it is
// during OnOpenDocument.
void CZevDoc::SetModifiedFlag(int modified)
{
    if (modified && m_SuppressModified)
        return;
    m_Modified = modified ? 1 : 0;
}

// Compares the three characters after the last dot, ignoring case; `extension` comes without its
// dot. "a.SWF" matches "swf", while "a.html" has four characters there and gives 0, as does a path
// without a dot.
int CZevDoc::HasExtension(const std::string& path, const char* extension)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.size() - dot - 1 != 3 || std::string_view(extension).size() != 3)
        return 0;
    for (size_t i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(path[dot + 1 + i])) !=
            std::tolower(static_cast<unsigned char>(extension[i])))
            return 0;
    return 1;
}

std::string CZevDoc::FirstSceneName()
{
    // The widget pages style calls its scenes pages.
    if (GetMainFrameState().m_SkillLevel == kStyleHtml5Pages)
        return "Page1";
    return document::DocString(IDS_SCENE) + " 1";
}

void CZevDoc::MakeMainMovie()
{
    // A first open that failed made it already.
    if (m_MainMovie) {
        CCurrentMovieGuard(*this).SwitchTo(m_MainMovieHolder);
        return;
    }
    // The movie is set up before its holder is made and selected. m_MainMovie stays a plain
    // pointer to the movie that m_MainMovieHolder holds.
    m_MainMovie = new CZevMovie;
    m_MainMovie->m_IsMainMovie = 1;
    m_MainMovie->SetDocument(this);
    m_MainMovie->m_SaveId = 0;
    ++m_MovieCounter;
    m_MainMovieHolder.Reset(new CZevMovieHolder(m_MainMovie));
    m_MainMovieHolder->m_IsMainTimeline = 1;
    CCurrentMovieGuard(*this).SwitchTo(m_MainMovieHolder);
}

// The background image is released in any case. The rest is cleared only once a first document has
// been completed, because m_NeedsMainMovie stays set until the end of OnNewDocument.
void CZevDoc::DeleteContents()
{
    ReleaseBackgroundImage();
    if (!m_NeedsMainMovie)
        ClearContents();
}

void CZevDoc::DeleteLibrary()
{
    // The numbered movies are plain pointers, some perhaps to the movies deleted below, so the
    // list is emptied before they can dangle.
    ClearNumberedMovies();
    for (int i = m_LibMovieClips.GetSize(); i-- > 0;) {
        CLibMovieClip* entry = m_LibMovieClips.GetAt(i);
        if (!entry)
            continue;
        // The main timeline keeps the use its entry took.
        if (CZevMovie* movie = entry->GetMovie(); movie && movie != m_MainMovie) {
            // The library's own use has to go first; while it counted, the movie could never fall
            // below one use and DeleteUnusedMovie would leave it.
            entry->m_LibraryUse.Reset(nullptr);
            DeleteUnusedMovie(movie);
        } else {
            entry->m_LibraryUse.Forget();
        }
        delete entry;
    }
    // The loop deleted the entries but left their pointers in the array, so they are dropped here
    // without a second delete.
    m_LibMovieClips.RemoveAll();
    DeleteEntries(m_LibSounds);
    DeleteEntries(m_LibBitmaps);
    DeleteEntries(m_LibBinaries);
    DeleteEntries(m_LibFonts);
    // Component clips went with the library, so OnNewDocument must load the component file again.
    m_ComponentsLoaded = 0;
}

// The order matters: scenes and main movie may still place library clips, and DeleteLibrary
// deletes a clip's movie only when its use count is below one. They are therefore emptied before
// the library is.
void CZevDoc::ClearContents()
{
    DropLibrarySymbol();
    SetPreloaderEffect(nullptr);
    m_CustomJavascript.reset();
    m_JssorSlider.reset();
    ClearSceneClipboard();
    DeleteAllScenes();
    if (m_MainMovie)
        m_MainMovie->DeleteContents();
    DeleteLibrary();
    DeleteSamples();
    m_ExportMovies.clear();
    // Both cached frame indexes go back to -1, as they referred to key frames that no longer
    // exist.
    m_FrameIndexCache[0] = m_FrameIndexCache[1] = -1;
}

// Serves both the first document and later ones in the same object. It gives 0 when the component
// file cannot be loaded; on a first run m_NeedsMainMovie is then still set, and the next try
// reuses the main movie already made.
int CZevDoc::OnNewDocument()
{
    m_MovieTitle = "doc_zev";
    m_SavePath.clear();
    m_DocumentText.clear();
    // A new document has no folder of its own to play in.
    m_Settings.m_WorkingFolder.clear();
    m_FrameIndexCache[0] = m_FrameIndexCache[1] = -1;
    m_VersionCheckReason.clear();
    m_HolderList.clear();
    // Taken before anything changes, because it decides later whether there is an edit buffer to
    // carry over and whether StartUp runs.
    const bool existed = !m_NeedsMainMovie;
    if (!existed)
        MakeMainMovie();
    m_CurrentScene = 0;
    m_SceneIndex2[0] = m_SceneIndex2[1] = 0;
    // The edit buffer outlives the document it was filled in.
    int bufferKind = 0;
    if (existed) {
        AddAuditAction("New Document");
        if (m_CurrentMovie)
            bufferKind = m_CurrentMovie->CarryBufferOut(nullptr);
        // The current movie may be a library clip that DeleteContents is about to delete, so the
        // main movie is made current first.
        CCurrentMovieGuard(*this).SwitchTo(m_MainMovieHolder);
    }
    DeleteContents();
    SetModifiedFlag(0);
    m_Settings.m_bInitialState = 0;
    if (!m_ComponentsLoaded && !LoadComponentFile())
        return 0;
    // AppendNewKeyFrame works on the current movie, so the main one must be current here, whatever
    // loading the components selected.
    CCurrentMovieGuard(*this).SwitchTo(m_MainMovieHolder);
    AddScene(new CScene(FirstSceneName()));
    AppendNewKeyFrame();
    m_MovieWidth = m_Defaults.m_MovieWidth;
    m_MovieHeight = m_Defaults.m_MovieHeight;
    m_FrameRate = m_Defaults.m_FrameRate;
    m_DefaultTweens = m_Defaults.m_DefaultTweens;
    // The value is 0xFFFFFF: all three colour bytes at 255, which is white.
    m_BackgroundColor = 16777215;
    m_LoadedVersion = m_FileVersion;
    m_BackgroundImagePath.clear();
    m_DocumentFolder.clear();
    m_IncludeComponents6 = m_IncludeComponents8 = 0;
    m_SwfVersion = -2;
    if (existed) {
        // The buffer returns only now, when the main movie again has a scene and a key frame. A
        // kind of 0 means there was nothing to carry.
        StartUp();
        if (bufferKind && m_CurrentMovie)
            m_CurrentMovie->CarryBufferIn(bufferKind, 0, 0);
    }
    // Cleared only after the steps that can fail, so that DeleteContents and the next
    // OnNewDocument treat an unfinished first run as a first run.
    m_NeedsMainMovie = 0;
    m_HasPreloader = 0;
    return 1;
}

int CZevDoc::OnOpenDocument(const std::filesystem::path& path)
{
    // Suppression covers both the reading and the derived values, so neither marks a document as
    // changed just by opening it.
    m_SuppressModified = 1;
    const int result = OpenDocumentFile(path);
    // Made here, on the owning thread, so that the frames can be drawn on
    // any thread without writing into the document.
    if (result == 1 && m_CurrentMovie)
        m_CurrentMovie->DeriveDrawingValues();
    m_SuppressModified = 0;
    return result;
}

// Notes how many items of each kind the current movie holds before more are read. With 12 shape
// parents present the shape base is 12; without a current movie, or with false, the bases are 0.
// The counts are a snapshot, so call this before adding items.
void CZevDoc::SetIndexBases(bool fromCurrentMovie)
{
    CReadingState& r = m_Reading;
    const CZevMovie* movie = fromCurrentMovie ? m_CurrentMovie : nullptr;
    r.m_ShapeParentBase = movie ? movie->GetShapeParentCount() : 0;
    r.m_BonesParentBase = movie ? movie->GetBonesParentCount() : 0;
    r.m_ShapeFontBase = movie ? movie->GetShapeFontCount() : 0;
    r.m_GlyphHolderBase = movie ? movie->GetGlyphHolderCount() : 0;
    r.m_CharGlyphParentBase = movie ? movie->m_CharGlyphParents.GetSize() : 0;
    r.m_SymbolGlyphParentBase = movie ? movie->GetSymbolGlyphParentCount() : 0;
    r.m_SoundBase = movie ? movie->GetSoundCount() : 0;
    r.m_ShapeBitmapBase = movie ? movie->GetShapeBitmapCount() : 0;
}

// The vector keeps repeats, but emplace does not replace an existing key: of two movies with the
// same m_SaveId, FindNumberedMovie gives the one added first. The id is read here, so a later
// change to it is not followed.
void CZevDoc::AddNumberedMovie(CZevMovie* movie)
{
    if (!movie)
        return;
    m_NumberedMovies.push_back(movie);
    m_NumberedMovieIndex.emplace(movie->m_SaveId, movie);
}

CZevMovie* CZevDoc::FindNumberedMovie(int saveIndex) const
{
    auto it = m_NumberedMovieIndex.find(saveIndex);
    return it == m_NumberedMovieIndex.end() ? nullptr : it->second;
}

void CZevDoc::ClearNumberedMovies()
{
    m_NumberedMovies.clear();
    m_NumberedMovieIndex.clear();
}

// Takes out each occurrence of the pointer and leaves the holder itself alive.
void CZevDoc::RemoveMovieHolder(CZevMovieHolder* holder)
{
    std::erase(m_HolderList, holder);
}

// ---- Current movie access ----

namespace {

[[noreturn]] void NoMovie()
{
    throw std::invalid_argument("no current movie");
}

}  // namespace

// NoMovie throws, so the dereference after the comma is never reached; it is there to give both
// branches the same type. The test runs at each use, which is why longer methods bind the result
// to a reference once.
#define CURRENT_MOVIE (m_CurrentMovie ? *m_CurrentMovie : (NoMovie(), *m_CurrentMovie))

// A negative index or an empty movie throws here; an index past the end is left to the movie's own
// GetKeyFrame.
CVKeyFrame* CZevDoc::GetKeyFrame(int index) const
{
    const CZevMovie& movie = CURRENT_MOVIE;
    if (movie.GetKeyFrameCount() == 0 || index < 0)
        throw std::invalid_argument("key frame index out of range");
    return movie.GetKeyFrame(index);
}

CVKeyFrame* CZevDoc::GetCurrentKeyFrame() const
{
    return GetKeyFrame(GetMainFrameState().m_CurrentFrame);
}

CShapeParent* CZevDoc::GetShape(int index) const { return CURRENT_MOVIE.GetShapeParent(index); }

CShapeParent* CZevDoc::FindShapeById(int key) const { return CURRENT_MOVIE.FindShapeParentByLevel(key); }

int CZevDoc::NewObjectId() { return CURRENT_MOVIE.NewObjectId(); }

int CZevDoc::FindShapeFrameRange(const CShapeParent* definition, int& count, int& first, int& last) const
{
    return CURRENT_MOVIE.FindShapeFrameRange(definition, count, first, last, false);
}

// Turns the n-th frame, from 0, into its place in the key frame list. Group entries take a place
// but are no frame: in frame, group, frame, n = 1 gives 2. An empty slot counts as a frame, and n
// past the last one gives -1.
int CZevDoc::GetKeyFrameIndexOfFrame(int n) const
{
    const CZevMovie& movie = CURRENT_MOVIE;
    int frame = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* entry = movie.m_KeyFrames.GetAt(i);
        if (entry && entry->IsGroup())
            continue;
        if (frame++ == n)
            return i;
    }
    return -1;
}

// The inverse of GetKeyFrameIndexOfFrame: counts the entries before `index` that are not groups.
// In frame, group, frame, index 2 gives 1, while index 1 is the group itself and gives -1, like an
// index out of range.
int CZevDoc::GetFrameOfKeyFrameIndex(int index) const
{
    const CZevMovie& movie = CURRENT_MOVIE;
    if (index < 0 || index >= movie.GetKeyFrameCount())
        return -1;
    if (const CVKeyFrame* entry = movie.m_KeyFrames.GetAt(index); entry && entry->IsGroup())
        return -1;
    int frame = 0;
    for (int i = 0; i < index; ++i)
        if (const CVKeyFrame* entry = movie.m_KeyFrames.GetAt(i); !entry || !entry->IsGroup())
            ++frame;
    return frame;
}

int CZevDoc::GetKeyFrameCount() const { return CURRENT_MOVIE.GetKeyFrameCount(); }
int CZevDoc::GetOutputFrameCount() const { return CURRENT_MOVIE.GetOutputFrameCount(); }
int CZevDoc::GetShapeParentCount() const { return CURRENT_MOVIE.GetShapeParentCount(); }
int CZevDoc::GetBonesParentCount() const { return CURRENT_MOVIE.GetBonesParentCount(); }
// Unlike the forwarders around it, this may be called without a current movie and then does
// nothing.
void CZevDoc::DiscardHeldStates()
{
    if (m_CurrentMovie)
        m_CurrentMovie->TrimGlyphHolderHistories();
}

int CZevDoc::GetCharGlyphParentCount() const { return CURRENT_MOVIE.m_CharGlyphParents.GetSize(); }
int CZevDoc::GetSymbolGlyphParentCount() const { return CURRENT_MOVIE.GetSymbolGlyphParentCount(); }
int CZevDoc::GetGlyphHolderCount() const { return CURRENT_MOVIE.GetGlyphHolderCount(); }
int CZevDoc::GetShapeFontCount() const { return CURRENT_MOVIE.GetShapeFontCount(); }
int CZevDoc::GetShapeBitmapCount() const { return CURRENT_MOVIE.GetShapeBitmapCount(); }
int CZevDoc::GetSoundCount() const { return CURRENT_MOVIE.GetSoundCount(); }
int CZevDoc::GetBufferShapeCount() const { return CURRENT_MOVIE.m_BufferShapes.GetSize(); }
int CZevDoc::GetBufferKeyFrameCount() const { return CURRENT_MOVIE.m_BufferKeyFrames.GetSize(); }
int CZevDoc::IndexOfKeyFrame(const CVKeyFrame* frame) const { return CURRENT_MOVIE.FindKeyFrame(frame); }
int CZevDoc::IndexOfShapeParent(const CShapeParent* d) const { return CURRENT_MOVIE.FindShapeParent(d); }
int CZevDoc::IndexOfBonesParent(const CShapeParent* d) const { return CURRENT_MOVIE.FindBonesParent(d); }
int CZevDoc::IndexOfCharGlyphParent(const CShapeParent* d) const { return CURRENT_MOVIE.FindCharGlyphParent(d); }
int CZevDoc::IndexOfSymbolGlyphParent(const CShapeParent* d) const { return CURRENT_MOVIE.FindSymbolGlyphParent(d); }
int CZevDoc::AddShapeParent(CShapeParent* d) { return CURRENT_MOVIE.AddShapeParent(d); }
int CZevDoc::AddBonesParent(CShapeParent* d) { return CURRENT_MOVIE.AddBonesParent(d); }
int CZevDoc::AddCharGlyphParent(CShapeParent* d) { return CURRENT_MOVIE.AddCharGlyphParent(d); }
int CZevDoc::AddSymbolGlyphParent(CShapeParent* d) { return CURRENT_MOVIE.AddSymbolGlyphParent(d); }

// An index past the end first lengthens the list: with 3 entries and index 5, slots 3 and 4 stay
// without a frame and the new one lands at 5. Code that walks the list must therefore expect empty
// slots.
void CZevDoc::InsertKeyFrame(int index, CVKeyFrame* frame)
{
    CZevMovie& movie = CURRENT_MOVIE;
    ClearCachedFrameIndexes();
    if (index > movie.m_KeyFrames.GetSize())
        movie.m_KeyFrames.SetSize(index);
    movie.m_KeyFrames.InsertAt(index, frame);
}

void CZevDoc::AddKeyFrameAt(CVKeyFrame* frame, int index)
{
    if (index == -1)
        CURRENT_MOVIE.m_KeyFrames.Add(frame);
    else
        InsertKeyFrame(index, frame);
}

void CZevDoc::SetKeyFrameAt(CVKeyFrame* frame, int index) { CURRENT_MOVIE.m_KeyFrames.SetAt(index, frame); }

CVKeyFrame* CZevDoc::AppendNewKeyFrame()
{
    CZevMovie& movie = CURRENT_MOVIE;
    auto* frame = new CVKeyFrame;
    frame->Init();
    // The frame is added before it is labelled, because its number label is made from the index it
    // receives.
    const int index = movie.AddKeyFrame(frame);
    std::string label;
    frame->GetNumberLabel(label, index, true);
    frame->SetLabel(label);
    return frame;
}

int CZevDoc::RemoveKeyFrame(CVKeyFrame* frame)
{
    ClearCachedFrameIndexes();
    // The movie is told while the frame is still in the list, so the index it hears is the one the
    // frame had. A frame that is not found causes no notice.
    if (const int index = CURRENT_MOVIE.m_KeyFrames.Find(frame); index >= 0)
        CURRENT_MOVIE.NotifyKeyFrameRemoved(index);
    return CURRENT_MOVIE.RemoveKeyFrame(frame);
}

void CZevDoc::RenumberKeyFrames() { CURRENT_MOVIE.RenumberKeyFrames(); }
int CZevDoc::SortShapeParentsByLevel() { return CURRENT_MOVIE.SortShapeParentsByLevel(); }
int CZevDoc::PurgeUnusedShapeParents() { return CURRENT_MOVIE.PurgeUnusedDefinitions(); }

// For the main movie the library clips are purged too, ahead of it and without the component
// clips. One visited set serves all the walks, so a timeline reached by several ways is purged
// once. The first failure ends the work with 0.
int CZevDoc::PurgeUnusedShapeParentsEverywhere(CZevMovie* movie)
{
    std::set<CZevMovie*> visited;
    if (movie && movie == m_MainMovie)
        for (int i = 0; i < m_LibMovieClips.GetSize(); ++i)
            if (CLibMovieClip* clip = m_LibMovieClips.GetAt(i); clip && !clip->m_IsComponent)
                if (!PurgeTimeline(clip->GetMovie(), nullptr, visited))
                    return 0;
    return PurgeTimeline(movie, nullptr, visited);
}

// A missing holder passes a null timeline, which PurgeTimeline counts as done.
int CZevDoc::PurgeClipHolder(CZevMovieHolder* holder, const CZevMovie* protectedTimeline,
                             std::set<CZevMovie*>& visited)
{
    return PurgeTimeline(holder ? holder->GetMovie() : nullptr, protectedTimeline, visited);
}

// Purges the timeline and then, depth first, the timelines of the clips it holds. Null, protected
// and already visited ones give 1 at once, which also ends the recursion when clips contain each
// other.
int CZevDoc::PurgeTimeline(CZevMovie* timeline, const CZevMovie* protectedTimeline, std::set<CZevMovie*>& visited)
{
    if (!timeline || timeline == protectedTimeline || !visited.insert(timeline).second)
        return 1;
    if (!timeline->PurgeUnusedDefinitions())
        return 0;
    // A walk from a root protects that root's timeline.
    const CZevMovie* shielded = protectedTimeline ? protectedTimeline : timeline;
    // The lists are walked after the purge, so only definitions that survived it lead further
    // down.
    for (const auto* list : {&timeline->m_ShapeParents, &timeline->m_SymbolGlyphParents})
        for (int i = 0; i < list->GetSize(); ++i)
            if (CShapeParent* d = list->GetAt(i); d && !PurgeClipHolder(d->GetMovieHolder(), shielded, visited))
                return 0;
    return 1;
}

namespace {

// The kinds a script reaches by name, and any object whose motion script or
// 3D effect names it. Other texts, groups and drawings made symbols keep
// their names only for the lists: copies of them share it.
bool CarriesInstanceName(const CShapeParent& d)
{
    return d.IsSprite() || d.IsButton() || d.IsComponent() || d.IsSwf() || d.IsFlv() || d.IsFlvSprite() ||
           d.IsDiv() || d.IsJQuery() || d.IsTextField() || d.GetMotionScriptEffectCount() > 0 ||
           d.Get3dEffectCount() > 0;
}

}  // namespace

// The set refuses a name it already holds, so the first repeat ends the search. Unnamed
// definitions and kinds that carry no instance name are passed over.
int CZevDoc::HasDuplicateInstanceNames() const
{
    const CZevMovie& movie = CURRENT_MOVIE;
    std::set<std::string> names;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = movie.GetShapeParent(i);
        if (!d || !CarriesInstanceName(*d) || d->Name().empty())
            continue;
        if (!names.insert(d->Name()).second)
            return 1;
    }
    return 0;
}

// Asks about one definition where HasDuplicateInstanceNames asks about the whole movie. A
// definition that is not referenced in the current movie has no twin; the kind test applies to the
// other definitions, not to the one asked about.
bool CZevDoc::HasNameTwin(const CShapeParent* definition) const
{
    const CZevMovie& movie = CURRENT_MOVIE;
    if (!definition || !movie.IsShapeReferenced(definition))
        return false;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        const CShapeParent* d = movie.GetShapeParent(i);
        if (d && d != definition && CarriesInstanceName(*d) && d->Name() == definition->Name())
            return true;
    }
    return false;
}

// Looks in `main` for a button that plays `movie`, then asks whether that timeline has a linkage
// or class name. For AS3 a name is not enough: the export flag must be set as well.
bool CZevDoc::IsButtonTimelineExported(const CZevMovie* main, const CZevMovie* movie) const
{
    if (!main || !movie)
        return false;
    for (int i = 0; i < main->GetShapeParentCount(); ++i) {
        const CShapeParent* d = main->GetShapeParent(i);
        if (!d || !d->IsButton() || d->GetMovie() != movie)
            continue;
        std::string name;
        movie->GetLinkageOrClassName(name, *this);
        if (!name.empty() && (!IsAS3() || movie->GetExportFlag()))
            return true;
    }
    return false;
}

// ---- Forwarders ----

int CZevDoc::AddKeyFrame(CVKeyFrame* frame)
{
    m_FrameIndexCache[0] = m_FrameIndexCache[1] = -1;
    return CURRENT_MOVIE.AddKeyFrame(frame);
}

int CZevDoc::AddOutputFrame(CVKeyFrame* frame) { return CURRENT_MOVIE.AddOutputFrame(frame); }
int CZevDoc::AddBufferShape(ShapeByFrame* record) { return CURRENT_MOVIE.m_BufferShapes.Add(record); }
int CZevDoc::AddBufferKeyFrame(CVKeyFrame* frame) { return CURRENT_MOVIE.m_BufferKeyFrames.Add(frame); }
void CZevDoc::ClearBufferShapes() { CURRENT_MOVIE.m_BufferShapes.RemoveAll(); }
void CZevDoc::ClearBufferKeyFrames() { CURRENT_MOVIE.m_BufferKeyFrames.RemoveAll(); }
void CZevDoc::SetKeyFrameCount(int count)
{
    // Growing only: a smaller count would drop key frames read already.
    CZevMovie& movie = CURRENT_MOVIE;
    if (count > movie.GetKeyFrameCount())
        movie.SetKeyFrameCount(count);
}

void CZevDoc::ResetTemplateSlots()
{
    for (auto& slot : m_TemplateSlots)
        std::fill(std::begin(slot), std::end(slot), 0);
}

// Slots run from 0 to 11; any other number throws before a value is stored.
void CZevDoc::ApplyTemplateSlot(int slot, int value1, int value2)
{
    if (slot < 0 || slot >= 12)
        throw std::invalid_argument("template slot out of range");
    m_TemplateSlots[slot][0] = value1;
    m_TemplateSlots[slot][1] = value2;
}

// Pairs with RestoreLibrary. Both act on whichever movie is current, so the same one must be
// current at both calls for its stashed contents to come back to it.
void CZevDoc::SetAsideLibrary()
{
    if (m_CurrentMovie)
        m_CurrentMovie->StashContents();
    auto aside = [](auto& list, auto& twin) {
        twin.RemoveAll();
        twin.TakeAll(list);
    };
    aside(m_LibMovieClips, m_AsideLibMovieClips);
    aside(m_LibSounds, m_AsideLibSounds);
    aside(m_LibBitmaps, m_AsideLibBitmaps);
    aside(m_LibBinaries, m_AsideLibBinaries);
    aside(m_LibFonts, m_AsideLibFonts);
}

void CZevDoc::RestoreLibrary()
{
    if (m_CurrentMovie)
        m_CurrentMovie->RestoreContents();
    // What was added to a list meanwhile is deleted before the entries set aside return. Clip
    // entries take the separate path below because their uses must be forgotten first.
    auto restore = [](auto& list, auto& twin) {
        list.DeleteAll();
        list.TakeAll(twin);
    };
    DeleteEntriesKeepingUses(m_LibMovieClips);
    m_LibMovieClips.TakeAll(m_AsideLibMovieClips);
    restore(m_LibSounds, m_AsideLibSounds);
    restore(m_LibBitmaps, m_AsideLibBitmaps);
    restore(m_LibBinaries, m_AsideLibBinaries);
    // Fonts added meanwhile stay, before the restored ones.
    m_LibFonts.TakeAll(m_AsideLibFonts);
}

// ---- Library and swatches ----

namespace {

// Two entries are the same when they name the same item object, whatever their other fields say.
// On 0 the list has not taken the entry, so it still belongs to the caller.
template <class Entry>
int AddLibEntry(CTypedPtrArray<Entry>& list, Entry* entry)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i) && list.GetAt(i)->GetItem() == entry->GetItem())
            return 0;
    list.Add(entry);
    return 1;
}

// Takes the entry out without deleting it; after a 1 the caller has to dispose of it.
template <class Entry>
int RemoveLibEntry(CTypedPtrArray<Entry>& list, Entry* entry)
{
    const int index = list.Find(entry);
    if (index < 0)
        return 0;
    list.RemoveAt(index);
    return 1;
}

template <class Sample>
void AddSample(CTypedPtrArray<Sample>& list, Sample* sample, int index, int limit)
{
    if (index == -1)
        list.AddToFirstGap(sample);
    else
        list.InsertAt(index, sample);
    // Keeps the list within `limit` by deleting from the end. Inserting at 0 into a full list
    // costs the last sample; inserting at its end deletes the new sample itself, so a caller must
    // not rely on the pointer afterwards.
    while (list.GetSize() > limit) {
        delete list.GetAt(list.GetSize() - 1);
        list.RemoveAt(list.GetSize() - 1);
    }
}

}  // namespace

// `movieIsNew` is the caller's word that no entry names this movie yet, and it skips the search.
// The library's use is taken only once the entry is in the list, so a refused entry adds no use.
int CZevDoc::AddLibMovieClip(CLibMovieClip* entry, bool movieIsNew)
{
    for (int i = 0; !movieIsNew && i < m_LibMovieClips.GetSize(); ++i)
        if (m_LibMovieClips.GetAt(i) && m_LibMovieClips.GetAt(i)->GetMovie() == entry->GetMovie())
            return 0;
    m_LibMovieClips.Add(entry);
    entry->m_LibraryUse.Reset(entry->GetMovie());
    return 1;
}

int CZevDoc::AddLibSound(CLibSound* entry)
{
    // There is no library record for an Ogg sound: in the library it would
    // be lost by the next save.
    if (const auto* sound = dynamic_cast<const CSwfSound*>(entry->GetItem()); sound && sound->IsOgg())
        return 0;
    return AddLibEntry(m_LibSounds, entry);
}
int CZevDoc::AddLibBitmap(CLibBitmap* entry) { return AddLibEntry(m_LibBitmaps, entry); }
int CZevDoc::AddLibBinary(CLibBinary* entry) { return AddLibEntry(m_LibBinaries, entry); }
int CZevDoc::AddLibFont(CLibFont* entry) { return AddLibEntry(m_LibFonts, entry); }

namespace {

// The first entry of `list` whose object of type T has the file name `file`.
template <class T, class List>
auto FindByFile(const List& list, const std::string& file) -> decltype(list.GetAt(0))
{
    // File names are compared exactly, including case, and items that are not of type T are passed
    // over.
    for (int i = 0; i < list.GetSize(); ++i)
        if (auto* entry = list.GetAt(i))
            if (const auto* item = dynamic_cast<const T*>(entry->GetItem()); item && item->GetFileName() == file)
                return entry;
    return nullptr;
}

}  // namespace

CLibSound* CZevDoc::FindLibrarySound(const std::string& file) const { return FindByFile<CSwfSound>(m_LibSounds, file); }
CLibBitmap* CZevDoc::FindLibraryBitmap(const std::string& file) const
{
    return FindByFile<CShapeBitmap>(m_LibBitmaps, file);
}
CLibBinary* CZevDoc::FindLibraryBinary(const std::string& file) const
{
    return FindByFile<CSwfBinary>(m_LibBinaries, file);
}

// The entry itself is not deleted, but its movie may be, so after a 1 the caller should only
// delete the entry, as RemoveUnusedLibraryItems does.
int CZevDoc::RemoveLibMovieClip(CLibMovieClip* entry)
{
    if (!RemoveLibEntry(m_LibMovieClips, entry))
        return 0;
    // A timeline placed nowhere goes with its entry; placed ones live on.
    // The main timeline keeps the use its entry took.
    if (CZevMovie* movie = entry->GetMovie(); movie && movie != m_MainMovie) {
        entry->m_LibraryUse.Reset(nullptr);
        DeleteUnusedMovie(movie);
    } else {
        entry->m_LibraryUse.Forget();
    }
    return 1;
}

// Sets the mark that RemoveUnusedLibraryItems looks for; entries whose mark is not cleared
// afterwards survive that call.
void CZevDoc::MarkLibraryItemsUsed()
{
    auto mark = [](auto& list) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (auto* entry = list.GetAt(i))
                entry->m_Used = 1;
    };
    mark(m_LibSounds);
    mark(m_LibBitmaps);
    mark(m_LibBinaries);
    mark(m_LibFonts);
    mark(m_LibMovieClips);
}

void CZevDoc::RemoveUnusedLibraryItems()
{
    auto remove = [this](auto& list, auto removeOne) {
        // Runs from the end because each removal shifts the later entries down. An entry is
        // deleted only after its remove method has reported that it left the list.
        for (int i = list.GetSize(); i-- > 0;)
            if (auto* entry = list.GetAt(i); entry && !entry->m_Used && (this->*removeOne)(entry))
                delete entry;
    };
    remove(m_LibSounds, &CZevDoc::RemoveLibSound);
    remove(m_LibBitmaps, &CZevDoc::RemoveLibBitmap);
    remove(m_LibBinaries, &CZevDoc::RemoveLibBinary);
    remove(m_LibFonts, &CZevDoc::RemoveLibFont);
    remove(m_LibMovieClips, &CZevDoc::RemoveLibMovieClip);
}

int CZevDoc::RemoveLibSound(CLibSound* entry) { return RemoveLibEntry(m_LibSounds, entry); }
int CZevDoc::RemoveLibBitmap(CLibBitmap* entry) { return RemoveLibEntry(m_LibBitmaps, entry); }
int CZevDoc::RemoveLibBinary(CLibBinary* entry) { return RemoveLibEntry(m_LibBinaries, entry); }
int CZevDoc::RemoveLibFont(CLibFont* entry) { return RemoveLibEntry(m_LibFonts, entry); }

// The main frame state gets plain pointers into the symbol owned here, so the old symbol is
// dropped before they are set anew. A null symbol clears both.
void CZevDoc::SetLibrarySymbol(std::unique_ptr<CShapeParent> symbol)
{
    DropLibrarySymbol();
    m_LibrarySymbol = std::move(symbol);
    CMainFrameState& state = GetMainFrameState();
    state.m_EditedSymbol = m_LibrarySymbol.get();
    state.m_EditedSymbolHolder = m_LibrarySymbol ? m_LibrarySymbol->GetMovieHolder() : nullptr;
}

void CZevDoc::DropLibrarySymbol()
{
    if (!m_LibrarySymbol)
        return;
    CMainFrameState& state = GetMainFrameState();
    // The state is cleared only if it still points at this symbol, since another may be under edit
    // by now; it has to happen before the reset frees the symbol.
    if (state.m_EditedSymbol == m_LibrarySymbol.get()) {
        state.m_EditedSymbol = nullptr;
        state.m_EditedSymbolHolder = nullptr;
    }
    m_LibrarySymbol.reset();
}

bool CZevDoc::IsLibraryMovie(const CZevMovie* movie) const
{
    for (int i = 0; i < m_LibMovieClips.GetSize(); ++i)
        if (m_LibMovieClips.GetAt(i) && m_LibMovieClips.GetAt(i)->GetMovie() == movie)
            return true;
    return false;
}

void CZevDoc::AddSolidSample(CSolidSample* sample, int index) { AddSample(m_SolidSamples, sample, index, kMaxSamples); }

void CZevDoc::AddGradientSample(CGradientSample* sample, int index)
{
    AddSample(m_GradientSamples, sample, index, kMaxSamples);
}

// The sample leaves the list undeleted and belongs to the caller from then on.
CSolidSample* CZevDoc::RemoveSolidSample(int index)
{
    CSolidSample* sample = m_SolidSamples.GetAt(index);
    m_SolidSamples.RemoveAt(index);
    return sample;
}

CGradientSample* CZevDoc::RemoveGradientSample(int index)
{
    CGradientSample* sample = m_GradientSamples.GetAt(index);
    m_GradientSamples.RemoveAt(index);
    return sample;
}

// Only ever lengthens the list. The empty slots are filled by AddSolidSample with index -1, and
// DropEmptySamples removes those left over.
void CZevDoc::ReserveSolidSamples(int count)
{
    if (count > m_SolidSamples.GetSize())
        m_SolidSamples.SetSize(count);
}

// Deletes the present samples even when the count stays the same, and leaves that many empty
// slots; a negative count is taken as 0.
void CZevDoc::SetSolidSampleCount(int count)
{
    m_SolidSamples.DeleteAll();
    m_SolidSamples.SetSize(std::max(0, count));
}

void CZevDoc::SetGradientSampleCount(int count)
{
    m_GradientSamples.DeleteAll();
    m_GradientSamples.SetSize(std::max(0, count));
}

// Goes backwards so that no slot is skipped: with gaps at 1 and 2, removing 1 on the way up would
// move the second gap to 1, behind the index.
void CZevDoc::DropEmptySamples()
{
    for (int i = m_SolidSamples.GetSize() - 1; i >= 0; --i)
        if (!m_SolidSamples.GetAt(i))
            m_SolidSamples.RemoveAt(i);
    for (int i = m_GradientSamples.GetSize() - 1; i >= 0; --i)
        if (!m_GradientSamples.GetAt(i))
            m_GradientSamples.RemoveAt(i);
}

void CZevDoc::DeleteSamples()
{
    m_SolidSamples.DeleteAll();
    m_GradientSamples.DeleteAll();
}

void CZevDoc::ReserveGradientSamples(int count)
{
    if (count > m_GradientSamples.GetSize())
        m_GradientSamples.SetSize(count);
}
