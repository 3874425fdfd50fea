// One timeline: the main movie or the nested movie of a clip, button or
// component. It owns its key frames and every definition the frames point
// at, keeps the scratch lists of the copy buffer, previews and level
// recomputation, and a few flags and counters.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/CountedUse.h"
#include "model/Object.h"
#include "model/TypedPtrArray.h"
#include "model/movie/MergeableFont.h"
#include "model/movie/ClassTimeline.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tween/FrameTweens.h"

class CDocumentHost;
struct CObjectKind;
class CDibSurface;
class CExportSwf;
class CMask;
class CGlyphHolder;
class CShapeBitmap;
class CCharGlyph;
class CShapeFont;
class CShapeParent;
class CShapeComponent;
class CSwfSound;
class CTweenShape;
class CTweenFrameIndex;
class CRecordReader;
class CRecordWriter;
class CVKeyFrame;
class CVertexByFrame;
class CDocumentHost;
struct CObjectKind;
class CZevMovieHolder;
class ShapeByFrame;
struct CReadingState;

class CZevMovie : public CObject, public CClassTimeline {
public:
    PELLWICK_RUNTIME_CLASS(CZevMovie)
    CZevMovie();
    ~CZevMovie() override;
    CZevMovie(const CZevMovie&) = delete;
    CZevMovie& operator=(const CZevMovie&) = delete;

    void SetDocument(CDocumentHost* document) { m_Document = document; }
    CDocumentHost* GetDocument() const { return m_Document; }

    // Holders and library entries that use the timeline; never deletes.
    void AddRef() { m_UseCount.Take(); }
    void Release() { m_UseCount.Give(); }
    int GetUseCount() const { return m_UseCount; }
    void DetachContents() { m_OwnsContents = 0; }
    int GetSwfCharacterId() const { return m_SwfCharacterId; }
    void SetSwfCharacterId(int id) { m_SwfCharacterId = id; }
    // The next object id; the first is 1.
    int NewObjectId() { return ++m_LastObjectId; }

    // Deletes the contents: key frames always, the definition lists only
    // while the movie owns them.
    void DeleteContents();
    // Sets the contents aside and brings them back.
    void StashContents();
    void RestoreContents();
    // The reader's eight reference bases, kept while a nested clip is read.
    CZevMovie* SaveReadBases(const CReadingState& state);
    void RestoreReadBases(CReadingState& state) const;
    // The movie record's pairs after "$fnm$" (bodies in ZevMovieRecord.cpp);
    // the movie is registered with the document under its save index.
    int Load(CRecordReader& reader, CDocumentHost& document);
    // Writes the movie record: "$fnm$", the movie's pairs, the nine list
    // counts and every entry of those lists, with indexes into the movie's
    // full lists. The movie takes the writer's next movie number. `holder`
    // is the holder it is shown through (null for none); the document's
    // current movie is the same afterwards. 0 on failure, whose text goes to
    // the problem report.
    int Save(CRecordWriter& writer, CZevMovieHolder* holder);
    // The timeline of a library clip linked to an ActionScript 3 class
    // (bodies in ZevMovieClassTimeline.cpp).
    void AddClassFrameScripts(CClassTimelineBuilder& builder) const override;
    void AddClassInstanceSlots(CClassTimelineBuilder& builder) const override;
    void AddClassFunctionMethods(CClassTimelineBuilder& builder) const override;
    // Queries of the list accessors (bodies in ZevMovieQueries.cpp).
    int GetShapeParentNumber(const CShapeParent* definition) const;
    int HasShapeParent(const CShapeParent* definition) const;
    int RemoveShapeParent(const CShapeParent* definition);
    int RemoveOutputFrame(const CVKeyFrame* frame);
    int RemoveKeyFrame(const CVKeyFrame* frame);
    int CanUndoInKeyFrame(int index) const;
    int CanRedoInKeyFrame(int index) const;
    int HasButton() const;
    int GetPlayFrameCount() const;

    // ---- Counts ----
    int GetKeyFrameCount() const { return m_KeyFrames.GetSize(); }
    int GetOutputFrameCount() const { return m_OutputFrames.GetSize(); }
    int GetShapeParentCount() const { return m_ShapeParents.GetSize(); }
    int GetBonesParentCount() const { return m_BonesParents.GetSize(); }
    int GetSymbolGlyphParentCount() const { return m_SymbolGlyphParents.GetSize(); }
    int GetShapeFontCount() const { return m_ShapeFonts.GetSize(); }
    int GetShapeBitmapCount() const { return m_ShapeBitmaps.GetSize(); }
    int GetSoundCount() const { return m_Sounds.GetSize(); }
    int GetGlyphHolderCount() const { return m_GlyphHolders.GetSize(); }

    // ---- Entries ----
    // The key frame at the index; the last one for an index past the end.
    CVKeyFrame* GetKeyFrame(int index) const;
    CVKeyFrame* GetOutputFrame(int index) const { return m_OutputFrames.GetAt(index); }
    CShapeParent* GetShapeParent(int index) const { return m_ShapeParents.GetAt(index); }
    CShapeParent* GetSymbolGlyphParent(int index) const { return m_SymbolGlyphParents.GetAt(index); }
    // The key frame at the main window's current frame, or null.
    CVKeyFrame* GetCurrentKeyFrame() const;

    // ---- Finders: index of the first identical entry, or -1 ----
    int FindShapeParent(const CShapeParent* p) const { return m_ShapeParents.Find(p); }
    int FindBonesParent(const CShapeParent* p) const { return m_BonesParents.Find(p); }
    int FindSelectedShapeParent(const CShapeParent* p) const { return m_SelectedShapeParents.Find(p); }
    int FindSelectedBonesParent(const CShapeParent* p) const { return m_SelectedBonesParents.Find(p); }
    int FindCharGlyphParent(const CShapeParent* p) const { return m_CharGlyphParents.Find(p); }
    int FindSelectedCharGlyphParent(const CShapeParent* p) const { return m_SelectedCharGlyphParents.Find(p); }
    int FindSymbolGlyphParent(const CShapeParent* p) const { return m_SymbolGlyphParents.Find(p); }
    int FindSelectedSymbolGlyphParent(const CShapeParent* p) const { return m_SelectedSymbolGlyphParents.Find(p); }
    int FindKeyFrame(const CVKeyFrame* frame) const { return m_KeyFrames.Find(frame); }
    template <class F = CShapeFont>
    int FindShapeFont(const F* font) const { return m_ShapeFonts.FindRaw(static_cast<const CObject*>(font)); }
    template <class F = CShapeFont>
    int FindSelectedShapeFont(const F* font) const { return m_SelectedShapeFonts.FindRaw(static_cast<const CObject*>(font)); }
    template <class H = CGlyphHolder>
    int FindGlyphHolder(const H* holder) const { return m_GlyphHolders.FindRaw(static_cast<const CObject*>(holder)); }
    template <class H = CGlyphHolder>
    int FindSelectedGlyphHolder(const H* holder) const { return m_SelectedGlyphHolders.FindRaw(static_cast<const CObject*>(holder)); }
    template <class B = CShapeBitmap>
    int FindShapeBitmap(const B* bitmap) const { return m_ShapeBitmaps.FindRaw(static_cast<const CObject*>(bitmap)); }
    template <class B = CShapeBitmap>
    int FindSelectedShapeBitmap(const B* bitmap) const { return m_SelectedShapeBitmaps.FindRaw(static_cast<const CObject*>(bitmap)); }
    template <class S = CSwfSound>
    int FindSound(const S* sound) const { return m_Sounds.FindRaw(static_cast<const CObject*>(sound)); }
    template <class S = CSwfSound>
    int FindSelectedSound(const S* sound) const { return m_SelectedSounds.FindRaw(static_cast<const CObject*>(sound)); }

    // ---- Adders: the first empty slot, else appended ----
    int AddKeyFrame(CVKeyFrame* frame);
    int AddOutputFrame(CVKeyFrame* frame) { return m_OutputFrames.AddToFirstGap(frame); }
    int AddShapeParent(CShapeParent* definition);
    int AddBonesParent(CShapeParent* definition);
    int AddCharGlyphParent(CShapeParent* definition);
    int AddSymbolGlyphParent(CShapeParent* definition);
    // The copy-buffer lists always append.
    int AddSelectedShapeParent(CShapeParent* definition);
    int AddSelectedBonesParent(CShapeParent* definition);
    template <class F = CShapeFont>
    int AddShapeFont(F* font) { return AddToFirstGap(m_ShapeFonts, static_cast<CObject*>(font)); }
    template <class H = CGlyphHolder>
    int AddGlyphHolder(H* holder) { return AddToFirstGap(m_GlyphHolders, static_cast<CObject*>(holder)); }
    template <class B = CShapeBitmap>
    int AddShapeBitmap(B* bitmap) { return AddToFirstGap(m_ShapeBitmaps, static_cast<CObject*>(bitmap)); }
    template <class S = CSwfSound>
    int AddSound(S* sound) { return AddToFirstGap(m_Sounds, static_cast<CObject*>(sound)); }
    void InsertKeyFrameBefore(int index, CVKeyFrame* frame);
    void InsertLevelOrderAt(int index, CShapeParent* definition) { m_LevelOrder.InsertAt(index, definition); }
    void SetLevelOrderAt(int index, CShapeParent* definition) { m_LevelOrder.SetAt(index, definition); }
    // Removes the last occurrence of the holder without deleting it.
    template <class H = CGlyphHolder>
    void RemoveGlyphHolder(H* holder)
    {
        const CObject* key = static_cast<const CObject*>(holder);
        for (int i = m_GlyphHolders.GetSize(); i-- > 0;)
            if (m_GlyphHolders.RawAt(i) == key) {
                m_GlyphHolders.RemoveAt(i);
                return;
            }
    }

    // ---- Queries ----
    bool IsShapeReferenced(const CShapeParent* definition) const;
    // Questions the script-3 class generation asks of this timeline's own
    // definitions (nothing nested; the caller walks the tree). "Placed"
    // is shown in some key frame of this timeline.
    bool HasAS3MotionScript() const;
    bool IsButtonClipPlaced(const CZevMovie* clip) const;
    // No text field, clip or object with a motion script is named `name`
    // (case counts); plain drawings and buttons take no instance slot of
    // their own here.
    bool IsInstanceNameFree(const std::string& name) const;
    // The embedded slides of each placed script-3 slide show: their files
    // and the class names they are given, "Image_" and the running count.
    // The picture files of the skin entries that dress each placed script-3
    // component and scrolled text field, each path once.
    void CollectSkinFiles(const CDocumentHost& document, std::vector<std::string>& paths) const;
    void CollectSlideShowImages(std::vector<std::string>& files, std::vector<std::string>& names, int& counter);
    int FindShapeFrameRange(const CShapeParent* definition, int& count, int& first, int& last, bool outputFrames) const;
    int GetKeyFrameOfFrameNumber(int n) const;
    int GetFrameNumberOfKeyFrame(int index) const;
    void ProposeShapeName(std::string& out) const;
    void ProposeSymbolGlyphName(std::string& out) const;
    void ProposeGroupName(std::string& out) const;
    void ProposeBonesName(std::string& out) const;

    // ---- Walks over the key frames ----
    void DeselectAllFrames();
    void DeselectFrameAt(int index);
    void DeselectOtherFrames(const CVKeyFrame* frame);
    void DeselectAllFrameItems();
    // Clears the mark of every shape and bones definition, then marks the
    // definition of every selected record of the current frame.
    void MarkSelectedShapes();
    void KeepShapeSelectionInCurrentFrame();
    void RenumberKeyFrames();

    // ---- New key frames; each answers the new frame's index ----
    // A copy of the key frame at `index` (an empty one for the second),
    // placed after it or at the end of its scene.
    int InsertDuplicateKeyFrame(int index, bool atSceneEnd);
    // The same as part of step `stamp` (see NewFrameOfStep), after `index`.
    int InsertDuplicateKeyFrameInStep(int index, int stamp, const std::string& label);
    int InsertEmptyKeyFrame(int index, bool atSceneEnd);
    // Copies the current frame's selection into the next frame.
    int CopySelectionToNextKeyFrame();

    // ---- Ordering and purging ----
    // Orders m_ShapeParents by level and renumbers the levels 0..n-1; fails,
    // changing nothing, when two definitions share a level.
    int SortShapeParentsByLevel();
    int AreLevelsUnique() const;
    int CheckLevels() const;
    // Levels from the stacking order of the key frames' records.
    void RecomputeLevels();
    // Deletes the definitions nobody uses; stops at a negative use count.
    int PurgeUnusedDefinitions();
    // Takes out of every definition the motion scripts a web page cannot
    // play: any that is no HTML5 script, and an HTML5 script whose file is
    // gone (which marks the document modified). One line per removal is
    // appended to `messages`, naming the shape, "in" `context` when it is
    // not empty, and the script.
    void RemoveNonHtml5MotionScripts(const std::string& context, std::vector<std::string>& messages);

    // ---- Lists ----
    CTypedPtrArray<CVKeyFrame> m_KeyFrames;
    CTypedPtrArray<CVKeyFrame> m_OutputFrames;
    CTypedPtrArray<CVKeyFrame> m_ParkedKeyFrames;
    CTypedPtrArray<CVKeyFrame> m_HeldOutputFrames;
    CTypedPtrArray<CVKeyFrame> m_RippleFrames;
    CTypedPtrArray<CVKeyFrame> m_BufferKeyFrames;
    CTypedPtrArray<CVKeyFrame> m_StashedKeyFrames;
    CTypedPtrArray<CVKeyFrame> m_StashedBufferKeyFrames;
    CTypedPtrArray<CShapeParent> m_ShapeParents;
    CTypedPtrArray<CShapeParent> m_BonesParents;
    CTypedPtrArray<CShapeParent> m_CharGlyphParents;
    CTypedPtrArray<CShapeParent> m_SymbolGlyphParents;
    CTypedPtrArray<CShapeParent> m_SelectedShapeParents;
    CTypedPtrArray<CShapeParent> m_SelectedBonesParents;
    CTypedPtrArray<CShapeParent> m_SelectedSymbolGlyphParents;
    CTypedPtrArray<CShapeParent> m_StashedShapeParents;
    CTypedPtrArray<CShapeParent> m_StashedBonesParents;
    CTypedPtrArray<CShapeParent> m_LevelOrder;
    CTypedPtrArray<CShapeParent> m_SelectedCharGlyphParents;
    CTypedPtrArray<CShapeParent> m_StashedCharGlyphParents;
    CTypedPtrArray<CShapeParent> m_StashedSymbolGlyphParents;
    CTypedPtrArray<CShapeFont> m_ShapeFonts;
    CTypedPtrArray<CShapeFont> m_SelectedShapeFonts;
    CTypedPtrArray<CShapeFont> m_StashedShapeFonts;
    CTypedPtrArray<CGlyphHolder> m_GlyphHolders;
    CTypedPtrArray<CGlyphHolder> m_SelectedGlyphHolders;
    CTypedPtrArray<CGlyphHolder> m_StashedGlyphHolders;
    CTypedPtrArray<CShapeBitmap> m_ShapeBitmaps;
    CTypedPtrArray<CShapeBitmap> m_SelectedShapeBitmaps;
    CTypedPtrArray<CShapeBitmap> m_StashedShapeBitmaps;
    CTypedPtrArray<CSwfSound> m_Sounds;
    CTypedPtrArray<CSwfSound> m_SelectedSounds;
    CTypedPtrArray<CSwfSound> m_StashedSounds;
    CTypedPtrArray<ShapeByFrame> m_BufferShapes;
    CTypedPtrArray<ShapeByFrame> m_StashedBufferShapes;
    CTypedPtrArray<CTweenShape> m_TweenShapes;
    CTypedPtrArray<ShapeByFrame> m_SavedBufferShapes;

    // The outline of one key frame's state of a vector shape with one point
    // per vertex of the definition: the frame's own where it has them, the
    // others placed between their found neighbours around the outline. The
    // list is the movie's scratch, rebuilt by every call; the vertices count
    // as uses of their definitions until ClearTweenVertices.
    void PrepareTweenVertices(const ShapeByFrame& frameState);
    void ClearTweenVertices();
    int GetTweenVertexCount() const { return static_cast<int>(m_TweenVertices.size()); }
    CVertexByFrame* GetTweenVertex(int index) const
    {
        return index >= 0 && index < GetTweenVertexCount() ? m_TweenVertices[static_cast<size_t>(index)].get()
                                                          : nullptr;
    }
    std::vector<std::unique_ptr<CVertexByFrame>> m_TweenVertices;

    // ---- Scalars ----
    int m_OwnsContents = 1;
    int m_Exported = 1;
    int m_SwfCharacterId = 0;
    int m_SaveId = 0;
    int m_TweenShapeCount = 0;
    // During a page transition, how many leading tween shapes are the
    // previous page's; set when every tween shape draws at the plain origin.
    int m_PreviousPageTweens = 0;
    int m_TweensAtOrigin = 0;
    int m_EditContextFrame = 0;
    int m_ReadBases[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int m_LastObjectId = 0;
    int m_ImportFramePos = 0;
    std::string m_ClassName;
    std::string m_BaseClass;
    CDocumentHost* m_Document = nullptr;
    // The font of the name labels of symbols and widgets, made on first
    // need; owned here, not in m_ShapeFonts.
    CShapeFont* m_LabelFont = nullptr;
    int m_ComponentKind = 0;
    int m_ExportVisited = 0;
    int m_ScriptChecked = 0;
    int m_IsMainMovie = 1;
    int m_ExportsInline = 0;
    int m_IsFlvTimeline = 0;
    int m_IsComponentTimeline = 0;
    // A built-in component's "Add Component" command; 0 when scripts alone
    // can add it.
    int m_InsertCommandId = 0;
    int m_OutputMode = 0;
    int m_OutputOverlay = 0;
    int m_ClassOption = 0;
    int m_ScriptState = -1;
    int m_OutputFrameOffset = 0;
    CUseCount m_UseCount;
    std::string m_Linkage;
    std::string m_Description;

    // ---- List access, reservation and frame-count commands ----
    // (bodies in ZevMovieListAccess.cpp)
    // The staged frame while frames are played from m_OutputFrames, else the key frame.
    CVKeyFrame* GetPlayFrame(int index) const;
    // Entries of the other lists; an index outside a list throws
    // std::invalid_argument.
    CShapeParent* GetBonesParent(int index) const { return m_BonesParents.GetAt(index); }
    CShapeParent* GetCharGlyphParent(int index) const { return m_CharGlyphParents.GetAt(index); }
    ShapeByFrame* GetBufferShape(int index) const { return m_BufferShapes.GetAt(index); }
    CVKeyFrame* GetBufferKeyFrame(int index) const { return m_BufferKeyFrames.GetAt(index); }
    template <class H = CGlyphHolder>
    H* GetGlyphHolder(int index) const { return static_cast<H*>(m_GlyphHolders.RawAt(index)); }
    template <class F = CShapeFont>
    F* GetShapeFont(int index) const { return static_cast<F*>(m_ShapeFonts.RawAt(index)); }
    template <class B = CShapeBitmap>
    B* GetShapeBitmap(int index) const { return static_cast<B*>(m_ShapeBitmaps.RawAt(index)); }
    template <class S = CSwfSound>
    S* GetSound(int index) const { return static_cast<S*>(m_Sounds.RawAt(index)); }
    // The class name ("$cl$") when the document exports for a player above 8,
    // else the linkage identifier ("$lnk$").
    void GetLinkageOrClassName(std::string& name, const CDocumentHost& document) const;
    // Whether script can name the timeline: in an ActionScript 3 document a
    // class name with the export flag set, else a linkage identifier.
    bool IsExportedSymbol(const CDocumentHost& document) const;
    void SetLinkageOrClassName(const CDocumentHost& document, const std::string& name);
    void GetLinkageSettings(std::string& linkage, std::string& className, std::string& baseClass, int& option,
        int& exported) const;
    void SetClassSettings(const std::string& className, const std::string& baseClass, int option, int exported);
    // Whether an ActionScript 3 document's movie carries the class.
    int GetExportFlag() const { return m_Exported; }
    void SetExportFlag(int exported) { m_Exported = exported ? 1 : 0; }
    // The frame of the enclosing timeline the editor entered this one from.
    CZevMovie* SetReturnFrame(int frame)
    {
        m_EditContextFrame = frame;
        return this;
    }
    CZevMovie* SetImportValue(int value)
    {
        m_ImportFramePos = value;
        return this;
    }
    // Takes the font over, deleting the one held before.
    void SetLabelFont(CShapeFont* font);
    CShapeFont* GetLabelFont() const { return m_LabelFont; }
    // The last definition in list order whose level is `level`, or null.
    CShapeParent* FindShapeParentByLevel(int level) const;
    CShapeParent* FindBonesParentByLevel(int level) const;
    // Slots for the reader: the list becomes the reading's base for it plus
    // n entries long, the new entries null. A count below 1 changes nothing.
    void ReserveSounds(int n, const CReadingState& reading);
    void ReserveShapeBitmaps(int n, const CReadingState& reading);
    void ReserveCharGlyphParents(int n, const CReadingState& reading);
    void ReserveShapeFonts(int n, const CReadingState& reading);
    void ReserveSymbolGlyphParents(int n, const CReadingState& reading);
    void ReserveGlyphHolders(int n, const CReadingState& reading);
    void ReserveBonesParents(int n, const CReadingState& reading);
    void ReserveShapeParents(int n, const CReadingState& reading);
    void SetKeyFrameCount(int n);
    // Removes the null entries of m_KeyFrames; nothing is deleted.
    void RemoveEmptyKeyFrameSlots();
    // Nulls every entry without deleting it: the caller took the frames.
    void DetachKeyFrames();
    // Deletes every key frame but the first.
    void DeleteKeyFramesAfterFirst();
    void SetFramesChanged();
    // Sets the masking-shown flag of every mask definition.
    void SetMasksShown(bool shown);
    // Frames > Increase Movie Length, with the number of frames chosen in the
    // "Number of Frames" dialog (1 to 999; the main window asks it). Blank
    // frames follow the current scene (or the movie); copies of the movie's
    // last key frame are deselected.
    void AddBlankFrames(int count);
    void DuplicateLastFrame(int count);
    // Keeps the time that each key frame timed in time units lasts when the
    // frame rate changes from oldRate to newRate.
    void RescaleTweenCounts(double oldRate, double newRate);
    int m_FramesChanged = 1;
    int m_FrameListChanged = 1;
    // ---- end of list access ----

    // ---- Point selection across frames (bodies in ZevMoviePoints.cpp) ----
    void DeselectOtherBonePoints(const CVKeyFrame* keep);
    void DeselectAllPoints();
    void DeselectAllBonePoints();
    void DeselectAllPointsAgain();
    void NotifyAllPoints();
    // Clears every glyph holder's edit mark, lets the frame's records mark
    // the holders with selected outline points and deselects the outline
    // points of every other frame.
    void MarkGlyphHoldersOfFrame(CVKeyFrame* frame);
    // Clear the marks of the vertex definitions (of the bones definitions
    // for the last), then mark those of what is selected in the current frame.
    void MarkSelectedPoints();
    // The same for the curve points whose control point is selected.
    void MarkSelectedControlPoints();
    void MarkNotifiedPoints();
    void MarkSelectedBonePoints();
    void KeepPointSelectionInCurrentFrame();
    void KeepBonePointSelectionInCurrentFrame();
    void TrimGlyphHolderHistories();
    // Removes the vertex definitions no point uses any more; 0 after the
    // message at a negative use count.
    int PurgeUnusedVertexParents();
    // Before a generator template is written: only the current undo state of
    // each key frame and glyph holder stays, and unused vertex definitions go.
    // A document's save keeps the history.
    int PrepareForSave() { return PurgeUnusedVertexParents(); }
    // Every action of every key frame and shape definition re-resolves its
    // references in this movie.
    void RelinkActions();
    // Export check: the first frame or button go-to action aimed at or past
    // this timeline's last key frame is set back to the first frame and
    // reported in `told`, naming the timeline `movieName`; 0 then, else 1.
    int CheckGoToFrames(const std::string& movieName, std::string& told);
    // Sizes the tween table to n empty entries (when n > 0) and restarts its
    // fill counter; entries are not deleted.
    void ResetTweenShapeTable(int n);
    // Makes the tweens of the key frame of frame number p (from 0) for the
    // caller, who owns them; GetTweens() answers the key frame's number of
    // in-between frames. The movie's lists stay as they are.
    CFrameTweens BuildFrameTweens(int p, const FrameTweenOptions& options = {}) const;
    // The table takes over built tweens, deleting what it held.
    void TakeTweenShapes(CFrameTweens& tweens);
    // Deletes every tween of the table, last first.
    void DeleteTweenShapes();
    // Marks the symbols whose states in consecutive key frames (output
    // frames with the flag) all turn about one stage point, and stores that
    // point on the definitions; the others lose the mark.
    void DetectPivotRotations(int outputFrames) const;
    // Stores the tween shape at the fill position of the sized table; past
    // the table is an invalid argument.
    template <class T = CTweenShape>
    void AddTweenShape(T* shape)
    {
        m_TweenShapes.SetRaw(m_TweenShapeCount, static_cast<CObject*>(shape));
        ++m_TweenShapeCount;
    }
    // Moves every definition from A's level up to one below B's up by one
    // (highest first), then gives B A's former level.
    void MoveShapeLevel(CShapeParent* a, CShapeParent* b);

    // The tween table at `frame`, scaled to fit a width x height surface:
    // the stage's 638 x 406 reference box centred, the movie's frame edged
    // round it, the box moved right by half of `shift` at the scale; the
    // previous page's leading tween shapes are moved by `previousPage` at the
    // scale. A movie of 9 pixels or less either way draws nothing.
    void DrawPlayedFrameScaled(CDibSurface& surface, CMask& mask, IntPoint previousPage, int width, int height,
                               int frame, int shift) const;

    // ---- Counts of the working lists ----
    int GetTweenShapeCount() const { return m_TweenShapes.GetSize(); }
    int GetSelShapeParentCount() const { return m_SelectedShapeParents.GetSize(); }
    int GetSelBonesParentCount() const { return m_SelectedBonesParents.GetSize(); }
    // The key frames set aside while bones are created.
    int GetBonesModeKeyFrameCount() const { return m_ParkedKeyFrames.GetSize(); }
    int GetRippleFrameCount() const { return m_RippleFrames.GetSize(); }
    int GetRippleCopyFrameCount() const { return m_HeldOutputFrames.GetSize(); }
    // The key frames put aside while a preloader movie is written.
    int GetParkedKeyFrameCount() const { return m_StashedKeyFrames.GetSize(); }
    int GetCharGlyphParentCount() const { return m_CharGlyphParents.GetSize(); }
    int GetLevelOrderCount() const { return m_LevelOrder.GetSize(); }
    int GetBufferShapeCount() const { return m_BufferShapes.GetSize(); }
    int GetBufferKeyFrameCount() const { return m_BufferKeyFrames.GetSize(); }
    int GetSavedFrameIndex() const { return m_EditContextFrame; }
    int GetImportFrameIndex() const { return m_ImportFramePos; }
    // ---- Media, names, merges, references and movie-wide passes ----
    // (bodies in ZevMovieMedia.cpp and the other ZevMovie*.cpp of this folder)
    // The first sound or bitmap whose stored file equals the path exactly.
    CSwfSound* FindSoundByFile(const std::string& path) const;
    CShapeBitmap* FindBitmapByFile(const std::string& path) const;
    // That file's bitmap, or a new one loaded and added; null for a file
    // that is not a picture or does not load.
    CShapeBitmap* GetBitmapForFile(const std::string& path);

    // Default instance names (ZevMovieNames.cpp): a kind's word and the
    // first number, from one above the document's count of used instances,
    // that no used definition of this movie is named; "<word>1a" when none
    // below 1000 is free.
    // Adds the definitions of the kind that a key frame of this movie shows.
    void CountKindInstances(const CObjectKind& kind, int& counter) const;
    // The same over this movie and every movie nested in its clips.
    void CountKindInstancesDeep(const CObjectKind& kind, int& counter) const;
    // A new name for an instance of `kind` as its row in the kind table
    // says; every maker below is this one for its kind. Empty for kinds
    // whose instances are not named so.
    std::string MakeUniqueKindName(const CObjectKind& kind) const;
    std::string MakeUniqueKindName(std::string_view kindName) const;
    void MakeUniqueSwfName(std::string& out) const;
    void MakeUniqueFlvName(std::string& out) const;
    void MakeUniqueGifSpriteName(std::string& out) const;
    void MakeUnique3DImportName(std::string& out) const;
    void MakeUniqueTextName(std::string& out) const;
    void MakeUniqueClipName(std::string& out) const;
    void MakeUniqueButtonName(std::string& out) const;
    void MakeUniqueScrollBarName(std::string& out) const;
    void MakeUniquePushButtonName(std::string& out) const;
    void MakeUniqueCheckBoxName(std::string& out) const;
    void MakeUniqueSliderName(std::string& out) const;
    void MakeUniqueListBoxName(std::string& out) const;
    void MakeUniqueComboBoxName(std::string& out) const;
    void MakeUniqueContentPaneName(std::string& out) const;
    void MakeUniqueSlideShowName(std::string& out) const;
    void MakeUniqueMediaPlayerName(std::string& out) const;
    void MakeUniqueSpectrumAnalyzerName(std::string& out) const;
    void MakeUniqueTextEditorName(std::string& out) const;
    void MakeUniqueDateChooserName(std::string& out) const;
    void MakeUniqueColorPickerName(std::string& out) const;
    void MakeUniqueKnobName(std::string& out) const;
    void MakeUniqueMenuName(std::string& out) const;
    void MakeUniqueTreeName(std::string& out) const;
    void MakeUniqueDivName(std::string& out) const;
    void MakeUniqueWindowName(std::string& out) const;
    void MakeUniqueJQueryTextName(std::string& out) const;
    void MakeUniqueJQueryButtonName(std::string& out) const;
    void MakeUniqueJQueryToolbarName(std::string& out) const;
    void MakeUniqueJQueryListViewName(std::string& out) const;
    void MakeUniqueJQueryNavbarName(std::string& out) const;
    void MakeUniqueJQueryTextInputName(std::string& out) const;
    void MakeUniqueJQueryCheckBoxName(std::string& out) const;
    void MakeUniqueJQueryRadioName(std::string& out) const;
    void MakeUniqueContainerName(std::string& out) const;
    // "T" and one more than the texts of this movie with a use.
    void MakeTextShapeName(std::string& out) const;

    // Re-expresses this movie's file references (placed media, slides, play
    // lists, sounds, bitmaps; the library sounds with the main movie) for a
    // document saved into `newFolder` (ZevMovieRebase.cpp). Nested movies are
    // the caller's; the document folder is left as it was.
    void RebaseFileReferences(const std::string& newFolder);

    // Duplicates (ZevMovieMerge.cpp): later fonts of the same face and style,
    // sounds and bitmaps of the same file are folded into the first, their
    // users moved over; then whatever nobody uses is deleted. Fonts also drop
    // the outlines of characters no text of the movie shows, and an outline
    // definition goes with the last outline that used it. With `keepForUndo`
    // the fonts and outlines that texts of the undo history show stay: Undo
    // gives them back as they were.
    void MergeDuplicateFonts(bool keepForUndo = false);
    // The character codes the movie's texts show now, by font.
    std::map<const CShapeFont*, std::set<int>> ShownCharacterCodes() const;
    // The fonts the texts of the key frames' undo history (their states
    // other than the current) name, each with the character codes shown.
    using HistoryTexts = std::vector<std::pair<CFontKey, std::set<int>>>;
    HistoryTexts HistoryTextCodes() const;
    // The fonts Undo would take again for those texts: the first listed of
    // each font the history names.
    std::set<const CShapeFont*> FontsKeptForUndo() const;
    // One of those that no text uses now: an export leaves it out.
    bool FontOnlyForUndo(const CShapeFont* font) const;
    // Around a save: the fonts and outlines only the undo history shows
    // leave their lists, each with its index, and return in that order
    // afterwards. The file has no use for them.
    struct UndoOnlyFonts {
        std::vector<std::pair<int, CShapeFont*>> fonts;
        struct Outline {
            CShapeFont* font;
            int index;
            CCharGlyph* glyph;
        };
        std::vector<Outline> outlines;
        std::vector<std::pair<int, CShapeParent*>> definitions;
    };
    // `undone`: the definitions the save leaves out as only undone steps use
    // them; a font only they name leaves too.
    UndoOnlyFonts TakeOutUndoOnlyFonts(const std::vector<std::pair<int, CShapeParent*>>& undone = {});
    void PutBackUndoOnlyFonts(const UndoOnlyFonts& taken);
    void MergeDuplicateSounds();
    int MergeDuplicateBitmaps();
    // Every definition of the movie fills with a bitmap of its own list: one
    // of another movie is replaced by this movie's copy of its file.
    void AdoptFillBitmaps();

    // The template colour table of the document over the records of
    // m_OutputFrames, and small services (ZevMovieTemplate.cpp).
    void ClearTemplateColors();
    // Registers each record's body colour and transparency: up to 12
    // distinct pairs, in frame and drawing order.
    void CollectTemplateColors();
    // Records with entry `index`'s current colour take the new one, which
    // becomes the entry's current colour.
    void SetTemplateColor(int index, uint32_t color, int transparency);
    // Records with the entry's loaded colour take its current one.
    void ReapplyTemplateColor(int index);
    // Inserted animations (ZevMovieTextTemplate.cpp). Both work on
    // m_OutputFrames as a template or movie file filled it and answer its
    // key frame count. The template's sample text becomes `text` in the
    // face, laid out, centred and moved by the offsets; inserted frames take
    // the colour swaps and the offsets. Both stretch to `split` key frames
    // per interval (within `frameLimit`) and take the speed (0..4, 2 leaves
    // the counts). An empty text answers 0 and changes nothing.
    int ApplyTextTemplate(void* owner, const std::string& text, const std::string& face, int weight, int italic,
        uint8_t charSet, int size, int split, int xOffset, int yOffset, int speed, int frameLimit,
        const std::string& templatePath);
    int AdjustInsertedFrames(int split, int xOffset, int yOffset, int speed, int frameLimit);
    // Entry `slot` of the document's template colour table over the records
    // of m_OutputFrames.
    void ApplyColorSwap(int slot);
    // Reads the template again until the template definitions from `first`
    // hold one text definition per word (mode 1) or character (mode 2),
    // each copy to the right of the row; the ripple forms start each copy
    // one key frame later, repeating the kept row's last key frame (flag 0)
    // or its first (flag 1). They answer the number of definitions from
    // `first`.
    int RippleRowFrames(const std::string& text, const std::string& templatePath, int mode, int spacing, int first,
        int keyFrameCount, int flag);
    int RippleRow(const std::string& text, const std::string& templatePath, int mode, int spacing, int first,
        int keyFrameCount, int flag);
    int ExtendRow(const std::string& text, const std::string& templatePath, int mode, int spacing, int first,
        int keyFrameCount, int flag);
    // Sets `found` when `movie` is this movie or nested anywhere below it.
    void ContainsMovie(const CZevMovie* movie, int& found) const;
    CZevMovie* SetLibrarySaveId(int id);
    CZevMovie* SetComponentSaveId(int id);
    // Drops the tween shapes, tells the user and aborts the SWF writer.
    void OnSwfExportFailed();
    void ClearKeyFrameExportMarks();
    // The repairs of records read from files older than version 18.
    void UpgradeOldRecords();
    // The tween shapes of key frame base + index go into m_TweenShapes, each
    // record but jQuery widgets building its own towards the next frame.
    void BuildKeyFrameTweens(int base, int index, int option, int tweenCount);

    // Export analysis over m_KeyFrames (flag 0) or m_OutputFrames (flag 1)
    // (ZevMovieExportPrep.cpp). Symbols that turn about one fixed point
    // over at least two frame pairs get it as their rotation centre.
    void FindRotationCentres(int flag);
    // Shapes with transitions or spin effects count the frames they appear
    // in; the records of frame `frame` (every frame with kEveryFrame) get
    // their appearance index.
    static constexpr int kEveryFrame = -2;
    void NumberAppearances(int frame, int flag) const;
    // Works out, for every key frame, what drawing derives from the document
    // alone: mask links (the clips' too), appearance indexes, turning pivots.
    // Run by the thread that owns the document after opening it: draws on
    // other threads then find these values made and only read them.
    void DeriveDrawingValues() const;
    // Definitions with an ending effect (fade out, shrink, zoom out, or a
    // rotation in the final frames) count the frames that show them.
    void CountEffectFrames(int useOutputFrames);

    // Reading other documents into this movie (ZevMovieLoad.cpp). The flags
    // are used as booleans. The file's key frames land in m_OutputFrames and
    // its definitions after this movie's; 0 (after the reader's message)
    // when the file could not be read.
    int LoadFromFile(const std::string& path, int clearOutputFrames, int fixContrast, int takeFolder,
        int numberLibraryMovies, int updateHolders, int dropUnusedLibraryItems);
    // Imports a SWF file into the current timeline; 0 on Cancel or failure.
    int ImportSwfFile(const std::string& path, int clearOutputFrames);
    // Places a SWF file whole, as one object, in the current key frame
    // (ZevMovieSwfObject.cpp); with the slides option, key frames are made
    // at its frame labels first. 0 when nothing was added (a file that
    // cannot be read, after its message, or ActionScript 3 declined).
    int ImportSwfAsObject(const std::string& path);
    // Places an animated GIF as one clip of its size in the current key
    // frame (and those the user adds it to), centred on the stage and
    // selected (AnimatedGifImport.cpp). 0 when nothing was added: not a GIF
    // file, or the user cancelled.
    int ImportAnimatedGif(const std::string& path);
    // Places a video as a clip holding it at the chosen size, the clip's
    // centre on the stage's (MediaClipImport.cpp); a 3D model likewise as one
    // clip of that size, with its optional texture. 0 when nothing was added.
    int ImportFlvAsMovieClip(const std::string& path, int width, int height);
    int Import3DModel(const std::string& modelFile, int width, int height, const std::string& textureFile);
    // Moves a copy of one record, or of the selection of every frame, into
    // another timeline through the buffer file; the source never changes.
    // 0 (after a message) when the buffer could not be written or read.
    static int TransferShapeToTimeline(CZevMovieHolder* source, ShapeByFrame* record, float x, float y,
        CZevMovieHolder* target);
    static int TransferSelectionToTimeline(CZevMovieHolder* source, float x, float y, int keyFrame, CZevMovieHolder* target);
    // Copies of the records of this movie's first key frame (`source` holds
    // this movie), moved by (-x, -y), go into key frame `keyFrame` of the
    // target timeline the same way.
    int CopyFrameIntoHolder(CZevMovieHolder* source, float x, float y, int keyFrame, CZevMovieHolder* target);
    // Clones of output frame 0's records, moved by (-x, -y), go into key
    // frame `keyFrame`; then the output frames are deleted.
    void CopyOutputFrameIntoKeyFrame(int keyFrame, float x, float y);
    void DeleteOutputFrames();
    // The five clean-ups of the object lists: old undo states, unused
    // entries, duplicate sounds, fonts and bitmaps.
    void TidyObjectLists();
    void TidyBeforeExport() { TidyObjectLists(); }
    // A per-character effect's clip: a copy of a text, clip or N-sided
    // record (through the buffer document, so with a definition of its own)
    // becomes the first frame of a new symbol glyph definition of this
    // movie, named as a clip of `holder`'s timeline. Answers the glyph
    // record placed at (0, 0), or null for other kinds or when the copy
    // failed (nothing is left behind then).
    ShapeByFrame* MakeSpriteGlyph(ShapeByFrame* record, CZevMovieHolder* holder);
    // Appends the path, every "/" made "\", unless the list holds it as given.
    static void AddUniquePath(std::vector<std::string>& list, const std::string& path);

    // Movie-wide passes for loading, editing and export (ZevMoviePasses.cpp).
    // Finds and loads the bitmaps, then (unless skipSounds) finds and
    // measures the sounds; what cannot be found is dropped from its users.
    void ReloadMedia(int skipSounds, int loadMode);
    // Each sound's file, looked for where the user says when it is gone (and
    // with `measure` its rate and length read); a sound not found is marked
    // missing and leaves the key frames and buttons that used it.
    void LocateSounds(CDocumentHost& document, bool measure);
    // Definitions filled with a picture that could not be found let go of it.
    void DropFailedFills();
    // ReloadMedia over this movie and every movie nested below it.
    void ReloadMediaTree(int skipSounds, int loadMode);
    // After a document is read: every media player's play-list files and
    // every slide show's pictures, in list order, are looked for through
    // `document`; what stays missing is only marked. This movie alone.
    void CheckReferencedFiles(CDocumentHost& document);
    // Reference points stored in window pixels by version 79 files become
    // stage units.
    void ConvertReferencePoints();
    void ResetExportIds();
    void SetSoundExportIdByFile(const std::string& path, int id);
    void SetBitmapExportIdByFile(const std::string& path, int id);
    // The played frames over which each used definition's filters run.
    void ComputeFilterFrameSpans();
    // Adds the slide image and sound files of every slide show, nested
    // clips included.
    void CountSlideFiles(int& counter) const;
    // The files a published page copies next to the movie, each once.
    void CollectReferencedFiles(std::vector<std::string>& list) const;
    // Marks the definitions whose layers a mask covers.
    void MarkMaskedLayers();
    // The used marks of definitions, bitmaps and sounds for the dependency
    // listing.
    void MarkUsedResources();
    // Reads, once, the init-clip order of key frame 0's first script;
    // movies with an order of -1 or more are listed with the document.
    void ReadInitClipOrder();
    // Key frame 0's first script as the clip's init actions (DoInitAction
    // for the movie's export id); nothing for ActionScript 3 documents.
    void WriteInitClipAction(CExportSwf& writer);
    // Each text's and text-like symbol's font outlines are built again for
    // its characters, through the main window's text tool.
    void RebuildTextGlyphs();
    // Rebuilds the glyphs of each text whose font lacks one of its
    // characters (control characters aside).
    void RefreshTextGlyphs();
    // Each non-text symbol's drawing takes the colour of its first instance.
    void CopyGlyphColours();
    // Sets `found` when a media player here or in a nested clip shows `text`.
    void FindMediaPlayerText(const std::string& text, int& found) const;
    // The library clips that particle effects emit are marked for export,
    // here and in nested clips.
    void MarkParticleClipsUsed();
    // The slide shows' export resources, here and in nested clips.
    void WriteSlideImageAssets(int a, int b);
    void WriteSlideSoundAssets(int a, int b);
    void WriteSlideAssetList(CExportSwf& writer, std::string& out);
    void NeedsTransitionImages(int& flag) const;
    // The ActionScript 3 components of this timeline's own definitions that
    // name both a kind and a skin: kind, skin and definition, in step.
    void CollectComponentSkins(std::vector<std::string>& types, std::vector<std::string>& skins,
        std::vector<CShapeComponent*>& definitions) const;
    // Convert to Button: the selected records of every key frame lose their
    // effects; `changed` is set when there were any.
    void StripEffectsFromSelection(int& changed);
    // The selected widgets of the current key frame lay themselves out again.
    void RefreshSelectedComponents();
    int m_InitClipOrder = -1;
    int m_InitClipChecked = 0;

    // ---- Undo and redo across key frames (ZevMovieUndo.cpp) ----
    // One step back or forward from key frame `index`: the frame alone, or
    // every frame when the step was shared by several.
    void Undo(int index);
    void Redo(int index);
    // The rows chosen in the undo and redo history windows.
    void UndoToHistoryRow();
    void RedoToHistoryRow();
    // Every state of every frame becomes unshared; every frame keeps at
    // most `keep` states before its current one.
    void UnshareAllSnapshots();
    void LimitSnapshotHistory(int keep);
    // Opens one step `label` in every key frame of the timeline, so that
    // Undo in whichever of them is current takes the whole change back;
    // the step's id.
    int BeginStepInEveryFrame(const std::string& label);
    // A key frame the step `stamp` adds: blank in its first state, what it
    // shows is the step's. Undo sets it aside, Redo puts it back.
    static void TakeIntoStep(CVKeyFrame& added, int stamp, const std::string& label);
    static constexpr const char* kCopyToNextFrameLabel = "Copy to Next Frame";
    // A new key frame taken into the step so: the tween count and unit of
    // `like` (when given), and in the step copies of its records when
    // `records`, none of them selected.
    static CVKeyFrame* NewFrameOfStep(int stamp, const std::string& label, const CVKeyFrame* like, bool records);
    // Takes a step that changed nothing out of the history again.
    void CancelStep(int stamp);

    // ---- The key-frame list (ZevMovieKeyFrames.cpp) ----
    CVKeyFrame* AppendNewKeyFrame();
    CVKeyFrame* AppendBonesFrame();
    // Replaces an existing entry (not deleted); outside the list throws
    // std::invalid_argument.
    void SetKeyFrameAt(int index, CVKeyFrame* frame);
    void InsertEmptyKeyFrameAtSceneStart();
    // Move the selected key frames one place before the first selected
    // (after the last selected) frame, keeping their order.
    void MoveSelectedFramesEarlier();
    void MoveSelectedFramesLater();
    void NumberKeyFrames() { RenumberKeyFrames(); }
    // Each "go to frame" action follows its key frame to its new index
    // (numbered before the change); a target past the end goes to the last.
    void RemapGoToTargets();
    // Before key frame `index` is deleted: targets after it move back one.
    void NotifyKeyFrameRemoved(int index);
    // The names, "Scene n" or numbers the frame lists show.
    void LabelKeyFrames();
    // The bones timeline: the real frames are set aside while a bones frame
    // is edited, and come back at the end.
    void BeginBonesEdit();
    void EndBonesEdit();
    // The frames set aside while bones are edited.
    CTypedPtrArray<CVKeyFrame>& SavedKeyFrames() { return m_ParkedKeyFrames; }
    int m_SavedCurrentFrame = 0;
    // Several shapes may be edited as bones at once.
    int m_MultiShapeBones = 0;
    // Levels a.level+1 .. b.level move one down and a takes b's level (the
    // mirror for Down).
    void MoveShapeUpToLevel(CShapeParent* a, CShapeParent* b);
    void MoveShapeDownToLevel(CShapeParent* b, CShapeParent* a);
    void RebuildLevelsFromFrames() { RecomputeLevels(); }
    // Objects > Ungroup: in every key frame, one shared step; the records of
    // the group take its place in drawing order and the group record goes.
    void Ungroup(const CShapeParent* group);
    // Every record showing the definition resets its bitmap-fill placement.
    void PropagateDefinitionChange(const CShapeParent* definition);
    // Removes the last entry of the sound from the list (not deleted).
    template <class S = CSwfSound>
    void RemoveSound(S* sound)
    {
        const CObject* key = static_cast<const CObject*>(sound);
        for (int i = m_Sounds.GetSize(); i-- > 0;)
            if (m_Sounds.RawAt(i) == key) {
                m_Sounds.RemoveAt(i);
                return;
            }
    }
    // A gallery preview: every document of the folder (name order) is read
    // into the output frames, the last frame read from each named after
    // the file. Stops at the first document that cannot be read (the
    // reader has told why); what was read stays. 0 then, else 1.
    int LoadFolderAsOutputFrames(const std::string& folder, int convertButtons);
    // Media an outside editor changed since the document's time stamp is
    // read again; a sound whose file is gone is marked missing.
    void ReloadChangedBitmaps();
    void ReloadChangedSounds();
    // The edit buffer.
    int AddBufferShape(ShapeByFrame* record) { return m_BufferShapes.Add(record); }
    int AddBufferKeyFrame(CVKeyFrame* frame) { return m_BufferKeyFrames.Add(frame); }
    void ClearBufferShapes() { m_BufferShapes.RemoveAll(); }
    void ClearBufferKeyFrames() { m_BufferKeyFrames.RemoveAll(); }
    void DeleteBufferObjects();
    // Deletes the buffered key frames, the last first; the objects stay.
    void DeleteBufferKeyFrames();

    // ---- Selection documents and the edit buffer (ZevMovieBuffer.cpp) ----
    // The first four write the buffer file in the working folder and answer
    // 1, or 0 when the movie has no definition or the file could not be
    // written whole (the previous file then stays as it was). A selection
    // writer writes only the selected records and skips frames without
    // one; a merging writer folds duplicate media of the movie first.
    int WriteShapeDocument(const ShapeByFrame* record);
    int WriteFramesDocument(int selectedOnly, int merge);
    int WriteKeyFrameDocument(const CVKeyFrame* keyFrame, int selectedOnly, int merge);
    int WriteStashedFramesDocument(int selectedOnly, int merge);
    // The edit buffer at `path`: 2 when it holds key frames (they win over
    // records), 1 for records, 0 when it is empty or nothing was written.
    // Clips are always written with their timelines, so `renumber` changes
    // nothing.
    int WriteSelectionDocument(const std::string& path, int renumber);
    // Reads the buffer file into this movie's edit buffer (kind 1 records,
    // else key frames), every record moved by (dx, dy); duplicate media
    // are merged and the definitions put in level order. 0 when the file
    // could not be read; nothing of it is kept then.
    int ReadSelectionDocument(int kind, int dx, int dy);
    // 1 when a buffered record (or one inside a buffered group or key
    // frame) shows `movie`.
    int BufferShowsMovie(const CZevMovie* movie) const;
    // Frames can be pasted to a file: a frames buffer, the player stopped,
    // no button timeline, no bones being made.
    int CanPasteFramesToFile() const;
    // Carrying the buffer to another timeline or document: CarryBufferOut
    // writes and empties this movie's buffer and answers the kind written
    // (a buffer showing `next` is dropped instead, so a clip is never pasted
    // into its own timeline); CarryBufferIn empties this movie's buffer and
    // reads a written one back, moved by (dx, dy).
    int CarryBufferOut(const CZevMovie* next);
    int CarryBufferIn(int kind, int dx, int dy);
    // "~tempbuf.zev" in the working folder, in stored form.
    static std::string BufferFilePath(const CDocumentHost& document);
    // Key frames put aside while bones are being made (owned).
    CTypedPtrArray<CVKeyFrame> m_BonesModeKeyFrames;

    // ---- Inserting content (ZevMovieInsert.cpp) ----
    // Staged content keeps its place in the main movie and is laid around
    // a nested timeline's origin: (-304.5, -203). Leaves the outputs as
    // they are in the main movie.
    void GetInsertOffset(float& x, float& y) const;
    // The staged frames become key frames at the end (a lone empty key frame
    // is replaced); in a nested timeline moved by the offset when asked.
    void AppendOutputFramesAsKeyFrames(int applyOffset);
    // The staged frames into key frames `first` .. `last` in order (key
    // frames made past the end, the timeline growing from its end), one undo
    // step labelled `label` in every key frame; staged frames beyond the
    // range are dropped, and the stage emptied (ZevMovieBufferedFrames.cpp).
    void MergeBufferedFrames(int first, int last, const std::string& label, int moveToClipOrigin);
    // The same without refreshing; in a nested timeline every staged record
    // moves by (-x, -y). IntoSymbol also drops old button settings.
    void AppendOutputFramesMoved(float x, float y);
    void AppendOutputFramesIntoSymbol(float x, float y);
    void MoveOutputFramesByInsertOffset();
    // The key frames an insert scope reaches, in order: 588 the current
    // frame, 589 all, 1299 from the current one, 882 up to the next named
    // frame, 1826 to the end of the scene. Groups are never reached.
    std::vector<CVKeyFrame*> KeyFramesOfScope(int scope) const;
    // The scope a new object goes to, -1 when the user cancels.
    int ChooseAddScope(const ShapeByFrame& record, int captionId) const;
    // Moves a new record's centre to the stage centre (the clip's origin in
    // a nested timeline).
    void PlaceAtStageCentre(ShapeByFrame& record) const;
    // A new record made in `keyFrame` goes to the frames of the chosen
    // scope (itself into keyFrame, copies elsewhere) in one step; false
    // when cancelled, and the record and its unused definition are deleted.
    bool AddInstanceToFrames(CVKeyFrame* keyFrame, ShapeByFrame* record);
    void AddTextToFrames(CVKeyFrame* keyFrame, ShapeByFrame* record);
    void AddToFramesFrom(CVKeyFrame* keyFrame, ShapeByFrame* record);
    // Later placed instances named like an earlier one get a fresh name of
    // their kind.
    void MakeInstanceNamesUnique();
    // The repair the reader runs: the same walk.
    void RepairDuplicateInstanceNames() { MakeInstanceNamesUnique(); }
    // An independent copy of copy-buffer record `index` (of `record`): it
    // goes through the buffer document, so the copy's definition, fonts,
    // bitmaps and sounds are new entries of this movie. Null (after a
    // message when the buffer failed) with the copy buffer unchanged.
    ShapeByFrame* DuplicateBufferShape(int index);
    ShapeByFrame* DuplicateShape(ShapeByFrame* record);
    // The record's definition takes a fresh default name of its kind.
    void NameCopyByKind(ShapeByFrame& record) const;
    // Old documents kept a button as a drawn definition flagged "$bt$" with
    // its sounds on the definition. Each such definition with instances
    // becomes a button symbol whose up state holds the drawing, centred on
    // its origin; the instances keep their place and the old definition is
    // purged. `holder` holds this movie. The InFrame form converts what one
    // key frame shows, replacing that frame's instances only.
    void ConvertLegacyButtons(CZevMovieHolder* holder);
    void ConvertLegacyButtonsInFrame(CZevMovieHolder* holder, CVKeyFrame* keyFrame);
    // A button gallery item: the key frame's loose shapes go into the up
    // state of its button instance (the last one), centred on the button's
    // origin; fully transparent shapes are left out. Nothing changes (after
    // a message) when the buffer document fails; 0 then, else 1.
    int MoveSelectionIntoButton(CVKeyFrame& keyFrame);
    // Gallery items staged in frame `frameIndex` go into every key frame of
    // the scope, each frame in one undo step: clip art as one group record
    // per frame (all of one new group definition), a library button as
    // renamed copies of its buttons. The staged frames then go; outside
    // the staged frames nothing else happens.
    void InsertClipArt(int scope, int frameIndex);
    void InsertLibraryButton(int scope, int frameIndex);
    // After the web-interfaces dialog: the chosen document's frames are
    // appended (1216) or merged into the key frames from the first (1217).
    void FinishWebInterfaceInsert();
    // The bones frame's bones and joints become the skeleton of the record
    // whose bones were edited; the bones frame goes.
    void ApplyBonesFrame();
    // Clones of the staged frames' records go into key frames first,
    // first + 1, ... (made past the end), one undo step each; the staged
    // frames go.
    void MergeOutputFrames(int first, const std::string& label);
    // The same over key frames first to last only: staged frames that
    // would land past `last` are left out.
    void MergeOutputFrames(int first, int last, const std::string& label);

private:
    bool ConvertLegacyButton(CZevMovieHolder* holder, CShapeParent* legacy, const std::vector<CVKeyFrame*>& frames);
    // A legacy state drawing, made a sprite glyph of its holder, lands in
    // key frame `keyFrame` of the button's timeline, moved by (dx, dy).
    void CopyStateIntoFrame(CZevMovieHolder* holder, CGlyphHolder* state, int keyFrame, float dx, float dy,
        CZevMovieHolder* target);
    void AddToKeyFrames(const std::vector<CVKeyFrame*>& frames, CVKeyFrame* keyFrame, ShapeByFrame* record,
        bool shared, bool selectCopies);
    void TakeOutputFrames(float dx, float dy, bool sceneFrames, bool clearButtons);
    int InsertNewKeyFrame(int index, bool atSceneEnd, CVKeyFrame* frame);
    template <class F>
    void ForEachGoToFrame(F&& visit);
    void StepAllBack(int steps);
    void StepAllForward(int steps);
    void RemoveFramesAddedBy(int stamp);
    // Key frames an undone step had added, kept for its Redo: where each
    // stood and the scene that held it (-1 none).
    struct SetAsideFrame {
        int stamp = 0, index = 0, scene = -1;
        CVKeyFrame* frame = nullptr;
    };
    std::vector<SetAsideFrame> m_SetAsideFrames;
    void PutBackFramesAddedBy(int stamp);
    // Deletes the kept frames whose step no key frame can redo any more.
    void DropUnreachableSetAsideFrames();
    void DeleteSetAsideFrames();
    // The last key frame numbered below `number` (the numbers given before
    // frames went): shown in place of a frame that went.
    const CVKeyFrame* KeptFrameBefore(int number) const;
    // After a step's frames went or came back: the only scene holds the
    // movie's frames, the navigation bar the current scene's; `shown`
    // becomes the current frame (the first when null).
    void AfterFramesOfStep(const CVKeyFrame* shown);

    template <class T>
    static int AddToFirstGap(CTypedPtrArray<T>& list, CObject* item)
    {
        return list.AddRawToFirstGap(item);
    }
};
