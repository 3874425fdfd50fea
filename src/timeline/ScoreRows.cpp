#include "timeline/ScoreRows.h"

#include <algorithm>

#include "model/MainFrameState.h"
#include "model/edit/GlobalChange.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

bool IsListed(const CShapeParent* shape, const std::set<const CShapeParent*>& expanded)
{
    int guard = 0;
    for (const CShapeParent* group = shape->m_GroupDefinition; group && guard < 256;
         group = group->m_GroupDefinition, ++guard)
        if (!expanded.count(group))
            return false;
    return true;
}

// The object's record in the key frame: the state byte it shows there.
std::uint8_t StateIn(const CVKeyFrame& frame, const CShapeParent* shape)
{
    if (frame.IsGroup())
        return kScoreAbsent;
    for (const ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->GetShape() == shape)
            return record->IsSelected() || shape->m_SelectedInAllFrames ? kScoreSelected : kScorePresent;
    return kScoreAbsent;
}

}  // namespace

bool CSelectionScoreItem::IsPresentAnywhere() const
{
    return std::any_of(m_States.begin(), m_States.end(), [](std::uint8_t s) { return s != kScoreAbsent; });
}

int GroupDepth(const CShapeParent* shape)
{
    int depth = 0;
    for (const CShapeParent* group = shape ? shape->m_GroupDefinition : nullptr; group && depth < 256;
         group = group->m_GroupDefinition)
        ++depth;
    return depth;
}

ScoreRows BuildSelectionRows(const CZevMovie& movie, int sceneStart, int sceneEnd,
                             const std::set<const CShapeParent*>& expanded)
{
    ScoreRows rows;
    const int keyFrames = movie.GetKeyFrameCount();
    sceneStart = std::clamp(sceneStart, 0, keyFrames);
    sceneEnd = std::clamp(sceneEnd, sceneStart, keyFrames);
    const int frameCount = sceneEnd - sceneStart;
    if (frameCount == 0)
        return rows;
    // One place per level; a later definition of a level takes its place.
    std::vector<CShapeParent*> levels;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* shape = movie.GetShapeParent(i);
        if (!shape || !IsListed(shape, expanded) || shape->GetLevel() < 0)
            continue;
        const auto level = static_cast<std::size_t>(shape->GetLevel());
        if (level >= levels.size())
            levels.resize(level + 1, nullptr);
        levels[level] = shape;
    }
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        CShapeParent* shape = *it;
        if (!shape)
            continue;
        std::unique_ptr<CSelectionScoreItem> row =
            shape->IsGroupParent() ? std::make_unique<CGroupSelectionScoreItem>(shape, shape->Name(), frameCount)
                                   : std::make_unique<CSelectionScoreItem>(shape, shape->Name(), frameCount);
        for (int f = sceneStart; f < sceneEnd; ++f) {
            const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(f);
            const std::uint8_t state = frame ? StateIn(*frame, shape) : kScoreAbsent;
            if (state != kScoreAbsent)
                row->SetPresence(f - sceneStart, state == kScoreSelected);
        }
        if (row->IsPresentAnywhere())
            rows.push_back(std::move(row));
    }
    return rows;
}

void RefreshSelectionMarks(ScoreRows& rows, const CZevMovie& movie, int sceneStart)
{
    for (auto& row : rows) {
        const CShapeParent* shape = row->GetShape();
        if (!shape)
            continue;
        for (int f = 0; f < row->FrameCount(); ++f) {
            const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(sceneStart + f);
            const std::uint8_t state = frame ? StateIn(*frame, shape) : kScoreAbsent;
            if (state != kScoreAbsent)
                row->SetPresence(f, state == kScoreSelected);
        }
    }
}

int ScoreGeometry::FrameAt(int x) const
{
    const int x0 = frameAreaLeft - kCellWidth * firstVisible;
    if (x < frameAreaLeft - kCellWidth / 2)
        return -1;
    return (x - x0 + kCellWidth / 2) / kCellWidth;
}

void SelectObjectInKeyFrame(CZevMovie& movie, CMainFrameState& state, int index, ShapeByFrame* record, bool add)
{
    CVKeyFrame* key = index >= 0 && index < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    if (!key || key->IsGroup() || !record)
        return;
    if (!add) {
        if (state.m_SelectionScope != 1)
            for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
                if (CVKeyFrame* other = movie.m_KeyFrames.GetAt(i); other && other != key && !other->IsGroup())
                    other->DeselectAll(0);
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            if (CShapeParent* shape = movie.GetShapeParent(i); shape && !key->FindShapeByDefinition(shape))
                shape->m_SelectedInAllFrames = 0;
        key->DeselectAll(0);
    }
    CGlobalSelectShape(state, record).Execute();
}
