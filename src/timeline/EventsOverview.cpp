/*
 * Turns the current movie's key frames into overview rows in two passes. BuildEventRows walks the
 * key-frame list once and sets labels, start times and the selected row; RebuildEventCodes then
 * fills the icon cells of those rows, so it has to come second. A sound spreads from its own row
 * into later ones, actions stay in their row, and button events come back through a schedule that
 * the shapes on each key frame fill in.
 */
#include "timeline/EventsOverview.h"

#include <algorithm>
#include <cstdio>

#include "document/ZevDoc.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/DialogValues.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "timeline/FrameDurationDlg.h"

namespace {

constexpr int kUnloadMovie = 6, kStopSounds = 7, kGoToFrame = 10;

// The key frame itself plus its tweens, so 5 tweens give 6 frames. A negative tween count is taken
// as 0, and a null frame as one frame.
int FramesOf(const CVKeyFrame* frame) { return frame ? std::max(0, frame->GetTweens()) + 1 : 1; }

// Unloading a movie silences a sound here just as the stop action does; a null frame stops
// nothing.
bool StopsSounds(const CVKeyFrame* frame)
{
    for (int i = 0; frame && i < frame->GetActionCount(); ++i)
        if (const CAction* action = frame->GetActionAt(i))
            if (action->GetKind() == kStopSounds || action->GetKind() == kUnloadMovie)
                return true;
    return false;
}

// The first empty cell at or after `from`, else `from` itself.
int FreeCellFrom(const EventRow& row, int from)
{
    for (int c = from; c < EventRow::kFrameCells; ++c)
        if (row.frameEvents[static_cast<size_t>(c)] == 0)
            return c;
    return from;
}

// Marks the first sound of row `first` there and in the later rows it reaches. At 12 frames a
// second, a one-second sound over key frames of 6 frames each marks three rows, those starting 0,
// 0.5 and 1.0 s after it; the fourth starts at 1.5 s and ends the run.
void MarkSound(std::vector<EventRow>& rows, int first, float rate)
{
    const CVKeyFrame* frame = rows[static_cast<size_t>(first)].keyFrame;
    const CSwfSound* sound = frame->GetSoundAt(0);
    if (!sound)
        return;
    // A loop count of 0 or less still counts as one play.
    const float playTime = static_cast<float>(std::max(1, frame->GetSoundLoops())) * sound->m_fDuration;
    const int count = static_cast<int>(rows.size());
    // One column free over the rows the sound reaches.
    int column = 0, frames = 0;
    float elapsed = 0.0f;
    // The column only moves right as rows with taken cells come up. `elapsed` is the time from the
    // sound's start to row j; without a frame rate it stays 0 and the search runs to the last row.
    for (int j = first; j < count && elapsed <= playTime; ++j) {
        column = FreeCellFrom(rows[static_cast<size_t>(j)], column);
        frames += FramesOf(rows[static_cast<size_t>(j)].keyFrame);
        if (rate > 0.0f)
            elapsed = static_cast<float>(frames) / rate;
    }
    frames = 0;
    elapsed = 0.0f;
    for (int k = first; k < count; ++k) {
        EventRow& row = rows[static_cast<size_t>(k)];
        // Tested before the cell is written, so a stop action in the sound's own row leaves not
        // even a start mark.
        if (StopsSounds(row.keyFrame) || elapsed > playTime)
            break;
        row.frameEvents[static_cast<size_t>(column)] = k == first ? kEventSoundStarts : kEventSoundPlaysOn;
        frames += FramesOf(row.keyFrame);
        if (rate > 0.0f)
            elapsed = static_cast<float>(frames) / rate;
    }
}

void AddActions(EventRow& row, int index)
{
    for (int a = 0; a < row.keyFrame->GetActionCount(); ++a) {
        const CAction* action = row.keyFrame->GetActionAt(a);
        if (!action)
            continue;
        // Action kinds and the kEvent codes share the cells, so a go-to is split into its two
        // directions here. A target equal to `index` counts as forward.
        int code = action->GetKind();
        if (code == kGoToFrame) {
            if (action->GoesToPreviousFrame())
                code = kEventGoToBack;
            else if (action->GoesToNextFrame())
                code = kEventGoToForward;
            else
                code = action->GetTargetFrame() < index ? kEventGoToBack : kEventGoToForward;
        }
        // A full row gives its first cell up.
        const auto free = std::find(row.frameEvents.begin(), row.frameEvents.end(), 0);
        *(free == row.frameEvents.end() ? row.frameEvents.begin() : free) = code;
    }
}

}  // namespace

std::vector<EventRow> BuildEventRows(CZevDoc& doc, int& selected)
{
    std::vector<EventRow> rows;
    selected = -1;
    CZevMovie& movie = doc.CurrentMovie();
    const float rate = static_cast<float>(doc.m_FrameRate);
    const bool scenes = doc.UsesSceneFrames() && doc.GetSceneCount() > 1;
    const CVKeyFrame* current = doc.GetCurrentKeyFrame();
    // `number` restarts at a scene's first frame, while `running` adds up frames through the whole
    // movie. Groups take no number, yet keyFrameIndex still counts them.
    int number = 0, running = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        EventRow row;
        row.keyFrame = frame;
        row.keyFrameIndex = i;
        int scene = -1;
        bool sceneStart = false;
        if (scenes) {
            scene = doc.FindSceneOfFrame(i);
            sceneStart = scene >= 0 && doc.GetSceneStartFrame(scene) == i;
            if (sceneStart)
                number = 0;
        }
        ++number;
        std::string name;
        frame->GetName(name);
        row.label = name.empty() ? std::to_string(number) : name;
        if (sceneStart)
            row.label += " [" + doc.GetSceneName(scene) + "]";
        // The row is not in the list yet, so the present size is the index it will get.
        if (frame == current)
            selected = static_cast<int>(rows.size());
        char start[32];
        std::snprintf(start, sizeof start, "%#5.1f", rate > 0.0f ? static_cast<double>(running / rate) : 0.0);
        row.start = start;
        // Added only after the start text is made, since a row starts where the ones before it
        // end: with 6 frames before it at 12 a second, a row shows 0.5.
        running += FramesOf(frame);
        rows.push_back(std::move(row));
    }
    return rows;
}

void RebuildEventCodes(CZevDoc& doc, std::vector<EventRow>& rows)
{
    const float rate = static_cast<float>(doc.m_FrameRate);
    // All rows are emptied before any is filled, because MarkSound writes ahead into later rows
    // and clearing them one by one would wipe its marks.
    for (EventRow& row : rows) {
        row.frameEvents.fill(0);
        row.buttonEvents.fill(0);
        row.buttons.fill(nullptr);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].keyFrame->GetSoundCount() > 0)
            MarkSound(rows, static_cast<int>(i), rate);
        AddActions(rows[i], static_cast<int>(i));
    }
    // A button reports its events at its first row only.
    CZevMovie& movie = doc.CurrentMovie();
    for (int d = 0; d < movie.GetShapeParentCount(); ++d)
        if (CShapeParent* definition = movie.GetShapeParent(d))
            definition->m_ChangeMark = 0;
    CFrameSoundSchedule schedule;
    // Row i of the schedule stands for row i of the table, which lets the results be copied back
    // by index.
    schedule.m_Rows.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        schedule.m_Rows[i].m_KeyFrame = rows[i].keyFrame;
    for (size_t i = 0; i < rows.size(); ++i)
        for (ShapeByFrame* record : rows[i].keyFrame->CurrentShapes())
            if (record)
                record->ScheduleEffects(schedule, static_cast<int>(i), rate);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The arrays are assigned whole, so their lengths must agree; changing one alone stops the
        // build.
        static_assert(CFrameSoundRow::kEntries == EventRow::kButtonCells);
        rows[i].buttonEvents = schedule.m_Rows[i].m_Kinds;
        rows[i].buttons = schedule.m_Rows[i].m_Definitions;
    }
}

std::string EventDurationText(const CVKeyFrame& frame, unsigned frameRate)
{
    const int unit = frame.GetTweenUnit();
    return FormatDuration(frame.GetTweens(), unit, frameRate) + (unit == kDurationSeconds ? " sec" : " tweens");
}

// IconAt in the dialog turns this offset into a colour and letter, so a new code needs its place
// in both.
int EventIconOffset(int code)
{
    switch (code) {
    case 1: return 0;
    case 3: return 16;
    case 4: return 32;
    case 5: return 48;
    case 6: return 64;
    case 7: return 80;
    case 11: return 96;
    case 12: return 112;
    case 8: return 128;
    case 10: return 144;
    case 13: return 160;
    case 14: return 176;
    case 16: return 192;
    case 18: return 208;
    case 20: return 224;
    case 19: return 240;
    case 15: return 256;
    case 21: return 304;
    default: return -1;
    }
}
