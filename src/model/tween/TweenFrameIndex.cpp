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
    auto [entry, added] = m_Showing.try_emplace(definition);
    std::vector<int>& numbers = entry->second;
    if (added) {
        // One walk per frame, not one per frame and definition.
        if (m_Records.empty()) {
            m_Records.resize(static_cast<size_t>(GetFrameCount()));
            for (int n = 0; n < GetFrameCount(); ++n)
                if (const CVKeyFrame* frame = m_Movie.GetKeyFrame(m_KeyIndex[static_cast<size_t>(n)]))
                    m_Records[static_cast<size_t>(n)] = std::make_unique<CDefinitionIndex>(*frame);
        }
        for (int n = 0; n < GetFrameCount(); ++n)
            if (const CDefinitionIndex* records = m_Records[static_cast<size_t>(n)].get())
                if (records->Find(definition))
                    numbers.push_back(n);
    }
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
