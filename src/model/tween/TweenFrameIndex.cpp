#include "model/tween/TweenFrameIndex.h"

#include <algorithm>

#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/tween/TweenBuild.h"

CTweenFrameIndex::CTweenFrameIndex(const CZevMovie& movie) : m_Movie(movie)
{
    for (int i = 0; i < movie.m_KeyFrames.GetSize(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        const bool group = frame && frame->IsGroup();
        m_FrameNumber.push_back(group ? -1 : GetFrameCount());
        if (!group)
            m_KeyIndex.push_back(i);
    }
}

CTweenFrameIndex::~CTweenFrameIndex() = default;

int CTweenFrameIndex::GetKeyFrameOfFrameNumber(int n) const
{
    return n >= 0 && n < GetFrameCount() ? m_KeyIndex[static_cast<size_t>(n)] : -1;
}

int CTweenFrameIndex::GetFrameNumberOfKeyFrame(int index) const
{
    return index >= 0 && index < static_cast<int>(m_FrameNumber.size()) ? m_FrameNumber[static_cast<size_t>(index)]
                                                                          : -1;
}

int CTweenFrameIndex::CountFramesShowing(const CShapeParent* definition, int p) const
{
    // Only the frames before p count, so only they are read, in order: one
    // walk of each frame's records for all definitions, however many builds
    // ask.
    const int limit = std::clamp(p, 0, GetFrameCount());
    for (; m_Scanned < limit; ++m_Scanned) {
        const CVKeyFrame* frame = m_Movie.GetKeyFrame(m_KeyIndex[static_cast<size_t>(m_Scanned)]);
        if (!frame)
            continue;
        m_Shown.clear();
        frame->GatherShownDefinitions(m_Shown);
        for (const CShapeParent* shown : m_Shown) {
            std::vector<int>& numbers = m_Showing[shown];
            if (numbers.empty() || numbers.back() != m_Scanned)
                numbers.push_back(m_Scanned);
        }
    }
    if (limit == 0)
        return 0;
    const auto found = m_Showing.find(definition);
    if (found == m_Showing.end())
        return 0;
    const std::vector<int>& numbers = found->second;
    return static_cast<int>(std::lower_bound(numbers.begin(), numbers.end(), p) - numbers.begin());
}

CFrameTweens CTimelineTweens::Build(int keyIndex)
{
    if (!m_Index)
        m_Index = std::make_unique<CTweenFrameIndex>(m_Movie);
    FrameTweenOptions options;
    options.frameIndex = m_Index.get();
    return m_Movie.BuildFrameTweens(m_Index->GetFrameNumberOfKeyFrame(keyIndex), options);
}
