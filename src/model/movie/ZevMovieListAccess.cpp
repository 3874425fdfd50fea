// The movie's list access, the reader's slot reservation, whole-list
// operations on the key frames, and the frame-count commands of the Frames
// menu.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "format/zev/ReadingState.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

// The "Number of Frames" dialog's range.
constexpr int kMaxAddedFrames = 999;

// Makes room for n entries after the first base ones: with base 3 and n 5 the list gets 8 slots. A
// count below 1 or a negative base leaves it as it is.
template <class T>
void ReserveSlots(CTypedPtrArray<T>& list, int n, int base)
{
    if (n < 1 || base < 0)
        return;
    // Added up in 64 bits, because base + n can overflow an int when n is huge; the size is then
    // capped at INT_MAX.
    const long long size = static_cast<long long>(base) + n;
    list.SetSize(size > INT_MAX ? INT_MAX : static_cast<int>(size));
}

// Searches from the back, so when two definitions share a level the one later in the list wins.
// Returns null when none matches.
CShapeParent* FindLastByLevel(const CTypedPtrArray<CShapeParent>& list, int level)
{
    for (int i = list.GetSize(); i-- > 0;)
        if (CShapeParent* definition = list.GetAt(i); definition && definition->GetLevel() == level)
            return definition;
    return nullptr;
}

// Puts `count` new key frames where both frame-count commands put them:
// after the current scene's last frame when scenes are in use, else at the
// end of the movie.
void AddFrames(CZevMovie& movie, int count, const std::function<CVKeyFrame*()>& make)
{
    CDocumentHost& document = GetDocumentHost();
    if (document.UsesSceneFrames() && document.GetSceneCount() > 1) {
        const int scene = document.FindSceneOfFrame(GetMainFrameState().m_CurrentFrame);
        const int start = document.GetSceneStartFrame(scene);
        const int frames = document.GetSceneFrameCount(scene);
        for (int i = 0; i < count; ++i)
            movie.InsertKeyFrameBefore(start + frames + i, make());
        document.AddFramesToScene(scene, count);
    } else {
        for (int i = 0; i < count; ++i)
            movie.AddKeyFrame(make());
        // With a single scene in the main movie, that scene must cover the whole movie. The
        // difference is added rather than the count: 12 key frames against a scene of 10 adds 2,
        // which also closes an earlier gap.
        if (movie.m_IsMainMovie && document.GetSceneCount() == 1)
            document.AddFramesToScene(0, movie.GetKeyFrameCount() - document.GetSceneFrameCount(0));
    }
    // The key frames were numbered first: a "go to frame" follows its own.
    movie.RemapGoToTargets();
    movie.SetFramesChanged();
    document.SetModifiedFlag();
}

}  // namespace

// Either output flag is enough to switch playback from the key frames to the output frames.
CVKeyFrame* CZevMovie::GetPlayFrame(int index) const
{
    return (m_OutputMode || m_OutputOverlay) ? GetOutputFrame(index) : GetKeyFrame(index);
}

CShapeParent* CZevMovie::FindShapeParentByLevel(int level) const
{
    return FindLastByLevel(m_ShapeParents, level);
}

CShapeParent* CZevMovie::FindBonesParentByLevel(int level) const
{
    return FindLastByLevel(m_BonesParents, level);
}

// This and the Reserve methods below differ only in their list and its base. The base comes from
// the reading state, so entries already in the list keep their slots when another document is read
// in.
void CZevMovie::ReserveSounds(int n, const CReadingState& reading)
{
    ReserveSlots(m_Sounds, n, reading.m_SoundBase);
}

void CZevMovie::ReserveShapeBitmaps(int n, const CReadingState& reading)
{
    ReserveSlots(m_ShapeBitmaps, n, reading.m_ShapeBitmapBase);
}

void CZevMovie::ReserveCharGlyphParents(int n, const CReadingState& reading)
{
    ReserveSlots(m_CharGlyphParents, n, reading.m_CharGlyphParentBase);
}

void CZevMovie::ReserveShapeFonts(int n, const CReadingState& reading)
{
    ReserveSlots(m_ShapeFonts, n, reading.m_ShapeFontBase);
}

void CZevMovie::ReserveSymbolGlyphParents(int n, const CReadingState& reading)
{
    ReserveSlots(m_SymbolGlyphParents, n, reading.m_SymbolGlyphParentBase);
}

void CZevMovie::ReserveGlyphHolders(int n, const CReadingState& reading)
{
    ReserveSlots(m_GlyphHolders, n, reading.m_GlyphHolderBase);
}

void CZevMovie::ReserveBonesParents(int n, const CReadingState& reading)
{
    ReserveSlots(m_BonesParents, n, reading.m_BonesParentBase);
}

void CZevMovie::ReserveShapeParents(int n, const CReadingState& reading)
{
    ReserveSlots(m_ShapeParents, n, reading.m_ShapeParentBase);
}

// The base is 0 here, so n is the size of the whole list, not an addition to it.
void CZevMovie::SetKeyFrameCount(int n)
{
    ReserveSlots(m_KeyFrames, n, 0);
}

void CZevMovie::RemoveEmptyKeyFrameSlots()
{
    // Runs from the back, since removing a slot shifts the ones after it and a forward loop would
    // skip the neighbour.
    for (int i = m_KeyFrames.GetSize(); i-- > 0;)
        if (!m_KeyFrames.GetAt(i))
            m_KeyFrames.RemoveAt(i);
}

// Clears the pointers but keeps the slots, so the size and the indexes stay as they were.
// RemoveEmptyKeyFrameSlots can drop the slots afterwards.
void CZevMovie::DetachKeyFrames()
{
    for (int i = m_KeyFrames.GetSize(); i-- > 0;)
        m_KeyFrames.SetAt(i, nullptr);
}

void CZevMovie::DeleteKeyFramesAfterFirst()
{
    // Stops before index 0; a list with one frame or none is left untouched. Each frame leaves the
    // list before it is deleted, so the list never holds a dead pointer.
    for (int i = m_KeyFrames.GetSize(); i-- > 1;) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        m_KeyFrames.RemoveAt(i);
        delete frame;
    }
}

void CZevMovie::SetMasksShown(bool shown)
{
    for (int i = 0; i < GetShapeParentCount(); ++i)
        if (CShapeParent* shape = GetShapeParent(i); shape && shape->IsMask())
            shape->SetMaskShown(shown ? 1 : 0);
}

// The two flags are raised together here, so callers that alter the frame list need only this one
// call.
void CZevMovie::SetFramesChanged()
{
    m_FramesChanged = 1;
    m_FrameListChanged = 1;
}

// A count outside 1 to 999 is ignored, not clamped.
void CZevMovie::AddBlankFrames(int count)
{
    if (count < 1 || count > kMaxAddedFrames)
        return;
    // AddFrames ends with a remap that relies on the old numbers, so they are brought up to date
    // before anything is added.
    RenumberKeyFrames();
    const std::string label = "Add Blank Frames";
    // The step begins in the existing frames before any new one joins; the new frames are then
    // made with the same stamp and label.
    const int stamp = BeginStepInEveryFrame(label);
    AddFrames(*this, count, [&] { return NewFrameOfStep(stamp, label, nullptr, false); });
}

// The source is the movie's last key frame, even when the copies are placed after an earlier
// scene. An empty movie or an empty last slot does nothing.
void CZevMovie::DuplicateLastFrame(int count)
{
    if (count < 1 || count > kMaxAddedFrames || m_KeyFrames.GetSize() == 0)
        return;
    RenumberKeyFrames();
    // Fetched once, before the list grows, so every copy is made from the same frame and not from
    // the copy before it.
    const CVKeyFrame* last = m_KeyFrames.GetAt(m_KeyFrames.GetSize() - 1);
    if (!last)
        return;
    const std::string label = "Duplicate Last Frame";
    const int stamp = BeginStepInEveryFrame(label);
    AddFrames(*this, count, [&] { return NewFrameOfStep(stamp, label, last, true); });
}

// Keeps the playing time of each frame about the same when the frame rate changes. Frames whose
// tween unit is not 1 are left alone.
void CZevMovie::RescaleTweenCounts(double oldRate, double newRate)
{
    // A rate of 0 or less measures no time: every count stays.
    if (!(oldRate > 0) || !(newRate > 0))
        return;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (!frame || frame->GetTweenUnit() != 1)
            continue;
        // A key frame lasts its tweens plus itself. From rate 12 to 24, 4 tweens are 5 frames,
        // which become 10, so 9 tweens remain. From 24 to 12, a frame without tweens gives 0.5,
        // rounded down to 0 and then -1, which the clamp lifts to 0.
        const double frames = newRate / oldRate * (frame->GetTweens() + 1.0);
        // Above the limit a saved count would not load again.
        const double tweens = std::clamp(std::floor(frames) - 1, 0.0, static_cast<double>(kMaxTweenCount));
        // A count that lands on the default follows the default again.
        frame->SetTweens(static_cast<int>(tweens));
    }
}

namespace {

// Players above 8 run ActionScript 3, whose symbols are named by class.
bool UsesClassNames(const CDocumentHost& document)
{
    return document.GetExportFlashVersion() > 8;
}

}  // namespace

// Version 8 reads the linkage name and version 9 the class name. SetLinkageOrClassName uses the
// same test, so a name set for one version is read back for that version.
void CZevMovie::GetLinkageOrClassName(std::string& name, const CDocumentHost& document) const
{
    name = UsesClassNames(document) ? m_ClassName : m_Linkage;
}

// For ActionScript 3 a class name alone is not enough, the export flag must be set too. Otherwise
// any linkage name counts as exported.
bool CZevMovie::IsExportedSymbol(const CDocumentHost& document) const
{
    return document.IsAS3() ? !m_ClassName.empty() && m_Exported != 0 : !m_Linkage.empty();
}

// Only the name for the document's version is written; the other one keeps its value.
void CZevMovie::SetLinkageOrClassName(const CDocumentHost& document, const std::string& name)
{
    (UsesClassNames(document) ? m_ClassName : m_Linkage) = name;
}

void CZevMovie::GetLinkageSettings(std::string& linkage, std::string& className, std::string& baseClass, int& option,
    int& exported) const
{
    linkage = m_Linkage;
    className = m_ClassName;
    baseClass = m_BaseClass;
    option = m_ClassOption;
    exported = m_Exported;
}

// Leaves the linkage name alone, although GetLinkageSettings returns it together with these four.
// A caller that edits all five must set it separately.
void CZevMovie::SetClassSettings(const std::string& className, const std::string& baseClass, int option, int exported)
{
    m_ClassName = className;
    m_BaseClass = baseClass;
    m_ClassOption = option;
    m_Exported = exported;
}
