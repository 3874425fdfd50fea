/*
 * Answers questions about the movie's lists and takes single entries out of them by pointer, with
 * 1 for yes or done and 0 for no or not found.
 */
#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

int CZevMovie::GetShapeParentNumber(const CShapeParent* definition) const
{
    // The number counts from one: the entry at index 0 gives 1, and a Find result of -1 gives 0
    // for a definition not in the list.
    return m_ShapeParents.Find(definition) + 1;
}

int CZevMovie::HasShapeParent(const CShapeParent* definition) const
{
    return m_ShapeParents.Find(definition) >= 0 ? 1 : 0;
}

int CZevMovie::RemoveShapeParent(const CShapeParent* definition)
{
    const int index = m_ShapeParents.Find(definition);
    if (index < 0)
        return 0;
    m_ShapeParents.RemoveAt(index);
    return 1;
}

int CZevMovie::RemoveOutputFrame(const CVKeyFrame* frame)
{
    const int index = m_OutputFrames.Find(frame);
    if (index < 0)
        return 0;
    m_OutputFrames.RemoveAt(index);
    return 1;
}

int CZevMovie::RemoveKeyFrame(const CVKeyFrame* frame)
{
    // Done before the search, so the cached indexes are dropped even when the frame is not found.
    GetDocumentHost().ClearCachedFrameIndexes();
    const int index = m_KeyFrames.Find(frame);
    if (index < 0) {
        m_FramesChanged = m_FrameListChanged = 1;
        return 0;
    }
    m_KeyFrames.RemoveAt(index);
    return 1;
}

int CZevMovie::CanUndoInKeyFrame(int index) const
{
    // GetKeyFrame is not called on an empty list; that case answers 0, as does a null frame.
    const CVKeyFrame* frame = m_KeyFrames.IsEmpty() ? nullptr : GetKeyFrame(index);
    return frame && frame->CanUndo() ? 1 : 0;
}

int CZevMovie::CanRedoInKeyFrame(int index) const
{
    const CVKeyFrame* frame = m_KeyFrames.IsEmpty() ? nullptr : GetKeyFrame(index);
    return frame && frame->CanRedo() ? 1 : 0;
}

int CZevMovie::HasButton() const
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (const CShapeParent* definition = m_ShapeParents.GetAt(i); definition && definition->IsButton())
            return 1;
    return 0;
}

int CZevMovie::GetPlayFrameCount() const
{
    // Either output flag is enough to count the output frames instead of the key frames.
    return m_OutputMode || m_OutputOverlay ? m_OutputFrames.GetSize() : m_KeyFrames.GetSize();
}
