// What a record adds to an export beyond its drawing: its button sound and
// actions in the frame-sound schedule, a component's first-frame script,
// and the removal of one effect from the definition's typed effect lists.
#include <algorithm>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/action/Action.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/DialogValues.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"

namespace {

constexpr int kSoundStarts = 1;
constexpr int kSoundGoesOn = 2;
constexpr int kUnloadMovie = 6;
constexpr int kStopSounds = 7;
constexpr int kGoToFrame = 10;
constexpr int kJumpBack = 11;
constexpr int kJumpForward = 12;

// The seconds one row of the schedule lasts: its key frame and the frames
// tweened after it. Nothing passes at a rate below one frame a second.
float RowSeconds(const CFrameSoundRow& row, float frameRate)
{
    if (frameRate < 1.0f)
        return 0.0f;
    const int tweens = row.m_KeyFrame ? std::max(0, row.m_KeyFrame->GetTweens()) : 0;
    return static_cast<float>(tweens + 1) / frameRate;
}

bool StopsSounds(const CVKeyFrame* frame)
{
    for (int i = 0; frame && i < frame->GetActionCount(); ++i)
        if (const CAction* action = frame->GetActionAt(i)) {
            const int kind = action->GetKind();
            if (kind == kUnloadMovie || kind == kStopSounds)
                return true;
        }
    return false;
}

int FirstFreeEntry(const CFrameSoundRow& row, int from)
{
    for (int e = from; e < CFrameSoundRow::kEntries; ++e)
        if (row.m_Kinds[static_cast<size_t>(e)] == 0)
            return e;
    return -1;
}

// The button sound a definition plays and how often.
CSwfSound* ButtonSound(const CShapeParent& definition, int& loops)
{
    if (CSwfSound* sound = definition.GetOverSound()) {
        loops = definition.GetOverSoundLoops();
        return sound;
    }
    if (CSwfSound* sound = definition.GetDownSound()) {
        loops = definition.GetDownSoundLoops();
        return sound;
    }
    loops = definition.GetUpSoundLoops();
    return definition.GetUpSound();
}

}  // namespace

void ShapeByFrame::ScheduleEffects(CFrameSoundSchedule& schedule, int startRow, float frameRate)
{
    std::vector<CFrameSoundRow>& rows = schedule.m_Rows;
    if (!m_Shape || m_Shape->m_ChangeMark || startRow < 0 || startRow >= static_cast<int>(rows.size()))
        return;
    const auto rowAt = [&](int r) -> CFrameSoundRow& { return rows[static_cast<size_t>(r)]; };

    int loops = 0;
    if (const CSwfSound* sound = ButtonSound(*m_Shape, loops)) {
        m_Shape->m_ChangeMark = 1;
        const float duration = static_cast<float>(std::max(1, loops)) * sound->m_fDuration;
        // One entry free in every row the sound spans.
        int entry = 0;
        float elapsed = 0.0f;
        for (int r = startRow; r < static_cast<int>(rows.size()) && elapsed <= duration; ++r) {
            const int free = FirstFreeEntry(rowAt(r), entry);
            entry = free < 0 ? CFrameSoundRow::kEntries - 1 : free;
            elapsed += RowSeconds(rowAt(r), frameRate);
        }
        elapsed = 0.0f;
        for (int r = startRow; r < static_cast<int>(rows.size()) && elapsed <= duration; ++r) {
            CFrameSoundRow& row = rowAt(r);
            if (StopsSounds(row.m_KeyFrame))
                break;
            row.m_Kinds[static_cast<size_t>(entry)] = r == startRow ? kSoundStarts : kSoundGoesOn;
            row.m_Definitions[static_cast<size_t>(entry)] = m_Shape;
            elapsed += RowSeconds(row, frameRate);
        }
    }

    if (m_Shape->GetActionCount() > 0) {
        m_Shape->m_ChangeMark = 1;
        CFrameSoundRow& row = rowAt(startRow);
        for (int i = 0; i < m_Shape->GetActionCount(); ++i) {
            const CAction* action = m_Shape->GetActionAt(i);
            if (!action)
                continue;
            int kind = action->GetKind();
            if (kind == kGoToFrame) {
                const bool back = action->GoesToPreviousFrame()
                    || (!action->GoesToNextFrame() && action->GetTargetFrame() < startRow);
                kind = back ? kJumpBack : kJumpForward;
            }
            const int free = FirstFreeEntry(row, 0);
            const size_t entry = static_cast<size_t>(free < 0 ? 0 : free);
            row.m_Kinds[entry] = kind;
            row.m_Definitions[entry] = m_Shape;
        }
    }
}

void ShapeByFrame::AppendConversionScript(std::string& script, int keyFramePosition, int& appended)
{
    if (!IsComponent() || !m_Shape || m_Shape->IsComponentAS2() || m_Shape->IsComponentAS3())
        return;
    if (keyFramePosition != 0) {
        // Key frames by position: frame groups take none.
        std::vector<const CVKeyFrame*> frames;
        if (const CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
            for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
                if (const CVKeyFrame* frame = movie->GetKeyFrame(k); frame && !dynamic_cast<const CFrameGroup*>(frame))
                    frames.push_back(frame);
        for (int p = std::min(keyFramePosition, static_cast<int>(frames.size())) - 1; p >= 0; --p) {
            const CVKeyFrame* frame = frames[static_cast<size_t>(p)];
            if (frame->m_ExcludedFromPlay)
                continue;
            // An earlier played frame already brought the script.
            if (frame->FindShapeByDefinition(m_Shape))
                return;
            break;
        }
    }
    // The kind writes its script afresh; the frame's collects them.
    std::string own;
    GetComponentConversionScript(own);
    if (own.empty())
        return;
    appended = 1;
    script += own;
}
