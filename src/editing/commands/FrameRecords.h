// What the editing commands ask of the edited timeline again and again: the
// records of a key frame and the key frame the window shows.
#pragma once

#include <vector>

#include "document/ZevDoc.h"
#include "editing/commands/EditingHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"

namespace editing {

// The records of a frame from the bottom, without empty slots.
inline std::vector<ShapeByFrame*> RecordsOf(const CVKeyFrame& frame)
{
    std::vector<ShapeByFrame*> out;
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record)
            out.push_back(record);
    return out;
}

// The key frame the window shows in the edited timeline; null for none or
// a frame-group entry.
inline CVKeyFrame* ShownKeyFrame(CEditingHost& host)
{
    CZevDoc* doc = host.EditedDocument();
    if (!doc)
        return nullptr;
    CZevMovie& movie = doc->CurrentMovie();
    const int index = host.EditingState().m_CurrentFrame;
    CVKeyFrame* frame = index >= 0 && index < movie.m_KeyFrames.GetSize() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    return frame && !frame->IsGroup() ? frame : nullptr;
}

// The topmost record of the shown key frame that `takes` (checked after the
// selection), or null.
template <class Takes>
ShapeByFrame* TopmostSelectedThat(CEditingHost& host, Takes takes)
{
    CVKeyFrame* frame = ShownKeyFrame(host);
    if (!frame)
        return nullptr;
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if ((*it)->IsSelected() && takes(**it))
            return *it;
    return nullptr;
}

// The topmost selected record of the shown key frame (the object whose values
// a colour row starts from), or null.
inline ShapeByFrame* TopmostSelected(CEditingHost& host)
{
    return TopmostSelectedThat(host, [](const ShapeByFrame&) { return true; });
}

// The topmost selected record the user may edit (a modify starts from it),
// or null: a locked one above it is passed over.
inline ShapeByFrame* TopmostSelectedEditable(CEditingHost& host)
{
    return TopmostSelectedThat(host, [](const ShapeByFrame& record) { return record.IsSelectedAndEditable(); });
}

// Whether a fill command reaches the record: a movie clip, a button, a
// component and placed media keep the colours of what they show.
inline bool TakesFill(const ShapeByFrame& record)
{
    return !(record.IsSprite() || record.IsComponent() || record.IsSwf() || record.IsFlvSprite() ||
             record.IsGifSprite() || record.IsImported3DSprite());
}

// The topmost selected record a fill reaches, or null.
inline ShapeByFrame* TopmostSelectedFillable(CEditingHost& host)
{
    return TopmostSelectedThat(host, [](const ShapeByFrame& record) { return TakesFill(record); });
}

}  // namespace editing
