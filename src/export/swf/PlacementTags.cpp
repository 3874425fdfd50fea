/*
 * Feeds a tween's definition to the display-list writer and writes the shape records of a button
 * symbol. The writer queries a CTweenPlacement for counts and flags, then calls back into it for
 * the filter and clip action records, so each answer has to agree with what is written later.
 * Without a tween or a definition the placement answers zero or false and writes nothing.
 * WriteDefineButton2 stands apart and works from the first three key frames of a timeline.
 */
#include "export/swf/PlacementTags.h"

#include "export/swf/ComponentClipEvents.h"
#include "export/swf/SwfScriptActions.h"

#include <algorithm>

#include "model/action/Action.h"
#include "model/effect/Effect.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tween/TweenShape.h"

CTweenPlacement::CTweenPlacement(const CTweenShape* tween, int placementsWritten)
    : m_Tween(tween), m_Definition(tween ? tween->GetDefinition() : nullptr), m_PlacementsWritten(placementsWritten)
{
}

int CTweenPlacement::GetFilterCount() const
{
    // The test and the cap of 255 are those of WriteFilters; if they differed, the count would not
    // match the records that follow it.
    int count = 0;
    for (int i = 0; m_Definition && i < m_Definition->GetFilterEffectV8Count(); ++i)
        if (const CEffect* filter = m_Definition->GetFilterEffectV8At(i); filter && filter->WritesSwfFilter())
            ++count;
    // The list's count is one byte: records past 255 are left out.
    return std::min(count, 255);
}

int CTweenPlacement::GetBlendMode() const { return m_Definition ? m_Definition->GetBlendMode() : 0; }

bool CTweenPlacement::GetCacheAsBitmap() const { return m_Definition && m_Definition->GetCacheAsBitmap() != 0; }

bool CTweenPlacement::HasClipActions() const
{
    // A definition implies a tween, so m_Tween is not null once the first test has passed.
    if (!m_Definition || !m_Definition->IsSprite() || m_Tween->IsButtonTween())
        return false;
    return m_Definition->GetActionCount() > 0 || m_Definition->IsComponentAS2();
}

void CTweenPlacement::WriteClipActionRecords(CExportSwf& writer)
{
    if (!m_Definition)
        return;
    if (m_ClipScripts)
        m_ClipScripts->SetWhere("movie clip \"" + m_Definition->Name() + "\", clip events");
    // Called from inside the writer's placement: a failure stays recorded
    // on the writer, which the body reads once the placement is written.
    if (m_ClipScripts && m_Definition->IsComponentAS2()) {
        (void)WriteComponentClipEvents(*m_ClipScripts, *m_Definition, m_Tween->GetStartState());
        return;
    }
    if (m_ClipScripts) {
        std::vector<CAction*> actions;
        for (int i = 0; i < m_Definition->GetActionCount(); ++i)
            actions.push_back(m_Definition->GetActionAt(i));
        (void)m_ClipScripts->WriteClipActions(actions);
        return;
    }
    for (int i = 0; i < m_Definition->GetActionCount(); ++i)
        if (CAction* action = m_Definition->GetActionAt(i))
            action->WriteSwfActions(writer);
}

float CTweenPlacement::FilterTime() const
{
    // A span of 1 would divide by zero below. With a span of 5, placements 0, 2 and 4 give 0, 0.5
    // and 1, and later ones stay at 1.
    if (!m_Definition || m_Definition->m_FilterFrameSpan < 2)
        return 0.0f;
    const double t = static_cast<double>(m_PlacementsWritten) / (m_Definition->m_FilterFrameSpan - 1);
    return std::min(static_cast<float>(t), 1.0f);
}

void CTweenPlacement::WriteFilters(CExportSwf& writer)
{
    if (!m_Definition)
        return;
    const float t = FilterTime();
    int written = 0;
    for (int i = 0; i < m_Definition->GetFilterEffectV8Count() && written < 255; ++i)
        if (const CEffect* filter = m_Definition->GetFilterEffectV8At(i); filter && filter->WritesSwfFilter()) {
            filter->WriteSwfFilter(writer, t);
            ++written;
        }
}

void WriteDefineButton2(CExportSwf& writer, int id, CZevMovie& timeline, int hitId, int hitDepth, int hitX, int hitY,
                        int patch)
{
    writer.BeginDefineButton2(id);
    CVKeyFrame* states[3] = {timeline.GetKeyFrame(0), timeline.GetKeyFrame(1), timeline.GetKeyFrame(2)};
    int counts[3];
    for (int i = 0; i < 3; ++i)
        counts[i] = states[i] ? states[i]->GetShapeCount() : 0;
    if (counts[0] > 0) {
        // The up shapes stand in for every state without shapes of its own.
        const int up = 15 & ~(counts[1] ? 2 : 0) & ~(counts[2] ? 4 : 0) & ~(hitId ? 8 : 0);
        const int flags[3] = {up, 2, 4};
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < counts[s]; ++i)
                if (ShapeByFrame* shape = states[s]->GetShapeAt(i))
                    shape->WritePlacement(writer, flags[s]);
        if (hitId)
            writer.WriteButtonHitRecord(hitId, hitDepth, hitX, hitY);
    }
    writer.EndButtonRecords(patch);
}
