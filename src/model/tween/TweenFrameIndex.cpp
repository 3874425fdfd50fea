/*
 * Numbers a movie's non-group key frames and counts how many frames before a given one show a
 * definition. The constructor fills both number maps. Counting is lazy: frames are read in order,
 * as far as a question needs, and the results stay in mutable members, so even const calls change
 * shared state and two threads must not use one index at once. A hash table leads from a
 * definition to its ascending list of frame numbers. CTimelineTweens keeps one index for all its
 * builds.
 */
#include "model/tween/TweenFrameIndex.h"

#include <algorithm>
#include <cstdint>

#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/tween/TweenBuild.h"

CTweenFrameIndex::CTweenFrameIndex(const CZevMovie& movie) : m_Movie(movie)
{
    for (int i = 0; i < movie.m_KeyFrames.GetSize(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        const bool group = frame && frame->IsGroup();
        // The count is read before this key frame is added, so it is the frame's own number. A
        // group, A, B, a group and C give m_FrameNumber -1, 0, 1, -1, 2 and m_KeyIndex 1, 2, 4. A
        // null entry counts as a frame.
        m_FrameNumber.push_back(group ? -1 : GetFrameCount());
        if (!group)
            m_KeyIndex.push_back(i);
    }
}

// Defined here because the header only forward-declares CDefinitionIndex, and unique_ptr needs the
// complete type to delete it.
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

namespace {

std::size_t FirstSlot(const CShapeParent* definition, std::size_t mask)
{
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(definition) >> 4) * 0x9E3779B97F4A7C15ull >>
                                    20) &
           mask;
}

}  // namespace

int CTweenFrameIndex::FindShowing(const CShapeParent* definition) const
{
    if (m_Slots.empty())
        return -1;
    // The size is a power of two (64, then doubled), so the mask wraps the probe. The walk ends
    // because half the slots or more are empty, and an empty slot's index is the -1 to return.
    const std::size_t mask = m_Slots.size() - 1;
    for (std::size_t slot = FirstSlot(definition, mask);; slot = (slot + 1) & mask) {
        const auto& [key, index] = m_Slots[slot];
        if (index < 0 || key == definition)
            return index;
    }
}

int CTweenFrameIndex::Showing(const CShapeParent* definition) const
{
    if (const int known = FindShowing(definition); known >= 0)
        return known;
    // A 33rd definition makes 2 × 33 = 66 > 64, so the table grows to 128 first. Only the indexes
    // are placed anew; the lists in m_Numbers stay where they are.
    if (2 * (m_Numbers.size() + 1) > m_Slots.size()) {
        std::vector<std::pair<const CShapeParent*, int>> old(std::max<std::size_t>(64, 2 * m_Slots.size()),
                                                             {nullptr, -1});
        old.swap(m_Slots);
        const std::size_t mask = m_Slots.size() - 1;
        for (const auto& entry : old)
            if (entry.second >= 0) {
                std::size_t slot = FirstSlot(entry.first, mask);
                while (m_Slots[slot].second >= 0)
                    slot = (slot + 1) & mask;
                m_Slots[slot] = entry;
            }
    }
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t slot = FirstSlot(definition, mask);
    while (m_Slots[slot].second >= 0)
        slot = (slot + 1) & mask;
    m_Slots[slot] = {definition, static_cast<int>(m_Numbers.size())};
    m_Numbers.emplace_back();
    return static_cast<int>(m_Numbers.size()) - 1;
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
        // Most frames show what the frame before showed, in the same order:
        // their lists are known without a search.
        if (m_Shown != m_ShownBefore) {
            m_ShownLists.clear();
            for (const CShapeParent* shown : m_Shown)
                m_ShownLists.push_back(Showing(shown));
            m_ShownBefore.swap(m_Shown);
        }
        for (const int list : m_ShownLists) {
            std::vector<int>& numbers = m_Numbers[static_cast<size_t>(list)];
            // A definition listed twice in one frame counts once; the numbers only rise, so
            // checking the last is enough.
            if (numbers.empty() || numbers.back() != m_Scanned)
                numbers.push_back(m_Scanned);
        }
    }
    if (limit == 0)
        return 0;
    const int found = FindShowing(definition);
    if (found < 0)
        return 0;
    const std::vector<int>* numbers = &m_Numbers[static_cast<size_t>(found)];
    // Most ask after the last frame that shows the definition.
    if (numbers->empty() || numbers->back() < p)
        return static_cast<int>(numbers->size());
    // An earlier call may have read past p: with 0, 2, 5 and p = 3 the answer is 2.
    return static_cast<int>(std::lower_bound(numbers->begin(), numbers->end(), p) - numbers->begin());
}

const CDefinitionIndex& CTweenFrameIndex::RecordsOf(const CVKeyFrame& frame) const
{
    if (!m_Records)
        m_Records = std::make_unique<CDefinitionIndex>();
    m_Records->Fill(frame);
    return *m_Records;
}

CFrameTweens CTimelineTweens::Build(int keyIndex)
{
    if (!m_Index)
        m_Index = std::make_unique<CTweenFrameIndex>(m_Movie);
    FrameTweenOptions options;
    options.frameIndex = m_Index.get();
    return m_Movie.BuildFrameTweens(m_Index->GetFrameNumberOfKeyFrame(keyIndex), options);
}
