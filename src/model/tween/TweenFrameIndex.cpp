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
    // Only the frames before p count, so only they are read: one walk of each
    // frame's records for all definitions, and each definition's frames found
    // once, however many builds ask.
    const int limit = std::clamp(p, 0, GetFrameCount());
    if (limit == 0)
        return 0;
    if (m_Records.empty()) {
        m_Records.resize(static_cast<size_t>(GetFrameCount()));
        m_RecordsMade.assign(static_cast<size_t>(GetFrameCount()), 0);
    }
    Showing& showing = m_Showing[definition];
    for (int n = showing.scanned; n < limit; ++n) {
        const auto at = static_cast<size_t>(n);
        if (!m_RecordsMade[at]) {
            m_RecordsMade[at] = 1;
            if (const CVKeyFrame* frame = m_Movie.GetKeyFrame(m_KeyIndex[at]))
                m_Records[at] = std::make_unique<CDefinitionIndex>(*frame);
        }
        if (const CDefinitionIndex* records = m_Records[at].get(); records && records->Find(definition))
            showing.numbers.push_back(n);
    }
    showing.scanned = std::max(showing.scanned, limit);
    return static_cast<int>(std::lower_bound(showing.numbers.begin(), showing.numbers.end(), p) -
                            showing.numbers.begin());
}

CFrameTweens CTimelineTweens::Build(int keyIndex)
{
    if (!m_Index)
        m_Index = std::make_unique<CTweenFrameIndex>(m_Movie);
    FrameTweenOptions options;
    options.frameIndex = m_Index.get();
    return m_Movie.BuildFrameTweens(m_Index->GetFrameNumberOfKeyFrame(keyIndex), options);
}
