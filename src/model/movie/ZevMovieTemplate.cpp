/*
 * Repaints the records of the output frames through a table of colour and transparency pairs, and
 * does several separate jobs on key frames and movies. The table lives in the document host, not
 * in a movie. Collecting fills it from the records, setting an entry repaints them and remembers
 * the new pair, and reapplying carries that choice over to frames read in with their first
 * colours. Collecting adds to what is there, so old entries stay unless the table is cleared
 * first. The tween build gathers a key frame with its neighbours and hands the resulting shapes to
 * the movie.
 */
#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/movie/MovieTree.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tween/TweenBuild.h"

namespace {

// Positions within one table row. The loaded pair stays as collected, while the plain pair follows
// the user's choice.
enum { kUsed, kTransparency, kLoadedTransparency, kColor, kLoadedColor };
constexpr int kTemplateEntries = 12;

// Calls `visit` with every record of the output frames that has a colour of
// its own: groups answer through their children.
template <class F>
void ForEachColoredRecord(ShapeByFrame& record, F& visit, int depth = 0)
{
    // The depth limit ends the descent on very deep nesting: a group reached at depth 1000 is
    // visited itself, like a record without children.
    if (record.GetChildCount() > 0 && depth < 1000) {
        for (int i = 0; i < record.GetChildCount(); ++i)
            if (ShapeByFrame* child = record.GetChildAt(i))
                ForEachColoredRecord(*child, visit, depth + 1);
        return;
    }
    visit(record);
}

template <class F>
void ForEachOutputRecord(const CZevMovie& movie, F&& visit)
{
    for (int i = 0; i < movie.m_OutputFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i))
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    ForEachColoredRecord(*record, visit);
}

// Both values have to match exactly: a record of colour 255 and transparency 50 stays as it is
// when the pair looked for is 255 and 0.
void Recolor(const CZevMovie& movie, uint32_t fromColor, int fromTransparency, uint32_t toColor, int toTransparency)
{
    ForEachOutputRecord(movie, [&](ShapeByFrame& record) {
        if (record.GetBodyColor() == fromColor && record.GetBodyTransparency() == fromTransparency) {
            record.SetBodyColor(toColor);
            record.SetBodyTransparency(toTransparency);
        }
    });
}

}  // namespace

void CZevMovie::ClearTemplateColors()
{
    for (auto& entry : GetDocumentHost().m_TemplateSlots)
        for (int& field : entry)
            field = 0;
}

void CZevMovie::CollectTemplateColors()
{
    auto& table = GetDocumentHost().m_TemplateSlots;
    ForEachOutputRecord(*this, [&](ShapeByFrame& record) {
        const auto color = static_cast<int>(record.GetBodyColor());
        const int transparency = record.GetBodyTransparency();
        int i = 0;
        // The search ends at a known pair or at the first free row, which works because rows are
        // filled without gaps. With three rows used, a new pair ends at i = 3 and is written
        // there; a thirteenth pair is dropped.
        for (; i < kTemplateEntries && table[i][kUsed]; ++i)
            if (table[i][kColor] == color && table[i][kTransparency] == transparency)
                return;
        if (i == kTemplateEntries)
            return;
        table[i][kUsed] = 1;
        // Both pairs start out equal, so reapplying a row changes nothing until SetTemplateColor
        // has altered it.
        table[i][kColor] = table[i][kLoadedColor] = color;
        table[i][kTransparency] = table[i][kLoadedTransparency] = transparency;
    });
}

void CZevMovie::SetTemplateColor(int index, uint32_t color, int transparency)
{
    if (index < 0 || index >= kTemplateEntries)
        return;
    int* entry = GetDocumentHost().m_TemplateSlots[index];
    // The records are found by the row's present pair, so they must be repainted before the row is
    // overwritten.
    Recolor(*this, static_cast<uint32_t>(entry[kColor]), entry[kTransparency], color, transparency);
    entry[kColor] = static_cast<int>(color);
    entry[kTransparency] = transparency;
}

// Goes from the loaded pair to the chosen one, for records that still have the file's colours. The
// row itself is left alone, so this can be repeated for each new reading of the file.
void CZevMovie::ReapplyTemplateColor(int index)
{
    if (index < 0 || index >= kTemplateEntries)
        return;
    const int* entry = GetDocumentHost().m_TemplateSlots[index];
    Recolor(*this, static_cast<uint32_t>(entry[kLoadedColor]), entry[kLoadedTransparency],
        static_cast<uint32_t>(entry[kColor]), entry[kTransparency]);
}

// `found` is set to 1 but not cleared here, so the caller has to start it at 0.
void CZevMovie::ContainsMovie(const CZevMovie* movie, int& found) const
{
    movie_tree::ForEachMovie(*this, [&](CZevMovie& visited) {
        if (&visited == movie)
            found = 1;
    });
}

// Acts on a movie that is no component timeline, and SetComponentSaveId on one that is; for the
// other kind each leaves the id unchanged.
CZevMovie* CZevMovie::SetLibrarySaveId(int id)
{
    if (!m_IsComponentTimeline)
        m_SaveId = id;
    return this;
}

CZevMovie* CZevMovie::SetComponentSaveId(int id)
{
    if (m_IsComponentTimeline)
        m_SaveId = id;
    return this;
}

void CZevMovie::OnSwfExportFailed()
{
    m_TweenShapes.DeleteAll();
    common::Tell(ModelString(IDS_SWF_NOT_CREATED));
    GetDocumentHost().AbortSwfExport();
}

void CZevMovie::ClearKeyFrameExportMarks()
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->m_ExcludedFromPlay = 0;
}

void CZevMovie::UpgradeOldRecords()
{
    if (GetDocumentHost().GetLoadingFileVersion() >= 18)
        return;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    record->UpgradeOldFormat();
}

void CZevMovie::BuildKeyFrameTweens(int base, int index, int option, int tweenCount)
{
    const int k = base + index;
    CVKeyFrame* frame = k >= 0 && k < m_KeyFrames.GetSize() ? m_KeyFrames.GetAt(k) : nullptr;
    if (!frame)
        return;
    frame->ResolveMasks(0);
    // Neighbours here are taken by list position.
    CFrameTweens tweens;
    TweenBuildContext context;
    context.document = &GetDocumentHost();
    context.movie = this;
    context.tweens = &tweens;
    context.keyFrame = frame;
    context.frameNumber = GetFrameNumberOfKeyFrame(k);
    context.count = tweenCount;
    context.mainWindowOption = GetMainFrameState().m_TweenOption;
    context.tweenOption = option;
    // next[0] and previous[0] are the direct neighbours. With five key frames and k = 3, next[0]
    // is key frame 4, previous holds 2, 1 and 0, and the other next entries keep their initial
    // value.
    for (int d = 1; d <= 3; ++d) {
        if (k + d < m_KeyFrames.GetSize())
            context.next[d - 1] = m_KeyFrames.GetAt(k + d);
        if (k - d >= 0)
            context.previous[d - 1] = m_KeyFrames.GetAt(k - d);
        // Counts are passed on for two following key frames but for three preceding ones.
        if (d < 3 && context.next[d - 1])
            context.nextCounts[d - 1] = context.next[d - 1]->GetTweens();
        if (context.previous[d - 1])
            context.previousCounts[d - 1] = context.previous[d - 1]->GetTweens();
    }
    for (ShapeByFrame* record : frame->CurrentShapes())
        if (record && !(record->GetShape() && record->GetShape()->IsJQuery()))
            record->BuildTweens(context);
    // The shapes were gathered in a local object, so they are handed to the movie before it goes
    // out of scope.
    TakeTweenShapes(tweens);
}
