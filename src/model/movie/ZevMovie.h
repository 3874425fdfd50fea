// One timeline: the main movie or the nested movie of a clip, button or
// component. It owns its key frames and every definition the frames point
// at, keeps the scratch lists of the copy buffer, previews and level
// recomputation, and a few flags and counters.
#pragma once

#include <string>

#include "model/Object.h"
#include "model/TypedPtrArray.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeParent.h"

class CDocumentHost;
class CGlyphHolder;
class CShapeBitmap;
class CShapeFont;
class CShapeParent;
class CSwfSound;
class CTweenShape;
class CRecordReader;
class CVKeyFrame;
class CZevDoc;
class ShapeByFrame;
struct CReadingState;

class CZevMovie : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CZevMovie)
    CZevMovie();
    ~CZevMovie() override;
    CZevMovie(const CZevMovie&) = delete;
    CZevMovie& operator=(const CZevMovie&) = delete;

    void SetDocument(CZevDoc* document) { m_Document = document; }
    CZevDoc* GetDocument() const { return m_Document; }

    // Holders and library entries that use the timeline; never deletes.
    void AddRef() { ++m_UseCount; }
    void Release() { --m_UseCount; }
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
    int Load(CRecordReader& reader, CZevDoc& document);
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

    // ---- Scalars ----
    int m_OwnsContents = 1;
    int m_Exported = 1;
    int m_SwfCharacterId = 0;
    int m_SaveId = 0;
    int m_TweenShapeCount = 0;
    int m_EditContextFrame = 0;
    int m_ReadBases[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int m_LastObjectId = 0;
    int m_ImportFramePos = 0;
    std::string m_ClassName;
    std::string m_BaseClass;
    CZevDoc* m_Document = nullptr;
    // A font made on first need for symbols and widgets; not in m_ShapeFonts.
    CObject* m_OwnedFont = nullptr;
    int m_ComponentKind = 0;
    int m_ExportVisited = 0;
    int m_ScriptChecked = 0;
    int m_IsMainMovie = 1;
    int m_ExportsInline = 0;
    int m_IsFlvTimeline = 0;
    int m_IsComponentTimeline = 0;
    int m_OutputMode = 0;
    int m_OutputOverlay = 0;
    int m_ClassOption = 0;
    int m_ScriptState = -1;
    int m_OutputFrameOffset = 0;
    int m_UseCount = 0;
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
    void SetLinkageOrClassName(const CDocumentHost& document, const std::string& name);
    void GetLinkageSettings(std::string& linkage, std::string& className, std::string& baseClass, int& option,
        int& exported) const;
    void SetClassSettings(const std::string& className, const std::string& baseClass, int option, int exported);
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
    CZevMovie* SetOwnedFont(CObject* font)
    {
        m_OwnedFont = font;
        return this;
    }
    CObject* GetOwnedFont() const { return m_OwnedFont; }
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

private:
    int InsertNewKeyFrame(int index, bool atSceneEnd, CVKeyFrame* frame);

    template <class T>
    static int AddToFirstGap(CTypedPtrArray<T>& list, CObject* item)
    {
        return list.AddRawToFirstGap(item);
    }
};
